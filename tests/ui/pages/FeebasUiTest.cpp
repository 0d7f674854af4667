// The Barpau page through the real main window, with a small tile file in its data directory.
#include "support/UiHarness.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>

namespace {

constexpr qint64 kIdentifier = 199401;

// Identifier 0: index 0 holds 4 (column 18, row 0), index 5 holds 5 (column 18, row 1);
// identifier 1: index 0 holds 4; the file ends before identifier 1's index 1.
const QByteArray kTiles("\x02\x00\x00\x00\x00\x00\x14\x08", 8);

} // namespace

class FeebasUiTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<TForm1> m_form;
    FakeDialogs *m_dialogs = nullptr;

    QLabel *marker(int k) const { return m_form->findChild<QLabel *>(QStringLiteral("BarpauPos%1").arg(k)); }
    QSpinBox *identifier() const { return m_form->findChild<QSpinBox *>(QStringLiteral("BarpauID")); }
    QByteArray work() const { return StateFixture::readFile(m_form->editor().work.path()); }

    void open(int value)
    {
        m_dialogs->openAnswer = StateFixture().putNumber(kIdentifier, 2, value).writeStateFile(m_dir.path());
        m_form->Ouvrir1Click();
    }

    void type(const QString &text)
    {
        identifier()->selectAll();
        QTest::keyClicks(identifier(), text);
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("PkMnPics/Feebas")));
        StateFixture::writeFile(m_dir.filePath(QStringLiteral("PkMnPics/Feebas/Hinbasu.sid")), kTiles);
        m_form = std::make_unique<TForm1>(nullptr, m_dir.path(), m_dir.path());
        auto fake = std::make_unique<FakeDialogs>();
        m_dialogs = fake.get();
        m_form->setDialogs(std::move(fake));
        m_form->show();
        QVERIFY(identifier());
    }
    void cleanup() { m_form.reset(); }

    void markersFollowTheIdentifier()
    {
        // Before a file is loaded the box can be changed but nothing is drawn.
        QVERIFY(identifier()->isEnabled());
        type(QStringLiteral("1"));
        for (int k = 1; k <= 6; ++k)
            QVERIFY(marker(k)->isHidden());

        open(0);
        QCOMPARE(identifier()->text(), QStringLiteral("0"));
        QVERIFY(!marker(1)->isHidden());
        QCOMPARE(marker(1)->geometry().center(), QPoint(295, 33));
        for (int k = 2; k <= 5; ++k)
            QVERIFY(marker(k)->isHidden());
        QVERIFY(!marker(6)->isHidden());
        QCOMPARE(marker(6)->geometry().center(), QPoint(295, 49));

        // A number the file is too short for: the read error is shown, the number is kept.
        type(QStringLiteral("1"));
        QCOMPARE(work().mid(kIdentifier, 2), QByteArray("\x01\x00", 2));
        QCOMPARE(m_dialogs->messages.size(), 1);
        QCOMPARE(m_dialogs->lastText(), QStringLiteral("Lecture au-delà de la fin de fichier"));
        QCOMPARE(marker(1)->geometry().center(), QPoint(295, 33));
        QVERIFY(!marker(1)->isHidden());

        // The arrow keys step by 255 and are limited to the range: back to 0.
        QTest::keyClick(identifier(), Qt::Key_Down);
        QCOMPARE(identifier()->text(), QStringLiteral("0"));
        QCOMPARE(work().mid(kIdentifier, 2), QByteArray("\x00\x00", 2));
        QVERIFY(!marker(6)->isHidden());
        QCOMPARE(m_dialogs->messages.size(), 1);
    }

    void tileListShowsAndScrollsToEachTile()
    {
        auto *tabs = m_form->findChild<QTabWidget *>();
        QVERIFY(tabs);
        tabs->setCurrentWidget(m_form->findChild<QWidget *>(QStringLiteral("PageBarpau")));
        open(0);
        auto tile = [&](int k) { return m_form->findChild<QPushButton *>(QStringLiteral("BarpauTile%1").arg(k)); };
        QVERIFY(tile(1) && tile(6));
        // Tile values 4 and 5 are water tiles 1 and 2: column 18 of rows 0 and 1.
        QCOMPARE(tile(1)->text(), QStringLiteral("1 : ligne 0, colonne 18"));
        QCOMPARE(tile(6)->text(), QStringLiteral("6 : ligne 1, colonne 18"));
        QCOMPARE(tile(2)->text(), QStringLiteral("2 : aucune case"));
        QVERIFY(tile(1)->isEnabled());
        QVERIFY(!tile(2)->isEnabled());

        // A button brings its tile into view, and so does a new load.
        QScrollBar *vertical = m_form->findChild<QScrollArea *>(QStringLiteral("BarpauScroll"))->verticalScrollBar();
        QVERIFY(vertical->maximum() > 0);
        vertical->setValue(vertical->maximum());
        QTest::mouseClick(tile(6), Qt::LeftButton);
        QCOMPARE(vertical->value(), 0);
        vertical->setValue(vertical->maximum());
        m_form->LastVersion1Click();
        QCOMPARE(vertical->value(), 0);
        QVERIFY(m_dialogs->messages.isEmpty());
    }

    void reloadingTheSameNumberPlacesTheMarkers()
    {
        // The box already shows 0 when the file is loaded: the markers come all the same.
        open(0);
        QVERIFY(!marker(1)->isHidden());
        for (int k = 1; k <= 6; ++k)
            marker(k)->hide();
        m_form->LastVersion1Click();
        QVERIFY(!marker(1)->isHidden());
        QVERIFY(!marker(6)->isHidden());
        QCOMPARE(work().mid(kIdentifier, 2), QByteArray("\x00\x00", 2));
        QVERIFY(m_dialogs->messages.isEmpty());
    }
};

QTEST_MAIN(FeebasUiTest)
#include "FeebasUiTest.moc"

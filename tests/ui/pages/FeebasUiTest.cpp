// The Barpau page through the real main window, with a small tile file in its data directory.
#include "support/StateOffsets.h"
#include "support/UiHarness.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>

namespace {

constexpr qint64 kIdentifier = offsets::kFeebasId;

// Identifier 0: index 0 holds 4 (column 18, row 0), index 5 holds 5 (column 18, row 1);
// identifier 1: index 0 holds 4; the file ends before identifier 1's index 1.
const QByteArray kTiles("\x02\x00\x00\x00\x00\x00\x14\x08", 8);

} // namespace

class FeebasUiTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<UiHarness> m_ui; // its data directory holds only the tile file

    QLabel *marker(int k) const { return m_ui->control<QLabel>(QStringLiteral("BarpauPos%1").arg(k)); }
    QSpinBox *identifier() const { return m_ui->control<QSpinBox>(QStringLiteral("BarpauID")); }
    QByteArray work() const { return m_ui->stateBytes(); }
    void open(int value) { m_ui->open(StateFixture().putNumber(kIdentifier, 2, value)); }
    QPushButton *tile(int k) const { return m_ui->control<QPushButton>(QStringLiteral("BarpauTile%1").arg(k)); }
    QScrollArea *map() const { return m_ui->control<QScrollArea>(QStringLiteral("BarpauScroll")); }
    // The load ends on another page: the player comes back to this one.
    void showPage() const
    {
        m_ui->form->Tabs->setCurrentWidget(m_ui->control<QWidget>(QStringLiteral("PageBarpau")));
        QTest::qWait(10);
    }
    void type(const QString &text) { typeInto(identifier(), text); }

private Q_SLOTS:
    void init()
    {
        m_ui = std::make_unique<UiHarness>(UiHarness::ProgramFiles::Own);
        QVERIFY(QDir(m_ui->dir.path()).mkpath(QStringLiteral("PkMnPics/Feebas")));
        StateFixture::writeFile(m_ui->dir.filePath(QStringLiteral("PkMnPics/Feebas/Hinbasu.sid")), kTiles);
        m_ui->form->show();
    }
    void cleanup() { m_ui.reset(); }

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
        QCOMPARE(m_ui->dialogs->messages.size(), 1);
        QCOMPARE(m_ui->dialogs->lastText(), QStringLiteral("Lecture au-delà de la fin de fichier"));
        QCOMPARE(marker(1)->geometry().center(), QPoint(295, 33));
        QVERIFY(!marker(1)->isHidden());

        // The arrow keys step by 255 and are limited to the range: back to 0.
        QTest::keyClick(identifier(), Qt::Key_Down);
        QCOMPARE(identifier()->text(), QStringLiteral("0"));
        QCOMPARE(work().mid(kIdentifier, 2), QByteArray("\x00\x00", 2));
        QVERIFY(!marker(6)->isHidden());
        QCOMPARE(m_ui->dialogs->messages.size(), 1);
    }

    // The help speaks of red circles: a red disc with its number, nothing drawn outside the circle.
    void markersAreRedCircles()
    {
        open(0);
        const QImage image = marker(1)->pixmap().toImage();
        QVERIFY(!image.isNull());
        const QColor disc = image.pixelColor(5, image.height() / 2); // inside, left of the number
        QVERIFY2(disc.red() > 180 && disc.green() < 80 && disc.blue() < 80, qPrintable(disc.name()));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        bool white = false; // the number's stroke
        for (int x = 0; x < image.width() && !white; ++x) {
            const QColor c = image.pixelColor(x, image.height() / 2);
            white = c.red() > 200 && c.green() > 200 && c.blue() > 200;
        }
        QVERIFY(white);
    }

    void tileListShowsAndScrollsToEachTile()
    {
        open(0);
        showPage();
        // Tile values 4 and 5 are water tiles 1 and 2: column 18 of rows 0 and 1.
        QCOMPARE(tile(1)->text(), QStringLiteral("1\u00A0: ligne 0, colonne 18"));
        QCOMPARE(tile(6)->text(), QStringLiteral("6\u00A0: ligne 1, colonne 18"));
        QCOMPARE(tile(2)->text(), QStringLiteral("2\u00A0: aucune case"));
        QVERIFY(tile(1)->isEnabled());
        QVERIFY(!tile(2)->isEnabled());

        // A button brings its tile into view, and so does a new load.
        QScrollBar *vertical = map()->verticalScrollBar();
        QVERIFY(vertical->maximum() > 0);
        vertical->setValue(vertical->maximum());
        QTest::mouseClick(tile(6), Qt::LeftButton);
        QCOMPARE(vertical->value(), 0);
        vertical->setValue(vertical->maximum());
        m_ui->form->LastVersion1Click();
        m_ui->waitForFiles();
        showPage();
        QCOMPARE(vertical->value(), 0);
        QVERIFY(m_ui->dialogs->messages.isEmpty());
    }

    // A tile inside the route stands well within the view, with room for the markers of the
    // tiles around it: after a load made while another page is in front, and from its button.
    void tileShowsClearOfTheViewEdges()
    {
        // Identifier 0, index 0 holds 81: water tile 78, the last of row 23 (word 007F0000,
        // bit 16): column 22. The other five hold 0.
        StateFixture::writeFile(m_ui->dir.filePath(QStringLiteral("PkMnPics/Feebas/Hinbasu.sid")),
                                QByteArray("\x28\x80\x00\x00\x00\x00\x00", 7));
        open(0);
        QCOMPARE(tile(1)->text(), QStringLiteral("1\u00A0: ligne 23, colonne 22"));
        QCOMPARE(marker(1)->geometry().center(), QPoint(359, 401)); // left 354, top 396
        const auto clearOfEdges = [this] {
            const QRect seen(marker(1)->mapTo(map()->viewport(), QPoint(0, 0)), marker(1)->size());
            return map()->viewport()->rect().adjusted(40, 40, -40, -40).contains(seen);
        };
        showPage();
        QVERIFY(clearOfEdges());
        map()->verticalScrollBar()->setValue(0);
        map()->horizontalScrollBar()->setValue(0);
        QTest::mouseClick(tile(1), Qt::LeftButton);
        QVERIFY(clearOfEdges());
        QVERIFY(m_ui->dialogs->messages.isEmpty());
    }

    void reloadingTheSameNumberPlacesTheMarkers()
    {
        // The box already shows 0 when the file is loaded: the markers come all the same.
        open(0);
        QVERIFY(!marker(1)->isHidden());
        for (int k = 1; k <= 6; ++k)
            marker(k)->hide();
        m_ui->form->LastVersion1Click();
        m_ui->waitForFiles();
        QVERIFY(!marker(1)->isHidden());
        QVERIFY(!marker(6)->isHidden());
        QCOMPARE(work().mid(kIdentifier, 2), QByteArray("\x00\x00", 2));
        QVERIFY(m_ui->dialogs->messages.isEmpty());
    }
};

QTEST_MAIN(FeebasUiTest)
#include "FeebasUiTest.moc"

// The Hall of Fame window: offered for a battery save only (the entry says why otherwise), it
// lists the teams of sectors 28 and 29, written here by hand as the game's save code writes
// them, newest first; an edit saved leaves those sectors as they were.
#include "support/BatterySaveBuilder.h"
#include "support/UiHarness.h"
#include "ui/windows/TPantheon.h"

#include <QAction>
#include <QLabel>
#include <QSpinBox>
#include <QTreeWidget>

namespace {

constexpr int kSector = 0x1000;
constexpr int kData = BatterySaveBuilder::kHallOfFameData;

// trainer ID (u32), personality (u32), species | level << 9 (u16), nickname[10]
QByteArray member(quint32 otId, int species, int level, const QByteArray &nickname)
{
    return StateFixture::littleEndian(otId, 4) + StateFixture::littleEndian(0, 4) +
           StateFixture::littleEndian(quint32(species | level << 9), 2) + nickname +
           QByteArray(10 - nickname.size(), char(0xFF));
}

// A battery save whose Hall of Fame holds two teams: a Torchic "ABC" (internal 280, level 50) of
// trainer 12345, then a Treecko "TUV" (internal 277, level 61) of trainer 4660.
QByteArray withHallOfFame()
{
    QByteArray teams(2 * kData, '\0');
    teams.replace(0, 20, member(12345, 280, 50, QByteArray::fromHex("bbbcbd")));
    teams.replace(120, 20, member(4660, 277, 61, QByteArray::fromHex("cecfd0")));
    return BatterySaveBuilder().writeSlot(0, 5).setHallOfFame(teams).file();
}

} // namespace

class PantheonUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlyForABatterySave()
    {
        UiHarness ui;
        QAction *entry = ui.form->Pantheon1;
        QVERIFY(!entry->isEnabled());
        QCOMPARE(entry->text(), QStringLiteral("&Panthéon..."));
        ui.open(StateFixture());
        QVERIFY(!entry->isEnabled());
        QVERIFY2(entry->text().contains(QStringLiteral("absent d'une sauvegarde d'émulateur")),
                 qPrintable(entry->text()));
        QVERIFY(entry->statusTip().contains(QStringLiteral(".sav")));
    }

    void listsTwoTeamsNewestFirst()
    {
        UiHarness ui;
        const QString path = ui.openFile(withHallOfFame(), QStringLiteral("rubis.sav"));
        QVERIFY(ui.form->Pantheon1->isEnabled());
        ui.form->Pantheon1->trigger();
        orvelink::TPantheon *window = ui.form->pantheon();
        QVERIFY(window->isVisible());
        QTreeWidget *list = window->PantheonList;
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Équipe n°\u00A02"));
        const QTreeWidgetItem *treecko = list->topLevelItem(0)->child(0);
        QCOMPARE(treecko->text(0), QStringLiteral("252 - Arcko"));
        QCOMPARE(treecko->text(1), QStringLiteral("TUV"));
        QCOMPARE(treecko->text(2), QStringLiteral("61"));
        QCOMPARE(treecko->text(3), QStringLiteral("04660"));
        QCOMPARE(list->topLevelItem(1)->child(0)->text(0), QStringLiteral("255 - Poussifeu"));
        QCOMPARE(list->topLevelItem(1)->child(0)->text(1), QStringLiteral("ABC"));

        // An edit saved as the game saves: the Hall of Fame's sectors stay as they were.
        typeInto(ui.control<QSpinBox>("PersoArgentEdit"), QStringLiteral("4321"));
        ui.form->Enregistrer1->trigger();
        ui.waitForFiles();
        const QByteArray saved = StateFixture::readFile(path);
        QVERIFY(saved != withHallOfFame());
        QVERIFY(saved.mid(28 * kSector, 2 * kSector) == withHallOfFame().mid(28 * kSector, 2 * kSector));
        window->refresh();
        QCOMPARE(list->topLevelItemCount(), 2);
    }
};

QTEST_MAIN(PantheonUiTest)
#include "PantheonUiTest.moc"

// The Tab key walks each page in reading order, through the real main window.
#include "support/UiHarness.h"

#include <QSet>

namespace {

// Each literal is read as Latin-1, which is enough for plain ASCII object names; a name with
// characters outside that set would come out wrong and never match a widget.
QStringList names(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *name : list)
        out << QString::fromLatin1(name);
    return out;
}

// Both ends are included and the number isn't padded: "Badge%1chk" with 1 and 8 gives Badge1chk to
// Badge8chk. If last is below first, the list is empty.
QStringList numbered(const QString &pattern, int first, int last)
{
    QStringList out;
    for (int k = first; k <= last; ++k)
        out << pattern.arg(k);
    return out;
}

} // namespace

class TabOrderUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this with the test by its _data suffix and runs the test once per row added
    // here.
    void pagesFollowReadingOrder_data();
    void pagesFollowReadingOrder();
};

void TabOrderUiTest::pagesFollowReadingOrder_data()
{
    // The column names and types must match the QFETCH calls in the test.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("order"); // the page's named controls that take the Tab key

    // Pokémon: the party strip and its file buttons, then the identity column, the stats group
    // (values row by row, then friendship, the item, ranks and ribbons row by row) and the moves group.
    QStringList pokemon = numbered(QStringLiteral("PokemonPartySlot%1"), 1, 6);
    // These are widget object names and must match them exactly, since the walk finds controls by
    // name. Their sequence here is the expected Tab sequence.
    pokemon << names({"PokemonExportBtn",      "PokemonImportBtn",     "PokemonPosEdit",        "PokemonNameBtn",
                      "PokemonDrNameBtn",      "PokemonDrIDEdit",      "PokemonDrSIDEdit",      "PokemonDrSexeEdit",
                      "PokemonGenreEdit",      "PokemonShiney",        "PokemonVirus",          "PokemonAbility",
                      "PokemonLevelEdit",      "PokemonExpEdit",       "PokemonNatureEdit",     "PokemonInfosLvlEdit",
                      "PokemonInfosLieuEdit",  "PokemonInfosBallEdit", "PokemonSexeEdit",       "PokemonOeuf",
                      "PokemonStatsPVsEdit",   "PokemonEffPVs",        "PokemonStatsAtkEdit",   "PokemonEffAtk",
                      "PokemonStatsDefEdit",   "PokemonEffDef",        "PokemonStatsAtkSpEdit", "PokemonEffAtkSp",
                      "PokemonStatsDefSpEdit", "PokemonEffDefSp",      "PokemonStatsVitEdit",   "PokemonEffVit",
                      "PokemonHappyEdit",      "PokemonItemEdit",      "RubansTypeEdit",        "RubansLvlEdit"});
    // The number is padded to two digits, so this gives Rubans01chk to Rubans12chk.
    for (int ribbon = 1; ribbon <= 12; ++ribbon)
        pokemon << QStringLiteral("Rubans%1chk").arg(ribbon, 2, 10, QLatin1Char('0'));
    // All three fields of a move come before the next move: PokemonAtk1Edit, PokemonPP1Edit,
    // PokemonPPsPlus1, then PokemonAtk2Edit.
    for (int move = 1; move <= 4; ++move)
        pokemon << QStringLiteral("PokemonAtk%1Edit").arg(move) << QStringLiteral("PokemonPP%1Edit").arg(move)
                << QStringLiteral("PokemonPPsPlus%1").arg(move);
    pokemon << names({"ConcoursSgFdEdit", "ConcoursBeauteEdit", "ConcoursGraceEdit", "ConcoursIntelEdit",
                      "ConcoursRobusEdit", "ConcoursSensEdit"});
    QTest::newRow("Pokémon") << QStringLiteral("PagePokemon") << pokemon;

    QTest::newRow("Personnage") << QStringLiteral("PagePerso")
                                << names({"PersoNomBtn", "PersoTypeEdit", "PersoIDEdit", "PersoSIDEdit",
                                          "PersoArgentEdit", "PersoHorlogeHrsEdit", "PersoHorlogeMinsEdit",
                                          "PersoTempsHrsEdit", "PersoTempsMinsEdit"});

    // Inventaire: the pocket and its count, then the slots row by row, odd on the left.
    QStringList bag = names({"ItemsMenuEdit", "ItemsNombreEdit"});
    // The counter is a slot number, not a visual row: slots 1 and 2 share a line. Each slot adds
    // its item and then its count, so ItemsEdit01, ItemsNum01, ItemsEdit02, 40 names in all.
    for (int row = 1; row <= 20; ++row)
        bag << QStringLiteral("ItemsEdit%1").arg(row, 2, 10, QLatin1Char('0'))
            << QStringLiteral("ItemsNum%1").arg(row, 2, 10, QLatin1Char('0'));
    QTest::newRow("Inventaire") << QStringLiteral("PageItems") << bag;

    // Pokédex: each pair of arrows between the lists it moves species between.
    QTest::newRow("Pokédex") << QStringLiteral("PageDex")
                             << names({"DexNational", "DexVus", "DexVusAdd", "DexVusRem", "DexDispos", "DexEusAdd",
                                       "DexEusRem", "DexEus"});

    // Extras: the fly destinations are listed down four columns but read row by row.
    QStringList extras = numbered(QStringLiteral("Badge%1chk"), 1, 8);
    // The numbers run down the columns, so reading across jumps: 08, 13, 19, 24, then 09, 14, 20,
    // 25. The fourth column has only two entries, so the later rows hold three, as in 10, 15, 21.
    extras << names({"Ville08", "Ville13",  "Ville19",   "Ville24",    "Ville09",  "Ville14",       "Ville20",
                     "Ville25", "Ville10",  "Ville15",   "Ville21",    "Ville11",  "Ville16",       "Ville22",
                     "Ville12", "Ville18",  "Ville23",   "CasinoEdit", "SuieEdit", "SafariPasEdit", "SafariBallEdit",
                     "LinkWin", "LinkLoss", "TradeEdit", "Lv50pre",    "Lv50rec",  "Lv100pre",      "Lv100rec"});
    QTest::newRow("Extras") << QStringLiteral("PageExtras") << extras;

    QTest::newRow("Extras (2) & Décos") << QStringLiteral("PageExtras2")
                                        << names({"MenuNav", "MenuDex", "MenuMon", "SouthEdit", "UltimeEdit",
                                                  "IleMirageChk", "PokeblocksEdit", "ContestEdit", "DecosEdit",
                                                  "DecosGame"});

    QTest::newRow("Dresseurs") << QStringLiteral("PageDresseurs")
                               << names({"DrsDispos", "DrsAdd", "DrsRem", "DrsEdit"});

    QStringList feebas{QStringLiteral("BarpauID")};
    feebas << numbered(QStringLiteral("BarpauTile%1"), 1, 6) << QStringLiteral("BarpauScroll");
    QTest::newRow("Barpau") << QStringLiteral("PageBarpau") << feebas;
}

// Follows Qt's focus chain rather than sending Tab key presses, and keeps the names the row
// expects in the order they are met. A control missing from the row is skipped, so a new one is
// checked only once it is listed.
void TabOrderUiTest::pagesFollowReadingOrder()
{
    QFETCH(QString, page);
    QFETCH(QStringList, order);

    UiHarness harness;
    harness.open(StateFixture());
    QWidget *root = harness.control<QWidget>(page);
    // The set only answers whether a name is expected; the order stays in the list.
    const QSet<QString> wanted(order.cbegin(), order.cend());
    QStringList walked;
    QWidget *w = root->nextInFocusChain();
    // The chain is a ring through the whole window, so the walk ends on returning to the page, and
    // the step cap stops it if that never happens. Widgets outside the page are passed over.
    // TabFocus is one bit of the policy, so StrongFocus counts too, while a click-only control is
    // left out. A name is recorded only the first time.
    for (int steps = 0; w != root && steps < 2000; ++steps, w = w->nextInFocusChain()) {
        if (root->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && wanted.contains(w->objectName()) &&
            !walked.contains(w->objectName()))
            walked << w->objectName();
    }
    // Comparing the joined names catches both a wrong order and an expected control that was never
    // reached, and a failure prints the sequences.
    QCOMPARE(walked.join(QLatin1Char(' ')), order.join(QLatin1Char(' ')));
}

// Supplies main with a QApplication, which widgets need. The moc include below is required because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TabOrderUiTest)
#include "TabOrderUiTest.moc"

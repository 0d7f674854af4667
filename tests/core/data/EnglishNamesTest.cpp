/*
 * Checks the names given when English is the current language, and that French ones come back
 * afterwards. LanguageScope switches the global language for the length of a block, and since the
 * name functions follow that setting, the same call gives different text inside and outside the
 * scope. One table-driven test compares single names in both languages; the others check list
 * sizes and order, the way back from name to number, and which trainers share a name. That last
 * one collects its French names first, so French must be current when it starts.
 */
#include "core/data/Language.h"
#include "core/data/Vocabulary.h"
#include "core/world/RibbonDescriptions.h"

#include <QTest>

using namespace orvelink;

namespace {
// Sets the language for one test and gives French back after it, as the other tests expect.
struct LanguageScope
{
    explicit LanguageScope(language::Language language) { language::setCurrent(language); }
    // Sets French whatever the language was before, so scopes must not be nested. It also runs
    // when a failed QCOMPARE or QVERIFY returns early, which keeps English from spilling into the
    // next test.
    ~LanguageScope() { language::setCurrent(language::Language::French); }
    LanguageScope(const LanguageScope &) = delete;
    LanguageScope &operator=(const LanguageScope &) = delete;
};
} // namespace

class EnglishNamesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The English games' spellings (decompilation texts), written as a player reads them.
    void englishNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("french");
        // The tag serves twice: as the row's label in the test log and as the name column, which
        // englishNames() splits into kind and number. It must therefore read as a kind, one space
        // and a number, as in "item 289".
        const auto row = [](const char *tag, const QString &english, const QString &french) {
            QTest::newRow(tag) << QString::fromUtf8(tag) << english << french;
        };
        row("species 0", QStringLiteral("None"), QStringLiteral("Aucun"));
        row("species 25", QStringLiteral("Pikachu"), QStringLiteral("Pikachu"));
        row("species 29", QStringLiteral("Nidoran♀"), QStringLiteral("Nidoran F"));
        row("species 252", QStringLiteral("Treecko"), QStringLiteral("Arcko"));
        row("species 386", QStringLiteral("Deoxys"), QStringLiteral("Déoxys"));
        row("move 0", QStringLiteral("-- None --"), QStringLiteral("-- Aucune --"));
        row("move 1", QStringLiteral("Pound"), QStringLiteral("Ecras'Face"));
        row("move 3", QStringLiteral("DoubleSlap"), QStringLiteral("Torgnolles"));
        row("item 0", QStringLiteral("- None -"), QStringLiteral("- Aucun -"));
        row("item 1", QStringLiteral("Master Ball"), QStringLiteral("Master Ball"));
        row("item 4", QStringLiteral("Poké Ball"), QStringLiteral("Poké Ball"));
        row("item 52", QStringLiteral("???"), QStringLiteral("???"));
        row("item 289", QStringLiteral("TM01: Focus Punch"), QStringLiteral("CT01: Mitra-Poing"));
        row("item 346", QStringLiteral("HM08: Dive"), QStringLiteral("CS08: Plongée"));
        row("nature 0", QStringLiteral("Hardy"), QStringLiteral("Hardi"));
        row("nature 24", QStringLiteral("Quirky"), QStringLiteral("Bizarre"));
        row("ability 0", QStringLiteral("None"), QStringLiteral("Aucune"));
        row("ability 77", QStringLiteral("Air Lock"), QStringLiteral("Air Lock"));
        row("decoration 0", QStringLiteral("* None *"), QStringLiteral("* Aucune *"));
        row("decoration 61", QStringLiteral("Fire Blast Mat"), QStringLiteral("Tapis Déflagration"));
        row("decoration 101", QStringLiteral("Pika Cushion"), QStringLiteral("Coussin Pikachu"));
        row("decoration 120", QStringLiteral("Registeel Doll"), QStringLiteral("Poupée Régisteel"));
        row("met 0", QStringLiteral("Littleroot Town"), QStringLiteral("Bourg-En-Vol"));
        row("met 63", QStringLiteral("Meteor Falls (1)"), QStringLiteral("Site Météore (1)"));
        row("met 88", QStringLiteral("Trade..."), QStringLiteral("Echange..."));
        row("trainer 270", QStringLiteral("Leader Roxanne"), QStringLiteral("Champion Roxanne"));
        row("trainer 46", QStringLiteral("Aroma Lady Rose (3)"), QStringLiteral("Aroma Rose (3)"));
        row("trainer 0", QStringLiteral("Team Aqua Grunt (Seafloor Cavern, 2)"),
            QStringLiteral("Sbire Team (Caverne Fondmer, 2)"));
        // This number has no trainer name, so both languages give an empty string.
        row("trainer 688", QString(), QString());
        row("ribbon 1", QStringLiteral("2003 REGIONAL TOURNEY, CHAMPION RIBBON"),
            QStringLiteral("TOURNOI REGIONAL 2003, RUBAN MAITRE"));
        row("ribbon 64", QStringLiteral("RIBBON that shows love for POKéMON."),
            QStringLiteral("RUBAN qui montre l'amour porté à un POKéMON."));
    }
    void englishNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, english);
        QFETCH(QString, french);
        const QStringList parts = name.split(QLatin1Char(' '));
        const int n = parts[1].toInt();
        // A lambda, so that the lookup runs anew under each language and no name is carried over
        // from the first.
        const auto lookUp = [&parts, n]() -> QString {
            if (parts[0] == QLatin1String("species"))
                return vocab::speciesName(n);
            if (parts[0] == QLatin1String("move"))
                return vocab::moveName(n);
            if (parts[0] == QLatin1String("item"))
                return vocab::itemName(n);
            if (parts[0] == QLatin1String("nature"))
                return vocab::natureName(n);
            if (parts[0] == QLatin1String("ability"))
                return vocab::abilityName(n);
            if (parts[0] == QLatin1String("decoration"))
                return vocab::decorationName(n);
            if (parts[0] == QLatin1String("met"))
                return vocab::metLocation(n);
            if (parts[0] == QLatin1String("trainer"))
                return vocab::trainerName(n);
            // Ribbon rows end here, as does a kind that none of the tests above knows, so a new
            // kind needs its own branch. value() gives an empty string for a number out of range.
            return ribbondescriptions::texts().value(n);
        };
        {
            LanguageScope scope(language::Language::English);
            QCOMPARE(lookUp(), english);
        }
        QCOMPARE(lookUp(), french);
    }

    void listsKeepTheirShapeInEnglish()
    {
        LanguageScope scope(language::Language::English);
        const QStringList species = vocab::speciesList();
        // 386 species plus number 0, "None", which puts each species at its own number.
        QCOMPARE(species.size(), 387);
        QCOMPARE(species[25], QStringLiteral("025 - Pikachu"));
        QCOMPARE(vocab::pokedexList().first(), QStringLiteral("001 - Bulbasaur"));
        QCOMPARE(vocab::itemListSorted().size(), 282); // the same "???" slots as in French
        QCOMPARE(vocab::trainerListSorted().size(), 694);
        QCOMPARE(vocab::natures().size(), 25);
        QCOMPARE(vocab::balls().at(1), QStringLiteral("Ultra"));
        // Met places run from 0 to 88 ("Trade...") and decorations from 0 to 120, hence 89 and
        // 121.
        QCOMPARE(vocab::metLocations().size(), 89);
        QCOMPARE(vocab::decorations().size(), 121);
        QCOMPARE(ribbondescriptions::texts().size(), ribbondescriptions::kTexts);
        // Sorted the English way, case ignored.
        const QStringList moves = vocab::moveListSorted();
        QCOMPARE(moves.size(), 355);
        QVERIFY(moves.indexOf(QStringLiteral("Absorb")) < moves.indexOf(QStringLiteral("Acid")));
        QVERIFY(moves.indexOf(QStringLiteral("Smog")) < moves.indexOf(QStringLiteral("SmokeScreen")));
        QVERIFY(moves.indexOf(QStringLiteral("Yawn")) < moves.indexOf(QStringLiteral("Zap Cannon")));
    }

    void namesFindTheirNumbersInEnglish()
    {
        {
            LanguageScope scope(language::Language::English);
            // A round trip for each named item: two items with the same name would fail here,
            // since a name leads to one number only. value_or(-1) turns a name not found into a
            // plain mismatch.
            for (int item = 0; item < vocab::kItemCount; ++item) {
                const QString name = vocab::itemName(item);
                // Several items carry this placeholder, so it cannot lead back to one number.
                if (name != QLatin1String("???"))
                    QCOMPARE(vocab::itemNumber(name).value_or(-1), item);
            }
            for (int move = 0; move < vocab::kMoveCount; ++move)
                QCOMPARE(vocab::moveNumber(vocab::moveName(move)).value_or(-1), move);
            QVERIFY(!vocab::itemNumber(QStringLiteral("Hyper Ball")).has_value()); // French only
        }
        // Back in French the same name is known again, as item 2, and the English "Pound" no
        // longer is: names are looked up in the current language alone.
        QCOMPARE(vocab::itemNumber(QStringLiteral("Hyper Ball")).value_or(-1), 2);
        QVERIFY(!vocab::moveNumber(QStringLiteral("Pound")).has_value());
    }

    void trainersSharingANameAreGroupedAlike()
    {
        // Entries named alike are one trainer to the player in either language.
        QStringList french;
        // Taken before the scope starts, because trainerName() answers in the current language.
        for (int k = 0; k < vocab::kTrainerCount; ++k)
            french << vocab::trainerName(k);
        LanguageScope scope(language::Language::English);
        // Compares each pair once. The two equalities must agree, so the test fails both when a
        // shared French name splits in English and when two different French names merge into one.
        for (int k = 0; k < vocab::kTrainerCount; ++k)
            for (int other = k + 1; other < vocab::kTrainerCount; ++other)
                QVERIFY2((french[k] == french[other]) == (vocab::trainerName(k) == vocab::trainerName(other)),
                         qPrintable(QStringLiteral("%1 / %2").arg(k).arg(other)));
    }
};

// Gives the tests a QCoreApplication but no GUI. The moc file is included below because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(EnglishNamesTest)
#include "EnglishNamesTest.moc"

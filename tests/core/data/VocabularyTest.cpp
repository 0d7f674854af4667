/*
 * Checks the vocabulary tables in French: the lists as shown, sorting, the step from number to
 * name and back, the two species numberings, and the gender threshold, base stats, growth rate and
 * abilities of a species. No test here selects a language, so French has to be the current one
 * from the start. The table-driven tests pick rows at gaps and limits, where an index slip would
 * show, and a last test goes through every species to catch lines missing from the table.
 */
#include "core/data/Vocabulary.h"

#include <QTest>

#include <algorithm>

using namespace orvelink;

using BaseStats = std::array<int, 6>;
// Makes the type usable as a QTest column. The alias is needed because the comma in
// std::array<int, 6> would split it into two macro arguments.
Q_DECLARE_METATYPE(BaseStats)
Q_DECLARE_METATYPE(vocab::GrowthRate)

class VocabularyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsAsFilledAtStart()
    {
        const QStringList species = vocab::speciesList();
        QCOMPARE(species.size(), 387);
        QCOMPARE(species[0], QStringLiteral("000 - Aucun"));
        QCOMPARE(species[25], QStringLiteral("025 - Pikachu"));
        QCOMPARE(species[386], QStringLiteral("386 - Déoxys"));
        const QStringList dex = vocab::pokedexList();
        // The Pokédex list leaves out number 0, so it has one entry fewer than speciesList() and
        // its index is the species number less one.
        QCOMPARE(dex.size(), 386);
        QCOMPARE(dex.first(), QStringLiteral("001 - Bulbizarre"));

        const QStringList items = vocab::itemListSorted();
        QCOMPARE(items.size(), 282);
        QVERIFY(!items.contains(QStringLiteral("???")));
        QCOMPARE(vocab::moveListSorted().size(), 355);

        const QStringList trainers = vocab::trainerListSorted();
        QCOMPARE(trainers.size(), 694);
        QVERIFY(!trainers.contains(QString()));
        QCOMPARE(trainers.count(QStringLiteral("Sbire Team Adv. (inutilisé)")), 6); // duplicates kept
        for (const QString &name : trainers)
            QVERIFY2(!name.contains(QLatin1Char('?')), qPrintable(name)); // every trainer says who and where
    }

    void frenchOrder()
    {
        // Accents and case do not come first: "Écorce" sorts among the E, "baie" among the B.
        QStringList list{QStringLiteral("Zinc"), QStringLiteral("Écorce"), QStringLiteral("baie"),
                         QStringLiteral("Eau"),  QStringLiteral("Fer"),    QStringLiteral("Baie")};
        // Sorts in place. Plain character codes would give Baie, Eau, Fer, Zinc, baie, Écorce:
        // capitals first and É after every unaccented letter.
        vocab::sortFrench(list);
        QCOMPARE(list, (QStringList{QStringLiteral("baie"), QStringLiteral("Baie"), QStringLiteral("Eau"),
                                    QStringLiteral("Écorce"), QStringLiteral("Fer"), QStringLiteral("Zinc")}));
        const QStringList items = vocab::itemListSorted();
        QVERIFY(items.indexOf(QStringLiteral("Eau Fraîche")) < items.indexOf(QStringLiteral("Ecaillecoeur")) ||
                items.indexOf(QStringLiteral("Eau Fraîche")) < items.indexOf(QStringLiteral("Elixir")));
    }

    void namesAndNumbers()
    {
        QCOMPARE(vocab::speciesName(0), QStringLiteral("Aucun"));
        QCOMPARE(vocab::itemName(0), QStringLiteral("- Aucun -"));
        QCOMPARE(vocab::moveName(0), QStringLiteral("-- Aucune --"));
        // Item 346 is the last; the number after it gives an empty string.
        QCOMPARE(vocab::itemName(347), QString());
        QCOMPARE(vocab::itemNumber(QStringLiteral("Poké Ball")), 4);
        QCOMPARE(vocab::itemNumber(QStringLiteral("CS08: Plongée")), 346);
        QCOMPARE(vocab::moveNumber(QStringLiteral("Psycho Boost")), 354);
        // An unknown name gives no value instead of 0, since 0 is itself the number of "- Aucun
        // -".
        QVERIFY(!vocab::itemNumber(QStringLiteral("Inconnu")).has_value());
        QCOMPARE(vocab::trainerName(46), QStringLiteral("Aroma Rose (3)"));
        QCOMPARE(vocab::trainerName(688), QString());
        // The game's codes: the cushions at 101-110, the big dolls after them.
        QCOMPARE(vocab::decorationName(101), QStringLiteral("Coussin Pikachu"));
        QCOMPARE(vocab::decorationName(110), QStringLiteral("Coussin Eau"));
        QCOMPARE(vocab::decorationName(111), QStringLiteral("Poupée Ronflex"));
        QCOMPARE(vocab::decorationName(120), QStringLiteral("Poupée Régisteel"));
        QCOMPARE(vocab::metLocation(88), QStringLiteral("Echange..."));
        QCOMPARE(vocab::natureName(15), QStringLiteral("Modeste"));
    }

    void speciesIndex_data()
    {
        // The two numberings agree up to Celebi, 251. Internal numbers 252 to 276 are a gap,
        // tested at both ends, and Arcko follows at 277. From there no fixed offset works: Deoxys
        // is 410 for 386, a difference of 24, but Eoko is 411 for 358, a difference of 53.
        QTest::addColumn<int>("internal");
        QTest::addColumn<int>("national"); // -1: no species
        QTest::newRow("Eoko") << 411 << 358;
        QTest::newRow("Arcko") << 277 << 252;
        QTest::newRow("Deoxys") << 410 << 386;
        QTest::newRow("Celebi") << 251 << 251;
        QTest::newRow("Pikachu") << 25 << 25;
        QTest::newRow("gap 252") << 252 << -1;
        QTest::newRow("gap 276") << 276 << -1;
        QTest::newRow("beyond") << 412 << -1;
    }
    void speciesIndex()
    {
        QFETCH(int, internal);
        QFETCH(int, national);
        QCOMPARE(vocab::internalToNational(internal).value_or(-1), national);
        // The way back is tried only for real species, because the -1 rows have no national number
        // to start from.
        if (national >= 0)
            QCOMPARE(vocab::nationalToInternal(national), internal);
    }

    void genderThresholds_data()
    {
        // Close neighbours with opposite values, such as Muciole (313, 0x00) and Lumivole (314,
        // 0xFE), would expose a table shifted by one line. The limits 0x00 and 0xFF are there too,
        // so the value must come back as 0 to 255 and not as a signed byte.
        QTest::addColumn<int>("national");
        QTest::addColumn<int>("threshold");
        QTest::newRow("Bulbizarre") << 1 << 0x1F;
        QTest::newRow("Métamorph") << 132 << 0xFF;
        QTest::newRow("Nidoran F") << 29 << 0xFE;
        QTest::newRow("Nidoran M") << 32 << 0x00;
        QTest::newRow("Nidorina") << 30 << 0xFE;
        QTest::newRow("Munja") << 292 << 0xFF;
        QTest::newRow("Muciole") << 313 << 0x00;
        QTest::newRow("Lumivole") << 314 << 0xFE;
        QTest::newRow("Lovdisc") << 370 << 0xBF;
        QTest::newRow("Déoxys") << 386 << 0xFF;
    }
    void genderThresholds()
    {
        QFETCH(int, national);
        QFETCH(int, threshold);
        QCOMPARE(vocab::genderThreshold(national), threshold);
    }

    void speciesFacts_data()
    {
        QTest::addColumn<int>("national");
        // Speed stands fourth, before the special stats: Pikachu's 90 is at index 3.
        QTest::addColumn<BaseStats>("base"); // HP, Attack, Defence, Speed, Sp. Attack, Sp. Defence
        QTest::addColumn<vocab::GrowthRate>("growth");
        QTest::addColumn<QString>("first");
        // A species with one ability repeats it, as Bulbizarre does with "Engrais"; Tentacool has
        // two, so the flag changes "Corps Sain" into "Suintement".
        QTest::addColumn<QString>("second"); // what the ability flag set selects
        using G = vocab::GrowthRate;
        // The game's species table; Papilusion, Pikachu and Ectoplasma have other numbers or
        // abilities in later games.
        QTest::newRow("Bulbizarre") << 1 << BaseStats{45, 49, 49, 45, 65, 65} << G::MediumSlow << "Engrais"
                                    << "Engrais";
        QTest::newRow("Papilusion") << 12 << BaseStats{60, 45, 50, 70, 80, 80} << G::MediumFast << "Oeil Composé"
                                    << "Oeil Composé";
        QTest::newRow("Pikachu") << 25 << BaseStats{35, 55, 30, 90, 50, 40} << G::MediumFast << "Statik"
                                 << "Statik";
        QTest::newRow("Tentacool") << 72 << BaseStats{40, 40, 35, 70, 50, 100} << G::Slow << "Corps Sain"
                                   << "Suintement";
        QTest::newRow("Ectoplasma") << 94 << BaseStats{60, 65, 60, 110, 130, 75} << G::MediumSlow << "Lévitation"
                                    << "Lévitation";
        QTest::newRow("Munja") << 292 << BaseStats{1, 90, 45, 40, 30, 30} << G::Erratic << "Garde Mystik"
                               << "Garde Mystik";
        QTest::newRow("Wailord") << 321 << BaseStats{170, 90, 45, 60, 90, 45} << G::Fluctuating << "Ignifu-Voile"
                                 << "Benêt";
        QTest::newRow("Mysdibule") << 303 << BaseStats{50, 85, 85, 50, 55, 55} << G::Fast << "Hyper Cutter"
                                   << "Intimidation";
        QTest::newRow("Déoxys") << 386 << BaseStats{50, 150, 50, 150, 150, 50} << G::Slow << "Pression"
                                << "Pression";
    }
    void speciesFacts()
    {
        QFETCH(int, national);
        QFETCH(BaseStats, base);
        QFETCH(vocab::GrowthRate, growth);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QCOMPARE(vocab::baseStats(national), base);
        QCOMPARE(vocab::growthRate(national), growth);
        QCOMPARE(vocab::abilityName(vocab::speciesAbility(national, false)), first);
        QCOMPARE(vocab::abilityName(vocab::speciesAbility(national, true)), second);
    }

    void everySpeciesHasItsFacts()
    {
        // A line missing from the table leaves the last species with zeros.
        for (int national = 1; national < vocab::kSpeciesCount; ++national) {
            const BaseStats base = vocab::baseStats(national);
            // Zero is a sure sign of a missing line, as real stats start at 1, Munja's HP.
            QVERIFY2(std::all_of(base.begin(), base.end(), [](int value) { return value > 0; }),
                     qPrintable(vocab::speciesName(national)));
            // Ability 0 is the "Aucune" entry, so a species must have a higher number in its first
            // slot.
            QVERIFY2(vocab::speciesAbility(national, false) > 0, qPrintable(vocab::speciesName(national)));
        }
        // Number 0 and the first number past the last species, 387, both give six zeros.
        QCOMPARE(vocab::baseStats(0), BaseStats{});
        QCOMPARE(vocab::baseStats(387), BaseStats{});
        QCOMPARE(vocab::abilityName(1), QStringLiteral("Puanteur"));
        QCOMPARE(vocab::abilityName(77), QStringLiteral("Air Lock"));
        QCOMPARE(vocab::abilityName(78), QString());
    }
};

// No application object is created, so nothing tested here may depend on QCoreApplication.
QTEST_APPLESS_MAIN(VocabularyTest)
#include "VocabularyTest.moc"

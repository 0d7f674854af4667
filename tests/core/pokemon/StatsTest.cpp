#include "core/pokemon/Stats.h"

#include <QTest>

using StatBlock = orvelink::PartyRecord::StatBlock;
using orvelink::vocab::GrowthRate;
namespace stats = orvelink::stats;
namespace vocab = orvelink::vocab;

Q_DECLARE_METATYPE(StatBlock)
Q_DECLARE_METATYPE(GrowthRate)

class StatsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void experienceTable_data();
    void experienceTable();
    void levelsFollowTheTable();
    void partyMember_data();
    void partyMember();
    void natureEffects();
};

void StatsTest::experienceTable_data()
{
    QTest::addColumn<GrowthRate>("rate");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("experience");
    // Values of the game's experience table, at each curve's ends and where its formula changes.
    QTest::newRow("every curve holds 1 at level 1") << GrowthRate::MediumSlow << 1 << 1;
    QTest::newRow("fluctuating 1") << GrowthRate::Fluctuating << 1 << 1;
    QTest::newRow("medium fast 100") << GrowthRate::MediumFast << 100 << 1000000;
    QTest::newRow("erratic 50") << GrowthRate::Erratic << 50 << 125000;
    QTest::newRow("erratic 51") << GrowthRate::Erratic << 51 << 131324;
    QTest::newRow("erratic 68") << GrowthRate::Erratic << 68 << 257834;
    QTest::newRow("erratic 69") << GrowthRate::Erratic << 69 << 267406;
    QTest::newRow("erratic 98") << GrowthRate::Erratic << 98 << 583539;
    QTest::newRow("erratic 99") << GrowthRate::Erratic << 99 << 591882;
    QTest::newRow("erratic 100") << GrowthRate::Erratic << 100 << 600000;
    QTest::newRow("fluctuating 2") << GrowthRate::Fluctuating << 2 << 4;
    QTest::newRow("fluctuating 15") << GrowthRate::Fluctuating << 15 << 1957;
    QTest::newRow("fluctuating 16") << GrowthRate::Fluctuating << 16 << 2457;
    QTest::newRow("fluctuating 37") << GrowthRate::Fluctuating << 37 << 50653;
    QTest::newRow("fluctuating 38") << GrowthRate::Fluctuating << 38 << 55969;
    QTest::newRow("fluctuating 100") << GrowthRate::Fluctuating << 100 << 1640000;
    QTest::newRow("medium slow 2") << GrowthRate::MediumSlow << 2 << 9;
    QTest::newRow("medium slow 3") << GrowthRate::MediumSlow << 3 << 57;
    QTest::newRow("medium slow 100") << GrowthRate::MediumSlow << 100 << 1059860;
    QTest::newRow("fast 2") << GrowthRate::Fast << 2 << 6;
    QTest::newRow("fast 100") << GrowthRate::Fast << 100 << 800000;
    QTest::newRow("slow 3") << GrowthRate::Slow << 3 << 33;
    QTest::newRow("slow 100") << GrowthRate::Slow << 100 << 1250000;
}

void StatsTest::experienceTable()
{
    QFETCH(GrowthRate, rate);
    QFETCH(int, level);
    QFETCH(int, experience);
    QCOMPARE(stats::experienceForLevel(rate, level), quint32(experience));
    QCOMPARE(stats::levelForExperience(rate, quint32(experience)), level);
    if (level > 1)
        QCOMPARE(stats::levelForExperience(rate, quint32(experience - 1)), level - 1);
}

void StatsTest::levelsFollowTheTable()
{
    // Every curve rises at every level, so each level has its own smallest experience.
    for (int rate = 0; rate < 6; ++rate) {
        const auto growth = GrowthRate(rate);
        for (int level = 2; level <= stats::kMaxLevel; ++level)
            QVERIFY2(stats::experienceForLevel(growth, level) > stats::experienceForLevel(growth, level - 1),
                     qPrintable(QStringLiteral("curve %1, level %2").arg(rate).arg(level)));
        QCOMPARE(stats::levelForExperience(growth, 0), 1);
        QCOMPARE(stats::levelForExperience(growth, 16777215), 100);
    }
}

void StatsTest::partyMember_data()
{
    QTest::addColumn<int>("national");
    QTest::addColumn<int>("experience");
    QTest::addColumn<int>("level");
    QTest::addColumn<StatBlock>("ivs");
    QTest::addColumn<StatBlock>("evs");
    QTest::addColumn<int>("nature");
    QTest::addColumn<StatBlock>("stats");
    // Order: HP, Attack, Defence, Speed, Sp. Attack, Sp. Defence. A stat is
    // s = (2 base + IV + EV/4) * level / 100; HP s + level + 10, others (s + 5), times 110 or
    // 90 then / 100 where the nature raises or lowers it; every division truncated.

    // Mysdibule (fast; base 50 85 85 50 55 55), 23831 < 23832 (level 31), Rigide (+Atq., -Atq. Spé):
    // HP 145*30/100=43 +40 = 83; Atq 264*30/100=79 +5 = 84 *110/100 = 92; Déf 180*30/100=54 +5;
    // Vit 107*30/100=32 +5; Atq. Spé 110*30/100=33 +5 = 38 *90/100 = 34; Déf. Spé 125*30/100=37 +5.
    QTest::newRow("fast: Mysdibule just below 31")
        << 303 << 23831 << 30 << StatBlock{20, 31, 10, 5, 0, 15} << StatBlock{100, 252, 0, 8, 3, 0} << 3
        << StatBlock{83, 92, 59, 37, 34, 42};
    // Brasegali (medium slow; 80 120 70 80 110 70), exactly level 36's 40007, Modeste (+Atq. Spé, -Atq.):
    // HP 191*36/100=68 +46 = 114; Atq 271*36/100=97 +5 = 102 *90/100 = 91; Déf 171*36/100=61 +5;
    // Vit 191*36/100=68 +5; Atq. Spé 251*36/100=90 +5 = 95 *110/100 = 104; Déf. Spé 61 +5.
    QTest::newRow("medium slow: Brasegali at 36")
        << 257 << 40007 << 36 << StatBlock{31, 31, 31, 31, 31, 31} << StatBlock{0, 0, 0, 0, 0, 0} << 15
        << StatBlock{114, 91, 66, 73, 104, 66};
    // Milobellus (erratic; 95 60 79 81 100 125), 267405 < 267406 (level 69), Assuré (+Déf., -Atq.):
    // HP 253*68/100=172 +78 = 250; Atq 183*68/100=124 +5 = 129 *90/100 = 116;
    // Déf 221*68/100=150 +5 = 155 *110/100 = 170; Vit 225*68/100=153 +5; Atq. Spé 263*68/100=178 +5;
    // Déf. Spé 313*68/100=212 +5.
    QTest::newRow("erratic: Milobellus just below 69")
        << 350 << 267405 << 68 << StatBlock{0, 0, 0, 0, 0, 0} << StatBlock{255, 255, 255, 255, 255, 255} << 5
        << StatBlock{250, 116, 170, 158, 183, 217};
    // Hariyama (fluctuating; 144 120 60 50 40 60), 2000 between 1957 (15) and 2457 (16), Hardi:
    // HP 304*15/100=45 +25 = 70; Atq 256*15/100=38 +5; Déf 136*15/100=20 +5; Vit 116*15/100=17 +5;
    // Atq. Spé 96*15/100=14 +5; Déf. Spé 20 +5.
    QTest::newRow("fluctuating: Hariyama at 15")
        << 297 << 2000 << 15 << StatBlock{15, 15, 15, 15, 15, 15} << StatBlock{4, 4, 4, 4, 4, 4} << 0
        << StatBlock{70, 43, 25, 22, 19, 25};
    // Munja (erratic; 1 90 45 40 30 30), beyond level 100's 600000, Jovial (+Vit., -Atq. Spé):
    // HP always 1; Atq 274 +5; Déf 121 +5; Vit 112 +5 = 117 *110/100 = 128;
    // Atq. Spé 91 +5 = 96 *90/100 = 86; Déf. Spé 91 +5.
    QTest::newRow("Munja at 100: 1 HP") << 292 << 700000 << 100 << StatBlock{31, 31, 31, 31, 31, 31}
                                        << StatBlock{252, 252, 0, 6, 0, 0} << 13 << StatBlock{1, 279, 126, 128, 86, 96};
    // Draby (slow; 45 75 60 50 40 30), experience 0 shown as level 1, Solo (+Atq., -Déf.):
    // HP 121/100=1 +11 = 12; Atq 181/100=1 +5 = 6 *110/100 = 6; Déf 151/100=1 +5 = 6 *90/100 = 5;
    // Vit 131/100=1 +5; Atq. Spé 111/100=1 +5; Déf. Spé 91/100=0 +5.
    QTest::newRow("slow: Draby with no experience") << 371 << 0 << 1 << StatBlock{31, 31, 31, 31, 31, 31}
                                                    << StatBlock{0, 0, 0, 0, 0, 0} << 1 << StatBlock{12, 6, 5, 6, 6, 5};
}

void StatsTest::partyMember()
{
    QFETCH(int, national);
    QFETCH(int, experience);
    QFETCH(int, level);
    QFETCH(StatBlock, ivs);
    QFETCH(StatBlock, evs);
    QFETCH(int, nature);
    QFETCH(StatBlock, stats);
    const int shown = stats::levelForExperience(vocab::growthRate(national), quint32(experience));
    QCOMPARE(shown, level);
    QCOMPARE(stats::computeStats(national, shown, ivs, evs, nature), stats);
}

void StatsTest::natureEffects()
{
    QCOMPARE(stats::natureWithEffect(15), QStringLiteral("Modeste (+Atq. Spé, \u2212Atq.)"));
    QCOMPARE(stats::natureWithEffect(11), QStringLiteral("Préssé (+Vit., \u2212Déf.)"));
    QCOMPARE(stats::natureWithEffect(23), QStringLiteral("Prudent (+Déf. Spé, \u2212Atq. Spé)"));
    QCOMPARE(stats::natureWithEffect(0), QStringLiteral("Hardi (neutre)"));
    QCOMPARE(stats::natureWithEffect(25), QString());

    // Same positions as the stored list, and exactly the five natures of the diagonal neutral.
    const QStringList list = stats::naturesWithEffect();
    const QStringList names = vocab::natures();
    QCOMPARE(list.size(), names.size());
    QStringList neutral;
    for (int i = 0; i < list.size(); ++i) {
        QVERIFY(list[i].startsWith(names[i] + QStringLiteral(" (")));
        if (list[i].endsWith(QStringLiteral("(neutre)")))
            neutral << names[i];
    }
    QCOMPARE(neutral, (QStringList{QStringLiteral("Hardi"), QStringLiteral("Docile"), QStringLiteral("Sérieux"),
                                   QStringLiteral("Pudique"), QStringLiteral("Bizarre")}));
    QCOMPARE(stats::evTotal(StatBlock{252, 252, 0, 6, 0, 0}), stats::kMaxEvTotal);
}

QTEST_APPLESS_MAIN(StatsTest)
#include "StatsTest.moc"

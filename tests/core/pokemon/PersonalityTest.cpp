/*
 * Tests the personality value functions: first the trait formulas on fixed values, then the search
 * that finds a value for a Request. The search tests fill a Request, pass it with a source of
 * random numbers and judge the value that comes back by its nature, gender byte, shininess and
 * Unown letter. Two small helpers work out the shiny value and the letter a second time, so an
 * error in the tested formulas cannot hide itself. Qt Test runs a slot once for each row of the
 * slot with the same name and the ending _data. Fixed seeds keep the draws repeatable, except
 * where the clock-seeded source is itself under test.
 */
#include "core/pokemon/Personality.h"
#include "core/data/Vocabulary.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

namespace personality = orvelink::personality;
using personality::Request;

namespace {

personality::RandomSource seeded(quint32 seed)
{
    // The generator sits behind a shared pointer, so copies of the source continue one sequence
    // instead of each replaying it from the seed.
    auto generator = std::make_shared<QRandomGenerator>(seed);
    return [generator](quint32 bound) { return generator->bounded(bound); };
}

// The traits worked out here from their definitions, independently of the code under test.
int shinyOf(quint32 pid, quint32 otId)
{
    return int(((pid >> 16) ^ (pid & 0xFFFF) ^ (otId & 0xFFFF) ^ (otId >> 16)) & 0xFFFF);
}

int unownIndexOf(quint32 pid)
{
    // The two lowest bits of each byte, highest byte first, make a number from 0 to 255. For
    // 0x01020304 that is 64 + 32 + 12 + 0 = 108, and 108 mod 28 = 24, the letter Y.
    const quint32 u = ((pid >> 24) & 3) * 64 + ((pid >> 16) & 3) * 16 + ((pid >> 8) & 3) * 4 + (pid & 3);
    return int(u % 28);
}

} // namespace

class PersonalityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void traitsOfKnownValues();
    void searchMeetsEveryRequestedTrait_data();
    void searchMeetsEveryRequestedTrait();
    void everyShinyValueOccurs();
    void impossibleRequestsReturnNothing_data();
    void impossibleRequestsReturnNothing();
    void clockSeededSourcesDiffer();
    void maleLovdiscIsMaleInTheGame();
};

void PersonalityTest::traitsOfKnownValues()
{
    QCOMPARE(personality::nature(0xFFFFFFFFu), 20); // "Calme"
    QCOMPARE(personality::nature(23), 23);
    // Both pairs of halves XOR to 0x444C, so they cancel to 0. Flipping low bits of the
    // personality value then sets the shiny value directly: 7 is the last shiny one, 8 the first
    // that is not.
    QCOMPARE(personality::shinyValue(0x12345678u, 0x9ABCDEF0u), quint16(0));
    QVERIFY(personality::isShiny(0x12345678u ^ 7, 0x9ABCDEF0u));
    QVERIFY(!personality::isShiny(0x12345678u ^ 8, 0x9ABCDEF0u));
    QCOMPARE(personality::unownLetter(0x00000003u), QChar(u'D'));
    QCOMPARE(personality::unownLetter(0x03030303u), QChar(u'D')); // U = 255, 255 mod 28 = 3
    QCOMPARE(personality::unownLetter(0x01000000u), QChar(u'I')); // U = 64
    QCOMPARE(personality::unownLetter(0x00010203u), QChar(u'?')); // U = 27
    // Female means strictly below the threshold; a low byte equal to it is male.
    QVERIFY(personality::isFemale(0x1E, 0x1F));
    QVERIFY(!personality::isFemale(0x1F, 0x1F));
}

void PersonalityTest::searchMeetsEveryRequestedTrait_data()
{
    QTest::addColumn<quint32>("otId");
    QTest::addColumn<int>("nature");
    QTest::addColumn<int>("species");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<bool>("female");
    QTest::addColumn<bool>("shiny");
    QTest::addColumn<QString>("letter");
    // The thresholds sit at the edges: a male at FE leaves only the low bytes FE and FF, a female
    // at 01 only the low byte 0.
    QTest::newRow("threshold FE male") << 0x00010002u << 3 << 25 << 0xFE << false << false << QString();
    QTest::newRow("threshold 1F female") << 0xFFFF0000u << 15 << 133 << 0x1F << true << false << QString();
    QTest::newRow("threshold 01 female") << 0u << 0 << 129 << 0x01 << true << false << QString();
    QTest::newRow("genderless, shiny") << 0xBEEF1234u << 10 << 81 << 0xFF << false << true << QString();
    QTest::newRow("shiny female") << 0x00001234u << 7 << 25 << 0x7F << true << true << QString();
    QTest::newRow("not shiny, IDs both zero") << 0u << 24 << 1 << 0x1F << false << false << QString();
    QTest::newRow("Unown ? Bizarre") << 0x12345678u << 24 << 201 << 0xFF << false << false << "?";
    QTest::newRow("Unown shiny A") << 0xA5A5C3C3u << 12 << 201 << 0xFF << false << true << "A";
}

void PersonalityTest::searchMeetsEveryRequestedTrait()
{
    QFETCH(quint32, otId);
    QFETCH(int, nature);
    QFETCH(int, species);
    QFETCH(int, threshold);
    QFETCH(bool, female);
    QFETCH(bool, shiny);
    QFETCH(QString, letter);

    Request request;
    request.otId = otId;
    request.nature = nature;
    request.species = species;
    request.threshold = threshold;
    request.female = female;
    request.shiny = shiny;
    request.letter = letter.isEmpty() ? QChar() : letter.at(0);

    // One source serves all the rounds of a row, so each round searches from new draws.
    const auto random = seeded(20260101);
    for (int round = 0; round < 150; ++round) {
        const std::optional<quint32> found = personality::search(request, random);
        QVERIFY(found);
        const quint32 pid = *found;
        QCOMPARE(int(pid % 25), nature);
        // FF marks a genderless species, so there the low byte is left unchecked.
        if (threshold != 0xFF)
            QCOMPARE(int(pid & 0xFF) < threshold, female);
        // Checked both ways: a request that is not shiny must not get a shiny value by chance.
        QCOMPARE(shinyOf(pid, otId) < 8, shiny);
        if (species == 201)
            QCOMPARE(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ!?").at(unownIndexOf(pid)), letter.at(0));
    }
}

void PersonalityTest::everyShinyValueOccurs()
{
    Request request;
    request.otId = 0x5A5A0F0Fu;
    request.nature = 5;
    request.species = 25;
    request.threshold = 0x7F;
    request.shiny = true;
    const auto random = seeded(7);
    QSet<int> seen;
    // Meeting the shiny limit is not enough: all eight values from 0 to 7 must turn up, so a
    // search that settled on one of them would fail.
    for (int round = 0; round < 400; ++round)
        seen.insert(shinyOf(*personality::search(request, random), request.otId));
    QCOMPARE(seen, QSet<int>({0, 1, 2, 3, 4, 5, 6, 7}));
}

void PersonalityTest::impossibleRequestsReturnNothing_data()
{
    QTest::addColumn<int>("species");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<bool>("female");
    QTest::addColumn<int>("nature");
    QTest::addColumn<QString>("letter");
    // No low byte is below a threshold of 0, so no female can exist.
    QTest::newRow("female of an all-male species") << 106 << 0x00 << true << 3 << QString();
    QTest::newRow("Unown without a letter") << 201 << 0xFF << false << 3 << QString();
    QTest::newRow("Unown with a letter it has not") << 201 << 0xFF << false << 3 << "Z2";
    QTest::newRow("no nature") << 25 << 0x7F << false << -1 << QString();
}

void PersonalityTest::impossibleRequestsReturnNothing()
{
    QFETCH(int, species);
    QFETCH(int, threshold);
    QFETCH(bool, female);
    QFETCH(int, nature);
    QFETCH(QString, letter);
    Request request;
    request.species = species;
    request.threshold = threshold;
    request.female = female;
    request.nature = nature;
    // "Z2" stands for a character outside the Unown alphabet; its first letter alone would be a
    // valid Z. An empty string becomes a null QChar.
    request.letter = letter.isEmpty() ? QChar() : (letter == QLatin1String("Z2") ? QChar(u'¡') : letter.at(0));
    int draws = 0;
    const auto counting = [&draws](quint32 bound) {
        ++draws;
        return bound - 1;
    };
    QVERIFY(!personality::search(request, counting));
    // No draw at all shows that the request was turned down before the search began, not given up
    // after many tries.
    QCOMPARE(draws, 0);
}

void PersonalityTest::clockSeededSourcesDiffer()
{
    // Two searches started right after each other must not draw the same values.
    const auto first = personality::clockSeededSource();
    // Lets the clock move on between the making of the two sources.
    QTest::qWait(1);
    const auto second = personality::clockSeededSource();
    QList<quint32> a, b;
    for (int i = 0; i < 4; ++i) {
        a.append(first(0x10000));
        b.append(second(0x10000));
    }
    // The four draws are compared as a whole, so a single chance match does not fail the test.
    QVERIFY(a != b);
}

void PersonalityTest::maleLovdiscIsMaleInTheGame()
{
    // The games make Lovdisc female below a low byte of BF: a male needs BF or above.
    Request request;
    request.otId = 0x0BADF00Du;
    request.nature = 5;
    request.species = 370;
    // The threshold comes from the vocabulary table while the check below uses a literal BF, so a
    // wrong table entry fails here as well as a wrong search.
    request.threshold = orvelink::vocab::genderThreshold(370);
    request.female = false;
    const auto random = seeded(370);
    for (int round = 0; round < 100; ++round) {
        const std::optional<quint32> found = personality::search(request, random);
        QVERIFY(found);
        QVERIFY2((*found & 0xFF) >= 0xBF, qPrintable(QString::number(*found, 16)));
    }
}

QTEST_GUILESS_MAIN(PersonalityTest)
#include "PersonalityTest.moc"

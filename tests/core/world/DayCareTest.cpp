// Route 117's day care: the level announced at pick-up, and Pokémon taken out and left as the
// game and the PC allow, its bytes placed as the decompilation's struct DayCare has them.
#include "core/world/DayCare.h"
#include "core/state/GameState.h"
#include "support/StateFixture.h"

#include <QTest>

using namespace orvelink;
using storage::Place;

namespace {

constexpr qint64 kPartyCount = 17727; // gPlayerPartyCount of a French game
constexpr qint64 kParty = 17743;
constexpr qint64 kSaveBlock1 = 34271 + 0x25734;
constexpr qint64 kDaycare = kSaveBlock1 + 0x2F9C; // daycare.mons[0]; mons[1] 80 bytes on
constexpr qint64 kMail = kDaycare + 160;          // misc.mail[2], 56 bytes each
constexpr qint64 kSteps = kDaycare + 272;         // misc.countersEtc.steps[2]
constexpr qint64 kEgg = kDaycare + 280;           // pendingEggPersonality, then eggCycleStepsRemaining
constexpr qint64 kBox1 = 231039 + 4;

// A record written by hand: personality and OT ID 0, so the data lies plain (growth at 32:
// species, item, experience at 36, PP Ups at 40; attacks at 44, PP at 52; miscellaneous at 68,
// its egg bit bit 30 of the word at 72); the checksum at 28 sums the data's halfwords.
QByteArray record(int species, quint32 experience, int size, bool egg = false)
{
    QByteArray bytes(size, '\0');
    bytes[8] = char(0xBB + species % 16);
    bytes[19] = 0x02;
    bytes.replace(32, 2, StateFixture::littleEndian(quint32(species), 2));
    bytes.replace(36, 4, StateFixture::littleEndian(experience, 4));
    bytes.replace(44, 2, StateFixture::littleEndian(85, 2)); // Tonnerre: 15 PP
    bytes[52] = 3;
    if (egg)
        bytes[75] = 0x40;
    quint32 sum = 0;
    for (int k = 32; k < 80; k += 2)
        sum += quint8(bytes[k]) | quint8(bytes[k + 1]) << 8;
    bytes.replace(28, 2, StateFixture::littleEndian(sum & 0xFFFF, 2));
    if (size == 100)
        bytes[86] = 20; // HP left in the party: one that can fight
    return bytes;
}

int speciesAt(const QByteArray &state, qint64 offset)
{
    return quint8(state[offset + 32]) | quint8(state[offset + 33]) << 8;
}

quint32 numberAt(const QByteArray &state, qint64 offset, int width)
{
    quint32 value = 0;
    for (int k = width - 1; k >= 0; --k)
        value = value << 8 | quint8(state[offset + k]);
    return value;
}

// A party of `fighters` Pikachu and a day care with a Pikachu (1000 experience, 500 steps) and a
// Pichu (172, 7 steps), an egg waiting.
StateFixture fullDaycare(int fighters)
{
    StateFixture fixture;
    fixture.putByte(kPartyCount, fighters);
    for (int k = 0; k < fighters; ++k)
        fixture.put(kParty + 100 * k, record(25, 1000, 100));
    fixture.put(kDaycare, record(25, 1000, 80)).put(kDaycare + 80, record(172, 8000, 80));
    fixture.putNumber(kSteps, 4, 500).putNumber(kSteps + 4, 4, 7).putNumber(kEgg, 2, 0x1234).putByte(kEgg + 2, 77);
    return fixture;
}

} // namespace

class DayCareTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Pikachu's curve is the medium fast one: level n from n³ experience points.
    void levelAtPickUp_data()
    {
        QTest::addColumn<quint32>("experience");
        QTest::addColumn<quint32>("steps");
        QTest::addColumn<int>("level");
        QTest::newRow("no step") << 1000U << 0U << 10;
        QTest::newRow("one short of 11") << 1000U << 330U << 10;
        QTest::newRow("exactly 11") << 1000U << 331U << 11;
        QTest::newRow("several levels") << 1000U << 7000U << 20;
        QTest::newRow("at most 100") << 1000000U << 50000U << 100;
        QTest::newRow("32-bit sum") << 0xFFFFFFF0U << 0x20U << 2; // 16 points
    }
    void levelAtPickUp()
    {
        QFETCH(quint32, experience);
        QFETCH(quint32, steps);
        QFETCH(int, level);
        QCOMPARE(daycare::levelAtPickUp(PartyRecord::decode(record(25, experience, 80)), steps), level);
    }

    void showsWhatTheGameKeeps()
    {
        GameState state;
        fullDaycare(1).load(state);
        QVERIFY(daycare::holds(state, 0) && daycare::holds(state, 1));
        QCOMPARE(daycare::levelAtPickUp(state, 0), 11); // 1000 + 500: 11³ = 1331
        QVERIFY(daycare::eggWaiting(state));
        daycare::clearEgg(state);
        QCOMPARE(state.bytes().mid(kEgg, 4), StateFixture::byteList({0, 0, 0, 0}));
    }

    // The first Pokémon out to the party with its steps' experience; the second takes its place.
    void takeOutToParty()
    {
        GameState state;
        fullDaycare(1).load(state);
        const QByteArray second = state.bytes().mid(kDaycare + 80, 80);
        const storage::Moved moved = daycare::takeOut(state, 0, -1);
        QVERIFY2(moved.moved, qPrintable(moved.error));
        QCOMPARE(moved.landed, Place::party(1));
        const QByteArray &bytes = state.bytes();
        QCOMPARE(int(bytes[kPartyCount]), 2);
        QCOMPARE(speciesAt(bytes, kParty + 100), 25);
        QCOMPARE(numberAt(bytes, kParty + 100 + 36, 4), 1500U);
        QCOMPARE(int(bytes[kParty + 100 + 84]), 11); // its party part's level
        QCOMPARE(bytes.mid(kDaycare, 80), second);
        QCOMPARE(bytes.mid(kDaycare + 80, 80), QByteArray(80, '\0'));
        QCOMPARE(numberAt(bytes, kSteps, 4), 7U);
        QCOMPARE(numberAt(bytes, kSteps + 4, 4), 0U);
        QCOMPARE(numberAt(bytes, kEgg, 2), 0x1234U); // the egg is the game's business
    }

    void takeOutToBox()
    {
        GameState state;
        fullDaycare(1).put(kBox1, record(25, 1000, 80)).load(state);
        const storage::Moved moved = daycare::takeOut(state, 1, 0);
        QVERIFY2(moved.moved, qPrintable(moved.error));
        QCOMPARE(moved.landed, Place::inBox(0, 1));
        QCOMPARE(speciesAt(state.bytes(), kBox1 + 80), 172);
        QCOMPARE(numberAt(state.bytes(), kBox1 + 80 + 36, 4), 8007U);
        QCOMPARE(speciesAt(state.bytes(), kDaycare), 25); // the first stays where it is
        QCOMPARE(numberAt(state.bytes(), kSteps, 4), 500U);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("error");
        QTest::newRow("party full") << "take out, 6 in the party"
                                    << "six Pokémon";
        QTest::newRow("letter") << "take out with a letter"
                                << "lettre";
        QTest::newRow("day care full") << "leave, 2 there"
                                       << "déjà deux";
        QTest::newRow("egg") << "leave an egg"
                             << "Œufs";
        QTest::newRow("last fighter") << "leave the last fighter"
                                      << "dernier Pokémon";
    }
    void refusals()
    {
        QFETCH(QString, what);
        QFETCH(QString, error);
        StateFixture fixture = fullDaycare(what.contains(QLatin1String("6 in")) ? 6 : 1);
        if (what.contains(QLatin1String("letter")))
            fixture.putNumber(kMail + 0x20, 2, 121); // a letter's item number
        if (what.contains(QLatin1String("egg")))
            fixture.putByte(kPartyCount, 2).put(kParty + 100, record(25, 0, 100, true));
        if (what.contains(QLatin1String("last")) || what.contains(QLatin1String("egg")))
            fixture.put(kDaycare + 80, QByteArray(80, '\0'));
        GameState state;
        fixture.load(state);
        const QByteArray before = state.bytes();
        const storage::Moved moved =
            what.startsWith(QLatin1String("take"))
                ? daycare::takeOut(state, 0, -1)
                : daycare::putIn(state, Place::party(what.contains(QLatin1String("egg")) ? 1 : 0));
        QVERIFY(!moved.moved);
        QVERIFY2(moved.error.contains(error), qPrintable(moved.error));
        QVERIFY(state.bytes() == before);
    }

    // Left from the party: the party closes up, the PP are full and no step is counted yet.
    void putInFromParty()
    {
        GameState state;
        fullDaycare(2).put(kDaycare + 80, QByteArray(80, '\0')).put(kParty + 100, record(172, 8000, 100)).load(state);
        const storage::Moved moved = daycare::putIn(state, Place::party(0));
        QVERIFY2(moved.moved, qPrintable(moved.error));
        QCOMPARE(moved.landed, Place::daycare(1));
        const QByteArray &bytes = state.bytes();
        QCOMPARE(int(bytes[kPartyCount]), 1);
        QCOMPARE(speciesAt(bytes, kParty), 172);
        QCOMPARE(speciesAt(bytes, kDaycare + 80), 25);
        QCOMPARE(numberAt(bytes, kSteps + 4, 4), 0U);
        // The PP are enciphered with a key of 0, so they lie plain; the checksum follows them.
        QCOMPARE(int(bytes[kDaycare + 80 + 52]), 15);
        QCOMPARE(numberAt(bytes, kDaycare + 80 + 28, 2), 25U + 1000U + 85U + 15U);
    }
};

QTEST_GUILESS_MAIN(DayCareTest)
#include "DayCareTest.moc"

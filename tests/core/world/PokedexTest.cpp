/*
 * Checks how Pokédex data is stored in a game state: one caught array, three copies of the seen
 * array, and the bytes that switch the national mode. Each test puts raw bytes into a
 * StateFixture, loads them into a GameState, calls the pokedex functions and compares the result
 * with bytes or species sets worked out by hand. Writing must keep the four arrays consistent,
 * while reading must cope with arrays that disagree. Guard bytes next to the fields show that a
 * write stays within its own range.
 */
#include "core/world/Pokedex.h"
#include "core/state/GameState.h"
#include "support/StateFixture.h"

#include <QTest>

using namespace orvelink;

namespace {

constexpr qint64 kCaught = 185515;
constexpr qint64 kSeenCopies[] = {185567, 190027, 202655};
// The caught array comes first, then the seen copies. Each takes 49 bytes, which is 392 bits for
// 386 species.
constexpr qint64 kArrays[] = {185515, 185567, 190027, 202655};

pokedex::Species only(int national)
{
    pokedex::Species species;
    // Species count from 1 and bits from 0, so species 25 is bit 24.
    species.set(static_cast<std::size_t>(national - 1));
    return species;
}

} // namespace

class PokedexTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot with the one of the same name plus _data, then runs the test once per
    // row. Renaming one of the two breaks the pair.
    void caughtBitPositions_data();
    void caughtBitPositions();
    void seenAndCaughtOnRead_data();
    void seenAndCaughtOnRead();
    void nationalMode_data();
    void nationalMode();
};

void PokedexTest::caughtBitPositions_data()
{
    QTest::addColumn<int>("national");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("mask");
    // The lowest bit comes first: byte (n - 1) / 8, mask 1 << ((n - 1) % 8). For 25, 24 / 8 is 3
    // with remainder 0, hence mask 0x01; for 8, 7 / 8 is 0 with remainder 7, hence 0x80.
    QTest::newRow("025 Pikachu") << 25 << 3 << 0x01;
    QTest::newRow("008 Carabaffe") << 8 << 0 << 0x80;
    QTest::newRow("385 Jirachi") << 385 << 48 << 0x01;
    QTest::newRow("386 Deoxys") << 386 << 48 << 0x02;
}

void PokedexTest::caughtBitPositions()
{
    QFETCH(int, national);
    QFETCH(int, byte);
    QFETCH(int, mask);
    StateFixture fixture;
    // Stale bits fill each array so that clearing can be seen. 0xFC replaces the last 0x55 to set
    // the bits that have no species, and 0xAA is the guard behind the array.
    for (const qint64 array : kArrays)
        fixture.put(array, QByteArray(49, '\x55')).putByte(array + 48, 0xFC).putByte(array + 49, 0xAA);
    GameState state;
    fixture.load(state);

    // The seen set is passed empty, so the seen bits expected below can come only from the caught
    // set.
    pokedex::write(state, {}, only(national));

    // The caught species is stored caught and seen; everything else, the six unused bits of
    // byte 48 included, is cleared, and nothing past byte 48 is touched.
    QByteArray expected(49, '\0');
    expected[byte] = static_cast<char>(mask);
    for (const qint64 array : kArrays) {
        QCOMPARE(state.bytes().mid(array, 49), expected);
        QCOMPARE(state.bytes().mid(array + 49, 1), QByteArray("\xAA", 1));
    }
}

void PokedexTest::seenAndCaughtOnRead_data()
{
    QTest::addColumn<int>("seenCopies"); // how many of the three seen copies hold the species
    QTest::addColumn<bool>("caughtBit");
    QTest::addColumn<bool>("seen");
    QTest::addColumn<bool>("caught");
    QTest::newRow("seen, not caught") << 3 << false << true << false;
    QTest::newRow("seen and caught") << 3 << true << true << true;
    // A species counts as seen only when all three copies hold it, and a caught bit without that
    // is read as not caught.
    QTest::newRow("caught, missing from one seen copy") << 2 << true << false << false;
    QTest::newRow("caught, never seen") << 0 << true << false << false;
}

void PokedexTest::seenAndCaughtOnRead()
{
    QFETCH(int, seenCopies);
    QFETCH(bool, caughtBit);
    QFETCH(bool, seen);
    QFETCH(bool, caught);
    StateFixture fixture; // species 25: byte 3, mask 0x01
    // Copies are filled from the front, so a count of 2 leaves out the one at 202655.
    for (int k = 0; k < seenCopies; ++k)
        fixture.putByte(kSeenCopies[k] + 3, 0x01);
    if (caughtBit)
        fixture.putByte(kCaught + 3, 0x01);
    GameState state;
    fixture.load(state);

    const pokedex::Flags flags = pokedex::read(state);

    QCOMPARE(flags.seen, seen ? only(25) : pokedex::Species());
    QCOMPARE(flags.caught, caught ? only(25) : pokedex::Species());
}

void PokedexTest::nationalMode_data()
{
    QTest::addColumn<int>("modeByte");
    QTest::addColumn<int>("flagByte");
    QTest::addColumn<bool>("available");
    QTest::addColumn<int>("expectedFlagByte");
    // The flag byte holds seven other game flags; only bit 6 belongs to the national Pokédex.
    QTest::newRow("set, other flags all set") << 1 << 0xBF << true << 0xFF;
    QTest::newRow("set, other flags all clear") << 0 << 0x00 << true << 0x40;
    // Only mask 0x40 is taken away: 0xFF becomes 0xBF.
    QTest::newRow("clear, other flags all set") << 218 << 0xFF << false << 0xBF;
    QTest::newRow("clear, other flags all clear") << 218 << 0x40 << false << 0x00;
}

void PokedexTest::nationalMode()
{
    QFETCH(int, modeByte);
    QFETCH(int, flagByte);
    QFETCH(bool, available);
    QFETCH(int, expectedFlagByte);
    StateFixture fixture;
    fixture.putByte(185501, modeByte).putByte(192569, flagByte).put(192735, QByteArray("\x11\x22\x33", 3));
    GameState state;
    fixture.load(state);
    // The mode byte must be exactly 218; the row with 1 reads as off, so non-zero is not enough.
    QCOMPARE(pokedex::isNational(state), modeByte == 218);

    pokedex::setNational(state, available);

    // Switching changes three places together: this byte (0xDA is 218), the flag bit and the two
    // bytes at 192735. The 0x33 behind those two must stay.
    QCOMPARE(state.bytes().mid(185501, 1), QByteArray(1, available ? '\xDA' : '\0'));
    QCOMPARE(state.bytes().mid(192569, 1), QByteArray(1, static_cast<char>(expectedFlagByte)));
    QCOMPARE(state.bytes().mid(192735, 3), available ? QByteArray("\x02\x03\x33", 3) : QByteArray("\0\0\x33", 3));
    QCOMPARE(pokedex::isNational(state), available);
}

QTEST_GUILESS_MAIN(PokedexTest)
#include "PokedexTest.moc"

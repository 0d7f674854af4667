// Progress rules on a state: which bits each write changes and which it keeps.
#include "core/world/Progress.h"
#include "support/StateFixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace orvelink;

// Makes Counter usable as a test data column. It has to stand at global scope and before the first
// use of the type in addColumn or QFETCH.
Q_DECLARE_METATYPE(orvelink::progress::Counter)

namespace {

// A little-endian word shared by several switches: bits 0 to 2 are the menus, bits 7 to 14 the
// eight badges, and bit 15 the flight to Bourg-En-Vol.
constexpr qint64 kWord = 192563;
// The high byte of that word, so a badge write and a flight write touch the same byte.
constexpr qint64 kBourgByte = 192564;
// Start of the first of six party records, which lie 100 bytes apart.
constexpr qint64 kPartyBase = 17743; // language 'F'

int byteAt(const GameState &state, qint64 offset)
{
    // Without the cast, a byte from 0x80 up would turn negative where char is signed and would not
    // match the expected values.
    return static_cast<unsigned char>(state.bytes()[offset]);
}

} // namespace

// Several of these switches share a byte or word with others, so the tests start from filled as
// well as empty surroundings and check that foreign bits survive.
class ProgressTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void badgesKeepTheOtherBitsOfTheWord_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        // Badge 3 checked with badges 1, 2 and the three menus already set.
        QTest::newRow("plain") << 0x0187 << 0x0387;
        // Badge 3 is bit 9, so 0x8187 gains 0x0200 and becomes 0x8387, with bit 15 untouched.
        QTest::newRow("Bourg-En-Vol kept") << 0x8187 << 0x8387;
        QTest::newRow("bits 3 to 6 kept") << 0x01FF << 0x03FF;
    }
    void badgesKeepTheOtherBitsOfTheWord()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        GameState state;
        StateFixture().putNumber(kWord, 2, before).putByte(kWord + 2, 0x5A).load(state);
        std::array<bool, 8> badges{};
        badges[0] = badges[1] = badges[2] = true;
        // Attached after the load, so that only signals from writeBadges are counted.
        QSignalSpy changes(&state, &GameState::changed);
        progress::writeBadges(state, badges);
        QCOMPARE(changes.count(), 1); // the eight badges are one edit
        QCOMPARE(byteAt(state, kWord), after & 0xFF);
        QCOMPARE(byteAt(state, kWord + 1), after >> 8);
        QCOMPARE(byteAt(state, kWord + 2), 0x5A);
    }

    void menusAndBadgesReadAndWriteTheirOwnBits()
    {
        GameState state;
        // 0xC1FE has bits 1 to 8, 14 and 15 set: badges 1, 2 and 8, two of the menus, and the
        // flight bit, which must not show up as a badge.
        StateFixture().putNumber(kWord, 2, 0xC1FE).load(state);
        const progress::Flags flags = progress::readFlags(state);
        QCOMPARE(flags.badges, (std::array<bool, 8>{true, true, false, false, false, false, false, true}));
        QVERIFY(!flags.pokemonMenu);
        QVERIFY(flags.pokedexMenu);
        QVERIFY(flags.pokenavMenu);
        progress::writeMenus(state, true, false, true); // bits 0 and 2, bit 1 cleared
        // 0xFE gains bit 0 and loses bit 1, which gives 0xFD; bits 3 to 7 stay.
        QCOMPARE(byteAt(state, kWord), 0xFD);
        QCOMPARE(byteAt(state, kWord + 1), 0xC1);
    }

    void flyDestinationChangesOneBit_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("mask");
        // Number 8 is apart from the rest. From 9 on, the rows fit byte 192565 + (n - 9) / 8 with
        // mask 0x80 >> ((n - 9) % 8): for 18, 9 / 8 is 1 with remainder 1, so byte 192566 and mask
        // 0x40.
        QTest::newRow("Ville08 Bourg-En-Vol") << 8 << 192564 << 0x80;
        QTest::newRow("Ville09") << 9 << 192565 << 0x80;
        QTest::newRow("Ville12") << 12 << 192565 << 0x10;
        QTest::newRow("Ville16") << 16 << 192565 << 0x01;
        QTest::newRow("Ville18") << 18 << 192566 << 0x40;
        QTest::newRow("Ville24") << 24 << 192566 << 0x01;
    }
    void flyDestinationChangesOneBit()
    {
        QFETCH(int, number);
        QFETCH(int, offset);
        QFETCH(int, mask);
        // Each background is tried with the opposite value written, so exactly one bit must flip:
        // 0x00 tests setting and 0xFF clearing.
        for (const int others : {0x00, 0xFF}) {
            GameState state;
            StateFixture().put(kBourgByte, QByteArray(4, char(others))).load(state);
            QCOMPARE(progress::readFlyDestination(state, number), others == 0xFF);
            progress::writeFlyDestination(state, number, others == 0x00);
            QCOMPARE(progress::readFlyDestination(state, number), others == 0x00);
            for (qint64 at = kBourgByte; at < kBourgByte + 4; ++at)
                QCOMPARE(byteAt(state, at), at == offset ? (others ^ mask) : others);
        }
    }

    void leagueFlightUsesTheSouthernIslandByte()
    {
        GameState state;
        // The low four bits belong to the southern island and are all set; the flight uses mask
        // 0x10 in the same byte.
        StateFixture().putByte(192573, 0x0F).load(state);
        QVERIFY(!progress::readFlyDestination(state, 25));
        progress::writeFlyDestination(state, 25, true);
        // Setting number 25 writes two places, this byte and the 0x10 bit.
        QCOMPARE(byteAt(state, 192567), 0x80);
        QCOMPARE(byteAt(state, 192573), 0x1F);
        QVERIFY(progress::readFlyDestination(state, 25));
        progress::writeFlyDestination(state, 25, false);
        // Clearing takes back only the 0x10 bit; the 0x80 stays.
        QCOMPARE(byteAt(state, 192567), 0x80);
        QCOMPARE(byteAt(state, 192573), 0x0F);
        QVERIFY(progress::readSouthIsland(state));
    }

    void islandSwitchesChangeOnlyTheirBits_data()
    {
        QTest::addColumn<bool>("south");
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("check");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("shownBefore");
        // The southern island is the low half of its byte, set or cleared as one, while the high
        // half is kept.
        QTest::newRow("south check, others set") << true << 0xF0 << true << 0xFF << false;
        QTest::newRow("south uncheck, others set") << true << 0xFF << false << 0xF0 << true;
        QTest::newRow("south check, others clear") << true << 0x00 << true << 0x0F << false;
        QTest::newRow("south uncheck, others clear") << true << 0x0F << false << 0x00 << true;
        // The low half of 0x17 is 7, so one of its four bits is missing and the switch reads as
        // off. Checking it fills the gap.
        QTest::newRow("south partly set shows cleared") << true << 0x17 << true << 0x1F << false;
        // This switch is inverted: mask 0x40 clear means available, so checking turns 0xFF into
        // 0xBF.
        QTest::newRow("lati check, others set") << false << 0xFF << true << 0xBF << false;
        QTest::newRow("lati uncheck, others set") << false << 0xBF << false << 0xFF << true;
        QTest::newRow("lati check, others clear") << false << 0x40 << true << 0x00 << false;
        QTest::newRow("lati uncheck, others clear") << false << 0x00 << false << 0x40 << true;
    }
    void islandSwitchesChangeOnlyTheirBits()
    {
        QFETCH(bool, south);
        QFETCH(int, before);
        QFETCH(bool, check);
        QFETCH(int, after);
        QFETCH(bool, shownBefore);
        const qint64 offset = south ? 192573 : 192332;
        GameState state;
        StateFixture().putByte(offset, before).load(state);
        QCOMPARE(south ? progress::readSouthIsland(state) : progress::readLatiAvailable(state), shownBefore);
        if (south)
            progress::writeSouthIsland(state, check);
        else
            progress::writeLatiAvailable(state, check);
        QCOMPARE(byteAt(state, offset), after);
        QCOMPARE(south ? progress::readSouthIsland(state) : progress::readLatiAvailable(state), check);
    }

    // Values are clamped to the field's width, never wrapped, and the byte on either side must not
    // change.
    void countersAreLimitedAndKeepTheirNeighbours_data()
    {
        using progress::Counter;
        QTest::addColumn<Counter>("counter");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<int>("width");
        QTest::newRow("casino coins") << Counter::CasinoCoins << qint64(188839) << 2;
        QTest::newRow("Safari steps") << Counter::SafariSteps << qint64(265705) << 2;
        QTest::newRow("Safari balls") << Counter::SafariBalls << qint64(265703) << 1;
        QTest::newRow("soot") << Counter::Soot << qint64(192739) << 2;
        QTest::newRow("link wins") << Counter::LinkWins << qint64(193199) << 2;
        QTest::newRow("link losses") << Counter::LinkLosses << qint64(193203) << 2;
        QTest::newRow("trades") << Counter::Trades << qint64(193191) << 2;
        // The two previous values lie side by side, as do the two records, so a write one byte too
        // wide at level 50 would damage the level 100 value.
        QTest::newRow("tower level 50, previous") << Counter::TowerLv50Previous << qint64(186871) << 2;
        QTest::newRow("tower level 50, record") << Counter::TowerLv50Record << qint64(186851) << 2;
        QTest::newRow("tower level 100, previous") << Counter::TowerLv100Previous << qint64(186873) << 2;
        QTest::newRow("tower level 100, record") << Counter::TowerLv100Record << qint64(186853) << 2;
    }
    void countersAreLimitedAndKeepTheirNeighbours()
    {
        QFETCH(progress::Counter, counter);
        QFETCH(qint64, offset);
        QFETCH(int, width);
        GameState state;
        // One marker goes just before the field and one just behind it, wherever its width ends.
        StateFixture().putByte(offset - 1, 0xAA).putByte(offset + width, 0x77).load(state);
        // Reads the state anew at each call, so one lambda serves after every write.
        const auto stored = [&] { return state.bytes().mid(offset - 1, width + 2); };
        const QByteArray before(1, '\xAA'), after(1, '\x77');

        // Little-endian; one byte holds at most 255.
        progress::writeCounter(state, counter, 0x1234);
        QCOMPARE(stored(), before + (width == 2 ? QByteArray("\x34\x12") : QByteArray("\xFF")) + after);
        QCOMPARE(progress::readCounter(state, counter), width == 2 ? 0x1234U : 255U);
        // 300 is 0x012C. In one byte a plain cast would leave 0x2C, or 44, where 255 is expected.
        progress::writeCounter(state, counter, 300);
        QCOMPARE(stored(), before + (width == 2 ? QByteArray("\x2C\x01") : QByteArray("\xFF")) + after);
        // Beyond two bytes as well: a wrapped 70000 would be 4464, but the field must hold 65535.
        progress::writeCounter(state, counter, 70000);
        QCOMPARE(stored(), before + QByteArray(width, '\xFF') + after);
        QCOMPARE(progress::readCounter(state, counter), width == 2 ? 65535U : 255U);
        // Negative input becomes 0, not the largest value that its bit pattern would give.
        progress::writeCounter(state, counter, -1);
        QCOMPARE(stored(), before + QByteArray(width, '\0') + after);
    }

    // The island is visible while the stored two-byte number equals the first two bytes of a party
    // record.
    void mirageIslandFollowsThePartyRecords()
    {
        StateFixture fixture;
        // Gives the six records the numbers 0x1111 to 0x6666, all different, so it is clear which
        // one matched.
        for (int slot = 0; slot < 6; ++slot)
            fixture.putNumber(kPartyBase + 100 * slot, 2, 0x1111 * (slot + 1));
        fixture.putNumber(192667, 2, 0x3333); // slot 3
        GameState state;
        fixture.load(state);
        QVERIFY(progress::readMirageVisible(state));

        // The draws are scripted in place of random ones. The first two match slots 1 and 6 and
        // must be rejected; 0xBEEF matches none and is taken. The spare last value makes one draw
        // too many show up as a wrong result instead of an empty list.
        QList<quint16> draws{0x1111, 0x6666, 0xBEEF, 0x0001};
        QCOMPARE(progress::hideMirage(state, [&] { return draws.takeFirst(); }), quint16(0xBEEF));
        QCOMPARE(state.bytes().mid(192667, 2), QByteArray("\xEF\xBE"));
        QVERIFY(!progress::readMirageVisible(state));

        progress::showMirage(state);
        // Showing copies the number of the first record, not the 0x3333 that matched at the start.
        QCOMPARE(state.bytes().mid(192667, 2), QByteArray("\x11\x11"));
        QVERIFY(progress::readMirageVisible(state));
    }
};

// Runs the tests with a core application only, so no display is needed. The .moc include below
// brings in the code for Q_OBJECT, since the class is declared in a source file.
QTEST_GUILESS_MAIN(ProgressTest)
#include "ProgressTest.moc"

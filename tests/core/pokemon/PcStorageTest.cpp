// The party and the boxes as the game keeps them: moves, swaps, imports and releases leave the
// party gapless with its count right, never without a Pokémon that can fight, and a Pokémon
// keeps its 80 bytes wherever it goes.
#include "core/pokemon/PcStorage.h"
#include "core/state/Fields.h"
#include "core/state/GameState.h"
#include "support/StateFixture.h"

#include <QTest>

using namespace orvelink;
using storage::Place;
Q_DECLARE_METATYPE(Place)

namespace {

constexpr qint64 kPartyCount = 17727; // gPlayerPartyCount of a French game, 16 bytes before the party
constexpr qint64 kParty = 17743;
constexpr qint64 kBox1 = 231039 + 4; // gPokemonStorage.boxes[0][0]
constexpr int kEgg = -1;             // in a row: a Pikachu egg
constexpr int kFainted = 26;         // in a row: a Raichu with no HP left

// A stored record written by hand: personality value and OT ID 0, so the data lies plain in
// growth, attacks, EVs, miscellaneous order; species at 32, the egg bit is bit 30 of the word at
// 72, the checksum at 28 sums the halfwords. A nickname byte makes each record's bytes its own.
// In the party, every Pokémon but the fainted one has 20 HP left (at 86).
QByteArray storedRecord(int what, int size)
{
    QByteArray bytes(size, '\0');
    if (what == 0)
        return bytes;
    if (size == 100 && what != kFainted)
        bytes[86] = 20;
    const int species = what == kEgg ? 25 : what;
    const int eggHalf = what == kEgg ? 0x4000 : 0;
    bytes[8] = char(0xBB + (species % 16));
    bytes[19] = 0x02; // hasSpecies
    bytes[32] = char(species & 0xFF);
    bytes[33] = char(species >> 8);
    bytes[74] = char(eggHalf & 0xFF);
    bytes[75] = char(eggHalf >> 8);
    const int sum = (species + eggHalf) & 0xFFFF;
    bytes[28] = char(sum & 0xFF);
    bytes[29] = char(sum >> 8);
    return bytes;
}

QList<int> species(const GameState &state, bool party)
{
    QList<int> found;
    for (int k = 0; k < (party ? 6 : 2); ++k) {
        const PartyRecord record = storage::read(state, party ? Place::party(k) : Place::inBox(0, k));
        found.append(record.isEgg() ? kEgg : record.species());
    }
    return found;
}

enum class Op { Move, Release, Put };

} // namespace

class PcStorageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void partyStaysGaplessWithItsCount_data()
    {
        QTest::addColumn<QList<int>>("party"); // six slots, 0 empty
        QTest::addColumn<QList<int>>("box");   // box 1, slots 1 and 2
        QTest::addColumn<int>("op");
        QTest::addColumn<Place>("from"); // the place acted on (Put: where the record goes)
        QTest::addColumn<Place>("to");
        QTest::addColumn<QList<int>>("partyAfter");
        QTest::addColumn<QList<int>>("boxAfter");
        QTest::addColumn<int>("countAfter");
        QTest::addColumn<bool>("refused");

        const QList<int> none{0, 0};
        QTest::newRow("box to an empty party slot joins at the end")
            << QList<int>{25, 28, 0, 0, 0, 0} << QList<int>{150, 0} << int(Op::Move) << Place::inBox(0, 0)
            << Place::party(4) << QList<int>{25, 28, 150, 0, 0, 0} << none << 3 << false;
        QTest::newRow("party to box closes the gap")
            << QList<int>{25, 28, 27, 0, 0, 0} << none << int(Op::Move) << Place::party(0) << Place::inBox(0, 1)
            << QList<int>{28, 27, 0, 0, 0, 0} << QList<int>{0, 25} << 2 << false;
        QTest::newRow("party to an occupied box slot swaps")
            << QList<int>{25, 28, 0, 0, 0, 0} << QList<int>{150, 0} << int(Op::Move) << Place::party(1)
            << Place::inBox(0, 0) << QList<int>{25, 150, 0, 0, 0, 0} << QList<int>{28, 0} << 2 << false;
        QTest::newRow("the last fighter cannot be deposited")
            << QList<int>{25, kEgg, 0, 0, 0, 0} << none << int(Op::Move) << Place::party(0) << Place::inBox(0, 0)
            << QList<int>{25, kEgg, 0, 0, 0, 0} << none << 2 << true;
        QTest::newRow("the last fighter may swap with another")
            << QList<int>{25, 0, 0, 0, 0, 0} << QList<int>{150, 0} << int(Op::Move) << Place::party(0)
            << Place::inBox(0, 0) << QList<int>{150, 0, 0, 0, 0, 0} << QList<int>{25, 0} << 1 << false;
        QTest::newRow("the last fighter cannot swap with an egg")
            << QList<int>{25, 0, 0, 0, 0, 0} << QList<int>{kEgg, 0} << int(Op::Move) << Place::party(0)
            << Place::inBox(0, 0) << QList<int>{25, 0, 0, 0, 0, 0} << QList<int>{kEgg, 0} << 1 << true;
        QTest::newRow("an egg from the box cannot push the last fighter out")
            << QList<int>{25, 0, 0, 0, 0, 0} << QList<int>{kEgg, 0} << int(Op::Move) << Place::inBox(0, 0)
            << Place::party(0) << QList<int>{25, 0, 0, 0, 0, 0} << QList<int>{kEgg, 0} << 1 << true;
        // The game counts only those that can fight: no egg, and HP left.
        QTest::newRow("the last conscious one cannot be deposited")
            << QList<int>{kFainted, 25, 0, 0, 0, 0} << none << int(Op::Move) << Place::party(1) << Place::inBox(0, 0)
            << QList<int>{kFainted, 25, 0, 0, 0, 0} << none << 2 << true;
        QTest::newRow("the last conscious one cannot be released")
            << QList<int>{25, kFainted, 0, 0, 0, 0} << none << int(Op::Release) << Place::party(0) << Place()
            << QList<int>{25, kFainted, 0, 0, 0, 0} << none << 2 << true;
        QTest::newRow("a fainted one can be deposited")
            << QList<int>{kFainted, 25, 0, 0, 0, 0} << none << int(Op::Move) << Place::party(0) << Place::inBox(0, 1)
            << QList<int>{25, 0, 0, 0, 0, 0} << QList<int>{0, kFainted} << 1 << false;
        QTest::newRow("the last conscious one may swap with a boxed one, which comes with full HP")
            << QList<int>{kFainted, 25, 0, 0, 0, 0} << QList<int>{150, 0} << int(Op::Move) << Place::party(1)
            << Place::inBox(0, 0) << QList<int>{kFainted, 150, 0, 0, 0, 0} << QList<int>{25, 0} << 2 << false;
        QTest::newRow("within the party, onto an empty slot")
            << QList<int>{25, 28, 0, 0, 0, 0} << none << int(Op::Move) << Place::party(0) << Place::party(5)
            << QList<int>{28, 25, 0, 0, 0, 0} << none << 2 << false;
        QTest::newRow("box to box moves only the box")
            << QList<int>{25, 0, 0, 0, 0, 0} << QList<int>{150, 0} << int(Op::Move) << Place::inBox(0, 0)
            << Place::inBox(0, 1) << QList<int>{25, 0, 0, 0, 0, 0} << QList<int>{0, 150} << 1 << false;
        QTest::newRow("release closes the gap")
            << QList<int>{25, 28, 27, 0, 0, 0} << none << int(Op::Release) << Place::party(1) << Place()
            << QList<int>{25, 27, 0, 0, 0, 0} << none << 2 << false;
        QTest::newRow("the last fighter cannot be released")
            << QList<int>{kEgg, 25, 0, 0, 0, 0} << none << int(Op::Release) << Place::party(1) << Place()
            << QList<int>{kEgg, 25, 0, 0, 0, 0} << none << 2 << true;
        QTest::newRow("an egg can be released")
            << QList<int>{kEgg, 25, 0, 0, 0, 0} << none << int(Op::Release) << Place::party(0) << Place()
            << QList<int>{25, 0, 0, 0, 0, 0} << none << 1 << false;
        QTest::newRow("release in a box leaves the party")
            << QList<int>{25, 0, 0, 0, 0, 0} << QList<int>{150, 0} << int(Op::Release) << Place::inBox(0, 0) << Place()
            << QList<int>{25, 0, 0, 0, 0, 0} << none << 1 << false;
        QTest::newRow("import past the end joins at the end")
            << QList<int>{25, 0, 0, 0, 0, 0} << none << int(Op::Put) << Place::party(5) << Place()
            << QList<int>{25, 150, 0, 0, 0, 0} << none << 2 << false;
    }
    void partyStaysGaplessWithItsCount()
    {
        QFETCH(QList<int>, party);
        QFETCH(QList<int>, box);
        QFETCH(int, op);
        QFETCH(Place, from);
        QFETCH(Place, to);
        QFETCH(QList<int>, partyAfter);
        QFETCH(QList<int>, boxAfter);
        QFETCH(int, countAfter);
        QFETCH(bool, refused);

        StateFixture fixture;
        int count = 0;
        for (int k = 0; k < 6; ++k) {
            fixture.put(kParty + 100 * k, storedRecord(party[k], 100));
            count += party[k] != 0;
        }
        fixture.putByte(kPartyCount, count);
        for (int k = 0; k < 2; ++k)
            fixture.put(kBox1 + 80 * k, storedRecord(box[k], 80));
        GameState state;
        fixture.load(state);
        const qint64 fromOffset = from.isParty() ? kParty + 100 * from.slot : kBox1 + 80 * from.slot;
        const QByteArray moving = state.bytes().mid(fromOffset, 80);

        QString error;
        Place landed;
        if (op == int(Op::Move)) {
            const storage::Moved moved = storage::move(state, from, to);
            error = moved.error;
            landed = moved.landed;
        } else if (op == int(Op::Release)) {
            error = storage::release(state, from);
        } else {
            landed = storage::put(state, from, PartyRecord::decode(storedRecord(150, 100)));
        }

        QCOMPARE(!error.isEmpty(), refused);
        if (refused) {
            QVERIFY(error.contains(QStringLiteral("dernier Pokémon")));
            QCOMPARE(state.bytes(), fixture.bytes); // nothing changed
        }
        QCOMPARE(species(state, true), partyAfter);
        QCOMPARE(species(state, false), boxAfter);
        QCOMPARE(int(quint8(state.bytes().at(kPartyCount))), countAfter);
        // The slots past the count are empty as the game empties them: zeros, no mail (255).
        if (!refused && (from.isParty() || (op == int(Op::Move) && to.isParty()))) {
            for (int k = countAfter; k < 6; ++k) {
                QByteArray freed(100, '\0');
                freed[85] = char(0xFF);
                QCOMPARE(state.bytes().mid(kParty + 100 * k, 100).toHex(), freed.toHex());
            }
        }
        if (op == int(Op::Move) && !refused) {
            // The Pokémon keeps its 80 bytes wherever it lands.
            const qint64 at = landed.isParty() ? kParty + 100 * landed.slot : kBox1 + 80 * landed.slot;
            QCOMPARE(state.bytes().mid(at, 80).toHex(), moving.toHex());
            if (landed.isParty() && !from.isParty()) {
                // Joining the party: level 1 (no experience), no status, full HP, no mail.
                const QByteArray part = state.bytes().mid(at + 80, 20);
                QCOMPARE(part.left(4), QByteArray(4, '\0'));
                QCOMPARE(int(part[4]), 1);
                QCOMPARE(quint8(part[5]), quint8(0xFF));
                QVERIFY(part[6] != 0);
                QCOMPARE(part.mid(6, 2), part.mid(8, 2));
            }
        }
    }

    // A Pokémon going into a box gets its PP back (BoxMonRestorePP), with what its PP Ups allow;
    // one coming out of a box, or moving within the party, keeps them. A record whose checksum
    // fails is kept as it is.
    void depositRestoresPp_data()
    {
        QTest::addColumn<Place>("from");
        QTest::addColumn<Place>("to");
        QTest::addColumn<bool>("bad");
        QTest::addColumn<int>("pp"); // Charge (35 PP) with 1 PP Up, 3 PP left; Séisme with none, 0 left
        QTest::addColumn<int>("pp2");
        QTest::newRow("deposit") << Place::party(0) << Place::inBox(0, 0) << false << 42 << 10;
        QTest::newRow("within the party") << Place::party(0) << Place::party(1) << false << 3 << 0;
        QTest::newRow("withdrawn") << Place::inBox(0, 1) << Place::party(2) << false << 3 << 0;
        QTest::newRow("deposit of a damaged record") << Place::party(0) << Place::inBox(0, 0) << true << 3 << 0;
    }
    void depositRestoresPp()
    {
        QFETCH(Place, from);
        QFETCH(Place, to);
        QFETCH(bool, bad);
        QFETCH(int, pp);
        QFETCH(int, pp2);
        // Charge (33) in place 1 with 1 PP Up and 3 PP left, Séisme (89) in place 2 with none left.
        QByteArray moving = storedRecord(150, 100);
        moving[40] = 0x01;
        moving[44] = 33;
        moving[46] = 89;
        moving[52] = 3;
        const int sum = 150 + 0x0001 + 33 + 89 + 3;
        moving[28] = char(bad ? 0 : sum & 0xFF);
        moving[29] = char(sum >> 8);
        StateFixture fixture;
        fixture.put(kParty, from.isParty() ? moving : storedRecord(25, 100));
        fixture.put(kParty + 100, storedRecord(25, 100));
        fixture.putByte(kPartyCount, 2);
        if (!from.isParty())
            fixture.put(kBox1 + 80, moving.left(80));
        GameState state;
        fixture.load(state);
        const storage::Moved moved = storage::move(state, from, to);
        QVERIFY(moved.moved);
        const qint64 at = moved.landed.isParty() ? kParty + 100 * moved.landed.slot : kBox1 + 80 * moved.landed.slot;
        const QByteArray landed = state.bytes().mid(at, 80);
        QCOMPARE(int(quint8(landed.at(52))), pp);
        QCOMPARE(int(quint8(landed.at(53))), pp2);
        QCOMPARE(int(quint8(landed.at(40))), 0x01); // the PP Ups stay
        if (pp != 3) {
            const int restored = 150 + 0x0001 + 33 + 89 + (42 | 10 << 8);
            QCOMPARE(int(quint8(landed.at(28))) | int(quint8(landed.at(29))) << 8, restored & 0xFFFF);
        }
    }

    // A species given to an empty record sets its species flag, as the game's own setter does;
    // taking it away clears it.
    void speciesSetsTheSpeciesFlag()
    {
        PartyRecord record;
        QVERIFY(!record.hasSpecies());
        record.setNational(25);
        QVERIFY(record.hasSpecies());
        QCOMPARE(quint8(record.encode().at(PartyRecord::kFlags)), quint8(0x02));
        record.setSpecies(0);
        QVERIFY(!record.hasSpecies());
    }
};

QTEST_MAIN(PcStorageTest)
#include "PcStorageTest.moc"

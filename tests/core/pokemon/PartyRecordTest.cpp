/*
 * Checks how a 100-byte party record is read from a GameState, decoded, changed and written back.
 * The stored data is XORed with PID ^ OT ID, and its four 12-byte substructures lie in an order
 * picked by PID mod 24, so the expected bytes are worked out here independently of PartyRecord.
 * Several tests follow one path: fill a StateFixture, load it into a GameState, call
 * PartyRecord::read, use one setter, call write, then compare raw bytes. A setter's change reaches
 * the state through write, which is given the state and the slot again.
 */
#include "core/pokemon/PartyRecord.h"
#include "core/state/FieldError.h"
#include "core/state/GameState.h"
#include "support/StateFixture.h"

#include <QSignalSpy>
#include <QTest>

using orvelink::FieldError;
using orvelink::GameState;
using orvelink::PartyRecord;
using Stat = PartyRecord::Stat;
using Condition = PartyRecord::Condition;

namespace {

// Offset of the slot's first byte in the state. Other languages can start elsewhere, such as 17727
// in English, so tests using this constant need a French fixture.
constexpr qint64 kSlot = 17743; // slot 1 of a French game
constexpr int kSlotNumber = 0;  // the slot at kSlot

// Offsets in the record, written out by hand from the game's layout.
constexpr int kData = 32;
// Counted from the record's start, like the offsets in the tables below; add kSlot to get a place
// in the state.
constexpr int kChecksum = 28;

// PID 23 (order DCBA: D at 32, C at 44, B at 56, A at 68) and OT ID 0x00010002 (TID 2, SID 1):
// key 0x00010015, bytes 15 00 01 00. Every plain data byte is FF, so each stored word is
// EA FF FE FF, and the right checksum would be 24 × FFFF = 17FFE8 → FFE8; the stored one, BEEF,
// is stale. The header's other bytes are FF, the party part 3C.
StateFixture allOnesRecord()
{
    StateFixture fixture;
    // The whole record is filled first and the later puts overwrite parts of it, so this one has
    // to stay ahead of them.
    fixture.put(kSlot, QByteArray(PartyRecord::kSize, char(0xFF)));
    // The stale checksum tells two kinds of write apart: a data change must replace BEEF, a header
    // change must leave it.
    fixture.putNumber(kSlot, 4, 23).putNumber(kSlot + 4, 4, 0x00010002).putNumber(kSlot + kChecksum, 2, 0xBEEF);
    // Twelve words, bytes 32 to 79. The key byte for an offset depends on the offset mod 4: 15,
    // 00, 01, 00. The stored bytes in the field table rest on this.
    for (int at = kData; at < 80; at += 4)
        fixture.put(kSlot + at, QByteArray::fromHex("eafffeff"));
    fixture.put(kSlot + 80, QByteArray(20, char(0x3C)));
    return fixture;
}

// The fields the table reads and writes, by name.
QVariant field(const PartyRecord &r, const QString &name)
{
    // Numbers and flags come back as quint32, the type the table's QVariants hold, so that
    // QCOMPARE compares like with like.
    if (name == QLatin1String("species"))
        return quint32(r.species());
    if (name == QLatin1String("heldItem"))
        return quint32(r.heldItem());
    if (name == QLatin1String("experience"))
        return quint32(r.experience());
    // Names count places from 1 and the accessors from 0: "ppBonus 4" is index 3, "move 2" index
    // 1, "pp 3" index 2.
    if (name == QLatin1String("ppBonus 4"))
        return quint32(r.ppBonus(3));
    if (name == QLatin1String("friendship"))
        return quint32(r.friendship());
    if (name == QLatin1String("move 2"))
        return quint32(r.move(1));
    if (name == QLatin1String("pp 3"))
        return quint32(r.pp(2));
    if (name == QLatin1String("ev speed"))
        return quint32(r.ev(Stat::Speed));
    if (name == QLatin1String("ev spDefense"))
        return quint32(r.ev(Stat::SpDefense));
    if (name == QLatin1String("beauty"))
        return quint32(r.condition(Condition::Beauty));
    if (name == QLatin1String("cute"))
        return quint32(r.condition(Condition::Cute));
    if (name == QLatin1String("sheen"))
        return quint32(r.condition(Condition::Sheen));
    if (name == QLatin1String("pokerus"))
        return quint32(r.pokerus());
    if (name == QLatin1String("pokerus switch"))
        return quint32(r.pokerusOn());
    if (name == QLatin1String("metLocation"))
        return quint32(r.metLocation());
    if (name == QLatin1String("metLevel"))
        return quint32(r.metLevel());
    if (name == QLatin1String("metGame"))
        return quint32(r.metGame());
    if (name == QLatin1String("ball"))
        return quint32(r.ball());
    if (name == QLatin1String("otGender"))
        return quint32(r.otGender());
    if (name == QLatin1String("iv hp"))
        return quint32(r.iv(Stat::Hp));
    if (name == QLatin1String("iv speed"))
        return quint32(r.iv(Stat::Speed));
    if (name == QLatin1String("iv spDefense"))
        return quint32(r.iv(Stat::SpDefense));
    if (name == QLatin1String("isEgg"))
        return quint32(r.isEgg());
    if (name == QLatin1String("altAbility"))
        return quint32(r.altAbility());
    if (name == QLatin1String("cool rank"))
        return quint32(r.contestRank(Condition::Cool));
    if (name == QLatin1String("tough rank"))
        return quint32(r.contestRank(Condition::Tough));
    // Ribbon indexes count up from bit 15 of the word at 40, just above the contest ranks: index 0
    // is the top bit of byte 41, index 11 is bit 26, which is bit 2 of byte 43.
    if (name == QLatin1String("championRibbon"))
        return quint32(r.ribbon(0));
    if (name == QLatin1String("giftRibbon7"))
        return quint32(r.ribbon(11));
    if (name == QLatin1String("nickname"))
        return r.nickname();
    if (name == QLatin1String("otName"))
        return r.otName();
    if (name == QLatin1String("language"))
        return quint32(r.language());
    if (name == QLatin1String("hasSpecies"))
        return quint32(r.hasSpecies());
    if (name == QLatin1String("party part"))
        return r.partyPart();
    // Ends the run, so a misspelt name in the table can't pass as an empty value; as qFatal
    // doesn't return, no return statement follows.
    qFatal("no field %s", qPrintable(name));
}

// Counterpart of field(). A name must be known to both, because the test reads, sets and reads
// again under the same name.
void setField(PartyRecord &r, const QString &name, const QVariant &value)
{
    // Meaningless for the names and the party part, whose branches take the byte array from value
    // instead.
    const quint32 v = value.toUInt();
    if (name == QLatin1String("species"))
        r.setSpecies(quint16(v));
    else if (name == QLatin1String("heldItem"))
        r.setHeldItem(quint16(v));
    else if (name == QLatin1String("experience"))
        r.setExperience(v);
    else if (name == QLatin1String("ppBonus 4"))
        r.setPpBonus(3, int(v));
    else if (name == QLatin1String("friendship"))
        r.setFriendship(quint8(v));
    else if (name == QLatin1String("move 2"))
        r.setMove(1, quint16(v));
    else if (name == QLatin1String("pp 3"))
        r.setPp(2, quint8(v));
    else if (name == QLatin1String("ev speed"))
        r.setEv(Stat::Speed, quint8(v));
    else if (name == QLatin1String("ev spDefense"))
        r.setEv(Stat::SpDefense, quint8(v));
    else if (name == QLatin1String("beauty"))
        r.setCondition(Condition::Beauty, quint8(v));
    else if (name == QLatin1String("cute"))
        r.setCondition(Condition::Cute, quint8(v));
    else if (name == QLatin1String("sheen"))
        r.setCondition(Condition::Sheen, quint8(v));
    else if (name == QLatin1String("pokerus"))
        r.setPokerus(quint8(v));
    else if (name == QLatin1String("pokerus switch"))
        r.setPokerusOn(v != 0);
    else if (name == QLatin1String("metLocation"))
        r.setMetLocation(quint8(v));
    else if (name == QLatin1String("metLevel"))
        r.setMetLevel(int(v));
    else if (name == QLatin1String("metGame"))
        r.setMetGame(int(v));
    else if (name == QLatin1String("ball"))
        r.setBall(int(v));
    else if (name == QLatin1String("otGender"))
        r.setOtGender(int(v));
    else if (name == QLatin1String("iv hp"))
        r.setIv(Stat::Hp, int(v));
    else if (name == QLatin1String("iv speed"))
        r.setIv(Stat::Speed, int(v));
    else if (name == QLatin1String("iv spDefense"))
        r.setIv(Stat::SpDefense, int(v));
    else if (name == QLatin1String("isEgg"))
        r.setEgg(v != 0);
    else if (name == QLatin1String("altAbility"))
        r.setAltAbility(v != 0);
    else if (name == QLatin1String("cool rank"))
        r.setContestRank(Condition::Cool, int(v));
    else if (name == QLatin1String("tough rank"))
        r.setContestRank(Condition::Tough, int(v));
    else if (name == QLatin1String("championRibbon"))
        r.setRibbon(0, v != 0);
    else if (name == QLatin1String("giftRibbon7"))
        r.setRibbon(11, v != 0);
    else if (name == QLatin1String("nickname"))
        r.setNickname(value.toByteArray());
    else if (name == QLatin1String("otName"))
        r.setOtName(value.toByteArray());
    else if (name == QLatin1String("language"))
        r.setLanguage(quint8(v));
    else if (name == QLatin1String("hasSpecies"))
        r.setHasSpecies(v != 0);
    else if (name == QLatin1String("party part"))
        r.setPartyPart(value.toByteArray());
    else
        qFatal("no field %s", qPrintable(name));
}

// QTest wants the streamed type to match the column's, and these columns are QVariant, so the byte
// array is wrapped here.
QVariant bytesOf(const char *hex)
{
    return QByteArray::fromHex(hex);
}

} // namespace

// Qt Test pairs a slot with its row supplier by name: foo runs once for each row of foo_data.
// Rename both together.
class PartyRecordTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void orderFollowsPidMod24_data();
    void orderFollowsPidMod24();
    void decodesThroughOrderAndKey();
    void fieldWritesOnlyItsBytes_data();
    void fieldWritesOnlyItsBytes();
    void checksumStoresLow16BitsOfHalfSums_data();
    void checksumStoresLow16BitsOfHalfSums();
    void tidChangeReenciphersAllWordsAndKeepsChecksum();
    void pidChangeMovesSubstructures();
    void slotsFollowTheLanguage_data();
    void slotsFollowTheLanguage();
    void slotPastTheEndThrowsAndLeavesTheState();
    void speciesByNationalNumber_data();
    void speciesByNationalNumber();
};

void PartyRecordTest::orderFollowsPidMod24_data()
{
    QTest::addColumn<quint32>("pid");
    QTest::addColumn<QString>("order");
    // The orders are the 24 permutations in alphabetical order, six for each first letter: 0 to 5
    // start with A, 6 to 11 with B, 18 to 23 with D.
    QTest::newRow("0") << 0u << "ABCD";
    QTest::newRow("1") << 1u << "ABDC";
    QTest::newRow("5") << 5u << "ADCB";
    QTest::newRow("6") << 6u << "BACD";
    QTest::newRow("9") << 9u << "BCDA";
    QTest::newRow("14") << 14u << "CBAD";
    QTest::newRow("18") << 18u << "DABC";
    QTest::newRow("23") << 23u << "DCBA";
    QTest::newRow("24 wraps") << 24u << "ABCD";
    // 2^32 − 1 leaves 15 when divided by 24. Taken as a signed −1 the remainder would be −1, which
    // is no order number.
    QTest::newRow("FFFFFFFF unsigned") << 0xFFFFFFFFu << "CBDA"; // order number 15
}

void PartyRecordTest::orderFollowsPidMod24()
{
    QFETCH(quint32, pid);
    QFETCH(QString, order);
    QCOMPARE(PartyRecord::orderString(pid), order);
}

void PartyRecordTest::decodesThroughOrderAndKey()
{
    // PID 23 (order DCBA) and OT ID 0x00010100 (TID 256, SID 1): key 0x00010117. Substructure A,
    // and the species with it, is the last of the four: record offset 68.
    StateFixture fixture;
    fixture.putNumber(kSlot + 0, 4, 23).putNumber(kSlot + 4, 4, 0x00010100);
    fixture.put(kSlot + 68, QByteArray::fromHex("02000c00")); // stored 0x000C0002
    fixture.put(kSlot + 72, QByteArray::fromHex("17010100")); // stored = key: plain experience 0
    GameState state;
    fixture.load(state);
    const PartyRecord record = PartyRecord::read(state, kSlotNumber);

    QCOMPARE(record.trainerId(), quint16(256));
    QCOMPARE(record.secretId(), quint16(1));
    // 0x115 is 277, the internal number that national number 252 maps to in
    // speciesByNationalNumber; species() gives the internal one.
    QCOMPARE(record.species(), quint16(0x115)); // 0x0002 XOR 0x0117
    QCOMPARE(record.heldItem(), quint16(13));   // 0x000C XOR 0x0001
    QCOMPARE(record.experience(), 0u);
    // Substructure D is first: its bytes are all zero, so its plain words are the key.
    QCOMPARE(record.pokerus(), quint8(0x17));
    QCOMPARE(record.metLocation(), quint8(0x01));
    // The halfword at 34 decodes to the key's high half, 0x0001, and the met level is its bits
    // 0-6.
    QCOMPARE(record.metLevel(), 1);
}

void PartyRecordTest::fieldWritesOnlyItsBytes_data()
{
    QTest::addColumn<QString>("name");
    // QVariant, because a field's value is a number in some rows and a byte string in others.
    QTest::addColumn<QVariant>("before"); // read from allOnesRecord()
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("changes"); // record offset = stored byte, in hex, besides the checksum
    QTest::addColumn<quint16>("checksum");

    // Each plain change in a halfword moves the sum 17FFE8 by (new halfword − FFFF). The record
    // whole again, the header's Bad Egg flag (19 bit 0) is cleared; the egg flag also clears the
    // header's copy (19 bit 2).
    // Growth (A) at 68.
    QTest::newRow("species") << "species" << QVariant(0xFFFFu) << QVariant(0x115u) << "68=00 69=01 19=FE"
                             << quint16(0x00FE);
    // Plain 0001 ^ key half 0001 stores 0000. The sum loses FFFF − 0001 = FFFE: 17FFE8 − FFFE =
    // 16FFEA, kept as FFEA.
    QTest::newRow("heldItem") << "heldItem" << QVariant(0xFFFFu) << QVariant(1u) << "70=00 71=00 19=FE"
                              << quint16(0xFFEA);
    // Both halfwords change: 17FFE8 − (FFFF − 2345) − (FFFF − 0001) = 162330, kept as 2330. The
    // first stored byte is 45 ^ 15 = 50.
    QTest::newRow("experience") << "experience" << QVariant(0xFFFFFFFFu) << QVariant(0x12345u)
                                << "72=50 73=23 74=00 75=00 19=FE" << quint16(0x2330);
    // The lower six bits hold the other places and must survive: plain FF becomes 3F, stored as 3F
    // ^ 15 = 2A, and the sum falls by C0.
    QTest::newRow("ppBonuses bits 6-7") << "ppBonus 4" << QVariant(3u) << QVariant(0u) << "76=2A 19=FE"
                                        << quint16(0xFF28);
    // An odd offset is the high byte of its halfword, so its change counts 256-fold: 255 − 70 =
    // B9, and FFE8 − B900 = 46E8.
    QTest::newRow("friendship") << "friendship" << QVariant(255u) << QVariant(70u) << "77=46 19=FE" << quint16(0x46E8);
    // Attacks (B) at 56.
    QTest::newRow("moves[1]") << "move 2" << QVariant(0xFFFFu) << QVariant(33u) << "58=20 59=00 19=FE"
                              << quint16(0x000A);
    QTest::newRow("pp[2]") << "pp 3" << QVariant(255u) << QVariant(40u) << "66=29 19=FE" << quint16(0xFF11);
    // EVs and condition (C) at 44.
    QTest::newRow("speedEV") << "ev speed" << QVariant(255u) << QVariant(9u) << "47=09 19=FE" << quint16(0x09E8);
    QTest::newRow("spDefenseEV") << "ev spDefense" << QVariant(255u) << QVariant(0u) << "49=00 19=FE"
                                 << quint16(0x00E8);
    QTest::newRow("beauty") << "beauty" << QVariant(255u) << QVariant(1u) << "51=01 19=FE" << quint16(0x01E8);
    // Offset 52 meets key byte 15: C8 ^ 15 = DD. The other rows of this group, at 47, 49, 51 and
    // 55, meet key byte 00 and show their plain value.
    QTest::newRow("cute") << "cute" << QVariant(255u) << QVariant(200u) << "52=DD 19=FE" << quint16(0xFFB1);
    QTest::newRow("sheen") << "sheen" << QVariant(255u) << QVariant(16u) << "55=10 19=FE" << quint16(0x10E8);
    // Miscellaneous (D) at 32.
    QTest::newRow("pokerus") << "pokerus" << QVariant(255u) << QVariant(0x14u) << "32=01 19=FE" << quint16(0xFEFD);
    // Switching off must leave the whole byte at 0, not just one bit cleared: 00 ^ 15 = 15.
    QTest::newRow("pokerus switch off") << "pokerus switch" << QVariant(1u) << QVariant(0u) << "32=15 19=FE"
                                        << quint16(0xFEE9);
    QTest::newRow("metLocation") << "metLocation" << QVariant(255u) << QVariant(3u) << "33=03 19=FE" << quint16(0x03E8);
    // Bit 7 belongs to the met game and must survive: 100 is 0x64, with bit 7 it is E4, stored as
    // E4 ^ 01 = E5.
    QTest::newRow("metLevel bits 0-6") << "metLevel" << QVariant(127u) << QVariant(100u) << "34=E5 19=FE"
                                       << quint16(0xFFCD);
    // The four bits straddle two bytes: FFFF with 2 in bits 7-10 is F97F, stored as F97E, low byte
    // first.
    QTest::newRow("metGame bits 7-10") << "metGame" << QVariant(15u) << QVariant(2u) << "34=7E 35=F9 19=FE"
                                       << quint16(0xF968);
    // FFFF with 12 in bits 11-14 is E7FF, so only the high byte changes.
    QTest::newRow("pokeball bits 11-14") << "ball" << QVariant(15u) << QVariant(12u) << "35=E7 19=FE"
                                         << quint16(0xE7E8);
    QTest::newRow("otGender bit 15") << "otGender" << QVariant(1u) << QVariant(0u) << "35=7F 19=FE" << quint16(0x7FE8);
    QTest::newRow("hpIV") << "iv hp" << QVariant(31u) << QVariant(0u) << "36=F5 19=FE" << quint16(0xFFC9);
    // Bits 15-19 of the word at 36: the top bit of byte 37 and the low half of byte 38 (F0 ^ 01 =
    // F1). Both halfwords change, so the sum falls by 8000 + 000F.
    QTest::newRow("speedIV across bytes")
        << "iv speed" << QVariant(31u) << QVariant(0u) << "37=7F 38=F1 19=FE" << quint16(0x7FD9);
    // Bits 25-29 are bits 1-5 of byte 39: with 10 there, FF becomes D5. Bits 0, 6 and 7 belong to
    // other fields and stay.
    QTest::newRow("spDefenseIV") << "iv spDefense" << QVariant(31u) << QVariant(10u) << "39=D5 19=FE"
                                 << quint16(0xD5E8);
    // FF without bits 0 and 2 is FA: both header flags go in the same write, where the other data
    // rows lose bit 0 alone.
    QTest::newRow("isEgg") << "isEgg" << QVariant(1u) << QVariant(0u) << "39=BF 19=FA" << quint16(0xBFE8);
    QTest::newRow("altAbility") << "altAbility" << QVariant(1u) << QVariant(0u) << "39=7F 19=FE" << quint16(0x7FE8);
    QTest::newRow("coolRibbon") << "cool rank" << QVariant(7u) << QVariant(4u) << "40=E9 19=FE" << quint16(0xFFE5);
    // Bits 12-14, so byte 41 keeps its bit 7, which is the championRibbon of the next row.
    QTest::newRow("toughRibbon") << "tough rank" << QVariant(7u) << QVariant(0u) << "41=8F 19=FE" << quint16(0x8FE8);
    QTest::newRow("championRibbon") << "championRibbon" << QVariant(1u) << QVariant(0u) << "41=7F 19=FE"
                                    << quint16(0x7FE8);
    QTest::newRow("giftRibbon7") << "giftRibbon7" << QVariant(1u) << QVariant(0u) << "43=FB 19=FE" << quint16(0xFBE8);
    // The plain header and the party part: the stale checksum stays, as the data is unchanged.
    QTest::newRow("nickname") << "nickname" << bytesOf("ffffffffffffffffffff") << bytesOf("bbccffffffffffffffff")
                              << "08=BB 09=CC" << quint16(0xBEEF);
    // The field is 7 bytes, 20 to 26. The last two are FF before and after, so they aren't listed
    // as changes.
    QTest::newRow("otName") << "otName" << bytesOf("ffffffffffffff") << bytesOf("cdd5d7dcd5ffff")
                            << "20=CD 21=D5 22=D7 23=DC 24=D5" << quint16(0xBEEF);
    QTest::newRow("language") << "language" << QVariant(255u) << QVariant(3u) << "18=03" << quint16(0xBEEF);
    // FF without bit 1 is FD: bit 0 stays set, because a header change doesn't clear the Bad Egg
    // flag as the data rows do.
    QTest::newRow("hasSpecies") << "hasSpecies" << QVariant(1u) << QVariant(0u) << "19=FD" << quint16(0xBEEF);
    // The party part starts at 80, so its fifth byte is offset 84. It is outside both key and
    // checksum and is stored as given.
    QTest::newRow("level in the party part")
        << "party part" << bytesOf("3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c")
        << bytesOf("3c3c3c3c2a3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c") << "84=2A" << quint16(0xBEEF);
}

void PartyRecordTest::fieldWritesOnlyItsBytes()
{
    QFETCH(QString, name);
    QFETCH(QVariant, before);
    QFETCH(QVariant, value);
    QFETCH(QString, changes);
    QFETCH(quint16, checksum);

    GameState state;
    allOnesRecord().load(state);
    // Taken after loading, so the comparison at the end can cover the whole state and not just the
    // record.
    const QByteArray original = state.bytes();
    PartyRecord record = PartyRecord::read(state, kSlotNumber);
    QCOMPARE(field(record, name), before);
    setField(record, name, value);
    // Created after the load, so that only signals sent by write are counted.
    QSignalSpy written(&state, &GameState::changed);
    record.write(state, kSlotNumber);
    // One write of the whole record, never a part of it under a checksum of another.
    QCOMPARE(written.count(), 1);
    // The signal's two arguments are the offset and the length of the span written.
    QCOMPARE(written[0][0].toLongLong(), kSlot);
    QCOMPARE(written[0][1].toLongLong(), qint64(PartyRecord::kSize));

    StateFixture expected;
    expected.bytes = original;
    // Offsets are decimal and bytes hexadecimal: "08=BB" puts 0xBB at offset 8 of the slot.
    for (const QString &change : changes.split(QLatin1Char(' ')))
        expected.putByte(kSlot + change.section(QLatin1Char('='), 0, 0).toInt(),
                         change.section(QLatin1Char('='), 1).toInt(nullptr, 16));
    // Put in each row; in the header and party part rows it is the BEEF that was there already.
    expected.putNumber(kSlot + kChecksum, 2, checksum);
    const QByteArray after = state.bytes();
    // The record is compared as hex first, which gives a readable failure; the next check catches
    // a stray write elsewhere in the state.
    QCOMPARE(after.mid(kSlot, PartyRecord::kSize).toHex(' '), expected.bytes.mid(kSlot, PartyRecord::kSize).toHex(' '));
    QVERIFY(after == expected.bytes);
    // Read afresh from the state, so the value has to survive being ciphered and decoded.
    QCOMPARE(field(PartyRecord::read(state, kSlotNumber), name), value);
}

void PartyRecordTest::checksumStoresLow16BitsOfHalfSums_data()
{
    QTest::addColumn<quint32>("fill");       // every plain data word but experience
    QTest::addColumn<quint32>("experience"); // growth word 1
    QTest::addColumn<QByteArray>("stored");
    // 0001 + 2345 = 2346, stored low byte first.
    QTest::newRow("experience only") << 0u << 0x00012345u << QByteArray::fromHex("4623");
    // 12 × (FFFF + FFFF) = 17FFE8: only the low 16 bits are kept.
    QTest::newRow("overflow") << 0xFFFFFFFFu << 0xFFFFFFFFu << QByteArray::fromHex("e8ff");
}

void PartyRecordTest::checksumStoresLow16BitsOfHalfSums()
{
    QFETCH(quint32, fill);
    QFETCH(quint32, experience);
    QFETCH(QByteArray, stored);

    // PID 0 and OT ID 0: key 0, order ABCD, words stored plain in their own order. The stored
    // checksum is wrong; a data write puts the right one.
    StateFixture fixture;
    // Word 1 starts at 0, unlike the experience in either row, so the setter makes a real data
    // change both times.
    for (int i = 0; i < 12; ++i)
        fixture.putNumber(kSlot + kData + 4 * i, 4, i == 1 ? 0 : fill);
    fixture.putNumber(kSlot + kChecksum, 2, 0xBEEF);
    GameState state;
    fixture.load(state);
    PartyRecord record = PartyRecord::read(state, kSlotNumber);
    record.setExperience(experience);
    record.write(state, kSlotNumber);
    QCOMPARE(state.bytes().mid(kSlot + kChecksum, 2).toHex(), stored.toHex());
}

// The key depends on the OT ID, so a new TID alters each stored word, while the plain words and
// therefore their sum stay the same. BEEF must remain although all 48 data bytes are written anew.
void PartyRecordTest::tidChangeReenciphersAllWordsAndKeepsChecksum()
{
    // PID 1 (order ABDC), OT ID 0x00010002: key 0x00010003. Plain word i = 0x01010101 × (i + 1).
    const quint32 oldKey = 0x00010003, newKey = 0x00010004;
    // Indexed by plain word, not by position: entries 6-8 are C at 68, behind D at 56 in entries
    // 9-11.
    const int place[12] = {32, 36, 40, 44, 48, 52, 68, 72, 76, 56, 60, 64}; // A, B, C, D under ABDC
    StateFixture fixture;
    fixture.putNumber(kSlot, 4, 1).putNumber(kSlot + 4, 4, 0x00010002).putNumber(kSlot + kChecksum, 2, 0xBEEF);
    for (int i = 0; i < 12; ++i)
        fixture.putNumber(kSlot + place[i], 4, (0x01010101u * quint32(i + 1)) ^ oldKey);
    GameState state;
    fixture.load(state);
    const QByteArray before = state.bytes();

    PartyRecord record = PartyRecord::read(state, kSlotNumber);
    record.setTrainerId(5);
    record.write(state, kSlotNumber);

    StateFixture expected;
    expected.bytes = before;
    // Only the low half becomes 5; the SID in the high half stays 1. The PID is unchanged, so the
    // words keep their places.
    expected.putNumber(kSlot + 4, 4, 0x00010005);
    for (int i = 0; i < 12; ++i)
        expected.putNumber(kSlot + place[i], 4, (0x01010101u * quint32(i + 1)) ^ newKey);
    const QByteArray after = state.bytes();
    QCOMPARE(after.mid(kSlot, 100).toHex(), expected.bytes.mid(kSlot, 100).toHex());
    QVERIFY(after == expected.bytes);
}

void PartyRecordTest::pidChangeMovesSubstructures()
{
    // From PID 0 (order ABCD) and OT ID 0x100 to PID 23 (order DCBA): new key 0x117.
    StateFixture fixture;
    fixture.putNumber(kSlot + 4, 4, 0x100).putNumber(kSlot + kChecksum, 2, 0x1234);
    // Adding i makes the twelve words differ, so a swapped or misplaced one shows. Word 4, for
    // example, is 0x22222222 + 4 = 0x22222226.
    for (int i = 0; i < 12; ++i)
        fixture.putNumber(kSlot + kData + 4 * i, 4, (0x11111111u * quint32(i / 3 + 1) + quint32(i)) ^ 0x100);
    GameState state;
    fixture.load(state);

    PartyRecord record = PartyRecord::read(state, kSlotNumber);
    // This changes order and key at once, so the substructures must move and also be ciphered
    // anew.
    record.setPersonality(23);
    record.write(state, kSlotNumber);

    const QByteArray after = state.bytes();
    QCOMPARE(after.mid(kSlot, 4), QByteArray::fromHex("17000000"));
    // A fresh fixture: just the 48 data bytes are filled in, and just those are compared with it.
    StateFixture expected;
    // D first, then C, B, A: substructure s word w holds 0x11111111 × (s + 1) + 3s + w.
    const int subAt[4] = {68, 56, 44, 32};
    // Word 4 (s = 1, w = 1) belongs at 56 + 4 = 60, stored as 0x22222226 ^ 0x117 = 0x22222331.
    for (int s = 0; s < 4; ++s)
        for (int w = 0; w < 3; ++w)
            expected.putNumber(kSlot + subAt[s] + 4 * w, 4,
                               (0x11111111u * quint32(s + 1) + quint32(3 * s + w)) ^ 0x117);
    QCOMPARE(after.mid(kSlot + kData, 48).toHex(), expected.bytes.mid(kSlot + kData, 48).toHex());
    // Reordering the plain halfwords doesn't change their sum, so the stored 0x1234 must be left
    // alone.
    QCOMPARE(after.mid(kSlot + kChecksum, 2), QByteArray::fromHex("3412"));
    QCOMPARE(PartyRecord::read(state, kSlotNumber).species(), quint16(0x1111));
}

// The party moves with the cartridge's language: slot n is 100 n bytes after the party's start.
void PartyRecordTest::slotsFollowTheLanguage_data()
{
    QTest::addColumn<char>("language");
    QTest::addColumn<int>("slot");
    QTest::addColumn<qint64>("offset");
    // 16 bytes before the French start, 17743.
    QTest::newRow("English, slot 1") << 'E' << 0 << qint64(17727);
    QTest::newRow("Japanese, slot 1") << 'J' << 0 << qint64(17519);
    // 17743 + 5 × 100.
    QTest::newRow("French, slot 6") << 'F' << 5 << qint64(18243);
    // 17743 + 2 × 100: German has the same start as French.
    QTest::newRow("German, slot 3") << 'D' << 2 << qint64(17943);
}

void PartyRecordTest::slotsFollowTheLanguage()
{
    QFETCH(char, language);
    QFETCH(int, slot);
    QFETCH(qint64, offset);
    // The 12-character title is followed by the game code, whose fourth letter is the language:
    // AXV and 'F' for French.
    StateFixture fixture(QByteArrayLiteral("POKEMON RUBYAXV"), language);
    fixture.putNumber(offset, 4, 0x12345678);
    GameState state;
    fixture.load(state);
    QCOMPARE(PartyRecord::read(state, slot).personality(), 0x12345678u);

    PartyRecord record;
    record.setPersonality(23);
    record.write(state, slot);
    // The byte before the slot, the four PID bytes and the first OT ID byte: a write one byte off
    // would show, and nothing of the earlier 78 56 34 12 may remain.
    QCOMPARE(state.bytes().mid(offset - 1, 6), QByteArray::fromHex("001700000000"));
}

// A slot of a state that holds none (closed) is neither read nor written, and no change is
// announced: a state is only ever open whole.
void PartyRecordTest::slotPastTheEndThrowsAndLeavesTheState()
{
    // Not loaded, so it stays closed for the whole test.
    GameState state;
    QSignalSpy changes(&state, &GameState::changed);
    // Gives the message of a FieldError, or an empty string if nothing was thrown, so a missing
    // throw fails the comparisons below. Other exception types pass through and fail the test.
    const auto messageOf = [](const auto &action) {
        try {
            action();
        } catch (const FieldError &error) {
            return error.message();
        }
        return QString();
    };

    QCOMPARE(messageOf([&] { PartyRecord::read(state, kSlotNumber); }),
             QStringLiteral("Lecture au-delà de la fin de fichier"));
    PartyRecord record;
    record.setPersonality(0x12345678);
    QCOMPARE(messageOf([&] { record.write(state, kSlotNumber); }),
             QStringLiteral("Lecture au-delà de la fin de fichier"));
    QVERIFY(!state.isOpen());
    QCOMPARE(changes.count(), 0);
}

void PartyRecordTest::speciesByNationalNumber_data()
{
    QTest::addColumn<int>("national");
    QTest::addColumn<int>("internal");
    // 0 maps to 0 and back, so "no species" has a number; the empty optional is for internal
    // numbers that name nothing.
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("Pikachu: the same number") << 25 << 25;
    QTest::newRow("Celebi, the last of the same numbers") << 251 << 251;
    // The distance is 277 − 252 = 25 here but 410 − 386 = 24 for Deoxys, so a fixed offset can't
    // replace the mapping past the gap.
    QTest::newRow("Arcko after the gap") << 252 << 277;
    QTest::newRow("Deoxys") << 386 << 410;
}

void PartyRecordTest::speciesByNationalNumber()
{
    QFETCH(int, national);
    QFETCH(int, internal);
    PartyRecord record;
    record.setNational(national);
    QCOMPARE(int(record.species()), internal);
    QCOMPARE(record.national(), std::optional<int>(national));

    // The unused numbers between the two generations name no species.
    record.setSpecies(260);
    // 260 lies in the gap from 252 to 276, between Celebi at 251 and Arcko at 277.
    QCOMPARE(record.national(), std::nullopt);
}

// Runs without a GUI application. The moc output is included below because the Q_OBJECT class is
// defined in this .cpp.
QTEST_GUILESS_MAIN(PartyRecordTest)
#include "PartyRecordTest.moc"

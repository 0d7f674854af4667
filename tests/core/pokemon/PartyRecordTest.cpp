#include "core/pokemon/PartyRecord.h"
#include "core/state/FieldError.h"
#include "support/StateFixture.h"

#include <QTemporaryDir>
#include <QTest>

using orvelink::PartyRecord;
using orvelink::WorkFile;

namespace {

constexpr qint64 kSlot = 17743; // slot 1 of a French game

// Offsets in the record, written out by hand from the game's layout.
constexpr int kData = 32;

} // namespace

class PartyRecordTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes the fixture as the work file and returns a handle to it.
    WorkFile workFor(const StateFixture &fixture) { return WorkFile(fixture.writeWorkFile(m_dir.path())); }
    QByteArray bytes(const WorkFile &work) { return StateFixture::readFile(work.path()); }

    // The byte offsets (relative to the file) that differ between two images.
    static QList<qint64> changedOffsets(const QByteArray &before, const QByteArray &after)
    {
        QList<qint64> changed;
        for (qint64 i = 0; i < before.size(); ++i)
            if (before.at(i) != after.at(i))
                changed.append(i);
        return changed;
    }

private Q_SLOTS:
    void orderFollowsPidMod24_data();
    void orderFollowsPidMod24();
    void readsDataWordThroughOrderAndKey();
    void checksumStoresLow16BitsOfHalfSums_data();
    void checksumStoresLow16BitsOfHalfSums();
    void ivWriteTouchesOnlyItsWordAndChecksum();
    void tidChangeReenciphersAllWordsAndKeepsChecksum();
    void pidChangeMovesSubstructures();
    void setDecReplacesOnlyItsField_data();
    void setDecReplacesOnlyItsField();
    void headerWordsAreReadPlain();
    void readPastTheEndThrows();
};

void PartyRecordTest::orderFollowsPidMod24_data()
{
    QTest::addColumn<quint32>("pid");
    QTest::addColumn<QString>("order");
    QTest::newRow("0") << 0u << "ABCD";
    QTest::newRow("1") << 1u << "ABDC";
    QTest::newRow("5") << 5u << "ADCB";
    QTest::newRow("6") << 6u << "BACD";
    QTest::newRow("9") << 9u << "BCDA";
    QTest::newRow("14") << 14u << "CBAD";
    QTest::newRow("18") << 18u << "DABC";
    QTest::newRow("23") << 23u << "DCBA";
    QTest::newRow("24 wraps") << 24u << "ABCD";
    QTest::newRow("FFFFFFFF unsigned") << 0xFFFFFFFFu << "CBDA"; // order number 15
}

void PartyRecordTest::orderFollowsPidMod24()
{
    QFETCH(quint32, pid);
    QFETCH(QString, order);
    QCOMPARE(PartyRecord::orderString(pid), order);
}

void PartyRecordTest::readsDataWordThroughOrderAndKey()
{
    // PID 23 (order DCBA) and OT ID 0x00000100: key 0x00000117. Substructure A, and the species
    // word with it, is the last of the four: record offset 68.
    StateFixture fixture;
    fixture.putNumber(kSlot + 0, 4, 23).putNumber(kSlot + 4, 4, 0x00000100);
    fixture.put(kSlot + 68, QByteArray::fromHex("02000d00")); // stored 0x000D0002
    fixture.put(kSlot + 72, QByteArray::fromHex("17010000")); // stored = key: plain experience 0
    const WorkFile work = workFor(fixture);
    const PartyRecord record(work, kSlot);

    QCOMPARE(record.GetDec(9), 0x000D0115u); // item 13, internal species 0x115
    QCOMPARE(record.GetDec(10), 0u);
    // Substructure D is first: its bytes are all zero, so its plain words are the key.
    QCOMPARE(record.GetDec(18), 0x117u);
    QCOMPARE(record.GetDec(0), 0u);
    QCOMPARE(record.GetDec(21), 0u);
}

void PartyRecordTest::checksumStoresLow16BitsOfHalfSums_data()
{
    QTest::addColumn<quint32>("fill");       // every plain data word but experience
    QTest::addColumn<quint32>("experience"); // selector 10
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("experience only") << 0u << 0x00012345u << QByteArray::fromHex("4623");
    // 12 × (FFFF + FFFF) = 17FFE8: only the low 16 bits are kept.
    QTest::newRow("overflow") << 0xFFFFFFFFu << 0xFFFFFFFFu << QByteArray::fromHex("e8ff");
}

void PartyRecordTest::checksumStoresLow16BitsOfHalfSums()
{
    QFETCH(quint32, fill);
    QFETCH(quint32, experience);
    QFETCH(QByteArray, stored);

    // PID 0 and OT ID 0: key 0, order ABCD, words stored plain and in selector order.
    StateFixture fixture;
    for (int i = 0; i < 12; ++i)
        fixture.putNumber(kSlot + kData + 4 * i, 4, i == 1 ? experience : fill);
    const WorkFile work = workFor(fixture);
    PartyRecord(work, kSlot).SetCheckSum();
    QCOMPARE(bytes(work).mid(kSlot + 28, 2), stored);
    QCOMPARE(PartyRecord::checksum({0, 0x00012345}), quint16(0x2346));
}

void PartyRecordTest::ivWriteTouchesOnlyItsWordAndChecksum()
{
    // PID 7 (order BADC), OT ID 0: key 7. With a zero data area every plain word is 7.
    // Selector 19 (D, word 1) lies at 32 + 24 + 4 = 60.
    StateFixture fixture;
    fixture.putNumber(kSlot, 4, 7);
    fixture.put(kSlot + 8, QByteArray::fromHex("bbccbbccbbccbbccbbcc")); // a nickname, must stay
    fixture.putNumber(kSlot + 28, 2, 0xBEEF);
    const WorkFile work = workFor(fixture);
    const QByteArray before = bytes(work);

    // HP IV, bits 0-4: positions 28 to 32.
    PartyRecord(work, kSlot).SetDec(19, 28, 5, 31, true);

    const QByteArray after = bytes(work);
    QCOMPARE(after.mid(kSlot + 60, 4), QByteArray::fromHex("18000000")); // plain 1F XOR key 7
    // 11 × 7 + 1F = 6C
    QCOMPARE(after.mid(kSlot + 28, 2), QByteArray::fromHex("6c00"));
    QCOMPARE(changedOffsets(before, after), QList<qint64>({kSlot + 28, kSlot + 29, kSlot + 60}));
}

void PartyRecordTest::tidChangeReenciphersAllWordsAndKeepsChecksum()
{
    // PID 1 (order ABDC), OT ID 0x00010002: key 0x00010003. Plain word i = 0x01010101 × (i + 1).
    const quint32 oldKey = 0x00010003, newKey = 0x00010004;
    const int place[12] = {32, 36, 40, 44, 48, 52, 68, 72, 76, 56, 60, 64}; // A, B, C, D under ABDC
    StateFixture fixture;
    fixture.putNumber(kSlot, 4, 1).putNumber(kSlot + 4, 4, 0x00010002).putNumber(kSlot + 28, 2, 0xBEEF);
    for (int i = 0; i < 12; ++i)
        fixture.putNumber(kSlot + place[i], 4, (0x01010101u * quint32(i + 1)) ^ oldKey);
    const WorkFile work = workFor(fixture);
    const QByteArray before = bytes(work);

    // TID: bits 0-15, positions 17 to 32.
    PartyRecord(work, kSlot).SetDec(2, 17, 16, 5, true);

    StateFixture expected;
    expected.bytes = before;
    expected.putNumber(kSlot + 4, 4, 0x00010005);
    for (int i = 0; i < 12; ++i)
        expected.putNumber(kSlot + place[i], 4, (0x01010101u * quint32(i + 1)) ^ newKey);
    const QByteArray after = bytes(work);
    QCOMPARE(after.mid(kSlot, 100).toHex(), expected.bytes.mid(kSlot, 100).toHex());
    QCOMPARE(after.mid(kSlot + 28, 2), QByteArray::fromHex("efbe"));
    const QList<qint64> changed = changedOffsets(before, after);
    QVERIFY(changed.first() >= kSlot && changed.last() < kSlot + 80);
}

void PartyRecordTest::pidChangeMovesSubstructures()
{
    // From PID 0 (order ABCD) and OT ID 0x100 to PID 23 (order DCBA): new key 0x117.
    StateFixture fixture;
    fixture.putNumber(kSlot + 4, 4, 0x100).putNumber(kSlot + 28, 2, 0x1234);
    for (int i = 0; i < 12; ++i)
        fixture.putNumber(kSlot + kData + 4 * i, 4, (0x11111111u * quint32(i / 3 + 1) + quint32(i)) ^ 0x100);
    const WorkFile work = workFor(fixture);

    PartyRecord(work, kSlot).PutDec(1, 23);

    const QByteArray after = bytes(work);
    QCOMPARE(after.mid(kSlot, 4), QByteArray::fromHex("17000000"));
    StateFixture expected;
    // D first, then C, B, A: substructure s word w holds 0x11111111 × (s + 1) + 3s + w.
    const int subAt[4] = {68, 56, 44, 32};
    for (int s = 0; s < 4; ++s)
        for (int w = 0; w < 3; ++w)
            expected.putNumber(kSlot + subAt[s] + 4 * w, 4,
                               (0x11111111u * quint32(s + 1) + quint32(3 * s + w)) ^ 0x117);
    QCOMPARE(after.mid(kSlot + kData, 48).toHex(), expected.bytes.mid(kSlot + kData, 48).toHex());
    QCOMPARE(after.mid(kSlot + 28, 2), QByteArray::fromHex("3412"));
    QCOMPARE(PartyRecord(work, kSlot).GetDec(9), 0x11111111u);
}

void PartyRecordTest::setDecReplacesOnlyItsField_data()
{
    QTest::addColumn<int>("selector");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("width");
    QTest::addColumn<quint32>("value");
    QTest::addColumn<bool>("inBits");
    QTest::addColumn<quint32>("before");
    QTest::addColumn<quint32>("after");
    QTest::newRow("friendship byte 1") << 11 << 3 << 1 << 0x46u << false << 0xAAAAAAAAu << 0xAAAA46AAu;
    QTest::newRow("held item high half") << 9 << 1 << 2 << 0x0102u << false << 0xFFFFFFFFu << 0x0102FFFFu;
    QTest::newRow("PP bonus move 4, bits 6-7") << 11 << 25 << 2 << 3u << true << 0u << 0xC0u;
    QTest::newRow("egg bit 30") << 19 << 2 << 1 << 1u << true << 0x80000000u << 0xC0000000u;
    QTest::newRow("ability bit 31 cleared") << 19 << 1 << 1 << 0u << true << 0xFFFFFFFFu << 0x7FFFFFFFu;
    QTest::newRow("met level bits 16-22") << 18 << 10 << 7 << 100u << true << 0xFFFFFFFFu << 0xFFE4FFFFu;
    QTest::newRow("whole word") << 10 << 1 << 32 << 0x12345678u << true << 0xFFFFFFFFu << 0x12345678u;
}

void PartyRecordTest::setDecReplacesOnlyItsField()
{
    QFETCH(int, selector);
    QFETCH(int, start);
    QFETCH(int, width);
    QFETCH(quint32, value);
    QFETCH(bool, inBits);
    QFETCH(quint32, before);
    QFETCH(quint32, after);

    // PID 0, OT ID 0: the words lie plain in selector order.
    StateFixture fixture;
    fixture.putNumber(kSlot + kData + 4 * (selector - 9), 4, before);
    const WorkFile work = workFor(fixture);
    PartyRecord(work, kSlot).SetDec(selector, start, width, value, inBits);
    QByteArray expected(4, '\0');
    for (int i = 0; i < 4; ++i)
        expected[i] = char((after >> (8 * i)) & 0xFF);
    QCOMPARE(bytes(work).mid(kSlot + kData + 4 * (selector - 9), 4).toHex(), expected.toHex());
}

void PartyRecordTest::headerWordsAreReadPlain()
{
    StateFixture fixture;
    fixture.put(kSlot + 4, QByteArray::fromHex("39300100")); // TID 12345, SID 1
    const WorkFile work = workFor(fixture);
    QCOMPARE(PartyRecord(work, kSlot).GetDec(2), 0x00013039u);
}

void PartyRecordTest::readPastTheEndThrows()
{
    StateFixture fixture;
    const WorkFile work = workFor(fixture);
    const PartyRecord tooLate(work, StateFixture::kSize - 50);
    bool thrown = false;
    try {
        tooLate.GetDec(20);
    } catch (const orvelink::FieldError &error) {
        thrown = true;
        QCOMPARE(error.message(), QStringLiteral("Lecture au-delà de la fin de fichier"));
    }
    QVERIFY(thrown);
}

QTEST_GUILESS_MAIN(PartyRecordTest)
#include "PartyRecordTest.moc"

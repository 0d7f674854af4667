// The defeated-trainer flags: bit order and trainers that share a name.
#include "core/world/DefeatedTrainers.h"
#include "support/StateFixture.h"

#include <QTest>

using namespace orvelink;

namespace {

constexpr qint64 kFirst = 192467;
// 87 bytes hold 696 flag bits, one for each index from 0 to 695.
constexpr int kBytes = 87;

} // namespace

// One name can stand for several entries, so writing it can set several flags, and reading gives a
// name back once per set flag.
class DefeatedTrainersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesSetTheirFlags_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("count");
        // Index 46: byte 192467 + 46 / 8, mask 0x80 >> (46 % 8).
        QTest::newRow("Aroma Rose (3)") << QStringList{QStringLiteral("Aroma Rose (3)")} << 192472 << 0x02 << 1;
        // The two nameless entries, indexes 688 and 689.
        QTest::newRow("empty name") << QStringList{QString()} << 192553 << 0xC0 << 2;
        // Offset -1 skips the byte check: these eight flags are judged by their number and by
        // reading them back.
        QTest::newRow("shared name") << QStringList{QStringLiteral("Sbire Team (inutilisé)")} << -1 << 0 << 8;
    }
    void namesSetTheirFlags()
    {
        QFETCH(QStringList, names);
        QFETCH(int, offset);
        QFETCH(int, value);
        QFETCH(int, count);
        // Bits set before the change that the names do not hold are cleared.
        GameState state;
        // Starting from all ones shows that the write replaces the whole block instead of adding
        // to it. The 0x5A just behind the block must survive.
        StateFixture().put(kFirst, QByteArray(kBytes, '\xFF')).putByte(kFirst + kBytes, 0x5A).load(state);
        defeated::writeNames(state, names);
        const QByteArray flags = state.bytes().mid(kFirst, kBytes + 1);
        QCOMPARE(StateFixture::setBits(flags.left(kBytes)), count);
        QCOMPARE(static_cast<quint8>(flags[kBytes]), quint8(0x5A));
        if (offset >= 0)
            QCOMPARE(static_cast<quint8>(flags[offset - kFirst]), quint8(value));

        // Read back: one entry per set flag.
        const QStringList back = defeated::readNames(state);
        QCOMPARE(back.size(), count);
        // Sets drop repeats, so eight equal names match the single name given; the size check
        // before this one is what counts them.
        QCOMPARE(QSet<QString>(back.cbegin(), back.cend()), QSet<QString>(names.cbegin(), names.cend()));

        // An empty list is a valid input and clears the whole block.
        defeated::writeNames(state, {});
        QCOMPARE(state.bytes().mid(kFirst, kBytes), QByteArray(kBytes, '\0'));
    }

    void readFollowsTheBitOrder()
    {
        GameState state;
        // The byte is set by hand, so readNames is tested without writeNames: mask 0x02 in the
        // sixth byte is index 5 * 8 + 6 = 46.
        StateFixture().putByte(192472, 0x02).load(state);
        QCOMPARE(defeated::readNames(state), QStringList{QStringLiteral("Aroma Rose (3)")});
    }
};

QTEST_GUILESS_MAIN(DefeatedTrainersTest)
#include "DefeatedTrainersTest.moc"

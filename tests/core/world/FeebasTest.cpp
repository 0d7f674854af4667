// The Feebas tile lookup on small tile files written here, the marker placement and the
// identifier the state keeps.
#include "core/state/FieldError.h"
#include "core/state/GameState.h"
#include "core/world/FeebasTiles.h"
#include "support/StateFixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace orvelink;

namespace {

// Packs x into the high byte and y into the low one: (18, 0) is 0x1200 and (8, 94) is 0x085E. Both
// must stay below 256, as a larger y would run into x.
quint16 tile(int x, int y)
{
    return static_cast<quint16>(x << 8 | y);
}

} // namespace

// BarpauDraw reads packed 9-bit values, six for each number, so a value starts at bit 9 * (6 *
// number + index). Values 4 and 447 are the first and last that give a tile; 3 and 448, just
// outside, give kNoTile.
class FeebasTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The file name is fixed, so a path returned by an earlier call leads to the bytes of the
    // latest one.
    QString tileFile(const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("Hinbasu.sid"));
        StateFixture::writeFile(path, bytes);
        return path;
    }

private Q_SLOTS:
    void valueOfNumberZeroIndexZero_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("result");
        QTest::newRow("0") << 0 << int(feebas::kNoTile);
        QTest::newRow("3") << 3 << int(feebas::kNoTile);
        QTest::newRow("4: first water tile") << 4 << int(tile(18, 0));
        QTest::newRow("5: second water tile") << 5 << int(tile(18, 1));
        QTest::newRow("447: last water tile") << 447 << int(tile(8, 94));
        QTest::newRow("448: beyond the map") << 448 << int(feebas::kNoTile);
        QTest::newRow("511") << 511 << int(feebas::kNoTile);
    }
    void valueOfNumberZeroIndexZero()
    {
        QFETCH(int, value);
        QFETCH(int, result);
        // The top 9 bits of the first two bytes.
        QByteArray bytes(2, '\0');
        // The highest bit comes first: 447 becomes 0xDF 0x80, its lowest bit moving to the top of
        // the second byte.
        bytes[0] = char(value >> 1);
        bytes[1] = char((value & 1) << 7);
        QCOMPARE(int(feebas::BarpauDraw(tileFile(bytes), 0, 0)), result);
    }

    void valuesFollowEachOtherWithoutGaps()
    {
        // Number 0 index 5 (bits 45-53) holds 5; number 1 index 0 (bits 54-62: byte 6 shifted
        // right by 1) holds 4; everything else 0.
        const QString path = tileFile(QByteArray("\x02\x00\x00\x00\x00\x00\x14\x08", 8));
        QCOMPARE(feebas::BarpauDraw(path, 0, 0), tile(18, 0));
        // These four values are 0, so they lie below the first tile value.
        for (int index = 1; index <= 4; ++index)
            QCOMPARE(feebas::BarpauDraw(path, 0, index), feebas::kNoTile);
        // The value spans two bytes: 000 from the end of byte 5 and 000101 from the top of 0x14
        // make 5.
        QCOMPARE(feebas::BarpauDraw(path, 0, 5), tile(18, 1));
        // The last two bits of 0x14, 00, and the top seven of 0x08, 0000100, make 4.
        QCOMPARE(feebas::BarpauDraw(path, 1, 0), tile(18, 0));
        // Number 1 index 1 needs bytes 7 and 8: the file ends first.
        QVERIFY_THROWS_EXCEPTION(FieldError, feebas::BarpauDraw(path, 1, 1));
    }

    void missingFileGivesNoTile()
    {
        // An absent file is an ordinary answer, while a file that ends inside a value throws
        // FieldError.
        QCOMPARE(feebas::BarpauDraw(m_dir.filePath(QStringLiteral("absent.sid")), 0, 0), feebas::kNoTile);
    }

    // Two bytes, little-endian, at 199401; a value beyond them is limited, not wrapped.
    void identifierIsLimitedToTwoBytes_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("stored");
        // 23100 is 0x5A3C, so 3c comes first.
        QTest::newRow("23100") << 23100 << QByteArray::fromHex("3c5a");
        QTest::newRow("65535") << 65535 << QByteArray::fromHex("ffff");
        QTest::newRow("65536 limited") << 65536 << QByteArray::fromHex("ffff");
        QTest::newRow("-1 limited") << -1 << QByteArray::fromHex("0000");
    }
    void identifierIsLimitedToTwoBytes()
    {
        QFETCH(int, value);
        QFETCH(QByteArray, stored);
        GameState state;
        // The outer bytes aa and bb are neighbours that the write must leave alone.
        StateFixture().put(199400, QByteArray::fromHex("aa1111bb")).load(state);
        feebas::writeIdentifier(state, value);
        QCOMPARE(state.bytes().mid(199400, 4).toHex(),
                 (QByteArray::fromHex("aa") + stored + QByteArray::fromHex("bb")).toHex());
        QCOMPARE(feebas::readIdentifier(state), qBound(0, value, 65535));
    }

    void markerPositions()
    {
        // Both points fit 16 * x + 2 and 16 * y + 28: 16 * 18 + 2 = 290 and 16 * 94 + 28 = 1532.
        QCOMPARE(feebas::markerPosition(tile(18, 0)), std::optional<QPoint>(QPoint(290, 28)));
        QCOMPARE(feebas::markerPosition(tile(8, 94)), std::optional<QPoint>(QPoint(130, 1532)));
        // Without a tile the result is an empty optional, not a point at the origin.
        QVERIFY(!feebas::markerPosition(feebas::kNoTile));
    }
};

QTEST_GUILESS_MAIN(FeebasTest)
#include "FeebasTest.moc"

// The data directory the build draws beside the program: the Feebas tile file follows the
// game's rule, every picture decodes through the editor's own loaders at its size, and the
// Spinda pictures keep the colour contract of the preview.
#include "core/state/DataDirectory.h"
#include "core/state/Pictures.h"
#include "core/world/FeebasTiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTest>

#include <array>

using namespace orvelink;

class DataDirectoryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tileFileHoldsTheGamesSixValues_data();
    void tileFileHoldsTheGamesSixValues();
    void everyValueNamesAWaterTile();
    void picturesDecodeAtTheirSize_data();
    void picturesDecodeAtTheirSize();
    void everySpeciesAndUnownFormHasAPicture();
    void spindaBodyUsesExactlyTheThreeBodyColours();
    void spindaSpotsFallOnTheBody_data();
    void spindaSpotsFallOnTheBody();

private:
    DataDirectory m_data{QString()};
    QByteArray m_tiles;
};

namespace {

constexpr QRgb kBody[3] = {0xC0B080, 0xE0D0A0, 0xF0E0A8};

bool isBody(QRgb pixel)
{
    const QRgb rgb = pixel & 0xFFFFFF;
    return rgb == kBody[0] || rgb == kBody[1] || rgb == kBody[2];
}

// The nine bits at bit position p, most significant first.
int nineBits(const QByteArray &bytes, qint64 p)
{
    int value = 0;
    for (qint64 bit = p; bit < p + 9; ++bit)
        value = value * 2 + ((static_cast<unsigned char>(bytes[bit / 8]) >> (7 - bit % 8)) & 1);
    return value;
}

} // namespace

void DataDirectoryTest::initTestCase()
{
    m_data = DataDirectory(QCoreApplication::applicationDirPath());
    QFile file(m_data.feebasTiles());
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(m_data.feebasTiles()));
    m_tiles = file.readAll();
}

void DataDirectoryTest::tileFileHoldsTheGamesSixValues_data()
{
    // Worked out from the rule: state = state * 1103515245 + 12345 (mod 2^32), value =
    // (state >> 16) mod 447 with 0 counting as 447, values 1 to 3 drawn again.
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<int>>("values");
    // First state 12345: 12345 >> 16 = 0, so 447. Next state D3DC167E: D3DC = 54236 = 121 x 447 + 149.
    QTest::newRow("0") << 0 << QList<int>{447, 149, 291, 351, 369, 78};
    // 1 x 1103515245 + 12345 = 41C67EA6: 41C6 = 16838 = 37 x 447 + 299.
    QTest::newRow("1") << 1 << QList<int>{299, 84, 279, 219, 345, 400};
    // Starts where identifier 0 stands after its first draw: its values shifted by one.
    QTest::newRow("12345") << 12345 << QList<int>{149, 291, 351, 369, 78, 400};
    // The fourth draw gives 3, which is no tile: it is drawn again.
    QTest::newRow("34, a draw rejected") << 34 << QList<int>{385, 151, 96, 9, 165, 383};
    // The last record ends the file.
    QTest::newRow("65535") << 65535 << QList<int>{109, 132, 61, 106, 386, 99};
}

void DataDirectoryTest::tileFileHoldsTheGamesSixValues()
{
    QFETCH(int, number);
    QFETCH(QList<int>, values);
    QCOMPARE(m_tiles.size(), qsizetype(442368));
    for (int i = 0; i < 6; ++i) {
        const qint64 p = qint64(number) * 54 + 9 * i;
        QCOMPARE(nineBits(m_tiles, p), values[i]);
        // The page reads the same value through its two-byte lookup.
        QCOMPARE(feebas::tileValue(m_tiles.mid(p / 8, 2), number, i), values[i]);
    }
}

void DataDirectoryTest::everyValueNamesAWaterTile()
{
    // Every stored value is a tile of the map (4 to 447), so a marker always lands on water.
    for (int number = 0; number < 65536; ++number) {
        for (int i = 0; i < 6; ++i) {
            const int value = nineBits(m_tiles, qint64(number) * 54 + 9 * i);
            if (value < 4 || value > 447)
                QFAIL(qPrintable(QStringLiteral("identifier %1, tile %2: value %3").arg(number).arg(i).arg(value)));
        }
    }
}

void DataDirectoryTest::picturesDecodeAtTheirSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("no species") << m_data.speciesPicture(0) << QSize(64, 64);
    QTest::newRow("Pikachu") << m_data.speciesPicture(25) << QSize(64, 64);
    QTest::newRow("Deoxys") << m_data.speciesPicture(386) << QSize(64, 64);
    QTest::newRow("Unown A") << m_data.unownPicture(QLatin1Char('A')) << QSize(64, 64);
    QTest::newRow("Unown !") << m_data.unownPicture(QChar(0xA1)) << QSize(64, 64);
    QTest::newRow("Unown ?") << m_data.unownPicture(QChar(0xBF)) << QSize(64, 64);
    QTest::newRow("Spinda") << m_data.spindaBase() << QSize(64, 64);
    QTest::newRow("Route 119") << m_data.feebasMap() << QSize(624, 1588);
    QTest::newRow("bag page") << m_data.bagPicture() << QSize(160, 96);
    QTest::newRow("about background") << m_data.aboutBackground() << QSize(409, 204);
}

void DataDirectoryTest::picturesDecodeAtTheirSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    const pictures::Loaded loaded = pictures::load(path);
    QVERIFY2(loaded.error.isEmpty(), qPrintable(loaded.error));
    QCOMPARE(loaded.image.size(), size);
}

void DataDirectoryTest::everySpeciesAndUnownFormHasAPicture()
{
    QStringList paths;
    for (int national = 0; national <= 386; ++national)
        paths << m_data.speciesPicture(national);
    for (const QChar letter : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ¡¿"))
        paths << m_data.unownPicture(letter);
    for (const QString &path : paths) {
        const pictures::Loaded loaded = pictures::load(path);
        QVERIFY2(!loaded.image.isNull(), qPrintable(path + QLatin1Char(' ') + loaded.error));
        // Drawn on a transparent background, so the page's colour shows around the shape.
        QVERIFY2(qAlpha(loaded.image.pixel(0, 0)) == 0, qPrintable(path));
    }
}

void DataDirectoryTest::spindaBodyUsesExactlyTheThreeBodyColours()
{
    const QImage base = pictures::load(m_data.spindaBase()).image;
    QCOMPARE(base.size(), QSize(64, 64));
    QSet<QRgb> seen;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const QRgb p = base.pixel(x, y) & 0xFFFFFF;
            seen.insert(p);
            // A colour just beside a body colour would be a blended edge the preview cannot spot.
            for (const QRgb body : kBody) {
                const bool near = qAbs(qRed(p) - qRed(body)) <= 12 && qAbs(qGreen(p) - qGreen(body)) <= 12 &&
                                  qAbs(qBlue(p) - qBlue(body)) <= 12;
                if (near && p != body)
                    QFAIL(qPrintable(
                        QStringLiteral("pixel %1,%2 is %3, almost a body colour").arg(x).arg(y).arg(p, 6, 16)));
            }
        }
    }
    for (const QRgb body : kBody)
        QVERIFY2(seen.contains(body), qPrintable(QString::number(body, 16)));
    // Background and outline are not body colours.
    QVERIFY(!isBody(base.pixel(0, 0)));
    QVERIFY(!isBody(base.pixel(0, 63)));
}

void DataDirectoryTest::spindaSpotsFallOnTheBody_data()
{
    QTest::addColumn<quint32>("pid");
    QTest::newRow("00000000") << 0x00000000U;
    QTest::newRow("FFFFFFFF") << 0xFFFFFFFFU;
    QTest::newRow("8F3A61C4") << 0x8F3A61C4U;
}

void DataDirectoryTest::spindaSpotsFallOnTheBody()
{
    QFETCH(quint32, pid);
    const QImage base = pictures::load(m_data.spindaBase()).image;
    // Spot k's corner: a fixed offset plus one hexadecimal digit of the personality value.
    const std::array<QPoint, 4> corners = {
        QPoint(26 + int((pid >> 24) & 15), 25 + int((pid >> 28) & 15)),
        QPoint(14 + int((pid >> 16) & 15), 24 + int((pid >> 20) & 15)),
        QPoint(32 + int((pid >> 8) & 15), 7 + int((pid >> 12) & 15)),
        QPoint(8 + int(pid & 15), 6 + int((pid >> 4) & 15)),
    };
    const QRgb background = base.pixel(0, 0);
    for (int k = 1; k <= 4; ++k) {
        const pictures::Loaded spot = pictures::load(m_data.spindaSpot(k));
        QVERIFY2(!spot.image.isNull(), qPrintable(m_data.spindaSpot(k) + spot.error));
        int black = 0;
        int onBody = 0;
        int outside = 0;
        for (int y = 0; y < spot.image.height(); ++y) {
            for (int x = 0; x < spot.image.width(); ++x) {
                if ((spot.image.pixel(x, y) & 0xFFFFFF) != 0)
                    continue;
                ++black;
                const QPoint at = corners[size_t(k - 1)] + QPoint(x, y);
                if (!base.rect().contains(at) || base.pixel(at) == background)
                    ++outside;
                else if (isBody(base.pixel(at)))
                    ++onBody;
            }
        }
        // A spot shows as a real patch: it lies on the body, apart from what the eyes or the
        // outline keep, and hardly spills over the background.
        QVERIFY2(black >= 40, qPrintable(QStringLiteral("spot %1 has %2 black pixels").arg(k).arg(black)));
        QVERIFY2(onBody * 5 >= black * 2 && outside * 10 <= black,
                 qPrintable(QStringLiteral("spot %1: %2 of %3 pixels on the body, %4 outside")
                                .arg(k)
                                .arg(onBody)
                                .arg(black)
                                .arg(outside)));
    }
}

QTEST_GUILESS_MAIN(DataDirectoryTest)
#include "DataDirectoryTest.moc"

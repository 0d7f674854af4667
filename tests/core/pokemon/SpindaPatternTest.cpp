/*
 * Checks how a personality value places and recolours Spinda's spots, and which letter and picture
 * file it gives an Unown. Small bitmaps made in memory are painted and compared pixel by pixel
 * with a result worked out separately, with alpha masked off. The file test builds its picture
 * folder step by step in a temporary directory, so its checks depend on their order: no folder,
 * one spot missing, complete, then a broken base.
 */
#include "core/pokemon/SpindaPattern.h"
#include "core/state/DataDirectory.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace orvelink;

namespace {

// Each body colour is replaced by the spot colour of the same number; a base pixel of another
// colour stays as it is under a spot.
constexpr QRgb kBody1 = 0xFFC0B080, kSpot1 = 0xFFB05828;
constexpr QRgb kBody2 = 0xFFE0D0A0, kSpot2 = 0xFFD86838;
constexpr QRgb kBody3 = 0xFFF0E0A8, kSpot3 = 0xFFD88848;
constexpr QRgb kOutline = 0xFF000000;
constexpr QRgb kBlack = 0xFF000000;
// One step of red away from black, to show that only exact black in a spot bitmap paints.
constexpr QRgb kNearBlack = 0xFF010000;

QImage filled(int width, int height, QRgb colour)
{
    // A new QImage holds uninitialised pixels, so the fill has to come before any use.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

class SpindaPatternTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the _data slot first, then its partner once per row; column names and types
    // must match the QFETCH lines.
    void spotOrigins_data();
    void spotOrigins();
    void recolouring();
    void overlappingSpotsAndEdges();
    void files();
    void unownForm_data();
    void unownForm();
};

// An origin is a fixed point plus one byte of the value, the highest byte for spot 1: low nibble
// added to x, high nibble to y. In 12345678 spot 2 takes 0x34, so 14 + 4 = 18 and 24 + 3 = 27.
void SpindaPatternTest::spotOrigins_data()
{
    QTest::addColumn<quint32>("pid");
    QTest::addColumn<QList<QPoint>>("origins");
    QTest::newRow("00000000") << 0x00000000u << QList<QPoint>{{26, 25}, {14, 24}, {32, 7}, {8, 6}};
    QTest::newRow("FFFFFFFF") << 0xFFFFFFFFu << QList<QPoint>{{41, 40}, {29, 39}, {47, 22}, {23, 21}};
    // Every digit different, so a swapped nibble shows.
    QTest::newRow("12345678") << 0x12345678u << QList<QPoint>{{28, 26}, {18, 27}, {38, 12}, {16, 13}};
}

void SpindaPatternTest::spotOrigins()
{
    QFETCH(quint32, pid);
    QFETCH(QList<QPoint>, origins);
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(spinda::spotOrigin(k, pid), origins.at(k - 1));
}

// One black spot pixel per spot, each over a different colour; the spots' other pixel is near black.
void SpindaPatternTest::recolouring()
{
    QImage base = filled(64, 64, kBody1);
    base.setPixel(14, 24, kBody2); // under spot 2
    base.setPixel(32, 7, kBody3);  // under spot 3
    base.setPixel(8, 6, kOutline); // under spot 4
    QImage spot = filled(2, 1, kBlack);
    spot.setPixel(1, 0, kNearBlack);

    const QImage painted = spinda::paint(base, {spot, spot, spot, spot}, 0x00000000);

    // Pixel 8,6 gets no new colour below: spot 4 lies on the outline, which must survive.
    QImage expected = base.convertToFormat(QImage::Format_ARGB32);
    expected.setPixel(26, 25, kSpot1);
    expected.setPixel(14, 24, kSpot2);
    expected.setPixel(32, 7, kSpot3);
    QCOMPARE(painted.size(), QSize(64, 64));
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            QVERIFY2((painted.pixel(x, y) & RGB_MASK) == (expected.pixel(x, y) & RGB_MASK),
                     qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
    }
}

// Spots of 20 x 20 at FFFFFFFF overlap one another and run past the right and bottom edges.
void SpindaPatternTest::overlappingSpotsAndEdges()
{
    const QImage base = filled(64, 64, kBody1);
    const QImage spot = filled(20, 20, kBlack);
    const QImage painted = spinda::paint(base, {spot, spot, spot, spot}, 0xFFFFFFFF);

    // Only the third area leaves the image: it spans columns 47 to 66, and 64 to 66 have no pixel.
    // Where areas overlap the colour is still kSpot1, as a pixel already recoloured must not
    // change again.
    const QRect areas[] = {{41, 40, 20, 20}, {29, 39, 20, 20}, {47, 22, 20, 20}, {23, 21, 20, 20}};
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            bool under = false;
            for (const QRect &area : areas)
                under = under || area.contains(x, y);
            QCOMPARE(painted.pixel(x, y) & RGB_MASK, (under ? kSpot1 : kBody1) & RGB_MASK);
        }
    }
}

void SpindaPatternTest::files()
{
    QTemporaryDir dir;
    const DataDirectory data(dir.path());

    // Must run before mkpath: an absent folder has its own status, distinct from a failure to read
    // a file inside it.
    QCOMPARE(spinda::paintFromFiles(data, 0).status, spinda::Painted::Status::NoDirectory);

    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("PkMnPics/Spinda")));
    QVERIFY(filled(64, 64, kBody2).save(data.spindaBase(), "BMP"));
    for (int k = 1; k <= 3; ++k)
        QVERIFY(filled(1, 1, kBlack).save(data.spindaSpot(k), "BMP"));

    // A spot bitmap missing from an existing folder is reported, naming the file.
    spinda::Painted painted = spinda::paintFromFiles(data, 0);
    QCOMPARE(painted.status, spinda::Painted::Status::Failed);
    QVERIFY2(painted.error.contains(QStringLiteral("spot4.bmp")), qPrintable(painted.error));
    QVERIFY(painted.error.startsWith(QStringLiteral("Impossible")));

    QVERIFY(filled(1, 1, kBlack).save(data.spindaSpot(4), "BMP"));
    painted = spinda::paintFromFiles(data, 0);
    QCOMPARE(painted.status, spinda::Painted::Status::Ok);
    QCOMPARE(painted.image.pixel(26, 25) & RGB_MASK, kSpot2 & RGB_MASK);
    QCOMPARE(painted.image.pixel(8, 6) & RGB_MASK, kSpot2 & RGB_MASK);
    // The neighbour of spot 4's single pixel keeps the body colour.
    QCOMPARE(painted.image.pixel(9, 6) & RGB_MASK, kBody2 & RGB_MASK);

    // A base that is no picture is reported with the decoder's reason.
    QFile broken(data.spindaBase());
    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("BM pas une image");
    // Closing flushes the text to disk before paintFromFiles reads it.
    broken.close();
    painted = spinda::paintFromFiles(data, 0);
    QCOMPARE(painted.status, spinda::Painted::Status::Failed);
    QVERIFY2(painted.error.contains(QStringLiteral("spinda.bmp")), qPrintable(painted.error));
}

// The number joins the two low bits of each byte, highest byte first: 0x00010202 gives 0, 1, 2, 2,
// so 16 + 8 + 2 = 26. The number column holds it before the reduction modulo 28, the file column
// follows from it after.
void SpindaPatternTest::unownForm_data()
{
    QTest::addColumn<quint32>("pid");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("file");
    QTest::newRow("0: A") << 0x00000000u << 0 << "A.gif";
    QTest::newRow("26: !") << 0x00010202u << 26 << QString::fromUtf8("¡.gif");
    QTest::newRow("27: ?") << 0x00010203u << 27 << QString::fromUtf8("¿.gif");
    QTest::newRow("64 mod 28 = 8: I") << 0x01000000u << 64 << "I.gif";
    QTest::newRow("255 mod 28 = 3: D") << 0x03030303u << 255 << "D.gif";
    QTest::newRow("high bits of each byte ignored") << 0xFCFCFCFCu << 0 << "A.gif";
}

void SpindaPatternTest::unownForm()
{
    QFETCH(quint32, pid);
    QFETCH(int, number);
    QFETCH(QString, file);
    QCOMPARE(unown::letterNumber(pid), number);
    const DataDirectory data(QStringLiteral("/prog"));
    QCOMPARE(unown::formPicture(data, pid), QStringLiteral("/prog/PkMnPics/Unown/") + file);
}

QTEST_GUILESS_MAIN(SpindaPatternTest)
#include "SpindaPatternTest.moc"

/*
 * Round-trips small images made in memory through the PNG, BMP, GIF and JPEG encoders and back
 * through the shared decoder, then compares pixels. How strict the comparison is depends on what
 * the format can keep: exact for PNG, BMP and a GIF of few colours, within a tolerance for a
 * crowded GIF and for JPEG. Each test builds its own image, so they can run in any order.
 */
#include "PictureWriters.h"
#include "core/state/Pictures.h"

#include <QTest>

using namespace orvelink;

class PictureWritersTest : public QObject
{
    Q_OBJECT

private slots:
    void losslessFormatsKeepEveryPixel_data();
    void losslessFormatsKeepEveryPixel();
    void gifKeepsTransparencyAndExactColours();
    void gifWithTooManyColoursStaysClose();
    void jpegDecodesNearTheOriginal();
};

namespace {

// Three solid colours in stripes, a lone odd pixel, and a transparent corner when asked.
QImage sample(bool transparentCorner)
{
    QImage image(7, 5, QImage::Format_ARGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            image.setPixel(x, y, y < 2 ? 0xFFC0B080 : (y < 4 ? 0xFFE0D0A0 : 0xFFF0E0A8));
    image.setPixel(6, 4, 0xFF010203);
    if (transparentCorner)
        image.setPixel(0, 0, 0x00000000);
    return image;
}

} // namespace

// Qt Test pairs this table with the test by the _data suffix, and QFETCH must repeat the column
// names and types.
void PictureWritersTest::losslessFormatsKeepEveryPixel_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("alpha");
    QTest::newRow("png, opaque") << "png" << false;
    QTest::newRow("png, with alpha") << "png" << true;
    QTest::newRow("bmp") << "bmp" << false;
}

void PictureWritersTest::losslessFormatsKeepEveryPixel()
{
    QFETCH(QString, format);
    QFETCH(bool, alpha);
    const QImage original = sample(alpha);
    // Whatever is not "png" goes to the BMP encoder, so a row for another format needs its own
    // branch here.
    const QByteArray bytes = format == "png" ? pictures::encodePng(original) : pictures::encodeBmp(original);
    QVERIFY(!bytes.isEmpty());
    const pictures::Loaded loaded = pictures::decode(bytes, format);
    QVERIFY2(loaded.error.isEmpty(), qPrintable(loaded.error));
    QCOMPARE(loaded.image.size(), QSize(7, 5));
    // pixel() gives ARGB whatever the image's storage format, so the decoder may return another
    // format than the original's.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            QCOMPARE(loaded.image.pixel(x, y), original.pixel(x, y));
}

void PictureWritersTest::gifKeepsTransparencyAndExactColours()
{
    const QImage original = sample(true);
    const pictures::Loaded loaded = pictures::decode(pictures::encodeGif(original), QStringLiteral("gif"));
    QVERIFY2(loaded.error.isEmpty(), qPrintable(loaded.error));
    QCOMPARE(loaded.image.size(), QSize(7, 5));
    // Only alpha is compared here, as a fully transparent pixel shows no colour. The corner
    // replaces a first-stripe pixel, so that stripe is read at (1, 0).
    QCOMPARE(qAlpha(loaded.image.pixel(0, 0)), 0);
    QCOMPARE(loaded.image.pixel(1, 0), 0xFFC0B080);
    QCOMPARE(loaded.image.pixel(3, 2), 0xFFE0D0A0);
    QCOMPARE(loaded.image.pixel(0, 4), 0xFFF0E0A8);
    QCOMPARE(loaded.image.pixel(6, 4), 0xFF010203);
}

void PictureWritersTest::gifWithTooManyColoursStaysClose()
{
    // 64 x 64 distinct colours: far beyond one palette.
    QImage original(64, 64, QImage::Format_RGB32);
    // Red and green alone make each pixel unique, and blue peaks at (63 + 63) * 2 = 252, so no
    // channel overflows.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            original.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) * 2));
    const pictures::Loaded loaded = pictures::decode(pictures::encodeGif(original), QStringLiteral("gif"));
    QVERIFY2(loaded.error.isEmpty(), qPrintable(loaded.error));
    QCOMPARE(loaded.image.size(), QSize(64, 64));
    for (const QPoint at : {QPoint(0, 0), QPoint(63, 0), QPoint(0, 63), QPoint(63, 63), QPoint(20, 41)}) {
        const QRgb a = original.pixel(at);
        const QRgb b = loaded.image.pixel(at);
        // The limit holds per channel: (20, 41) starts as 80, 164, 122, so a red from 64 to 96
        // passes.
        QVERIFY2(qAbs(qRed(a) - qRed(b)) <= 16 && qAbs(qGreen(a) - qGreen(b)) <= 16 && qAbs(qBlue(a) - qBlue(b)) <= 16,
                 qPrintable(QStringLiteral("%1,%2: %3 became %4").arg(at.x()).arg(at.y()).arg(a, 8, 16).arg(b, 8, 16)));
    }
}

void PictureWritersTest::jpegDecodesNearTheOriginal()
{
    QImage original(40, 24, QImage::Format_RGB32);
    // A flat colour has no edges to blur, which allows the tight limit of 6 below. Red and blue
    // lie 176 apart, so swapped channels would fail.
    original.fill(qRgb(0x30, 0x60, 0xE0));
    const pictures::Loaded loaded = pictures::decode(pictures::encodeJpeg(original), QStringLiteral("jpg"));
    QVERIFY2(loaded.error.isEmpty(), qPrintable(loaded.error));
    QCOMPARE(loaded.image.size(), QSize(40, 24));
    const QRgb centre = loaded.image.pixel(20, 12);
    QVERIFY(qAbs(qRed(centre) - 0x30) <= 6 && qAbs(qGreen(centre) - 0x60) <= 6 && qAbs(qBlue(centre) - 0xE0) <= 6);
}

// No GUI application is created; QImage works without one.
QTEST_GUILESS_MAIN(PictureWritersTest)
#include "PictureWritersTest.moc"

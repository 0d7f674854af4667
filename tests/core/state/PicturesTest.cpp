/*
 * Checks picture loading from files and from bytes in memory, and the three outcomes a caller must
 * tell apart: an image, an error text, or neither. The format rows build small pictures with Qt's
 * own writers, write them under a temporary folder and load them back by path. The GIF is spelled
 * out byte by byte instead and handed straight to the decoder with its format name. Broken files
 * must give a null image and an error that names the path.
 */
#include "core/state/Pictures.h"
#include "support/StateFixture.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace orvelink;

namespace {
// A 16 x 8 white picture whose left half is red, written by Qt's own writers.
QByteArray sample(const char *format)
{
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A format Qt cannot write leaves the bytes empty, which callers have to allow for. Quality
    // 100 keeps the JPEG's colours close to the original.
    image.save(&buffer, format, 100);
    return bytes;
}
} // namespace

// One folder serves the whole run and files stay in it between rows, so no row may ever write
// absent.gif.
class PicturesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void decodesEachFormat_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("png") << QStringLiteral("a.png") << sample("PNG");
        QTest::newRow("PNG upper-case suffix") << QStringLiteral("feebas.PNG") << sample("PNG");
        QTest::newRow("jpeg") << QStringLiteral("a.jpg") << sample("JPG");
        QTest::newRow("bmp") << QStringLiteral("a.bmp") << sample("BMP");
    }
    void decodesEachFormat()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        // Without this skip, a missing writer would look like a loading failure, since an empty
        // file is itself an error.
        if (bytes.isEmpty())
            QSKIP("Qt has no writer for this format here");
        const QString path = m_dir.path() + QLatin1Char('/') + name;
        StateFixture::writeFile(path, bytes);
        const pictures::Loaded loaded = pictures::load(path);
        QVERIFY2(loaded.error.isEmpty(), qPrintable(loaded.error));
        QCOMPARE(loaded.image.size(), QSize(16, 8));
        const QRgb red = loaded.image.pixel(2, 4);
        // JPEG is lossy, so colours are compared within limits, at points inside each half and
        // away from the edge at x = 8.
        QVERIFY(qRed(red) > 200 && qGreen(red) < 60 && qBlue(red) < 60);
        QVERIFY(qGreen(loaded.image.pixel(13, 4)) > 200);
    }

    void gifKeepsItsTransparentColour()
    {
        // 2 x 1 pixels: palette red, white; colour 1 transparent; LZW codes clear, 0, 1, end.
        const QByteArray gif = QByteArray::fromHex("474946383961020001008000"
                                                   "00ff0000ffffff"
                                                   "21f90401000001"
                                                   "00"
                                                   "2c000000000200010000"
                                                   "0202440a003b");
        const pictures::Loaded loaded = pictures::decode(gif, QStringLiteral("gif"));
        QVERIFY2(loaded.error.isEmpty(), qPrintable(loaded.error));
        QCOMPARE(loaded.image.size(), QSize(2, 1));
        QCOMPARE(loaded.image.pixel(0, 0), qRgb(255, 0, 0));
        // Only alpha counts here: the colour stored under a transparent pixel is left open.
        QCOMPARE(qAlpha(loaded.image.pixel(1, 0)), 0);
    }

    void missingFileIsNoError()
    {
        const pictures::Loaded loaded = pictures::load(m_dir.path() + QStringLiteral("/absent.gif"));
        QVERIFY(loaded.image.isNull());
        QVERIFY(loaded.error.isEmpty());
    }

    void undecodableFilesAreReported_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray jpeg = sample("JPG");
        // Half of the bytes keeps the JPEG's start but loses its end. With no JPEG writer, this
        // row becomes another empty file and still expects an error.
        QTest::newRow("truncated jpeg") << QStringLiteral("cut.jpg") << jpeg.left(jpeg.size() / 2);
        QTest::newRow("garbage gif") << QStringLiteral("x.gif") << QByteArrayLiteral("GIF89a garbage");
        QTest::newRow("garbage png") << QStringLiteral("x.png") << QByteArrayLiteral("\x89PNG\r\n\x1a\n....");
        // An empty file exists, so unlike a missing one it must be reported.
        QTest::newRow("empty bmp") << QStringLiteral("x.bmp") << QByteArray();
    }
    void undecodableFilesAreReported()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString path = m_dir.path() + QLatin1Char('/') + name;
        StateFixture::writeFile(path, bytes);
        const pictures::Loaded loaded = pictures::load(path);
        QVERIFY(loaded.image.isNull());
        QVERIFY(!loaded.error.isEmpty());
        QVERIFY(loaded.error.contains(path));
    }
};

// QImage needs no GUI application, so the test runs without a display.
QTEST_GUILESS_MAIN(PicturesTest)
#include "PicturesTest.moc"

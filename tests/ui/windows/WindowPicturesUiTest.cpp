// The pictures the windows carry: each is in the resources under the name the windows use,
// decodes through the editor's own loaders and has the size its window shows.
#include "core/state/Pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace orvelink;

// The first test checks that each listed picture decodes at its size; the second checks that the
// assistant's two pictures keep clear of the colour its window cuts out.
class WindowPicturesUiTest : public QObject
{
    Q_OBJECT

private slots:
    void pictureDecodesAtItsSize_data();
    void pictureDecodesAtItsSize();
    void assistantPicturesAvoidTheSeeThroughColour_data();
    void assistantPicturesAvoidTheSeeThroughColour();
};

namespace {

// Returns a missing resource as a Loaded with an error text and no image, so the calling test can
// fail with the name of the file.
pictures::Loaded loadResource(const QString &name)
{
    QFile file(QStringLiteral(":/pictures/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("missing resource ") + file.fileName()};
    // The suffix of the name tells the decoder which format to expect, so a resource must be
    // stored under the right one.
    return pictures::decode(file.readAll(), QFileInfo(name).suffix());
}

} // namespace

void WindowPicturesUiTest::pictureDecodesAtItsSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (int type = 0; type < 3; ++type)
        QTest::newRow(qPrintable(QStringLiteral("persotype%1").arg(type)))
            << QStringLiteral("persotype%1.gif").arg(type) << QSize(64, 64);
    QTest::newRow("perso") << "perso.gif" << QSize(80, 120);
    QTest::newRow("money") << "money.gif" << QSize(32, 32);
    for (int k = 1; k <= 8; ++k)
        QTest::newRow(qPrintable(QStringLiteral("badge%1").arg(k)))
            << QStringLiteral("badge%1.gif").arg(k) << QSize(32, 32);
    // The number is padded to two digits, so 1 gives "ribbon01.gif" and 12 gives "ribbon12.gif".
    for (int k = 1; k <= 12; ++k) {
        const QString name = QStringLiteral("ribbon%1.gif").arg(k, 2, 10, QLatin1Char('0'));
        QTest::newRow(qPrintable(name)) << name << QSize(32, 32);
    }
    // Counts from 0, so the rows run from "ball00.gif" to "ball10.gif", eleven pictures.
    for (int k = 0; k <= 10; ++k) {
        const QString name = QStringLiteral("ball%1.gif").arg(k, 2, 10, QLatin1Char('0'));
        QTest::newRow(qPrintable(name)) << name << QSize(56, 61);
    }
    QTest::newRow("decorations") << "decorations.jpg" << QSize(120, 90);
    QTest::newRow("professor") << "professor.gif" << QSize(73, 153);
    QTest::newRow("bubble pointer") << "bubblepointer.gif" << QSize(17, 17);
    QTest::newRow("about") << "about.bmp" << QSize(246, 184);
}

void WindowPicturesUiTest::pictureDecodesAtItsSize()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const pictures::Loaded loaded = loadResource(name);
    // Checked before the size, so a missing or unreadable picture is reported by its cause and not
    // as a wrong size.
    QVERIFY2(loaded.error.isEmpty(), qPrintable(loaded.error));
    QCOMPARE(loaded.image.size(), size);
}

void WindowPicturesUiTest::assistantPicturesAvoidTheSeeThroughColour_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("professor") << "professor.gif";
    QTest::newRow("bubble pointer") << "bubblepointer.gif";
}

void WindowPicturesUiTest::assistantPicturesAvoidTheSeeThroughColour()
{
    QFETCH(QString, name);
    const QImage image = loadResource(name).image;
    // The load error is not looked at here; a failed load shows as a null image and stops the test
    // before any pixel is read.
    QVERIFY(!image.isNull());
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // A fully transparent pixel is not drawn, so its colour does not matter.
            if (qAlpha(p) == 0)
                continue;
            ++opaque;
            // The mask drops the alpha byte. 0xC0DCC0 is the light green that the assistant's
            // window cuts away, so a pixel of that colour would become a hole in the picture.
            if ((p & 0xFFFFFF) == 0xC0DCC0)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 would be see-through").arg(x).arg(y)));
        }
    }
    // Drawn on a transparent background: something shows, the corners do not.
    QVERIFY(opaque > 0);
    // The corner read is the top right one.
    QCOMPARE(qAlpha(image.pixel(image.width() - 1, 0)), 0);
}

QTEST_MAIN(WindowPicturesUiTest)
#include "WindowPicturesUiTest.moc"

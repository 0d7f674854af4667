#include "support/UiHarness.h"
#include "ui/windows/TPreview.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

using namespace orvelink;

namespace {

constexpr QRgb kBody = 0xFFC0B080;
constexpr QRgb kSpot = 0xFFB05828;
constexpr QRgb kWhite = 0xFFFFFFFF;

// A 2 x 1 GIF whose first pixel has this colour (palette: colour, white; LZW codes clear, 0, 1, end).
QByteArray gif(QRgb colour)
{
    QByteArray bytes = QByteArray::fromHex("47494638396102000100800000");
    bytes.append(char(qRed(colour))).append(char(qGreen(colour))).append(char(qBlue(colour)));
    bytes.append(QByteArray::fromHex("ffffff2c0000000002000100000202440a003b"));
    return bytes;
}

QImage filled(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The real main window with a data directory the test fills, and a file counted as loaded.
struct Window : UiHarness
{
    Window() : UiHarness(ProgramFiles::Own) { form->editor().state.reset(StateFixture().bytes, 'E'); }
    TPreview *preview() const { return form->preview(); }
    QImage picture() const { return preview()->PkMn->pixmap().toImage(); }
    void writeSpinda(int spots) const
    {
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("PkMnPics/Spinda")));
        // The body on a white background, with a white eye inside it.
        QImage base = filled(64, 64, kWhite);
        for (int y = 1; y < 63; ++y)
            for (int x = 1; x < 63; ++x)
                base.setPixel(x, y, x == 10 && y == 10 ? kWhite : kBody);
        QVERIFY(base.save(form->editor().data.spindaBase(), "BMP"));
        for (int k = 1; k <= spots; ++k)
            QVERIFY(filled(2, 2, 0xFF000000).save(form->editor().data.spindaSpot(k), "BMP"));
    }
    void writeUnown(QChar letter, QRgb colour) const
    {
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("PkMnPics/Unown")));
        StateFixture::writeFile(form->editor().data.unownPicture(letter), gif(colour));
    }
};

} // namespace

class PreviewUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void spindaSpotsAndColourProbe();
    void unownForms_data();
    void unownForms();
    void nothingForOtherSpeciesOrBeforeALoad();
    void spindaPicturesMissing();
};

void PreviewUiTest::spindaSpotsAndColourProbe()
{
    Window window;
    window.writeSpinda(4);
    window.preview()->showFor(TPreview::kSpinda, 0xFFFFFFFF);

    QVERIFY(window.preview()->isVisible());
    QCOMPARE(modalHolding(window.form.get()), window.preview());
    QCOMPARE(window.preview()->pidText(), QStringLiteral("FFFFFFFF"));
    QVERIFY(!window.preview()->Spinda->isHidden());
    const QImage picture = window.picture();
    // Spots of 2 x 2 at (41, 40), (29, 39), (47, 22) and (23, 21).
    for (const QPoint corner : {QPoint(41, 40), QPoint(29, 39), QPoint(47, 22), QPoint(23, 21)}) {
        QCOMPARE(picture.pixel(corner) & RGB_MASK, kSpot & RGB_MASK);
        QCOMPARE(picture.pixel(corner + QPoint(1, 1)) & RGB_MASK, kSpot & RGB_MASK);
    }
    QCOMPARE(picture.pixel(40, 40) & RGB_MASK, kBody & RGB_MASK);
    // No white box: the background shows the window through, the white inside the body stays.
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(picture.pixel(63, 40)), 0);
    QCOMPARE(picture.pixel(10, 10), kWhite);

    // The probe reads blue, green, red.
    QTest::mouseClick(window.preview()->PkMn, Qt::LeftButton, {}, QPoint(41, 40));
    QCOMPARE(window.dialogs->messages.size(), 1);
    QCOMPARE(window.dialogs->lastText(), QStringLiteral("2858B0"));
    QVERIFY(window.preview()->isVisible());

    // Enter presses the default button.
    QTest::keyClick(window.preview(), Qt::Key_Return);
    QVERIFY(!window.preview()->isVisible());
    QVERIFY(!modalHolding(window.form.get()));
    QVERIFY(window.preview()->pidText().isEmpty());
}

void PreviewUiTest::unownForms_data()
{
    QTest::addColumn<quint32>("pid");
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("letter number 0: A") << 0x00000000u << QRgb(0xFF102030);
    QTest::newRow("letter number 26: !") << 0x00010202u << QRgb(0xFF405060);
    QTest::newRow("letter number 27: ?") << 0x00010203u << QRgb(0xFF708090);
}

void PreviewUiTest::unownForms()
{
    QFETCH(quint32, pid);
    QFETCH(QRgb, colour);
    Window window;
    window.writeUnown(QLatin1Char('A'), 0xFF102030);
    window.writeUnown(QChar(0xA1), 0xFF405060);
    window.writeUnown(QChar(0xBF), 0xFF708090);
    window.writeUnown(QLatin1Char('B'), 0xFFA0B0C0);

    window.preview()->showFor(TPreview::kUnown, pid);
    QVERIFY(window.preview()->isVisible());
    QVERIFY(window.preview()->Spinda->isHidden());
    QCOMPARE(window.picture().pixel(0, 0), colour);
    QVERIFY(window.dialogs->messages.isEmpty());
    // Sized to what it shows: the picture takes its own size, and without the Spinda note no
    // empty band is left between the note and the button.
    QCOMPARE(window.preview()->PkMn->size(), QSize(2, 1));
    QVERIFY(window.preview()->BtnClose->geometry().top() - window.preview()->Note->geometry().bottom() < 12);

    // A GIF holds no bitmap to probe.
    QTest::mouseClick(window.preview()->PkMn, Qt::LeftButton, {}, QPoint(0, 0));
    QCOMPARE(window.dialogs->messages.size(), 1);
    QCOMPARE(window.dialogs->messages.first().kind, Dialogs::Kind::Error);
    QCOMPARE(window.dialogs->lastText(),
             QStringLiteral("Une image ne peut être modifiée que si elle contient un bitmap"));
    QVERIFY(window.preview()->isVisible());

    // A form without its picture (letter C) keeps the picture shown before.
    QTest::mouseClick(window.preview()->BtnClose, Qt::LeftButton);
    QVERIFY(!modalHolding(window.form.get()));
    window.preview()->showFor(TPreview::kUnown, 0x00000002);
    QCOMPARE(window.picture().pixel(0, 0), colour);
    QCOMPARE(window.preview()->pidText(), QStringLiteral("00000002"));
}

void PreviewUiTest::nothingForOtherSpeciesOrBeforeALoad()
{
    Window window;
    window.writeSpinda(4);
    window.preview()->showFor(25, 0);
    QVERIFY(!window.preview()->isVisible());
    window.form->editor().state.clear();
    window.preview()->showFor(TPreview::kSpinda, 0);
    QVERIFY(!window.preview()->isVisible());
    QVERIFY(!modalHolding(window.form.get()));
    QVERIFY(window.dialogs->messages.isEmpty());
}

void PreviewUiTest::spindaPicturesMissing()
{
    Window window;
    // No Spinda folder: the window opens with nothing drawn and says nothing.
    window.preview()->showFor(TPreview::kSpinda, 0);
    QVERIFY(window.preview()->isVisible());
    QVERIFY(window.picture().isNull());
    QVERIFY(window.dialogs->messages.isEmpty());
    window.preview()->close();

    // A folder without its fourth spot: an error, and the main window is usable again.
    window.writeSpinda(3);
    window.preview()->showFor(TPreview::kSpinda, 0);
    QVERIFY(!window.preview()->isVisible());
    QVERIFY(!modalHolding(window.form.get()));
    QCOMPARE(window.dialogs->messages.size(), 1);
    QCOMPARE(window.dialogs->messages.first().kind, Dialogs::Kind::Error);
    QVERIFY(window.dialogs->lastText().contains(QStringLiteral("spot4.bmp")));
    QVERIFY(window.preview()->pidText().isEmpty());
}

QTEST_MAIN(PreviewUiTest)
#include "PreviewUiTest.moc"

// The pictures of the data directory: one per species, the 28 Unown forms, Spinda's base and
// spots, the bag page's picture and the about window's background.
#include "Art.h"
#include "Generators.h"

#include "PictureWriters.h"
#include "core/data/Vocabulary.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

#include <array>

namespace {

// ---- Species ---------------------------------------------------------------------------

QPainterPath speciesShape(int national)
{
    // The box leaves a 2-pixel margin in the 64 by 64 canvas, so the 2-pixel outline, half of
    // which falls outside the path, is not cut off at the border. Its centre is (32, 32).
    const QRectF box(2, 2, 60, 60);
    const QPointF c = box.center();
    QPainterPath path;
    // The remainder picks the outline, so consecutive numbers never share one: 252 gives 0, an
    // ellipse, 253 gives 1, a rounded square, and 255 gives 3, an octagon. For the numbers from 0
    // up, the default case is remainder 5.
    switch (national % 6) {
    case 0:
        path.addEllipse(box);
        return path;
    case 1:
        path.addRoundedRect(box.adjusted(1, 1, -1, -1), 13, 13);
        return path;
    case 2:
        return art::regularPolygon(c, 31, 6, 0);
    case 3:
        return art::regularPolygon(c, 31, 8, -22.5);
    case 4:
        // A wide pebble.
        path.addRoundedRect(QRectF(2, 5, 60, 54), 24, 22);
        return path;
    default:
        // The inner radius is close to the outer one, so the fourteen points read as a notched
        // disc that still has room for the number.
        return art::star(c, 31, 27.5, 14, -90);
    }
}

// The number only: a name would be in one language, and the pages name the species beside it.
QImage speciesPicture(int national)
{
    QImage image = art::canvas(64, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (national == 0) {
        // No species: an empty, dashed place.
        const QColor grey(0x90, 0x90, 0x98);
        p.setPen(QPen(grey, 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(4, 4, 56, 56));
        p.setPen(grey);
        p.setFont(art::font(22, true));
        p.drawText(QRectF(0, 0, 64, 64), Qt::AlignCenter, QStringLiteral("?"));
        // Painting ends before hardenEdges changes the pixels, so no painter is active on the
        // image by then.
        p.end();
        art::hardenEdges(image, grey);
        return image;
    }
    // The golden angle spreads neighbouring numbers far apart on the colour wheel.
    const QColor base = art::hsv(national * 137.508, 0.55, 0.86);
    // This dark shade of the fill, its value divided by 2.6, serves as outline, number shadow and
    // matte alike. Changing it for one use changes the others.
    const QColor edge = base.darker(260);
    const QPainterPath shape = speciesShape(national);
    // The centre lies up and left of the middle, which makes the shape look lit from that side.
    // Beyond the radius of 52 the last colour simply continues.
    QRadialGradient fill(QPointF(22, 18), 52);
    fill.setColorAt(0, base.lighter(135));
    fill.setColorAt(1, base.darker(115));
    p.setPen(QPen(edge, 2));
    p.setBrush(fill);
    p.drawPath(shape);

    // The National number, large.
    const QString number = QStringLiteral("%1").arg(national, 3, 10, QLatin1Char('0'));
    p.setFont(art::font(20, true));
    p.setPen(edge);
    // The number is drawn twice: first dark and one pixel down and to the right, then white on
    // top. The dark copy keeps the white digits legible on light fills, so the order matters.
    p.drawText(QRectF(1, 9, 64, 26), Qt::AlignCenter, number);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 8, 64, 26), Qt::AlignCenter, number);

    p.end();
    art::hardenEdges(image, edge);
    return image;
}

// ---- Unown -----------------------------------------------------------------------------

QImage unownPicture(QChar letter)
{
    QImage image = art::canvas(64, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor body(0x34, 0x34, 0x44);
    const QColor edge(0x10, 0x10, 0x18);

    QPainterPath glyph;
    // The text is laid out from a baseline origin at (0, 0), then moved so that the middle of its
    // drawn outline falls on (32, 32). Centring by outline rather than by font metrics suits
    // letters and punctuation alike.
    glyph.addText(0, 0, art::font(50, true), QString(letter));
    const QRectF bounds = glyph.boundingRect();
    glyph.translate(QPointF(32, 32) - bounds.center());

    // A soft shadow, then the letter.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawPath(glyph.translated(2, 2));
    QLinearGradient fill(0, 8, 0, 58);
    fill.setColorAt(0, body.lighter(150));
    fill.setColorAt(1, body);
    p.setPen(QPen(edge, 1.5));
    p.setBrush(fill);
    p.drawPath(glyph);

    // One eye, on the part of the letter nearest its middle where it fits inside the stroke.
    QImage mask(64, 64, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the mask must be cleared before the letter is
    // painted into it.
    mask.fill(Qt::transparent);
    {
        // The inner scope destroys this painter before the mask is read. It paints without
        // antialiasing, so each mask pixel is either fully opaque or fully transparent and the
        // test for 255 below is exact.
        QPainter m(&mask);
        m.fillPath(glyph, Qt::black);
    }
    // The coordinates are checked first because QImage::pixel must not be called with a position
    // outside the image.
    auto solid = [&mask](int x, int y) {
        return x >= 0 && y >= 0 && x < 64 && y < 64 && qAlpha(mask.pixel(x, y)) == 255;
    };
    // The centre of the letter's box is the fallback when no pixel passes the search, as with
    // strokes too thin for the eye.
    QPointF eye = glyph.boundingRect().center();
    // The start value exceeds every distance in the loops, whose largest is 28 * 28 + 29 * 29 =
    // 1625, so the first pixel that fits is accepted.
    int best = 1 << 30;
    for (int y = 4; y < 60; ++y) {
        for (int x = 4; x < 60; ++x) {
            // The target is (32, 30), slightly above the canvas centre. Squared distances are
            // enough for comparing and stay in integers.
            const int distance = (x - 32) * (x - 32) + (y - 30) * (y - 30);
            // A pixel fits when it and the pixels three away on each side, above and below are
            // inside the letter. The strict comparison keeps the first of equally near pixels: the
            // topmost, then the leftmost.
            if (distance < best && solid(x, y) && solid(x - 3, y) && solid(x + 3, y) && solid(x, y - 3) &&
                solid(x, y + 3)) {
                best = distance;
                // The half pixel moves the eye from the pixel's corner to its centre.
                eye = QPointF(x + 0.5, y + 0.5);
            }
        }
    }
    p.setPen(QPen(edge, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(eye, 4.5, 4.5);
    p.setPen(Qt::NoPen);
    p.setBrush(edge);
    p.drawEllipse(eye, 2.2, 2.2);
    p.end();
    art::hardenEdges(image, edge);
    return image;
}

// ---- Spinda ----------------------------------------------------------------------------

// The preview recolours only pixels of exactly these three colours, so the body is painted
// with them alone and without antialiasing; outline, eyes and background use other colours.
constexpr QRgb kShade = 0xC0B080;
constexpr QRgb kMain = 0xE0D0A0;
constexpr QRgb kLight = 0xF0E0A8;

// Paints the body back to front: feet, trunk, arms, ears, head, face. Each part covers some of
// those before it, so reordering the steps changes the picture. For instance, the head hides the
// lower ends of the ears.
QImage spindaBase()
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const QPen outline(QColor(0x5A, 0x3A, 0x28), 1);
    // Sets the outline and a fill for the next shapes. The shading patches switch the pen off
    // afterwards, so each outlined part has to call this again. QColor::fromRgb ignores the alpha
    // byte, which is zero in the three constants, and gives an opaque colour.
    auto part = [&](QRgb colour) {
        p.setPen(outline);
        p.setBrush(QColor::fromRgb(colour));
    };
    // Feet and body.
    part(kShade);
    p.drawEllipse(QRect(17, 55, 12, 7));
    p.drawEllipse(QRect(35, 55, 12, 7));
    part(kMain);
    p.drawEllipse(QRect(12, 32, 42, 29));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(kShade));
    p.drawEllipse(QRect(31, 43, 21, 16));
    p.setBrush(QColor::fromRgb(kLight));
    p.drawEllipse(QRect(21, 41, 19, 15));
    // Arms.
    part(kMain);
    p.drawEllipse(QRect(5, 40, 11, 8));
    p.drawEllipse(QRect(50, 40, 11, 8));
    // Ears.
    part(kMain);
    p.drawPolygon(QPolygon({QPoint(7, 20), QPoint(9, 1), QPoint(24, 11)}));
    p.drawPolygon(QPolygon({QPoint(40, 11), QPoint(55, 1), QPoint(57, 20)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(kShade));
    p.drawPolygon(QPolygon({QPoint(10, 14), QPoint(11, 5), QPoint(18, 11)}));
    p.drawPolygon(QPolygon({QPoint(46, 11), QPoint(53, 5), QPoint(54, 14)}));
    // Head, shaded towards the lower right, with a light muzzle.
    part(kMain);
    p.drawEllipse(QRect(3, 5, 58, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(kShade));
    p.drawEllipse(QRect(29, 25, 31, 19));
    p.setBrush(QColor::fromRgb(kMain));
    // Laid over the shade ellipse, which reaches further right and down, this one leaves only a
    // crescent of shade visible at the lower right.
    p.drawEllipse(QRect(6, 8, 50, 32));
    p.setBrush(QColor::fromRgb(kLight));
    p.drawEllipse(QRect(12, 10, 22, 14));
    p.drawEllipse(QRect(21, 26, 22, 15));
    // Dizzy eyes and a small mouth.
    p.setPen(QPen(QColor(0x6A, 0x20, 0x18), 1));
    // Slightly off white, so the eyes match neither the background's 0xFFFFFF nor a body colour.
    p.setBrush(QColor(0xFF, 0xFF, 0xF8));
    p.drawEllipse(QRect(15, 18, 9, 9));
    p.drawEllipse(QRect(40, 18, 9, 9));
    p.setBrush(QColor(0x6A, 0x20, 0x18));
    p.drawEllipse(QRect(18, 21, 3, 3));
    p.drawEllipse(QRect(43, 21, 3, 3));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. The arc
    // runs from 200 to 340 degrees through the bottom, which makes a smile.
    p.drawArc(QRect(27, 31, 10, 6), 200 * 16, 140 * 16);
    p.end();
    return image;
}

// Returns spot k, which must be 1 to 4 because it indexes the table as k - 1 without a check. Each
// spot is the union of three overlapping ellipses, painted without antialiasing so that only black
// and white occur. All rectangles fit in the 15 by 14 image.
QImage spindaSpot(int k)
{
    // Irregular blobs; only the pure black pixels count.
    const std::array<std::array<QRect, 3>, 4> blobs = {{
        {QRect(1, 2, 10, 9), QRect(5, 0, 8, 8), QRect(3, 6, 9, 7)},
        {QRect(0, 3, 9, 10), QRect(4, 0, 9, 9), QRect(5, 5, 8, 8)},
        {QRect(2, 0, 11, 10), QRect(0, 4, 8, 9), QRect(6, 5, 8, 9)},
        {QRect(0, 1, 10, 11), QRect(5, 0, 9, 9), QRect(3, 6, 10, 8)},
    }};
    QImage image(15, 14, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const QRect &r : blobs[size_t(k - 1)])
        p.drawEllipse(r);
    p.end();
    return image;
}

// ---- Bag page and about window ---------------------------------------------------------

QPainterPath gemShape(QPointF centre, qreal size)
{
    // Five corners: a flat top, the widest line a quarter of the size above the centre, and a
    // point below. For size 30 at (28, 40) the widest line runs from x 13 to 43 at y 32.5, and the
    // point is at y 56.5.
    QPainterPath path;
    path.moveTo(centre + QPointF(-size * 0.5, -size * 0.25));
    path.lineTo(centre + QPointF(-size * 0.25, -size * 0.5));
    path.lineTo(centre + QPointF(size * 0.25, -size * 0.5));
    path.lineTo(centre + QPointF(size * 0.5, -size * 0.25));
    path.lineTo(centre + QPointF(0, size * 0.55));
    path.closeSubpath();
    return path;
}

void drawGem(QPainter &p, QPointF centre, qreal size, const QColor &colour)
{
    QLinearGradient g(centre - QPointF(size / 2, size / 2), centre + QPointF(size / 2, size / 2));
    g.setColorAt(0, colour.lighter(170));
    g.setColorAt(0.6, colour);
    g.setColorAt(1, colour.darker(150));
    p.setPen(QPen(colour.darker(220), 1.5));
    p.setBrush(g);
    p.drawPath(gemShape(centre, size));
    // The translucent white facet lines start from the widest line of gemShape and reuse its
    // proportions, so both must change together.
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.drawLine(centre + QPointF(-size * 0.5, -size * 0.25), centre + QPointF(size * 0.5, -size * 0.25));
    p.drawLine(centre + QPointF(-size * 0.2, -size * 0.25), centre + QPointF(0, size * 0.5));
    p.drawLine(centre + QPointF(size * 0.2, -size * 0.25), centre + QPointF(0, size * 0.5));
}

QImage bagPicture()
{
    // A travel bag between a ruby and a sapphire, 160 by 96; no words, the same in every language.
    QImage image(160, 96, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 96);
    sky.setColorAt(0, QColor(0xFD, 0xF6, 0xE3));
    sky.setColorAt(1, QColor(0xEC, 0xDC, 0xB8));
    // This fill covers the whole image, which was created with undefined pixels.
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QRectF(52, 78, 56, 10));
    // Bag.
    const QPen ink(QColor(0x4A, 0x30, 0x18), 1.5);
    p.setPen(QPen(QColor(0x7A, 0x4A, 0x22), 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(62, 10, 36, 34), 20 * 16, 140 * 16);
    p.setPen(ink);
    QLinearGradient leather(56, 24, 104, 84);
    leather.setColorAt(0, QColor(0xF4, 0xC0, 0x48));
    leather.setColorAt(1, QColor(0xC8, 0x80, 0x28));
    p.setBrush(leather);
    p.drawRoundedRect(QRectF(56, 26, 48, 56), 10, 10);
    p.setBrush(QColor(0xE0, 0xA0, 0x38));
    // The flap repeats the bag's top edge and width, and the clasp drawn next straddles the flap's
    // lower edge at y 48.
    p.drawRoundedRect(QRectF(56, 26, 48, 22), 10, 10);
    p.setBrush(QColor(0xF8, 0xE8, 0x90));
    p.drawRoundedRect(QRectF(76, 42, 8, 10), 2, 2);
    p.setBrush(QColor(0xE8, 0x90, 0x30));
    p.drawRoundedRect(QRectF(64, 58, 32, 18), 4, 4);
    // Gems.
    drawGem(p, QPointF(28, 40), 30, QColor(0xD8, 0x20, 0x40));
    drawGem(p, QPointF(132, 40), 30, QColor(0x20, 0x50, 0xD0));
    p.end();
    return image;
}

QImage aboutBackground()
{
    // 409 by 204, the about window's client area: dark blue under the light texts and the
    // emblem, a light band at the bottom under the dark notice and the close label.
    QImage image(409, 204, QImage::Format_RGB32);
    const QColor navy(0x1B, 0x24, 0x44);
    image.fill(navy);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient right(246, 0, 409, 166);
    right.setColorAt(0, navy);
    right.setColorAt(1, QColor(0x33, 0x2A, 0x5E));
    p.fillRect(QRectF(246, 0, 163, 166), right);
    // The panel's gradient is diagonal, so at its left edge it is navy at the top but about
    // halfway to purple at the bottom. This strip, fading from navy to transparent across x 246,
    // softens the seam.
    QLinearGradient join(236, 0, 256, 0);
    join.setColorAt(0, navy);
    join.setColorAt(1, QColor(0x1B, 0x24, 0x44, 0));
    p.fillRect(QRectF(236, 0, 20, 166), join);
    // A few stars.
    p.setPen(Qt::NoPen);
    // The noise is below 1 and repeatable, so each run draws the same stars. Centres stay within x
    // 250 to 405 and y 2 to 162 and radii below 1.6, which keeps the stars clear of the band.
    for (int i = 0; i < 40; ++i) {
        const qreal x = 250 + art::noise(i, 1) * 155;
        const qreal y = 2 + art::noise(i, 2) * 160;
        const qreal r = 0.5 + art::noise(i, 3) * 1.1;
        p.setBrush(QColor(255, 255, 230, 90 + int(art::noise(i, 4) * 140)));
        p.drawEllipse(QPointF(x, y), r, r);
    }
    QLinearGradient band(0, 166, 0, 204);
    band.setColorAt(0, QColor(0xF6, 0xEE, 0xD8));
    band.setColorAt(1, QColor(0xE6, 0xD8, 0xB4));
    p.fillRect(QRectF(0, 166, 409, 38), band);
    // The gold line covers rows 165 and 166, across the seam, so it must be painted after the
    // band, which starts at row 166.
    p.fillRect(QRectF(0, 165, 409, 2), QColor(0xD8, 0xB0, 0x40));
    p.end();
    return image;
}

} // namespace

// Writes the pictures one after another without testing for failure in between, and returns the
// errors the writer holds at the end.
QStringList writeDataPictures(const QString &dir)
{
    Writer write{dir, {}};
    // Number 0 is included: it yields 000.gif, the dashed placeholder.
    for (int national = 0; national < orvelink::vocab::kSpeciesCount; ++national)
        write(speciesPicture(national), QStringLiteral("%1.gif").arg(national, 3, 10, QLatin1Char('0')));
    // Each of the 28 characters fits one QChar, so the loop sees whole characters. The inverted
    // marks name the files of the ! and ? forms; Windows does not allow a question mark in a file
    // name.
    const QString forms = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ¡¿");
    for (const QChar letter : forms)
        write(unownPicture(letter), QStringLiteral("Unown/") + letter + QStringLiteral(".gif"));
    // BMP stores colours exactly. Lossy compression would shift the body colours and the spots'
    // pure black, which are matched by exact value.
    write(spindaBase(), QStringLiteral("Spinda/spinda.bmp"));
    for (int k = 1; k <= 4; ++k)
        write(spindaSpot(k), QStringLiteral("Spinda/spot%1.bmp").arg(k));
    write(bagPicture(), QStringLiteral("rubysapp.jpg"));
    write(aboutBackground(), QStringLiteral("pkmnfond.bmp"));
    return write.errors;
}

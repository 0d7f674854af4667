// The pictures the windows carry in their resources: character types, money sign, badges,
// ribbons, balls, the decorations image, the help assistant's professor and bubble pointer, and
// the about window's picture.
#include "Art.h"
#include "Generators.h"

#include "PictureWriters.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

#include <array>

namespace {

using art::hsv;

// Dark outline colour of the trainers and the professor. The same colour goes to art::hardenEdges
// for those pictures, so change both uses together through this constant.
const QColor kInk(0x28, 0x22, 0x30);
// The assistant window shows this colour as see-through: its pictures must never contain it.
constexpr QRgb kAssistantKey = 0xC0DCC0;

// Render hints belong to one painter, so a second painter on the same image needs this call again,
// as the head in characterPicture shows. bubblePointer leaves it out to keep hard pixels.
void begin(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// ---- Character types and the character picture ---------------------------------------

struct Outfit
{
    // Outfits are filled by position (skin, hair, top, accent, longHair), so reordering these
    // fields would silently swap colours in kBoy and kGirl.
    QColor skin{0xF6, 0xD2, 0xB0};
    QColor hair;
    QColor top;
    // Used twice in the bust: for the stripe down the chest and for the headwear.
    QColor accent;
    // Picks more than the hair: true gives hair behind the head and a headband, false gives a cap.
    bool longHair = false;
};

// Head and shoulders of a trainer, centred on cx, head top at y.
void drawBust(QPainter &p, qreal cx, qreal top, qreal scale, const Outfit &o)
{
    // Saved and restored because the callers draw two busts with one painter; without the restore,
    // the second translate and scale would add to the first.
    p.save();
    p.translate(cx, top);
    // The bust is designed in its own units, about 44 wide and 52 high, with x = 0 in the middle.
    // Pen widths scale too: the 1.4 outline becomes about 1.8 pixels at scale 1.3.
    p.scale(scale, scale);
    const QPen outline(kInk, 1.4);
    p.setPen(outline);
    // Shoulders.
    QPainterPath body;
    body.moveTo(-22, 52);
    body.cubicTo(-22, 36, -12, 32, 0, 32);
    body.cubicTo(12, 32, 22, 36, 22, 52);
    body.closeSubpath();
    p.setBrush(o.top);
    p.drawPath(body);
    p.setBrush(o.accent);
    p.drawRect(QRectF(-3, 33, 6, 19));
    // Long hair behind the head.
    if (o.longHair) {
        // Drawn before the neck and head so that they cover its middle and leave hair showing at
        // the sides and below the chin.
        p.setBrush(o.hair);
        p.drawRoundedRect(QRectF(-15, 6, 30, 34), 10, 10);
    }
    // Neck and head.
    p.setBrush(o.skin);
    p.drawRect(QRectF(-4, 26, 8, 8));
    p.drawEllipse(QRectF(-12, 6, 24, 26));
    // Hair fringe and headwear.
    p.setBrush(o.hair);
    // The curve runs over the top of the head from left to right, then the straight lines come
    // back as a zigzag, which gives the fringe its points on the forehead.
    QPainterPath fringe;
    fringe.moveTo(-12.5, 17);
    fringe.cubicTo(-12, 4, 12, 4, 12.5, 17);
    fringe.lineTo(6, 13);
    fringe.lineTo(0, 16);
    fringe.lineTo(-6, 13);
    fringe.closeSubpath();
    p.drawPath(fringe);
    p.setBrush(o.accent);
    if (o.longHair) {
        // A headband with a knot.
        p.drawRoundedRect(QRectF(-13, 8, 26, 5), 2, 2);
        p.drawEllipse(QRectF(10, 5, 7, 6));
    } else {
        // A cap with a peak.
        QPainterPath cap;
        // Painted over the fringe, so just the lower part of the hair stays visible beneath the
        // cap.
        cap.moveTo(-13, 13);
        cap.cubicTo(-13, 0, 13, 0, 13, 13);
        cap.closeSubpath();
        p.drawPath(cap);
        p.drawRoundedRect(QRectF(4, 10, 14, 4), 2, 2);
    }
    // Face.
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QRectF(-6.5, 18, 3, 4));
    p.drawEllipse(QRectF(3.5, 18, 3, 4));
    p.setPen(QPen(QColor(0xB0, 0x50, 0x48), 1.2));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
    // Starting at 200 and sweeping 140 degrees passes 270, the bottom of the oval, so the mouth
    // smiles.
    p.drawArc(QRectF(-3, 22, 6, 4), 200 * 16, 140 * 16);
    p.restore();
}

// The two outfits are shared by characterType and characterPicture, which keeps each trainer's
// colours the same in the small and the large picture.
const Outfit kBoy{{0xF6, 0xD2, 0xB0}, {0x4A, 0x36, 0x2A}, {0x2F, 0x6F, 0xD0}, {0xE0, 0x3A, 0x3A}, false};
const Outfit kGirl{{0xF6, 0xD2, 0xB0}, {0xB0, 0x5A, 0x2A}, {0xE0, 0x4A, 0x6A}, {0x3A, 0xA0, 0x5A}, true};

// Draws a lit disc, then one or two busts clipped to it. type must be 0 to 2, since it indexes
// glow directly: 0 is the boy, 1 the girl, and 2 shows both.
QImage characterType(int type)
{
    QImage image = art::canvas(64, 64);
    QPainter p(&image);
    begin(p);
    const std::array<QColor, 3> glow = {QColor(0x9C, 0xC8, 0xFF), QColor(0xFF, 0xB8, 0xCC), QColor(0xD2, 0xB8, 0xFF)};
    QRadialGradient halo(32, 28, 34);
    halo.setColorAt(0, glow[size_t(type)].lighter(115));
    halo.setColorAt(1, glow[size_t(type)]);
    p.setPen(QPen(glow[size_t(type)].darker(150), 1.5));
    p.setBrush(halo);
    p.drawEllipse(QRectF(2, 2, 60, 60));
    // The disc spans 2 to 62 with a 1.5 pen, so its outline reaches inward to 2.75. The clip
    // starts exactly there and is 58.5 wide, which keeps the shoulders from painting over the
    // outline.
    p.setClipPath([] {
        QPainterPath clip;
        clip.addEllipse(QRectF(2.75, 2.75, 58.5, 58.5));
        return clip;
    }());
    if (type == 0) {
        // At scale 1.15 the shoulders end at 6 + 52 * 1.15 = 65.8, below the 64-pixel canvas, so
        // the round clip gives the bust its lower edge.
        drawBust(p, 32, 6, 1.15, kBoy);
    } else if (type == 1) {
        drawBust(p, 32, 6, 1.15, kGirl);
    } else {
        // The smaller busts still overlap: half a bust is 19.8 wide, so the boy reaches x = 40.8
        // and the girl begins at 23.2. The girl is drawn second and stands in front.
        drawBust(p, 21, 16, 0.9, kBoy);
        drawBust(p, 43, 16, 0.9, kGirl);
    }
    // Painting ends before hardenEdges changes the pixels, so no painter is active on the image at
    // that point. The other pictures that harden their edges keep this order too.
    p.end();
    art::hardenEdges(image, kInk);
    return image;
}

// Builds the figure from back to front, so later parts hide the joints of earlier ones: shoes
// cover the trouser ends, and the body covers the leg tops and the inner edges of the arms. A
// second painter adds the head.
QImage characterPicture(const Outfit &outfit)
{
    // The player standing, with a bag across the shoulder: 80 by 120.
    QImage image = art::canvas(80, 120);
    QPainter p(&image);
    begin(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(QRectF(18, 110, 44, 8));
    const QPen outline(kInk, 1.5);
    p.setPen(outline);
    // Legs and shoes.
    p.setBrush(QColor(0x3A, 0x3E, 0x58));
    p.drawRoundedRect(QRectF(29, 76, 9, 30), 3, 3);
    p.drawRoundedRect(QRectF(42, 76, 9, 30), 3, 3);
    p.setBrush(QColor(0xD8, 0x40, 0x38));
    p.drawRoundedRect(QRectF(25, 104, 14, 7), 3, 3);
    p.drawRoundedRect(QRectF(41, 104, 14, 7), 3, 3);
    // Arms.
    p.setBrush(outfit.top);
    p.drawRoundedRect(QRectF(17, 46, 9, 28), 4, 4);
    p.drawRoundedRect(QRectF(54, 46, 9, 28), 4, 4);
    p.setBrush(outfit.skin);
    p.drawEllipse(QRectF(17, 71, 9, 9));
    p.drawEllipse(QRectF(54, 71, 9, 9));
    // Body.
    p.setBrush(outfit.top);
    p.drawRoundedRect(QRectF(24, 44, 32, 36), 8, 8);
    p.setBrush(QColor(0xF0, 0xF0, 0xF0));
    p.drawRect(QRectF(37, 44, 6, 36));
    // Bag strap and bag.
    p.setPen(QPen(QColor(0x7A, 0x4A, 0x22), 4, Qt::SolidLine, Qt::RoundCap));
    // The strap runs down to (56, 78), inside the area of the bag, so the bag drawn next hides its
    // lower end.
    p.drawLine(QPointF(28, 46), QPointF(56, 78));
    p.setPen(outline);
    p.setBrush(QColor(0xF0, 0xB0, 0x30));
    p.drawRoundedRect(QRectF(50, 70, 18, 16), 4, 4);
    p.drawLine(QPointF(50, 76), QPointF(68, 76));
    // An image accepts one active painter at a time, so this one must end before the head painter
    // begins.
    p.end();
    // Head on top, from the shared bust.
    QPainter head(&image);
    begin(head);
    // drawBust also paints shoulders, which start at 4 + 32 * 1.3 = 45.6. Clipping at y = 45 drops
    // them and keeps the head, so the body, strap and bag already drawn stay intact.
    head.setClipRect(QRectF(0, 0, 80, 45));
    drawBust(head, 40, 4, 1.3, outfit);
    head.end();
    art::hardenEdges(image, kInk);
    return image;
}

// ---- Money sign ------------------------------------------------------------------------

QImage moneySign()
{
    QImage image = art::canvas(32, 32);
    QPainter p(&image);
    begin(p);
    const QColor gold(0xF2, 0xC1, 0x2E);
    const QPen outline(QColor(0x8A, 0x5A, 0x10), 1.4);
    // A small pile of coins behind the front coin.
    p.setPen(outline);
    // Coins are stacked upwards, with tops at y = 20, 16 and 12. QColor::darker takes a
    // percentage, so the factors 110, 118 and 126 make higher coins darker.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(gold.darker(110 + 8 * i));
        p.drawEllipse(QRectF(16, 20 - 4 * i, 14, 7));
    }
    // The highlight centre (11, 10) lies up and left of the coin's centre (13.5, 15.5), so the
    // light seems to come from the upper left.
    QRadialGradient shine(11, 10, 16);
    shine.setColorAt(0, gold.lighter(140));
    shine.setColorAt(1, gold);
    p.setBrush(shine);
    p.drawEllipse(QRectF(1.5, 3.5, 24, 24));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xB8, 0x84, 0x18), 1));
    p.drawEllipse(QRectF(4.5, 6.5, 18, 18));
    // A "P" with a bar: the games' money unit.
    p.setFont(art::font(15, true));
    p.setPen(QColor(0x8A, 0x5A, 0x10));
    p.drawText(QRectF(1.5, 3.5, 24, 24), Qt::AlignCenter, QStringLiteral("P"));
    p.drawLine(QPointF(8, 17.5), QPointF(17, 17.5));
    p.end();
    art::hardenEdges(image, QColor(0x8A, 0x5A, 0x10));
    return image;
}

// ---- Badges ----------------------------------------------------------------------------

QPainterPath badgeShape(int k)
{
    // Outlines are built around this centre of the 32 by 32 canvas. badge shrinks the same path
    // about (16, 16) for the bevel, so an outline placed elsewhere would get a crooked one.
    const QPointF c(16, 16);
    QPainterPath path;
    switch (k) {
    case 1: // a cut stone
        return art::regularPolygon(c, 14, 8, -22.5);
    case 2: // a shield
        path.moveTo(4, 4);
        path.lineTo(28, 4);
        path.cubicTo(28, 18, 24, 25, 16, 30);
        path.cubicTo(8, 25, 4, 18, 4, 4);
        path.closeSubpath();
        return path;
    case 3: // a bolt in a diamond
        return art::regularPolygon(c, 15, 4, -90);
    case 4: // a flame
        path.moveTo(16, 2);
        path.cubicTo(25, 10, 29, 17, 27, 23);
        path.cubicTo(25, 29, 20, 30, 16, 30);
        path.cubicTo(12, 30, 7, 29, 5, 23);
        path.cubicTo(3, 17, 9, 13, 11, 8);
        path.cubicTo(13, 13, 14, 12, 16, 2);
        path.closeSubpath();
        return path;
    case 5: // a balance-like hexagon
        return art::regularPolygon(c, 14.5, 6, 0);
    case 6: // a wing
        path.moveTo(3, 24);
        path.cubicTo(6, 10, 16, 3, 29, 3);
        path.cubicTo(27, 10, 24, 13, 20, 15);
        path.cubicTo(24, 16, 22, 20, 17, 21);
        path.cubicTo(19, 24, 14, 27, 3, 24);
        path.closeSubpath();
        return path;
    case 7: // a crescent and star: a star
        return art::star(c, 15, 6.5, 5);
    // Badge 8 takes this branch, as does a number without a case of its own.
    default: // a drop
        path.moveTo(16, 2);
        path.cubicTo(22, 11, 27, 16, 27, 21);
        path.cubicTo(27, 27, 22, 30, 16, 30);
        path.cubicTo(10, 30, 5, 27, 5, 21);
        path.cubicTo(5, 16, 10, 11, 16, 2);
        path.closeSubpath();
        return path;
    }
}

QImage badge(int k)
{
    const std::array<QColor, 8> colours = {QColor(0x9A, 0xA0, 0xA8), QColor(0xE0, 0x7A, 0x30), QColor(0xF0, 0xD0, 0x30),
                                           QColor(0xE0, 0x40, 0x30), QColor(0xD8, 0x68, 0xB0), QColor(0x8A, 0xC8, 0xF0),
                                           QColor(0xB0, 0x78, 0xE0), QColor(0x30, 0x90, 0xE0)};
    // Badges count from 1 and the array from 0, so badge 8 reads entry 7. k must be 1 to 8,
    // because the index is used unchecked.
    const QColor base = colours[size_t(k - 1)];
    QImage image = art::canvas(32, 32);
    QPainter p(&image);
    begin(p);
    const QPainterPath shape = badgeShape(k);
    QLinearGradient metal(6, 4, 26, 30);
    metal.setColorAt(0, base.lighter(150));
    metal.setColorAt(0.5, base);
    metal.setColorAt(1, base.darker(140));
    // The outline tone is derived from the badge's own colour and is passed to hardenEdges again
    // below; keep the two factors equal so that the edge matches the outline.
    p.setPen(QPen(base.darker(230), 1.5));
    p.setBrush(metal);
    p.drawPath(shape);
    // An inner bevel and a glint.
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    p.setBrush(Qt::NoBrush);
    // Shrinks the path to 62 percent about the centre. Qt applies the last call to a point first:
    // (16, 2) moves to (0, -14), scales to (0, -8.68), and lands on (16, 7.32). Mapping the path
    // instead of scaling the painter keeps the pen one pixel wide.
    QTransform inner;
    inner.translate(16, 16);
    inner.scale(0.62, 0.62);
    inner.translate(-16, -16);
    p.drawPath(inner.map(shape));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QRectF(10, 8, 4, 4));
    // badgeShape gives just the diamond for badge 3. The bolt is added here, after the bevel and
    // glint, so that neither crosses it; the pen is still off, so it has no outline.
    if (k == 3) {
        QPainterPath bolt;
        bolt.moveTo(18, 7);
        bolt.lineTo(11, 17);
        bolt.lineTo(16, 17);
        bolt.lineTo(13, 25);
        bolt.lineTo(21, 14);
        bolt.lineTo(16, 14);
        bolt.closeSubpath();
        p.setBrush(QColor(0x7A, 0x5A, 0x10));
        p.drawPath(bolt);
    }
    p.end();
    art::hardenEdges(image, base.darker(230));
    return image;
}

// ---- Ribbons ---------------------------------------------------------------------------

QImage ribbon(int k)
{
    // Hall of fame, two tower ribbons, artist, effort, then the seven special ribbons.
    const std::array<QColor, 12> colours = {
        QColor(0xF0, 0xC0, 0x30), QColor(0x90, 0xA8, 0xC8), QColor(0xC8, 0x50, 0x40), QColor(0xA0, 0x60, 0xD0),
        QColor(0xF0, 0x90, 0x30), QColor(0x50, 0xB0, 0x60), QColor(0xF0, 0x80, 0xA8), QColor(0x30, 0xA8, 0xA8),
        QColor(0x38, 0x58, 0xB8), QColor(0xC0, 0x28, 0x48), QColor(0xA8, 0xC8, 0x30), QColor(0xB8, 0xA0, 0xE8)};
    // Ribbons also count from 1, so k must be 1 to 12.
    const QColor base = colours[size_t(k - 1)];
    const QColor edge = base.darker(220);
    QImage image = art::canvas(32, 32);
    QPainter p(&image);
    begin(p);
    p.setPen(QPen(edge, 1.2));
    // Two tails.
    p.setBrush(base.darker(115));
    QPainterPath tails;
    // Both tails form one path that meets at (16, 18). That point and the upper corners at y = 16
    // lie under the rosette centred on (16, 12), so the joint stays hidden.
    tails.moveTo(12, 16);
    tails.lineTo(7, 30);
    tails.lineTo(10.5, 27.5);
    tails.lineTo(13, 31);
    tails.lineTo(16, 18);
    tails.lineTo(19, 31);
    tails.lineTo(21.5, 27.5);
    tails.lineTo(25, 30);
    tails.lineTo(20, 16);
    tails.closeSubpath();
    p.drawPath(tails);
    // The rosette: a scalloped ring and a centre.
    p.setBrush(base);
    p.drawPath(art::star(QPointF(16, 12), 11.5, 9, 12));
    QRadialGradient centre(14, 10, 8);
    centre.setColorAt(0, base.lighter(160));
    centre.setColorAt(1, base.lighter(110));
    p.setBrush(centre);
    p.drawEllipse(QPointF(16, 12), 6.5, 6.5);
    // A mark in the centre that tells the ribbons apart.
    p.setPen(Qt::NoPen);
    p.setBrush(edge);
    if (k == 2 || k == 3) {
        // Text is drawn with the pen, which was switched off just above for the filled marks;
        // without this line the number would not appear.
        p.setPen(edge);
        // The longer "100" gets a smaller font than "50" so that it suits the same 14-pixel-wide
        // box.
        p.setFont(art::font(k == 2 ? 7 : 6, true, true));
        p.drawText(QRectF(9, 6, 14, 12), Qt::AlignCenter, k == 2 ? QStringLiteral("50") : QStringLiteral("100"));
    } else if (k == 1 || k >= 6) {
        // Ribbons 6 to 12 share this star with ribbon 1, so among these the colour alone tells
        // them apart.
        p.drawPath(art::star(QPointF(16, 12), 4.5, 2, 5));
    } else if (k == 4) {
        // A dark 7 by 6 rectangle with a light 5 by 4 one inside leaves a one-pixel frame, like a
        // small picture. Ribbon 5 falls through to the plain dot below.
        p.drawRect(QRectF(12.5, 9, 7, 6));
        p.setBrush(base.lighter(160));
        p.drawRect(QRectF(13.5, 10, 5, 4));
    } else {
        p.drawEllipse(QPointF(16, 12), 2.5, 2.5);
    }
    p.end();
    art::hardenEdges(image, edge);
    return image;
}

// ---- Balls -----------------------------------------------------------------------------

QImage ball(int n)
{
    // Rows of the table below are filled by position, so the field order here must match them.
    struct Scheme
    {
        QColor top;
        QColor bottom;
        // Left empty for the plain ball, whose pattern 0 matches no branch below, so nothing is
        // painted with it.
        QColor mark;
        int pattern; // 0 plain, 1 stripes, 2 dots, 3 band, 4 letter
    };
    const std::array<Scheme, 11> schemes = {{
        {{0xE8, 0x38, 0x38}, {0xF4, 0xF4, 0xF4}, {}, 0},
        {{0x38, 0x70, 0xE0}, {0xF4, 0xF4, 0xF4}, {0xE8, 0x40, 0x40}, 1},
        {{0x30, 0x30, 0x38}, {0xF4, 0xF4, 0xF4}, {0xF0, 0xC8, 0x30}, 3},
        {{0x80, 0x40, 0xB8}, {0xF4, 0xF4, 0xF4}, {0xF0, 0x70, 0xC0}, 4},
        {{0x50, 0x90, 0x40}, {0xE8, 0xE0, 0xB0}, {0x30, 0x60, 0x28}, 2},
        {{0x40, 0xB0, 0xB8}, {0xF4, 0xF4, 0xF4}, {0x20, 0x60, 0x70}, 1},
        {{0x28, 0x48, 0x98}, {0x60, 0xB8, 0xE8}, {0xF0, 0xF0, 0xF0}, 3},
        {{0xF0, 0xD0, 0x40}, {0x48, 0x48, 0x48}, {0x40, 0xA0, 0x40}, 2},
        {{0xE0, 0x68, 0x30}, {0xF4, 0xF4, 0xF4}, {0xF0, 0xE0, 0x60}, 1},
        {{0x30, 0x30, 0x30}, {0x30, 0x30, 0x30}, {0xE0, 0xB0, 0x30}, 3},
        {{0xF0, 0xF0, 0xF0}, {0xF4, 0xF4, 0xF4}, {0xE0, 0x38, 0x38}, 2},
    }};
    // Balls count from 0, unlike badges and ribbons, so n is the array index itself and must be 0
    // to 10.
    const Scheme &s = schemes[size_t(n)];
    QImage image = art::canvas(56, 61);
    QPainter p(&image);
    begin(p);
    // Shadow on the ground.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QRectF(10, 53, 36, 7));
    const QRectF sphere(3, 2, 50, 50);
    // The centre works out as (28, 27); the marks, band and button are placed relative to it.
    const QPointF c = sphere.center();
    QPainterPath top;
    top.moveTo(sphere.left(), c.y());
    // Both halves start at the left end, 180 degrees. A negative sweep goes clockwise over the
    // top, a positive one goes underneath; closing the path draws the straight seam between them.
    top.arcTo(sphere, 180, -180);
    top.closeSubpath();
    QPainterPath bottom;
    bottom.moveTo(sphere.left(), c.y());
    bottom.arcTo(sphere, 180, 180);
    bottom.closeSubpath();
    // Both halves use one light point, (18, 15), so the shading runs on across the seam. The far
    // rim is about 40.6 away, just past the radius of 40, and so gets the darkest tone.
    auto shaded = [&](const QColor &colour) {
        QRadialGradient g(c + QPointF(-10, -12), 40);
        g.setColorAt(0, colour.lighter(135));
        g.setColorAt(0.7, colour);
        g.setColorAt(1, colour.darker(135));
        return QBrush(g);
    };
    p.setBrush(shaded(s.top));
    p.drawPath(top);
    p.setBrush(shaded(s.bottom));
    p.drawPath(bottom);
    // Marks on the upper half.
    p.save();
    // The marks are drawn larger than needed and trimmed to the upper half. The stripes, for
    // example, run from y = 0 to 30, while the half spans 2 to 27.
    p.setClipPath(top);
    p.setBrush(s.mark);
    if (s.pattern == 1) {
        p.drawRect(QRectF(c.x() - 15, 0, 6, 30));
        p.drawRect(QRectF(c.x() + 9, 0, 6, 30));
    } else if (s.pattern == 2) {
        // Dot centres are (14, 13), (28, 18) and (42, 13): the odd index drops the middle one by
        // 5.
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(c.x() - 14 + 14 * i, 13 + (i % 2) * 5), 4.5, 4.5);
    } else if (s.pattern == 3) {
        p.drawRect(QRectF(0, c.y() - 12, 56, 6));
    } else if (s.pattern == 4) {
        p.drawEllipse(QPointF(c.x() - 13, 16), 6, 6);
        p.drawEllipse(QPointF(c.x() + 13, 16), 6, 6);
        // The letter needs a pen, which has been off since the shadow; the restore after the marks
        // turns it off again.
        p.setPen(QColor(0xF4, 0xF4, 0xF4));
        p.setFont(art::font(14, true));
        p.drawText(QRectF(c.x() - 8, 5, 16, 18), Qt::AlignCenter, QStringLiteral("M"));
    }
    // Also removes the clip, without which the lower part of the outline, band and button would be
    // cut off.
    p.restore();
    // Outline, middle band and button.
    const QColor ink(0x20, 0x20, 0x24);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 2));
    p.drawEllipse(sphere);
    p.setPen(QPen(ink, 4));
    // The line is inset by one pixel because Qt's default square cap adds half the pen width, 2,
    // at both ends. It thus runs from x = 2 to 54, flush with the outer edge of the outline.
    p.drawLine(QPointF(sphere.left() + 1, c.y()), QPointF(sphere.right() - 1, c.y()));
    p.setPen(QPen(ink, 2.5));
    p.setBrush(QColor(0xF8, 0xF8, 0xF8));
    // Drawn after the band so that the filled button interrupts it.
    p.drawEllipse(c, 8, 8);
    p.setPen(QPen(QColor(0xA0, 0xA0, 0xA8), 1));
    p.drawEllipse(c, 4.5, 4.5);
    // Glint.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawEllipse(QRectF(13, 9, 9, 6));
    p.end();
    art::hardenEdges(image, ink);
    return image;
}

// ---- Decorations -----------------------------------------------------------------------

QImage decorations()
{
    // A corner of a secret base: rug, desk, chair, plant, poster, doll and cushion. 120 by 90.
    QImage image(120, 90, QImage::Format_RGB32);
    QPainter p(&image);
    begin(p);
    QLinearGradient wall(0, 0, 0, 52);
    wall.setColorAt(0, QColor(0xF2, 0xE6, 0xC8));
    wall.setColorAt(1, QColor(0xE4, 0xD2, 0xA8));
    // A QImage of this format starts with undefined pixels. The wall (0 to 52) and the floor (52
    // to 90) together cover the full height, so no separate fill is needed.
    p.fillRect(QRectF(0, 0, 120, 52), wall);
    p.fillRect(QRectF(0, 52, 120, 38), QColor(0xC8, 0x98, 0x60));
    p.setPen(QPen(QColor(0xB0, 0x80, 0x4C), 1));
    // Board lines lean 24 pixels to the right as they rise, so they must start left of the picture
    // to fill its lower left corner: the one from x = -8 meets the wall at x = 16.
    for (int x = -40; x < 120; x += 16)
        p.drawLine(QPointF(x, 90), QPointF(x + 24, 52));
    // Painted after the boards, so it covers their upper ends where floor and wall meet.
    p.setPen(QPen(QColor(0x9A, 0x6C, 0x3C), 2));
    p.drawLine(QPointF(0, 52), QPointF(120, 52));
    const QPen ink(QColor(0x40, 0x30, 0x28), 1.2);
    p.setPen(ink);
    // Poster.
    p.setBrush(QColor(0x50, 0x90, 0xD8));
    p.drawRect(QRectF(46, 8, 26, 32));
    p.setBrush(QColor(0xF8, 0xE0, 0x50));
    p.drawPath(art::star(QPointF(59, 24), 9, 4, 5));
    // Rug.
    p.setBrush(QColor(0xD0, 0x50, 0x60));
    p.drawEllipse(QRectF(30, 64, 62, 20));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xF0, 0xC0, 0x70), 1.5));
    p.drawEllipse(QRectF(36, 67, 50, 14));
    // The rug's trim changed the pen; the furniture needs the dark outline back.
    p.setPen(ink);
    // Desk with a lamp.
    p.setBrush(QColor(0x8A, 0x5A, 0x30));
    p.drawRect(QRectF(4, 40, 36, 7));
    p.drawRect(QRectF(6, 47, 5, 20));
    p.drawRect(QRectF(33, 47, 5, 20));
    p.setBrush(QColor(0xF0, 0xD8, 0x60));
    p.drawPolygon(QPolygonF({QPointF(12, 28), QPointF(22, 28), QPointF(25, 36), QPointF(9, 36)}));
    p.drawLine(QPointF(17, 36), QPointF(17, 40));
    // Chair.
    p.setBrush(QColor(0x5A, 0x8A, 0x40));
    p.drawRect(QRectF(22, 50, 14, 4));
    p.drawRect(QRectF(32, 36, 4, 18));
    p.drawLine(QPointF(23, 54), QPointF(23, 70));
    p.drawLine(QPointF(35, 54), QPointF(35, 70));
    // Plant.
    p.setBrush(QColor(0xC0, 0x60, 0x38));
    p.drawPolygon(QPolygonF({QPointF(96, 52), QPointF(112, 52), QPointF(109, 66), QPointF(99, 66)}));
    p.setBrush(QColor(0x40, 0xA0, 0x48));
    p.drawEllipse(QRectF(94, 30, 12, 22));
    p.drawEllipse(QRectF(102, 28, 12, 24));
    p.drawEllipse(QRectF(98, 22, 10, 18));
    // Doll: a round creature on the floor.
    p.setBrush(QColor(0xF0, 0xB0, 0xD0));
    p.drawEllipse(QRectF(78, 56, 16, 15));
    p.drawEllipse(QRectF(79, 52, 5, 7));
    p.drawEllipse(QRectF(88, 52, 5, 7));
    p.setBrush(QColor(0x30, 0x20, 0x20));
    p.drawEllipse(QRectF(82, 61, 2, 3));
    p.drawEllipse(QRectF(88, 61, 2, 3));
    // Cushion.
    p.setBrush(QColor(0x60, 0x70, 0xD0));
    p.drawRoundedRect(QRectF(52, 74, 22, 11), 4, 4);
    p.setBrush(QColor(0xF0, 0xE0, 0x60));
    p.drawEllipse(QPointF(63, 79.5), 2.5, 2.5);
    p.end();
    return image;
}

// ---- Help assistant --------------------------------------------------------------------

QImage professor()
{
    // A professor in a lab coat, at the exact size the assistant shows, so that no scaling
    // blends its edges with the window's see-through colour. 73 by 153.
    QImage image = art::canvas(73, 153);
    QPainter p(&image);
    begin(p);
    const QPen outline(kInk, 1.4);
    p.setPen(outline);
    const QColor coat(0xF6, 0xF6, 0xF2);
    const QColor shirt(0x6A, 0x88, 0xB0);
    const QColor trousers(0x6A, 0x5A, 0x48);
    const QColor skin(0xF0, 0xC8, 0xA0);
    const QColor hair(0x8A, 0x6A, 0x4A);
    // Legs and shoes.
    p.setBrush(trousers);
    // The legs start at 104 although the coat hangs to 118. The overlap leaves no gap, and the
    // coat drawn later hides it.
    p.drawRect(QRectF(24, 104, 11, 40));
    p.drawRect(QRectF(38, 104, 11, 40));
    p.setBrush(QColor(0x50, 0x38, 0x28));
    p.drawRoundedRect(QRectF(19, 141, 17, 8), 3, 3);
    p.drawRoundedRect(QRectF(37, 141, 17, 8), 3, 3);
    // Coat.
    p.setBrush(coat);
    QPainterPath body;
    body.moveTo(20, 50);
    body.cubicTo(24, 44, 49, 44, 53, 50);
    body.lineTo(57, 118);
    body.lineTo(16, 118);
    body.closeSubpath();
    p.drawPath(body);
    // Shirt and tie in the opening of the coat.
    p.setBrush(shirt);
    p.drawPolygon(QPolygonF({QPointF(30, 46), QPointF(43, 46), QPointF(39, 78), QPointF(34, 78)}));
    p.setBrush(QColor(0xC0, 0x40, 0x40));
    p.drawPolygon(QPolygonF({QPointF(35, 48), QPointF(38, 48), QPointF(39, 64), QPointF(36.5, 68), QPointF(34, 64)}));
    p.setBrush(coat);
    p.drawLine(QPointF(36.5, 78), QPointF(36.5, 118));
    p.drawRect(QRectF(41, 88, 9, 8)); // a pocket
    p.setPen(QPen(QColor(0x30, 0x60, 0xC0), 1.5));
    // The line starts at 86, two pixels above the pocket's upper edge, so the blue pen sticks out.
    p.drawLine(QPointF(44, 86), QPointF(44, 92)); // a pen in it
    p.setPen(outline);
    // Arms: the left one hanging, the right one raised as if explaining.
    p.setBrush(coat);
    QPainterPath leftArm;
    leftArm.moveTo(20, 52);
    leftArm.cubicTo(12, 70, 11, 85, 13, 98);
    leftArm.lineTo(20, 98);
    leftArm.cubicTo(20, 84, 22, 72, 25, 62);
    leftArm.closeSubpath();
    p.drawPath(leftArm);
    QPainterPath rightArm;
    rightArm.moveTo(52, 52);
    rightArm.cubicTo(60, 60, 64, 70, 58, 78);
    rightArm.lineTo(52, 74);
    rightArm.cubicTo(55, 68, 52, 64, 48, 60);
    rightArm.closeSubpath();
    p.drawPath(rightArm);
    p.setBrush(skin);
    p.drawEllipse(QRectF(11, 96, 10, 10));
    p.drawEllipse(QRectF(47, 68, 10, 10));
    // The finger is a single stroke in the outline pen, drawn after the hand so that it remains
    // visible on it.
    p.drawLine(QPointF(52, 70), QPointF(50, 62)); // raised finger
    // Head.
    p.drawRect(QRectF(32, 38, 9, 9));
    p.drawEllipse(QRectF(22, 12, 29, 30));
    p.setBrush(hair);
    QPainterPath hairPath;
    // The first curve goes over the top of the head, and the next two return along the forehead,
    // meeting at (36.5, 19) as a parting.
    hairPath.moveTo(21, 28);
    hairPath.cubicTo(17, 8, 56, 4, 52, 28);
    hairPath.cubicTo(49, 18, 40, 15, 36.5, 19);
    hairPath.cubicTo(32, 15, 25, 18, 21, 28);
    hairPath.closeSubpath();
    p.drawPath(hairPath);
    // Glasses, eyes, moustache.
    p.setBrush(QColor(0xE8, 0xF0, 0xF8));
    // Filled lenses come before the eyes; in the other order they would paint over them.
    p.drawEllipse(QRectF(26, 23, 9, 8));
    p.drawEllipse(QRectF(38, 23, 9, 8));
    p.drawLine(QPointF(35, 27), QPointF(38, 27));
    p.setBrush(kInk);
    p.drawEllipse(QRectF(29.5, 26, 2.5, 2.5));
    p.drawEllipse(QRectF(41.5, 26, 2.5, 2.5));
    p.setBrush(hair.darker(120));
    p.drawRoundedRect(QRectF(30.5, 33, 12, 3.5), 1.5, 1.5);
    p.end();
    art::hardenEdges(image, kInk);
    return image;
}

QImage bubblePointer()
{
    // The tail of the speech bubble, drawn pixel-exact: its left column covers the bubble's
    // border and its tip, in the bottom-right corner, points down at the professor's face.
    QImage image = art::canvas(17, 17);
    QPainter p(&image);
    // The canvas is 17 pixels so that coordinates 0 to 16 fit exactly. The two long sides get a
    // black line below, but the left side from y = 0 to 8 stays white, which opens the tail into
    // the bubble.
    const QPolygonF tail({QPointF(0, 0), QPointF(16, 16), QPointF(0, 8)});
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(tail);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(0, 0), QPointF(16, 16));
    p.drawLine(QPointF(0, 8), QPointF(16, 16));
    p.end();
    return image;
}

// ---- About -----------------------------------------------------------------------------

QImage aboutPicture()
{
    // The editor's emblem: a ring of a ruby and a sapphire around a save cartridge. 246 by 184,
    // on the dark blue that the about window's background shows there. The window shows it
    // transparent (that blue cut away), so everything drawn stays above y = 164, where the
    // background's light band begins.
    QImage image(246, 184, QImage::Format_RGB32);
    // The format has no alpha, so the background must be this exact blue; the glow's last stop
    // repeats it, so the disc fades out without a visible rim.
    image.fill(QColor(0x1B, 0x24, 0x44));
    QPainter p(&image);
    begin(p);
    const QPointF c(123, 76);
    QRadialGradient glow(c, 76);
    glow.setColorAt(0, QColor(0x4A, 0x5C, 0x9A));
    glow.setColorAt(1, QColor(0x1B, 0x24, 0x44));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, 76, 76);
    // Ring halves.
    QConicalGradient ring(c, 90);
    // The conical gradient starts at twelve o'clock because of the 90 degree angle. Its first and
    // last stops are the same red, so no seam shows there; blue lies at the bottom.
    ring.setColorAt(0, QColor(0xE0, 0x30, 0x48));
    ring.setColorAt(0.5, QColor(0x30, 0x60, 0xE0));
    ring.setColorAt(1, QColor(0xE0, 0x30, 0x48));
    p.setPen(QPen(QBrush(ring), 10));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 56, 56);
    // Two gems on the ring.
    auto gem = [&](QPointF at, const QColor &colour) {
        const QPainterPath shape = art::regularPolygon(at, 17, 6, 0);
        p.setPen(QPen(colour.darker(200), 2));
        QLinearGradient g(at - QPointF(12, 12), at + QPointF(12, 12));
        g.setColorAt(0, colour.lighter(170));
        g.setColorAt(1, colour.darker(120));
        p.setBrush(g);
        p.drawPath(shape);
        p.setPen(QPen(QColor(255, 255, 255, 140), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(art::regularPolygon(at, 9, 6, 0));
    };
    // The offsets of 56 equal the ring's radius, which puts the gems on the ring at its left and
    // right. The lambda changes the shared painter's pen and brush, so the code after it sets both
    // anew.
    gem(c + QPointF(-56, 0), QColor(0xE0, 0x30, 0x48));
    gem(c + QPointF(56, 0), QColor(0x30, 0x60, 0xE0));
    // A cartridge in the middle.
    p.setPen(QPen(QColor(0x10, 0x10, 0x18), 2));
    p.setBrush(QColor(0x9A, 0x9E, 0xAC));
    QPainterPath cartridge;
    cartridge.addRoundedRect(QRectF(c.x() - 30, c.y() - 36, 60, 66), 6, 6);
    p.drawPath(cartridge);
    p.setBrush(QColor(0xF4, 0xF0, 0xE4));
    p.drawRoundedRect(QRectF(c.x() - 22, c.y() - 28, 44, 34), 3, 3);
    p.setBrush(QColor(0x60, 0x64, 0x70));
    // Six contacts 7.5 apart run from x = 102 to 143.5 and end at y = 104, inside the cartridge,
    // whose lower edge is at 106.
    for (int i = 0; i < 6; ++i)
        p.drawRect(QRectF(c.x() - 21 + 7.5 * i, c.y() + 18, 4, 10));
    p.setPen(QColor(0x1B, 0x24, 0x44));
    p.setFont(art::font(17, true));
    p.drawText(QRectF(c.x() - 22, c.y() - 28, 44, 34), Qt::AlignCenter, QStringLiteral("Ov"));
    // Name under the emblem.
    p.setFont(art::font(16, true));
    p.setPen(QColor(0x10, 0x10, 0x20));
    // The name is drawn twice: this dark copy, one pixel right and down, is the shadow and must
    // come first. Its box ends at y = 163, within the limit of 164, so moving the text down leaves
    // almost no room.
    p.drawText(QRectF(1, 143, 246, 20), Qt::AlignCenter, QStringLiteral("Orvelink Editor"));
    p.setPen(QColor(0xF8, 0xE8, 0xA0));
    p.drawText(QRectF(0, 142, 246, 20), Qt::AlignCenter, QStringLiteral("Orvelink Editor"));
    p.end();
    return image;
}

} // namespace

// Draws the pictures in turn and hands each one to the same Writer, whose error list is the
// result. No call's outcome is checked here, so an earlier error does not stop this function from
// attempting the rest. The loop bounds must stay in step with the colour tables and numbering of
// the drawing functions: types 0 to 2, badges 1 to 8, ribbons 1 to 12, balls 0 to 10.
QStringList writeWindowPictures(const QString &dir)
{
    Writer write{dir, {}};
    for (int type = 0; type < 3; ++type)
        write(characterType(type), QStringLiteral("persotype%1.gif").arg(type));
    write(characterPicture(kBoy), QStringLiteral("perso.gif"));
    write(characterPicture(kGirl), QStringLiteral("perso1.gif"));
    write(moneySign(), QStringLiteral("money.gif"));
    for (int k = 1; k <= 8; ++k)
        write(badge(k), QStringLiteral("badge%1.gif").arg(k));
    // The number is padded to two digits, giving ribbon01 to ribbon12; the balls follow the same
    // pattern from ball00, while badge and type numbers are not padded.
    for (int k = 1; k <= 12; ++k)
        write(ribbon(k), QStringLiteral("ribbon%1.gif").arg(k, 2, 10, QLatin1Char('0')));
    for (int n = 0; n <= 10; ++n)
        write(ball(n), QStringLiteral("ball%1.gif").arg(n, 2, 10, QLatin1Char('0')));
    write(decorations(), QStringLiteral("decorations.jpg"));
    // Held in variables, unlike the other pictures, because replaceColour works on them in place
    // between drawing and writing. The substitute differs from the key by one step of blue, too
    // little to see.
    QImage prof = professor();
    QImage pointer = bubblePointer();
    // The see-through colour must not appear in the assistant's pictures; nudge it if a blend
    // ever lands on it.
    art::replaceColour(prof, kAssistantKey, 0xC0DCC1);
    art::replaceColour(pointer, kAssistantKey, 0xC0DCC1);
    write(prof, QStringLiteral("professor.gif"));
    write(pointer, QStringLiteral("bubblepointer.gif"));
    write(aboutPicture(), QStringLiteral("about.bmp"));
    return write.errors;
}

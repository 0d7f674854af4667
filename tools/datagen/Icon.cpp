// The program's icon for the desktop: the about window's emblem reduced to what reads at 16
// pixels, a save cartridge whose label carries a ruby and a sapphire. Drawn afresh at every
// size, so the small ones stay sharp instead of being scaled down from the large one.
#include "Art.h"
#include "Generators.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kInk(0x10, 0x10, 0x18);

// A gem seen from above: a hexagon with a lighter table in its middle.
void drawGem(QPainter &p, QPointF at, qreal radius, const QColor &colour, bool detailed)
{
    QLinearGradient shade(at - QPointF(radius, radius), at + QPointF(radius, radius));
    shade.setColorAt(0, colour.lighter(160));
    shade.setColorAt(1, colour.darker(115));
    p.setBrush(shade);
    p.drawPath(art::regularPolygon(at, radius, 6, 0));
    if (detailed) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 110));
        p.drawPath(art::regularPolygon(at, radius * 0.5, 6, 0));
        p.restore();
    }
}

// The icon at size by size pixels, drawn on a 256-unit square.
QImage appIcon(int size)
{
    QImage image = art::canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    const bool detailed = size >= 32;
    // An outline of at least about one pixel at every size.
    const qreal line = qMax(7.0, 256.0 / size * 1.2);

    // The cartridge, its upper right corner cut, in the landscape shape of the handheld's.
    QPainterPath body;
    body.moveTo(34, 40);
    body.lineTo(188, 40);
    body.lineTo(226, 78);
    body.lineTo(226, 206);
    body.quadTo(226, 222, 210, 222);
    body.lineTo(46, 222);
    body.quadTo(30, 222, 30, 206);
    body.lineTo(30, 56);
    body.quadTo(30, 40, 46, 40);
    body.closeSubpath();
    QLinearGradient metal(0, 40, 0, 222);
    metal.setColorAt(0, QColor(0xB4, 0xB8, 0xC6));
    metal.setColorAt(1, QColor(0x80, 0x84, 0x94));
    p.setPen(QPen(kInk, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(metal);
    p.drawPath(body);

    // The label.
    const QRectF label(54, 62, 148, 102);
    p.setPen(QPen(kInk, line * 0.7));
    p.setBrush(QColor(0xF4, 0xF0, 0xE4));
    p.drawRoundedRect(label, 10, 10);

    // A ruby and a sapphire on the label, the two games the editor opens.
    p.setPen(QPen(kInk, line * 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal gem = detailed ? 32 : 36;
    drawGem(p, QPointF(label.center().x() - 36, label.center().y()), gem, QColor(0xE0, 0x30, 0x48), detailed);
    drawGem(p, QPointF(label.center().x() + 36, label.center().y()), gem, QColor(0x30, 0x60, 0xE0), detailed);

    // The contacts along the bottom edge.
    if (detailed) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x50, 0x54, 0x60));
        for (int i = 0; i < 7; ++i)
            p.drawRoundedRect(QRectF(60 + 20.5 * i, 182, 13, 26), 3, 3);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x50, 0x54, 0x60));
        p.drawRect(QRectF(60, 184, 136, 22));
    }
    p.end();
    return image;
}

} // namespace

QStringList writeIcons(const QString &dir)
{
    Writer write{dir, {}};
    for (const int size : {16, 24, 32, 48, 64, 128, 256, 512})
        write(appIcon(size), QStringLiteral("icon%1.png").arg(size));
    return write.errors;
}

#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

// Drawing helpers shared by the picture generators.
namespace art {

// A transparent ARGB canvas, or one filled with colour.
QImage canvas(int width, int height, const QColor &fill = Qt::transparent);

// GIF keeps one bit of transparency: pixels more than half covered are laid over matte and
// made opaque, the others become fully transparent. Choosing the outline colour as matte keeps
// soft edges from showing a halo on any background.
void hardenEdges(QImage &image, const QColor &matte);

// Replaces every pixel of colour from by colour to (keeps alpha).
void replaceColour(QImage &image, QRgb from, QRgb to);

QPainterPath regularPolygon(QPointF centre, qreal radius, int sides, qreal rotationDegrees = -90);
QPainterPath star(QPointF centre, qreal outer, qreal inner, int points, qreal rotationDegrees = -90);

// The application font at a pixel size, bold or not; the DejaVu family when present.
QFont font(int pixelSize, bool bold = false, bool condensed = false);

// Largest pixel size from maxPixels down to minPixels at which text fits width.
QFont fittedFont(const QString &text, qreal width, int maxPixels, int minPixels, bool bold, bool condensed);

// Colour from a hue in degrees, saturation and value 0 to 1.
QColor hsv(qreal hue, qreal saturation, qreal value);

// Stable pseudo-random number in [0, 1) for a pair of integers.
qreal noise(int a, int b, int salt = 0);

} // namespace art

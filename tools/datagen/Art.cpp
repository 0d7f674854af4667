/*
 * Drawing helpers for pictures made with Qt. A picture starts on a canvas, is painted with the
 * paths, fonts and colours made here, and can then be reworked pixel by pixel to have hard edges
 * or a replaced colour. The functions share no state and give the same result for the same
 * arguments, noise included.
 */
#include "Art.h"

#include <QFontMetricsF>
#include <QtMath>

namespace art {

QImage canvas(int width, int height, const QColor &fill)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

// Leaves only fully opaque or fully transparent pixels, as a format with a single transparent
// colour needs. Alpha 128 and above is blended onto the matte; 127 and below is cleared.
void hardenEdges(QImage &image, const QColor &matte)
{
    // Without premultiplication the channels hold the full colour, which the blend below
    // multiplies by alpha itself. The format also guarantees the 32-bit pixels that the cast of
    // the line relies on.
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb m = matte.rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
            if (a == 255)
                continue;
            if (a < 128) {
                line[x] = 0;
                continue;
            }
            // Adding 127 rounds to the nearest value: colour 100 at alpha 200 over matte 200 gives
            // (20000 + 11000 + 127) / 255 = 122.
            auto mix = [a](int c, int under) { return (c * a + under * (255 - a) + 127) / 255; };
            line[x] = qRgb(mix(qRed(p), qRed(m)), mix(qGreen(p), qGreen(m)), mix(qBlue(p), qBlue(m)));
        }
    }
}

void replaceColour(QImage &image, QRgb from, QRgb to)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is left out of the comparison and kept in the result. Transparent pixels are
            // skipped because a cleared one holds 0 and would otherwise match black.
            if ((line[x] & 0xFFFFFF) == (from & 0xFFFFFF) && qAlpha(line[x]) != 0)
                line[x] = (line[x] & 0xFF000000U) | (to & 0xFFFFFF);
        }
    }
}

QPainterPath regularPolygon(QPointF centre, qreal radius, int sides, qreal rotationDegrees)
{
    QPainterPath path;
    for (int i = 0; i < sides; ++i) {
        // Angle 0 points right and y grows downwards, so corners run clockwise; a rotation of -90
        // puts the first one at the top.
        const qreal angle = qDegreesToRadians(rotationDegrees + 360.0 * i / sides);
        const QPointF p = centre + QPointF(radius * qCos(angle), radius * qSin(angle));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

QPainterPath star(QPointF centre, qreal outer, qreal inner, int points, qreal rotationDegrees)
{
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        const qreal radius = (i % 2 == 0) ? outer : inner;
        // Tips and notches alternate at half the step between tips: with 5 points there are 10
        // corners, 36 degrees apart.
        const qreal angle = qDegreesToRadians(rotationDegrees + 180.0 * i / points);
        const QPointF p = centre + QPointF(radius * qCos(angle), radius * qSin(angle));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

QFont font(int pixelSize, bool bold, bool condensed)
{
    QFont f(condensed ? QStringLiteral("DejaVu Sans Condensed") : QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QFont fittedFont(const QString &text, qreal width, int maxPixels, int minPixels, bool bold, bool condensed)
{
    for (int size = maxPixels; size > minPixels; --size) {
        const QFont f = font(size, bold, condensed);
        if (QFontMetricsF(f).horizontalAdvance(text) <= width)
            return f;
    }
    // The smallest size is returned without being measured, so the text can still be wider than
    // asked.
    return font(minPixels, bold, condensed);
}

QColor hsv(qreal hue, qreal saturation, qreal value)
{
    qreal h = std::fmod(hue, 360.0);
    // fmod keeps the sign, so a hue of -30 stays -30 and becomes 330 here; fromHsvF needs a value
    // from 0 to 1.
    if (h < 0)
        h += 360.0;
    return QColor::fromHsvF(float(h / 360.0), float(saturation), float(value));
}

// Hashes the three numbers into a value from 0 up to but not including 1. Unsigned arithmetic
// wraps, so negative or large inputs are fine; three zeros give 0.
qreal noise(int a, int b, int salt)
{
    quint32 h = quint32(a) * 73856093U ^ quint32(b) * 19349663U ^ quint32(salt) * 83492791U;
    h ^= h >> 13;
    h *= 0x5BD1E995U;
    h ^= h >> 15;
    return (h & 0xFFFFFF) / qreal(0x1000000);
}

} // namespace art

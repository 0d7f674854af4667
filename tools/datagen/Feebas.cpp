// Route 119's picture, drawn from the water map the editor holds, and the tile file of the
// game's own rule.
#include "Art.h"
#include "Generators.h"

#include "PictureWriters.h"
#include "core/world/FeebasTiles.h"

#include <QFile>
#include <QPainter>

namespace {

using namespace orvelink;

constexpr int kColumns = 39; // map columns 0 to 38
// 39 columns of 16 pixels.
constexpr int kWidth = 624;
// Has to hold the title band and all map rows; the legend gets whatever height remains.
constexpr int kHeight = 1588;

bool isWater(int x, int y)
{
    // Everything outside the mapped columns and rows counts as land, so callers may ask about
    // neighbours beyond the map's edge without checking first.
    if (x < feebas::kFirstColumn || x > feebas::kLastColumn || y < 0 || y >= feebas::kMapRows)
        return false;
    // The last column is the lowest bit of the row and columns to its left are higher bits: three
    // columns before the last means a shift by 3.
    return (feebas::waterRow(y) >> (feebas::kLastColumn - x)) & 1U;
}

QRect tileRect(int x, int y)
{
    return QRect(feebas::kTileSize * x, feebas::kTileSize * y + feebas::kPictureTop, feebas::kTileSize,
                 feebas::kTileSize);
}

void drawGrass(QPainter &p, int x, int y)
{
    const QRect r = tileRect(x, y);
    // The last argument of noise keeps the choices independent: shade, blades, ripples and trees
    // each use other values, so they do not follow one another across the map.
    const qreal n = art::noise(x, y, 1);
    p.fillRect(r, n < 0.5 ? QColor(0x7C, 0xC4, 0x5C) : QColor(0x74, 0xBC, 0x56));
    // A few blades of grass.
    p.setPen(QPen(QColor(0x5A, 0x9C, 0x40), 1));
    for (int i = 0; i < 2; ++i) {
        // The offsets run from 2 to 12 across and 4 to 12 down. With the slanted strokes, a tuft
        // covers at most 1 to 15 and 1 to 12, so it stays inside its 16 pixel tile.
        const int bx = r.left() + 2 + int(art::noise(x, y, 10 + i) * 11);
        const int by = r.top() + 4 + int(art::noise(x, y, 20 + i) * 9);
        p.drawLine(bx, by, bx - 1, by - 3);
        p.drawLine(bx + 2, by, bx + 3, by - 3);
    }
}

void drawTree(QPainter &p, int x, int y)
{
    const QRect r = tileRect(x, y);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    // Shadow, trunk, crown and highlight are laid over each other in this order, the crown hiding
    // the top of the trunk.
    p.drawEllipse(QRectF(r.left() + 3, r.top() + 11, 12, 5));
    p.setBrush(QColor(0x7A, 0x52, 0x30));
    p.drawRect(QRectF(r.left() + 7, r.top() + 10, 3, 5));
    p.setPen(QPen(QColor(0x1E, 0x5A, 0x2A), 1));
    p.setBrush(QColor(0x2E, 0x80, 0x3C));
    p.drawEllipse(QRectF(r.left() + 1.5, r.top() + 0.5, 13, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4A, 0xA0, 0x50));
    p.drawEllipse(QRectF(r.left() + 4, r.top() + 2.5, 6, 5));
}

void drawWater(QPainter &p, int x, int y)
{
    const QRect r = tileRect(x, y);
    p.fillRect(r, QColor(0x3C, 0x84, 0xD8));
    // Ripples, shifted per tile so the surface does not look stamped.
    p.setPen(QPen(QColor(0x9C, 0xCC, 0xF4), 1));
    // Ranges from 0 to 5. The upper ripple moves right by the full shift and the lower one left by
    // half of it, so both stay inside the tile.
    const int shift = int(art::noise(x, y, 3) * 6);
    p.drawArc(QRectF(r.left() + 1 + shift, r.top() + 4, 6, 4), 0, 180 * 16);
    p.drawArc(QRectF(r.left() + 8 - shift / 2, r.top() + 10, 6, 4), 0, 180 * 16);
    // Sandy banks against the land.
    const QColor bank(0xE8, 0xD8, 0x98);
    if (!isWater(x, y - 1))
        p.fillRect(QRect(r.left(), r.top(), 16, 2), bank);
    // The bank lies in the water tile, not on the land beside it. QRect's bottom is the last row
    // inside the rectangle, so bottom - 1 starts the final two rows; right works the same way for
    // columns.
    if (!isWater(x, y + 1))
        p.fillRect(QRect(r.left(), r.bottom() - 1, 16, 2), bank);
    if (!isWater(x - 1, y))
        p.fillRect(QRect(r.left(), r.top(), 2, 16), bank);
    if (!isWater(x + 1, y))
        p.fillRect(QRect(r.right() - 1, r.top(), 2, 16), bank);
    // A faint grid so that single tiles can be told apart.
    p.setPen(QPen(QColor(0x30, 0x70, 0xC0), 1));
    // Only the top and left sides are drawn, as the next tile supplies the others; drawing all
    // four would double the lines.
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
}

QImage routePicture()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(QColor(0x74, 0xBC, 0x56));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);

    // Title band above the first row of tiles.
    p.fillRect(QRect(0, 0, kWidth, feebas::kPictureTop), QColor(0x2A, 0x4A, 0x30));
    p.setPen(QColor(0xF4, 0xF0, 0xD8));
    p.setFont(art::font(13, true));
    // Only the route's name, which both languages write alike: the page explains the map.
    p.drawText(QRect(8, 0, kWidth - 16, feebas::kPictureTop), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Route 119"));

    // Land, trees away from the banks, then the water on top.
    for (int y = 0; y < feebas::kMapRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            if (isWater(x, y))
                continue;
            drawGrass(p, x, y);
        }
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int y = 0; y < feebas::kMapRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            bool nearWater = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    nearWater = nearWater || isWater(x + dx, y + dy);
            if (!nearWater && art::noise(x, y, 7) < 0.22)
                drawTree(p, x, y);
        }
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int y = 0; y < feebas::kMapRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            if (isWater(x, y))
                drawWater(p, x, y);
        }
    }

    // Row numbers every five rows in the first column, which is always land.
    p.setFont(art::font(9, true));
    for (int y = 0; y < feebas::kMapRows; y += 5) {
        const QRect r = tileRect(0, y);
        p.fillRect(r.adjusted(0, 2, 4, -2), QColor(0xF4, 0xF0, 0xD8));
        p.setPen(QColor(0x2A, 0x4A, 0x30));
        p.drawText(r.adjusted(0, 0, 4, 0), Qt::AlignCenter, QString::number(y));
    }

    // A plain band under the map: the markers are explained by the page, in the reader's language.
    const int top = feebas::kPictureTop + feebas::kTileSize * feebas::kMapRows;
    p.fillRect(QRect(0, top, kWidth, kHeight - top), QColor(0x2A, 0x4A, 0x30));
    p.end();
    return image;
}

QByteArray tileFile()
{
    // Starts zeroed, because the loops below only ever set bits.
    QByteArray bytes(feebas::kTileFileSize, '\0');
    auto *out = reinterpret_cast<unsigned char *>(bytes.data());
    for (int number = 0; number < 65536; ++number) {
        for (int index = 0; index < feebas::kTilesPerNumber; ++index) {
            const int value = feebas::gameTileValue(number, index);
            const qint64 position = feebas::bitPosition(number, index);
            // Nine bits, most significant first.
            for (int bit = 0; bit < 9; ++bit) {
                if ((value >> (8 - bit)) & 1) {
                    // A value may straddle bytes, so each bit finds its own place. With position 9
                    // and value 5 (000000101), bits 6 and 8 are set: p is 15, mask 0x01 in byte 1,
                    // then 17, mask 0x40 in byte 2.
                    const qint64 p = position + bit;
                    out[p / 8] |= static_cast<unsigned char>(0x80U >> (p % 8));
                }
            }
        }
    }
    return bytes;
}

} // namespace

QStringList writeFeebas(const QString &dir)
{
    QStringList errors;
    // The picture goes first because save creates the Feebas directory, which opening the tile
    // file would not do. The upper case extension is fine, since save compares it in lower case.
    const QString error = pictures::save(routePicture(), dir + QStringLiteral("/Feebas/feebas.PNG"));
    if (!error.isEmpty())
        errors << error;
    const QByteArray tiles = tileFile();
    QFile file(dir + QStringLiteral("/Feebas/Hinbasu.sid"));
    // flush is part of the test because a write may only reach QFile's buffer and fail when that
    // is emptied.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(tiles) != tiles.size() || !file.flush())
        errors << QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString());
    return errors;
}

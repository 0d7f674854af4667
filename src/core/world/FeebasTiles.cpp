/*
 * Finds the water tiles that belong to an identifier and turns them into positions on the map
 * picture. BarpauDraw chains the steps: bitPosition locates a value in the tile file, tileValue
 * extracts it, and waterTile finds its column and row, which markerPosition later turns into
 * picture coordinates. gameTileValue computes a value by running the number generator, without the
 * file. Values from 4 upward stand for water tile value - 3.
 */
#include "core/world/FeebasTiles.h"

#include "core/state/FieldError.h"
#include "core/state/GameState.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <array>

namespace orvelink::feebas {
namespace {

// 95 row words of the water map, top row first.
constexpr std::array<quint32, kMapRows> kWaterMap = {
    0x00100000, 0x00180000, 0x00780000, 0x00380000, 0x00380000, 0x00380000, 0x00380000, 0x00000000, // 0-7
    0x00000000, 0x00000000, 0x00000000, 0x00380000, 0x00380000, 0x007C0000, 0x007C0000, 0x00000000, // 8-15
    0x00000000, 0x007C0000, 0x007C0000, 0x007C0000, 0x007F0000, 0x007F0000, 0x007F0000, 0x007F0000, // 16-23
    0x007F8000, 0x007FFF00, 0x000FFFC0, 0x0007FFC0, 0x0000FFF0, 0x00000FF0, 0x000001F0, 0x000000F8, // 24-31
    0x000000E0, 0x000000E0, 0x000000F8, 0x000000F8, 0x00000038, 0x00000038, 0x000000F8, 0x000000F8, // 32-39
    0x000001F8, 0x00000FF0, 0x00001FE0, 0x00001F80, 0x00001F80, 0x00001FC0, 0x00007E00, 0x00007C00, // 40-47
    0x0001FC00, 0x0001FC00, 0x0001F000, 0x0007F000, 0x0007E000, 0x0007E000, 0x0007E000, 0x00078000, // 48-55
    0x00020000, 0x00020000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, // 56-63
    0x00000000, 0x00038000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, // 64-71
    0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, // 72-79
    0x01000000, 0x01000000, 0x01CCC000, 0x01FFC000, 0x01FFC000, 0x01FFC000, 0x01FFE000, 0x01FFE000, // 80-87
    0x3FFCE000, 0xFFFCE000, 0x3FFFE000, 0x3FFF8000, 0x7FF80000, 0x7C000000, 0xC0000000,             // 88-94
};

} // namespace

quint32 waterRow(int y)
{
    return (y >= 0 && y < kMapRows) ? kWaterMap[static_cast<std::size_t>(y)] : 0;
}

std::optional<QPoint> waterTile(int t)
{
    if (t < 1)
        return std::nullopt;
    int count = 0;
    for (int y = 0; y < kMapRows; ++y) {
        const quint32 row = kWaterMap[static_cast<std::size_t>(y)];
        // Bits are read from the highest down, so tiles count from the left of each row. Row 0 has
        // only bit 20 set, making tile 1 column kLastColumn - 20; tile 2 is in the same column of
        // row 1.
        for (int n = 31; n >= 0; --n) {
            if ((row >> n) & 1U) {
                if (++count == t)
                    return QPoint(kLastColumn - n, y);
            }
        }
    }
    return std::nullopt;
}

int tileValue(const QByteArray &twoBytes, int number, int index)
{
    const qint64 p = bitPosition(number, index);
    const int b0 = twoBytes.size() > 0 ? static_cast<unsigned char>(twoBytes[0]) : 0;
    const int b1 = twoBytes.size() > 1 ? static_cast<unsigned char>(twoBytes[1]) : 0;
    // Nine bits starting at bit 0 to 7 of the first byte fit in these 16. For a start at bit 3,
    // the shift by 4 drops the four bits after the value.
    return ((b0 * 256 + b1) >> (7 - p % 8)) & 0x1FF;
}

int gameTileValue(int number, int index)
{
    auto state = static_cast<quint32>(number);
    int kept = -1;
    for (;;) {
        state = state * 1103515245U + 12345U;
        int value = static_cast<int>((state >> 16) % 447);
        // Results lie in 4 to 447: 0 becomes 447, and 1 to 3 are thrown away uncounted. Number 0
        // first gives state 12345, whose upper half is 0, so index 0 returns 447. index must not
        // be negative, as the loop ends only when the count of kept draws reaches it.
        if (value == 0)
            value = 447;
        if (value >= 1 && value <= 3)
            continue;
        if (++kept == index)
            return value;
    }
}

int readIdentifier(const GameState &state)
{
    return static_cast<int>(state.value(fields::FeebasSeed));
}

void writeIdentifier(GameState &state, int value)
{
    // Clamped, not wrapped: 70000 is stored as 65535 and -5 as 0.
    state.setValue(fields::FeebasSeed, static_cast<quint32>(qBound(0, value, 0xFFFF)));
}

quint16 BarpauDraw(const QString &tileFile, int number, int index)
{
    // A missing file means no tile, while one that cannot be opened or ends too early throws.
    if (!QFileInfo(tileFile).isFile())
        return kNoTile;
    // Only the two bytes holding the value are read, never the whole file.
    QFile file(tileFile);
    if (!file.open(QIODevice::ReadOnly))
        throw FieldError::accessDenied();
    const qint64 at = bitPosition(number, index) / 8;
    const QByteArray bytes = file.seek(at) ? file.read(2) : QByteArray();
    if (bytes.size() < 2)
        throw FieldError::pastEnd();
    const int value = tileValue(bytes, number, index);
    if (value < 4)
        return kNoTile;
    const std::optional<QPoint> tile = waterTile(value - 3);
    if (!tile)
        return kNoTile;
    // Column in the high byte, row in the low one: column 12, row 34 pack to 0x0C22.
    return static_cast<quint16>((tile->x() << 8) | tile->y());
}

std::optional<QPoint> markerPosition(quint16 tile)
{
    if (tile == kNoTile)
        return std::nullopt;
    return QPoint(kTileSize * (tile >> 8) + 2, kTileSize * (tile & 0xFF) + kPictureTop + 2);
}

} // namespace orvelink::feebas

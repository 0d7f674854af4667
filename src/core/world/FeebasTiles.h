#pragma once

#include <QByteArray>
#include <QPoint>
#include <QString>

#include <optional>

namespace orvelink {
class GameState;
}

// Route 119's fishable water and the tile file that tells, for each Feebas identifier, the six
// water tiles where Feebas bites.
namespace orvelink::feebas {

inline constexpr int kMapRows = 95;
inline constexpr int kFirstColumn = 7;  // column of a row word's most significant bit
inline constexpr int kLastColumn = 38;  // column of its least significant bit
inline constexpr int kWaterTiles = 444; // set bits of the map
inline constexpr int kTilesPerNumber = 6;
inline constexpr int kTileSize = 16;   // pixels of one map tile on the route picture
inline constexpr int kPictureTop = 26; // tile (x, y) is drawn at (16x, 16y + 26)
inline constexpr qint64 kTileFileSize = 65536LL * 54 / 8;

// Row word y of the water map: bit n is the tile at column 38 - n.
quint32 waterRow(int y);

// Map position of water tile t (1 to 444): the t-th set bit reading rows from the top and
// each row from column 7 to column 38. No position for t outside the map.
std::optional<QPoint> waterTile(int t);

// The 9-bit value stored for (number, index) in the tile file's bytes, read most significant
// bit first; value v >= 4 names water tile v - 3, values 0 to 3 name none.
int tileValue(const QByteArray &twoBytes, int number, int index);

// Bit position of (number, index) in the tile file.
inline qint64 bitPosition(int number, int index)
{
    return qint64(number) * 54 + qint64(index) * 9;
}

// Value that the game's own rule draws for (number, index): a 32-bit state starts at number;
// each draw sets state = state * 1103515245 + 12345 and takes (state >> 16) mod 447, 0 counting
// as 447; draws of 1 to 3 are drawn again. Used to write the tile file.
int gameTileValue(int number, int index);

// The Feebas identifier of the state (0 to 65535; a stored value is limited to that range).
int readIdentifier(const GameState &state);
void writeIdentifier(GameState &state, int value);

// BarpauDraw's answer when the identifier gives no tile: x = 255, y = 255.
inline constexpr quint16 kNoTile = 0xFFFF;

// Map position of tile index (0 to 5) for a Feebas identifier, looked up in the tile file:
// x in the high byte, y in the low byte. kNoTile when the file does not exist or the value names
// no water tile (0 to 3, and 448 to 511, beyond the map's 444 tiles). A file too short for the
// identifier throws FieldError.
quint16 BarpauDraw(const QString &tileFile, int number, int index);

// Top-left corner of the 12 by 12 marker on the route picture for a BarpauDraw result, centred
// on its tile; none for kNoTile.
std::optional<QPoint> markerPosition(quint16 tile);

} // namespace orvelink::feebas

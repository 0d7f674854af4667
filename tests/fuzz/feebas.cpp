// Tile values from any two bytes and any identifier map to a water tile or to none.
#include "world/FeebasTiles.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orvelink;
    if (size < 5)
        return 0;
    const int number = data[0] | data[1] << 8;
    const int index = data[2] % feebas::kTilesPerNumber;
    const QByteArray two(reinterpret_cast<const char *>(data + 3), 2);
    const int value = feebas::tileValue(two, number, index);
    if (value < 0 || value > 511)
        std::abort();
    if (const auto tile = feebas::waterTile(value - 3)) {
        if (tile->x() < feebas::kFirstColumn || tile->x() > feebas::kLastColumn || tile->y() < 0 ||
            tile->y() >= feebas::kMapRows || !(feebas::waterRow(tile->y()) >> (feebas::kLastColumn - tile->x()) & 1U))
            std::abort();
    }
    return 0;
}

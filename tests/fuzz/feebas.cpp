// Any tile file and identifier: the lookup gives a water tile or none, and a file too short
// fails with the field layer's error, never a crash.
#include "core/state/FieldError.h"
#include "core/world/FeebasTiles.h"

#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orvelink;
    if (size < 3)
        return 0;
    static const QString path = QStringLiteral("/tmp/orvelink-fuzz-tiles-%1.sid").arg(getpid());
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data + 3), static_cast<qint64>(size - 3));
    }
    const int number = (data[0] | data[1] << 8) % 8; // within reach of a small file
    const int index = data[2] % feebas::kTilesPerNumber;
    try {
        const quint16 tile = feebas::BarpauDraw(path, number, index);
        if (tile != 0xFFFF) {
            const int x = tile >> 8;
            const int y = tile & 0xFF;
            if (y >= feebas::kMapRows || !(feebas::waterRow(y) >> (feebas::kLastColumn - x) & 1U))
                std::abort();
        }
        feebas::markerPosition(tile);
    } catch (const FieldError &) {
    }
    return 0;
}

// Any bytes as a picture a player drops into the data directory: the first byte picks the
// decoder (GIF, PNG, JPEG, BMP), the rest is the file. Decoding never crashes; a failure gives a
// null image and a message, a success a real image.
#include "core/state/Pictures.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orvelink;
    if (size < 1)
        return 0;
    static const char *const formats[] = {"gif", "png", "jpg", "bmp"};
    const QString format = QString::fromLatin1(formats[data[0] % 4]);
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    const pictures::Loaded loaded = pictures::decode(bytes, format);
    if (loaded.image.isNull() == loaded.error.isEmpty())
        std::abort();
    if (!loaded.image.isNull() && (loaded.image.width() <= 0 || loaded.image.height() <= 0))
        std::abort();
    return 0;
}

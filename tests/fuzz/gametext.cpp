// Game text both ways and the name check: a checked name always fits its field and stores no
// lost (0x00) character but the space.
#include "core/state/GameText.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orvelink;
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString text = gametext::decode(bytes);
    gametext::encode(text, 16);

    const QString typed = QString::fromUtf8(bytes);
    for (const int limit : {7, 10}) {
        const QString name = gametext::CheckName(typed, limit);
        const QByteArray stored = gametext::encode(name, 64);
        const qsizetype used = stored.indexOf('\xFF') < 0 ? stored.size() : stored.indexOf('\xFF');
        if (used > limit)
            std::abort();
        for (qsizetype i = 0; i < used; ++i) {
            if (stored[i] == '\0' && !typed.contains(QLatin1Char(' ')))
                std::abort();
        }
    }
    return 0;
}

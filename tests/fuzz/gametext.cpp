// Game text both ways and the name check: a checked name always fits its field and stores no
// lost (0x00) character but the space.
#include "core/state/GameText.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orvelink;
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString typed = QString::fromUtf8(bytes);
    // The Japanese set's space is the full-width one, typed or stood for by the ASCII space.
    const bool spaceTyped = typed.contains(QLatin1Char(' ')) || typed.contains(QChar(0x3000));
    const struct
    {
        gametext::Charset charset;
        int limit;
    } names[] = {{gametext::Charset::Western, 7},
                 {gametext::Charset::Western, 10},
                 {gametext::Charset::Japanese, gametext::kJapaneseNameLength}};
    for (const auto &[charset, limit] : names) {
        gametext::encode(gametext::decode(bytes, charset), 16, charset);
        const QString name = gametext::CheckName(typed, limit, charset);
        const QByteArray stored = gametext::encode(name, 64, charset);
        const qsizetype used = stored.indexOf('\xFF') < 0 ? stored.size() : stored.indexOf('\xFF');
        if (used > limit)
            std::abort();
        for (qsizetype i = 0; i < used; ++i) {
            if (stored[i] == '\0' && !spaceTyped)
                std::abort();
        }
    }
    return 0;
}

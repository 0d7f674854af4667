// Any bytes as a state file: opening never crashes and never exceeds its bound, and what it
// accepts saves back into a file that opens again to the same memory.
#include "core/state/StateContainer.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orvelink::statefile;
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    constexpr qint64 bound = 4 * 1024 * 1024;
    StateContainer container;
    QByteArray layout;
    const Result result = StateContainer::open(input, container, layout, {}, bound);
    if (layout.size() > bound || (!result.ok && !layout.isEmpty()) || (!result.ok && result.message.isEmpty()))
        std::abort();
    if (!result.ok)
        return 0;
    if (layout.size() >= 20) {
        gameOfTitle(layout.mid(4, 15));
        partyBaseOffset(layout[19]);
    }
    QByteArray saved;
    if (!container.save(layout, saved).ok)
        std::abort();
    StateContainer again;
    QByteArray reopened;
    if (!StateContainer::open(saved, again, reopened, {}, bound).ok || reopened != layout ||
        again.form() != container.form())
        std::abort();
    return 0;
}

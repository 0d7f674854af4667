// Any bytes as a state file: opening never crashes and never exceeds its bound, and what it
// accepts saves back into a file that opens again to the same memory and form. Each input is
// opened twice, as a file of no particular name and as one RetroArch named, so that the core's
// data alone reaches RetroArch's reader too (RZIP, blocks and BSON are recognised by their bytes).
#include "core/state/StateContainer.h"

#include <cstdint>
#include <cstdlib>

namespace {

void openAndSaveBack(const QByteArray &input, orvelink::statefile::Emulator named)
{
    using namespace orvelink::statefile;
    constexpr qint64 bound = 4 * 1024 * 1024;
    StateContainer container;
    QByteArray layout;
    const Result result = StateContainer::open(input, container, layout, {}, bound, named);
    if (layout.size() > bound || (!result.ok && !layout.isEmpty()) || (!result.ok && result.message.isEmpty()))
        std::abort();
    if (!result.ok)
        return;
    if (layout.size() >= 20) {
        gameOfTitle(layout.mid(4, 15));
        partyBaseOffset(layout[19]);
    }
    QByteArray saved;
    if (!container.save(layout, saved).ok)
        std::abort();
    StateContainer again;
    QByteArray reopened;
    if (!StateContainer::open(saved, again, reopened, {}, bound, named).ok || reopened != layout ||
        again.form() != container.form() || again.emulator() != container.emulator() ||
        again.chunkSize() != container.chunkSize() || again.blocks() != container.blocks())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using orvelink::statefile::Emulator;
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    openAndSaveBack(input, Emulator::None);
    openAndSaveBack(input, Emulator::RetroArch);
    return 0;
}

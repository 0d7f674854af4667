// Any bytes as a state file: inflating never crashes, never exceeds its bound, and what it
// accepts is checked like a real work file.
#include "state/StateFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orvelink;
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    constexpr qint64 bound = 4 * 1024 * 1024;
    QByteArray inflated;
    const statefile::Result result = statefile::inflateBytes(input, inflated, {}, bound);
    if (inflated.size() > bound || (!result.ok && !inflated.isEmpty()) || (!result.ok && result.message.isEmpty()))
        std::abort();
    if (result.ok && inflated.size() >= 20) {
        statefile::gameOfTitle(inflated.mid(4, 15));
        statefile::partyBaseOffset(inflated[19]);
    }
    return 0;
}

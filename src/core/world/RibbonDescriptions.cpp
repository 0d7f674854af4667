#include "core/world/RibbonDescriptions.h"

namespace orvelink::ribbondescriptions {

int readDescription(const WorkFile &work, int k)
{
    return static_cast<int>(work.readNumber(kDescriptionsOffset + k, 1));
}

void writeDescription(const WorkFile &work, int k, int value)
{
    if (k >= 0 && k < kCount)
        work.writeNumber(kDescriptionsOffset + k, 1, value);
}

} // namespace orvelink::ribbondescriptions

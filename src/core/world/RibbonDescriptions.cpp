/*
 * Reads and stores special ribbons' description numbers; writeDescription ignores an index out of
 * range, while readDescription expects one from 0 to 6.
 */
#include "core/world/RibbonDescriptions.h"

namespace orvelink::ribbondescriptions {

int readDescription(const GameState &state, int k)
{
    return static_cast<int>(state.value(fields::ribbonDescription(k)));
}

void writeDescription(GameState &state, int k, int value)
{
    if (k >= 0 && k < kCount)
        state.setValue(fields::ribbonDescription(k), static_cast<quint32>(value));
}

} // namespace orvelink::ribbondescriptions

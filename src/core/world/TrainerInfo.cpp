#include "core/world/TrainerInfo.h"

#include "core/state/Fields.h"

#include <algorithm>

namespace orvelink::trainer {

int typeShown(int stored)
{
    return std::clamp(stored, 0, fields::PlayerGender.maximum);
}

// C++ '%' truncates like the game's own arithmetic: a byte above 24 (or 119) gives a negative
// value, which the spin edit's range would bring to 0 anyway.
int clockHoursShown(int stored)
{
    return std::max(0, (24 - stored) % 24);
}

int clockHoursStored(int shown)
{
    return (24 - shown) % 24;
}

int clockMinutesShown(int stored)
{
    return std::max(0, (119 - stored) % 60);
}

int clockMinutesStored(int shown)
{
    return (119 - shown) % 60;
}

} // namespace orvelink::trainer

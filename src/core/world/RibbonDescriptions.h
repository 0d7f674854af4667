#pragma once

#include "core/state/WorkFile.h"

// The descriptions of the seven special ribbons: the game keeps one number per ribbon, the same
// for every Pokémon that wears it.
namespace orvelink::ribbondescriptions {

inline constexpr qint64 kDescriptionsOffset = 200227; // one byte per special ribbon 0-6
inline constexpr int kCount = 7;

// The stored description number of special ribbon k (0-6).
int readDescription(const WorkFile &work, int k);
// Stores description number value for ribbon k; a k outside 0-6 writes nothing.
void writeDescription(const WorkFile &work, int k, int value);

} // namespace orvelink::ribbondescriptions

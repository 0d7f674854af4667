#pragma once

#include "core/state/GameState.h"

// The descriptions of the seven special ribbons: the game keeps one number per ribbon, the same
// for every Pokémon that wears it.
namespace orvelink::ribbondescriptions {

inline constexpr int kCount = 7;

// The stored description number of special ribbon k (0-6).
int readDescription(const GameState &state, int k);
// Stores description number value for ribbon k; a k outside 0-6 writes nothing.
void writeDescription(GameState &state, int k, int value);

} // namespace orvelink::ribbondescriptions

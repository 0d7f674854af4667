#pragma once

#include "core/state/GameState.h"

#include <QStringList>

// The descriptions of the seven special ribbons: the game keeps one number per ribbon, the same
// for every Pokémon that wears it.
namespace orvelink::ribbondescriptions {

inline constexpr int kCount = 7;
inline constexpr int kTexts = 65; // "no description" and the game's 64

// The stored description number of special ribbon k (0-6).
int readDescription(const GameState &state, int k);
// Stores description number value for ribbon k; a k outside 0-6 writes nothing.
void writeDescription(GameState &state, int k, int value);

// The texts by description number in the current language, as the game words them (its
// capitals kept); entry 0 says there is none.
QStringList texts();

} // namespace orvelink::ribbondescriptions

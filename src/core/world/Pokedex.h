#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <bitset>

namespace orvelink {

class GameState;

namespace pokedex {

inline constexpr int kSpeciesCount = 386;
inline constexpr int kFlagBytes = 49; // 386 bits, the six high bits of the last byte unused

// Flag arrays: species n (1 to 386) is bit (n - 1) mod 8, least significant first, of byte
// (n - 1) div 8. The game keeps three copies of the seen flags and one of the caught flags.
// Index i is species i + 1.
using Species = std::bitset<kSpeciesCount>;

struct Flags
{
    Species seen;   // seen in all three copies
    Species caught; // caught and seen; a caught flag without the three seen flags counts for nothing
};

// The 49 bytes of a flag array holding these species.
QByteArray arrayBytes(const Species &species);

Flags read(const GameState &state);

// Rewrites the four arrays whole (bytes 0 to 48): caught species are stored as caught and
// seen, the others of seen as seen only.
void write(GameState &state, const Species &seen, const Species &caught);

// National mode: the Pokédex's mode byte, a game flag and a game variable, set and cleared together.
bool isNational(const GameState &state);
void setNational(GameState &state, bool available);

} // namespace pokedex
} // namespace orvelink

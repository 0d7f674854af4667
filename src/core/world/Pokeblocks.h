#pragma once

#include <QString>
#include <QStringList>

namespace orvelink {
class GameState;
}

// The Pokéblock case (SaveBlock1.pokeblocks): 40 places, each a colour (0: empty), five flavours
// and a feel, every value a byte. The game fills the first empty place and empties a place where
// it stands, leaving the others where they are.
namespace orvelink::pokeblocks {

inline constexpr int kValues = 6; // spicy, dry, sweet, bitter, sour, feel

// "Pokébloc Rouge" ... "Pokébloc Or" for colours 1-14, as the French game names them; empty
// for 0 and beyond.
QString colourName(int colour);
QStringList colourNames(); // the fourteen, by colour 1-14
// The five flavours' French names, then the feel: "Épicé", ..., "Texture".
QString valueName(int k);

// One line of the case: "12. Pokébloc Rose (doux 30, texture 22)"; "12. (vide)".
QString describe(const GameState &state, int slot);

// The first empty place, -1 when the case is full.
int firstFree(const GameState &state);
// A red Pokéblock, every value zero, in the first empty place; its place, or -1 when full.
int add(GameState &state);
// Empties the place, as eating or throwing a Pokéblock away does.
void remove(GameState &state, int slot);

} // namespace orvelink::pokeblocks

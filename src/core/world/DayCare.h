#pragma once

#include "core/pokemon/PcStorage.h"

#include <QString>

namespace orvelink {
class GameState;
}

// Route 117's day care (SaveBlock1.daycare): two boxed Pokémon, the experience each gained (one
// point a step), and the egg the couple may leave waiting. Taking one out and leaving one follow
// the PC's rules (the party gapless, its last fighter kept) and the day care's own.
namespace orvelink::daycare {

// The level the game announces at pick-up: the Pokémon's experience plus its steps, read on
// its species' curve (at most 100).
int levelAtPickUp(const PartyRecord &record, quint32 steps);
int levelAtPickUp(const GameState &state, int slot);

bool holds(const GameState &state, int slot);
// An egg is waiting while the pending personality is not zero.
bool eggWaiting(const GameState &state);
// Sends the waiting egg away, as the game does when the player refuses it.
void clearEgg(GameState &state);

// Takes the Pokémon of a day-care place out to the party (box -1) or to the first free place of
// a box, with the experience of its steps (the moves it would learn are left to the game), then
// closes up the day care as the game does. Refused, nothing changed, when the party or the box
// is full, when it left a letter at the day care, or by the PC's rules.
storage::Moved takeOut(GameState &state, int slot, int box);

// Leaves the Pokémon of a party or box place at the day care's free place, its PP restored and
// its steps from zero. Refused, nothing changed, for an egg, a full day care, or the party's
// last fighter.
storage::Moved putIn(GameState &state, storage::Place from);

} // namespace orvelink::daycare

#pragma once

#include <optional>

namespace orvelink {
class PartyRecord;
}

// The PP of a move: each move's base PP from the game's move table, and what PP Ups add to it.
namespace orvelink::movepp {

inline constexpr int kMaxPpUps = 3;

// The base PP of move 0-354 ("-- Aucune --" has 0); nothing for a number beyond the table.
std::optional<int> basePp(int move);
// The most PP a move holds with 0-3 PP Ups, as the game computes it: each PP Up adds a fifth
// of the base PP, rounded down over the total (base 35 with 3 PP Ups: 35 + 105 / 5 = 56).
// Nothing for a move beyond the table; PP Ups outside 0-3 count as the nearest of the two.
std::optional<int> maxPp(int move, int ppUps);

// Move `move` into the record's move place 0-3 as the game gives a move just learnt: the place's
// PP Ups are cleared and the move comes with its base PP. An emptied place (move 0) keeps no
// PP Ups and no PP.
void learn(PartyRecord &record, int place, int move);
// Every move's PP back to the most its PP Ups allow, as the game does when a Pokémon goes into
// a box (BoxMonRestorePP) or hatches.
void restorePp(PartyRecord &record);
// The PP Ups of move place 0-3; fewer lower the most PP, and the PP left follow it down.
void setPpUps(PartyRecord &record, int place, int ppUps);

} // namespace orvelink::movepp

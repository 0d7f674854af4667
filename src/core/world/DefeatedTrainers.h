#pragma once

#include "core/state/GameState.h"

#include <QStringList>

// The trainers the player has already fought: one flag per entry of the trainer table, most
// significant bit first. Entries that share a name are one trainer to the player, so they are
// set and cleared together.
namespace orvelink::defeated {

inline constexpr int kBytes = fields::DefeatedTrainers.width; // 696 flags

// The flag of trainer table index j (0 to 695): this mask of byte j / 8 of the array.
quint8 flagMask(int index);

// The name of every trainer whose flag is set, once per set flag, in table order.
QStringList readNames(const GameState &state);

// Rewrites all flags: a trainer counts as fought when names holds its name (the two nameless
// entries when names holds an empty text).
void writeNames(GameState &state, const QStringList &names);

} // namespace orvelink::defeated

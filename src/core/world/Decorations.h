#pragma once

#include "core/state/GameState.h"

#include <QStringList>

#include <optional>

// The 150 secret-base decoration slots, shown as one list of eight groups, each under a
// header line ("--- Bureau ---" ...).
namespace orvelink::decorations {

inline constexpr int kSlots = fields::kDecorationSlots;
inline constexpr int kGroups = 8;
inline constexpr int kLines = kSlots + kGroups;

// Slot (1 to 150) shown on a line of the list, none for a header line or a line outside it.
std::optional<int> slotOfLine(int line);

// The list's 158 lines: each group's header followed by the names of its slots' decorations;
// a code with no name gives an empty line.
QStringList readLines(const GameState &state);

// Stores a decoration code in a slot.
void writeSlot(GameState &state, int slot, int code);

} // namespace orvelink::decorations

#pragma once

#include <QtGlobal>

// How the trainer page shows the player's own fields (declared in core/state/Fields.h): the
// character type and the game clock are not stored as the player reads them.
namespace orvelink::trainer {

// Character type shown for a stored byte: anything above the girl reads as the mixed type.
int typeShown(int stored);

// The game keeps its clock counted down: the stored bytes are not the hours and minutes the
// player reads. Shown values from stored bytes are never negative (a byte beyond the usual
// range shows 0); stored bytes from shown values assume a shown value within its range.
int clockHoursShown(int stored);
int clockHoursStored(int shown);
int clockMinutesShown(int stored);
int clockMinutesStored(int shown);

} // namespace orvelink::trainer

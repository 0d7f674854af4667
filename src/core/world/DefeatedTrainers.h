#pragma once

#include "core/state/WorkFile.h"

#include <QStringList>

// The trainers the player has already fought: one flag per entry of the trainer table, most
// significant bit first. Entries that share a name are one trainer to the player, so they are
// set and cleared together.
namespace orvelink::defeated {

inline constexpr qint64 kFirstByte = 192467; // 0x2EFD3
inline constexpr int kBytes = 87;            // 696 flags

// Byte offset and mask of the flag of trainer table index j (0 to 695).
qint64 flagOffset(int index);
quint8 flagMask(int index);

// The name of every trainer whose flag is set, once per set flag, in table order.
QStringList readNames(const WorkFile &work);

// Rewrites all flags: a trainer counts as fought when names holds its name (the two nameless
// entries when names holds an empty text).
void writeNames(const WorkFile &work, const QStringList &names);

} // namespace orvelink::defeated

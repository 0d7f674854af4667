#pragma once

#include "core/state/StateFile.h"

#include <QString>

// Where the editor keeps its work file, and the files a save must never touch or must keep.
namespace orvelink::workfolder {

// The per-user data folder ("~/.local/share/<program>" on Linux): an install in a system
// folder or on a read-only medium cannot hold the work file beside the program.
QString defaultFolder();

// Creates the folder if it is missing; a refusal says why, in French.
statefile::Result prepare(const QString &folder);

// Why no file can be created in folder, in French ("accès refusé", "disque plein"...), found
// by trying; empty when a file can be created there after all.
QString problemWith(const QString &folder);

// True when both paths name the same file, whether or not it exists yet (links followed).
bool isSameFile(const QString &a, const QString &b);

// "<name>.bak" beside the state file.
QString backupPath(const QString &stateFile);

// Copies the state file as it is on disk to its backup, replacing an older backup atomically.
// A refusal names the backup and says why.
statefile::Result backUp(const QString &stateFile);

} // namespace orvelink::workfolder

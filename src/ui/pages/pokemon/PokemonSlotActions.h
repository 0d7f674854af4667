#pragma once

#include "core/pokemon/PcStorage.h"
#include "ui/pages/pokemon/PokemonSlotButton.h"

#include <QHash>
#include <QPixmap>

#include <optional>

namespace orvelink {

class Editor;

// What the party strip, the box grid and the Pokémon page do to a place: each asks what must be
// asked, says in French what was refused, and changes the state through the storage rules.
namespace slotactions {

// What a place's button shows for its record: the picture read once per species into
// pictures, the level where the record has one (the party), a failed checksum told apart in a box.
PokemonSlotButton::Entry entryFor(const Editor &editor, storage::Place place, const PartyRecord &record,
                                  QHash<int, QPixmap> &pictures);

// The changes below are one step each in the edit history; where names the control shown again
// when it is undone.

// Moves or swaps; where the moved Pokémon landed, nothing when it did not move.
std::optional<storage::Place> move(Editor &editor, storage::Place from, storage::Place to, const QString &where);
// Saves the place's record as a .pk3 file (80 bytes).
void exportFile(Editor &editor, storage::Place place);
// Puts a .pk3 file's Pokémon at the place, after asking when one is there; where it landed.
std::optional<storage::Place> importFile(Editor &editor, storage::Place place, const QString &where);
// Empties the place after asking; true when it was emptied.
bool release(Editor &editor, storage::Place place, const QString &where);
// A record whose checksum fails is stored again only once the player agrees.
bool mayRewriteBad(Editor &editor);

} // namespace slotactions
} // namespace orvelink

#pragma once

#include <QtGlobal>

namespace orvelink {
class PartyRecord;
}

// Pokémon records found in the game's own bytes (its memory, its battery save): what tells a
// place that holds the game from one that only holds bytes.
namespace orvelink::statefile::records {

// A record (100 bytes in the party, 80 in a box) as the game stores it: its checksum matches
// its deciphered data and its species is one the games number (1 to 411). The record is given
// back deciphered when asked.
bool isPokemon(const char *record, int size, PartyRecord *decoded = nullptr);

// Whether the game's internal RAM (0x8000 bytes) and work RAM (0x40000 bytes) hold one of its
// Pokémon: in the party, at any of the places the American, Japanese and European games keep
// it, or in the PC storage.
bool holdPokemon(const char *iram, const char *wram);

} // namespace orvelink::statefile::records

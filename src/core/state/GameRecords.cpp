/*
 * Tells whether raw bytes hold real Pokémon records. One function judges a single record by its
 * deciphered content; the other runs it over the party places and then the PC boxes, stopping at
 * the first hit.
 */
#include "core/state/GameRecords.h"

#include "core/pokemon/PartyRecord.h"
#include "core/state/Fields.h"

#include <QByteArray>

#include <algorithm>

namespace orvelink::statefile::records {

bool isPokemon(const char *record, int size, PartyRecord *decoded)
{
    // Most slots are empty, all zeros: told apart before any deciphering.
    if (std::all_of(record, record + size, [](char byte) { return byte == 0; }))
        return false;
    // The byte array wraps the caller's memory without copying it, so record must stay valid
    // through the decoding.
    const PartyRecord pokemon = PartyRecord::decode(QByteArray::fromRawData(record, size));
    const quint16 species = pokemon.species();
    if (pokemon.checksum() != pokemon.dataChecksum() || species < 1 || species > 411)
        return false;
    if (decoded)
        *decoded = pokemon;
    return true;
}

bool holdPokemon(const char *iram, const char *wram)
{
    for (const quint32 party : {ram::kPartyEnglish, ram::kPartyJapanese, ram::kPartyOther}) {
        for (int slot = 0; slot < fields::kPartySlots; ++slot) {
            if (isPokemon(iram + (party - 0x03000000) + slot * fields::kPartyRecordSize, fields::kPartyRecordSize))
                return true;
        }
    }
    // The boxes lie end to end, so one index covers all 420 slots: slot 0 is at 0x300A4 in work
    // RAM, box 1 starts 2400 bytes later.
    const char *boxes = wram + (ram::kPokemonStorage - 0x02000000) + fields::boxSlot(0, 0).offset;
    for (int slot = 0; slot < fields::kBoxCount * fields::kBoxSlots; ++slot) {
        if (isPokemon(boxes + slot * fields::kBoxRecordSize, fields::kBoxRecordSize))
            return true;
    }
    return false;
}

} // namespace orvelink::statefile::records

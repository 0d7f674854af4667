#pragma once

#include "core/pokemon/PartyRecord.h"
#include "core/pokemon/Personality.h"

#include <QChar>

// What a Pokémon gets when the player gives it another species: the species, then a personality
// value drawn again so that it keeps the traits the player sees (nature, gender, shininess and,
// for Unown, the letter asked for).
namespace orvelink::traitkeeping {

// The traits that follow from a record's personality value, as the player sees them.
struct Traits
{
    int nature = 0;      // 0-24
    bool female = false; // by the species' threshold; a species without gender reads as its value says
    bool shiny = false;
    QChar unownLetter; // Unown: the letter last asked for; none keeps the record's own
    bool operator==(const Traits &) const = default;
};

// The traits a record shows: a record without a species is never shown shiny. No letter.
Traits traitsOf(const PartyRecord &record);

// The personality search that gives the record, with its species and trainer, the traits.
personality::Request keeping(const PartyRecord &record, const Traits &traits);

// Gives the record the species of a National number (its flag follows, as the game keeps it),
// then a personality value with the traits. When no value has them, the record keeps its own
// and false is returned: the species is given all the same.
bool giveSpecies(PartyRecord &record, int national, const Traits &traits, const personality::RandomSource &random);

} // namespace orvelink::traitkeeping

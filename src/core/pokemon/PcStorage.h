#pragma once

#include "core/pokemon/PartyRecord.h"
#include "core/state/Fields.h"

#include <QString>

// Where the game keeps its Pokémon (the party and the fourteen PC boxes), and the rules it
// keeps while they move between them: the party gapless with its count right, at least one
// Pokémon that is not an egg in it, the party part computed when a Pokémon joins it.
namespace orvelink::storage {

// A party slot (box -1, slot 0-5), a box slot (box 0-13, slot 0-29) or a day-care place (box
// kDaycare, slot 0-1), which keeps a box record as a box does.
struct Place
{
    static constexpr int kDaycare = fields::kBoxCount;

    int box = -1;
    int slot = 0;

    static constexpr Place party(int slot) { return {-1, slot}; }
    static constexpr Place inBox(int box, int slot) { return {box, slot}; }
    static constexpr Place daycare(int slot) { return {kDaycare, slot}; }
    constexpr bool isParty() const { return box < 0; }
    constexpr bool isDaycare() const { return box == kDaycare; }
    bool operator==(const Place &) const = default;
};

// The declared field of a place's record (100 bytes in the party, 80 in a box).
Field fieldOf(Place place);

// The record at a place: a box holds only the 80 bytes of the boxed part, so a box record reads
// with a party part of zeros. Throws FieldError.
PartyRecord read(const GameState &state, Place place);
// Writes the record whole: the party keeps all 100 bytes, a box the first 80.
void write(GameState &state, Place place, const PartyRecord &record);

// The game's own test of a free place: a species of 0 in a record whose checksum holds.
bool isEmpty(const PartyRecord &record);
// A record whose checksum does not match its data: the game shows it as a "Bad Egg".
bool isBad(const PartyRecord &record);

// How many party slots the game counts (the stored count, at most 6).
int partyCount(const GameState &state);

// The party closed up in its order and its count set to the Pokémon it holds. Returns where
// the record shown at `shown` (a party slot) now lies, or -1 when that slot is empty.
int settleParty(GameState &state, int shown = -1);

// Why a change would leave the party without a Pokémon that can fight, neither an egg nor
// fainted (French, empty when it would not): the game refuses to deposit or release the last one.
QString lastFighterProblem(const GameState &state, Place leaving, const PartyRecord *arriving = nullptr);

struct Moved
{
    QString error; // French, when refused; nothing was changed then
    Place landed;  // where the moved Pokémon now lies
    bool moved = false;
};

// Moves the Pokémon at `from` to `to`, swapping with the one there. A Pokémon joining the party
// gets its party part as the game computes it (level, stats, full HP, no status, no mail) and
// takes the first free slot; one leaving it for a box keeps its 80 bytes with its PP restored,
// as the game restores them. The party is settled after, its freed slots holding no mail.
Moved move(GameState &state, Place from, Place to);

// Puts a record at a place (an import): into the party it joins as by `move`. Returns where it
// landed.
Place put(GameState &state, Place place, const PartyRecord &record);

// Empties a place (the game's release): refused, with the reason, for the party's last Pokémon
// that can fight.
QString release(GameState &state, Place place);

// The wallpaper's name (0-15), in the editor's language; empty beyond.
QString wallpaperName(int wallpaper);

} // namespace orvelink::storage

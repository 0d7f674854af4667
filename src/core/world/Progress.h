#pragma once

#include "core/state/WorkFile.h"

#include <array>
#include <functional>

// The player's progress as the game keeps it in its flag area: badges, start-menu unlocks, fly
// destinations, the island switches and the counters of the extras pages. Every write keeps the
// bits of the same bytes that belong to other game flags.
namespace orvelink::progress {

inline constexpr qint64 kProgressWord = 192563; // 0x2F033, 2 bytes: menus, badges, Bourg-En-Vol
inline constexpr qint64 kSouthIsland = 192573;  // 0x2F03D, bits 0-3; bit 4 is the League flight
inline constexpr qint64 kLatiByte = 192332;     // 0x2EF4C, bit 6 set once the roamer was met
inline constexpr qint64 kMirageValue = 192667;  // 0x2F09B, 2 bytes
inline constexpr int kPartySlots = 6;

// Badges and unlocked start-menu entries of the progress word.
struct Flags
{
    std::array<bool, 8> badges{}; // badge 1 to 8
    bool pokemonMenu = false;
    bool pokedexMenu = false;
    bool pokenavMenu = false;
};

Flags readFlags(const WorkFile &work);
// Each rewrites only its own bits of the progress word: the menu bits and badges are split over
// two pages, and bits 3 to 6 and 15 hold other game flags.
void writeBadges(const WorkFile &work, const std::array<bool, 8> &badges);
void writeMenus(const WorkFile &work, bool pokemon, bool pokedex, bool pokenav);

// Fly destinations, numbered as their check boxes: 8 to 16 and 18 to 25.
bool isFlyDestination(int number);
bool readFlyDestination(const WorkFile &work, int number);
void writeFlyDestination(const WorkFile &work, int number, bool open);

// Southern Island: open when bits 0 to 3 of its byte are all set.
bool readSouthIsland(const WorkFile &work);
void writeSouthIsland(const WorkFile &work, bool open);

// Latios/Latias still to be met: bit 6 of its byte clear.
bool readLatiAvailable(const WorkFile &work);
void writeLatiAvailable(const WorkFile &work, bool available);

// The counters of the extras pages, each a little-endian unsigned number of 1 or 2 bytes; the
// Battle Tower keeps a previous and a record streak for each level.
enum class Counter {
    CasinoCoins,
    SafariSteps,
    SafariBalls,
    Soot,
    LinkWins,
    LinkLosses,
    Trades,
    TowerLv50Previous,
    TowerLv50Record,
    TowerLv100Previous,
    TowerLv100Record,
};
inline constexpr std::size_t kCounterCount = std::size_t(Counter::TowerLv100Record) + 1;

// Where a counter lies and the largest value it holds.
struct CounterField
{
    qint64 offset;
    int width;
    int maximum;
};
CounterField counterField(Counter counter);
quint32 readCounter(const WorkFile &work, Counter counter);
void writeCounter(const WorkFile &work, Counter counter, qint64 value); // limited to the maximum

// Mirage Island shows while the stored value equals the low half of the personality value of a
// party Pokémon (the first two bytes of its record, empty slots included).
bool readMirageVisible(const WorkFile &work, int partyBase);
// Stores the low half of slot 1's personality value.
void showMirage(const WorkFile &work, int partyBase);
// Stores a drawn value matching no party slot; draw gives numbers 0 to 65535. Returns it.
quint16 hideMirage(const WorkFile &work, int partyBase, const std::function<quint16()> &draw);

} // namespace orvelink::progress

#pragma once

#include "core/state/GameState.h"

#include <array>
#include <functional>

// The player's progress as the game keeps it in its flag area: badges, start-menu unlocks, fly
// destinations, the island switches and the counters of the extras pages. Every write keeps the
// bits of the same bytes that belong to other game flags.
namespace orvelink::progress {

// Badges and unlocked start-menu entries.
struct Flags
{
    std::array<bool, 8> badges{}; // badge 1 to 8
    bool pokemonMenu = false;
    bool pokedexMenu = false;
    bool pokenavMenu = false;
};

Flags readFlags(const GameState &state);
// Each rewrites only its own bits: the menu flags and badges are split over two pages, and the
// flags between them (and Bourg-En-Vol's after the badges) belong to other parts of the game.
void writeBadges(GameState &state, const std::array<bool, 8> &badges);
void writeMenus(GameState &state, bool pokemon, bool pokedex, bool pokenav);

// Fly destinations, numbered as their check boxes: 8 to 16 and 18 to 25.
bool isFlyDestination(int number);
bool readFlyDestination(const GameState &state, int number);
void writeFlyDestination(GameState &state, int number, bool open);

// Southern Island: open when its four flags are all set.
bool readSouthIsland(const GameState &state);
void writeSouthIsland(GameState &state, bool open);

// Latios/Latias still to be met: the roamer's met flag clear.
bool readLatiAvailable(const GameState &state);
void writeLatiAvailable(GameState &state, bool available);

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

// The field of a counter; its maximum is the largest value stored.
const Field &counterField(Counter counter);
quint32 readCounter(const GameState &state, Counter counter);
void writeCounter(GameState &state, Counter counter, qint64 value); // limited to the maximum

// Mirage Island shows while the stored value equals the low half of the personality value of a
// party Pokémon (the first two bytes of its record, empty slots included).
bool readMirageVisible(const GameState &state);
// Stores the low half of slot 1's personality value.
void showMirage(GameState &state);
// Stores a drawn value matching no party slot; draw gives numbers 0 to 65535. Returns it.
quint16 hideMirage(GameState &state, const std::function<quint16()> &draw);

} // namespace orvelink::progress

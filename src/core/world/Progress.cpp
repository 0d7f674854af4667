/*
 * Reads and writes progress flags and counters through the field descriptions of GameState. Flags
 * are handled one by one or as a packed group, counters go through counterField so that reading
 * and writing share one field and one maximum, and Mirage Island is decided by comparing a stored
 * number with the party's personality values.
 */
#include "core/world/Progress.h"

#include <algorithm>

namespace orvelink::progress {
namespace {

constexpr int kLeagueDestination = 25;

} // namespace

Flags readFlags(const GameState &state)
{
    Flags flags;
    for (int k = 0; k < 8; ++k)
        flags.badges[static_cast<std::size_t>(k)] = state.isSet(fields::badge(k));
    flags.pokemonMenu = state.isSet(fields::PokemonMenu);
    flags.pokedexMenu = state.isSet(fields::PokedexMenu);
    flags.pokenavMenu = state.isSet(fields::PokenavMenu);
    return flags;
}

void writeBadges(GameState &state, const std::array<bool, 8> &badges)
{
    // Badge k + 1 goes to bit k, so badges 1 and 3 alone give binary 101, or 5. The bits are
    // gathered first and stored in one write.
    quint32 bits = 0;
    for (int k = 0; k < 8; ++k) {
        if (badges[static_cast<std::size_t>(k)])
            bits |= 1U << k;
    }
    state.setValue(fields::Badges, bits);
}

void writeMenus(GameState &state, bool pokemon, bool pokedex, bool pokenav)
{
    // The three menus form one number: Pokémon is worth 1, Pokédex 2 and PokéNav 4, so the first
    // and last together store 5.
    state.setValue(fields::StartMenus, (pokemon ? 1U : 0U) | (pokedex ? 2U : 0U) | (pokenav ? 4U : 0U));
}

bool isFlyDestination(int number)
{
    // Number 17 lies inside the range but is no destination, hence the separate test.
    return number >= 8 && number <= kLeagueDestination && number != 17;
}

bool readFlyDestination(const GameState &state, int number)
{
    // The League flight is the bit that both check and uncheck of its box change.
    if (number == kLeagueDestination)
        return state.isSet(fields::LeagueFlight);
    return state.isSet(fields::flyDestination(number));
}

void writeFlyDestination(GameState &state, int number, bool open)
{
    if (number == kLeagueDestination) {
        state.setFlag(fields::LeagueFlight, open);
        // Unchecking takes back the flight only; the destination's own bit stays as the game set it.
        if (!open)
            return;
    }
    state.setFlag(fields::flyDestination(number), open);
}

bool readSouthIsland(const GameState &state)
{
    // The field's maximum has every one of its bits set, so an island with only some of the flags
    // set reads as closed.
    return state.value(fields::SouthernIsland) == quint32(fields::SouthernIsland.maximum);
}

void writeSouthIsland(GameState &state, bool open)
{
    state.setFlag(fields::SouthernIsland, open);
}

bool readLatiAvailable(const GameState &state)
{
    // The stored flag means "met", the opposite of "available", so both reading and writing invert
    // it.
    return !state.isSet(fields::LatiMet);
}

void writeLatiAvailable(GameState &state, bool available)
{
    state.setFlag(fields::LatiMet, !available);
}

const Field &counterField(Counter counter)
{
    switch (counter) {
    case Counter::CasinoCoins:
        return fields::CasinoCoins;
    case Counter::SafariSteps:
        return fields::SafariSteps;
    case Counter::SafariBalls:
        return fields::SafariBalls;
    case Counter::Soot:
        return fields::Soot;
    case Counter::LinkWins:
        return fields::LinkWins;
    case Counter::LinkLosses:
        return fields::LinkLosses;
    case Counter::Trades:
        return fields::Trades;
    case Counter::TowerLv50Previous:
        return fields::TowerLv50Previous;
    case Counter::TowerLv50Record:
        return fields::TowerLv50Record;
    case Counter::TowerLv100Previous:
        return fields::TowerLv100Previous;
    case Counter::TowerLv100Record:
        return fields::TowerLv100Record;
    }
    // Each enumerator returns from the switch. A new Counter needs its own case, because reaching
    // this point is undefined behaviour.
    Q_UNREACHABLE();
    return fields::CasinoCoins;
}

quint32 readCounter(const GameState &state, Counter counter)
{
    return state.value(counterField(counter));
}

void writeCounter(GameState &state, Counter counter, qint64 value)
{
    const Field &field = counterField(counter);
    // The limits are applied while the value is still signed and 64 bits wide: -5 becomes 0, where
    // casting first would turn it into a huge number cut to the maximum.
    state.setValue(field, static_cast<quint32>(qBound(qint64(0), value, qint64(field.maximum))));
}

namespace {

std::array<quint16, fields::kPartySlots> partyLowHalves(const GameState &state)
{
    std::array<quint16, fields::kPartySlots> halves{};
    for (int slot = 0; slot < fields::kPartySlots; ++slot)
        halves[static_cast<std::size_t>(slot)] = static_cast<quint16>(state.value(fields::partyPersonalityLow(slot)));
    return halves;
}

} // namespace

bool readMirageVisible(const GameState &state)
{
    // Any of the party slots may match, so changing a party member's personality value can show or
    // hide the island without this number changing.
    const auto stored = static_cast<quint16>(state.value(fields::MirageValue));
    const auto halves = partyLowHalves(state);
    return std::find(halves.begin(), halves.end(), stored) != halves.end();
}

void showMirage(GameState &state)
{
    state.setValue(fields::MirageValue, state.value(fields::partyPersonalityLow(0)));
}

quint16 hideMirage(GameState &state, const std::function<quint16()> &draw)
{
    // The party is read once, since drawing does not change it. At most six values are refused, so
    // draw has to be able to give others, or the loop would not end.
    const auto halves = partyLowHalves(state);
    quint16 value = draw();
    while (std::find(halves.begin(), halves.end(), value) != halves.end())
        value = draw();
    state.setValue(fields::MirageValue, value);
    return value;
}

} // namespace orvelink::progress

#include "core/world/Progress.h"

#include "core/pokemon/PartyRecord.h"

#include <algorithm>

namespace orvelink::progress {
namespace {

constexpr int kMenuPokemonBit = 0;
constexpr int kMenuPokedexBit = 1;
constexpr int kMenuPokenavBit = 2;
constexpr int kFirstBadgeBit = 7; // badge k is bit 6 + k
constexpr quint32 kSouthBits = 0x0F;
constexpr quint32 kLeagueFlightBit = 0x10; // in the Southern Island byte
constexpr quint32 kLatiMetBit = 0x40;
constexpr qint64 kFlyBase = 192564; // 0x2F034
constexpr int kLeagueDestination = 25;

quint32 readByte(const WorkFile &work, qint64 offset)
{
    return static_cast<quint32>(work.readNumber(offset, 1)) & 0xFF;
}

void writeByte(const WorkFile &work, qint64 offset, quint32 value)
{
    work.writeNumber(offset, 1, value & 0xFF);
}

// Sets or clears the bits of mask in one byte and keeps the others.
void changeBits(const WorkFile &work, qint64 offset, quint32 mask, bool set)
{
    const quint32 old = readByte(work, offset);
    writeByte(work, offset, set ? (old | mask) : (old & ~mask));
}

quint32 readWord(const WorkFile &work)
{
    // The word's low 16 bits; the field is read 4 bytes wide like the rest of the flag area.
    return static_cast<quint32>(work.readNumber(kProgressWord, 4)) & 0xFFFF;
}

void replaceWordBits(const WorkFile &work, quint32 mask, quint32 bits)
{
    const quint32 word = (readWord(work) & ~mask) | (bits & mask);
    work.writeNumber(kProgressWord, 2, word);
}

struct FlyBit
{
    qint64 offset;
    quint32 mask;
};

FlyBit flyBit(int number)
{
    // Bourg-En-Vol sits in the progress word's high byte; the others run most significant bit
    // first from that same byte on.
    if (number == 8)
        return {kFlyBase, 0x80};
    return {kFlyBase + (number - 1) / 8, 0x80U >> ((number - 1) % 8)};
}

} // namespace

Flags readFlags(const WorkFile &work)
{
    const quint32 word = readWord(work);
    Flags flags;
    for (int k = 0; k < 8; ++k)
        flags.badges[static_cast<std::size_t>(k)] = (word >> (kFirstBadgeBit + k)) & 1U;
    flags.pokemonMenu = (word >> kMenuPokemonBit) & 1U;
    flags.pokedexMenu = (word >> kMenuPokedexBit) & 1U;
    flags.pokenavMenu = (word >> kMenuPokenavBit) & 1U;
    return flags;
}

void writeBadges(const WorkFile &work, const std::array<bool, 8> &badges)
{
    quint32 bits = 0;
    for (int k = 0; k < 8; ++k) {
        if (badges[static_cast<std::size_t>(k)])
            bits |= 1U << (kFirstBadgeBit + k);
    }
    replaceWordBits(work, 0xFFU << kFirstBadgeBit, bits);
}

void writeMenus(const WorkFile &work, bool pokemon, bool pokedex, bool pokenav)
{
    const quint32 bits = (pokemon ? 1U << kMenuPokemonBit : 0) | (pokedex ? 1U << kMenuPokedexBit : 0) |
                         (pokenav ? 1U << kMenuPokenavBit : 0);
    replaceWordBits(work, 0x07, bits);
}

bool isFlyDestination(int number)
{
    return number >= 8 && number <= kLeagueDestination && number != 17;
}

bool readFlyDestination(const WorkFile &work, int number)
{
    // The League flight is the bit that both check and uncheck of its box change.
    if (number == kLeagueDestination)
        return readByte(work, kSouthIsland) & kLeagueFlightBit;
    const FlyBit bit = flyBit(number);
    return readByte(work, bit.offset) & bit.mask;
}

void writeFlyDestination(const WorkFile &work, int number, bool open)
{
    if (number == kLeagueDestination) {
        changeBits(work, kSouthIsland, kLeagueFlightBit, open);
        // Unchecking takes back the flight only; the destination's own bit stays as the game set it.
        if (!open)
            return;
    }
    const FlyBit bit = flyBit(number);
    changeBits(work, bit.offset, bit.mask, open);
}

bool readSouthIsland(const WorkFile &work)
{
    return (readByte(work, kSouthIsland) & kSouthBits) == kSouthBits;
}

void writeSouthIsland(const WorkFile &work, bool open)
{
    changeBits(work, kSouthIsland, kSouthBits, open);
}

bool readLatiAvailable(const WorkFile &work)
{
    return !(readByte(work, kLatiByte) & kLatiMetBit);
}

void writeLatiAvailable(const WorkFile &work, bool available)
{
    changeBits(work, kLatiByte, kLatiMetBit, !available);
}

CounterField counterField(Counter counter)
{
    switch (counter) {
    case Counter::CasinoCoins:
        return {188839, 2, 65535}; // 0x2E1A7
    case Counter::SafariSteps:
        return {265705, 2, 65535}; // 0x40DE9
    case Counter::SafariBalls:
        return {265703, 1, 255}; // 0x40DE7
    case Counter::Soot:
        return {192739, 2, 65535}; // 0x2F0E3
    case Counter::LinkWins:
        return {193199, 2, 65535}; // 0x2F2AF
    case Counter::LinkLosses:
        return {193203, 2, 65535}; // 0x2F2B3
    case Counter::Trades:
        return {193191, 2, 65535}; // 0x2F2A7
    case Counter::TowerLv50Previous:
        return {186871, 2, 65535}; // 0x2D9F7
    case Counter::TowerLv50Record:
        return {186851, 2, 65535}; // 0x2D9E3
    case Counter::TowerLv100Previous:
        return {186873, 2, 65535}; // 0x2D9F9
    case Counter::TowerLv100Record:
        return {186853, 2, 65535}; // 0x2D9E5
    }
    Q_UNREACHABLE();
    return {};
}

quint32 readCounter(const WorkFile &work, Counter counter)
{
    const CounterField c = counterField(counter);
    return static_cast<quint32>(work.readNumber(c.offset, c.width)) & (c.width == 1 ? 0xFFU : 0xFFFFU);
}

void writeCounter(const WorkFile &work, Counter counter, qint64 value)
{
    const CounterField c = counterField(counter);
    work.writeNumber(c.offset, c.width, qBound(qint64(0), value, qint64(c.maximum)));
}

namespace {

quint16 partyLowHalf(const WorkFile &work, int partyBase, int slot)
{
    return static_cast<quint16>(work.readWord(PartyRecord::slotOffset(partyBase, slot), 2));
}

} // namespace

bool readMirageVisible(const WorkFile &work, int partyBase)
{
    const quint32 stored = work.readWord(kMirageValue, 2);
    for (int slot = 0; slot < kPartySlots; ++slot) {
        if (partyLowHalf(work, partyBase, slot) == stored)
            return true;
    }
    return false;
}

void showMirage(const WorkFile &work, int partyBase)
{
    work.writeWord(kMirageValue, 2, partyLowHalf(work, partyBase, 0));
}

quint16 hideMirage(const WorkFile &work, int partyBase, const std::function<quint16()> &draw)
{
    std::array<quint16, kPartySlots> halves{};
    for (int slot = 0; slot < kPartySlots; ++slot)
        halves[static_cast<std::size_t>(slot)] = partyLowHalf(work, partyBase, slot);
    quint16 value = draw();
    while (std::find(halves.begin(), halves.end(), value) != halves.end())
        value = draw();
    work.writeWord(kMirageValue, 2, value);
    return value;
}

} // namespace orvelink::progress

#pragma once

#include <QtGlobal>

// Every value of the game state the editor reads or writes, declared once: the region of the
// game's memory that holds it (named and placed as the game's own symbols), its offset from that
// region's start, its width or bits, what kind of value it is and the limits the game keeps.
//
// Regions are found from the game's RAM addresses (Ruby and Sapphire 1.0-1.2, English and
// German builds alike); only the party moves with the language of the cartridge.
namespace orvelink {

enum class Region : quint8 {
    SaveBlock2, // gSaveBlock2: the player, the Pokédex, the clock, the Battle Tower
    SaveBlock1, // gSaveBlock1: money, bag, flags, variables, decorations, game statistics
    Flags,      // gSaveBlock1.flags: one bit per game flag, least significant first
    Vars,       // gSaveBlock1.vars: 16-bit game variables from 0x4000
    GameStats,  // gSaveBlock1.gameStats: 32-bit counters
    PartyCount, // gPlayerPartyCount: how many party slots are used, just before the party
    Party,      // gPlayerParty: six 100-byte records
    PcStorage,  // gPokemonStorage: current box, 14 boxes of 30 records, names, wallpapers
    Safari,     // gNumSafariBalls, then gSafariZoneStepCounter
    // sRoamerLocation: the roamer's map group and number, which only the running game keeps
    // (it draws them again at each warp); optional, so a layout need not reach it.
    RoamerLocation,
};
inline constexpr int kRegionCount = int(Region::RoamerLocation) + 1;

// What a field holds, and so how a control shows it.
enum class FieldKind : quint8 {
    Number, // little-endian unsigned number of 1 to 4 bytes, or a bit range of one
    Text,   // game text, 0xFF-terminated, of `width` bytes
    Flag,   // one bit
    Bits,   // several bits read and written together (a bit set)
    Record, // a block of bytes with its own codec (a Pokémon record)
};

struct Field
{
    Region region;
    int offset; // from the region's start
    int width;  // bytes covered
    FieldKind kind = FieldKind::Number;
    int minimum = 0;
    int maximum = 0; // the largest value the game keeps (numbers), or the letters it holds (text)
    int shift = 0;   // Flag and Bits: the lowest bit, in the little-endian value of the bytes
    int bits = 0;    // Flag and Bits: how many; 0: the whole bytes

    // The bits of the little-endian value that belong to this field.
    constexpr quint32 mask() const
    {
        if (bits > 0)
            return (bits >= 32 ? 0xFFFFFFFFU : ((1U << bits) - 1U)) << shift;
        return width >= 4 ? 0xFFFFFFFFU : ((1U << (8 * width)) - 1U);
    }
    // Element k of an array of fields `stride` bytes apart.
    constexpr Field at(int k, int stride) const
    {
        Field element = *this;
        element.offset += k * stride;
        return element;
    }
    bool operator==(const Field &) const = default;
};

namespace ram {
// Where the game keeps its regions (the public decompilation's symbol files).
inline constexpr quint32 kSaveBlock2 = 0x02024EA4;
inline constexpr quint32 kSaveBlock1 = 0x02025734;
inline constexpr quint32 kFlags = kSaveBlock1 + 0x1220;
inline constexpr quint32 kVars = kSaveBlock1 + 0x1340;
inline constexpr quint32 kGameStats = kSaveBlock1 + 0x1540;
inline constexpr quint32 kPokemonStorage = 0x020300A0;
inline constexpr quint32 kSafari = 0x02038808;
inline constexpr quint32 kRoamerLocation = 0x02039302;
// gPlayerParty by the language letter of the cartridge header.
inline constexpr quint32 kPartyEnglish = 0x03004360;
inline constexpr quint32 kPartyJapanese = 0x03004290;
inline constexpr quint32 kPartyOther = 0x03004370;
constexpr quint32 partyAddress(char languageLetter)
{
    return languageLetter == 'E' ? kPartyEnglish : languageLetter == 'J' ? kPartyJapanese : kPartyOther;
}
// gPlayerPartyCount lies 16 bytes before gPlayerParty in the English and German builds (0x03004350
// and 0x03004360); the Japanese build is taken to keep the same distance, as it keeps the party.
inline constexpr quint32 kPartyCountBeforeParty = 0x10;
constexpr quint32 partyCountAddress(char languageLetter)
{
    return partyAddress(languageLetter) - kPartyCountBeforeParty;
}

inline constexpr int kSaveBlock2Size = 0x890;
inline constexpr int kSaveBlock1Size = 0x3AC0;
inline constexpr int kFlagsSize = 0x120;
inline constexpr int kVarsSize = 0x200;
inline constexpr int kGameStatsSize = 0x100;
inline constexpr int kPartySize = 600;
inline constexpr int kPartyCountSize = 1; // a u8 (padded to four bytes by the linker)
inline constexpr int kPokemonStorageSize = 0x83D0;
inline constexpr int kSafariSize = 4;
inline constexpr int kRoamerLocationSize = 2;
} // namespace ram

namespace fields {

constexpr Field number(Region region, int offset, int width, int maximum)
{
    return {region, offset, width, FieldKind::Number, 0, maximum};
}
constexpr Field text(Region region, int offset, int width)
{
    return {region, offset, width, FieldKind::Text, 0, width};
}
constexpr Field flag(Region region, int offset, int bit)
{
    return {region, offset, 1, FieldKind::Flag, 0, 1, bit, 1};
}
constexpr Field bitSet(Region region, int offset, int width, int shift, int bits)
{
    return {region, offset, width, FieldKind::Bits, 0, int((1U << bits) - 1U), shift, bits};
}
// Game flag n of the flag area, and game variable id (0x4000 and up).
constexpr Field gameFlag(int n)
{
    return flag(Region::Flags, n / 8, n % 8);
}
constexpr Field gameVar(int id, int maximum = 65535)
{
    return number(Region::Vars, 2 * (id - 0x4000), 2, maximum);
}
// The low 16 bits of game statistic n; the game counts further, the pages show two bytes.
constexpr Field gameStat(int n)
{
    return number(Region::GameStats, 4 * n, 2, 65535);
}

// ---- The player (SaveBlock2) ----
inline constexpr Field PlayerName = text(Region::SaveBlock2, 0x00, 7);        // playerName
inline constexpr Field PlayerGender = number(Region::SaveBlock2, 0x08, 1, 2); // 0 boy, 1 girl, above: mixed
inline constexpr Field TrainerId = number(Region::SaveBlock2, 0x0A, 2, 65535);
inline constexpr Field SecretId = number(Region::SaveBlock2, 0x0C, 2, 65535);
inline constexpr Field PlayHours = number(Region::SaveBlock2, 0x0E, 2, 65535);
inline constexpr Field PlayMinutes = number(Region::SaveBlock2, 0x10, 1, 59);
// localTimeOffset.hours and .minutes, counted down by the game (shown as 24 - h and 119 - m).
inline constexpr Field ClockHours = number(Region::SaveBlock2, 0x9A, 1, 23);
inline constexpr Field ClockMinutes = number(Region::SaveBlock2, 0x9B, 1, 59);

// ---- The Pokédex ----
inline constexpr Field DexNationalMagic = number(Region::SaveBlock2, 0x1A, 1, 255); // 0xDA once national
inline constexpr int kDexNationalMagic = 0xDA;
inline constexpr Field DexOwned = {Region::SaveBlock2, 0x28, 49, FieldKind::Record}; // 386 flags
inline constexpr Field DexSeen = {Region::SaveBlock2, 0x5C, 49, FieldKind::Record};  // first copy
inline constexpr Field DexSeen2 = {Region::SaveBlock1, 0x938, 49, FieldKind::Record};
inline constexpr Field DexSeen3 = {Region::SaveBlock1, 0x3A8C, 49, FieldKind::Record};
inline constexpr Field DexNationalFlag = gameFlag(0x836); // FLAG_SYS_NATIONAL_DEX
inline constexpr Field DexNationalVar = gameVar(0x4046);  // VAR_NATIONAL_DEX
inline constexpr int kDexNationalVarValue = 0x302;

// ---- Money and items (SaveBlock1) ----
// Three bytes of money (the game shows and keeps at most 999999).
inline constexpr Field Money = number(Region::SaveBlock1, 0x490, 3, 999999);
inline constexpr Field CasinoCoins = number(Region::SaveBlock1, 0x494, 2, 65535);
// The first slot of each item storage (code, then quantity, two bytes each), in the order of the
// bag page's list: items, key items, berries, Poké Balls, the three TM pages, the PC.
inline constexpr int kItemStorages[] = {0x560, 0x5B0, 0x740, 0x600, 0x640, 0x690, 0x6E0, 0x498};
inline constexpr int kItemStorageCount = int(sizeof kItemStorages / sizeof kItemStorages[0]);
constexpr Field itemSlot(int storage, int row) // row 0 is the first slot
{
    return {Region::SaveBlock1, kItemStorages[storage] + 4 * row, 4, FieldKind::Record};
}
// The two halves of a slot: the item code (0: empty) and the quantity. Two bytes hold more
// than the game keeps (99 in a pocket, 999 in the PC); the bag page limits what it stores.
constexpr Field itemCode(int storage, int row)
{
    return number(Region::SaveBlock1, itemSlot(storage, row).offset, 2, 65535);
}
constexpr Field itemQuantity(int storage, int row)
{
    return number(Region::SaveBlock1, itemSlot(storage, row).offset + 2, 2, 65535);
}

// ---- Progress flags ----
inline constexpr Field PokemonMenu = gameFlag(0x800); // FLAG_SYS_POKEMON_GET
inline constexpr Field PokedexMenu = gameFlag(0x801); // FLAG_SYS_POKEDEX_GET
inline constexpr Field PokenavMenu = gameFlag(0x802); // FLAG_SYS_POKENAV_GET
constexpr Field badge(int k)                          // 0-7: FLAG_BADGE01_GET ...
{
    return gameFlag(0x807 + k);
}
// The three menu flags, and the eight badges, as the pages store them: each group in one write.
inline constexpr Field StartMenus = bitSet(Region::Flags, PokemonMenu.offset, 1, PokemonMenu.shift, 3);
inline constexpr Field Badges = bitSet(Region::Flags, badge(0).offset, 2, badge(0).shift, 8);
// Fly destinations, as their check boxes number them (8 to 24; 25 is the League flight). The
// pages have always read them most significant bit first from the byte of Bourg-En-Vol's flag.
constexpr Field flyDestination(int number)
{
    return number == 8 ? flag(Region::Flags, 0x101, 7)
                       : flag(Region::Flags, 0x101 + (number - 1) / 8, 7 - (number - 1) % 8);
}
inline constexpr Field LeagueFlight = gameFlag(0x854);
inline constexpr Field SouthernIsland = bitSet(Region::Flags, 0x10A, 1, 0, 4); // all four set: open
inline constexpr Field LatiMet = gameFlag(0xCE);                               // the roamer was met
// Mirage Island shows while this variable equals the low half of a party personality value.
inline constexpr Field MirageValue = gameVar(0x4024); // VAR_MIRAGE_RND_H
// The trainers fought: one flag per trainer table entry from TRAINER_FLAG_START (0x500); the
// pages number them most significant bit first within each byte.
inline constexpr Field DefeatedTrainers = {Region::Flags, 0xA0, 87, FieldKind::Record};

// ---- Counters of the extras pages ----
inline constexpr Field SafariBalls = number(Region::Safari, 0, 1, 255);
inline constexpr Field SafariSteps = number(Region::Safari, 2, 2, 65535);
inline constexpr Field Soot = gameVar(0x4048);    // VAR_ASH_GATHER_COUNT
inline constexpr Field Trades = gameStat(21);     // GAME_STAT_POKEMON_TRADES
inline constexpr Field LinkWins = gameStat(23);   // GAME_STAT_LINK_BATTLE_WINS
inline constexpr Field LinkLosses = gameStat(24); // GAME_STAT_LINK_BATTLE_LOSSES
inline constexpr Field TowerLv50Record = number(Region::SaveBlock2, 0x560, 2, 65535);
inline constexpr Field TowerLv100Record = number(Region::SaveBlock2, 0x562, 2, 65535);
inline constexpr Field TowerLv50Previous = number(Region::SaveBlock2, 0x574, 2, 65535);
inline constexpr Field TowerLv100Previous = number(Region::SaveBlock2, 0x576, 2, 65535);

// ---- Decorations, Feebas, special ribbons ----
inline constexpr int kDecorationSlots = 150;
constexpr Field decoration(int slot) // 1-150: decorDesk ... decorDoll, one code each
{
    return number(Region::SaveBlock1, 0x26A0 + slot - 1, 1, 255);
}
inline constexpr Field FeebasSeed = number(Region::SaveBlock1, 0x2DD6, 2, 65535);
constexpr Field ribbonDescription(int k) // special ribbon 0-6: giftRibbons
{
    return number(Region::SaveBlock1, 0x3110 + k, 1, 255);
}

// ---- Pokémon ----
inline constexpr int kPartySlots = 6;
inline constexpr int kPartyRecordSize = 100;
constexpr Field partySlot(int slot) // 0-5
{
    return {Region::Party, kPartyRecordSize * slot, kPartyRecordSize, FieldKind::Record};
}
// The low half of a party record's personality value, which Mirage Island compares.
constexpr Field partyPersonalityLow(int slot)
{
    return number(Region::Party, kPartyRecordSize * slot, 2, 65535);
}

// How many party slots the game counts as used (gPlayerPartyCount); the party is kept gapless.
inline constexpr Field PartyCount = number(Region::PartyCount, 0, 1, kPartySlots);

// ---- PC storage (gPokemonStorage) ----
inline constexpr int kBoxCount = 14;
inline constexpr int kBoxSlots = 30;
inline constexpr int kBoxRecordSize = 80; // struct BoxPokemon: the party record without its party part
inline constexpr int kBoxNameLength = 8;  // boxNames[14][9]: eight letters and the end mark
inline constexpr int kWallpaperCount = 16;
inline constexpr Field CurrentBox = number(Region::PcStorage, 0x0000, 1, kBoxCount - 1); // currentBox
constexpr Field boxSlot(int box, int slot) // box 0-13, slot 0-29: boxes[box][slot]
{
    return {Region::PcStorage, 0x0004 + kBoxRecordSize * (kBoxSlots * box + slot), kBoxRecordSize, FieldKind::Record};
}
constexpr Field boxName(int box) // boxNames[box]
{
    return {Region::PcStorage, 0x8344 + 9 * box, 9, FieldKind::Text, 0, kBoxNameLength};
}
constexpr Field boxWallpaper(int box) // wallpaper[box]: 0-15
{
    return number(Region::PcStorage, 0x83C2 + box, 1, kWallpaperCount - 1);
}

// ---- Game options (SaveBlock2) ----
// A number held in some bits of its bytes.
constexpr Field bitNumber(Region region, int offset, int shift, int bits, int maximum)
{
    return {region, offset, 1, FieldKind::Number, 0, maximum, shift, bits};
}
inline constexpr Field OptionButtonMode = number(Region::SaveBlock2, 0x13, 1, 2);        // optionsButtonMode
inline constexpr Field OptionTextSpeed = bitNumber(Region::SaveBlock2, 0x14, 0, 3, 2);   // optionsTextSpeed
inline constexpr Field OptionFrame = bitNumber(Region::SaveBlock2, 0x14, 3, 5, 19);      // optionsWindowFrameType
inline constexpr Field OptionSound = bitNumber(Region::SaveBlock2, 0x15, 0, 1, 1);       // optionsSound
inline constexpr Field OptionBattleStyle = bitNumber(Region::SaveBlock2, 0x15, 1, 1, 1); // optionsBattleStyle
inline constexpr Field OptionBattleScene = bitNumber(Region::SaveBlock2, 0x15, 2, 1, 1); // optionsBattleSceneOff

// ---- Pokéblock case (SaveBlock1.pokeblocks: 40 of 8 bytes, the compiler pads the 7) ----
inline constexpr int kPokeblockSlots = 40;
inline constexpr int kPokeblockColours = 14; // PBLOCK_CLR_RED (1) ... PBLOCK_CLR_GOLD (14); 0: empty slot
constexpr Field pokeblock(int slot)          // 0-39: color, spicy, dry, sweet, bitter, sour, feel
{
    return {Region::SaveBlock1, 0x7F8 + 8 * slot, 7, FieldKind::Record};
}
constexpr Field pokeblockColour(int slot)
{
    return number(Region::SaveBlock1, pokeblock(slot).offset, 1, kPokeblockColours);
}
constexpr Field pokeblockValue(int slot, int k) // k 0-4: spicy ... sour; 5: feel
{
    return number(Region::SaveBlock1, pokeblock(slot).offset + 1 + k, 1, 255);
}

// ---- Day care (SaveBlock1.daycare) ----
inline constexpr int kDaycareSlots = 2;
constexpr Field daycareSlot(int slot) // mons[slot]: a struct BoxPokemon
{
    return {Region::SaveBlock1, 0x2F9C + 80 * slot, 80, FieldKind::Record};
}
constexpr Field daycareMail(int slot) // misc.mail[slot]: a letter left with it, and the names
{
    return {Region::SaveBlock1, 0x303C + 56 * slot, 56, FieldKind::Record};
}
constexpr Field daycareMailItem(int slot) // misc.mail[slot].message.itemId: 0 when none
{
    return number(Region::SaveBlock1, daycareMail(slot).offset + 0x20, 2, 65535);
}
constexpr Field daycareSteps(int slot) // misc.countersEtc.steps[slot]: experience gained
{
    return {Region::SaveBlock1, 0x30AC + 4 * slot, 4, FieldKind::Number, 0, 0x7FFFFFFF};
}
inline constexpr Field DaycareEgg = number(Region::SaveBlock1, 0x30B4, 2, 65535);    // pendingEggPersonality
inline constexpr Field DaycareEggCycle = number(Region::SaveBlock1, 0x30B6, 1, 255); // eggCycleStepsRemaining

// ---- The roaming Latios or Latias (SaveBlock1.roamer) ----
inline constexpr Field RoamerIvs = number(Region::SaveBlock1, 0x3144, 4, 0x7FFFFFFF);
inline constexpr Field RoamerPersonality = {Region::SaveBlock1, 0x3148, 4, FieldKind::Record};
inline constexpr Field RoamerSpecies = number(Region::SaveBlock1, 0x314C, 2, 65535); // internal number
inline constexpr Field RoamerHp = number(Region::SaveBlock1, 0x314E, 2, 65535);
inline constexpr Field RoamerLevel = number(Region::SaveBlock1, 0x3150, 1, 100);
inline constexpr Field RoamerStatus = number(Region::SaveBlock1, 0x3151, 1, 255);
inline constexpr Field RoamerActive = number(Region::SaveBlock1, 0x3157, 1, 1);
// The map group in the low byte, the map number in the high one.
inline constexpr Field RoamerLocation = number(Region::RoamerLocation, 0, 2, 65535);

} // namespace fields
} // namespace orvelink

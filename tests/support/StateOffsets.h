#pragma once

#include <QtGlobal>

// Places in the editor's layout (VBA-M's of save-game versions 4 to 10) of a French game, as
// StateFixture makes it, shared by the window tests. Written here by hand from the game's RAM
// addresses and never taken from the core's field table, so a wrong offset in the core still
// fails a test.
namespace offsets {

inline constexpr qint64 kWram = 34271;                // work RAM (0x02000000)
inline constexpr qint64 kPartyCount = 17727;          // gPlayerPartyCount, 16 bytes before the party
inline constexpr qint64 kPartySlot1 = 17743;          // gPlayerParty of a French game
inline constexpr qint64 kPlayerName = 185475;         // gSaveBlock2.playerName
inline constexpr qint64 kPlayerGender = 185483;       // gSaveBlock2.playerGender
inline constexpr qint64 kTrainerId = 185485;          // gSaveBlock2.playerTrainerId, 2 bytes
inline constexpr qint64 kDexCaught = 185515;          // gSaveBlock2.pokedex.owned
inline constexpr qint64 kMoney = 188835;              // gSaveBlock1.money, 3 bytes read
inline constexpr qint64 kCasinoCoins = 188839;        // gSaveBlock1.coins, then the PC's items
inline constexpr qint64 kPcRow1 = 188843;             // gSaveBlock1.pcItems[0]
inline constexpr qint64 kItemsRow1 = 189043;          // gSaveBlock1.bagPocket_Items[0]; row n at 189039 + 4n
inline constexpr qint64 kBallRow1 = 189203;           // gSaveBlock1.bagPocket_PokeBalls[0]
inline constexpr qint64 kTmRow1 = 189267;             // gSaveBlock1.bagPocket_TMHM[0]
inline constexpr qint64 kFirstDefeated = 192467;      // the first defeated trainer's flag byte
inline constexpr qint64 kProgressWord = 192563;       // badges and flight destinations
inline constexpr qint64 kFeebasId = 199401;           // the Feebas tiles' identifier
inline constexpr qint64 kRibbonDescriptions = 200227; // special ribbon 0; ribbon k at + k
inline constexpr qint64 kPcStorage = 231039;          // gPokemonStorage
inline constexpr qint64 kFieldsEnd = 265707;          // past the Safari Zone's step counter

} // namespace offsets

#pragma once

#include "core/state/StateFile.h"

#include <QByteArray>
#include <QString>

// The game's own battery save, as Ruby and Sapphire keep it in the cartridge's 128 KiB of flash
// (the public decompilation's save code):
//  - 32 sectors of 4 KiB: the game's two slots in sectors 0-13 and 14-27, the Hall of Fame in
//    28-29, other data in 30-31;
//  - each sector ends with the section id (u16 at 0xFF4), the checksum of the section's data
//    (u16 at 0xFF6: the 32-bit sum of its words, folded), the signature 0x08012025 (u32 at 0xFF8)
//    and the save counter (u32 at 0xFFC);
//  - a slot holds 14 sections in a rotating order: SaveBlock2 (id 0), SaveBlock1 (1-4), the PC
//    storage (5-13), each block cut in pieces of at most 0xF80 bytes;
//  - the game loads the valid slot with the larger counter and saves into the other one.
// VBA-M and RetroArch keep the flash as it is, mGBA adds its 16 bytes of real-time clock, some
// tools keep the first 64 KiB only (one slot). Every byte outside the slots is kept as it is.
namespace orvelink::statefile::battery {

inline constexpr qint64 kFlashSize = 0x20000;
inline constexpr qint64 kHalfSize = 0x10000;
inline constexpr qint64 kClockSize = 16;

// A file of a battery save's size whose save sectors carry the game's signature, or hold nothing
// but erased bytes (a game never saved).
bool looksLikeBatterySave(const QByteArray &file);

// What the editor read from a battery save: the slot it loaded, and the game and language it
// took for it (a battery save does not say them).
struct Loaded
{
    int slot = 0;        // 0: sectors 0-13, 1: sectors 14-27
    quint32 counter = 0; // the slot's save counter
    int firstSector = 0; // the slot's sector that holds SaveBlock2: the rotation
    Game game = Game::Ruby;
    char letter = 'E';  // the cartridge's language letter the layout is placed for
    int ownPokemon = 0; // how many of the player's own Pokémon told the game and language
};

// Reads a battery save as the game loads it and puts SaveBlock2, SaveBlock1, the PC storage and
// the party with its count into the editor's layout, where the running game keeps them, under a
// cartridge header of the game and language taken from the player's own Pokémon. Empty when
// read, otherwise the French reason for the refusal (another game, both copies damaged, a game
// never saved, a size of no battery save).
QString read(const QByteArray &file, Loaded &loaded, QByteArray &layout);

// Writes the layout's game into the file's bytes as the game saves it: into the other slot with
// the next counter, the party and its count back in SaveBlock1, every other byte as it was (a
// 64 KiB file, which has one slot, has it rewritten). False, nothing written, when the layout is
// too short or the file has no battery save's size.
bool write(QByteArray &file, const Loaded &loaded, const QByteArray &layout);

// Once a file that write() gave is on the disk: the slot it wrote becomes the loaded one, so that
// the next save writes the other slot again. False (nothing changed) when file holds no valid slot.
bool adopt(const QByteArray &file, Loaded &loaded);

} // namespace orvelink::statefile::battery

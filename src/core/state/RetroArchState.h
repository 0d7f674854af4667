#pragma once

#include "core/state/StateFile.h"

#include <QByteArray>
#include <QString>

// RetroArch's state files, as its own source writes them:
//  - optionally compressed as RZIP: "#RZIPv", a version byte (1), "#", the chunk size (u32), the
//    total size once inflated (u64), then chunks of a u32 length and one zlib stream each, every
//    chunk inflating to at most the chunk size;
//  - since 2021 a block file: "RASTATE" and a version byte (1), then blocks of a 4-byte id, a u32
//    size, the data and padding to a multiple of 8; the core's data is the "MEM " block, "END "
//    closes the file; before that, the core's data alone;
//  - the core's data is whatever the libretro core serialises (see placeCore).
// Every reader here returns an empty reason when it succeeds, or a French reason for the refusal.
namespace orvelink::statefile::retroarch {

inline constexpr int kRzipHeaderSize = 20;
inline constexpr quint32 kDefaultChunkSize = 128 * 1024;

bool isRzip(const QByteArray &file);
bool isBlockFile(const QByteArray &content);

// Inflates an RZIP file whole; the chunk size is kept to write it back in the same form.
QString inflateRzip(const QByteArray &file, QByteArray &content, quint32 &chunkSize, qint64 maxSize,
                    const Progress &progress = {});
// The same form around content (zlib level 6, as RetroArch writes it). Empty when zlib fails.
QByteArray deflateRzip(const QByteArray &content, quint32 chunkSize, const Progress &progress = {});

// Where the "MEM " block's data lies in a block file.
QString findCoreData(const QByteArray &content, qint64 &offset, qint64 &size);

enum class Core { Mgba, VbaM, VbaNext, Gpsp };

// Where the core's data keeps what the editor's layout holds, relative to the core's data.
struct CorePlace
{
    Core core = Core::Mgba;
    quint32 version = 0;      // mGBA's magic, VBA's save-game version, gpSP's state version
    qint64 headerOffset = -1; // the cartridge header's 16 bytes; -1: the core keeps none,
    QByteArray header;        // and this one was worked out from the game's memory
    qint64 iramOffset = 0;
    qint64 wramOffset = 0;
};

// Recognises the core from its data at [offset, offset + size) of content:
//  - mGBA: its raw state (magic 0x01000000 + format) and extension table, as a .ss0 slot;
//  - VBA-M: VBA-M's layout without gzip (save-game version 10; 11 adds 32 bytes of DMA state
//    before internal RAM), internal RAM at 479;
//  - VBA-Next: the same layout without VBA-M's 4-byte hold type, internal RAM at 475 (versions 10
//    and 11, which only dropped the frame buffer after work RAM);
//  - gpSP: a BSON document of exactly 416 KiB whose "memory" document holds "iwram" and "ewram"
//    (found by key). gpSP keeps no cartridge header: the game is recognised from its party, whose
//    place in internal RAM differs between the American, Japanese and European games and whose
//    first record must pass its own checksum; its origin gives Ruby or Sapphire and its language
//    the letter (any European letter gives the same offsets).
// VBA-M and VBA-Next write the same version numbers and keep their RAM 4 bytes apart: the one whose
// RAM holds the game's Pokémon (the party, the PC storage) is taken, else the one with a CPU mode
// (a value from 0x10 to 0x1F) where it keeps it just before its RAM; neither is refused.
QString placeCore(const QByteArray &content, qint64 offset, qint64 size, CorePlace &place);

QString coreName(Core core);

// Core data that no other emulator's file holds (VBA-Next's layout, gpSP's document): a file of it
// is RetroArch's whatever its name.
bool onlyRetroArchWrites(const QByteArray &data);

} // namespace orvelink::statefile::retroarch

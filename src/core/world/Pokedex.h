#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <bitset>

namespace orvelink {

class WorkFile;

namespace pokedex {

inline constexpr int kSpeciesCount = 386;
inline constexpr int kFlagBytes = 49; // 386 bits, the six high bits of the last byte unused

// Flag arrays: species n (1 to 386) is bit (n - 1) mod 8, least significant first, of byte
// (n - 1) div 8. The game keeps three copies of the seen flags and one of the caught flags.
inline constexpr qint64 kCaught = 185515; // 0x2D4AB
inline constexpr qint64 kSeen1 = 185567;  // 0x2D4DF
inline constexpr qint64 kSeen2 = 190027;  // 0x2E64B
inline constexpr qint64 kSeen3 = 202655;  // 0x3179F

// National mode: the Pokédex mode byte, one bit of a byte of game flags, and a 2-byte number.
inline constexpr qint64 kModeByte = 185501;         // 0x2D49D
inline constexpr int kNationalMode = 218;           // 0xDA
inline constexpr qint64 kNationalFlagByte = 192569; // 0x2F039
inline constexpr int kNationalFlagBit = 0x40;       // bit 6; the other seven bits are other flags
inline constexpr qint64 kNationalNumber = 192735;   // 0x2F0DF, 2 bytes
inline constexpr int kNationalNumberValue = 770;    // 0x302

// Index i is species i + 1.
using Species = std::bitset<kSpeciesCount>;

struct Flags
{
    Species seen;   // seen in all three copies
    Species caught; // caught and seen; a caught flag without the three seen flags counts for nothing
};

// The 49 bytes of a flag array holding these species.
QByteArray arrayBytes(const Species &species);

Flags read(const WorkFile &work);

// Rewrites the four arrays whole (bytes 0 to 48): caught species are stored as caught and
// seen, the others of seen as seen only.
void write(const WorkFile &work, const Species &seen, const Species &caught);

bool isNational(const WorkFile &work);
void setNational(const WorkFile &work, bool available);

} // namespace pokedex
} // namespace orvelink

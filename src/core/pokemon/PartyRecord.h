#pragma once

#include "core/state/WorkFile.h"

#include <QString>

#include <array>

namespace orvelink {

// One 100-byte party Pokémon record in the work file (the game's struct Pokemon: the boxed part
// with its enciphered substructures, then the battle stats the editor leaves alone).
//
// Words are named by selector: 1 to 8 are the plain header words at record offset
// 4 × (selector − 1); 9 to 20 are the twelve data words by meaning, selector 9 + 3 × s + w being
// word w of substructure s (A growth, B attacks, C EVs and condition, D miscellaneous). Where a
// data word lies depends on the personality value, and it is stored XOR the key.
//
// Nothing is cached: every call reads or writes the work file through its hex mode, so the
// record on disk is always the only copy.
class PartyRecord
{
public:
    static constexpr int kSize = 100;
    static constexpr int kPid = 0;       // personality
    static constexpr int kOtId = 4;      // otId: TID low half, SID high half
    static constexpr int kNickname = 8;  // nickname[10]
    static constexpr int kOtName = 20;   // otName[7]
    static constexpr int kChecksum = 28; // checksum, 16 bits
    static constexpr int kData = 32;     // secure.raw[12], enciphered
    static constexpr int kDataWords = 12;

    PartyRecord(const WorkFile &work, qint64 offset) : m_work(work), m_offset(offset) {}

    qint64 offset() const { return m_offset; }

    // The order of the four substructures for a personality value, e.g. "DCBA" for order 23.
    static QString orderString(quint32 pid);
    // Record offset of data word selector (9 to 20) under the order of pid.
    static int dataWordOffset(quint32 pid, int selector);
    // The game's checksum of the twelve plain data words.
    static quint16 checksum(const std::array<quint32, kDataWords> &plain);

    // The plain word of a selector (1 to 20). Selector 0 or out of range reads nothing and gives 0.
    quint32 GetDec(int selector) const;
    // Stores a plain word: 1 relays the data area for the new personality value, 2 re-enciphers it
    // under the new OT ID, 3 to 7 write the header word as given, 9 to 20 encipher the word and
    // refresh the checksum. Selector 8 (the checksum) and anything else write nothing.
    void PutDec(int selector, quint32 word) const;
    // Replaces the field of width positions from start (one-based, from the most significant end;
    // bits, or bytes when inBits is false) in the word of selector, keeping the other bits.
    void SetDec(int selector, int start, int width, quint32 value, bool inBits) const;
    // Recomputes and stores the checksum from the plain data words.
    void SetCheckSum() const;

    // All twelve plain data words, by selector order (9 first).
    std::array<quint32, kDataWords> plainWords() const;

private:
    void rewriteKey(int selector, quint32 word) const;

    const WorkFile &m_work;
    qint64 m_offset;
};

} // namespace orvelink

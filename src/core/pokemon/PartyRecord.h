#pragma once

#include "core/state/GameText.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace orvelink {

class GameState;

// One 100-byte party Pokémon record (the game's struct Pokemon: the boxed part, whose 48-byte
// data area holds four substructures in an order set by the personality value and enciphered
// with personality value XOR OT ID, then the party part with the battle stats).
//
// The record is read whole, kept deciphered in memory with its substructures in the order
// growth, attacks, EVs and condition, miscellaneous, and written back whole: one read and one
// write of the state per edit, so the state never holds half a record (and a checksum that no
// longer matches its data).
//
// A change of a data field refreshes the checksum and, the record being whole again, clears the
// header's Bad Egg flag the game set when it found the checksum wrong; a new personality value or
// OT ID only changes the key and the order, so the checksum is kept as it was stored.
class PartyRecord
{
public:
    static constexpr int kSize = 100;

    // Offsets in the record, with the game's field names.
    static constexpr int kPid = 0;        // personality
    static constexpr int kOtId = 4;       // otId: TID low half, SID high half
    static constexpr int kNickname = 8;   // nickname[10]
    static constexpr int kLanguage = 18;  // language
    static constexpr int kFlags = 19;     // isBadEgg:1, hasSpecies:1, isEgg:1
    static constexpr int kOtName = 20;    // otName[7]
    static constexpr int kMarkings = 27;  // markings
    static constexpr int kChecksum = 28;  // checksum, 16 bits
    static constexpr int kData = 32;      // secure.raw[12], enciphered
    static constexpr int kDataSize = 48;  // four substructures of 12 bytes
    static constexpr int kPartyPart = 80; // after struct BoxPokemon: status, level, mail, hp, maxHP, stats

    static constexpr int kNicknameLength = 10;
    static constexpr int kOtNameLength = 7;
    static constexpr int kPartyPartSize = kSize - kPartyPart;
    static constexpr int kMoveCount = 4;
    static constexpr int kRibbonCount = 12; // championRibbon ... effortRibbon, giftRibbon1 ... 7

    // The six stats in the game's order of individual and effort values.
    enum class Stat { Hp, Attack, Defense, Speed, SpAttack, SpDefense };
    // A value for each stat, indexed by Stat: the IVs, the EVs, or the stats the game computes.
    using StatBlock = std::array<int, 6>;
    // Contest conditions; the first five are also the ribbon rank categories.
    enum class Condition { Cool, Beauty, Cute, Smart, Tough, Sheen };

    // An empty slot: every byte zero.
    PartyRecord();

    // Deciphers kSize bytes as the game stores them (missing bytes count as zero).
    static PartyRecord decode(const QByteArray &stored);
    // The record as the game stores it: data area enciphered in the personality's order.
    QByteArray encode() const;

    // The record deciphered with its substructures in "ABCD" order (kSize bytes), and back:
    // the form save tools exchange records in. Missing bytes count as zero.
    QByteArray plain() const;
    static PartyRecord fromPlain(const QByteArray &plain);

    // One read of the record in party slot 0-5; throws FieldError.
    static PartyRecord read(const GameState &state, int slot);
    // One write of the whole record to party slot 0-5; throws FieldError, the state keeping its
    // bytes.
    void write(GameState &state, int slot) const;

    // The order of the four substructures for a personality value, e.g. "DCBA" for order 23
    // (A growth, B attacks, C EVs and condition, D miscellaneous).
    static QString orderString(quint32 pid);

    // ---- Plain header ----
    quint32 personality() const;
    void setPersonality(quint32 pid); // re-keys and re-orders the data area
    quint32 otId() const;
    void setOtId(quint32 otId); // re-keys the data area
    quint16 trainerId() const { return quint16(otId() & 0xFFFF); }
    quint16 secretId() const { return quint16(otId() >> 16); }
    void setTrainerId(quint16 tid);
    void setSecretId(quint16 sid);
    QByteArray nickname() const;              // game text, kNicknameLength bytes
    void setNickname(const QByteArray &text); // cut or padded with 0xFF to its length
    QByteArray otName() const;                // game text, kOtNameLength bytes
    void setOtName(const QByteArray &text);
    quint8 language() const;
    void setLanguage(quint8 language);
    // The character sets of the names, from the language: the Japanese one for a record of a
    // Japanese game. Every egg has the Japanese language and nickname until it hatches, whatever
    // game laid it; its OT name is in the set of the cartridge that holds it.
    gametext::Charset nicknameCharset() const;
    gametext::Charset otNameCharset(gametext::Charset cartridge) const;
    bool hasSpecies() const;
    void setHasSpecies(bool has);
    // The header's copy of the egg flag (isEgg), which the game keeps with the data's, and the
    // Bad Egg flag (isBadEgg) it sets on a record whose checksum fails.
    bool headerEgg() const;
    bool badEggFlag() const;
    // The checksum the record holds: as stored, or refreshed by the last data change.
    quint16 checksum() const;
    // The checksum of the data as it is: the 16-bit sum of its 24 plain halfwords.
    quint16 dataChecksum() const;

    // ---- Growth (substructure A) ----
    quint16 species() const;          // the game's internal species number
    void setSpecies(quint16 species); // also sets or clears the species flag, as the game does
    // The species by its National number, as the page and the picture files number it; nothing
    // for an internal number that names no species.
    std::optional<int> national() const;
    void setNational(int national);
    quint16 heldItem() const;
    void setHeldItem(quint16 item);
    quint32 experience() const;
    void setExperience(quint32 experience);
    int ppBonus(int move) const; // 0-3 PP Ups of move 0-3
    void setPpBonus(int move, int bonus);
    quint8 friendship() const;
    void setFriendship(quint8 friendship);

    // ---- Attacks (substructure B) ----
    quint16 move(int slot) const; // move number of slot 0-3
    void setMove(int slot, quint16 move);
    quint8 pp(int slot) const;
    void setPp(int slot, quint8 pp);

    // ---- EVs and condition (substructure C) ----
    quint8 ev(Stat stat) const;
    void setEv(Stat stat, quint8 value);
    StatBlock evs() const;
    quint8 condition(Condition condition) const;
    void setCondition(Condition condition, quint8 value);

    // ---- Miscellaneous (substructure D) ----
    quint8 pokerus() const; // strain in the high four bits, days left in the low four
    void setPokerus(quint8 pokerus);
    // The editor's Pokérus switch: on stores the byte 4 (strain 0, four days left), off stores 0;
    // it reads as on when that byte's bit 2 is set.
    bool pokerusOn() const;
    void setPokerusOn(bool on);
    quint8 metLocation() const;
    void setMetLocation(quint8 location);
    int metLevel() const; // 0-127
    void setMetLevel(int level);
    int metGame() const; // 0-15, the game it was caught in
    void setMetGame(int game);
    int ball() const; // 0-15, the ball list position + 1
    void setBall(int ball);
    int otGender() const; // 0 boy, 1 girl
    void setOtGender(int gender);
    int iv(Stat stat) const; // 0-31
    void setIv(Stat stat, int value);
    StatBlock ivs() const;
    bool isEgg() const;
    void setEgg(bool egg);   // the data's flag and the header's, as the game sets them together
    bool altAbility() const; // the species' second ability
    void setAltAbility(bool alt);
    int contestRank(Condition category) const; // 0-7 for Cool ... Tough; Sheen has none
    void setContestRank(Condition category, int rank);
    bool ribbon(int k) const; // single ribbon k, 0-11: five earned ones, then seven special
    void setRibbon(int k, bool on);

    // ---- Party part, kept as stored ----
    quint16 hp() const; // HP left
    QByteArray partyPart() const;
    void setPartyPart(const QByteArray &bytes); // kPartyPartSize bytes, cut or padded with zero

private:
    // The record with its data area deciphered and in "ABCD" order.
    std::array<quint8, kSize> m_bytes{};

    quint32 number(int at, int size) const;
    void setNumber(int at, int size, quint32 value);
    quint32 dataNumber(int at, int size) const;
    void setDataNumber(int at, int size, quint32 value);
    quint32 dataBits(int at, int size, int shift, int width) const;
    void setDataBits(int at, int size, int shift, int width, quint32 value);
    void setText(int at, int length, const QByteArray &text);
};

} // namespace orvelink

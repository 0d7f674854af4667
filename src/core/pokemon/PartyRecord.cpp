/*
 * Converts a party Pokémon between the game's stored form, with its data area enciphered and its
 * substructures shuffled, and a plain form that the getters and setters work on. decode undoes the
 * cipher and the shuffle once, encode applies them again to a copy, and read and write connect the
 * two to a slot of the GameState. In between, the data area stays deciphered and in "ABCD" order
 * whatever the personality value. Changes to the data area go through setDataNumber, which renews
 * the checksum; the header and the party part are written directly.
 */
#include "core/pokemon/PartyRecord.h"

#include "core/data/Vocabulary.h"
#include "core/state/GameState.h"

#include <algorithm>

namespace orvelink {

namespace {

constexpr int kSubSize = 12;

// The game's table of substructure orders by personality value mod 24: the letter at place k
// names the substructure stored at data offset 12 k.
constexpr const char *kOrders[24] = {
    "ABCD", "ABDC", "ACBD", "ACDB", "ADBC", "ADCB", "BACD", "BADC", "BCAD", "BCDA", "BDAC", "BDCA",
    "CABD", "CADB", "CBAD", "CBDA", "CDAB", "CDBA", "DABC", "DACB", "DBAC", "DBCA", "DCAB", "DCBA",
};

// Offsets in the plain data area, substructures in "ABCD" order.
constexpr int kGrowth = 0;        // struct PokemonSubstruct0
constexpr int kSpecies = 0;       //   species
constexpr int kHeldItem = 2;      //   heldItem
constexpr int kExperience = 4;    //   experience
constexpr int kPpBonuses = 8;     //   ppBonuses: two bits a move, move 1 lowest
constexpr int kFriendship = 9;    //   friendship
constexpr int kAttacks = 12;      // struct PokemonSubstruct1
constexpr int kMoves = 12;        //   moves[4]
constexpr int kPpLeft = 20;       //   pp[4]
constexpr int kEvsCondition = 24; // struct PokemonSubstruct2
constexpr int kEvs = 24;          //   hpEV, attackEV, defenseEV, speedEV, spAttackEV, spDefenseEV
constexpr int kConditions = 30;   //   cool, beauty, cute, smart, tough, sheen
constexpr int kMisc = 36;         // struct PokemonSubstruct3
constexpr int kPokerus = 36;      //   pokerus
constexpr int kMetLocation = 37;  //   metLocation
constexpr int kOrigins = 38;      //   16 bits: metLevel:7, metGame:4, pokeball:4, otGender:1
constexpr int kIvEggAbility = 40; //   32 bits: hpIV:5 ... spDefenseIV:5, isEgg:1, altAbility:1
constexpr int kRibbons = 44;      //   32 bits: coolRibbon:3 ... toughRibbon:3, championRibbon:1,
                                  //   winningRibbon ... effortRibbon, giftRibbon1 ... 7, fatefulEncounter:5 (kept)
constexpr int kMetLevelShift = 0; // in kOrigins
// Worked through: level 5, game 3, ball 4 and gender 1 make 5 + (3 << 7) + (4 << 11) + (1 << 15) =
// 0xA185.
constexpr int kMetGameShift = 7;
constexpr int kBallShift = 11;
constexpr int kOtGenderShift = 15;
constexpr int kEggShift = 30; // in kIvEggAbility
constexpr int kAltAbilityShift = 31;
constexpr int kFirstRibbonShift = 15; // in kRibbons, after the five 3-bit ranks
constexpr int kFlagBadEgg = 0x01;     // in kFlags
constexpr int kFlagHasSpecies = 0x02;
constexpr int kFlagEgg = 0x04;
constexpr int kHp = PartyRecord::kPartyPart + 6; // in the party part, after status, level and mail

// decode and encode find a substructure at kSubSize times its letter's index, so the offsets above
// must follow the same spacing.
static_assert(kGrowth == 0 && kAttacks == kSubSize && kEvsCondition == 2 * kSubSize && kMisc == 3 * kSubSize);

// Both halves lie in the unenciphered header, so the key is known before any data is deciphered.
quint32 key(quint32 pid, quint32 otId)
{
    return pid ^ otId;
}

// Starts from the highest byte, so the result does not depend on the byte order of the machine:
// the bytes 34 12 give 0x1234. The size may be 1 to 4.
quint32 loadLe(const quint8 *at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | at[i];
    return value;
}

// Bits above the given size are dropped: 0x12345 stored in two bytes leaves 45 23.
void storeLe(quint8 *at, int size, quint32 value)
{
    for (int i = 0; i < size; ++i)
        at[i] = quint8(value >> (8 * i));
}

// Shifting a 32-bit value by 32 is undefined in C++, so the full width has its own case. A width
// of 5 gives 31.
quint32 mask(int width)
{
    return width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1;
}

// Enciphers or deciphers a 48-byte data area in place: every word XOR the key.
void applyKey(quint8 *area, quint32 k)
{
    // XOR with the same key twice restores the word, which is why one function serves both
    // directions.
    for (int at = 0; at < PartyRecord::kDataSize; at += 4)
        storeLe(area + at, 4, loadLe(area + at, 4) ^ k);
}

// An enum can be cast from any integer, and offsets and shifts are computed from it. In iv, a stat
// of 6 would land on bit 30, the egg bit.
bool validStat(PartyRecord::Stat stat)
{
    return int(stat) >= 0 && int(stat) < 6;
}

bool validCondition(PartyRecord::Condition condition)
{
    return int(condition) >= 0 && int(condition) < 6;
}

// Sheen has no contest rank: its three bits would start at 3 * 5 = 15, where the single ribbons
// begin.
bool validRankCategory(PartyRecord::Condition category)
{
    return int(category) >= 0 && int(category) < int(PartyRecord::Condition::Sheen);
}

// Place 4 would already reach the next field: kMoves + 2 * 4 = 20 is kPpLeft.
bool validSlot(int slot)
{
    return slot >= 0 && slot < PartyRecord::kMoveCount;
}

} // namespace

PartyRecord::PartyRecord() = default;

// Personality value 25 gives 25 % 24 = 1, so "ABDC": the third stored substructure is D.
QString PartyRecord::orderString(quint32 pid)
{
    return QString::fromLatin1(kOrders[pid % 24]);
}

// Input that is too short leaves the remaining bytes at the new record's initial values, and
// surplus bytes are ignored. The stored checksum is taken over without being compared; checksum
// and dataChecksum let a caller do that.
PartyRecord PartyRecord::decode(const QByteArray &stored)
{
    PartyRecord record;
    std::array<quint8, kSize> &bytes = record.m_bytes;
    for (int i = 0; i < kSize && i < stored.size(); ++i)
        bytes[size_t(i)] = quint8(stored.at(i));
    // Substructure by substructure from its stored place to its "ABCD" place, then deciphered.
    std::array<quint8, kDataSize> area{};
    const char *order = kOrders[record.personality() % 24];
    for (int place = 0; place < 4; ++place) {
        // With the order "BACD", place 0 holds B, so sub is 1 and the block moves from data offset
        // 0 to offset 12.
        const int sub = order[place] - 'A';
        std::copy_n(bytes.begin() + kData + kSubSize * place, kSubSize, area.begin() + kSubSize * sub);
    }
    // Deciphering after the move gives the same result as before it, because every word uses the
    // same key and a substructure is exactly three words long.
    applyKey(area.data(), key(record.personality(), record.otId()));
    std::copy(area.begin(), area.end(), bytes.begin() + kData);
    return record;
}

// The bytes as held, data area deciphered and in "ABCD" order; fromPlain takes them back, while
// decode would decipher them a second time.
QByteArray PartyRecord::plain() const
{
    return QByteArray(reinterpret_cast<const char *>(m_bytes.data()), kSize);
}

PartyRecord PartyRecord::fromPlain(const QByteArray &plain)
{
    PartyRecord record;
    for (int i = 0; i < kSize && i < plain.size(); ++i)
        record.m_bytes[size_t(i)] = quint8(plain.at(i));
    return record;
}

// Works on copies, so the record stays plain and can be edited further. Key and order come from
// the personality value and trainer ID held now, not those it was decoded with, and the checksum
// goes out as the header holds it.
QByteArray PartyRecord::encode() const
{
    std::array<quint8, kDataSize> plain{};
    std::copy_n(m_bytes.begin() + kData, kDataSize, plain.begin());
    applyKey(plain.data(), key(personality(), otId()));
    QByteArray stored(reinterpret_cast<const char *>(m_bytes.data()), kSize);
    const char *order = kOrders[personality() % 24];
    for (int place = 0; place < 4; ++place) {
        // The reverse of decode: with "BACD", place 0 is filled from plain offset 12.
        const int sub = order[place] - 'A';
        for (int i = 0; i < kSubSize; ++i)
            stored[kData + kSubSize * place + i] = char(plain[size_t(kSubSize * sub + i)]);
    }
    return stored;
}

// read and write pass a slot's bytes straight to and from the record, so both sides must agree on
// the size.
static_assert(fields::kPartyRecordSize == PartyRecord::kSize);

// The record is a separate copy: edits reach the state only when write is called.
PartyRecord PartyRecord::read(const GameState &state, int slot)
{
    return decode(state.bytes(fields::partySlot(slot)));
}

void PartyRecord::write(GameState &state, int slot) const
{
    state.setBytes(fields::partySlot(slot), encode());
}

// ---- Plain header --------------------------------------------------------------------------

quint32 PartyRecord::number(int at, int size) const
{
    return loadLe(m_bytes.data() + at, size);
}

// Leaves the checksum alone, which is right for the header and the party part because the sum
// covers only the data area. Data fields must go through setDataNumber instead.
void PartyRecord::setNumber(int at, int size, quint32 value)
{
    storeLe(m_bytes.data() + at, size, value);
}

quint32 PartyRecord::personality() const
{
    return number(kPid, 4);
}

void PartyRecord::setPersonality(quint32 pid)
{
    // The data is kept plain and in "ABCD" order: the new key and order apply when encoded.
    setNumber(kPid, 4, pid);
}

quint32 PartyRecord::otId() const
{
    return number(kOtId, 4);
}

// This changes the cipher key as well, but the data is held plain, so nothing needs converting
// until encode.
void PartyRecord::setOtId(quint32 otId)
{
    setNumber(kOtId, 4, otId);
}

// The trainer ID is the low half of the 32-bit number and the secret ID the high half; each setter
// keeps the other's half.
void PartyRecord::setTrainerId(quint16 tid)
{
    setOtId((otId() & 0xFFFF0000u) | tid);
}

void PartyRecord::setSecretId(quint16 sid)
{
    // Widening before the shift matters: a quint16 would be promoted to a signed int, which a
    // secret ID of 0x8000 or more would overflow.
    setOtId((otId() & 0x0000FFFFu) | quint32(sid) << 16);
}

// The rest of the field is filled with 0xFF, the game's end-of-text byte, so no letters of a
// longer old name remain. Text longer than the field is cut, and text that fills it exactly gets
// no end byte.
void PartyRecord::setText(int at, int length, const QByteArray &text)
{
    for (int i = 0; i < length; ++i)
        m_bytes[size_t(at + i)] = i < text.size() ? quint8(text.at(i)) : quint8(0xFF);
}

QByteArray PartyRecord::nickname() const
{
    return QByteArray(reinterpret_cast<const char *>(m_bytes.data() + kNickname), kNicknameLength);
}

void PartyRecord::setNickname(const QByteArray &text)
{
    setText(kNickname, kNicknameLength, text);
}

QByteArray PartyRecord::otName() const
{
    return QByteArray(reinterpret_cast<const char *>(m_bytes.data() + kOtName), kOtNameLength);
}

void PartyRecord::setOtName(const QByteArray &text)
{
    setText(kOtName, kOtNameLength, text);
}

quint8 PartyRecord::language() const
{
    return m_bytes[kLanguage];
}

void PartyRecord::setLanguage(quint8 language)
{
    m_bytes[kLanguage] = language;
}

gametext::Charset PartyRecord::nicknameCharset() const
{
    return gametext::charsetOf(language());
}

// For an egg the language byte is passed over in favour of the cartridge's charset;
// nicknameCharset makes no such exception.
gametext::Charset PartyRecord::otNameCharset(gametext::Charset cartridge) const
{
    return isEgg() ? cartridge : gametext::charsetOf(language());
}

bool PartyRecord::hasSpecies() const
{
    return (m_bytes[kFlags] & kFlagHasSpecies) != 0;
}

void PartyRecord::setHasSpecies(bool has)
{
    m_bytes[kFlags] = quint8(has ? m_bytes[kFlags] | kFlagHasSpecies : m_bytes[kFlags] & ~kFlagHasSpecies);
}

// The egg state is held twice, here in the header and as a bit of the data area that isEgg reads.
// setEgg writes both, but a decoded record may arrive with the two disagreeing.
bool PartyRecord::headerEgg() const
{
    return (m_bytes[kFlags] & kFlagEgg) != 0;
}

bool PartyRecord::badEggFlag() const
{
    return (m_bytes[kFlags] & kFlagBadEgg) != 0;
}

quint16 PartyRecord::checksum() const
{
    return quint16(number(kChecksum, 2));
}

// Adds the 24 little-endian words of the plain data and keeps the low 16 bits. The order of the
// substructures does not affect a sum, so reshuffling for a new personality value leaves it valid.
quint16 PartyRecord::dataChecksum() const
{
    quint32 sum = 0;
    for (int at = 0; at < kDataSize; at += 2)
        sum += dataNumber(at, 2);
    return quint16(sum);
}

// ---- Data area -----------------------------------------------------------------------------

quint32 PartyRecord::dataNumber(int at, int size) const
{
    return number(kData + at, size);
}

// Every change to the data area passes through here, which keeps the checksum in step with the
// contents.
void PartyRecord::setDataNumber(int at, int size, quint32 value)
{
    setNumber(kData + at, size, value);
    // Must follow the write, since the sum is taken from the bytes just stored.
    setNumber(kChecksum, 2, dataChecksum());
    // The checksum now matches the data, so the mark of a bad egg is taken off, even when the
    // value written equals the old one.
    m_bytes[kFlags] = quint8(m_bytes[kFlags] & ~kFlagBadEgg);
}

// Reading the game from origins 0xA185: shifted right by 7 it is 323, and the low four bits of
// that are 3.
quint32 PartyRecord::dataBits(int at, int size, int shift, int width) const
{
    return (dataNumber(at, size) >> shift) & mask(width);
}

// Rewrites the whole number with only the field's bits replaced, so its neighbours survive. A
// value too wide for the field loses its high bits rather than stopping at the maximum: an IV of
// 32 is stored as 0.
void PartyRecord::setDataBits(int at, int size, int shift, int width, quint32 value)
{
    const quint32 field = mask(width) << shift;
    setDataNumber(at, size, (dataNumber(at, size) & ~field) | ((value << shift) & field));
}

quint16 PartyRecord::species() const
{
    return quint16(dataNumber(kSpecies, 2));
}

void PartyRecord::setSpecies(quint16 species)
{
    setDataNumber(kSpecies, 2, species);
    // The game's SetBoxMonData keeps the record's flag in step with its species.
    setHasSpecies(species != 0);
}

std::optional<int> PartyRecord::national() const
{
    return vocab::internalToNational(species());
}

// Goes through setSpecies, so the has-species flag follows the internal number.
void PartyRecord::setNational(int national)
{
    setSpecies(quint16(vocab::nationalToInternal(national)));
}

quint16 PartyRecord::heldItem() const
{
    return quint16(dataNumber(kHeldItem, 2));
}

void PartyRecord::setHeldItem(quint16 item)
{
    setDataNumber(kHeldItem, 2, item);
}

quint32 PartyRecord::experience() const
{
    return dataNumber(kExperience, 4);
}

void PartyRecord::setExperience(quint32 experience)
{
    setDataNumber(kExperience, 4, experience);
}

// Each move takes two bits: a byte of 0x30 means 3 PP Ups for move place 2 and none for the
// others.
int PartyRecord::ppBonus(int move) const
{
    return validSlot(move) ? int(dataBits(kPpBonuses, 1, 2 * move, 2)) : 0;
}

void PartyRecord::setPpBonus(int move, int bonus)
{
    if (validSlot(move))
        setDataBits(kPpBonuses, 1, 2 * move, 2, quint32(bonus));
}

quint8 PartyRecord::friendship() const
{
    return quint8(dataNumber(kFriendship, 1));
}

void PartyRecord::setFriendship(quint8 friendship)
{
    setDataNumber(kFriendship, 1, friendship);
}

// A place out of range reads as 0, the same as an empty one, so callers that skip empty places
// skip it too.
quint16 PartyRecord::move(int slot) const
{
    return validSlot(slot) ? quint16(dataNumber(kMoves + 2 * slot, 2)) : 0;
}

void PartyRecord::setMove(int slot, quint16 move)
{
    if (validSlot(slot))
        setDataNumber(kMoves + 2 * slot, 2, move);
}

quint8 PartyRecord::pp(int slot) const
{
    return validSlot(slot) ? quint8(dataNumber(kPpLeft + slot, 1)) : 0;
}

void PartyRecord::setPp(int slot, quint8 pp)
{
    if (validSlot(slot))
        setDataNumber(kPpLeft + slot, 1, pp);
}

// The check keeps a seventh stat from reading kEvs + 6 = 30, which is the first condition.
quint8 PartyRecord::ev(Stat stat) const
{
    return validStat(stat) ? quint8(dataNumber(kEvs + int(stat), 1)) : 0;
}

void PartyRecord::setEv(Stat stat, quint8 value)
{
    if (validStat(stat))
        setDataNumber(kEvs + int(stat), 1, value);
}

PartyRecord::StatBlock PartyRecord::evs() const
{
    StatBlock block{};
    for (std::size_t k = 0; k < block.size(); ++k)
        block[k] = ev(Stat(k));
    return block;
}

quint8 PartyRecord::condition(Condition condition) const
{
    return validCondition(condition) ? quint8(dataNumber(kConditions + int(condition), 1)) : 0;
}

void PartyRecord::setCondition(Condition condition, quint8 value)
{
    if (validCondition(condition))
        setDataNumber(kConditions + int(condition), 1, value);
}

quint8 PartyRecord::pokerus() const
{
    return quint8(dataNumber(kPokerus, 1));
}

void PartyRecord::setPokerus(quint8 pokerus)
{
    setDataNumber(kPokerus, 1, pokerus);
}

bool PartyRecord::pokerusOn() const
{
    return dataBits(kPokerus, 1, 2, 1) != 0;
}

void PartyRecord::setPokerusOn(bool on)
{
    // Replaces the whole byte, so the other bits are lost either way; 4 is bit 2, the one
    // pokerusOn tests.
    setPokerus(on ? 4 : 0);
}

quint8 PartyRecord::metLocation() const
{
    return quint8(dataNumber(kMetLocation, 1));
}

void PartyRecord::setMetLocation(quint8 location)
{
    setDataNumber(kMetLocation, 1, location);
}

int PartyRecord::metLevel() const
{
    return int(dataBits(kOrigins, 2, kMetLevelShift, 7));
}

void PartyRecord::setMetLevel(int level)
{
    setDataBits(kOrigins, 2, kMetLevelShift, 7, quint32(level));
}

int PartyRecord::metGame() const
{
    return int(dataBits(kOrigins, 2, kMetGameShift, 4));
}

void PartyRecord::setMetGame(int game)
{
    setDataBits(kOrigins, 2, kMetGameShift, 4, quint32(game));
}

int PartyRecord::ball() const
{
    return int(dataBits(kOrigins, 2, kBallShift, 4));
}

void PartyRecord::setBall(int ball)
{
    setDataBits(kOrigins, 2, kBallShift, 4, quint32(ball));
}

int PartyRecord::otGender() const
{
    return int(dataBits(kOrigins, 2, kOtGenderShift, 1));
}

void PartyRecord::setOtGender(int gender)
{
    setDataBits(kOrigins, 2, kOtGenderShift, 1, quint32(gender));
}

// Stat k occupies bits 5k to 5k + 4, so the sixth ends at bit 29, just below the egg bit.
int PartyRecord::iv(Stat stat) const
{
    return validStat(stat) ? int(dataBits(kIvEggAbility, 4, 5 * int(stat), 5)) : 0;
}

void PartyRecord::setIv(Stat stat, int value)
{
    if (validStat(stat))
        setDataBits(kIvEggAbility, 4, 5 * int(stat), 5, quint32(value));
}

// Indexed by Stat, the form in which hiddenPower and sizeValue take the IVs.
PartyRecord::StatBlock PartyRecord::ivs() const
{
    StatBlock block{};
    for (std::size_t k = 0; k < block.size(); ++k)
        block[k] = iv(Stat(k));
    return block;
}

bool PartyRecord::isEgg() const
{
    return dataBits(kIvEggAbility, 4, kEggShift, 1) != 0;
}

// Both copies of the state change together. The data bit renews the checksum; the header flag lies
// outside the sum and needs no such step.
void PartyRecord::setEgg(bool egg)
{
    setDataBits(kIvEggAbility, 4, kEggShift, 1, egg ? 1 : 0);
    m_bytes[kFlags] = quint8(egg ? m_bytes[kFlags] | kFlagEgg : m_bytes[kFlags] & ~kFlagEgg);
}

bool PartyRecord::altAbility() const
{
    return dataBits(kIvEggAbility, 4, kAltAbilityShift, 1) != 0;
}

void PartyRecord::setAltAbility(bool alt)
{
    setDataBits(kIvEggAbility, 4, kAltAbilityShift, 1, alt ? 1 : 0);
}

int PartyRecord::contestRank(Condition category) const
{
    return validRankCategory(category) ? int(dataBits(kRibbons, 4, 3 * int(category), 3)) : 0;
}

void PartyRecord::setContestRank(Condition category, int rank)
{
    if (validRankCategory(category))
        setDataBits(kRibbons, 4, 3 * int(category), 3, quint32(rank));
}

// Ribbon k is bit 15 + k, so ribbon 0 is the champion ribbon; a number out of range reads as not
// won.
bool PartyRecord::ribbon(int k) const
{
    return k >= 0 && k < kRibbonCount && dataBits(kRibbons, 4, kFirstRibbonShift + k, 1) != 0;
}

void PartyRecord::setRibbon(int k, bool on)
{
    if (k >= 0 && k < kRibbonCount)
        setDataBits(kRibbons, 4, kFirstRibbonShift + k, 1, on ? 1 : 0);
}

// ---- Party part ----------------------------------------------------------------------------

quint16 PartyRecord::hp() const
{
    // The party part is not enciphered, so this is read in place without the data area's helpers.
    return quint16(number(kHp, 2));
}

QByteArray PartyRecord::partyPart() const
{
    return QByteArray(reinterpret_cast<const char *>(m_bytes.data() + kPartyPart), kPartyPartSize);
}

// Always rewrites the full part: missing bytes become 0 and surplus ones are ignored. The checksum
// does not cover these bytes.
void PartyRecord::setPartyPart(const QByteArray &bytes)
{
    for (int i = 0; i < kPartyPartSize; ++i)
        m_bytes[size_t(kPartyPart + i)] = i < bytes.size() ? quint8(bytes.at(i)) : quint8(0);
}

} // namespace orvelink

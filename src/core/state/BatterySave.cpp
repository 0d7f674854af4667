#include "core/state/BatterySave.h"

#include "core/data/Language.h"
#include "core/pokemon/PartyRecord.h"
#include "core/state/Fields.h"
#include "core/state/GameRecords.h"
#include "core/state/StateContainer.h"

#include <QCoreApplication>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>

namespace orvelink::statefile::battery {
namespace {

constexpr qint64 kSectorSize = 0x1000;
constexpr int kSlotSectors = 14;
constexpr int kPiece = 0xF80; // the most data a sector holds
constexpr qint64 kIdAt = 0xFF4;
constexpr qint64 kChecksumAt = 0xFF6;
constexpr qint64 kSignatureAt = 0xFF8;
constexpr qint64 kCounterAt = 0xFFC;
constexpr quint32 kSignature = 0x08012025;

// SaveBlock1's copy of the party, which the game loads into gPlayerPartyCount and gPlayerParty.
constexpr int kPartyCountInSaveBlock1 = 0x234; // playerPartyCount
constexpr int kPartyInSaveBlock1 = 0x238;      // playerParty[6]
constexpr int kTrainerIdInSaveBlock2 = 0x0A;   // playerTrainerId: TID, then SID
// FireRed and LeafGreen keep 1 here, Emerald its encryption key; Ruby and Sapphire keep the
// player's Battle Tower record from 0xA8 (40 words, then their sum), its name from 0xAC.
constexpr int kGameCodeInSaveBlock2 = 0xAC;
constexpr int kTowerRecord = 0xA8;
constexpr int kTowerRecordWords = 40;

// The blocks' sizes in the games of the generation, which cut them into sections alike.
struct Blocks
{
    int saveBlock2;
    int saveBlock1;
    int storage;
};
constexpr Blocks kRubySapphire{ram::kSaveBlock2Size, ram::kSaveBlock1Size, ram::kPokemonStorageSize};
constexpr Blocks kFireRedLeafGreen{0xF24, 0x3D68, 0x83D0};
constexpr Blocks kEmerald{0xF2C, 0x3D88, 0x83D0};

enum Block { SaveBlock2, SaveBlock1, Storage };

// Which block section id holds, from where in it, and how many bytes.
struct Piece
{
    Block block;
    int offset;
    int size;
};
constexpr Piece pieceOf(const Blocks &blocks, int id)
{
    if (id == 0)
        return {SaveBlock2, 0, blocks.saveBlock2};
    if (id <= 4)
        return {SaveBlock1, (id - 1) * kPiece, std::min(kPiece, blocks.saveBlock1 - (id - 1) * kPiece)};
    return {Storage, (id - 5) * kPiece, std::min(kPiece, blocks.storage - (id - 5) * kPiece)};
}
static_assert(pieceOf(kRubySapphire, 4).size == 0xC40 && pieceOf(kRubySapphire, 13).size == 0x7D0);

// Where the running game keeps each block, in the editor's layout.
qint64 layoutOffsetOf(quint32 address)
{
    return address >= 0x03000000 ? layout::kIramOffset + (address - 0x03000000)
                                 : layout::kWramOffset + (address - 0x02000000);
}
qint64 blockStart(Block block)
{
    switch (block) {
    case SaveBlock2:
        return layoutOffsetOf(ram::kSaveBlock2);
    case SaveBlock1:
        return layoutOffsetOf(ram::kSaveBlock1);
    case Storage:
        break;
    }
    return layoutOffsetOf(ram::kPokemonStorage);
}

quint16 le16(const char *at)
{
    return qFromLittleEndian<quint16>(at);
}
quint32 le32(const char *at)
{
    return qFromLittleEndian<quint32>(at);
}

// The game's checksum: the 32-bit sum of the data's words, its two halves added.
quint16 checksumOf(const char *data, int size)
{
    // Four sums side by side: the opening of a save checks 56 KiB or more with it.
    std::array<quint32, 4> sums{};
    int at = 0;
    for (; at + 16 <= size; at += 16) {
        for (int k = 0; k < 4; ++k)
            sums[k] += le32(data + at + 4 * k);
    }
    quint32 sum = sums[0] + sums[1] + sums[2] + sums[3];
    for (; at + 4 <= size; at += 4)
        sum += le32(data + at);
    return quint16((sum >> 16) + sum);
}

// A slot as the game checks it: all 14 sections with the signature, a known id, a checksum that
// matches their data and one counter.
struct Slot
{
    bool valid = false;
    quint32 counter = 0;
    std::array<int, kSlotSectors> sectorOf{}; // by section id
};

Slot readSlot(const char *flash, int slot, const Blocks &blocks)
{
    Slot read;
    std::array<bool, kSlotSectors> seen{};
    for (int s = 0; s < kSlotSectors; ++s) {
        const char *sector = flash + (slot * kSlotSectors + s) * kSectorSize;
        const int id = le16(sector + kIdAt);
        const quint32 counter = le32(sector + kCounterAt);
        if (le32(sector + kSignatureAt) != kSignature || id >= kSlotSectors || seen[id] ||
            (s > 0 && counter != read.counter) ||
            le16(sector + kChecksumAt) != checksumOf(sector, pieceOf(blocks, id).size))
            return {};
        seen[id] = true;
        read.counter = counter;
        read.sectorOf[id] = s;
    }
    read.valid = true;
    return read;
}

// The newer of two counters as the game compares them: 0 after 0xFFFFFFFF.
quint32 newer(quint32 first, quint32 second)
{
    if ((first == 0xFFFFFFFF && second == 0) || (first == 0 && second == 0xFFFFFFFF))
        return 0;
    return std::max(first, second);
}

struct Found
{
    int slot = -1; // -1: none
    Slot read;
};

// The slot the game loads: the only valid one, or of two the one its newer counter names (the
// game reads the slot of that counter's parity: its saves write even counters in sectors 0-13).
Found findSlot(const QByteArray &file, const Blocks &blocks)
{
    const char *flash = file.constData();
    if (file.size() == kHalfSize) {
        const Slot only = readSlot(flash, 0, blocks);
        return only.valid ? Found{0, only} : Found{};
    }
    // The slot that wins when both are valid is checked first: when it holds the newer counter,
    // whether the other slot is valid changes nothing.
    const quint32 newest = newer(le32(flash + kCounterAt), le32(flash + kSlotSectors * kSectorSize + kCounterAt));
    const int likely = int(newest & 1);
    std::array<Slot, 2> copies{};
    copies[likely] = readSlot(flash, likely, blocks);
    if (copies[likely].valid && copies[likely].counter == newest)
        return {likely, copies[likely]};
    copies[1 - likely] = readSlot(flash, 1 - likely, blocks);
    if (copies[0].valid && copies[1].valid) {
        const int slot = int(newer(copies[0].counter, copies[1].counter) & 1);
        return {slot, copies[slot]};
    }
    for (int slot = 0; slot < 2; ++slot) {
        if (copies[slot].valid)
            return {slot, copies[slot]};
    }
    return {};
}

bool isBatterySize(qint64 size)
{
    return size == kFlashSize || size == kFlashSize + kClockSize || size == kHalfSize;
}

qint64 saveBytes(const QByteArray &file)
{
    return (file.size() == kHalfSize ? 1 : 2) * kSlotSectors * kSectorSize;
}

bool erased(const QByteArray &file)
{
    return std::all_of(file.constData(), file.constData() + saveBytes(file),
                       [](char byte) { return byte == '\0' || byte == '\xFF'; });
}

bool carriesSignature(const QByteArray &file)
{
    for (qint64 sector = 0; sector < saveBytes(file); sector += kSectorSize) {
        if (le32(file.constData() + sector + kSignatureAt) == kSignature)
            return true;
    }
    return false;
}

// Ruby and Sapphire where the others keep a game code: nothing yet, or the player's Battle
// Tower record under its own sum.
bool isRubySapphire(const char *saveBlock2)
{
    if (le32(saveBlock2 + kGameCodeInSaveBlock2) == 0)
        return true;
    quint32 sum = 0;
    for (int word = 0; word < kTowerRecordWords; ++word)
        sum += le32(saveBlock2 + kTowerRecord + 4 * word);
    return sum == le32(saveBlock2 + kTowerRecord + 4 * kTowerRecordWords);
}

// The game and language of the player's own Pokémon (their trainer ID, TID and SID, is the
// player's): the game most of them were caught in (Ruby on a tie) and the language most of them
// hold (the first met on a tie). None: Ruby, English.
void identify(const char *layoutBytes, Loaded &loaded)
{
    const char *saveBlock2 = layoutBytes + blockStart(SaveBlock2);
    const char *saveBlock1 = layoutBytes + blockStart(SaveBlock1);
    const char *boxes = layoutBytes + blockStart(Storage) + fields::boxSlot(0, 0).offset;
    const quint32 player = le32(saveBlock2 + kTrainerIdInSaveBlock2);
    // The record's language byte: 1 Japanese, 2 English, 3 French, 4 Italian, 5 German, 7 Spanish.
    static constexpr char kLetters[8] = {0, 'J', 'E', 'F', 'I', 'D', 0, 'S'};
    std::array<int, 8> languages{};
    std::array<int, 8> firstSeen{};
    firstSeen.fill(INT_MAX);
    int ruby = 0;
    int sapphire = 0;
    const auto consider = [&](const char *record, int size) {
        if (le32(record + PartyRecord::kOtId) != player)
            return;
        PartyRecord pokemon;
        if (!records::isPokemon(record, size, &pokemon) || pokemon.isEgg())
            return;
        if (pokemon.metGame() == 1)
            ++sapphire;
        else if (pokemon.metGame() == 2)
            ++ruby;
        else
            return;
        const int language = pokemon.language();
        if (language < 8 && kLetters[language]) {
            ++languages[language];
            firstSeen[language] = std::min(firstSeen[language], loaded.ownPokemon);
        }
        ++loaded.ownPokemon;
    };
    for (int slot = 0; slot < fields::kPartySlots; ++slot)
        consider(saveBlock1 + kPartyInSaveBlock1 + slot * fields::kPartyRecordSize, fields::kPartyRecordSize);
    for (int slot = 0; slot < fields::kBoxCount * fields::kBoxSlots; ++slot)
        consider(boxes + slot * fields::kBoxRecordSize, fields::kBoxRecordSize);

    loaded.game = sapphire > ruby ? Game::Sapphire : Game::Ruby;
    int best = 2; // English
    for (int language = 0; language < 8; ++language) {
        if (languages[language] > languages[best] ||
            (languages[language] > 0 && languages[language] == languages[best] &&
             firstSeen[language] < firstSeen[best]))
            best = language;
    }
    loaded.letter = kLetters[best];
}

QString refusal(const QByteArray &file, Found &found)
{
    if (!isBatterySize(file.size()))
        return QCoreApplication::translate(
                   "BatterySave",
                   "Ce fichier n'est pas une sauvegarde du jeu\u00A0: il fait %1 octets, une sauvegarde de "
                   "Pokémon Rubis ou Saphir en fait %2 (%3 avec l'horloge de mGBA, %4 pour une seule copie)")
            .arg(language::locale().toString(file.size()))
            .arg(language::locale().toString(kFlashSize))
            .arg(language::locale().toString(kFlashSize + kClockSize))
            .arg(language::locale().toString(kHalfSize));
    found = findSlot(file, kRubySapphire);
    if (found.slot >= 0) {
        const char *saveBlock2 =
            file.constData() + found.read.sectorOf[0] * kSectorSize + found.slot * kSlotSectors * kSectorSize;
        if (isRubySapphire(saveBlock2))
            return {};
    } else {
        found = findSlot(file, kFireRedLeafGreen);
        if (found.slot < 0)
            found = findSlot(file, kEmerald);
    }
    if (found.slot < 0) {
        if (erased(file))
            return QCoreApplication::translate(
                "BatterySave", "Cette sauvegarde du jeu est vide\u00A0: la partie n'y a encore jamais été sauvegardée");
        if (!carriesSignature(file))
            return QCoreApplication::translate(
                "BatterySave", "Ce fichier n'est pas une sauvegarde de Pokémon Rubis ou Saphir\u00A0: aucun de ses "
                               "secteurs ne porte la signature du jeu");
        return file.size() == kHalfSize
                   ? QCoreApplication::translate(
                         "BatterySave", "L'unique copie de cette sauvegarde du jeu est endommagée (le jeu lui-même ne "
                                        "pourrait pas la charger)")
                   : QCoreApplication::translate(
                         "BatterySave",
                         "Les deux copies de cette sauvegarde du jeu sont endommagées (le jeu lui-même ne "
                         "pourrait pas la charger)");
    }
    const char *saveBlock2 = file.constData() + (found.slot * kSlotSectors + found.read.sectorOf[0]) * kSectorSize;
    const QString game = le32(saveBlock2 + kGameCodeInSaveBlock2) == 1
                             ? QCoreApplication::translate("BatterySave", "Pokémon Rouge Feu / Vert Feuille")
                             : QCoreApplication::translate("BatterySave", "Pokémon Émeraude");
    found = {};
    return QCoreApplication::translate(
               "BatterySave",
               "Ce fichier est une sauvegarde de %1, que cet éditeur n'ouvre pas (Pokémon Rubis et Saphir "
               "seulement)")
        .arg(game);
}

} // namespace

bool looksLikeBatterySave(const QByteArray &file)
{
    return isBatterySize(file.size()) && (carriesSignature(file) || erased(file));
}

QString read(const QByteArray &file, Loaded &loaded, QByteArray &layoutBytes)
{
    loaded = Loaded();
    layoutBytes.clear();
    Found found;
    const QString reason = refusal(file, found);
    if (!reason.isEmpty())
        return reason;

    // Zeros but where the blocks go (SaveBlock2 and SaveBlock1 lie side by side, then the PC
    // storage), which the sections fill just after.
    static_assert(ram::kSaveBlock2 + ram::kSaveBlock2Size == ram::kSaveBlock1 &&
                  ram::kSaveBlock1 + ram::kSaveBlock1Size <= ram::kPokemonStorage);
    QByteArray out(layout::kEnd, Qt::Uninitialized);
    const qint64 blocksEnd = blockStart(SaveBlock1) + ram::kSaveBlock1Size;
    const qint64 storageEnd = blockStart(Storage) + ram::kPokemonStorageSize;
    std::memset(out.data(), 0, blockStart(SaveBlock2));
    std::memset(out.data() + blocksEnd, 0, blockStart(Storage) - blocksEnd);
    std::memset(out.data() + storageEnd, 0, layout::kEnd - storageEnd);
    for (int id = 0; id < kSlotSectors; ++id) {
        const Piece piece = pieceOf(kRubySapphire, id);
        const char *sector = file.constData() + (found.slot * kSlotSectors + found.read.sectorOf[id]) * kSectorSize;
        std::memcpy(out.data() + blockStart(piece.block) + piece.offset, sector, piece.size);
    }
    loaded.slot = found.slot;
    loaded.counter = found.read.counter;
    loaded.firstSector = found.read.sectorOf[0];
    identify(out.constData(), loaded);

    // The party where the running game keeps it for the language, as the game loads it.
    const char *saveBlock1 = out.constData() + blockStart(SaveBlock1);
    out[layoutOffsetOf(ram::partyCountAddress(loaded.letter))] = saveBlock1[kPartyCountInSaveBlock1];
    std::memmove(out.data() + layoutOffsetOf(ram::partyAddress(loaded.letter)), saveBlock1 + kPartyInSaveBlock1,
                 ram::kPartySize);
    const QByteArray title =
        loaded.game == Game::Sapphire ? QByteArrayLiteral("POKEMON SAPPAXP") : QByteArrayLiteral("POKEMON RUBYAXV");
    out.replace(layout::kHeaderOffset, layout::kHeaderSize, title + loaded.letter);
    layoutBytes = std::move(out);
    return {};
}

bool write(QByteArray &file, const Loaded &loaded, const QByteArray &layoutBytes)
{
    if (layoutBytes.size() < layout::kEnd || !isBatterySize(file.size()))
        return false;
    const bool half = file.size() == kHalfSize;
    const int slot = half ? loaded.slot : 1 - loaded.slot;
    // The game next loads the newer of this counter and the loaded slot's, then reads the slot its
    // parity names: the counter after the loaded slot's, of this slot's parity. (A game that saved
    // both slots itself gives counter + 1; a file whose loaded slot holds a counter of the other
    // parity, which the game never writes there, gets the one after.)
    quint32 counter = loaded.counter + 1;
    if ((counter & 1) != quint32(slot))
        ++counter;
    // The game turns its rotation one sector further at each save; a 64 KiB file keeps its own.
    const int first = half ? loaded.firstSector : (loaded.firstSector + 1) % kSlotSectors;

    char *flash = file.data();
    for (int id = 0; id < kSlotSectors; ++id) {
        const Piece piece = pieceOf(kRubySapphire, id);
        char *sector = flash + (slot * kSlotSectors + (id + first) % kSlotSectors) * kSectorSize;
        // As the game writes a sector: its data, zeros, then the footer.
        std::memcpy(sector, layoutBytes.constData() + blockStart(piece.block) + piece.offset, piece.size);
        std::memset(sector + piece.size, 0, kIdAt - piece.size);
        if (piece.block == SaveBlock1 && piece.offset == 0) {
            // SaveBlock1's first section holds the party the game loads.
            static_assert(kPartyInSaveBlock1 + ram::kPartySize <= kPiece);
            sector[kPartyCountInSaveBlock1] = layoutBytes[layoutOffsetOf(ram::partyCountAddress(loaded.letter))];
            std::memcpy(sector + kPartyInSaveBlock1,
                        layoutBytes.constData() + layoutOffsetOf(ram::partyAddress(loaded.letter)), ram::kPartySize);
        }
        qToLittleEndian<quint16>(quint16(id), sector + kIdAt);
        qToLittleEndian<quint16>(checksumOf(sector, piece.size), sector + kChecksumAt);
        qToLittleEndian<quint32>(kSignature, sector + kSignatureAt);
        qToLittleEndian<quint32>(counter, sector + kCounterAt);
    }
    return true;
}

bool adopt(const QByteArray &file, Loaded &loaded)
{
    if (!isBatterySize(file.size()))
        return false;
    const Found found = findSlot(file, kRubySapphire);
    if (found.slot < 0)
        return false;
    loaded.slot = found.slot;
    loaded.counter = found.read.counter;
    loaded.firstSector = found.read.sectorOf[0];
    return true;
}

} // namespace orvelink::statefile::battery

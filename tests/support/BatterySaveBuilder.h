#pragma once

#include <QByteArray>
#include <QList>

// Battery saves built by hand from the games' save code, and read back the way the game reads
// them, with nothing of the editor's reader or writer: 32 sectors of 4 KiB, the game's two slots
// in sectors 0-13 and 14-27, each sector the section's data, zeros, then its footer (id u16 at
// 0xFF4, checksum u16 at 0xFF6, signature 0x08012025 u32 at 0xFF8, counter u32 at 0xFFC).
class BatterySaveBuilder
{
public:
    // The games of the generation cut their blocks alike but into sections of other sizes.
    enum class Game { RubySapphire, FireRedLeafGreen, Emerald };

    static constexpr qint64 kFlashSize = 0x20000;
    static constexpr qint64 kSector = 0x1000;
    // Where the editor's layout holds the blocks (the running game's addresses).
    static constexpr qint64 kSaveBlock2InLayout = 34271 + 0x24EA4;
    static constexpr qint64 kSaveBlock1InLayout = 34271 + 0x25734;
    static constexpr qint64 kStorageInLayout = 34271 + 0x300A0;

    explicit BatterySaveBuilder(Game game = Game::RubySapphire);

    // The game's blocks as it keeps them in memory; a test writes into them, then writes a slot.
    QByteArray saveBlock2;
    QByteArray saveBlock1; // the party's count at 0x234, its records at 0x238
    QByteArray storage;    // the current box, then 14 boxes of 30 records of 80 bytes
    // The flash: erased (0xFF) at first, the Hall of Fame and sectors 30-31 a pattern of their own.
    QByteArray flash;

    BatterySaveBuilder &setTrainerId(quint32 otId); // SaveBlock2 + 0x0A: TID, then SID
    BatterySaveBuilder &setParty(const QList<QByteArray> &records);
    BatterySaveBuilder &setBoxRecord(int box, int slot, const QByteArray &record); // its first 80 bytes
    BatterySaveBuilder &setMoney(quint32 money);                                   // SaveBlock1 + 0x490

    // Sectors 28 and 29 as the game saves its Hall of Fame: the teams' records, 3968 bytes in
    // each sector (the rest zeros), the checksum of those bytes where a slot keeps its section
    // id, then the signature.
    static constexpr int kHallOfFameData = 3968;
    BatterySaveBuilder &setHallOfFame(const QByteArray &teams);

    // Writes the blocks into slot 0 (sectors 0-13) or 1 as the game saves them: section id in
    // the slot's sector (id + first) % 14.
    BatterySaveBuilder &writeSlot(int slot, quint32 counter, int first = 0);

    QByteArray file() const { return flash; }
    QByteArray withClock() const; // mGBA's 16 bytes of real-time clock after the flash
    QByteArray half() const { return flash.left(kFlashSize / 2); }

    // The game's checksum: the 32-bit sum of the data's words, its halves added, 16 bits kept.
    static quint16 checksum(const char *data, int size);
    int sectionSize(int id) const;

    // A slot read as the game reads it (Ruby and Sapphire's sizes): valid when its 14 sections
    // carry the signature, every id once, checksums that match and one counter.
    struct Slot
    {
        bool valid = false;
        quint32 counter = 0;
        QList<int> ids;        // the section id of each of its sectors
        QByteArray saveBlock2; // the blocks put together again
        QByteArray saveBlock1;
        QByteArray storage;
    };
    static Slot readSlot(const QByteArray &file, int slot);

private:
    Game m_game;
};

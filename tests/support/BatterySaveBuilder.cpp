/*
 * Builds a flash image from three memory blocks and takes one apart again. Setters change only the
 * blocks, except the Hall of Fame's, which writes straight to the flash; writeSlot then cuts the
 * blocks into 14 sections and copies them in. Changes made after it stay out of the flash until
 * the next call, which lets the two slots hold different saves. Writing and reading share the
 * section sizes and the checksum.
 */
#include "support/BatterySaveBuilder.h"

#include <QtEndian>

#include <cstring>

namespace {

constexpr int kSlotSectors = 14;
constexpr int kPiece = 0xF80;
constexpr quint32 kSignature = 0x08012025;

struct Sizes
{
    int saveBlock2;
    int saveBlock1;
};

Sizes sizesOf(BatterySaveBuilder::Game game)
{
    switch (game) {
    case BatterySaveBuilder::Game::FireRedLeafGreen:
        return {0xF24, 0x3D68};
    case BatterySaveBuilder::Game::Emerald:
        return {0xF2C, 0x3D88};
    case BatterySaveBuilder::Game::RubySapphire:
        break;
    }
    return {0x890, 0x3AC0};
}

constexpr int kStorageSize = 0x83D0;

} // namespace

BatterySaveBuilder::BatterySaveBuilder(Game game)
    : saveBlock2(sizesOf(game).saveBlock2, '\0'), saveBlock1(sizesOf(game).saveBlock1, '\0'),
      storage(kStorageSize, '\0'), flash(kFlashSize, '\xFF'), m_game(game)
{
    // What the other games keep at SaveBlock2 + 0xAC: FireRed and LeafGreen 1, Emerald its key.
    if (game == Game::FireRedLeafGreen)
        qToLittleEndian<quint32>(1, saveBlock2.data() + 0xAC);
    if (game == Game::Emerald)
        qToLittleEndian<quint32>(0x5EED1234, saveBlock2.data() + 0xAC);
    // Sectors 28 to 31 get bytes from 0 to 250, so none looks erased, and a stray write there
    // shows up in a comparison.
    for (qint64 i = 28 * kSector; i < kFlashSize; ++i)
        flash[i] = static_cast<char>((i * 7 + 3) % 251);
}

BatterySaveBuilder &BatterySaveBuilder::setTrainerId(quint32 otId)
{
    qToLittleEndian<quint32>(otId, saveBlock2.data() + 0x0A);
    return *this;
}

// Each record needs at least 100 bytes: replace() with fewer would shorten the block and shift
// everything after it.
BatterySaveBuilder &BatterySaveBuilder::setParty(const QList<QByteArray> &records)
{
    saveBlock1[0x234] = static_cast<char>(records.size());
    for (int i = 0; i < records.size(); ++i)
        saveBlock1.replace(0x238 + 100 * i, 100, records[i].left(100));
    return *this;
}

BatterySaveBuilder &BatterySaveBuilder::setBoxRecord(int box, int slot, const QByteArray &record)
{
    // The first 4 bytes are skipped, then boxes count from 0: box 1, slot 2 starts at 4 + 80 × 32
    // = 2564.
    storage.replace(4 + 80 * (30 * box + slot), 80, record.left(80));
    return *this;
}

BatterySaveBuilder &BatterySaveBuilder::setMoney(quint32 money)
{
    qToLittleEndian<quint32>(money, saveBlock1.data() + 0x490);
    return *this;
}

BatterySaveBuilder &BatterySaveBuilder::setHallOfFame(const QByteArray &teams)
{
    for (int k = 0; k < 2; ++k) {
        QByteArray data = teams.mid(k * kHallOfFameData, kHallOfFameData);
        // Short input is padded to fill the sector: 5000 bytes give 3968 to sector 28, then 1032
        // and 2936 zeros to sector 29. Empty input gives two sectors of zero data.
        data.append(QByteArray(kHallOfFameData - data.size(), '\0'));
        QByteArray sector(kSector, '\0');
        sector.replace(0, kHallOfFameData, data);
        qToLittleEndian<quint16>(checksum(data.constData(), kHallOfFameData), sector.data() + 0xFF4);
        qToLittleEndian<quint32>(0x08012025, sector.data() + 0xFF8);
        flash.replace((28 + k) * kSector, kSector, sector);
    }
    return *this;
}

int BatterySaveBuilder::sectionSize(int id) const
{
    const Sizes sizes = sizesOf(m_game);
    if (id == 0)
        return sizes.saveBlock2;
    // Only a block's last section is short: Ruby's section 4 holds 0x3AC0 - 3 × 0xF80 = 0xC40
    // bytes, and section 13 holds 0x7D0 of the storage.
    if (id <= 4)
        return qMin(kPiece, sizes.saveBlock1 - (id - 1) * kPiece);
    return qMin(kPiece, kStorageSize - (id - 5) * kPiece);
}

quint16 BatterySaveBuilder::checksum(const char *data, int size)
{
    quint32 sum = 0;
    for (int i = 0; i < size / 4; ++i)
        sum += qFromLittleEndian<quint32>(data + 4 * i);
    // A single word 0x12345678 gives 0x1234 + 0x5678 = 0x68AC. Overflow of the sum simply wraps,
    // and bytes after the last whole word are not counted.
    return static_cast<quint16>((sum >> 16) + sum);
}

BatterySaveBuilder &BatterySaveBuilder::writeSlot(int slot, quint32 counter, int first)
{
    for (int id = 0; id < kSlotSectors; ++id) {
        const QByteArray &block = id == 0 ? saveBlock2 : id <= 4 ? saveBlock1 : storage;
        const int offset = id == 0 ? 0 : id <= 4 ? (id - 1) * kPiece : (id - 5) * kPiece;
        const int size = sectionSize(id);
        QByteArray sector(kSector, '\0');
        // The blocks must keep their full size, so that this swaps equal lengths and the footer
        // offsets below stay inside a 4 KiB sector.
        sector.replace(0, size, block.mid(offset, size));
        qToLittleEndian<quint16>(static_cast<quint16>(id), sector.data() + 0xFF4);
        qToLittleEndian<quint16>(checksum(block.constData() + offset, size), sector.data() + 0xFF6);
        qToLittleEndian<quint32>(kSignature, sector.data() + 0xFF8);
        qToLittleEndian<quint32>(counter, sector.data() + 0xFFC);
        // With first = 3, section 0 goes to the slot's sector 3 and section 11 wraps to its sector
        // 0.
        flash.replace((slot * kSlotSectors + (id + first) % kSlotSectors) * kSector, kSector, sector);
    }
    return *this;
}

QByteArray BatterySaveBuilder::withClock() const
{
    return flash + QByteArray::fromHex("0102030405060708090a0b0c0d0e0f10");
}

// The file must reach the end of the slot asked for: half() has 16 sectors, enough for slot 0
// only. A slot that fails a check comes back empty and not valid.
BatterySaveBuilder::Slot BatterySaveBuilder::readSlot(const QByteArray &file, int slot)
{
    // A default builder, made only to ask sectionSize for Ruby and Sapphire's sizes.
    const BatterySaveBuilder sizes;
    Slot read;
    read.saveBlock2 = QByteArray(0x890, '\0');
    read.saveBlock1 = QByteArray(0x3AC0, '\0');
    read.storage = QByteArray(kStorageSize, '\0');
    QList<bool> seen(kSlotSectors, false);
    for (int s = 0; s < kSlotSectors; ++s) {
        const char *sector = file.constData() + (slot * kSlotSectors + s) * kSector;
        const int id = qFromLittleEndian<quint16>(sector + 0xFF4);
        const quint32 counter = qFromLittleEndian<quint32>(sector + 0xFFC);
        // The order matters: the id is bounded before it indexes seen or picks a size. Fourteen
        // different ids below 14 must be the full set, so nothing checks for a missing one. The
        // first sector sets the counter that the others must match.
        if (qFromLittleEndian<quint32>(sector + 0xFF8) != kSignature || id >= kSlotSectors || seen[id] ||
            (s > 0 && counter != read.counter) ||
            qFromLittleEndian<quint16>(sector + 0xFF6) != checksum(sector, sizes.sectionSize(id)))
            return {};
        seen[id] = true;
        read.counter = counter;
        read.ids.append(id);
        QByteArray &block = id == 0 ? read.saveBlock2 : id <= 4 ? read.saveBlock1 : read.storage;
        const int offset = id == 0 ? 0 : id <= 4 ? (id - 1) * kPiece : (id - 5) * kPiece;
        block.replace(offset, sizes.sectionSize(id), QByteArray(sector, sizes.sectionSize(id)));
    }
    read.valid = true;
    return read;
}

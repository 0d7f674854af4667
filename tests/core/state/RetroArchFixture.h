#pragma once

// RetroArch's files built by hand from its format (and each libretro core's own state), with zlib
// called directly: nothing here goes through the editor's reader or writer.
#include "support/StateFixture.h"

#include <QByteArray>
#include <QList>

#include <zlib.h>

#include <stdexcept>

namespace retroarchfixture {

constexpr qint64 kIram = 479; // the editor's layout
constexpr qint64 kWram = 34271;
constexpr qint64 kMoney = 188835; // 3 bytes in work RAM

inline QByteArray le(quint64 value, int width)
{
    QByteArray out(width, '\0');
    for (int i = 0; i < width; ++i)
        out[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

inline quint64 readLe(const QByteArray &bytes, qint64 offset, int width)
{
    quint64 value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

// The core's own bytes, different at every offset.
inline QByteArray pattern(qint64 size, int seed)
{
    QByteArray data(size, '\0');
    for (qint64 i = 0; i < size; ++i)
        data[i] = static_cast<char>((i * 13 + seed) % 253);
    return data;
}

// "#RZIPv", version 1, "#", chunk size, total, then each chunk as one zlib stream at level 6.
inline QByteArray rzip(const QByteArray &content, quint32 chunkSize)
{
    QByteArray out = QByteArrayLiteral("#RZIPv\x01#") + le(chunkSize, 4) + le(quint64(content.size()), 8);
    for (qint64 offset = 0; offset < content.size(); offset += chunkSize) {
        const qint64 take = qMin<qint64>(chunkSize, content.size() - offset);
        uLongf length = compressBound(static_cast<uLong>(take));
        QByteArray chunk(static_cast<qsizetype>(length), '\0');
        compress2(reinterpret_cast<Bytef *>(chunk.data()), &length,
                  reinterpret_cast<const Bytef *>(content.constData() + offset), static_cast<uLong>(take), 6);
        out += le(length, 4) + chunk.left(static_cast<qsizetype>(length));
    }
    return out;
}

struct Unpacked
{
    quint32 chunkSize = 0;
    QList<qint64> inflatedChunks; // the size each chunk inflates to
    QByteArray content;
};

// Reads an RZIP file back with zlib alone; throws on anything but a well-formed one.
inline Unpacked unrzip(const QByteArray &file)
{
    if (!file.startsWith("#RZIPv\x01#") || file.size() < 20)
        throw std::runtime_error("not RZIP");
    Unpacked out;
    out.chunkSize = static_cast<quint32>(readLe(file, 8, 4));
    const qint64 total = static_cast<qint64>(readLe(file, 12, 8));
    qint64 pos = 20;
    while (pos < file.size()) {
        const qint64 length = static_cast<qint64>(readLe(file, pos, 4));
        QByteArray chunk(out.chunkSize, '\0');
        uLongf produced = out.chunkSize;
        if (uncompress(reinterpret_cast<Bytef *>(chunk.data()), &produced,
                       reinterpret_cast<const Bytef *>(file.constData() + pos + 4), static_cast<uLong>(length)) != Z_OK)
            throw std::runtime_error("chunk does not inflate");
        out.inflatedChunks.append(static_cast<qint64>(produced));
        out.content += chunk.left(static_cast<qsizetype>(produced));
        pos += 4 + length;
    }
    if (out.content.size() != total)
        throw std::runtime_error("total disagrees");
    return out;
}

struct Block
{
    QByteArray id;
    QByteArray data;
};

// "RASTATE", version 1, the blocks padded with zeros to 8, and "END " of size 0.
inline QByteArray blockFile(const QList<Block> &blocks)
{
    QByteArray out = QByteArrayLiteral("RASTATE\x01");
    for (const Block &block : blocks) {
        out += block.id + le(quint64(block.data.size()), 4) + block.data;
        out += QByteArray((8 - block.data.size() % 8) % 8, '\0');
    }
    return out + QByteArrayLiteral("END ") + le(0, 4);
}

inline QList<Block> blocksOf(const QByteArray &file)
{
    QList<Block> blocks;
    qint64 pos = 8;
    while (pos + 8 <= file.size()) {
        Block block{file.mid(pos, 4), {}};
        const qint64 length = static_cast<qint64>(readLe(file, pos + 4, 4));
        block.data = file.mid(pos + 8, length);
        blocks.append(block);
        pos += 8 + ((length + 7) & ~qint64(7));
        if (block.id == "END ")
            break;
    }
    return blocks;
}

// The achievements block RetroArch writes after the core's data (its content matters to nobody
// here but must come back as it was).
inline Block achievements()
{
    return {QByteArrayLiteral("ACHV"), pattern(1234, 17)};
}

// ---- Each core's data around the editor's layout -------------------------------------

enum class Core { Mgba, VbaM10, VbaM11, VbaNext10, VbaNext11 };

// mGBA's core: mGBA's raw state and extension table, as in a .ss0 slot.
inline QByteArray mgbaCore(const QByteArray &layout)
{
    return StateFixture::mgbaRaw(layout, 0x01000007);
}

// VBA-M's core: VBA-M's layout (the CPU mode, 0x1F, at 463), internal RAM at 479 (version 11: 32
// bytes of DMA state first), palette, work RAM, then video memory and the rest (no cheat table).
inline QByteArray vbamCore(QByteArray layout, quint32 version)
{
    layout.replace(463, 4, le(0x1F, 4));
    return StateFixture::vbamState(layout.left(kWram + 0x40000), version, 620000);
}

// VBA-Next's core: VBA's layout without VBA-M's hold type, so internal RAM at 475 and the CPU mode
// at 459; version 10 still kept a 160 KB frame buffer after OAM.
inline QByteArray vbaNextCore(const QByteArray &layout, quint32 version)
{
    QByteArray state = layout.left(kWram + 0x40000);
    state.remove(kIram - 4, 4);
    state.replace(0, 4, le(version, 4));
    state.replace(459, 4, le(0x13, 4));
    const qint64 rest = 0x20000 + 0x400 + (version == 10 ? 4 * 256 * 160 : 0) + 0x400 + 9000;
    return state + pattern(rest, 23);
}

inline QByteArray coreData(Core core, const QByteArray &layout)
{
    switch (core) {
    case Core::Mgba:
        return mgbaCore(layout);
    case Core::VbaM10:
        return vbamCore(layout, 10);
    case Core::VbaM11:
        return vbamCore(layout, 11);
    case Core::VbaNext10:
        return vbaNextCore(layout, 10);
    case Core::VbaNext11:
        return vbaNextCore(layout, 11);
    }
    return {};
}

// Where a layout offset in work RAM lies in the core's data.
inline qint64 wramInCore(Core core, qint64 layoutOffset)
{
    qint64 wram = kWram;
    switch (core) {
    case Core::Mgba:
        wram = 0x21000;
        break;
    case Core::VbaM10:
        break;
    case Core::VbaM11:
        wram += 32;
        break;
    case Core::VbaNext10:
    case Core::VbaNext11:
        wram -= 4;
        break;
    }
    return wram + layoutOffset - kWram;
}

// ---- gpSP's BSON document ----------------------------------------------------------------

inline QByteArray bsonElement(char type, const QByteArray &key, const QByteArray &value)
{
    return QByteArray(1, type) + key + QByteArray(1, '\0') + value;
}

inline QByteArray bsonInt(const QByteArray &key, quint32 value)
{
    return bsonElement(0x10, key, le(value, 4));
}

inline QByteArray bsonBinary(const QByteArray &key, const QByteArray &data)
{
    return bsonElement(0x05, key, le(quint64(data.size()), 4) + QByteArray(1, '\0') + data);
}

inline QByteArray bsonDocument(const QByteArray &elements)
{
    return le(quint64(elements.size() + 5), 4) + elements + QByteArray(1, '\0');
}

// gpSP's state: a 416 KiB document, the free room taken by a "zpadding" binary at its end.
inline QByteArray gpspCore(const QByteArray &memoryElements)
{
    QByteArray elements = bsonInt("info-magic", 0x06BAC0DE) + bsonInt("info-version", 0x00010004) +
                          bsonElement(0x03, "cpu", bsonDocument(bsonInt("pc", 0x08000000))) +
                          bsonElement(0x03, "memory", bsonDocument(memoryElements));
    const qint64 padding = 416 * 1024 - 4 - elements.size() - 1 - (1 + 9 + 4 + 1);
    elements += bsonBinary("zpadding", QByteArray(padding, '\0'));
    return bsonDocument(elements);
}

inline QByteArray gpspMemory(const QByteArray &layout)
{
    return bsonBinary("iwram", layout.mid(kIram, 0x8000)) + bsonBinary("ewram", layout.mid(kWram, 0x40000)) +
           bsonBinary("vram", pattern(0x18000, 3)) + bsonInt("dma-bus", 0);
}

// A party record as the games keep it, built here by hand: personality, trainer ID, the language
// byte at 18, the checksum at 28 (the sum of the 24 plain data words), then the four 12-byte data
// blocks in the order personality % 24 gives, enciphered word by word with personality ^ trainer ID.
inline QByteArray partyRecord(quint32 personality, quint32 trainer, quint16 species, quint16 origins, quint8 language)
{
    static const char *const orders[24] = {"GAEM", "GAME", "GEAM", "GEMA", "GMAE", "GMEA", "AGEM", "AGME",
                                           "AEGM", "AEMG", "AMGE", "AMEG", "EGAM", "EGMA", "EAGM", "EAMG",
                                           "EMGA", "EMAG", "MGAE", "MGEA", "MAGE", "MAEG", "MEGA", "MEAG"};
    QByteArray plain(48, '\0');
    const char *order = orders[personality % 24];
    for (int block = 0; block < 4; ++block) {
        if (order[block] == 'G')
            plain.replace(block * 12, 2, le(species, 2)); // then the held item, experience...
        if (order[block] == 'M')
            plain.replace(block * 12 + 2, 2, le(origins, 2)); // after Pokérus and the met location
    }
    plain[5] = 0x2A; // something in every record besides the species
    quint16 checksum = 0;
    for (int i = 0; i < 48; i += 2)
        checksum = static_cast<quint16>(checksum + readLe(plain, i, 2));
    QByteArray record = le(personality, 4) + le(trainer, 4) + QByteArray(10, '\x50');
    record += QByteArray(1, static_cast<char>(language)) + QByteArray(9, '\0') + le(checksum, 2) + le(0, 2);
    for (int i = 0; i < 48; i += 4)
        record += le(readLe(plain, i, 4) ^ personality ^ trainer, 4);
    return record + QByteArray(20, '\0');
}

// Origins of a Pokémon met at level 5 in Ruby (game 2) or Sapphire (game 1), in a Poké Ball.
inline quint16 origins(int game)
{
    return static_cast<quint16>(5 | game << 7 | 4 << 11);
}

} // namespace retroarchfixture

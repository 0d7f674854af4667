/*
 * Builds the bytes of emulator save states for tests and reads such containers back. A fixture
 * starts as a zeroed layout with version, title and language letter; chained put calls place test
 * data in it, and the result is loaded into a GameState or written to disk, plain or gzipped. The
 * static builders take that layout, move its RAM areas to where another emulator keeps them and
 * fill the rest with patterns.
 */
#include "support/StateFixture.h"

#include "core/state/GameState.h"

#include <QFile>
#include <QtGlobal>

#include <zlib.h>

#include <stdexcept>

StateFixture::StateFixture(const QByteArray &title, char language) : bytes(kSize, '\0')
{
    putNumber(0, 4, 9); // VBA-M's save-game version 9, the layout of every field offset
    // Cut to 15 bytes, offsets 4 to 18, so that a longer title cannot reach the language letter at
    // 19; a shorter one leaves zeros.
    put(4, title.left(15));
    putByte(19, static_cast<unsigned char>(language));
}

// Replaces as many bytes as data holds, so the size and all later offsets stay put as long as data
// ends within bytes.
StateFixture &StateFixture::put(qint64 offset, const QByteArray &data)
{
    bytes.replace(offset, data.size(), data);
    return *this;
}

StateFixture &StateFixture::putByte(qint64 offset, int value)
{
    bytes[offset] = static_cast<char>(value);
    return *this;
}

// Stores the low byte first: width 4 and value 9 give 09 00 00 00. Width may be at most 4, since
// shifting a 32-bit value by 32 is undefined.
StateFixture &StateFixture::putNumber(qint64 offset, int width, quint32 value)
{
    for (int i = 0; i < width; ++i)
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return *this;
}

// The letter comes from the bytes themselves, so a test that overwrites offset 19 also changes the
// language passed on.
void StateFixture::load(orvelink::GameState &state) const
{
    state.reset(bytes, bytes[19]); // the header's language letter
}

QString StateFixture::writeWorkFile(const QString &dir, const QString &name) const
{
    const QString path = dir + QLatin1Char('/') + name;
    writeFile(path, bytes);
    return path;
}

QString StateFixture::writeStateFile(const QString &dir, const QString &name) const
{
    const QString path = dir + QLatin1Char('/') + name;
    writeFile(path, gzip(bytes));
    return path;
}

QByteArray StateFixture::gzip(const QByteArray &data)
{
    z_stream stream{};
    // Adding 16 to the 15 window bits asks zlib for a gzip header and trailer instead of its own.
    deflateInit2(&stream, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // Room for the worst case lets the single Z_FINISH call below take all the input; the bound
    // depends on the settings just initialised.
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(data.size()))) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return out;
}

QByteArray StateFixture::gunzip(const QByteArray &data)
{
    z_stream stream{};
    inflateInit2(&stream, 15 + 16);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    QByteArray out;
    char chunk[65536];
    int rc = Z_OK;
    // The unpacked size is unknown, so chunks are added until inflate stops returning Z_OK: at the
    // member's end, on damaged data, or with Z_BUF_ERROR when cut-off input allows no more
    // progress. Bytes after the first member are ignored.
    while (rc == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = sizeof chunk;
        rc = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk, static_cast<qsizetype>(sizeof chunk - stream.avail_out));
    }
    inflateEnd(&stream);
    if (rc != Z_STREAM_END)
        throw std::runtime_error("not a complete gzip member");
    return out;
}

QByteArray StateFixture::handMadePk3()
{
    return QByteArray::fromHex("17000000"
                               "02000100"
                               "bbbcbdffffffffffffff"
                               "0302"
                               "bbbcffffffffff"
                               "00"
                               "20040000"
                               "19000000e803000000000000"   // growth
                               "000000000000000000000000"   // attacks
                               "000000000000000000000000"   // EVs and condition
                               "000000001f00000000000000"); // miscellaneous
}

QByteArray StateFixture::byteList(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

QByteArray StateFixture::littleEndian(quint32 value, int width)
{
    QByteArray out(width, '\0');
    // Bytes beyond the fourth are zero (a 32-bit shift by 32 or more is undefined).
    for (int i = 0; i < width && i < 4; ++i)
        out[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

int StateFixture::setBits(const QByteArray &data)
{
    int count = 0;
    for (const char b : data)
        count += qPopulationCount(static_cast<quint8>(b));
    return count;
}

// An empty result can mean an empty file or one that could not be opened.
QByteArray StateFixture::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void StateFixture::writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
        throw std::runtime_error("cannot write test file");
}

namespace {
constexpr qint64 kIram = 479;
constexpr qint64 kWram = 34271;
constexpr qint64 kIramSize = 0x8000;
constexpr qint64 kWramSize = 0x40000;

// Bytes that belong to the emulator alone, different at every offset.
QByteArray pattern(qint64 size, int seed)
{
    // The seed is the first byte and each step adds 7 modulo 251: seed 11 gives 11, 18, 25. The
    // sequence repeats after 251 bytes.
    QByteArray data(size, '\0');
    for (qint64 i = 0; i < size; ++i)
        data[i] = static_cast<char>((i * 7 + seed) % 251);
    return data;
}

// Each byte goes through unsigned char because a signed char such as 0xA0 would spread its sign
// over the higher bits.
quint32 bigEndian(const QByteArray &bytes, qint64 offset)
{
    return static_cast<quint32>(static_cast<unsigned char>(bytes[offset])) << 24 |
           static_cast<quint32>(static_cast<unsigned char>(bytes[offset + 1])) << 16 |
           static_cast<quint32>(static_cast<unsigned char>(bytes[offset + 2])) << 8 |
           static_cast<unsigned char>(bytes[offset + 3]);
}
} // namespace

// The 32 inserted bytes push everything from internal RAM on: work RAM moves from 34271 to 34303.
// Padding comes last so that totalSize counts them; a totalSize below the current size, such as
// the default 0, cuts nothing.
QByteArray StateFixture::vbamState(const QByteArray &layout, quint32 version, qint64 totalSize)
{
    QByteArray state = layout;
    state.replace(0, 4, littleEndian(version, 4));
    if (version >= 11)
        state.insert(kIram, pattern(32, 11));
    if (totalSize > state.size())
        state.append(pattern(totalSize - state.size(), 3));
    return state;
}

// The two RAM areas meet and fill the end exactly: 0x19000 + 0x8000 = 0x21000, and 0x21000 +
// 0x40000 = 0x61000. The layout must reach 34271 + 0x40000 = 296415 bytes, or mid() returns less
// and the state shrinks.
QByteArray StateFixture::mgbaState(const QByteArray &layout, quint32 magic)
{
    QByteArray state = pattern(0x61000, 5);
    state.replace(0, 4, littleEndian(magic, 4));
    state.replace(0x10, 16, layout.mid(4, 16));
    state.replace(0x19000, kIramSize, layout.mid(kIram, kIramSize));
    state.replace(0x21000, kWramSize, layout.mid(kWram, kWramSize));
    return state;
}

QByteArray StateFixture::mgbaRaw(const QByteArray &layout, quint32 magic)
{
    // Extension table: entries of tag, size and offset, then their data (the battery copy).
    QByteArray extensions =
        littleEndian(2, 4) + littleEndian(0x10000, 4) + littleEndian(0x61000 + 24, 4) + QByteArray(12, '\0');
    // The table is 24 bytes, one 12-byte entry and 12 zeros, so the data must follow it directly
    // to start at the 0x61018 the entry names.
    return mgbaState(layout, magic) + extensions + pattern(0x10000, 9);
}

QByteArray StateFixture::pngChunk(const QByteArray &type, const QByteArray &data)
{
    QByteArray chunk;
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk.append(static_cast<char>((data.size() >> shift) & 0xFF));
    chunk += type + data;
    // The checksum covers type and data but not the four length bytes, hence the skip of 4.
    const uLong crc = crc32(crc32(0L, nullptr, 0), reinterpret_cast<const Bytef *>(chunk.constData() + 4),
                            static_cast<uInt>(chunk.size() - 4));
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk.append(static_cast<char>((crc >> shift) & 0xFF));
    return chunk;
}

QByteArray StateFixture::mgbaPng(const QByteArray &state)
{
    // A 240x160 RGB screenshot header; the picture data need not be a real one for mGBA.
    const QByteArray header = byteList({0, 0, 0, 0xF0, 0, 0, 0, 0xA0, 8, 2, 0, 0, 0});
    // The state is the third of six chunks and gbAx occurs twice, so a reader has to go by type
    // and allow for repeats.
    return QByteArray::fromHex("89504e470d0a1a0a") + pngChunk("IHDR", header) +
           pngChunk("IDAT", zlibCompress(pattern(4000, 1))) + pngChunk("gbAs", zlibCompress(state)) +
           pngChunk("gbAx", littleEndian(2, 4) + pattern(3000, 2)) +
           pngChunk("gbAx", littleEndian(3, 4) + pattern(40, 4)) + pngChunk("IEND", {});
}

QByteArray StateFixture::zlibCompress(const QByteArray &data)
{
    uLongf length = compressBound(static_cast<uLong>(data.size()));
    QByteArray out(static_cast<qsizetype>(length), '\0');
    if (compress(reinterpret_cast<Bytef *>(out.data()), &length, reinterpret_cast<const Bytef *>(data.constData()),
                 static_cast<uLong>(data.size())) != Z_OK)
        throw std::runtime_error("compress failed");
    out.truncate(static_cast<qsizetype>(length));
    return out;
}

// Size is the room for the unpacked data: too small a value fails and gives an empty array, while
// a larger one is cut to the real length.
QByteArray StateFixture::zlibUncompress(const QByteArray &data, qint64 size)
{
    uLongf length = static_cast<uLongf>(size);
    QByteArray out(size, '\0');
    if (uncompress(reinterpret_cast<Bytef *>(out.data()), &length, reinterpret_cast<const Bytef *>(data.constData()),
                   static_cast<uLong>(data.size())) != Z_OK)
        return {};
    out.truncate(static_cast<qsizetype>(length));
    return out;
}

QList<StateFixture::PngChunk> StateFixture::pngChunks(const QByteArray &png)
{
    QList<PngChunk> chunks;
    qint64 pos = 8;
    // A chunk takes 12 bytes besides its data: length, type and checksum. An IHDR at 8 with 13
    // data bytes puts the next chunk at 8 + 12 + 13 = 33. A wrong checksum only clears crcValid;
    // the chunk is still listed.
    while (pos + 12 <= png.size()) {
        const qint64 length = bigEndian(png, pos);
        const QByteArray typeAndData = png.mid(pos + 4, 4 + length);
        const uLong crc = crc32(crc32(0L, nullptr, 0), reinterpret_cast<const Bytef *>(typeAndData.constData()),
                                static_cast<uInt>(typeAndData.size()));
        chunks.append({typeAndData.left(4), typeAndData.mid(4), crc == bigEndian(png, pos + 8 + length)});
        pos += 12 + length;
    }
    return chunks;
}

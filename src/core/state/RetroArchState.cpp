/*
 * Unwraps RetroArch's save states and finds where a core keeps the game's header and RAM inside
 * them. A compressed file goes through isRzip and inflateRzip; the content, once isBlockFile
 * accepts it, goes to findCoreData, whose offset and size placeCore uses to recognise mGBA, gpSP,
 * VBA-M or VBA-Next. Functions that can refuse return a French reason, empty on success. The
 * places in CorePlace count from the start of the core's data, not of the file. deflateRzip is the
 * way back to a compressed file.
 */
#include "core/state/RetroArchState.h"

#include "core/data/Language.h"
#include "core/pokemon/PartyRecord.h"
#include "core/state/GameRecords.h"
#include "core/state/StateContainer.h"

#include <QCoreApplication>

#include <zlib.h>

namespace orvelink::statefile::retroarch {
namespace {

// Six bytes, followed by the version at 6, a '#' at 7, the chunk size at 8 and the total size at
// 12, up to byte 20.
const QByteArray kRzipMagic = QByteArrayLiteral("#RZIPv");
constexpr char kRzipVersion = 1;
// Seven bytes; the version is byte 7 and the blocks start at 8.
const QByteArray kBlockMagic = QByteArrayLiteral("RASTATE");
constexpr char kBlockVersion = 1;
constexpr int kRzipLevel = 6; // RetroArch's own level

// A zlib stream only ever shrinks data by this much at best (deflate's limit is about 1032:1),
// so a header claiming more than that is not believed before the chunks say so.
constexpr qint64 kBestRatio = 1100;

// Goes through unsigned char so that bytes of 0x80 and more are not sign-extended. It tests no
// bounds: callers make sure that offset + 4 lies within bytes.
quint32 le32(const QByteArray &bytes, qint64 offset)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData() + offset);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint64 le64(const QByteArray &bytes, qint64 offset)
{
    return quint64(le32(bytes, offset)) | quint64(le32(bytes, offset + 4)) << 32;
}

// Lowest byte first: 0x20000 with width 4 is appended as 00 00 02 00.
void appendLe(QByteArray &bytes, quint64 value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A block id or key as a player can read it in a message.
QString printable(const QByteArray &bytes)
{
    QString text;
    for (const char c : bytes)
        text += (c >= 0x20 && c < 0x7F) ? QChar::fromLatin1(c) : QLatin1Char('?');
    return text;
}

QString tooBig(qint64 maxSize)
{
    return QCoreApplication::translate("RetroArchState",
                                       "L'état RetroArch décompressé dépasse la taille maximale acceptée (%1 Mo)")
        .arg(maxSize / (1024 * 1024));
}

// ---- gpSP's BSON document --------------------------------------------------------------

constexpr qint64 kGpspStateSize = 416 * 1024; // retro_serialize_size of every gpSP since 2021
constexpr quint32 kGpspMagic = 0x06BAC0DE;

// One element of a BSON document: its type and where its value starts.
struct BsonValue
{
    // Stays 0 when the key is absent. findBsonKey accepts no element of type 0, so comparing the
    // type tests presence as well.
    char type = 0;
    qint64 at = -1;
};

// Looks key up among the elements of the document at [doc, end) of bytes. Every length is
// checked against the document's bounds, so a crafted document can only be refused.
QString findBsonKey(const QByteArray &bytes, qint64 doc, qint64 end, const QByteArray &key, BsonValue &found)
{
    const QString damaged = QCoreApplication::translate("RetroArchState", "Le document de l'état gpSP est endommagé");
    // The smallest document is its 4-byte length and the closing zero.
    if (end - doc < 5)
        return damaged;
    const qint64 length = le32(bytes, doc);
    if (length < 5 || length > end - doc)
        return damaged;
    end = doc + length - 1; // the closing zero
    qint64 pos = doc + 4;
    // Goes forward at each turn by at least the type byte and the name's zero, so even elements of
    // size 0 cannot hold it in place.
    while (pos < end) {
        const char type = bytes[pos];
        const qint64 nul = bytes.indexOf('\0', pos + 1);
        if (nul < 0 || nul >= end)
            return damaged;
        const QByteArray name = bytes.mid(pos + 1, nul - pos - 1);
        const qint64 value = nul + 1;
        qint64 size = 0;
        switch (type) {
        case 0x08: // boolean
            size = 1;
            break;
        case 0x0A: // null
            size = 0;
            break;
        case 0x10: // int32
            size = 4;
            break;
        case 0x01: // double
        case 0x09: // date
        case 0x11: // timestamp
        case 0x12: // int64
            size = 8;
            break;
        case 0x02: // string: length, then the text and its zero
            if (end - value < 4)
                return damaged;
            // Added in 64 bits: a length near 2^32 stays large and is refused below instead of
            // wrapping to a small size.
            size = 4 + qint64(le32(bytes, value));
            break;
        case 0x03: // document
        case 0x04: // array
            if (end - value < 4)
                return damaged;
            // Unlike a string's or a binary's, this length counts its own four bytes.
            size = le32(bytes, value);
            break;
        case 0x05: // binary: length, subtype, data
            if (end - value < 4)
                return damaged;
            size = 5 + qint64(le32(bytes, value));
            break;
        default:
            return damaged;
        }
        // Tested before the name is compared, so a value handed out lies wholly inside the
        // document. The callers rely on it when they read at found.at.
        if (size > end - value)
            return damaged;
        if (name == key) {
            found = {type, value};
            return {};
        }
        pos = value + size;
    }
    // A missing key is not damage: the reason is empty and found has type 0, which leaves the
    // caller to decide.
    found = {};
    return {};
}

// The cartridge header of the game whose internal RAM this is, or empty.
QByteArray headerOfParty(const QByteArray &iram)
{
    struct Place
    {
        qint64 slot; // the first party slot in internal RAM
        char letter;
    };
    // The editor's party bases (17727, 17519, 17743) less internal RAM's place (479).
    static const Place kPlaces[] = {{0x4360, 'E'}, {0x4290, 'J'}, {0x4370, 'F'}};
    // The first place where records::isPokemon accepts a record settles the answer. The reads are
    // not checked against the size, so iram must be the whole internal RAM, as placeGpsp passes
    // it.
    for (const Place &place : kPlaces) {
        PartyRecord first;
        if (!records::isPokemon(iram.constData() + place.slot, PartyRecord::kSize, &first))
            continue;
        char letter = place.letter;
        if (letter == 'F') {
            // The record's language, when it is one of the European games'.
            static const char kEuropean[8] = {0, 0, 0, 'F', 'I', 'D', 0, 'S'};
            // Language 5 gives 'D' and 7 gives 'S'; a number with no letter in the table leaves
            // the 'F'.
            if (first.language() < 8 && kEuropean[first.language()])
                letter = kEuropean[first.language()];
        }
        // Its game of origin: 1 Sapphire, 2 Ruby.
        QByteArray header =
            first.metGame() == 1 ? QByteArrayLiteral("POKEMON SAPPAXP") : QByteArrayLiteral("POKEMON RUBYAXV");
        // Fifteen characters and the letter make the 16 bytes of a title and game code as a
        // cartridge header has them.
        return header + letter;
    }
    return {};
}

// Works in two levels: info-version and memory are sought in the outer document, then iwram and
// ewram inside memory. As this core keeps no cartridge header, one is rebuilt from the party and
// put in place.header.
QString placeGpsp(const QByteArray &content, qint64 offset, qint64 size, CorePlace &place)
{
    const qint64 end = offset + size;
    place.core = Core::Gpsp;
    BsonValue version;
    QString reason = findBsonKey(content, offset, end, "info-version", version);
    if (!reason.isEmpty())
        return reason;
    // An absent version, or one that is not an int32, is recorded as 0 and refuses nothing.
    place.version = version.type == 0x10 ? le32(content, version.at) : 0;

    BsonValue memory;
    reason = findBsonKey(content, offset, end, "memory", memory);
    if (!reason.isEmpty())
        return reason;
    if (memory.type != 0x03)
        return QCoreApplication::translate("RetroArchState",
                                           "Il manque la mémoire du jeu («\u00A0memory\u00A0») à cet état gpSP");
    // memory.at points at the nested document's own length, which findBsonKey has already held to
    // the outer bounds.
    const qint64 memoryEnd = memory.at + le32(content, memory.at);
    const auto area = [&](const char *key, qint64 expected, qint64 &at) -> QString {
        BsonValue value;
        const QString damaged = findBsonKey(content, memory.at, memoryEnd, key, value);
        if (!damaged.isEmpty())
            return damaged;
        if (value.type != 0x05)
            return QCoreApplication::translate("RetroArchState",
                                               "Il manque la mémoire «\u00A0%1\u00A0» à cet état gpSP")
                .arg(QLatin1String(key));
        const qint64 length = le32(content, value.at);
        // An exact match is required, since the places found here are later read with the fixed
        // sizes of the layout.
        if (length != expected)
            return QCoreApplication::translate("RetroArchState",
                                               "La mémoire «\u00A0%1\u00A0» de cet état gpSP a %2 octets au lieu de %3")
                .arg(QLatin1String(key))
                .arg(language::locale().toString(length))
                .arg(language::locale().toString(expected));
        // Skips the 4-byte length and the subtype byte, then makes the place relative to the
        // core's data: with offset 16 and the value at 116, the bytes start at 105.
        at = value.at + 5 - offset;
        return {};
    };
    reason = area("iwram", layout::kIramSize, place.iramOffset);
    if (reason.isEmpty())
        reason = area("ewram", layout::kWramSize, place.wramOffset);
    if (!reason.isEmpty())
        return reason;
    // Both areas have passed by now, so this cut is exactly kIramSize long.
    place.header = headerOfParty(content.mid(offset + place.iramOffset, layout::kIramSize));
    if (place.header.isEmpty())
        return QCoreApplication::translate(
            "RetroArchState", "Cet état gpSP ne dit pas de quel jeu il vient (gpSP ne garde pas l'en-tête de la "
                              "cartouche) et son équipe ne permet pas de reconnaître Pokémon Rubis ou Saphir");
    return {};
}

bool isGpsp(const QByteArray &content, qint64 offset, qint64 size)
{
    // The length is given so that the zero ending the key is compared too: one type byte, ten
    // letters and the zero.
    static const QByteArray firstKey("\x10info-magic\0", 12);
    // The length compared is the one the document states, not size: a gpSP state cut short is
    // still recognised, and placeCore can then report it as incomplete. The size test comes first
    // because the reads after it need those 20 bytes.
    return size >= 4 + firstKey.size() + 4 && le32(content, offset) == kGpspStateSize &&
           content.mid(offset + 4, firstKey.size()) == firstKey &&
           le32(content, offset + 4 + firstKey.size()) == kGpspMagic;
}

bool isArmMode(quint32 value)
{
    switch (value) {
    case 0x10: // user
    case 0x11: // FIQ
    case 0x12: // IRQ
    case 0x13: // supervisor
    case 0x17: // abort
    case 0x1B: // undefined
    case 0x1F: // system
        return true;
    default:
        return false;
    }
}

} // namespace

// Leaves the version byte at 6 out of the test, so that inflateRzip can name a version it does not
// know.
bool isRzip(const QByteArray &file)
{
    return file.startsWith(kRzipMagic) && file.size() >= 8 && file[7] == '#';
}

// The size test is what lets findCoreData read the version at byte 7.
bool isBlockFile(const QByteArray &content)
{
    return content.startsWith(kBlockMagic) && content.size() >= 8;
}

// Inflates chunk after chunk, each a 4-byte length and a complete zlib stream. On failure content
// is empty; chunkSize receives the header's value, in the unit deflateRzip takes.
QString inflateRzip(const QByteArray &file, QByteArray &content, quint32 &chunkSize, qint64 maxSize,
                    const Progress &progress)
{
    content.clear();
    const QString incomplete = QCoreApplication::translate(
        "RetroArchState", "La compression de cet état RetroArch est endommagée ou incomplète");
    if (file.size() < kRzipHeaderSize)
        return incomplete;
    if (file[6] != kRzipVersion)
        return QCoreApplication::translate(
                   "RetroArchState",
                   "Cet état RetroArch est compressé au format RZIP %1, que cet éditeur ne connaît pas "
                   "(format 1)")
            .arg(static_cast<unsigned char>(file[6]));
    chunkSize = le32(file, 8);
    const quint64 total = le64(file, 12);
    if (chunkSize == 0 || total == 0)
        return incomplete;
    // Compared unsigned, before any conversion: a total of 2^63 or more would turn negative as a
    // qint64 and slip under the limit.
    if (total > quint64(maxSize) || chunkSize > quint64(maxSize))
        return tooBig(maxSize);
    // Bounded by the file's size: a 1000-byte file reserves at most 1,100,000 bytes, whatever
    // total it claims.
    content.reserve(static_cast<qsizetype>(qMin<qint64>(qint64(total), file.size() * kBestRatio)));

    if (progress)
        progress(0);
    int reported = 0;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return incomplete;
    qint64 pos = kRzipHeaderSize;
    QString reason;
    // From here on failures set reason and break instead of returning, so that inflateEnd and the
    // clearing of content below are reached.
    while (quint64(content.size()) < total) {
        if (file.size() - pos < 4) {
            reason = incomplete;
            break;
        }
        const qint64 length = le32(file, pos);
        pos += 4;
        if (length == 0 || length > file.size() - pos) {
            reason = incomplete;
            break;
        }
        // Each chunk inflates to at most the chunk size, and never past the total.
        const qint64 room = qMin<qint64>(chunkSize, qint64(total) - content.size());
        // With a chunk size of 131072 and a total of 300000, full chunks get rooms of 131072,
        // 131072 and 37856.
        const qsizetype before = content.size();
        content.resize(before + room);
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(file.constData() + pos));
        stream.avail_in = static_cast<uInt>(length);
        stream.next_out = reinterpret_cast<Bytef *>(content.data() + before);
        stream.avail_out = static_cast<uInt>(room);
        // Z_FINISH asks for the whole chunk in one call. A stream that would need more than room
        // does not reach Z_STREAM_END and is refused.
        const int rc = inflate(&stream, Z_FINISH);
        const qint64 produced = room - stream.avail_out;
        content.resize(before + produced);
        // The stream must end exactly where its stated length does and give at least one byte.
        // inflateReset comes last because it prepares the one shared stream for the next chunk.
        if (rc != Z_STREAM_END || stream.avail_in != 0 || produced == 0 || inflateReset(&stream) != Z_OK) {
            reason = incomplete;
            break;
        }
        pos += length;
        if (progress) {
            // Measured on the compressed bytes read, as the distance to the end of the file; steps
            // under 5 points are not reported.
            const int percent = static_cast<int>(pos * 100 / file.size());
            if (percent - reported >= 5) {
                reported = percent;
                progress(percent);
            }
        }
    }
    inflateEnd(&stream);
    // Chunks beyond the total would be lost by a save: the header and the chunks disagree.
    if (reason.isEmpty() && pos != file.size())
        reason = incomplete;
    if (!reason.isEmpty())
        content.clear();
    return reason;
}

QByteArray deflateRzip(const QByteArray &content, quint32 chunkSize, const Progress &progress)
{
    // Zero would divide by zero in the reserve below and keep the loop from advancing.
    if (chunkSize == 0)
        return {};
    QByteArray out = kRzipMagic;
    out.append(kRzipVersion);
    out.append('#');
    appendLe(out, chunkSize, 4);
    appendLe(out, quint64(content.size()), 8);
    // Only an estimate to spare reallocations; append still grows the array if it falls short.
    out.reserve(kRzipHeaderSize + static_cast<qsizetype>(compressBound(static_cast<uLong>(content.size()))) +
                8 * (content.size() / chunkSize + 1));
    if (progress)
        progress(0);
    int reported = 0;
    QByteArray chunk(static_cast<qsizetype>(compressBound(chunkSize)), '\0');
    for (qint64 offset = 0; offset < content.size(); offset += chunkSize) {
        const qint64 take = qMin<qint64>(chunkSize, content.size() - offset);
        // compress2 takes the buffer's capacity here and replaces it with the length written, so
        // it must be set again for each chunk.
        uLongf length = static_cast<uLongf>(chunk.size());
        if (compress2(reinterpret_cast<Bytef *>(chunk.data()), &length,
                      reinterpret_cast<const Bytef *>(content.constData() + offset), static_cast<uLong>(take),
                      kRzipLevel) != Z_OK)
            return {};
        // The stored length is that of the compressed bytes, which is what inflateRzip steps over.
        appendLe(out, length, 4);
        out.append(chunk.constData(), static_cast<qsizetype>(length));
        if (progress) {
            const int percent = static_cast<int>((offset + take) * 100 / content.size());
            if (percent - reported >= 5) {
                reported = percent;
                progress(percent);
            }
        }
    }
    return out;
}

// Walks the blocks up to "END " and gives the place of the "MEM " data. content must have passed
// isBlockFile. offset stays -1 unless a "MEM " block is met, and a reason may be returned even
// after one was found, so the result counts only when the reason is empty.
QString findCoreData(const QByteArray &content, qint64 &offset, qint64 &size)
{
    offset = -1;
    size = 0;
    if (content[7] != kBlockVersion)
        return QCoreApplication::translate(
                   "RetroArchState", "Cet état RetroArch est au format %1, que cet éditeur ne connaît pas (format 1)")
            .arg(static_cast<unsigned char>(content[7]));
    qint64 pos = 8;
    // Each block is a 4-byte id, a 4-byte length and its data, padded to a multiple of 8: a length
    // of 13 moves on by 16. If the last padding is cut off, pos passes the end and the signed
    // difference below is negative, which is reported as a missing end block.
    for (;;) {
        if (content.size() - pos < 8)
            // Split after the escape: lupdate would read "E" as one more hex digit of it.
            return QCoreApplication::translate("RetroArchState",
                                               "Cet état RetroArch est incomplet (il manque son bloc de fin «\u00A0"
                                               "END\u00A0»)");
        const QByteArray id = content.mid(pos, 4);
        const qint64 length = le32(content, pos + 4);
        pos += 8;
        // Stops before the length is tested, so the end block's length does not matter.
        if (id == "END ")
            break;
        if (length > content.size() - pos)
            return QCoreApplication::translate(
                       "RetroArchState", "Le bloc «\u00A0%1\u00A0» de cet état RetroArch dépasse la fin du fichier")
                .arg(printable(id).trimmed());
        // The first "MEM " block wins, and size is its length without the padding.
        if (id == "MEM " && offset < 0) {
            offset = pos;
            size = length;
        }
        // Achievements, replay and blocks of later versions are kept as they are.
        pos += (length + 7) & ~qint64(7);
    }
    if (offset < 0)
        return QCoreApplication::translate(
            "RetroArchState", "Cet état RetroArch ne contient pas les données du jeu (bloc «\u00A0MEM\u00A0»)");
    return {};
}

QString placeCore(const QByteArray &content, qint64 offset, qint64 size, CorePlace &place)
{
    place = CorePlace();
    const auto incomplete = [size](Core core, qint64 needed) {
        return QCoreApplication::translate(
                   "RetroArchState", "Les données du cœur %1 de cet état RetroArch sont incomplètes (%2 octets au lieu "
                                     "d'au moins %3)")
            .arg(coreName(core))
            .arg(language::locale().toString(size))
            .arg(language::locale().toString(needed));
    };
    const QString unknown = QCoreApplication::translate(
        "RetroArchState", "Les données de cet état RetroArch ne viennent d'aucun cœur connu (mGBA, "
                          "VBA-M, VBA-Next ou gpSP)");
    if (size < 4)
        return unknown;
    const quint32 magic = le32(content, offset);

    if ((magic & 0xFF000000U) == mgba::kMagicBase) {
        place.core = Core::Mgba;
        place.version = magic;
        // Tested before the size, so a newer format is named as such and not called incomplete.
        if (magic > mgba::kNewestMagic)
            return QCoreApplication::translate(
                       "RetroArchState",
                       "Cet état mGBA est au format %1, plus récent que ceux que cet éditeur connaît (0 à "
                       "%2)")
                .arg(magic - mgba::kMagicBase)
                .arg(mgba::kNewestMagic - mgba::kMagicBase);
        if (size < mgba::kStateSize)
            return incomplete(Core::Mgba, mgba::kStateSize);
        place.headerOffset = mgba::kHeaderOffset;
        place.iramOffset = mgba::kIramOffset;
        place.wramOffset = mgba::kWramOffset;
        return {};
    }

    if (isGpsp(content, offset, size)) {
        if (size != kGpspStateSize)
            return incomplete(Core::Gpsp, kGpspStateSize);
        return placeGpsp(content, offset, size, place);
    }

    if (magic == 10 || magic == vbam::kDmaVersion) {
        // VBA-M keeps internal RAM at 479 (511 from version 11), VBA-Next 4 bytes earlier. Each
        // keeps its CPU mode as the last but two of its words before internal RAM (then the save
        // type, the stop state and the interrupt ticks): a mode at one place only tells them apart,
        // unless the game's Pokémon in the RAM at the other place say otherwise.
        const qint64 vbamIram = layout::kIramOffset + (magic == vbam::kDmaVersion ? vbam::kDmaSize : 0);
        constexpr qint64 kVbaNextIram = layout::kIramOffset - 4;
        // Four words lie from the mode to internal RAM, so the mode is read at 463 for VBA-M (479
        // - 16) and at 459 for VBA-Next (475 - 16).
        constexpr qint64 kModeBeforeIram = 16;
        constexpr qint64 kRamSize = layout::kWramOffset - layout::kIramOffset + layout::kWramSize;
        const auto modeBefore = [&](qint64 iram) {
            // The size test comes first and covers the read, which ends 12 bytes before iram.
            return size >= iram && isArmMode(le32(content, offset + iram - kModeBeforeIram));
        };
        const bool vbamMode = modeBefore(layout::kIramOffset); // version 11's DMA state comes after it
        const bool vbaNextMode = modeBefore(kVbaNextIram);
        const auto holdsTheGame = [&](qint64 iram) {
            // Both memories must be present in full before records::holdPokemon is given their
            // addresses.
            if (size < iram + kRamSize)
                return false;
            const char *at = content.constData() + offset + iram;
            return records::holdPokemon(at, at + (layout::kWramOffset - layout::kIramOffset));
        };
        const bool vbamRam = holdsTheGame(vbamIram);
        const bool vbaNextRam = holdsTheGame(kVbaNextIram);
        bool vbaNext = false;
        // Pokémon found at one place only decide, even against the mode; otherwise a mode at one
        // place only decides. If both signs are tied, VBA-M is taken as long as either was seen,
        // and nothing at all means an unknown core. So a VBA-M mode with Pokémon only at
        // VBA-Next's place gives VBA-Next.
        if (vbamRam != vbaNextRam)
            vbaNext = vbaNextRam;
        else if (vbamMode != vbaNextMode)
            vbaNext = vbaNextMode;
        else if (!vbamMode && !vbamRam)
            return unknown;
        place.core = vbaNext ? Core::VbaNext : Core::VbaM;
        place.iramOffset = vbaNext ? kVbaNextIram : vbamIram;
        place.version = magic;
        place.headerOffset = layout::kHeaderOffset;
        // Work RAM follows internal RAM at the same distance in both cores, so the 4 bytes or the
        // DMA state move the two together.
        place.wramOffset = place.iramOffset + (layout::kWramOffset - layout::kIramOffset);
        if (size < place.wramOffset + layout::kWramSize)
            return incomplete(place.core, place.wramOffset + layout::kWramSize);
        return {};
    }
    return unknown;
}

// data is taken as bare core data from byte 0, without RetroArch's blocks around it.
bool onlyRetroArchWrites(const QByteArray &data)
{
    if (isGpsp(data, 0, data.size()))
        return true;
    // VBA-Next's layout even when cut short, so that it is refused as such rather than read as VBA-M's.
    CorePlace place;
    // The size test guards the read of the first word, and mGBA's mark rules out VBA-Next without
    // a full placing.
    if (data.size() < 4 || (le32(data, 0) & 0xFF000000U) == mgba::kMagicBase)
        return false;
    // The reason is dropped on purpose: only the core matters here.
    placeCore(data, 0, data.size(), place);
    return place.core == Core::VbaNext;
}

QString coreName(Core core)
{
    switch (core) {
    case Core::Mgba:
        return QStringLiteral("mGBA");
    case Core::VbaM:
        return QStringLiteral("VBA-M");
    case Core::VbaNext:
        return QStringLiteral("VBA-Next");
    case Core::Gpsp:
        return QStringLiteral("gpSP");
    }
    return {};
}

} // namespace orvelink::statefile::retroarch

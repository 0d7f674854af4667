/*
 * Turns a game's cartridge header and RAM, cut from a state layout, into one checksummed block of
 * bytes and back. encode writes the fields one after another; decode takes them from the same
 * offsets once the version, the size and the CRC have matched; applyTo copies the memory into a
 * layout that carries the same header. A field added or moved in encode must be followed in
 * decode's offsets and expected size.
 */
#include "core/state/Journal.h"

#include "core/state/StateContainer.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <zlib.h>

namespace orvelink::journal {
namespace {

const QByteArray kMagic = QByteArrayLiteral("ORVJ");
constexpr quint32 kVersion = 1;
constexpr qint64 kHeaderSize = 16;
constexpr qint64 kMemoryStart = statefile::layout::kIramOffset;
constexpr qint64 kMemorySize = statefile::layout::kEnd - statefile::layout::kIramOffset;
constexpr qint64 kLongestPath = 16 * 1024;

quint32 crcOf(const QByteArray &bytes, qint64 length)
{
    return static_cast<quint32>(
        crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef *>(bytes.constData()), static_cast<uInt>(length)));
}

} // namespace

QByteArray encode(const QByteArray &layout, const QString &statePath)
{
    QByteArray journal;
    QDataStream out(&journal, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData(kMagic.constData(), 4);
    const QByteArray path = statePath.toUtf8();
    out << kVersion << quint32(path.size());
    out.writeRawData(path.constData(), int(path.size()));
    out.writeRawData(layout.constData() + statefile::layout::kHeaderOffset, int(kHeaderSize));
    out.writeRawData(layout.constData() + kMemoryStart, int(kMemorySize));
    // The argument is computed before the stream appends it, so the CRC covers every byte but its
    // own four.
    out << crcOf(journal, journal.size());
    return journal;
}

Decoded decode(const QByteArray &journal)
{
    Decoded decoded;
    const QString damaged =
        QCoreApplication::translate("Journal", "Le fichier de récupération est endommagé et ne peut pas être relu.");
    if (!journal.startsWith(kMagic)) {
        decoded.problem = QCoreApplication::translate(
            "Journal", "Le fichier de récupération n'est pas un journal d'Orvelink Editor.");
        return decoded;
    }
    QDataStream in(journal);
    in.setByteOrder(QDataStream::LittleEndian);
    in.skipRawData(4);
    quint32 version = 0;
    quint32 pathSize = 0;
    in >> version;
    if (in.status() != QDataStream::Ok) {
        decoded.problem = damaged;
        return decoded;
    }
    // Tested before the size and the CRC, so a journal of another version gets its own message
    // instead of being called damaged.
    if (version != kVersion) {
        decoded.problem = QCoreApplication::translate(
            "Journal", "Le fichier de récupération vient d'une autre version d'Orvelink Editor et ne "
                       "peut pas être relu.");
        return decoded;
    }
    in >> pathSize;
    // Summed in 64 bits, so a path length near 2^32 cannot wrap. With a 20-byte path it is 12 + 20
    // + 16 + kMemorySize + 4. The size must match before the CRC and the last four bytes are read,
    // which the order of the tests below ensures.
    const qint64 expected = 4 + 4 + 4 + qint64(pathSize) + kHeaderSize + kMemorySize + 4;
    if (in.status() != QDataStream::Ok || pathSize > kLongestPath || journal.size() != expected ||
        crcOf(journal, expected - 4) != qFromLittleEndian<quint32>(journal.constData() + expected - 4)) {
        decoded.problem = damaged;
        return decoded;
    }
    qint64 at = 12;
    decoded.statePath = QString::fromUtf8(journal.mid(at, pathSize));
    at += pathSize;
    decoded.header = journal.mid(at, kHeaderSize);
    decoded.memory = journal.mid(at + kHeaderSize, kMemorySize);
    if (decoded.statePath.isEmpty())
        decoded.problem = damaged;
    return decoded;
}

bool applyTo(const Decoded &journal, QByteArray &layout)
{
    // A journal refused before its memory was cut out has none, so it fails here too; layout is
    // then left as it was.
    if (layout.size() < statefile::layout::kEnd || journal.memory.size() != kMemorySize ||
        layout.mid(statefile::layout::kHeaderOffset, kHeaderSize) != journal.header)
        return false;
    layout.replace(kMemoryStart, kMemorySize, journal.memory);
    return true;
}

} // namespace orvelink::journal

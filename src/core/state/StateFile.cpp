#include "core/state/StateFile.h"

#include "core/state/Fields.h"
#include "core/state/StateContainer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QtEndian>

#include <zlib.h>

#include <cstdio>
#include <cstring>

namespace orvelink::statefile {
namespace {

constexpr unsigned char kGzipHeader[10] = {0x1F, 0x8B, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

// Reports progress at the start and each time it has moved by at least 5 points.
class ProgressSteps
{
public:
    explicit ProgressSteps(const Progress &progress) : m_progress(progress)
    {
        if (m_progress)
            m_progress(0);
    }
    void update(qint64 done, qint64 total)
    {
        if (!m_progress || total <= 0)
            return;
        const int percent = static_cast<int>(qMin<qint64>(100, done * 100 / total));
        if (percent - m_last >= 5) {
            m_last = percent;
            m_progress(percent);
        }
    }

private:
    const Progress &m_progress;
    int m_last = 0;
};

QString corruptMessage()
{
    return QCoreApplication::translate(
        "StateFile", "Sauvegarde invalide\u00A0!\nLe fichier compressé est endommagé ou incomplet\u00A0: "
                     "rien n'a été chargé.");
}

bool writeAll(QSaveFile &file, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

Result inflateBytes(const QByteArray &compressed, QByteArray &inflated, const Progress &progress, qint64 maxSize)
{
    inflated.clear();
    ProgressSteps steps(progress);
    const qint64 total = compressed.size();
    const bool gzip = total >= 2 && static_cast<unsigned char>(compressed[0]) == 0x1F &&
                      static_cast<unsigned char>(compressed[1]) == 0x8B;
    if (!gzip) {
        // Not compressed: taken as it is, like zlib's gzip reader does.
        if (total > maxSize)
            return {false, QCoreApplication::translate(
                               "StateFile", "Sauvegarde invalide\u00A0!\nLe fichier dépasse la taille maximale "
                                            "acceptée (%1 Mo).")
                               .arg(maxSize / (1024 * 1024))};
        inflated = compressed;
        steps.update(total, total);
        return {true, {}};
    }

    // The trailer gives the inflated size of the (last) member: room for it at once spares the
    // copies of a growing buffer, which cost more than the inflate itself on a 2 MB state.
    if (total >= 18) {
        const auto *tail = reinterpret_cast<const unsigned char *>(compressed.constData() + total - 4);
        const qint64 hint = tail[0] | tail[1] << 8 | tail[2] << 16 | qint64(tail[3]) << 24;
        inflated.reserve(static_cast<qsizetype>(qMin(hint, maxSize)));
    }
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 16) != Z_OK)
        return {false, QCoreApplication::translate("StateFile", "Erreur inconnue")};
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
    stream.avail_in = static_cast<uInt>(compressed.size());

    QByteArray chunk(kChunkSize, '\0');
    Result result{true, {}};
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        const int rc = inflate(&stream, Z_NO_FLUSH);
        const qint64 produced = chunk.size() - stream.avail_out;
        if (inflated.size() + produced > maxSize) {
            result = {false, QCoreApplication::translate(
                                 "StateFile", "Sauvegarde invalide\u00A0!\nLe fichier décompressé dépasse la taille "
                                              "maximale acceptée (%1 Mo).")
                                 .arg(maxSize / (1024 * 1024))};
            break;
        }
        inflated.append(chunk.constData(), produced);
        steps.update(total - stream.avail_in, total);
        if (rc == Z_STREAM_END) {
            // Another member may follow; anything else after the first member is ignored.
            if (stream.avail_in >= 2 && stream.next_in[0] == 0x1F && stream.next_in[1] == 0x8B) {
                if (inflateReset(&stream) != Z_OK) {
                    result = {false, corruptMessage()};
                    break;
                }
                continue;
            }
            break;
        }
        if (rc == Z_OK)
            continue;
        if (rc == Z_BUF_ERROR && stream.avail_in == 0) {
            // Input used up before the end of the member: truncated.
            result = {false, corruptMessage()};
            break;
        }
        result = {false, corruptMessage()};
        break;
    }
    inflateEnd(&stream);
    if (!result.ok)
        inflated.clear();
    return result;
}

Result readStateBytes(const QString &stateFile, QByteArray &bytes, qint64 maxSize)
{
    bytes.clear();
    QFile source(stateFile);
    if (!source.open(QIODevice::ReadOnly))
        return {false, QCoreApplication::translate("StateFile", "Impossible d'ouvrir le fichier %1").arg(stateFile)};
    // A compressed file can only be far smaller than its content; read it whole and bounded.
    if (source.size() > maxSize)
        return {false, QCoreApplication::translate(
                           "StateFile", "Sauvegarde invalide\u00A0!\nLe fichier dépasse la taille maximale acceptée "
                                        "(%1 Mo).")
                           .arg(maxSize / (1024 * 1024))};
    bytes = source.readAll();
    if (source.error() != QFileDevice::NoError) {
        bytes.clear();
        return {false, QCoreApplication::translate("StateFile", "Impossible d'ouvrir le fichier %1").arg(stateFile)};
    }
    return {true, {}};
}

Result replaceWorkFile(const QString &workFile, const QByteArray &bytes)
{
    // The work file is scratch: it is replaced whole (so a failure leaves the previous one) but
    // not flushed to the disk, which would cost more than the inflate itself.
    const QString part = workFile + QStringLiteral(".part");
    QFile target(part);
    bool written = target.open(QIODevice::WriteOnly | QIODevice::Truncate) && target.write(bytes) == bytes.size();
    target.close();
    written = written && target.error() == QFileDevice::NoError &&
              std::rename(QFile::encodeName(part).constData(), QFile::encodeName(workFile).constData()) == 0;
    if (!written) {
        QFile::remove(part);
        return {false, QCoreApplication::translate("StateFile", "Impossible de créer le fichier %1").arg(workFile)};
    }
    return {true, {}};
}

Result writeStateFile(const QString &target, const QByteArray &bytes)
{
    QSaveFile out(target);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        return {false, QCoreApplication::translate("StateFile", "Impossible d'ouvrir le fichier %1").arg(target)};
    if (!writeAll(out, bytes)) {
        out.cancelWriting();
        return {false, QCoreApplication::translate(
                           "StateFile", "Erreur inconnue\n\nLa sauvegarde n'a pas pu être écrite entièrement "
                                        "(disque plein\u00A0?). Le fichier %1 n'a pas été modifié.")
                           .arg(target)};
    }
    if (!out.commit())
        return {false, QCoreApplication::translate("StateFile",
                                                   "Erreur inconnue\n\nLa sauvegarde n'a pas pu être enregistrée. "
                                                   "Le fichier %1 n'a pas été modifié.")
                           .arg(target)};
    return {true, {}};
}

QByteArray deflateBytes(const QByteArray &data, const Progress &progress)
{
    return deflateBytes({QByteArrayView(data)}, progress);
}

QByteArray deflateBytes(std::initializer_list<QByteArrayView> pieces, const Progress &progress)
{
    ProgressSteps steps(progress);
    qint64 total = 0;
    for (const QByteArrayView piece : pieces)
        total += piece.size();

    z_stream stream{};
    if (deflateInit2(&stream, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // Deflated straight into the file's bytes, sized for the worst case once, and the CRC taken
    // slice by slice while the slice is still in the cache: the save costs the deflate alone.
    QByteArray out(static_cast<qsizetype>(sizeof kGzipHeader + deflateBound(&stream, static_cast<uLong>(total)) + 8),
                   Qt::Uninitialized);
    std::memcpy(out.data(), kGzipHeader, sizeof kGzipHeader);
    stream.next_out = reinterpret_cast<Bytef *>(out.data() + sizeof kGzipHeader);
    stream.avail_out = static_cast<uInt>(out.size() - sizeof kGzipHeader - 8);
    uLong crc = crc32(0L, nullptr, 0);
    qint64 done = 0;
    for (const QByteArrayView piece : pieces) {
        for (qint64 offset = 0; offset < piece.size(); offset += kChunkSize) {
            const qint64 take = qMin<qint64>(kChunkSize, piece.size() - offset);
            const auto *slice = reinterpret_cast<const Bytef *>(piece.data() + offset);
            stream.next_in = const_cast<Bytef *>(slice);
            stream.avail_in = static_cast<uInt>(take);
            // With room for the worst case, all the input is always taken.
            if (deflate(&stream, Z_NO_FLUSH) != Z_OK || stream.avail_in != 0) {
                deflateEnd(&stream);
                return {};
            }
            crc = crc32(crc, slice, static_cast<uInt>(take));
            done += take;
            steps.update(done, total);
        }
    }
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) {
        deflateEnd(&stream);
        return {};
    }
    const qsizetype end = static_cast<qsizetype>(sizeof kGzipHeader + stream.total_out);
    if (deflateEnd(&stream) != Z_OK)
        return {};
    out.resize(end + 8);
    qToLittleEndian<quint32>(static_cast<quint32>(crc), out.data() + end);
    qToLittleEndian<quint32>(static_cast<quint32>(total), out.data() + end + 4);
    return out;
}

Game gameOfTitle(const QByteArray &title15)
{
    if (title15 == QByteArrayLiteral("POKEMON RUBYAXV"))
        return Game::Ruby;
    if (title15 == QByteArrayLiteral("POKEMON SAPPAXP"))
        return Game::Sapphire;
    return Game::Unknown;
}

int partyBaseOffset(char languageLetter)
{
    return static_cast<int>(layout::kIramOffset + (ram::partyAddress(languageLetter) - 0x03000000));
}

bool isKnownLanguage(char languageLetter)
{
    return languageLetter != '\0' && QByteArrayLiteral("EIDFS").contains(languageLetter);
}

QString extensionOf(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 ? name.mid(dot).toLower() : QString();
}

bool hasStateExtension(const QString &path)
{
    // VBA-M, mGBA, RetroArch's slots (".state" is slot 0, ".state.auto" the automatic one), then
    // the game's battery save.
    static const QRegularExpression pattern(
        QStringLiteral("\\.(sgm|ss[0-9]|state|state[1-9][0-9]{0,2}|state\\.auto|sav|srm)$"),
        QRegularExpression::CaseInsensitiveOption);
    const QString name = QFileInfo(path).fileName();
    // Delta keeps its states without an extension: the bytes alone say what they are.
    return pattern.match(name).hasMatch() || (!name.isEmpty() && !name.contains(QLatin1Char('.')));
}

} // namespace orvelink::statefile

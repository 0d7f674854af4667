#include "core/state/StateContainer.h"

#include <QDir>

#include <zlib.h>

namespace orvelink::statefile {
namespace {

const QByteArray kPngSignature = QByteArray::fromHex("89504e470d0a1a0a");
const QByteArray kStateChunk = QByteArrayLiteral("gbAs");

quint32 littleEndian32(const QByteArray &bytes, qint64 offset)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

quint32 bigEndian32(const QByteArray &bytes, qint64 offset)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

void appendBigEndian32(QByteArray &bytes, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(static_cast<char>((value >> shift) & 0xFF));
}

Result refused(const QString &reason)
{
    return {false, QStringLiteral("Sauvegarde invalide!\r\n%1\u00A0: rien n'a été chargé.").arg(reason)};
}

Result saveFailed(const QString &reason)
{
    return {false, QStringLiteral("Erreur inconnue\r\n\r\n%1").arg(reason)};
}

// The inflated stream of an mGBA state: exactly kStateSize bytes or nothing.
bool inflateMgbaState(const QByteArray &compressed, QByteArray &state)
{
    state = QByteArray(mgba::kStateSize, '\0');
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = reinterpret_cast<Bytef *>(state.data());
    stream.avail_out = static_cast<uInt>(state.size());
    // With no room beyond the state's size, a longer stream cannot reach its end.
    const int rc = inflate(&stream, Z_FINISH);
    if (rc == Z_STREAM_END && stream.total_out == static_cast<uLong>(mgba::kStateSize)) {
        inflateEnd(&stream);
        return true;
    }
    inflateEnd(&stream);
    state.clear();
    return false;
}

} // namespace

Emulator emulatorOfExtension(const QString &path)
{
    const QString extension = extensionOf(path);
    if (extension == QLatin1String(".sgm"))
        return Emulator::VbaM;
    if (extension.size() == 4 && extension.startsWith(QLatin1String(".ss")) && extension[3].isDigit() &&
        extension[3].unicode() < 128)
        return Emulator::Mgba;
    return Emulator::None;
}

Result StateContainer::open(const QByteArray &file, StateContainer &container, QByteArray &layoutBytes,
                            const Progress &progress, qint64 maxSize)
{
    container = StateContainer();
    layoutBytes.clear();
    StateContainer opened;
    QByteArray layoutOut;

    // The mGBA state inside a PNG or a raw slot, checked and copied into the layout.
    const auto takeMgbaState = [&](const QByteArray &state) -> Result {
        const quint32 magic = littleEndian32(state, 0);
        if (magic < mgba::kMagicBase)
            return refused(
                QStringLiteral("Cet état mGBA est d'un format trop ancien (%1)").arg(magic, 8, 16, QLatin1Char('0')));
        if (magic > mgba::kNewestMagic)
            return refused(QStringLiteral("Cet état mGBA est au format %1, plus récent que ceux que cet éditeur "
                                          "connaît (0 à %2)")
                               .arg(magic - mgba::kMagicBase)
                               .arg(mgba::kNewestMagic - mgba::kMagicBase));
        opened.m_version = magic;
        layoutOut = QByteArray(layout::kEnd, '\0');
        layoutOut.replace(0, 4, state.left(4));
        layoutOut.replace(layout::kHeaderOffset, layout::kHeaderSize,
                          state.mid(mgba::kHeaderOffset, layout::kHeaderSize));
        layoutOut.replace(layout::kIramOffset, layout::kIramSize, state.mid(mgba::kIramOffset, layout::kIramSize));
        layoutOut.replace(layout::kWramOffset, layout::kWramSize, state.mid(mgba::kWramOffset, layout::kWramSize));
        return {true, {}};
    };

    Result result{true, {}};
    const bool gzip =
        file.size() >= 2 && static_cast<unsigned char>(file[0]) == 0x1F && static_cast<unsigned char>(file[1]) == 0x8B;
    if (file.startsWith(kPngSignature)) {
        if (progress)
            progress(0);
        opened.m_form = Form::MgbaPng;
        qint64 pos = kPngSignature.size();
        bool found = false;
        while (pos < file.size()) {
            if (pos + 12 > file.size())
                return refused(QStringLiteral("L'image PNG est tronquée ou endommagée"));
            const qint64 length = bigEndian32(file, pos);
            const QByteArray type = file.mid(pos + 4, 4);
            if (length > 0x7FFFFFFF || pos + 12 + length > file.size())
                return refused(QStringLiteral("L'image PNG est tronquée ou endommagée"));
            if (type == kStateChunk && !found) {
                found = true;
                opened.m_chunkStart = pos;
                opened.m_chunkEnd = pos + 12 + length;
            }
            pos += 12 + length;
            if (type == "IEND")
                break;
        }
        if (!found)
            return refused(QStringLiteral("Cette image PNG ne contient pas d'état mGBA"));
        const QByteArray compressed = file.mid(opened.m_chunkStart + 8, opened.m_chunkEnd - opened.m_chunkStart - 12);
        if (!inflateMgbaState(compressed, opened.m_kept))
            return refused(QStringLiteral("L'état mGBA contenu dans cette image est endommagé"));
        result = takeMgbaState(opened.m_kept);
        opened.m_file = file;
    } else if (!gzip && file.size() >= 4 && (littleEndian32(file, 0) & 0xFF000000U) == mgba::kMagicBase) {
        if (progress)
            progress(0);
        opened.m_form = Form::MgbaRaw;
        if (file.size() < mgba::kStateSize)
            return refused(QStringLiteral("L'état mGBA est incomplet (%1 octets au lieu d'au moins %2)")
                               .arg(file.size())
                               .arg(mgba::kStateSize));
        result = takeMgbaState(file);
        opened.m_file = file;
    } else {
        opened.m_form = Form::VbaM;
        QByteArray inflated;
        result = inflateBytes(file, inflated, progress, maxSize);
        if (!result.ok)
            return result;
        if (inflated.size() < 4)
            return refused(QStringLiteral("Le fichier est trop court pour être un état d'émulateur"));
        const quint32 version = littleEndian32(inflated, 0);
        opened.m_version = version;
        if (version >= vbam::kOldestVersion && version < vbam::kDmaVersion) {
            layoutOut = std::move(inflated);
        } else if (version == vbam::kDmaVersion && inflated.size() >= layout::kIramOffset + vbam::kDmaSize) {
            opened.m_kept = inflated.mid(layout::kIramOffset, vbam::kDmaSize);
            inflated.remove(layout::kIramOffset, vbam::kDmaSize);
            layoutOut = std::move(inflated);
        } else if (version == vbam::kDmaVersion) {
            return refused(QStringLiteral("Le fichier est trop court pour être un état d'émulateur"));
        } else if (version > 0xFF) {
            // No version of either emulator: some other file.
            return refused(QStringLiteral("Ce fichier n'est pas un état VBA-M ou mGBA"));
        } else {
            return refused(QStringLiteral("Cet état VBA-M est au format %1, que cet éditeur ne connaît pas "
                                          "(formats %2 à %3)")
                               .arg(version)
                               .arg(vbam::kOldestVersion)
                               .arg(vbam::kDmaVersion));
        }
    }
    if (!result.ok)
        return result;
    container = std::move(opened);
    layoutBytes = std::move(layoutOut);
    return {true, {}};
}

Result StateContainer::save(const QByteArray &layoutBytes, QByteArray &file, const Progress &progress) const
{
    file.clear();
    if (m_form == Form::VbaM) {
        if (m_version == vbam::kDmaVersion) {
            if (layoutBytes.size() < layout::kIramOffset)
                return saveFailed(QStringLiteral("Le fichier de travail est incomplet."));
            file = deflateBytes(layoutBytes.left(layout::kIramOffset) + m_kept + layoutBytes.mid(layout::kIramOffset),
                                progress);
        } else {
            file = deflateBytes(layoutBytes, progress);
        }
        if (file.isEmpty())
            return saveFailed(QStringLiteral("La compression a échoué."));
        return {true, {}};
    }

    if (layoutBytes.size() < layout::kEnd)
        return saveFailed(QStringLiteral("Le fichier de travail est incomplet."));
    if (progress)
        progress(0);
    // Only the two RAM areas go back; mGBA's own bytes (registers, video, extensions) stay.
    const auto putRam = [&layoutBytes](QByteArray &state, qint64 base) {
        state.replace(base + mgba::kIramOffset, layout::kIramSize,
                      layoutBytes.mid(layout::kIramOffset, layout::kIramSize));
        state.replace(base + mgba::kWramOffset, layout::kWramSize,
                      layoutBytes.mid(layout::kWramOffset, layout::kWramSize));
    };
    if (m_form == Form::MgbaRaw) {
        file = m_file;
        putRam(file, 0);
        return {true, {}};
    }

    QByteArray state = m_kept;
    putRam(state, 0);
    uLongf length = compressBound(static_cast<uLong>(state.size()));
    QByteArray compressed(static_cast<qsizetype>(length), '\0');
    if (compress(reinterpret_cast<Bytef *>(compressed.data()), &length,
                 reinterpret_cast<const Bytef *>(state.constData()), static_cast<uLong>(state.size())) != Z_OK)
        return saveFailed(QStringLiteral("La compression a échoué."));
    compressed.truncate(static_cast<qsizetype>(length));

    QByteArray chunk;
    chunk.reserve(compressed.size() + 12);
    appendBigEndian32(chunk, static_cast<quint32>(compressed.size()));
    chunk.append(kStateChunk);
    chunk.append(compressed);
    const uLong crc = crc32(crc32(0L, nullptr, 0), reinterpret_cast<const Bytef *>(chunk.constData() + 4),
                            static_cast<uInt>(chunk.size() - 4));
    appendBigEndian32(chunk, static_cast<quint32>(crc));

    file.reserve(m_file.size() - (m_chunkEnd - m_chunkStart) + chunk.size());
    file.append(m_file.constData(), m_chunkStart);
    file.append(chunk);
    file.append(m_file.constData() + m_chunkEnd, m_file.size() - m_chunkEnd);
    return {true, {}};
}

Result validateLayout(const QByteArray &layoutBytes)
{
    const auto incomplete = [&layoutBytes] {
        return refused(QStringLiteral("L'état est incomplet (%1 octets au lieu d'au moins %2)")
                           .arg(layoutBytes.size())
                           .arg(layout::kFieldsEnd));
    };
    if (layoutBytes.size() < layout::kHeaderOffset + layout::kHeaderSize)
        return incomplete();
    if (gameOfTitle(layoutBytes.mid(layout::kHeaderOffset, 15)) == Game::Unknown)
        return {false, QStringLiteral("Sauvegarde invalide!\r\nIl ne s'agit pas d'une sauvegarde de Pokémon Rubis "
                                      "ou Saphir!")};
    if (layoutBytes.size() < layout::kFieldsEnd)
        return incomplete();
    return {true, {}};
}

OpenedState openState(const QString &stateFile, const Progress &progress, qint64 maxSize)
{
    OpenedState opened;
    QByteArray file;
    opened.result = readStateBytes(stateFile, file, maxSize);
    if (opened.result.ok)
        opened.result = StateContainer::open(file, opened.container, opened.layout, progress, maxSize);
    if (opened.result.ok)
        opened.result = validateLayout(opened.layout);
    if (!opened.result.ok) {
        // The player may have picked it among several: say which one was refused.
        const QString name = QDir::toNativeSeparators(stateFile);
        if (!opened.result.message.contains(name))
            opened.result.message += QStringLiteral("\r\n\r\nFichier\u00A0: %1").arg(name);
        opened.container = StateContainer();
        opened.layout.clear();
        return opened;
    }
    const char letter = opened.layout.at(layout::kHeaderOffset + 15);
    opened.knownLanguage = isKnownLanguage(letter);
    opened.partyBase = partyBaseOffset(letter);
    return opened;
}

Result openToWorkFile(const QString &stateFile, const QString &workFile, StateContainer &container,
                      const Progress &progress, qint64 maxSize)
{
    QByteArray file;
    Result result = readStateBytes(stateFile, file, maxSize);
    if (!result.ok)
        return result;
    StateContainer opened;
    QByteArray layoutBytes;
    result = StateContainer::open(file, opened, layoutBytes, progress, maxSize);
    if (!result.ok)
        return result;
    result = replaceWorkFile(workFile, layoutBytes);
    if (result.ok)
        container = std::move(opened);
    return result;
}

Result saveFromWorkFile(const StateContainer &container, const QString &workFile, const QString &target,
                        const Progress &progress)
{
    QByteArray layoutBytes;
    Result result = readWorkFile(workFile, layoutBytes);
    if (!result.ok)
        return result;
    QByteArray file;
    result = container.save(layoutBytes, file, progress);
    if (!result.ok) {
        result.message += QStringLiteral(" Le fichier %1 n'a pas été modifié.").arg(target);
        return result;
    }
    return writeStateFile(target, file);
}

} // namespace orvelink::statefile

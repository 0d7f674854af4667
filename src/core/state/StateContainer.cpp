/*
 * Turns the file an emulator or the game wrote into the editor's memory layout, and puts an edited
 * layout back into the same kind of file. Opening recognises the form from the bytes, with the
 * file name settling the unclear cases, copies header and RAM to fixed layout offsets, and keeps
 * what saving will need to rebuild the file. Saving follows the form recorded at opening and
 * writes the RAM into those kept bytes, so a container has to be opened before it can save. A
 * battery save must also be adopted once its file is written. Separate helpers judge file names
 * before an open or a "save as", and build the player's messages.
 */
#include "core/state/StateContainer.h"

#include "core/data/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <zlib.h>

namespace orvelink::statefile {
namespace {

// Its length is also where open() starts walking the PNG's chunks.
const QByteArray kPngSignature = QByteArray::fromHex("89504e470d0a1a0a");
// Used both to find the chunk when opening and to label the rebuilt one when saving.
const QByteArray kStateChunk = QByteArrayLiteral("gbAs");

// Does no bounds check: the caller must know that offset + 4 fits in bytes. The bytes 0B 00 00 01
// give 0x0100000B.
quint32 littleEndian32(const QByteArray &bytes, qint64 offset)
{
    quint32 value = 0;
    // Starts from the last byte, the most significant one. The cast to unsigned char stops a byte
    // such as 0x80 from being sign-extended and setting all the higher bits.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

// PNG stores its chunk lengths in this order: 00 00 01 00 gives 256. The caller checks the bounds
// here too.
quint32 bigEndian32(const QByteArray &bytes, qint64 offset)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

// Shifts of 24, 16, 8 then 0 put the most significant byte first, so that bigEndian32() reads the
// same value back.
void appendBigEndian32(QByteArray &bytes, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(static_cast<char>((value >> shift) & 0xFF));
}

// The reason goes into a sentence saying that nothing was loaded. That holds because open() fills
// its outputs at its very end.
Result refused(const QString &reason)
{
    return {false,
            QCoreApplication::translate("StateContainer", "Sauvegarde invalide\u00A0!\n%1\u00A0: rien n'a été chargé.")
                .arg(reason)};
}

Result saveFailed(const QString &reason)
{
    return {false, QCoreApplication::translate("StateContainer", "Erreur inconnue\n\n%1").arg(reason)};
}

// The inflated stream of an mGBA state: exactly kStateSize bytes or nothing.
bool inflateMgbaState(const QByteArray &compressed, QByteArray &state)
{
    // The buffer has its final size before inflating, since that size is what limits the stream.
    state = QByteArray(mgba::kStateSize, '\0');
    // Zeroed fields leave the allocator pointers null, which makes zlib use its own allocation
    // functions.
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    // zlib's input pointer is not const by default, but inflate() only reads through it, so the
    // shared bytes are not changed.
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = reinterpret_cast<Bytef *>(state.data());
    stream.avail_out = static_cast<uInt>(state.size());
    // With no room beyond the state's size, a longer stream cannot reach its end.
    const int rc = inflate(&stream, Z_FINISH);
    // Both tests are needed: a shorter stream also ends properly, and only total_out tells it from
    // a full state. A longer one fills the buffer and does not report Z_STREAM_END.
    if (rc == Z_STREAM_END && stream.total_out == static_cast<uLong>(mgba::kStateSize)) {
        inflateEnd(&stream);
        return true;
    }
    inflateEnd(&stream);
    // Drops a partly filled buffer, so that a damaged stream cannot pass for a state.
    state.clear();
    return false;
}

QString emulatorName(Emulator emulator)
{
    // Without a default label, compilers can warn when an enumerator is added and not handled
    // here.
    switch (emulator) {
    case Emulator::VbaM:
        return QStringLiteral("VBA-M");
    case Emulator::Mgba:
        return QStringLiteral("mGBA");
    case Emulator::RetroArch:
        return QStringLiteral("RetroArch");
    case Emulator::Battery:
        return QCoreApplication::translate("StateContainer", "sauvegarde du jeu");
    case Emulator::None:
        break;
    }
    return {};
}

// The names an emulator gives its states, as the messages list them.
QString emulatorNames(Emulator emulator)
{
    switch (emulator) {
    case Emulator::VbaM:
        return QStringLiteral("*.sgm");
    case Emulator::Mgba:
        return QCoreApplication::translate("StateContainer", "*.ss0 à *.ss9");
    case Emulator::RetroArch:
        return QCoreApplication::translate("StateContainer", "*.state, *.state1 à *.state999 ou *.state.auto");
    case Emulator::Battery:
        return QCoreApplication::translate("StateContainer", "*.sav ou *.srm");
    case Emulator::None:
        break;
    }
    return {};
}

} // namespace

Emulator emulatorOfExtension(const QString &path)
{
    // Built once and reused. The digits allow 1 to 999 without a leading zero: "game.state12"
    // matches, "game.state0" and "game.state1000" do not.
    static const QRegularExpression retroArch(QStringLiteral("\\.(state|state[1-9][0-9]{0,2}|state\\.auto)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QString extension = extensionOf(path);
    if (extension == QLatin1String(".sgm"))
        return Emulator::VbaM;
    // The size test makes index 3 valid. isDigit() also accepts digits of other scripts, so the
    // code point must be ASCII as well.
    if (extension.size() == 4 && extension.startsWith(QLatin1String(".ss")) && extension[3].isDigit() &&
        extension[3].unicode() < 128)
        return Emulator::Mgba;
    // Matches against the whole file name, because ".state.auto" spans two dots and is not a
    // single last extension.
    if (retroArch.match(QFileInfo(path).fileName()).hasMatch())
        return Emulator::RetroArch;
    if (extension == QLatin1String(".sav") || extension == QLatin1String(".srm"))
        return Emulator::Battery;
    return Emulator::None;
}

// Looks at the name alone; the content is judged later by open().
QString openNameRefusal(const QString &path)
{
    if (hasStateExtension(path))
        return {};
    return QCoreApplication::translate(
               "StateContainer", "Sauvegarde invalide\u00A0!\nNom attendu\u00A0: *.sgm (VBA-M), *.ss0 à *.ss9 (mGBA), "
                                 "*.state, *.state1 à *.state999 ou *.state.auto (RetroArch), un état Delta sans "
                                 "extension, ou une sauvegarde du jeu *.sav ou *.srm\n\nFichier\u00A0: %1")
        .arg(QDir::toNativeSeparators(path));
}

QString saveAsRefusal(Emulator own, const QString &target)
{
    const Emulator other = emulatorOfExtension(target);
    // A target with an unknown extension passes here and is left to saveAsNotice(). Past this line
    // both emulators are real and different, so no message below gets an empty name.
    if (other == Emulator::None || other == own || own == Emulator::None)
        return {};
    // A state and a battery save hold different things: neither becomes the other by its name.
    if (own == Emulator::Battery)
        return QCoreApplication::translate(
                   "StateContainer",
                   "Enregistrement impossible\u00A0!\nCe fichier est une sauvegarde du jeu\u00A0: elle ne "
                   "peut être enregistrée que sous *.sav ou *.srm, pas sous %1 (état %2).")
            .arg(emulatorNames(other), emulatorName(other));
    if (other == Emulator::Battery)
        return QCoreApplication::translate(
                   "StateContainer",
                   "Enregistrement impossible\u00A0!\nCet état vient de %1\u00A0: il ne peut être "
                   "enregistré que sous %2, pas sous *.sav ou *.srm, les noms des sauvegardes du jeu.")
            .arg(emulatorName(own), emulatorNames(own));
    // Two different emulators' states remain here. A VBA-M state saved as "x.ss1" is told "*.sgm"
    // is allowed and "*.ss0 à *.ss9 (mGBA)" is not.
    return QCoreApplication::translate(
               "StateContainer",
               "Enregistrement impossible\u00A0!\nCet état vient de %1\u00A0: il ne peut être enregistré que "
               "sous %2, pas sous %3.")
        .arg(emulatorName(own), emulatorNames(own),
             emulatorNames(other) + QStringLiteral(" (%1)").arg(emulatorName(other)));
}

QString saveAsNotice(Emulator own, const QString &target)
{
    // Any recognised extension ends here, even another emulator's: refusing that one is
    // saveAsRefusal()'s part.
    if (emulatorOfExtension(target) != Emulator::None || own == Emulator::None)
        return {};
    switch (own) {
    case Emulator::Mgba:
        return QCoreApplication::translate(
            "StateContainer", "Avertissement\u00A0:\n\nLes états mGBA ont pour extension\n\"ss0\" à \"ss9\", vous "
                              "devrez peut-être\nrenommer la sauvegarde ultérieurement...");
    case Emulator::RetroArch:
        return QCoreApplication::translate(
            "StateContainer", "Avertissement\u00A0:\n\nLes états RetroArch ont pour extension\n\"state\", "
                              "\"state1\" à \"state999\" ou \"state.auto\", vous devrez peut-être\nrenommer la "
                              "sauvegarde ultérieurement...");
    case Emulator::Battery:
        return QCoreApplication::translate(
            "StateContainer", "Avertissement\u00A0:\n\nLes sauvegardes du jeu ont pour extension\n\"sav\" ou "
                              "\"srm\", vous devrez peut-être\nrenommer la sauvegarde ultérieurement...");
    // VBA-M's form is what remains, since None returned above. A target "game" gets no reminder,
    // while "game.bak" does.
    default:
        // Delta names its states without an extension: a name without one is no mistake.
        if (!QFileInfo(target).fileName().contains(QLatin1Char('.')))
            return {};
        return QCoreApplication::translate(
            "StateContainer", "Avertissement\u00A0:\n\nLes fichiers de sauvegardes GBA ont généralement\npour "
                              "extension \"sgm\", vous devrez peut-être\nrenommer la sauvegarde ultérieurement...");
    }
}

Result StateContainer::open(const QByteArray &file, StateContainer &container, QByteArray &layoutBytes,
                            const Progress &progress, qint64 maxSize, Emulator named)
{
    // The outputs are emptied first and the work goes into local copies, so every early return
    // below leaves the caller with an empty container and layout.
    container = StateContainer();
    layoutBytes.clear();
    StateContainer opened;
    QByteArray layoutOut;

    // The mGBA state inside a PNG or a raw slot, checked and copied into the layout.
    const auto takeMgbaState = [&](const QByteArray &state) -> Result {
        // The state must hold at least kStateSize bytes, which both callers ensure. Work RAM ends
        // exactly there: 0x21000 + 0x40000 = 0x61000, so the copies below stay inside it.
        const quint32 magic = littleEndian32(state, 0);
        // Reached by states taken from a PNG: a raw slot was already matched on its top byte, so
        // its magic cannot be lower.
        if (magic < mgba::kMagicBase)
            return refused(
                QCoreApplication::translate("StateContainer", "Cet état mGBA est d'un format trop ancien (%1)")
                    .arg(magic, 8, 16, QLatin1Char('0')));
        // The message gives the number above the base: 0x0100000C is reported as format 12,
        // against a known range of 0 to 11.
        if (magic > mgba::kNewestMagic)
            return refused(QCoreApplication::translate(
                               "StateContainer", "Cet état mGBA est au format %1, plus récent que ceux que cet éditeur "
                                                 "connaît (0 à %2)")
                               .arg(magic - mgba::kMagicBase)
                               .arg(mgba::kNewestMagic - mgba::kMagicBase));
        opened.m_version = magic;
        // Zero-filled to its full size, so the areas mGBA's state has no counterpart for here,
        // such as bytes 20 to 478, read as zeros. Each replace() below swaps equal lengths; a
        // different length would shift every later offset.
        layoutOut = QByteArray(layout::kEnd, '\0');
        layoutOut.replace(0, 4, state.left(4));
        layoutOut.replace(layout::kHeaderOffset, layout::kHeaderSize,
                          state.mid(mgba::kHeaderOffset, layout::kHeaderSize));
        layoutOut.replace(layout::kIramOffset, layout::kIramSize, state.constData() + mgba::kIramOffset,
                          layout::kIramSize);
        layoutOut.replace(layout::kWramOffset, layout::kWramSize, state.constData() + mgba::kWramOffset,
                          layout::kWramSize);
        return {true, {}};
    };

    // RetroArch's file once inflated: a block file or the core's data alone, then the core's RAM.
    const auto takeRetroArch = [&](QByteArray content) -> Result {
        opened.m_form = Form::RetroArch;
        // By default the core's data is the whole content; for a block file, findCoreData() works
        // out where it lies.
        qint64 start = 0;
        qint64 size = content.size();
        if (retroarch::isBlockFile(content)) {
            opened.m_blocks = true;
            const QString reason = retroarch::findCoreData(content, start, size);
            if (!reason.isEmpty())
                return refused(reason);
        }
        retroarch::CorePlace place;
        const QString reason = retroarch::placeCore(content, start, size, place);
        if (!reason.isEmpty())
            return refused(reason);
        opened.m_core = place;
        // The offsets in place count from the start of the core's data. The start is kept because
        // save() must add it again to find the RAM.
        opened.m_coreStart = start;
        opened.m_version = place.version;
        layoutOut = QByteArray(layout::kEnd, '\0');
        layoutOut.replace(0, 4, content.mid(start, 4));
        // A negative offset means the core's data holds no header to copy, so the one given in
        // place is used instead.
        layoutOut.replace(layout::kHeaderOffset, layout::kHeaderSize,
                          place.headerOffset < 0 ? place.header
                                                 : content.mid(start + place.headerOffset, layout::kHeaderSize));
        layoutOut.replace(layout::kIramOffset, layout::kIramSize, content.constData() + start + place.iramOffset,
                          layout::kIramSize);
        layoutOut.replace(layout::kWramOffset, layout::kWramSize, content.constData() + start + place.wramOffset,
                          layout::kWramSize);
        // Moved last, because the copies above still read from content. These are the bytes save()
        // will write the RAM into.
        opened.m_file = std::move(content);
        return {true, {}};
    };

    Result result{true, {}};
    // The two bytes that open any gzip file. They steer such a file past the bare forms to the
    // VBA-M branch at the end.
    const bool gzip =
        file.size() >= 2 && static_cast<unsigned char>(file[0]) == 0x1F && static_cast<unsigned char>(file[1]) == 0x8B;
    const bool packed = retroarch::isRzip(file) || retroarch::isBlockFile(file) || file.startsWith(kPngSignature);
    // The size test comes first so that the four magic bytes exist. A full mGBA state that was
    // merely named ".sav" is thereby still opened as a state.
    const bool mgbaSized =
        file.size() >= mgba::kStateSize && (littleEndian32(file, 0) & 0xFF000000U) == mgba::kMagicBase;
    // A battery save is told by its size and the game's signature in its sectors, before the first
    // bytes, which are the game's own data and may read as a gzip or mGBA magic. A file named as
    // one that holds no state is read as one, so that its refusal says what is wrong with it.
    if (!packed && (battery::looksLikeBatterySave(file) || (named == Emulator::Battery && !gzip && !mgbaSized))) {
        // The callback may be empty, so it is tested before each direct call.
        if (progress)
            progress(0);
        opened.m_form = Form::Battery;
        const QString reason = battery::read(file, opened.m_battery, layoutOut);
        if (!reason.isEmpty())
            return refused(reason);
        // Keeps the whole file, not just the loaded slot, as save() writes the next slot into it.
        opened.m_file = file;
    } else if (retroarch::isRzip(file)) {
        QByteArray content;
        // The chunk size is kept in the container: when it is not zero, save() compresses the
        // content again with the same size.
        const QString reason = retroarch::inflateRzip(file, content, opened.m_chunkSize, maxSize, progress);
        if (!reason.isEmpty())
            return refused(reason);
        result = takeRetroArch(std::move(content));
    } else if (retroarch::isBlockFile(file)) {
        if (progress)
            progress(0);
        result = takeRetroArch(file);
    } else if (!gzip && (named == Emulator::RetroArch || retroarch::onlyRetroArchWrites(file))) {
        // The core's data alone: mGBA's and VBA-M's cores write what their emulators' files hold
        // uncompressed, so the name decides; VBA-Next and gpSP write what only RetroArch keeps.
        if (progress)
            progress(0);
        // The chunk size stays 0, so save() gives these bytes back uncompressed.
        result = takeRetroArch(file);
    } else if (file.startsWith(kPngSignature)) {
        if (progress)
            progress(0);
        opened.m_form = Form::MgbaPng;
        qint64 pos = kPngSignature.size();
        bool found = false;
        while (pos < file.size()) {
            // A chunk takes 12 bytes besides its data: length, type and CRC, 4 bytes each.
            if (pos + 12 > file.size())
                return refused(QCoreApplication::translate("StateContainer", "L'image PNG est tronquée ou endommagée"));
            const qint64 length = bigEndian32(file, pos);
            const QByteArray type = file.mid(pos + 4, 4);
            // PNG limits a length to 2^31 - 1. Held in 64 bits, the sum cannot overflow, so a huge
            // length is refused instead of wrapping round to a valid position.
            if (length > 0x7FFFFFFF || pos + 12 + length > file.size())
                return refused(QCoreApplication::translate("StateContainer", "L'image PNG est tronquée ou endommagée"));
            // The first matching chunk counts. The walk still goes on, so damage further along in
            // the image is also refused.
            if (type == kStateChunk && !found) {
                found = true;
                opened.m_chunkStart = pos;
                opened.m_chunkEnd = pos + 12 + length;
            }
            pos += 12 + length;
            // Bytes after the end chunk are not examined, but they stay in the kept file and are
            // written back.
            if (type == "IEND")
                break;
        }
        if (!found)
            return refused(
                QCoreApplication::translate("StateContainer", "Cette image PNG ne contient pas d'état mGBA"));
        // Skips length and type, and leaves out the CRC. A chunk from 33 to 1045 gives 1000 bytes
        // of data starting at 41.
        const QByteArray compressed = file.mid(opened.m_chunkStart + 8, opened.m_chunkEnd - opened.m_chunkStart - 12);
        if (!inflateMgbaState(compressed, opened.m_kept))
            return refused(
                QCoreApplication::translate("StateContainer", "L'état mGBA contenu dans cette image est endommagé"));
        // Two things are kept for a PNG: the inflated state, which receives the RAM, and the
        // image, into which the new chunk is inserted.
        result = takeMgbaState(opened.m_kept);
        opened.m_file = file;
    } else if (!gzip && file.size() >= 4 && (littleEndian32(file, 0) & 0xFF000000U) == mgba::kMagicBase) {
        if (progress)
            progress(0);
        opened.m_form = Form::MgbaRaw;
        // The magic alone brought the file here, so a cut-off state gets a message with its size.
        // A longer file is accepted, and what follows the state is kept.
        if (file.size() < mgba::kStateSize)
            return refused(QCoreApplication::translate("StateContainer",
                                                       "L'état mGBA est incomplet (%1 octets au lieu d'au moins %2)")
                               .arg(language::locale().toString(file.size()))
                               .arg(language::locale().toString(mgba::kStateSize)));
        result = takeMgbaState(file);
        opened.m_file = file;
    } else {
        opened.m_form = Form::VbaM;
        QByteArray inflated;
        result = inflateBytes(file, inflated, progress, maxSize);
        // inflateBytes() already made its own message, so it is passed on as it is.
        if (!result.ok)
            return result;
        if (inflated.size() < 4)
            return refused(QCoreApplication::translate("StateContainer",
                                                       "Le fichier est trop court pour être un état d'émulateur"));
        const quint32 version = littleEndian32(inflated, 0);
        opened.m_version = version;
        // Versions 4 to 10 already are the editor's layout and are taken whole. Their length is
        // not judged here but in validateLayout().
        if (version >= vbam::kOldestVersion && version < vbam::kDmaVersion) {
            layoutOut = std::move(inflated);
        } else if (version == vbam::kDmaVersion && inflated.size() >= layout::kIramOffset + vbam::kDmaSize) {
            // Version 11 has 32 extra bytes at 479, which push internal RAM to 511. Cutting them
            // out brings it back to 479, and they are kept for save() to put back.
            opened.m_kept = inflated.mid(layout::kIramOffset, vbam::kDmaSize);
            inflated.remove(layout::kIramOffset, vbam::kDmaSize);
            layoutOut = std::move(inflated);
        } else if (version == vbam::kDmaVersion) {
            return refused(QCoreApplication::translate("StateContainer",
                                                       "Le fichier est trop court pour être un état d'émulateur"));
        } else if (version > 0xFF) {
            // No version of either emulator: some other file.
            return refused(QCoreApplication::translate("StateContainer", "Ce fichier n'est pas un état VBA-M ou mGBA"));
        } else {
            // Covers the small numbers outside the known range, such as 3 or 12, which still look
            // like a version.
            return refused(QCoreApplication::translate(
                               "StateContainer", "Cet état VBA-M est au format %1, que cet éditeur ne connaît pas "
                                                 "(formats %2 à %3)")
                               .arg(version)
                               .arg(vbam::kOldestVersion)
                               .arg(vbam::kDmaVersion));
        }
    }
    // Catches the refusals returned by the two lambdas, before anything reaches the caller.
    if (!result.ok)
        return result;
    // The one place where the outputs are filled, both together.
    container = std::move(opened);
    layoutBytes = std::move(layoutOut);
    return {true, {}};
}

Result StateContainer::save(const QByteArray &layoutBytes, QByteArray &file, const Progress &progress) const
{
    // Cleared at once, so every failure below leaves the caller with an empty file.
    file.clear();
    if (m_form == Form::VbaM) {
        if (m_version == vbam::kDmaVersion) {
            // Taking the first 479 bytes of a shorter view would break QByteArrayView's
            // precondition.
            if (layoutBytes.size() < layout::kIramOffset)
                return saveFailed(
                    QCoreApplication::translate("StateContainer", "Le fichier de travail est incomplet."));
            // The DMA state goes back in its place without a copy of the 2 MB around it.
            const QByteArrayView bytes(layoutBytes);
            // The pieces are bytes 0 to 478, the 32 DMA bytes, then the rest, which puts internal
            // RAM back at 511 as version 11 has it.
            file = deflateBytes(
                {bytes.first(layout::kIramOffset), QByteArrayView(m_kept), bytes.sliced(layout::kIramOffset)},
                progress);
        } else {
            // In this form the layout is the whole state, so all of it is written, not just the
            // RAM.
            file = deflateBytes(layoutBytes, progress);
        }
        if (file.isEmpty())
            return saveFailed(QCoreApplication::translate("StateContainer", "La compression a échoué."));
        return {true, {}};
    }

    // Checked after the VBA-M form, whose layout may be shorter: opening asks for 265707 bytes,
    // while copying both RAM areas needs 296415.
    if (layoutBytes.size() < layout::kEnd)
        return saveFailed(QCoreApplication::translate("StateContainer", "Le fichier de travail est incomplet."));
    // The bytes kept from the file are the next save's: only the RAM (a battery save: its next
    // slot) is written into them, in place, rather than into a copy of the whole file each time.
    if (m_form == Form::Battery) {
        if (progress)
            progress(0);
        // Writes into the kept flash, but m_battery cannot change in a const method: the slot
        // choice stays the same until adoptSaved(), so a failed save can be tried again.
        if (!battery::write(m_file, m_battery, layoutBytes))
            return saveFailed(
                QCoreApplication::translate("StateContainer", "La sauvegarde du jeu n'a pas pu être écrite."));
        // Qt shares the bytes until one side changes them, so a later save writing into m_file
        // does not alter the file handed out here.
        file = m_file;
        return {true, {}};
    }
    // Lengths match on both sides, so nothing after the RAM moves and the kept offsets stay valid
    // for the next save. The layout's header is not copied back.
    const auto putRam = [&layoutBytes](QByteArray &bytes, qint64 iram, qint64 wram) {
        bytes.replace(iram, layout::kIramSize, layoutBytes.constData() + layout::kIramOffset, layout::kIramSize);
        bytes.replace(wram, layout::kWramSize, layoutBytes.constData() + layout::kWramOffset, layout::kWramSize);
    };
    if (m_form == Form::RetroArch) {
        // Only the core's RAM changes: every block, the padding and the core's own bytes stay.
        putRam(m_file, m_coreStart + m_core.iramOffset, m_coreStart + m_core.wramOffset);
        // Zero means the file was not in RZIP form when opened.
        if (m_chunkSize == 0) {
            if (progress)
                progress(0);
            file = m_file;
            return {true, {}};
        }
        file = retroarch::deflateRzip(m_file, m_chunkSize, progress);
        if (file.isEmpty())
            return saveFailed(QCoreApplication::translate("StateContainer", "La compression a échoué."));
        return {true, {}};
    }
    if (progress)
        progress(0);
    // Only the two RAM areas go back; mGBA's own bytes (registers, video, extensions) stay.
    if (m_form == Form::MgbaRaw) {
        putRam(m_file, mgba::kIramOffset, mgba::kWramOffset);
        file = m_file;
        return {true, {}};
    }

    // Goes into the inflated state; the compressed chunk is then rebuilt from it in full.
    putRam(m_kept, mgba::kIramOffset, mgba::kWramOffset);
    // The worst-case size for this input, so compress() cannot run out of room. It then puts the
    // real size in length, and the buffer is cut to it.
    uLongf length = compressBound(static_cast<uLong>(m_kept.size()));
    QByteArray compressed(static_cast<qsizetype>(length), Qt::Uninitialized);
    if (compress(reinterpret_cast<Bytef *>(compressed.data()), &length,
                 reinterpret_cast<const Bytef *>(m_kept.constData()), static_cast<uLong>(m_kept.size())) != Z_OK)
        return saveFailed(QCoreApplication::translate("StateContainer", "La compression a échoué."));
    compressed.truncate(static_cast<qsizetype>(length));

    QByteArray chunk;
    chunk.reserve(compressed.size() + 12);
    // PNG's length field counts the data alone, without the type or the CRC.
    appendBigEndian32(chunk, static_cast<quint32>(compressed.size()));
    chunk.append(kStateChunk);
    chunk.append(compressed);
    // PNG's CRC covers the type and the data but not the length, hence the 4 bytes skipped. The
    // inner call with a null buffer gives the starting value.
    const uLong crc = crc32(crc32(0L, nullptr, 0), reinterpret_cast<const Bytef *>(chunk.constData() + 4),
                            static_cast<uInt>(chunk.size() - 4));
    appendBigEndian32(chunk, static_cast<quint32>(crc));

    // The new chunk rarely has the old one's size: replacing 1012 bytes with 1100 makes the file
    // 88 bytes longer.
    file.reserve(m_file.size() - (m_chunkEnd - m_chunkStart) + chunk.size());
    // The image before the chunk, the new chunk, then the rest. m_file itself is not changed, so
    // m_chunkStart and m_chunkEnd still fit it at the next save.
    file.append(m_file.constData(), m_chunkStart);
    file.append(chunk);
    file.append(m_file.constData() + m_chunkEnd, m_file.size() - m_chunkEnd);
    return {true, {}};
}

void StateContainer::adoptSaved(const QByteArray &file)
{
    // The kept bytes and the slot record must describe the same file, so m_file is replaced only
    // when adopt() accepts it. For the other forms the call does nothing.
    if (m_form == Form::Battery && battery::adopt(file, m_battery))
        m_file = file;
}

Emulator StateContainer::emulator() const
{
    // Both mGBA forms count as one emulator. A container that was never opened answers VBA-M, its
    // default form.
    switch (m_form) {
    case Form::VbaM:
        return Emulator::VbaM;
    case Form::MgbaRaw:
    case Form::MgbaPng:
        return Emulator::Mgba;
    case Form::RetroArch:
        return Emulator::RetroArch;
    case Form::Battery:
        return Emulator::Battery;
    }
    return Emulator::None;
}

Result validateLayout(const QByteArray &layoutBytes)
{
    // Shared by both size checks below, and states the full minimum even when the header itself is
    // missing.
    const auto incomplete = [&layoutBytes] {
        return refused(
            QCoreApplication::translate("StateContainer", "L'état est incomplet (%1 octets au lieu d'au moins %2)")
                .arg(language::locale().toString(layoutBytes.size()))
                .arg(language::locale().toString(layout::kFieldsEnd)));
    };
    if (layoutBytes.size() < layout::kHeaderOffset + layout::kHeaderSize)
        return incomplete();
    // Fifteen bytes are the title and the first three of the game code; the language letter after
    // them is left out, so an unknown language is not refused here. Testing this before the full
    // size tells the owner of another game's short file that the game is wrong, not that the state
    // is incomplete.
    if (gameOfTitle(layoutBytes.mid(layout::kHeaderOffset, 15)) == Game::Unknown)
        return {false,
                QCoreApplication::translate(
                    "StateContainer", "Sauvegarde invalide\u00A0!\nIl ne s'agit pas d'une sauvegarde de Pokémon Rubis "
                                      "ou Saphir\u00A0!")};
    if (layoutBytes.size() < layout::kFieldsEnd)
        return incomplete();
    return {true, {}};
}

// Reads, converts, then validates, each step running only if the one before succeeded. The first
// failure's message is the one shown.
OpenedState openState(const QString &stateFile, const Progress &progress, qint64 maxSize)
{
    OpenedState opened;
    QByteArray file;
    opened.result = readStateBytes(stateFile, file, maxSize);
    if (opened.result.ok)
        opened.result = StateContainer::open(file, opened.container, opened.layout, progress, maxSize,
                                             emulatorOfExtension(stateFile));
    if (opened.result.ok)
        opened.result = validateLayout(opened.layout);
    if (!opened.result.ok) {
        // The player may have picked it among several: say which one was refused.
        const QString name = QDir::toNativeSeparators(stateFile);
        // An earlier step's message may already hold the path, and it should not appear twice.
        if (!opened.result.message.contains(name))
            opened.result.message += QCoreApplication::translate("StateContainer", "\n\nFichier\u00A0: %1").arg(name);
        // open() may have succeeded before validateLayout() refused, so both outputs have to be
        // emptied here.
        opened.container = StateContainer();
        opened.layout.clear();
        return opened;
    }
    // The last of the header's 16 bytes, at offset 19. validateLayout() has made sure that it
    // exists.
    const char letter = opened.layout.at(layout::kHeaderOffset + 15);
    // An unknown letter does not fail the opening: the flag lets the caller warn, and the party
    // offset is still asked for.
    opened.knownLanguage = isKnownLanguage(letter);
    opened.partyBase = partyBaseOffset(letter);
    return opened;
}

} // namespace orvelink::statefile

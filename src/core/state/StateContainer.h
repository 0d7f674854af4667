#pragma once

#include "core/state/BatterySave.h"
#include "core/state/Fields.h"
#include "core/state/RetroArchState.h"
#include "core/state/StateFile.h"

#include <QByteArray>
#include <QString>

namespace orvelink::statefile {

// The editor works on one memory layout, the one of VBA-M's save-game versions 4 to 10: the
// cartridge header at 4, internal RAM at 479, work RAM at 34271. Every field offset of the
// pages is written in it. A container turns the file an emulator wrote into that layout when
// the file is opened, and puts the layout's RAM back into the same file form when it is saved,
// keeping every other byte of the file as it was.
namespace layout {
inline constexpr qint64 kHeaderOffset = 4; // title, game code and language letter: 16 bytes
inline constexpr qint64 kHeaderSize = 16;
inline constexpr qint64 kIramOffset = 479;
inline constexpr qint64 kIramSize = 0x8000;
inline constexpr qint64 kWramOffset = 34271;
inline constexpr qint64 kWramSize = 0x40000;
inline constexpr qint64 kEnd = kWramOffset + kWramSize; // 296415
// End of the highest field a page reads: the Safari Zone step counter, 2 bytes at 265705. A
// shorter state would leave pages half loaded; every mGBA state reaches kEnd.
inline constexpr qint64 kFieldsEnd = 265707;
} // namespace layout

namespace vbam {
inline constexpr quint32 kOldestVersion = 4;
inline constexpr quint32 kDmaVersion = 11; // adds the DMA state just before internal RAM
inline constexpr qint64 kDmaSize = 32;
} // namespace vbam

namespace mgba {
inline constexpr quint32 kMagicBase = 0x01000000;
inline constexpr quint32 kNewestMagic = 0x0100000B;
inline constexpr qint64 kStateSize = 0x61000;
inline constexpr qint64 kHeaderOffset = 0x10; // 12-byte title, then game code and language letter
inline constexpr qint64 kIramOffset = 0x19000;
inline constexpr qint64 kWramOffset = 0x21000;
} // namespace mgba

// Whose files: an emulator's states, or the game's own battery save (Battery), which every
// emulator keeps the same way beside the game.
enum class Emulator { None, VbaM, Mgba, RetroArch, Battery };

// Whose files bear this name's extension: ".sgm" for VBA-M, ".ss0" to ".ss9" for mGBA,
// ".state", ".state1" to ".state999" and ".state.auto" for RetroArch, ".sav" and RetroArch's
// ".srm" for the game's battery save (any case). A name without an extension (Delta's states)
// names none.
Emulator emulatorOfExtension(const QString &path);

// What the main window tells the player about a name before anything is read: empty when the
// editor opens such files, otherwise the names it expects, with the file's name.
QString openNameRefusal(const QString &path);

// A state holds one emulator's machine, a battery save the game's own save: the refusal of a
// "save as" target that belongs to another emulator or to the other kind of file, or empty when
// the target is allowed.
QString saveAsRefusal(Emulator own, const QString &target);
// The reminder shown (then the save proceeds) when the target has none of its own extensions;
// empty when it has one, or when it has none by nature (Delta's states).
QString saveAsNotice(Emulator own, const QString &target);

class StateContainer
{
public:
    enum class Form {
        VbaM,      // one gzip member (or an uncompressed copy), save-game version 4 to 11
        MgbaRaw,   // the 0x61000-byte state, then mGBA's extension table
        MgbaPng,   // a PNG whose "gbAs" chunk holds the state as a zlib stream
        RetroArch, // RZIP or not, blocks or the core's data alone, around one core's state
        Battery,   // the game's battery save: 128 KiB of flash, with mGBA's clock or not, or 64 KiB
    };

    // Recognises the form from the bytes, checks it and gives the file's memory in the
    // editor's layout. On a refusal the container and layout are left empty.
    // A file without compression nor blocks whose bytes any of several emulators may have written
    // (mGBA's raw slot is also RetroArch's bare mGBA core state) takes the emulator its name gives;
    // a battery save is told by its bytes whatever its name, and a file named as one that is no
    // state is refused as a battery save.
    static Result open(const QByteArray &file, StateContainer &container, QByteArray &layoutBytes,
                       const Progress &progress = {}, qint64 maxSize = kMaxInflatedSize,
                       Emulator named = Emulator::None);

    // The file that holds layoutBytes' RAM in this container's form, every other byte as it
    // was opened. The container's own copy of the file's bytes takes the RAM in place (they are
    // the next save's too): one save at a time.
    Result save(const QByteArray &layoutBytes, QByteArray &file, const Progress &progress = {}) const;
    // Called once the file that save() gave is written: a battery save's next save then writes
    // the other slot again, as the game does. Nothing else changes, so a save that failed never
    // makes the next one overwrite the slot that was loaded (the game's fallback).
    void adoptSaved(const QByteArray &file);

    Form form() const { return m_form; }
    Emulator emulator() const;
    quint32 version() const { return m_version; } // VBA-M's version or mGBA's magic (RetroArch: its core's)

    // RetroArch's form: the core, the RZIP chunk size (0: not compressed), and whether the core's
    // data lies in a block file.
    retroarch::Core core() const { return m_core.core; }
    quint32 chunkSize() const { return m_chunkSize; }
    bool blocks() const { return m_blocks; }

    // The battery save's form: the slot loaded, its counter, and the game and language taken
    // from the player's own Pokémon (its cartridge header in the layout says the same).
    const battery::Loaded &battery() const { return m_battery; }
    // Whether the file keeps a region of the game's memory: a battery save keeps what the game
    // saves, not what only lives in the running game (the Safari Zone counters), which its
    // layout holds as zeros and its save never writes.
    bool keeps(Region region) const
    {
        return m_form != Form::Battery || (region != Region::Safari && region != Region::RoamerLocation);
    }
    // The file's bytes as opened (a battery save: the whole flash, its Hall of Fame too); empty
    // for the forms that keep nothing of their file.
    const QByteArray &fileBytes() const { return m_file; }

private:
    Form m_form = Form::VbaM;
    quint32 m_version = 0;
    // Version 11's DMA bytes; mGBA's state, in which the RAM is replaced. The file's bytes (mGBA,
    // battery: the whole file; RetroArch: once inflated), every save writing its RAM into them.
    mutable QByteArray m_kept;
    mutable QByteArray m_file;
    qint64 m_chunkStart = 0; // PNG: the "gbAs" chunk, from its length field to its CRC
    qint64 m_chunkEnd = 0;
    retroarch::CorePlace m_core; // RetroArch: where the core's data keeps the RAM, from m_coreStart
    qint64 m_coreStart = 0;
    quint32 m_chunkSize = 0;
    bool m_blocks = false;
    battery::Loaded m_battery;
};

// A state file read and checked in memory: nothing on disk has changed yet, so a refusal
// leaves the editor's session as it was.
struct OpenedState
{
    Result result;              // refusals name the file
    StateContainer container;   // to save the state back in its own form
    QByteArray layout;          // the work file's future content
    bool knownLanguage = false; // false: warn, then load all the same
    int partyBase = 0;
};

// Reads the state file (or battery save), recognises its form, and checks the cartridge header
// (Ruby or Sapphire) and that the layout holds every field the pages read.
OpenedState openState(const QString &stateFile, const Progress &progress = {}, qint64 maxSize = kMaxInflatedSize);

// The checks of openState on a layout already in memory.
Result validateLayout(const QByteArray &layoutBytes);

} // namespace orvelink::statefile

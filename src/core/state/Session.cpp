/*
 * Keeps one state file open in memory, with its unsaved edits mirrored in a journal on disk that a
 * later run can recover. Opening and saving are split so that static functions do the slow file
 * work without touching the session, and methods on the session's thread take the result in: a
 * read goes through adopt(), a save through prepareSave(), writeSave() and finishSave(). Changes
 * to the state or its history come to stateChanged(), which starts a short timer ending in a
 * journal write, or drops the journal once nothing is unsaved. The work file is left alone until
 * claimWorkFile() has taken its lock.
 */
#include "core/state/Session.h"

#include "core/state/FieldError.h"
#include "core/state/WorkFolder.h"
#include "core/world/Bag.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QScopedValueRollback>
#include <QSettings>
#include <QTimer>

namespace orvelink {
namespace {

// Edits reach the journal shortly after they are made, not at every keystroke.
constexpr int kSnapshotDelayMs = 500;
const QString kRecentKey = QStringLiteral("recentFiles");

// The list comes newest first, so the cut at kRecentCount drops the oldest paths.
void storeRecentFiles(const QStringList &files)
{
    QSettings().setValue(kRecentKey, files.mid(0, Session::kRecentCount));
}

} // namespace

Session::Session(const QString &workFolder, QObject *parent)
    : QObject(parent), m_work(workFolder + QStringLiteral("/save.tmp")), m_snapshot(new QTimer(this))
{
    // One start gives one journal write; stateChanged() starts the timer again for later edits.
    m_snapshot->setSingleShot(true);
    m_snapshot->setInterval(kSnapshotDelayMs);
    connect(m_snapshot, &QTimer::timeout, this, &Session::journalEdits);
    connect(&m_journal, &JournalWriter::written, this, &Session::journalWritten);
    // State and history share one slot, so a single edit may run it more than once; stateChanged()
    // has to stay harmless when repeated.
    connect(&m_state, &GameState::changed, this, &Session::stateChanged);
    connect(&m_history, &EditHistory::changed, this, &Session::stateChanged);
}

// Defined here because the header only forward-declares QLockFile, and the unique_ptr needs the
// full type to delete it.
Session::~Session() = default;

// Prepares the folder, then tries the lock in it. m_ownsWorkFile records the outcome, and the
// methods that touch the work file test it first, so this has to succeed before a state can be
// opened.
QString Session::claimWorkFile()
{
    const QString folder = QFileInfo(m_work.path()).absolutePath();
    const statefile::Result ready = workfolder::prepare(folder);
    m_lock = std::make_unique<QLockFile>(m_work.lockPath());
    m_lock->setStaleLockTime(0); // stale only when its owner is gone
    // The lock is not tried in a folder that could not be prepared, so error() below means
    // something only when ready.ok is true. A timeout of 0 answers at once instead of waiting for
    // the other copy.
    m_ownsWorkFile = ready.ok && m_lock->tryLock(0);
    if (m_ownsWorkFile)
        return {};
    if (ready.ok && m_lock->error() == QLockFile::LockFailedError)
        return tr("Orvelink Editor est déjà ouvert.\n\nUne autre copie du programme utilise le "
                  "fichier de travail\n%1\nFermez-la avant d'en ouvrir une nouvelle.")
            .arg(QDir::toNativeSeparators(m_work.path()));
    // Anything but another copy holding the lock is a folder that cannot hold the work file.
    QString reason = ready.message;
    if (ready.ok) {
        // The folder was prepared but the lock still failed: the folder's own problem is the more
        // precise reason, and the lock's error code serves when there is none.
        reason = workfolder::problemWith(folder);
        if (reason.isEmpty())
            reason = m_lock->error() == QLockFile::PermissionError ? tr("accès refusé") : tr("erreur inconnue");
    }
    return tr("Orvelink Editor ne peut pas démarrer.\n\nLe dossier de travail\n%1\nne peut "
              "pas recevoir le fichier de travail\u00A0: %2.")
        .arg(QDir::toNativeSeparators(folder), reason);
}

void Session::release()
{
    m_snapshot->stop();
    // The work file is this copy's own only when it holds the lock.
    if (!m_ownsWorkFile)
        return;
    // The journal goes before the lock: once unlocked, the work file may belong to another copy,
    // whose journal must not be removed.
    m_journal.remove();
    m_lock->unlock();
    m_ownsWorkFile = false;
}

// Reads and adopts in one blocking call. Without the lock the file is not even read, since its
// edits could not be journaled.
Session::Opened Session::open(const QString &fileName, const statefile::Progress &progress)
{
    if (!m_ownsWorkFile)
        return {};
    return adopt(readState(fileName, progress));
}

Session::ReadState Session::readState(const QString &fileName, const statefile::Progress &progress)
{
    return read(fileName, progress, nullptr);
}

// Shared by a plain open (edits is null) and a recovery (edits come from the journal). Being
// static, it works on locals and its arguments, which lets it run off the session's thread. Each
// refusal returns early with a message and leaves ok unset.
Session::ReadState Session::read(const QString &fileName, const statefile::Progress &progress,
                                 const journal::Decoded *edits)
{
    ReadState read;
    read.path = fileName;
    if (!QFile::exists(fileName)) {
        read.result.message = tr("Sauvegarde introuvable\u00A0:\n%1").arg(QDir::toNativeSeparators(fileName));
        return read;
    }
    const QString refusal = statefile::openNameRefusal(fileName);
    if (!refusal.isEmpty()) {
        read.result.message = refusal;
        return read;
    }
    statefile::OpenedState opened = statefile::openState(fileName, progress);
    if (!opened.result.ok) {
        read.result = opened.result;
        return read;
    }
    // The edits go onto the layout just read from the file, before anything is normalised for
    // display. When they do not fit that layout, the whole read is refused rather than opened
    // without them.
    if (edits && !journal::applyTo(*edits, opened.layout)) {
        read.result.message = tr("Les modifications non enregistrées ne peuvent pas être récupérées\u00A0: "
                                 "le fichier %1 contient maintenant un autre jeu.")
                                  .arg(QDir::toNativeSeparators(fileName));
        return read;
    }
    // What the pages show first is stored in the form they show it (the first bag pocket's
    // rows), as part of the opened file rather than as an edit.
    const char letter = opened.layout.at(statefile::layout::kHeaderOffset + 15);
    try {
        // A throwaway GameState does the conversion, so the session's own state and history see
        // none of it. The letter was taken beforehand because the layout is moved away here.
        GameState shown;
        shown.reset(std::move(opened.layout), letter);
        bag::Pocket(shown, 0).show();
        read.layout = shown.bytes();
    } catch (const FieldError &error) {
        read.result.message = error.message();
        return read;
    }
    read.container = std::move(opened.container);
    read.languageLetter = letter;
    read.knownLanguage = opened.knownLanguage;
    read.recovered = edits != nullptr;
    read.result.ok = true;
    return read;
}

// Swaps the read state in. Both refusals are tested before the first member changes, which is what
// keeps the open state intact when the read failed.
Session::Opened Session::adopt(ReadState read)
{
    Opened outcome;
    if (!m_ownsWorkFile)
        return outcome;
    if (!read.result.ok) {
        outcome.result = read.result;
        return outcome;
    }
    // A snapshot still pending belongs to the state being replaced.
    m_snapshot->stop();
    m_workFileFailing = false;
    m_container = std::move(read.container);
    m_state.reset(std::move(read.layout), read.languageLetter);
    m_path = read.path;
    {
        // The journal is seen to below: a recovered one stays on the disk all along.
        const QScopedValueRollback adopting(m_adopting, true);
        // Changes signalled here reach stateChanged(), which would remove the journal when it
        // finds nothing unsaved. While m_adopting is true it stops after updateModified(); the
        // flag falls back at the end of this block, before the journal is dealt with.
        m_history.clear();
        if (read.recovered)
            m_history.markSaved(false);
    }
    if (read.recovered) {
        // The recovered edits are in no file yet: the journal keeps them until a save.
        m_workFileStale = true;
        // Needs the stale flag, the new state and m_path already set: it returns at once when
        // nothing is stale, and it writes the path beside the bytes.
        journalEdits();
    } else {
        // The journal of the state open before, if any, is of no use any more.
        m_workFileStale = false;
        m_journal.remove();
    }
    updateModified();
    Q_EMIT pathChanged(m_path);
    outcome.result.ok = true;
    outcome.knownLanguage = read.knownLanguage;
    return outcome;
}

// A work file that exists counts as pending even when it cannot be used; problem then says why. An
// empty problem means the journal was decoded and its state file is still there.
Session::Recovery Session::pendingRecovery() const
{
    Recovery recovery;
    if (!m_ownsWorkFile || !QFile::exists(m_work.path()))
        return recovery;
    recovery.pending = true;
    const journal::Decoded decoded = m_work.readJournal();
    recovery.statePath = decoded.statePath;
    recovery.problem = decoded.problem;
    if (recovery.problem.isEmpty() && !QFile::exists(decoded.statePath))
        recovery.problem = tr("Le fichier %1 n'existe plus\u00A0: ses modifications non enregistrées ne "
                              "peuvent pas être récupérées.")
                               .arg(QDir::toNativeSeparators(decoded.statePath));
    return recovery;
}

// Does the read and the adoption in one blocking call; a window can instead run journalReader() on
// another thread and pass the result to adopt().
Session::Opened Session::recover(const statefile::Progress &progress)
{
    // Only the copy holding the lock reads the journal: another's is no journal of its own.
    if (!m_ownsWorkFile) {
        Opened refused;
        refused.result.message = tr("Le fichier de récupération ne peut pas être lu.");
        return refused;
    }
    return adopt(journalReader()(progress));
}

Session::Reader Session::journalReader() const
{
    // Captures a copy of the work file object, not the session, so the reader does not depend on
    // the session's members. The journal is decoded when the reader runs, not when it is made.
    return [work = m_work](const statefile::Progress &progress) {
        const journal::Decoded decoded = work.readJournal();
        if (!decoded.problem.isEmpty()) {
            ReadState refused;
            refused.result.message = decoded.problem;
            return refused;
        }
        return read(decoded.statePath, progress, &decoded);
    };
}

void Session::keepJournalAside()
{
    if (!m_ownsWorkFile)
        return;
    // A write still under way has to end first, or the file could be renamed under the writer.
    m_journal.wait();
    const QString aside = m_work.path() + QStringLiteral(".illisible");
    // QFile::rename does not overwrite an existing file, so an earlier set-aside journal has to go
    // first; just the latest is kept.
    QFile::remove(aside);
    QFile::rename(m_work.path(), aside);
}

void Session::discardJournal()
{
    if (m_ownsWorkFile)
        m_journal.remove();
}

// Compares the target with the work file, its lock and its part file, because saving over one of
// them would break the journal or the lock. message is written only on a refusal.
bool Session::refusesTarget(const QString &target, QString &message) const
{
    const QString work = m_work.path();
    for (const QString &own : {work, m_work.lockPath(), m_work.partPath()}) {
        if (workfolder::isSameFile(target, own)) {
            message = tr("Enregistrement impossible\u00A0!\n%1 est un fichier de travail de l'éditeur, pas "
                         "une sauvegarde\u00A0: choisissez un autre nom.")
                          .arg(QDir::toNativeSeparators(target));
            return true;
        }
    }
    return false;
}

QString Session::describeFile() const
{
    if (!isOpen())
        return {};
    using statefile::StateContainer;
    // mid() returns fewer bytes when the layout is too short, hence the size test before back()
    // below. In a 16-byte header the title "POKEMON SAPP" fills offsets 0 to 11 and the language
    // letter is the last byte, offset 15.
    const QByteArray header = m_state.bytes().mid(statefile::layout::kHeaderOffset, statefile::layout::kHeaderSize);
    const QString game = header.startsWith("POKEMON SAPP") ? tr("Pokémon Saphir") : tr("Pokémon Rubis");
    QString language;
    switch (header.size() == statefile::layout::kHeaderSize ? header.back() : 0) {
    case 'J':
        language = tr("version japonaise");
        break;
    case 'E':
        language = tr("version anglaise");
        break;
    case 'F':
        language = tr("version française");
        break;
    case 'D':
        language = tr("version allemande");
        break;
    case 'I':
        language = tr("version italienne");
        break;
    case 'S':
        language = tr("version espagnole");
        break;
    // An unknown letter leaves language empty, and the description then uses the shorter pattern
    // without it.
    default:
        break;
    }
    QString file;
    switch (m_container.form()) {
    case StateContainer::Form::VbaM:
        file = tr("état VBA-M");
        break;
    case StateContainer::Form::MgbaRaw:
    case StateContainer::Form::MgbaPng:
        file = tr("état mGBA");
        break;
    case StateContainer::Form::RetroArch: {
        using statefile::retroarch::Core;
        const Core core = m_container.core();
        file = tr("état RetroArch, cœur %1")
                   .arg(core == Core::Mgba   ? QStringLiteral("mGBA")
                        : core == Core::VbaM ? QStringLiteral("VBA-M")
                        : core == Core::Gpsp ? QStringLiteral("gpSP")
                                             : QStringLiteral("VBA-Next"));
        break;
    }
    case StateContainer::Form::Battery:
        // The file does not name its game: say where the editor took it from.
        file = m_container.battery().ownPokemon > 0
                   ? tr("sauvegarde du jeu (jeu et langue d'après vos Pokémon)")
                   : tr("sauvegarde du jeu (jeu et langue inconnus\u00A0: Rubis, alphabet occidental)");
        // With no Pokémon to tell the language from, the header's letter is a default and must not
        // be shown as a fact.
        if (m_container.battery().ownPokemon == 0)
            language.clear();
        break;
    }
    // "Pokémon Rubis, version française · état mGBA"
    return language.isEmpty() ? tr("%1 · %2").arg(game, file) : tr("%1, %2 · %3").arg(game, language, file);
}

// The editor's own files are ruled out first, whatever their extension; the emulator's naming
// rules come second.
QString Session::saveAsRefusal(const QString &target) const
{
    QString message;
    if (refusesTarget(target, message))
        return message;
    return statefile::saveAsRefusal(emulator(), target);
}

QString Session::saveAsNotice(const QString &target) const
{
    return statefile::saveAsNotice(emulator(), target);
}

// Runs the three steps in a row on the calling thread. saveWithoutBackup is called only when the
// backup failed, and must then be callable.
statefile::Result Session::save(const QString &target, const Confirm &saveWithoutBackup,
                                const statefile::Progress &progress, bool asSaveAs)
{
    SaveJob job;
    const statefile::Result ready = prepareSave(target, asSaveAs, job);
    if (!ready.ok)
        return ready;
    Written written = writeSave(job, progress);
    // writeSave() stops at a failed backup, so the target has not been written when the question
    // is asked. A no returns a failure with an empty message.
    if (!written.backup.ok) {
        if (!saveWithoutBackup(written.backup.message))
            return {false, {}};
        // The same job runs again without its backup step, so the state saved is still the one
        // taken before the question.
        job.backUp = false;
        written = writeSave(job, progress);
    }
    return finishSave(job, written);
}

statefile::Result Session::prepareSave(const QString &target, bool asSaveAs, SaveJob &job)
{
    statefile::Result result;
    if (!isOpen())
        return result;
    if (refusesTarget(target, result.message))
        return result;
    // The first time this run overwrites a file, the file as it was is kept beside it.
    const QFileInfo info(target);
    job.target = target;
    job.asSaveAs = asSaveAs;
    // The canonical path has links resolved, so a file reached through a link and directly gets
    // one backup per run, not two. A second one would replace the original content with this run's
    // own save.
    job.backUp = info.exists() && !m_backedUp.contains(info.canonicalFilePath());
    // The journal holds the edits while the file is being replaced.
    journalEdits();
    // Bytes, container and save point are taken together and must describe the same moment:
    // finishSave() later marks this point as saved, not the state as it has become.
    job.layout = m_state.bytes();
    job.container = m_container;
    job.point = m_history.savePoint();
    result.ok = true;
    return result;
}

// Works from the job alone and reports through Written, leaving the session's records to
// finishSave().
Session::Written Session::writeSave(const SaveJob &job, const statefile::Progress &progress)
{
    Written written;
    if (job.backUp) {
        written.backup = workfolder::backUp(job.target);
        if (!written.backup.ok)
            return written;
        written.backedUp = true;
    }
    QByteArray file;
    // The whole content is built in memory before the target is touched, so a failure at this
    // stage costs the target nothing.
    written.result = job.container.save(job.layout, file, progress);
    if (!written.result.ok)
        written.result.message += tr(" Le fichier %1 n'a pas été modifié.").arg(job.target);
    else
        written.result = statefile::writeStateFile(job.target, file);
    written.file = file;
    // Resolved after the write, because canonicalFilePath() is empty for a file that does not
    // exist yet.
    written.savedPath = QFileInfo(job.target).canonicalFilePath();
    return written;
}

statefile::Result Session::finishSave(const SaveJob &job, const Written &written)
{
    // Recorded even when the write then failed: the backup already holds the original, and a retry
    // must not make it again.
    if (written.backedUp && !m_backedUp.contains(written.savedPath))
        m_backedUp.append(written.savedPath);
    if (!written.result.ok)
        return written.result;
    m_container.adoptSaved(written.file);
    // From now on the file on disk is this run's own save: a later backup would keep nothing older.
    if (!m_backedUp.contains(written.savedPath))
        m_backedUp.append(written.savedPath);
    // The path changes before the saved point does, so a journal posted from then on names the new
    // file.
    if (job.asSaveAs && job.target != m_path) {
        m_path = job.target;
        Q_EMIT pathChanged(m_path);
    }
    // If the save began after the third edit and a fourth was made during the write, the third
    // becomes the saved point and the session stays modified.
    m_history.markSaved(job.point);
    return written.result;
}

void Session::stateChanged()
{
    updateModified();
    if (!isOpen() || m_adopting)
        return;
    if (isModified()) {
        m_workFileStale = true;
        // A running timer is not restarted, so steady typing cannot put the journal off forever.
        // Edits at 0, 200 and 400 ms give one write at about 500 ms holding all three.
        if (!m_snapshot->isActive())
            m_snapshot->start();
        return;
    }
    // As its file holds it (saved, or undone back to the save): nothing to recover.
    m_snapshot->stop();
    m_workFileStale = false;
    if (m_ownsWorkFile)
        m_journal.remove();
}

// Compares with the value last announced, so modifiedChanged goes out on a real change and not at
// each edit.
void Session::updateModified()
{
    const bool modified = isModified();
    if (m_modified == modified)
        return;
    m_modified = modified;
    Q_EMIT modifiedChanged(modified);
}

// The wait also covers a write posted earlier, even when journalEdits() has nothing new to hand
// over.
void Session::flushWorkFile()
{
    journalEdits();
    m_journal.wait();
}

void Session::journalEdits()
{
    m_snapshot->stop();
    if (!m_workFileStale || !m_ownsWorkFile || !isOpen())
        return;
    m_journal.post(m_state.bytes(), m_path);
    // Cleared when the bytes are handed over, not when they are on disk; journalWritten() sets it
    // again if the write fails.
    m_workFileStale = false;
}

void Session::journalWritten(bool ok, const QString &message)
{
    if (ok) {
        m_workFileFailing = false;
        return;
    }
    // The edits stay in memory; the next edit tries again.
    if (isModified())
        m_workFileStale = true;
    // The flag holds back repeated messages while writes keep failing. A successful write or a
    // newly adopted state clears it, so the next failure is announced again.
    if (!m_workFileFailing) {
        m_workFileFailing = true;
        Q_EMIT workFileFailed(message);
    }
}

QStringList Session::recentFiles()
{
    // Cut on reading too, so a longer list in the settings still yields at most kRecentCount
    // entries.
    return QSettings().value(kRecentKey).toStringList().mid(0, kRecentCount);
}

void Session::rememberRecent(const QString &fileName)
{
    // Made absolute so that the same file opened by a relative path does not appear twice.
    // Remembering B in the list A, B, C gives B, A, C.
    const QString path = QFileInfo(fileName).absoluteFilePath();
    const QStringList before = recentFiles();
    QStringList files = before;
    files.removeAll(path);
    files.prepend(path);
    // Reopening the newest file changes nothing: the settings file is not rewritten.
    if (files != before)
        storeRecentFiles(files);
}

// The index counts in the list as the settings hold it now; one out of range is ignored.
void Session::forgetRecent(int index)
{
    QStringList files = recentFiles();
    if (index < 0 || index >= files.size())
        return;
    files.removeAt(index);
    storeRecentFiles(files);
}

} // namespace orvelink

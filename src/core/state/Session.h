#pragma once

#include "core/state/EditHistory.h"
#include "core/state/GameState.h"
#include "core/state/Journal.h"
#include "core/state/StateContainer.h"
#include "core/state/WorkFile.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class QLockFile;
class QTimer;

namespace orvelink {

// The editing session: which state file is open, its state in memory, whether it holds unsaved
// edits, and the rules of opening and saving (the refused targets, the one backup per run, the
// emulator a state belongs to, the recent files). It decides; the main window shows and asks.
class Session : public QObject
{
    Q_OBJECT

public:
    // The work file "save.tmp" and its lock live in workFolder.
    explicit Session(const QString &workFolder, QObject *parent = nullptr);
    ~Session() override;

    GameState &state() { return m_state; }
    const GameState &state() const { return m_state; }
    EditHistory &history() { return m_history; }
    const WorkFile &workFile() const { return m_work; }

    // Takes the work file for this copy of the program. Empty when it is ours; otherwise the
    // French message that says why not (another copy holds it, or its folder cannot hold it).
    QString claimWorkFile();
    bool ownsWorkFile() const { return m_ownsWorkFile; }
    // Removes the work file and lets the lock go (the program is closing).
    void release();

    bool isOpen() const { return m_state.isOpen(); }
    const QString &path() const { return m_path; }
    statefile::Emulator emulator() const { return m_container.emulator(); }
    // Whether the open file keeps a region of the game's memory (a battery save does not keep
    // what only lives in the running game); what it does not keep is never written.
    bool keeps(Region region) const { return m_container.keeps(region); }
    // What is open, for the player: the game, its language and the kind of file
    // ("Pokémon Rubis, version française · sauvegarde du jeu"). Empty when nothing is open.
    QString describeFile() const;
    // The open file's form and the bytes it keeps (read-only: saves go through save()).
    const statefile::StateContainer &container() const { return m_container; }
    // Unsaved edits: the state is not as its file holds it (undoing back to the save clears it).
    bool isModified() const { return !m_history.isAtSavedPoint(); }

    struct Opened
    {
        statefile::Result result;   // a refusal's message names the file
        bool knownLanguage = false; // false: the player is warned, the state loads all the same
    };
    // Reads, checks and holds a state file. A refusal leaves the open state, its file and its
    // unsaved edits as they were.
    Opened open(const QString &fileName, const statefile::Progress &progress = {});

    // open() and recover() in two halves, so that a window reads off its own thread: the read
    // touches nothing of the session, adopt() holds what was read.
    struct ReadState
    {
        statefile::Result result; // a refusal's message names the file
        QString path;
        statefile::StateContainer container;
        QByteArray layout; // what the pages show first already in its shown form
        char languageLetter = 0;
        bool knownLanguage = false;
        bool recovered = false; // the layout holds a journal's edits, which no file has yet
    };
    // Reads and checks a state file. Any thread.
    static ReadState readState(const QString &fileName, const statefile::Progress &progress = {});
    // What reads the journal the work file holds and the state file it names, with its edits.
    // It holds nothing of the session, so it runs on any thread.
    using Reader = std::function<ReadState(const statefile::Progress &progress)>;
    Reader journalReader() const;
    // Holds what was read, on the session's thread. A refusal leaves the open state, its file
    // and its unsaved edits as they were.
    Opened adopt(ReadState read);

    // The journal a run that did not end left in the work file (checked once this copy holds
    // the lock): which file its edits belong to, or the French sentence that says why they
    // cannot be given back (damaged, of another version, its file gone).
    struct Recovery
    {
        bool pending = false;
        QString statePath;
        QString problem;
    };
    Recovery pendingRecovery() const;
    // Opens the journal's file with its edits, marked modified: nothing is written to the file
    // until the player saves. A refusal leaves the journal where it is.
    Opened recover(const statefile::Progress &progress = {});
    // Removes the journal (the player does not want its edits).
    void discardJournal();
    // Keeps a journal that cannot be used beside the work file ("save.tmp.illisible"), out of
    // the way of the next one.
    void keepJournalAside();

    // The refusal of a save-as target (the work file, another emulator's extension), or empty.
    QString saveAsRefusal(const QString &target) const;
    // The reminder given before saving under a name without a state extension, or empty.
    QString saveAsNotice(const QString &target) const;

    // Asked when the backup of the file about to be overwritten failed (its message given):
    // true saves all the same.
    using Confirm = std::function<bool(const QString &message)>;
    // Writes the state into target in its own emulator's form, keeping target's previous
    // content as "<name>.bak" the first time this run overwrites it. A failed save leaves the
    // target untouched. With asSaveAs, a saved target becomes the open file.
    statefile::Result save(const QString &target, const Confirm &saveWithoutBackup,
                           const statefile::Progress &progress = {}, bool asSaveAs = false);

    // save() in three steps, so that a window writes off its own thread while the player edits
    // on: the state is taken as it is when the save starts, and edits made meanwhile go into
    // the next save.
    struct SaveJob
    {
        QString target;
        bool asSaveAs = false;
        bool backUp = false; // the target's content is kept as "<name>.bak" first
        QByteArray layout;   // the state as this save holds it
        statefile::StateContainer container;
        EditHistory::SavePoint point;
    };
    // Checks target and takes the state as it is now, on the session's thread. A refusal says
    // why (with an empty message when nothing is open).
    statefile::Result prepareSave(const QString &target, bool asSaveAs, SaveJob &job);
    struct Written
    {
        statefile::Result backup{true, {}}; // when it failed, nothing else was tried
        bool backedUp = false;
        statefile::Result result; // the state file's write
        QString savedPath;        // the target with its links resolved, once it exists
        QByteArray file;          // the bytes written, which the container adopts
    };
    // The backup if the job asks for it, then the state file's content and its atomic write.
    // Any thread.
    static Written writeSave(const SaveJob &job, const statefile::Progress &progress = {});
    // Records what was written, on the session's thread: the backup made, the open file a save
    // as names, the saved point. Returns the write's outcome.
    statefile::Result finishSave(const SaveJob &job, const Written &written);

    // The last files opened, newest first; remembering one that is already first writes nothing.
    static QStringList recentFiles();
    static void rememberRecent(const QString &fileName);
    static void forgetRecent(int index);
    static constexpr int kRecentCount = 5;

    // Writes the journal now if edits are not in it yet, and returns once it is on the disk.
    void flushWorkFile();
    // Hands the journal to its writer now if edits are not in it yet (a moment after an edit,
    // the session does it itself); the window does not wait for the disk.
    void journalEdits();

Q_SIGNALS:
    void modifiedChanged(bool modified);
    // The open file changed (opened, saved under another name, closed).
    void pathChanged(const QString &path);
    // The journal could not be written (said once until a write succeeds again); message says
    // why, in French. Editing goes on; the next edit tries again.
    void workFileFailed(const QString &message);

private:
    static ReadState read(const QString &fileName, const statefile::Progress &progress, const journal::Decoded *edits);
    void stateChanged();
    void updateModified();
    void journalWritten(bool ok, const QString &message);
    bool refusesTarget(const QString &target, QString &message) const;

    GameState m_state;
    EditHistory m_history{m_state};
    WorkFile m_work;
    JournalWriter m_journal{m_work};
    std::unique_ptr<QLockFile> m_lock;
    bool m_ownsWorkFile = false;
    statefile::StateContainer m_container;
    QString m_path;
    bool m_modified = false; // as last announced
    QStringList m_backedUp;  // state files already kept as .bak this run
    QTimer *m_snapshot = nullptr;
    bool m_workFileStale = false;
    bool m_workFileFailing = false; // said once until a write succeeds again
    bool m_adopting = false;        // a state just read is taking the open one's place
};

} // namespace orvelink

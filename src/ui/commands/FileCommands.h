#pragma once

#include "core/state/Session.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <deque>
#include <functional>

class QMainWindow;
class QProgressBar;
class QTimer;

namespace orvelink {

class Editor;
class RecentFilesMenu;
class StatusLine;

// What the file menu's commands ask and show around the session: the unsaved-edits question,
// the file dialogs, the progress, the messages and the recent files. The session decides.
//
// Files are read, inflated, deflated and written on a worker thread while the window paints and
// takes edits; the questions are asked on the window's thread, between those steps, never while
// one runs. One command runs at a time: while one is under way the menu's file commands are off,
// and a file handed over meanwhile (dropped, from another copy, recent) waits for it to end.
class FileCommands : public QObject
{
    Q_OBJECT

public:
    FileCommands(Editor &editor, QMainWindow *window, StatusLine *status, RecentFilesMenu *recent);
    ~FileCommands() override; // lets the file being read or written end

    // An open or a save is under way.
    bool isBusy() const { return m_busy; }

    // Whether the window may close now. Unsaved edits are asked about first: "Enregistrer" closes
    // the window once the save is written. A command under way is waited for: the window closes
    // once it has ended, unless a save failed.
    bool mayClose();

    void openChosen(); // the question, then the open dialog
    // The checks and the open, once a name is known. One named while a command is under way
    // waits for it, and asks about unsaved edits then, as a dropped one does.
    void open(const QString &fileName);
    void openDropped(const QString &fileName); // the question, then the open
    void openRecent(int index);
    void revert();                        // the discard question, then the open file again
    void save();                          // over the open file
    void saveAsChosen();                  // the save dialog, then saveAs
    void saveAs(const QString &fileName); // the checks, then the save
    // The edits of a run that did not end, offered back once the window shows.
    void offerRecovery();

protected:
    // A state file dropped on the window opens as "&Ouvrir" would.
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    // A state file was opened: the window shows it (a reverted one where the player was).
    void opened(bool reverted);
    // A command began reading or writing, or has ended.
    void busy(bool busy);

private:
    enum class Opening { Named, Reverted, Recovered };
    using Then = std::function<void()>;

    // Asks what becomes of unsaved edits before they would be lost; then runs once they are
    // settled (saved, or given up), never when the player cancels or the save failed.
    void settleUnsavedEdits(Then then);
    void openRecentFile(const QString &path);
    void read(Session::Reader reader, Opening how);
    void saveTo(const QString &target, bool asSaveAs, Then then = {});
    void write(const Session::SaveJob &job, Then then);
    void wrote(Session::SaveJob job, const Session::Written &written, Then then);
    // Runs work on the worker thread, showing label and its progress, then done with its result
    // on the window's thread.
    template <typename Result>
    void onWorker(const QString &label, std::function<Result(const statefile::Progress &)> work,
                  std::function<void(Result)> done);
    void workEnded();

    Editor &m_editor;
    QMainWindow *m_window;
    StatusLine *m_status;
    RecentFilesMenu *m_recent;
    QProgressBar *m_progress;
    QTimer *m_progressDelay;
    QThreadPool m_worker; // one thread: one file at a time
    bool m_busy = false;
    bool m_working = false;       // a step runs on the worker
    bool m_saveFailed = false;    // in the command under way
    bool m_closeWhenDone = false; // the window was closed while a command was under way
    Then m_then;                  // the command's next step, once the worker's has ended well
    std::deque<Then> m_waiting;   // the requests that came while the command was under way
};

} // namespace orvelink

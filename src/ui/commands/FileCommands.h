#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace orvelink {

class Editor;
class RecentFilesMenu;
class StatusLine;

// What the file menu's commands ask and show around the session: the unsaved-edits question,
// the file dialogs, the progress, the messages and the recent files. The session decides.
class FileCommands : public QObject
{
    Q_OBJECT

public:
    FileCommands(Editor &editor, QWidget *window, StatusLine *status, RecentFilesMenu *recent);

    // Asks what becomes of unsaved edits before they would be lost; false when the player
    // cancels or the save they asked for failed.
    bool settleUnsavedEdits();

    void openChosen();                         // the question, then the open dialog
    void open(const QString &fileName);        // the checks and the open, once a name is known
    void openDropped(const QString &fileName); // the question, then the open
    void openRecent(int index);
    void revert();                        // the discard question, then the open file again
    void save();                          // over the open file
    void saveAsChosen();                  // the save dialog, then saveAs
    void saveAs(const QString &fileName); // the checks, then the save
    // Saves the state into target; true when the state file was written.
    bool saveTo(const QString &target, bool asSaveAs);

protected:
    // A state file dropped on the window opens as "&Ouvrir" would.
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void opened(); // a state file was opened: the window shows it
    void busy(bool saving);

private:
    Editor &m_editor;
    QWidget *m_window;
    StatusLine *m_status;
    RecentFilesMenu *m_recent;
};

} // namespace orvelink

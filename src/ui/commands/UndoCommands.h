#pragma once

#include "core/state/EditHistory.h"

#include <QObject>
#include <QPointer>

class QAction;

namespace orvelink {

class PageBook;

// "Annuler" and "Rétablir": the menu entries named after the step they would undo or do again,
// the step undone or done again shown where it was made (its page, the thing it changed, the
// control that made it), and the window's Ctrl+Z taken from the boxes' own typing undo.
class UndoCommands : public QObject
{
    Q_OBJECT

public:
    UndoCommands(EditHistory &history, QAction *undo, QAction *redo, PageBook *book);

    void undo();
    void redo();
    // The actions' captions, with the names of the steps they would undo and do again.
    void updateActions();

Q_SIGNALS:
    // What was undone or done again, for the status line ("Annulé\u00A0: Argent").
    void done(const QString &what);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show(const EditHistory::Undone &undone);

    EditHistory &m_history;
    QAction *m_undo;
    QAction *m_redo;
    PageBook *m_book;
    QPointer<QWidget> m_lastActedOn; // what the player's last key, click or wheel went to
    bool m_lastWasKey = false;
};

} // namespace orvelink

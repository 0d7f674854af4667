#include "ui/commands/UndoCommands.h"

#include "ui/binding/Controls.h"
#include "ui/binding/Page.h"
#include "ui/widgets/PageBook.h"
#include "ui/widgets/SpinEdit.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>

namespace orvelink {

UndoCommands::UndoCommands(EditHistory &history, QAction *undo, QAction *redo, PageBook *book)
    : QObject(book), m_history(history), m_undo(undo), m_redo(redo), m_book(book)
{
    m_redo->setShortcuts({Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z});
    connect(m_undo, &QAction::triggered, this, &UndoCommands::undo);
    connect(m_redo, &QAction::triggered, this, &UndoCommands::redo);
    connect(&m_history, &EditHistory::changed, this, &UndoCommands::updateActions);
    updateActions();

    // An edit no step was opened for (a page's own handler) is named after the control the
    // player acted on last; typing on in one box adds to its step until the box is left.
    QWidget *window = book->window();
    m_history.setTurnStepNamer([this, window] {
        QWidget *acted = m_lastActedOn ? m_lastActedOn.data() : QApplication::focusWidget();
        QWidget *control = declaredControlOf(acted);
        if (!control || control->window() != window)
            return EditHistory::TurnStep{QCoreApplication::translate("Controls", "modification"), {}, {}};
        const bool typing = m_lastWasKey && qobject_cast<QAbstractSpinBox *>(control);
        return EditHistory::TurnStep{editNameAround(control), control->objectName(),
                                     typing ? control->objectName() : QString()};
    });
    qApp->installEventFilter(this);
}

void UndoCommands::updateActions()
{
    m_undo->setEnabled(m_history.canUndo());
    m_undo->setText(m_history.canUndo() ? tr("&Annuler\u00A0: %1").arg(m_history.undoName()) : tr("&Annuler"));
    m_redo->setEnabled(m_history.canRedo());
    m_redo->setText(m_history.canRedo() ? tr("&Rétablir\u00A0: %1").arg(m_history.redoName()) : tr("&Rétablir"));
}

void UndoCommands::undo()
{
    SpinEdit::finishTyping();
    if (!m_history.canUndo())
        return;
    const QString name = m_history.undoName();
    show(m_history.undo());
    Q_EMIT done(tr("Annulé\u00A0: %1").arg(name));
}

void UndoCommands::redo()
{
    SpinEdit::finishTyping();
    if (!m_history.canRedo())
        return;
    const QString name = m_history.redoName();
    show(m_history.redo());
    Q_EMIT done(tr("Rétabli\u00A0: %1").arg(name));
}

void UndoCommands::show(const EditHistory::Undone &undone)
{
    // Every built page that shows one of several things in turn brings the changed one into
    // view (the Pokémon page takes the record the bytes belong to); the first of them comes to
    // the front, then the page of the control that made the edit, and that control.
    QWidget *front = nullptr;
    for (QWidget *built : m_book->builtPages()) {
        auto *page = qobject_cast<Page *>(built);
        if (page && undone.offset >= 0 && page->reveal(undone.offset, undone.length) && !front)
            front = page;
    }
    if (front)
        m_book->setCurrentWidget(front);
    QWidget *control = undone.where.isEmpty() ? nullptr : m_book->findChild<QWidget *>(undone.where);
    if (!control)
        return;
    for (QWidget *page : m_book->builtPages()) {
        if (page->isAncestorOf(control))
            m_book->setCurrentWidget(page);
    }
    if (control->isEnabled() && control->focusPolicy() != Qt::NoFocus)
        control->setFocus(Qt::OtherFocusReason);
}

bool UndoCommands::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == m_book->window()) {
            m_lastActedOn = static_cast<QWidget *>(watched);
            m_lastWasKey = event->type() == QEvent::KeyPress;
        }
        break;
    case QEvent::FocusOut:
        // Leaving a box ends what typing adds to its step.
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == m_book->window())
            m_history.seal();
        break;
    default:
        break;
    }
    // Ctrl+Z and its kin undo the player's edits, not the typing of the box in use: the boxes'
    // own undo would come back as one more edit.
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == m_book->window()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_Y))
            return true;
    }
    return false;
}

} // namespace orvelink

#pragma once

#include "support/StateFixture.h"
#include "ui/TForm1.h"
#include "ui/commands/Dialogs.h"

#include <QDeadlineTimer>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include <memory>
#include <utility>

// Dialogs answered by the test: messages are recorded, questions answered from queues.
class FakeDialogs : public orvelink::Dialogs
{
public:
    struct Message
    {
        Kind kind;
        QString text;
        Button button;
    };

    QList<Message> messages;
    QStringList textAnswers;  // answers of getText, in order; empty queue = Cancel
    QStringList textPrompts;  // prompts getText was asked with
    QStringList textCaptions; // and its window titles
    QString openAnswer;       // file chosen in the open dialog (empty = cancelled)
    QString saveAnswer;       // file chosen in the save dialog (empty = cancelled)

    void message(Kind kind, const QString &text, Button button) override { messages.append({kind, text, button}); }
    QString getText(const QString &caption, const QString &prompt, const QString &initial) override
    {
        textCaptions.append(caption);
        textPrompts.append(prompt);
        return textAnswers.isEmpty() ? initial : textAnswers.takeFirst();
    }
    // The list choice: the items it offered and the entry preselected, and the answers in order
    // (an index, -1 for Cancel; an empty queue answers Cancel).
    QList<QStringList> choiceItems;
    QList<int> choiceCurrents;
    QList<int> choiceAnswers;
    int chooseItem(const QString &caption, const QString &prompt, const QStringList &items, int current) override
    {
        Q_UNUSED(caption);
        Q_UNUSED(prompt);
        choiceItems.append(items);
        choiceCurrents.append(current);
        return choiceAnswers.isEmpty() ? -1 : choiceAnswers.takeFirst();
    }
    QString openStateFile() override { return openAnswer; }
    QString saveStateFile(const QString &currentPath, orvelink::statefile::Emulator emulator) override
    {
        saveAsked = {currentPath, emulator};
        return saveAnswer;
    }
    std::pair<QString, orvelink::statefile::Emulator> saveAsked; // what the save dialog was opened with

    // The unsaved-edits question: the file names it was asked about, and the answers to give
    // in order (an empty queue answers "Ne pas enregistrer", as if no question were asked).
    QStringList saveChangesAsked;
    QList<SaveChanges> saveChangesAnswers;
    SaveChanges askSaveChanges(const QString &fileName) override
    {
        saveChangesAsked.append(fileName);
        return saveChangesAnswers.isEmpty() ? SaveChanges::Discard : saveChangesAnswers.takeFirst();
    }

    // The question before "Dernière version" throws edits away: the file names it was asked
    // about, and the answers in order (true for Abandonner; an empty queue answers Abandonner,
    // as if no question were asked).
    // The recovery question: the file names it was asked about, and the answers in order (an
    // empty queue answers Ignorer).
    QStringList recoverAsked;
    QList<bool> recoverAnswers;
    bool askRecover(const QString &fileName) override
    {
        recoverAsked.append(fileName);
        return !recoverAnswers.isEmpty() && recoverAnswers.takeFirst();
    }

    QStringList discardChangesAsked;
    QList<bool> discardChangesAnswers;
    bool askDiscardChanges(const QString &fileName) override
    {
        discardChangesAsked.append(fileName);
        return discardChangesAnswers.isEmpty() || discardChangesAnswers.takeFirst();
    }

    // Yes/no questions: their texts, and the answers in order (an empty queue answers no).
    QStringList questions;
    QList<bool> questionAnswers;
    bool ask(Kind kind, const QString &text) override
    {
        Q_UNUSED(kind);
        questions.append(text);
        return !questionAnswers.isEmpty() && questionAnswers.takeFirst();
    }

    QString pk3OpenAnswer;   // file chosen in the .pk3 open dialog (empty = cancelled)
    QString pk3SaveAnswer;   // file chosen in the .pk3 save dialog (empty = cancelled)
    QString pk3SaveProposed; // the file name the .pk3 save dialog proposed
    QString openPk3File() override { return pk3OpenAnswer; }
    QString savePk3File(const QString &proposed) override
    {
        pk3SaveProposed = proposed;
        return pk3SaveAnswer;
    }

    QString lastText() const { return messages.isEmpty() ? QString() : messages.constLast().text; }
};

class QComboBox;
class QListWidget;
class QSpinBox;

// Types text into a spin edit as the player does, replacing what it shows.
void typeInto(QSpinBox *spin, const QString &text);

// Chooses an entry of a combo box as the player does: the box shows it and reports the choice
// (which a program assignment does not). By text, a missing entry fails the test.
void chooseEntry(QComboBox *box, int index);
void chooseEntry(QComboBox *box, const QString &text);

// Selects entries of a list box in place of its selection, one per text (a text given twice
// selects two entries that read it); an entry missing fails the test.
void selectEntries(QListWidget *list, const QStringList &texts);

// A control's caption, as a player or a screen reader takes it: its accessible name, else a
// check box's own text, the label it is the buddy of, or the label just left of it on its line
// (of a name's button: of its name box); without "&", the closing ":" or "." and what follows
// " (". Empty when nothing names it.
QString captionOf(QWidget *control);

// The modal window that holds window (takes its mouse and keys), or null when the player can use it.
QWidget *modalHolding(const QWidget *window);

// A left click at pos of widget delivered the way the window system delivers it, through its
// window: a window held by a modal one never receives it. The window must be shown.
void clickThroughWindow(QWidget *widget, const QPoint &pos);

// Answers the next modal window the code under test opens, as the player would: answer runs
// once that window is up. The wait is bounded and nothing can hang the test: a window the
// answer left open, or one that came after the wait, is closed at once and the problem kept for
// the test to report (problem() is empty when the answer went as planned). One at a time: it
// closes every later modal window too.
class ModalAnswer : public QObject
{
public:
    explicit ModalAnswer(std::function<void(QWidget *)> answer, int waitMs = 5000);

    bool answered() const { return m_answered; }
    const QString &problem() const { return m_problem; }

private:
    void look();

    std::function<void(QWidget *)> m_answer;
    QTimer m_poll;
    QDeadlineTimer m_deadline;
    QPointer<QWidget> m_answeredWindow;
    bool m_answered = false;
    QString m_problem;
};

// Lets the file commands end what they are doing (an open, a save, and what follows them: a
// close, an open waiting for a save), the window's events going on meanwhile; a command that has
// not ended after a long while fails the test.
void waitForFiles(const TForm1 &form);

// The real main window with its work file in a temporary directory and its dialogs faked.
class UiHarness
{
public:
    // Where the data directory and the help file are: beside the tests' executable, as shipped,
    // or in the temporary directory, which the test fills.
    enum class ProgramFiles { Shipped, Own };

    explicit UiHarness(ProgramFiles files = ProgramFiles::Shipped);

    QTemporaryDir dir;
    std::unique_ptr<orvelink::EditorContext> context; // outlives the window
    std::unique_ptr<TForm1> form;
    FakeDialogs *dialogs = nullptr; // owned by the form

    // Writes the fixture as a gzip state file in the temporary directory and opens it through
    // "Ouvrir"; returns the state file's path.
    QString open(const StateFixture &fixture, const QString &name = QStringLiteral("state.sgm"));
    // The same with a file's bytes as they are (any emulator's form).
    QString openFile(const QByteArray &file, const QString &name);
    // waitForFiles() for this harness's window.
    void waitForFiles() const { ::waitForFiles(*form); }

    QString workPath() const;
    // The open state in memory, in the editor's layout.
    QByteArray stateBytes() const;
    // An edit of the open state's bytes at a layout offset, as a page would make it.
    void editState(qint64 offset, const QByteArray &bytes) const;

    // A control by objectName; a missing or mistyped name ends the test with a clear message.
    template <typename T> T *control(const QString &name) const
    {
        T *found = form->findChild<T *>(name);
        if (!found)
            qFatal("no control named %s of the expected type", qPrintable(name));
        return found;
    }
};

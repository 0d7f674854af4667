/*
 * Drives the main window for tests as a user would and waits for what that sets off. The harness
 * keeps files and settings in its own folder, builds the form on its context and replaces the
 * dialogs with fakes; opening a fixture writes it there, clicks the open command and waits for the
 * file commands to finish. The free functions type, choose, select and click, or find the caption
 * a user reads beside a control. A failed QVERIFY leaves only the helper it stands in, so the
 * calling test runs on.
 */
#include "support/UiHarness.h"

#include "ui/commands/FileCommands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QWindow>

#include <algorithm>
#include <climits>

void typeInto(QSpinBox *spin, const QString &text)
{
    auto *edit = spin->findChild<QLineEdit *>();
    QVERIFY(edit);
    // With everything selected, the first key replaces the old text instead of adding to it.
    edit->selectAll();
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClicks(edit, QString(c));
            continue;
        }
        // QTest types ASCII only: a keyboard layout's other characters arrive as the text of a key.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QApplication::sendEvent(edit, &release);
    }
}

void chooseEntry(QComboBox *box, int index)
{
    QVERIFY(box);
    box->setCurrentIndex(index);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is sent by hand,
    // even when the index was already current.
    Q_EMIT box->activated(index);
}

void chooseEntry(QComboBox *box, const QString &text)
{
    QVERIFY(box);
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(QStringLiteral("%1 has no entry %2").arg(box->objectName(), text)));
    chooseEntry(box, index);
}

// Takes the first matching row not yet selected, so a text given twice selects two rows of that
// name. The list must allow multiple selection, or each row replaces the one before.
void selectEntries(QListWidget *list, const QStringList &texts)
{
    QVERIFY(list);
    list->clearSelection();
    for (const QString &text : texts) {
        const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
        const auto next =
            std::find_if(found.begin(), found.end(), [](const QListWidgetItem *item) { return !item->isSelected(); });
        QVERIFY2(next != found.end(),
                 qPrintable(QStringLiteral("%1: no more entries %2").arg(list->objectName(), text)));
        (*next)->setSelected(true);
    }
}

// Tries the accessible name, then a check box's or radio button's own text, then a buddy label,
// and last the nearest label to the left on the same line. Returns an empty string when none fits.
QString captionOf(QWidget *control)
{
    // Loops because endings combine: "&Nom :" loses the ampersand, then the colon, then the space,
    // leaving "Nom".
    const auto clean = [](QString text) {
        text.remove(QLatin1Char('&'));
        text = text.trimmed();
        while (text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0x00A0)) || text.endsWith(QLatin1Char(' ')) ||
               text.endsWith(QLatin1Char('~')))
            text.chop(1);
        return text;
    };
    // Cut at what explains it: "Île du Sud activée (Passe Eon requis)." names "Île du Sud activée".
    const auto name = [&clean](QString text) {
        const qsizetype aside = text.indexOf(QStringLiteral(" ("));
        if (aside > 0)
            text.truncate(aside);
        text = clean(text);
        while (text.endsWith(QLatin1Char('.')))
            text.chop(1);
        return text;
    };
    if (!control->accessibleName().isEmpty())
        return clean(control->accessibleName());
    if (auto *box = qobject_cast<QAbstractButton *>(control); box && !qobject_cast<QPushButton *>(control))
        return name(box->text());
    QWidget *named = control;
    // A name's "..." button is captioned by its name box, which stands just left of it.
    if (qobject_cast<QPushButton *>(control)) {
        // Only edits with the button's own parent count, so their geometries share one coordinate
        // system; the one reaching furthest right wins.
        QWidget *nearest = nullptr;
        for (auto *edit : control->window()->findChildren<QLineEdit *>()) {
            if (!edit->isVisibleTo(control->window()) || edit->parentWidget() != control->parentWidget())
                continue;
            const QRect r = edit->geometry();
            if (qAbs(r.center().y() - control->geometry().center().y()) <= 4 && r.right() <= control->x() &&
                (!nearest || r.right() > nearest->geometry().right()))
                nearest = edit;
        }
        if (nearest)
            named = nearest;
    }
    QWidget *window = named->window();
    for (auto *label : window->findChildren<QLabel *>()) {
        if (label->buddy() == named)
            return name(label->text());
    }
    // Labels and control may have different parents, so positions are compared in window
    // coordinates.
    const QRect at(named->mapTo(window, QPoint(0, 0)), named->size());
    QLabel *best = nullptr;
    int bestRight = INT_MIN;
    for (auto *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QRect r(label->mapTo(window, QPoint(0, 0)), label->size());
        // A label fits when its vertical centre lies within the control's height and it ends at
        // most 2 pixels past the control's left edge. For a control at x = 100, a label ending at
        // 98 beats one ending at 60, and one ending at 103 is out.
        const bool sameLine = r.center().y() >= at.top() && r.center().y() <= at.bottom();
        if (sameLine && r.right() <= at.left() + 2 && r.right() > bestRight) {
            // Nothing else stands between the label and the control.
            bool between = false;
            // Containers of either widget, the control's own children and other labels do not
            // count as standing between.
            for (QWidget *other : window->findChildren<QWidget *>()) {
                if (other == named || other == label || !other->isVisibleTo(window) || other->isAncestorOf(named) ||
                    named->isAncestorOf(other) || other->isAncestorOf(label) || qobject_cast<QLabel *>(other))
                    continue;
                const QRect o(other->mapTo(window, QPoint(0, 0)), other->size());
                if (o.left() >= r.right() && o.right() <= at.left() && o.center().y() >= at.top() &&
                    o.center().y() <= at.bottom())
                    between = true;
            }
            if (!between) {
                best = label;
                bestRight = r.right();
            }
        }
    }
    return best ? name(best->text()) : QString();
}

// Returns the modal window that blocks input to window, or null when there is none, when it is
// window itself, or when it is modal to other windows only.
QWidget *modalHolding(const QWidget *window)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || modal == window)
        return nullptr;
    if (modal->windowModality() == Qt::ApplicationModal)
        return modal;
    // Window-modal: it holds the windows it stands over, its parent window and the parent's own.
    for (const QWidget *above = modal->parentWidget(); above; above = above->parentWidget()) {
        if (above->window() == window->window())
            return modal;
    }
    return nullptr;
}

// The click goes to the native window rather than straight to the widget, so Qt itself picks the
// receiver: a widget covering the spot gets it, and a modal window can block it.
void clickThroughWindow(QWidget *widget, const QPoint &pos)
{
    QWindow *window = widget->window()->windowHandle();
    QVERIFY2(window && window->isVisible(), "the window must be shown");
    QTest::mouseClick(window, Qt::LeftButton, {}, widget->mapTo(widget->window(), pos));
}

// Create this before the call that opens the modal window: that call blocks, and the timer then
// ticks inside the window's own event loop.
ModalAnswer::ModalAnswer(std::function<void(QWidget *)> answer, int waitMs)
    : m_answer(std::move(answer)), m_deadline(waitMs)
{
    m_poll.setInterval(10);
    connect(&m_poll, &QTimer::timeout, this, &ModalAnswer::look);
    m_poll.start();
}

void ModalAnswer::look()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
        if (!m_answered && m_deadline.hasExpired() && m_problem.isEmpty())
            m_problem = QStringLiteral("no modal window came up to answer");
        return;
    }
    QString problem;
    if (!m_answered && !m_deadline.hasExpired()) {
        // Set before the answer runs, since an answer that starts an event loop lets this timer
        // tick again and would otherwise be called twice.
        m_answered = true;
        m_answeredWindow = modal;
        m_answer(modal);
        return; // looked at again at the next tick: the answer must have closed it
    }
    if (m_answered && modal == m_answeredWindow)
        problem = QStringLiteral("the answer left %1 open").arg(modal->metaObject()->className());
    else
        problem = QStringLiteral("%1 came up unanswered").arg(modal->metaObject()->className());
    // Keeps the first problem; later ones are often its consequences. The window is closed in any
    // case, so that the blocked call returns and the test can go on.
    if (m_problem.isEmpty())
        m_problem = problem;
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
    else
        modal->close();
}

void waitForFiles(const TForm1 &form)
{
    const auto *files = form.findChild<orvelink::FileCommands *>();
    QVERIFY2(files, "the window has no file commands");
    // One limit of 30 seconds for all passes together, not for each command.
    const QDeadlineTimer deadline(30000);
    // A command's end can start the next one (the open that waited for a save): waited for too.
    while (files->isBusy() && !deadline.hasExpired()) {
        QEventLoop loop;
        QObject::connect(files, &orvelink::FileCommands::busy, &loop, [&loop](bool busy) {
            if (!busy)
                loop.quit();
        });
        QTimer::singleShot(int(deadline.remainingTime()), &loop, &QEventLoop::quit);
        loop.exec();
    }
    QVERIFY2(!files->isBusy(), "the file commands did not end");
}

namespace {

// The user's settings of this harness's run are kept in its own folder: a test starts with
// none and never touches the user's own.
QString withOwnSettings(const QString &dir)
{
    // setPath holds for the whole process and affects only QSettings objects made afterwards, so
    // this runs while the context's arguments are evaluated, before context and form exist.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir + QStringLiteral("/settings"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir + QStringLiteral("/settings"));
    return dir;
}

} // namespace

UiHarness::UiHarness(ProgramFiles files)
    : context(std::make_unique<orvelink::EditorContext>(withOwnSettings(dir.path()),
                                                        files == ProgramFiles::Own ? dir.path() : QString())),
      form(std::make_unique<TForm1>(*context))
{
    auto fake = std::make_unique<FakeDialogs>();
    // The form takes ownership below; this plain pointer lets tests set answers.
    dialogs = fake.get();
    form->setDialogs(std::move(fake));
    // Tests reach every page's controls; the pages' own building on first show is tested apart.
    form->Tabs->buildAll();
}

QString UiHarness::open(const StateFixture &fixture, const QString &name)
{
    return openFile(StateFixture::gzip(fixture.bytes), name);
}

// The answer must be in place before the click that asks for it. The first wait lets an earlier
// command end, the second lets this open end before the path is returned.
QString UiHarness::openFile(const QByteArray &file, const QString &name)
{
    const QString path = dir.filePath(name);
    StateFixture::writeFile(path, file);
    dialogs->openAnswer = path;
    waitForFiles();
    form->Ouvrir1Click();
    waitForFiles();
    return path;
}

QString UiHarness::workPath() const
{
    return form->editor().session.workFile().path();
}

QByteArray UiHarness::stateBytes() const
{
    return form->editor().state.bytes();
}

void UiHarness::editState(qint64 offset, const QByteArray &bytes) const
{
    // Any region will do: the offset is counted from the start of the layout.
    orvelink::GameState &state = form->editor().state;
    // The region's start is subtracted because write counts from it: with a start of 185475,
    // offset 188835 becomes 3360.
    state.write(orvelink::Region::SaveBlock2, offset - state.regionStart(orvelink::Region::SaveBlock2), bytes);
}

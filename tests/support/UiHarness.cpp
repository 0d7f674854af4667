#include "support/UiHarness.h"

#include "ui/commands/FileCommands.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QSpinBox>
#include <QWindow>

#include <algorithm>

void typeInto(QSpinBox *spin, const QString &text)
{
    auto *edit = spin->findChild<QLineEdit *>();
    QVERIFY(edit);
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
    Q_EMIT box->activated(index);
}

void chooseEntry(QComboBox *box, const QString &text)
{
    QVERIFY(box);
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(QStringLiteral("%1 has no entry %2").arg(box->objectName(), text)));
    chooseEntry(box, index);
}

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

void clickThroughWindow(QWidget *widget, const QPoint &pos)
{
    QWindow *window = widget->window()->windowHandle();
    QVERIFY2(window && window->isVisible(), "the window must be shown");
    QTest::mouseClick(window, Qt::LeftButton, {}, widget->mapTo(widget->window(), pos));
}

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
        m_answered = true;
        m_answeredWindow = modal;
        m_answer(modal);
        return; // looked at again at the next tick: the answer must have closed it
    }
    if (m_answered && modal == m_answeredWindow)
        problem = QStringLiteral("the answer left %1 open").arg(modal->metaObject()->className());
    else
        problem = QStringLiteral("%1 came up unanswered").arg(modal->metaObject()->className());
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
    dialogs = fake.get();
    form->setDialogs(std::move(fake));
    // Tests reach every page's controls; the pages' own building on first show is tested apart.
    form->Tabs->buildAll();
}

QString UiHarness::open(const StateFixture &fixture, const QString &name)
{
    return openFile(StateFixture::gzip(fixture.bytes), name);
}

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
    state.write(orvelink::Region::SaveBlock2, offset - state.regionStart(orvelink::Region::SaveBlock2), bytes);
}

#include "ui/commands/FileCommands.h"

#include "ui/binding/Editor.h"
#include "ui/widgets/RecentFilesMenu.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/widgets/StatusLine.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMainWindow>
#include <QMimeData>
#include <QProgressBar>
#include <QPromise>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <utility>

namespace orvelink {
namespace {

// A usual state is read or written long before: the progress only shows for a slow disk.
constexpr int kProgressDelayMs = 300;

// The one local file a drag carries, or nothing.
QString droppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return {};
    return data->urls().first().toLocalFile();
}

} // namespace

FileCommands::FileCommands(Editor &editor, QMainWindow *window, StatusLine *status, RecentFilesMenu *recent)
    : QObject(window), m_editor(editor), m_window(window), m_status(status), m_recent(recent),
      m_progress(new QProgressBar), m_progressDelay(new QTimer(this))
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);

    m_worker.setMaxThreadCount(1);
    // In the status bar, beside the path: the window stays in the player's hands.
    m_progress->setObjectName(QStringLiteral("FileProgress"));
    m_progress->setRange(0, 100);
    m_progress->setMaximumHeight(15);
    m_progress->setFixedWidth(260);
    m_progress->hide();
    window->statusBar()->addPermanentWidget(m_progress);
    m_progressDelay->setSingleShot(true);
    m_progressDelay->setInterval(kProgressDelayMs);
    connect(m_progressDelay, &QTimer::timeout, m_progress, &QWidget::show);
}

FileCommands::~FileCommands()
{
    // The worker's steps hold copies of what they need, never the session: they only have to end.
    m_worker.waitForDone();
}

bool FileCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    if (event->type() == QEvent::DragEnter) {
        auto *drag = static_cast<QDragEnterEvent *>(event);
        if (m_editor.session.ownsWorkFile() && !droppedFile(drag->mimeData()).isEmpty())
            drag->acceptProposedAction();
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString path = droppedFile(drop->mimeData());
        if (path.isEmpty())
            return true;
        drop->acceptProposedAction();
        // Opened once the drop is over, so the questions and messages do not hold the dragging program.
        QTimer::singleShot(0, this, [this, path] { openDropped(path); });
        return true;
    }
    return false;
}

template <typename Result>
void FileCommands::onWorker(const QString &label, std::function<Result(const statefile::Progress &)> work,
                            std::function<void(Result)> done)
{
    m_working = true;
    if (!m_busy) {
        m_busy = true;
        m_saveFailed = false;
        m_progressDelay->start();
        Q_EMIT busy(true);
    }
    // "%p" is the bar's own percentage; each language spaces its "%" as it writes it.
    m_progress->setFormat(tr("%1 %p\u00A0%").arg(label));
    m_progress->setValue(0);

    auto *watcher = new QFutureWatcher<Result>(this);
    auto promise = std::make_shared<QPromise<Result>>();
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, done = std::move(done)] {
        watcher->deleteLater();
        m_working = false;
        done(watcher->result());
        workEnded();
    });
    watcher->setFuture(promise->future());
    // The worker's progress reaches the bar through the window's event queue.
    const statefile::Progress progress = [this](int percent) {
        QMetaObject::invokeMethod(
            this, [this, percent] { m_progress->setValue(percent); }, Qt::QueuedConnection);
    };
    m_worker.start([promise, work = std::move(work), progress] {
        promise->start();
        promise->addResult(work(progress));
        promise->finish();
    });
}

void FileCommands::workEnded()
{
    if (m_working)
        return; // the command's next step is on the worker
    m_busy = false;
    m_progressDelay->stop();
    m_progress->hide();
    Q_EMIT busy(false);

    Then then = std::exchange(m_then, {});
    // Closing was the player's last word: it comes before the command's own next step. After a
    // failed save the player stays, to see what failed and decide.
    if (std::exchange(m_closeWhenDone, false) && !m_saveFailed) {
        m_window->close();
        return;
    }
    if (then)
        then();
    // The requests that came meanwhile, each in turn, in the order they came.
    while (!m_busy && !m_waiting.empty()) {
        Then waiting = std::move(m_waiting.front());
        m_waiting.pop_front();
        waiting();
    }
}

bool FileCommands::mayClose()
{
    if (m_busy) {
        m_closeWhenDone = true;
        return false;
    }
    SpinEdit::finishTyping();
    const Session &session = m_editor.session;
    if (!session.isModified() || session.path().isEmpty())
        return true;
    switch (m_editor.dialogs->askSaveChanges(QFileInfo(session.path()).fileName())) {
    case Dialogs::SaveChanges::Save:
        saveTo(session.path(), false, [this] { m_window->close(); });
        return false;
    case Dialogs::SaveChanges::Discard:
        return true;
    case Dialogs::SaveChanges::Cancel:
        break;
    }
    return false;
}

void FileCommands::settleUnsavedEdits(Then then)
{
    SpinEdit::finishTyping();
    const Session &session = m_editor.session;
    if (!session.isModified() || session.path().isEmpty()) {
        then();
        return;
    }
    switch (m_editor.dialogs->askSaveChanges(QFileInfo(session.path()).fileName())) {
    case Dialogs::SaveChanges::Save:
        saveTo(session.path(), false, std::move(then));
        return;
    case Dialogs::SaveChanges::Discard:
        then();
        return;
    case Dialogs::SaveChanges::Cancel:
        return;
    }
}

void FileCommands::openChosen()
{
    if (m_busy)
        return;
    settleUnsavedEdits([this] {
        const QString name = m_editor.dialogs->openStateFile();
        if (!name.isEmpty())
            read([name](const statefile::Progress &progress) { return Session::readState(name, progress); },
                 Opening::Named);
    });
}

void FileCommands::open(const QString &fileName)
{
    // A file named while another is read or written comes after it, as one dropped does.
    if (m_busy) {
        m_waiting.push_back([this, fileName] { openDropped(fileName); });
        return;
    }
    read([fileName](const statefile::Progress &progress) { return Session::readState(fileName, progress); },
         Opening::Named);
}

void FileCommands::openDropped(const QString &fileName)
{
    if (m_busy) {
        m_waiting.push_back([this, fileName] { openDropped(fileName); });
        return;
    }
    if (m_editor.session.ownsWorkFile())
        settleUnsavedEdits([this, fileName] { open(fileName); });
}

void FileCommands::openRecent(int index)
{
    const QStringList files = Session::recentFiles();
    if (index < 0 || index >= files.size())
        return;
    openRecentFile(files[index]);
}

void FileCommands::openRecentFile(const QString &path)
{
    if (m_busy) {
        m_waiting.push_back([this, path] { openRecentFile(path); });
        return;
    }
    if (!QFile::exists(path)) {
        Session::forgetRecent(int(Session::recentFiles().indexOf(path)));
        m_recent->refresh();
        m_editor.dialogs->message(Dialogs::Kind::Warning,
                                  tr("Sauvegarde introuvable\u00A0:\n%1\n\nElle est retirée de la "
                                     "liste des derniers fichiers ouverts.")
                                      .arg(QDir::toNativeSeparators(path)));
        return;
    }
    openDropped(path);
}

void FileCommands::revert()
{
    if (m_busy)
        return;
    // Reverting is throwing the edits away: the question never offers to save them over the
    // very file it is about to read again.
    const Session &session = m_editor.session;
    const QString path = session.path();
    if (path.isEmpty())
        return;
    if (session.isModified() && !m_editor.dialogs->askDiscardChanges(QFileInfo(path).fileName()))
        return;
    read([path](const statefile::Progress &progress) { return Session::readState(path, progress); }, Opening::Reverted);
}

void FileCommands::offerRecovery()
{
    if (m_busy)
        return;
    Session &session = m_editor.session;
    const Session::Recovery recovery = session.pendingRecovery();
    if (!recovery.pending)
        return;
    if (!recovery.problem.isEmpty()) {
        // Never half-loaded; removed only when the player says so.
        if (m_editor.dialogs->ask(Dialogs::Kind::Warning,
                                  tr("%1\n\nSupprimer le fichier de récupération\u00A0?").arg(recovery.problem)))
            session.discardJournal();
        else
            session.keepJournalAside();
        return;
    }
    if (!m_editor.dialogs->askRecover(QFileInfo(recovery.statePath).fileName())) {
        session.discardJournal();
        return;
    }
    read(session.journalReader(), Opening::Recovered);
}

void FileCommands::read(Session::Reader reader, Opening how)
{
    // A refused file leaves the one that was open, with its unsaved edits, as it was.
    if (!m_editor.session.ownsWorkFile())
        return;
    onWorker<Session::ReadState>(
        how == Opening::Recovered ? tr("Récupération des modifications...") : tr("Ouverture de la sauvegarde..."),
        std::move(reader), [this, how](Session::ReadState state) {
            Session &session = m_editor.session;
            const Session::Opened outcome = session.adopt(std::move(state));
            if (!outcome.result.ok) {
                if (!outcome.result.message.isEmpty())
                    m_editor.showError(outcome.result.message);
                return;
            }
            // The player was warned when the file was first opened, in the run that did not end.
            if (!outcome.knownLanguage && how != Opening::Recovered) {
                m_editor.dialogs->message(
                    Dialogs::Kind::Warning,
                    tr("Avertissement\u00A0:\n\nBien que cette sauvegarde soit valide, la langue du jeu "
                       "semble inconnue de cet éditeur. Néanmoins, ce dernier va tout de même tenter de "
                       "la charger.\n\nL'auteur ne pourra être tenu pour responsable en cas de "
                       "problèmes..."));
            }
            Q_EMIT opened(how == Opening::Reverted);
            Session::rememberRecent(session.path());
            Dialogs::rememberFolderOf(session.path());
            m_recent->refresh();
        });
}

void FileCommands::save()
{
    if (!m_busy && !m_editor.session.path().isEmpty())
        saveTo(m_editor.session.path(), false);
}

void FileCommands::saveAsChosen()
{
    if (m_busy)
        return;
    const Session &session = m_editor.session;
    const QString name = m_editor.dialogs->saveStateFile(session.path(), session.emulator());
    if (!name.isEmpty())
        saveAs(name);
}

void FileCommands::saveAs(const QString &fileName)
{
    if (m_busy)
        return;
    const QString refusal = m_editor.session.saveAsRefusal(fileName);
    if (!refusal.isEmpty()) {
        m_editor.showError(refusal);
        return;
    }
    const QString notice = m_editor.session.saveAsNotice(fileName);
    if (!notice.isEmpty())
        m_editor.dialogs->message(Dialogs::Kind::Information, notice, Dialogs::Button::Yes);
    // A save that failed does not become the file "Enregistrer" and "Dernière version" use.
    saveTo(fileName, true);
}

void FileCommands::saveTo(const QString &target, bool asSaveAs, Then then)
{
    // A number still being typed is part of what the player saves.
    SpinEdit::finishTyping();
    Session::SaveJob job;
    const statefile::Result ready = m_editor.session.prepareSave(target, asSaveAs, job);
    if (!ready.ok) {
        if (!ready.message.isEmpty())
            m_editor.dialogs->message(Dialogs::Kind::Error, ready.message, Dialogs::Button::Abort);
        return;
    }
    write(job, std::move(then));
}

void FileCommands::write(const Session::SaveJob &job, Then then)
{
    onWorker<Session::Written>(
        tr("Enregistrement de la sauvegarde..."),
        [job](const statefile::Progress &progress) { return Session::writeSave(job, progress); },
        [this, job, then = std::move(then)](const Session::Written &written) { wrote(job, written, then); });
}

void FileCommands::wrote(Session::SaveJob job, const Session::Written &written, Then then)
{
    if (!written.backup.ok) {
        // Asked between the worker's steps: nothing is being written while the player decides.
        if (!m_editor.dialogs->ask(
                Dialogs::Kind::Warning,
                tr("%1\n\nEnregistrer quand même, sans copie de secours\u00A0?").arg(written.backup.message))) {
            m_saveFailed = true;
            return;
        }
        job.backUp = false;
        write(job, std::move(then));
        return;
    }
    const statefile::Result result = m_editor.session.finishSave(job, written);
    if (!result.ok) {
        m_saveFailed = true;
        if (!result.message.isEmpty())
            m_editor.dialogs->message(Dialogs::Kind::Error, result.message, Dialogs::Button::Abort);
        return;
    }
    m_status->showSaved();
    m_then = std::move(then);
}

} // namespace orvelink

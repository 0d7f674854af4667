#include "ui/commands/FileCommands.h"

#include "ui/binding/Editor.h"
#include "ui/commands/ProgressFeedback.h"
#include "ui/widgets/RecentFilesMenu.h"
#include "ui/widgets/StatusLine.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace orvelink {

FileCommands::FileCommands(Editor &editor, QWidget *window, StatusLine *status, RecentFilesMenu *recent)
    : QObject(window), m_editor(editor), m_window(window), m_status(status), m_recent(recent)
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

namespace {

// The one local file a drag carries, or nothing.
QString droppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return {};
    return data->urls().first().toLocalFile();
}

} // namespace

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

bool FileCommands::settleUnsavedEdits()
{
    const Session &session = m_editor.session;
    if (!session.isModified() || session.path().isEmpty())
        return true;
    switch (m_editor.dialogs->askSaveChanges(QFileInfo(session.path()).fileName())) {
    case Dialogs::SaveChanges::Save:
        return saveTo(session.path(), false);
    case Dialogs::SaveChanges::Discard:
        return true;
    case Dialogs::SaveChanges::Cancel:
        break;
    }
    return false;
}

void FileCommands::openChosen()
{
    if (!settleUnsavedEdits())
        return;
    const QString name = m_editor.dialogs->openStateFile();
    if (!name.isEmpty())
        open(name);
}

void FileCommands::open(const QString &fileName)
{
    // A refused file leaves the one that was open, with its unsaved edits, as it was.
    Session::Opened outcome;
    {
        ProgressFeedback feedback(m_window, QStringLiteral("Ouverture de la sauvegarde..."));
        outcome = m_editor.session.open(fileName, feedback.callback());
    }
    if (!outcome.result.ok) {
        if (!outcome.result.message.isEmpty())
            m_editor.showError(outcome.result.message);
        return;
    }
    if (!outcome.knownLanguage) {
        m_editor.dialogs->message(
            Dialogs::Kind::Warning,
            QStringLiteral("Avertissement\u00A0:\r\n\r\nBien que cette sauvegarde soit valide, la langue du jeu semble "
                           "inconnue de cet éditeur. Néanmoins, ce dernier va tout de même tenter de la charger."
                           "\r\n\r\nL'auteur ne pourra être tenu pour responsable en cas de problèmes..."));
    }
    Q_EMIT opened();
    Session::rememberRecent(fileName);
    m_recent->refresh();
}

void FileCommands::openDropped(const QString &fileName)
{
    if (m_editor.session.ownsWorkFile() && settleUnsavedEdits())
        open(fileName);
}

void FileCommands::openRecent(int index)
{
    const QStringList files = Session::recentFiles();
    if (index < 0 || index >= files.size())
        return;
    const QString path = files[index];
    if (!QFile::exists(path)) {
        Session::forgetRecent(index);
        m_recent->refresh();
        m_editor.dialogs->message(Dialogs::Kind::Warning,
                                  QStringLiteral("Sauvegarde introuvable\u00A0:\r\n%1\r\n\r\nElle est retirée de la "
                                                 "liste des derniers fichiers ouverts.")
                                      .arg(QDir::toNativeSeparators(path)));
        return;
    }
    openDropped(path);
}

void FileCommands::revert()
{
    // Reverting is throwing the edits away: the question never offers to save them over the
    // very file it is about to read again.
    const Session &session = m_editor.session;
    const QString path = session.path();
    if (path.isEmpty())
        return;
    if (session.isModified() && !m_editor.dialogs->askDiscardChanges(QFileInfo(path).fileName()))
        return;
    open(path);
}

void FileCommands::save()
{
    if (!m_editor.session.path().isEmpty())
        saveTo(m_editor.session.path(), false);
}

void FileCommands::saveAsChosen()
{
    const Session &session = m_editor.session;
    const QString name = m_editor.dialogs->saveStateFile(session.path(), session.emulator());
    if (!name.isEmpty())
        saveAs(name);
}

void FileCommands::saveAs(const QString &fileName)
{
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

bool FileCommands::saveTo(const QString &target, bool asSaveAs)
{
    Q_EMIT busy(true);
    statefile::Result result;
    {
        ProgressFeedback feedback(m_window, QStringLiteral("Enregistrement de la sauvegarde..."));
        const auto saveWithoutBackup = [this](const QString &message) {
            return m_editor.dialogs->ask(Dialogs::Kind::Warning,
                                         message + QStringLiteral("\r\n\r\nEnregistrer quand même, sans copie de "
                                                                  "secours\u00A0?"));
        };
        result = m_editor.session.save(target, saveWithoutBackup, feedback.callback(), asSaveAs);
    }
    Q_EMIT busy(false);
    if (!result.ok) {
        if (!result.message.isEmpty())
            m_editor.dialogs->message(Dialogs::Kind::Error, result.message, Dialogs::Button::Abort);
        return false;
    }
    m_status->showSaved();
    return true;
}

} // namespace orvelink

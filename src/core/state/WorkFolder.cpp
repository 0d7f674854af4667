/*
 * Locates and creates the data folder, tells whether two paths lead to one file, and copies a
 * state file to its backup. Failures come back as a Result; where a folder or file cannot be
 * created, the reason comes from a probe of the folder, with a general text when the probe finds
 * nothing. backUp() reads its whole source before opening the target, so an unreadable source
 * leaves an older backup untouched.
 */
#include "core/state/WorkFolder.h"

#include "core/state/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace orvelink::workfolder {
namespace {

// The path of a file that may not exist yet, with its folder's links resolved.
QString resolved(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    // canonicalFilePath() is empty for a missing file, so the folder alone is resolved and the
    // name put back: if /a links to /b, a missing /a/x.sav gives /b/x.sav.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : folder + QLatin1Char('/') + info.fileName();
}

} // namespace

QString defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString problemWith(const QString &folder)
{
    return platform::creationProblem(folder);
}

statefile::Result prepare(const QString &folder)
{
    if (folder.isEmpty())
        return {false, QCoreApplication::translate("WorkFolder",
                                                   "Aucun dossier de données n'est disponible pour cet utilisateur.")};
    // mkpath() also succeeds when the folder already exists.
    if (QDir().mkpath(folder))
        return {true, {}};
    QString reason = problemWith(folder);
    if (reason.isEmpty())
        reason = QCoreApplication::translate("WorkFolder", "le dossier n'a pas pu être créé");
    return {false, reason};
}

bool isSameFile(const QString &a, const QString &b)
{
    return resolved(a) == resolved(b);
}

QString backupPath(const QString &stateFile)
{
    return stateFile + QStringLiteral(".bak");
}

statefile::Result backUp(const QString &stateFile)
{
    const QString target = backupPath(stateFile);
    const auto failed = [&target](const QString &reason) {
        return statefile::Result{
            false, QCoreApplication::translate("WorkFolder", "La copie de secours %1 n'a pas pu être faite\u00A0: %2.")
                       .arg(QDir::toNativeSeparators(target), reason)};
    };
    QFile source(stateFile);
    if (!source.open(QIODevice::ReadOnly))
        return failed(QCoreApplication::translate("WorkFolder", "la sauvegarde actuelle ne peut pas être lue"));
    const QByteArray bytes = source.readAll();
    // readAll() returns whatever it got before an error, so without this test a partial copy could
    // replace a good backup.
    if (source.error() != QFileDevice::NoError)
        return failed(QCoreApplication::translate("WorkFolder", "la sauvegarde actuelle ne peut pas être lue"));

    QSaveFile out(target);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly)) {
        const QString why = problemWith(QFileInfo(target).absolutePath());
        // The name is tested first: the parent folder can accept new files while a folder occupies
        // the target's name.
        return failed(QFileInfo(target).isDir() ? QCoreApplication::translate("WorkFolder", "un dossier porte ce nom")
                      : why.isEmpty() ? QCoreApplication::translate("WorkFolder", "le fichier ne peut pas être créé")
                                      : why);
    }
    // A short write with no error is a full disk (or a file-size limit).
    qint64 done = 0;
    while (done < bytes.size()) {
        // One call may take only part of the bytes: if 6 of 10 are taken, the next starts at
        // offset 6 with 4 left.
        const qint64 n = out.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            out.cancelWriting();
            return failed(QCoreApplication::translate("WorkFolder", "disque plein"));
        }
        done += n;
    }
    if (!out.commit())
        return failed(QCoreApplication::translate("WorkFolder", "disque plein ou accès refusé"));
    return {true, {}};
}

} // namespace orvelink::workfolder

/*
 * Finds out why a folder takes no new file by trying to make one and undoing it. On Unix
 * creationProblem goes through stat, mkdir and open, and turns errno into a French reason;
 * elsewhere it hands over to portableCreationProblem, which does the same with Qt. Both use one
 * probe name and return an empty string when a file can be made.
 */
#include "core/state/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvelink::platform {
namespace {

const QString kProbeName = QStringLiteral(".orvelink-probe");

QString pathIsAFile()
{
    return QCoreApplication::translate("Platform", "un élément du chemin est un fichier, pas un dossier");
}

#ifdef Q_OS_UNIX
QString reasonOfErrno(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("Platform", "accès refusé");
    case EROFS:
        return QCoreApplication::translate("Platform", "support en lecture seule");
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QCoreApplication::translate("Platform", "disque plein");
    case ENOTDIR:
        return pathIsAFile();
    case EEXIST:
        return QCoreApplication::translate("Platform", "un fichier porte déjà ce nom");
    case ENOENT:
        return QCoreApplication::translate("Platform", "dossier introuvable");
    case ENAMETOOLONG:
        return QCoreApplication::translate("Platform", "chemin trop long");
    default:
        return QCoreApplication::translate("Platform", "erreur système %1").arg(error);
    }
}
#endif

} // namespace

QString portableCreationProblem(const QString &folder)
{
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        return QCoreApplication::translate("Platform", "un fichier porte déjà ce nom");
    if (!info.exists()) {
        // The nearest folder that exists says whether the path can be made at all.
        QFileInfo above(info.absolutePath());
        // Climbs until something exists or the root, which is its own parent, is reached. For
        // /a/b/c with only /a present it tries /a/b, then /a; if /a is a file, that is the reason
        // given.
        while (!above.exists() && above.absoluteFilePath() != above.absolutePath())
            above.setFile(above.absolutePath());
        if (above.exists() && !above.isDir())
            return pathIsAFile();
        return QCoreApplication::translate("Platform", "dossier introuvable");
    }
    QFile probe(QDir(folder).filePath(kProbeName));
    // NewOnly refuses a file that is already there, so the removal below can only touch a probe
    // made here.
    if (probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        probe.close();
        probe.remove();
        return {};
    }
    // A probe already present shows that the folder has taken a file, so it counts as no problem.
    if (probe.exists())
        return {};
    return probe.error() == QFileDevice::PermissionsError
               ? QCoreApplication::translate("Platform", "accès refusé")
               : QCoreApplication::translate("Platform", "le fichier ne peut pas être créé");
}

QString creationProblem(const QString &folder)
{
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(folder);
    struct stat info
    {
    };
    if (::stat(native.constData(), &info) != 0) {
        // Kept now because mkdir and rmdir may overwrite errno.
        const int error = errno;
        // mkdir tells why the folder cannot exist (a file on its path, no right to create it).
        if (::mkdir(native.constData(), 0700) != 0)
            return reasonOfErrno(errno);
        ::rmdir(native.constData());
        // mkdir worked, so the trial folder is gone again and the reason is the one stat gave,
        // such as ENOENT for a missing folder.
        return reasonOfErrno(error);
    }
    if (!S_ISDIR(info.st_mode))
        return reasonOfErrno(EEXIST);
    const QByteArray probe = native + '/' + QFile::encodeName(kProbeName);
    // O_EXCL plays the part of NewOnly above, and EEXIST is again read as no problem.
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EEXIST ? QString() : reasonOfErrno(errno);
    ::close(fd);
    ::unlink(probe.constData());
    return {};
#else
    return portableCreationProblem(folder);
#endif
}

} // namespace orvelink::platform

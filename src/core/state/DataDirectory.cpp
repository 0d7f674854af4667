/*
 * Finds the folder that holds the editor's data, then builds the path of each picture, table and
 * help file in it. The static locate() overloads probe the disk and return a folder; an object
 * constructed on such a folder only joins strings, so a returned path may name a file that does
 * not exist.
 */
#include "core/state/DataDirectory.h"

#include "core/data/Language.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// The data folder of an install as seen from its executable's folder; the build gives the one
// its install rules use.
#ifndef ORVELINK_INSTALLED_DATA_FROM_BIN
#define ORVELINK_INSTALLED_DATA_FROM_BIN "../share/orvelink"
#endif

namespace orvelink {

namespace {

// Either marker is enough: a folder with the help file but no pictures is accepted too.
bool holdsData(const QString &folder)
{
    return QFileInfo(folder + QStringLiteral("/PkMnPics")).isDir() ||
           QFileInfo(folder + QStringLiteral("/Orvelink.mhf")).isFile();
}

} // namespace

QString DataDirectory::locate(const QString &executableDir)
{
    // GenericDataLocation gives folders shared by all applications, so the other overload appends
    // the editor's own subfolder.
    return locate(executableDir, QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation));
}

QString DataDirectory::locate(const QString &executableDir, const QStringList &sharedDataFolders)
{
    // absoluteFilePath() keeps an absolute install path as it is and resolves a relative one from
    // the executable's folder: /usr/bin gives /usr/bin/../share/orvelink, which cleanPath() below
    // turns into /usr/share/orvelink.
    QStringList candidates{executableDir,
                           QDir(executableDir).absoluteFilePath(QStringLiteral(ORVELINK_INSTALLED_DATA_FROM_BIN))};
    for (const QString &shared : sharedDataFolders)
        candidates << shared + QStringLiteral("/orvelink");
    for (const QString &folder : candidates) {
        if (holdsData(folder))
            return QDir::cleanPath(folder);
    }
    return executableDir;
}

DataDirectory::DataDirectory(QString programDir) : m_programDir(std::move(programDir))
{
    // The path methods add their own slash, so trailing ones go; a lone "/" stays, as it is the
    // root.
    while (m_programDir.endsWith(QLatin1Char('/')) && m_programDir.size() > 1)
        m_programDir.chop(1);
}

QString DataDirectory::root() const
{
    return m_programDir + QStringLiteral("/PkMnPics");
}

QString DataDirectory::file(const QString &relative) const
{
    return root() + QLatin1Char('/') + relative;
}

QString DataDirectory::speciesPicture(int national) const
{
    // Pads with zeros to at least three digits: 7 gives 007.gif.
    return file(QStringLiteral("%1.gif").arg(national, 3, 10, QLatin1Char('0')));
}

QString DataDirectory::unownPicture(QChar letter) const
{
    return file(QStringLiteral("Unown/") + letter + QStringLiteral(".gif"));
}

QString DataDirectory::spindaBase() const
{
    return file(QStringLiteral("Spinda/spinda.bmp"));
}

QString DataDirectory::spindaSpot(int k) const
{
    return file(QStringLiteral("Spinda/spot%1.bmp").arg(k));
}

QString DataDirectory::feebasMap() const
{
    return file(QStringLiteral("Feebas/feebas.PNG"));
}

QString DataDirectory::feebasTiles() const
{
    return file(QStringLiteral("Feebas/Hinbasu.sid"));
}

QString DataDirectory::bagPicture() const
{
    return file(QStringLiteral("rubysapp.jpg"));
}

QString DataDirectory::aboutBackground() const
{
    return file(QStringLiteral("pkmnfond.bmp"));
}

QString DataDirectory::helpFile() const
{
    // The French file keeps its plain name: it is also what marks the data folder.
    if (language::current() == language::Language::English)
        return m_programDir + QStringLiteral("/Orvelink_en.mhf");
    return m_programDir + QStringLiteral("/Orvelink.mhf");
}

} // namespace orvelink

#include "core/state/DataDirectory.h"
#include "ui/TForm1.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>

namespace {

// The state file named on the command line ("orvelink ruby.sgm", as a desktop's "Open with"
// gives it), made absolute from the current folder; empty when there is none. Options are
// nobody's here and are passed over; "--" ends them. Only the first file is opened.
QString stateFileArgument(const QStringList &arguments)
{
    bool optionsEnded = false;
    for (const QString &argument : arguments.mid(1)) {
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (argument.isEmpty() || (!optionsEnded && argument.startsWith(QLatin1Char('-'))))
            continue;
        return QFileInfo(argument).absoluteFilePath();
    }
    return {};
}

// The work file lies beside the executable when the executable keeps its data there (the build
// tree, a copy kept in one folder), as it always has. An installed executable's folder is shared
// and often read-only, so an install works in the user's own data folder.
QString workFolder(const QString &executableDir, const QString &dataDir)
{
    if (dataDir == QDir::cleanPath(executableDir))
        return executableDir;
    const QString own = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!own.isEmpty() && QDir().mkpath(own))
        return own;
    return executableDir;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvelink Editor"));
    // Ties the windows to the installed desktop entry (its name and icon in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVELINK_APP_ID));
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/icon%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    // Standard buttons and file dialogs in French.
    QTranslator qtFrench;
    if (qtFrench.load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtFrench);

    const QString executableDir = QCoreApplication::applicationDirPath();
    const QString dataDir = orvelink::DataDirectory::locate(executableDir);
    TForm1 window(nullptr, workFolder(executableDir, dataDir), dataDir);
    window.show();
    // Opened once the window is up, so its messages have a parent on the screen.
    const QString state = stateFileArgument(QCoreApplication::arguments());
    if (!state.isEmpty())
        QTimer::singleShot(0, &window, [&window, state] { window.openFromCommandLine(state); });
    return QApplication::exec();
}

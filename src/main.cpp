#include "core/state/DataDirectory.h"
#include "core/state/WorkFolder.h"
#include "ui/TForm1.h"
#include "ui/commands/LanguageChoice.h"
#include "ui/commands/SingleInstance.h"
#include "ui/widgets/FirstPaint.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>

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

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Also where the user's settings (the last files opened) are kept.
    QApplication::setOrganizationName(QStringLiteral("Orvelink"));
    QApplication::setApplicationName(QStringLiteral("Orvelink Editor"));
    // Ties the windows to the installed desktop entry (its name and icon in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVELINK_APP_ID));
    // French unless the player chose English in "Langue / Language".
    orvelink::languagechoice::install(app, orvelink::languagechoice::saved());

    // The work file lives in the user's own data folder.
    const QString workFolder = orvelink::workfolder::defaultFolder();
    const QString state = stateFileArgument(QCoreApplication::arguments());
    // A copy already running on that folder takes the file (or only comes to the front).
    orvelink::SingleInstance instance(workFolder);
    if (instance.handOver(state))
        return 0;

    const QString executableDir = QCoreApplication::applicationDirPath();
    const QString dataDir = orvelink::DataDirectory::locate(executableDir);
    orvelink::EditorContext context(workFolder, dataDir);
    TForm1 window(context);
    // Only the copy that holds the work file serves the next ones; the other says why it stops.
    if (context.session.ownsWorkFile() && instance.listen())
        QObject::connect(&instance, &orvelink::SingleInstance::handedOver, &window, &TForm1::takeHandedFile);
    window.show();
    // The icon's seven sizes are read once the window has been painted: the window comes first.
    orvelink::FirstPaint::then(window, [] {
        QIcon icon;
        for (const int size : {16, 24, 32, 48, 64, 128, 256})
            icon.addFile(QStringLiteral(":/icons/icon%1.png").arg(size), QSize(size, size));
        QApplication::setWindowIcon(icon);
    });
    orvelink::FirstPaint::exitWhenAsked(window);
    // Opened as "&Ouvrir" opens the file chosen in its dialog, once the window is up so that its
    // messages have a parent on the screen.
    if (!state.isEmpty())
        QTimer::singleShot(0, &window, [&window, state] { window.FileOpen1Accept(state); });
    return QApplication::exec();
}

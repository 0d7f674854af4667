// Draws the editor's pictures and writes its data files:
//   orvelink_datagen <data directory (PkMnPics)> <window pictures directory> <icons directory>
// Everything is drawn here from scratch; nothing is copied from elsewhere.
#include "Generators.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Fonts need a platform; this tool never shows a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <PkMnPics dir> <window pictures dir> <icons dir>\n", argv[0]);
        return 2;
    }
    const QString data = QString::fromLocal8Bit(argv[1]);
    const QString windows = QString::fromLocal8Bit(argv[2]);
    const QString icons = QString::fromLocal8Bit(argv[3]);
    QDir().mkpath(data);
    QDir().mkpath(windows);
    QDir().mkpath(icons);

    QElapsedTimer timer;
    timer.start();
    QStringList errors = writeWindowPictures(windows);
    errors += writeDataPictures(data);
    errors += writeFeebas(data);
    errors += writeIcons(icons);
    for (const QString &error : errors)
        std::fprintf(stderr, "%s\n", qPrintable(error));
    std::printf("pictures and tile file written in %lld ms\n", static_cast<long long>(timer.elapsed()));
    return errors.isEmpty() ? 0 : 1;
}

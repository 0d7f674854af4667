// The start-up benchmark's baseline: an empty main window holding a notebook, started as a
// process and ended at its first paint, as the editor is.
#include "ui/widgets/FirstPaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QTabWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QTabWidget);
    window.show();
    orvelink::FirstPaint::exitWhenAsked(window);
    return QApplication::exec();
}

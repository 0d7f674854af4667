// The start-up benchmark's floor: a main window whose notebook has one tab holding one line of
// text. Its first text makes the system build its font database, which no window that shows text
// avoids; started as a process and ended at its first paint, as the editor is.
#include "ui/widgets/FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTabWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto *book = new QTabWidget;
    book->addTab(new QLabel(QStringLiteral("Informations sur le personnage et le jeu")), QStringLiteral("Personnage"));
    window.setCentralWidget(book);
    window.show();
    orvelink::FirstPaint::exitWhenAsked(window);
    return QApplication::exec();
}

#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QMainWindow;
class QMenu;
class QToolButton;
class QWidget;

namespace orvelink {

// Context help of the main window. Window managers here draw no "?" in the title bar, so a "?"
// at the right end of the menu bar and Shift+F1 enter the help mode; a click then asks for the
// entry of the nearest control that has a help number, declared by the page that made it.
class ContextHelp : public QObject
{
    Q_OBJECT

public:
    // F1 opens helpMenu, as its shortcut.
    ContextHelp(QMainWindow *window, QMenu *helpMenu);
    ~ContextHelp() override;

    // Whether a widget is a control the player uses (a box, a list, a button), and so one that
    // must be declared with its help number.
    static bool isControl(const QWidget *widget);
    // The name of the window's control with this help number, empty when there is none.
    static QString nameOf(const QWidget *window, int number);

    // The "?" button's tip in the language now spoken.
    void retranslate();

Q_SIGNALS:
    void helpRequested(int number);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMainWindow *m_window;
    QToolButton *m_button = nullptr;
};

} // namespace orvelink

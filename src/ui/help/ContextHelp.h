#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QMainWindow;
class QMenu;
class QWidget;

namespace orvelink {

// Context help of the main window. Window managers here draw no "?" in the title bar, so a "?"
// at the right end of the menu bar and Shift+F1 enter the help mode; a click then asks for the
// entry of the nearest named control. Each control keeps the number it has always had.
class ContextHelp : public QObject
{
    Q_OBJECT

public:
    // F1 opens helpMenu, as its shortcut.
    ContextHelp(QMainWindow *window, QMenu *helpMenu);
    ~ContextHelp() override;

    // Gives every named control under root (a page just built, the window) its number (0 for
    // those without help); a display with the property "contextHelp" set counts as a control.
    static void numberControls(const QWidget *root);
    static int numberOf(const QWidget *control);
    // The name of the control with this number, empty when there is none.
    static QString nameOf(int number);

    // Controls that take a help number and follow the enabled state of the window (the
    // window's own plain boxes only with includePlainEdits).
    static bool isEditable(const QWidget *control, bool includePlainEdits);
    // The widgets of window itself, in creation order: side windows are its children too, but
    // their controls are not part of it.
    static QList<QWidget *> widgetsOf(const QWidget *window);

Q_SIGNALS:
    void helpRequested(int number);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMainWindow *m_window;
};

} // namespace orvelink

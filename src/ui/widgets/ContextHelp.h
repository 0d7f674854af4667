#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <vector>

class QMainWindow;
class QMenu;
class QWidget;

namespace orvelink {

// Context help of the main window. Window managers here draw no "?" in the title bar, so a "?"
// at the right end of the menu bar and Shift+F1 enter the help mode; a click then asks for the
// entry of the nearest named control. Controls are numbered once, in creation order, as the
// help file knows them.
class ContextHelp : public QObject
{
    Q_OBJECT

public:
    // F1 opens helpMenu, as its shortcut.
    ContextHelp(QMainWindow *window, QMenu *helpMenu);
    ~ContextHelp() override;

    // Gives every named control of the window its number (0 for those without help).
    void numberControls();
    static int numberOf(const QWidget *control);
    // The name of the control with this number, empty when there is none.
    QString nameOf(int number) const;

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
    std::vector<QWidget *> m_components; // help number n is m_components[n - 1]
};

} // namespace orvelink

#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

namespace orvelink {

// Ends the program once window has been painted for the first time: how the start-up benchmark
// times a whole process, from its start to the first window the player sees, for the editor and
// for an empty window alike. Asked for with the environment variable ORVELINK_EXIT_WHEN_SHOWN.
class FirstPaint : public QObject
{
public:
    static void exitWhenAsked(QWidget &window)
    {
        if (qEnvironmentVariableIsSet("ORVELINK_EXIT_WHEN_SHOWN"))
            window.installEventFilter(new FirstPaint(&window));
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Ended at once: what the window costs to take down is not part of its start.
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, [] { ::_exit(0); });
        return false;
    }

private:
    using QObject::QObject;
};

} // namespace orvelink

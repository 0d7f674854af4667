#pragma once

#include "core/state/Platform.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace orvelink {

// Runs a piece of work once a window has been painted for the first time, so what the player
// does not need to see the window (the window icon's sizes) comes after it.
//
// Also how the start-up benchmark times a whole process, from its start to the first window the
// player sees, for the editor and for an empty window alike: asked for with the environment
// variable ORVELINK_EXIT_WHEN_SHOWN, the program ends there.
class FirstPaint : public QObject
{
public:
    static void then(QWidget &window, std::function<void()> work)
    {
        window.installEventFilter(new FirstPaint(&window, std::move(work)));
    }

    // Installed after every then(), so it ends the program before their work runs.
    static void exitWhenAsked(QWidget &window)
    {
        // Ended at once: what the window costs to take down is not part of its start.
        if (qEnvironmentVariableIsSet("ORVELINK_EXIT_WHEN_SHOWN"))
            then(window, [] { platform::endProcessNow(0); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, std::move(m_work));
            deleteLater();
        }
        return false;
    }

private:
    FirstPaint(QObject *parent, std::function<void()> work) : QObject(parent), m_work(std::move(work)) {}

    std::function<void()> m_work;
};

} // namespace orvelink

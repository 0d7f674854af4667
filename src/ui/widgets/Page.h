#pragma once

#include "ui/widgets/LoadStep.h"

#include <QList>
#include <QSize>
#include <QWidget>

namespace orvelink {

class Editor;

// One page of the main window's notebook. A page builds its controls, fills them from the work
// file through the core library and writes each edit back from its handlers.
class Page : public QWidget
{
    Q_OBJECT

public:
    // The main window's client area at its designed size, which is also its least size. Enlarged,
    // a page keeps its groups of fields within about this room, at their places, and gives the
    // rest to what holds much (long lists, the route map).
    static constexpr QSize kDesignedArea{570, 388};

    Page(Editor &editor, const QString &name, QWidget *parent = nullptr) : QWidget(parent), m_editor(editor)
    {
        setObjectName(name);
    }

    // One step of the load of all pages; a page acts on the steps it owns.
    virtual void load(LoadStep step) { Q_UNUSED(step); }

protected:
    Editor &editor() const { return m_editor; }

    // Makes Tab walk the controls in the given order. Creation order stays as it is: it is what
    // numbers the controls for context help.
    static void setTabChain(const QList<QWidget *> &controls)
    {
        QWidget *previous = nullptr;
        for (QWidget *control : controls) {
            if (previous)
                setTabOrder(previous, control);
            previous = control;
        }
    }

private:
    Editor &m_editor;
};

} // namespace orvelink

#pragma once

#include "ui/widgets/LoadStep.h"

#include <QList>
#include <QWidget>

namespace orvelink {

class Editor;

// One page of the main window's notebook. A page builds its controls, fills them from the work
// file through the core library and writes each edit back from its handlers.
class Page : public QWidget
{
    Q_OBJECT

public:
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

#pragma once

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

    // One step of the load of all pages (numbered 1 to 24, run in order with the loaded flag
    // false up to step 18 and true from step 20). A page acts on the steps it owns.
    virtual void load(int step) { Q_UNUSED(step); }

protected:
    Editor &editor() const { return m_editor; }

private:
    Editor &m_editor;
};

} // namespace orvelink

#pragma once

#include <QList>
#include <QSize>
#include <QWidget>

namespace orvelink {

class Editor;

// One page of the main window's notebook. A page builds its controls, binds them to the state's
// fields, and shows what the state holds whenever a state is opened.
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

    // Shows what the open state holds. Writes nothing: pages load in any order.
    virtual void load() {}
    // Brings into view what shows layout bytes [offset, offset + length) when the page shows one
    // of several things in turn (the Pokémon page, a party place); true when it holds them.
    virtual bool reveal(qint64 offset, qint64 length)
    {
        Q_UNUSED(offset);
        Q_UNUSED(length);
        return false;
    }

    // Puts the keyboard on the page's first control that takes it.
    void focusFirstControl()
    {
        for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
            if (isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(this) && (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    }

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

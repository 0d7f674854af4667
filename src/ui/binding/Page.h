#pragma once

#include "ui/widgets/PageBook.h"

#include <QList>
#include <QScopedValueRollback>
#include <QSize>
#include <QVariantMap>
#include <QWidget>

#include <functional>

class QComboBox;

namespace orvelink {

class Editor;

// One page of the main window's notebook. A page builds its controls, binds them to the state's
// fields, and shows what the state holds whenever a state is opened.
class Page : public QWidget
{
    Q_OBJECT

public:
    // The main window's client area at its designed size, which is also its least size. Enlarged,
    // a page's groups share the added room and its lists, grids and the route map grow.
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

    // What the page shows by the player's choice rather than from the state (a pocket, a box, the
    // rows picked in a list), taken before the page is built again in another language and given
    // back to the new page once it has loaded. By default: the entry of each box keepChoice()
    // names, chosen again as the player chooses it; and the rows picked in each named list, its
    // current row and the row at its top, each row known by its Qt::UserRole data where it has
    // some (an identity that holds in either language), else by its place.
    virtual QVariantMap view() const;
    virtual void showView(const QVariantMap &view);

    // Puts the keyboard on the page's first control that takes it.
    void focusFirstControl() { PageBook::focusFirstControl(this); }

protected:
    Editor &editor() const { return m_editor; }

    // What a page shows by its own hand (not through a binder) is shown again when the state
    // changes under it from elsewhere: an undo, a redo, another page. touches() says whether a
    // change of layout bytes [offset, offset + length) may alter it; the page's own writes,
    // marked with ownWrite(), are shown already.
    void reshowOn(std::function<bool(qint64 offset, qint64 length)> touches, std::function<void()> reshow);
    [[nodiscard]] QScopedValueRollback<bool> ownWrite() { return QScopedValueRollback<bool>(m_ownWrite, true); }

    // A box whose entry chooses what the page shows (a pocket, a box of the PC), kept by view().
    void keepChoice(QComboBox *box) { m_choices.append(box); }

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
    bool m_ownWrite = false;
    QList<QComboBox *> m_choices;
};

} // namespace orvelink

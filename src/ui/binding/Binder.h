#pragma once

#include "core/state/Fields.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace orvelink {

class Editor;
class SpinEdit;

// A name box: read-only and looking it, its button asked for the name on a double-click too.
void showAsNameBox(QLineEdit *edit, QPushButton *button);

// Connects controls to what they show, one line per control: showing a state fills the control
// without running anything, a player's edit writes the value, and a change of the state from
// anywhere else (another page, an undo, a core rule) shows again in the control.
class Binder : public QObject
{
    Q_OBJECT

public:
    // How a control reaches its value: a declared field of the state, or something a page
    // decodes itself (a field of the Pokémon record on display).
    struct Access
    {
        std::function<int()> get;
        std::function<void(int)> set;
        // Whether a change of layout bytes [offset, offset + length) may change the value.
        std::function<bool(qint64 offset, qint64 length)> touches;
        std::optional<Field> field; // the declared field, when it is one
    };
    using Conversion = int (*)(int);

    Binder(Editor &editor, QObject *parent);

    // A declared field's value, converted for display and back when it is stored differently.
    Access field(const Field &field, Conversion toShown = nullptr, Conversion toStored = nullptr) const;
    // A flag shown ticked while it is clear.
    Access clearFlag(const Field &field) const;

    // A spin edit: every change of its text that is a number is stored (an empty text is not).
    void bind(SpinEdit *spin, Access access);
    // A combo box: the entry is the value; only a player's choice of another entry is stored.
    void bind(QComboBox *box, Access access);
    // A check box: ticked is 1; only the player's click is stored.
    void bind(QCheckBox *box, Access access);
    // A name: read-only box, changed from its button through the name question; the typed name
    // is checked as the game will store it.
    void bindName(QLineEdit *edit, QPushButton *button, const Field &field, const QString &caption,
                  const QString &prompt);

    // Disables the controls bound to a region the open file does not keep (a battery save keeps
    // nothing of what only the running game holds), their tooltip saying why; the others get their
    // own tooltip back. Called once the controls are enabled for an open file.
    void enableKept(const std::function<bool(Region)> &keeps);

    // Every control shows what the state holds, without any handler acting.
    void show();
    // The controls whose value a change of layout bytes may have changed.
    void show(qint64 offset, qint64 length);
    // One control again, when what it shows depends on more than its field (a list that changed).
    void show(QWidget *control);

    struct Binding
    {
        QWidget *control;
        Access access;
        std::function<bool()> show; // true when the control now shows another value
    };
    const std::vector<Binding> &bindings() const { return m_bindings; }

Q_SIGNALS:
    // A control was shown its value: every control when a state is shown, and after that each
    // control whose value another change altered (for what a page draws from it, such as a
    // picture). A player's own edit of a control is not shown back to it.
    void shown(QWidget *control);
    // A player's edit of a control was stored (for what a page does beyond the field: a picture,
    // a derived value). Never emitted while controls are shown.
    void stored(QWidget *control);

private:
    void store(QWidget *control, const Access &access, int value, bool typed = false);

    Editor &m_editor;
    std::vector<Binding> m_bindings;
};

} // namespace orvelink

#include "ui/binding/Binder.h"

#include "ui/binding/Controls.h"

#include "core/state/GameState.h"
#include "ui/binding/Editor.h"
#include "ui/widgets/SpinEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>

namespace orvelink {

Binder::Binder(Editor &editor, QObject *parent) : QObject(parent), m_editor(editor)
{
    connect(&editor.state, &GameState::changed, this, qOverload<qint64, qint64>(&Binder::show));
}

Binder::Access Binder::field(const Field &field, Conversion toShown, Conversion toStored) const
{
    GameState &state = m_editor.state;
    return {[&state, field, toShown] {
                const int stored = static_cast<int>(state.value(field));
                return toShown ? toShown(stored) : stored;
            },
            [&state, field, toStored](int shown) {
                state.setValue(field, static_cast<quint32>(toStored ? toStored(shown) : shown));
            },
            [&state, field](qint64 offset, qint64 length) { return state.touches(field, offset, length); }, field};
}

Binder::Access Binder::clearFlag(const Field &field) const
{
    Access access = this->field(field);
    access.get = [get = access.get] { return get() ? 0 : 1; };
    access.set = [set = access.set](int ticked) { set(ticked ? 0 : 1); };
    return access;
}

void Binder::store(QWidget *control, const Access &access, int value, bool typed)
{
    if (!m_editor.state.isOpen())
        return;
    bool stored = false;
    {
        // One step to undo, named after the field; typing on in a spin edit adds to its step.
        const EditStep step(m_editor.session.history(), editNameAround(control), control->objectName(),
                            typed ? control->objectName() : QString());
        stored = m_editor.guard([&] { access.set(value); });
    }
    if (stored)
        Q_EMIT this->stored(control);
}

void Binder::bind(SpinEdit *spin, Access access)
{
    connect(spin, &SpinEdit::shownTextChanged, this, [this, spin, access](const QString &text) {
        // The spin edit keeps its value within the field's range, so no limit is left to apply.
        if (!text.isEmpty())
            store(spin, access, spin->value(), true);
    });
    // Leaving the box ends what typing adds to one step.
    connect(spin, &SpinEdit::editingFinished, this, [this] { m_editor.session.history().seal(); });
    m_bindings.push_back({spin, access, [spin, access] {
                              // What the player is typing stays as typed ("007" is 7).
                              const int value = access.get();
                              if (!spin->isEmpty() && spin->value() == value)
                                  return false;
                              const QSignalBlocker blocker(spin);
                              spin->setValue(value);
                              return true;
                          }});
}

void Binder::bind(QComboBox *box, Access access)
{
    connect(box, &QComboBox::activated, this, [this, box, access](int index) {
        // A re-pick of the entry shown changes nothing.
        if (index >= 0 && m_editor.state.isOpen() && access.get() != index)
            store(box, access, index);
    });
    m_bindings.push_back({box, access, [box, access] {
                              const QSignalBlocker blocker(box);
                              if (box->currentIndex() == access.get())
                                  return false;
                              box->setCurrentIndex(access.get());
                              return true;
                          }});
}

void Binder::bind(QCheckBox *box, Access access)
{
    connect(box, &QCheckBox::clicked, this, [this, box, access](bool ticked) { store(box, access, ticked ? 1 : 0); });
    m_bindings.push_back({box, access, [box, access] {
                              const QSignalBlocker blocker(box);
                              if (box->isChecked() == (access.get() != 0))
                                  return false;
                              box->setChecked(access.get() != 0);
                              return true;
                          }});
}

void showAsNameBox(QLineEdit *edit, QPushButton *button)
{
    // The window's colour, not a field's white: typing into the box does nothing.
    edit->setReadOnly(true);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    edit->setPalette(palette);
    edit->setToolTip(Binder::tr("Double-cliquez ou cliquez sur \"...\" pour changer le nom."));
    struct DoubleClickAsks : QObject
    {
        DoubleClickAsks(QLineEdit *edit, QPushButton *button) : QObject(edit), button(button) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() != QEvent::MouseButtonDblClick)
                return false;
            if (button->isEnabled())
                button->click();
            return true;
        }
        QPushButton *button;
    };
    edit->installEventFilter(new DoubleClickAsks(edit, button));
}

void Binder::bindName(QLineEdit *edit, QPushButton *button, const Field &field, const QString &caption,
                      const QString &prompt)
{
    GameState &state = m_editor.state;
    const auto ask = [this, edit, button, field, caption, prompt] {
        if (!m_editor.state.isOpen())
            return;
        const QString current = edit->text();
        const QString typed = m_editor.dialogs->getText(caption, prompt, current);
        // Cancel gives the current name back; a name cannot be made empty.
        if (typed.isEmpty() || typed == current)
            return;
        // An answer made only of an unclosed tag leaves nothing: the old name stays.
        // A Japanese game's trainer takes five characters, as its own naming screen gives.
        const gametext::Charset charset = m_editor.state.charset();
        const int limit = gametext::nameLimit(field.maximum, charset);
        const QString name = m_editor.checkedName(typed, limit, charset);
        if (name.isEmpty() || name == current)
            return;
        // The box keeps the name as the player wrote it (tags in their case) once it is stored.
        bool stored = false;
        {
            const EditStep step(m_editor.session.history(), editNameAround(edit), edit->objectName());
            stored = m_editor.guard([&] { m_editor.state.setText(field, name); });
        }
        if (stored) {
            edit->setText(name);
            Q_EMIT this->stored(button);
        }
    };
    connect(button, &QPushButton::clicked, this, ask);

    showAsNameBox(edit, button);

    Access access{
        {}, {}, [&state, field](qint64 offset, qint64 length) { return state.touches(field, offset, length); }, field};
    // The player acts on the button; the box shows the name.
    m_bindings.push_back({button, access, [edit, field, &state] {
                              const QString name = state.text(field);
                              if (edit->text() == name)
                                  return false;
                              edit->setText(name);
                              return true;
                          }});
}

// Showing runs no handler: each control is set with its signals blocked.
void Binder::enableKept(const std::function<bool(Region)> &keeps)
{
    static const char *const kOwnToolTip = "ownToolTip";
    for (const Binding &binding : m_bindings) {
        if (!binding.access.field)
            continue;
        QWidget *control = binding.control;
        const bool kept = keeps(binding.access.field->region);
        if (!control->property(kOwnToolTip).isValid())
            control->setProperty(kOwnToolTip, control->toolTip());
        if (kept) {
            control->setToolTip(control->property(kOwnToolTip).toString());
            continue;
        }
        control->setEnabled(false);
        control->setToolTip(tr("Une sauvegarde du jeu ne garde pas cette valeur\u00A0: seul le jeu en "
                               "marche la tient.\nOuvrez un état pour la changer."));
    }
}

void Binder::show()
{
    for (const Binding &binding : m_bindings) {
        binding.show();
        Q_EMIT shown(binding.control);
    }
}

void Binder::show(QWidget *control)
{
    for (const Binding &binding : m_bindings) {
        if (binding.control == control) {
            binding.show();
            Q_EMIT shown(binding.control);
        }
    }
}

void Binder::show(qint64 offset, qint64 length)
{
    for (const Binding &binding : m_bindings) {
        if (binding.access.touches(offset, length) && binding.show())
            Q_EMIT shown(binding.control);
    }
}

} // namespace orvelink

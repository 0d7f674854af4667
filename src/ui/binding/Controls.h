#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

class QWidget;

namespace orvelink {

// When the player may use a control.
enum class Use : quint8 {
    WithState, // once a state is open
    Always,    // with or without a state (the decorations' view, the Feebas identifier)
    Never,     // a display that looks like a control: the window never enables it
};

// What one control is, declared once in the table of the page that makes it: what its edits are
// called in "Annuler" and "Rétablir", its context-help number and when the player may use it.
// A row of controls ("PcSlot1" to "PcSlot30") is one declaration: '#' stands for the number of
// each, as many digits as there are '#' ("Ville08"), and their help numbers follow each other
// helpStep apart. An edit name holding "%1" takes the control's caption there (a check box's
// text), so that each box of a row is named after itself. Edit names and the names for readers
// are marked QT_TRANSLATE_NOOP("Controls", ...) in the tables and translated when declared.
struct Declared
{
    const char *name;
    int help;
    const char *edit; // nullptr: the control makes no edit (it shows, moves or asks)
    Use use = Use::WithState;
    int count = 1;
    int first = 1;
    int helpStep = 1;
};

// Gives each control of the table, found under root by its name, its declaration. A name the
// page does not make is a mistake of the table (asserted in debug builds).
void declareControls(QWidget *root, std::initializer_list<Declared> table);

// Gives the controls found under root by their names what a screen reader says of them, where
// their caption on screen is a sentence around them ("Vous disposez de ... $") or is shared.
void nameForReaders(QWidget *root, std::initializer_list<std::pair<const char *, const char *>> names);

// Whether a control was declared.
bool isDeclared(const QWidget *control);
// A control's help number, 0 when it has none.
int helpNumberOf(const QWidget *control);
// The name of its edits; empty when it makes none.
QString editNameOf(const QWidget *control);
Use useOf(const QWidget *control);

// What an edit made from widget is called: the nearest declared control holding it answers (a
// spin edit for its inner text box); "modification" when none has a name for its edits.
QString editNameAround(const QWidget *widget);
// The nearest declared control holding widget, or null.
QWidget *declaredControlOf(QWidget *widget);

// Enables the controls under root as their declarations say, for a state open or not.
void enableControls(QWidget *root, bool stateOpen);

} // namespace orvelink

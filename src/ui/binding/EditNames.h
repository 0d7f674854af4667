#pragma once

#include <QString>

class QWidget;

namespace orvelink {

// What an edit made with a control is called in "Annuler" and "Rétablir": the field or the
// action, in the player's words ("Argent", "import de Pokémon"). The nearest named control
// holding widget answers; "modification" when none has a name for its edits.
QString editNameOf(const QWidget *widget);

// The nearest control holding widget that has a help number or an edit name (a spin edit for its
// inner text box), or null.
QWidget *namedControlOf(QWidget *widget);

} // namespace orvelink

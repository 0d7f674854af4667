#pragma once

#include "app/Page.h"

namespace orvelink {
class TSpRibbons;
}

namespace orvelink {

// Pokémon page: the six party slots, decoded and edited.
class PokemonPage : public Page
{
    Q_OBJECT

public:
    PokemonPage(Editor &editor, QWidget *parent = nullptr);

    // Fills this page's share of the load; steps are numbered in the order the main window runs them.
    void load(int step) override;

    // Set by the main window: the special ribbons dialog this page opens.
    void setSpecialRibbonsDialog(TSpRibbons *dialog) { m_spRibbons = dialog; }

Q_SIGNALS:
    void assistantRequested(); // the "A I D E" label was clicked
    // The species picture was double-clicked: National number and personality value on display.
    void previewRequested(int national, quint32 pid);

private:
    TSpRibbons *m_spRibbons = nullptr;
};

} // namespace orvelink

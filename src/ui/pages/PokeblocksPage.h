#pragma once

#include "ui/binding/Page.h"

#include <array>

class QComboBox;
class QListWidget;
class QPushButton;

namespace orvelink {

class Binder;
class SpinEdit;

// Pokéblocs page: the forty places of the Pokéblock case, and the colour, flavours and feel of
// the one chosen in the list.
class PokeblocksPage : public Page
{
    Q_OBJECT

public:
    PokeblocksPage(Editor &editor, QWidget *parent = nullptr);

    void load() override;

    QListWidget *PokeblocList = nullptr;
    QComboBox *PokeblocCouleurEdit = nullptr;
    // PokeblocEpiceEdit, PokeblocSecEdit, PokeblocSucreEdit, PokeblocAmerEdit, PokeblocAcideEdit,
    // PokeblocTextureEdit.
    std::array<SpinEdit *, 6> PokeblocValeur{};
    QPushButton *PokeblocAjouterBtn = nullptr;
    QPushButton *PokeblocSupprimerBtn = nullptr;

private:
    int slot() const; // the place chosen in the list, 0 when none
    void showList();
    void showChosen();

    Binder *m_binder = nullptr;
};

} // namespace orvelink

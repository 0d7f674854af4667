#pragma once

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvelink {

class SpinEdit;
struct SharedLists;

// "Pokémon, dresseur && divers\u00A0:": the slot, names, trainer, species and its picture, experience,
// nature and capture. The Pokémon page fills these controls and connects their handlers.
class PokemonIdentityGroup : public QGroupBox
{
public:
    PokemonIdentityGroup(const SharedLists &lists, QWidget *parent);

    QComboBox *PokemonPosEdit = nullptr;
    QLabel *AideText = nullptr;
    QLineEdit *PokemonName = nullptr;
    QPushButton *PokemonNameBtn = nullptr;
    QLineEdit *PokemonDrName = nullptr;
    QPushButton *PokemonDrNameBtn = nullptr;
    SpinEdit *PokemonDrIDEdit = nullptr;
    SpinEdit *PokemonDrSIDEdit = nullptr;
    QComboBox *PokemonDrSexeEdit = nullptr;
    QLabel *PokemonOriginLabel = nullptr; // language and game of origin, read only
    QComboBox *PokemonGenreEdit = nullptr;
    QLabel *PokemonGenreImg = nullptr;
    QCheckBox *PokemonShiney = nullptr;
    QCheckBox *PokemonVirus = nullptr;
    QCheckBox *PokemonAbility = nullptr;
    QLabel *PokemonAbilityName = nullptr; // the species' abilities, the one the box selects marked
    SpinEdit *PokemonExpEdit = nullptr;
    SpinEdit *PokemonLevelEdit = nullptr; // the level the experience reaches
    QComboBox *PokemonNatureEdit = nullptr;
    SpinEdit *PokemonInfosLvlEdit = nullptr;
    QComboBox *PokemonInfosLieuEdit = nullptr;
    QComboBox *PokemonInfosBallEdit = nullptr;
};

} // namespace orvelink

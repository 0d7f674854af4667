#pragma once

#include "core/state/GameText.h"

#include <QCoreApplication>
#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QImage;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvelink {

class PartyRecord;
class PokemonRecordBinding;
class SpinEdit;
struct SharedLists;

// "Pokémon, dresseur && divers\u00A0:": the slot, names, trainer, species and its picture, experience,
// nature and capture. The Pokémon page connects the handlers of the controls that do more than
// store their field.
class PokemonIdentityGroup : public QGroupBox
{
    Q_DECLARE_TR_FUNCTIONS(PokemonIdentityGroup)

public:
    PokemonIdentityGroup(const SharedLists &lists, QWidget *parent);

    // Binds the controls that store a field of the record shown.
    void bind(PokemonRecordBinding &record);
    // What the record shows beyond its bound fields: names, origin, species, nature and shininess,
    // the level its experience reaches and its abilities; an egg's OT name is in the set of the
    // cartridge. Runs no handler.
    void show(const PartyRecord &party, gametext::Charset cartridge);
    // The species' picture; a null one shows none.
    void showPicture(const QImage &picture);
    // After a click on the egg box, the ability box can be changed only while the egg box is
    // ticked (and its species has two abilities); a load allows it again.
    void enableAbilityWithEgg(bool egg);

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

private:
    void showNames(const PartyRecord &party, gametext::Charset cartridge);
    // The language and game the Pokémon comes from, cleared for an empty place.
    void showOrigin(const PartyRecord &party);
    // The species' abilities with the Pokémon's own marked, and whether the box offers a choice.
    void showAbilities(const PartyRecord &party);
    void showAbilityEnabled();

    bool m_abilityWithEgg = true; // set by each egg click, reset by a load
    bool m_singleAbility = false; // the Pokémon shown has one ability to choose from
};

} // namespace orvelink

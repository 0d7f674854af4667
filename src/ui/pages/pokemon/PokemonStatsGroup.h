#pragma once

#include <QCoreApplication>
#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLabel;

namespace orvelink {

class PartyRecord;
class PokemonRecordBinding;
class SpinEdit;
struct SharedLists;

// "Badges && Stats\u00A0:": friendship, gender, egg, individual and effort values, held item, contest
// ranks and the twelve single ribbons. The Pokémon page connects the handlers of the controls
// that do more than store their field.
class PokemonStatsGroup : public QGroupBox
{
    Q_DECLARE_TR_FUNCTIONS(PokemonStatsGroup)

public:
    PokemonStatsGroup(const SharedLists &lists, QWidget *parent);

    // Binds the controls that store a field of the record shown.
    void bind(PokemonRecordBinding &record);
    // What the record shows beyond its bound fields: its gender, the stats the game computes,
    // the effort total and, for an egg, its hatch counter. Runs no handler.
    void show(const PartyRecord &party);
    // Each Pokémon is shown with its Cool rank first, a stored rank beyond "Master" as "Master".
    void showFirstCategory();
    // The player chose a rank category: false for the category shown. Chosen, a rank beyond
    // "Master" shows as none.
    bool chooseCategory(int category);

    SpinEdit *PokemonHappyEdit = nullptr;
    QLabel *PokemonHappyCaption = nullptr; // "Bonheur\u00A0:", or "Éclosion dans" for an egg
    QLabel *PokemonHatchCycles = nullptr;  // "cycles" after the box, for an egg only
    QLabel *PokemonItemCaption = nullptr;  // "Objet tenu\u00A0:", or "Objet\u00A0:" for an egg
    QComboBox *PokemonSexeEdit = nullptr;
    QCheckBox *PokemonOeuf = nullptr;
    SpinEdit *PokemonStatsPVsEdit = nullptr;
    SpinEdit *PokemonEffPVs = nullptr;
    SpinEdit *PokemonStatsAtkEdit = nullptr;
    SpinEdit *PokemonEffAtk = nullptr;
    SpinEdit *PokemonStatsDefEdit = nullptr;
    SpinEdit *PokemonEffDef = nullptr;
    SpinEdit *PokemonStatsAtkSpEdit = nullptr;
    SpinEdit *PokemonEffAtkSp = nullptr;
    SpinEdit *PokemonStatsDefSpEdit = nullptr;
    SpinEdit *PokemonEffDefSp = nullptr;
    SpinEdit *PokemonStatsVitEdit = nullptr;
    SpinEdit *PokemonEffVit = nullptr;
    // The six stats the game computes, in the game's order (PV, Atq., Déf., Vit., Atq. Spé,
    // Déf. Spé), and the effort total against the game's limit; read-only.
    QLabel *PokemonStat[6] = {};
    QLabel *PokemonEffTotal = nullptr;
    QComboBox *PokemonItemEdit = nullptr;
    QComboBox *RubansTypeEdit = nullptr;
    QComboBox *RubansLvlEdit = nullptr;
    QLabel *Ruban[12] = {};
    QCheckBox *Rubanschk[12] = {}; // box k + 1 is single ribbon k of the record

private:
    int m_category = -1;
    bool m_highRanksAsMaster = true;
};

} // namespace orvelink

#pragma once

#include <QCoreApplication>
#include <QGroupBox>

class QComboBox;
class QLabel;

namespace orvelink {

class PartyRecord;
class PokemonRecordBinding;
class SpinEdit;
struct SharedLists;

// "Attaques && Stats Concours\u00A0:": the four moves with their PP, PP Ups and the most PP each
// holds, the hidden power and size labels, and the six contest conditions.
class PokemonMovesGroup : public QGroupBox
{
    Q_DECLARE_TR_FUNCTIONS(PokemonMovesGroup)

public:
    PokemonMovesGroup(const SharedLists &lists, QWidget *parent);

    // Binds the controls that store a field of the record shown.
    void bind(PokemonRecordBinding &record);
    // What the record shows beyond its bound fields: each move's most PP, its hidden power and
    // size. Runs no handler.
    void show(const PartyRecord &party);
    void ForceCachee(const PartyRecord &party); // hidden power label, from the IVs
    void BaTaille(const PartyRecord &party);    // size label, from the IVs and the personality value

    QComboBox *PokemonAtkEdit[4] = {};
    SpinEdit *PokemonPPEdit[4] = {};
    QComboBox *PokemonPPsPlus[4] = {}; // PP Ups used, 0-3
    QLabel *PokemonPPMax[4] = {};      // "PP\u00A0: 15/15", the PP against the most the move holds
    QLabel *ForceCacheeEdit = nullptr;
    QLabel *PkMnSizeEdit = nullptr;
    SpinEdit *ConcoursSgFdEdit = nullptr;
    SpinEdit *ConcoursBeauteEdit = nullptr;
    SpinEdit *ConcoursGraceEdit = nullptr;
    SpinEdit *ConcoursIntelEdit = nullptr;
    SpinEdit *ConcoursRobusEdit = nullptr;
    SpinEdit *ConcoursSensEdit = nullptr;
};

} // namespace orvelink

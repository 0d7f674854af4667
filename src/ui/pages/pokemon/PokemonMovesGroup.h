#pragma once

#include <QGroupBox>

class QComboBox;
class QLabel;

namespace orvelink {

class SpinEdit;
struct SharedLists;

// "Attaques && Stats Concours\u00A0:": the four moves with their PP, PP Ups and the most PP each
// holds, the hidden power and size labels, and the six contest conditions. The Pokémon page
// fills these controls and connects their handlers.
class PokemonMovesGroup : public QGroupBox
{
public:
    PokemonMovesGroup(const SharedLists &lists, QWidget *parent);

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

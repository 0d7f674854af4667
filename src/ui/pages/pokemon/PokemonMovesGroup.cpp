#include "ui/pages/pokemon/PokemonMovesGroup.h"

#include "core/data/Vocabulary.h"
#include "core/pokemon/HiddenPower.h"
#include "ui/binding/Controls.h"
#include "ui/binding/Editor.h"
#include "ui/pages/pokemon/PokemonLayout.h"
#include "ui/widgets/SpinEdit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace orvelink {

using namespace pokemonlayout;

PokemonMovesGroup::PokemonMovesGroup(const SharedLists &lists, QWidget *parent)
    : QGroupBox(QStringLiteral("Attaques && Stats Concours\u00A0:"), parent)
{
    setObjectName(QStringLiteral("PokemonAtkGroup"));

    QGridLayout *grid = tightGrid(this);
    grid->addWidget(caption(QStringLiteral("Nom de l'Attaque / PP / PP Plus\u00A0:"), this), 0, 0, 1, 4);
    const int ppWidth = fontMetrics().horizontalAdvance(QStringLiteral("PP\u00A0: 64/64"));
    for (int i = 0; i < 4; ++i) {
        const int n = i + 1;
        PokemonAtkEdit[i] = sharedCombo(QStringLiteral("PokemonAtk%1Edit").arg(n), lists.moves, 9, this);
        PokemonPPEdit[i] = new SpinEdit(QStringLiteral("PokemonPP%1Edit").arg(n), 255, 5, 3, this);
        PokemonPPsPlus[i] = combo(QStringLiteral("PokemonPPsPlus%1").arg(n), vocab::ppUpChoices(), this);
        PokemonPPsPlus[i]->setToolTip(QStringLiteral("PP Plus donnés à cette attaque (0 à 3)."));
        PokemonPPMax[i] = new QLabel(this);
        PokemonPPMax[i]->setObjectName(QStringLiteral("PokemonPP%1Max").arg(n));
        PokemonPPMax[i]->setMinimumWidth(ppWidth);
        // The rows go without their "#n:" numbers: the PP labels need that room.
        grid->addWidget(PokemonAtkEdit[i], n, 0);
        grid->addWidget(PokemonPPEdit[i], n, 1);
        grid->addWidget(PokemonPPsPlus[i], n, 2);
        grid->addWidget(PokemonPPMax[i], n, 3);
    }

    auto *derivedRows = new QGridLayout;
    derivedRows->setHorizontalSpacing(3);
    derivedRows->setVerticalSpacing(0);
    ForceCacheeEdit = new QLabel(QStringLiteral("40 (Normal)"), this);
    ForceCacheeEdit->setObjectName(QStringLiteral("ForceCacheeEdit"));
    ForceCacheeEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ForceCacheeEdit->setMinimumWidth(ForceCacheeEdit->fontMetrics().horizontalAdvance(QStringLiteral("70 (Ténèbres)")));
    PkMnSizeEdit = new QLabel(derived::unknownSizeText(), this);
    PkMnSizeEdit->setObjectName(QStringLiteral("PkMnSizeEdit"));
    PkMnSizeEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PkMnSizeEdit->setMinimumWidth(PkMnSizeEdit->fontMetrics().horizontalAdvance(QStringLiteral("44,0 cm")));
    derivedRows->addWidget(caption(QStringLiteral("Puissance Cachée\u00A0:"), this), 0, 0);
    derivedRows->addWidget(ForceCacheeEdit, 0, 1);
    derivedRows->addWidget(caption(QStringLiteral("Taille (Balignon/Barloche)\u00A0: ~"), this), 1, 0);
    derivedRows->addWidget(PkMnSizeEdit, 1, 1);
    derivedRows->setColumnStretch(2, 1);
    grid->addLayout(derivedRows, 5, 0, 1, 4);

    struct ContestRow
    {
        const char *caption;
        const char *name;
        SpinEdit **edit;
    };
    const ContestRow contests[] = {
        {"Sang-Froid\u00A0:", "ConcoursSgFdEdit", &ConcoursSgFdEdit},
        {"Beauté\u00A0:", "ConcoursBeauteEdit", &ConcoursBeauteEdit},
        {"Grâce\u00A0:", "ConcoursGraceEdit", &ConcoursGraceEdit},
        {"Intelligence\u00A0:", "ConcoursIntelEdit", &ConcoursIntelEdit},
        {"Robustesse\u00A0:", "ConcoursRobusEdit", &ConcoursRobusEdit},
        {"Sensibilité\u00A0:", "ConcoursSensEdit", &ConcoursSensEdit},
    };
    auto *contest = new QGridLayout;
    contest->setHorizontalSpacing(3);
    contest->setVerticalSpacing(1);
    int row = 0;
    for (const ContestRow &stat : contests) {
        *stat.edit = new SpinEdit(QString::fromUtf8(stat.name), 255, 5, 3, this);
        contest->addWidget(caption(QString::fromUtf8(stat.caption), this), row, 0);
        contest->addWidget(*stat.edit, row, 1);
        ++row;
    }
    contest->setRowStretch(row, 1);
    // The PP labels' own margin sets the contest stats a little apart from the moves.
    grid->addLayout(contest, 0, 4, 6, 1);
    grid->setColumnStretch(0, 1);

    fitToEntries({PokemonPPsPlus[0], PokemonPPsPlus[1], PokemonPPsPlus[2], PokemonPPsPlus[3]});
    fitToWidestEntry({PokemonAtkEdit[0], PokemonAtkEdit[1], PokemonAtkEdit[2], PokemonAtkEdit[3]});
    fitRows(this);

    // What each control is: the name of its edits, its help number, when it may be used.
    declareControls(this, {
                              {"PokemonAtk#Edit", 186, "capacité", Use::WithState, 4, 1, 3},
                              {"PokemonPP#Edit", 187, "PP", Use::WithState, 4, 1, 3},
                              {"PokemonPPsPlus#", 188, "PP Plus", Use::WithState, 4, 1, 3},
                              {"ConcoursSgFdEdit", 200, "Lustre"},
                              {"ConcoursBeauteEdit", 201, "Beauté"},
                              {"ConcoursGraceEdit", 202, "Grâce"},
                              {"ConcoursIntelEdit", 203, "Intelligence"},
                              {"ConcoursRobusEdit", 204, "Robustesse"},
                              {"ConcoursSensEdit", 205, "Sang-froid"},
                          });
}

} // namespace orvelink

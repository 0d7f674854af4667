#include "ui/pages/pokemon/PokemonMovesGroup.h"

#include "core/data/Vocabulary.h"
#include "core/pokemon/HiddenPower.h"
#include "core/pokemon/MovePp.h"
#include "ui/binding/Binder.h"
#include "ui/binding/Controls.h"
#include "ui/binding/Editor.h"
#include "ui/pages/pokemon/PokemonLayout.h"
#include "ui/pages/pokemon/PokemonRecordBinding.h"
#include "ui/widgets/SpinEdit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

#include <array>

namespace orvelink {

using namespace pokemonlayout;

PokemonMovesGroup::PokemonMovesGroup(const SharedLists &lists, QWidget *parent)
    : QGroupBox(tr("Attaques && Stats Concours\u00A0:"), parent)
{
    setObjectName(QStringLiteral("PokemonAtkGroup"));

    QGridLayout *grid = tightGrid(this);
    grid->addWidget(caption(tr("Nom de l'Attaque / PP / PP Plus\u00A0:"), this), 0, 0, 1, 4);
    const int ppWidth = fontMetrics().horizontalAdvance(QStringLiteral("PP\u00A0: 64/64"));
    for (int i = 0; i < 4; ++i) {
        const int n = i + 1;
        PokemonAtkEdit[i] = sharedCombo(QStringLiteral("PokemonAtk%1Edit").arg(n), lists.moves, 9, this);
        PokemonPPEdit[i] = new SpinEdit(QStringLiteral("PokemonPP%1Edit").arg(n), 255, 5, 3, this);
        PokemonPPsPlus[i] = combo(QStringLiteral("PokemonPPsPlus%1").arg(n), vocab::ppUpChoices(), this);
        PokemonPPsPlus[i]->setToolTip(tr("PP Plus donnés à cette attaque (0 à 3)."));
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
    derivedRows->addWidget(caption(tr("Puissance Cachée\u00A0:"), this), 0, 0);
    derivedRows->addWidget(ForceCacheeEdit, 0, 1);
    derivedRows->addWidget(caption(tr("Taille (Balignon/Barloche)\u00A0: ~"), this), 1, 0);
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
        {QT_TR_NOOP("Sang-Froid\u00A0:"), "ConcoursSgFdEdit", &ConcoursSgFdEdit},
        {QT_TR_NOOP("Beauté\u00A0:"), "ConcoursBeauteEdit", &ConcoursBeauteEdit},
        {QT_TR_NOOP("Grâce\u00A0:"), "ConcoursGraceEdit", &ConcoursGraceEdit},
        {QT_TR_NOOP("Intelligence\u00A0:"), "ConcoursIntelEdit", &ConcoursIntelEdit},
        {QT_TR_NOOP("Robustesse\u00A0:"), "ConcoursRobusEdit", &ConcoursRobusEdit},
        {QT_TR_NOOP("Sensibilité\u00A0:"), "ConcoursSensEdit", &ConcoursSensEdit},
    };
    auto *contest = new QGridLayout;
    contest->setHorizontalSpacing(3);
    contest->setVerticalSpacing(1);
    int row = 0;
    for (const ContestRow &stat : contests) {
        *stat.edit = new SpinEdit(QString::fromUtf8(stat.name), 255, 5, 3, this);
        contest->addWidget(caption(tr(stat.caption), this), row, 0);
        contest->addWidget(*stat.edit, row, 1);
        ++row;
    }
    contest->setRowStretch(row, 1);
    // The PP labels' own margin sets the contest stats a little apart from the moves.
    grid->addLayout(contest, 0, 4, 6, 1);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(6, 1); // enlarged, the rows stay together at the frame's top

    fitToEntries({PokemonPPsPlus[0], PokemonPPsPlus[1], PokemonPPsPlus[2], PokemonPPsPlus[3]});
    fitToWidestEntry({PokemonAtkEdit[0], PokemonAtkEdit[1], PokemonAtkEdit[2], PokemonAtkEdit[3]});
    fitRows(this);
    // Before a file is open the group shows no value of its own.
    ForceCacheeEdit->clear();
    PkMnSizeEdit->clear();

    // What each control is: the name of its edits, its help number, when it may be used.
    declareControls(this,
                    {
                        {"PokemonAtk#Edit", 186, QT_TRANSLATE_NOOP("Controls", "capacité"), Use::WithState, 4, 1, 3},
                        {"PokemonPP#Edit", 187, QT_TRANSLATE_NOOP("Controls", "PP"), Use::WithState, 4, 1, 3},
                        {"PokemonPPsPlus#", 188, QT_TRANSLATE_NOOP("Controls", "PP Plus"), Use::WithState, 4, 1, 3},
                        {"ConcoursSgFdEdit", 200, QT_TRANSLATE_NOOP("Controls", "Sang-Froid")},
                        {"ConcoursBeauteEdit", 201, QT_TRANSLATE_NOOP("Controls", "Beauté")},
                        {"ConcoursGraceEdit", 202, QT_TRANSLATE_NOOP("Controls", "Grâce")},
                        {"ConcoursIntelEdit", 203, QT_TRANSLATE_NOOP("Controls", "Intelligence")},
                        {"ConcoursRobusEdit", 204, QT_TRANSLATE_NOOP("Controls", "Robustesse")},
                        {"ConcoursSensEdit", 205, QT_TRANSLATE_NOOP("Controls", "Sensibilité")},
                    });
}

void PokemonMovesGroup::bind(PokemonRecordBinding &record)
{
    Binder &binder = record.binder();
    for (int i = 0; i < PartyRecord::kMoveCount; ++i) {
        QComboBox *box = PokemonAtkEdit[i];
        binder.bind(box, record.recordField(
                             [box, i](const PartyRecord &p) {
                                 return PokemonRecordBinding::entryOf(box, p.move(i), vocab::kMoveCount,
                                                                      vocab::moveName);
                             },
                             [box, i](PartyRecord &p, int v) {
                                 // A new move comes with all the PP its PP Ups allow, stored with it.
                                 movepp::learn(p, i, vocab::moveNumber(box->itemText(v)).value_or(0));
                             }));
        binder.bind(PokemonPPEdit[i], record.recordField(&PartyRecord::pp, &PartyRecord::setPp, i));
        // Fewer PP Ups lower the most PP: the PP left follow it down.
        binder.bind(PokemonPPsPlus[i], record.recordField([i](const PartyRecord &p) { return p.ppBonus(i); },
                                                          [i](PartyRecord &p, int v) { movepp::setPpUps(p, i, v); }));
    }
    // In the record's order of conditions.
    const std::array<SpinEdit *, 6> conditionBoxes{ConcoursSgFdEdit,  ConcoursBeauteEdit, ConcoursGraceEdit,
                                                   ConcoursIntelEdit, ConcoursRobusEdit,  ConcoursSensEdit};
    for (std::size_t k = 0; k < conditionBoxes.size(); ++k)
        binder.bind(conditionBoxes[k],
                    record.recordField(&PartyRecord::condition, &PartyRecord::setCondition, PartyRecord::Condition(k)));
}

void PokemonMovesGroup::show(const PartyRecord &party)
{
    // Each PP box's range and label from its move and PP Ups: no more PP than the move holds.
    for (int i = 0; i < PartyRecord::kMoveCount; ++i) {
        const int pp = party.pp(i);
        const std::optional<int> most = movepp::maxPp(party.move(i), party.ppBonus(i));
        // A move beyond the game's table has no known limit; PP stored beyond the limit are
        // still shown as they are, and can only be lowered.
        const int top = most ? qMax(*most, pp) : 255;
        SpinEdit *box = PokemonPPEdit[i];
        if (box->maximum() != top) {
            // A narrower range would limit the shown value: nothing may store that. A wider one
            // shows the value the narrower one limited.
            const QSignalBlocker blocker(box);
            box->setMaximum(top);
            if (box->value() != pp)
                box->setValue(pp);
        }
        PokemonPPMax[i]->setText(most ? tr("PP\u00A0: %1/%2").arg(pp).arg(*most) : tr("PP\u00A0: %1").arg(pp));
    }
    ForceCachee(party);
    BaTaille(party);
}

void PokemonMovesGroup::ForceCachee(const PartyRecord &party)
{
    ForceCacheeEdit->setText(derived::hiddenPowerText(party.ivs()));
}

void PokemonMovesGroup::BaTaille(const PartyRecord &party)
{
    const int species = party.national().value_or(-1);
    PkMnSizeEdit->setText(species == derived::kSeedot || species == derived::kBarboach
                              ? derived::sizeLabel(species, party.ivs(), party.personality())
                              : derived::unknownSizeText());
}

} // namespace orvelink

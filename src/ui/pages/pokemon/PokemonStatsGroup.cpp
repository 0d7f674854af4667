/*
 * Builds the group of gender, egg flag, stats, friendship, held item and ribbons, and ties it to
 * the record of the place shown. The constructor makes the controls and their layout; bind() then
 * connects those that stand for a stored value, so that edits go into the record. What is
 * computed, such as the gender, the stats and the efforts' total, is filled by show(), which needs
 * the record again after a change. The contest rank list shows one category at a time: m_category,
 * set by showFirstCategory() or chooseCategory(), decides which rank its binding reads and writes.
 */
#include "ui/pages/pokemon/PokemonStatsGroup.h"

#include "core/data/Language.h"
#include "core/data/Vocabulary.h"
#include "core/pokemon/Stats.h"
#include "core/pokemon/TraitKeeping.h"
#include "core/state/Pictures.h"
#include "ui/binding/Binder.h"
#include "ui/binding/Controls.h"
#include "ui/binding/Editor.h"
#include "ui/pages/pokemon/PokemonLayout.h"
#include "ui/pages/pokemon/PokemonRecordBinding.h"
#include "ui/widgets/SpinEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include <array>

namespace orvelink {

using namespace pokemonlayout;

namespace {

using Stat = PartyRecord::Stat;
using Condition = PartyRecord::Condition;

constexpr int kShownRanks = 4; // "Master", the highest rank the list shows

} // namespace

// The order matters: the controls are made and laid out first, then the tab order, widths and row
// heights are set on them, and the last two calls refer to them by object name. The controls made
// with new here have this group as parent, which deletes them with itself.
PokemonStatsGroup::PokemonStatsGroup(const SharedLists &lists, QWidget *parent)
    : QGroupBox(tr("Badges && Stats\u00A0:"), parent)
{
    setObjectName(QStringLiteral("PokemonStatsGroup"));

    QGridLayout *grid = tightGrid(this);
    grid->setHorizontalSpacing(3);

    // Left: gender, then individual and effort values, one row per stat, all under one caption
    // column.
    auto *values = new QGridLayout;
    values->setHorizontalSpacing(3);
    values->setVerticalSpacing(1);
    // Made here but placed in the right-hand column further down, which is why its place in the
    // tab order is set by hand later.
    PokemonHappyEdit = new SpinEdit(QStringLiteral("PokemonHappyEdit"), 255, 5, 3, this);
    PokemonSexeEdit = combo(QStringLiteral("PokemonSexeEdit"), {tr("Mâle"), tr("Femelle")}, this);
    values->addWidget(caption(tr("Sexe\u00A0:"), this), 0, 0);
    PokemonOeuf = check(QStringLiteral("PokemonOeuf"), tr("Œuf"), this);
    // The egg flag beside the gender leaves the headings' row to the captions alone, which
    // keeps the column within the group's height.
    auto *gender = new QHBoxLayout;
    gender->setSpacing(3);
    gender->addWidget(PokemonSexeEdit);
    gender->addStretch();
    gender->addWidget(PokemonOeuf);
    values->addLayout(gender, 0, 1, 1, 3);
    values->addWidget(caption(tr("DVs/IVs\u00A0:"), this), 1, 1);
    values->addWidget(caption(tr("Efforts\u00A0:"), this), 1, 2);
    values->addWidget(caption(tr("Stat"), this), 1, 3);
    // One line of the table below. The double pointers are the addresses of the group's own
    // members, so one loop can create the edits through them and a later one can resize them.
    struct StatRow
    {
        const char *caption, *iv, *ev, *stat;
        SpinEdit **ivEdit, **evEdit;
        int order; // the stat's place in the game's order
    };
    // Listed in the order of the screen, where speed comes last, while order follows the record,
    // where speed is 3: the VIT row is the sixth on screen and its label goes to PokemonStat[3].
    // The captions are marked for translation here and translated with tr() in the loop.
    const StatRow rows[] = {
        {QT_TR_NOOP("PVs\u00A0:"), "PokemonStatsPVsEdit", "PokemonEffPVs", "PokemonStatPVs", &PokemonStatsPVsEdit,
         &PokemonEffPVs, 0},
        {QT_TR_NOOP("ATQ\u00A0:"), "PokemonStatsAtkEdit", "PokemonEffAtk", "PokemonStatAtk", &PokemonStatsAtkEdit,
         &PokemonEffAtk, 1},
        {QT_TR_NOOP("DEF\u00A0:"), "PokemonStatsDefEdit", "PokemonEffDef", "PokemonStatDef", &PokemonStatsDefEdit,
         &PokemonEffDef, 2},
        {QT_TR_NOOP("ATQ SP\u00A0:"), "PokemonStatsAtkSpEdit", "PokemonEffAtkSp", "PokemonStatAtkSp",
         &PokemonStatsAtkSpEdit, &PokemonEffAtkSp, 4},
        {QT_TR_NOOP("DEF SP\u00A0:"), "PokemonStatsDefSpEdit", "PokemonEffDefSp", "PokemonStatDefSp",
         &PokemonStatsDefSpEdit, &PokemonEffDefSp, 5},
        {QT_TR_NOOP("VIT\u00A0:"), "PokemonStatsVitEdit", "PokemonEffVit", "PokemonStatVit", &PokemonStatsVitEdit,
         &PokemonEffVit, 3},
    };
    const int statWidth = fontMetrics().horizontalAdvance(QStringLiteral("999"));
    // Rows 0 and 1 hold the gender and the headings; the six stats take rows 2 to 7, the total row
    // 8, and the empty row 9 takes the spare height.
    int row = 2;
    for (const StatRow &stat : rows) {
        *stat.ivEdit = new SpinEdit(QString::fromLatin1(stat.iv), 31, 1, 2, this);
        *stat.evEdit = new SpinEdit(QString::fromLatin1(stat.ev), 255, 5, 3, this);
        // Stored under the record's index, not the screen's, so show() can copy the computed block
        // into PokemonStat index by index.
        QLabel *value = PokemonStat[stat.order] = new QLabel(this);
        value->setObjectName(QString::fromLatin1(stat.stat));
        value->setMinimumWidth(statWidth);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        values->addWidget(caption(tr(stat.caption), this), row, 0);
        values->addWidget(*stat.ivEdit, row, 1);
        values->addWidget(*stat.evEdit, row, 2);
        values->addWidget(value, row++, 3);
    }
    PokemonEffTotal = new QLabel(this);
    PokemonEffTotal->setObjectName(QStringLiteral("PokemonEffTotal"));
    PokemonEffTotal->setToolTip(tr("Total des efforts\u00A0; le jeu n'en donne pas au-delà de 510."));
    values->addWidget(caption(tr("Total\u00A0:"), this), row, 1, Qt::AlignRight);
    values->addWidget(PokemonEffTotal, row++, 2, 1, 2);
    values->setRowStretch(row, 1);
    grid->addLayout(values, 0, 0);

    // Right: friendship and the held item, the contest ranks by category, then the twelve single
    // ribbons. Friendship stands here, on the caption's line, because the values' column has no
    // row to spare.
    auto *side = new QVBoxLayout;
    side->setSpacing(1);
    PokemonItemEdit = sharedCombo(QStringLiteral("PokemonItemEdit"), lists.items, 8, this);
    // The caption over its list leaves room for the computed stats beside the values.
    auto *friendship = new QHBoxLayout;
    friendship->setSpacing(3);
    PokemonItemCaption = caption(tr("Objet tenu\u00A0:"), this);
    friendship->addWidget(PokemonItemCaption, 0, Qt::AlignBottom);
    friendship->addStretch();
    // An egg's friendship byte counts the cycles left before it hatches: the caption and the
    // unit after the box then read "Éclosion dans N cycles", and the item's caption is
    // shortened to leave them the room.
    PokemonHappyCaption = caption(tr("Bonheur\u00A0:"), this);
    PokemonHatchCycles = new QLabel(this);
    PokemonHatchCycles->setObjectName(QStringLiteral("PokemonHatchCycles"));
    PokemonHatchCycles->hide();
    friendship->addWidget(PokemonHappyCaption);
    friendship->addWidget(PokemonHappyEdit);
    friendship->addWidget(PokemonHatchCycles);
    side->addLayout(friendship);
    side->addWidget(PokemonItemEdit);

    RubansTypeEdit = combo(QStringLiteral("RubansTypeEdit"), vocab::ribbonCategories(), this);
    RubansLvlEdit = combo(QStringLiteral("RubansLvlEdit"), vocab::ribbonRanks(), this);
    auto *ranks = new QGridLayout;
    ranks->setHorizontalSpacing(3);
    ranks->setVerticalSpacing(1);
    ranks->addWidget(caption(tr("Rubans gagnés\u00A0:"), this), 0, 0);
    ranks->addWidget(RubansTypeEdit, 0, 1);
    ranks->addWidget(caption(QStringLiteral("=>"), this), 1, 0, Qt::AlignRight);
    ranks->addWidget(RubansLvlEdit, 1, 1);
    ranks->setColumnStretch(2, 1);
    side->addLayout(ranks);

    auto *ribbons = new QGridLayout;
    ribbons->setHorizontalSpacing(2);
    ribbons->setVerticalSpacing(0);
    const QString hints[5] = {
        tr("RUBAN d'appartenance au PANTHEON."),
        tr("RUBAN de victoire N.50 à la TOUR DE COMBAT."),
        tr("RUBAN de victoire N.100 à la TOUR DE COMBAT."),
        tr("RUBAN pour les modèles exposés au musée."),
        tr("RUBAN pour récompenser un dur travail."),
    };
    const QString specialHint =
        tr("Ce ruban est décerné lors d'occasions spéciales. Vous pouvez d'ailleurs modifier sa description\u00A0!");
    for (int i = 0; i < 12; ++i) {
        // Two digits with a leading zero, 01 to 12, shared by the picture's path and both object
        // names.
        const QString digits = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        Ruban[i] = new QLabel(this);
        Ruban[i]->setObjectName(QStringLiteral("Ruban") + digits);
        Ruban[i]->setFixedSize(24, 24); // scaled down from 32 to leave room for the stats
        Ruban[i]->setScaledContents(true);
        const QImage picture = pictures::load(QStringLiteral(":/pictures/ribbon%1.gif").arg(digits)).image;
        if (!picture.isNull())
            Ruban[i]->setPixmap(QPixmap::fromImage(picture));
        Rubanschk[i] = check(QStringLiteral("Rubans") + digits + QStringLiteral("chk"), QString(), this);
        const QString hint = i < 5 ? hints[i] : specialHint;
        Ruban[i]->setToolTip(hint);
        Rubanschk[i]->setToolTip(hint);
        // Three rows of four, a little apart: four rows would not fit the group's height.
        const int column = 3 * (i % 4), at = i / 4;
        // A ribbon takes a picture column, a box column and then a gap. Index 6 has i % 4 = 2 and
        // i / 4 = 1, so it stands in row 1 with its picture in column 6 and its box in column 7.
        ribbons->addWidget(Ruban[i], at, column);
        ribbons->addWidget(Rubanschk[i], at, column + 1);
    }
    for (int column : {2, 5, 8})
        ribbons->setColumnMinimumWidth(column, 3);
    ribbons->setColumnStretch(11, 1);
    // Tab reads the values' column, then this side from friendship down.
    setTabOrder(PokemonEffVit, PokemonHappyEdit);
    setTabOrder(PokemonHappyEdit, PokemonItemEdit);
    side->addLayout(ribbons);
    side->addStretch();
    grid->addLayout(side, 0, 1);
    grid->setColumnStretch(1, 1);

    fitToEntries({PokemonSexeEdit, RubansTypeEdit, RubansLvlEdit});
    fitToWidestEntry({PokemonItemEdit});
    // The six stat rows are a pixel lower than the other rows: at full height they would touch
    // one another within the group's height.
    const int rowHeight = fitRows(this);
    for (const StatRow &stat : rows) {
        (*stat.ivEdit)->setFixedHeight(rowHeight - 1);
        (*stat.evEdit)->setFixedHeight(rowHeight - 1);
    }

    // What each control is: the name of its edits, its help number, when it may be used.
    nameForReaders(this, {{"PokemonStatsPVsEdit", QT_TRANSLATE_NOOP("Controls", "DV de PV")},
                          {"PokemonStatsAtkEdit", QT_TRANSLATE_NOOP("Controls", "DV d'Attaque")},
                          {"PokemonStatsDefEdit", QT_TRANSLATE_NOOP("Controls", "DV de Défense")},
                          {"PokemonStatsAtkSpEdit", QT_TRANSLATE_NOOP("Controls", "DV d'Attaque Spéciale")},
                          {"PokemonStatsDefSpEdit", QT_TRANSLATE_NOOP("Controls", "DV de Défense Spéciale")},
                          {"PokemonStatsVitEdit", QT_TRANSLATE_NOOP("Controls", "DV de Vitesse")},
                          {"PokemonItemEdit", QT_TRANSLATE_NOOP("Controls", "Objet tenu")},
                          {"RubansLvlEdit", QT_TRANSLATE_NOOP("Controls", "Ruban de concours")}});
    // These names repeat the object names given above, so a control renamed there must be renamed
    // here and in the list before. The entry with ## follows the pattern of the twelve ribbon
    // boxes, Rubans01chk to Rubans12chk.
    declareControls(this, {
                              {"PokemonHappyEdit", 136, QT_TRANSLATE_NOOP("Controls", "bonheur")},
                              {"PokemonSexeEdit", 137, QT_TRANSLATE_NOOP("Controls", "sexe")},
                              {"PokemonOeuf", 138, QT_TRANSLATE_NOOP("Controls", "œuf")},
                              {"PokemonStatsPVsEdit", 139, QT_TRANSLATE_NOOP("Controls", "DV de PV")},
                              {"PokemonEffPVs", 140, QT_TRANSLATE_NOOP("Controls", "EV de PV")},
                              {"PokemonStatsAtkEdit", 142, QT_TRANSLATE_NOOP("Controls", "DV d'Attaque")},
                              {"PokemonEffAtk", 143, QT_TRANSLATE_NOOP("Controls", "EV d'Attaque")},
                              {"PokemonStatsDefEdit", 145, QT_TRANSLATE_NOOP("Controls", "DV de Défense")},
                              {"PokemonEffDef", 146, QT_TRANSLATE_NOOP("Controls", "EV de Défense")},
                              {"PokemonStatsAtkSpEdit", 148, QT_TRANSLATE_NOOP("Controls", "DV d'Attaque Spéciale")},
                              {"PokemonEffAtkSp", 149, QT_TRANSLATE_NOOP("Controls", "EV d'Attaque Spéciale")},
                              {"PokemonStatsDefSpEdit", 151, QT_TRANSLATE_NOOP("Controls", "DV de Défense Spéciale")},
                              {"PokemonEffDefSp", 152, QT_TRANSLATE_NOOP("Controls", "EV de Défense Spéciale")},
                              {"PokemonStatsVitEdit", 154, QT_TRANSLATE_NOOP("Controls", "DV de Vitesse")},
                              {"PokemonEffVit", 155, QT_TRANSLATE_NOOP("Controls", "EV de Vitesse")},
                              {"PokemonItemEdit", 158, QT_TRANSLATE_NOOP("Controls", "objet tenu")},
                              {"RubansTypeEdit", 159, QT_TRANSLATE_NOOP("Controls", "ruban de concours")},
                              {"RubansLvlEdit", 160, QT_TRANSLATE_NOOP("Controls", "ruban de concours")},
                              {"Rubans##chk", 162, QT_TRANSLATE_NOOP("Controls", "ruban"), Use::WithState, 12, 1, 2},
                          });
}

// The accessors are called after this method has returned and hold references to record and to
// this group, so both must live as long as the bindings. A setter changes a decoded copy:
// recordField() reads the record before it and writes it back whole after it, and skips the edit
// when no place is shown or the player refuses.
void PokemonStatsGroup::bind(PokemonRecordBinding &record)
{
    Binder &binder = record.binder();
    binder.bind(PokemonHappyEdit, record.recordField(&PartyRecord::friendship, &PartyRecord::setFriendship));
    // Ticked, the record becomes an egg as the game lays one; unticked, it hatches in the game's
    // language.
    binder.bind(PokemonOeuf, record.recordField([](const PartyRecord &p) { return int(p.isEgg()); },
                                                [&record](PartyRecord &p, int v) {
                                                    // The language is asked for at each edit, not when
                                                    // the box is bound, so it is that of the state open
                                                    // at that moment.
                                                    making::setEgg(p, v != 0, record.origin().language);
                                                }));
    // In the record's order of stats.
    const std::array<SpinEdit *, 6> ivBoxes{PokemonStatsPVsEdit, PokemonStatsAtkEdit,   PokemonStatsDefEdit,
                                            PokemonStatsVitEdit, PokemonStatsAtkSpEdit, PokemonStatsDefSpEdit};
    const std::array<SpinEdit *, 6> evBoxes{PokemonEffPVs, PokemonEffAtk,   PokemonEffDef,
                                            PokemonEffVit, PokemonEffAtkSp, PokemonEffDefSp};
    for (std::size_t k = 0; k < ivBoxes.size(); ++k) {
        // The position in both arrays is the Stat: k = 3 binds the two speed edits, though they
        // stand last on the screen. Reordering an array would tie its edits to the wrong stats.
        const auto stat = Stat(k);
        binder.bind(ivBoxes[k], record.recordField(&PartyRecord::iv, &PartyRecord::setIv, stat));
        binder.bind(evBoxes[k], record.recordField(&PartyRecord::ev, &PartyRecord::setEv, stat));
    }
    QComboBox *items = PokemonItemEdit;
    binder.bind(items, record.recordField(
                           [items](const PartyRecord &p) {
                               // The list has its own order, so an item is found by its name and
                               // not by its number. A number of kItemCount or more is not looked
                               // up and gives -1, no entry.
                               return PokemonRecordBinding::entryOf(items, p.heldItem(), vocab::kItemCount,
                                                                    vocab::itemName);
                           },
                           [items](PartyRecord &p, int v) {
                               // The way back, from the entry's text to the item's number; a text
                               // that itemNumber() does not know is stored as 0.
                               p.setHeldItem(quint16(vocab::itemNumber(items->itemText(v)).value_or(0)));
                           }));
    binder.bind(RubansLvlEdit, record.recordField(
                                   [this](const PartyRecord &p) {
                                       // Without a category there is no rank to show; -1 is the
                                       // combo box's index for no entry.
                                       if (m_category < 0)
                                           return -1;
                                       const int rank = p.contestRank(Condition(m_category));
                                       // Ranks 0 to 4 are the entry's index as they stand. A
                                       // stored rank of 5 shows as 4 after showFirstCategory() and
                                       // as no entry after chooseCategory(); showing it so does
                                       // not change the record, which keeps 5 until a rank is
                                       // picked.
                                       return rank <= kShownRanks ? rank : (m_highRanksAsMaster ? kShownRanks : -1);
                                   },
                                   [this](PartyRecord &p, int v) {
                                       if (m_category >= 0)
                                           p.setContestRank(Condition(m_category), v);
                                   }));
    // The constructor makes twelve boxes, so kRibbonCount must not be above 12. k is copied into
    // the accessors, so each box keeps its own ribbon.
    for (int k = 0; k < PartyRecord::kRibbonCount; ++k)
        binder.bind(Rubanschk[k], record.recordField(&PartyRecord::ribbon, &PartyRecord::setRibbon, k));
}

// Changes no record; it fills what bind() leaves out, so it has to be called again after an edit
// for the stats, the total and the captions to follow.
void PokemonStatsGroup::show(const PartyRecord &party)
{
    // The gender is worked out from the record's traits and is not bound in bind(). Entry 0 is
    // male and 1 female, as listed in the constructor. A change of index emits currentIndexChanged
    // here just as it does for the player's choice.
    PokemonSexeEdit->setCurrentIndex(traitkeeping::traitsOf(party).female ? 1 : 0);

    if (party.national().value_or(0) <= 0) {
        // No species, no base stats to compute them from.
        for (QLabel *stat : PokemonStat)
            stat->clear();
    } else {
        const PartyRecord::StatBlock values = stats::computeStats(party);
        for (std::size_t k = 0; k < values.size(); ++k)
            PokemonStat[k]->setText(QString::number(values[k]));
    }
    // Six efforts of up to 255 can add up to 1530, so a stored total may well pass the limit; one
    // equal to it is not yet marked.
    const int total = stats::evTotal(party.evs());
    PokemonEffTotal->setText(QStringLiteral("%1 / %2").arg(total).arg(stats::kMaxEvTotal));
    // Beyond the game's limit: said in red, since the game would never give these.
    PokemonEffTotal->setStyleSheet(total > stats::kMaxEvTotal ? QStringLiteral("color: #c00000;") : QString());

    // An egg's friendship is the hatch counter: its caption and unit say so.
    const bool egg = party.isEgg();
    PokemonHappyCaption->setText(egg ? tr("Éclosion dans") : tr("Bonheur\u00A0:"));
    // French counts 0 and 1 in the singular, English 1 only.
    const int cycles = party.friendship();
    // At 0 cycles French takes the singular and English the plural; at 1 both take the singular,
    // and from 2 on both take the plural.
    const bool one = cycles == 1 || (cycles == 0 && language::current() == language::Language::French);
    PokemonHatchCycles->setText(egg ? (one ? tr("cycle") : tr("cycles")) : QString());
    PokemonHatchCycles->setVisible(egg);
    PokemonItemCaption->setText(egg ? tr("Objet\u00A0:") : tr("Objet tenu\u00A0:"));
    PokemonHappyEdit->setToolTip(egg ? tr("Nombre de cycles avant l'éclosion de l'œuf (256 pas chacun).") : QString());
}

void PokemonStatsGroup::showFirstCategory()
{
    // Set before the list, so a handler of the list's change that calls chooseCategory(0) gets
    // false. The flag set last makes ranks above the list's highest show as the highest. The rank
    // list itself is not refreshed here; its binding has to be read again.
    m_category = 0;
    RubansTypeEdit->setCurrentIndex(m_category);
    m_highRanksAsMaster = true;
}

// True tells the caller that the rank has to be read again for another category. A negative index,
// which a combo box without a choice gives, and the category already shown are ignored, and
// m_highRanksAsMaster then keeps its value.
bool PokemonStatsGroup::chooseCategory(int category)
{
    if (category < 0 || category == m_category)
        return false;
    m_category = category;
    m_highRanksAsMaster = false;
    return true;
}

} // namespace orvelink

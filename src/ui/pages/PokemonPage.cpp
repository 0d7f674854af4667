#include "ui/pages/PokemonPage.h"

#include "ui/widgets/Editor.h"
#include "ui/widgets/SpinEdit.h"
#include "core/data/Vocabulary.h"
#include "core/pokemon/HiddenPower.h"
#include "core/pokemon/PartyRecord.h"
#include "core/pokemon/Personality.h"
#include "core/state/GameText.h"
#include "core/state/Pictures.h"
#include "ui/windows/TSpRibbons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStringListModel>
#include <QVBoxLayout>

#include <algorithm>

namespace orvelink {

namespace {

// Record words by selector (the game's substructures: A growth, B attacks, C EVs and
// condition, D miscellaneous).
constexpr int kSpeciesItem = 9;      // A0: species, heldItem
constexpr int kExperience = 10;      // A1: experience
constexpr int kPpBonusesFriend = 11; // A2: ppBonuses, friendship
constexpr int kMoves12 = 12;         // B0: moves[0], moves[1]
constexpr int kMoves34 = 13;         // B1: moves[2], moves[3]
constexpr int kPp = 14;              // B2: pp[4]
constexpr int kEvs1 = 15;            // C0: hp, attack, defense, speed EVs
constexpr int kEvs2 = 16;            // C1: spAttack, spDefense EVs, cool, beauty
constexpr int kContest = 17;         // C2: cute, smart, tough, sheen
constexpr int kOrigin = 18;          // D0: pokerus, metLocation, metLevel, metGame, pokeball, otGender
constexpr int kIvs = 19;             // D1: IVs, isEgg, abilityNum
constexpr int kRibbons = 20;         // D2: contest ranks and ribbons
constexpr int kOtId = 2;
constexpr int kPid = 1;

constexpr int kUnownNational = 201;
constexpr int kSpindaNational = 327;
constexpr int kTradeLocation = 88; // "Echange...", the last met location

QLabel *caption(const QString &text, QWidget *parent)
{
    return new QLabel(text, parent);
}

QComboBox *combo(const QString &name, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    return box;
}

QComboBox *combo(const QString &name, const QStringList &items, QWidget *parent)
{
    QComboBox *box = combo(name, parent);
    box->addItems(items);
    return box;
}

QComboBox *sharedCombo(const QString &name, QStringListModel *model, int characters, QWidget *parent)
{
    QComboBox *box = combo(name, parent);
    box->setModel(model);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(characters);
    box->setMaxVisibleItems(20);
    return box;
}

QCheckBox *check(const QString &name, const QString &text, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

QGridLayout *tightGrid(QWidget *group)
{
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(3, 2, 3, 3);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(1);
    return grid;
}

// The width a combo box needs to show its widest entry whole.
int widestEntryWidth(const QComboBox *box)
{
    int text = 0;
    for (int i = 0; i < box->count(); ++i)
        text = std::max(text, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(box);
    const QSize contents(text, box->fontMetrics().height());
    return box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, box).width();
}

quint32 bits(quint32 word, int low, int count)
{
    return (word >> low) & ((1u << count) - 1);
}

} // namespace

PokemonPage::PokemonPage(Editor &editor, QWidget *parent) : Page(editor, QStringLiteral("PagePokemon"), parent)
{
    // The densest page of the window: at the window's fixed size its three groups show every
    // caption and list text whole only with half a point less than the window's font.
    QFont pageFont = font();
    pageFont.setPointSizeF(7.5);
    setFont(pageFont);

    auto *identity = new QGroupBox(QStringLiteral("PkMn, Dresseur && Divers:"), this);
    auto *stats = new QGroupBox(QStringLiteral("Badges && Stats:"), this);
    auto *moves = new QGroupBox(QStringLiteral("Attaques && Stats Concours:"), this);
    identity->setObjectName(QStringLiteral("PokemonInfosGroup"));
    stats->setObjectName(QStringLiteral("PokemonStatsGroup"));
    moves->setObjectName(QStringLiteral("PokemonAtkGroup"));
    buildIdentityGroup(identity);
    buildStatsGroup(stats);
    buildMovesGroup(moves);

    // Identity on the left, as narrow as its widest row; stats over moves take the rest.
    auto *right = new QVBoxLayout;
    right->setSpacing(2);
    right->addWidget(stats);
    right->addWidget(moves);
    auto *page = new QHBoxLayout(this);
    page->setContentsMargins(2, 2, 2, 2);
    page->setSpacing(3);
    page->addWidget(identity);
    page->addLayout(right, 1);

    // Lists of a few fixed entries are as wide as their widest entry. The long shared lists
    // (species, items, moves) are as wide as their widest entry too, measured once here
    // rather than by the combo box on every size request.
    for (QComboBox *box : {PokemonPosEdit, PokemonDrSexeEdit, PokemonNatureEdit, PokemonInfosLieuEdit,
                           PokemonInfosBallEdit, PokemonSexeEdit, RubansTypeEdit, RubansLvlEdit, PokemonPPsPlus[0],
                           PokemonPPsPlus[1], PokemonPPsPlus[2], PokemonPPsPlus[3]})
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (QComboBox *box : {PokemonGenreEdit, PokemonItemEdit, PokemonAtkEdit[0], PokemonAtkEdit[1],
                           PokemonAtkEdit[2], PokemonAtkEdit[3]})
        box->setMinimumWidth(widestEntryWidth(box));

    // Every input row is kept to the height of its text, and number boxes give way down to the
    // width of their largest number.
    const int rowHeight = fontMetrics().height() + 6;
    for (SpinEdit *spin : findChildren<SpinEdit *>())
        spin->setMinimumWidth(spin->fontMetrics().horizontalAdvance(QString::number(spin->maximum())) + 23);
    for (QComboBox *box : findChildren<QComboBox *>())
        box->setFixedHeight(rowHeight);
    for (SpinEdit *spin : findChildren<SpinEdit *>())
        spin->setFixedHeight(rowHeight);
    for (QLineEdit *edit : {PokemonName, PokemonDrName})
        edit->setFixedHeight(rowHeight);
    for (QPushButton *button : {PokemonNameBtn, PokemonDrNameBtn})
        button->setFixedHeight(rowHeight);
}

void PokemonPage::buildIdentityGroup(QWidget *group)
{
    // One caption column; rows whose caption or field is wider than the columns allow are
    // rows of their own.
    QGridLayout *grid = tightGrid(group);
    grid->setVerticalSpacing(3);
    int row = 0;

    PokemonPosEdit = combo(QStringLiteral("PokemonPosEdit"), group);
    for (int n = 1; n <= 6; ++n)
        PokemonPosEdit->addItem(QStringLiteral("PkMn N°%1").arg(n));
    AideText = new QLabel(QStringLiteral("A I D E"), group);
    AideText->setObjectName(QStringLiteral("AideText"));
    AideText->setToolTip(QStringLiteral("Cliquez pour afficher l'assistant d'Edition."));
    AideText->setCursor(Qt::PointingHandCursor);
    QFont aideFont = AideText->font();
    aideFont.setBold(true);
    aideFont.setPointSizeF(aideFont.pointSizeF() + 2);
    AideText->setFont(aideFont);
    AideText->installEventFilter(this);
    auto *position = new QHBoxLayout;
    position->setSpacing(3);
    position->addWidget(caption(QStringLiteral("Position:"), group));
    position->addWidget(PokemonPosEdit);
    position->addStretch();
    position->addWidget(AideText);
    grid->addLayout(position, row++, 0, 1, 2);

    auto nameRow = [&](const QString &label, const QString &name, int length, QLineEdit *&edit, QPushButton *&button) {
        edit = new QLineEdit(group);
        edit->setObjectName(name);
        edit->setReadOnly(true);
        edit->setMaxLength(length * 6); // tags take several characters but one byte
        // As wide as the column the other rows make, not wider.
        edit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        edit->setMinimumWidth(60);
        button = new QPushButton(QStringLiteral("..."), group);
        button->setObjectName(name + QStringLiteral("Btn"));
        button->setFixedWidth(24);
        auto *field = new QHBoxLayout;
        field->setSpacing(3);
        field->addWidget(edit, 1);
        field->addWidget(button);
        grid->addWidget(caption(label, group), row, 0);
        grid->addLayout(field, row++, 1);
    };
    nameRow(QStringLiteral("Nom:"), QStringLiteral("PokemonName"), 10, PokemonName, PokemonNameBtn);
    nameRow(QStringLiteral("Trainer:"), QStringLiteral("PokemonDrName"), 7, PokemonDrName, PokemonDrNameBtn);

    PokemonDrIDEdit = new SpinEdit(QStringLiteral("PokemonDrIDEdit"), 65535, 255, 5, group);
    PokemonDrSIDEdit = new SpinEdit(QStringLiteral("PokemonDrSIDEdit"), 65535, 255, 5, group);
    auto *ids = new QHBoxLayout;
    ids->setSpacing(3);
    ids->addWidget(caption(QStringLiteral("ID"), group));
    ids->addWidget(PokemonDrIDEdit, 1);
    ids->addSpacing(3);
    ids->addWidget(caption(QStringLiteral("sID"), group));
    ids->addWidget(PokemonDrSIDEdit, 1);
    grid->addLayout(ids, row++, 0, 1, 2);

    PokemonDrSexeEdit =
        combo(QStringLiteral("PokemonDrSexeEdit"), {QStringLiteral("Garçon"), QStringLiteral("Fille")}, group);
    grid->addWidget(caption(QStringLiteral("Dresseur:"), group), row, 0);
    grid->addWidget(PokemonDrSexeEdit, row++, 1, Qt::AlignLeft);

    PokemonGenreEdit = sharedCombo(QStringLiteral("PokemonGenreEdit"), editor().lists.species, 10, group);
    grid->addWidget(caption(QStringLiteral("Type:"), group), row, 0);
    grid->addWidget(PokemonGenreEdit, row++, 1);

    PokemonGenreImg = new QLabel(group);
    PokemonGenreImg->setObjectName(QStringLiteral("PokemonGenreImg"));
    PokemonGenreImg->setFixedSize(65, 65);
    PokemonGenreImg->setAlignment(Qt::AlignCenter);
    PokemonGenreImg->installEventFilter(this);
    PokemonShiney = check(QStringLiteral("PokemonShiney"), QStringLiteral("Shiny"), group);
    PokemonVirus = check(QStringLiteral("PokemonVirus"), QStringLiteral("Pokérus"), group);
    PokemonAbility = check(QStringLiteral("PokemonAbility"), QStringLiteral("Capacité"), group);
    auto *flags = new QVBoxLayout;
    flags->setSpacing(2);
    flags->addStretch();
    flags->addWidget(PokemonShiney);
    flags->addWidget(PokemonVirus);
    flags->addWidget(PokemonAbility);
    flags->addStretch();
    auto *look = new QHBoxLayout;
    look->setSpacing(12);
    look->addStretch();
    look->addWidget(PokemonGenreImg);
    look->addLayout(flags);
    look->addStretch();
    grid->addLayout(look, row++, 0, 1, 2);

    PokemonExpEdit = new SpinEdit(QStringLiteral("PokemonExpEdit"), 16777215, 65535, 8, group);
    grid->addWidget(caption(QStringLiteral("Expérience:"), group), row, 0);
    grid->addWidget(PokemonExpEdit, row++, 1, Qt::AlignLeft);

    PokemonNatureEdit = combo(QStringLiteral("PokemonNatureEdit"), vocab::natures(), group);
    grid->addWidget(caption(QStringLiteral("Nature:"), group), row, 0);
    grid->addWidget(PokemonNatureEdit, row++, 1, Qt::AlignLeft);

    // Capture: a heading with the level beside it, then place and ball.
    PokemonInfosLvlEdit = new SpinEdit(QStringLiteral("PokemonInfosLvlEdit"), 100, 5, 3, group);
    auto *capture = new QHBoxLayout;
    capture->setSpacing(3);
    capture->addWidget(caption(QStringLiteral("Infos sur la Capture:"), group));
    capture->addStretch();
    capture->addWidget(caption(QStringLiteral("Nv:"), group));
    capture->addWidget(PokemonInfosLvlEdit);
    grid->addLayout(capture, row++, 0, 1, 2);

    PokemonInfosLieuEdit = combo(QStringLiteral("PokemonInfosLieuEdit"), vocab::metLocations(), group);
    PokemonInfosLieuEdit->setMaxVisibleItems(20);
    PokemonInfosBallEdit = combo(QStringLiteral("PokemonInfosBallEdit"), vocab::balls(), group);
    auto *place = new QGridLayout;
    place->setHorizontalSpacing(3);
    place->setVerticalSpacing(3);
    place->addWidget(caption(QStringLiteral("Lieu"), group), 0, 0);
    place->addWidget(PokemonInfosLieuEdit, 0, 1, 1, 2);
    place->addWidget(caption(QStringLiteral("PokéBall:"), group), 1, 0);
    place->addWidget(PokemonInfosBallEdit, 1, 1);
    place->setColumnStretch(2, 1);
    grid->addLayout(place, row++, 0, 1, 2);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);

    connect(PokemonPosEdit, &QComboBox::activated, this, &PokemonPage::PokemonPosEditChange);
    connect(PokemonNameBtn, &QPushButton::clicked, this, &PokemonPage::PokemonNameBtnClick);
    connect(PokemonDrNameBtn, &QPushButton::clicked, this, &PokemonPage::PokemonDrNameBtnClick);
    connect(PokemonDrIDEdit, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonDrIDEditChange);
    connect(PokemonDrSIDEdit, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonDrSIDEditChange);
    connect(PokemonDrSexeEdit, &QComboBox::activated, this, &PokemonPage::PokemonDrSexeEditChange);
    connect(PokemonGenreEdit, &QComboBox::activated, this, &PokemonPage::PokemonGenreEditActivated);
    connect(PokemonShiney, &QCheckBox::toggled, this, &PokemonPage::PokemonShineyClick);
    connect(PokemonVirus, &QCheckBox::toggled, this, &PokemonPage::PokemonVirusClick);
    connect(PokemonAbility, &QCheckBox::toggled, this, &PokemonPage::PokemonAbilityClick);
    connect(PokemonExpEdit, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonExpEditChange);
    connect(PokemonNatureEdit, &QComboBox::activated, this, &PokemonPage::PokemonNatureEditChange);
    connect(PokemonInfosLvlEdit, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonInfosLvlEditChange);
    connect(PokemonInfosLieuEdit, &QComboBox::activated, this, &PokemonPage::PokemonInfosLieuEditChange);
    connect(PokemonInfosBallEdit, &QComboBox::activated, this, &PokemonPage::PokemonInfosBallEditChange);
}

void PokemonPage::buildStatsGroup(QWidget *group)
{
    QGridLayout *grid = tightGrid(group);
    grid->setHorizontalSpacing(6);

    // Left: friendship and gender, then individual and effort values, one row per stat, all
    // under one caption column.
    auto *values = new QGridLayout;
    values->setHorizontalSpacing(3);
    values->setVerticalSpacing(1);
    PokemonHappyEdit = new SpinEdit(QStringLiteral("PokemonHappyEdit"), 255, 5, 3, group);
    PokemonSexeEdit =
        combo(QStringLiteral("PokemonSexeEdit"), {QStringLiteral("Mâle"), QStringLiteral("Femelle")}, group);
    values->addWidget(caption(QStringLiteral("Bonheur:"), group), 0, 0);
    values->addWidget(PokemonHappyEdit, 0, 1, 1, 2, Qt::AlignLeft);
    values->addWidget(caption(QStringLiteral("Sexe:"), group), 1, 0);
    values->addWidget(PokemonSexeEdit, 1, 1, 1, 2, Qt::AlignLeft);
    PokemonOeuf = check(QStringLiteral("PokemonOeuf"), QStringLiteral("Oeuf"), group);
    values->addWidget(PokemonOeuf, 2, 0);
    values->addWidget(caption(QStringLiteral("DVs/IVs:"), group), 2, 1);
    values->addWidget(caption(QStringLiteral("Efforts:"), group), 2, 2);
    struct StatRow
    {
        const char *caption, *iv, *ev;
        SpinEdit **ivEdit, **evEdit;
    };
    const StatRow rows[] = {
        {"PVs:", "PokemonStatsPVsEdit", "PokemonEffPVs", &PokemonStatsPVsEdit, &PokemonEffPVs},
        {"ATQ:", "PokemonStatsAtkEdit", "PokemonEffAtk", &PokemonStatsAtkEdit, &PokemonEffAtk},
        {"DEF:", "PokemonStatsDefEdit", "PokemonEffDef", &PokemonStatsDefEdit, &PokemonEffDef},
        {"ATQ SP:", "PokemonStatsAtkSpEdit", "PokemonEffAtkSp", &PokemonStatsAtkSpEdit, &PokemonEffAtkSp},
        {"DEF SP:", "PokemonStatsDefSpEdit", "PokemonEffDefSp", &PokemonStatsDefSpEdit, &PokemonEffDefSp},
        {"VIT:", "PokemonStatsVitEdit", "PokemonEffVit", &PokemonStatsVitEdit, &PokemonEffVit},
    };
    int row = 3;
    for (const StatRow &stat : rows) {
        *stat.ivEdit = new SpinEdit(QString::fromLatin1(stat.iv), 31, 1, 2, group);
        *stat.evEdit = new SpinEdit(QString::fromLatin1(stat.ev), 255, 5, 3, group);
        values->addWidget(caption(QString::fromLatin1(stat.caption), group), row, 0);
        values->addWidget(*stat.ivEdit, row, 1);
        values->addWidget(*stat.evEdit, row++, 2);
    }
    values->setRowStretch(row, 1);
    grid->addLayout(values, 0, 0);

    // Right: the held item, the contest ranks by category, then the twelve single ribbons.
    auto *side = new QVBoxLayout;
    side->setSpacing(1);
    PokemonItemEdit = sharedCombo(QStringLiteral("PokemonItemEdit"), editor().lists.items, 8, group);
    auto *item = new QHBoxLayout;
    item->setSpacing(3);
    item->addWidget(caption(QStringLiteral("Objet Tenu:"), group));
    item->addWidget(PokemonItemEdit, 1);
    side->addLayout(item);

    RubansTypeEdit = combo(QStringLiteral("RubansTypeEdit"), vocab::ribbonCategories(), group);
    RubansLvlEdit = combo(QStringLiteral("RubansLvlEdit"), vocab::ribbonRanks(), group);
    auto *ranks = new QGridLayout;
    ranks->setHorizontalSpacing(3);
    ranks->setVerticalSpacing(1);
    ranks->addWidget(caption(QStringLiteral("Rubans gagnés:"), group), 0, 0);
    ranks->addWidget(RubansTypeEdit, 0, 1);
    ranks->addWidget(caption(QStringLiteral("=>"), group), 1, 0, Qt::AlignRight);
    ranks->addWidget(RubansLvlEdit, 1, 1);
    ranks->setColumnStretch(2, 1);
    side->addLayout(ranks);

    auto *ribbons = new QGridLayout;
    ribbons->setHorizontalSpacing(2);
    ribbons->setVerticalSpacing(0);
    const QString hints[5] = {
        QStringLiteral("RUBAN d'appartenance au PANTHEON."),
        QStringLiteral("RUBAN de victoire N.50 à la TOUR DE COMBAT."),
        QStringLiteral("RUBAN de victoire N.100 à la TOUR DE COMBAT."),
        QStringLiteral("RUBAN pour les modèles exposés au musée."),
        QStringLiteral("RUBAN pour récompenser un dur travail."),
    };
    const QString specialHint = QStringLiteral(
        "Ce ruban est décerné lors d'occasions spéciales. Vous pouvez d'ailleurs modifier sa description!");
    for (int i = 0; i < 12; ++i) {
        const QString digits = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        Ruban[i] = new QLabel(group);
        Ruban[i]->setObjectName(QStringLiteral("Ruban") + digits);
        Ruban[i]->setFixedSize(32, 32);
        Ruban[i]->setScaledContents(true);
        const QImage picture = pictures::load(QStringLiteral(":/pictures/ribbon%1.gif").arg(digits)).image;
        if (!picture.isNull())
            Ruban[i]->setPixmap(QPixmap::fromImage(picture));
        Rubanschk[i] = check(QStringLiteral("Rubans") + digits + QStringLiteral("chk"), QString(), group);
        const QString hint = i < 5 ? hints[i] : specialHint;
        Ruban[i]->setToolTip(hint);
        Rubanschk[i]->setToolTip(hint);
        // Three columns of four, a little apart.
        const int column = 3 * (i / 4), at = i % 4;
        ribbons->addWidget(Ruban[i], at, column);
        ribbons->addWidget(Rubanschk[i], at, column + 1);
        connect(Rubanschk[i], &QCheckBox::toggled, this, &PokemonPage::RubanschkClick);
    }
    ribbons->setColumnMinimumWidth(2, 6);
    ribbons->setColumnMinimumWidth(5, 6);
    ribbons->setColumnStretch(8, 1);
    side->addLayout(ribbons);
    side->addStretch();
    grid->addLayout(side, 0, 1);
    grid->setColumnStretch(1, 1);

    connect(PokemonHappyEdit, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonHappyEditChange);
    connect(PokemonSexeEdit, &QComboBox::activated, this, &PokemonPage::PokemonSexeEditChange);
    connect(PokemonOeuf, &QCheckBox::toggled, this, &PokemonPage::PokemonOeufClick);
    connect(PokemonItemEdit, &QComboBox::activated, this, &PokemonPage::PokemonItemEditChange);
    connect(RubansTypeEdit, &QComboBox::activated, this, &PokemonPage::RubansTypeEditChange);
    connect(RubansLvlEdit, &QComboBox::activated, this, &PokemonPage::RubansLvlEditChange);
    connect(PokemonStatsPVsEdit, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonStatsPVsEditChange);
    connect(PokemonStatsAtkEdit, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonStatsAtkEditChange);
    connect(PokemonStatsDefEdit, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonStatsDefEditChange);
    connect(PokemonStatsVitEdit, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonStatsVitEditChange);
    connect(PokemonStatsAtkSpEdit, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonStatsAtkSpEditChange);
    connect(PokemonStatsDefSpEdit, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonStatsDefSpEditChange);
    connect(PokemonEffPVs, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonEffPVsChange);
    connect(PokemonEffAtk, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonEffAtkChange);
    connect(PokemonEffDef, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonEffDefChange);
    connect(PokemonEffVit, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonEffVitChange);
    connect(PokemonEffAtkSp, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonEffAtkSpChange);
    connect(PokemonEffDefSp, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonEffDefSpChange);
}

void PokemonPage::buildMovesGroup(QWidget *group)
{
    QGridLayout *grid = tightGrid(group);
    grid->addWidget(caption(QStringLiteral("Nom de l'Attaque / PPs / PPs +:"), group), 0, 0, 1, 4);
    for (int i = 0; i < 4; ++i) {
        const int n = i + 1;
        PokemonAtkEdit[i] = sharedCombo(QStringLiteral("PokemonAtk%1Edit").arg(n), editor().lists.moves, 9, group);
        PokemonPPEdit[i] = new SpinEdit(QStringLiteral("PokemonPP%1Edit").arg(n), 255, 5, 3, group);
        PokemonPPsPlus[i] = combo(QStringLiteral("PokemonPPsPlus%1").arg(n), vocab::ppUpChoices(), group);
        grid->addWidget(caption(QStringLiteral("#%1:").arg(n), group), n, 0);
        grid->addWidget(PokemonAtkEdit[i], n, 1);
        grid->addWidget(PokemonPPEdit[i], n, 2);
        grid->addWidget(PokemonPPsPlus[i], n, 3);
        connect(PokemonAtkEdit[i], &QComboBox::activated, this, &PokemonPage::PokemonAtkChange);
        connect(PokemonPPEdit[i], &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonPPChange);
        connect(PokemonPPsPlus[i], &QComboBox::activated, this, &PokemonPage::PokemonPPsPlusChange);
    }

    auto *derivedRows = new QGridLayout;
    derivedRows->setHorizontalSpacing(3);
    derivedRows->setVerticalSpacing(0);
    ForceCacheeEdit = new QLabel(QStringLiteral("40 (Normal)"), group);
    ForceCacheeEdit->setObjectName(QStringLiteral("ForceCacheeEdit"));
    ForceCacheeEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ForceCacheeEdit->setMinimumWidth(ForceCacheeEdit->fontMetrics().horizontalAdvance(QStringLiteral("70 (Ténèbres)")));
    PkMnSizeEdit = new QLabel(derived::unknownSizeText(), group);
    PkMnSizeEdit->setObjectName(QStringLiteral("PkMnSizeEdit"));
    PkMnSizeEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PkMnSizeEdit->setMinimumWidth(PkMnSizeEdit->fontMetrics().horizontalAdvance(QStringLiteral("44,0 cm")));
    derivedRows->addWidget(caption(QStringLiteral("Puissance Cachée:"), group), 0, 0);
    derivedRows->addWidget(ForceCacheeEdit, 0, 1);
    derivedRows->addWidget(caption(QStringLiteral("Taille (Balignon/Barloche): ~"), group), 1, 0);
    derivedRows->addWidget(PkMnSizeEdit, 1, 1);
    derivedRows->setColumnStretch(2, 1);
    grid->addLayout(derivedRows, 5, 0, 1, 4);

    struct ContestRow
    {
        const char *caption;
        const char *name;
        SpinEdit **edit;
        void (PokemonPage::*handler)(const QString &);
    };
    const ContestRow contests[] = {
        {"Sang-Froid:", "ConcoursSgFdEdit", &ConcoursSgFdEdit, &PokemonPage::ConcoursSgFdEditChange},
        {"Beauté:", "ConcoursBeauteEdit", &ConcoursBeauteEdit, &PokemonPage::ConcoursBeauteEditChange},
        {"Grâce:", "ConcoursGraceEdit", &ConcoursGraceEdit, &PokemonPage::ConcoursGraceEditChange},
        {"Intelligence:", "ConcoursIntelEdit", &ConcoursIntelEdit, &PokemonPage::ConcoursIntelEditChange},
        {"Robustesse:", "ConcoursRobusEdit", &ConcoursRobusEdit, &PokemonPage::ConcoursRobusEditChange},
        {"Sensibilité:", "ConcoursSensEdit", &ConcoursSensEdit, &PokemonPage::ConcoursSensEditChange},
    };
    auto *contest = new QGridLayout;
    contest->setHorizontalSpacing(3);
    contest->setVerticalSpacing(1);
    int row = 0;
    for (const ContestRow &stat : contests) {
        *stat.edit = new SpinEdit(QString::fromUtf8(stat.name), 255, 5, 3, group);
        contest->addWidget(caption(QString::fromUtf8(stat.caption), group), row, 0);
        contest->addWidget(*stat.edit, row, 1);
        connect(*stat.edit, &SpinEdit::shownTextChanged, this, stat.handler);
        ++row;
    }
    contest->setRowStretch(row, 1);
    // The contest stats stand a little apart from the moves.
    grid->setColumnMinimumWidth(4, 4);
    grid->addLayout(contest, 0, 5, 6, 1);
    grid->setColumnStretch(1, 1);
}

// ---- Helpers -----------------------------------------------------------------------------

bool PokemonPage::editable() const
{
    return editor().loaded && m_filling == 0 && slot() >= 0;
}

int PokemonPage::slot() const
{
    return PokemonPosEdit->currentIndex();
}

PartyRecord PokemonPage::record() const
{
    return PartyRecord(editor().work, editor().partyBase + PartyRecord::kSize * slot());
}

bool PokemonPage::picked(QComboBox *box, int index)
{
    if (m_shown.value(box, -1) == index)
        return false;
    m_shown.insert(box, index);
    return true;
}

void PokemonPage::showIndex(QComboBox *box, int index)
{
    box->setCurrentIndex(index);
    m_shown.insert(box, box->currentIndex());
}

int PokemonPage::spinValue(const SpinEdit *spin, const QString &text)
{
    bool ok = false;
    const qlonglong typed = text.toLongLong(&ok);
    return ok ? int(qBound(qlonglong(spin->minimum()), typed, qlonglong(spin->maximum()))) : 0;
}

void PokemonPage::writeField(SpinEdit *spin, const QString &text, int selector, int start, int width, bool inBits)
{
    if (text.isEmpty() || !editable())
        return;
    editor().guard([&] { record().SetDec(selector, start, width, quint32(spinValue(spin, text)), inBits); });
}

void PokemonPage::writeIv(SpinEdit *spin, const QString &text, int start)
{
    if (text.isEmpty() || !editable())
        return;
    editor().guard([&] {
        record().SetDec(kIvs, start, 5, quint32(spinValue(spin, text)), true);
        ForceCachee();
        BaTaille();
    });
}

derived::Ivs PokemonPage::shownIvs() const
{
    derived::Ivs ivs;
    ivs.hp = PokemonStatsPVsEdit->value();
    ivs.attack = PokemonStatsAtkEdit->value();
    ivs.defense = PokemonStatsDefEdit->value();
    ivs.speed = PokemonStatsVitEdit->value();
    ivs.spAttack = PokemonStatsAtkSpEdit->value();
    ivs.spDefense = PokemonStatsDefSpEdit->value();
    return ivs;
}

int PokemonPage::shownSpecies() const
{
    return PokemonGenreEdit->currentIndex();
}

// ---- Load and slot display -----------------------------------------------------------------

void PokemonPage::load(LoadStep step)
{
    if (step == LoadStep::PokemonSlot) {
        showIndex(PokemonPosEdit, 0);
        PkDecrypt(0);
    } else if (step == LoadStep::PokemonDerived) {
        ForceCachee();
        BaTaille();
    }
}

void PokemonPage::PkDecrypt(int slotNumber)
{
    // Filling is not an edit: the handlers that setting the controls starts write nothing.
    ++m_filling;
    struct Done
    {
        PokemonPage *page;
        ~Done()
        {
            --page->m_filling;
            page->editor().pokemonFill = false;
        }
    } done{this};

    Editor &ed = editor();
    ed.slotOffset = ed.partyBase + PartyRecord::kSize * slotNumber;
    const PartyRecord party(ed.work, ed.slotOffset);
    const quint32 pid = party.GetDec(kPid);
    const quint32 otId = party.GetDec(kOtId);

    auto showName = [&](QLineEdit *edit, int offset, int width) {
        const QString text = ed.work.ReadBytes(WorkFile::Text, ed.slotOffset + offset, width);
        edit->setText(text.isEmpty() || text.at(0) == QLatin1Char(' ') ? QString() : text);
    };
    showName(PokemonName, PartyRecord::kNickname, 10);
    showName(PokemonDrName, PartyRecord::kOtName, 7);
    PokemonDrIDEdit->setValue(int(otId & 0xFFFF));
    PokemonDrSIDEdit->setValue(int(otId >> 16));

    const std::array<quint32, PartyRecord::kDataWords> plain = party.plainWords();
    auto word = [&](int selector) { return plain[size_t(selector - 9)]; };
    auto showByName = [&](QComboBox *box, const QString &name) {
        showIndex(box, name.isEmpty() ? -1 : box->findText(name, Qt::MatchExactly));
    };

    // A0: species and held item. A number beyond the tables selects nothing.
    const quint32 a0 = word(kSpeciesItem);
    const int item = int(a0 >> 16);
    showByName(PokemonItemEdit, item < vocab::kItemCount ? vocab::itemName(item) : QString());
    const std::optional<int> national = vocab::internalToNational(int(a0 & 0xFFFF));
    showIndex(PokemonGenreEdit, national ? *national : -1);
    PokemonGenreEditChange();

    PokemonExpEdit->setValue(int(qMin<quint32>(word(kExperience), quint32(PokemonExpEdit->maximum()))));
    const quint32 a2 = word(kPpBonusesFriend);
    PokemonHappyEdit->setValue(int(bits(a2, 8, 8)));
    for (int i = 0; i < 4; ++i)
        showIndex(PokemonPPsPlus[i], int(bits(a2, 2 * i, 2)));

    const quint32 moveWords[2] = {word(kMoves12), word(kMoves34)};
    for (int i = 0; i < 4; ++i) {
        const int move = int(bits(moveWords[i / 2], 16 * (i % 2), 16));
        showByName(PokemonAtkEdit[i], move < vocab::kMoveCount ? vocab::moveName(move) : QString());
    }
    const quint32 pp = word(kPp);
    for (int i = 0; i < 4; ++i)
        PokemonPPEdit[i]->setValue(int(bits(pp, 8 * i, 8)));

    const quint32 c0 = word(kEvs1), c1 = word(kEvs2), c2 = word(kContest);
    PokemonEffPVs->setValue(int(bits(c0, 0, 8)));
    PokemonEffAtk->setValue(int(bits(c0, 8, 8)));
    PokemonEffDef->setValue(int(bits(c0, 16, 8)));
    PokemonEffVit->setValue(int(bits(c0, 24, 8)));
    PokemonEffAtkSp->setValue(int(bits(c1, 0, 8)));
    PokemonEffDefSp->setValue(int(bits(c1, 8, 8)));
    ConcoursSgFdEdit->setValue(int(bits(c1, 16, 8)));
    ConcoursBeauteEdit->setValue(int(bits(c1, 24, 8)));
    ConcoursGraceEdit->setValue(int(bits(c2, 0, 8)));
    ConcoursIntelEdit->setValue(int(bits(c2, 8, 8)));
    ConcoursRobusEdit->setValue(int(bits(c2, 16, 8)));
    ConcoursSensEdit->setValue(int(bits(c2, 24, 8)));

    // D0: met level, location, ball (bits 27-30; bits 23-26 are the game of origin), OT gender.
    const quint32 d0 = word(kOrigin);
    PokemonInfosLvlEdit->setValue(int(bits(d0, 16, 7)));
    showIndex(PokemonInfosLieuEdit, int(qMin<quint32>(bits(d0, 8, 8), kTradeLocation)));
    const int ball = int(bits(d0, 27, 4));
    showIndex(PokemonInfosBallEdit, ball >= 1 && ball <= PokemonInfosBallEdit->count() ? ball - 1 : -1);
    showIndex(PokemonDrSexeEdit, int(bits(d0, 31, 1)));
    PokemonVirus->setChecked(bits(d0, 2, 1) != 0);

    const quint32 d1 = word(kIvs);
    PokemonAbility->setChecked(bits(d1, 31, 1) == 0);
    PokemonOeuf->setChecked(bits(d1, 30, 1) != 0);
    PokemonStatsPVsEdit->setValue(int(bits(d1, 0, 5)));
    PokemonStatsAtkEdit->setValue(int(bits(d1, 5, 5)));
    PokemonStatsDefEdit->setValue(int(bits(d1, 10, 5)));
    PokemonStatsVitEdit->setValue(int(bits(d1, 15, 5)));
    PokemonStatsAtkSpEdit->setValue(int(bits(d1, 20, 5)));
    PokemonStatsDefSpEdit->setValue(int(bits(d1, 25, 5)));

    const quint32 d2 = word(kRibbons);
    showIndex(RubansTypeEdit, 0);
    showIndex(RubansLvlEdit, int(qMin<quint32>(bits(d2, 0, 3), 4)));
    for (int k = 1; k <= 12; ++k)
        Rubanschk[k - 1]->setChecked(bits(d2, 14 + k, 1) != 0);

    showTraits(pid, otId);
}

void PokemonPage::showTraits(quint32 pid, quint32 otId)
{
    ++m_filling;
    showIndex(PokemonNatureEdit, personality::nature(pid));
    const int species = shownSpecies();
    showIndex(PokemonSexeEdit, personality::isFemale(pid, vocab::genderThreshold(species)) ? 1 : 0);
    PokemonShiney->setChecked(species != 0 && personality::isShiny(pid, otId));
    --m_filling;
}

void PokemonPage::showPicture(int national)
{
    if (national < 0) {
        PokemonGenreImg->clear();
        return;
    }
    const pictures::Loaded picture = pictures::load(editor().data.speciesPicture(national));
    if (!picture.error.isEmpty())
        editor().showError(picture.error);
    // A species without a picture shows none rather than the previous species' picture.
    if (picture.image.isNull())
        PokemonGenreImg->clear();
    else
        PokemonGenreImg->setPixmap(QPixmap::fromImage(picture.image));
}

void PokemonPage::ForceCachee()
{
    ForceCacheeEdit->setText(derived::hiddenPowerText(shownIvs()));
}

void PokemonPage::BaTaille()
{
    const int species = shownSpecies();
    if (species != derived::kSeedot && species != derived::kBarboach) {
        PkMnSizeEdit->setText(derived::unknownSizeText());
        return;
    }
    if (!editor().loaded || slot() < 0)
        return;
    PkMnSizeEdit->setText(derived::sizeLabel(species, shownIvs(), record().GetDec(kPid)));
}

void PokemonPage::IsAnEgg(bool egg)
{
    PokemonAbility->setEnabled(egg);
}

bool PokemonPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == AideText && event->type() == QEvent::MouseButtonRelease) {
        Q_EMIT assistantRequested();
        return true;
    }
    if (watched == PokemonGenreImg && event->type() == QEvent::MouseButtonDblClick) {
        const int species = shownSpecies();
        if ((species == kUnownNational || species == kSpindaNational) && editor().loaded && slot() >= 0) {
            editor().guard([&] { Q_EMIT previewRequested(species, record().GetDec(kPid)); });
        }
        return true;
    }
    return Page::eventFilter(watched, event);
}

// ---- Identity, trainer and capture -------------------------------------------------------

void PokemonPage::PokemonPosEditChange(int index)
{
    if (!picked(PokemonPosEdit, index) || index < 0)
        return;
    editor().pokemonFill = true;
    editor().guard([&] {
        PkDecrypt(index);
        ForceCachee();
        BaTaille();
    });
    editor().pokemonFill = false;
}

void PokemonPage::PokemonGenreEditActivated(int index)
{
    if (picked(PokemonGenreEdit, index))
        PokemonGenreEditChange();
}

void PokemonPage::PokemonGenreEditChange()
{
    const int national = shownSpecies();
    showPicture(national);
    if (!editable() || editor().pokemonFill || national < 0)
        return;
    editor().guard([&] {
        record().SetDec(kSpeciesItem, 3, 2, quint32(vocab::nationalToInternal(national)), false);
        if (national == kUnownNational) {
            const QString answer = editor().dialogs->getText(
                QStringLiteral("Forme du Zarbi"),
                QStringLiteral("Entrez la lettre correspondant\r\nau Zarbi... (A-Z, ! ou ?)"), QStringLiteral("A"));
            editor().unownLetter = QStringLiteral("A");
            const QString first = answer.left(1).toUpper();
            if (!first.isEmpty() && (QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ!?").contains(first)))
                editor().unownLetter = first;
        }
        personalitySearch(true);
    });
}

void PokemonPage::PokemonExpEditChange(const QString &text)
{
    writeField(PokemonExpEdit, text, kExperience, 1, 32, true);
}

void PokemonPage::PokemonDrIDEditChange(const QString &text)
{
    writeField(PokemonDrIDEdit, text, kOtId, 3, 2, false);
}

void PokemonPage::PokemonDrSIDEditChange(const QString &text)
{
    writeField(PokemonDrSIDEdit, text, kOtId, 1, 2, false);
}

void PokemonPage::PokemonDrSexeEditChange(int index)
{
    if (!picked(PokemonDrSexeEdit, index) || !editable() || index < 0)
        return;
    editor().guard([&] { record().SetDec(kOrigin, 1, 1, quint32(index), true); });
}

void PokemonPage::PokemonInfosLvlEditChange(const QString &text)
{
    writeField(PokemonInfosLvlEdit, text, kOrigin, 10, 7, true);
}

void PokemonPage::PokemonInfosLieuEditChange(int index)
{
    if (!picked(PokemonInfosLieuEdit, index) || !editable() || index < 0)
        return;
    editor().guard([&] { record().SetDec(kOrigin, 3, 1, quint32(index), false); });
}

void PokemonPage::PokemonInfosBallEditChange(int index)
{
    // Bits 27-30 only: bits 23-26 hold the game the Pokémon was caught in.
    if (!picked(PokemonInfosBallEdit, index) || !editable() || index < 0)
        return;
    editor().guard([&] { record().SetDec(kOrigin, 2, 4, quint32(index + 1), true); });
}

void PokemonPage::PokemonVirusClick(bool checked)
{
    if (!editable())
        return;
    editor().guard([&] { record().SetDec(kOrigin, 4, 1, checked ? 4 : 0, false); });
}

void PokemonPage::PokemonHappyEditChange(const QString &text)
{
    writeField(PokemonHappyEdit, text, kPpBonusesFriend, 3, 1, false);
}

void PokemonPage::PokemonAbilityClick(bool checked)
{
    if (!editable())
        return;
    editor().guard([&] { record().SetDec(kIvs, 1, 1, checked ? 0 : 1, true); });
}

void PokemonPage::PokemonOeufClick(bool checked)
{
    // Bit 30 alone: bit 31 is the ability, which keeps its value.
    if (!editable())
        return;
    if (editor().guard([&] { record().SetDec(kIvs, 2, 1, checked ? 1 : 0, true); }))
        IsAnEgg(checked);
}

void PokemonPage::PokemonItemEditChange(int index)
{
    if (!picked(PokemonItemEdit, index) || !editable() || index < 0)
        return;
    const int item = vocab::itemNumber(PokemonItemEdit->currentText()).value_or(0);
    editor().guard([&] { record().SetDec(kSpeciesItem, 1, 2, quint32(item), false); });
}

// ---- Personality -------------------------------------------------------------------------

void PokemonPage::PokemonNatureEditChange(int index)
{
    if (picked(PokemonNatureEdit, index) && editable())
        editor().guard([&] { personalitySearch(false); });
}

void PokemonPage::PokemonSexeEditChange(int index)
{
    if (picked(PokemonSexeEdit, index) && editable())
        editor().guard([&] { personalitySearch(false); });
}

void PokemonPage::PokemonShineyClick(bool checked)
{
    Q_UNUSED(checked);
    if (editable())
        editor().guard([&] { personalitySearch(false); });
}

void PokemonPage::personalitySearch(bool fromSpecies)
{
    const PartyRecord party = record();
    const quint32 otId = party.GetDec(kOtId);
    const quint32 pid = party.GetDec(kPid);

    personality::Request request;
    request.otId = otId;
    request.nature = PokemonNatureEdit->currentIndex();
    request.species = shownSpecies();
    request.threshold = vocab::genderThreshold(request.species);
    request.female = PokemonSexeEdit->currentIndex() == 1;
    request.shiny = PokemonShiney->isChecked();
    // An Unown whose letter was never asked for keeps the letter it has.
    request.letter = editor().unownLetter.isEmpty() ? personality::unownLetter(pid) : editor().unownLetter.at(0);

    const std::optional<quint32> found = personality::search(request, personality::clockSeededSource());
    if (!found) {
        // Nothing fits: the record keeps its value and the page shows what it holds.
        showTraits(pid, otId);
        if (!fromSpecies)
            editor().dialogs->message(Dialogs::Kind::Information,
                                      QStringLiteral("Aucune valeur de personnalité ne réunit ces caractéristiques "
                                                     "pour ce Pokémon.\r\nIl n'a pas été modifié."));
        BaTaille();
        return;
    }
    party.PutDec(kPid, *found);
    BaTaille();
}

// ---- Moves, stats, effort, contest and ribbons ---------------------------------------------

void PokemonPage::PokemonAtkChange(int index)
{
    auto *box = qobject_cast<QComboBox *>(sender());
    if (!box || !picked(box, index) || !editable() || index < 0)
        return;
    const int n = box->objectName().at(10).digitValue(); // "PokemonAtk1Edit"
    const int move = vocab::moveNumber(box->currentText()).value_or(0);
    editor().guard([&] { record().SetDec(kMoves12 + n / 3, 2 * (n % 2) + 1, 2, quint32(move), false); });
}

void PokemonPage::PokemonPPChange(const QString &text)
{
    auto *spin = qobject_cast<SpinEdit *>(sender());
    if (!spin)
        return;
    const int n = spin->objectName().at(9).digitValue(); // "PokemonPP1Edit"
    writeField(spin, text, kPp, 5 - n, 1, false);
}

void PokemonPage::PokemonPPsPlusChange(int index)
{
    auto *box = qobject_cast<QComboBox *>(sender());
    if (!box || !picked(box, index) || !editable() || index < 0)
        return;
    const int n = box->objectName().at(14).digitValue(); // "PokemonPPsPlus1"
    editor().guard([&] { record().SetDec(kPpBonusesFriend, 33 - 2 * n, 2, quint32(index), true); });
}

void PokemonPage::RubanschkClick(bool checked)
{
    auto *box = qobject_cast<QCheckBox *>(sender());
    if (!box || !editable())
        return;
    const int k = box->objectName().mid(6, 2).toInt(); // "Rubans01chk"
    const bool written = editor().guard([&] { record().SetDec(kRibbons, 18 - k, 1, checked ? 1 : 0, true); });
    if (written && checked && k >= 6 && m_spRibbons)
        m_spRibbons->openFor(k - 6);
}

void PokemonPage::RubansTypeEditChange(int index)
{
    if (!picked(RubansTypeEdit, index) || !editor().loaded || slot() < 0 || index < 0)
        return;
    editor().guard([&] {
        const quint32 rank = bits(record().GetDec(kRibbons), 3 * index, 3);
        showIndex(RubansLvlEdit, rank <= 4 ? int(rank) : -1);
    });
}

void PokemonPage::RubansLvlEditChange(int index)
{
    if (!picked(RubansLvlEdit, index) || !editable() || index < 0 || RubansTypeEdit->currentIndex() < 0)
        return;
    const int category = RubansTypeEdit->currentIndex();
    editor().guard([&] { record().SetDec(kRibbons, 30 - 3 * category, 3, quint32(index), true); });
}

void PokemonPage::ConcoursSgFdEditChange(const QString &text)
{
    writeField(ConcoursSgFdEdit, text, kEvs2, 2, 1, false);
}
void PokemonPage::ConcoursBeauteEditChange(const QString &text)
{
    writeField(ConcoursBeauteEdit, text, kEvs2, 1, 1, false);
}
void PokemonPage::ConcoursGraceEditChange(const QString &text)
{
    writeField(ConcoursGraceEdit, text, kContest, 4, 1, false);
}
void PokemonPage::ConcoursIntelEditChange(const QString &text)
{
    writeField(ConcoursIntelEdit, text, kContest, 3, 1, false);
}
void PokemonPage::ConcoursRobusEditChange(const QString &text)
{
    writeField(ConcoursRobusEdit, text, kContest, 2, 1, false);
}
void PokemonPage::ConcoursSensEditChange(const QString &text)
{
    writeField(ConcoursSensEdit, text, kContest, 1, 1, false);
}
void PokemonPage::PokemonEffPVsChange(const QString &text)
{
    writeField(PokemonEffPVs, text, kEvs1, 4, 1, false);
}
void PokemonPage::PokemonEffAtkChange(const QString &text)
{
    writeField(PokemonEffAtk, text, kEvs1, 3, 1, false);
}
void PokemonPage::PokemonEffDefChange(const QString &text)
{
    writeField(PokemonEffDef, text, kEvs1, 2, 1, false);
}
void PokemonPage::PokemonEffVitChange(const QString &text)
{
    writeField(PokemonEffVit, text, kEvs1, 1, 1, false);
}
void PokemonPage::PokemonEffAtkSpChange(const QString &text)
{
    writeField(PokemonEffAtkSp, text, kEvs2, 4, 1, false);
}
void PokemonPage::PokemonEffDefSpChange(const QString &text)
{
    writeField(PokemonEffDefSp, text, kEvs2, 3, 1, false);
}
void PokemonPage::PokemonStatsPVsEditChange(const QString &text)
{
    writeIv(PokemonStatsPVsEdit, text, 28);
}
void PokemonPage::PokemonStatsAtkEditChange(const QString &text)
{
    writeIv(PokemonStatsAtkEdit, text, 23);
}
void PokemonPage::PokemonStatsDefEditChange(const QString &text)
{
    writeIv(PokemonStatsDefEdit, text, 18);
}
void PokemonPage::PokemonStatsVitEditChange(const QString &text)
{
    writeIv(PokemonStatsVitEdit, text, 13);
}
void PokemonPage::PokemonStatsAtkSpEditChange(const QString &text)
{
    writeIv(PokemonStatsAtkSpEdit, text, 8);
}
void PokemonPage::PokemonStatsDefSpEditChange(const QString &text)
{
    writeIv(PokemonStatsDefSpEdit, text, 3);
}

// ---- Names ---------------------------------------------------------------------------------

void PokemonPage::nameButton(QLineEdit *edit, const QString &prompt, int limit, int offset)
{
    if (!editor().loaded || slot() < 0)
        return;
    const QString current = edit->text();
    const QString answer = editor().dialogs->getText(QStringLiteral("RoDa V/U"), prompt, current);
    if (answer.isEmpty() || answer == current)
        return;
    const QString name = editor().checkedName(answer, limit);
    if (name.isEmpty())
        return;
    editor().guard([&] {
        editor().work.WriteBytes(WorkFile::Text, editor().slotOffset + offset, name, limit);
        edit->setText(name);
    });
}

void PokemonPage::PokemonNameBtnClick()
{
    nameButton(PokemonName, QStringLiteral("Quel est le nom de ce Pokémon?"), 10, PartyRecord::kNickname);
}

void PokemonPage::PokemonDrNameBtnClick()
{
    nameButton(PokemonDrName, QStringLiteral("Quel est le nom de son dresseur?"), 7, PartyRecord::kOtName);
}

} // namespace orvelink

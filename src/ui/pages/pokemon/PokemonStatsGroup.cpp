#include "ui/pages/pokemon/PokemonStatsGroup.h"

#include "core/data/Vocabulary.h"
#include "core/state/Pictures.h"
#include "ui/pages/pokemon/PokemonLayout.h"
#include "ui/widgets/Editor.h"
#include "ui/widgets/SpinEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace orvelink {

using namespace pokemonlayout;

PokemonStatsGroup::PokemonStatsGroup(const SharedLists &lists, QWidget *parent)
    : QGroupBox(QStringLiteral("Badges && Stats:"), parent)
{
    setObjectName(QStringLiteral("PokemonStatsGroup"));

    QGridLayout *grid = tightGrid(this);
    grid->setHorizontalSpacing(6);

    // Left: friendship and gender, then individual and effort values, one row per stat, all
    // under one caption column.
    auto *values = new QGridLayout;
    values->setHorizontalSpacing(3);
    values->setVerticalSpacing(1);
    PokemonHappyEdit = new SpinEdit(QStringLiteral("PokemonHappyEdit"), 255, 5, 3, this);
    PokemonSexeEdit =
        combo(QStringLiteral("PokemonSexeEdit"), {QStringLiteral("Mâle"), QStringLiteral("Femelle")}, this);
    values->addWidget(caption(QStringLiteral("Bonheur:"), this), 0, 0);
    values->addWidget(PokemonHappyEdit, 0, 1, 1, 2, Qt::AlignLeft);
    values->addWidget(caption(QStringLiteral("Sexe:"), this), 1, 0);
    values->addWidget(PokemonSexeEdit, 1, 1, 1, 2, Qt::AlignLeft);
    PokemonOeuf = check(QStringLiteral("PokemonOeuf"), QStringLiteral("Oeuf"), this);
    values->addWidget(PokemonOeuf, 2, 0);
    values->addWidget(caption(QStringLiteral("DVs/IVs:"), this), 2, 1);
    values->addWidget(caption(QStringLiteral("Efforts:"), this), 2, 2);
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
        *stat.ivEdit = new SpinEdit(QString::fromLatin1(stat.iv), 31, 1, 2, this);
        *stat.evEdit = new SpinEdit(QString::fromLatin1(stat.ev), 255, 5, 3, this);
        values->addWidget(caption(QString::fromLatin1(stat.caption), this), row, 0);
        values->addWidget(*stat.ivEdit, row, 1);
        values->addWidget(*stat.evEdit, row++, 2);
    }
    values->setRowStretch(row, 1);
    grid->addLayout(values, 0, 0);

    // Right: the held item, the contest ranks by category, then the twelve single ribbons.
    auto *side = new QVBoxLayout;
    side->setSpacing(1);
    PokemonItemEdit = sharedCombo(QStringLiteral("PokemonItemEdit"), lists.items, 8, this);
    auto *item = new QHBoxLayout;
    item->setSpacing(3);
    item->addWidget(caption(QStringLiteral("Objet Tenu:"), this));
    item->addWidget(PokemonItemEdit, 1);
    side->addLayout(item);

    RubansTypeEdit = combo(QStringLiteral("RubansTypeEdit"), vocab::ribbonCategories(), this);
    RubansLvlEdit = combo(QStringLiteral("RubansLvlEdit"), vocab::ribbonRanks(), this);
    auto *ranks = new QGridLayout;
    ranks->setHorizontalSpacing(3);
    ranks->setVerticalSpacing(1);
    ranks->addWidget(caption(QStringLiteral("Rubans gagnés:"), this), 0, 0);
    ranks->addWidget(RubansTypeEdit, 0, 1);
    ranks->addWidget(caption(QStringLiteral("=>"), this), 1, 0, Qt::AlignRight);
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
        Ruban[i] = new QLabel(this);
        Ruban[i]->setObjectName(QStringLiteral("Ruban") + digits);
        Ruban[i]->setFixedSize(32, 32);
        Ruban[i]->setScaledContents(true);
        const QImage picture = pictures::load(QStringLiteral(":/pictures/ribbon%1.gif").arg(digits)).image;
        if (!picture.isNull())
            Ruban[i]->setPixmap(QPixmap::fromImage(picture));
        Rubanschk[i] = check(QStringLiteral("Rubans") + digits + QStringLiteral("chk"), QString(), this);
        const QString hint = i < 5 ? hints[i] : specialHint;
        Ruban[i]->setToolTip(hint);
        Rubanschk[i]->setToolTip(hint);
        // Three columns of four, a little apart.
        const int column = 3 * (i / 4), at = i % 4;
        ribbons->addWidget(Ruban[i], at, column);
        ribbons->addWidget(Rubanschk[i], at, column + 1);
    }
    ribbons->setColumnMinimumWidth(2, 6);
    ribbons->setColumnMinimumWidth(5, 6);
    ribbons->setColumnStretch(8, 1);
    side->addLayout(ribbons);
    side->addStretch();
    grid->addLayout(side, 0, 1);
    grid->setColumnStretch(1, 1);

    fitToEntries({PokemonSexeEdit, RubansTypeEdit, RubansLvlEdit});
    fitToWidestEntry({PokemonItemEdit});
    fitRows(this);
}

} // namespace orvelink

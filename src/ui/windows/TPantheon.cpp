/*
 * Lists the teams recorded in the open save's Hall of Fame, each as a top-level row with its
 * Pokémon beneath. Nothing is kept between displays: showEvent() calls refresh(), which reads the
 * file's bytes again and rebuilds the note and the tree. A reading problem is shown in the note,
 * above an empty list. The window only displays and writes nothing back.
 */
#include "ui/windows/TPantheon.h"

#include "core/data/Vocabulary.h"
#include "core/state/GameState.h"
#include "core/state/HallOfFame.h"
#include "ui/binding/Controls.h"
#include "ui/binding/Editor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orvelink {

TPantheon::TPantheon(Editor &editor, QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_editor(editor)
{
    setObjectName(QStringLiteral("TPantheon"));
    setWindowTitle(tr("Panthéon"));
    QFont smallFont = font();
    smallFont.setPointSizeF(8.0);
    setFont(smallFont);

    PantheonNote = new QLabel(this);
    PantheonNote->setObjectName(QStringLiteral("PantheonNote"));
    PantheonNote->setWordWrap(true);
    // The note also shows problem messages from the reader; as plain text, characters such as "<"
    // in them are not taken for markup.
    PantheonNote->setTextFormat(Qt::PlainText);

    PantheonList = new QTreeWidget(this);
    PantheonList->setObjectName(QStringLiteral("PantheonList"));
    PantheonList->setHeaderLabels({tr("Équipe / Pokémon"), tr("Surnom"), tr("Niveau"), tr("ID dresseur")});
    PantheonList->setSelectionMode(QAbstractItemView::SingleSelection);
    PantheonList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    PantheonList->setMinimumSize(420, 300);

    PantheonFermer = new QPushButton(tr("&Fermer"), this);
    PantheonFermer->setObjectName(QStringLiteral("PantheonFermer"));
    connect(PantheonFermer, &QPushButton::clicked, this, &QWidget::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PantheonNote);
    layout->addWidget(PantheonList, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(PantheonFermer);
    layout->addLayout(buttons);

    declareControls(this, {
                              {"PantheonList", 390, nullptr, Use::Always},
                              {"PantheonFermer", 391, nullptr, Use::Always},
                          });
}

void TPantheon::showEvent(QShowEvent *event)
{
    // Filled before the base class handles the event, and at each show, so a window kept hidden
    // does not come back with the teams of an earlier file.
    refresh();
    QWidget::showEvent(event);
}

void TPantheon::refresh()
{
    // Cleared before reading, so the early return below cannot leave old teams under a problem
    // message. This also deletes the items, which the tree owns.
    PantheonList->clear();
    const halloffame::Read read = halloffame::read(m_editor.session.container().fileBytes(), m_editor.state.charset());
    if (!read.problem.isEmpty()) {
        PantheonNote->setText(read.problem);
        return;
    }
    PantheonNote->setText(read.teams.size() == 1 ? tr("Une équipe est entrée au Panthéon.")
                                                 : tr("%1 équipes sont entrées au Panthéon, la plus récente d'abord.")
                                                       .arg(QLocale().toString(read.teams.size())));
    // Rows keep the order the reader gives; the note's "most recent first" depends on it, as
    // nothing is sorted here.
    for (const halloffame::Team &team : read.teams) {
        auto *teamItem = new QTreeWidgetItem(PantheonList, {tr("Équipe n°\u00A0%1").arg(team.number)});
        for (const halloffame::Member &member : team.members) {
            // A species without a national number becomes 0 and is shown as unknown with its
            // internal number, so the member still gets its row.
            const int national = vocab::internalToNational(member.species).value_or(0);
            const QString species =
                national > 0 ? vocab::speciesEntry(national) : tr("espèce %1 inconnue").arg(member.species);
            // The trainer ID is padded to five digits: 123 shows as "00123".
            new QTreeWidgetItem(teamItem, {species, member.nickname, QString::number(member.level),
                                           QStringLiteral("%1").arg(member.trainerId, 5, 10, QLatin1Char('0'))});
        }
    }
    // Only items already in the tree are expanded, so this has to follow the loop.
    PantheonList->expandAll();
    // With no team there is no first row to select.
    if (PantheonList->topLevelItemCount() > 0)
        PantheonList->setCurrentItem(PantheonList->topLevelItem(0));
}

} // namespace orvelink

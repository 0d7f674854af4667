#include "ui/pages/TrainersPage.h"

#include "core/data/Vocabulary.h"
#include "core/world/DefeatedTrainers.h"
#include "ui/binding/Controls.h"
#include "ui/binding/Editor.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace orvelink {
namespace {

QListWidget *trainerList(const char *name, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    // Several trainers can be picked with Ctrl or Shift, which the two arrow buttons rely on to
    // move them in one go.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Long names scroll rather than lose their end. Entries are laid out one by one (no uniform
    // sizes): a uniform size is the first entry's, which would cut every longer name.
    list->setTextElideMode(Qt::ElideNone);
    return list;
}

// Some names are longer than the list is wide at the designed size: each shows whole in its tooltip.
// Each entry also holds its trainer's number in the game, which is the same in either language
// where the names and their order are not. A name several trainers share stands for each of
// them in turn, as the list holds it once for each.
void addTrainers(QListWidget *list, const QStringList &names)
{
    QHash<QString, QList<int>> numbers;
    for (int n = 0; n < vocab::kTrainerCount; ++n)
        numbers[vocab::trainerName(n)].append(n);
    QHash<QString, int> seen;
    for (const QString &name : names) {
        auto *item = new QListWidgetItem(name, list);
        item->setToolTip(name);
        const QList<int> &of = numbers[name];
        const int occurrence = seen[name]++;
        item->setData(Qt::UserRole, occurrence < of.size() ? of.at(occurrence) : -1);
    }
}

} // namespace

TrainersPage::TrainersPage(Editor &editor, QWidget *parent) : Page(editor, QStringLiteral("PageDresseurs"), parent)
{
    auto *pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    auto *group = new QGroupBox(tr("Dresseurs affrontés\u00A0:"), this);
    group->setObjectName(QStringLiteral("DrsGroup"));
    pageLayout->addWidget(group);
    auto *layout = new QHBoxLayout(group);
    layout->setContentsMargins(6, 2, 6, 6);

    DrsDispos = trainerList("DrsDispos", group);
    addTrainers(DrsDispos, vocab::trainerListSorted());
    layout->addWidget(DrsDispos, 1);

    auto *middle = new QVBoxLayout;
    DrsText = new QLabel(tr("Les dresseurs à gauche sont ceux disponibles dans le jeu. Ceux à droite sont "
                            "ceux que vous avez affrontés. Pratique pour éviter un combat, ou encore pour "
                            "battre à nouveau les Champions (et gagner de l'expérience rapidement\u00A0!)"),
                         group);
    DrsText->setObjectName(QStringLiteral("DrsText"));
    DrsText->setWordWrap(true);
    DrsText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    DrsText->setFixedWidth(116);
    middle->addWidget(DrsText);
    DrsAdd = new QPushButton(QStringLiteral("-->"), group);
    DrsAdd->setObjectName(QStringLiteral("DrsAdd"));
    DrsRem = new QPushButton(QStringLiteral("<--"), group);
    DrsRem->setObjectName(QStringLiteral("DrsRem"));
    middle->addWidget(DrsAdd);
    middle->addWidget(DrsRem);
    middle->addStretch(1);
    layout->addLayout(middle);

    DrsEdit = trainerList("DrsEdit", group);
    layout->addWidget(DrsEdit, 1);

    connect(DrsAdd, &QPushButton::clicked, this, &TrainersPage::DrsAddClick);
    connect(DrsRem, &QPushButton::clicked, this, &TrainersPage::DrsRemClick);
    reshowOn([&state = editor.state](qint64 offset,
                                     qint64 length) { return state.touches(fields::DefeatedTrainers, offset, length); },
             [this] { load(); });

    // What each control is: the name of its edits, its help number, when it may be used.
    declareControls(this, {
                              {"DrsDispos", 23, QT_TRANSLATE_NOOP("Controls", "dresseurs battus")},
                              {"DrsAdd", 25, QT_TRANSLATE_NOOP("Controls", "dresseurs battus")},
                              {"DrsRem", 26, QT_TRANSLATE_NOOP("Controls", "dresseurs battus")},
                              {"DrsEdit", 27, QT_TRANSLATE_NOOP("Controls", "dresseurs battus")},
                          });
}

void TrainersPage::load()
{
    showDefeated(defeated::readNames(editor().state));
}

QStringList TrainersPage::defeatedNames() const
{
    QStringList names;
    names.reserve(DrsEdit->count());
    for (int row = 0; row < DrsEdit->count(); ++row)
        names.append(DrsEdit->item(row)->text());
    return names;
}

void TrainersPage::showDefeated(QStringList names)
{
    vocab::sortForLanguage(names);
    DrsEdit->clear();
    addTrainers(DrsEdit, names);
}

void TrainersPage::DrsAddClick()
{
    QStringList names = defeatedNames();
    // Names are compared by their text. The set grows along with the list, so a name that is
    // already fought, or selected twice under the same text, is added once only.
    QSet<QString> present(names.cbegin(), names.cend());
    bool added = false;
    for (int row = 0; row < DrsDispos->count(); ++row) {
        const QListWidgetItem *item = DrsDispos->item(row);
        if (item->isSelected() && !present.contains(item->text())) {
            names.append(item->text());
            present.insert(item->text());
            added = true;
        }
    }
    // When all the selected names were already there, the list and the state are left untouched.
    if (!added)
        return;
    // The list has to be rebuilt before the write, because ChangeDrs() reads the names back from
    // it.
    showDefeated(names);
    ChangeDrs();
}

void TrainersPage::DrsRemClick()
{
    const QList<QListWidgetItem *> selected = DrsEdit->selectedItems();
    if (selected.isEmpty())
        return;
    // Deleting an item also takes it out of its list widget. The loop runs over a separate list of
    // pointers, so this does not disturb it, and the remaining rows keep their order without a new
    // sort.
    qDeleteAll(selected);
    ChangeDrs();
}

void TrainersPage::ChangeDrs()
{
    // Without an open state the buttons still change the list on screen, but nothing is written.
    if (!editor().state.isOpen())
        return;
    // Kept in a named variable so that it lasts until the end of the function and covers the write
    // below.
    const auto own = ownWrite();
    // The complete list is passed, not the difference: a removed trainer is conveyed by its
    // absence.
    editor().guard([&] { defeated::writeNames(editor().state, defeatedNames()); });
}

} // namespace orvelink

/*
 * Edits the seen and caught species by moving entries from a middle list of all species into a
 * list on either side. The two side lists are the working copy: the buttons change them first,
 * then ChangeDex turns both into bit sets and writes them whole. In the other direction, load
 * rebuilds them from the state, at first display and when one of the watched Pokédex fields
 * changes. The number at the start of an entry's text is the only link between an entry and its
 * species, so the texts must keep that form.
 */
#include "ui/pages/PokedexPage.h"

#include "core/data/Vocabulary.h"
#include "core/world/Pokedex.h"
#include "ui/binding/Controls.h"
#include "ui/binding/Editor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace orvelink {
namespace {

// National number of an entry "025 - Pikachu".
int nationalOf(const QListWidgetItem *item)
{
    // Text that does not start with a three-character number gives 0, which speciesIn leaves out.
    return item->text().left(3).toInt();
}

// Species n is bit n - 1, so "025 - Pikachu" sets bit 24. The range test keeps the index inside
// the set, and an entry present twice would just set the same bit again.
pokedex::Species speciesIn(const QListWidget *list)
{
    pokedex::Species species;
    for (int k = 0; k < list->count(); ++k) {
        const int national = nationalOf(list->item(k));
        if (national >= 1 && national <= pokedex::kSpeciesCount)
            species.set(static_cast<std::size_t>(national - 1));
    }
    return species;
}

QListWidget *speciesList(const QString &name, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    // Several entries can be selected at once; the add and remove handlers work on the whole
    // selection.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setUniformItemSizes(true);
    return list;
}

QPushButton *arrowButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFixedWidth(36);
    return button;
}

} // namespace

PokedexPage::PokedexPage(Editor &editor, QWidget *parent) : Page(editor, QStringLiteral("PageDex"), parent)
{
    auto *group = new QGroupBox(tr("Options du Pokédex\u00A0:"), this);
    group->setObjectName(QStringLiteral("DexGroup"));
    auto *pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    pageLayout->addWidget(group);

    DexNational = new QCheckBox(tr("Le mode \"Pokédex National\" est disponible"), group);
    DexNational->setObjectName(QStringLiteral("DexNational"));
    DexVus = speciesList(QStringLiteral("DexVus"), group);
    DexDispos = speciesList(QStringLiteral("DexDispos"), group);
    DexEus = speciesList(QStringLiteral("DexEus"), group);
    // Entries begin with their zero-padded number, so list order is National order.
    DexDispos->addItems(vocab::pokedexList());
    DexVusAdd = arrowButton(QStringLiteral("DexVusAdd"), QStringLiteral("<--"), group);
    DexVusRem = arrowButton(QStringLiteral("DexVusRem"), QStringLiteral("-->"), group);
    DexEusAdd = arrowButton(QStringLiteral("DexEusAdd"), QStringLiteral("-->"), group);
    DexEusRem = arrowButton(QStringLiteral("DexEusRem"), QStringLiteral("<--"), group);

    auto *grid = new QGridLayout(group);
    grid->addWidget(DexNational, 0, 0, 1, 5);
    grid->addWidget(new QLabel(tr("Pokémon rencontrés\u00A0:"), group), 1, 0);
    grid->addWidget(new QLabel(tr("Pokémon disponibles\u00A0:"), group), 1, 2);
    grid->addWidget(new QLabel(tr("Pokémon capturés\u00A0:"), group), 1, 4);
    grid->addWidget(DexVus, 2, 0);
    grid->addWidget(DexDispos, 2, 2);
    grid->addWidget(DexEus, 2, 4);
    // The column is made without a parent; addLayout gives it to the grid, which then owns it.
    const auto buttons = [group](QPushButton *upper, QPushButton *lower) {
        auto *column = new QVBoxLayout;
        column->addStretch(1);
        column->addWidget(upper);
        column->addSpacing(12);
        column->addWidget(lower);
        column->addStretch(1);
        return column;
    };
    grid->addLayout(buttons(DexVusAdd, DexVusRem), 2, 1);
    grid->addLayout(buttons(DexEusAdd, DexEusRem), 2, 3);
    // Only the three lists share added width; the button columns between them keep their size.
    for (int column : {0, 2, 4})
        grid->setColumnStretch(column, 1);
    grid->setRowStretch(2, 1);
    // Tab reads the lists and the buttons between them from left to right.
    setTabChain({DexNational, DexVus, DexVusAdd, DexVusRem, DexDispos, DexEusAdd, DexEusRem, DexEus});

    connect(DexVusAdd, &QPushButton::clicked, this, &PokedexPage::DexVusAddClick);
    connect(DexVusRem, &QPushButton::clicked, this, &PokedexPage::DexVusRemClick);
    connect(DexEusAdd, &QPushButton::clicked, this, &PokedexPage::DexEusAddClick);
    connect(DexEusRem, &QPushButton::clicked, this, &PokedexPage::DexEusRemClick);
    // toggled is also emitted when the program changes the box, not just on a click. Code that
    // calls setChecked must therefore block the signal, or it would start a write.
    connect(DexNational, &QCheckBox::toggled, this, &PokedexPage::DexNationalClick);
    // The national mode is watched through three fields of its own, beside the four for seen and
    // caught species. A change to any one of them reloads the page.
    reshowOn(
        [&state = editor.state](qint64 offset, qint64 length) {
            for (const Field &field : {fields::DexOwned, fields::DexSeen, fields::DexSeen2, fields::DexSeen3,
                                       fields::DexNationalMagic, fields::DexNationalFlag, fields::DexNationalVar}) {
                if (state.touches(field, offset, length))
                    return true;
            }
            return false;
        },
        [this] { load(); });

    // What each control is: the name of its edits, its help number, when it may be used.
    declareControls(this, {
                              {"DexNational", 95, QT_TRANSLATE_NOOP("Controls", "Pokédex national")},
                              {"DexVus", 96, QT_TRANSLATE_NOOP("Controls", "Pokémon vus")},
                              {"DexDispos", 97, QT_TRANSLATE_NOOP("Controls", "Pokédex")},
                              {"DexEus", 98, QT_TRANSLATE_NOOP("Controls", "Pokémon attrapés")},
                              {"DexVusAdd", 99, QT_TRANSLATE_NOOP("Controls", "Pokémon vus")},
                              {"DexVusRem", 100, QT_TRANSLATE_NOOP("Controls", "Pokémon vus")},
                              {"DexEusAdd", 101, QT_TRANSLATE_NOOP("Controls", "Pokémon attrapés")},
                              {"DexEusRem", 102, QT_TRANSLATE_NOOP("Controls", "Pokémon attrapés")},
                          });
}

void PokedexPage::load()
{
    {
        const QSignalBlocker blocker(DexNational);
        DexNational->setChecked(pokedex::isNational(editor().state));
    }
    {
        // Clearing deletes the entries, so a selection in the two side lists is lost on reload;
        // the one in DexDispos survives.
        DexVus->clear();
        DexEus->clear();
        const pokedex::Flags flags = pokedex::read(editor().state);
        for (int i = 0; i < pokedex::kSpeciesCount; ++i) {
            // Row i of DexDispos must be species i + 1, the one bit i stands for, and the list
            // needs at least kSpeciesCount rows. Walking it in order is what puts both side lists
            // in National order.
            const QString entry = DexDispos->item(i)->text();
            if (flags.caught.test(static_cast<std::size_t>(i)))
                DexEus->addItem(entry);
            if (flags.seen.test(static_cast<std::size_t>(i)))
                DexVus->addItem(entry);
        }
    }
}

void PokedexPage::addSelected(QListWidget *list)
{
    // Both lists stay in National order; an entry already there is not added twice.
    for (int i = 0; i < DexDispos->count(); ++i) {
        const QListWidgetItem *source = DexDispos->item(i);
        if (!source->isSelected())
            continue;
        const int national = nationalOf(source);
        // Finds the first entry whose number is not smaller. With 001 and 025 in the list, 010
        // stops at row 1 and is inserted there; 025 also stops at row 1, finds its own text and is
        // skipped. This works only if the list is already sorted.
        int at = 0;
        while (at < list->count() && nationalOf(list->item(at)) < national)
            ++at;
        if (at < list->count() && list->item(at)->text() == source->text())
            continue;
        list->insertItem(at, source->text());
    }
}

void PokedexPage::DexVusAddClick()
{
    if (!editor().state.isOpen())
        return;
    addSelected(DexVus);
    ChangeDex();
}

void PokedexPage::DexEusAddClick()
{
    if (!editor().state.isOpen())
        return;
    addSelected(DexEus);
    // A caught species is also a seen one, so it joins both lists before the single write.
    addSelected(DexVus);
    ChangeDex();
}

void PokedexPage::DexVusRemClick()
{
    if (!editor().state.isOpen())
        return;
    // Deleting a QListWidgetItem also takes it out of its list. selectedItems returns a separate
    // list of pointers, so the deletion does not disturb the walk.
    qDeleteAll(DexVus->selectedItems());
    ChangeDex();
}

void PokedexPage::DexEusRemClick()
{
    if (!editor().state.isOpen())
        return;
    // DexVus is left alone: a species that is no longer caught stays seen.
    qDeleteAll(DexEus->selectedItems());
    ChangeDex();
}

// Call it after the lists have been changed: it writes what they hold at that moment, complete,
// not a difference. As a public slot it can be called directly, so it tests isOpen itself.
void PokedexPage::ChangeDex()
{
    if (!editor().state.isOpen())
        return;
    // Held in a named variable so that it lasts through the write below; an unnamed result would
    // be destroyed before the write began.
    const auto own = ownWrite();
    editor().guard([&] { pokedex::write(editor().state, speciesIn(DexVus), speciesIn(DexEus)); });
}

void PokedexPage::DexNationalClick(bool checked)
{
    if (!editor().state.isOpen())
        return;
    const auto own = ownWrite();
    const bool stored = editor().guard([&] { pokedex::setNational(editor().state, checked); });
    if (!stored) {
        // The box keeps showing what the file holds.
        const QSignalBlocker blocker(DexNational);
        // Since toggled comes after the box has changed, the former state is !checked. Unblocked,
        // this would call the handler again with the opposite value and attempt a second write.
        DexNational->setChecked(!checked);
    }
}

} // namespace orvelink

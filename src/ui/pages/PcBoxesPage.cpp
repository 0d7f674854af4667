/*
 * Shows the party and one storage box side by side as slot buttons, and lets the user rename the
 * box and move, open, import, export or release what the slots hold. The current index of the box
 * list is the page's sole record of which box is on display, and the other methods read it through
 * box(). Painting goes one way, from the state to the buttons: stateChanged() repaints whatever a
 * change touches, and showPlace() reads a record afresh for its button. Edits to slots are handed
 * to slotactions with the places the buttons carry, so those places must follow the box shown.
 */
#include "ui/pages/PcBoxesPage.h"

#include "core/pokemon/Stats.h"
#include "core/state/GameState.h"
#include "core/state/GameText.h"
#include "core/state/Pictures.h"
#include "ui/binding/Controls.h"
#include "ui/binding/Editor.h"
#include "ui/pages/pokemon/PokemonSlotActions.h"
#include "ui/pages/pokemon/PokemonSlotButton.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace orvelink {

using storage::Place;

PcBoxesPage::PcBoxesPage(Editor &editor, QWidget *parent) : Page(editor, QStringLiteral("PagePcBoxes"), parent)
{
    // Created in reading order, which is the Tab order: the party, then the box and its places.
    auto *partyGroup = new QGroupBox(tr("Équipe\u00A0:"), this);
    partyGroup->setObjectName(QStringLiteral("PcPartyGroup"));
    auto *partyColumn = new QVBoxLayout(partyGroup);
    partyColumn->setContentsMargins(4, 4, 4, 4);
    partyColumn->setSpacing(3);
    for (int k = 0; k < 6; ++k) {
        // A party button keeps this place for good, unlike the box buttons, which showBox() moves
        // from box to box.
        PcPartySlot[k] = new PokemonSlotButton(QStringLiteral("PcPartySlot%1").arg(k + 1), Place::party(k),
                                               PokemonSlotButton::Shape::Beside, partyGroup);
        partyColumn->addWidget(PcPartySlot[k]);
    }
    partyColumn->addStretch();

    auto *boxGroup = new QGroupBox(tr("Boîte\u00A0:"), this);
    boxGroup->setObjectName(QStringLiteral("PcBoxGroup"));
    PcBoxEdit = new QComboBox(boxGroup);
    PcBoxEdit->setObjectName(QStringLiteral("PcBoxEdit"));
    PcBoxEdit->setToolTip(tr("La boîte affichée\u00A0; à l'ouverture, celle que le jeu montre."));
    // The width follows the minimum length set below and not the longest entry, so renaming a box
    // does not shift the rest of the row.
    PcBoxEdit->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    PcBoxEdit->setMinimumContentsLength(12);
    PcBoxName = new QLineEdit(boxGroup);
    PcBoxName->setObjectName(QStringLiteral("PcBoxName"));
    PcBoxName->setToolTip(tr("Le nom de cette boîte (8 caractères au plus)."));
    PcBoxName->setMaxLength(fields::kBoxNameLength * 6); // tags take several characters but one byte
    PcBoxName->setMaximumWidth(110);
    PcBoxWallpaper = new QLabel(boxGroup);
    PcBoxWallpaper->setObjectName(QStringLiteral("PcBoxWallpaper"));
    auto *top = new QHBoxLayout;
    top->setSpacing(4);
    top->addWidget(PcBoxEdit);
    auto *nameCaption = new QLabel(tr("Nom\u00A0:"), boxGroup);
    nameCaption->setBuddy(PcBoxName);
    top->addWidget(nameCaption);
    top->addWidget(PcBoxName);
    top->addWidget(PcBoxWallpaper);
    // Enlarged, the row keeps its controls together at the left: the room goes to the grid.
    top->addStretch(1);
    auto *grid = new QGridLayout;
    grid->setSpacing(2);
    // Places run row by row. The grid counts kColumns * kRows places, here and in showBox(), while
    // reveal() and slotMenu() count fields::kBoxSlots; the two must agree for each stored place to
    // have its button.
    for (int k = 0; k < kColumns * kRows; ++k) {
        PcSlot[k] = new PokemonSlotButton(QStringLiteral("PcSlot%1").arg(k + 1), Place::inBox(0, k),
                                          PokemonSlotButton::Shape::Under, boxGroup);
        grid->addWidget(PcSlot[k], k / kColumns, k % kColumns);
    }
    auto *boxLayout = new QVBoxLayout(boxGroup);
    boxLayout->setContentsMargins(4, 4, 4, 4);
    boxLayout->setSpacing(3);
    boxLayout->addLayout(top);
    boxLayout->addLayout(grid, 1);

    auto *page = new QHBoxLayout(this);
    page->setContentsMargins(2, 2, 2, 2);
    page->setSpacing(3);
    page->addWidget(partyGroup);
    page->addWidget(boxGroup, 1);
    partyGroup->setFixedWidth(118);

    // An entry's index is its box number. All the entries must exist before load(), because
    // showNames() changes their texts and adds none.
    for (int b = 0; b < fields::kBoxCount; ++b)
        PcBoxEdit->addItem(tr("Boîte %1").arg(b + 1));
    // Adding the first entry selects it, so the choice is cleared again: box() then gives -1,
    // which the methods below take as no box on display.
    PcBoxEdit->setCurrentIndex(-1);

    // activated comes from the user's choices and not from setCurrentIndex(), so load() and
    // reveal() have to call showBox() themselves.
    connect(PcBoxEdit, &QComboBox::activated, this, &PcBoxesPage::PcBoxEditChange);
    keepChoice(PcBoxEdit);
    // Sent on Return and also when the field loses the focus, so the slot must cope with a name
    // that has not changed.
    connect(PcBoxName, &QLineEdit::editingFinished, this, &PcBoxesPage::PcBoxNameChange);
    connect(&editor.state, &GameState::changed, this, &PcBoxesPage::stateChanged);
    // Party and box buttons get the same connections, as the place passed along tells the two
    // kinds apart.
    QList<PokemonSlotButton *> buttons(std::begin(PcPartySlot), std::end(PcPartySlot));
    buttons.append(QList<PokemonSlotButton *>(std::begin(PcSlot), std::end(PcSlot)));
    for (PokemonSlotButton *button : buttons) {
        connect(button, &PokemonSlotButton::dropped, this, &PcBoxesPage::dropped);
        connect(button, &PokemonSlotButton::menuRequested, this, &PcBoxesPage::slotMenu);
        // The constructor's parameter hides editor(), hence the explicit this.
        connect(button, &PokemonSlotButton::doubleClicked, this, [this](Place place) {
            if (this->editor().state.isOpen())
                Q_EMIT openRequested(place);
        });
    }

    // What each control is: the name of its edits, its help number, when it may be used.
    declareControls(this,
                    {
                        {"PcBoxEdit", 273, nullptr},
                        {"PcBoxName", 274, QT_TRANSLATE_NOOP("Controls", "nom de la boîte")},
                        {"PcPartySlot#", 275, QT_TRANSLATE_NOOP("Controls", "équipe"), Use::WithState, 6},
                        {"PcSlot#", 281, QT_TRANSLATE_NOOP("Controls", "Pokémon de la boîte"), Use::WithState, 30},
                    });
}

// Gives -1 until a box has been selected; test for it before building a field or a place from the
// result.
int PcBoxesPage::box() const
{
    return PcBoxEdit->currentIndex();
}

void PcBoxesPage::load()
{
    // Changing the texts leaves the selection alone, so the names can be refreshed before the box
    // is chosen.
    showNames();
    // The box the game shows first.
    PcBoxEdit->setCurrentIndex(int(editor().state.value(fields::CurrentBox)) % fields::kBoxCount);
    // Called outright because selecting the index above does not send activated.
    showBox();
    showParty();
}

// Brings the box that holds the given range of the state on display and tells whether one was
// found. A range over several boxes shows the lowest of them; a range in the storage that touches
// no name, wallpaper or place gives false.
bool PcBoxesPage::reveal(qint64 offset, qint64 length)
{
    if (!editor().state.isOpen() || !editor().state.touches(Region::PcStorage, offset, length))
        return false;
    for (int b = 0; b < fields::kBoxCount; ++b) {
        bool inBox = editor().state.touches(fields::boxName(b), offset, length) ||
                     editor().state.touches(fields::boxWallpaper(b), offset, length);
        // The slots are searched only if the name and wallpaper did not match, and the search ends
        // at the first hit.
        for (int k = 0; k < fields::kBoxSlots && !inBox; ++k)
            inBox = editor().state.touches(fields::boxSlot(b, k), offset, length);
        if (inBox) {
            // A box already on display is not painted again, but still counts as found.
            if (b != box()) {
                PcBoxEdit->setCurrentIndex(b);
                showBox();
            }
            return true;
        }
    }
    return false;
}

// A blank name falls back on the numbered caption, so the list has no empty line: index 2 then
// reads "Boîte 3".
void PcBoxesPage::showNames()
{
    for (int b = 0; b < fields::kBoxCount; ++b) {
        const QString name = editor().state.text(fields::boxName(b));
        PcBoxEdit->setItemText(b, name.trimmed().isEmpty() ? tr("Boîte %1").arg(b + 1) : name);
    }
}

void PcBoxesPage::showBox()
{
    const int b = box();
    if (b < 0 || !editor().state.isOpen())
        return;
    editor().guard([&] {
        // A state change can repaint the page while a name is being typed, so a focused field
        // keeps its text. An empty one is filled even then, which PcBoxEditChange() relies on.
        if (!PcBoxName->hasFocus() || PcBoxName->text().isEmpty())
            PcBoxName->setText(editor().state.text(fields::boxName(b)));
        // A wallpaper without a known name is shown by its number.
        const int wallpaper = int(editor().state.value(fields::boxWallpaper(b)));
        const QString name = storage::wallpaperName(wallpaper);
        PcBoxWallpaper->setText(tr("Fond\u00A0: %1").arg(name.isEmpty() ? QString::number(wallpaper) : name));
        // The place has to be set before showPlace(), which reads it back from the button to know
        // which record to show.
        for (int k = 0; k < kColumns * kRows; ++k) {
            // The buttons carry the box on display as their place, for what is dragged from them.
            PcSlot[k]->setPlace(Place::inBox(b, k));
            showPlace(PcSlot[k]);
        }
    });
}

void PcBoxesPage::showParty()
{
    if (!editor().state.isOpen())
        return;
    editor().guard([&] {
        for (PokemonSlotButton *button : PcPartySlot)
            showPlace(button);
    });
}

// Paints one button from the record at its place, then derives the tooltip from the result. It has
// no guard of its own; showBox() and showParty() call it inside theirs.
void PcBoxesPage::showPlace(PokemonSlotButton *button)
{
    const Place place = button->place();
    const PartyRecord record = storage::read(editor().state, place);
    const PokemonSlotButton::Entry entry = slotactions::entryFor(editor(), place, record, m_pictures);
    button->setEntry(entry);
    // Must come after setEntry(), so that the text is that of the new entry. Its line breaks
    // become ", " to give a tooltip on one line.
    const QString shown = button->text().replace(QLatin1Char('\n'), QStringLiteral(", "));
    // Slots count from 0 and captions from 1, so slot 0 is shown as N°1.
    const int n = place.slot + 1;
    // The number is filled in before the text: the other way round, a "%1" inside the text would
    // be taken for the place of the number.
    if (place.isParty())
        button->setToolTip(entry.empty ? tr("PkMn N°%1\u00A0: emplacement vide").arg(n)
                                       : tr("PkMn N°%1\u00A0: %2").arg(n).arg(shown));
    else
        button->setToolTip(entry.empty ? tr("Place %1\u00A0: emplacement vide").arg(n)
                                       : tr("Place %1\u00A0: %2").arg(n).arg(shown));
}

void PcBoxesPage::stateChanged(qint64 offset, qint64 length)
{
    if (!editor().state.isOpen())
        return;
    GameState &state = editor().state;
    // The two regions are tested separately, not one or else the other, as one range may touch
    // both.
    if (state.touches(Region::PcStorage, offset, length)) {
        // The whole list of names is rewritten if any box name is touched, and left alone when
        // just slots or wallpapers changed.
        bool names = false;
        for (int b = 0; b < fields::kBoxCount; ++b)
            names = names || state.touches(fields::boxName(b), offset, length);
        if (names)
            showNames();
        // Runs for a change in any box, not just the one displayed; the repaint then shows the
        // same content again.
        showBox();
    }
    if (state.touches(Region::Party, offset, length))
        showParty();
}

void PcBoxesPage::PcBoxEditChange(int index)
{
    if (index < 0)
        return;
    // Emptied first so that showBox() puts in the new box's name even if the field has the focus;
    // otherwise the old box's name would stay and could be written to the new one.
    PcBoxName->setText(QString());
    showBox();
}

void PcBoxesPage::PcBoxNameChange()
{
    const int b = box();
    if (b < 0 || !editor().state.isOpen())
        return;
    const QString typed = PcBoxName->text();
    const QString current = editor().state.text(fields::boxName(b));
    // Leaving the field untouched ends here, without a write to the state.
    if (typed == current)
        return;
    // An empty name stays as the game had it: the game's own names are never empty.
    if (typed.trimmed().isEmpty()) {
        PcBoxName->setText(current);
        return;
    }
    // An empty result means that no usable name came back, so the field returns to the stored one.
    // Otherwise the checked name, not the typed one, is written and shown.
    const QString name = editor().checkedName(typed, fields::kBoxNameLength, editor().state.charset());
    if (name.isEmpty()) {
        PcBoxName->setText(current);
        return;
    }
    // Return leaves the focus in the field, and showBox() does not overwrite a focused text, so
    // the checked name is put in here.
    if (editor().guard([&] { editor().state.setText(fields::boxName(b), name); }))
        PcBoxName->setText(name);
}

void PcBoxesPage::dropped(Place from, Place to)
{
    slotactions::move(editor(), from, to, PcBoxEdit->objectName());
}

// Works in two stages: it first reads from the state what the menu entries depend on, then opens
// the menu and acts on the choice. Should the read break off early, the starting values leave
// import as the one enabled entry.
void PcBoxesPage::slotMenu(Place place, const QPoint &globalPos)
{
    if (!editor().state.isOpen())
        return;
    bool empty = true;
    Place free{};
    bool hasFree = false;
    editor().guard([&] {
        GameState &state = editor().state;
        empty = storage::isEmpty(storage::read(state, place));
        // Where "Déplacer" takes it: the party's next slot, or the box shown's first free place.
        if (place.isParty()) {
            // Stops at the first empty place, before free is overwritten: with places 0 and 1
            // taken and 2 empty, free ends on 2. If the box is full, free holds the last place
            // tried, so it means nothing unless hasFree is true.
            for (int slot = 0; slot < fields::kBoxSlots && !hasFree && box() >= 0; ++slot) {
                free = Place::inBox(box(), slot);
                hasFree = storage::isEmpty(storage::read(state, free));
            }
        } else {
            // The count is also the index of the next slot, as the party fills from 0 without
            // gaps: 3 Pokémon give slot 3. A full party of 6 is held to slot 5, and hasFree turns
            // false.
            const int count = storage::partyCount(state);
            free = Place::party(qMin(count, fields::kPartySlots - 1));
            hasFree = count < fields::kPartySlots;
        }
    });
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("PcSlotMenu"));
    QAction *openAction = menu.addAction(tr("Ouvrir dans l'éditeur"));
    QAction *moveAction = menu.addAction(place.isParty() ? tr("Déplacer vers la boîte %1").arg(PcBoxEdit->currentText())
                                                         : tr("Déplacer vers l'équipe"));
    menu.addSeparator();
    QAction *exportAction = menu.addAction(tr("Exporter (.pk3)..."));
    QAction *importAction = menu.addAction(tr("Importer (.pk3)..."));
    menu.addSeparator();
    QAction *releaseAction = menu.addAction(tr("Relâcher"));
    openAction->setEnabled(!empty);
    moveAction->setEnabled(!empty && hasFree);
    // Import has no such line because an empty place can receive a file too.
    exportAction->setEnabled(!empty);
    releaseAction->setEnabled(!empty);
    // Blocks until the menu closes and returns null when it is dismissed, which matches none of
    // the branches. Disabled entries cannot be chosen, so the branches need not test empty or
    // hasFree again.
    QAction *chosen = menu.exec(globalPos);
    if (chosen == openAction)
        Q_EMIT openRequested(place);
    else if (chosen == moveAction)
        slotactions::move(editor(), place, free, PcBoxEdit->objectName());
    else if (chosen == exportAction)
        slotactions::exportFile(editor(), place);
    else if (chosen == importAction)
        slotactions::importFile(editor(), place, PcBoxEdit->objectName());
    else if (chosen == releaseAction)
        slotactions::release(editor(), place, PcBoxEdit->objectName());
}

} // namespace orvelink

/*
 * Keeps a source list, a position list and the party strip agreeing on one current place, held in
 * m_shown. The user's picks in any of the three end in choose, which only emits chosen; the
 * current place moves when showPlace is called with the new one. The same code turns a changed
 * byte range back into the place that holds it, and rereads the box names when one of them
 * changes.
 */
#include "ui/pages/pokemon/PokemonPlacePicker.h"

#include "core/state/Fields.h"
#include "core/state/GameState.h"
#include "ui/binding/Controls.h"
#include "ui/binding/Editor.h"
#include "ui/pages/pokemon/PokemonPartyStrip.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace orvelink {

namespace {

// Entry of the source list for a place: 0 is the party and box b is entry b + 1, so box 0 gives 1
// and the day care kDaycare + 1.
int sourceOf(storage::Place place)
{
    return place.isParty() ? 0 : place.box + 1;
}

} // namespace

PokemonPlacePicker::PokemonPlacePicker(Editor &editor, QComboBox *position, PokemonPartyStrip *strip, QWidget *page)
    : QObject(page), m_editor(editor), m_position(position), m_strip(strip)
{
    PokemonSourceEdit = new QComboBox(page);
    PokemonSourceEdit->setObjectName(QStringLiteral("PokemonSourceEdit"));
    PokemonSourceEdit->setToolTip(tr("L'équipe ou la boîte du PC où se trouve le Pokémon affiché."));
    PokemonSourceEdit->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    PokemonSourceEdit->setMinimumContentsLength(6);
    PokemonSourceEdit->addItem(tr("Équipe"));
    for (int b = 0; b < fields::kBoxCount; ++b)
        PokemonSourceEdit->addItem(tr("Boîte %1").arg(b + 1));
    // The day care keeps boxed Pokémon, after the last box (its places are box kDaycare's).
    PokemonSourceEdit->addItem(tr("Pension"));
    // Adding the first entry selected it; no source may look chosen before a place is shown.
    PokemonSourceEdit->setCurrentIndex(-1);

    // Unlike currentIndexChanged, activated comes only from the user, so the indexes set by
    // showSource and showPlace do not come back as choices.
    connect(PokemonSourceEdit, &QComboBox::activated, this, &PokemonPlacePicker::PokemonSourceEditChange);
    connect(m_position, &QComboBox::activated, this, &PokemonPlacePicker::PokemonPosEditChange);
    // A click on the strip is the same choice as in "Position", from any source.
    connect(m_strip, &PokemonPartyStrip::slotClicked, this, [this](int slot) {
        choose(storage::Place::party(slot));
        // A click on the button shown leaves it checked.
        m_strip->setCurrent(hasPlace() && isPartyShown() ? place().slot : -1);
    });
    connect(&editor.state, &GameState::changed, this, [this](qint64 offset, qint64 length) {
        if (!m_editor.state.isOpen())
            return;
        // One touched name is enough to stop at, since showBoxNames rereads them all.
        for (int b = 0; b < fields::kBoxCount; ++b) {
            if (m_editor.state.touches(fields::boxName(b), offset, length)) {
                showBoxNames();
                return;
            }
        }
    });

    // What each control is: the name of its edits, its help number, when it may be used.
    declareControls(page, {
                              {"PokemonSourceEdit", 266, QT_TRANSLATE_NOOP("Controls", "boîte")},
                          });
}

bool PokemonPlacePicker::hasPlace() const
{
    // m_shown is kept when the state closes, so it does not prove by itself that a place can be
    // read.
    return m_shown && m_editor.state.isOpen();
}

storage::Place PokemonPlacePicker::place() const
{
    // With nothing shown this answers the first party slot; hasPlace tells the two cases apart.
    return m_shown.value_or(storage::Place::party(0));
}

void PokemonPlacePicker::showSource(int source)
{
    PokemonSourceEdit->setCurrentIndex(source);
    const int places = source <= 0                              ? fields::kPartySlots
                       : source == storage::Place::kDaycare + 1 ? fields::kDaycareSlots
                                                                : fields::kBoxSlots;
    // Clearing and refilling move the current index, to -1 and then 0, which must not pass for a
    // change of position.
    const QSignalBlocker blocker(m_position);
    m_position->clear();
    for (int n = 1; n <= places; ++n)
        m_position->addItem(source <= 0 ? tr("PkMn N°%1").arg(n) : tr("N°%1").arg(n));
}

void PokemonPlacePicker::showPlace(storage::Place shown)
{
    // The list is refilled before the slot is selected: slot 20 of a box has no entry in a party's
    // list. m_shown is set last because this test needs the previous place.
    if (!m_shown || sourceOf(*m_shown) != sourceOf(shown) || m_position->count() == 0)
        showSource(sourceOf(shown));
    m_position->setCurrentIndex(shown.slot);
    m_strip->setCurrent(shown.isParty() ? shown.slot : -1);
    m_shown = shown;
}

void PokemonPlacePicker::showBoxNames()
{
    if (!m_editor.state.isOpen())
        return;
    m_editor.guard([&] {
        for (int b = 0; b < fields::kBoxCount; ++b) {
            const QString name = m_editor.state.text(fields::boxName(b));
            PokemonSourceEdit->setItemText(b + 1, name.trimmed().isEmpty() ? tr("Boîte %1").arg(b + 1) : name);
        }
    });
}

// Returns the first match when the range covers several places, trying the place shown, the party,
// the day care and then the boxes.
std::optional<storage::Place> PokemonPlacePicker::placeHolding(qint64 offset, qint64 length) const
{
    const GameState &state = m_editor.state;
    if (!state.isOpen())
        return std::nullopt;
    // An undone edit of this page is most likely of the place shown.
    if (hasPlace() && state.touches(storage::fieldOf(place()), offset, length))
        return place();
    for (int k = 0; k < fields::kPartySlots; ++k) {
        if (state.touches(fields::partySlot(k), offset, length))
            return storage::Place::party(k);
    }
    for (int k = 0; k < fields::kDaycareSlots; ++k) {
        if (state.touches(fields::daycareSlot(k), offset, length))
            return storage::Place::daycare(k);
    }
    // Spares testing every slot of every box for a change outside the PC storage.
    if (!state.touches(Region::PcStorage, offset, length))
        return std::nullopt;
    for (int b = 0; b < fields::kBoxCount; ++b) {
        for (int k = 0; k < fields::kBoxSlots; ++k) {
            if (state.touches(fields::boxSlot(b, k), offset, length))
                return storage::Place::inBox(b, k);
        }
    }
    return std::nullopt;
}

void PokemonPlacePicker::PokemonSourceEditChange(int index)
{
    // Picking the source already shown keeps the slot instead of jumping to its first one. Entry 3
    // leads to box 2, slot 0.
    if (index >= 0 && (!m_shown || index != sourceOf(*m_shown)))
        choose(index == 0 ? storage::Place::party(0) : storage::Place::inBox(index - 1, 0));
}

void PokemonPlacePicker::PokemonPosEditChange(int index)
{
    if (index < 0)
        return;
    const storage::Place shown = place();
    // The day care goes through inBox too, as its places carry their own box number.
    choose(shown.isParty() ? storage::Place::party(index) : storage::Place::inBox(shown.box, index));
}

void PokemonPlacePicker::choose(storage::Place chosen)
{
    // A re-pick of the place shown changes nothing.
    if (m_editor.state.isOpen() && m_shown != chosen)
        Q_EMIT this->chosen(chosen);
}

} // namespace orvelink

#include "ui/pages/pokemon/PokemonPartyStrip.h"

#include "ui/binding/Controls.h"
#include "ui/pages/pokemon/PokemonSlotButton.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QPainter>

namespace orvelink {

PokemonPartyStrip::PokemonPartyStrip(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PokemonPartyStrip"));
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    // Two rows of three: in one row of six, at the window's designed width, a button had room
    // for five or six letters of a ten-letter nickname.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    for (int k = 0; k < kSlots; ++k) {
        auto *button = new PokemonSlotButton(QStringLiteral("PokemonPartySlot%1").arg(k + 1), storage::Place::party(k),
                                             PokemonSlotButton::Shape::Line, this);
        button->setCheckable(true);
        m_group->addButton(button, k);
        grid->addWidget(button, k / kColumns, k % kColumns);
        m_buttons[k] = button;
    }
    for (int column = 0; column < kColumns; ++column)
        grid->setColumnStretch(column, 1);
    // Enlarged, a button grows until a nickname and its level still read together, no further.
    setMaximumWidth(kColumns * kWidestButton + (kColumns - 1) * grid->horizontalSpacing());
    connect(m_group, &QButtonGroup::idClicked, this, &PokemonPartyStrip::slotClicked);
    clear();

    // What each control is: the name of its edits, its help number, when it may be used.
    declareControls(this, {
                              {"PokemonPartySlot#", 267, nullptr, Use::WithState, 6},
                          });
}

void PokemonPartyStrip::setEntry(int slot, const Entry &entry)
{
    if (slot < 0 || slot >= kSlots)
        return;
    PokemonSlotButton *button = m_buttons[slot];
    const int n = slot + 1;
    button->setEntry(entry);
    if (entry.empty) {
        button->setToolTip(tr("PkMn N°%1\u00A0: emplacement vide").arg(n));
        return;
    }
    // The tooltip repeats the nickname and level whole.
    if (entry.egg || entry.bad || entry.level <= 0)
        button->setToolTip(tr("PkMn N°%1\u00A0: %2").arg(n).arg(entry.egg || entry.bad ? button->text() : entry.name));
    else
        button->setToolTip(
            tr("PkMn N°%1\u00A0: %2, N.%3").arg(QString::number(n), entry.name, QString::number(entry.level)));
}

void PokemonPartyStrip::setCurrent(int slot)
{
    if (slot >= 0 && slot < kSlots) {
        m_buttons[slot]->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked: let go of it to show none.
    m_group->setExclusive(false);
    for (PokemonSlotButton *button : m_buttons)
        button->setChecked(false);
    m_group->setExclusive(true);
}

void PokemonPartyStrip::clear()
{
    for (int k = 0; k < kSlots; ++k)
        setEntry(k, Entry{});
    setCurrent(-1);
}

} // namespace orvelink

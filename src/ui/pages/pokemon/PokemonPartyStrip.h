#pragma once

#include "ui/pages/pokemon/PokemonSlotButton.h"

#include <QWidget>

class QButtonGroup;

namespace orvelink {

// The party at a glance: one button per slot with its picture, nickname and level, in two rows
// of three. A click asks for that slot; which one is shown is set from outside, so the strip
// and "Position" stay in step.
class PokemonPartyStrip : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSlots = 6;
    static constexpr int kColumns = 3;
    static constexpr int kWidestButton = 170;

    explicit PokemonPartyStrip(QWidget *parent);

    // What a slot's button shows; an empty slot has no picture and no text.
    using Entry = PokemonSlotButton::Entry;
    void setEntry(int slot, const Entry &entry);
    void setCurrent(int slot); // -1: none
    void clear();

    PokemonSlotButton *button(int slot) const { return m_buttons[slot]; }

Q_SIGNALS:
    void slotClicked(int slot);

private:
    PokemonSlotButton *m_buttons[kSlots] = {};
    QButtonGroup *m_group = nullptr;
};

} // namespace orvelink

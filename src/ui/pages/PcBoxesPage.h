#pragma once

#include "core/pokemon/PcStorage.h"
#include "ui/binding/Page.h"

#include <QHash>
#include <QPixmap>

class QComboBox;
class QLabel;
class QLineEdit;

namespace orvelink {

class PokemonSlotButton;

// "Boîtes PC": the fourteen boxes of the PC as the game keeps them, one box at a time as a grid
// of its thirty places beside the party. Pokémon are dragged between places; a place's menu
// exports, imports or releases its Pokémon; a double-click opens it on the Pokémon page.
class PcBoxesPage : public Page
{
    Q_OBJECT

public:
    static constexpr int kColumns = 6;
    static constexpr int kRows = 5;

    PcBoxesPage(Editor &editor, QWidget *parent = nullptr);

    void load() override;
    bool reveal(qint64 offset, qint64 length) override;
    int box() const; // the box on display, -1 when none

Q_SIGNALS:
    // The player double-clicked a Pokémon: it is to be shown on the Pokémon page.
    void openRequested(storage::Place place);

public Q_SLOTS:
    void PcBoxEditChange(int index);
    void PcBoxNameChange();

private:
    void showBox();
    void showNames();
    void showParty();
    void showPlace(PokemonSlotButton *button);
    void stateChanged(qint64 offset, qint64 length);
    void slotMenu(storage::Place place, const QPoint &globalPos);
    void dropped(storage::Place from, storage::Place to);

    QComboBox *PcBoxEdit = nullptr;
    QLineEdit *PcBoxName = nullptr;
    QLabel *PcBoxWallpaper = nullptr;
    PokemonSlotButton *PcPartySlot[6] = {};
    PokemonSlotButton *PcSlot[kColumns * kRows] = {};
    QHash<int, QPixmap> m_pictures; // by National number, each read once
};

} // namespace orvelink

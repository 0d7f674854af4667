#pragma once

#include "core/pokemon/PcStorage.h"

#include <QObject>

#include <optional>

class QComboBox;
class QWidget;

namespace orvelink {

class Editor;
class PokemonPartyStrip;

// Which Pokémon the page shows: "Équipe", a PC box or "Pension" in "PokemonSourceEdit", then its place in
// "Position", or a party button of the strip. Showing a place only sets the lists and the strip;
// the player's choice of another place is told by chosen(), and the page shows that place.
class PokemonPlacePicker : public QObject
{
    Q_OBJECT

public:
    // Makes "PokemonSourceEdit" in page; position is "Position" of the identity group.
    PokemonPlacePicker(Editor &editor, QComboBox *position, PokemonPartyStrip *strip, QWidget *page);

    QComboBox *sourceEdit() const { return PokemonSourceEdit; }

    // True once a place is shown of an open state.
    bool hasPlace() const;
    storage::Place place() const; // the place shown
    bool isPartyShown() const { return place().isParty(); }

    // Sets the lists and the strip to a place, without running any handler.
    void showPlace(storage::Place place);
    // The boxes' names as the state holds them; a box without one reads "Boîte n".
    void showBoxNames();
    // The place whose record holds layout bytes [offset, offset + length): the place shown
    // first, then the party's, then the boxes'.
    std::optional<storage::Place> placeHolding(qint64 offset, qint64 length) const;

public Q_SLOTS:
    void PokemonSourceEditChange(int index);
    void PokemonPosEditChange(int index);

Q_SIGNALS:
    // The player chose another place.
    void chosen(storage::Place place);

private:
    // Fills "Position" with the places of the party (source 0) or of box source - 1.
    void showSource(int source);
    void choose(storage::Place place);

    Editor &m_editor;
    QComboBox *PokemonSourceEdit = nullptr; // "Équipe", the fourteen boxes, then "Pension"
    QComboBox *m_position = nullptr;
    PokemonPartyStrip *m_strip = nullptr;
    std::optional<storage::Place> m_shown;
};

} // namespace orvelink

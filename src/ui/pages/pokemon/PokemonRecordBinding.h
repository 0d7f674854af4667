#pragma once

#include "core/pokemon/PartyRecord.h"
#include "core/pokemon/RecordMaking.h"
#include "ui/binding/Binder.h"

#include <QByteArray>
#include <QObject>

#include <functional>
#include <type_traits>

class QComboBox;

namespace orvelink {

class Editor;
class PokemonPlacePicker;

// The record of the place shown, bound to the page's controls: a bound field reads the record,
// deciphered once for each change of its bytes, and a player's edit writes the record back whole.
// A box record whose checksum fails is written only once the player agrees.
class PokemonRecordBinding : public QObject
{
    Q_OBJECT

public:
    using RecordGet = std::function<int(const PartyRecord &)>;
    using RecordSet = std::function<void(PartyRecord &, int)>;

    PokemonRecordBinding(Editor &editor, const PokemonPlacePicker &picker, QObject *parent);

    Binder &binder() const { return *m_binder; }

    // A field of the record shown; any change of the place's bytes may change it.
    Binder::Access recordField(RecordGet get, RecordSet set);
    // The same for a field with its own getter and setter.
    template <typename T> Binder::Access recordField(T (PartyRecord::*get)() const, void (PartyRecord::*set)(T))
    {
        return recordField([get](const PartyRecord &p) { return int((p.*get)()); },
                           [set](PartyRecord &p, int value) { (p.*set)(T(value)); });
    }
    // The same for one of several fields of a kind (a move's PP, an IV, a ribbon...).
    template <typename K, typename T>
    Binder::Access recordField(T (PartyRecord::*get)(K) const, void (PartyRecord::*set)(K, T),
                               std::type_identity_t<K> key)
    {
        return recordField([get, key](const PartyRecord &p) { return int((p.*get)(key)); },
                           [set, key](PartyRecord &p, int value) { (p.*set)(key, T(value)); });
    }

    // The entry of a combo box of names (in the lists' own order) that shows a stored number.
    static int entryOf(const QComboBox *box, int number, int count, QString (*name)(int));

    // The record of the place shown. Throws FieldError.
    PartyRecord read() const;
    // Writes it back whole. Throws FieldError.
    void write(const PartyRecord &record);
    // A box record whose checksum fails is written only once the player agrees; the party's
    // are written as they are.
    bool mayWrite(const PartyRecord &record);
    // The game the open state comes from, with the player as trainer: what the records the game
    // makes take. Throws FieldError.
    making::Origin origin() const;
    // Whether a change of layout bytes [offset, offset + length) touches the record shown.
    bool touches(qint64 offset, qint64 length) const;

Q_SIGNALS:
    // The player did not let a damaged record be written: once the edit has ended, the controls
    // are to show the record again.
    void refused();

private:
    Editor &m_editor;
    const PokemonPlacePicker &m_picker;
    Binder *m_binder = nullptr;
    mutable QByteArray m_decodedFrom; // the stored bytes m_decoded was deciphered from
    mutable PartyRecord m_decoded;
};

} // namespace orvelink

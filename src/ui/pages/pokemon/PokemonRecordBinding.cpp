#include "ui/pages/pokemon/PokemonRecordBinding.h"

#include "core/pokemon/PcStorage.h"
#include "core/state/GameState.h"
#include "ui/binding/Editor.h"
#include "ui/pages/pokemon/PokemonPlacePicker.h"
#include "ui/pages/pokemon/PokemonSlotActions.h"

#include <QComboBox>
#include <QTimer>

namespace orvelink {

PokemonRecordBinding::PokemonRecordBinding(Editor &editor, const PokemonPlacePicker &picker, QObject *parent)
    : QObject(parent), m_editor(editor), m_picker(picker), m_binder(new Binder(editor, this))
{}

Binder::Access PokemonRecordBinding::recordField(RecordGet get, RecordSet set)
{
    Binder::Access access;
    access.get = [this, get = std::move(get)] { return m_picker.hasPlace() ? get(read()) : 0; };
    access.set = [this, set = std::move(set)](int value) {
        if (!m_picker.hasPlace())
            return;
        PartyRecord party = read();
        if (!mayWrite(party))
            return;
        set(party, value);
        write(party);
    };
    access.touches = [this](qint64 offset, qint64 length) { return touches(offset, length); };
    return access;
}

int PokemonRecordBinding::entryOf(const QComboBox *box, int number, int count, QString (*name)(int))
{
    return number < count ? box->findText(name(number), Qt::MatchExactly) : -1;
}

PartyRecord PokemonRecordBinding::read() const
{
    // A refresh reads the record once for each bound control: it is deciphered again only when
    // its bytes changed.
    const QByteArray stored = m_editor.state.bytes(storage::fieldOf(m_picker.place()));
    if (stored != m_decodedFrom) {
        m_decoded = PartyRecord::decode(stored);
        m_decodedFrom = stored;
    }
    return m_decoded;
}

void PokemonRecordBinding::write(const PartyRecord &record)
{
    storage::write(m_editor.state, m_picker.place(), record);
}

bool PokemonRecordBinding::mayWrite(const PartyRecord &record)
{
    // The party's records have always been written as they are; a box record that fails its
    // checksum is one the game shows as a "Bad Egg".
    if (m_picker.isPartyShown() || !storage::isBad(record))
        return true;
    if (slotactions::mayRewriteBad(m_editor))
        return true;
    // Not while the control is still in the player's edit: it would keep its own value.
    QTimer::singleShot(0, this, &PokemonRecordBinding::refused);
    return false;
}

making::Origin PokemonRecordBinding::origin() const
{
    return making::originOf(m_editor.state);
}

bool PokemonRecordBinding::touches(qint64 offset, qint64 length) const
{
    return m_picker.hasPlace() && m_editor.state.touches(storage::fieldOf(m_picker.place()), offset, length);
}

} // namespace orvelink

#include "core/world/Bag.h"

#include "core/state/GameState.h"

namespace orvelink::bag {
namespace {

// The page list follows the order of the declared item storages: normal items, key items,
// berries, Poké Balls, the TMs and HMs over three pages, the PC.
static_assert(kPageCount == fields::kItemStorageCount);
constexpr int kBallPage = 3;
constexpr int kPcPage = 7;
constexpr int kBallSlots = 16;

} // namespace

Pocket::Pocket(GameState &state, int position) : m_state(state), m_position(isValid(position) ? position : 0) {}

int Pocket::usableRows() const
{
    return m_position == kBallPage ? kBallSlots : kRows;
}

int Pocket::maxQuantity() const
{
    return m_position == kPcPage ? kMaxPcQuantity : kMaxPocketQuantity;
}

QList<Slot> Pocket::read() const
{
    QList<Slot> rows;
    rows.reserve(usableRows());
    for (int k = 0; k < usableRows(); ++k)
        rows.append({int(m_state.value(fields::itemCode(m_position, k))),
                     int(m_state.value(fields::itemQuantity(m_position, k)))});
    return rows;
}

Shown Pocket::show() const
{
    Shown shown{read(), 0};
    const int first = firstEmptyRow(shown.rows);
    shown.count = first - 1;
    for (int row = 1; row <= shown.rows.size(); ++row) {
        Slot &slot = shown.rows[row - 1];
        const int wanted = row < first ? qMax(slot.quantity, 1) : 0;
        if (slot.quantity != wanted)
            setQuantity(row, wanted);
        slot.quantity = wanted;
        // Past the first empty row the page shows nothing, whatever the storage still holds.
        if (row > first)
            slot.code = 0;
    }
    return shown;
}

void Pocket::setItem(int row, int code) const
{
    if (isUsable(row))
        m_state.setValue(fields::itemCode(m_position, row - 1), static_cast<quint32>(code));
}

void Pocket::setQuantity(int row, int quantity) const
{
    if (isUsable(row))
        m_state.setValue(fields::itemQuantity(m_position, row - 1), static_cast<quint32>(quantity));
}

void Pocket::emptyFrom(int row) const
{
    if (!isUsable(row))
        return;
    // One write from the row to the end of the page.
    const Field first = fields::itemSlot(m_position, row - 1);
    m_state.write(first.region, first.offset, QByteArray(first.width * (usableRows() - row + 1), '\0'));
}

int firstEmptyRow(const QList<Slot> &rows)
{
    for (int k = 0; k < rows.size(); ++k) {
        if (rows[k].code == 0)
            return k + 1;
    }
    return static_cast<int>(rows.size()) + 1;
}

} // namespace orvelink::bag

#include "core/world/Bag.h"

#include "core/state/WorkFile.h"

#include <array>

namespace orvelink::bag {
namespace {

// Base of each page, four bytes before its row 1. The storages follow one another: PC items
// (50 slots), normal items (20), key items (20), Poké Balls (16), TMs and HMs (64, shown as
// three pages), berries.
constexpr std::array<qint64, kPageCount> kBases = {
    189039, // 0x2E26F "Objets normaux"
    189119, // 0x2E2BF "Objets précieux"
    189519, // 0x2E44F "Baies/Fruits"
    189199, // 0x2E30F "PokéBalls"
    189263, // 0x2E34F "CTs et CS", TM slots 1-20
    189343, // 0x2E39F "CTs et CS (2)", TM slots 21-40
    189423, // 0x2E3EF "CTs et CS (3)", TM slots 41-60
    188839, // 0x2E1A7 "Objets du PC": the two bytes here are the casino coins
};
constexpr int kBallPage = 3;
constexpr int kPcPage = 7;
constexpr int kBallSlots = 16;

int word(const QByteArray &bytes, qsizetype at)
{
    return static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8);
}

QByteArray wordBytes(int value)
{
    QByteArray bytes(2, '\0');
    bytes[0] = static_cast<char>(value & 0xFF);
    bytes[1] = static_cast<char>((value >> 8) & 0xFF);
    return bytes;
}

} // namespace

Pocket::Pocket(const WorkFile &work, int position) : m_work(work), m_position(isValid(position) ? position : 0) {}

qint64 Pocket::base() const
{
    return kBases[static_cast<std::size_t>(m_position)];
}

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
    const QByteArray bytes = m_work.readRaw(codeOffset(1), 4 * usableRows());
    QList<Slot> rows;
    rows.reserve(usableRows());
    for (int k = 0; k < usableRows(); ++k)
        rows.append({word(bytes, 4 * k), word(bytes, 4 * k + 2)});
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
        m_work.writeRaw(codeOffset(row), wordBytes(code));
}

void Pocket::setQuantity(int row, int quantity) const
{
    if (isUsable(row))
        m_work.writeRaw(quantityOffset(row), wordBytes(quantity));
}

void Pocket::emptyFrom(int row) const
{
    if (!isUsable(row))
        return;
    m_work.writeRaw(codeOffset(row), QByteArray(4 * (usableRows() - row + 1), '\0'));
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

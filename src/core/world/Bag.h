#pragma once

#include <QList>
#include <QtGlobal>

namespace orvelink {

class GameState;

namespace bag {

inline constexpr int kRows = 20;              // rows of one shown page
inline constexpr int kPageCount = 8;          // seven bag pockets and the PC's storage
inline constexpr int kMaxQuantity = 65535;    // what two bytes hold
inline constexpr int kMaxPocketQuantity = 99; // what the game keeps of one item in a pocket
inline constexpr int kMaxPcQuantity = 999;    // ... and in the PC's storage

// One slot: a 2-byte item code (0 = empty) and a 2-byte quantity, both little-endian.
struct Slot
{
    int code = 0;
    int quantity = 0;
    bool operator==(const Slot &) const = default;
};

// A page as the bag page shows it: the slots of its usable rows and how many of them come
// before the first empty one (the list has no gaps; everything after that row reads empty).
struct Shown
{
    QList<Slot> rows; // one per usable row
    int count = 0;
};

// A page of twenty rows over one of the game's item storages, chosen by its position in the
// page list ("Objets normaux" ... "Objets du PC"). Row n (1 to 20) is slot n - 1 of the storage.
// Rows beyond usableRows() lie on another storage and are never read or written.
class Pocket
{
public:
    Pocket(GameState &state, int position);

    static bool isValid(int position) { return position >= 0 && position < kPageCount; }

    int position() const { return m_position; }
    // 20, except the Poké Ball storage: it holds 16 slots and the TM slots follow it.
    int usableRows() const;
    // The largest quantity the game keeps in one slot of this storage.
    int maxQuantity() const;

    // The stored slots of the usable rows, as they are.
    QList<Slot> read() const;

    // Reads the page and stores it in the form it is shown: a filled row whose quantity is 0
    // gets 1, and the quantity of the first empty row and of every row after it becomes 0.
    Shown show() const;

    // Stores the item code of a row; rows outside 1..usableRows() are left alone.
    void setItem(int row, int code) const;
    // Stores the quantity of a row (taken modulo 65536); rows outside are left alone.
    void setQuantity(int row, int quantity) const;
    // Empties row and every usable row after it: code 0, quantity 0.
    void emptyFrom(int row) const;

private:
    bool isUsable(int row) const { return row >= 1 && row <= usableRows(); }

    GameState &m_state;
    int m_position;
};

// First row (1-based) whose item code is 0, or rows.size() + 1 when every row is filled.
int firstEmptyRow(const QList<Slot> &rows);

} // namespace bag
} // namespace orvelink

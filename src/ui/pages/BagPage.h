#pragma once

#include "ui/binding/Page.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

namespace orvelink {

class SpinEdit;

// Inventaire page: the bag pockets and the PC storage, twenty item slots each.
class BagPage : public Page
{
    Q_OBJECT

public:
    static constexpr int kRows = 20;

    BagPage(Editor &editor, QWidget *parent = nullptr);

    void load() override;

public Q_SLOTS:
    void ItemsMenuEditChange(int index);
    // Shared by the rows: ItemsEdit01 to ItemsEdit20 and ItemsNum01 to ItemsNum20 pass their row (1 to 20).
    void ItemsEditChange(int row, int index);
    void ItemsNumChange(int row, const QString &text);

public:
    QComboBox *ItemsMenuEdit = nullptr;
    QLineEdit *ItemsNombreEdit = nullptr;
    QLabel *RubySapp = nullptr;
    std::array<QComboBox *, kRows> ItemsEdit{}; // ItemsEdit01 ... ItemsEdit20
    std::array<SpinEdit *, kRows> ItemsNum{};   // ItemsNum01 ... ItemsNum20

private:
    void showBagPicture();
    void selectItem(int row, int index);
    void setQuantityShown(int row, int quantity);
    void setCount(int count);

    int m_page = -1;                      // page on display (its base is where the row handlers store), -1 before any
    int m_count = 0;                      // filled rows of the page on display, as ItemsNombreEdit shows
    int m_usable = 0;                     // rows of the page on display that lie on its own storage
    std::array<int, kRows> m_itemShown{}; // entry shown in each row, so that a re-pick changes nothing
};

} // namespace orvelink

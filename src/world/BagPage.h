#pragma once

#include "app/Page.h"

namespace orvelink {

// Inventaire page: the bag pockets and the PC storage, twenty item slots each.
class BagPage : public Page
{
    Q_OBJECT

public:
    BagPage(Editor &editor, QWidget *parent = nullptr);

    // Fills this page's share of the load; steps are numbered in the order the main window runs them.
    void load(int step) override;
};

} // namespace orvelink

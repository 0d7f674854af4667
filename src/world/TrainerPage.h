#pragma once

#include "app/Page.h"

namespace orvelink {

// Personnage page: trainer name, character type, IDs, money, game clock and play time.
class TrainerPage : public Page
{
    Q_OBJECT

public:
    TrainerPage(Editor &editor, QWidget *parent = nullptr);

    // Fills this page's share of the load; steps are numbered in the order the main window runs them.
    void load(int step) override;
};

} // namespace orvelink

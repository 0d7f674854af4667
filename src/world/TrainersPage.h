#pragma once

#include "app/Page.h"

namespace orvelink {

// Dresseurs page: the trainers already fought.
class TrainersPage : public Page
{
    Q_OBJECT

public:
    TrainersPage(Editor &editor, QWidget *parent = nullptr);

    // Fills this page's share of the load; steps are numbered in the order the main window runs them.
    void load(int step) override;
};

} // namespace orvelink

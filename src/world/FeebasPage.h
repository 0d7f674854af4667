#pragma once

#include "app/Page.h"

namespace orvelink {

// Barpau page: the Feebas identifier and its six tiles on Route 119.
class FeebasPage : public Page
{
    Q_OBJECT

public:
    FeebasPage(Editor &editor, QWidget *parent = nullptr);

    // Fills this page's share of the load; steps are numbered in the order the main window runs them.
    void load(int step) override;
};

} // namespace orvelink

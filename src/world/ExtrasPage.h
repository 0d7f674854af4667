#pragma once

#include "app/Page.h"

namespace orvelink {

// Extras page: badges, fly destinations, counters and Battle Tower streaks.
class ExtrasPage : public Page
{
    Q_OBJECT

public:
    ExtrasPage(Editor &editor, QWidget *parent = nullptr);

    // Fills this page's share of the load; steps are numbered in the order the main window runs them.
    void load(int step) override;
};

} // namespace orvelink

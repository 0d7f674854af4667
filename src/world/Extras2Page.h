#pragma once

#include "app/Page.h"

namespace orvelink {

// Extras (2) & Décos page: island switches, start-menu unlocks and decorations.
class Extras2Page : public Page
{
    Q_OBJECT

public:
    Extras2Page(Editor &editor, QWidget *parent = nullptr);

    // Fills this page's share of the load; steps are numbered in the order the main window runs them.
    void load(int step) override;

public Q_SLOTS:
    void DecorsBallTimerTimer(); // every 3 s: next ball picture
    void ChangeBalls();          // shows the ball picture of the ball display state
};

} // namespace orvelink

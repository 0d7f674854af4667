#pragma once

#include "app/Page.h"

namespace orvelink {

// Pokédex page: seen and caught species and the national mode.
class PokedexPage : public Page
{
    Q_OBJECT

public:
    PokedexPage(Editor &editor, QWidget *parent = nullptr);

    // Fills this page's share of the load; steps are numbered in the order the main window runs them.
    void load(int step) override;
};

} // namespace orvelink

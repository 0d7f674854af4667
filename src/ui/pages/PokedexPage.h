#pragma once

#include "ui/binding/Page.h"

class QCheckBox;
class QListWidget;
class QPushButton;

namespace orvelink {

// Pokédex page: seen and caught species and the national mode.
class PokedexPage : public Page
{
    Q_OBJECT

public:
    PokedexPage(Editor &editor, QWidget *parent = nullptr);

    void load() override;

public Q_SLOTS:
    // Rewrites the four flag arrays from the seen and caught lists.
    void ChangeDex();

    void DexVusAddClick();
    void DexVusRemClick();
    void DexEusAddClick();
    void DexEusRemClick();
    void DexNationalClick(bool checked);

public:
    QCheckBox *DexNational = nullptr;
    QListWidget *DexVus = nullptr;
    QListWidget *DexDispos = nullptr;
    QListWidget *DexEus = nullptr;
    QPushButton *DexVusAdd = nullptr;
    QPushButton *DexVusRem = nullptr;
    QPushButton *DexEusAdd = nullptr;
    QPushButton *DexEusRem = nullptr;

private:
    // Adds the selected species of DexDispos to list, each once, in National order.
    void addSelected(QListWidget *list);
};

} // namespace orvelink

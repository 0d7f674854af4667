#pragma once

#include "ui/binding/Page.h"

#include <array>

class QCheckBox;

namespace orvelink {

class Binder;
class SpinEdit;

// Extras page: badges, fly destinations, counters and Battle Tower streaks.
class ExtrasPage : public Page
{
    Q_OBJECT

public:
    ExtrasPage(Editor &editor, QWidget *parent = nullptr);

    void load() override;

    std::array<QCheckBox *, 8> Badgechk{}; // Badge1chk ... Badge8chk
    std::array<QCheckBox *, 18> Ville{};   // Ville08 ... Ville25 at [NN - 8]; none for 17
    SpinEdit *CasinoEdit = nullptr;
    SpinEdit *SafariPasEdit = nullptr;
    SpinEdit *SafariBallEdit = nullptr;
    SpinEdit *SuieEdit = nullptr;
    SpinEdit *LinkWin = nullptr;
    SpinEdit *LinkLoss = nullptr;
    SpinEdit *TradeEdit = nullptr;
    SpinEdit *Lv50pre = nullptr;
    SpinEdit *Lv50rec = nullptr;
    SpinEdit *Lv100pre = nullptr;
    SpinEdit *Lv100rec = nullptr;

private:
    Binder *m_binder = nullptr;
};

} // namespace orvelink

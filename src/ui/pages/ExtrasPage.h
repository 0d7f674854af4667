#pragma once

#include "core/world/Progress.h"
#include "ui/widgets/Page.h"

#include <array>

class QCheckBox;

namespace orvelink {

class SpinEdit;

// Extras page: badges, fly destinations, counters and Battle Tower streaks.
class ExtrasPage : public Page
{
    Q_OBJECT

public:
    ExtrasPage(Editor &editor, QWidget *parent = nullptr);

    // Fills this page's share of the load; steps are numbered in the order the main window runs them.
    void load(LoadStep step) override;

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

public Q_SLOTS:
    void ExtrasChecksClick();
    void VilleClick(int number, bool open); // Ville08 ... Ville25: the destination of that number
    void CasinoEditChange();
    void SafariPasEditChange();
    void SafariBallEditChange();
    void SuieEditChange();
    void LinkWinChange();
    void LinkLossChange();
    void TradeEditChange();
    void Lv50preChange();
    void Lv50recChange();
    void Lv100preChange();
    void Lv100recChange();

private:
    void showCounter(progress::Counter counter);
    void storeCounter(progress::Counter counter);

    std::array<SpinEdit *, progress::kCounterCount> m_counterEdits{}; // the spin edit of each counter
};

} // namespace orvelink

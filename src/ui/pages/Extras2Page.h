#pragma once

#include "ui/binding/Page.h"

#include <QImage>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QTimer;

namespace orvelink {

class Binder;
class SpinEdit;

// Extras (2) & Décos page: island switches, start-menu unlocks and decorations.
class Extras2Page : public Page
{
    Q_OBJECT

public:
    Extras2Page(Editor &editor, QWidget *parent = nullptr);

    void load() override;

    QCheckBox *MenuNav = nullptr;
    QCheckBox *MenuDex = nullptr;
    QCheckBox *MenuMon = nullptr;
    QCheckBox *SouthEdit = nullptr;
    QCheckBox *UltimeEdit = nullptr;
    QCheckBox *IleMirageChk = nullptr;
    SpinEdit *PokeblocksEdit = nullptr; // shown only: the game keeps no such count
    SpinEdit *ContestEdit = nullptr;    // shown only: the game keeps no such count
    QLabel *DecosText = nullptr;
    QComboBox *DecosEdit = nullptr;
    QListWidget *DecosGame = nullptr;
    std::array<QLabel *, 4> DecorsBall{};
    QTimer *DecorsBallTimer = nullptr;

public Q_SLOTS:
    void DecorsBallTimerTimer(); // every 3 s: next ball picture
    void ChangeBalls();          // shows the ball picture of the ball display state
    void IleMirageChkClick();
    void DecosGameClick();
    void DecosEditChange(int index);

private:
    void showMirage();

    Binder *m_binder = nullptr;
    std::array<QImage, 11> m_balls; // BallsImgList
    int m_ballState = 0;            // 0 to 10, the rotating ball pictures
    int m_decoration = -1;          // DecosEdit entry last chosen, -1 for none
};

} // namespace orvelink

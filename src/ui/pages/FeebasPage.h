#pragma once

#include "ui/binding/Page.h"

#include <QImage>
#include <QPoint>

#include <array>

class QLabel;
class QPushButton;
class QScrollArea;

namespace orvelink {

class Binder;

class SpinEdit;

// Barpau page: the Feebas identifier and its six tiles on Route 119.
class FeebasPage : public Page
{
    Q_OBJECT

public:
    FeebasPage(Editor &editor, QWidget *parent = nullptr);

    void load() override;

    SpinEdit *BarpauID = nullptr;
    QScrollArea *BarpauScroll = nullptr;
    QWidget *BarpauPanel = nullptr;
    QLabel *BarpauPNG = nullptr;
    std::array<QLabel *, 6> BarpauPos{}; // BarpauPos1 ... BarpauPos6, tile index 0 to 5
    // BarpauTile1 ... BarpauTile6: a tile's row and column; a click scrolls the map to it.
    std::array<QPushButton *, 6> BarpauTile{};

public Q_SLOTS:
    // Places the six markers for the identifier shown (its field is bound).
    void BarpauIDChange();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void loadRoutePicture();
    void scrollToTile(int index);
    void placeMarker(int index);
    // Draws the route at the largest whole factor the view's width allows.
    void fitMap();
    Binder *m_binder = nullptr;
    bool m_routeLoaded = false;
    int m_pendingTile = -1; // the tile to show once the map is shown, or -1
    QImage m_route;
    int m_scale = 0;                    // the factor the route is drawn at; 0 before it is drawn
    std::array<QPoint, 6> m_markerAt{}; // each marker's place on the route at its own size
};

} // namespace orvelink

#include "ui/pages/FeebasPage.h"

#include "core/state/Fields.h"
#include "ui/binding/Controls.h"

#include "core/state/Pictures.h"
#include "core/world/FeebasTiles.h"
#include "ui/binding/Binder.h"
#include "ui/binding/Editor.h"
#include "ui/widgets/SpinEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace orvelink {
namespace {

constexpr QSize kPanelSize(624, 1588);
// Larger than a tile so it is seen at once; the core places a 12-pixel marker, this one is
// centred on the same spot.
constexpr int kMarkerSize = 22;
constexpr int kMarkerShift = (kMarkerSize - 12) / 2;
// Red circles, as the help describes them: neither the blue water nor the green grass comes
// close. A deep red keeps the white number readable; a dark ring keeps the edge seen on any tile.
const QColor kMarkerColor(215, 25, 32);
const QColor kMarkerRing(90, 0, 0);

QPixmap markerPixmap(int number)
{
    QPixmap pixmap(kMarkerSize, kMarkerSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kMarkerRing, 1.5));
    painter.setBrush(kMarkerColor);
    painter.drawEllipse(QRectF(1, 1, kMarkerSize - 2, kMarkerSize - 2));
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, kMarkerSize, kMarkerSize), Qt::AlignCenter, QString::number(number));
    return pixmap;
}

} // namespace

FeebasPage::FeebasPage(Editor &editor, QWidget *parent) : Page(editor, QStringLiteral("PageBarpau"), parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Identifiant de l'emplacement de Barpau\u00A0:"), this));
    BarpauID = new SpinEdit(QStringLiteral("BarpauID"), 65535, 255, 5, this);
    BarpauID->setFixedWidth(64);
    top->addWidget(BarpauID);
    top->addStretch(1);
    layout->addLayout(top);
    layout->addWidget(new QLabel(tr("Positions de Barpau correspondantes (Route 119)\u00A0:"), this));

    // The six tiles, in two rows of three: a click shows that tile on the map. Their box keeps
    // them over the map when the window is enlarged.
    auto *tileBox = new QWidget(this);
    auto *tiles = new QGridLayout(tileBox);
    tiles->setContentsMargins(0, 0, 0, 0);
    tiles->setHorizontalSpacing(4);
    tiles->setVerticalSpacing(2);
    for (std::size_t k = 0; k < BarpauTile.size(); ++k) {
        auto *button = new QPushButton(tileBox);
        button->setObjectName(QStringLiteral("BarpauTile%1").arg(k + 1));
        button->setToolTip(tr("Montre cette case sur la carte."));
        button->setEnabled(false);
        connect(button, &QPushButton::clicked, this, [this, k] { scrollToTile(int(k)); });
        tiles->addWidget(button, int(k) / 3, int(k) % 3);
        BarpauTile[k] = button;
    }
    layout->addWidget(tileBox);

    BarpauScroll = new QScrollArea(this);
    BarpauScroll->setObjectName(QStringLiteral("BarpauScroll"));
    BarpauPanel = new QWidget;
    BarpauPanel->setObjectName(QStringLiteral("BarpauPanel"));
    BarpauPanel->setFixedSize(kPanelSize);
    BarpauPNG = new QLabel(BarpauPanel);
    BarpauPNG->setObjectName(QStringLiteral("BarpauPNG"));
    BarpauPNG->setGeometry(QRect(QPoint(0, 0), kPanelSize));
    BarpauPNG->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (std::size_t k = 0; k < BarpauPos.size(); ++k) {
        BarpauPos[k] = new QLabel(BarpauPanel);
        BarpauPos[k]->setObjectName(QStringLiteral("BarpauPos%1").arg(k + 1));
        BarpauPos[k]->setPixmap(markerPixmap(int(k) + 1));
        BarpauPos[k]->setFixedSize(kMarkerSize, kMarkerSize);
        BarpauPos[k]->hide(); // until first placed
    }
    BarpauScroll->setWidget(BarpauPanel);
    BarpauScroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Enlarged, the map takes the height and, by whole factors, the width.
    layout->addWidget(BarpauScroll, 1);

    m_binder = new Binder(editor, this);
    m_binder->bind(BarpauID, m_binder->field(fields::FeebasSeed));
    // The markers follow the number shown, typed or shown from the state.
    connect(BarpauID, &SpinEdit::shownTextChanged, this, &FeebasPage::BarpauIDChange);
    connect(m_binder, &Binder::shown, this, &FeebasPage::BarpauIDChange);

    // What each control is: the name of its edits, its help number, when it may be used.
    declareControls(
        this, {
                  {"BarpauID", 5, QT_TRANSLATE_NOOP("Controls", "identifiant de l'emplacement de Barpau"), Use::Always},
                  {"BarpauTile#", 6, nullptr, Use::WithState, 6},
              });
}

void FeebasPage::load()
{
    m_binder->show();
}

void FeebasPage::BarpauIDChange()
{
    if (!editor().state.isOpen() || BarpauID->isEmpty())
        return;
    bool ok = false;
    const int value = qBound(0, BarpauID->text().toInt(&ok), 65535);
    editor().guard([&] {
        const QString tiles = editor().data.feebasTiles();
        for (std::size_t k = 0; k < BarpauPos.size(); ++k) {
            QLabel *marker = BarpauPos[k];
            QPushButton *button = BarpauTile[k];
            marker->hide();
            const quint16 tile = feebas::BarpauDraw(tiles, ok ? value : 0, static_cast<int>(k));
            const std::optional<QPoint> at = feebas::markerPosition(tile);
            button->setEnabled(bool(at));
            if (at) {
                m_markerAt[k] = *at;
                placeMarker(int(k));
                marker->show();
                // The design's grid: x in the high byte is the column, y the row.
                button->setText(tr("%1\u00A0: ligne %2, colonne %3").arg(k + 1).arg(tile & 0xFF).arg(tile >> 8));
            } else {
                button->setText(tr("%1\u00A0: aucune case").arg(k + 1));
            }
        }
        scrollToTile(0);
    });
}

void FeebasPage::scrollToTile(int index)
{
    QLabel *marker = BarpauPos[std::size_t(index)];
    if (marker->isHidden())
        return;
    // A view not shown yet has no size to centre the tile in (the load fills this page behind
    // another): the page scrolls once it shows.
    if (!BarpauScroll->isVisible()) {
        m_pendingTile = index;
        return;
    }
    m_pendingTile = -1;
    const QPoint centre = marker->geometry().center();
    // Centred in the view, as far as the map's edges allow.
    BarpauScroll->ensureVisible(centre.x(), centre.y(), BarpauScroll->viewport()->width() / 2,
                                BarpauScroll->viewport()->height() / 2);
}

void FeebasPage::placeMarker(int index)
{
    // The core places a 12-pixel marker; this one is centred on the same spot, on the map as drawn.
    constexpr QPoint kHalfTile(6, 6);
    const QPoint centre = (m_markerAt[std::size_t(index)] + kHalfTile) * qMax(1, m_scale) - kHalfTile;
    BarpauPos[std::size_t(index)]->move(centre - QPoint(kMarkerShift, kMarkerShift));
}

void FeebasPage::fitMap()
{
    // The route is pixel art: it grows by whole factors, pixels copied, never blurred. The map is
    // always taller than its view, so the vertical scroll bar's room is kept.
    const int room = BarpauScroll->width() - 2 * BarpauScroll->frameWidth() -
                     style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, BarpauScroll);
    const int scale = qMax(1, room / kPanelSize.width());
    if (scale == m_scale)
        return;
    const QPoint keep = BarpauScroll->verticalScrollBar()->maximum() > 0
                            ? QPoint(0, BarpauScroll->verticalScrollBar()->value() / qMax(1, m_scale))
                            : QPoint();
    m_scale = scale;
    BarpauPanel->setFixedSize(kPanelSize * scale);
    BarpauPNG->setGeometry(QRect(QPoint(0, 0), kPanelSize * scale));
    if (!m_route.isNull())
        BarpauPNG->setPixmap(QPixmap::fromImage(
            scale == 1 ? m_route
                       : m_route.scaled(m_route.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    for (std::size_t k = 0; k < BarpauPos.size(); ++k)
        placeMarker(int(k));
    // The same stretch of the route stays in view.
    BarpauScroll->verticalScrollBar()->setValue(keep.y() * scale);
}

void FeebasPage::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    if (m_routeLoaded)
        fitMap();
}

void FeebasPage::showEvent(QShowEvent *event)
{
    // The route picture is the largest picture of the program: decoding it when the page is
    // first shown keeps it out of the start-up.
    if (!m_routeLoaded)
        loadRoutePicture();
    Page::showEvent(event);
    if (m_pendingTile >= 0)
        scrollToTile(m_pendingTile);
}

void FeebasPage::loadRoutePicture()
{
    m_routeLoaded = true;
    const pictures::Loaded route = pictures::load(editor().data.feebasMap());
    m_route = route.image;
    m_scale = 0;
    fitMap();
    if (!route.error.isEmpty()) {
        // Shown once the page is up, not while it is being drawn.
        const QString message = route.error;
        QTimer::singleShot(0, this, [this, message] { this->editor().showError(message); });
    }
}

} // namespace orvelink

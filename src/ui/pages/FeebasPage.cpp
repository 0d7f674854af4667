#include "ui/pages/FeebasPage.h"

#include "ui/widgets/Editor.h"
#include "ui/widgets/SpinEdit.h"
#include "core/state/Pictures.h"
#include "core/world/FeebasTiles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace orvelink {
namespace {

constexpr QSize kPanelSize(624, 1588);
constexpr int kMarkerSize = 12;
const QColor kMarkerColor(255, 127, 128);

QPixmap markerPixmap()
{
    QPixmap pixmap(kMarkerSize, kMarkerSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMarkerColor);
    painter.drawEllipse(0, 0, kMarkerSize, kMarkerSize);
    return pixmap;
}

} // namespace

FeebasPage::FeebasPage(Editor &editor, QWidget *parent) : Page(editor, QStringLiteral("PageBarpau"), parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Identifiant de l'emplacement de Barpau:"), this));
    BarpauID = new SpinEdit(QStringLiteral("BarpauID"), 65535, 255, 5, this);
    BarpauID->setFixedWidth(64);
    top->addWidget(BarpauID);
    top->addStretch(1);
    layout->addLayout(top);
    layout->addWidget(new QLabel(QStringLiteral("-  Positions de Barpau correspondantes: (Route 119)"), this));

    BarpauScroll = new QScrollArea(this);
    BarpauScroll->setObjectName(QStringLiteral("BarpauScroll"));
    BarpauPanel = new QWidget;
    BarpauPanel->setObjectName(QStringLiteral("BarpauPanel"));
    BarpauPanel->setFixedSize(kPanelSize);
    BarpauPNG = new QLabel(BarpauPanel);
    BarpauPNG->setObjectName(QStringLiteral("BarpauPNG"));
    BarpauPNG->setGeometry(QRect(QPoint(0, 0), kPanelSize));
    BarpauPNG->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QPixmap marker = markerPixmap();
    for (std::size_t k = 0; k < BarpauPos.size(); ++k) {
        BarpauPos[k] = new QLabel(BarpauPanel);
        BarpauPos[k]->setObjectName(QStringLiteral("BarpauPos%1").arg(k + 1));
        BarpauPos[k]->setPixmap(marker);
        BarpauPos[k]->setFixedSize(kMarkerSize, kMarkerSize);
        BarpauPos[k]->hide(); // until first placed
    }
    BarpauScroll->setWidget(BarpauPanel);
    layout->addWidget(BarpauScroll, 1);

    connect(BarpauID, &SpinEdit::shownTextChanged, this, &FeebasPage::BarpauIDChange);
}

void FeebasPage::load(LoadStep step)
{
    if (step != LoadStep::FeebasTiles)
        return;
    const int value = feebas::readIdentifier(editor().work);
    // Showing the same number again changes no text; the markers are placed all the same.
    const QString before = BarpauID->text();
    BarpauID->setValue(value);
    if (BarpauID->text() == before)
        BarpauIDChange();
}

void FeebasPage::BarpauIDChange()
{
    if (!editor().loaded || BarpauID->isEmpty())
        return;
    bool ok = false;
    const int value = qBound(0, BarpauID->text().toInt(&ok), 65535);
    editor().guard([&] {
        feebas::writeIdentifier(editor().work, ok ? value : 0);
        const QString tiles = editor().data.feebasTiles();
        for (std::size_t k = 0; k < BarpauPos.size(); ++k) {
            QLabel *marker = BarpauPos[k];
            marker->hide();
            const std::optional<QPoint> at =
                feebas::markerPosition(feebas::BarpauDraw(tiles, ok ? value : 0, static_cast<int>(k)));
            if (at) {
                marker->move(*at);
                marker->show();
            }
        }
    });
}

void FeebasPage::showEvent(QShowEvent *event)
{
    // The route picture is the largest picture of the program: decoding it when the page is
    // first shown keeps it out of the start-up.
    if (!m_routeLoaded)
        loadRoutePicture();
    Page::showEvent(event);
}

void FeebasPage::loadRoutePicture()
{
    m_routeLoaded = true;
    const pictures::Loaded route = pictures::load(editor().data.feebasMap());
    if (!route.image.isNull())
        BarpauPNG->setPixmap(QPixmap::fromImage(route.image));
    if (!route.error.isEmpty()) {
        // Shown once the page is up, not while it is being drawn.
        const QString message = route.error;
        QTimer::singleShot(0, this, [this, message] { this->editor().showError(message); });
    }
}

} // namespace orvelink

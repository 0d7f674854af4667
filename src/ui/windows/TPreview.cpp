#include "ui/windows/TPreview.h"

#include "core/pokemon/SpindaPattern.h"
#include "core/state/Pictures.h"
#include "ui/binding/Editor.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace orvelink {

namespace {
constexpr int kWidth = 127;
constexpr int kHeight = 216;

// The least width at which a window manager shows the title whole rather than "....": the
// title in a bold desktop font, beside an icon and three title-bar buttons.
int titleRoom(const QWidget *window)
{
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int button = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return QFontMetrics(titleFont).horizontalAdvance(window->windowTitle()) + 4 * button;
}

} // namespace

TPreview::TPreview(Editor &editor, QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint),
      m_editor(editor)
{
    setObjectName(QStringLiteral("TPreview"));
    setWindowTitle(tr("Aperçu"));
    // The main window waits while it shows, so the slot and its personality value cannot change
    // under it.
    setWindowModality(Qt::WindowModal);
    QFont smallFont = font();
    smallFont.setPointSizeF(8.0);
    setFont(smallFont);

    Intro = new QLabel(tr("Voici à quoi ressemblera votre Pokémon\u00A0:"), this);
    Intro->setObjectName(QStringLiteral("Intro"));
    Intro->setWordWrap(true);

    PkMn = new QLabel(this);
    PkMn->setObjectName(QStringLiteral("PkMn"));
    PkMn->setFixedSize(64, 64);
    PkMn->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PkMn->installEventFilter(this);

    Note = new QLabel(tr("Note\u00A0: les shinys sont de couleur normale ici."), this);
    Note->setObjectName(QStringLiteral("Note"));
    Note->setWordWrap(true);
    Note->setAlignment(Qt::AlignCenter);

    Spinda = new QLabel(tr("Changez la nature ou le sexe du Pokémon pour changer les taches."), this);
    Spinda->setObjectName(QStringLiteral("Spinda"));
    Spinda->setWordWrap(true);
    Spinda->setAlignment(Qt::AlignCenter);
    Spinda->hide();

    BtnClose = new QPushButton(tr("&Fermer"), this);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    BtnClose->setDefault(true);
    BtnClose->setFixedWidth(75);
    connect(BtnClose, &QPushButton::clicked, this, &TPreview::BtnCloseClick);

    // Laid out rather than placed, so the texts never overlap whatever the font. The window
    // keeps its planned width (wider only for a wider picture) and is exactly as tall as what it
    // shows: without the Spinda note no empty band is left under the picture.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 6);
    layout->setSpacing(4);
    layout->addWidget(Intro);
    layout->addWidget(PkMn, 0, Qt::AlignHCenter);
    layout->addWidget(Note);
    layout->addWidget(Spinda);
    layout->addWidget(BtnClose, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    resize(qMax(kWidth, titleRoom(this)), kHeight);
}

void TPreview::fitToContent()
{
    const QMargins margins = layout()->contentsMargins();
    const int width = std::max({kWidth, titleRoom(this), PkMn->width() + margins.left() + margins.right()});
    layout()->invalidate();
    layout()->activate();
    const int height =
        layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : layout()->totalSizeHint().height();
    setFixedSize(width, height);
}

void TPreview::showFor(int national, quint32 pid)
{
    if (!m_editor.state.isOpen() || (national != kUnown && national != kSpinda))
        return;
    m_national = national;
    m_pid = pid;
    if (!FormShow())
        return;
    fitToContent();
    if (const QWidget *mainWindow = parentWidget())
        move(mainWindow->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    show();
    raise();
    activateWindow();
    BtnClose->setFocus();
}

bool TPreview::FormShow()
{
    Spinda->hide();
    if (m_national == kUnown)
        ShowUnown();
    if (m_national == kSpinda) {
        if (!ShowSpin())
            return false;
        Spinda->show();
    }
    return true;
}

void TPreview::ShowUnown()
{
    m_pidText = QStringLiteral("%1").arg(m_pid, 8, 16, QLatin1Char('0')).toUpper();
    const QString path = unown::formPicture(m_editor.data, m_pid);
    // Without the form's picture the previous one stays, as for any missing picture.
    if (!QFileInfo::exists(path))
        return;
    const pictures::Loaded loaded = pictures::load(path);
    if (loaded.image.isNull()) {
        m_editor.showError(loaded.error);
        return;
    }
    setPicture(loaded.image, false);
}

bool TPreview::ShowSpin()
{
    m_pidText = QStringLiteral("%1").arg(m_pid, 8, 16, QLatin1Char('0')).toUpper();
    const spinda::Painted painted = spinda::paintFromFiles(m_editor.data, m_pid);
    switch (painted.status) {
    case spinda::Painted::Status::NoDirectory:
        return true; // nothing to draw; the picture keeps what it showed
    case spinda::Painted::Status::Failed:
        // Nothing sensible to show: the window stays closed.
        FormClose();
        m_editor.showError(painted.error);
        return false;
    case spinda::Painted::Status::Ok:
        setPicture(painted.image, true);
        return true;
    }
    return true;
}

void TPreview::setPicture(const QImage &image, bool bitmap)
{
    m_picture = image;
    m_isBitmap = bitmap;
    // The probe still reads the bitmap as painted; only what shows loses its background.
    PkMn->setPixmap(QPixmap::fromImage(bitmap ? pictures::withClearBackground(image) : image));
    // The picture's own size: a smaller one leaves no empty room beside it.
    PkMn->setFixedSize(image.size());
}

void TPreview::BtnCloseClick()
{
    close();
}

void TPreview::PkMnClick(const QPoint &pos)
{
    if (m_picture.isNull())
        return;
    if (!m_isBitmap) {
        m_editor.showError(tr("Une image ne peut être modifiée que si elle contient un bitmap"));
        return;
    }
    if (!m_picture.rect().contains(pos))
        return;
    const QRgb colour = m_picture.pixel(pos);
    m_editor.dialogs->message(Dialogs::Kind::Information, QStringLiteral("%1%2%3")
                                                              .arg(qBlue(colour), 2, 16, QLatin1Char('0'))
                                                              .arg(qGreen(colour), 2, 16, QLatin1Char('0'))
                                                              .arg(qRed(colour), 2, 16, QLatin1Char('0'))
                                                              .toUpper());
}

void TPreview::FormClose()
{
    m_pidText.clear();
}

void TPreview::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        FormClose();
}

void TPreview::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        BtnCloseClick();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool TPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == PkMn && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && PkMn->rect().contains(mouse->position().toPoint())) {
            PkMnClick(mouse->position().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace orvelink

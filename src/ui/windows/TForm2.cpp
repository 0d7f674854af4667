#include "ui/windows/TForm2.h"

#include "core/state/Pictures.h"
#include "ui/binding/Editor.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QUrl>

namespace orvelink {
namespace {

// The home page the build was given (none by default: then no link is shown), without the
// "https://" every address is opened with anyway.
QString linkText()
{
    QString address = QStringLiteral(ORVELINK_HOMEPAGE);
    if (address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        address.remove(0, 8);
    return address;
}

QLabel *label(const QString &name, const QString &text, QWidget *parent, const QRect &geometry)
{
    auto *created = new QLabel(text, parent);
    created->setObjectName(name);
    created->setGeometry(geometry);
    created->setAlignment(Qt::AlignCenter);
    return created;
}

void setLook(QLabel *label, const QColor &colour, int pixelSize, bool bold, bool underline)
{
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setUnderline(underline);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Widens a one-line label about its centre until its whole text fits, within [left, right) of
// the window; a text still too long there gets a smaller font, down to 9 pixels.
void fitText(QLabel *label, int left, int right)
{
    QFont font = label->font();
    const auto needed = [&] { return QFontMetrics(font).horizontalAdvance(label->text()) + 4; };
    while (needed() > right - left && font.pixelSize() > 9)
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
    const QRect planned = label->geometry();
    const int width = qMax(planned.width(), qMin(needed(), right - left));
    const int x = qBound(left, planned.center().x() + 1 - width / 2, right - width);
    label->setGeometry(x, planned.y(), width, planned.height());
}

} // namespace

TForm2::TForm2(Editor &editor, QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      m_editor(editor)
{
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(tr("À propos de cet éditeur..."));
    const QString aboutText = tr("Éditeur de sauvegardes Rubis et Saphir,\npar l'équipe Orvelink");
    setFixedSize(409, 204);
    QFont smallFont = font();
    smallFont.setPointSizeF(8.0);
    setFont(smallFont);

    // Bottom to top of the drawing order: each text's shadow lies under it.
    Link2 = label(QStringLiteral("Link2"), linkText(), this, {249, 137, 153, 25});
    setLook(Link2, QColor(0x80, 0x80, 0x00), 13, true, true);
    About2 = label(QStringLiteral("About2"), aboutText, this, {233, 1, 177, 129});
    setLook(About2, Qt::black, 15, true, false);
    About2->setWordWrap(true);

    Mew = label(QStringLiteral("Mew"), QString(), this, {-6, 0, 249, 185});
    const QImage picture = pictures::load(QStringLiteral(":/pictures/about.bmp")).image;
    if (!picture.isNull())
        // Shown transparent: the emblem lies on the background, its own dark ground cut away.
        Mew->setPixmap(QPixmap::fromImage(pictures::withClearBackground(picture)));

    About = label(QStringLiteral("About"), aboutText, this, {232, 0, 177, 129});
    setLook(About, palette().color(QPalette::ToolTipBase), 15, true, false);
    About->setWordWrap(true);

    Notice = label(QStringLiteral("Notice"),
                   tr("Version %1 - © 2026 l'équipe Orvelink").arg(QStringLiteral(ORVELINK_VERSION)), this,
                   {0, 184, 265, 17});
    setLook(Notice, Qt::black, 13, true, false);
    QFont tahoma = Notice->font();
    tahoma.setFamilies({QStringLiteral("Tahoma"), tahoma.family()});
    Notice->setFont(tahoma);

    CloseBevel = new QFrame(this);
    CloseBevel->setObjectName(QStringLiteral("CloseBevel"));
    CloseBevel->setGeometry(280, 171, 105, 25);
    CloseBevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    CloseLabel = label(QStringLiteral("CloseLabel"), tr("Fermer"), this, CloseBevel->geometry());
    CloseLabel->setCursor(Qt::PointingHandCursor);
    CloseLabel->installEventFilter(this);
    CloseLabelLook(false);

    Link = label(QStringLiteral("Link"), linkText(), this, {248, 136, 153, 25});
    setLook(Link, Qt::yellow, 13, true, true);
    for (QLabel *link : {Link, Link2}) {
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }

    // The planned boxes are narrower than these texts in most fonts: centred, they would lose
    // their first and last letters. The link and its shadow keep their one-pixel offset.
    fitText(Link, 232, width() - 1);
    Link2->setFont(Link->font());
    Link2->setGeometry(Link->geometry().translated(1, 1));
    Link->setHidden(Link->text().isEmpty());
    Link2->setHidden(Link->text().isEmpty());
    fitText(Notice, 0, CloseBevel->x() - 4);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TForm2::CloseLabelLook(bool hovered)
{
    QFont font = CloseLabel->font();
    font.setPointSizeF(hovered ? 10.0 : 8.0);
    font.setBold(hovered);
    CloseLabel->setFont(font);
    QPalette palette = CloseLabel->palette();
    palette.setColor(QPalette::WindowText, hovered ? QColor(Qt::blue) : QColor(0x80, 0x00, 0x00));
    CloseLabel->setPalette(palette);
}

void TForm2::LinkClick()
{
    // Scheme and host are read without regard to case; the path keeps its own, as a web server
    // may tell "Aide" from "aide".
    QString address = Link->text().trimmed();
    if (address.isEmpty())
        return;
    // The shown address may leave out its scheme; the site is served over https.
    if (QUrl(address).scheme().isEmpty())
        address.prepend(QLatin1String("https://"));
    const QUrl url(address, QUrl::StrictMode);
    // Only web pages: the text is shown to the user, but it is never a command or a local file.
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return;
    QDesktopServices::openUrl(url);
}

void TForm2::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    const QString background = m_editor.data.aboutBackground();
    if (!QFileInfo::exists(background))
        return;
    const QImage image = pictures::load(background).image;
    if (!image.isNull()) {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), image);
    }
}

void TForm2::closeEvent(QCloseEvent *event)
{
    // The window lives as long as the program; closing it only hides it.
    hide();
    event->ignore();
}

void TForm2::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        close();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool TForm2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == CloseLabel) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            CloseBevel->setFrameShadow(QFrame::Sunken);
            return true;
        case QEvent::MouseButtonRelease: {
            CloseBevel->setFrameShadow(QFrame::Raised);
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            // Both edges count as on the button.
            if (at.x() >= 0 && at.x() <= CloseBevel->width() && at.y() >= 0 && at.y() <= CloseBevel->height())
                hide();
            return true;
        }
        case QEvent::Enter:
            CloseLabelLook(true);
            break;
        case QEvent::Leave:
            CloseLabelLook(false);
            break;
        default:
            break;
        }
    }
    if ((watched == Link || watched == Link2) && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        LinkClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace orvelink

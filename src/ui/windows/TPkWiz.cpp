/*
 * Shows help texts in the speech bubble of a frameless window whose background colour is cut away.
 * WizShowHelp looks a key up and, if there is something to tell, shows the window first and fills
 * the bubble second, because showEvent resets it to the greeting. DisplayMsg does the layout: it
 * measures the text, sizes bubble and window around it and ends by rebuilding the mask. Link
 * clicks, caught by an event filter, and keys lead to the same two slots. Whether WizHelp is
 * hidden also tells the keyboard handler if Enter has anything to do.
 */
#include "ui/windows/TPkWiz.h"

#include "core/help/HelpFile.h"
#include "core/state/Pictures.h"
#include "ui/binding/Editor.h"

#include <QBitmap>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>
#include <QWhatsThis>

namespace orvelink {
namespace {

constexpr int kWidth = 232;
constexpr int kHeight = 210;
constexpr int kBubbleLeft = 4;
constexpr int kBubbleTop = 3;
// Together with kBubbleLeft this spans x 4 to 146. The text, x 10 to 136, has to stay inside that
// span, and the arrow placed at x 146 covers the bubble's last column.
constexpr int kBubbleWidth = 143;
constexpr int kTextLeft = 10;
constexpr int kTextTop = 11;
constexpr int kTextWidth = 127;
constexpr int kLinkGap = 16; // from the top of "À l'aide !" to the top of "Fermer"

// The texts are built on each call, not kept in a constant, so they follow the translator
// installed at that moment. Calling tr through TPkWiz files them under that class's translation
// context.
QString greeting()
{
    return TPkWiz::tr("Bonjour, jeune dresseur\u00A0!\nJe suis le Professeur Vire, je connais tout sur tout en matière "
                      "de Pokémon\u00A0!\n\nJe suis là pour vous aider et vous guider dans l'édition de "
                      "sauvegardes.\n\nQue souhaitez-vous faire\u00A0?");
}
QString howToAsk()
{
    return TPkWiz::tr(
        "Pour obtenir de l'aide sur un élément, cliquez sur le point d'interrogation (\"?\") en haut à droite de la "
        "fenêtre principale, puis cliquez sur l'élément qui vous pose problème.\n\nJe vous indiquerai à quoi il "
        "sert et comment l'utiliser.\nNote\u00A0: vous pouvez utiliser le \"?\" depuis n'importe où.");
}
QString noEntry()
{
    return TPkWiz::tr("Il n'y a aucune aide à propos de cet élément, désolé...\n\nVérifiez néanmoins que vous disposez "
                      "de la toute dernière version de l'éditeur. Merci.");
}
// Names the home page only when the build has one; the help file by the name the program reads.
QString latestVersion(const QString &helpFile)
{
    const QString homePage = QStringLiteral(ORVELINK_HOMEPAGE);
    if (homePage.isEmpty())
        return TPkWiz::tr("Aucune aide n'a été trouvée pour cet élément.\n\nVérifiez que votre fichier d'aide \"%1\" "
                          "est bien celui de cette version de l'éditeur.")
            .arg(helpFile);
    // Both values go into one arg() call, which replaces the markers in a single pass. With
    // chained calls, a "%2" inside the home page's address would be taken for the second marker.
    return TPkWiz::tr("Aucune aide n'a été trouvée pour cet élément.\n\nRendez-vous sur le site de l'éditeur, %1, "
                      "pour vous assurer que votre fichier d'aide \"%2\" est bien la dernière version.")
        .arg(homePage, helpFile);
}

// The speech bubble: white, black outline, rounded corners. Drawn without antialiasing so that no
// half-green pixel survives around it when the key colour is cut away.
class Bubble : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        // A one-pixel pen draws the right and bottom lines one pixel beyond the rectangle's size.
        // A bubble 143 wide is therefore drawn as 142 and fills columns 0 to 142, with no outline
        // clipped.
        painter.drawRoundedRect(rect().adjusted(0, 0, -1, -1), 8, 8);
    }
};

// Used when the pointer picture is not there: a white wedge down towards the professor.
QPixmap drawnPointer()
{
    QPixmap pixmap(17, 17);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPoint wedge[] = {{0, 0}, {16, 16}, {0, 8}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(wedge, 3);
    // Only the two slanted edges get a line. The left edge stays white, so where it lies over the
    // bubble's outline the wedge opens into the bubble.
    painter.setPen(Qt::black);
    painter.drawLine(wedge[0], wedge[1]);
    painter.drawLine(wedge[1], wedge[2]);
    return pixmap;
}

// Gives a label the look of a link only. A QLabel has no clicked signal, so the constructor must
// also install the event filter that turns mouse releases into clicks.
QLabel *link(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setCursor(Qt::PointingHandCursor);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(palette);
    return label;
}

} // namespace

TPkWiz::TPkWiz(Editor &editor, QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_editor(editor)
{
    setObjectName(QStringLiteral("TPkWiz"));
    setWindowTitle(tr("Assistant d'Édition"));
    // Shown without a modal loop, but the main window waits until the assistant is closed.
    setWindowModality(Qt::WindowModal);
    setFocusPolicy(Qt::StrongFocus);
    QFont smallFont = font();
    smallFont.setPointSizeF(8.0);
    setFont(smallFont);
    QPalette background = palette();
    // Has to be exactly the colour updateMask searches for; a background even one shade off would
    // stay visible as a solid block.
    background.setColor(QPalette::Window, QColor(kKeyColour));
    setPalette(background);
    setAutoFillBackground(true);
    setFixedSize(kWidth, kHeight);

    WizImage = new QLabel(this);
    WizImage->setObjectName(QStringLiteral("WizImage"));
    WizImage->setGeometry(156, 55, 73, 153);
    WizImage->setAlignment(Qt::AlignCenter);
    // A picture that cannot be loaded only leaves this label empty; the bubble and its links work
    // without it.
    const QImage professor = pictures::load(QStringLiteral(":/pictures/professor.gif")).image;
    if (!professor.isNull()) {
        // Not smoothed: blended edge pixels would keep a green fringe once the key colour is cut.
        WizImage->setPixmap(
            QPixmap::fromImage(professor.scaled(WizImage->size(), Qt::KeepAspectRatio, Qt::FastTransformation)));
    }

    // Created before the arrow, the text and the links, since later siblings are stacked on top of
    // earlier ones; created last, it would paint over them.
    WizBulle = new Bubble(this);
    WizBulle->setObjectName(QStringLiteral("WizBulle"));
    WizBulle->setGeometry(kBubbleLeft, kBubbleTop, kBubbleWidth, 50);

    WizFleche = new QLabel(this);
    WizFleche->setObjectName(QStringLiteral("WizFleche"));
    WizFleche->setGeometry(146, 33, 17, 17);
    const QImage pointer = pictures::load(QStringLiteral(":/pictures/bubblepointer.gif")).image;
    WizFleche->setPixmap(pointer.isNull() ? drawnPointer() : QPixmap::fromImage(pointer));

    WizText = new QLabel(this);
    WizText->setObjectName(QStringLiteral("WizText"));
    WizText->setWordWrap(true);
    WizText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Help entries are shown literally: with automatic detection, text that looks like markup
    // would be rendered as rich text.
    WizText->setTextFormat(Qt::PlainText);
    QPalette white = WizText->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    WizText->setPalette(white);
    WizText->setAutoFillBackground(true);

    WizHelp = link(QStringLiteral("WizHelp"), tr("À l'aide\u00A0! (Entrée)"), this);
    WizQuit = link(QStringLiteral("WizQuit"), tr("Fermer (Échap)"), this);
    // Planned for a narrow font: a wider one widens the links about the same centre.
    const int linkHeight = qMax(13, WizHelp->sizeHint().height());
    const auto place = [linkHeight](QLabel *label, int left, int top, int width) {
        // Example: a link planned 89 wide at x 32 whose text needs 100 gets x 32 + 44 - 50 = 26,
        // so its centre stays at 76. The cap of 137 keeps it inside the bubble's outline.
        const int fitted = qMin(qMax(width, label->sizeHint().width()), kBubbleWidth - 6);
        label->setGeometry(left + width / 2 - fitted / 2, top, fitted, linkHeight);
    };
    place(WizHelp, 32, 147, 89);
    place(WizQuit, 36, 163, 81);
    WizHelp->installEventFilter(this);
    WizQuit->installEventFilter(this);

    // Comes last because DisplayMsg uses the text, bubble and link widgets, reads the link height
    // set just above, and renders the window for its mask.
    DisplayMsg(greeting(), 1);
}

// Lays out the bubble from the top down: text, links, bubble, window, mask. Each step needs the
// sizes from the one before, so the order matters. Any mode other than 1 is treated like 0.
void TPkWiz::DisplayMsg(const QString &text, int mode)
{
    WizHelp->hide();
    WizQuit->hide();

    QString shown = text;
    // Done before measuring, so that h belongs to the very text that is shown.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    WizText->setText(shown);
    const int h = qMax(WizText->heightForWidth(kTextWidth), 0);
    const int b = mode == 1 ? 50 : 30;
    // Example for mode 0 with text 100 high: 100 + 8 + 30 exceeds 50, so the bubble becomes 134.
    // The extra b is the room for one link, or for two in mode 1.
    int bubbleHeight = h + 8 + b > 50 ? h + 4 + b : 50;
    WizText->setGeometry(kTextLeft, kTextTop, kTextWidth, h);

    const int linkHeight = WizQuit->height();
    if (mode == 1) {
        // The links follow the text, so a font taller than planned never puts them over it.
        const int helpTop = kTextTop + h + 4;
        WizHelp->move(WizHelp->x(), helpTop);
        WizQuit->move(WizQuit->x(), helpTop + kLinkGap);
        bubbleHeight = qMax(bubbleHeight, helpTop + kLinkGap + linkHeight + 5 - kBubbleTop);
        WizHelp->show();
    } else {
        // Continuing with a bubble of 134: the link lands at 3 + 134 - 21 = 116, just below the
        // text, which ends at 111. The next line enlarges the bubble only if a tall font makes the
        // link stick out.
        WizQuit->move(WizQuit->x(), kBubbleTop + bubbleHeight - 21);
        bubbleHeight = qMax(bubbleHeight, WizQuit->y() + linkHeight + 5 - kBubbleTop);
    }
    WizQuit->show();
    WizBulle->resize(kBubbleWidth, bubbleHeight);

    // A long entry makes the window taller rather than cutting the bubble off.
    const int height = qMax(kHeight, kBubbleTop + bubbleHeight + 2);
    // Also shrinks the window back to 210 after a long entry. A visible window is then placed
    // again, because its foot, not its top, is lined up with the main window.
    if (height != this->height()) {
        setFixedSize(kWidth, height);
        if (isVisible())
            FormShow();
    }
    updateMask();
}

// Only the outcomes Entry and NoEntry open the window. The two file errors are reported in a
// message, and an empty file or a self-redirect ends silently; in these four cases the bubble
// keeps its content.
void TPkWiz::WizShowHelp(const QString &key)
{
    // Stored before the lookup, so requestedKey() gives the last key even when no entry was found.
    m_requestedKey = key;
    const QString path = m_editor.data.helpFile();
    const QString fileName = QFileInfo(path).fileName();
    const helpfile::Result result = helpfile::lookup(path, key);
    switch (result.outcome) {
    case helpfile::Outcome::FileMissing:
        m_editor.dialogs->message(
            Dialogs::Kind::Error,
            tr("Impossible de trouver \"%1\"\nRéinstallez l'éditeur pour corriger cela.").arg(fileName));
        return;
    case helpfile::Outcome::Unreadable:
        m_editor.dialogs->message(Dialogs::Kind::Error,
                                  tr("Impossible de lire \"%1\"\u00A0:\n%2\nRéinstallez l'éditeur pour corriger cela.")
                                      .arg(fileName, result.error));
        return;
    case helpfile::Outcome::EmptyFile:
    case helpfile::Outcome::SelfRedirect:
        return;
    case helpfile::Outcome::Entry:
        // Must precede DisplayMsg: showing a hidden window runs showEvent at once, and its
        // greeting would overwrite the entry.
        show();
        DisplayMsg(result.text, 0);
        raise();
        return;
    case helpfile::Outcome::NoEntry:
        show();
        DisplayMsg(noEntry(), 0);
        raise();
        m_editor.dialogs->message(Dialogs::Kind::Information, latestVersion(fileName));
        return;
    }
}

void TPkWiz::WizHelpClick()
{
    DisplayMsg(howToAsk(), 0);
}

// Hides without destroying, so the next show() runs showEvent and starts from the greeting again.
void TPkWiz::WizQuitClick()
{
    hide();
}

void TPkWiz::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored; the text on display is then kept.
    if (event->spontaneous())
        return;
    DisplayMsg(greeting(), 1);
    // Follows DisplayMsg because the placement depends on the height it has just set.
    FormShow();
    // Waits for the event loop so that the window is raised once showing it has finished. It may
    // have been hidden again by then, hence the check; with this as context, the call is dropped
    // if the object is destroyed.
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) {
            raise();
            activateWindow();
        }
    });
}

void TPkWiz::FormShow()
{
    const QWidget *mainWindow = parentWidget();
    const QScreen *screen =
        mainWindow && mainWindow->screen() ? mainWindow->screen() : QGuiApplication::primaryScreen();
    if (screen)
        move(placeBeside(mainWindow ? mainWindow->frameGeometry() : QRect(), size(), screen->availableGeometry()));
}

QPoint TPkWiz::placeBeside(const QRect &mainWindow, const QSize &size, const QRect &area)
{
    // Its foot level with the main window's, next to the controls the player asks about.
    int x = area.right() + 1 - size.width();
    // Without a valid main window rectangle, the bottom right corner of the work area remains the
    // place.
    int y = area.bottom() + 1 - size.height();
    if (mainWindow.isValid()) {
        // Example: area 1920 by 1080 at 0,0, main window 800 by 600 at 100,100, assistant 232 by
        // 210. Then y is 699 + 1 - 210 = 490 and, as 899 + 232 fits within 1919, x is 900.
        y = mainWindow.bottom() + 1 - size.height();
        if (mainWindow.right() + size.width() <= area.right())
            x = mainWindow.right() + 1;
        else if (mainWindow.left() - size.width() >= area.left())
            x = mainWindow.left() - size.width();
        else
            x = mainWindow.right() + 1 - size.width(); // over the window's right-hand side
    }
    // Never off the screen, whatever the main window's place.
    x = qBound(area.left(), x, qMax(area.left(), area.right() + 1 - size.width()));
    // The inner qMax keeps the upper bound from dropping below the lower one: if the window is
    // taller than the area, y is the area's top.
    y = qBound(area.top(), y, qMax(area.top(), area.bottom() + 1 - size.height()));
    return {x, y};
}

void TPkWiz::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        WizQuitClick();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is swallowed even when the link is hidden, so it then does nothing.
        if (!WizHelp->isHidden())
            WizHelpClick();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool TPkWiz::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && (watched == WizHelp || watched == WizQuit)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        auto *label = static_cast<QLabel *>(watched);
        // The label that took the press also receives the release, wherever the pointer is by
        // then. Checking the position lets the user cancel by dragging off the link.
        if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
            if (watched == WizHelp)
                WizHelpClick();
            else
                WizQuitClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TPkWiz::updateMask()
{
    // Every pixel of the key colour becomes see-through; a mask works without a compositor.
    // Rendering delivers pending resize events first, so the window must not re-enter here.
    if (m_maskUpdating)
        return;
    const QScopedValueRollback updating(m_maskUpdating, true);
    // An old mask would clip the rendering to the previous shape, and parts newly covered by a
    // larger bubble would be missing from the picture.
    clearMask();
    QPixmap picture(size());
    // QColor makes the constant opaque, so the filled pixels and the colour searched for below are
    // both 0xFFC0DCC0.
    picture.fill(QColor(kKeyColour));
    render(&picture);
    // The mono image marks the key colour's pixels with 1, which a bitmap mask leaves out.
    const QRegion visible(
        QBitmap::fromImage(picture.toImage().createMaskFromColor(QColor(kKeyColour).rgb(), Qt::MaskInColor)));
    if (visible != mask())
        setMask(visible);
}

} // namespace orvelink

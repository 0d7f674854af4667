/*
 * Paints one place as a push button and lets its Pokémon be dragged to another. setEntry() stores
 * what is to be shown; paintEvent() lets the style draw the bare button, then draws picture, name
 * and level into the rectangles areas() works out for the button's shape and present size. A left
 * press followed by a long enough move starts a drag that carries the place as text, and
 * dropEvent() of the receiving button turns it back into a place and emits dropped(). The button
 * changes no record: acting on its signals is left to the owner.
 */
#include "ui/pages/pokemon/PokemonSlotButton.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFontMetricsF>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QtMath>

namespace orvelink {

namespace {

// What a drag carries: the place it started from, "box slot" (box -1 for the party).
const QString kMime = QStringLiteral("application/x-orvelink-place");
constexpr int kPicture = 28;
constexpr int kMargin = 3;
constexpr int kGap = 3;         // between the picture, the name and the level of a line
constexpr int kLineHeight = 16; // two lines of the strip stand beside the two .pk3 buttons
constexpr qreal kSmallestPoint = 6.0;

// The text in the width: the button's font first, then smaller, and cut only below six points.
// Measured unrounded, as it is drawn.
QFont fittingFont(const QFont &base, const QString &text, int width)
{
    QFont font = base;
    // Each turn takes half a point off and stops at six: from 9 points it tries 8.5, 8 and so on
    // down to 6. A font already at six or less is left as it is, and so is one sized in pixels,
    // whose point size reads as -1.
    while (QFontMetricsF(font).horizontalAdvance(text) > width && font.pointSizeF() > kSmallestPoint)
        font.setPointSizeF(qMax(kSmallestPoint, font.pointSizeF() - 0.5));
    return font;
}

void drawFitted(QPainter &painter, const QRect &rect, const QString &text, int flags)
{
    if (text.isEmpty())
        return;
    const QFont font = fittingFont(painter.font(), text, rect.width());
    painter.save();
    painter.setFont(font);
    painter.drawText(rect, flags, QFontMetricsF(font).elidedText(text, Qt::ElideRight, rect.width()));
    painter.restore();
}

} // namespace

PokemonSlotButton::PokemonSlotButton(const QString &name, storage::Place place, Shape shape, QWidget *parent)
    : QPushButton(parent), m_place(place), m_shape(shape)
{
    setObjectName(name);
    setAcceptDrops(true);
    setSizePolicy(QSizePolicy::Expanding, shape == Shape::Under ? QSizePolicy::Expanding : QSizePolicy::Fixed);
}

QPixmap PokemonSlotButton::eggPicture(int size)
{
    // The data directory has no egg picture: a plain drawn egg, cream with green spots.
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shapes below are laid out on a 28 by 28 canvas and scaled to size: at 56 the factor is 2
    // and the egg is 32 by 46 pixels.
    painter.scale(size / 28.0, size / 28.0);
    painter.setPen(QPen(QColor(0x60, 0x60, 0x50), 1));
    painter.setBrush(QColor(0xf4, 0xf0, 0xd8));
    painter.drawEllipse(QRectF(6, 2, 16, 23));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x58, 0xb0, 0x58));
    painter.drawEllipse(QRectF(9, 8, 5, 4));
    painter.drawEllipse(QRectF(15, 14, 5, 4));
    painter.drawEllipse(QRectF(9, 18, 4, 3));
    return picture;
}

void PokemonSlotButton::setEntry(const Entry &entry)
{
    m_entry = entry;
    // The button's own text and icon say what it shows (for accessibility and the tooltip's
    // neighbours); the painting below fits them to the button.
    if (entry.empty) {
        setText(QString());
        setIcon(QIcon());
    } else if (entry.bad || entry.egg) {
        setText(entry.bad ? tr("Mauvais Œuf") : tr("Œuf"));
        setIcon(QIcon(eggPicture(kPicture)));
    } else {
        setText(entry.level > 0 ? QStringLiteral("%1\n%2").arg(entry.name, tr("N.%1").arg(entry.level)) : entry.name);
        setIcon(entry.picture.isNull() ? QIcon() : QIcon(entry.picture));
    }
    update();
}

QSize PokemonSlotButton::sizeHint() const
{
    switch (m_shape) {
    case Shape::Beside:
        return QSize(90, kPicture + 6);
    case Shape::Line:
        return QSize(120, kLineHeight);
    case Shape::Under:
        break;
    }
    return QSize(64, kPicture + fontMetrics().height() + 8);
}

QSize PokemonSlotButton::minimumSizeHint() const
{
    switch (m_shape) {
    case Shape::Beside:
        return QSize(60, kPicture + 6);
    case Shape::Line:
        return QSize(80, kLineHeight);
    case Shape::Under:
        break;
    }
    return QSize(48, kPicture + fontMetrics().height() + 6);
}

QString PokemonSlotButton::shownName() const
{
    if (m_entry.empty)
        return {};
    if (m_entry.bad)
        return tr("Mauvais Œuf");
    return m_entry.egg ? tr("Œuf") : m_entry.name;
}

QString PokemonSlotButton::shownLevel() const
{
    return m_entry.level > 0 && !m_entry.egg && !m_entry.bad && !m_entry.empty ? tr("N.%1").arg(m_entry.level)
                                                                               : QString();
}

PokemonSlotButton::Areas PokemonSlotButton::areas() const
{
    Areas areas;
    const QString level = shownLevel();
    if (m_shape == Shape::Line) {
        // The picture as high as the line; the level at the right end, as wide as it is; the
        // nickname has all the room between.
        const QRect inside = rect().adjusted(kMargin, 1, -kMargin, -1);
        const int side = inside.height();
        areas.picture = QRect(inside.left(), inside.top(), side, side);
        // Rounded up, with a pixel to spare: text drawn into its exact rounded width may be elided.
        int nameRight = inside.right();
        if (!level.isEmpty()) {
            const int levelWidth = qCeil(QFontMetricsF(font()).horizontalAdvance(level)) + 1;
            areas.level = QRect(inside.right() - levelWidth + 1, inside.top(), levelWidth, inside.height());
            nameRight = areas.level.left() - 1 - kGap;
        }
        const int nameLeft = areas.picture.right() + 1 + kGap;
        // Worked through for a button of 120 by 16 with a level 26 wide: inside spans x 3 to 116,
        // the picture 3 to 16, the level 91 to 116 and the name 20 to 87, which is 68 pixels.
        // QRect::right() is left + width - 1, hence the ones added and taken away. On a very
        // narrow button qMax keeps the width from going negative.
        areas.name = QRect(nameLeft, inside.top(), qMax(0, nameRight - nameLeft + 1), inside.height());
        return areas;
    }
    const QRect inside = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    if (m_shape == Shape::Beside) {
        // A narrow button gives the name the room of part of the picture, which stays whole.
        const int side = inside.width() < 70 ? kPicture - 6 : kPicture;
        // With margins of 3 on both sides, a button 76 wide keeps the picture at 28, while one 75
        // wide has 69 inside and gets 22.
        areas.picture = QRect(inside.left(), inside.top() + (inside.height() - side) / 2, side, side);
        const QRect text = inside.adjusted(side + 2, 0, 0, 0);
        if (level.isEmpty()) {
            areas.name = text;
        } else {
            const int half = text.height() / 2;
            areas.name = QRect(text.left(), text.top(), text.width(), half);
            areas.level = QRect(text.left(), text.top() + half, text.width(), text.height() - half);
        }
        return areas;
    }
    const int textHeight = fontMetrics().height();
    // Picture and name are centred as one block; in a button too short for both, the block starts
    // at the top margin and runs over the bottom one.
    const int top = inside.top() + qMax(0, (inside.height() - kPicture - textHeight) / 2);
    areas.picture = QRect(inside.left() + (inside.width() - kPicture) / 2, top, kPicture, kPicture);
    areas.name = QRect(inside.left(), top + kPicture, inside.width(), textHeight);
    return areas;
}

QRect PokemonSlotButton::nameArea() const
{
    return areas().name;
}

void PokemonSlotButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The text and icon set by setEntry() are taken out of the option, or the style would draw
    // them as well, under the fitted ones.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);
    if (m_entry.empty)
        return;

    const Areas at = areas();
    const QPixmap picture = m_entry.egg || m_entry.bad ? eggPicture(kPicture) : m_entry.picture;
    if (!picture.isNull()) {
        const QPixmap scaled = picture.scaled(at.picture.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawPixmap(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, scaled.size(), at.picture), scaled);
    }
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    switch (m_shape) {
    case Shape::Line:
        drawFitted(painter, at.name, shownName(), Qt::AlignLeft | Qt::AlignVCenter);
        drawFitted(painter, at.level, shownLevel(), Qt::AlignRight | Qt::AlignVCenter);
        break;
    case Shape::Beside:
        // With a level below it, the name stands at the bottom of its half and the level at the
        // top of its own, so the two lines meet in the middle.
        drawFitted(painter, at.name, shownName(),
                   Qt::AlignLeft | (at.level.isNull() ? Qt::AlignVCenter : Qt::AlignBottom));
        drawFitted(painter, at.level, shownLevel(), Qt::AlignLeft | Qt::AlignTop);
        break;
    case Shape::Under:
        drawFitted(painter, at.name, shownName(), Qt::AlignHCenter | Qt::AlignTop);
        break;
    }
}

void PokemonSlotButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // The press is only noted here; the drag starts in mouseMoveEvent() once the pointer has
        // gone far enough, so a plain click still works.
        m_pressedAt = event->position().toPoint();
        m_pressed = true;
    }
    QPushButton::mousePressEvent(event);
}

void PokemonSlotButton::mouseMoveEvent(QMouseEvent *event)
{
    // m_pressed is not cleared when the button is released, so the buttons held during the move
    // are checked too.
    if (!m_pressed || m_entry.empty || !isEnabled() || !(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - m_pressedAt).manhattanLength() < QApplication::startDragDistance()) {
        QPushButton::mouseMoveEvent(event);
        return;
    }
    // Cleared before the drag so that one press starts one drag; the button is raised by hand
    // because the release that ends a drag does not reach it as a click.
    m_pressed = false;
    setDown(false);
    auto *data = new QMimeData;
    // Slot 2 of the party travels as "-1 2" and slot 14 of box 3 as "3 14"; dropEvent() expects
    // these two numbers in this order.
    data->setData(kMime, QStringLiteral("%1 %2").arg(m_place.box).arg(m_place.slot).toLatin1());
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    const QPixmap picture = m_entry.egg || m_entry.bad ? eggPicture(kPicture) : m_entry.picture;
    if (!picture.isNull())
        drag->setPixmap(picture.scaled(kPicture, kPicture, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Waits here until the drag ends; the result is not used, since the receiving button's
    // dropped() tells the owner.
    drag->exec(Qt::MoveAction);
}

void PokemonSlotButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && isEnabled())
        Q_EMIT doubleClicked(m_place);
    QPushButton::mouseDoubleClickEvent(event);
}

void PokemonSlotButton::contextMenuEvent(QContextMenuEvent *event)
{
    if (isEnabled())
        Q_EMIT menuRequested(m_place, event->globalPos());
}

void PokemonSlotButton::dragEnterEvent(QDragEnterEvent *event)
{
    // A drag that is not accepted on entering brings no drop, so files and other data are turned
    // away here.
    if (isEnabled() && event->mimeData()->hasFormat(kMime))
        event->acceptProposedAction();
}

void PokemonSlotButton::dropEvent(QDropEvent *event)
{
    const QList<QByteArray> parts = event->mimeData()->data(kMime).split(' ');
    // Data without the format splits into a single empty part and ends here. A drop on the button
    // the drag came from is told as well, with both places equal.
    if (parts.size() != 2)
        return;
    event->acceptProposedAction();
    Q_EMIT dropped(storage::Place{parts[0].toInt(), parts[1].toInt()}, m_place);
}

} // namespace orvelink

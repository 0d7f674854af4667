#include "ui/pages/pokemon/PokemonSlotButton.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace orvelink {

namespace {

// What a drag carries: the place it started from, "box slot" (box -1 for the party).
const QString kMime = QStringLiteral("application/x-orvelink-place");
constexpr int kPicture = 28;
constexpr int kMargin = 3;
constexpr qreal kSmallestPoint = 6.0;

// The text in the width: the button's font first, then smaller, and cut only below six points.
QFont fittingFont(const QFont &base, const QString &text, int width)
{
    QFont font = base;
    while (QFontMetrics(font).horizontalAdvance(text) > width && font.pointSizeF() > kSmallestPoint)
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
    painter.drawText(rect, flags, QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width()));
    painter.restore();
}

} // namespace

PokemonSlotButton::PokemonSlotButton(const QString &name, storage::Place place, Shape shape, QWidget *parent)
    : QPushButton(parent), m_place(place), m_shape(shape)
{
    setObjectName(name);
    setAcceptDrops(true);
    setSizePolicy(QSizePolicy::Expanding, shape == Shape::Beside ? QSizePolicy::Fixed : QSizePolicy::Expanding);
}

QPixmap PokemonSlotButton::eggPicture(int size)
{
    // The data directory has no egg picture: a plain drawn egg, cream with green spots.
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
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
        setText(entry.bad ? QStringLiteral("Mauvais Œuf") : QStringLiteral("Œuf"));
        setIcon(QIcon(eggPicture(kPicture)));
    } else {
        setText(entry.level > 0 ? entry.name + QStringLiteral("\nN.%1").arg(entry.level) : entry.name);
        setIcon(entry.picture.isNull() ? QIcon() : QIcon(entry.picture));
    }
    update();
}

QSize PokemonSlotButton::sizeHint() const
{
    return m_shape == Shape::Beside ? QSize(90, kPicture + 6) : QSize(64, kPicture + fontMetrics().height() + 8);
}

QSize PokemonSlotButton::minimumSizeHint() const
{
    return m_shape == Shape::Beside ? QSize(60, kPicture + 6) : QSize(48, kPicture + fontMetrics().height() + 6);
}

void PokemonSlotButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);
    if (m_entry.empty)
        return;

    QPixmap picture = m_entry.egg || m_entry.bad ? eggPicture(kPicture) : m_entry.picture;
    if (!picture.isNull())
        picture = picture.scaled(kPicture, kPicture, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QString name = m_entry.bad   ? QStringLiteral("Mauvais Œuf")
                         : m_entry.egg ? QStringLiteral("Œuf")
                                       : m_entry.name;
    const QString level =
        m_entry.level > 0 && !m_entry.egg && !m_entry.bad ? QStringLiteral("N.%1").arg(m_entry.level) : QString();
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const QRect inside = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    if (m_shape == Shape::Beside) {
        // A narrow button gives the name the room of part of the picture, which stays whole.
        const int side = inside.width() < 70 ? kPicture - 6 : kPicture;
        if (!picture.isNull())
            painter.drawPixmap(QRect(inside.left(), inside.top() + (inside.height() - side) / 2, side, side), picture);
        QRect text = inside.adjusted(side + 2, 0, 0, 0);
        if (level.isEmpty()) {
            drawFitted(painter, text, name, Qt::AlignLeft | Qt::AlignVCenter);
        } else {
            const int half = text.height() / 2;
            drawFitted(painter, QRect(text.left(), text.top(), text.width(), half), name,
                       Qt::AlignLeft | Qt::AlignBottom);
            drawFitted(painter, QRect(text.left(), text.top() + half, text.width(), text.height() - half), level,
                       Qt::AlignLeft | Qt::AlignTop);
        }
        return;
    }
    const int textHeight = fontMetrics().height();
    const int top = inside.top() + qMax(0, (inside.height() - kPicture - textHeight) / 2);
    if (!picture.isNull())
        painter.drawPixmap(inside.left() + (inside.width() - kPicture) / 2, top, picture);
    drawFitted(painter, QRect(inside.left(), top + kPicture, inside.width(), textHeight), name,
               Qt::AlignHCenter | Qt::AlignTop);
}

void PokemonSlotButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressedAt = event->position().toPoint();
        m_pressed = true;
    }
    QPushButton::mousePressEvent(event);
}

void PokemonSlotButton::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed || m_entry.empty || !isEnabled() || !(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - m_pressedAt).manhattanLength() < QApplication::startDragDistance()) {
        QPushButton::mouseMoveEvent(event);
        return;
    }
    m_pressed = false;
    setDown(false);
    auto *data = new QMimeData;
    data->setData(kMime, QStringLiteral("%1 %2").arg(m_place.box).arg(m_place.slot).toLatin1());
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    const QPixmap picture = m_entry.egg || m_entry.bad ? eggPicture(kPicture) : m_entry.picture;
    if (!picture.isNull())
        drag->setPixmap(picture.scaled(kPicture, kPicture, Qt::KeepAspectRatio, Qt::SmoothTransformation));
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
    if (isEnabled() && event->mimeData()->hasFormat(kMime))
        event->acceptProposedAction();
}

void PokemonSlotButton::dropEvent(QDropEvent *event)
{
    const QList<QByteArray> parts = event->mimeData()->data(kMime).split(' ');
    if (parts.size() != 2)
        return;
    event->acceptProposedAction();
    Q_EMIT dropped(storage::Place{parts[0].toInt(), parts[1].toInt()}, m_place);
}

} // namespace orvelink

#include "ui/pages/pokemon/PokemonPartyStrip.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

namespace orvelink {

namespace {

constexpr int kIcon = 28;

// The data directory has no egg picture: a plain drawn egg, cream with green spots.
QPixmap eggPicture()
{
    QPixmap picture(kIcon, kIcon);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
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

} // namespace

PokemonPartyStrip::PokemonPartyStrip(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PokemonPartyStrip"));
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    for (int k = 0; k < kSlots; ++k) {
        auto *button = new QToolButton(this);
        button->setObjectName(QStringLiteral("PokemonPartySlot%1").arg(k + 1));
        button->setCheckable(true);
        button->setAutoRaise(false);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIconSize(QSize(kIcon, kIcon));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setFixedHeight(kIcon + 6);
        m_group->addButton(button, k);
        row->addWidget(button);
        m_buttons[k] = button;
    }
    connect(m_group, &QButtonGroup::idClicked, this, &PokemonPartyStrip::slotClicked);
    clear();
}

void PokemonPartyStrip::setEntry(int slot, const Entry &entry)
{
    if (slot < 0 || slot >= kSlots)
        return;
    QToolButton *button = m_buttons[slot];
    const QString position = QStringLiteral("PkMn N°%1").arg(slot + 1);
    if (entry.empty) {
        button->setIcon(QIcon());
        button->setText(QString());
        button->setToolTip(position + QStringLiteral(" : emplacement vide"));
        return;
    }
    if (entry.egg) {
        button->setIcon(QIcon(eggPicture()));
        button->setText(QStringLiteral("Œuf"));
        button->setToolTip(position + QStringLiteral(" : Œuf"));
        return;
    }
    button->setIcon(entry.picture.isNull() ? QIcon() : QIcon(entry.picture));
    const QString level = entry.level > 0 ? QStringLiteral("N.%1").arg(entry.level) : QString();
    // The nickname over its level, both whole: the tooltip repeats them in case the button is narrow.
    button->setText(entry.name + QLatin1Char('\n') + level);
    button->setToolTip(position + QStringLiteral(" : ") + entry.name +
                       (level.isEmpty() ? QString() : QStringLiteral(", ") + level));
}

void PokemonPartyStrip::setCurrent(int slot)
{
    if (slot >= 0 && slot < kSlots) {
        m_buttons[slot]->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked: let go of it to show none.
    m_group->setExclusive(false);
    for (QToolButton *button : m_buttons)
        button->setChecked(false);
    m_group->setExclusive(true);
}

void PokemonPartyStrip::clear()
{
    for (int k = 0; k < kSlots; ++k)
        setEntry(k, Entry{});
    setCurrent(-1);
}

} // namespace orvelink

#include "ui/widgets/PageBook.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTabBar>

namespace orvelink {

PageBook::PageBook(QWidget *parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("Tabs"));
    // Nine captions side by side in the window's designed width.
    setUsesScrollButtons(false);
    connect(this, &QTabWidget::currentChanged, this, [this](int index) { page(index); });
    qApp->installEventFilter(this);
}

bool PageBook::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) || !watched->isWidgetType())
        return false;
    auto *target = static_cast<QWidget *>(watched);
    if (target->window() != window() || !isEnabled())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!(key->modifiers() & Qt::ControlModifier) || (key->modifiers() & (Qt::AltModifier | Qt::MetaModifier)))
        return false;
    int step = 0;
    switch (key->key()) {
    case Qt::Key_Tab:
        step = (key->modifiers() & Qt::ShiftModifier) ? -1 : 1;
        break;
    case Qt::Key_Backtab:
        step = -1;
        break;
    case Qt::Key_PageDown:
        step = (key->modifiers() & Qt::ShiftModifier) ? 0 : 1;
        break;
    case Qt::Key_PageUp:
        step = (key->modifiers() & Qt::ShiftModifier) ? 0 : -1;
        break;
    default:
        break;
    }
    if (step == 0)
        return false;
    // Taken as a shortcut, so no control gets the press at all.
    if (event->type() == QEvent::KeyPress)
        turn(step);
    return true;
}

void PageBook::turn(int step)
{
    if (count() == 0)
        return;
    setCurrentIndex((currentIndex() + step + count()) % count());
    focusFirstControl(currentWidget());
}

void PageBook::focusFirstControl(QWidget *page)
{
    if (!page)
        return;
    for (QWidget *w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(page) && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    // A page with nothing to type into (no file open) keeps the keyboard on its tab.
    page->setFocus(Qt::TabFocusReason);
}

void PageBook::addPage(const QString &caption, std::function<QWidget *(QWidget *book)> make)
{
    const QSignalBlocker blocker(this); // the first tab added is not a page to build yet
    addTab(new QWidget(this), caption);
    m_slots.push_back({nullptr, std::move(make)});
}

void PageBook::finishTabs()
{
    // A style sheet on the bar alone: one on the book would polish every control of every page
    // again as it is added, which costs most of the start-up.
    tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 3px; }"));
}

QWidget *PageBook::page(int index)
{
    if (index < 0 || index >= static_cast<int>(m_slots.size()))
        return nullptr;
    Slot &slot = m_slots[std::size_t(index)];
    if (slot.page)
        return slot.page;
    slot.page = slot.make(this);
    // The page takes its stand-in's place; the tab in front stays in front.
    QWidget *standIn = widget(index);
    const QString caption = tabText(index);
    const int current = currentIndex();
    {
        const QSignalBlocker blocker(this);
        removeTab(index);
        insertTab(index, slot.page, caption);
        setCurrentIndex(current);
    }
    delete standIn;
    Q_EMIT pageBuilt(slot.page);
    return slot.page;
}

bool PageBook::isBuilt(int index) const
{
    return index >= 0 && index < static_cast<int>(m_slots.size()) && m_slots[std::size_t(index)].page;
}

QList<QWidget *> PageBook::builtPages() const
{
    QList<QWidget *> pages;
    for (const Slot &slot : m_slots) {
        if (slot.page)
            pages.append(slot.page);
    }
    return pages;
}

void PageBook::buildAll()
{
    for (int index = 0; index < static_cast<int>(m_slots.size()); ++index)
        page(index);
}

void PageBook::unbuildAll()
{
    const int current = currentIndex();
    for (int index = 0; index < static_cast<int>(m_slots.size()); ++index) {
        Slot &slot = m_slots[std::size_t(index)];
        if (!slot.page)
            continue;
        const QString caption = tabText(index);
        {
            const QSignalBlocker blocker(this);
            removeTab(index);
            insertTab(index, new QWidget(this), caption);
            setCurrentIndex(current);
        }
        delete slot.page;
        slot.page = nullptr;
    }
}

} // namespace orvelink

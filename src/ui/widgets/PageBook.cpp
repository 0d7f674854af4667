#include "ui/widgets/PageBook.h"

#include <QSignalBlocker>
#include <QTabBar>

namespace orvelink {

PageBook::PageBook(QWidget *parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("Tabs"));
    // Nine captions side by side in the window's designed width.
    setUsesScrollButtons(false);
    connect(this, &QTabWidget::currentChanged, this, [this](int index) { page(index); });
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

} // namespace orvelink

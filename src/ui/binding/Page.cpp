#include "ui/binding/Page.h"

#include "ui/binding/Editor.h"

#include <QListWidget>

namespace orvelink {

void Page::reshowOn(std::function<bool(qint64, qint64)> touches, std::function<void()> reshow)
{
    connect(&m_editor.state, &GameState::changed, this,
            [this, touches = std::move(touches), reshow = std::move(reshow)](qint64 offset, qint64 length) {
                if (m_ownWrite || !m_editor.state.isOpen() || !touches(offset, length))
                    return;
                const auto own = ownWrite(); // showing may store the shown form (the bag's)
                m_editor.guard(reshow);
            });
}

namespace {

// A list's rows are kept by number: every list of a page has the same rows in either language,
// in the same order, but for those a page keeps by its own means.
QVariantMap listView(const QListWidget *list)
{
    QVariantList picked;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->isSelected())
            picked.append(row);
    }
    return {{QStringLiteral("picked"), picked},
            {QStringLiteral("current"), list->currentRow()},
            {QStringLiteral("top"), list->indexAt(QPoint(0, 0)).row()}};
}

void showListView(QListWidget *list, const QVariantMap &view)
{
    const int current = view.value(QStringLiteral("current"), -1).toInt();
    if (current >= 0 && current < list->count())
        list->setCurrentRow(current, QItemSelectionModel::NoUpdate);
    list->clearSelection();
    for (const QVariant &row : view.value(QStringLiteral("picked")).toList()) {
        if (QListWidgetItem *item = list->item(row.toInt()))
            item->setSelected(true);
    }
    // The row at the top, which a page not yet shown can be scrolled to as well.
    if (QListWidgetItem *top = list->item(view.value(QStringLiteral("top"), -1).toInt()))
        list->scrollToItem(top, QAbstractItemView::PositionAtTop);
}

} // namespace

QVariantMap Page::view() const
{
    QVariantMap lists;
    for (const QListWidget *list : findChildren<QListWidget *>()) {
        if (!list->objectName().isEmpty())
            lists.insert(list->objectName(), listView(list));
    }
    return {{QStringLiteral("lists"), lists}};
}

void Page::showView(const QVariantMap &view)
{
    const QVariantMap lists = view.value(QStringLiteral("lists")).toMap();
    for (QListWidget *list : findChildren<QListWidget *>()) {
        if (lists.contains(list->objectName()))
            showListView(list, lists.value(list->objectName()).toMap());
    }
}

} // namespace orvelink

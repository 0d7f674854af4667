/*
 * Shows a page's content again when the state changes under it, and carries the player's choices
 * from one page object to another. reshowOn runs a callback for changes that touch it, with
 * m_ownWrite keeping the page's own writes out. view packs combo box entries and list rows into
 * nested maps keyed by object name; showView looks those names up, so both pages must name their
 * widgets alike.
 */
#include "ui/binding/Page.h"

#include "ui/binding/Editor.h"

#include <QComboBox>
#include <QHash>
#include <QListWidget>

namespace orvelink {

void Page::reshowOn(std::function<bool(qint64, qint64)> touches, std::function<void()> reshow)
{
    connect(&m_editor.state, &GameState::changed, this,
            [this, touches = std::move(touches), reshow = std::move(reshow)](qint64 offset, qint64 length) {
                if (m_ownWrite || !m_editor.state.isOpen() || !touches(offset, length))
                    return;
                // Held until reshow returns: if a write in it emits changed, the m_ownWrite test
                // above stops the callback from running inside itself.
                const auto own = ownWrite(); // showing may store the shown form (the bag's)
                m_editor.guard(reshow);
            });
}

namespace {

// What a row of a list is known by: its Qt::UserRole data where it has some, else its place.
QVariant rowIdentity(const QListWidget *list, int row)
{
    const QVariant data = list->item(row)->data(Qt::UserRole);
    return data.isValid() ? data : QVariant(row);
}

QVariantMap listView(const QListWidget *list)
{
    QVariantList picked;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->isSelected())
            picked.append(rowIdentity(list, row));
    }
    const auto identityAt = [list](int row) { return row >= 0 ? rowIdentity(list, row) : QVariant(); };
    // An empty list has current row -1 and no item at the top, so both are kept as an invalid
    // QVariant, which showListView skips.
    return {{QStringLiteral("picked"), picked},
            {QStringLiteral("current"), identityAt(list->currentRow())},
            {QStringLiteral("top"), identityAt(list->indexAt(QPoint(0, 0)).row())}};
}

void showListView(QListWidget *list, const QVariantMap &view)
{
    QHash<QString, QListWidgetItem *> byIdentity;
    // insert replaces an earlier entry, hence the walk from the last row up.
    for (int row = list->count() - 1; row >= 0; --row) // the first row of an identity wins
        byIdentity.insert(rowIdentity(list, row).toString(), list->item(row));
    const auto itemOf = [&byIdentity, &view](const QString &key) {
        const QVariant identity = view.value(key);
        return identity.isValid() ? byIdentity.value(identity.toString()) : nullptr;
    };
    // NoUpdate moves the current row without selecting it; the picked rows are selected after the
    // clearing below.
    if (QListWidgetItem *current = itemOf(QStringLiteral("current")))
        list->setCurrentItem(current, QItemSelectionModel::NoUpdate);
    list->clearSelection();
    for (const QVariant &identity : view.value(QStringLiteral("picked")).toList()) {
        if (QListWidgetItem *item = byIdentity.value(identity.toString()))
            item->setSelected(true);
    }
    // The row at the top, which a page not yet shown can be scrolled to as well.
    if (QListWidgetItem *top = itemOf(QStringLiteral("top")))
        list->scrollToItem(top, QAbstractItemView::PositionAtTop);
}

} // namespace

QVariantMap Page::view() const
{
    QVariantMap choices;
    for (const QComboBox *box : m_choices)
        choices.insert(box->objectName(), box->currentIndex());
    QVariantMap lists;
    for (const QListWidget *list : findChildren<QListWidget *>()) {
        if (!list->objectName().isEmpty())
            lists.insert(list->objectName(), listView(list));
    }
    return {{QStringLiteral("choices"), choices}, {QStringLiteral("lists"), lists}};
}

void Page::showView(const QVariantMap &view)
{
    const QVariantMap lists = view.value(QStringLiteral("lists")).toMap();
    for (QListWidget *list : findChildren<QListWidget *>()) {
        if (lists.contains(list->objectName()))
            showListView(list, lists.value(list->objectName()).toMap());
    }
    const QVariantMap choices = view.value(QStringLiteral("choices")).toMap();
    for (QComboBox *box : m_choices) {
        // A box missing from the map gives -1, and an index past the end of a shorter box is
        // refused: the box then keeps its entry.
        const int index = choices.value(box->objectName(), -1).toInt();
        if (index < 0 || index >= box->count())
            continue;
        box->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, so it is emitted by hand to run the handlers
        // that a player's pick would run.
        Q_EMIT box->activated(index);
    }
}

} // namespace orvelink

/*
 * Appends a fixed set of hidden entries and a separator to the menu once; refresh() then relabels
 * them and shows as many as the session's recent list fills. An entry keeps its zero-based
 * position for life and sends just that through chosen(), so the index refers to the list as last
 * refreshed.
 */
#include "ui/widgets/RecentFilesMenu.h"

#include "core/state/Session.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace orvelink {

RecentFilesMenu::RecentFilesMenu(QMenu *menu) : QObject(menu)
{
    for (int i = 0; i < Session::kRecentCount; ++i) {
        QAction *entry = menu->addAction(QString());
        entry->setObjectName(QStringLiteral("Recent%1").arg(i + 1));
        entry->setVisible(false);
        connect(entry, &QAction::triggered, this, [this, i] { Q_EMIT chosen(i); });
        m_entries.push_back(entry);
    }
    m_separator = menu->addSeparator();
    m_separator->setObjectName(QStringLiteral("N4"));
    m_separator->setVisible(false);
}

void RecentFilesMenu::refresh()
{
    const QStringList files = Session::recentFiles();
    for (int i = 0; i < Session::kRecentCount; ++i) {
        QAction *entry = m_entries[static_cast<std::size_t>(i)];
        const bool used = i < files.size();
        entry->setVisible(used);
        if (!used)
            continue;
        // "&" in a file name is shown, not taken as a mnemonic.
        QString name = QFileInfo(files[i]).fileName();
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // For the first entry, "a&b.sav" gives "&1 a&&b.sav", so the 1 key picks it. The name goes
        // in last, which leaves a "%1" inside it untouched.
        entry->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        entry->setToolTip(QDir::toNativeSeparators(files[i]));
        entry->setStatusTip(QDir::toNativeSeparators(files[i]));
    }
    m_separator->setVisible(!files.isEmpty());
}

} // namespace orvelink

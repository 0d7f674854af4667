#pragma once

#include <QObject>

#include <vector>

class QAction;
class QMenu;

namespace orvelink {

// The last files opened, as numbered entries of the file menu ("Recent1" ... "Recent5"),
// hidden while there are none.
class RecentFilesMenu : public QObject
{
    Q_OBJECT

public:
    explicit RecentFilesMenu(QMenu *menu);

    // Shows the session's list of recent files as it is now.
    void refresh();

Q_SIGNALS:
    void chosen(int index);

private:
    std::vector<QAction *> m_entries;
    QAction *m_separator = nullptr;
};

} // namespace orvelink

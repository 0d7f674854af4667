#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace orvelink {

class Editor;

// Hall of Fame window: the teams that entered it, newest first, as the open battery save keeps
// them in its own sectors. Read-only; the main window offers it only for a battery save.
class TPantheon : public QWidget
{
    Q_OBJECT

public:
    TPantheon(Editor &editor, QWidget *mainWindow);

    // Reads the open file's Hall of Fame again.
    void refresh();

public:
    QLabel *PantheonNote = nullptr;
    QTreeWidget *PantheonList = nullptr;
    QPushButton *PantheonFermer = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    Editor &m_editor;
};

} // namespace orvelink

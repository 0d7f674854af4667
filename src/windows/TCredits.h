#pragma once

#include <QWidget>

namespace orvelink {

class Editor;

// Credits window: acknowledgements; the main window is disabled while it shows.
class TCredits : public QWidget
{
    Q_OBJECT

public:
    TCredits(Editor &editor, QWidget *mainWindow);

private:
    Editor &m_editor;
    QWidget *m_mainWindow;
};

} // namespace orvelink

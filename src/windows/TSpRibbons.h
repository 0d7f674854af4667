#pragma once

#include <QWidget>

namespace orvelink {

class Editor;

// Special ribbons dialog: the description shown for a special ribbon.
class TSpRibbons : public QWidget
{
    Q_OBJECT

public:
    TSpRibbons(Editor &editor, QWidget *mainWindow);

private:
    Editor &m_editor;
    QWidget *m_mainWindow;
};

} // namespace orvelink

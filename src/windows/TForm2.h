#pragma once

#include <QWidget>

namespace orvelink {

class Editor;

// About window: what the editor is, with a link to its web page.
class TForm2 : public QWidget
{
    Q_OBJECT

public:
    TForm2(Editor &editor, QWidget *mainWindow);

private:
    Editor &m_editor;
    QWidget *m_mainWindow;
};

} // namespace orvelink

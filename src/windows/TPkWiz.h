#pragma once

#include <QWidget>

namespace orvelink {

class Editor;

// Help assistant: a professor with a speech bubble showing the help file's entries.
class TPkWiz : public QWidget
{
    Q_OBJECT

public:
    TPkWiz(Editor &editor, QWidget *mainWindow);

    // Looks key up in the help file and shows its entry in the bubble.
    void WizShowHelp(const QString &key);

private:
    Editor &m_editor;
    QWidget *m_mainWindow;
};

} // namespace orvelink

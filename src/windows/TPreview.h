#pragma once

#include <QWidget>

namespace orvelink {

class Editor;

// Preview window: the Unown form or Spinda spot pattern of the shown Pokémon.
class TPreview : public QWidget
{
    Q_OBJECT

public:
    TPreview(Editor &editor, QWidget *mainWindow);

    // Shows the Unown form or the Spinda spot pattern of this personality value; other
    // species have no preview.
    void showFor(int national, quint32 pid);

private:
    Editor &m_editor;
    QWidget *m_mainWindow;
};

} // namespace orvelink

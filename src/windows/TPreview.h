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

    // Shows the preview for the party record on display, when its species has one.
    void showForCurrentSlot();

private:
    Editor &m_editor;
    QWidget *m_mainWindow;
};

} // namespace orvelink

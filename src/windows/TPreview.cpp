#include "windows/TPreview.h"

#include "app/Editor.h"

namespace orvelink {

TPreview::TPreview(Editor &editor, QWidget *mainWindow) : QWidget(nullptr), m_editor(editor), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("TPreview"));
}

void TPreview::showForCurrentSlot() {}

} // namespace orvelink

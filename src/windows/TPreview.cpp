/*
 * Sets up a top-level widget that refers to the editor and main window without owning either;
 * mainWindow is not its Qt parent.
 */
#include "windows/TPreview.h"

#include "app/Editor.h"

namespace orvelink {

TPreview::TPreview(Editor &editor, QWidget *mainWindow) : QWidget(nullptr), m_editor(editor), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("TPreview"));
}

void TPreview::showFor(int national, quint32 pid)
{
    Q_UNUSED(national);
    Q_UNUSED(pid);
}

} // namespace orvelink

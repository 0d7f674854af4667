/*
 * Sets up a parentless widget that keeps the editor reference and main window pointer it is given.
 */
#include "windows/TCredits.h"

#include "app/Editor.h"

namespace orvelink {

TCredits::TCredits(Editor &editor, QWidget *mainWindow) : QWidget(nullptr), m_editor(editor), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("TCredits"));
}

} // namespace orvelink

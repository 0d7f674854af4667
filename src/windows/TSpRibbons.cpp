/*
 * Sets up a parentless widget named TSpRibbons that keeps the editor reference and main window
 * pointer.
 */
#include "windows/TSpRibbons.h"

#include "app/Editor.h"

namespace orvelink {

TSpRibbons::TSpRibbons(Editor &editor, QWidget *mainWindow) : QWidget(nullptr), m_editor(editor), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("TSpRibbons"));
}

} // namespace orvelink

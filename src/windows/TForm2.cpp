/*
 * Sets up a top-level widget, with no Qt parent to delete it, around the given editor and main
 * window.
 */
#include "windows/TForm2.h"

#include "app/Editor.h"

namespace orvelink {

TForm2::TForm2(Editor &editor, QWidget *mainWindow) : QWidget(nullptr), m_editor(editor), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("TForm2"));
}

} // namespace orvelink

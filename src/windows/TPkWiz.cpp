/*
 * Sets up a parentless widget that holds on to the editor and main window, both of which must
 * outlive its use of them.
 */
#include "windows/TPkWiz.h"

#include "app/Editor.h"

namespace orvelink {

TPkWiz::TPkWiz(Editor &editor, QWidget *mainWindow) : QWidget(nullptr), m_editor(editor), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("TPkWiz"));
}

void TPkWiz::WizShowHelp(const QString &key)
{
    Q_UNUSED(key);
}

} // namespace orvelink

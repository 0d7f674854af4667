/*
 * Hands the editor, the name PageExtras and the parent widget to the Page base class.
 */
#include "world/ExtrasPage.h"

#include "app/Editor.h"

namespace orvelink {

ExtrasPage::ExtrasPage(Editor &editor, QWidget *parent) : Page(editor, QStringLiteral("PageExtras"), parent) {}

void ExtrasPage::load(int step)
{
    Q_UNUSED(step);
}

} // namespace orvelink

/*
 * Hands the editor, the name PageBarpau and the parent widget to the Page base class.
 */
#include "world/FeebasPage.h"

#include "app/Editor.h"

namespace orvelink {

FeebasPage::FeebasPage(Editor &editor, QWidget *parent) : Page(editor, QStringLiteral("PageBarpau"), parent) {}

void FeebasPage::load(int step)
{
    Q_UNUSED(step);
}

} // namespace orvelink

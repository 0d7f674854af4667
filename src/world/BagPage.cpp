/*
 * Hands the editor, the name PageItems and the parent widget to the Page base class.
 */
#include "world/BagPage.h"

#include "app/Editor.h"

namespace orvelink {

BagPage::BagPage(Editor &editor, QWidget *parent) : Page(editor, QStringLiteral("PageItems"), parent) {}

void BagPage::load(int step)
{
    Q_UNUSED(step);
}

} // namespace orvelink

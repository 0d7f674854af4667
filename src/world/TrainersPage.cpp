/*
 * Hands the editor, the name PageDresseurs and the parent widget to the Page base class.
 */
#include "world/TrainersPage.h"

#include "app/Editor.h"

namespace orvelink {

TrainersPage::TrainersPage(Editor &editor, QWidget *parent) : Page(editor, QStringLiteral("PageDresseurs"), parent) {}

void TrainersPage::load(int step)
{
    Q_UNUSED(step);
}

} // namespace orvelink

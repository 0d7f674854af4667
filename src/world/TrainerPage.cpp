/*
 * Hands the editor, the name PagePerso and the parent widget to the Page base class.
 */
#include "world/TrainerPage.h"

#include "app/Editor.h"

namespace orvelink {

TrainerPage::TrainerPage(Editor &editor, QWidget *parent) : Page(editor, QStringLiteral("PagePerso"), parent) {}

void TrainerPage::load(int step)
{
    Q_UNUSED(step);
}

} // namespace orvelink

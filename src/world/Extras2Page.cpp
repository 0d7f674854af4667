/*
 * Hands the editor, the name PageExtras2 and the parent widget to the Page base class.
 */
#include "world/Extras2Page.h"

#include "app/Editor.h"

namespace orvelink {

Extras2Page::Extras2Page(Editor &editor, QWidget *parent) : Page(editor, QStringLiteral("PageExtras2"), parent) {}

void Extras2Page::load(int step)
{
    Q_UNUSED(step);
}

void Extras2Page::DecorsBallTimerTimer() {}

void Extras2Page::ChangeBalls() {}

} // namespace orvelink

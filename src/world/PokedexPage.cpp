/*
 * Hands the editor, the name PageDex and the parent widget to the Page base class.
 */
#include "world/PokedexPage.h"

#include "app/Editor.h"

namespace orvelink {

PokedexPage::PokedexPage(Editor &editor, QWidget *parent) : Page(editor, QStringLiteral("PageDex"), parent) {}

void PokedexPage::load(int step)
{
    Q_UNUSED(step);
}

} // namespace orvelink

/*
 * Names the Pokémon page PagePokemon for its base class; load ignores its step.
 */
#include "pokemon/PokemonPage.h"

#include "app/Editor.h"

namespace orvelink {

PokemonPage::PokemonPage(Editor &editor, QWidget *parent) : Page(editor, QStringLiteral("PagePokemon"), parent) {}

void PokemonPage::load(int step)
{
    Q_UNUSED(step);
}

} // namespace orvelink

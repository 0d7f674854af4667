/*
 * Puts Pokéblock slots into French text and fills or empties them in the GameState. Colour 0 is
 * what makes a slot empty: describe prints it as "(vide)", firstFree searches for it, and add and
 * remove rewrite the whole slot around it. Slots count from 0 in the calls and from 1 in the text.
 */
#include "core/world/Pokeblocks.h"

#include "core/state/Fields.h"
#include "core/state/GameState.h"

namespace orvelink::pokeblocks {
namespace {

// PBLOCK_CLR_RED ... PBLOCK_CLR_GOLD.
const char *const kColours[fields::kPokeblockColours] = {
    "Rouge",  "Bleu",       "Rose", "Vert", "Jaune", "Violet", "Indigo",
    "Marron", "Bleu Clair", "Kaki", "Gris", "Noir",  "Blanc",  "Or",
};
const char *const kValueNames[kValues] = {"Épicé", "Sec", "Sucré", "Amer", "Acide", "Texture"};

} // namespace

QString colourName(int colour)
{
    // Colours count from 1 and the table from 0, so colour 14 reads kColours[13], "Or". describe
    // recognises an unknown colour by the empty name returned here.
    if (colour < 1 || colour > fields::kPokeblockColours)
        return {};
    return QStringLiteral("Pokébloc ") + QString::fromUtf8(kColours[colour - 1]);
}

QStringList colourNames()
{
    QStringList names;
    for (int colour = 1; colour <= fields::kPokeblockColours; ++colour)
        names.append(colourName(colour));
    return names;
}

QString valueName(int k)
{
    return k >= 0 && k < kValues ? QString::fromUtf8(kValueNames[k]) : QString();
}

QString describe(const GameState &state, int slot)
{
    const int colour = int(state.value(fields::pokeblockColour(slot)));
    if (colour == 0)
        return QStringLiteral("%1. (vide)").arg(slot + 1, 2, 10, QLatin1Char('0'));
    QStringList values;
    for (int k = 0; k < kValues; ++k) {
        // Zero values are left out of the line; a block with none left reads "sans saveur".
        const int value = int(state.value(fields::pokeblockValue(slot, k)));
        if (value != 0)
            values.append(QStringLiteral("%1 %2").arg(valueName(k).toLower()).arg(value));
    }
    const QString name = colourName(colour);
    return QStringLiteral("%1. %2 (%3)")
        .arg(slot + 1, 2, 10, QLatin1Char('0'))
        .arg(name.isEmpty() ? QStringLiteral("Couleur %1").arg(colour) : name,
             values.isEmpty() ? QStringLiteral("sans saveur") : values.join(QStringLiteral(", ")));
}

int firstFree(const GameState &state)
{
    for (int slot = 0; slot < fields::kPokeblockSlots; ++slot)
        if (state.value(fields::pokeblockColour(slot)) == 0)
            return slot;
    return -1;
}

int add(GameState &state)
{
    const int slot = firstFree(state);
    if (slot < 0)
        return -1;
    // The slot is written whole, so values left behind under a colour of 0 do not reach the new
    // block; byte 0 is the colour.
    QByteArray block(fields::pokeblock(slot).width, '\0');
    block[0] = 1;
    state.setBytes(fields::pokeblock(slot), block);
    return slot;
}

void remove(GameState &state, int slot)
{
    state.setBytes(fields::pokeblock(slot), QByteArray(fields::pokeblock(slot).width, '\0'));
}

} // namespace orvelink::pokeblocks

/*
 * Names, lists, adds and removes the blocks of the Pokéblock case, straight on the GameState
 * fields. A colour of 0 is the sole mark of an empty place: describe, firstFree and, through it,
 * add rely on it, and remove restores it by zeroing the whole block. Places count from 0 in the
 * code and from 1 in the text shown.
 */
#include "core/world/Pokeblocks.h"

#include "core/state/Fields.h"
#include "core/state/GameState.h"

#include <QCoreApplication>

namespace orvelink::pokeblocks {
namespace {

// PBLOCK_CLR_RED ... PBLOCK_CLR_GOLD, each a whole name so that a language can order its words.
const char *const kColours[fields::kPokeblockColours] = {
    QT_TRANSLATE_NOOP("Pokeblocks", "Pokébloc Rouge"),      QT_TRANSLATE_NOOP("Pokeblocks", "Pokébloc Bleu"),
    QT_TRANSLATE_NOOP("Pokeblocks", "Pokébloc Rose"),       QT_TRANSLATE_NOOP("Pokeblocks", "Pokébloc Vert"),
    QT_TRANSLATE_NOOP("Pokeblocks", "Pokébloc Jaune"),      QT_TRANSLATE_NOOP("Pokeblocks", "Pokébloc Violet"),
    QT_TRANSLATE_NOOP("Pokeblocks", "Pokébloc Indigo"),     QT_TRANSLATE_NOOP("Pokeblocks", "Pokébloc Marron"),
    QT_TRANSLATE_NOOP("Pokeblocks", "Pokébloc Bleu Clair"), QT_TRANSLATE_NOOP("Pokeblocks", "Pokébloc Kaki"),
    QT_TRANSLATE_NOOP("Pokeblocks", "Pokébloc Gris"),       QT_TRANSLATE_NOOP("Pokeblocks", "Pokébloc Noir"),
    QT_TRANSLATE_NOOP("Pokeblocks", "Pokébloc Blanc"),      QT_TRANSLATE_NOOP("Pokeblocks", "Pokébloc Or"),
};
// The order must match the value index k of fields::pokeblockValue, since describe uses one k for
// both the name and the number.
const char *const kValueNames[kValues] = {
    QT_TRANSLATE_NOOP("Pokeblocks", "Épicé"), QT_TRANSLATE_NOOP("Pokeblocks", "Sec"),
    QT_TRANSLATE_NOOP("Pokeblocks", "Sucré"), QT_TRANSLATE_NOOP("Pokeblocks", "Amer"),
    QT_TRANSLATE_NOOP("Pokeblocks", "Acide"), QT_TRANSLATE_NOOP("Pokeblocks", "Texture"),
};

} // namespace

QString colourName(int colour)
{
    if (colour < 1 || colour > fields::kPokeblockColours)
        return {};
    return QCoreApplication::translate("Pokeblocks", kColours[colour - 1]);
}

// Entry i is colour i + 1, so a choice in this list needs 1 added before it is stored.
QStringList colourNames()
{
    QStringList names;
    for (int colour = 1; colour <= fields::kPokeblockColours; ++colour)
        names.append(colourName(colour));
    return names;
}

QString valueName(int k)
{
    return k >= 0 && k < kValues ? QCoreApplication::translate("Pokeblocks", kValueNames[k]) : QString();
}

QString describe(const GameState &state, int slot)
{
    const int colour = int(state.value(fields::pokeblockColour(slot)));
    // The number is padded to two digits: slot 0 reads "01.", slot 11 "12.". The values of an
    // empty place are not looked at.
    if (colour == 0)
        return QCoreApplication::translate("Pokeblocks", "%1. (vide)").arg(slot + 1, 2, 10, QLatin1Char('0'));
    QStringList values;
    for (int k = 0; k < kValues; ++k) {
        const int value = int(state.value(fields::pokeblockValue(slot, k)));
        // Zero values are left out; when all six are zero, the line says "sans saveur" instead.
        if (value != 0)
            values.append(QStringLiteral("%1 %2").arg(valueName(k).toLower()).arg(value));
    }
    const QString name = colourName(colour);
    // Name and values go in through a single arg call, so a percent sign in one can't be taken for
    // a place marker. A colour above 14 has no name and is shown by its number, such as "Couleur
    // 15".
    return QStringLiteral("%1. %2 (%3)")
        .arg(slot + 1, 2, 10, QLatin1Char('0'))
        .arg(name.isEmpty() ? QCoreApplication::translate("Pokeblocks", "Couleur %1").arg(colour) : name,
             values.isEmpty() ? QCoreApplication::translate("Pokeblocks", "sans saveur")
                              : values.join(QStringLiteral(", ")));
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
    // The block is built whole, so nothing an earlier one left in the place survives. Its first
    // byte is the colour, and 1 is red; without it the place would still count as empty.
    QByteArray block(fields::pokeblock(slot).width, '\0');
    block[0] = 1;
    state.setBytes(fields::pokeblock(slot), block);
    return slot;
}

// Later blocks are not moved up, so their slot numbers stay valid, and the next add may reuse this
// place.
void remove(GameState &state, int slot)
{
    state.setBytes(fields::pokeblock(slot), QByteArray(fields::pokeblock(slot).width, '\0'));
}

} // namespace orvelink::pokeblocks

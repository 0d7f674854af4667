/*
 * Reads and stores the description number of each special ribbon and supplies the texts those
 * numbers choose. A stored number is a position in the list from texts(), so the order and count
 * of the entries matter as much as their wording. The French list is put together here; any other
 * language takes the English table.
 */
#include "core/world/RibbonDescriptions.h"

#include "core/data/EnglishNames.h"
#include "core/data/Language.h"

namespace orvelink::ribbondescriptions {
namespace {

// The French games' texts; cups and tourneys name the event, then the ribbon.
QStringList frenchTexts()
{
    // Number 0. The three loops below add 27, 12 and 25 entries, which makes the 65 of kTexts.
    QStringList list = {QStringLiteral("--- Aucune description ---")};
    const char *const events[] = {"TOURNOI REGIONAL", "TOURNOI NATIONAL", "COUPE GLOBALE"};
    const char *const places[] = {"RUBAN MAITRE", "RUBAN 2è place", "RUBAN demi-finaliste"};
    // Numbers 1 to 27: the event changes fastest, then the place, then the year. "TOURNOI NATIONAL
    // 2004, RUBAN 2è place" is 1 + 9 + 3 + 1 = 14. Swapping the loops would give stored numbers
    // other texts.
    for (const char *year : {"2003", "2004", "2005"})
        for (const char *place : places)
            for (const char *event : events)
                list << QStringLiteral("%1 %2, %3")
                            .arg(QString::fromUtf8(event), QString::fromUtf8(year), QString::fromUtf8(place));
    const char *const cups[] = {"COUPE COMBAT POKéMON", "LIGUE POKéMON", "COUPE ADVANCE"};
    // Numbers 28 to 39, four ribbons for each cup: the participation ribbon of "LIGUE POKéMON" is
    // 28 + 4 + 3 = 35.
    for (const char *cup : cups)
        for (const char *place : {"RUBAN MAITRE", "RUBAN 2è place", "RUBAN demi-finaliste", "RUBAN de participation"})
            list << QStringLiteral("%1, %2").arg(QString::fromUtf8(cup), QString::fromUtf8(place));
    // Numbers 40 to 64, in list order; "100 victoires à la suite", the sixth, is 45. A new text
    // put in the middle would shift all those after it.
    for (const char *text : {"Tournoi POKéMON, RUBAN de participation",
                             "Evènement POKéMON, RUBAN de participation",
                             "Festival POKéMON, RUBAN de participation",
                             "RUBAN commémoratif pour avoir tout réussi.",
                             "RUBAN pour le triomphe face aux difficultés.",
                             "100 victoires à la suite",
                             "Succès TOUR OBSCURE",
                             "Succès TOUR ROUGE",
                             "Succès TOUR FER NOIR",
                             "Succès TOUR FINALE",
                             "A contribué à la légende",
                             "CENTRE POKéMON TOKYO",
                             "CENTRE POKéMON OSAKA",
                             "CENTRE POKéMON NAGOYA",
                             "CENTRE POKéMON NY",
                             "RUBAN vacances d'été",
                             "RUBAN vacances d'hiver",
                             "RUBAN vac. de printemps",
                             "RUBAN feuilles persist.",
                             "RUBAN vac. spéciales",
                             "RUBAN travailleur",
                             "RUBAN amitié",
                             "RUBAN énergie",
                             "RUBAN souvenir pour un POKéMON bien-aimé.",
                             "RUBAN qui montre l'amour porté à un POKéMON."})
        list << QString::fromUtf8(text);
    return list;
}

} // namespace

// k goes straight to the field lookup, so it must already be 0 to 6.
int readDescription(const GameState &state, int k)
{
    return static_cast<int>(state.value(fields::ribbonDescription(k)));
}

// Only k is tested. The value is passed on as an unsigned number, so callers take it from a
// position in texts().
void writeDescription(GameState &state, int k, int value)
{
    if (k >= 0 && k < kCount)
        state.setValue(fields::ribbonDescription(k), static_cast<quint32>(value));
}

// The list is built anew at each call, so it follows a change of language.
QStringList texts()
{
    if (language::current() == language::Language::French)
        return frenchTexts();
    QStringList list;
    for (const char *text : tables::english::kRibbonDescriptions)
        list << QString::fromUtf8(text);
    return list;
}

} // namespace orvelink::ribbondescriptions

#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Names of the game's values in the current language (core/data/Language.h) and the per-species
// tables, looked up by game number. Nothing is cached across a change of language.
namespace orvelink::vocab {

inline constexpr int kSpeciesCount = 387; // National 0 ("Aucun") to 386
inline constexpr int kItemCount = 347;
inline constexpr int kMoveCount = 355;
inline constexpr int kTrainerCount = 696;
inline constexpr int kDecorationCount = 121;
inline constexpr int kMetLocationCount = 89;
inline constexpr int kAbilityCount = 78; // 0 (none) to 77

// Names by number; an out-of-range number gives an empty string.
QString speciesName(int national);
QString itemName(int item);
QString moveName(int move);
QString trainerName(int index); // empty for the two unused slots
QString metLocation(int position);
QString decorationName(int code);
QString natureName(int nature);

// "025 - Pikachu": the text of the species and Pokédex lists.
QString speciesEntry(int national);

// Number of a name: the first table position holding exactly that text.
std::optional<int> itemNumber(const QString &name);
std::optional<int> moveNumber(const QString &name);

// Fixed short lists, in list order.
QStringList natures();
QStringList balls();
QStringList pockets();
QStringList metLocations();
QStringList decorations();
QStringList ribbonCategories();
QStringList ribbonRanks();
QStringList ppUpChoices();

// List contents as the main window fills them at start.
QStringList speciesList();       // 387 entries, "000 - Aucun" to "386 - Déoxys"
QStringList pokedexList();       // 386 entries, from "001 - Bulbizarre"
QStringList itemListSorted();    // item names without "???", in the language's order
QStringList moveListSorted();    // all 355 move names, in the language's order
QStringList trainerListSorted(); // the 694 named trainers, duplicates kept, language's order

// Gender threshold byte of a National number (FF for numbers outside the table).
int genderThreshold(int national);

// Species index table: the game stores internal numbers, which differ from the National
// number for the Hoenn species (National 252-386 are internal 277-411 in another order).
std::optional<int> internalToNational(int internal);
int nationalToInternal(int national);

// The game's six experience curves, numbered as the game numbers them.
enum class GrowthRate { MediumFast, Erratic, Fluctuating, MediumSlow, Fast, Slow };

// A species' base stats in the game's order: HP, Attack, Defence, Speed, Sp. Attack,
// Sp. Defence (Ruby and Sapphire's numbers). All zero outside 1-386.
std::array<int, 6> baseStats(int national);
// Medium fast outside 1-386, as the game's empty species entry has.
GrowthRate growthRate(int national);
// The ability the record's ability flag selects: the species' first or second ability. A
// species with one ability has it for both; 0 outside 1-386.
int speciesAbility(int national, bool secondAbility);
// Name of an ability number; "Aucune" ("None") for 0, empty out of range.
QString abilityName(int ability);

// A Pokémon's language byte by its name ("Japonais", "Anglais", ..., translated); "langue
// inconnue" for a value no game uses.
QString languageName(int language);
// The game a Pokémon was caught in (the origins' game bits) by its title in the current language
// ("Saphir", "Rubis", "Émeraude", "Rouge Feu", "Vert Feuille", "Colosseum/XD"); "jeu inconnu"
// otherwise.
QString originGameName(int game);

// Sorts the way a French reader expects: case and accents ignored at first level.
void sortFrench(QStringList &list);
// Sorts the way a reader of the current language expects, case ignored.
void sortForLanguage(QStringList &list);

} // namespace orvelink::vocab

/*
 * Turns the game's numbers for species, items, moves, trainers and the like into text in the
 * editor's current language, and turns item and move names back into numbers. Name lookups pass
 * through one helper that picks the French or English table at the moment of the call, then
 * through a bounds-checked read that gives an empty string outside the table. Lists keep table
 * order or are sorted by the language's own rules, in which case a row no longer tells the number.
 * Species facts are read by National number, with a separate index joining National and internal
 * numbers from 252 on. The only state kept is a few lookup maps, built on first use and never
 * changed afterwards.
 */
#include "core/data/Vocabulary.h"

#include "core/data/EnglishNames.h"
#include "core/data/Language.h"
#include "core/data/VocabularyTables.h"

#include <QCollator>
#include <QCoreApplication>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <array>

namespace orvelink::vocab {
namespace {

bool english()
{
    // Asked afresh on every call, so the next lookup follows a switch of language at once; lists
    // already handed out keep their old text until they are built again.
    return language::current() == language::Language::English;
}

// The table of the current language; both have the same size and numbering.
template <std::size_t N>
const std::array<const char *, N> &names(const std::array<const char *, N> &french,
                                         const std::array<const char *, N> &inEnglish)
{
    // Both parameters share N, so two tables of different lengths do not compile. Their order is
    // not checked: entry i must mean the same thing in both.
    return english() ? inEnglish : french;
}

const std::array<const char *, 387> &speciesTable()
{
    return names(tables::kSpeciesNames, tables::english::kSpeciesNames);
}
const std::array<const char *, 347> &itemTable()
{
    return names(tables::kItemNames, tables::english::kItemNames);
}
const std::array<const char *, 355> &moveTable()
{
    return names(tables::kMoveNames, tables::english::kMoveNames);
}
const std::array<const char *, 696> &trainerTable()
{
    return names(tables::kTrainerNames, tables::english::kTrainerNames);
}

// Interface words, not the game's: translated like the rest of the interface.
template <std::size_t N> QStringList translated(const std::array<const char *, N> &table)
{
    QStringList list;
    list.reserve(static_cast<int>(N));
    // The table's text is itself the translation key, and Qt returns it unchanged when no
    // translation is loaded for it.
    for (const char *text : table)
        list << QCoreApplication::translate("Vocabulary", text);
    return list;
}

template <std::size_t N> QString entry(const std::array<const char *, N> &table, int index)
{
    // The sign is tested before the cast to an unsigned index, where -1 would become a huge
    // position.
    if (index < 0 || index >= static_cast<int>(N))
        return {};
    return QString::fromUtf8(table[static_cast<std::size_t>(index)]);
}

template <std::size_t N> QStringList toList(const std::array<const char *, N> &table)
{
    QStringList list;
    list.reserve(static_cast<int>(N));
    // Blank and repeated names are kept, so row i of the list is still entry i of the table.
    for (const char *text : table)
        list << QString::fromUtf8(text);
    return list;
}

// First position of each name.
template <std::size_t N> QHash<QString, int> firstPositions(const std::array<const char *, N> &table)
{
    QHash<QString, int> map;
    // Walks backwards because insert replaces an existing key: for a name at 5 and 9, 9 goes in
    // first and 5 then overwrites it, leaving the lowest position.
    for (int i = static_cast<int>(N) - 1; i >= 0; --i)
        map.insert(QString::fromUtf8(table[static_cast<std::size_t>(i)]), i);
    return map;
}

std::optional<int> find(const QHash<QString, int> &positions, const QString &name)
{
    const auto it = positions.constFind(name);
    // An empty optional keeps an unknown name apart from a name found at position 0.
    if (it == positions.constEnd())
        return std::nullopt;
    return it.value();
}

struct SpeciesIndex
{
    std::array<int, 135> internalOfNational{}; // National 252 + i
    QHash<int, int> nationalOfInternal;
};

const SpeciesIndex &speciesIndex()
{
    // Parsed once, on first use; both directions come from the same pass, so they cannot disagree
    // about a number.
    static const SpeciesIndex index = [] {
        SpeciesIndex built;
        const QStringList numbers = QString::fromLatin1(tables::kInternalSpecies).split(QLatin1Char(','));
        Q_ASSERT(numbers.size() == 135);
        // The assertion exists in debug builds only, so the loop also stops at the shorter of the
        // list and the array; slots left unfilled stay 0.
        for (int i = 0; i < numbers.size() && i < 135; ++i) {
            const int internal = numbers[i].toInt();
            built.internalOfNational[static_cast<std::size_t>(i)] = internal;
            built.nationalOfInternal.insert(internal, 252 + i);
        }
        return built;
    }();
    return index;
}

} // namespace

QString speciesName(int national)
{
    return entry(speciesTable(), national);
}
QString itemName(int item)
{
    return entry(itemTable(), item);
}
QString moveName(int move)
{
    return entry(moveTable(), move);
}
QString trainerName(int index)
{
    return entry(trainerTable(), index);
}
QString metLocation(int position)
{
    return entry(names(tables::kMetLocations, tables::english::kMetLocations), position);
}
QString decorationName(int code)
{
    return entry(names(tables::kDecorations, tables::english::kDecorations), code);
}
QString natureName(int nature)
{
    return entry(names(tables::kNatures, tables::english::kNatures), nature);
}

QString speciesEntry(int national)
{
    if (national < 0 || national >= kSpeciesCount)
        return {};
    // The number is padded to three digits, so 7 starts with "007 - " and entries also sort by
    // number as plain text.
    return QStringLiteral("%1 - %2").arg(national, 3, 10, QLatin1Char('0')).arg(speciesName(national));
}

std::optional<int> itemNumber(const QString &name)
{
    // One map a language: both are fixed, so a change of language never meets a stale one.
    static const QHash<QString, int> french = firstPositions(tables::kItemNames);
    // The name must be in the language current at the time of the call: one taken from a list
    // built before a switch may not be found.
    static const QHash<QString, int> inEnglish = firstPositions(tables::english::kItemNames);
    return find(english() ? inEnglish : french, name);
}

std::optional<int> moveNumber(const QString &name)
{
    static const QHash<QString, int> french = firstPositions(tables::kMoveNames);
    static const QHash<QString, int> inEnglish = firstPositions(tables::english::kMoveNames);
    return find(english() ? inEnglish : french, name);
}

QStringList natures()
{
    return toList(names(tables::kNatures, tables::english::kNatures));
}
QStringList balls()
{
    return toList(names(tables::kBalls, tables::english::kBalls));
}
QStringList pockets()
{
    return translated(tables::kPockets);
}
QStringList metLocations()
{
    return toList(names(tables::kMetLocations, tables::english::kMetLocations));
}
QStringList decorations()
{
    return toList(names(tables::kDecorations, tables::english::kDecorations));
}
QStringList ribbonCategories()
{
    return translated(tables::kRibbonCategories);
}
QStringList ribbonRanks()
{
    return translated(tables::kRibbonRanks);
}
QStringList ppUpChoices()
{
    // No language is chosen here: the same choices serve both.
    return toList(tables::kPpUpChoices);
}

QStringList speciesList()
{
    QStringList list;
    list.reserve(kSpeciesCount);
    for (int k = 0; k < kSpeciesCount; ++k)
        list << speciesEntry(k);
    return list;
}

QStringList pokedexList()
{
    QStringList list = speciesList();
    // Entry 0 goes, so row r now stands for National number r + 1: row 0 is species 1.
    list.removeFirst();
    return list;
}

QStringList itemListSorted()
{
    QStringList list;
    for (const char *name : itemTable()) {
        const QString text = QString::fromUtf8(name);
        // Placeholder names are left out, so a row is not an item number; the chosen text has to
        // go through itemNumber.
        if (text != QLatin1String("???"))
            list << text;
    }
    sortForLanguage(list);
    return list;
}

QStringList moveListSorted()
{
    QStringList list = toList(moveTable());
    sortForLanguage(list);
    return list;
}

QStringList trainerListSorted()
{
    QStringList list;
    for (const char *name : trainerTable()) {
        // Entries with an empty name are skipped, while a name held by several trainers appears
        // once for each.
        if (*name != '\0')
            list << QString::fromUtf8(name);
    }
    sortForLanguage(list);
    return list;
}

int genderThreshold(int national)
{
    if (national < 0 || national >= kSpeciesCount)
        return 0xFF;
    // Two hexadecimal digits a species, without separators: species 3 is read from characters 6
    // and 7, and "1F" there would give 31. The copy of exactly two characters keeps toInt from
    // running into the next species.
    const char *digits = tables::kGenderThresholds + 2 * national;
    return QByteArray(digits, 2).toInt(nullptr, 16);
}

std::optional<int> internalToNational(int internal)
{
    // The two numberings agree up to 251; above that, an internal number absent from the index
    // belongs to no species and gives nothing.
    if (internal >= 0 && internal <= 251)
        return internal;
    const auto &map = speciesIndex().nationalOfInternal;
    const auto it = map.constFind(internal);
    if (it == map.constEnd())
        return std::nullopt;
    return it.value();
}

int nationalToInternal(int national)
{
    // 252 reads slot 0 and 386 slot 134, the last one. Any other number comes back unchanged, even
    // one that is no species, so callers check the range themselves.
    if (national >= 252 && national <= 386)
        return speciesIndex().internalOfNational[static_cast<std::size_t>(national - 252)];
    return national;
}

std::array<int, 6> baseStats(int national)
{
    // Entry 0 is refused here, though speciesName accepts it; the result is then six zeros.
    if (national < 1 || national >= kSpeciesCount)
        return {};
    const tables::SpeciesFacts &facts = tables::kSpeciesFacts[static_cast<std::size_t>(national)];
    // Speed comes fourth, before the two special stats; callers index the array in this order.
    return {facts.hp, facts.attack, facts.defense, facts.speed, facts.spAttack, facts.spDefense};
}

GrowthRate growthRate(int national)
{
    if (national < 1 || national >= kSpeciesCount)
        return GrowthRate::MediumFast;
    // The table's numbers are cast directly, so they must match the values of GrowthRate;
    // reordering the enumeration would silently change every species' curve.
    return static_cast<GrowthRate>(tables::kSpeciesFacts[static_cast<std::size_t>(national)].growthRate);
}

int speciesAbility(int national, bool secondAbility)
{
    if (national < 1 || national >= kSpeciesCount)
        return 0;
    const tables::SpeciesFacts &facts = tables::kSpeciesFacts[static_cast<std::size_t>(national)];
    // A second ability of 0 means the species has only one, so the first is returned even when the
    // second was asked for.
    return secondAbility && facts.ability2 != 0 ? facts.ability2 : facts.ability1;
}

QString abilityName(int ability)
{
    return entry(names(tables::kAbilityNames, tables::english::kAbilityNames), ability);
}

QString languageName(int language)
{
    // The games' language numbers; 6 is used by none of them.
    switch (language) {
    case 1:
        return QCoreApplication::translate("Vocabulary", "Japonais");
    case 2:
        return QCoreApplication::translate("Vocabulary", "Anglais");
    case 3:
        return QCoreApplication::translate("Vocabulary", "Français");
    case 4:
        return QCoreApplication::translate("Vocabulary", "Italien");
    case 5:
        return QCoreApplication::translate("Vocabulary", "Allemand");
    case 7:
        return QCoreApplication::translate("Vocabulary", "Espagnol");
    default:
        return QCoreApplication::translate("Vocabulary", "langue inconnue");
    }
}

QString originGameName(int game)
{
    switch (game) {
    case 1:
        return QCoreApplication::translate("Vocabulary", "Saphir");
    case 2:
        return QCoreApplication::translate("Vocabulary", "Rubis");
    case 3:
        return QCoreApplication::translate("Vocabulary", "Émeraude");
    case 4:
        return QCoreApplication::translate("Vocabulary", "Rouge Feu");
    case 5:
        return QCoreApplication::translate("Vocabulary", "Vert Feuille");
    case 15:
        return QCoreApplication::translate("Vocabulary", "Colosseum/XD");
    // Numbers between 5 and 15, like 0 and any above 15, end here and still give a text to show,
    // not an empty string.
    default:
        return QCoreApplication::translate("Vocabulary", "jeu inconnu");
    }
}

namespace {
void sortWith(const QLocale &locale, QStringList &list)
{
    QCollator collator{locale};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The collator orders by the locale's rules, not by character code. The sort is stable, so
    // names it finds equal, such as two differing only in case, keep their table order.
    std::stable_sort(list.begin(), list.end(),
                     [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
}
} // namespace

void sortFrench(QStringList &list)
{
    // French order whatever the current language, unlike sortForLanguage.
    sortWith(QLocale(QLocale::French, QLocale::France), list);
}

void sortForLanguage(QStringList &list)
{
    sortWith(language::locale(), list);
}

} // namespace orvelink::vocab

/*
 * Turns the game's numbers into display names and back, from constant tables held in another
 * header. Reads by number go through a bounds-checked helper, so a number outside its table gives
 * an empty string. The way back, from name to number, uses hash maps built on first use and kept
 * for the rest of the run. Species numbers have two orders, National and internal, and the
 * conversions between them share one index that is also built once. The sorted lists lose the
 * table order, so a row's position in them is not the number.
 */
#include "core/data/Vocabulary.h"

#include "core/data/VocabularyTables.h"

#include <QCollator>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <array>

namespace orvelink::vocab {
namespace {

template <std::size_t N> QString entry(const std::array<const char *, N> &table, int index)
{
    // The sign is tested before the cast to size_t, which would turn a negative index into a huge
    // one.
    if (index < 0 || index >= static_cast<int>(N))
        return {};
    return QString::fromUtf8(table[static_cast<std::size_t>(index)]);
}

template <std::size_t N> QStringList toList(const std::array<const char *, N> &table)
{
    QStringList list;
    list.reserve(static_cast<int>(N));
    for (const char *text : table)
        list << QString::fromUtf8(text);
    return list;
}

// First position of each name.
template <std::size_t N> QHash<QString, int> firstPositions(const std::array<const char *, N> &table)
{
    QHash<QString, int> map;
    // Runs backwards because insert replaces an existing key: for a name at 5 and 9, 9 goes in
    // first and 5 then overwrites it, so the lowest position wins.
    for (int i = static_cast<int>(N) - 1; i >= 0; --i)
        map.insert(QString::fromUtf8(table[static_cast<std::size_t>(i)]), i);
    return map;
}

// Matches the whole name exactly, case and accents included; an unknown name gives nullopt.
std::optional<int> find(const QHash<QString, int> &positions, const QString &name)
{
    const auto it = positions.constFind(name);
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
    // A function-local static is built at the first call, once even if threads race. Place i of
    // the comma-separated text holds the internal number of National 252 + i, so the 135 entries
    // cover 252 to 386.
    static const SpeciesIndex index = [] {
        SpeciesIndex built;
        const QStringList numbers = QString::fromLatin1(tables::kInternalSpecies).split(QLatin1Char(','));
        Q_ASSERT(numbers.size() == 135);
        // Release builds drop the assert above, so the second bound is what keeps a longer list
        // from writing past the array; places missing from a shorter one stay 0.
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
    return entry(tables::kSpeciesNames, national);
}
QString itemName(int item)
{
    return entry(tables::kItemNames, item);
}
QString moveName(int move)
{
    return entry(tables::kMoveNames, move);
}
QString trainerName(int index)
{
    return entry(tables::kTrainerNames, index);
}
QString metLocation(int position)
{
    return entry(tables::kMetLocations, position);
}
QString decorationName(int code)
{
    return entry(tables::kDecorations, code);
}
QString natureName(int nature)
{
    return entry(tables::kNatures, nature);
}

// The number is padded to three digits: 7 gives "007 - " followed by the name.
QString speciesEntry(int national)
{
    if (national < 0 || national >= kSpeciesCount)
        return {};
    return QStringLiteral("%1 - %2").arg(national, 3, 10, QLatin1Char('0')).arg(speciesName(national));
}

// When several items share a name, the lowest number is returned.
std::optional<int> itemNumber(const QString &name)
{
    static const QHash<QString, int> positions = firstPositions(tables::kItemNames);
    return find(positions, name);
}

std::optional<int> moveNumber(const QString &name)
{
    static const QHash<QString, int> positions = firstPositions(tables::kMoveNames);
    return find(positions, name);
}

QStringList natures()
{
    return toList(tables::kNatures);
}
QStringList balls()
{
    return toList(tables::kBalls);
}
QStringList pockets()
{
    return toList(tables::kPockets);
}
QStringList metLocations()
{
    return toList(tables::kMetLocations);
}
QStringList decorations()
{
    return toList(tables::kDecorations);
}
QStringList ribbonCategories()
{
    return toList(tables::kRibbonCategories);
}
QStringList ribbonRanks()
{
    return toList(tables::kRibbonRanks);
}
QStringList ppUpChoices()
{
    return toList(tables::kPpUpChoices);
}

// Left unsorted: row k is National number k, starting at 0.
QStringList speciesList()
{
    QStringList list;
    list.reserve(kSpeciesCount);
    for (int k = 0; k < kSpeciesCount; ++k)
        list << speciesEntry(k);
    return list;
}

// Without entry 0, row r stands for National number r + 1.
QStringList pokedexList()
{
    QStringList list = speciesList();
    list.removeFirst();
    return list;
}

QStringList itemListSorted()
{
    QStringList list;
    for (const char *name : tables::kItemNames) {
        const QString text = QString::fromUtf8(name);
        if (text != QLatin1String("???"))
            list << text;
    }
    sortFrench(list);
    return list;
}

QStringList moveListSorted()
{
    QStringList list = toList(tables::kMoveNames);
    sortFrench(list);
    return list;
}

QStringList trainerListSorted()
{
    QStringList list;
    for (const char *name : tables::kTrainerNames) {
        if (*name != '\0')
            list << QString::fromUtf8(name);
    }
    sortFrench(list);
    return list;
}

// The table is one string of two hex digits per species: National 10 starts at character 20, and
// "1F" there would give 31. Numbers out of range give 255.
int genderThreshold(int national)
{
    if (national < 0 || national >= kSpeciesCount)
        return 0xFF;
    const char *digits = tables::kGenderThresholds + 2 * national;
    return QByteArray(digits, 2).toInt(nullptr, 16);
}

// Both orders agree up to 251. Above that only listed internal numbers convert; others, like
// negative ones, give nullopt.
std::optional<int> internalToNational(int internal)
{
    if (internal >= 0 && internal <= 251)
        return internal;
    const auto &map = speciesIndex().nationalOfInternal;
    const auto it = map.constFind(internal);
    if (it == map.constEnd())
        return std::nullopt;
    return it.value();
}

// Numbers outside 252 to 386 come back unchanged, even invalid ones, so the caller gets no sign of
// a bad number.
int nationalToInternal(int national)
{
    if (national >= 252 && national <= 386)
        return speciesIndex().internalOfNational[static_cast<std::size_t>(national - 252)];
    return national;
}

// Speed comes fourth, before the two special stats. Number 0 and numbers out of range give six
// zeros.
std::array<int, 6> baseStats(int national)
{
    if (national < 1 || national >= kSpeciesCount)
        return {};
    const tables::SpeciesFacts &facts = tables::kSpeciesFacts[static_cast<std::size_t>(national)];
    return {facts.hp, facts.attack, facts.defense, facts.speed, facts.spAttack, facts.spDefense};
}

GrowthRate growthRate(int national)
{
    if (national < 1 || national >= kSpeciesCount)
        return GrowthRate::MediumFast;
    // The cast is unchecked: the table's values must follow the numbering of GrowthRate.
    return static_cast<GrowthRate>(tables::kSpeciesFacts[static_cast<std::size_t>(national)].growthRate);
}

int speciesAbility(int national, bool secondAbility)
{
    if (national < 1 || national >= kSpeciesCount)
        return 0;
    const tables::SpeciesFacts &facts = tables::kSpeciesFacts[static_cast<std::size_t>(national)];
    // A second ability of 0 means the species has none, so asking for it falls back to the first.
    return secondAbility && facts.ability2 != 0 ? facts.ability2 : facts.ability1;
}

QString abilityName(int ability)
{
    return entry(tables::kAbilityNames, ability);
}

QString languageName(int language)
{
    // The games' language numbers; 6 is used by none of them.
    switch (language) {
    case 1:
        return QStringLiteral("Japonais");
    case 2:
        return QStringLiteral("Anglais");
    case 3:
        return QStringLiteral("Français");
    case 4:
        return QStringLiteral("Italien");
    case 5:
        return QStringLiteral("Allemand");
    case 7:
        return QStringLiteral("Espagnol");
    default:
        return QStringLiteral("langue inconnue");
    }
}

QString originGameName(int game)
{
    switch (game) {
    case 1:
        return QStringLiteral("Saphir");
    case 2:
        return QStringLiteral("Rubis");
    case 3:
        return QStringLiteral("Émeraude");
    case 4:
        return QStringLiteral("Rouge Feu");
    case 5:
        return QStringLiteral("Vert Feuille");
    case 15:
        return QStringLiteral("Colosseum/XD");
    default:
        return QStringLiteral("jeu inconnu");
    }
}

// French collation places É beside E, where comparing character codes would put it after Z. The
// sort is stable, so names that compare equal keep their table order.
void sortFrench(QStringList &list)
{
    QCollator collator{QLocale(QLocale::French, QLocale::France)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(list.begin(), list.end(),
                     [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
}

} // namespace orvelink::vocab

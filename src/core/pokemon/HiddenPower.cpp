/*
 * Turns a Pokémon's IVs and personality value into figures for display, keeping no state between
 * calls. Hidden power packs one bit of each IV into a six-bit number and scales it to a power and
 * a type index, which is then named in the current language. For size, sizeLabel checks the
 * species, sizeValue mixes IVs and personality value into 16 bits, and sizeText formats the
 * centimetres that sizeCentimetres interpolates from a table.
 */
#include "core/pokemon/HiddenPower.h"

#include "core/data/Language.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

namespace orvelink::derived {

namespace {

// One segment of a piecewise linear curve: the size grows by 1/divisor for each step of the value
// above threshold. Rows must stay in ascending threshold order, because the search keeps the last
// match.
struct SizeRow
{
    int threshold; // also the row's base
    int base;      // size q
    int divisor;   // d
};

// The game's size table (sHeightModifiers); row 9 divides by 151, not 150.
constexpr std::array<SizeRow, 16> kSizeRows{{{0, 290, 1},
                                             {10, 300, 1},
                                             {110, 400, 2},
                                             {310, 500, 4},
                                             {710, 600, 20},
                                             {2710, 700, 50},
                                             {7710, 800, 100},
                                             {17710, 900, 150},
                                             {32710, 1000, 151},
                                             {47710, 1100, 100},
                                             {57710, 1200, 50},
                                             {62710, 1300, 20},
                                             {64710, 1400, 5},
                                             {65210, 1500, 2},
                                             {65410, 1600, 1},
                                             {65510, 1700, 1}}};

// Bit `bit` of each IV, HP's lowest.
int bitsAt(const PartyRecord::StatBlock &ivs, int bit)
{
    int bits = 0;
    for (std::size_t k = 0; k < ivs.size(); ++k)
        bits |= ((ivs[k] >> bit) & 1) << k;
    return bits;
}

// Drops the IV's fifth bit, so 31 gives 15 and 16 gives 0.
int low4(const PartyRecord::StatBlock &ivs, PartyRecord::Stat stat)
{
    return ivs[std::size_t(stat)] & 15;
}

} // namespace

QStringList hiddenPowerTypes()
{
    // The order is the type numbering that hiddenPower returns, so entries must not be moved or
    // removed. The macro only marks the strings; the translation happens in the loop below.
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("HiddenPower", "Combat"),  QT_TRANSLATE_NOOP("HiddenPower", "Vol"),
        QT_TRANSLATE_NOOP("HiddenPower", "Poison"),  QT_TRANSLATE_NOOP("HiddenPower", "Sol"),
        QT_TRANSLATE_NOOP("HiddenPower", "Roche"),   QT_TRANSLATE_NOOP("HiddenPower", "Insecte"),
        QT_TRANSLATE_NOOP("HiddenPower", "Spectre"), QT_TRANSLATE_NOOP("HiddenPower", "Métal"),
        QT_TRANSLATE_NOOP("HiddenPower", "Feu"),     QT_TRANSLATE_NOOP("HiddenPower", "Eau"),
        QT_TRANSLATE_NOOP("HiddenPower", "Plante"),  QT_TRANSLATE_NOOP("HiddenPower", "Electrik"),
        QT_TRANSLATE_NOOP("HiddenPower", "Psy"),     QT_TRANSLATE_NOOP("HiddenPower", "Glace"),
        QT_TRANSLATE_NOOP("HiddenPower", "Dragon"),  QT_TRANSLATE_NOOP("HiddenPower", "Ténèbres"),
    };
    // In the language spoken now, which the player may switch.
    QStringList types;
    for (const char *name : names)
        types.append(QCoreApplication::translate("HiddenPower", name));
    return types;
}

HiddenPower hiddenPower(const PartyRecord::StatBlock &ivs)
{
    HiddenPower result;
    result.power = int(bitsAt(ivs, 1) * 40.0 / 63.0 + 30.0);
    // Integer division rounds down: bits 0-4 give type 0, 5 gives 1, and only 63 reaches 15, the
    // last name in the list.
    result.type = bitsAt(ivs, 0) * 15 / 63;
    return result;
}

QString hiddenPowerText(const PartyRecord::StatBlock &ivs)
{
    const HiddenPower power = hiddenPower(ivs);
    return QStringLiteral("%1 (%2)").arg(power.power).arg(hiddenPowerTypes().at(power.type));
}

QString unknownSizeText()
{
    return QCoreApplication::translate("HiddenPower", "??,? cm");
}

quint16 sizeValue(const PartyRecord::StatBlock &ivs, quint32 pid)
{
    using Stat = PartyRecord::Stat;
    const int hp = low4(ivs, Stat::Hp), attack = low4(ivs, Stat::Attack), defense = low4(ivs, Stat::Defense);
    const int speed = low4(ivs, Stat::Speed), spAttack = low4(ivs, Stat::SpAttack);
    const int spDefense = low4(ivs, Stat::SpDefense);
    // Two 4-bit numbers multiply to at most 225, so each half still fits a byte after the XOR and
    // the halves cannot overlap when joined.
    const int high = ((attack ^ defense) * hp) ^ int(pid & 0xFF);
    const int low = ((spAttack ^ spDefense) * speed) ^ int((pid >> 8) & 0xFF);
    return quint16((high << 8) | low);
}

double sizeCentimetres(quint16 value)
{
    // The last row whose threshold the value exceeds; a value equal to a threshold belongs to
    // the row before it.
    SizeRow row = kSizeRows.front();
    for (const SizeRow &candidate : kSizeRows)
        if (value > candidate.threshold)
            row = candidate;
    // Converting before dividing keeps the fraction. The value 32710 stays in the row of 17710:
    // 15000 / 150 + 900 = 1000, times 0.04 is 40 cm.
    return (double(value - row.threshold) / row.divisor + row.base) * 0.04;
}

QString sizeText(quint16 value)
{
    // Fifteen significant digits, then the first four characters, cut rather than rounded.
    QString digits = QString::number(sizeCentimetres(value), 'g', 15);
    digits.replace(QLatin1Char('.'), language::locale().decimalPoint());
    // Sizes run from 11.6 to 69, so four characters hold one decimal: 32709 gives 39.9997... and
    // shows 39.9. A whole size has no decimals to cut and shows as "12".
    return QCoreApplication::translate("HiddenPower", "%1 cm").arg(digits.left(4));
}

QString sizeLabel(int national, const PartyRecord::StatBlock &ivs, quint32 pid)
{
    if (national != kSeedot && national != kBarboach)
        return unknownSizeText();
    return sizeText(sizeValue(ivs, pid));
}

} // namespace orvelink::derived

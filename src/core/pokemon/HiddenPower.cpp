#include "core/pokemon/HiddenPower.h"

#include <QStringList>

#include <array>

namespace orvelink::derived {

namespace {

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

int bitsAt(const Ivs &ivs, int bit)
{
    return ((ivs.hp >> bit) & 1) | (((ivs.attack >> bit) & 1) << 1) | (((ivs.defense >> bit) & 1) << 2) |
           (((ivs.speed >> bit) & 1) << 3) | (((ivs.spAttack >> bit) & 1) << 4) | (((ivs.spDefense >> bit) & 1) << 5);
}

} // namespace

QStringList hiddenPowerTypes()
{
    return QStringLiteral("Combat,Vol,Poison,Sol,Roche,Insecte,Spectre,Métal,Feu,Eau,Plante,Electrik,Psy,Glace,"
                          "Dragon,Ténèbres")
        .split(QLatin1Char(','));
}

HiddenPower hiddenPower(const Ivs &ivs)
{
    HiddenPower result;
    result.power = int(bitsAt(ivs, 1) * 40.0 / 63.0 + 30.0);
    result.type = bitsAt(ivs, 0) * 15 / 63;
    return result;
}

QString hiddenPowerText(const Ivs &ivs)
{
    const HiddenPower power = hiddenPower(ivs);
    return QStringLiteral("%1 (%2)").arg(power.power).arg(hiddenPowerTypes().at(power.type));
}

QString unknownSizeText()
{
    return QStringLiteral("??,? cm");
}

quint16 sizeValue(const Ivs &ivs, quint32 pid)
{
    const int hp = ivs.hp & 15, attack = ivs.attack & 15, defense = ivs.defense & 15;
    const int speed = ivs.speed & 15, spAttack = ivs.spAttack & 15, spDefense = ivs.spDefense & 15;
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
    return (double(value - row.threshold) / row.divisor + row.base) * 0.04;
}

QString sizeText(quint16 value)
{
    // Fifteen significant digits, then the first four characters, cut rather than rounded.
    QString digits = QString::number(sizeCentimetres(value), 'g', 15);
    digits.replace(QLatin1Char('.'), QLatin1Char(','));
    return digits.left(4) + QStringLiteral(" cm");
}

QString sizeLabel(int national, const Ivs &ivs, quint32 pid)
{
    if (national != kSeedot && national != kBarboach)
        return unknownSizeText();
    return sizeText(sizeValue(ivs, pid));
}

} // namespace orvelink::derived

#pragma once

#include <QString>

// Values the game derives from the individual values and the personality value without storing
// them: the hidden power, and the size of the two species whose size it records.
namespace orvelink::derived {

struct Ivs
{
    int hp = 0, attack = 0, defense = 0, speed = 0, spAttack = 0, spDefense = 0;
};

struct HiddenPower
{
    int power = 30; // 30-70
    int type = 0;   // index into hiddenPowerTypes()
};

QStringList hiddenPowerTypes(); // "Combat" ... "Ténèbres"
HiddenPower hiddenPower(const Ivs &ivs);
QString hiddenPowerText(const Ivs &ivs); // "70 (Ténèbres)"

inline constexpr int kSeedot = 285;   // "Balignon"
inline constexpr int kBarboach = 339; // "Barloche"
QString unknownSizeText();            // "??,? cm"

quint16 sizeValue(const Ivs &ivs, quint32 pid);
double sizeCentimetres(quint16 value);
QString sizeText(quint16 value); // "43,9 cm"
// The size label for a species: its size, or "??,? cm" for species whose size is not kept.
QString sizeLabel(int national, const Ivs &ivs, quint32 pid);

} // namespace orvelink::derived

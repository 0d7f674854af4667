#pragma once

#include "core/pokemon/PartyRecord.h"

#include <QString>

// Values the game derives from the individual values and the personality value without storing
// them: the hidden power, and the size of the two species whose size it records.
namespace orvelink::derived {

struct HiddenPower
{
    int power = 30; // 30-70
    int type = 0;   // index into hiddenPowerTypes()
};

QStringList hiddenPowerTypes(); // "Combat" ... "Ténèbres"
HiddenPower hiddenPower(const PartyRecord::StatBlock &ivs);
QString hiddenPowerText(const PartyRecord::StatBlock &ivs); // "70 (Ténèbres)"

inline constexpr int kSeedot = 285;   // "Balignon"
inline constexpr int kBarboach = 339; // "Barloche"
QString unknownSizeText();            // "??,? cm"

quint16 sizeValue(const PartyRecord::StatBlock &ivs, quint32 pid);
double sizeCentimetres(quint16 value);
QString sizeText(quint16 value); // "43,9 cm"
// The size label for a species: its size, or "??,? cm" for species whose size is not kept.
QString sizeLabel(int national, const PartyRecord::StatBlock &ivs, quint32 pid);

} // namespace orvelink::derived

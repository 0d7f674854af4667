#pragma once

#include "core/data/Vocabulary.h"
#include "core/pokemon/PartyRecord.h"

#include <QString>
#include <QStringList>

// What the game derives from a Pokémon's record without the editor storing it: the level its
// experience reaches, its six stats, and what each nature does to them.
namespace orvelink::stats {

inline constexpr int kMaxLevel = 100;
inline constexpr int kMaxEvTotal = 510; // the game gives no effort values beyond this total
inline constexpr int kShedinja = 292;   // "Munja": 1 HP at every level

// The smallest experience of a level, from the game's table: 1 at level 1 for every curve. A
// level outside 1-100 is taken as the nearest of the two.
quint32 experienceForLevel(vocab::GrowthRate rate, int level);
// The highest level whose smallest experience the experience reaches: 100 beyond the level-100
// value, 1 for an experience of 0 (below level 1's value, where the game would say 0).
int levelForExperience(vocab::GrowthRate rate, quint32 experience);

// The six stats as the game computes them for a species at a level (limited to 1-100), with
// the record's IVs, EVs and nature, in integer arithmetic as the game does.
PartyRecord::StatBlock computeStats(int national, int level, const PartyRecord::StatBlock &ivs,
                                    const PartyRecord::StatBlock &evs, int nature);
// The level a record's experience reaches on its species' curve, and its stats at that level
// with its IVs, EVs and nature. A species without a National number counts as number 0.
int level(const PartyRecord &record);
PartyRecord::StatBlock computeStats(const PartyRecord &record);

int evTotal(const PartyRecord::StatBlock &evs); // to show against kMaxEvTotal

// The stats a nature raises by a tenth and lowers by a tenth (Attack to Sp. Defence, as
// PartyRecord::Stat numbers them); both -1 for the five neutral natures and for a number
// outside 0-24.
struct NatureEffect
{
    int raised = -1;
    int lowered = -1;
};
NatureEffect natureEffect(int nature);

QString statAbbreviation(int stat); // by PartyRecord::Stat number: "PV", "Atq.", "Déf.", "Vit.", "Atq. Spé", "Déf. Spé"
// A nature's name with its effect: "Modeste (+Atq. Spé, −Atq.)", "Hardi (neutre)". Empty for a
// number outside 0-24.
QString natureWithEffect(int nature);
// vocab::natures() with their effects, in the same order, so a list position is still the
// stored nature.
QStringList naturesWithEffect();

} // namespace orvelink::stats

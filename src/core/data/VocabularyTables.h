#pragma once

#include <array>
#include <cstdint>

// Raw vocabulary tables, in the game's own numbering. Use Vocabulary.h to look things up.
namespace orvelink::tables {

extern const std::array<const char *, 387> kSpeciesNames;
extern const std::array<const char *, 347> kItemNames;
extern const std::array<const char *, 355> kMoveNames;
extern const std::array<const char *, 696> kTrainerNames;
extern const std::array<const char *, 89> kMetLocations;
extern const std::array<const char *, 121> kDecorations;
extern const std::array<const char *, 25> kNatures;
extern const std::array<const char *, 12> kBalls;
extern const std::array<const char *, 8> kPockets;
extern const std::array<const char *, 5> kRibbonCategories;
extern const std::array<const char *, 5> kRibbonRanks;
extern const std::array<const char *, 4> kPpUpChoices;
extern const char *const kGenderThresholds;
extern const char *const kInternalSpecies;

// What the game's species table holds for a species besides its name.
struct SpeciesFacts
{
    std::uint8_t hp, attack, defense, speed, spAttack, spDefense; // base stats, in the game's order
    std::uint8_t growthRate;         // 0 medium fast, 1 erratic, 2 fluctuating, 3 medium slow, 4 fast, 5 slow
    std::uint8_t ability1, ability2; // ability numbers; 0: none
};

extern const std::array<SpeciesFacts, 387> kSpeciesFacts; // by National number
extern const std::array<const char *, 78> kAbilityNames;  // by the game's ability number, 0: none

} // namespace orvelink::tables

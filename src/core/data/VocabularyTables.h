#pragma once

#include <array>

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

} // namespace orvelink::tables

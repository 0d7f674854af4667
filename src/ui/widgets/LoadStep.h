#pragma once

namespace orvelink {

// The load of all pages, step by step, in the order it runs. Steps up to PokemonSlot run with
// the loaded flag false, so a handler that a shown value starts writes nothing; from
// BagPocketSlots on the flag is true, because those steps are produced by handlers that write
// back what they have just shown.
enum class LoadStep {
    TrainerType = 1,  // Personnage: character type and its picture
    TrainerIds,       // Personnage: ID, then secret ID
    TrainerMoney,     // Personnage: money
    TrainerClock,     // Personnage: game clock hours, then minutes
    TrainerPlayTime,  // Personnage: play time hours, then minutes
    TrainerName,      // Personnage: trainer name
    ProgressFlags,    // Extras and Extras (2): badges and menus
    BagPocket,        // Inventaire: the pocket selector on its first entry
    CasinoCoins,      // Extras: casino coins
    PokedexMode,      // Pokédex: national mode
    PokedexLists,     // Pokédex: seen and caught lists
    ExtrasCounters,   // Extras: Safari, soot, link and trade counters
    IslandSwitches,   // Extras (2): Latios/Latias, then Southern Island
    TowerStreaks,     // Extras: Battle Tower streaks
    DefeatedTrainers, // Dresseurs: the defeated trainers
    FlyDestinations,  // Extras: fly destinations
    Decorations,      // Extras (2): the owned decorations
    PokemonSlot,      // Pokémon: the page filled for party slot 1
    Loaded,           // the loaded flag becomes true
    BagPocketSlots,   // Inventaire: the selected pocket's slots
    MirageIsland,     // Extras (2): the Mirage Island check box, without its edit action
    FeebasTiles,      // Barpau: the identifier and its tiles
    FrontPage,        // the page "Personnage" in front
    PokemonDerived,   // Pokémon: hidden power, then size
};

inline constexpr LoadStep kFirstLoadStep = LoadStep::TrainerType;
inline constexpr LoadStep kLastLoadStep = LoadStep::PokemonDerived;

} // namespace orvelink

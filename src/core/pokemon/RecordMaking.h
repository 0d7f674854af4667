#pragma once

#include "core/pokemon/PartyRecord.h"
#include "core/pokemon/Personality.h"

#include <QByteArray>
#include <QChar>
#include <QList>

namespace orvelink {
class GameState;
}

// Records as the game itself makes them: a new Pokémon (CreateBoxMon), an egg (CreateEgg) and a
// hatched one, with the species facts they take (names by language, base friendship, egg
// cycles, level-up learnsets).
namespace orvelink::making {

inline constexpr int kPokeBall = 4;            // the origins' ball of a Poké Ball
inline constexpr int kHatchedFriendship = 120; // what the game gives a Pokémon that hatches

// What the game the state comes from puts in the records it makes: its language and version,
// and the player as original trainer.
struct Origin
{
    quint8 language = 2; // the record's language byte: 1 Japanese, 2 English, 3 French, 4 Italian, 5 German, 7 Spanish
    int game = 0;        // the origins' game: 1 Sapphire, 2 Ruby, 0 when the title is neither
    quint32 otId = 0;    // trainer ID low, secret ID high
    QByteArray otName;   // the player's name as stored, PartyRecord::kOtNameLength bytes
    int otGender = 0;
};
// From the cartridge header the state holds and the player's fields. Throws FieldError.
Origin originOf(const GameState &state);
// The record's language byte of a cartridge's language letter (E, J, F, D, I, S); English for others.
quint8 languageOfLetter(char letter);

// The species' name as the game of a language stores it (kNicknameLength bytes, 0xFF after the
// name); all 0xFF outside 1-386. Italian and Spanish games use the English names.
QByteArray speciesName(int national, quint8 language);
int baseFriendship(int national); // 0 outside 1-386
int eggCycles(int national);      // 0 outside 1-386

// The moves a species knows when the game makes it at a level (GiveBoxMonInitialMoveset): each
// move of its learnset up to that level in turn, one it knows skipped, the first forgotten when
// four are known. At most four, in the record's order.
QList<int> initialMoves(int national, int level);

// A new Pokémon of a species (1-386) at a level (1-100) as CreateBoxMon makes it: the player as
// original trainer, the game's language and version, the species' name, a Poké Ball, met at
// that level and location, the species' base friendship and the experience of the level, its
// initial moves with their PP, a random personality value and random IVs (an Unown with a
// letter asked for gets a value of that letter). The party part is left to the party's rules.
PartyRecord newPokemon(int national, int level, int metLocation, const Origin &origin,
                       const personality::RandomSource &random, QChar unownLetter = {});

// Ticks or unticks the egg flag as the game lays or hatches an egg. An egg (CreateEgg) is named
// "タマゴ" in the Japanese set with the Japanese language, met at level 0 in a Poké Ball, its
// friendship the species' egg cycles. A hatched one (the game's hatching) takes the species'
// name and the language of the game, the friendship of a hatched Pokémon and its full PP. A
// record already so flagged only has its two flags made to agree.
void setEgg(PartyRecord &record, bool egg, quint8 gameLanguage);

} // namespace orvelink::making

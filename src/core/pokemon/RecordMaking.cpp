/*
 * Makes records from the species tables, a random source and the player's identity, and turns a
 * record into an egg or back. originOf takes the trainer and game from a state, and newPokemon
 * copies that identity into each record it makes. There the personality value is drawn first and
 * the six IVs after it from the same source, so a repeatable source gives a repeatable record.
 * setEgg reuses the name and friendship lookups, and rewrites fields only when the egg flag really
 * changes.
 */
#include "core/pokemon/RecordMaking.h"

#include "core/data/PokemonTables.h"
#include "core/data/Vocabulary.h"
#include "core/data/VocabularyTables.h"
#include "core/pokemon/MovePp.h"
#include "core/pokemon/Stats.h"
#include "core/state/Fields.h"
#include "core/state/GameState.h"
#include "core/state/StateContainer.h"
#include "core/state/StateFile.h"

namespace orvelink::making {

namespace {

constexpr int kTitleLength = 15; // the title and the game code before the language letter
// "タマゴ" in the Japanese set: the nickname of every egg until it hatches.
constexpr char kEggNickname[] = "\x60\x6F\x8B";

// Guards the lookups into tables indexed by National number. Zero is refused too, because setEgg
// passes it for a record that has no National number.
bool validSpecies(int national)
{
    return national > 0 && national < vocab::kSpeciesCount;
}

quint32 random32(const personality::RandomSource &random)
{
    // As the game's Random32: two 16-bit draws, the second one high.
    const quint32 low = random(0x10000);
    // The shift binds tighter than the OR, so draws of 0x1234 then 0xABCD give 0xABCD1234. Taking
    // the low half in its own statement fixes the order of the two draws, which a single
    // expression would leave open.
    return low | random(0x10000) << 16;
}

} // namespace

quint8 languageOfLetter(char letter)
{
    switch (letter) {
    case 'J':
        return 1;
    case 'F':
        return 3;
    case 'I':
        return 4;
    case 'D':
        return 5;
    case 'S':
        return 7;
    default:
        return 2;
    }
}

Origin originOf(const GameState &state)
{
    const QByteArray header = state.bytes().mid(statefile::layout::kHeaderOffset, statefile::layout::kHeaderSize);
    Origin origin;
    // The language letter sits just after the title and game code. The size test comes first
    // because at() needs a valid index; a header of 15 bytes or fewer counts as English.
    origin.language = languageOfLetter(header.size() > kTitleLength ? header.at(kTitleLength) : 'E');
    switch (statefile::gameOfTitle(header.left(kTitleLength))) {
    case statefile::Game::Sapphire:
        origin.game = 1;
        break;
    case statefile::Game::Ruby:
        origin.game = 2;
        break;
    case statefile::Game::Unknown:
        origin.game = 0;
        break;
    }
    // Trainer ID 0x3039 with secret ID 0x0001 gives 0x00013039.
    origin.otId = state.value(fields::TrainerId) | state.value(fields::SecretId) << 16;
    origin.otName = state.bytes(fields::PlayerName).left(PartyRecord::kOtNameLength);
    // The origins keep one bit of the gender.
    origin.otGender = int(state.value(fields::PlayerGender) & 1);
    return origin;
}

QByteArray speciesName(int national, quint8 language)
{
    if (!validSpecies(national))
        return QByteArray(PartyRecord::kNicknameLength, char(gametext::kEnd));
    const auto &names = language == 1   ? tables::kSpeciesNameJapanese
                        : language == 3 ? tables::kSpeciesNameFrench
                        : language == 5 ? tables::kSpeciesNameGerman
                                        : tables::kSpeciesNameEnglish;
    const tables::SpeciesName &name = names[std::size_t(national)];
    // Copies the entry at its full fixed size, so the padding after a short name comes along with
    // it.
    return QByteArray(reinterpret_cast<const char *>(name.data()), int(name.size()));
}

int baseFriendship(int national)
{
    return validSpecies(national) ? tables::kSpeciesRaising[std::size_t(national)].friendship : 0;
}

int eggCycles(int national)
{
    return validSpecies(national) ? tables::kSpeciesRaising[std::size_t(national)].eggCycles : 0;
}

QList<int> initialMoves(int national, int level)
{
    QList<int> moves;
    if (!validSpecies(national))
        return moves;
    // The learnsets lie end to end in one array, and a species' moves stop where the next one's
    // start. The start table therefore needs one entry beyond the last species.
    const std::size_t first = tables::kLearnsetStart[std::size_t(national)];
    const std::size_t end = tables::kLearnsetStart[std::size_t(national) + 1];
    for (std::size_t k = first; k < end; ++k) {
        const int entry = tables::kLearnsetEntries[k];
        // An entry packs the level above bit 8 and the move in the low nine bits: 0x0E21 is move
        // 33 at level 7. Stopping at the first level that is too high relies on each learnset
        // being sorted by level.
        if ((entry >> 9) > level)
            break;
        const int move = entry & 0x1FF;
        if (moves.contains(move))
            continue;
        // With A, B, C, D known, learning E leaves B, C, D, E. Only the current four are compared
        // for duplicates, so a forgotten move can come back from a later entry.
        if (moves.size() == PartyRecord::kMoveCount)
            moves.removeFirst();
        moves.append(move);
    }
    return moves;
}

PartyRecord newPokemon(int national, int level, int metLocation, const Origin &origin,
                       const personality::RandomSource &random, QChar unownLetter)
{
    PartyRecord record;
    quint32 pid = random32(random);
    if (national == personality::kUnown && !unownLetter.isNull() && personality::unownLetter(pid) != unownLetter) {
        // Drawn again for the letter, with the nature and shininess the first draw gave.
        personality::Request request;
        // The threshold stays at its genderless default, so the search puts no condition on
        // gender.
        request.otId = origin.otId;
        request.nature = personality::nature(pid);
        request.species = national;
        request.shiny = personality::isShiny(pid, origin.otId);
        request.letter = unownLetter;
        // When the search finds nothing the first draw is kept, and the Pokémon is still made,
        // with the letter that draw gives.
        pid = personality::search(request, random).value_or(pid);
    }
    record.setPersonality(pid);
    record.setOtId(origin.otId);
    record.setNickname(speciesName(national, origin.language));
    record.setLanguage(origin.language);
    record.setOtName(origin.otName);
    record.setNational(national);
    record.setExperience(stats::experienceForLevel(vocab::growthRate(national), level));
    record.setFriendship(quint8(baseFriendship(national)));
    record.setMetLocation(quint8(metLocation));
    record.setMetLevel(level);
    record.setMetGame(origin.game);
    record.setBall(kPokeBall);
    record.setOtGender(origin.otGender);
    // The bound is exclusive, so each IV falls between 0 and 31.
    for (int stat = 0; stat < 6; ++stat)
        record.setIv(PartyRecord::Stat(stat), int(random(32)));
    // The second ability, for a species that has one, follows the personality value.
    if (validSpecies(national) && tables::kSpeciesFacts[std::size_t(national)].ability2 != 0)
        record.setAltAbility((pid & 1) != 0);
    const QList<int> moves = initialMoves(national, level);
    for (int place = 0; place < moves.size(); ++place)
        movepp::learn(record, place, moves.at(place));
    return record;
}

void setEgg(PartyRecord &record, bool egg, quint8 gameLanguage)
{
    const bool was = record.isEgg();
    record.setEgg(egg);
    // Ticking an egg that is already one must stop here: going on would reset its friendship,
    // which holds egg cycles, to the species' full count. The old flag is read before the write
    // for this comparison.
    if (was == egg)
        return;
    const int national = record.national().value_or(0);
    if (egg) {
        record.setNickname(QByteArray(kEggNickname));
        record.setLanguage(gametext::kLanguageJapanese);
        record.setMetLevel(0);
        record.setBall(kPokeBall);
        record.setFriendship(quint8(eggCycles(national)));
        return;
    }
    // Hatching leaves the met level and ball as they are, so a Pokémon turned into an egg and back
    // keeps met level 0 and the Poké Ball.
    record.setNickname(speciesName(national, gameLanguage));
    record.setLanguage(gameLanguage);
    record.setFriendship(quint8(kHatchedFriendship));
    movepp::restorePp(record);
}

} // namespace orvelink::making

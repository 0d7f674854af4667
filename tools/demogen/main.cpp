// Writes a demonstration state file: a French Ruby game in mid-adventure, with a trainer, a
// party of six, filled pockets, badges, Pokédex entries, decorations, defeated trainers and a
// Feebas identifier, so that a newcomer can try every page at once; with a second name, the same
// game as its battery save.
//   orvelink_demogen <output.sgm> [output.sav]
#include "core/data/Vocabulary.h"
#include "core/pokemon/PartyRecord.h"
#include "core/pokemon/PcStorage.h"
#include "core/state/BatterySave.h"
#include "core/state/GameState.h"
#include "core/state/GameText.h"
#include "core/state/StateFile.h"
#include "core/world/Bag.h"
#include "core/world/Decorations.h"
#include "core/world/DefeatedTrainers.h"
#include "core/world/FeebasTiles.h"
#include "core/world/Pokedex.h"
#include "core/world/Progress.h"
#include "core/world/TrainerInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstdio>
#include <stdexcept>
#include <vector>

using namespace orvelink;

namespace {

// Size of the emulator's snapshot of a Ruby game.
constexpr int kStateSize = 740000;
constexpr char kLanguage = 'F';

constexpr quint16 kTrainerId = 24816;
constexpr quint16 kSecretId = 51966;
const QString kTrainerName = QStringLiteral("LUCIE");

[[noreturn]] void fail(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

int item(const char *name)
{
    const auto number = vocab::itemNumber(QString::fromUtf8(name));
    if (!number)
        fail(QStringLiteral("unknown item %1").arg(QString::fromUtf8(name)));
    return *number;
}

int move(const char *name)
{
    const auto number = vocab::moveNumber(QString::fromUtf8(name));
    if (!number)
        fail(QStringLiteral("unknown move %1").arg(QString::fromUtf8(name)));
    return *number;
}

int decoration(const char *name)
{
    const int code = static_cast<int>(vocab::decorations().indexOf(QString::fromUtf8(name)));
    if (code < 0)
        fail(QStringLiteral("unknown decoration %1").arg(QString::fromUtf8(name)));
    return code;
}

// ---- The snapshot around the game data --------------------------------------------------

// A real snapshot is not mostly zeros: the emulator's video and sound memory follow the game
// data. Tile-like rows with a little noise compress about as well as the real thing.
void fillEmulatorMemory(QByteArray &state)
{
    quint32 seed = 0x2468ACE1U;
    for (int offset = 280000; offset < state.size(); ++offset) {
        seed = seed * 1664525U + 1013904223U;
        const int row = (offset / 32) % 97;
        const int column = offset % 32;
        char value = static_cast<char>((row * 7 + column * 3) & 0x3F);
        if ((seed >> 28) == 0)
            value = static_cast<char>(seed >> 20);
        state[offset] = value;
    }
}

// ---- Party --------------------------------------------------------------------------------

struct Member
{
    int national;
    const char *nickname;
    quint32 pid;
    int level;
    quint32 experience;
    const char *heldItem; // nullptr for none
    std::array<const char *, 4> moves;
    std::array<int, 4> pp;
    std::array<int, 4> ppUps; // PP Ups used on each move, 0-3
    int friendship;
    std::array<int, 6> ivs;     // HP, Attack, Defense, Speed, Sp. Attack, Sp. Defense
    std::array<int, 6> effort;  // same order
    std::array<int, 6> contest; // Cool, Beauty, Cute, Smart, Tough, Feel
    int metLocation;
    int metLevel;
    int ball;                 // ball list position + 1 (4 is the Poké Ball)
    std::array<int, 5> ranks; // contest ribbon ranks: Cool, Beauty, Cute, Smart, Tough
    std::vector<int> ribbons; // single ribbons held: 0 champion, 1 winning, 2 victory, 3 artist...
    int pokerus;
};

// Personality values are chosen to show the editor's features: the Unown's gives the letter
// "O" and the Spinda's scatters its spots; the others vary order and nature.
const std::array<Member, 6> kParty = {{
    {257,
     "Flamby",
     0x6A3C01D8,
     42,
     74088,
     "Charbon",
     {"Pied Brûleur", "Double-Pied", "Poing de Feu", "Aéropiqué"},
     {10, 30, 15, 20},
     {0, 1, 0, 0},
     220,
     {28, 31, 19, 25, 22, 17},
     {40, 180, 12, 200, 20, 58},
     {45, 10, 0, 20, 60, 30},
     16,
     5,
     4,
     {2, 0, 0, 0, 0},
     {0},
     0},
    {201,
     "Oeil",
     0x50A4C70E,
     25,
     15625,
     nullptr,
     {"Puis. Cachée", "", "", ""},
     {15, 0, 0, 0},
     {0, 0, 0, 0},
     70,
     {14, 9, 22, 30, 27, 11},
     {0, 0, 0, 12, 30, 0},
     {0, 0, 0, 0, 0, 0},
     36,
     24,
     5,
     {0, 0, 0, 0, 0},
     {},
     0},
    {327,
     "Vertigo",
     0x4B1F93C6,
     28,
     21952,
     "Baie Oran",
     {"Charge", "Ultimapoing", "Danse-Folle", "Brouhaha"},
     {35, 10, 20, 10},
     {0, 0, 1, 0},
     150,
     {20, 16, 18, 24, 12, 26},
     {30, 20, 0, 40, 0, 10},
     {20, 30, 80, 10, 5, 40},
     25,
     13,
     4,
     {0, 0, 1, 0, 0},
     {},
     0},
    {350,
     "Ondine",
     0x90C7E15B,
     38,
     54872,
     "Restes",
     {"Surf", "Laser-Glace", "Hydrocanon", "Soin"},
     {15, 10, 20, 5},
     {1, 1, 1, 1},
     255,
     {31, 8, 27, 21, 29, 30},
     {120, 0, 60, 10, 80, 160},
     {40, 255, 90, 60, 20, 110},
     30,
     20,
     4,
     {1, 4, 2, 0, 0},
     {0, 3},
     0},
    {25,
     "Pikou",
     0x13572468,
     30,
     27000,
     "Ballelumière",
     {"Tonnerre", "Vive Attaque", "Cage-Eclair", "Queue de Fer"},
     {15, 30, 20, 15},
     {0, 0, 0, 0},
     180,
     {12, 25, 10, 31, 20, 14},
     {0, 40, 0, 160, 60, 0},
     {30, 20, 70, 10, 10, 20},
     17,
     6,
     3,
     {0, 0, 0, 0, 0},
     {},
     0x14},
    {282,
     "Gardie",
     0xC3D2E1F0,
     36,
     46656,
     "Cuillertordu",
     {"Psyko", "Hypnose", "Reflet", "Rayon Signal"},
     {10, 20, 10, 15},
     {1, 0, 0, 0},
     200,
     {25, 12, 20, 26, 31, 28},
     {0, 0, 30, 80, 200, 40},
     {60, 80, 90, 120, 10, 70},
     24,
     15,
     10,
     {0, 0, 0, 0, 0},
     {1},
     0},
}};

void writeMember(GameState &state, storage::Place place, const Member &m)
{
    using Stat = PartyRecord::Stat;
    using Condition = PartyRecord::Condition;
    PartyRecord record = storage::read(state, place);
    record.setPersonality(m.pid);
    record.setOtId(quint32(kSecretId) << 16 | kTrainerId);
    record.setNickname(gametext::encode(QString::fromUtf8(m.nickname), PartyRecord::kNicknameLength));
    record.setLanguage(3); // French, as the game keeps it
    record.setHasSpecies(true);
    record.setOtName(gametext::encode(kTrainerName, PartyRecord::kOtNameLength));

    record.setSpecies(quint16(vocab::nationalToInternal(m.national)));
    record.setHeldItem(m.heldItem ? quint16(item(m.heldItem)) : 0);
    record.setExperience(m.experience);
    record.setFriendship(quint8(m.friendship));
    for (int i = 0; i < PartyRecord::kMoveCount; ++i) {
        const size_t at = size_t(i);
        record.setMove(i, *m.moves[at] ? quint16(move(m.moves[at])) : 0);
        record.setPp(i, quint8(m.pp[at]));
        record.setPpBonus(i, m.ppUps[at]);
    }
    const Stat stats[] = {Stat::Hp, Stat::Attack, Stat::Defense, Stat::Speed, Stat::SpAttack, Stat::SpDefense};
    const Condition conditions[] = {Condition::Cool,  Condition::Beauty, Condition::Cute,
                                    Condition::Smart, Condition::Tough,  Condition::Sheen};
    for (size_t i = 0; i < 6; ++i) {
        record.setIv(stats[i], m.ivs[i]);
        record.setEv(stats[i], quint8(m.effort[i]));
        record.setCondition(conditions[i], quint8(m.contest[i]));
    }
    for (size_t i = 0; i < m.ranks.size(); ++i)
        record.setContestRank(conditions[i], m.ranks[i]);
    for (int ribbon : m.ribbons)
        record.setRibbon(ribbon, true);
    record.setPokerus(quint8(m.pokerus));
    record.setMetLocation(quint8(m.metLocation));
    record.setMetLevel(m.metLevel);
    record.setBall(m.ball); // first ability, not an egg
    record.setMetGame(2);   // caught in this Ruby game

    // The party part after the boxed record: status, level, HP and stats as the game shows them.
    const int hp = 20 + m.level * 3;
    QByteArray party(PartyRecord::kPartyPartSize, '\0');
    const auto put16 = [&party](int at, int value) {
        party[at] = char(value & 0xFF);
        party[at + 1] = char(value >> 8);
    };
    party[4] = char(m.level);
    put16(6, hp);
    put16(8, hp);
    for (int stat = 0; stat < 5; ++stat)
        put16(10 + 2 * stat, 10 + m.level * 2 + stat * 3);
    record.setPartyPart(party);
    storage::write(state, place, record); // a box keeps the first 80 bytes
}

// ---- The rest of the game ---------------------------------------------------------------

// Fills the first rows of a bag page, in the page list's order.
void writeSlots(GameState &state, int page, const std::vector<std::pair<int, int>> &rows)
{
    const bag::Pocket pocket(state, page);
    int row = 1;
    for (const auto &[code, quantity] : rows) {
        pocket.setItem(row, code);
        pocket.setQuantity(row, quantity);
        ++row;
    }
}

void writeGame(GameState &state)
{
    // Trainer.
    state.setText(fields::PlayerName, kTrainerName);
    state.setValue(fields::PlayerGender, 1); // a girl
    state.setValue(fields::TrainerId, kTrainerId);
    state.setValue(fields::SecretId, kSecretId);
    state.setValue(fields::Money, 48210);
    state.setValue(fields::ClockHours, quint32(trainer::clockHoursStored(14)));     // the clock shows 14 h...
    state.setValue(fields::ClockMinutes, quint32(trainer::clockMinutesStored(35))); // ... 35 min
    state.setValue(fields::PlayHours, 47);
    state.setValue(fields::PlayMinutes, 12);

    // Bag pockets, each a list without gaps.
    writeSlots(state, 0,
               {{item("Potion"), 6},
                {item("Super Potion"), 4},
                {item("Antidote"), 3},
                {item("Réveil"), 2},
                {item("Rappel"), 5},
                {item("Eau Fraîche"), 3},
                {item("Corde Sortie"), 2},
                {item("Pépite"), 1}});
    writeSlots(state, 1,
               {{item("Vélo Course"), 1}, {item("Canne"), 1}, {item("Super Canne"), 1}, {item("Boîte PoKéBLOCKs"), 1}});
    writeSlots(state, 3,
               {{item("Poké Ball"), 12}, {item("Super Ball"), 8}, {item("Filet Ball"), 3}, {item("Chrono Ball"), 2}});
    writeSlots(state, 4,
               {{item("CT03: Vibraqua"), 1},
                {item("CT09: Balle Graine"), 1},
                {item("CT28: Tunnel"), 1},
                {item("CT39: Tomberoche"), 1},
                {item("CS01: Coupe"), 1},
                {item("CS03: Surf"), 1}});
    writeSlots(state, 2,
               {{item("Baie Oran"), 7}, {item("Baie Ceriz"), 3}, {item("Baie Pêcha"), 4}, {item("Baie Mepo"), 2}});
    writeSlots(state, 7, {{item("Potion"), 1}, {item("Total Soin"), 2}, {item("Super Bonbon"), 1}});

    // Pokédex: the first Hoenn encounters, a few species from elsewhere and the party.
    const std::vector<int> seen = {252, 253, 255, 256, 257, 258, 261, 263, 264, 265, 266, 267, 270, 271, 273,
                                   276, 278, 280, 281, 282, 285, 287, 290, 293, 296, 300, 304, 307, 309, 311,
                                   312, 318, 320, 322, 327, 339, 349, 350, 41,  42,  72,  25,  201};
    const std::vector<int> caught = {255, 256, 257, 261, 263, 265, 270, 276, 280, 281,
                                     282, 293, 300, 304, 311, 327, 349, 350, 25,  201};
    pokedex::Species seenSpecies, caughtSpecies;
    for (const int national : seen)
        seenSpecies.set(std::size_t(national - 1));
    for (const int national : caught)
        caughtSpecies.set(std::size_t(national - 1));
    pokedex::write(state, seenSpecies, caughtSpecies);

    // Progress: five badges, the three menus, four fly destinations besides the home town.
    progress::writeMenus(state, true, true, true);
    progress::writeBadges(state, {true, true, true, true, true, false, false, false});
    for (const int destination : {8, 9, 10, 11, 12})
        progress::writeFlyDestination(state, destination, true);
    using progress::Counter;
    progress::writeCounter(state, Counter::CasinoCoins, 850);
    progress::writeCounter(state, Counter::Soot, 124);
    progress::writeCounter(state, Counter::LinkWins, 3);
    progress::writeCounter(state, Counter::LinkLosses, 1);
    progress::writeCounter(state, Counter::Trades, 5);
    progress::writeCounter(state, Counter::TowerLv50Previous, 4);
    progress::writeCounter(state, Counter::TowerLv50Record, 12);
    progress::writeCounter(state, Counter::TowerLv100Previous, 0);
    progress::writeCounter(state, Counter::TowerLv100Record, 3);
    // Southern Island not yet open, though the other four game flags of its byte are set (the
    // League flight among them); every flag of the roamer's byte set, so Latios/Latias is not
    // yet reachable.
    progress::writeSouthIsland(state, false);
    for (int flag = 0x854; flag <= 0x857; ++flag)
        state.setFlag(fields::gameFlag(flag), true);
    for (int flag = 0xC8; flag <= 0xCF; ++flag)
        state.setFlag(fields::gameFlag(flag), true);
    state.setValue(fields::MirageValue, 0x7E51); // Mirage Island: matches no party member, so hidden

    // Secret base decorations, a few per group.
    const std::vector<std::pair<int, const char *>> decorations = {
        {1, "Bureau Pokémon"},    {11, "Chaise Pokémon"},   {21, "Plante Tropic"},
        {22, "Jolies Fleurs"},    {31, "Ballon Rouge"},     {32, "TV"},
        {61, "Tapis Surf"},       {62, "Tapis Brillant"},   {91, "Poster Pika"},
        {101, "Poupée Pikachu"},  {102, "Poupée Skitty"},   {103, "Poupée Azurill"},
        {141, "Coussin Pikachu"}, {142, "Coussin Spirale"},
    };
    for (const auto &[slot, name] : decorations)
        decorations::writeSlot(state, slot, decoration(name));

    // Defeated trainers: every third entry of the table's start, each on its own (entries that
    // share a name are not all set).
    QByteArray defeated = state.bytes(fields::DefeatedTrainers);
    for (int j = 1; j < 120; j += 3) {
        if (vocab::trainerName(j).isEmpty())
            continue;
        defeated[j / 8] = char(quint8(defeated[j / 8]) | defeated::flagMask(j));
    }
    state.setBytes(fields::DefeatedTrainers, defeated);

    feebas::writeIdentifier(state, 23100);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <output.sgm> [output.sav]\n", argv[0]);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    try {
        QByteArray layout(kStateSize, '\0');
        layout[0] = 9; // VBA-M's save-game version 9, little-endian
        layout.replace(4, 15, QByteArrayLiteral("POKEMON RUBYAXV"));
        layout[19] = kLanguage;
        fillEmulatorMemory(layout);

        GameState state;
        state.reset(layout, kLanguage);
        for (size_t slot = 0; slot < kParty.size(); ++slot)
            writeMember(state, storage::Place::party(int(slot)), kParty[slot]);
        // The boxes named and papered as a new game leaves them.
        for (int b = 0; b < fields::kBoxCount; ++b) {
            state.setText(fields::boxName(b), QStringLiteral("BOÎTE %1").arg(b + 1));
            state.setValue(fields::boxWallpaper(b), quint32(b % 4));
        }
        // A few Pokémon in the first box, so the boxes page has something to show and move.
        const std::array<std::pair<int, const char *>, 4> boxed = {
            {{1, "Zarbi"}, {4, "Pika"}, {2, "Taches"}, {0, "Braise"}}};
        for (size_t k = 0; k < boxed.size(); ++k) {
            Member member = kParty[size_t(boxed[k].first)];
            member.nickname = boxed[k].second;
            member.pid ^= 0x00010000U * quint32(k + 1); // another Pokémon of the species
            writeMember(state, storage::Place::inBox(0, int(k) * 7), member);
        }
        writeGame(state);

        const auto writeOut = [](const QString &name, const QByteArray &bytes) {
            QDir().mkpath(QFileInfo(name).absolutePath());
            QFile out(name);
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size() ||
                !out.flush())
                fail(QStringLiteral("cannot write %1").arg(name));
        };
        writeOut(output, statefile::deflateBytes(state.bytes()));
        if (argc == 3) {
            // A cartridge saved once: the game in its first slot, the rest of the flash erased.
            QByteArray flash(statefile::battery::kFlashSize, '\xFF');
            statefile::battery::Loaded never;
            never.slot = 1;
            never.counter = 0xFFFFFFFF; // so that the game's first save (counter 0) lands in slot 0
            never.letter = kLanguage;
            if (!statefile::battery::write(flash, never, state.bytes()))
                fail(QStringLiteral("cannot make the battery save"));
            writeOut(QString::fromLocal8Bit(argv[2]), flash);
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}

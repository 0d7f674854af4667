// Records as the game makes them: a new Pokémon, an egg laid and hatched, the egg and Bad Egg
// flags of the header. Every expected byte is written out by hand from the game's layout and the
// decompilation's tables (learnsets, base stats, friendship, egg cycles, names).
#include "core/pokemon/RecordMaking.h"
#include "core/pokemon/PcStorage.h"
#include "core/state/GameState.h"
#include "support/StateFixture.h"
#include "support/StateOffsets.h"

#include <QTest>

using namespace orvelink;

namespace {

// Offsets in the plain record (PartyRecord::plain(): data in growth, attacks, EVs, misc order).
constexpr int kFlags = 19;
constexpr int kFriendship = 41;
constexpr int kMoves = 44;
constexpr int kPp = 52;
constexpr int kPpUps = 40;
constexpr int kMetLocation = 69;
constexpr int kOrigins = 70;
constexpr int kIvWord = 72;

int number(const QByteArray &bytes, int at, int width)
{
    int value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | quint8(bytes.at(at + i));
    return value;
}

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Draws the listed values in turn, then 0.
personality::RandomSource scripted(QList<quint32> values)
{
    auto left = std::make_shared<QList<quint32>>(std::move(values));
    return [left](quint32 bound) { return left->isEmpty() ? 0u : left->takeFirst() % bound; };
}

// Personality 0 (Hardy, neutral), then IVs HP 31, Attack 0, Defence 10, Speed 20, Sp. Attack 5,
// Sp. Defence 15.
personality::RandomSource fixedDraws()
{
    return scripted({0, 0, 31, 0, 10, 20, 5, 15});
}

making::Origin frenchRuby()
{
    making::Origin origin;
    origin.language = 3;
    origin.game = 2;
    origin.otId = 0x00070102;              // TID 258, SID 7
    origin.otName = hex("cdd5d7dcd5ffff"); // "Sacha"
    origin.otGender = 1;
    return origin;
}

// A Pikachu (internal 25) with personality 0 and OT ID 0, its data plain.
PartyRecord pikachu()
{
    PartyRecord record;
    record.setNational(25);
    record.setLanguage(3);
    record.setNickname(hex("cac3c5bbbdc2cf")); // PIKACHU
    record.setFriendship(70);
    return record;
}

} // namespace

class RecordMakingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Three species at three levels: the last four moves of the learnset up to the level, each
    // with its base PP, and the party part with the stats of the game's formula.
    void newPokemonAsTheGameMakesIt_data()
    {
        QTest::addColumn<int>("national");
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<QList<int>>("pp");
        QTest::addColumn<int>("experience");
        QTest::addColumn<QList<int>>("stats"); // HP, Attack, Defence, Speed, Sp. Attack, Sp. Defence
        QTest::addColumn<QByteArray>("nickname");

        // Bulbasaur 45/49/49/45/65/65, medium slow: Tackle and Growl by level 5.
        QTest::newRow("Bulbasaur 5") << 1 << 5 << QList<int>{33, 45} << QList<int>{35, 40} << 135
                                     << QList<int>{21, 9, 10, 10, 11, 12} << hex("bccfc6bcc3d4bbccccbf");
        // Pikachu 35/55/30/90/50/40, medium fast: ThunderShock, Growl, Tail Whip, Thunder Wave,
        // then Quick Attack (6), Double Team (15) and Slam (20) push the first ones out.
        QTest::newRow("Pikachu 20") << 25 << 20 << QList<int>{86, 98, 104, 21} << QList<int>{20, 30, 15, 20} << 8000
                                    << QList<int>{50, 27, 19, 45, 26, 24} << hex("cac3c5bbbdc2cfffffff");
        // Mudkip 50/70/50/40/50/50, medium slow: the learnset's last four; "GOBOU" in French.
        QTest::newRow("Mudkip 100") << 258 << 100 << QList<int>{250, 182, 56, 283} << QList<int>{15, 10, 5, 5}
                                    << 1059860 << QList<int>{241, 145, 115, 105, 110, 120}
                                    << hex("c1c9bcc9cfffffffffff");
    }
    void newPokemonAsTheGameMakesIt()
    {
        QFETCH(int, national);
        QFETCH(int, level);
        QFETCH(QList<int>, moves);
        QFETCH(QList<int>, pp);
        QFETCH(int, experience);
        QFETCH(QList<int>, stats);
        QFETCH(QByteArray, nickname);

        const PartyRecord made = making::newPokemon(national, level, 12, frenchRuby(), fixedDraws());
        GameState state;
        StateFixture().load(state);
        QCOMPARE(storage::put(state, storage::Place::party(0), made), storage::Place::party(0));
        const QByteArray stored = storage::read(state, storage::Place::party(0)).plain();

        QCOMPARE(stored.left(4), hex("00000000"));             // personality
        QCOMPARE(stored.mid(4, 4), hex("02010700"));           // OT ID
        QCOMPARE(stored.mid(8, 10).toHex(), nickname.toHex()); // the species' French name
        QCOMPARE(int(stored.at(18)), 3);                       // French
        QCOMPARE(int(stored.at(kFlags)), 0x02);                // has a species, no egg, whole
        QCOMPARE(stored.mid(20, 7), hex("cdd5d7dcd5ffff"));    // the player
        QCOMPARE(number(stored, 36, 4), experience);
        QCOMPARE(int(stored.at(kFriendship)), 70);
        QCOMPARE(int(stored.at(kPpUps)), 0);
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(number(stored, kMoves + 2 * k, 2), k < moves.size() ? moves[k] : 0);
            QCOMPARE(int(quint8(stored.at(kPp + k))), k < pp.size() ? pp[k] : 0);
        }
        QCOMPARE(int(stored.at(kMetLocation)), 12);
        // Met at the level in Ruby (2), a Poké Ball (4), the player a girl.
        QCOMPARE(number(stored, kOrigins, 2), level | 2 << 7 | 4 << 11 | 1 << 15);
        QCOMPARE(number(stored, kIvWord, 4), 31 | 0 << 5 | 10 << 10 | 20 << 15 | 5 << 20 | 15 << 25);
        QCOMPARE(number(stored, 28, 2), int(storage::read(state, storage::Place::party(0)).dataChecksum()));
        // The party part: no status, the level, no mail, HP full, then the six stats.
        QCOMPARE(int(stored.at(84)), level);
        QCOMPARE(quint8(stored.at(85)), quint8(0xFF));
        QCOMPARE(number(stored, 86, 2), stats[0]);
        for (int k = 0; k < 6; ++k)
            QCOMPARE(number(stored, 88 + 2 * k, 2), stats[k]);
    }

    // A species that learns a move again skips it; one with two abilities takes the second by
    // the personality value's lowest bit; each language stores its own name.
    void learnsetsNamesAndAbilities_data()
    {
        QTest::addColumn<int>("national");
        QTest::addColumn<int>("level");
        QTest::addColumn<quint32>("personality");
        QTest::addColumn<int>("language");
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<bool>("altAbility");
        QTest::addColumn<QByteArray>("nickname");
        // Ivysaur: Tackle, Growl, Leech Seed at 1, Growl again at 4 (skipped).
        QTest::newRow("Ivysaur 4, Japanese")
            << 2 << 4 << 0x00000001u << 1 << QList<int>{33, 45, 73} << false << hex("6c5c885f53ffffffffff");
        // Pikachu has one ability: the bit stays 0 whatever the value.
        QTest::newRow("Pikachu 1, German")
            << 25 << 1 << 0x00010001u << 5 << QList<int>{84, 45} << false << hex("cac3c5bbbdc2cfffffff");
        // Farfetch'd (Keen Eye, Inner Focus): the second for an odd value; Italian uses the
        // English names.
        QTest::newRow("Farfetch'd 6, English")
            << 83 << 6 << 0x00000003u << 2 << QList<int>{64, 28} << true << hex("c0bbccc0bfcebdc2b4be");
        QTest::newRow("Farfetch'd, even value")
            << 83 << 6 << 0x00020000u << 4 << QList<int>{64, 28} << false << hex("c0bbccc0bfcebdc2b4be");
        QTest::newRow("Mr. Mime, French")
            << 122 << 1 << 0u << 3 << QList<int>{112} << false << hex("c7ad00c7c3c7bfffffff");
    }
    void learnsetsNamesAndAbilities()
    {
        QFETCH(int, national);
        QFETCH(int, level);
        QFETCH(quint32, personality);
        QFETCH(int, language);
        QFETCH(QList<int>, moves);
        QFETCH(bool, altAbility);
        QFETCH(QByteArray, nickname);
        making::Origin origin = frenchRuby();
        origin.language = quint8(language);
        const PartyRecord made =
            making::newPokemon(national, level, 0, origin, scripted({personality & 0xFFFF, personality >> 16}));
        QCOMPARE(made.personality(), personality);
        QCOMPARE(made.nickname().toHex(), nickname.toHex());
        QCOMPARE(int(made.language()), language);
        QList<int> known;
        for (int k = 0; k < 4 && made.move(k) != 0; ++k)
            known.append(made.move(k));
        QCOMPARE(known, moves);
        QCOMPARE(made.altAbility(), altAbility);
    }

    // The origin of a state: the cartridge's language and version, the player as trainer.
    void originComesFromTheState()
    {
        StateFixture fixture(QByteArrayLiteral("POKEMON SAPPAXP"), 'D');
        fixture.put(4 + 15, QByteArrayLiteral("D"));
        fixture.put(offsets::kPlayerName, hex("bbbcbdffffffffff"));
        fixture.putByte(offsets::kPlayerGender, 1);
        fixture.putNumber(offsets::kTrainerId, 2, 0x1234).putNumber(offsets::kTrainerId + 2, 2, 0xBEEF);
        GameState state;
        fixture.load(state);
        const making::Origin origin = making::originOf(state);
        QCOMPARE(int(origin.language), 5);
        QCOMPARE(origin.game, 1);
        QCOMPARE(origin.otId, 0xBEEF1234u);
        QCOMPARE(origin.otName, hex("bbbcbdffffffff"));
        QCOMPARE(origin.otGender, 1);
    }

    // The egg box: ticked, the record becomes an egg as CreateEgg makes one; unticked, it hatches
    // in the game's language. The header's egg bit (19 bit 2) always follows the data's.
    void eggsAreLaidAndHatchedAsTheGameDoes_data()
    {
        QTest::addColumn<bool>("startsEgg");
        QTest::addColumn<bool>("egg");
        QTest::addColumn<int>("gameLanguage");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QByteArray>("nickname");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("friendship");
        QTest::addColumn<int>("origins"); // met level, game, ball, OT gender
        // Pikachu: 10 egg cycles. タマゴ is 60 6F 8B in the Japanese set.
        QTest::newRow("laid") << false << true << 3 << 0x06 << hex("606f8bffffffffffffff") << 1 << 10
                              << (2 << 7 | 4 << 11);
        QTest::newRow("hatched in a French game")
            << true << false << 3 << 0x02 << hex("cac3c5bbbdc2cfffffff") << 3 << 120 << (2 << 7 | 4 << 11);
        QTest::newRow("hatched in a Japanese game")
            << true << false << 1 << 0x02 << hex("9c56618553ffffffffff") << 1 << 120 << (2 << 7 | 4 << 11);
        // Already what it is asked to be: only the header's bit is set right.
        QTest::newRow("egg stays egg") << true << true << 3 << 0x06 << hex("606f8bffffffffffffff") << 1 << 10
                                       << (2 << 7 | 4 << 11);
    }
    void eggsAreLaidAndHatchedAsTheGameDoes()
    {
        QFETCH(bool, startsEgg);
        QFETCH(bool, egg);
        QFETCH(int, gameLanguage);
        QFETCH(int, flags);
        QFETCH(QByteArray, nickname);
        QFETCH(int, language);
        QFETCH(int, friendship);
        QFETCH(int, origins);

        PartyRecord record = pikachu();
        record.setMetLevel(12);
        record.setMetGame(2);
        record.setBall(2);
        record.setMove(0, 84); // ThunderShock, 30 PP, 1 PP Up: 36 at most
        record.setPpBonus(0, 1);
        record.setPp(0, 3);
        if (startsEgg) {
            making::setEgg(record, true, 3);
            // A header without its copy of the flag, as older editors left it.
            QByteArray plain = record.plain();
            plain[kFlags] = char(0x02);
            record = PartyRecord::fromPlain(plain);
        }
        making::setEgg(record, egg, quint8(gameLanguage));
        const QByteArray stored = record.plain();
        QCOMPARE(int(stored.at(kFlags)), flags);
        QCOMPARE(bool(number(stored, kIvWord, 4) >> 30 & 1), egg);
        QCOMPARE(stored.mid(8, 10).toHex(), nickname.toHex());
        QCOMPARE(int(stored.at(18)), language);
        QCOMPARE(int(stored.at(kFriendship)), friendship);
        QCOMPARE(number(stored, kOrigins, 2), origins);
        // Hatching restores the PP, as the game does; laying keeps them.
        QCOMPARE(int(stored.at(kPp)), egg ? 3 : 36);
        QCOMPARE(number(stored, 28, 2), int(record.dataChecksum()));
    }

    // The game sets the header's Bad Egg bit (19 bit 0) on a record whose checksum fails; a record
    // whose checksum is made whole again is no Bad Egg. A new key alone repairs nothing.
    void badEggFlagClearsWhenTheRecordIsWhole_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("whole");
        QTest::newRow("friendship") << "friendship" << 0x02 << true;
        QTest::newRow("move") << "move" << 0x02 << true;
        QTest::newRow("personality only") << "personality" << 0x03 << false;
        QTest::newRow("nickname only") << "nickname" << 0x03 << false;
    }
    void badEggFlagClearsWhenTheRecordIsWhole()
    {
        QFETCH(QString, edit);
        QFETCH(int, flags);
        QFETCH(bool, whole);
        QByteArray plain = pikachu().plain();
        plain[kFlags] = char(0x03);
        plain[28] = char(0xAD); // a checksum that fails
        PartyRecord record = PartyRecord::fromPlain(plain);
        if (edit == QLatin1String("friendship"))
            record.setFriendship(71);
        else if (edit == QLatin1String("move"))
            record.setMove(0, 33);
        else if (edit == QLatin1String("personality"))
            record.setPersonality(5);
        else
            record.setNickname(hex("bbff"));
        const QByteArray stored = PartyRecord::decode(record.encode()).plain();
        QCOMPARE(int(stored.at(kFlags)), flags);
        QCOMPARE(number(stored, 28, 2) == int(record.dataChecksum()), whole);
    }

    // An egg's OT name is in the set of the cartridge that holds it; a hatched Pokémon's in its
    // language's.
    void eggTrainerNameIsInTheCartridgeSet()
    {
        PartyRecord record = pikachu();
        making::setEgg(record, true, 2);
        QCOMPARE(record.otNameCharset(gametext::Charset::Japanese), gametext::Charset::Japanese);
        QCOMPARE(record.otNameCharset(gametext::Charset::Western), gametext::Charset::Western);
        making::setEgg(record, false, 1);
        QCOMPARE(record.otNameCharset(gametext::Charset::Western), gametext::Charset::Japanese);
    }
};

QTEST_MAIN(RecordMakingTest)
#include "RecordMakingTest.moc"

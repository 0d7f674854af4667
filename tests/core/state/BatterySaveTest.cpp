// The game's own battery save: every form opens into the editor's layout, the game and language
// come from the player's own Pokémon, a save writes what the game reads and nothing else, and
// what is no Ruby or Sapphire save is refused with what it is.
#include "core/data/Language.h"
#include "core/state/Fields.h"
#include "core/state/RetroArchFixture.h"
#include "core/state/Session.h"
#include "core/state/StateContainer.h"
#include "support/BatterySaveBuilder.h"
#include "support/StateFixture.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace orvelink;
using Builder = BatterySaveBuilder;
namespace ra = retroarchfixture;

namespace {

constexpr qint64 kMoney = 188835; // SaveBlock1 + 0x490 in the layout
constexpr qint64 kSector = Builder::kSector;
constexpr quint32 kPlayer = 0x0002D431; // TID 0xD431, SID 2
constexpr int kSapphire = 1;
constexpr int kRuby = 2;
constexpr int kJapanese = 1, kEnglish = 2, kFrench = 3, kGerman = 5, kSpanish = 7;

// A Pokémon caught by trainer otId in game, holding language.
QByteArray pokemon(int game, int language, quint32 otId = kPlayer, quint32 pid = 0x9A3C1057)
{
    return ra::partyRecord(pid, otId, 277, ra::origins(game), static_cast<quint8>(language));
}

quint32 le(const QByteArray &bytes, qint64 at, int width)
{
    return static_cast<quint32>(ra::readLe(bytes, at, width));
}

// A French Sapphire game saved twice: slot 0 holds the older save (counter 6, money 1000), slot
// 1 the newer one (counter 7, money 654321, sections turned by 4), each block with bytes of its
// own at both ends.
Builder twoSaves()
{
    Builder builder;
    builder.setTrainerId(kPlayer).setParty({pokemon(kSapphire, kFrench), pokemon(kSapphire, kFrench, kPlayer, 7)});
    builder.saveBlock2[0x0E] = 0x2A;   // playTimeHours
    builder.saveBlock2[0x88F] = 0x5B;  // the block's last byte
    builder.saveBlock1[0x3ABF] = 0x6C; // idem
    builder.storage[0] = 3;            // currentBox
    builder.storage[0x83CF] = 0x7D;
    builder.setBoxRecord(2, 5, pokemon(kSapphire, kFrench, kPlayer, 99));
    builder.setMoney(1000).writeSlot(0, 6, 3);
    builder.setMoney(654321).writeSlot(1, 7, 4);
    return builder;
}

QString refusal(const QString &reason, const QString &path)
{
    return QStringLiteral("Sauvegarde invalide\u00A0!\n%1\u00A0: rien n'a été chargé.\n\nFichier\u00A0: %2")
        .arg(reason, path);
}

} // namespace

class BatterySaveTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString write(const QString &name, const QByteArray &file) const
    {
        const QString path = m_dir.filePath(name);
        StateFixture::writeFile(path, file);
        return path;
    }

private Q_SLOTS:
    // Every form a player has opens by its bytes, whatever its name: the newer slot's blocks where
    // the running game keeps them, the party with its count, a header, and nothing else.
    void formsOpen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<quint32>("money");
        const Builder saves = twoSaves();
        QTest::newRow("VBA-M's .sav") << "Pokemon Ruby.sav" << saves.file() << 654321u;
        QTest::newRow("mGBA's, with its clock") << "Pokemon Ruby.sav" << saves.withClock() << 654321u;
        QTest::newRow("RetroArch's .srm") << "Pokemon - Ruby.SRM" << saves.file() << 654321u;
        QTest::newRow("64 KiB, one slot") << "ruby.sav" << saves.half() << 1000u;
        QTest::newRow("renamed .sgm") << "ruby.sgm" << saves.file() << 654321u;
        QTest::newRow("named like a RetroArch state") << "ruby.state1" << saves.withClock() << 654321u;
        QTest::newRow("no extension") << "7C9E6679" << saves.file() << 654321u;

        // The first bytes are the game's data: here SaveBlock2, whose name reads as a gzip magic,
        // then as mGBA's.
        for (const auto &[row, start] : {std::pair{"starting like a gzip member", QByteArray("\x1F\x8B\x08\x00", 4)},
                                         std::pair{"starting like an mGBA state", QByteArray("\x07\x00\x00\x01", 4)}}) {
            Builder builder = twoSaves();
            builder.saveBlock2.replace(0, 4, start);
            builder.setMoney(1000).writeSlot(0, 6, 0);
            builder.setMoney(654321).writeSlot(1, 7, 4);
            QTest::newRow(row) << "ruby.sav" << builder.file() << 654321u;
        }
        // Where the other games keep a game code, Ruby and Sapphire keep the player's Battle Tower
        // record: two words, then their sum 0x00030100 + 0xC6C8BBC3 at 0xA8 + 160.
        Builder tower = twoSaves();
        tower.saveBlock2.replace(0xA8, 8, ra::le(0x00030100, 4) + ra::le(0xC6C8BBC3, 4));
        tower.saveBlock2.replace(0x148, 4, ra::le(0xC6CBBCC3, 4));
        tower.setMoney(654321).writeSlot(1, 7, 4);
        QTest::newRow("a Battle Tower record") << "ruby.sav" << tower.file() << 654321u;
    }
    void formsOpen()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, file);
        QFETCH(quint32, money);
        const QString path = write(name, file);
        const statefile::OpenedState opened = statefile::openState(path);
        QVERIFY2(opened.result.ok, qPrintable(opened.result.message));
        QCOMPARE(opened.container.form(), statefile::StateContainer::Form::Battery);
        QCOMPARE(opened.container.emulator(), statefile::Emulator::Battery);
        QVERIFY(!opened.container.keeps(Region::Safari) && opened.container.keeps(Region::PartyCount));
        QVERIFY(opened.knownLanguage);
        QCOMPARE(opened.partyBase, 17743);

        QByteArray layout = opened.layout;
        QCOMPARE(layout.size(), 296415);
        QCOMPARE(layout.mid(4, 16), QByteArray("POKEMON SAPPAXPF"));
        QCOMPARE(le(layout, kMoney, 4), money);
        const Builder::Slot loaded = Builder::readSlot(file, money == 1000 ? 0 : 1);
        QVERIFY(loaded.valid);
        QVERIFY(layout.mid(Builder::kSaveBlock2InLayout, 0x890) == loaded.saveBlock2);
        QVERIFY(layout.mid(Builder::kSaveBlock1InLayout, 0x3AC0) == loaded.saveBlock1);
        QVERIFY(layout.mid(Builder::kStorageInLayout, 0x83D0) == loaded.storage);
        QCOMPARE(layout.at(17743 - 16), '\x02');                              // gPlayerPartyCount
        QVERIFY(layout.mid(17743, 600) == loaded.saveBlock1.mid(0x238, 600)); // gPlayerParty
        // Everything else is zero.
        for (const auto &[at, size] : {std::pair<qint64, qint64>{4, 16},
                                       {Builder::kSaveBlock2InLayout, 0x890},
                                       {Builder::kSaveBlock1InLayout, 0x3AC0},
                                       {Builder::kStorageInLayout, 0x83D0},
                                       {17743 - 16, 1},
                                       {17743, 600}})
            layout.replace(at, size, QByteArray(size, '\0'));
        QVERIFY(layout == QByteArray(296415, '\0'));
    }

    // The game and language are those of the player's own Pokémon (their TID and SID are the
    // player's), the most frequent first; none: Ruby, English. The party lies where that
    // language's game keeps it, and goes back into SaveBlock1 from there.
    void gameAndLanguageComeFromThePlayersPokemon_data()
    {
        QTest::addColumn<QList<QByteArray>>("party");
        QTest::addColumn<QByteArray>("boxed"); // box 13, slot 29
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<int>("partyBase");
        QTest::newRow("no Pokémon") << QList<QByteArray>{} << QByteArray() << QByteArray("POKEMON RUBYAXVE") << 17727;
        QTest::newRow("French Sapphire in the party") << QList<QByteArray>{pokemon(kSapphire, kFrench)} << QByteArray()
                                                      << QByteArray("POKEMON SAPPAXPF") << 17743;
        QTest::newRow("Japanese Ruby in a box only")
            << QList<QByteArray>{} << pokemon(kRuby, kJapanese) << QByteArray("POKEMON RUBYAXVJ") << 17519;
        QTest::newRow("a traded Pokémon does not count")
            << QList<QByteArray>{pokemon(kSapphire, kGerman, 0x12345678)} << pokemon(kRuby, kSpanish)
            << QByteArray("POKEMON RUBYAXVS") << 17743;
        QTest::newRow("nor another trainer with the same TID")
            << QList<QByteArray>{pokemon(kSapphire, kGerman, 0x0003D431)} << QByteArray()
            << QByteArray("POKEMON RUBYAXVE") << 17727;
        QTest::newRow("the most frequent")
            << QList<QByteArray>{pokemon(kRuby, kGerman), pokemon(kSapphire, kEnglish, kPlayer, 5)}
            << pokemon(kSapphire, kEnglish, kPlayer, 6) << QByteArray("POKEMON SAPPAXPE") << 17727;
    }
    void gameAndLanguageComeFromThePlayersPokemon()
    {
        QFETCH(QList<QByteArray>, party);
        QFETCH(QByteArray, boxed);
        QFETCH(QByteArray, header);
        QFETCH(int, partyBase);
        Builder builder;
        builder.setTrainerId(kPlayer).setParty(party);
        if (!boxed.isEmpty())
            builder.setBoxRecord(13, 29, boxed);
        builder.writeSlot(0, 2);
        const QString path = write(QStringLiteral("identity.sav"), builder.file());
        const statefile::OpenedState opened = statefile::openState(path);
        QVERIFY2(opened.result.ok, qPrintable(opened.result.message));
        QCOMPARE(opened.layout.mid(4, 16), header);
        QCOMPARE(opened.partyBase, partyBase);
        QCOMPARE(opened.knownLanguage, header.endsWith('J') == false);
        QCOMPARE(opened.layout.at(partyBase - 16), char(party.size()));
        QVERIFY(opened.layout.mid(partyBase, 600) == builder.saveBlock1.mid(0x238, 600));

        // Written back from the same place: a new level for the first Pokémon, a second one.
        QByteArray edited = opened.layout;
        edited[partyBase + 84] = 55;
        edited[partyBase - 16] = char(party.size() + 1);
        QByteArray saved;
        QVERIFY(opened.container.save(edited, saved).ok);
        const Builder::Slot written = Builder::readSlot(saved, 1);
        QVERIFY(written.valid);
        QCOMPARE(written.saveBlock1.at(0x234), char(party.size() + 1));
        QCOMPARE(written.saveBlock1.at(0x238 + 84), char(55));
    }

    // A save changes the edited bytes and nothing else: the other slot holds the blocks with the
    // edits, the party back in SaveBlock1; reopened, the file gives the edited layout again.
    void roundTripChangesOnlyTheEditedBytes()
    {
        const Builder saves = twoSaves();
        const QString path = write(QStringLiteral("round.sav"), saves.withClock());
        const statefile::OpenedState opened = statefile::openState(path);
        QVERIFY2(opened.result.ok, qPrintable(opened.result.message));
        QByteArray edited = opened.layout;
        edited.replace(kMoney, 3, StateFixture::byteList({0x40, 0xE2, 0x01})); // 123456
        edited[Builder::kSaveBlock2InLayout + 0x0E] = 0x63;                    // play hours
        edited[Builder::kStorageInLayout + 0x8344] = '\xBB';                   // box 1's name
        edited[17743 + 100 + 84] = 42;                                         // second Pokémon's level
        edited[17743 - 16] = 1;                                                // one Pokémon left
        QByteArray saved;
        QVERIFY(opened.container.save(edited, saved).ok);

        Builder expected = twoSaves();
        expected.saveBlock1.replace(0x490, 4, StateFixture::byteList({0x40, 0xE2, 0x01, 0x00}));
        expected.saveBlock2[0x0E] = 0x63;
        expected.storage[0x8344] = '\xBB';
        expected.saveBlock1[0x238 + 100 + 84] = 42;
        expected.saveBlock1[0x234] = 1;
        const Builder::Slot written = Builder::readSlot(saved, 0);
        QVERIFY(written.valid);
        QCOMPARE(written.counter, 8u);
        QVERIFY(written.saveBlock2 == expected.saveBlock2);
        QVERIFY(written.saveBlock1 == expected.saveBlock1);
        QVERIFY(written.storage == expected.storage);
        QVERIFY(saved.mid(14 * kSector) == saves.withClock().mid(14 * kSector)); // the loaded slot and beyond

        const QString again = write(QStringLiteral("again.sav"), saved);
        const statefile::OpenedState reopened = statefile::openState(again);
        QVERIFY2(reopened.result.ok, qPrintable(reopened.result.message));
        // SaveBlock1's copy of the party is the saved one now, as the running game's after a save.
        edited.replace(Builder::kSaveBlock1InLayout + 0x234, 4, written.saveBlock1.mid(0x234, 4));
        edited.replace(Builder::kSaveBlock1InLayout + 0x238, 600, edited.mid(17743, 600));
        QVERIFY(reopened.layout == edited);
    }

    // What the game reads after a save: both slots pass its checks, the new one with the next
    // counter and the rotation turned one sector further (a 64 KiB file: its slot in place, of the
    // same size), the loaded slot, the Hall of Fame, sectors 30-31 and the clock as they were.
    void saveDamagesNothingTheGameReads_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("written");     // the slot the save writes
        QTest::addColumn<quint32>("counter"); // its counter
        QTest::addColumn<int>("first");       // the sector of that slot that holds SaveBlock2
        // SaveBlock2 holds two words: 0x12345678 + 0x9ABCDEF0 = 0xACF13568, whose halves add up
        // to the checksum 0xE259.
        Builder builder;
        builder.saveBlock2.replace(0, 8, ra::le(0x12345678, 4) + ra::le(0x9ABCDEF0, 4));
        builder.writeSlot(0, 10, 13).writeSlot(1, 9, 12);
        QTest::newRow("128 KiB") << builder.file() << 1 << 11u << 0;
        QTest::newRow("with mGBA's clock") << builder.withClock() << 1 << 11u << 0;
        // The game reads the slot its counter's parity names: sectors 0-13 keep even counters.
        QTest::newRow("64 KiB") << builder.half() << 0 << 12u << 13;
    }
    void saveDamagesNothingTheGameReads()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, written);
        QFETCH(quint32, counter);
        QFETCH(int, first);
        statefile::StateContainer container;
        QByteArray layout;
        QVERIFY(statefile::StateContainer::open(file, container, layout).ok);
        QByteArray saved;
        QVERIFY(container.save(layout, saved).ok);
        QCOMPARE(saved.size(), file.size());

        const Builder::Slot slot = Builder::readSlot(saved, written);
        QVERIFY(slot.valid);
        QCOMPARE(slot.counter, counter);
        QCOMPARE(slot.ids.indexOf(0), first);
        const char *saveBlock2 = saved.constData() + (14 * written + first) * kSector;
        QCOMPARE(qFromLittleEndian<quint16>(saveBlock2 + 0xFF6), quint16(0xE259));
        QCOMPARE(saved.mid((14 * written + first) * kSector + 0x890, 0xFF4 - 0x890), QByteArray(0xFF4 - 0x890, '\0'));
        const bool half = file.size() == 0x10000;
        if (!half) {
            QVERIFY(Builder::readSlot(saved, 1 - written).valid);
            QVERIFY(saved.mid((1 - written) * 14 * kSector, 14 * kSector) ==
                    file.mid((1 - written) * 14 * kSector, 14 * kSector));
        }
        const qint64 kept = (half ? 14 : 28) * kSector; // what follows the slots
        QVERIFY(saved.mid(kept) == file.mid(kept));
    }

    // The game loads the valid slot with the larger counter, 0 being newer than 0xFFFFFFFF; its
    // next save goes to the other slot with the counter after it.
    void slotChoiceFollowsTheGame_data()
    {
        QTest::addColumn<quint32>("counter0"); // slot 0: money 1000
        QTest::addColumn<quint32>("counter1"); // slot 1: money 2000
        QTest::addColumn<QString>("damaged");  // "0", "1": that slot fails its checks; "erased": slot 0 never written
        QTest::addColumn<quint32>("money");
        QTest::addColumn<quint32>("next"); // the counter the save writes into the other slot
        QTest::newRow("slot 1 newer") << 4u << 5u << "" << 2000u << 6u;
        QTest::newRow("slot 0 newer") << 8u << 7u << "" << 1000u << 9u;
        QTest::newRow("0 after 0xFFFFFFFF") << 0u << 0xFFFFFFFFu << "" << 1000u << 1u;
        QTest::newRow("0xFFFFFFFF after 0xFFFFFFFE") << 0xFFFFFFFEu << 0xFFFFFFFFu << "" << 2000u << 0u;
        QTest::newRow("the newer slot damaged") << 10u << 11u << "1" << 1000u << 11u;
        QTest::newRow("slot 0 never written") << 0u << 1u << "erased" << 2000u << 2u;
        // A counter the game would not have written in that slot: the next one of the other
        // slot's parity, so that the game reads what was saved.
        QTest::newRow("a counter at odds with its slot") << 0u << 12u << "erased" << 2000u << 14u;
        // 0xFFFFFFFF in sectors 0-13 names slot 1, whose own counter the save must follow.
        QTest::newRow("a counter at odds in the other slot") << 0xFFFFFFFFu << 13u << "" << 2000u << 14u;
    }
    void slotChoiceFollowsTheGame()
    {
        QFETCH(quint32, counter0);
        QFETCH(quint32, counter1);
        QFETCH(QString, damaged);
        QFETCH(quint32, money);
        QFETCH(quint32, next);
        Builder builder;
        if (damaged != QLatin1String("erased"))
            builder.setMoney(1000).writeSlot(0, counter0, 5);
        builder.setMoney(2000).writeSlot(1, counter1, 6);
        QByteArray file = builder.file();
        if (damaged == QLatin1String("0") || damaged == QLatin1String("1")) // a byte of SaveBlock1's data
            file[(14 * damaged.toInt() + 8) * kSector + 17] ^= 1;
        statefile::StateContainer container;
        QByteArray layout;
        const statefile::Result result = statefile::StateContainer::open(file, container, layout);
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(le(layout, kMoney, 4), money);

        QByteArray saved;
        QVERIFY(container.save(layout, saved).ok);
        const int other = money == 1000 ? 1 : 0;
        const Builder::Slot written = Builder::readSlot(saved, other);
        QVERIFY(written.valid);
        QCOMPARE(written.counter, next);
        QVERIFY(saved.mid((1 - other) * 14 * kSector, 14 * kSector) ==
                file.mid((1 - other) * 14 * kSector, 14 * kSector));
    }

    // Each refusal says what the file is, and nothing is loaded.
    void refusalsSayWhatTheFileIs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        const QString otherGame =
            QStringLiteral("Ce fichier est une sauvegarde de %1, que cet éditeur n'ouvre pas (Pokémon Rubis et Saphir "
                           "seulement)");
        const QString damaged = QStringLiteral(
            "Les deux copies de cette sauvegarde du jeu sont endommagées (le jeu lui-même ne pourrait pas la charger)");
        // Emerald's blocks pass Ruby's sizes here (nothing beyond them): its key tells it.
        QTest::newRow("Emerald") << "emeraude.sav" << Builder(Builder::Game::Emerald).writeSlot(0, 3).file()
                                 << otherGame.arg(QStringLiteral("Pokémon Émeraude"));
        Builder fireRed(Builder::Game::FireRedLeafGreen);
        fireRed.saveBlock2.replace(0xF20, 4, ra::le(0x7E57AB1E, 4)); // its key, beyond Ruby's SaveBlock2
        QTest::newRow("FireRed") << "rouge feu.sav" << fireRed.writeSlot(1, 3).withClock()
                                 << otherGame.arg(QStringLiteral("Pokémon Rouge Feu / Vert Feuille"));

        QByteArray bothDamaged = twoSaves().file();
        bothDamaged[3 * kSector + 0x100] ^= 0x40;        // slot 0: a byte of data
        bothDamaged[(14 + 9) * kSector + 0xFFC] ^= 0x01; // slot 1: one sector's counter
        QTest::newRow("both copies damaged") << "ruby.sav" << bothDamaged << damaged;
        QByteArray twice = twoSaves().file();
        twice.replace(0, kSector, twice.mid(kSector, kSector)); // slot 0: a section in two sectors
        twice.replace(14 * kSector + 0xFF8, 1, "\x26");         // slot 1: a signature
        QTest::newRow("a section twice, a signature wrong") << "ruby.srm" << twice << damaged;
        QByteArray half = twoSaves().half();
        half[0x10] ^= 1;
        QTest::newRow("64 KiB, its copy damaged")
            << "ruby.sav" << half
            << "L'unique copie de cette sauvegarde du jeu est endommagée (le jeu lui-même ne pourrait pas la charger)";

        const QString empty =
            QStringLiteral("Cette sauvegarde du jeu est vide\u00A0: la partie n'y a encore jamais été sauvegardée");
        QTest::newRow("never saved, erased") << "ruby.sav" << QByteArray(0x20000, '\xFF') << empty;
        QTest::newRow("never saved, zeros, with a clock")
            << "ruby.sav" << QByteArray(0x20000, '\0') + QByteArray(16, '\x01') << empty;
        QTest::newRow("other size") << "ruby.sav" << ra::pattern(100000, 5)
                                    << "Ce fichier n'est pas une sauvegarde du jeu\u00A0: il fait 100\u202F000 octets, "
                                       "une sauvegarde de Pokémon "
                                       "Rubis ou Saphir en fait 131\u202F072 (131\u202F088 avec l'horloge de mGBA, "
                                       "65\u202F536 pour une seule copie)";
        QTest::newRow("another game's flash")
            << "ruby.srm" << ra::pattern(0x20000, 9)
            << "Ce fichier n'est pas une sauvegarde de Pokémon Rubis ou Saphir\u00A0: aucun de ses secteurs ne porte "
               "la signature du jeu";
    }
    void refusalsSayWhatTheFileIs()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        const QString path = write(name, file);
        const statefile::OpenedState opened = statefile::openState(path);
        QVERIFY(!opened.result.ok);
        QCOMPARE(opened.result.message, refusal(reason, path));
        QVERIFY(opened.layout.isEmpty());
        QCOMPARE(StateFixture::readFile(path), file);
    }

    // Sizes are grouped as the chosen language writes numbers (French is covered by the rows above).
    void refusalGroupsSizesInEnglish()
    {
        language::setCurrent(language::Language::English);
        const auto restore = qScopeGuard([] { language::setCurrent(language::Language::French); });
        const statefile::OpenedState opened =
            statefile::openState(write(QStringLiteral("ruby.sav"), ra::pattern(100000, 5)));
        QVERIFY2(opened.result.message.contains(QStringLiteral("100,000 octets, une sauvegarde de Pokémon Rubis ou "
                                                               "Saphir en fait 131,072 (131,088 avec l'horloge de "
                                                               "mGBA, 65,536 pour une seule copie)")),
                 qPrintable(opened.result.message));
    }

    // The session learns which slot a save wrote only once the file is written: a failed save
    // leaves the next one writing the other slot, and a second save writes the other slot again.
    void secondSaveWritesTheOtherSlotAgain()
    {
        QTemporaryDir work;
        Session session(work.path());
        QVERIFY(session.claimWorkFile().isEmpty());
        const QByteArray original = twoSaves().file();
        const QString path = write(QStringLiteral("session.sav"), original);
        QVERIFY(session.open(path).result.ok);
        const auto refuseBackup = [](const QString &) { return false; };

        session.state().setValue(fields::Money, 4242);
        const QString blocked = write(QStringLiteral("not a folder"), "x") + QStringLiteral("/ruby.sav");
        QVERIFY(!session.save(blocked, refuseBackup, {}, true).ok);
        QVERIFY(session.save(path, refuseBackup).ok);
        const QByteArray first = StateFixture::readFile(path);
        const Builder::Slot firstSlot = Builder::readSlot(first, 0);
        QVERIFY(firstSlot.valid);
        QCOMPARE(firstSlot.counter, 8u);
        QCOMPARE(le(firstSlot.saveBlock1, 0x490, 4), 4242u);
        QVERIFY(first.mid(14 * kSector) == original.mid(14 * kSector));

        session.state().setValue(fields::Money, 5353);
        QVERIFY(session.save(path, refuseBackup).ok);
        const QByteArray second = StateFixture::readFile(path);
        const Builder::Slot secondSlot = Builder::readSlot(second, 1);
        QVERIFY(secondSlot.valid);
        QCOMPARE(secondSlot.counter, 9u);
        QCOMPARE(le(secondSlot.saveBlock1, 0x490, 4), 5353u);
        QVERIFY(second.left(14 * kSector) == first.left(14 * kSector));
        QCOMPARE(StateFixture::readFile(path + QStringLiteral(".bak")), original);
    }
};

QTEST_MAIN(BatterySaveTest)
#include "BatterySaveTest.moc"

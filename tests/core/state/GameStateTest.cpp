// The state in memory: where each declared field lies in the layout (offsets written out by hand
// from the layout, not from the field table), which bits a write changes, and what it announces.
#include "core/state/GameState.h"
#include "core/state/FieldError.h"
#include "support/StateFixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace orvelink;

Q_DECLARE_METATYPE(orvelink::Field)

namespace {

QString messageOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const FieldError &error) {
        return error.message();
    }
    return QStringLiteral("no error");
}

// Where two states of the same size first differ, for a readable failure.
QString firstDifference(const QByteArray &actual, const QByteArray &expected)
{
    for (qsizetype i = 0; i < qMin(actual.size(), expected.size()); ++i) {
        if (actual[i] != expected[i])
            return QStringLiteral("offset %1: %2 instead of %3")
                .arg(i)
                .arg(quint8(actual[i]), 2, 16, QLatin1Char('0'))
                .arg(quint8(expected[i]), 2, 16, QLatin1Char('0'));
    }
    return actual.size() == expected.size() ? QString() : QStringLiteral("sizes differ");
}

} // namespace

class GameStateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every bit of the field set in a zeroed state: exactly these bytes change.
    void fieldsLieWhereTheLayoutHoldsThem_data()
    {
        QTest::addColumn<Field>("field");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<QByteArray>("covered"); // the field's bytes with all its bits set

        const auto row = [](const char *name, const Field &field, qint64 offset, const char *hex) {
            QTest::newRow(name) << field << offset << QByteArray::fromHex(hex);
        };
        const auto ones = [](int width) { return QByteArray(width, '\xFF').toHex(); };
        using namespace fields;

        // The player and the clock.
        row("PlayerName", PlayerName, 185475, ones(7));
        row("PlayerGender", PlayerGender, 185483, "ff");
        row("TrainerId", TrainerId, 185485, "ffff");
        row("SecretId", SecretId, 185487, "ffff");
        row("PlayHours", PlayHours, 185489, "ffff");
        row("PlayMinutes", PlayMinutes, 185491, "ff");
        row("ClockHours", ClockHours, 185629, "ff");
        row("ClockMinutes", ClockMinutes, 185630, "ff");
        // The Pokédex.
        row("DexNationalMagic", DexNationalMagic, 185501, "ff");
        row("DexOwned", DexOwned, 185515, ones(49));
        row("DexSeen", DexSeen, 185567, ones(49));
        row("DexSeen2", DexSeen2, 190027, ones(49));
        row("DexSeen3", DexSeen3, 202655, ones(49));
        row("DexNationalFlag", DexNationalFlag, 192569, "40");
        row("DexNationalVar", DexNationalVar, 192735, "ffff");
        // Money and items: row 1 of each bag page lies 4 bytes after its base.
        row("Money", Money, 188835, "ffffff");
        row("CasinoCoins", CasinoCoins, 188839, "ffff");
        row("itemSlot normal items", itemSlot(0, 0), 189043, "ffffffff");
        row("itemSlot key items", itemSlot(1, 0), 189123, "ffffffff");
        row("itemSlot berries", itemSlot(2, 0), 189523, "ffffffff");
        row("itemSlot balls", itemSlot(3, 0), 189203, "ffffffff");
        row("itemSlot last ball", itemSlot(3, 15), 189263, "ffffffff");
        row("itemSlot TMs", itemSlot(4, 0), 189267, "ffffffff");
        row("itemSlot TMs (2)", itemSlot(5, 0), 189347, "ffffffff");
        row("itemSlot TMs (3)", itemSlot(6, 0), 189427, "ffffffff");
        row("itemSlot PC", itemSlot(7, 0), 188843, "ffffffff");
        row("itemCode", itemCode(0, 1), 189047, "ffff");
        row("itemQuantity", itemQuantity(0, 1), 189049, "ffff");
        // Progress flags: the menus and badges share the word at 192563.
        row("PokemonMenu", PokemonMenu, 192563, "01");
        row("PokedexMenu", PokedexMenu, 192563, "02");
        row("PokenavMenu", PokenavMenu, 192563, "04");
        row("StartMenus", StartMenus, 192563, "07");
        row("badge 1", badge(0), 192563, "80");
        row("badge 2", badge(1), 192564, "01");
        row("badge 8", badge(7), 192564, "40");
        row("Badges", Badges, 192563, "807f");
        row("fly 8 Bourg-En-Vol", flyDestination(8), 192564, "80");
        row("fly 9", flyDestination(9), 192565, "80");
        row("fly 12", flyDestination(12), 192565, "10");
        row("fly 16", flyDestination(16), 192565, "01");
        row("fly 18", flyDestination(18), 192566, "40");
        row("fly 24", flyDestination(24), 192566, "01");
        row("fly 25", flyDestination(25), 192567, "80");
        row("LeagueFlight", LeagueFlight, 192573, "10");
        row("SouthernIsland", SouthernIsland, 192573, "0f");
        row("LatiMet", LatiMet, 192332, "40");
        row("MirageValue", MirageValue, 192667, "ffff");
        row("DefeatedTrainers", DefeatedTrainers, 192467, ones(87));
        // Counters.
        row("SafariBalls", SafariBalls, 265703, "ff");
        row("SafariSteps", SafariSteps, 265705, "ffff");
        row("Soot", Soot, 192739, "ffff");
        row("Trades", Trades, 193191, "ffff");
        row("LinkWins", LinkWins, 193199, "ffff");
        row("LinkLosses", LinkLosses, 193203, "ffff");
        row("TowerLv50Record", TowerLv50Record, 186851, "ffff");
        row("TowerLv100Record", TowerLv100Record, 186853, "ffff");
        row("TowerLv50Previous", TowerLv50Previous, 186871, "ffff");
        row("TowerLv100Previous", TowerLv100Previous, 186873, "ffff");
        // Decorations, Feebas, special ribbons.
        row("decoration 1", decoration(1), 197555, "ff");
        row("decoration 150", decoration(150), 197704, "ff");
        row("FeebasSeed", FeebasSeed, 199401, "ffff");
        row("ribbonDescription 0", ribbonDescription(0), 200227, "ff");
        row("ribbonDescription 6", ribbonDescription(6), 200233, "ff");
        // The party of a French game.
        row("partySlot 1", partySlot(0), 17743, ones(100));
        row("partySlot 6", partySlot(5), 18243, ones(100));
        row("partyPersonalityLow 3", partyPersonalityLow(2), 17943, "ffff");
        row("PartyCount", PartyCount, 17727, "ff");
        // The PC storage of work RAM 0x020300A0: current box, records from 4, names, wallpapers.
        row("CurrentBox", CurrentBox, 231039, "ff");
        row("boxSlot 1/1", boxSlot(0, 0), 231043, ones(80));
        row("boxSlot 14/30", boxSlot(13, 29), 264563, ones(80));
        row("boxName 1", boxName(0), 264643, ones(9));
        row("boxName 14", boxName(13), 264760, ones(9));
        row("boxWallpaper 1", boxWallpaper(0), 264769, "ff");
        row("boxWallpaper 14", boxWallpaper(13), 264782, "ff");
    }
    void fieldsLieWhereTheLayoutHoldsThem()
    {
        QFETCH(Field, field);
        QFETCH(qint64, offset);
        QFETCH(QByteArray, covered);
        const StateFixture fixture; // language 'F'
        GameState state;
        fixture.load(state);

        QCOMPARE(state.offsetOf(field), offset);
        // Inside the game's own structure, not spilling into what follows it.
        QVERIFY(field.offset >= 0 && field.offset + field.width <= GameState::regionSize(field.region));
        if (field.kind == FieldKind::Text || field.kind == FieldKind::Record)
            state.setBytes(field, QByteArray(field.width, '\xFF'));
        else
            state.setValue(field, 0xFFFFFFFFU);

        QByteArray expected = fixture.bytes;
        expected.replace(offset, covered.size(), covered);
        QVERIFY2(state.bytes() == expected, qPrintable(firstDifference(state.bytes(), expected)));
    }

    // Numbers, flags and bit sets: the field's bits are read and written, every other bit of the
    // bytes around them is kept.
    void valuesKeepTheOtherBits_data()
    {
        QTest::addColumn<Field>("field");
        QTest::addColumn<qint64>("at"); // one byte before the field
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<quint32>("read");
        QTest::addColumn<quint32>("written");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<quint32>("readBack");
        const auto hex = [](const char *text) { return QByteArray::fromHex(text); };

        QTest::newRow("two bytes, little-endian") << fields::TrainerId << qint64(185484) << hex("aa3412bb") << 0x1234U
                                                  << 0xBEEFU << hex("aaefbebb") << 0xBEEFU;
        QTest::newRow("three bytes, value cut to them") << fields::Money << qint64(188834) << hex("aa3f420fbb")
                                                        << 999999U << 0x12345678U << hex("aa785634bb") << 0x345678U;
        QTest::newRow("flag set") << fields::LatiMet << qint64(192331) << hex("aabfbb") << 0U << 1U << hex("aaffbb")
                                  << 1U;
        QTest::newRow("flag cleared") << fields::LatiMet << qint64(192331) << hex("aaffbb") << 1U << 0U << hex("aabfbb")
                                      << 0U;
        QTest::newRow("bit set") << fields::SouthernIsland << qint64(192572) << hex("aaf5bb") << 5U << 0xAU
                                 << hex("aafabb") << 0xAU;
        QTest::newRow("bit set, value wider than its bits")
            << fields::SouthernIsland << qint64(192572) << hex("aa00bb") << 0U << 0x1FU << hex("aa0fbb") << 0xFU;
        QTest::newRow("bit set across two bytes")
            << fields::Badges << qint64(192562) << hex("aa7f80bb") << 0U << 0xFFU << hex("aaffffbb") << 0xFFU;
    }
    void valuesKeepTheOtherBits()
    {
        QFETCH(Field, field);
        QFETCH(qint64, at);
        QFETCH(QByteArray, before);
        QFETCH(quint32, read);
        QFETCH(quint32, written);
        QFETCH(QByteArray, after);
        QFETCH(quint32, readBack);
        GameState state;
        StateFixture().put(at, before).load(state);

        QCOMPARE(state.value(field), read);
        state.setValue(field, written);
        QCOMPARE(state.bytes().mid(at, after.size()).toHex(), after.toHex());
        QCOMPARE(state.value(field), readBack);
    }

    void textRoundTrip()
    {
        GameState state;
        StateFixture().putByte(185482, 0x5A).load(state);
        state.setText(fields::PlayerName, QStringLiteral("LUCIE"));
        QCOMPARE(state.bytes().mid(185475, 8).toHex(), QByteArray("c6cfbdc3bfffff5a"));
        QCOMPARE(state.text(fields::PlayerName), QStringLiteral("LUCIE"));
        // Cut to the field's seven bytes, with no end mark.
        state.setText(fields::PlayerName, QStringLiteral("ABCDEFGHIJ"));
        QCOMPARE(state.bytes().mid(185475, 8).toHex(), QByteArray("bbbcbdbebfc0c15a"));
        QCOMPARE(state.text(fields::PlayerName), QStringLiteral("ABCDEFG"));
    }

    // A layout that does not hold every region whole is refused when it is given, and the state
    // stays as it was; a closed state reads and writes nothing.
    void shortLayoutsAndClosedStatesAreRefused()
    {
        const StateFixture fixture;
        const QString pastEnd = QStringLiteral("Lecture au-delà de la fin de fichier");
        GameState state;
        QSignalSpy resets(&state, &GameState::wasReset);
        // Ends two bytes before the Safari Zone's step counter, the last region.
        QCOMPARE(messageOf([&] { state.reset(fixture.bytes.left(265705), 'F'); }), pastEnd);
        QVERIFY(!state.isOpen());
        QCOMPARE(messageOf([&] { state.value(fields::TrainerId); }), pastEnd);
        QCOMPARE(messageOf([&] { state.setText(fields::PlayerName, QStringLiteral("A")); }), pastEnd);

        state.reset(fixture.bytes.left(265707), 'F'); // ends with the last region: held
        QCOMPARE(messageOf([&] { state.reset(fixture.bytes.left(1000), 'F'); }), pastEnd);
        QCOMPARE(state.bytes(), fixture.bytes.left(265707));
        QCOMPARE(resets.count(), 1);
        QCOMPARE(state.read(Region::Safari, 2, 2), QByteArray(2, '\0'));

        state.clear();
        QVERIFY(!state.isOpen());
        QCOMPARE(messageOf([&] { state.value(fields::PlayerGender); }), pastEnd);
    }

    // Each write that changes bytes announces the layout range it wrote, once; a write that
    // leaves every byte as it was announces nothing, and a new state is no change.
    void changesAreAnnouncedWithTheirRange()
    {
        GameState state;
        QSignalSpy changes(&state, &GameState::changed);
        QSignalSpy resets(&state, &GameState::wasReset);
        StateFixture().putByte(192332, 0xBF).load(state);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(changes.count(), 0);

        const auto lastChange = [&] {
            const QList<QVariant> arguments = changes.takeFirst();
            return qMakePair(arguments[0].toLongLong(), arguments[1].toLongLong());
        };
        state.setValue(fields::Money, 48210);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(lastChange(), qMakePair(qint64(188835), qint64(3)));
        state.setValue(fields::Badges, 0x1F);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(lastChange(), qMakePair(qint64(192563), qint64(2)));
        state.setBytes(fields::DexOwned, QByteArray(49, '\x01'));
        QCOMPARE(lastChange(), qMakePair(qint64(185515), qint64(49)));

        state.setValue(fields::Money, 48210);
        state.setFlag(fields::LatiMet, false); // already clear
        state.setBytes(fields::DexOwned, QByteArray(49, '\x01'));
        state.setText(fields::PlayerName, QString()); // seven 0xFF over seven zeros is a change...
        QCOMPARE(lastChange(), qMakePair(qint64(185475), qint64(7)));
        state.setText(fields::PlayerName, QString()); // ... once
        QCOMPARE(changes.count(), 0);
    }

    // Only the party moves with the language letter; the other regions stay where they are.
    void regionsArePlacedForTheLanguage_data()
    {
        QTest::addColumn<char>("language");
        QTest::addColumn<qint64>("party");
        QTest::newRow("English") << 'E' << qint64(17727);
        QTest::newRow("Japanese") << 'J' << qint64(17519);
        QTest::newRow("French") << 'F' << qint64(17743);
        QTest::newRow("German") << 'D' << qint64(17743);
        QTest::newRow("Italian") << 'I' << qint64(17743);
        QTest::newRow("Spanish") << 'S' << qint64(17743);
    }
    void regionsArePlacedForTheLanguage()
    {
        QFETCH(char, language);
        QFETCH(qint64, party);
        GameState state;
        StateFixture(QByteArrayLiteral("POKEMON RUBYAXV"), language).load(state);
        QCOMPARE(state.regionStart(Region::Party), party);
        QCOMPARE(state.offsetOf(fields::partySlot(1)), party + 100);
        QCOMPARE(state.offsetOf(fields::PartyCount), party - 16);
        QCOMPARE(state.regionStart(Region::SaveBlock2), qint64(185475));
        QCOMPARE(state.regionStart(Region::SaveBlock1), qint64(187667));
        QCOMPARE(state.regionStart(Region::Flags), qint64(192307));
        QCOMPARE(state.regionStart(Region::Vars), qint64(192595));
        QCOMPARE(state.regionStart(Region::GameStats), qint64(193107));
        QCOMPARE(state.regionStart(Region::PcStorage), qint64(231039)); // work RAM 0x300A0
        QCOMPARE(state.regionStart(Region::Safari), qint64(265703));
    }

    // A Japanese cartridge's own texts (the trainer's, the boxes') are in the Japanese set; every
    // other cartridge keeps the Western one for the same bytes.
    void textFollowsTheCartridgesLanguage()
    {
        GameState japanese;
        StateFixture(QByteArrayLiteral("POKEMON RUBYAXV"), 'J').load(japanese);
        japanese.setText(fields::PlayerName, QStringLiteral("アイ"));
        QCOMPARE(japanese.bytes(fields::PlayerName).toHex(), QByteArray("5152ffffffffff"));
        QCOMPARE(japanese.text(fields::PlayerName), QStringLiteral("アイ"));

        GameState french;
        StateFixture(QByteArrayLiteral("POKEMON RUBYAXV"), 'F').load(french);
        french.setBytes(fields::PlayerName, japanese.bytes(fields::PlayerName));
        QCOMPARE(french.text(fields::PlayerName), gametext::decode(QByteArray::fromHex("5152ff")));
        QVERIFY(french.text(fields::PlayerName) != QStringLiteral("アイ"));
    }
};

QTEST_GUILESS_MAIN(GameStateTest)
#include "GameStateTest.moc"

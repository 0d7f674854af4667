// The Pokéblock case: forty places of eight bytes (the compiler pads the game's seven), filled
// at the first empty one and emptied in place, and the colours as the French game names them.
#include "core/world/Pokeblocks.h"
#include "core/state/GameState.h"
#include "support/StateFixture.h"

#include <QTest>

using namespace orvelink;

namespace {

constexpr qint64 kCase = 34271 + 0x25734 + 0x7F8; // gSaveBlock1.pokeblocks; dexSeen2 at 0x938

} // namespace

class PokeblocksTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colourNames_data()
    {
        QTest::addColumn<int>("colour");
        QTest::addColumn<QString>("name");
        QTest::newRow("none") << 0 << "";
        QTest::newRow("red") << 1 << "Pokébloc Rouge";
        QTest::newRow("lite blue") << 9 << "Pokébloc Bleu Clair";
        QTest::newRow("olive") << 10 << "Pokébloc Kaki";
        QTest::newRow("gold") << 14 << "Pokébloc Or";
        QTest::newRow("beyond") << 15 << "";
    }
    void colourNames()
    {
        QFETCH(int, colour);
        QFETCH(QString, name);
        QCOMPARE(pokeblocks::colourName(colour), name);
    }

    // A full case takes nothing more; emptying place 6 leaves the others and their pad bytes
    // where they are, and the next Pokéblock goes there.
    void fullCase()
    {
        StateFixture fixture;
        for (int k = 0; k < 40; ++k)
            fixture.put(kCase + 8 * k, StateFixture::byteList({1 + k % 14, k, 0, 0, 0, 0, 20, 0xAA}));
        fixture.putByte(kCase + 320, 0x5C); // dexSeen2 is another field
        GameState state;
        fixture.load(state);
        QCOMPARE(pokeblocks::firstFree(state), -1);
        QCOMPARE(pokeblocks::add(state), -1);
        QCOMPARE(pokeblocks::describe(state, 39), QStringLiteral("40. Pokébloc Noir (épicé 39, texture 20)"));

        const QByteArray before = state.bytes();
        pokeblocks::remove(state, 5);
        QCOMPARE(pokeblocks::describe(state, 5), QStringLiteral("06. (vide)"));
        QCOMPARE(pokeblocks::add(state), 5);
        QByteArray expected = before;
        expected.replace(kCase + 40, 7, StateFixture::byteList({1, 0, 0, 0, 0, 0, 0}));
        QVERIFY(state.bytes() == expected);
        QCOMPARE(pokeblocks::describe(state, 5), QStringLiteral("06. Pokébloc Rouge (sans saveur)"));
    }
};

QTEST_GUILESS_MAIN(PokeblocksTest)
#include "PokeblocksTest.moc"

/*
 * Checks the PP rules in orvelink::movepp: a move's base PP, its maximum with PP Ups, and what
 * learning a move does to a record. The first two answer with optionals that are empty for a
 * number outside the move table. learn changes a PartyRecord in place, so its test fills all four
 * places first and then reads the plain bytes by offset instead of through getters.
 */
#include "core/pokemon/MovePp.h"
#include "core/pokemon/PartyRecord.h"

#include <QTest>

namespace movepp = orvelink::movepp;

class MovePpTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void maxPp_data();
    void maxPp();
    void movesBeyondTheTableHaveNoPp();
    void newMoveClearsItsPpUps_data();
    void newMoveClearsItsPpUps();
};

void MovePpTest::maxPp_data()
{
    QTest::addColumn<int>("move");
    QTest::addColumn<int>("ppUps");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("max");
    // Base PP checked by hand against the games' move list.
    QTest::newRow("none") << 0 << 3 << 0 << 0;
    QTest::newRow("Ecras'Face, first move") << 1 << 0 << 35 << 35;
    QTest::newRow("Charge 35, 1 PP Up: +7") << 33 << 1 << 35 << 42;
    QTest::newRow("Charge 35, 3 PP Ups: 105 / 5") << 33 << 3 << 35 << 56;
    QTest::newRow("Séisme 10, 2 PP Ups") << 89 << 2 << 10 << 14;
    // 1 × 3 / 5 is 0 in whole numbers, so the maximum stays 1; Charge gives 35 × 3 / 5 = 21 and 35
    // + 21 = 56.
    QTest::newRow("Gribouille 1, rounded down to nothing") << 166 << 3 << 1 << 1;
    QTest::newRow("Croissance 40, the most") << 74 << 3 << 40 << 64;
    QTest::newRow("Surf 15, 1 PP Up") << 57 << 1 << 15 << 18;
    QTest::newRow("Psycho Boost 5, last move") << 354 << 3 << 5 << 8;
    QTest::newRow("PP Ups beyond 3 count as 3") << 33 << 7 << 35 << 56;
    QTest::newRow("negative PP Ups count as 0") << 33 << -1 << 35 << 35;
}

void MovePpTest::maxPp()
{
    QFETCH(int, move);
    QFETCH(int, ppUps);
    QFETCH(int, base);
    QFETCH(int, max);
    QCOMPARE(movepp::basePp(move), std::optional<int>(base));
    QCOMPARE(movepp::maxPp(move, ppUps), std::optional<int>(max));
}

void MovePpTest::movesBeyondTheTableHaveNoPp()
{
    // Move 0 has a base of 0 (the "none" row), so an empty result marks numbers outside 0 to 354.
    for (int move : {-1, 355, 0xA5A5}) {
        QVERIFY(!movepp::basePp(move));
        QVERIFY(!movepp::maxPp(move, 0));
    }
}

// The game gives a move learnt in a place its base PP and clears that place's PP Ups; an emptied
// place keeps neither. The other places keep theirs. PP Ups byte 0b11'10'01'11: 3, 1, 2, 3.
void MovePpTest::newMoveClearsItsPpUps_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("move");
    QTest::addColumn<int>("ppUps"); // the byte after
    QTest::addColumn<int>("pp");
    QTest::newRow("Surf into place 1") << 0 << 57 << 0xE4 << 15;
    // Bits 4-5 belong to place 3: 0xE7 with them cleared is 0xC7.
    QTest::newRow("Charge into place 3") << 2 << 33 << 0xC7 << 35;
    QTest::newRow("place 4 emptied") << 3 << 0 << 0x27 << 0;
    // Place 2 already holds Séisme with 2 PP; learning it again still restores 10 and clears bits
    // 2-3, 0xE7 to 0xE3.
    QTest::newRow("the same move again") << 1 << 89 << 0xE3 << 10;
}

void MovePpTest::newMoveClearsItsPpUps()
{
    QFETCH(int, place);
    QFETCH(int, move);
    QFETCH(int, ppUps);
    QFETCH(int, pp);
    orvelink::PartyRecord record;
    for (int k = 0; k < 4; ++k) {
        record.setMove(k, 89); // Séisme, 10 PP
        // 2 differs from the PP expected in each row, so a wrongly reset place shows.
        record.setPp(k, 2);
    }
    record.setPpBonus(0, 3);
    record.setPpBonus(1, 1);
    record.setPpBonus(2, 2);
    record.setPpBonus(3, 3);
    movepp::learn(record, place, move);
    const QByteArray plain = record.plain();
    QCOMPARE(int(quint8(plain.at(40))), ppUps); // ppBonuses
    // Moves are little-endian halfwords from byte 44; << binds tighter than |, so only the second
    // byte is shifted.
    QCOMPARE(int(quint8(plain.at(44 + 2 * place))) | int(quint8(plain.at(45 + 2 * place))) << 8, move);
    for (int k = 0; k < 4; ++k)
        QCOMPARE(int(quint8(plain.at(52 + k))), k == place ? pp : 2);
}

QTEST_MAIN(MovePpTest)
#include "MovePpTest.moc"

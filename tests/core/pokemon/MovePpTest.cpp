#include "core/pokemon/MovePp.h"

#include <QTest>

namespace movepp = orvelink::movepp;

class MovePpTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void maxPp_data();
    void maxPp();
    void movesBeyondTheTableHaveNoPp();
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
    for (int move : {-1, 355, 0xA5A5}) {
        QVERIFY(!movepp::basePp(move));
        QVERIFY(!movepp::maxPp(move, 0));
    }
}

QTEST_MAIN(MovePpTest)
#include "MovePpTest.moc"

// The roaming Latios or Latias: its roaming set, its status in words, and the heal that gives it
// back the HP it started roaming with, on the bytes of the decompilation's struct Roamer.
#include "core/world/Roamer.h"
#include "core/state/GameState.h"
#include "support/StateFixture.h"

#include <QTest>

using namespace orvelink;

namespace {

constexpr qint64 kRoamer = 34271 + 0x25734 + 0x3144; // gSaveBlock1.roamer
constexpr qint64 kLocation = 34271 + 0x39302;        // sRoamerLocation

} // namespace

class RoamerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void routes_data()
    {
        QTest::addColumn<quint32>("location");
        QTest::addColumn<int>("route");
        QTest::addColumn<QString>("name");
        QTest::newRow("first") << 0x1900U << 0 << "Route 110";
        QTest::newRow("111") << 0x1A00U << 1 << "Route 111";
        QTest::newRow("117 follows 111") << 0x2000U << 2 << "Route 117";
        QTest::newRow("last") << 0x3100U << 19 << "Route 134";
        QTest::newRow("Route 112: not roamed") << 0x1B00U << -1 << "";
        QTest::newRow("another map group") << 0x1901U << -1 << "";
        QTest::newRow("nowhere yet") << 0x0000U << -1 << "";
    }
    void routes()
    {
        QFETCH(quint32, location);
        QFETCH(int, route);
        QFETCH(QString, name);
        QCOMPARE(roamer::routeOf(location).value_or(-1), route);
        QCOMPARE(roamer::routeNames().size(), roamer::kRouteCount);
        if (route >= 0) {
            QCOMPARE(roamer::routeNames().at(route), name);
            QCOMPARE(roamer::locationOf(route), location);
        }
    }

    void statusNames_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("name");
        QTest::newRow("none") << 0 << "Aucun";
        QTest::newRow("asleep 3 turns") << 3 << "Endormi";
        QTest::newRow("poisoned") << 0x08 << "Empoisonné";
        QTest::newRow("burnt") << 0x10 << "Brûlé";
        QTest::newRow("frozen") << 0x20 << "Gelé";
        QTest::newRow("paralysed") << 0x40 << "Paralysé";
        QTest::newRow("badly poisoned") << 0x80 << "Gravement empoisonné";
    }
    void statusNames()
    {
        QFETCH(int, status);
        QFETCH(QString, name);
        QCOMPARE(roamer::statusName(status), name);
    }

    // A Latias beaten at level 40: no HP, burnt, no longer roaming. Its HP IV is 20, so it
    // started with (2 × 80 + 20) × 40 / 100 + 40 + 10 = 122 HP.
    void healsAFaintedLatias()
    {
        StateFixture fixture;
        fixture.putNumber(kRoamer, 4, 20 | 31U << 5 | 31U << 25).putNumber(kRoamer + 4, 4, 0xDEADBEEF);
        fixture.putNumber(kRoamer + 8, 2, 407).putNumber(kRoamer + 10, 2, 0).putByte(kRoamer + 12, 40);
        fixture.putByte(kRoamer + 13, 0x10).putByte(kRoamer + 14, 9).putByte(kRoamer + 19, 0);
        GameState state;
        fixture.load(state);
        QVERIFY(roamer::exists(state));
        QCOMPARE(roamer::startingHp(state), 122);
        const QByteArray before = state.bytes();
        roamer::heal(state);
        QByteArray expected = before;
        expected.replace(kRoamer + 10, 4, StateFixture::byteList({122, 0, 40, 0}));
        expected[kRoamer + 19] = 1;
        QVERIFY(state.bytes() == expected);
    }

    // The running game's place is read only where the layout holds it.
    void locationOnlyInAFullLayout()
    {
        GameState state;
        StateFixture().putNumber(kLocation, 2, 0x2400).load(state);
        QVERIFY(roamer::hasLocation(state));
        state.reset(QByteArray(265707, '\0'), 'F');
        QVERIFY(!roamer::hasLocation(state));
    }
};

QTEST_GUILESS_MAIN(RoamerTest)
#include "RoamerTest.moc"

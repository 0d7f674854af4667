#include "core/world/Bag.h"
#include "core/state/GameState.h"
#include "support/StateFixture.h"

#include <QTest>

using namespace orvelink;

namespace {

// Row n of a page lies at base + 4n: code (2 bytes), then quantity (2 bytes).
constexpr qint64 kNormalRow1 = 189043;
constexpr qint64 kBallRow1 = 189203;
constexpr qint64 kTmRow1 = 189267; // right after the 16 ball slots
constexpr qint64 kPcBase = 188839; // casino coins, then PC row 1 at 188843
constexpr qint64 kPcRow1 = 188843;

// A bag slot: item code, then quantity, two bytes each.
QByteArray slotBytes(int code, int quantity)
{
    return StateFixture::littleEndian(quint32(code), 2) + StateFixture::littleEndian(quint32(quantity), 2);
}

// rows filled slots (code 100 + row, quantity row) starting at row1.
void fill(StateFixture &fixture, qint64 row1, int rows)
{
    for (int n = 1; n <= rows; ++n)
        fixture.put(row1 + 4 * (n - 1), slotBytes(100 + n, n));
}

} // namespace

class BagTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showStoresTheShownForm();
    void fullPage();
    void emptyFromRow3OfTen();
    void ballPageStopsAtItsSixteenSlots_data();
    void ballPageStopsAtItsSixteenSlots();
    void pcPageLeavesTheCasinoCoins();
};

void BagTest::showStoresTheShownForm()
{
    StateFixture fixture;
    fill(fixture, kNormalRow1, 5);
    fixture.put(kNormalRow1 + 8, slotBytes(103, 0));  // row 3: filled, quantity 0
    fixture.put(kNormalRow1 + 20, slotBytes(0, 9));   // row 6: first empty row with a stale quantity
    fixture.put(kNormalRow1 + 28, slotBytes(250, 4)); // row 8: an item after the gap
    GameState state;
    fixture.load(state);

    const bag::Shown shown = bag::Pocket(state, 0).show();

    QCOMPARE(shown.count, 5);
    QCOMPARE(shown.rows.size(), 20);
    QCOMPARE(shown.rows[2], (bag::Slot{103, 1}));
    QCOMPARE(shown.rows[7], (bag::Slot{0, 0}));
    QByteArray expected = fixture.bytes.mid(kNormalRow1, 80);
    expected.replace(8, 4, slotBytes(103, 1));  // an item in the list is held at least once
    expected.replace(20, 4, slotBytes(0, 0));   // quantities from the first empty row on are 0
    expected.replace(28, 4, slotBytes(250, 0)); // the hidden item's code stays
    QCOMPARE(state.bytes().mid(kNormalRow1, 80), expected);
}

void BagTest::fullPage()
{
    StateFixture fixture;
    fill(fixture, kNormalRow1, 20);
    fixture.put(kNormalRow1 + 80, slotBytes(0x4242, 0x4242)); // key items' first slot
    GameState state;
    fixture.load(state);

    const bag::Pocket pocket(state, 0);
    QCOMPARE(pocket.show().count, 20);
    pocket.emptyFrom(20);

    QByteArray expected = fixture.bytes.mid(kNormalRow1, 84);
    expected.replace(76, 4, slotBytes(0, 0));
    QCOMPARE(state.bytes().mid(kNormalRow1, 84), expected);
    QCOMPARE(pocket.show().count, 19);
}

void BagTest::emptyFromRow3OfTen()
{
    StateFixture fixture;
    fill(fixture, kNormalRow1, 10);
    GameState state;
    fixture.load(state);

    const bag::Pocket pocket(state, 0);
    pocket.emptyFrom(3);

    QByteArray expected = fixture.bytes.mid(kNormalRow1, 84);
    expected.replace(8, 72, QByteArray(72, '\0'));
    QCOMPARE(state.bytes().mid(kNormalRow1, 84), expected);
}

void BagTest::ballPageStopsAtItsSixteenSlots_data()
{
    QTest::addColumn<int>("filled");
    QTest::newRow("three balls") << 3;
    QTest::newRow("sixteen balls") << 16;
}

void BagTest::ballPageStopsAtItsSixteenSlots()
{
    QFETCH(int, filled);
    StateFixture fixture;
    fill(fixture, kBallRow1, filled);
    for (int n = 0; n < 4; ++n)
        fixture.put(kTmRow1 + 4 * n, slotBytes(289 + n, 0)); // TMs held with a quantity the page must not fix
    GameState state;
    fixture.load(state);
    const QByteArray tms = fixture.bytes.mid(kTmRow1, 16);

    const bag::Pocket pocket(state, 3);
    QCOMPARE(pocket.usableRows(), 16);
    const bag::Shown shown = pocket.show();
    QCOMPARE(shown.count, filled);
    QCOMPARE(shown.rows.size(), 16);
    pocket.setItem(17, 4);
    pocket.setQuantity(17, 1);
    pocket.emptyFrom(2);

    QCOMPARE(state.bytes().mid(kTmRow1, 16), tms);
    QCOMPARE(state.bytes().mid(kBallRow1 + 4, 60), QByteArray(60, '\0'));
}

void BagTest::pcPageLeavesTheCasinoCoins()
{
    StateFixture fixture;
    fixture.put(kPcBase, QByteArray("\x39\x30", 2)); // 12345 coins
    fill(fixture, kPcRow1, 2);
    GameState state;
    fixture.load(state);

    const bag::Pocket pocket(state, 7);
    QCOMPARE(pocket.show().count, 2);
    pocket.emptyFrom(1);
    pocket.setItem(1, 13);
    pocket.setQuantity(1, 65535);

    QCOMPARE(state.bytes().mid(kPcBase, 8), QByteArray("\x39\x30\x00\x00\x0D\x00\xFF\xFF", 8));
}

QTEST_GUILESS_MAIN(BagTest)
#include "BagTest.moc"

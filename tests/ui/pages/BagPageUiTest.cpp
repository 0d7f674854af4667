/*
 * Drives the bag page through its widgets, then checks both what the rows show and the bytes the
 * state holds. Each test fills slots without a gap from row 1, opens that state in its own window,
 * edits it as a player would and reads the bytes back. A list ends at its first empty slot, so an
 * edit in one row also decides which later rows are enabled and what they store. The same row
 * number names the widgets and gives the slot's place, 4 bytes per row.
 */
#include "support/StateOffsets.h"
#include "support/UiHarness.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace {

constexpr qint64 kNormalRow1 = offsets::kItemsRow1; // row n at 189039 + 4n
constexpr qint64 kBallRow1 = offsets::kBallRow1;
constexpr qint64 kTmRow1 = offsets::kTmRow1;
constexpr qint64 kPcBase = offsets::kCasinoCoins;

// A bag slot: item code, then quantity, two bytes each.
QByteArray slotBytes(int code, int quantity)
{
    return StateFixture::littleEndian(quint32(code), 2) + StateFixture::littleEndian(quint32(quantity), 2);
}

// rows filled slots from row1: Potion (13) x 5, then Poké Balls (4) x 2, ...
StateFixture filledPage(qint64 row1, int rows)
{
    StateFixture fixture;
    // From row 2 on, the quantity equals the row number: row 3 holds code 4 with quantity 3. Slots
    // that share an item therefore still differ, and one that moved would not compare equal.
    for (int n = 1; n <= rows; ++n)
        fixture.put(row1 + 4 * (n - 1), n == 1 ? slotBytes(13, 5) : slotBytes(4, n));
    return fixture;
}

QString row(int n)
{
    // Control names end in two digits, so row(6) gives "06", as in ItemsEdit06.
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

class BagPageUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fiveFilledRowsThenOneMore();
    void emptyingARowEndsTheList_data();
    void emptyingARowEndsTheList();
    void zeroQuantityOnAFilledRow();
    void pagesKeepTheirNeighbours_data();
    void pagesKeepTheirNeighbours();

private:
    static void checkRows(UiHarness &harness, int filled, int usable);
};

// Rows 1..filled editable, the first empty row offers its list only, the rest is disabled.
void BagPageUiTest::checkRows(UiHarness &harness, int filled, int usable)
{
    // A failed check here returns from this helper only: the failure is recorded, but the calling
    // test goes on.
    QCOMPARE(harness.control<QLineEdit>("ItemsNombreEdit")->text(), QString::number(filled));
    for (int n = 1; n <= 20; ++n) {
        const auto *item = harness.control<QComboBox>("ItemsEdit" + row(n));
        const auto *quantity = harness.control<QSpinBox>("ItemsNum" + row(n));
        // With 5 filled of 20, lists 1 to 6 and quantities 1 to 5 are enabled. With 16 filled of
        // 16, the first condition alone would allow list 17; the second keeps it disabled.
        QVERIFY2(item->isEnabled() == (n <= filled + 1 && n <= usable), qPrintable(row(n)));
        QVERIFY2(quantity->isEnabled() == (n <= filled), qPrintable(row(n)));
        if (n > filled) {
            QCOMPARE(item->currentText(), QStringLiteral("- Aucun -"));
            QCOMPARE(quantity->value(), 0);
        }
    }
}

void BagPageUiTest::fiveFilledRowsThenOneMore()
{
    UiHarness harness;
    harness.open(filledPage(kNormalRow1, 5));
    QCOMPARE(harness.control<QComboBox>("ItemsMenuEdit")->currentText(), QStringLiteral("Objets normaux"));
    QCOMPARE(harness.control<QComboBox>("ItemsEdit01")->currentText(), QStringLiteral("Potion"));
    QCOMPARE(harness.control<QSpinBox>("ItemsNum01")->value(), 5);
    checkRows(harness, 5, 20);
    QVERIFY(!harness.control<QLineEdit>("ItemsNombreEdit")->isEnabled());

    chooseEntry(harness.control<QComboBox>("ItemsEdit06"), QStringLiteral("Super Potion")); // item 22

    // Row 6 starts 4 × 5 = 20 bytes after row 1. The 8 bytes read take in row 7 too, which must
    // still be empty.
    QCOMPARE(harness.stateBytes().mid(kNormalRow1 + 20, 8), slotBytes(22, 1) + slotBytes(0, 0));
    checkRows(harness, 6, 20);
    QCOMPARE(harness.control<QSpinBox>("ItemsNum06")->value(), 1);
}

void BagPageUiTest::emptyingARowEndsTheList_data()
{
    QTest::addColumn<int>("filled");
    QTest::addColumn<int>("emptied");
    QTest::newRow("row 3 of 10") << 10 << 3;
    QTest::newRow("row 20 of a full page") << 20 << 20;
}

void BagPageUiTest::emptyingARowEndsTheList()
{
    QFETCH(int, filled);
    QFETCH(int, emptied);
    UiHarness harness;
    const StateFixture fixture = filledPage(kNormalRow1, filled);
    harness.open(fixture);
    checkRows(harness, filled, 20);

    chooseEntry(harness.control<QComboBox>("ItemsEdit" + row(emptied)), QStringLiteral("- Aucun -"));

    // Bytes before the emptied row must stay: 8 for row 3, 76 for row 20. From there to byte 80
    // all must be zero, so later rows are cleared, not moved up.
    const qint64 kept = 4 * (emptied - 1);
    const QByteArray page = harness.stateBytes().mid(kNormalRow1, 84);
    QCOMPARE(page.left(kept), fixture.bytes.mid(kNormalRow1, kept));
    QCOMPARE(page.mid(kept, 80 - kept), QByteArray(80 - kept, '\0'));
    QCOMPARE(page.right(4), fixture.bytes.mid(kNormalRow1 + 80, 4)); // the next pocket's first slot
    checkRows(harness, emptied - 1, 20);
}

void BagPageUiTest::zeroQuantityOnAFilledRow()
{
    UiHarness harness;
    StateFixture fixture = filledPage(kNormalRow1, 3);
    fixture.put(kNormalRow1 + 4, slotBytes(4, 0)); // a filled row stored with quantity 0
    harness.open(fixture);
    auto *second = harness.control<QSpinBox>("ItemsNum02");
    // Nothing has been edited yet: opening the state is enough to turn the stored 0 into 1, on
    // screen and in the bytes.
    QCOMPARE(second->value(), 1);
    QCOMPARE(harness.stateBytes().mid(kNormalRow1 + 4, 4), slotBytes(4, 1));

    auto *third = harness.control<QSpinBox>("ItemsNum03");
    // Row 3 was stored with quantity 3, so the 1 found afterwards comes from the typed 0.
    typeInto(third, "0");
    QCOMPARE(third->value(), 1);
    QCOMPARE(harness.stateBytes().mid(kNormalRow1 + 8, 4), slotBytes(4, 1));
    typeInto(third, "99");
    QCOMPARE(harness.stateBytes().mid(kNormalRow1 + 8, 4), slotBytes(4, 99));
}

void BagPageUiTest::pagesKeepTheirNeighbours_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<qint64>("row1");
    QTest::addColumn<int>("usable");
    QTest::addColumn<int>("filled");
    QTest::addColumn<qint64>("neighbour");
    QTest::addColumn<int>("neighbourSize");
    QTest::newRow("full ball page, TM slots after it") << "PokéBalls" << kBallRow1 << 16 << 16 << kTmRow1 << 16;
    QTest::newRow("ball page of 4, TM slots after it") << "PokéBalls" << kBallRow1 << 16 << 4 << kTmRow1 << 16;
    // Here the neighbour lies before row 1, not after the last row. The sum stays a qint64, the
    // exact type its column was declared with, as QTest requires.
    QTest::newRow("PC page, casino coins before it") << "Objets du PC" << kPcBase + 4 << 20 << 4 << kPcBase << 4;
}

void BagPageUiTest::pagesKeepTheirNeighbours()
{
    QFETCH(QString, page);
    QFETCH(qint64, row1);
    QFETCH(int, usable);
    QFETCH(int, filled);
    QFETCH(qint64, neighbour);
    QFETCH(int, neighbourSize);
    UiHarness harness;
    StateFixture fixture = filledPage(row1, filled);
    // Neighbouring bytes that look like a list the page could take for its own: TMs with a
    // quantity of 0, or coins and a slot-like word before the PC's row 1.
    for (int k = 0; k < neighbourSize; k += 4)
        fixture.put(neighbour + k, slotBytes(289 + k, 0));
    harness.open(fixture);
    // Taken from the fixture, not from the window, so a change made by opening the state would
    // show as well.
    const QByteArray before = fixture.bytes.mid(neighbour, neighbourSize);

    chooseEntry(harness.control<QComboBox>("ItemsMenuEdit"), page);
    checkRows(harness, filled, usable);
    // A full page has no empty row to fill. With 4 filled, row 5 takes the item, and emptying row
    // 2 clears it again, so each case ends with row 1 alone.
    if (filled < usable)
        chooseEntry(harness.control<QComboBox>("ItemsEdit" + row(filled + 1)), QStringLiteral("Hyper Ball"));
    typeInto(harness.control<QSpinBox>("ItemsNum01"), "99");
    chooseEntry(harness.control<QComboBox>("ItemsEdit02"), QStringLiteral("- Aucun -"));
    checkRows(harness, 1, usable);

    QCOMPARE(harness.stateBytes().mid(neighbour, neighbourSize), before);
    QCOMPARE(harness.stateBytes().mid(row1, 8), slotBytes(13, 99) + slotBytes(0, 0));
}

QTEST_MAIN(BagPageUiTest)
#include "BagPageUiTest.moc"

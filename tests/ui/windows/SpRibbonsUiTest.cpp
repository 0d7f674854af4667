/*
 * Tests the window that asks for the description of a special ribbon. Ticking such a ribbon's box
 * in the main window sets its bit in the Pokémon's data and opens the window on the description
 * byte stored for that ribbon. OK writes the chosen list index to the byte and Cancel leaves it
 * alone. The tests prepare a save, click through the main window and read the bytes back from the
 * state.
 */
#include "support/StateOffsets.h"
#include "support/UiHarness.h"
#include "ui/windows/TSpRibbons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace {

// 32 + 4 * 11 = 76, so this is byte 76 of the slot: word 11, counted from 0, of the data that
// begins at byte 32.
constexpr qint64 kRibbonsWord = offsets::kPartySlot1 + 32 + 4 * 11; // slot 1, PID 0 and OT ID 0: selector 20 plain
constexpr qint64 kDescription = offsets::kRibbonDescriptions;       // special ribbon 0; ribbon k at + k

} // namespace

class SpRibbonsUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void appliesOrKeepsTheDescription_data();
    void appliesOrKeepsTheDescription();
    void ordinaryRibbonOpensNothing();
};

void SpRibbonsUiTest::appliesOrKeepsTheDescription_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("choice"); // -1: leave the selection alone
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("expected");
    // The list index is the stored byte, so choosing entry 36 must write 36.
    QTest::newRow("apply COUPE ADVANCE MAITRE") << 3 << 36 << "SpRibbonsOK" << 36;
    QTest::newRow("apply no description") << 3 << 0 << "SpRibbonsOK" << 0;
    QTest::newRow("close keeps the byte") << 3 << 36 << "SpRibbonsCancel" << 3;
    // 70 has no entry in the list; applying with nothing selected must not replace it.
    QTest::newRow("byte above 64 kept on apply") << 70 << -1 << "SpRibbonsOK" << 70;
}

void SpRibbonsUiTest::appliesOrKeepsTheDescription()
{
    QFETCH(int, stored);
    QFETCH(int, choice);
    QFETCH(QString, button);
    QFETCH(int, expected);

    StateFixture fixture;
    // The byte has to be in place before the save is opened, because the window takes its first
    // selection from it.
    fixture.putByte(kDescription + 3, stored);
    UiHarness harness;
    harness.open(fixture);

    harness.control<QCheckBox>("Rubans09chk")->click();                        // special ribbon 3
    // 23 = 2 * 8 + 7, so the bit is the top one of byte 2, 0x80. The whole byte is compared, so no
    // other ribbon in it may be set.
    QCOMPARE(quint8(harness.stateBytes().at(kRibbonsWord + 2)), quint8(0x80)); // box 9 is bit 23
    orvelink::TSpRibbons *ribbons = harness.form->spRibbons();
    QVERIFY(ribbons->isVisible());
    QCOMPARE(modalHolding(harness.form.get()), ribbons);
    auto *list = ribbons->findChild<QComboBox *>(QStringLiteral("SpRibbonsEdit"));
    // Entry 0 is "no description", followed by 64 descriptions.
    QCOMPARE(list->count(), 65);
    QCOMPARE(list->itemText(36), QStringLiteral("COUPE ADVANCE, RUBAN MAITRE"));
    // -1 is the combo box's index for no selection, expected when the byte lies past the last
    // entry.
    QCOMPARE(list->currentIndex(), stored <= 64 ? stored : -1);
    if (choice >= 0)
        list->setCurrentIndex(choice);
    QTest::mouseClick(ribbons->findChild<QPushButton *>(button), Qt::LeftButton);

    QVERIFY(!ribbons->isVisible());
    QVERIFY(!modalHolding(harness.form.get()));
    QCOMPARE(int(quint8(harness.stateBytes().at(kDescription + 3))), expected);
}

void SpRibbonsUiTest::ordinaryRibbonOpensNothing()
{
    UiHarness harness;
    harness.open(StateFixture());
    // Two clicks tick the box and clear it again; neither may leave the window open.
    harness.control<QCheckBox>("Rubans05chk")->click();
    harness.control<QCheckBox>("Rubans05chk")->click();
    QVERIFY(!harness.form->spRibbons()->isVisible());
    QVERIFY(!modalHolding(harness.form.get()));
    QCOMPARE(quint8(harness.stateBytes().at(kRibbonsWord + 2)), quint8(0));
}

QTEST_MAIN(SpRibbonsUiTest)
#include "SpRibbonsUiTest.moc"

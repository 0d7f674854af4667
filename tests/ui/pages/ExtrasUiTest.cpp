// The two extras pages through the real main window: what the load shows and the bytes each
// edit leaves in the work file.
#include "support/StateOffsets.h"
#include "support/UiHarness.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QSpinBox>

namespace {

// Start of the six party records, which mirageIsland fills at 100-byte steps.
constexpr int kPartyBase = offsets::kPartySlot1; // language 'F'
constexpr qint64 kWord = offsets::kProgressWord;

// The cast keeps bytes from 0x80 up positive where char is signed. The offset must lie inside the
// array.
quint8 byteAt(const QByteArray &bytes, qint64 offset)
{
    return static_cast<quint8>(bytes[offset]);
}

// Low byte first: FF then 83 reads as 0x83FF. It needs two bytes from offset on.
quint16 wordAt(const QByteArray &bytes, qint64 offset)
{
    return static_cast<quint16>(byteAt(bytes, offset) | byteAt(bytes, offset + 1) << 8);
}

} // namespace

// Each test writes chosen bytes into a fixture, opens it in the main window, checks what the
// controls show, then works them and reads the bytes back. Neighbouring bits and bytes are given
// values of their own, so an edit that spills over is caught. Every test builds its own harness,
// but the steps inside a test build on the bytes left by the step before.
class ExtrasUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void badgesMenusAndFlyDestinations()
    {
        UiHarness harness;
        // Badges 1 and 2, the three menus, bits 3 to 6 (other game flags) and Bourg-En-Vol.
        StateFixture fixture;
        // 0x81FF sets bits 0 to 8 and bit 15: menus in 0 to 2, badges 1 and 2 in 7 and 8, Ville08
        // in 15.
        fixture.putNumber(kWord, 2, 0x81FF).putByte(192565, 0x10).putByte(192573, 0x0F);
        harness.open(fixture);
        QVERIFY(harness.control<QCheckBox>("Badge2chk")->isChecked());
        QVERIFY(!harness.control<QCheckBox>("Badge3chk")->isChecked());
        QVERIFY(harness.control<QCheckBox>("MenuNav")->isChecked());
        QVERIFY(harness.control<QCheckBox>("Ville08")->isChecked());
        QVERIFY(harness.control<QCheckBox>("Ville12")->isChecked());
        QVERIFY(!harness.control<QCheckBox>("Ville25")->isChecked());
        QCOMPARE(harness.stateBytes().mid(kWord, 11), fixture.bytes.mid(kWord, 11)); // the load stores nothing

        harness.control<QCheckBox>("Badge3chk")->click();
        // Badge 3 is bit 9: 0x81FF + 0x0200 = 0x83FF. The clicks that follow clear bit 1, then bit
        // 15, and leave the rest of the word.
        QCOMPARE(wordAt(harness.stateBytes(), kWord), quint16(0x83FF));
        harness.control<QCheckBox>("MenuDex")->click();
        QCOMPARE(wordAt(harness.stateBytes(), kWord), quint16(0x83FD));
        harness.control<QCheckBox>("Ville08")->click();
        QCOMPARE(wordAt(harness.stateBytes(), kWord), quint16(0x03FD));
        harness.control<QCheckBox>("Ville12")->click();
        QCOMPARE(byteAt(harness.stateBytes(), 192565), quint8(0x00));
        harness.control<QCheckBox>("Ville16")->click();
        QCOMPARE(byteAt(harness.stateBytes(), 192565), quint8(0x01));

        // The League flight: both bits on check, only the Southern Island byte's on uncheck.
        harness.control<QCheckBox>("Ville25")->click();
        QCOMPARE(byteAt(harness.stateBytes(), 192567), quint8(0x80));
        // The flight's bit here is bit 4 (0x0F to 0x1F). The low four bits belong to the SouthEdit
        // switch tested below.
        QCOMPARE(byteAt(harness.stateBytes(), 192573), quint8(0x1F));
        harness.control<QCheckBox>("Ville25")->click();
        QCOMPARE(byteAt(harness.stateBytes(), 192567), quint8(0x80));
        QCOMPARE(byteAt(harness.stateBytes(), 192573), quint8(0x0F));
        QVERIFY(harness.dialogs->messages.isEmpty());
    }

    // Qt Test pairs this with islandSwitches by name and runs that once per row.
    void islandSwitches_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("afterClick");
        // SouthEdit owns the low four bits: clearing them takes 0x1F to 0x10, and the flight's bit
        // 4 survives.
        QTest::newRow("south 0x1F") << "SouthEdit" << 192573 << 0x1F << true << 0x10;
        // Bit 3 is missing, so the box is unchecked although bits 0 to 2 are set. The click fills
        // the low four bits and keeps the rest: 0xE7 becomes 0xEF.
        QTest::newRow("south 0xE7") << "SouthEdit" << 192573 << 0xE7 << false << 0xEF;
        // UltimeEdit works the other way round: bit 6 set means unchecked. Checking clears it
        // (0x5F to 0x1F), unchecking sets it (0x9F to 0xDF), and bit 7 keeps its value.
        QTest::newRow("lati met, scarves") << "UltimeEdit" << 192332 << 0x5F << false << 0x1F;
        QTest::newRow("lati free, scarves") << "UltimeEdit" << 192332 << 0x9F << true << 0xDF;
    }
    void islandSwitches()
    {
        QFETCH(QString, box);
        QFETCH(int, offset);
        QFETCH(int, before);
        QFETCH(bool, shown);
        QFETCH(int, afterClick);
        UiHarness harness;
        harness.open(StateFixture().putByte(offset, before));
        auto *check = harness.control<QCheckBox>(box);
        QCOMPARE(check->isChecked(), shown);
        QCOMPARE(int(byteAt(harness.stateBytes(), offset)), before);
        check->click();
        QCOMPARE(int(byteAt(harness.stateBytes(), offset)), afterClick);
    }

    void countersLoadAndStore()
    {
        UiHarness harness;
        StateFixture fixture;
        // 0xAA follows the one-byte Safari counter to catch a two-byte write; 65535 is the most a
        // two-byte counter holds.
        fixture.putNumber(188839, 2, 1234).putByte(265703, 30).putByte(265704, 0xAA).putNumber(186853, 2, 65535);
        harness.open(fixture);
        QCOMPARE(harness.control<QSpinBox>("CasinoEdit")->text(), QStringLiteral("1234"));
        QCOMPARE(harness.control<QSpinBox>("SafariBallEdit")->text(), QStringLiteral("30"));
        QCOMPARE(harness.control<QSpinBox>("Lv100rec")->text(), QStringLiteral("65535"));

        typeInto(harness.control<QSpinBox>("SafariBallEdit"), QStringLiteral("300"));
        // 300 ends as 255, not as its low byte 44.
        QCOMPARE(byteAt(harness.stateBytes(), 265703), quint8(255));
        QCOMPARE(byteAt(harness.stateBytes(), 265704), quint8(0xAA));

        auto *link = harness.control<QSpinBox>("LinkLoss");
        link->selectAll();
        QTest::keyClick(link, Qt::Key_Backspace); // an emptied box stores nothing
        QTest::keyClicks(link, QStringLiteral("4660"));
        // 4660 is 0x1234, whose two bytes differ, so a swapped byte order would fail.
        QCOMPARE(wordAt(harness.stateBytes(), 193203), quint16(4660));

        // Shown, never stored.
        const QByteArray before = harness.stateBytes();
        // setValue signals a change as typing does, so a connected store would alter the bytes
        // compared below.
        harness.control<QSpinBox>("PokeblocksEdit")->setValue(77);
        harness.control<QSpinBox>("ContestEdit")->setValue(88);
        QCOMPARE(harness.stateBytes(), before);
    }

    void mirageIsland()
    {
        UiHarness harness;
        StateFixture fixture;
        // The six records start with 0x1010, 0x2020 and so on to 0x6060, so the stored number
        // tells which slot it matches.
        for (int slot = 0; slot < 6; ++slot)
            fixture.putNumber(kPartyBase + 100 * slot, 2, 0x1010 * (slot + 1));
        fixture.putNumber(192667, 2, 0x3030); // slot 3's low half
        harness.open(fixture);
        auto *box = harness.control<QCheckBox>("IleMirageChk");
        // A match with any one slot is enough: here it is the third, not the first.
        QVERIFY(box->isChecked());
        QCOMPARE(wordAt(harness.stateBytes(), 192667), quint16(0x3030));

        box->click();
        const quint16 hidden = wordAt(harness.stateBytes(), 192667);
        // Unchecking must store a number that differs from all six, or the island would still
        // count as visible.
        for (int slot = 0; slot < 6; ++slot)
            QVERIFY(hidden != 0x1010 * (slot + 1));
        box->click();
        // Checking again takes the first slot's number; the earlier 0x3030 is not remembered.
        QCOMPARE(wordAt(harness.stateBytes(), 192667), quint16(0x1010));

        // A second load sets the box again without storing anything.
        harness.form->LastVersion1Click();
        harness.waitForFiles();
        QVERIFY(box->isChecked());
        // 0x3030 is the file's value. The 0x1010 from the last click is gone, and a store during
        // the load would have put it back.
        QCOMPARE(wordAt(harness.stateBytes(), 192667), quint16(0x3030));
    }

    void decorationsSetSelectedSlots_data()
    {
        QTest::addColumn<QList<int>>("lines");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("offsets");
        QTest::addColumn<int>("code");
        QTest::newRow("header left alone") << QList<int>{64, 65, 66} << "TV" << QList<int>{197615, 197616} << 45;
        QTest::newRow("tenth chair") << QList<int>{21} << "Grande Chaise" << QList<int>{197574} << 12;
        QTest::newRow("last doll, first cushion") << QList<int>{146, 148} << "TV" << QList<int>{197694, 197695} << 45;
    }
    void decorationsSetSelectedSlots()
    {
        QFETCH(QList<int>, lines);
        QFETCH(QString, name);
        QFETCH(QList<int>, offsets);
        QFETCH(int, code);
        UiHarness harness;
        StateFixture fixture;
        // Filling with 1 makes untouched slots differ from both codes used, 12 and 45.
        fixture.put(197555, QByteArray(150, char(1)));
        harness.open(fixture);
        auto *view = harness.control<QListWidget>("DecosGame");
        auto *choice = harness.control<QComboBox>("DecosEdit");
        // 150 slots and 8 header lines.
        QCOMPARE(view->count(), 158);
        QCOMPARE(choice->currentIndex(), -1);

        for (int line : lines)
            view->item(line)->setSelected(true);
        // The entry's index in the box is also the byte stored, for example 45 for TV.
        chooseEntry(choice, code);

        const QByteArray bytes = harness.stateBytes();
        // Checks all 150 slots, so a write one place off fails even if the wanted slots are right.
        for (qint64 offset = 197555; offset < 197705; ++offset)
            QCOMPARE(int(byteAt(bytes, offset)), offsets.contains(int(offset)) ? code : 1);
        for (int line : lines) {
            if (line != 64)
                QCOMPARE(view->item(line)->text(), name);
        }
        QCOMPARE(view->item(64)->text(), QStringLiteral("--- Tapis ---"));
    }

    void samePickAgainAfterClickingTheView()
    {
        UiHarness harness;
        harness.open(StateFixture());
        auto *view = harness.control<QListWidget>("DecosGame");
        auto *choice = harness.control<QComboBox>("DecosEdit");
        view->item(1)->setSelected(true);
        chooseEntry(choice, 45);
        QCOMPARE(choice->currentIndex(), 45);

        view->clearSelection();
        view->item(2)->setSelected(true);
        // A new selection empties the choice. Left at 45, the second pick of 45 would not change
        // the index.
        QCOMPARE(choice->currentIndex(), -1);
        chooseEntry(choice, 45);
        // The length is given because the text contains a zero byte; that third slot was never
        // selected and stays 0.
        QCOMPARE(harness.stateBytes().mid(197555, 3), QByteArray("\x2D\x2D\x00", 3));
    }
};

// The class is declared with Q_OBJECT in a .cpp file, so the .moc include after this line has to
// stay.
QTEST_MAIN(ExtrasUiTest)
#include "ExtrasUiTest.moc"

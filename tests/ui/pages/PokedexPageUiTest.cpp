#include "support/StateOffsets.h"
#include "support/UiHarness.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr qint64 kCaught = offsets::kDexCaught;
constexpr qint64 kSeenCopies[] = {185567, 190027, 202655};

// Seen: 001, 002, 003 (bits 0-2 of byte 0) in all three copies; caught: 002 (0x02), and 004
// (0x08), which one seen copy lacks.
StateFixture dexFixture()
{
    StateFixture fixture;
    fixture.putByte(kSeenCopies[0], 0x0F).putByte(kSeenCopies[1], 0x0F).putByte(kSeenCopies[2], 0x07);
    fixture.putByte(kCaught, 0x0A);
    fixture.putByte(185501, 1); // a mode byte other than 218: not national
    fixture.putByte(192569, 0x25);
    return fixture;
}

QStringList texts(const QListWidget *list)
{
    QStringList result;
    for (int k = 0; k < list->count(); ++k)
        result << list->item(k)->text();
    return result;
}

// The four arrays' byte k, caught first.
QByteArray flagByte(const QByteArray &work, int k)
{
    return QByteArray() + work.at(kCaught + k) + work.at(kSeenCopies[0] + k) + work.at(kSeenCopies[1] + k) +
           work.at(kSeenCopies[2] + k);
}

} // namespace

class PokedexPageUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadFillsTheLists();
    void listButtonsRewriteTheFlags();
    void nationalBox();
};

void PokedexPageUiTest::loadFillsTheLists()
{
    UiHarness harness;
    harness.open(dexFixture());
    QCOMPARE(harness.control<QListWidget>("DexDispos")->count(), 386);
    QCOMPARE(texts(harness.control<QListWidget>("DexVus")),
             (QStringList{"001 - Bulbizarre", "002 - Herbizarre", "003 - Florizarre"}));
    QCOMPARE(texts(harness.control<QListWidget>("DexEus")), QStringList{"002 - Herbizarre"});
    QVERIFY(!harness.control<QCheckBox>("DexNational")->isChecked());
    QCOMPARE(harness.stateBytes(), dexFixture().bytes);
}

void PokedexPageUiTest::listButtonsRewriteTheFlags()
{
    UiHarness harness;
    harness.open(dexFixture());
    auto *all = harness.control<QListWidget>("DexDispos");
    auto *seen = harness.control<QListWidget>("DexVus");
    auto *caught = harness.control<QListWidget>("DexEus");

    // Caught Pikachu and Carabaffe: caught and seen, in National order, once each.
    selectEntries(all, {"008 - Carabaffe", "025 - Pikachu", "002 - Herbizarre"});
    QTest::mouseClick(harness.control<QPushButton>("DexEusAdd"), Qt::LeftButton);
    QCOMPARE(texts(caught), (QStringList{"002 - Herbizarre", "008 - Carabaffe", "025 - Pikachu"}));
    QCOMPARE(texts(seen), (QStringList{"001 - Bulbizarre", "002 - Herbizarre", "003 - Florizarre", "008 - Carabaffe",
                                       "025 - Pikachu"}));
    QByteArray work = harness.stateBytes();
    // Byte 0: caught 002 and 008 (0x82; 004's lone caught bit is gone), seen 001-003 and 008.
    QCOMPARE(flagByte(work, 0), QByteArray("\x82\x87\x87\x87", 4));
    QCOMPARE(flagByte(work, 3), QByteArray("\x01\x01\x01\x01", 4));

    // Seen only: Jirachi and Deoxys, bits 0 and 1 of byte 48.
    selectEntries(all, {"385 - Jirachi", "386 - Déoxys"});
    QTest::mouseClick(harness.control<QPushButton>("DexVusAdd"), Qt::LeftButton);
    QCOMPARE(flagByte(harness.stateBytes(), 48), QByteArray("\x00\x03\x03\x03", 4));

    // Removing from the caught list keeps the species seen; from the seen list, unseen.
    selectEntries(caught, {"025 - Pikachu"});
    QTest::mouseClick(harness.control<QPushButton>("DexEusRem"), Qt::LeftButton);
    selectEntries(seen, {"001 - Bulbizarre", "386 - Déoxys"});
    QTest::mouseClick(harness.control<QPushButton>("DexVusRem"), Qt::LeftButton);
    work = harness.stateBytes();
    QCOMPARE(flagByte(work, 0), QByteArray("\x82\x86\x86\x86", 4));
    QCOMPARE(flagByte(work, 3), QByteArray("\x00\x01\x01\x01", 4));
    QCOMPARE(flagByte(work, 48), QByteArray("\x00\x01\x01\x01", 4));
    QVERIFY(harness.dialogs->messages.isEmpty());
}

void PokedexPageUiTest::nationalBox()
{
    UiHarness harness;
    harness.open(dexFixture());
    auto *box = harness.control<QCheckBox>("DexNational");

    QTest::mouseClick(box, Qt::LeftButton);
    QByteArray work = harness.stateBytes();
    QCOMPARE(work.at(185501), '\xDA');
    QCOMPARE(work.at(192569), '\x65'); // bit 6 added to the other flags
    QCOMPARE(work.mid(192735, 2), QByteArray("\x02\x03", 2));

    QTest::mouseClick(box, Qt::LeftButton);
    work = harness.stateBytes();
    QCOMPARE(work.at(185501), '\0');
    QCOMPARE(work.at(192569), '\x25');
    QCOMPARE(work.mid(192735, 2), QByteArray(2, '\0'));
}

QTEST_MAIN(PokedexPageUiTest)
#include "PokedexPageUiTest.moc"

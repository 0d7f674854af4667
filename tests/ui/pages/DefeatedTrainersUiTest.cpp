// The Dresseurs page through the real main window: the lists and the flags they write.
#include "support/StateOffsets.h"
#include "support/UiHarness.h"

#include <QListWidget>
#include <QPushButton>

namespace {

constexpr qint64 kFirst = offsets::kFirstDefeated;
// 87 bytes hold 696 flags, eight to a byte, which is the row count expected when all are set.
constexpr int kBytes = 87;

} // namespace

// Each test loads a prepared state, then compares the two lists with the flag bytes. Adding and
// removing work by name, so one row can stand for several flags.
class DefeatedTrainersUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addAndRemoveTrainers()
    {
        UiHarness harness;
        // 0x5A sits just past the last flag byte, so a write that runs over the end shows up.
        harness.open(StateFixture().putByte(192472, 0x02).putByte(kFirst + kBytes, 0x5A));
        auto *available = harness.control<QListWidget>("DrsDispos");
        auto *fought = harness.control<QListWidget>("DrsEdit");
        QCOMPARE(available->count(), 694);
        QCOMPARE(fought->count(), 1);
        QCOMPARE(fought->item(0)->text(), QStringLiteral("Aroma Rose (3)"));

        // Two of the eight entries of one name, and a name already in the list.
        selectEntries(available, {QStringLiteral("Sbire Team (inutilisé)"), QStringLiteral("Sbire Team (inutilisé)"),
                                  QStringLiteral("Aroma Rose (3)")});
        harness.control<QPushButton>("DrsAdd")->click();
        QCOMPARE(fought->count(), 2);
        // One new row but eight new bits: the shared name sets its eight flags, and with Aroma
        // Rose's that makes 9.
        QCOMPARE(StateFixture::setBits(harness.stateBytes().mid(kFirst, kBytes)), 9);
        QCOMPARE(static_cast<quint8>(harness.stateBytes()[192472]), quint8(0x02));

        selectEntries(fought, {QStringLiteral("Sbire Team (inutilisé)")});
        harness.control<QPushButton>("DrsRem")->click();
        QCOMPARE(fought->count(), 1);
        // One byte longer than the flags, to take in the 0x5A guard.
        QByteArray expected(kBytes + 1, '\0');
        expected[192472 - kFirst] = 0x02;
        expected[kBytes] = 0x5A;
        QCOMPARE(harness.stateBytes().mid(kFirst, kBytes + 1), expected);

        // Nothing selected: nothing changes.
        fought->clearSelection();
        harness.control<QPushButton>("DrsRem")->click();
        QCOMPARE(fought->count(), 1);
        QVERIFY(harness.dialogs->messages.isEmpty());
    }

    // Loading gives a row per set flag, so the shared name fills eight rows here, where adding it
    // gave one.
    void everyFlagSetShowsEveryEntry()
    {
        UiHarness harness;
        harness.open(StateFixture().put(kFirst, QByteArray(kBytes, '\xFF')));
        auto *fought = harness.control<QListWidget>("DrsEdit");
        QCOMPARE(fought->count(), 696);
        QCOMPARE(fought->findItems(QStringLiteral("Sbire Team (inutilisé)"), Qt::MatchExactly).size(), 8);
        QCOMPARE(fought->findItems(QString(), Qt::MatchExactly).size(), 2); // the two nameless entries
    }
};

QTEST_MAIN(DefeatedTrainersUiTest)
#include "DefeatedTrainersUiTest.moc"

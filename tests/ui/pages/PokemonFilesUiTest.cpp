/*
 * Drives the import and export buttons of the Pokémon page through a UiHarness and checks the
 * emulated game state byte by byte. Each test opens a fixture, puts a path in the harness dialogs
 * as the answer to the file question, and only then clicks, because the click uses that answer. An
 * accepted import must reach the party and come back out as the same file. A refused import or a
 * failed export must show one message; the refusal must also leave the state as it was.
 */
#include "support/StateOffsets.h"
#include "support/UiHarness.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr qint64 kSlot1 = offsets::kPartySlot1; // party slot 1 of a French game
constexpr qint64 kSlot2 = kSlot1 + 100;

// Returns the full path of the new file. A failed open or a short write aborts the whole run, so
// no test goes on with a damaged input.
QString writeTemp(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void showSlot2(UiHarness &harness)
{
    auto *position = harness.control<QComboBox>("PokemonPosEdit");
    position->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the signal
    // is sent by hand.
    Q_EMIT position->activated(1);
}

} // namespace

class PokemonFilesUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void importThenExportGivesTheSameBytes();
    // Qt Test runs this first, then calls the test of the same name once for each row.
    void refusedImportWritesNothing_data();
    void refusedImportWritesNothing();
    void exportToUnwritableFolderSaysSo();
};

void PokemonFilesUiTest::importThenExportGivesTheSameBytes()
{
    UiHarness harness;
    harness.open(StateFixture());
    // Slot 2 is on display at the click, so the return to index 0 below shows that the import
    // chose the slot itself.
    showSlot2(harness);
    harness.dialogs->pk3OpenAnswer = writeTemp(harness.dir, QStringLiteral("in.pk3"), StateFixture::handMadePk3());
    QTest::mouseClick(harness.control<QPushButton>("PokemonImportBtn"), Qt::LeftButton);
    QVERIFY2(harness.dialogs->messages.isEmpty(), qPrintable(harness.dialogs->lastText()));

    // The party was empty: the Pokémon joins it in its first slot, and the game counts it.
    QCOMPARE(harness.control<QComboBox>("PokemonPosEdit")->currentIndex(), 0);
    QCOMPARE(int(harness.stateBytes().at(kSlot1 - 16)), 1);
    // Stored enciphered with key 23 ^ 0x00010002 = 0x00010015 in order DCBA: misc first,
    // growth last; then the party part the game computes: level 10, no mail, HP 30 of 30,
    // Atq. 16, Déf. 11, Vit. 23, Atq. Spé 13, Déf. Spé 14.
    const QByteArray stored = harness.stateBytes().mid(kSlot1, 100);
    // The checksum is the sum of the plain data: 25 + 1000 + 31 = 1056 = 0x0420, low byte first.
    QCOMPARE(stored.mid(28, 2).toHex(), QByteArray("2004"));
    // The middle word is 0x0001000A ^ 0x00010015 = 0x1F, an HP IV of 31; the words around it are
    // zero and show the bare key.
    QCOMPARE(stored.mid(32, 12).toHex(), QByteArray("150001000a00010015000100"));
    QCOMPARE(stored.mid(44, 12).toHex(), QByteArray("150001001500010015000100"));
    // Species 0x0001000C ^ 0x00010015 = 25, and experience 0x000103FD ^ 0x00010015 = 1000.
    QCOMPARE(stored.mid(68, 12).toHex(), QByteArray("0c000100fd03010015000100"));
    // The IV of 31 gives the HP: (2 * 35 + 31) * 10 / 100 + 20 = 30 in whole numbers.
    QCOMPARE(stored.mid(80, 20).toHex(), QByteArray("000000000aff1e001e0010000b0017000d000e00"));

    // The page shows it at once.
    QCOMPARE(harness.control<QLineEdit>("PokemonName")->text(), QStringLiteral("ABC"));
    QCOMPARE(harness.control<QComboBox>("PokemonGenreEdit")->currentIndex(), 25);
    QCOMPARE(harness.control<QSpinBox>("PokemonLevelEdit")->text(), QStringLiteral("10"));

    const QString out = harness.dir.filePath(QStringLiteral("out.pk3"));
    harness.dialogs->pk3SaveAnswer = out;
    QTest::mouseClick(harness.control<QPushButton>("PokemonExportBtn"), Qt::LeftButton);
    QVERIFY(harness.dialogs->pk3SaveProposed.endsWith(QStringLiteral("/ABC - Pikachu.pk3")));
    QFile exported(out);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    // The export holds 80 bytes, so the 20 computed party bytes are left out.
    QCOMPARE(exported.readAll().toHex(), StateFixture::handMadePk3().toHex());
}

void PokemonFilesUiTest::refusedImportWritesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty with a missing file: unreadable
    QTest::addColumn<bool>("missing");
    QTest::addColumn<QString>("message"); // a part of the message shown

    QByteArray wrongSum = StateFixture::handMadePk3();
    // The low checksum byte goes from 0x20 to 0x21 and the length stays 80, so the size is still
    // accepted and just the sum fails.
    wrongSum[28] = char(0x21);
    QTest::newRow("truncated") << StateFixture::handMadePk3().left(79) << false << QStringLiteral("fait 79 octets");
    // 80 + 19 = 99 bytes, one short of a full party record.
    QTest::newRow("between the sizes") << StateFixture::handMadePk3() + QByteArray(19, '\0') << false
                                       << QStringLiteral("fait 99 octets");
    QTest::newRow("too long") << StateFixture::handMadePk3() + QByteArray(21, '\0') << false
                              << QStringLiteral("fait plus de 100 octets");
    QTest::newRow("empty") << QByteArray() << false << QStringLiteral("fait 0 octets");
    QTest::newRow("wrong checksum") << wrongSum << false << QStringLiteral("somme de contrôle");
    QTest::newRow("unreadable") << QByteArray() << true << QStringLiteral("Impossible de lire");
}

void PokemonFilesUiTest::refusedImportWritesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, missing);
    QFETCH(QString, message);

    UiHarness harness;
    harness.open(StateFixture());
    showSlot2(harness);
    // Taken after the slot change, so the comparison below covers the import alone.
    const QByteArray before = harness.stateBytes();
    harness.dialogs->pk3OpenAnswer = missing ? harness.dir.filePath(QStringLiteral("none.pk3"))
                                             : writeTemp(harness.dir, QStringLiteral("in.pk3"), bytes);
    QTest::mouseClick(harness.control<QPushButton>("PokemonImportBtn"), Qt::LeftButton);
    // A failed QCOMPARE leaves the test, so constFirst below is not reached with an empty list.
    QCOMPARE(harness.dialogs->messages.size(), 1);
    QCOMPARE(harness.dialogs->messages.constFirst().kind, orvelink::Dialogs::Kind::Error);
    QVERIFY2(harness.dialogs->lastText().contains(message), qPrintable(harness.dialogs->lastText()));
    QVERIFY(harness.stateBytes() == before);
}

void PokemonFilesUiTest::exportToUnwritableFolderSaysSo()
{
    UiHarness harness;
    harness.open(StateFixture());
    // A folder path that is a regular file: no file can be made in it, even as root.
    const QString notAFolder = writeTemp(harness.dir, QStringLiteral("plain"), QByteArray("x"));
    harness.dialogs->pk3SaveAnswer = notAFolder + QStringLiteral("/out.pk3");
    QTest::mouseClick(harness.control<QPushButton>("PokemonExportBtn"), Qt::LeftButton);
    QCOMPARE(harness.dialogs->messages.size(), 1);
    QVERIFY(harness.dialogs->lastText().contains(QStringLiteral("Impossible d'écrire")));
    QVERIFY(!QFile::exists(harness.dialogs->pk3SaveAnswer));
}

QTEST_MAIN(PokemonFilesUiTest)
#include "PokemonFilesUiTest.moc"

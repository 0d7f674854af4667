#include "support/StateOffsets.h"
#include "support/UiHarness.h"
#include "ui/windows/TPkWiz.h"

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr qint64 kSlot1 = offsets::kPartySlot1; // party slot 1 of a French game
constexpr qint64 kPartyCount = kSlot1 - 16;

// A Pikachu record written by hand with PID 0 and OT ID 0 (key 0, order ABCD): the data area
// is stored plain. origins: metLevel in bits 0-6, the game in bits 7-10; the checksum is the
// sum of the data's halfwords (species 25, origins, and the egg bit's halfword 0x4000).
QByteArray pikachu(const QByteArray &nickname, int language, const QByteArray &otName, int game, bool egg = false)
{
    QByteArray record(100, '\0');
    record.replace(8, 10, nickname.leftJustified(10, char(0xFF)));
    record[18] = char(language);
    record[19] = 0x02; // hasSpecies
    record.replace(20, 7, otName.leftJustified(7, char(0xFF)));
    const int origins = (game << 7) | 5;
    const int checksum = 25 + origins + (egg ? 0x4000 : 0);
    record[28] = char(checksum & 0xFF);
    record[29] = char(checksum >> 8);
    record[32] = 25;
    record[70] = char(origins & 0xFF);
    record[71] = char(origins >> 8);
    if (egg)
        record[75] = 0x40;
    return record;
}

// Slot 1: a Japanese game's Pikachu "ピカチュウ" of "さとし", caught in Ruby. Slot 2: an English
// "PIKA" of "RED" from Emerald. Slot 3: an egg from Sapphire ("タマゴ", language Japanese as the
// game gives every egg). Slot 4: a Spanish record of a game no one knows. Slot 5: empty.
StateFixture fourRecords()
{
    StateFixture fixture;
    fixture.putByte(kPartyCount, 4);
    fixture.put(kSlot1, pikachu(QByteArray::fromHex("9c56618553"), 1, QByteArray::fromHex("0b140c"), 2));
    fixture.put(kSlot1 + 100, pikachu(QByteArray::fromHex("cac3c5bb"), 2, QByteArray::fromHex("ccbfbe"), 3));
    fixture.put(kSlot1 + 200, pikachu(QByteArray::fromHex("606f8b"), 1, QByteArray::fromHex("ccbfbe"), 1, true));
    fixture.put(kSlot1 + 300, pikachu(QByteArray::fromHex("bbbcbd"), 7, QByteArray::fromHex("bbbc"), 9));
    return fixture;
}

void showSlot(UiHarness &harness, int slot)
{
    auto *position = harness.control<QComboBox>("PokemonPosEdit");
    position->setCurrentIndex(slot);
    Q_EMIT position->activated(slot);
}

} // namespace

class RecordLanguageUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesAndOriginShown_data();
    void namesAndOriginShown();
    void japaneseNameEditedInItsOwnSet();
    void exportNameInJapanese();
    void originHasContextHelp();
};

void RecordLanguageUiTest::namesAndOriginShown_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("nickname");
    QTest::addColumn<QString>("otName");
    QTest::addColumn<QString>("origin");
    QTest::newRow("Japanese, Ruby") << 0 << QStringLiteral("ピカチュウ") << QStringLiteral("さとし")
                                    << QStringLiteral("Japonais · Rubis");
    QTest::newRow("English, Emerald") << 1 << QStringLiteral("PIKA") << QStringLiteral("RED")
                                      << QStringLiteral("Anglais · Émeraude");
    QTest::newRow("egg: its game only") << 2 << QStringLiteral("タマゴ") << QStringLiteral("RED")
                                        << QStringLiteral("Saphir");
    QTest::newRow("game unknown") << 3 << QStringLiteral("ABC") << QStringLiteral("AB")
                                  << QStringLiteral("Espagnol · jeu inconnu");
    QTest::newRow("empty slot") << 4 << QString() << QString() << QString();
}

void RecordLanguageUiTest::namesAndOriginShown()
{
    QFETCH(int, slot);
    QFETCH(QString, nickname);
    QFETCH(QString, otName);
    QFETCH(QString, origin);
    UiHarness harness;
    harness.open(fourRecords());
    // Shown after another slot, so a label left from that one would show.
    showSlot(harness, slot == 0 ? 1 : 0);
    showSlot(harness, slot);
    QCOMPARE(harness.control<QLineEdit>("PokemonName")->text(), nickname);
    QCOMPARE(harness.control<QLineEdit>("PokemonDrName")->text(), otName);
    QCOMPARE(harness.control<QLabel>("PokemonOriginLabel")->text(), origin);
}

// Only the name the player edits changes; a Japanese record's name is written with the Japanese
// characters, five at most, never as Western bytes.
void RecordLanguageUiTest::japaneseNameEditedInItsOwnSet()
{
    UiHarness harness;
    harness.open(fourRecords());
    const QByteArray names = harness.stateBytes().mid(kSlot1 + 8, 19);

    // Another edit of the record keeps both names' bytes.
    typeInto(harness.control<QSpinBox>("PokemonExpEdit"), QStringLiteral("1000"));
    QCOMPARE(harness.stateBytes().mid(kSlot1 + 36, 4).toHex(), QByteArray("e8030000"));
    QCOMPARE(harness.stateBytes().mid(kSlot1 + 8, 19).toHex(' '), names.toHex(' '));

    // Typed letters are the game's full-width ones: ｐ ｉ ｋ ａ.
    harness.dialogs->textAnswers << QStringLiteral("pika");
    QTest::mouseClick(harness.control<QPushButton>("PokemonNameBtn"), Qt::LeftButton);
    QVERIFY2(harness.dialogs->messages.isEmpty(), qPrintable(harness.dialogs->lastText()));
    QCOMPARE(harness.control<QLineEdit>("PokemonName")->text(), QStringLiteral("ｐｉｋａ"));
    QCOMPARE(harness.stateBytes().mid(kSlot1 + 8, 10).toHex(' '), QByteArray("e4 dd df d5 ff ff ff ff ff ff"));
    QCOMPARE(harness.stateBytes().mid(kSlot1 + 18, 9).toHex(' '), names.mid(10).toHex(' '));

    // The OT name holds five characters too: the sixth is cut, and the player told so.
    harness.dialogs->textAnswers << QStringLiteral("サトシサトシ");
    QTest::mouseClick(harness.control<QPushButton>("PokemonDrNameBtn"), Qt::LeftButton);
    QCOMPARE(harness.dialogs->messages.size(), 1);
    QCOMPARE(harness.dialogs->messages.first().kind, orvelink::Dialogs::Kind::Warning);
    QVERIFY2(harness.dialogs->lastText().contains(QStringLiteral("limité à 5 caractères")),
             qPrintable(harness.dialogs->lastText()));
    QCOMPARE(harness.control<QLineEdit>("PokemonDrName")->text(), QStringLiteral("サトシサト"));
    QCOMPARE(harness.stateBytes().mid(kSlot1 + 20, 7).toHex(' '), QByteArray("5b 64 5c 5b 64 ff ff"));
}

void RecordLanguageUiTest::exportNameInJapanese()
{
    UiHarness harness;
    harness.open(fourRecords());
    QTest::mouseClick(harness.control<QPushButton>("PokemonExportBtn"), Qt::LeftButton);
    QVERIFY2(harness.dialogs->pk3SaveProposed.endsWith(QStringLiteral("/ピカチュウ - Pikachu.pk3")),
             qPrintable(harness.dialogs->pk3SaveProposed));
}

// A display, not a control, yet it explains itself: What's This on it opens its own entry.
void RecordLanguageUiTest::originHasContextHelp()
{
    UiHarness harness;
    harness.open(fourRecords());
    auto *origin = harness.control<QLabel>("PokemonOriginLabel");
    QHelpEvent request(QEvent::WhatsThis, QPoint(2, 2), origin->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(origin, &request);
    QVERIFY(request.isAccepted());
    QCOMPARE(harness.form->pkWiz()->requestedKey(), QStringLiteral("PokemonOriginLabel"));
    QVERIFY(harness.form->pkWiz()->isVisible());
}

QTEST_MAIN(RecordLanguageUiTest)
#include "RecordLanguageUiTest.moc"

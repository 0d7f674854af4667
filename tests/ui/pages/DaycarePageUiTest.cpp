// The Pension page on the real window: the day care's two Pokémon with their level at pick-up,
// their steps and the waiting egg, and the roaming Latias; each case built from the
// decompilation's struct DayCare and struct Roamer, edited as a player would, bytes checked.
#include "support/StateOffsets.h"
#include "support/UiHarness.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr qint64 kSaveBlock1 = offsets::kWram + 0x25734;
constexpr qint64 kDaycare = kSaveBlock1 + 0x2F9C; // mons[2] of 80 bytes, mail[2] of 56, steps[2]
constexpr qint64 kSteps = kDaycare + 272;
constexpr qint64 kEgg = kDaycare + 280; // pendingEggPersonality, eggCycleStepsRemaining
constexpr qint64 kRoamer = kSaveBlock1 + 0x3144;
constexpr qint64 kRoamerPlace = offsets::kWram + 0x39302; // sRoamerLocation: group, map number

// A record written by hand, personality and OT ID 0 so its data lies plain: species at 32,
// experience at 36, the checksum at 28 summing the data's halfwords.
QByteArray record(int species, quint32 experience, int size, char letter)
{
    QByteArray bytes(size, '\0');
    bytes[8] = letter;
    bytes[9] = char(0xFF);
    bytes[19] = 0x02;
    bytes.replace(32, 2, StateFixture::littleEndian(quint32(species), 2));
    bytes.replace(36, 4, StateFixture::littleEndian(experience, 4));
    const quint32 sum = quint32(species) + (experience & 0xFFFF) + (experience >> 16);
    bytes.replace(28, 2, StateFixture::littleEndian(sum & 0xFFFF, 2));
    return bytes;
}

// A party of one Pikachu; at the day care a Pikachu "A" (1000 points, 500 steps: level 10, 11 at
// pick-up) and a Pichu "B" (8000 points, 7 steps: level 20), an egg waiting.
StateFixture daycareFixture()
{
    StateFixture fixture;
    fixture.putByte(offsets::kPartyCount, 1).put(offsets::kPartySlot1, record(25, 1000, 100, char(0xC1)));
    fixture.put(kDaycare, record(25, 1000, 80, char(0xBB))).put(kDaycare + 80, record(172, 8000, 80, char(0xBC)));
    fixture.putNumber(kSteps, 4, 500).putNumber(kSteps + 4, 4, 7).putNumber(kEgg, 2, 0x8123).putByte(kEgg + 2, 40);
    return fixture;
}

// A Latias beaten at level 40 on Route 121: no HP, burnt, no longer roaming; HP IV 20, so it
// started with (2 × 80 + 20) × 40 / 100 + 40 + 10 = 122 HP.
StateFixture faintedLatias()
{
    StateFixture fixture;
    fixture.putNumber(kRoamer, 4, 20).putNumber(kRoamer + 4, 4, 0x12345678).putNumber(kRoamer + 8, 2, 407);
    fixture.putByte(kRoamer + 12, 40).putByte(kRoamer + 13, 0x10).putByte(kRoamer + 19, 0);
    fixture.putNumber(kRoamerPlace, 2, 0x2400);
    return fixture;
}

} // namespace

class DaycarePageUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsTheDaycare()
    {
        UiHarness ui;
        ui.open(daycareFixture());
        QCOMPARE(ui.control<QLabel>("PensionPk1")->text(),
                 QStringLiteral("Pikachu «\u00A0A\u00A0», niveau 10 (niveau 11 au retrait)"));
        QCOMPARE(ui.control<QLabel>("PensionPk2")->text(),
                 QStringLiteral("Pichu «\u00A0B\u00A0», niveau 20 (niveau 20 au retrait)"));
        QCOMPARE(ui.control<QSpinBox>("PensionPas1")->value(), 500);
        QVERIFY(ui.control<QLabel>("PensionOeuf")->text().contains(QStringLiteral("Un Œuf attend")));
        QVERIFY(ui.control<QPushButton>("PensionOeufBtn")->isEnabled());
        QVERIFY(!ui.control<QPushButton>("PensionDeposerBtn")->isEnabled()); // two are there
        QVERIFY(ui.stateBytes() == daycareFixture().bytes);
    }

    // Steps typed: their four bytes, and the level at pick-up follows (1000 + 7000 = 20³).
    void stepsAndEgg()
    {
        UiHarness ui;
        ui.open(daycareFixture());
        typeInto(ui.control<QSpinBox>("PensionPas1"), QStringLiteral("7000"));
        QByteArray expected = daycareFixture().bytes;
        expected.replace(kSteps, 4, StateFixture::byteList({0x58, 0x1B, 0, 0}));
        QVERIFY(ui.stateBytes() == expected);
        QVERIFY(ui.control<QLabel>("PensionPk1")->text().endsWith(QStringLiteral("(niveau 20 au retrait)")));

        ui.control<QPushButton>("PensionOeufBtn")->click();
        expected.replace(kEgg, 3, StateFixture::byteList({0, 0, 0}));
        QVERIFY(ui.stateBytes() == expected);
        QVERIFY(!ui.control<QPushButton>("PensionOeufBtn")->isEnabled());
    }

    // Taken out to the party, then left again: the PC's moves with the day care's rules.
    void takeOutAndPutIn()
    {
        UiHarness ui;
        ui.open(daycareFixture());
        ui.dialogs->choiceAnswers = {0}; // "Équipe"
        ui.control<QPushButton>("PensionRetirer1")->click();
        QCOMPARE(ui.dialogs->choiceItems.value(0).value(0), QStringLiteral("Équipe"));
        QByteArray bytes = ui.stateBytes();
        QCOMPARE(int(bytes[offsets::kPartyCount]), 2);
        QCOMPARE(bytes.mid(offsets::kPartySlot1 + 100 + 32, 2), StateFixture::byteList({25, 0}));
        QCOMPARE(bytes.mid(offsets::kPartySlot1 + 100 + 36, 4), StateFixture::byteList({0xDC, 0x05, 0, 0})); // 1500
        QCOMPARE(bytes.mid(kDaycare, 80), daycareFixture().bytes.mid(kDaycare + 80, 80));
        QCOMPARE(bytes.mid(kSteps, 8), StateFixture::byteList({7, 0, 0, 0, 0, 0, 0, 0}));
        QVERIFY(ui.control<QLabel>("PensionPk2")->text().startsWith(QStringLiteral("(aucun)")));

        auto *party = ui.control<QComboBox>("PensionDeposerEdit");
        QCOMPARE(party->count(), 2);
        chooseEntry(party, 0);
        ui.control<QPushButton>("PensionDeposerBtn")->click();
        bytes = ui.stateBytes();
        QCOMPARE(int(bytes[offsets::kPartyCount]), 1);
        QCOMPARE(bytes.mid(kDaycare + 80 + 32, 2), StateFixture::byteList({25, 0}));
        QCOMPARE(bytes.mid(kDaycare + 80 + 8, 1), QByteArray(1, char(0xC1))); // the party's Pikachu
        QVERIFY(ui.dialogs->messages.isEmpty());

        // The Pichu to the first free place of box 1; the Pikachu "G" takes the first place.
        ui.dialogs->choiceAnswers = {1};
        ui.control<QPushButton>("PensionRetirer1")->click();
        bytes = ui.stateBytes();
        QCOMPARE(bytes.mid(offsets::kPcStorage + 4 + 32, 2), StateFixture::byteList({172, 0}));
        QCOMPARE(bytes.mid(kDaycare + 8, 1), QByteArray(1, char(0xC1)));

        // The last one that can fight stays in the party: refused, and said so.
        const QByteArray before = ui.stateBytes();
        ui.control<QPushButton>("PensionDeposerBtn")->click();
        QVERIFY(ui.dialogs->lastText().contains(QStringLiteral("dernier Pokémon")));
        QVERIFY(ui.stateBytes() == before);
    }

    // "Voir" shows the day-care Pokémon on the Pokémon page, under the source "Pension".
    void opensOnThePokemonPage()
    {
        UiHarness ui;
        ui.open(daycareFixture());
        ui.control<QPushButton>("PensionVoir2")->click();
        QCOMPARE(ui.form->Tabs->currentIndex(), 2);
        QCOMPARE(ui.control<QComboBox>("PokemonSourceEdit")->currentText(), QStringLiteral("Pension"));
        QCOMPARE(ui.control<QComboBox>("PokemonPosEdit")->count(), 2);
        QCOMPARE(ui.control<QComboBox>("PokemonPosEdit")->currentIndex(), 1);
    }

    void healsAFaintedLatias()
    {
        UiHarness ui;
        ui.open(faintedLatias());
        QCOMPARE(ui.control<QLabel>("ErrantInfo")->text(),
                 QStringLiteral("Latias, niveau 40\u00A0: 0 PV sur 122 au départ, statut\u00A0: Brûlé."));
        QVERIFY(!ui.control<QCheckBox>("ErrantActifChk")->isChecked());
        QCOMPARE(ui.control<QComboBox>("ErrantLieuEdit")->currentText(), QStringLiteral("Route 121"));

        ui.control<QPushButton>("ErrantSoignerBtn")->click();
        QByteArray expected = faintedLatias().bytes;
        expected.replace(kRoamer + 10, 4, StateFixture::byteList({122, 0, 40, 0}));
        expected[kRoamer + 19] = 1;
        QVERIFY(ui.stateBytes() == expected);
        QVERIFY(ui.control<QCheckBox>("ErrantActifChk")->isChecked());

        chooseEntry(ui.control<QComboBox>("ErrantLieuEdit"), QStringLiteral("Route 134"));
        expected.replace(kRoamerPlace, 2, StateFixture::byteList({0, 0x31}));
        QVERIFY(ui.stateBytes() == expected);
    }
};

QTEST_MAIN(DaycarePageUiTest)
#include "DaycarePageUiTest.moc"

#include "support/StateOffsets.h"
#include "support/UiHarness.h"

#include "core/data/Vocabulary.h"
#include "core/pokemon/PartyRecord.h"
#include "ui/TForm1.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextDocument>

namespace {

constexpr qint64 kSlot1 = offsets::kPartySlot1; // party slot 1 of a French game
constexpr qint64 kData = kSlot1 + 32;
constexpr qint64 kBox1Slot1 = offsets::kPcStorage + 4; // after gPokemonStorage's current box

// A party whose first slot has PID 0 and OT ID 0 (key 0, order ABCD): the twelve data words
// are stored plain, in selector order, each A5A5A5A5.
StateFixture patternParty()
{
    StateFixture fixture;
    fixture.put(kData, QByteArray(48, char(0xA5)));
    return fixture;
}

QByteArray le(quint32 word)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((word >> (8 * i)) & 0xFF);
    return bytes;
}

// Types text into a spin edit, as the user does.
void type(QSpinBox *spin, const QString &text)
{
    spin->findChild<QLineEdit *>()->setText(text);
}

void pick(QComboBox *box, int index)
{
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

// A label as the player reads it: its lines joined by " / ", its bold runs between asterisks.
QString readLabel(const QLabel *label)
{
    QTextDocument document;
    document.setHtml(label->text());
    QString read;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            QString text = it.fragment().text();
            text.replace(QChar::LineSeparator, QStringLiteral(" / ")).replace(QChar::Nbsp, QLatin1Char(' '));
            read += it.fragment().charFormat().fontWeight() >= QFont::Bold ? QLatin1Char('*') + text + QLatin1Char('*')
                                                                           : text;
        }
    }
    return read;
}

} // namespace

class PokemonPageUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pageShowsNothingBeforeAFileIsOpen();
    void handlerWritesOnlyItsField_data();
    void handlerWritesOnlyItsField();
    void ppFollowMoveAndPpUps_data();
    void ppFollowMoveAndPpUps();
    void slotDisplayShowsTheRecord();
    void showingSlotsWritesNothing();
    void trainerIdChangeKeepsDecodedData();
    void speciesChangeAsksUnownLetter_data();
    void speciesChangeAsksUnownLetter();
    void natureChangeKeepsTraitsAndData();
    void impossibleGenderLeavesRecord();
    void nicknameButtonStoresNormalisedName();
    void levelAndExperienceFollowEachOther();
    void partyStripFollowsPosition();
    void derivedValuesFollowEachEdit();
    void abilityBoxFollowsEggClicks();
    void abilityNamesShowTheChoice_data();
    void abilityNamesShowTheChoice();
    void eggFriendshipReadsAsHatchCycles();
    void rankListFollowsCategory();
    void repickOfTheEntryShownChangesNothing_data();
    void repickOfTheEntryShownChangesNothing();
    void damagedBoxRecordIsWrittenOnlyWhenAllowed_data();
    void damagedBoxRecordIsWrittenOnlyWhenAllowed();
    void newPokemonInAnEmptySlot();
    void eggBoxLaysAndHatches();
};

// Before a file is open, no control of the page shows a value of its own: no entry chosen, no
// number, no ticked box, no computed value and no species picture.
void PokemonPageUiTest::pageShowsNothingBeforeAFileIsOpen()
{
    UiHarness harness;
    auto *page = harness.control<QWidget>(QStringLiteral("PagePokemon"));
    QStringList shown;
    for (const QComboBox *box : page->findChildren<QComboBox *>())
        if (box->currentIndex() != -1)
            shown << box->objectName() + QStringLiteral(": ") + box->currentText();
    for (const QSpinBox *spin : page->findChildren<QSpinBox *>())
        if (!spin->text().isEmpty())
            shown << spin->objectName() + QStringLiteral(": ") + spin->text();
    for (const QCheckBox *box : page->findChildren<QCheckBox *>())
        if (box->isChecked())
            shown << box->objectName() + QStringLiteral(": ticked");
    for (const QLineEdit *edit : page->findChildren<QLineEdit *>())
        if (!qobject_cast<QAbstractSpinBox *>(edit->parentWidget()) && !edit->text().isEmpty())
            shown << edit->objectName() + QStringLiteral(": ") + edit->text();
    // Named labels are values and pictures; "A I D E" is the assistant's link and the ribbons
    // are the ribbons' own pictures.
    for (const QLabel *label : page->findChildren<QLabel *>()) {
        const QString name = label->objectName();
        if (name.isEmpty() || name == QLatin1String("AideText") || name.startsWith(QLatin1String("Ruban")))
            continue;
        if (!label->text().isEmpty() || !label->pixmap().isNull())
            shown << name + QStringLiteral(": \"") + label->text() + QLatin1Char('"');
    }
    QVERIFY2(shown.isEmpty(), qPrintable(shown.join(QStringLiteral("\n  "))));
}

void PokemonPageUiTest::handlerWritesOnlyItsField_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("action"); // "spin:<n>", "combo:<index>", "combotext:<text>", "check:<0|1>"
    QTest::addColumn<int>("selector");
    QTest::addColumn<quint32>("word"); // the plain word after the edit, worked out from A5A5A5A5

    QTest::newRow("experience limited to max") << "PokemonExpEdit"
                                               << "spin:20000000" << 10 << 0x00FFFFFFu;
    QTest::newRow("friendship byte 1") << "PokemonHappyEdit"
                                       << "spin:7" << 11 << 0xA5A507A5u;
    QTest::newRow("met level bits 16-22") << "PokemonInfosLvlEdit"
                                          << "spin:100" << 18 << 0xA5E4A5A5u;
    QTest::newRow("met location byte 1") << "PokemonInfosLieuEdit"
                                         << "combo:3" << 18 << 0xA5A503A5u;
    QTest::newRow("ball Honor keeps bits 23-26") << "PokemonInfosBallEdit"
                                                 << "combo:11" << 18 << 0xE5A5A5A5u;
    QTest::newRow("OT gender bit 31") << "PokemonDrSexeEdit"
                                      << "combo:0" << 18 << 0x25A5A5A5u;
    QTest::newRow("Pokerus untick clears byte") << "PokemonVirus"
                                                << "check:0" << 18 << 0xA5A5A500u;
    QTest::newRow("ability tick clears bit 31") << "PokemonAbility"
                                                << "check:1" << 19 << 0x25A5A5A5u;
    QTest::newRow("held item Master Ball") << "PokemonItemEdit"
                                           << "combotext:Master Ball" << 9 << 0x0001A5A5u;
    QTest::newRow("PP Ups 4: 3") << "PokemonPPsPlus4"
                                 << "combo:3" << 11 << 0xA5A5A5E5u;
    QTest::newRow("PP 3") << "PokemonPP3Edit"
                          << "spin:40" << 14 << 0xA528A5A5u;
    QTest::newRow("contest Grace") << "ConcoursGraceEdit"
                                   << "spin:200" << 17 << 0xA5A5A5C8u;
    QTest::newRow("contest Beaute") << "ConcoursBeauteEdit"
                                    << "spin:1" << 16 << 0x01A5A5A5u;
    QTest::newRow("effort speed") << "PokemonEffVit"
                                  << "spin:9" << 15 << 0x09A5A5A5u;
    QTest::newRow("effort special defence") << "PokemonEffDefSp"
                                            << "spin:0" << 16 << 0xA5A500A5u;
    QTest::newRow("HP IV typed 40 stores 31") << "PokemonStatsPVsEdit"
                                              << "spin:40" << 19 << 0xA5A5A5BFu;
    QTest::newRow("speed IV bits 15-19") << "PokemonStatsVitEdit"
                                         << "spin:0" << 19 << 0xA5A025A5u;
    QTest::newRow("ribbon 1 untick, bit 15") << "Rubans01chk"
                                             << "check:0" << 20 << 0xA5A525A5u;
    QTest::newRow("ribbon 12 untick, bit 26") << "Rubans12chk"
                                              << "check:0" << 20 << 0xA1A5A5A5u;
}

void PokemonPageUiTest::handlerWritesOnlyItsField()
{
    QFETCH(QString, control);
    QFETCH(QString, action);
    QFETCH(int, selector);
    QFETCH(quint32, word);

    UiHarness harness;
    harness.open(patternParty());
    const QByteArray before = harness.stateBytes();

    const QString kind = action.section(QLatin1Char(':'), 0, 0);
    const QString value = action.section(QLatin1Char(':'), 1);
    if (kind == QLatin1String("spin")) {
        auto *spin = harness.control<QSpinBox>(control);
        type(spin, value);
    } else if (kind == QLatin1String("combo")) {
        pick(harness.control<QComboBox>(control), value.toInt());
    } else if (kind == QLatin1String("combotext")) {
        auto *box = harness.control<QComboBox>(control);
        const int index = box->findText(value);
        QVERIFY(index >= 0);
        pick(box, index);
    } else {
        // Clicked, as the player does: only the player's click stores.
        auto *box = harness.control<QCheckBox>(control);
        QVERIFY(box->isChecked() != (value == QLatin1String("1")));
        box->click();
    }

    const QByteArray after = harness.stateBytes();
    const qint64 at = kData + 4 * (selector - 9);
    QCOMPARE(after.mid(at, 4).toHex(), le(word).toHex());
    // Only that word and the checksum may change.
    QByteArray expected = before;
    expected.replace(at, 4, after.mid(at, 4));
    expected.replace(kSlot1 + 28, 2, after.mid(kSlot1 + 28, 2));
    QVERIFY(after == expected);
    QVERIFY(harness.dialogs->messages.isEmpty());
}

void PokemonPageUiTest::ppFollowMoveAndPpUps_data()
{
    // Move 1 is Charge (base 35 PP) with ppUps PP Ups and pp PP; the action is on move 1.
    QTest::addColumn<int>("ppUps");
    QTest::addColumn<int>("pp");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("action"); // "combotext:<move>", "combo:<PP Ups>", "spin:<typed>"
    QTest::addColumn<int>("move");       // stored afterwards
    QTest::addColumn<int>("storedPp");
    QTest::addColumn<int>("most");

    QTest::newRow("new move: its most PP") << 0 << 3 << "PokemonAtk1Edit"
                                           << "combotext:Séisme" << 89 << 10 << 10;
    QTest::newRow("new move clears its 2 PP Ups: Surf's 15") << 2 << 3 << "PokemonAtk1Edit"
                                                             << "combotext:Surf" << 57 << 15 << 15;
    QTest::newRow("emptied, its PP Ups cleared") << 3 << 30 << "PokemonAtk1Edit"
                                                 << "combotext:-- Aucune --" << 0 << 0 << 0;
    QTest::newRow("no move, no PP") << 0 << 30 << "PokemonAtk1Edit"
                                    << "combotext:-- Aucune --" << 0 << 0 << 0;
    QTest::newRow("PP Ups raise the most, not the PP") << 0 << 35 << "PokemonPPsPlus1"
                                                       << "combo:3" << 33 << 35 << 56;
    QTest::newRow("fewer PP Ups lower the PP") << 3 << 56 << "PokemonPPsPlus1"
                                               << "combo:0" << 33 << 35 << 35;
    QTest::newRow("fewer PP Ups keep PP below") << 3 << 20 << "PokemonPPsPlus1"
                                                << "combo:1" << 33 << 20 << 42;
    QTest::newRow("typed beyond the most: the most") << 0 << 10 << "PokemonPP1Edit"
                                                     << "spin:99" << 33 << 35 << 35;
    QTest::newRow("typed beyond, 1 PP Up: 35 + 7") << 1 << 10 << "PokemonPP1Edit"
                                                   << "spin:50" << 33 << 42 << 42;
    QTest::newRow("typed up to the most of 3 PP Ups") << 3 << 10 << "PokemonPP1Edit"
                                                      << "spin:56" << 33 << 56 << 56;
}

void PokemonPageUiTest::ppFollowMoveAndPpUps()
{
    QFETCH(int, ppUps);
    QFETCH(int, pp);
    QFETCH(QString, control);
    QFETCH(QString, action);
    QFETCH(int, move);
    QFETCH(int, storedPp);
    QFETCH(int, most);

    // PID and OT ID 0: the data stored plain. Move 2 is Surf with 12 PP and 1 PP Up, and stays so.
    StateFixture fixture;
    QByteArray data(48, '\0');
    data[8] = char(ppUps | (1 << 2));
    data[12] = char(33);
    data[14] = char(57);
    data[20] = char(pp);
    data[21] = char(12);
    fixture.put(kData, data);
    UiHarness harness;
    harness.open(fixture);
    const QByteArray before = harness.stateBytes();

    const QString value = action.section(QLatin1Char(':'), 1);
    if (action.startsWith(QLatin1String("spin:"))) {
        type(harness.control<QSpinBox>(control), value);
    } else if (action.startsWith(QLatin1String("combo:"))) {
        pick(harness.control<QComboBox>(control), value.toInt());
    } else {
        auto *box = harness.control<QComboBox>(control);
        const int index = box->findText(value);
        QVERIFY(index >= 0);
        pick(box, index);
    }

    const QByteArray after = harness.stateBytes();
    QCOMPARE(quint8(after[kData + 12]) | quint8(after[kData + 13]) << 8, move);
    QCOMPARE(int(quint8(after[kData + 20])), storedPp);
    // Nothing else changes but the PP Ups the action chose and the checksum.
    QByteArray expected = before;
    for (const qint64 at : {kData + 8, kData + 12, kData + 13, kData + 20, qint64(kSlot1 + 28), qint64(kSlot1 + 29)})
        expected[at] = after[at];
    QCOMPARE(after.toHex(), expected.toHex());
    QCOMPARE(quint8(after[kData + 8]) & ~3, 1 << 2);

    auto *ppBox = harness.control<QSpinBox>("PokemonPP1Edit");
    QCOMPARE(ppBox->value(), storedPp);
    QCOMPARE(ppBox->maximum(), most);
    QCOMPARE(harness.control<QLabel>("PokemonPP1Max")->text(),
             QStringLiteral("PP\u00A0: %1/%2").arg(storedPp).arg(most));
    QCOMPARE(harness.control<QLabel>("PokemonPP2Max")->text(), QStringLiteral("PP\u00A0: 12/18"));
    QVERIFY(harness.dialogs->messages.isEmpty());
}

void PokemonPageUiTest::slotDisplayShowsTheRecord()
{
    // PID 23 (order DCBA, nature "Prudent"), OT ID 0x00010002: key 0x00010015.
    StateFixture fixture;
    const quint32 key = 23 ^ 0x00010002;
    fixture.putNumber(kSlot1, 4, 23).putNumber(kSlot1 + 4, 4, 0x00010002);
    fixture.put(kSlot1 + 8, QByteArray::fromHex("bbbcbdff")); // "ABC"
    // A (offset 68): Pikachu (25) holding item 400 (beyond the table); experience 1000.
    fixture.putNumber(kSlot1 + 68, 4, ((400u << 16) | 25u) ^ key).putNumber(kSlot1 + 72, 4, 1000u ^ key);
    fixture.putNumber(kSlot1 + 76, 4, 0u ^ key);
    // B (56): moves 33 and 999; PP 35.  C (44): zero.  D (32): caught in Ruby (game 2 in bits
    // 23-26) in a Poké Ball (4), location 200, egg bit alone, ribbon Cool rank 6.
    fixture.putNumber(kSlot1 + 56, 4, ((999u << 16) | 33u) ^ key).putNumber(kSlot1 + 60, 4, 0u ^ key);
    fixture.putNumber(kSlot1 + 64, 4, 35u ^ key);
    for (int i = 0; i < 3; ++i)
        fixture.putNumber(kSlot1 + 44 + 4 * i, 4, key);
    fixture.putNumber(kSlot1 + 32, 4, ((4u << 27) | (2u << 23) | (5u << 16) | (200u << 8)) ^ key);
    fixture.putNumber(kSlot1 + 36, 4, 0x40000000u ^ key).putNumber(kSlot1 + 40, 4, 6u ^ key);

    UiHarness harness;
    harness.open(fixture);
    QCOMPARE(harness.control<QComboBox>("PokemonNatureEdit")->currentText(),
             QStringLiteral("Prudent (+Déf. Spé, −Atq. Spé)"));
    // Pikachu (35/55/30/50/40/90) with 1000 experience (medium fast): level 10. IVs and EVs 0,
    // Prudent: PV 2*35*10/100+20 = 27, Atq. 16, Déf. 11, Vit. 23, Atq. Spé 15*0.9 = 13,
    // Déf. Spé 13*1.1 = 14.
    QCOMPARE(harness.control<QSpinBox>("PokemonLevelEdit")->text(), QStringLiteral("10"));
    const char *statNames[] = {"PokemonStatPVs", "PokemonStatAtk",   "PokemonStatDef",
                               "PokemonStatVit", "PokemonStatAtkSp", "PokemonStatDefSp"};
    const char *statValues[] = {"27", "16", "11", "23", "13", "14"};
    for (int k = 0; k < 6; ++k)
        QCOMPARE(harness.control<QLabel>(QString::fromLatin1(statNames[k]))->text(),
                 QString::fromLatin1(statValues[k]));
    QCOMPARE(harness.control<QLabel>("PokemonEffTotal")->text(), QStringLiteral("0 / 510"));
    QCOMPARE(harness.control<QLabel>("PokemonAbilityName")->text(), QStringLiteral("Statik"));
    QCOMPARE(harness.control<QComboBox>("PokemonGenreEdit")->currentIndex(), 25);
    QCOMPARE(harness.control<QComboBox>("PokemonItemEdit")->currentIndex(), -1);
    QCOMPARE(harness.control<QLineEdit>("PokemonName")->text(), QStringLiteral("ABC"));
    QCOMPARE(harness.control<QSpinBox>("PokemonDrIDEdit")->value(), 2);
    QCOMPARE(harness.control<QSpinBox>("PokemonDrSIDEdit")->value(), 1);
    QCOMPARE(harness.control<QSpinBox>("PokemonExpEdit")->value(), 1000);
    QCOMPARE(harness.control<QComboBox>("PokemonAtk1Edit")->currentText(), QStringLiteral("Charge"));
    QCOMPARE(harness.control<QComboBox>("PokemonAtk2Edit")->currentIndex(), -1);
    QCOMPARE(harness.control<QSpinBox>("PokemonPP1Edit")->value(), 35);
    QCOMPARE(harness.control<QComboBox>("PokemonInfosBallEdit")->currentText(), QStringLiteral("Poké"));
    QCOMPARE(harness.control<QComboBox>("PokemonInfosLieuEdit")->currentText(), QStringLiteral("Echange..."));
    QCOMPARE(harness.control<QSpinBox>("PokemonInfosLvlEdit")->value(), 5);
    QVERIFY(harness.control<QCheckBox>("PokemonOeuf")->isChecked());
    QVERIFY(harness.control<QCheckBox>("PokemonAbility")->isChecked());
    QCOMPARE(harness.control<QComboBox>("RubansLvlEdit")->currentText(), QStringLiteral("Master"));
    QCOMPARE(harness.control<QLabel>("PkMnSizeEdit")->text(), QStringLiteral("??,? cm"));
    QCOMPARE(harness.control<QLabel>("ForceCacheeEdit")->text(), QStringLiteral("30 (Combat)"));

    // An internal species number that names no species selects none.
    StateFixture unknown;
    unknown.putNumber(kData, 4, 260);
    harness.open(unknown);
    QCOMPARE(harness.control<QComboBox>("PokemonGenreEdit")->currentIndex(), -1);
}

void PokemonPageUiTest::showingSlotsWritesNothing()
{
    StateFixture fixture = patternParty();
    fixture.putNumber(kSlot1 + 100, 4, 0x12345678).putNumber(kSlot1 + 104, 4, 0x0000FFFF);
    fixture.put(kSlot1 + 132, QByteArray(48, char(0x3C)));
    UiHarness harness;
    harness.open(fixture);
    const QByteArray before = harness.stateBytes();
    auto *position = harness.control<QComboBox>("PokemonPosEdit");
    pick(position, 1);
    pick(position, 0);
    pick(position, 1);
    QVERIFY(harness.stateBytes() == before);
    QVERIFY(harness.dialogs->messages.isEmpty());
    QVERIFY(harness.dialogs->textPrompts.isEmpty());
    QVERIFY(harness.dialogs->choiceItems.isEmpty());
}

void PokemonPageUiTest::trainerIdChangeKeepsDecodedData()
{
    UiHarness harness;
    harness.open(patternParty());
    type(harness.control<QSpinBox>("PokemonDrIDEdit"), QStringLiteral("5"));
    const QByteArray after = harness.stateBytes();
    QCOMPARE(after.mid(kSlot1 + 4, 4).toHex(), QByteArray("05000000"));
    // Key 5 now: every stored word is A5A5A5A5 XOR 5; the checksum bytes stay.
    QCOMPARE(after.mid(kData, 48).toHex(), QByteArray::fromHex(QByteArray("a0a5a5a5").repeated(12)).toHex());
    QCOMPARE(after.mid(kSlot1 + 28, 2), QByteArray(2, '\0'));
}

void PokemonPageUiTest::speciesChangeAsksUnownLetter_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("letter");
    QTest::newRow("second form") << 1 << "B";
    QTest::newRow("last letter") << 25 << "Z";
    QTest::newRow("exclamation mark") << 26 << "!";
    QTest::newRow("question mark") << 27 << "?";
    QTest::newRow("cancelled") << -1 << "A";
}

void PokemonPageUiTest::speciesChangeAsksUnownLetter()
{
    QFETCH(int, answer);
    QFETCH(QString, letter);
    UiHarness harness;
    harness.open(patternParty());
    harness.dialogs->choiceAnswers << answer;
    pick(harness.control<QComboBox>("PokemonGenreEdit"), 201);
    // The 28 forms in the game's order, the first one preselected.
    QCOMPARE(harness.dialogs->choiceItems.size(), 1);
    QCOMPARE(harness.dialogs->choiceItems.first().join(QString()), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ!?"));
    QCOMPARE(harness.dialogs->choiceCurrents, QList<int>{0});
    QVERIFY(harness.dialogs->textPrompts.isEmpty());

    const QByteArray bytes = harness.stateBytes();
    quint32 pid = 0, otId = 0;
    for (int i = 3; i >= 0; --i) {
        pid = (pid << 8) | quint8(bytes.at(kSlot1 + i));
        otId = (otId << 8) | quint8(bytes.at(kSlot1 + 4 + i));
    }
    const quint32 u = ((pid >> 24) & 3) * 64 + ((pid >> 16) & 3) * 16 + ((pid >> 8) & 3) * 4 + (pid & 3);
    QCOMPARE(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ!?").at(int(u % 28)), letter.at(0));
    // The nature shown ("Hardi", from PID 0) is kept.
    QCOMPARE(int(pid % 25), 0);
}

void PokemonPageUiTest::natureChangeKeepsTraitsAndData()
{
    UiHarness harness;
    harness.open(patternParty());
    pick(harness.control<QComboBox>("PokemonNatureEdit"), 15); // "Modeste"
    const QByteArray after = harness.stateBytes();
    quint32 pid = 0;
    for (int i = 3; i >= 0; --i)
        pid = (pid << 8) | quint8(after.at(kSlot1 + i));
    QCOMPARE(int(pid % 25), 15);
    // PID 0 with OT ID 0 was shiny, and the new value still is.
    QVERIFY(harness.control<QCheckBox>("PokemonShiney")->isChecked());
    QVERIFY(((pid >> 16) ^ (pid & 0xFFFF)) < 8);
    // Every stored word is A5A5A5A5 XOR the new key, whatever the order.
    QCOMPARE(after.mid(kData, 48), le(0xA5A5A5A5u ^ pid).repeated(12));
    QCOMPARE(after.mid(kSlot1 + 28, 2), QByteArray(2, '\0'));
}

void PokemonPageUiTest::impossibleGenderLeavesRecord()
{
    // Hitmonlee (106) is always male: "Femelle" has no personality value.
    StateFixture fixture;
    fixture.putNumber(kData, 4, 106);
    UiHarness harness;
    harness.open(fixture);
    const QByteArray before = harness.stateBytes();
    auto *gender = harness.control<QComboBox>("PokemonSexeEdit");
    QCOMPARE(gender->currentIndex(), 0);
    pick(gender, 1);
    QVERIFY(harness.stateBytes() == before);
    QCOMPARE(gender->currentIndex(), 0);
    QCOMPARE(harness.dialogs->messages.size(), 1);
    QCOMPARE(harness.dialogs->messages.first().kind, orvelink::Dialogs::Kind::Information);
}

void PokemonPageUiTest::nicknameButtonStoresNormalisedName()
{
    UiHarness harness;
    harness.open(patternParty());
    harness.dialogs->textAnswers << QStringLiteral("Sacha<MALE>");
    QTest::mouseClick(harness.control<QPushButton>("PokemonNameBtn"), Qt::LeftButton);
    QCOMPARE(harness.control<QLineEdit>("PokemonName")->text(), QStringLiteral("Sacha<male>"));
    // S a c h a <male>, then four 0xFF
    QCOMPARE(harness.stateBytes().mid(kSlot1 + 8, 10).toHex(), QByteArray("cdd5d7dcd5b5ffffffff"));
    // Undone and redone, the box follows the record.
    const QString stored = harness.control<QLineEdit>("PokemonName")->text();
    harness.form->Annuler1->trigger();
    QVERIFY(harness.control<QLineEdit>("PokemonName")->text() != stored);
    harness.form->Retablir1->trigger();
    QCOMPARE(harness.control<QLineEdit>("PokemonName")->text(), stored);

    // Cancelling (the initial text comes back) writes nothing.
    const QByteArray before = harness.stateBytes();
    QTest::mouseClick(harness.control<QPushButton>("PokemonDrNameBtn"), Qt::LeftButton);
    QVERIFY(harness.stateBytes() == before);

    // The boxes are read-only and look it; a double-click asks as the button does.
    auto *trainer = harness.control<QLineEdit>("PokemonDrName");
    QVERIFY(trainer->isReadOnly());
    QCOMPARE(trainer->palette().color(QPalette::Base), trainer->palette().color(QPalette::Window));
    QTest::mouseDClick(trainer, Qt::LeftButton);
    QCOMPARE(harness.dialogs->textCaptions.last(), QStringLiteral("Nom du dresseur d'origine"));
}

// A species chosen for an empty slot makes a whole Pokémon as the game would, at the level and
// met location shown, which the page then shows; one undo takes it all back.
void PokemonPageUiTest::newPokemonInAnEmptySlot()
{
    StateFixture fixture;                                                       // a French Ruby
    fixture.put(offsets::kPlayerName, QByteArray::fromHex("cdd5d7dcd5ffffff")); // "Sacha"
    fixture.putByte(offsets::kPlayerGender, 1).putNumber(offsets::kTrainerId, 4, 0x00070102);
    UiHarness harness;
    harness.open(fixture);
    pick(harness.control<QComboBox>("PokemonInfosLieuEdit"), 3);
    type(harness.control<QSpinBox>("PokemonLevelEdit"), QStringLiteral("20"));
    const QByteArray before = harness.stateBytes();
    pick(harness.control<QComboBox>("PokemonGenreEdit"), 25);

    const QByteArray after = harness.stateBytes();
    QCOMPARE(int(after.at(offsets::kPartyCount)), 1);
    const orvelink::PartyRecord made = orvelink::PartyRecord::decode(after.mid(kSlot1, 100));
    const QByteArray plain = made.plain();
    QCOMPARE(plain.mid(4, 4).toHex(), QByteArray("02010700"));
    QCOMPARE(plain.mid(8, 10).toHex(), QByteArray("cac3c5bbbdc2cfffffff")); // PIKACHU
    QCOMPARE(int(plain.at(18)), 3);                                         // French
    QCOMPARE(plain.mid(20, 7).toHex(), QByteArray("cdd5d7dcd5ffff"));
    QCOMPARE(made.experience(), 8000u); // level 20, medium fast
    QCOMPARE(int(plain.at(69)), 3);     // met location
    QCOMPARE(quint8(plain.at(70)) | quint8(plain.at(71)) << 8, 20 | 2 << 7 | 4 << 11 | 1 << 15);
    QCOMPARE(plain.mid(44, 8).toHex(), QByteArray("5600620068001500")); // 86, 98, 104, 21
    QCOMPARE(plain.mid(52, 4).toHex(), QByteArray("141e0f14"));
    QCOMPARE(made.checksum(), made.dataChecksum());
    // The page shows it, every field still editable.
    QCOMPARE(harness.control<QLineEdit>("PokemonName")->text(), QStringLiteral("PIKACHU"));
    QCOMPARE(harness.control<QLineEdit>("PokemonDrName")->text(), QStringLiteral("Sacha"));
    QCOMPARE(harness.control<QSpinBox>("PokemonLevelEdit")->value(), 20);
    QCOMPARE(harness.control<QComboBox>("PokemonAtk4Edit")->currentText(), QStringLiteral("Souplesse"));
    QVERIFY(harness.control<QComboBox>("PokemonInfosLieuEdit")->isEnabled());
    QCOMPARE(harness.control<QComboBox>("PokemonInfosLieuEdit")->currentIndex(), 3);

    harness.form->Annuler1->trigger();
    QCOMPARE(harness.stateBytes(), before);
    QVERIFY(harness.dialogs->messages.isEmpty());
}

// The egg box lays an egg as the game does (header bit, "タマゴ", Japanese, egg cycles) and
// hatches it in the game's language.
void PokemonPageUiTest::eggBoxLaysAndHatches()
{
    StateFixture fixture; // key 0: a Pikachu with its checksum, a header with the species flag
    fixture.putNumber(kData, 2, 25).putNumber(kSlot1 + 28, 2, 25).putByte(kSlot1 + 19, 0x02);
    UiHarness harness;
    harness.open(fixture);
    auto *egg = harness.control<QCheckBox>("PokemonOeuf");
    egg->click();
    QByteArray bytes = harness.stateBytes();
    QCOMPARE(int(bytes.at(kSlot1 + 19)), 0x06);
    QCOMPARE(bytes.mid(kSlot1 + 8, 4).toHex(), QByteArray("606f8bff"));
    QCOMPARE(int(bytes.at(kSlot1 + 18)), 1);
    QCOMPARE(int(bytes.at(kData + 9)), 10);
    QCOMPARE(harness.control<QLineEdit>("PokemonName")->text(), QStringLiteral("タマゴ"));

    egg->click();
    bytes = harness.stateBytes();
    QCOMPARE(int(bytes.at(kSlot1 + 19)), 0x02);
    QCOMPARE(bytes.mid(kSlot1 + 8, 10).toHex(), QByteArray("cac3c5bbbdc2cfffffff"));
    QCOMPARE(int(bytes.at(kSlot1 + 18)), 3);
    QCOMPARE(harness.control<QLineEdit>("PokemonName")->text(), QStringLiteral("PIKACHU"));
    QVERIFY(harness.dialogs->messages.isEmpty());
}

QTEST_MAIN(PokemonPageUiTest)
#include "PokemonPageUiTest.moc"

void PokemonPageUiTest::levelAndExperienceFollowEachOther()
{
    // PID and OT ID 0 (key 0, order ABCD): Pikachu (internal 25) with 1000 experience, level 10.
    StateFixture fixture;
    fixture.putNumber(kData, 4, 25).putNumber(kData + 4, 4, 1000);
    UiHarness harness;
    harness.open(fixture);
    auto *level = harness.control<QSpinBox>("PokemonLevelEdit");
    QCOMPARE(level->text(), QStringLiteral("10"));

    // A new level writes its smallest experience: 20^3 = 8000 on the medium fast curve.
    typeInto(level, QStringLiteral("20"));
    QCOMPARE(harness.stateBytes().mid(kData + 4, 4).toHex(), QByteArray("401f0000"));
    QCOMPARE(harness.control<QSpinBox>("PokemonExpEdit")->value(), 8000);
    QCOMPARE(harness.control<QLabel>("PokemonStatPVs")->text(), QStringLiteral("44")); // 2*35*20/100 + 30

    // One point short of it is level 19; beyond level 100's 1000000 is kept and shows 100.
    typeInto(harness.control<QSpinBox>("PokemonExpEdit"), QStringLiteral("7999"));
    QCOMPARE(level->text(), QStringLiteral("19"));
    typeInto(harness.control<QSpinBox>("PokemonExpEdit"), QStringLiteral("1000005"));
    QCOMPARE(level->text(), QStringLiteral("100"));
    QCOMPARE(harness.stateBytes().mid(kData + 4, 4).toHex(), QByteArray("45420f00"));
    QVERIFY(harness.dialogs->messages.isEmpty());
}

void PokemonPageUiTest::partyStripFollowsPosition()
{
    // PID and OT ID 0 everywhere (key 0, order ABCD). Slot 1: Pikachu "ABC" with 1000
    // experience (level 10); slot 2: a Pikachu egg; slot 3 on: empty.
    StateFixture fixture;
    fixture.put(kSlot1 + 8, QByteArray::fromHex("bbbcbdff"));
    fixture.putNumber(kData, 4, 25).putNumber(kData + 4, 4, 1000);
    fixture.putNumber(kData + 100, 4, 25).putNumber(kData + 100 + 40, 4, 0x40000000);
    UiHarness harness;
    harness.open(fixture);
    const QByteArray before = harness.stateBytes();
    auto slotButton = [&](int n) {
        return harness.control<QAbstractButton>(QStringLiteral("PokemonPartySlot%1").arg(n));
    };
    QCOMPARE(slotButton(1)->text(), QStringLiteral("ABC\nN.10"));
    QVERIFY(!slotButton(1)->icon().isNull());
    QCOMPARE(slotButton(2)->text(), QStringLiteral("Œuf"));
    QCOMPARE(slotButton(3)->text(), QString());
    QVERIFY(slotButton(3)->icon().isNull());
    QVERIFY(slotButton(1)->isChecked());

    auto *position = harness.control<QComboBox>("PokemonPosEdit");
    QTest::mouseClick(slotButton(2), Qt::LeftButton);
    QCOMPARE(position->currentIndex(), 1);
    QVERIFY(harness.control<QCheckBox>("PokemonOeuf")->isChecked());
    pick(position, 2);
    QVERIFY(slotButton(3)->isChecked());
    QVERIFY(!slotButton(2)->isChecked());
    QVERIFY(harness.stateBytes() == before);

    // An edit of the slot on display shows on its button at once.
    QTest::mouseClick(slotButton(1), Qt::LeftButton);
    typeInto(harness.control<QSpinBox>("PokemonLevelEdit"), QStringLiteral("42"));
    QCOMPARE(slotButton(1)->text(), QStringLiteral("ABC\nN.42"));
}

void PokemonPageUiTest::derivedValuesFollowEachEdit()
{
    // PID and OT ID 0 (key 0, order ABCD, shiny): a Seedot ("Balignon") whose only IV is an
    // attack of 1.
    StateFixture fixture;
    fixture.putNumber(kData, 2, quint32(orvelink::vocab::nationalToInternal(285)));
    fixture.putNumber(kData + 40, 4, 1u << 5);
    UiHarness harness;
    harness.open(fixture);
    auto *size = harness.control<QLabel>("PkMnSizeEdit");
    auto *power = harness.control<QLabel>("ForceCacheeEdit");
    QCOMPARE(size->text(), QStringLiteral("11,6 cm")); // X = (1 ^ 0) * 0 = 0
    QCOMPARE(power->text(), QStringLiteral("30 (Combat)"));

    // HP 10: X = ((1 ^ 0) * 10) << 8 = 2560, (1850 / 20 + 600) * 0.04 = 27.7.
    type(harness.control<QSpinBox>("PokemonStatsPVsEdit"), QStringLiteral("10"));
    QCOMPARE(size->text(), QStringLiteral("27,7 cm"));
    // Special defence 31: power bits 33, 33 * 40 / 63 + 30 = 50.9; type bits 34, 34 * 15 / 63 = 8.
    type(harness.control<QSpinBox>("PokemonStatsDefSpEdit"), QStringLiteral("31"));
    QCOMPARE(power->text(), QStringLiteral("50 (Feu)"));
    QCOMPARE(size->text(), QStringLiteral("27,7 cm"));

    // A new trainer ID leaves the personality value as it is, and the box shows it is no longer
    // shiny: 0 ^ 0 ^ 8 ^ 0 = 8.
    auto *shiny = harness.control<QCheckBox>("PokemonShiney");
    QVERIFY(shiny->isChecked());
    type(harness.control<QSpinBox>("PokemonDrIDEdit"), QStringLiteral("8"));
    QVERIFY(!shiny->isChecked());
    QCOMPARE(harness.stateBytes().mid(kSlot1, 4), QByteArray(4, '\0'));
    QVERIFY(harness.dialogs->messages.isEmpty());
}

void PokemonPageUiTest::abilityBoxFollowsEggClicks()
{
    UiHarness harness;
    harness.open(patternParty());
    auto *egg = harness.control<QCheckBox>("PokemonOeuf");
    auto *ability = harness.control<QCheckBox>("PokemonAbility");
    QVERIFY(!egg->isChecked());
    QVERIFY(ability->isEnabled());
    egg->click();
    QVERIFY(ability->isEnabled());
    egg->click();
    QVERIFY(!ability->isEnabled());
    // Showing another slot is no click.
    pick(harness.control<QComboBox>("PokemonPosEdit"), 1);
    QVERIFY(!ability->isEnabled());
}

void PokemonPageUiTest::abilityNamesShowTheChoice_data()
{
    QTest::addColumn<int>("national");
    QTest::addColumn<quint32>("word");  // selector 19: IVs 0, egg bit 30, ability bit 31
    QTest::addColumn<QString>("names"); // as read, the bold runs between asterisks
    QTest::addColumn<bool>("choice");   // the box can be changed
    QTest::addColumn<QString>("afterClick");

    // Staross: Lumiattirance, then Médic Nature.
    QTest::newRow("two abilities, the first")
        << 121 << 0u << "*\u25B8 Lumiattirance* / Médic Nature" << true << "Lumiattirance / *\u25B8 Médic Nature*";
    QTest::newRow("two abilities, the second") << 121 << 0x80000000u << "Lumiattirance / *\u25B8 Médic Nature*" << true
                                               << "*\u25B8 Lumiattirance* / Médic Nature";
    QTest::newRow("one ability, bit clear") << 25 << 0u << "*Statik*" << false << "";
    QTest::newRow("one ability, bit set") << 25 << 0x80000000u << "*Statik*" << false << "";
    // Libegon's table gives Lévitation twice: no choice either.
    QTest::newRow("the same ability twice") << 330 << 0x80000000u << "*Lévitation*" << false << "";
    // An egg shows the ability its bit selects, and its box follows the egg box's clicks.
    QTest::newRow("egg") << 121 << 0xC0000000u << "Médic Nature" << true << "Lumiattirance";
}

// The label under the ability box names the species' abilities and marks the Pokémon's own; the
// box is a choice only where the species has two, and still shows the stored bit where it has one.
void PokemonPageUiTest::abilityNamesShowTheChoice()
{
    QFETCH(int, national);
    QFETCH(quint32, word);
    QFETCH(QString, names);
    QFETCH(bool, choice);
    QFETCH(QString, afterClick);
    // Key 0: the data words are stored plain, the species at offset 0, selector 19 at 40.
    StateFixture fixture;
    fixture.putNumber(kData, 2, quint32(orvelink::vocab::nationalToInternal(national)));
    fixture.putNumber(kData + 40, 4, word);
    UiHarness harness;
    harness.open(fixture);
    auto *box = harness.control<QCheckBox>("PokemonAbility");
    auto *label = harness.control<QLabel>("PokemonAbilityName");
    QCOMPARE(readLabel(label), names);
    QCOMPARE(box->isChecked(), !(word & 0x80000000u));
    QCOMPARE(box->isEnabled(), choice);
    if (!choice) {
        QVERIFY(!label->toolTip().isEmpty());
        return;
    }
    box->click();
    QCOMPARE(harness.stateBytes().mid(kData + 40, 4).toHex(), le(word ^ 0x80000000u).toHex());
    QCOMPARE(readLabel(label), afterClick);
    QVERIFY(harness.dialogs->messages.isEmpty());
}

// For an egg the friendship byte counts the cycles left before hatching, and says so.
void PokemonPageUiTest::eggFriendshipReadsAsHatchCycles()
{
    // Key 0: a Pikachu (10 egg cycles), friendship 20, egg bit 30 of the IV word; slot 2 is no egg.
    StateFixture fixture;
    fixture.putNumber(kData, 2, 25).putNumber(kData + 9, 1, 20).putNumber(kData + 40, 4, 1u << 30);
    UiHarness harness;
    harness.open(fixture);
    auto *stats = harness.control<QWidget>("PokemonStatsGroup");
    auto *friendship = harness.control<QSpinBox>("PokemonHappyEdit");
    auto *unit = harness.control<QLabel>("PokemonHatchCycles");
    // The caption before the box, found by the texts it may show.
    const auto caption = [stats] {
        QStringList shown;
        for (const QLabel *label : stats->findChildren<QLabel *>())
            if (label->text() == QStringLiteral("Bonheur\u00A0:") || label->text() == QStringLiteral("Éclosion dans"))
                shown << label->text();
        return shown.join(QLatin1Char('|'));
    };
    const auto reads = [&] {
        return caption() + QLatin1Char(' ') + friendship->text() + QLatin1Char(' ') + unit->text();
    };

    QCOMPARE(reads(), QStringLiteral("Éclosion dans 20 cycles"));
    QVERIFY(unit->isVisibleTo(stats));
    type(friendship, QStringLiteral("1"));
    QCOMPARE(reads(), QStringLiteral("Éclosion dans 1 cycle"));
    QCOMPARE(int(quint8(harness.stateBytes()[kData + 9])), 1);

    // Hatched, the same byte is friendship again: a hatched Pokémon's 120. Laid again, the
    // species' egg cycles.
    harness.control<QCheckBox>("PokemonOeuf")->click();
    QCOMPARE(reads(), QStringLiteral("Bonheur\u00A0: 120 "));
    QVERIFY(!unit->isVisibleTo(stats));
    QCOMPARE(int(quint8(harness.stateBytes()[kData + 9])), 120);
    harness.control<QCheckBox>("PokemonOeuf")->click();
    QCOMPARE(reads(), QStringLiteral("Éclosion dans 10 cycles"));

    // Another slot that is no egg shows friendship.
    pick(harness.control<QComboBox>("PokemonPosEdit"), 1);
    QCOMPARE(caption(), QStringLiteral("Bonheur\u00A0:"));
    QVERIFY(!unit->isVisibleTo(stats));
}

void PokemonPageUiTest::rankListFollowsCategory()
{
    // Key 0: the ribbon word holds Cool rank 6 in bits 0-2 and Beauty rank 3 in bits 3-5.
    StateFixture fixture;
    fixture.putNumber(kData + 44, 4, 6u | (3u << 3));
    UiHarness harness;
    harness.open(fixture);
    auto *category = harness.control<QComboBox>("RubansTypeEdit");
    auto *rank = harness.control<QComboBox>("RubansLvlEdit");
    QCOMPARE(rank->currentText(), QStringLiteral("Master"));

    pick(category, 1);
    QCOMPARE(rank->currentText(), QStringLiteral("Hyper"));
    pick(rank, 4); // "Master"
    QCOMPARE(harness.stateBytes().mid(kData + 44, 4).toHex(), le(6u | (4u << 3)).toHex());

    // Reached by a choice of category, a rank beyond "Master" shows none.
    pick(category, 0);
    QCOMPARE(rank->currentIndex(), -1);
}

void PokemonPageUiTest::repickOfTheEntryShownChangesNothing_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("nature") << "PokemonNatureEdit";
    QTest::newRow("gender") << "PokemonSexeEdit";
    QTest::newRow("species") << "PokemonGenreEdit";
    QTest::newRow("rank category") << "RubansTypeEdit";
}

// Choosing the entry a list shows again is no edit: a trait or the species would otherwise draw
// a new personality value, and the rank category would lose its "Master" reading.
void PokemonPageUiTest::repickOfTheEntryShownChangesNothing()
{
    QFETCH(QString, control);
    // Key 0: Pikachu (threshold 7F, low byte 0: female; shiny with OT ID 0), Cool rank 6.
    StateFixture fixture;
    fixture.putNumber(kData, 4, 25).putNumber(kData + 44, 4, 6);
    UiHarness harness;
    harness.open(fixture);
    const QByteArray before = harness.stateBytes();
    auto *page = harness.control<QWidget>(QStringLiteral("PagePokemon"));
    const auto shown = [page] {
        QStringList entries;
        for (const QComboBox *box : page->findChildren<QComboBox *>())
            entries << box->objectName() + QLatin1Char('=') + box->currentText();
        return entries;
    };
    const QStringList entries = shown();
    QVERIFY(entries.contains(QStringLiteral("RubansLvlEdit=Master")));

    auto *box = harness.control<QComboBox>(control);
    chooseEntry(box, box->currentIndex());
    QVERIFY(harness.stateBytes() == before);
    QCOMPARE(shown(), entries);
    QVERIFY(harness.dialogs->messages.isEmpty());
    QVERIFY(harness.dialogs->choiceItems.isEmpty());
}

void PokemonPageUiTest::damagedBoxRecordIsWrittenOnlyWhenAllowed_data()
{
    QTest::addColumn<bool>("inBox");
    QTest::addColumn<bool>("answer"); // to the question before a damaged box record is written
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("written");
    QTest::newRow("box, allowed") << true << true << true << true;
    QTest::newRow("box, refused") << true << false << true << false;
    // The party's records have always been written as they are.
    QTest::newRow("party") << false << false << false << true;
}

// A record whose checksum fails is the game's "Bad Egg": an edit in a box rewrites its checksum
// only once the player agrees, and a refused one leaves the record and its controls as they were.
void PokemonPageUiTest::damagedBoxRecordIsWrittenOnlyWhenAllowed()
{
    QFETCH(bool, inBox);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, written);
    // PID and OT ID 0 (key 0, order ABCD): Pikachu with 1000 experience and the checksum BEEF,
    // where the data sums to 25 + 1000 = 0401.
    const qint64 record = inBox ? kBox1Slot1 : kSlot1;
    StateFixture fixture;
    fixture.putNumber(record + 28, 2, 0xBEEF).putNumber(record + 32, 2, 25).putNumber(record + 36, 4, 1000);
    fixture.putByte(record + 19, 0x02); // hasSpecies
    UiHarness harness;
    harness.open(fixture);
    if (inBox)
        chooseEntry(harness.control<QComboBox>("PokemonSourceEdit"), 1);
    QCOMPARE(harness.control<QComboBox>("PokemonGenreEdit")->currentIndex(), 25);
    const QByteArray before = harness.stateBytes();
    harness.dialogs->questionAnswers << answer;

    // Pokérus on: byte 4 at the start of the miscellaneous part (record offset 68).
    auto *virus = harness.control<QCheckBox>("PokemonVirus");
    QVERIFY(!virus->isChecked());
    virus->click();
    QCOMPARE(harness.dialogs->questions.size(), asked ? 1 : 0);
    if (written) {
        QCOMPARE(int(harness.stateBytes().at(record + 68)), 4);
        QCOMPARE(harness.stateBytes().mid(record + 28, 2).toHex(), QByteArray("0504")); // 25 + 1000 + 4
        QVERIFY(virus->isChecked());
    } else {
        QVERIFY(harness.stateBytes() == before);
        // Once the click has ended, the box shows the record again.
        QTRY_VERIFY(!virus->isChecked());
        QVERIFY(harness.stateBytes() == before);
    }
    QVERIFY(harness.dialogs->messages.isEmpty());
}

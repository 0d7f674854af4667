/*
 * Drives the trainer page through its widgets and checks what the page shows and which bytes of
 * the state end up changed. A StateFixture lays known bytes at fixed offsets, UiHarness opens it,
 * the test types, clicks or picks an entry, and stateBytes() is read back for the comparison. Name
 * edits pass through harness.dialogs, so an answer must be queued there before the click, and the
 * prompts and messages it recorded are checked afterwards. The test functions build a harness of
 * their own, so no row or test sees the edits of another.
 */
#include "core/state/Pictures.h"
#include "support/StateOffsets.h"
#include "support/UiHarness.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr qint64 kName = offsets::kPlayerName;
constexpr qint64 kType = offsets::kPlayerGender;

// A trainer whose every field holds something other than what the edits below type.
StateFixture trainerFixture()
{
    StateFixture fixture;
    fixture.put(kName, QByteArray("\xCD\xBB\xBD\xC2\xBB\xFF\xFF", 7)); // "SACHA"
    fixture.putByte(kType, 1);
    // The two IDs, the play hours and the play minutes lie back to back from 185485 to 185491. A
    // write that is one byte too wide would therefore damage a neighbour whose value is known.
    fixture.putNumber(185485, 2, 12345).putNumber(185487, 2, 54321);
    fixture.putNumber(188835, 3, 999999).putByte(188838, 0x5A); // the byte after the money
    // Both clock bytes run backwards: the hour shown is 24 minus the byte and the minute is 59
    // minus the byte. Here 24 - 1 gives 23 and 59 - 59 gives 0.
    fixture.putByte(185629, 1).putByte(185630, 59);             // clock 23 h 0 min
    fixture.putNumber(185489, 2, 300).putByte(185491, 12);
    return fixture;
}

} // namespace

class TrainerPageUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startTexts();
    void loadShowsTheFields();
    // Qt Test pairs a test with the slot of the same name plus _data, calls that slot first, then
    // runs the test once for each row it added. Renaming one of the two without the other breaks
    // the pair.
    void spinEditsStoreTheirField_data();
    void spinEditsStoreTheirField();
    void characterType();
    void nameButton_data();
    void nameButton();
    void nameBoxAsksOnADoubleClick();
    void gameOptions_data();
    void gameOptions();
};

void TrainerPageUiTest::startTexts()
{
    UiHarness harness;
    QCOMPARE(
        harness.control<QLabel>("PersoNomHow")->text(),
        QStringLiteral("Cliquez sur le bouton marqué \"...\" pour modifier votre nom. Vous pouvez inclure "
                       "des \"tags\" (tags disponibles\u00A0: <male> <femelle> <pk> <mn> <po> <ke> <bk1> <bk2> <bk3> "
                       "<\"1> <\"2> <'1> <'2> <...> <!> <?>)"));
    // With no file open there is no name to change, so the button must start disabled.
    QVERIFY(!harness.control<QPushButton>("PersoNomBtn")->isEnabled());
}

void TrainerPageUiTest::loadShowsTheFields()
{
    UiHarness harness;
    harness.open(trainerFixture());
    QVERIFY(harness.dialogs->messages.isEmpty());

    QCOMPARE(harness.control<QLineEdit>("PersoNomEdit")->text(), QStringLiteral("SACHA"));
    // The type byte 1 selects entry 1, whose text really begins with five spaces; the comparison
    // is exact.
    QCOMPARE(harness.control<QComboBox>("PersoTypeEdit")->currentText(), QStringLiteral("     une fille..."));
    QCOMPARE(harness.control<QSpinBox>("PersoIDEdit")->value(), 12345);
    QCOMPARE(harness.control<QSpinBox>("PersoSIDEdit")->value(), 54321);
    QCOMPARE(harness.control<QSpinBox>("PersoArgentEdit")->value(), 999999);
    QCOMPARE(harness.control<QSpinBox>("PersoHorlogeHrsEdit")->value(), 23);
    // The minute byte holds 59 and must read as 0, so a page that showed the raw byte would fail
    // here.
    QCOMPARE(harness.control<QSpinBox>("PersoHorlogeMinsEdit")->value(), 0);
    QCOMPARE(harness.control<QSpinBox>("PersoTempsHrsEdit")->value(), 300);
    QCOMPARE(harness.control<QSpinBox>("PersoTempsMinsEdit")->value(), 12);
    // Showing the values wrote nothing.
    QCOMPARE(harness.stateBytes(), trainerFixture().bytes);
}

void TrainerPageUiTest::spinEditsStoreTheirField_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<QByteArray>("expected"); // the field and the byte after it

    // Numbers are little-endian. The third byte, 0x31, is the low byte of the secret ID 54321
    // (0xD431), which must survive the edit of the ID.
    QTest::newRow("ID") << "PersoIDEdit"
                        << "65535" << qint64(185485) << QByteArray("\xFF\xFF\x31", 3);
    // 258 is 0x0102, so its two bytes differ and a swapped order would show. The 0x2C after it is
    // the low byte of the 300 play hours (0x012C).
    QTest::newRow("secret ID") << "PersoSIDEdit"
                               << "258" << qint64(185487) << QByteArray("\x02\x01\x2C", 3);
    // 999999 is 0x0F423F and takes three bytes, low byte first. A four-byte write would wipe the
    // 0x5A marker behind it.
    QTest::newRow("money at the game's limit") << "PersoArgentEdit"
                                               << "999999" << qint64(188835) << QByteArray("\x3F\x42\x0F\x5A", 4);
    // Typed hour 1 is stored as 24 - 1 = 23, which is 0x17; the minute byte 0x3B (59) stays. The
    // explicit length is needed in rows holding a zero byte, since QByteArray would otherwise stop
    // at it.
    QTest::newRow("clock 1 hour") << "PersoHorlogeHrsEdit"
                                  << "1" << qint64(185629) << QByteArray("\x17\x3B", 2);
    // Hour 0 is the edge of the reversed count: 24 - 0 must wrap to 0, as 24 is not a valid hour
    // byte.
    QTest::newRow("clock 0 hours") << "PersoHorlogeHrsEdit"
                                   << "0" << qint64(185629) << QByteArray("\x00\x3B", 2);
    // 59 - 59 gives 0 for the minute; the second zero is the untouched byte after it.
    QTest::newRow("clock 59 minutes") << "PersoHorlogeMinsEdit"
                                      << "59" << qint64(185630) << QByteArray("\x00\x00", 2);
    // 1000 is 0x03E8, stored as E8 03, and the 0x0C after it is the 12 play minutes of the
    // fixture.
    QTest::newRow("play hours") << "PersoTempsHrsEdit"
                                << "1000" << qint64(185489) << QByteArray("\xE8\x03\x0C", 3);
    // 75 is brought down to 59 (0x3B) without a message, unlike a value that the page refuses with
    // an error box.
    QTest::newRow("play minutes beyond 59") << "PersoTempsMinsEdit"
                                            << "75" << qint64(185491) << QByteArray("\x3B\x00", 2);
}

void TrainerPageUiTest::spinEditsStoreTheirField()
{
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(qint64, offset);
    QFETCH(QByteArray, expected);
    UiHarness harness;
    harness.open(trainerFixture());

    typeInto(harness.control<QSpinBox>(control), typed);

    // The expected bytes set how much is compared, so each row covers its field and the neighbour
    // after it in one check.
    QCOMPARE(harness.stateBytes().mid(offset, expected.size()), expected);
    QVERIFY(harness.dialogs->messages.isEmpty());
}

void TrainerPageUiTest::characterType()
{
    UiHarness harness;
    // 5 matches none of the entries picked below, which makes it possible to tell a byte that was
    // kept from one that was rewritten.
    harness.open(StateFixture().putByte(kType, 5));
    auto *type = harness.control<QComboBox>("PersoTypeEdit");

    // An unknown type shows as mixed and stays as it is until the player picks another entry.
    QCOMPARE(type->currentIndex(), 2);
    // Picking the entry already shown must not turn 5 into 2. The byte becomes 2 only further
    // down, once another entry has been picked in between.
    chooseEntry(type, 2);
    QCOMPARE(harness.stateBytes().at(kType), '\x05');
    chooseEntry(type, 1);
    QCOMPARE(harness.stateBytes().at(kType), '\x01');
    chooseEntry(type, 2);
    QCOMPARE(harness.stateBytes().at(kType), '\x02');

    // The player's picture follows the type: the girl standing, the boy, the mixed type's picture.
    auto *player = harness.control<QLabel>("PersoImg");
    // The label's pixmap is read at each call, so the same lambda follows the picture through the
    // changes. Both sides are converted to one format because QImage treats images of different
    // formats as unequal.
    const auto shows = [player](const char *resource) {
        return player->pixmap().toImage().convertToFormat(QImage::Format_ARGB32) ==
               orvelink::pictures::load(QString::fromLatin1(resource)).image.convertToFormat(QImage::Format_ARGB32);
    };
    QVERIFY(shows(":/pictures/persotype2.gif"));
    chooseEntry(type, 1);
    QVERIFY(shows(":/pictures/perso1.gif"));
    chooseEntry(type, 0);
    QVERIFY(shows(":/pictures/perso.gif"));
    // If no picture loaded at all, null images would compare equal and the checks above would
    // pass. This one has to find a difference, so it rules that out.
    QVERIFY(!shows(":/pictures/perso1.gif"));
}

void TrainerPageUiTest::nameButton_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("notice"); // the warning shown before the write, empty for none
    const QByteArray sacha("\xCD\xBB\xBD\xC2\xBB\xFF\xFF", 7);
    // Each tag becomes a single byte, so two tags fill two of the seven and FF pads the rest. The
    // box shows them in upper case although they were typed in lower case.
    QTest::newRow("tags") << QStringList{"<pk><mn>"} << "<PK><MN>" << QByteArray("\x53\x54\xFF\xFF\xFF\xFF\xFF", 7)
                          << QString();
    // Seven letters fill the field completely, leaving no FF in it. The notice quotes the five
    // letters dropped, 12 - 7.
    QTest::newRow("twelve letters keep seven")
        << QStringList{"Abcdefghijkl"} << "Abcdefg" << QByteArray("\xBB\xD6\xD7\xD8\xD9\xDA\xDB", 7)
        << QStringLiteral(
               "Le nom est limité à 7 caractères\u00A0: \"hijkl\" est retiré.\n\nLe jeu affichera\u00A0: Abcdefg");
    // The letter e followed by U+0301 must be joined into one é, stored as 0x1B. Left apart, the
    // name would need six characters instead of five.
    QTest::newRow("accent typed as a separate mark") << QStringList{QStringLiteral("Re\u0301gis")} << "Régis"
                                                     << QByteArray("\xCC\x1B\xDB\xDD\xE7\xFF\xFF", 7) << QString();
    // The letter without a code becomes "?" (0xAC) and keeps its place, while ë has a code of its
    // own, 0x1D.
    QTest::newRow("a letter the game lacks")
        << QStringList{QStringLiteral("Ñoël")} << "?oël" << QByteArray("\xAC\xE3\x1D\xE0\xFF\xFF\xFF", 7)
        << QStringLiteral(
               "Le jeu ne peut pas afficher \"Ñ\"\u00A0: remplacé par \"?\".\n\nLe jeu affichera\u00A0: ?oël");
    // With no answer queued the question counts as cancelled: it is still asked once, but neither
    // the name nor its bytes change.
    QTest::newRow("cancelled") << QStringList{} << "SACHA" << sacha << QString();
    QTest::newRow("unchanged") << QStringList{"SACHA"} << "SACHA" << sacha << QString();
    // Dropping the unclosed tag leaves an empty name, which is not written. The old one stays in
    // the box and in the state, and the notice says so.
    QTest::newRow("nothing but an unclosed tag")
        << QStringList{"<male"} << "SACHA" << sacha
        << QStringLiteral("Le tag \"<male\" n'est pas fermé par \">\"\u00A0: il est retiré.\n\nIl ne reste rien\u00A0: "
                          "l'ancien nom est gardé.");
}

void TrainerPageUiTest::nameButton()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, shown);
    QFETCH(QByteArray, stored);
    QFETCH(QString, notice);
    UiHarness harness;
    harness.open(trainerFixture());
    // The answers must be in place before the click, because the question is asked and answered
    // while the click is being handled.
    harness.dialogs->textAnswers = answers;

    QTest::mouseClick(harness.control<QPushButton>("PersoNomBtn"), Qt::LeftButton);

    QCOMPARE(harness.dialogs->textPrompts, QStringList{QStringLiteral("Quel est votre nom\u00A0?")});
    QCOMPARE(harness.dialogs->textCaptions, QStringList{QStringLiteral("Nom du dresseur")});
    // A row with a notice expects exactly one message, and a row without one expects none, so a
    // superfluous warning fails too.
    QCOMPARE(harness.dialogs->messages.size(), notice.isEmpty() ? 0 : 1);
    if (!notice.isEmpty()) {
        QCOMPARE(harness.dialogs->lastText(), notice);
        QCOMPARE(harness.dialogs->messages.first().kind, orvelink::Dialogs::Kind::Warning);
    }
    QCOMPARE(harness.control<QLineEdit>("PersoNomEdit")->text(), shown);
    // Nine bytes are compared: the seven of the name, a zero after them and the type 1. A name
    // that overran its field would change the last two.
    QCOMPARE(harness.stateBytes().mid(kName, 9), stored + QByteArray("\x00\x01", 2)); // up to the type byte
}

// The name box is read-only and looks it; a double-click on it asks as its button does, and
// does nothing while the button cannot.
void TrainerPageUiTest::nameBoxAsksOnADoubleClick()
{
    UiHarness harness;
    auto *box = harness.control<QLineEdit>("PersoNomEdit");
    // The answer is queued before the first double-click, so the missing prompt below comes from
    // the page and not from a lack of answers. It is then still there for the second double-click.
    harness.dialogs->textAnswers = {QStringLiteral("Régis")};
    QTest::mouseDClick(box, Qt::LeftButton);
    QVERIFY(harness.dialogs->textPrompts.isEmpty());

    harness.open(trainerFixture());
    QVERIFY(box->isReadOnly());
    // A line edit normally draws its base colour; the read-only look is the window's colour in its
    // place.
    QCOMPARE(box->palette().color(QPalette::Base), box->palette().color(QPalette::Window));
    QTest::mouseDClick(box, Qt::LeftButton);
    QCOMPARE(harness.dialogs->textCaptions, QStringList{QStringLiteral("Nom du dresseur")});
    QCOMPARE(box->text(), QStringLiteral("Régis"));
    QCOMPARE(harness.stateBytes().mid(kName, 7), QByteArray("\xCC\x1B\xDB\xDD\xE7\xFF\xFF", 7));
}

// SaveBlock2's options as the game keeps them: optionsButtonMode at 0x13, then a 16-bit word at
// 0x14 of text speed (3 bits), window frame (5), sound, battle style, battle scene off and the
// region map's zoom. The fixture holds LR, MOYEN, TYPE 4, MONO, CHOIX, OUI and the zoom on.
void TrainerPageUiTest::gameOptions_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QByteArray>("bytes"); // 0x13 to 0x15 after the choice
    // The word's low byte is frame * 8 + speed. The fixture's 0x19 is 3 * 8 + 1, frame index 3
    // (TYPE 4) and speed 1; RAPIDE is speed 2, giving 0x1A.
    QTest::newRow("text speed") << "OptVitesseEdit"
                                << "MOYEN"
                                << "RAPIDE" << StateFixture::byteList({1, 0x1A, 0x08});
    QTest::newRow("text speed slow") << "OptVitesseEdit"
                                     << "MOYEN"
                                     << "LENT" << StateFixture::byteList({1, 0x18, 0x08});
    // TYPE 20 is index 19, and 19 * 8 + 1 is 153, or 0x99. The speed in the low three bits has to
    // stay 1.
    QTest::newRow("frame") << "OptCadreEdit"
                           << "TYPE 4"
                           << "TYPE 20" << StateFixture::byteList({1, 0x99, 0x08});
    QTest::newRow("frame 1") << "OptCadreEdit"
                             << "TYPE 4"
                             << "TYPE 1" << StateFixture::byteList({1, 0x01, 0x08});
    // The high byte starts at 0x08, the zoom bit. Sound adds 0x01, battle style 0x02 and battle
    // scene 0x04, each leaving the zoom bit set.
    QTest::newRow("sound") << "OptSonEdit"
                           << "MONO"
                           << "STÉRÉO" << StateFixture::byteList({1, 0x19, 0x09});
    QTest::newRow("battle style") << "OptStyleEdit"
                                  << "CHOIX"
                                  << "DÉFINI" << StateFixture::byteList({1, 0x19, 0x0A});
    // The bit means the scene is off, so choosing NON sets it.
    QTest::newRow("battle scene") << "OptAnimEdit"
                                  << "OUI"
                                  << "NON" << StateFixture::byteList({1, 0x19, 0x0C});
    // The button mode has a byte to itself, so the word after it keeps 0x19 0x08.
    QTest::newRow("button mode L=A") << "OptTouchesEdit"
                                     << "LR"
                                     << "L=A" << StateFixture::byteList({2, 0x19, 0x08});
    QTest::newRow("button mode normal") << "OptTouchesEdit"
                                        << "LR"
                                        << "NORMAL" << StateFixture::byteList({0, 0x19, 0x08});
}

void TrainerPageUiTest::gameOptions()
{
    QFETCH(QString, control);
    QFETCH(QString, shown);
    QFETCH(QString, chosen);
    QFETCH(QByteArray, bytes);
    // The name opens SaveBlock2, so offsets within that block are added to the name's.
    constexpr qint64 kOptions = offsets::kPlayerName + 0x13;
    StateFixture fixture = trainerFixture();
    fixture.put(kOptions, StateFixture::byteList({1, 0x19, 0x08}));
    UiHarness harness;
    harness.open(fixture);
    auto *box = harness.control<QComboBox>(control);
    QVERIFY(box->isEnabled());
    QCOMPARE(box->currentText(), shown);
    chooseEntry(box, chosen);
    // The whole state is compared with the fixture after replacing just these three bytes, so a
    // stray write anywhere else fails the row.
    QByteArray expected = fixture.bytes;
    expected.replace(kOptions, 3, bytes);
    QVERIFY(harness.stateBytes() == expected);
}

// The class is declared in a .cpp, so the moc output has to be included here, after the class, for
// its slots to be found.
QTEST_MAIN(TrainerPageUiTest)
#include "TrainerPageUiTest.moc"

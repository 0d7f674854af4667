// States of today's emulators through the real main window: each form opens, takes one edit,
// saves into the same form with only that field's bytes changed, and opens again.
#include "support/StateOffsets.h"
#include "support/UiHarness.h"

#include <QSpinBox>

#include <functional>

namespace {

// Offsets here follow the layout the fixture builds, which VBA-M versions 9 and 10 keep as it is.
// The other forms need the conversion in moneyInState.
constexpr qint64 kMoney = offsets::kMoney; // 3 bytes in work RAM
constexpr qint64 kWram = offsets::kWram;

enum class Form { Vbam9, Vbam10Large, Vbam11, MgbaRaw, MgbaPng };

// Takes the container off, so that two files are compared by the state they hold and not by their
// compressed bytes, which may differ for equal content. A PNG without a "gbAs" chunk gives an
// empty array.
QByteArray stateOfFile(Form form, const QByteArray &file)
{
    switch (form) {
    case Form::Vbam9:
    case Form::Vbam10Large:
    case Form::Vbam11:
        return StateFixture::gunzip(file);
    case Form::MgbaRaw:
        return file;
    case Form::MgbaPng:
        for (const StateFixture::PngChunk &chunk : StateFixture::pngChunks(file)) {
            if (chunk.type == "gbAs")
                return StateFixture::zlibUncompress(chunk.data, 0x61000);
        }
        return {};
    }
    return {};
}

// Where the money lies in the state the container holds.
qint64 moneyInState(Form form)
{
    // Version 11 holds the field 32 bytes further on than versions 9 and 10.
    if (form == Form::Vbam11)
        return kMoney + 32;
    // Subtracting kWram leaves the offset inside work RAM, which an mGBA state holds from 0x21000
    // on.
    if (form == Form::MgbaRaw || form == Form::MgbaPng)
        return 0x21000 + kMoney - kWram;
    return kMoney;
}

} // namespace

// QTest keeps each column's value in a QVariant, so the enum needs a metatype before addColumn and
// QFETCH use it. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Form)

class EmulatorStatesUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void editSavesIntoTheSameForm_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("file");
        StateFixture fixture;
        // The 0x5A right after the three money bytes is a guard: 123456 written as four bytes
        // would put 0 there, and the comparison of whole states would fail.
        fixture.putNumber(kMoney, 3, 1000).putByte(kMoney + 3, 0x5A);
        const QByteArray layout = fixture.bytes;
        QTest::newRow("VBA-M 9") << Form::Vbam9 << "ruby.sgm" << StateFixture::gzip(StateFixture::vbamState(layout, 9));
        // Larger than the version 9 state, yet the money stays at the same offset; only version 11
        // moves it.
        QTest::newRow("VBA-M 10, 2.1 MB")
            << Form::Vbam10Large << "ruby.sgm" << StateFixture::gzip(StateFixture::vbamState(layout, 10, 2100000));
        QTest::newRow("VBA-M 11") << Form::Vbam11 << "ruby.sgm"
                                  << StateFixture::gzip(StateFixture::vbamState(layout, 11, 2100000));
        QTest::newRow("mGBA raw") << Form::MgbaRaw << "Pokemon - Ruby.ss1" << StateFixture::mgbaRaw(layout, 0x01000007);
        QTest::newRow("mGBA PNG") << Form::MgbaPng << "Pokemon - Ruby.ss2"
                                  << StateFixture::mgbaPng(StateFixture::mgbaState(layout, 0x0100000B));
    }
    void editSavesIntoTheSameForm()
    {
        QFETCH(Form, form);
        QFETCH(QString, name);
        QFETCH(QByteArray, file);
        UiHarness ui;
        const QString path = ui.openFile(file, name);
        QVERIFY2(ui.form->editor().session.isOpen(), qPrintable(ui.dialogs->lastText()));
        auto *money = ui.control<QSpinBox>("PersoArgentEdit");
        QCOMPARE(money->value(), 1000);

        typeInto(money, "123456");
        ui.form->Enregistrer1->trigger();
        // The save has to be finished before the messages and the file on disk are looked at.
        ui.waitForFiles();
        QVERIFY2(ui.dialogs->messages.isEmpty(), qPrintable(ui.dialogs->lastText()));

        const QByteArray saved = StateFixture::readFile(path);
        // The expected state comes from the file as it was first written, so a change to any other
        // byte fails the test.
        QByteArray expected = stateOfFile(form, file);
        // 123456 is 0x01E240, stored low byte first as 40 E2 01.
        expected.replace(moneyInState(form), 3, StateFixture::byteList({0x40, 0xE2, 0x01}));
        QVERIFY(stateOfFile(form, saved) == expected);
        if (form == Form::MgbaPng) {
            const QList<StateFixture::PngChunk> before = StateFixture::pngChunks(file);
            const QList<StateFixture::PngChunk> after = StateFixture::pngChunks(saved);
            // Equal counts come first, because the loop indexes both lists with the same i.
            QCOMPARE(after.size(), before.size());
            for (qsizetype i = 0; i < after.size(); ++i) {
                QCOMPARE(after[i].type, before[i].type);
                QVERIFY2(after[i].crcValid, after[i].type.constData());
                // The state chunk is compressed again on saving, so its raw bytes may differ; its
                // content was compared above. Every other chunk must keep its data, and all keep
                // their order and type.
                if (after[i].type != "gbAs")
                    QVERIFY2(after[i].data == before[i].data, after[i].type.constData());
            }
        }

        ui.form->LastVersion1->trigger();
        ui.waitForFiles();
        QVERIFY(ui.form->editor().session.isOpen());
        QCOMPARE(money->value(), 123456);
    }

    void stateMovesToNoOtherEmulator_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        const QByteArray layout = StateFixture().bytes;
        QTest::newRow("VBA-M to .ss0")
            << "ruby.sgm" << StateFixture::gzip(StateFixture::vbamState(layout, 9)) << "ruby.ss0"
            << "Enregistrement impossible\u00A0!\nCet état vient de VBA-M\u00A0: il ne peut être "
               "enregistré que sous *.sgm, pas sous *.ss0 à *.ss9 (mGBA).";
        // The capitals in "ruby.SGM" check that the extension is recognised whatever its case: the
        // message still speaks of *.sgm.
        QTest::newRow("mGBA to .SGM")
            << "ruby.ss0" << StateFixture::mgbaRaw(layout, 0x01000007) << "ruby.SGM"
            << "Enregistrement impossible\u00A0!\nCet état vient de mGBA\u00A0: il ne peut être "
               "enregistré que sous *.ss0 à *.ss9, pas sous *.sgm (VBA-M).";
    }
    void stateMovesToNoOtherEmulator()
    {
        QFETCH(QString, opened);
        QFETCH(QByteArray, file);
        QFETCH(QString, target);
        QFETCH(QString, message);
        UiHarness ui;
        const QString path = ui.openFile(file, opened);
        QVERIFY(ui.form->editor().session.isOpen());

        // The fake dialog gives this answer while the command runs, so it is set before the
        // trigger.
        ui.dialogs->saveAnswer = ui.dir.filePath(target);
        ui.form->EnregistrerSous1->trigger();
        QCOMPARE(ui.dialogs->saveAsked.first, path);
        // The save dialog must be told which emulator the open state came from, going by the
        // opened file and not by the target.
        QCOMPARE(ui.dialogs->saveAsked.second, opened.endsWith(QLatin1String(".ss0"))
                                                   ? orvelink::statefile::Emulator::Mgba
                                                   : orvelink::statefile::Emulator::VbaM);
        QCOMPARE(ui.dialogs->lastText(), message);
        // A refused target is not even created, and the session goes on naming the file that was
        // opened.
        QVERIFY(!QFile::exists(ui.dialogs->saveAnswer));
        QCOMPARE(ui.form->editor().session.path(), path);
    }

    void otherGamesAreRefusedInEveryForm_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("file");
        // Only the game's header text differs from the default fixture, so each container is
        // refused for the game it holds and not for its form.
        const QByteArray emerald = StateFixture("POKEMON EMERBPE").bytes;
        QTest::newRow("VBA-M 11") << "e.sgm" << StateFixture::gzip(StateFixture::vbamState(emerald, 11));
        QTest::newRow("mGBA raw") << "e.ss0" << StateFixture::mgbaRaw(emerald, 0x01000007);
        QTest::newRow("mGBA PNG") << "e.ss1" << StateFixture::mgbaPng(StateFixture::mgbaState(emerald, 0x01000007));
    }
    void otherGamesAreRefusedInEveryForm()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, file);
        UiHarness ui;
        const QString path = ui.openFile(file, name);
        QVERIFY(!ui.form->editor().session.isOpen());
        QCOMPARE(ui.dialogs->lastText(),
                 QStringLiteral("Sauvegarde invalide\u00A0!\nIl ne s'agit pas d'une sauvegarde de "
                                "Pokémon Rubis ou Saphir\u00A0!\n\nFichier\u00A0: %1")
                     .arg(path));
        // Refusing a file must leave it on disk byte for byte, container included.
        QCOMPARE(StateFixture::readFile(path), file);
    }
};

QTEST_MAIN(EmulatorStatesUiTest)
#include "EmulatorStatesUiTest.moc"

// RetroArch's states (each core, compressed or not, blocks or bare) and Delta's through the real
// main window: open, edit the money, save; the file keeps its form, its other blocks and the
// thumbnail beside it, and only the money's bytes of the core's RAM change.
#include "core/state/RetroArchFixture.h"
#include "support/UiHarness.h"

#include <QSpinBox>

namespace ra = retroarchfixture;

namespace {

enum class Core { Mgba, VbaM10, VbaM11, VbaNext10, VbaNext11, Gpsp };

// A French Ruby game with 1000 in money and a first party record that passes its checksum (gpSP's
// states are recognised by it).
QByteArray memory(quint32 money)
{
    StateFixture fixture;
    fixture.putNumber(ra::kMoney, 3, money).putByte(ra::kMoney + 3, 0x5A);
    fixture.put(17743, ra::partyRecord(0x9A3C1057, 0x0000D431, 277, ra::origins(2), 3));
    return fixture.bytes;
}

// The file once inflated: the core's data, alone or as the "MEM " block between a replay and the
// achievements.
QByteArray content(Core core, bool blocks, const QByteArray &layout)
{
    QByteArray data;
    switch (core) {
    case Core::Mgba:
        data = ra::mgbaCore(layout);
        break;
    case Core::VbaM10:
        data = ra::vbamCore(layout, 10);
        break;
    case Core::VbaM11:
        data = ra::vbamCore(layout, 11);
        break;
    case Core::VbaNext10:
        data = ra::vbaNextCore(layout, 10);
        break;
    case Core::VbaNext11:
        data = ra::vbaNextCore(layout, 11);
        break;
    case Core::Gpsp:
        data = ra::gpspCore(ra::gpspMemory(layout));
        break;
    }
    if (!blocks)
        return data;
    return ra::blockFile({{"RPLY", ra::pattern(77, 5)}, {"MEM ", data}, ra::achievements()});
}

} // namespace

Q_DECLARE_METATYPE(Core)

class RetroArchUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void editSavesIntoTheSameForm_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Core>("core");
        QTest::addColumn<quint32>("chunkSize"); // 0: not compressed
        QTest::addColumn<bool>("blocks");
        QTest::newRow("mGBA, RZIP, blocks") << "Pokemon - Ruby (France).state" << Core::Mgba << 131072u << true;
        QTest::newRow("mGBA, bare") << "Pokemon - Ruby (France).state1" << Core::Mgba << 0u << false;
        QTest::newRow("VBA-M 10, RZIP, bare") << "ruby.state.auto" << Core::VbaM10 << 131072u << false;
        QTest::newRow("VBA-M 11, blocks") << "ruby.state2" << Core::VbaM11 << 0u << true;
        QTest::newRow("VBA-Next 10, RZIP 64 KiB, blocks") << "ruby.state3" << Core::VbaNext10 << 65536u << true;
        QTest::newRow("VBA-Next 11, bare") << "ruby.state4" << Core::VbaNext11 << 0u << false;
        QTest::newRow("gpSP, RZIP, blocks") << "ruby.state5" << Core::Gpsp << 131072u << true;
    }
    void editSavesIntoTheSameForm()
    {
        QFETCH(QString, name);
        QFETCH(Core, core);
        QFETCH(quint32, chunkSize);
        QFETCH(bool, blocks);
        UiHarness ui;
        const QByteArray before = content(core, blocks, memory(1000));
        const QByteArray file = chunkSize ? ra::rzip(before, chunkSize) : before;
        // RetroArch's thumbnail beside the state is none of the editor's business.
        const QString thumbnail = ui.dir.filePath(name + QStringLiteral(".png"));
        StateFixture::writeFile(thumbnail, "\x89PNG thumbnail");
        const QString path = ui.openFile(file, name);
        QVERIFY2(ui.dialogs->messages.isEmpty(), qPrintable(ui.dialogs->lastText()));
        auto *money = ui.control<QSpinBox>("PersoArgentEdit");
        QCOMPARE(money->value(), 1000);

        typeInto(money, "123456");
        ui.form->Enregistrer1->trigger();
        ui.waitForFiles();
        QVERIFY2(ui.dialogs->messages.isEmpty(), qPrintable(ui.dialogs->lastText()));

        // The same file built around the edited memory: only the money's 3 bytes differ.
        const QByteArray expected = content(core, blocks, memory(123456));
        const QByteArray saved = StateFixture::readFile(path);
        if (chunkSize == 0) {
            QVERIFY(saved == expected);
        } else {
            const ra::Unpacked was = ra::unrzip(file);
            const ra::Unpacked now = ra::unrzip(saved);
            QCOMPARE(now.chunkSize, chunkSize);
            QCOMPARE(now.inflatedChunks, was.inflatedChunks);
            QVERIFY(now.content == expected);
        }
        QCOMPARE(StateFixture::readFile(thumbnail), QByteArray("\x89PNG thumbnail"));

        ui.form->LastVersion1->trigger();
        ui.waitForFiles();
        QCOMPARE(money->value(), 123456);
    }

    // Delta keeps VBA-M's gzip state under a name without an extension.
    void deltaStateOpensAndSavesAsGzip()
    {
        UiHarness ui;
        const QString path = ui.openFile(StateFixture::gzip(memory(1000)), QStringLiteral("0B7E2C4D-93A1"));
        QVERIFY2(ui.dialogs->messages.isEmpty(), qPrintable(ui.dialogs->lastText()));
        auto *money = ui.control<QSpinBox>("PersoArgentEdit");
        QCOMPARE(money->value(), 1000);
        typeInto(money, "123456");
        ui.form->Enregistrer1->trigger();
        ui.waitForFiles();
        QVERIFY(StateFixture::gunzip(StateFixture::readFile(path)) == memory(123456));
    }

    void refusedFilesLoadNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message"); // before the file's name
        const QByteArray packed = ra::rzip(content(Core::Mgba, true, memory(1000)), 131072);
        // The last chunk's Adler-32 (a flip in its deflate data may leave the same output).
        QByteArray corrupt = packed;
        corrupt[packed.size() - 1] = static_cast<char>(corrupt[packed.size() - 1] ^ 0x55);
        QByteArray flash(0x20000, '\xFF');
        flash.replace(0xFF8, 4, StateFixture::byteList({0x25, 0x20, 0x01, 0x08}));
        const QString battery = QStringLiteral(
            "Sauvegarde invalide\u00A0!\nLes deux copies de cette sauvegarde du jeu sont endommagées (le jeu "
            "lui-même ne pourrait pas la charger)\u00A0: rien n'a été chargé.");
        QTest::newRow("damaged RZIP")
            << "ruby.state" << corrupt
            << "Sauvegarde invalide\u00A0!\nLa compression de cet état RetroArch est endommagée "
               "ou incomplète\u00A0: rien n'a été chargé.";
        QTest::newRow("blocks without MEM") << "ruby.state1" << ra::blockFile({ra::achievements()})
                                            << "Sauvegarde invalide\u00A0!\nCet état RetroArch ne contient pas les "
                                               "données du jeu (bloc «\u00A0MEM\u00A0»)"
                                               "\u00A0: rien n'a été chargé.";
        QTest::newRow("battery save named like a state") << "ruby.state" << flash << battery;
        QTest::newRow("battery save") << "ruby.sav" << flash << battery;
    }
    void refusedFilesLoadNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        UiHarness ui;
        const QString path = ui.openFile(file, name);
        QVERIFY(!ui.form->editor().session.isOpen());
        QCOMPARE(ui.dialogs->lastText(), message + QStringLiteral("\n\nFichier\u00A0: %1").arg(path));
        QCOMPARE(StateFixture::readFile(path), file);
    }

    // A RetroArch state stays RetroArch's: "Enregistrer Sous..." refuses VBA-M's and mGBA's names.
    void saveAsKeepsRetroArch()
    {
        UiHarness ui;
        const QString path = ui.openFile(ra::rzip(content(Core::Mgba, true, memory(1000)), 131072), "ruby.state");
        ui.dialogs->saveAnswer = ui.dir.filePath(QStringLiteral("ruby.ss0"));
        ui.form->EnregistrerSous1->trigger();
        QCOMPARE(ui.dialogs->lastText(),
                 QStringLiteral("Enregistrement impossible\u00A0!\nCet état vient de RetroArch\u00A0: il ne peut être "
                                "enregistré que sous *.state, *.state1 à *.state999 ou *.state.auto, pas sous *.ss0 à "
                                "*.ss9 (mGBA)."));
        QVERIFY(!QFile::exists(ui.dialogs->saveAnswer));
        QCOMPARE(ui.form->editor().session.path(), path);
    }
};

QTEST_MAIN(RetroArchUiTest)
#include "RetroArchUiTest.moc"

#include "core/state/StateContainer.h"
#include "support/StateFixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace orvelink;
using statefile::StateContainer;

Q_DECLARE_METATYPE(StateContainer::Form)

namespace {
// A French Ruby memory with recognisable bytes where the pages read: the party (internal RAM),
// the money (work RAM) and the last bytes of both RAM areas.
StateFixture memory()
{
    StateFixture fixture;
    QByteArray party(600, '\0');
    for (int i = 0; i < party.size(); ++i)
        party[i] = static_cast<char>(i % 97 + 1);
    fixture.put(17743, party);
    fixture.putNumber(188835, 4, 0x0001E240);
    fixture.putNumber(479 + 0x8000 - 4, 4, 0xA1A2A3A4);
    fixture.putNumber(34271 + 0x40000 - 4, 4, 0xB1B2B3B4);
    return fixture;
}
} // namespace

class StateContainerTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void everyFormReadsTheFieldsWhereThePagesExpectThem_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<StateContainer::Form>("form");
        QTest::addColumn<quint32>("version");
        const QByteArray layout = memory().bytes;
        using F = StateContainer::Form;
        QTest::newRow("VBA-M 9") << StateFixture::gzip(StateFixture::vbamState(layout, 9)) << F::VbaM << 9u;
        QTest::newRow("VBA-M 10, 2.1 MB")
            << StateFixture::gzip(StateFixture::vbamState(layout, 10, 2100000)) << F::VbaM << 10u;
        QTest::newRow("VBA-M 11") << StateFixture::gzip(StateFixture::vbamState(layout, 11, 2100000)) << F::VbaM << 11u;
        QTest::newRow("VBA-M 4, uncompressed") << StateFixture::vbamState(layout, 4) << F::VbaM << 4u;
        QTest::newRow("mGBA raw, 0.10") << StateFixture::mgbaRaw(layout, 0x01000007) << F::MgbaRaw << 0x01000007u;
        QTest::newRow("mGBA raw, oldest") << StateFixture::mgbaRaw(layout, 0x01000000) << F::MgbaRaw << 0x01000000u;
        QTest::newRow("mGBA PNG, current")
            << StateFixture::mgbaPng(StateFixture::mgbaState(layout, 0x0100000B)) << F::MgbaPng << 0x0100000Bu;
    }
    void everyFormReadsTheFieldsWhereThePagesExpectThem()
    {
        QFETCH(QByteArray, file);
        QFETCH(StateContainer::Form, form);
        QFETCH(quint32, version);
        StateContainer container;
        QByteArray layout;
        const statefile::Result result = StateContainer::open(file, container, layout);
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(container.form(), form);
        QCOMPARE(container.version(), version);

        const QByteArray expected = memory().bytes;
        QCOMPARE(layout.mid(4, 16), QByteArray("POKEMON RUBYAXVF"));
        QCOMPARE(layout.mid(17743, 600), expected.mid(17743, 600));
        QCOMPARE(layout.mid(188835, 4), StateFixture::byteList({0x40, 0xE2, 0x01, 0x00}));
        QCOMPARE(layout.mid(479 + 0x8000 - 4, 4), StateFixture::byteList({0xA4, 0xA3, 0xA2, 0xA1}));
        QCOMPARE(layout.mid(34271 + 0x40000 - 4, 4), StateFixture::byteList({0xB4, 0xB3, 0xB2, 0xB1}));
    }

    void refusedFilesLoadNothing_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        const QByteArray layout = memory().bytes;
        const QByteArray state = StateFixture::mgbaState(layout, 0x01000007);
        const QByteArray png = StateFixture::mgbaPng(state);
        QByteArray noStateChunk = QByteArray::fromHex("89504e470d0a1a0a");
        for (const StateFixture::PngChunk &chunk : StateFixture::pngChunks(png)) {
            if (chunk.type != "gbAs")
                noStateChunk += StateFixture::pngChunk(chunk.type, chunk.data);
        }
        const auto withState = [](const QByteArray &compressed) {
            return QByteArray::fromHex("89504e470d0a1a0a") + StateFixture::pngChunk("gbAs", compressed) +
                   StateFixture::pngChunk("IEND", {});
        };

        QTest::newRow("VBA-M version 3")
            << StateFixture::gzip(StateFixture::vbamState(layout, 3))
            << "Cet état VBA-M est au format 3, que cet éditeur ne connaît pas (formats 4 à 11)";
        QTest::newRow("VBA-M version 12")
            << StateFixture::gzip(StateFixture::vbamState(layout, 12))
            << "Cet état VBA-M est au format 12, que cet éditeur ne connaît pas (formats 4 à 11)";
        QTest::newRow("mGBA too new") << StateFixture::mgbaRaw(layout, 0x0100000C)
                                      << "Cet état mGBA est au format 12, plus récent que ceux que cet éditeur connaît "
                                         "(0 à 11)";
        QTest::newRow("mGBA too old") << StateFixture::mgbaPng(StateFixture::mgbaState(layout, 0x00000009))
                                      << "Cet état mGBA est d'un format trop ancien (00000009)";
        QTest::newRow("PNG without a state") << noStateChunk << "Cette image PNG ne contient pas d'état mGBA";
        QTest::newRow("PNG state one byte short") << withState(StateFixture::zlibCompress(state.left(state.size() - 1)))
                                                  << "L'état mGBA contenu dans cette image est endommagé";
        QTest::newRow("PNG state one byte long") << withState(StateFixture::zlibCompress(state + "x"))
                                                 << "L'état mGBA contenu dans cette image est endommagé";
        QTest::newRow("PNG state not zlib")
            << withState(state.left(1000)) << "L'état mGBA contenu dans cette image est endommagé";
        QTest::newRow("PNG chunk past the end")
            << png.left(png.size() - 20) << "L'image PNG est tronquée ou endommagée";
        QTest::newRow("raw slot too short")
            << state.left(0x61000 - 1) << "L'état mGBA est incomplet (397311 octets au lieu d'au moins 397312)";
    }
    void refusedFilesLoadNothing()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        const QString stateFile = m_dir.filePath(QStringLiteral("refused.ss1"));
        const QString work = m_dir.filePath(QStringLiteral("save.tmp"));
        StateFixture::writeFile(stateFile, file);
        StateFixture::writeFile(work, "previous work");
        StateContainer container;
        const statefile::Result result = statefile::openToWorkFile(stateFile, work, container);
        QVERIFY(!result.ok);
        QCOMPARE(result.message, QStringLiteral("Sauvegarde invalide!\r\n%1\u00A0: rien n'a été chargé.").arg(reason));
        QCOMPARE(StateFixture::readFile(work), QByteArray("previous work"));
        QCOMPARE(StateFixture::readFile(stateFile), file);
    }

    // Checked in memory before anything is written: the header names Ruby or Sapphire, and the
    // layout reaches the end of the last field a page reads (the Safari Zone step counter, 2
    // bytes at 265705).
    void validatesTheLayout_data()
    {
        QTest::addColumn<QByteArray>("layout");
        QTest::addColumn<QString>("message"); // empty: accepted
        const QString notTheGame =
            QStringLiteral("Sauvegarde invalide!\r\nIl ne s'agit pas d'une sauvegarde de Pokémon Rubis ou Saphir!");
        const QString incomplete = QStringLiteral(
            "Sauvegarde invalide!\r\nL'état est incomplet (%1 octets au lieu d'au moins 265707)\u00A0: rien "
            "n'a été chargé.");
        const QByteArray ruby = StateFixture().bytes;
        QTest::newRow("up to the last field") << ruby.left(265707) << QString();
        QTest::newRow("one byte short") << ruby.left(265706) << incomplete.arg(265706);
        QTest::newRow("header cut") << ruby.left(19) << incomplete.arg(19);
        QTest::newRow("Sapphire, language byte only")
            << StateFixture("POKEMON SAPPAXP", 'J').bytes.left(265707) << QString();
        QTest::newRow("Emerald") << StateFixture("POKEMON EMERBPE").bytes << notTheGame;
    }
    void validatesTheLayout()
    {
        QFETCH(QByteArray, layout);
        QFETCH(QString, message);
        const statefile::Result result = statefile::validateLayout(layout);
        QCOMPARE(result.ok, message.isEmpty());
        QCOMPARE(result.message, message);
    }

    // openState reads and checks without writing anything; a refusal names the file.
    void openStateNamesARefusedFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("court.sgm"));
        StateFixture::writeFile(path, StateFixture::gzip(StateFixture().bytes.left(100000)));
        const statefile::OpenedState refused = statefile::openState(path);
        QVERIFY(!refused.result.ok);
        QCOMPARE(refused.result.message,
                 QStringLiteral("Sauvegarde invalide!\r\nL'état est incomplet (100000 octets au lieu d'au moins "
                                "265707)\u00A0: rien n'a été chargé.\r\n\r\nFichier\u00A0: %1")
                     .arg(path));
        QVERIFY(refused.layout.isEmpty());

        StateFixture::writeFile(path, StateFixture::gzip(StateFixture("POKEMON RUBYAXV", 'J').bytes));
        const statefile::OpenedState opened = statefile::openState(path);
        QVERIFY(opened.result.ok);
        QVERIFY(!opened.knownLanguage);
        QCOMPARE(opened.partyBase, 17519);
        QCOMPARE(opened.layout, StateFixture("POKEMON RUBYAXV", 'J').bytes);
    }

    void extensionsNameTheirEmulator_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("emulator");
        const int none = int(statefile::Emulator::None), vbam = int(statefile::Emulator::VbaM),
                  mgba = int(statefile::Emulator::Mgba);
        QTest::newRow("sgm") << "ruby.SGM" << vbam;
        QTest::newRow("ss0") << "Pokemon Ruby.ss0" << mgba;
        QTest::newRow("ss9") << "a.b.SS9" << mgba;
        QTest::newRow("ss10") << "ruby.ss10" << none;
        QTest::newRow("ssa") << "ruby.ssa" << none;
        QTest::newRow("Arabic-Indic digit") << QStringLiteral("ruby.ss\u0663") << none;
        QTest::newRow("backup") << "ruby.sgm.bak" << none;
    }
    void extensionsNameTheirEmulator()
    {
        QFETCH(QString, name);
        QFETCH(int, emulator);
        QCOMPARE(int(statefile::emulatorOfExtension(name)), emulator);
        QCOMPARE(statefile::hasStateExtension(name), emulator != int(statefile::Emulator::None));
    }
};

QTEST_GUILESS_MAIN(StateContainerTest)
#include "StateContainerTest.moc"

/*
 * Takes one Game Boy Advance memory image, wraps it by hand in each container a state file can
 * use, and checks that opening any of them gives back the same bytes at the same layout offsets.
 * The expected files come from the fixtures, so the reader and the writer are compared with
 * independently built data. Tests that save change the layout open() returned, hand it to the same
 * container, which kept the rest of the file, and compare the result with a rebuilt file. The
 * refusal tables pin whole messages and check that the layout stays empty. The last tests need no
 * file content: they check which names may be opened or saved to.
 */
#include "core/state/StateContainer.h"
#include "core/state/RetroArchFixture.h"
#include "support/StateFixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace orvelink;
using statefile::StateContainer;
namespace ra = retroarchfixture;

// QTest carries table columns as QVariant values, so both enums are declared as metatypes. The
// macro belongs outside any namespace and before the first addColumn() or QFETCH that names the
// type.
Q_DECLARE_METATYPE(StateContainer::Form)
Q_DECLARE_METATYPE(statefile::retroarch::Core)

namespace {
// A French Ruby memory with recognisable bytes where the pages read: the party (internal RAM),
// the money (work RAM) and the last bytes of both RAM areas.
StateFixture memory()
{
    StateFixture fixture;
    QByteArray party(600, '\0');
    // The bytes run from 1 to 97 and repeat after 97, so none is zero and a party read a few bytes
    // off (4 or 16, the usual distances between layouts) differs at every position. The 600 bytes
    // are six records of 100.
    for (int i = 0; i < party.size(); ++i)
        party[i] = static_cast<char>(i % 97 + 1);
    fixture.put(17743, party);
    fixture.putNumber(188835, 4, 0x0001E240);
    // These two markers end internal RAM (layout 33243 to 33246) and work RAM (296411 to 296414).
    // An area copied short, or from a shifted start, loses its marker even if the party and the
    // money still look right.
    fixture.putNumber(479 + 0x8000 - 4, 4, 0xA1A2A3A4);
    fixture.putNumber(34271 + 0x40000 - 4, 4, 0xB1B2B3B4);
    return fixture;
}

// The fields of memory() where the pages read them.
void compareFields(const QByteArray &layout)
{
    // A failing QCOMPARE returns from this helper alone, not from the test that called it. Callers
    // therefore make it their last step, so nothing runs on a layout already known to be wrong.
    const QByteArray expected = memory().bytes;
    // The header is the 12-character title followed by the 4-character game code, whose last
    // letter is the language: F for French.
    QCOMPARE(layout.mid(4, 16), QByteArray("POKEMON RUBYAXVF"));
    QCOMPARE(layout.mid(17743, 600), expected.mid(17743, 600));
    QCOMPARE(layout.mid(188835, 4), StateFixture::byteList({0x40, 0xE2, 0x01, 0x00}));
    // putNumber() stored 0xA1A2A3A4 with the low byte first, so the bytes read A4 A3 A2 A1.
    QCOMPARE(layout.mid(479 + 0x8000 - 4, 4), StateFixture::byteList({0xA4, 0xA3, 0xA2, 0xA1}));
    QCOMPARE(layout.mid(34271 + 0x40000 - 4, 4), StateFixture::byteList({0xB4, 0xB3, 0xB2, 0xB1}));
}

QString refusal(const QString &reason, const QString &path)
{
    return QStringLiteral("Sauvegarde invalide\u00A0!\n%1\u00A0: rien n'a été chargé.\n\nFichier\u00A0: %2")
        .arg(reason, path);
}
} // namespace

// The folder lives as long as the test object, so rows that use the same file name write over the
// file of the row before. A test must write its file before it opens it and cannot count on
// finding the folder empty.
class StateContainerTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    // QTest finds this table by its name: the test's own name with _data added. It runs once, then
    // the test runs once per row, so renaming one without the other leaves the test without its
    // data.
    void everyFormReadsTheFieldsWhereThePagesExpectThem_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<StateContainer::Form>("form");
        QTest::addColumn<quint32>("version");
        const QByteArray layout = memory().bytes;
        using F = StateContainer::Form;
        // Versions 4 and 11 are the ends of the accepted VBA-M range; 3 and 12 stand in the
        // refusal table below. A limit moved by one breaks a row in one of the two tables.
        QTest::newRow("VBA-M 9") << StateFixture::gzip(StateFixture::vbamState(layout, 9)) << F::VbaM << 9u;
        QTest::newRow("VBA-M 10, 2.1 MB")
            << StateFixture::gzip(StateFixture::vbamState(layout, 10, 2100000)) << F::VbaM << 10u;
        QTest::newRow("VBA-M 11") << StateFixture::gzip(StateFixture::vbamState(layout, 11, 2100000)) << F::VbaM << 11u;
        QTest::newRow("VBA-M 4, uncompressed") << StateFixture::vbamState(layout, 4) << F::VbaM << 4u;
        QTest::newRow("mGBA raw, 0.10") << StateFixture::mgbaRaw(layout, 0x01000007) << F::MgbaRaw << 0x01000007u;
        // The low byte is the format number, 0 here and 11 (0x0B) in the PNG row, the two ends of
        // what is accepted. version() gives back the whole number, with 0x01000000 still in it.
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
        // open() gets the bytes without a file name, so the form has to be found from the content:
        // compressed or not, PNG or raw.
        const statefile::Result result = StateContainer::open(file, container, layout);
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(container.form(), form);
        QCOMPARE(container.version(), version);

        compareFields(layout);
    }

    // RetroArch's files, by name as the player picks them: the core is recognised from its data,
    // the compression and the blocks from the file.
    void retroArchFilesReadTheFieldsWhereThePagesExpectThem_data()
    {
        // QTest turns a plain string literal in a row into a QString, which is why the name column
        // has that type. The other values must have exactly their column's type, hence 0u for a
        // quint32.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<statefile::retroarch::Core>("core");
        QTest::addColumn<quint32>("version");
        QTest::addColumn<quint32>("chunkSize"); // 0: not compressed
        QTest::addColumn<bool>("blocks");
        using C = statefile::retroarch::Core;
        const QByteArray layout = memory().bytes;
        // A block id is exactly four bytes, so the space in "MEM " belongs to it. Without it the
        // length field after it would start one byte early.
        const auto mem = [](const QByteArray &core) { return ra::Block{"MEM ", core}; };
        QTest::newRow("mGBA, RZIP, blocks with achievements")
            << "Pokemon - Ruby.state"
            << ra::rzip(ra::blockFile({mem(ra::mgbaCore(layout)), ra::achievements()}), 131072) << C::Mgba
            << 0x01000007u << 131072u << true;
        QTest::newRow("mGBA, bare") << "Pokemon - Ruby.state3" << ra::mgbaCore(layout) << C::Mgba << 0x01000007u << 0u
                                    << false;
        // With 4096-byte chunks the 0x40000 bytes of work RAM alone cover at least 64 chunks, so
        // the chunks must be joined before the core's data is cut into areas.
        QTest::newRow("VBA-M 10, RZIP, bare, small chunks")
            << "ruby.state.auto" << ra::rzip(ra::vbamCore(layout, 10), 4096) << C::VbaM << 10u << 4096u << false;
        // The 61 bytes of RPLY are padded with 3 zeros to 64, so the MEM block starts at 8 + 8 +
        // 64 = 80. Skipping by the stored length alone would land on 77, inside the padding.
        QTest::newRow("VBA-M 11, blocks, replay first")
            << "ruby.state999" << ra::blockFile({{"RPLY", ra::pattern(61, 2)}, mem(ra::vbamCore(layout, 11))})
            << C::VbaM << 11u << 0u << true;
        QTest::newRow("VBA-M 10, bare") << "ruby.STATE" << ra::vbamCore(layout, 10) << C::VbaM << 10u << 0u << false;
        // An id the reader has no use for is skipped by its length, not refused. Its 3 bytes take
        // 5 more of padding, so the next head is 8 bytes further, not 3.
        QTest::newRow("VBA-Next 10, RZIP, blocks, an unknown block first")
            << "ruby.state1"
            << ra::rzip(ra::blockFile({{"XTRA", ra::pattern(3, 1)}, mem(ra::vbaNextCore(layout, 10))}), 131072)
            << C::VbaNext << 10u << 131072u << true;
        // VBA-Next's layout is RetroArch's whatever the file's name.
        QTest::newRow("VBA-Next 11, bare, named like a VBA-M state")
            << "ruby.sgm" << ra::vbaNextCore(layout, 11) << C::VbaNext << 11u << 0u << false;
    }
    void retroArchFilesReadTheFieldsWhereThePagesExpectThem()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, file);
        QFETCH(statefile::retroarch::Core, core);
        QFETCH(quint32, version);
        QFETCH(quint32, chunkSize);
        QFETCH(bool, blocks);
        const QString path = m_dir.filePath(name);
        StateFixture::writeFile(path, file);
        // Going through openState() adds what StateContainer::open() alone does not show: the file
        // is read from disk, and the place of the party comes back with the layout.
        const statefile::OpenedState opened = statefile::openState(path);
        QVERIFY2(opened.result.ok, qPrintable(opened.result.message));
        QCOMPARE(opened.container.form(), StateContainer::Form::RetroArch);
        QCOMPARE(opened.container.emulator(), statefile::Emulator::RetroArch);
        QCOMPARE(opened.container.core(), core);
        QCOMPARE(opened.container.version(), version);
        QCOMPARE(opened.container.chunkSize(), chunkSize);
        QCOMPARE(opened.container.blocks(), blocks);
        // 17743 is where the European games keep the party, which fits the language letter F in
        // the header. The gpSP table below has the other places.
        QCOMPARE(opened.partyBase, 17743);
        compareFields(opened.layout);
    }

    // A save changes the core's two RAM areas and nothing else: the same compression with the same
    // chunk size, the same blocks in the same order, the padding and the core's other bytes.
    void retroArchSavesOnlyTheRam_data()
    {
        // The content is the file before compression, and iram and wram are offsets in it, not in
        // the layout. The test can so apply the same edits to a plain copy and compare.
        QTest::addColumn<QByteArray>("content"); // the file once inflated
        QTest::addColumn<quint32>("chunkSize");  // 0: stored bare
        QTest::addColumn<qint64>("iram");        // where the core's data keeps RAM, in content
        QTest::addColumn<qint64>("wram");
        const QByteArray layout = memory().bytes;
        const QByteArray mgba = ra::mgbaCore(layout);
        const QByteArray blocks = ra::blockFile({{"RPLY", ra::pattern(5, 9)}, {"MEM ", mgba}, ra::achievements()});
        // The sum is 32, which puts internal RAM at 102432 and work RAM at 135200. With chunks of
        // 65536 bytes internal RAM crosses the border at 131072, so one area has to be written
        // back over two chunks.
        const qint64 mem = 8 + 8 + 8 + 8; // header, RPLY's head and its 5 bytes padded, MEM's head
        QTest::newRow("mGBA, RZIP 64 KiB chunks, blocks") << blocks << 65536u << mem + 0x19000 << mem + 0x21000;
        // The offsets are the layout's own, 479 and 34271, less 4 for VBA-Next and plus 32 for
        // VBA-M 11. The casts are needed because a plain 475 is an int and the column holds
        // qint64.
        QTest::newRow("VBA-Next 10, bare") << ra::vbaNextCore(layout, 10) << 0u << qint64(475) << qint64(34267);
        QTest::newRow("VBA-M 11, RZIP, bare") << ra::vbamCore(layout, 11) << 131072u << qint64(511) << qint64(34303);
    }
    void retroArchSavesOnlyTheRam()
    {
        QFETCH(QByteArray, content);
        QFETCH(quint32, chunkSize);
        QFETCH(qint64, iram);
        QFETCH(qint64, wram);
        const QByteArray file = chunkSize ? ra::rzip(content, chunkSize) : content;
        StateContainer container;
        QByteArray layout;
        QVERIFY(StateContainer::open(file, container, layout, {}, statefile::kMaxInflatedSize,
                                     statefile::Emulator::RetroArch)
                    .ok);
        // The first and last bytes of each area, and the money.
        layout.replace(479, 2, "\x11\x12");
        // In mGBA's data internal RAM ends at 0x21000, just where work RAM begins, so this edit
        // and the next are neighbours there, though 1024 bytes lie between them in the layout. An
        // area copied one byte too long or too short shows here. The new bytes avoid zero because
        // a literal given to replace() ends at its first zero.
        layout.replace(479 + 0x8000 - 1, 1, "\x13");
        layout.replace(34271, 1, "\x14");
        layout.replace(34271 + 0x40000 - 2, 2, "\x15\x16");
        layout.replace(188835, 3, StateFixture::byteList({0x40, 0xE2, 0x01}));
        QByteArray saved;
        // save() receives nothing but the layout. The compression, the chunk size, the blocks and
        // the core's other bytes must all come from what open() left in the container.
        QVERIFY(container.save(layout, saved).ok);

        QByteArray expected = content;
        expected.replace(iram, 2, "\x11\x12");
        expected.replace(iram + 0x8000 - 1, 1, "\x13");
        expected.replace(wram, 1, "\x14");
        expected.replace(wram + 0x40000 - 2, 2, "\x15\x16");
        // An offset in work RAM moves from the layout to the content by its distance from the
        // area's start: 188835 - 34271 = 154564, so the money is at 34267 + 154564 = 188831 in
        // VBA-Next's data.
        expected.replace(wram + 188835 - 34271, 3, StateFixture::byteList({0x40, 0xE2, 0x01}));
        if (chunkSize == 0) {
            QVERIFY(saved == expected);
            return;
        }
        // Compressed bytes are not compared directly, since zlib may encode the same content in
        // different ways. What has to match is the chunk size, the size each chunk inflates to,
        // and the inflated content. unrzip() also throws when the stored total is wrong.
        const ra::Unpacked before = ra::unrzip(file);
        const ra::Unpacked after = ra::unrzip(saved);
        QCOMPARE(after.chunkSize, chunkSize);
        QCOMPARE(after.inflatedChunks, before.inflatedChunks);
        QVERIFY(after.content == expected);
    }

    // VBA-M's and VBA-Next's cores keep their RAM 4 bytes apart: where no CPU mode tells them apart,
    // or a misleading one would, the game's Pokémon in the RAM at one of the places do.
    void coresAreToldByTheRamWhenTheCpuModeIsUnusual_data()
    {
        QTest::addColumn<QByteArray>("core");
        QTest::addColumn<statefile::retroarch::Core>("expected");
        using C = statefile::retroarch::Core;
        // This personality gives 23 modulo 24, so the data blocks are in the order MEAG: the
        // origins are in the first block and the species in the last, at byte 68 of the record. A
        // reader must decipher and reorder the blocks to find the species.
        const QByteArray record = ra::partyRecord(0x9A3C1057, 0x0000D431, 277, ra::origins(2), 3);
        const QByteArray inParty = memory().put(17743, record).bytes;
        // A boxed record is the first 80 bytes of a party record, without the 20 that follow. This
        // one is the 58th place, at layout offset 235603 in work RAM, so looking at the party or
        // at the first box place is not enough.
        const QByteArray inBox = memory().put(231039 + 4 + 80 * 57, record.left(80)).bytes;
        // vbamCore() has just written 0x1F at 463, and the zeros take it away again. That leaves
        // the record in the party as the sign of where RAM lies.
        QTest::newRow("VBA-M 10, no CPU mode, a Pokémon in the party")
            << QByteArray(ra::vbamCore(inParty, 10)).replace(463, 4, ra::le(0, 4)) << C::VbaM;
        // 0x13 at 459 is what vbaNextCore() writes, so the mode alone would point to the wrong
        // core. The Pokémon in RAM has to outweigh it.
        QTest::newRow("VBA-M 11, a CPU mode where VBA-Next keeps it")
            << QByteArray(ra::vbamCore(inParty, 11)).replace(463, 4, ra::le(0, 4)).replace(459, 4, ra::le(0x13, 4))
            << C::VbaM;
        QTest::newRow("VBA-Next 11, an unusual CPU mode, a Pokémon in a box")
            << QByteArray(ra::vbaNextCore(inBox, 11)).replace(459, 4, ra::le(0x1E, 4)) << C::VbaNext;
    }
    void coresAreToldByTheRamWhenTheCpuModeIsUnusual()
    {
        QFETCH(QByteArray, core);
        QFETCH(statefile::retroarch::Core, expected);
        StateContainer container;
        QByteArray layout;
        // The RZIP signature marks the data as RetroArch's, since no file name is given. The core
        // is then told from the inflated data.
        const statefile::Result result = StateContainer::open(ra::rzip(core, 131072), container, layout);
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(container.core(), expected);
        // The money is the telling check: a wrong choice between the cores reads it from a shifted
        // place. The header lies before the RAM, at the same offset in both, and would match
        // either way.
        QCOMPARE(layout.mid(188835, 4), StateFixture::byteList({0x40, 0xE2, 0x01, 0x00}));
        QCOMPARE(layout.mid(4, 16), QByteArray("POKEMON RUBYAXVF"));
    }

    // gpSP keeps no cartridge header: the party's place and its first record tell the game.
    void gpspStatesAreRecognisedByTheirParty_data()
    {
        QTest::addColumn<qint64>("party");
        QTest::addColumn<QByteArray>("record");
        // The header does not exist in a gpSP state. The reader has to compose it from the party's
        // place and first record, so that the layout looks like that of the other emulators.
        QTest::addColumn<QByteArray>("header"); // empty: refused
        QTest::addColumn<int>("partyBase");
        QTest::addColumn<bool>("knownLanguage");
        const QByteArray ruby = ra::partyRecord(0x9A3C1057, 0x0000D431, 277, ra::origins(2), 3);
        QTest::newRow("European, French record, Ruby")
            << qint64(17743) << ruby << QByteArray("POKEMON RUBYAXVF") << 17743 << true;
        // The game number 1 in the origins gives SAPPAXP, and the language byte 5 gives the final
        // D. The same place with a French record gives F, so within the European games it is the
        // record that tells the language.
        QTest::newRow("European, German record, Sapphire")
            << qint64(17743) << ra::partyRecord(0x00000017, 0x12345678, 283, ra::origins(1), 5)
            << QByteArray("POKEMON SAPPAXPD") << 17743 << true;
        // A traded American Pokémon in a European game: the place says the game's language.
        QTest::newRow("European, English record")
            << qint64(17743) << ra::partyRecord(0x0BADF00D, 0x1, 25, ra::origins(4), 2)
            << QByteArray("POKEMON RUBYAXVF") << 17743 << true;
        // The American party lies 16 bytes before the European one. The record still says French,
        // yet the header ends in E: here the place decides.
        QTest::newRow("American") << qint64(17727) << ruby << QByteArray("POKEMON RUBYAXVE") << 17727 << true;
        QTest::newRow("Japanese") << qint64(17519) << ruby << QByteArray("POKEMON RUBYAXVJ") << 17519 << false;
        QByteArray badChecksum = ruby;
        badChecksum[28] = static_cast<char>(badChecksum[28] ^ 1);
        QTest::newRow("checksum off by one") << qint64(17743) << badChecksum << QByteArray() << 0 << false;
        // A valid record at 17735, halfway between the American place at 17727 and the European
        // one at 17743. It must not be found, so the places are exact and RAM is not searched
        // around them.
        QTest::newRow("record between the places") << qint64(17743 - 16 + 8) << ruby << QByteArray() << 0 << false;
        // A record of zeros has a matching checksum, since zero words add up to the stored zero.
        // The checksum alone would accept an empty party, so emptiness has to be refused
        // separately.
        QTest::newRow("no party") << qint64(17743) << QByteArray(100, '\0') << QByteArray() << 0 << false;
    }
    void gpspStatesAreRecognisedByTheirParty()
    {
        QFETCH(qint64, party);
        QFETCH(QByteArray, record);
        QFETCH(QByteArray, header);
        QFETCH(int, partyBase);
        QFETCH(bool, knownLanguage);
        QByteArray layout = memory().bytes;
        // The 400 bytes from 17519 to 17918 cover the first record at all three places, up to
        // 17842 for the European one. Without this, before the record is put in, memory()'s
        // patterned party would remain at places the row means to leave empty.
        layout.replace(17519, 400, QByteArray(400, '\0'));
        layout.replace(party, record.size(), record);
        const QByteArray core = ra::gpspCore(ra::gpspMemory(layout));
        // Checks the fixture's own padding sum: the document has to be 425984 bytes whatever its
        // elements, or a later refusal could be about the size and not about the party.
        QCOMPARE(core.size(), 416 * 1024);
        const QString path = m_dir.filePath(QStringLiteral("ruby.state"));
        StateFixture::writeFile(path, ra::rzip(ra::blockFile({{"MEM ", core}}), 131072));
        const statefile::OpenedState opened = statefile::openState(path);
        if (header.isEmpty()) {
            QCOMPARE(
                opened.result.message,
                refusal(QStringLiteral("Cet état gpSP ne dit pas de quel jeu il vient (gpSP ne garde pas l'en-tête "
                                       "de la cartouche) et son équipe ne permet pas de reconnaître Pokémon Rubis "
                                       "ou Saphir"),
                        path));
            return;
        }
        QVERIFY2(opened.result.ok, qPrintable(opened.result.message));
        QCOMPARE(opened.container.core(), statefile::retroarch::Core::Gpsp);
        QCOMPARE(opened.container.version(), 0x00010004u);
        QCOMPARE(opened.layout.mid(4, 16), header);
        QCOMPARE(opened.partyBase, partyBase);
        QCOMPARE(opened.knownLanguage, knownLanguage);
        QVERIFY(opened.layout.mid(479, 0x8000) == layout.mid(479, 0x8000));
        QVERIFY(opened.layout.mid(34271, 0x40000) == layout.mid(34271, 0x40000));

        // Saved back: the money in "ewram", every other byte of the document as it was.
        QByteArray edited = opened.layout;
        edited.replace(188835, 3, StateFixture::byteList({0x40, 0xE2, 0x01}));
        QByteArray saved;
        QVERIFY(opened.container.save(edited, saved).ok);
        // value(0) gives an empty block when the list is empty, so a file without blocks fails on
        // the id below and does not read past the list.
        const ra::Block mem = ra::blocksOf(ra::unrzip(saved).content).value(0);
        QCOMPARE(mem.id, QByteArray("MEM "));
        layout.replace(188835, 3, StateFixture::byteList({0x40, 0xE2, 0x01}));
        // The expected document is rebuilt from the two RAM areas alone. The composed header lies
        // outside them, so a save that let it slip into the state would fail here, as would a
        // change in the order or padding of the elements.
        QVERIFY(mem.data == ra::gpspCore(ra::gpspMemory(layout)));
    }

    void retroArchRefusalsLoadNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        const QByteArray layout = memory().bytes;
        const QByteArray core = ra::mgbaCore(layout);
        const QByteArray blocks = ra::blockFile({{"MEM ", core}});
        const QByteArray packed = ra::rzip(blocks, 131072);
        const QString damaged = QStringLiteral("La compression de cet état RetroArch est endommagée ou incomplète");
        QByteArray notZlib = packed;
        // The file header takes 8 + 4 + 8 = 20 bytes and the chunk's length 4 more, so the stream
        // starts at 24. The length stays right, which leaves inflating as the step that fails.
        notZlib[24] = static_cast<char>(notZlib[24] ^ 0xFF); // the first chunk's zlib header
        QByteArray longer = packed;
        // The total is the 8 bytes at offset 12. One too many here, one whole chunk too few below:
        // the chunks themselves inflate well in both files, so the refusal has to come from
        // comparing the sizes.
        longer.replace(12, 8, ra::le(quint64(blocks.size() + 1), 8));
        QByteArray shorter = packed;
        shorter.replace(12, 8, ra::le(quint64(blocks.size() - 131072), 8));
        QByteArray rzip2 = packed;
        rzip2[6] = 2;
        QByteArray pastTheEnd = ra::blockFile({ra::achievements(), {"MEM ", core}});
        // The data of this first block starts at 16, and 16 + 0x7FFFFFF0 is exactly 2 to the power
        // 31. A bounds check made in signed 32-bit numbers would overflow and could let the block
        // through.
        pastTheEnd.replace(8 + 4, 4, ra::le(0x7FFFFFF0, 4));

        QTest::newRow("RZIP chunk that does not inflate") << "a.state" << notZlib << damaged;
        QTest::newRow("RZIP total beyond its chunks") << "a.state" << longer << damaged;
        QTest::newRow("RZIP total short of its chunks") << "a.state" << shorter << damaged;
        QTest::newRow("RZIP cut in a chunk") << "a.state" << packed.left(packed.size() - 100) << damaged;
        QTest::newRow("RZIP version 2") << "a.state" << rzip2
                                        << "Cet état RetroArch est compressé au format RZIP 2, que cet éditeur ne "
                                           "connaît pas (format 1)";
        // The file is a bare 20-byte header that announces 65 MiB and has no chunk. Getting the
        // size message and not the one for damage means the total is checked against the bound
        // before any chunk is looked for.
        QTest::newRow("RZIP inflating past the bound")
            << "a.state" << QByteArrayLiteral("#RZIPv\x01#") + ra::le(131072, 4) + ra::le(65 * 1024 * 1024, 8)
            << "L'état RetroArch décompressé dépasse la taille maximale acceptée (64 Mo)";
        QTest::newRow("block past the end")
            << "a.state" << pastTheEnd << "Le bloc «\u00A0ACHV\u00A0» de cet état RetroArch dépasse la fin du fichier";
        QTest::newRow("blocks without MEM")
            << "a.state1" << ra::blockFile({ra::achievements()})
            << "Cet état RetroArch ne contient pas les données du jeu (bloc «\u00A0MEM\u00A0»)";
        // The end block is 8 bytes, its id and a size of zero, so this cut removes it whole and
        // leaves MEM complete.
        QTest::newRow("blocks without END") << "a.state1" << blocks.left(blocks.size() - 8)
                                            << "Cet état RetroArch est incomplet (il manque son bloc de fin "
                                               "«\u00A0END\u00A0»)";
        QTest::newRow("blocks of version 2")
            << "a.state1" << QByteArray(blocks).replace(7, 1, "\x02")
            << "Cet état RetroArch est au format 2, que cet éditeur ne connaît pas (format 1)";
        // 500000 bytes are more than any of the smallest sizes named in the rows below, so the
        // data is refused for matching no core and not for being short.
        QTest::newRow("core data of no core")
            << "a.state" << ra::blockFile({{"MEM ", ra::pattern(500000, 4)}})
            << "Les données de cet état RetroArch ne viennent d'aucun cœur connu (mGBA, VBA-M, VBA-Next ou gpSP)";
        QTest::newRow("VBA-M layout without a CPU mode")
            << "a.state" << StateFixture::vbamState(layout, 10)
            << "Les données de cet état RetroArch ne viennent d'aucun cœur connu (mGBA, VBA-M, VBA-Next ou gpSP)";
        QTest::newRow("mGBA core cut short") << "a.state" << ra::blockFile({{"MEM ", core.left(0x61000 - 1)}})
                                             << "Les données du cœur mGBA de cet état RetroArch sont incomplètes "
                                                "(397\u202F311 octets au lieu d'au moins "
                                                "397\u202F312)";
        // VBA-Next's work RAM starts at 34267, so the least size is 34267 + 262144 = 296411. The
        // core is still recognised in spite of the cut and of a name that belongs to VBA-M.
        QTest::newRow("VBA-Next core cut in work RAM, named like a VBA-M state")
            << "a.sgm" << ra::vbaNextCore(layout, 11).left(290000)
            << "Les données du cœur VBA-Next de cet état RetroArch sont incomplètes (290\u202F000 octets au lieu d'au "
               "moins 296\u202F411)";
        QTest::newRow("mGBA core too new") << "a.state" << StateFixture::mgbaRaw(layout, 0x0100000C)
                                           << "Cet état mGBA est au format 12, plus récent que ceux que cet éditeur "
                                              "connaît (0 à 11)";
        // gpspCore() fills up to 416 KiB whatever it is given, so the document keeps its right
        // size and the missing memory is the one thing wrong with it.
        QTest::newRow("gpSP without iwram")
            << "a.state" << ra::gpspCore(ra::bsonBinary("ewram", layout.mid(34271, 0x40000)))
            << "Il manque la mémoire «\u00A0iwram\u00A0» à cet état gpSP";
        QTest::newRow("gpSP with a short ewram")
            << "a.state"
            << ra::gpspCore(ra::bsonBinary("iwram", layout.mid(479, 0x8000)) +
                            ra::bsonBinary("ewram", layout.mid(34271, 0x3FFFF)))
            << "La mémoire «\u00A0ewram\u00A0» de cet état gpSP a 262\u202F143 octets au lieu de 262\u202F144";
        QTest::newRow("gpSP document cut short") << "a.state" << ra::gpspCore(ra::gpspMemory(layout)).left(400000)
                                                 << "Les données du cœur gpSP de cet état RetroArch sont incomplètes "
                                                    "(400\u202F000 octets au lieu d'au moins "
                                                    "425\u202F984)";
    }
    void retroArchRefusalsLoadNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        const QString path = m_dir.filePath(name);
        StateFixture::writeFile(path, file);
        const statefile::OpenedState opened = statefile::openState(path);
        QVERIFY(!opened.result.ok);
        QCOMPARE(opened.result.message, refusal(reason, path));
        QVERIFY(opened.layout.isEmpty());
        QCOMPARE(StateFixture::readFile(path), file);
    }

    // Nothing bigger than any state is read: a sparse file of 64 MiB and one byte is refused by
    // its size alone.
    void fileBiggerThanAnyStateIsNotRead()
    {
        const QString path = m_dir.filePath(QStringLiteral("huge.state"));
        QFile huge(path);
        // resize() sets the length without writing the bytes, so the test stays quick. One byte
        // over 64 MiB is the first size refused.
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(64 * 1024 * 1024 + 1));
        huge.close();
        const statefile::OpenedState opened = statefile::openState(path);
        QVERIFY(!opened.result.ok);
        QCOMPARE(opened.result.message,
                 QStringLiteral("Sauvegarde invalide\u00A0!\nLe fichier dépasse la taille maximale acceptée (64 Mo)."
                                "\n\nFichier\u00A0: %1")
                     .arg(path));
    }

    void refusedFilesLoadNothing_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        const QByteArray layout = memory().bytes;
        const QByteArray state = StateFixture::mgbaState(layout, 0x01000007);
        const QByteArray png = StateFixture::mgbaPng(state);
        // The eight bytes are the PNG signature. The other chunks are copied one by one with fresh
        // heads and checksums, so the image stays well formed and lacks just its state.
        QByteArray noStateChunk = QByteArray::fromHex("89504e470d0a1a0a");
        for (const StateFixture::PngChunk &chunk : StateFixture::pngChunks(png)) {
            if (chunk.type != "gbAs")
                noStateChunk += StateFixture::pngChunk(chunk.type, chunk.data);
        }
        // This image has no header chunk, and the rows that use it still expect a message about
        // the state. The reader must therefore go from chunk to chunk and not insist on a complete
        // picture.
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
        // One byte short and, below, one byte long: both inflate without an error, so the exact
        // length of the state has to be checked after inflating.
        QTest::newRow("PNG state one byte short") << withState(StateFixture::zlibCompress(state.left(state.size() - 1)))
                                                  << "L'état mGBA contenu dans cette image est endommagé";
        QTest::newRow("PNG state one byte long") << withState(StateFixture::zlibCompress(state + "x"))
                                                 << "L'état mGBA contenu dans cette image est endommagé";
        QTest::newRow("PNG state not zlib")
            << withState(state.left(1000)) << "L'état mGBA contenu dans cette image est endommagé";
        // The closing IEND chunk takes 12 bytes, so a cut of 20 also takes 8 from the chunk before
        // it, whose stated length then passes the end of the file.
        QTest::newRow("PNG chunk past the end")
            << png.left(png.size() - 20) << "L'image PNG est tronquée ou endommagée";
        QTest::newRow("raw slot too short")
            << state.left(0x61000 - 1)
            << "L'état mGBA est incomplet (397\u202F311 octets au lieu d'au moins 397\u202F312)";
    }
    void refusedFilesLoadNothing()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        StateContainer container;
        QByteArray layout;
        const statefile::Result result = StateContainer::open(file, container, layout);
        QVERIFY(!result.ok);
        // open() was given bytes and no path, so its message stops before the part that names the
        // file. openState() adds that part.
        QCOMPARE(result.message,
                 QStringLiteral("Sauvegarde invalide\u00A0!\n%1\u00A0: rien n'a été chargé.").arg(reason));
        QVERIFY(layout.isEmpty());
    }

    // Checked in memory before anything is written: the header names Ruby or Sapphire, and the
    // layout reaches the end of the last field a page reads (the Safari Zone step counter, 2
    // bytes at 265705).
    void validatesTheLayout_data()
    {
        QTest::addColumn<QByteArray>("layout");
        QTest::addColumn<QString>("message"); // empty: accepted
        const QString notTheGame = QStringLiteral(
            "Sauvegarde invalide\u00A0!\nIl ne s'agit pas d'une sauvegarde de Pokémon Rubis ou Saphir\u00A0!");
        const QString incomplete = QStringLiteral(
            "Sauvegarde invalide\u00A0!\nL'état est incomplet (%1 octets au lieu d'au moins 265\u202F707)\u00A0: rien "
            "n'a été chargé.");
        const QByteArray ruby = StateFixture().bytes;
        QTest::newRow("up to the last field") << ruby.left(265707) << QString();
        QTest::newRow("one byte short") << ruby.left(265706) << incomplete.arg(QStringLiteral("265\u202F706"));
        // The header occupies bytes 4 to 19, so 19 bytes cut off its last letter. The answer is
        // about the size and not about the wrong game: the length has to be checked before the
        // header is read.
        QTest::newRow("header cut") << ruby.left(19) << incomplete.arg(19);
        // The language letter J is accepted here, although openState() reports such a language as
        // unknown. Validation looks at the game and leaves the language to its caller.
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
        // The file unpacks without trouble, so the refusal comes from the check of the layout's
        // length, with the file's name added after it.
        StateFixture::writeFile(path, StateFixture::gzip(StateFixture().bytes.left(100000)));
        const statefile::OpenedState refused = statefile::openState(path);
        QVERIFY(!refused.result.ok);
        QCOMPARE(
            refused.result.message,
            QStringLiteral("Sauvegarde invalide\u00A0!\nL'état est incomplet (100\u202F000 octets au lieu d'au moins "
                           "265\u202F707)\u00A0: rien n'a été chargé.\n\nFichier\u00A0: %1")
                .arg(path));
        QVERIFY(refused.layout.isEmpty());

        StateFixture::writeFile(path, StateFixture::gzip(StateFixture("POKEMON RUBYAXV", 'J').bytes));
        const statefile::OpenedState opened = statefile::openState(path);
        QVERIFY(opened.result.ok);
        // An unknown language does not prevent opening. It is reported beside the layout, and the
        // party's place follows the language letter: 17519 for J.
        QVERIFY(!opened.knownLanguage);
        QCOMPARE(opened.partyBase, 17519);
        QCOMPARE(opened.layout, StateFixture("POKEMON RUBYAXV", 'J').bytes);
    }

    void extensionsNameTheirEmulator_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("emulator");
        // The enum travels as an int, which QTest can already store and print, so this one needs
        // no metatype declaration.
        const int none = int(statefile::Emulator::None), vbam = int(statefile::Emulator::VbaM),
                  mgba = int(statefile::Emulator::Mgba);
        QTest::newRow("sgm") << "ruby.SGM" << vbam;
        QTest::newRow("ss0") << "Pokemon Ruby.ss0" << mgba;
        QTest::newRow("ss9") << "a.b.SS9" << mgba;
        QTest::newRow("ss10") << "ruby.ss10" << none;
        QTest::newRow("ssa") << "ruby.ssa" << none;
        // Unicode counts U+0663 as a digit, and QChar::isDigit() would accept it. Slot numbers
        // have to be matched against 0 to 9 alone.
        QTest::newRow("Arabic-Indic digit") << QStringLiteral("ruby.ss\u0663") << none;
        QTest::newRow("backup") << "ruby.sgm.bak" << none;
        const int retroArch = int(statefile::Emulator::RetroArch);
        QTest::newRow("state") << "Pokemon - Ruby.state" << retroArch;
        QTest::newRow("state1") << "Pokemon - Ruby.state1" << retroArch;
        QTest::newRow("STATE999") << "ruby.STATE999" << retroArch;
        QTest::newRow("state.auto") << "ruby.state.auto" << retroArch;
        // The numbers run from 1 to 999; the plain .state name carries none. So 0 and 1000 are the
        // first values outside on either side.
        QTest::newRow("state0") << "ruby.state0" << none;
        QTest::newRow("state1000") << "ruby.state1000" << none;
        QTest::newRow("thumbnail") << "ruby.state.png" << none;
        const int battery = int(statefile::Emulator::Battery);
        QTest::newRow("sav") << "Pokemon Ruby.sav" << battery;
        QTest::newRow("SRM") << "Pokemon - Ruby.SRM" << battery;
        QTest::newRow("sav backup") << "ruby.sav.bak" << none;
    }
    void extensionsNameTheirEmulator()
    {
        QFETCH(QString, name);
        QFETCH(int, emulator);
        QCOMPARE(int(statefile::emulatorOfExtension(name)), emulator);
        // The battery saves count here too: every name that belongs to an emulator value other
        // than None passes, .sav and .srm included.
        QCOMPARE(statefile::hasStateExtension(name), emulator != int(statefile::Emulator::None));
    }

    void openNamesAreCheckedFirst_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message"); // before the file's name; empty: opened
        QTest::newRow("RetroArch") << "/j/ruby.state2" << QString();
        // The dot is in the folder's name, not in the file's. Looking for the extension in the
        // whole path would find ".x/3F2A9C10" and refuse a file that has none.
        QTest::newRow("Delta, no extension") << "/j.x/3F2A9C10" << QString();
        QTest::newRow("battery save") << "/j/ruby.sav" << QString();
        QTest::newRow("thumbnail") << "/j/ruby.state.png"
                                   << "Sauvegarde invalide\u00A0!\nNom attendu\u00A0: *.sgm (VBA-M), *.ss0 à *.ss9 "
                                      "(mGBA), *.state, *.state1 à *.state999 ou *.state.auto (RetroArch), un état "
                                      "Delta sans extension, ou une sauvegarde du jeu *.sav ou *.srm";
    }
    void openNamesAreCheckedFirst()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        const QString expected =
            message.isEmpty() ? QString() : message + QStringLiteral("\n\nFichier\u00A0: %1").arg(name);
        // None of these files exists, so the answer has to come from the name alone, before
        // anything is read.
        QCOMPARE(statefile::openNameRefusal(name), expected);
    }

    // "Enregistrer Sous..." keeps the emulator: a refusal names both, a target without any
    // emulator's extension only brings a reminder (none for a name without extension from Delta).
    void saveAsKeepsTheEmulator_data()
    {
        QTest::addColumn<int>("own");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("notice");
        const int vbam = int(statefile::Emulator::VbaM), mgba = int(statefile::Emulator::Mgba),
                  retroArch = int(statefile::Emulator::RetroArch);
        const QString refused =
            QStringLiteral("Enregistrement impossible\u00A0!\nCet état vient de %1\u00A0: il ne peut "
                           "être enregistré que sous %2, pas sous %3.");
        // The same text serves twice: alone when RetroArch is the state's own emulator, and
        // followed by its name in brackets when it is the target that is refused.
        const QString raNames = QStringLiteral("*.state, *.state1 à *.state999 ou *.state.auto");
        QTest::newRow("RetroArch to .sgm")
            << retroArch << "r.sgm" << refused.arg("RetroArch", raNames, "*.sgm (VBA-M)") << QString();
        QTest::newRow("RetroArch to .ss0")
            << retroArch << "r.ss0" << refused.arg("RetroArch", raNames, "*.ss0 à *.ss9 (mGBA)") << QString();
        QTest::newRow("VBA-M to .ss0") << vbam << "r.ss0" << refused.arg("VBA-M", "*.sgm", "*.ss0 à *.ss9 (mGBA)")
                                       << QString();
        QTest::newRow("VBA-M to .state") << vbam << "r.state" << refused.arg("VBA-M", "*.sgm", raNames + " (RetroArch)")
                                         << QString();
        QTest::newRow("mGBA to .state.auto")
            << mgba << "r.state.auto" << refused.arg("mGBA", "*.ss0 à *.ss9", raNames + " (RetroArch)") << QString();
        QTest::newRow("RetroArch to another slot") << retroArch << "r.state7" << QString() << QString();
        QTest::newRow("RetroArch to .bin")
            << retroArch << "r.bin" << QString()
            << "Avertissement\u00A0:\n\nLes états RetroArch ont pour extension\n\"state\", \"state1\" à "
               "\"state999\" ou \"state.auto\", vous devrez peut-être\nrenommer la sauvegarde ultérieurement...";
        // Neither a refusal nor a reminder, whereas a battery save given the same bare name gets
        // the reminder further down.
        QTest::newRow("Delta to no extension") << vbam << "3F2A9C10" << QString() << QString();
        const int battery = int(statefile::Emulator::Battery);
        QTest::newRow("battery save to .srm") << battery << "r.srm" << QString() << QString();
        QTest::newRow("battery save to .sgm")
            << battery << "r.sgm"
            << "Enregistrement impossible\u00A0!\nCe fichier est une sauvegarde du jeu\u00A0: elle ne peut être "
               "enregistrée que sous *.sav ou *.srm, pas sous *.sgm (état VBA-M)."
            << QString();
        QTest::newRow("mGBA to .sav")
            << mgba << "r.sav"
            << "Enregistrement impossible\u00A0!\nCet état vient de mGBA\u00A0: il ne peut être enregistré que sous "
               "*.ss0 à *.ss9, pas sous *.sav ou *.srm, les noms des sauvegardes du jeu."
            << QString();
        QTest::newRow("battery save to no extension")
            << battery << "3F2A9C10" << QString()
            << "Avertissement\u00A0:\n\nLes sauvegardes du jeu ont pour extension\n\"sav\" ou \"srm\", vous devrez "
               "peut-être\nrenommer la sauvegarde ultérieurement...";
        QTest::newRow("VBA-M to .bin") << vbam << "r.bin" << QString()
                                       << "Avertissement\u00A0:\n\nLes fichiers de sauvegardes GBA ont "
                                          "généralement\npour extension \"sgm\", vous devrez peut-être\nrenommer "
                                          "la sauvegarde ultérieurement...";
    }
    void saveAsKeepsTheEmulator()
    {
        QFETCH(int, own);
        QFETCH(QString, target);
        QFETCH(QString, refusal);
        QFETCH(QString, notice);
        // Both functions are asked for every row, and no row expects text from both: a refused
        // target brings no reminder, and a reminder means the save may go on.
        QCOMPARE(statefile::saveAsRefusal(statefile::Emulator(own), target), refusal);
        QCOMPARE(statefile::saveAsNotice(statefile::Emulator(own), target), notice);
    }
};

// The tests need no window, so this main creates a QCoreApplication and runs without a display.
// The .moc file is included after it because the class with Q_OBJECT is defined in this source
// file and not in a header.
QTEST_GUILESS_MAIN(StateContainerTest)
#include "StateContainerTest.moc"

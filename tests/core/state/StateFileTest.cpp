/*
 * Drives the state file code through real files in a temporary folder: gzip saving and loading,
 * refusal of damaged input, and small lookups by title, language and file name. Two helpers join
 * the library's steps into one load (read, then inflate) and one save (deflate, then write).
 * Layouts come from StateFixture, whose own gzip routines serve as the independent side of the
 * comparison. Failures are judged by their exact French message where the text is fixed, so
 * changing a message means changing it here too.
 */
#include "core/state/StateFile.h"
#include "support/StateFixture.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace orvelink;

namespace {
QByteArray randomBytes(int size)
{
    QByteArray data(size, '\0');
    // The fixed seed yields the same bytes on every run, so a failure can be repeated.
    QRandomGenerator generator(1234);
    for (char &c : data)
        c = static_cast<char>(generator.bounded(256));
    return data;
}
// A state file read and inflated, as an open does.
statefile::Result inflateFile(const QString &state, QByteArray &inflated, qint64 bound = statefile::kMaxInflatedSize,
                              const statefile::Progress &progress = {})
{
    QByteArray compressed;
    const statefile::Result read = statefile::readStateBytes(state, compressed, bound);
    // A failed read is returned as it stands, which keeps its own message, and inflated is then
    // left untouched. The same bound limits both the read and the inflation.
    return read.ok ? statefile::inflateBytes(compressed, inflated, progress, bound) : read;
}

// The layout compressed into a state file, as a save of VBA-M's form does.
statefile::Result deflateFile(const QByteArray &layout, const QString &target)
{
    return statefile::writeStateFile(target, statefile::deflateBytes(layout));
}

} // namespace

class StateFileTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }

private Q_SLOTS:
    void savedMemberHasTheFixedHeaderAndInflatesBack()
    {
        StateFixture fixture;
        fixture.putNumber(185475, 4, 0xC8BBCEFF);
        const QString target = path(QStringLiteral("saved.sgm"));
        QVERIFY(deflateFile(fixture.bytes, target).ok);

        const QByteArray saved = StateFixture::readFile(target);
        // Gzip magic, method 8 (deflate), then no flags, a zero time and zero for the last two
        // bytes. With no time or file name stored, the header does not vary from one save to the
        // next.
        QCOMPARE(saved.left(10), QByteArray::fromHex("1f8b0800000000000000"));
        // Trailer: CRC-32 and length, little-endian; zlib's own reader checks both.
        QCOMPARE(StateFixture::gunzip(saved), fixture.bytes);
        const QByteArray length = saved.right(4);
        // The casts keep bytes of 0x80 and above from turning negative before the shifts. Three
        // bytes hold the length only while kSize stays below 16777216; the fourth is not compared.
        QCOMPARE(static_cast<unsigned char>(length[0]) | static_cast<unsigned char>(length[1]) << 8 |
                     static_cast<unsigned char>(length[2]) << 16,
                 StateFixture::kSize);
    }

    void inflatesWhatZlibWrote()
    {
        StateFixture fixture;
        // Random bytes barely compress, so the stream carries more than long runs of one value.
        fixture.put(200000, randomBytes(5000));
        const QString state = fixture.writeStateFile(m_dir.path());
        QByteArray inflated;
        int events = 0;
        QVERIFY(inflateFile(state, inflated, statefile::kMaxInflatedSize, [&](int) { ++events; }).ok);
        QCOMPARE(inflated, fixture.bytes);
        // The number of progress calls is left open; at least one is required.
        QVERIFY(events >= 1);
    }

    void refusedInputs_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("bound");
        QTest::addColumn<QString>("message");
        const QByteArray good = StateFixture::gzip(StateFixture().bytes);
        QByteArray badCrc = good;
        // The eight-byte trailer holds the CRC first, then the length, so the sixth byte from the
        // end is the third byte of the CRC. Flipping a bit changes it whatever its value was.
        badCrc[badCrc.size() - 6] = static_cast<char>(badCrc[badCrc.size() - 6] ^ 0x01);
        QByteArray badData = good;
        // After a plain ten-byte gzip header, offsets 12 and 13 fall inside the deflate data.
        badData[12] = static_cast<char>(0xFF);
        badData[13] = static_cast<char>(0xFF);
        const QString corrupt =
            QStringLiteral("Sauvegarde invalide\u00A0!\nLe fichier compressé est endommagé ou incomplet\u00A0: "
                           "rien n'a été chargé.");
        QTest::newRow("truncated") << good.left(good.size() / 2) << statefile::kMaxInflatedSize << corrupt;
        // Here the deflate data is whole and only the CRC and length are gone, so reaching the end
        // of the data must not count as success.
        QTest::newRow("no trailer") << good.left(good.size() - 8) << statefile::kMaxInflatedSize << corrupt;
        QTest::newRow("bad CRC") << badCrc << statefile::kMaxInflatedSize << corrupt;
        QTest::newRow("bad data") << badData << statefile::kMaxInflatedSize << corrupt;
        // Two magic bytes are enough to have the file treated as gzip, not copied as a plain
        // state.
        QTest::newRow("magic only") << QByteArray::fromHex("1f8b") << statefile::kMaxInflatedSize << corrupt;
        // The content is valid and only the bound refuses it. 100000 bytes is less than one
        // megabyte, hence the 0 in the message.
        QTest::newRow("inflates past the bound") << good << qint64(100000)
                                                 << QStringLiteral("Sauvegarde invalide\u00A0!\nLe fichier décompressé "
                                                                   "dépasse la taille maximale acceptée (0 Mo).");
    }
    void refusedInputs()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint64, bound);
        QFETCH(QString, message);
        const QString state = path(QStringLiteral("refused.sgm"));
        StateFixture::writeFile(state, content);
        QByteArray inflated;
        const statefile::Result result = inflateFile(state, inflated, bound);
        QVERIFY(!result.ok);
        QCOMPARE(result.message, message);
    }

    void plainFileIsCopiedUnchanged()
    {
        const QByteArray plain = StateFixture().bytes;
        const QString state = path(QStringLiteral("plain.sgm"));
        StateFixture::writeFile(state, plain);
        QByteArray inflated;
        QVERIFY(inflateFile(state, inflated).ok);
        QCOMPARE(inflated, plain);
    }

    void missingSourceAndUncreatableWorkFile()
    {
        const QString missing = path(QStringLiteral("absent.sgm"));
        QByteArray inflated;
        statefile::Result result = inflateFile(missing, inflated);
        QCOMPARE(result.message, QStringLiteral("Impossible d'ouvrir le fichier %1").arg(missing));

        // A regular file stands where the path needs a folder, so creation fails even for root,
        // whom permission bits would not stop.
        StateFixture::writeFile(path(QStringLiteral("afile")), "x");
        const QString uncreatable = path(QStringLiteral("afile/save.tmp"));
        result = statefile::replaceWorkFile(uncreatable, StateFixture().bytes);
        QCOMPARE(result.message, QStringLiteral("Impossible de créer le fichier %1").arg(uncreatable));
    }

    void failedSaveLeavesTheOldFile()
    {
        StateFixture fixture;
        fixture.put(100, randomBytes(600000)); // hardly compressible: the member is large
        const QString target = path(QStringLiteral("old.sgm"));
        StateFixture::writeFile(target, QByteArrayLiteral("the player's old state"));

        // A file-size limit hit in the middle of the write (as a full disk would).
        std::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past the limit returns an error instead of ending the test
        // process.
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limited = saved;
        // Only the soft limit drops; the hard one stays, so the old value can be put back without
        // privileges. The 600000 random bytes keep the compressed member well above 200000.
        limited.rlim_cur = 200000;
        setrlimit(RLIMIT_FSIZE, &limited);
        const statefile::Result full = deflateFile(fixture.bytes, target);
        // Restored before any check, because a failing QVERIFY leaves the function at once and the
        // limit would then hold for the tests that follow.
        setrlimit(RLIMIT_FSIZE, &saved);
        QVERIFY(!full.ok);
        QVERIFY(full.message.startsWith(QStringLiteral("Erreur inconnue")));
        // The old content must survive a write that broke off midway, so a save may not truncate
        // the target before the new content is complete.
        QCOMPARE(StateFixture::readFile(target), QByteArrayLiteral("the player's old state"));

        // A target folder that cannot be written to.
        StateFixture::writeFile(path(QStringLiteral("notadir")), "x");
        const QString unwritable = path(QStringLiteral("notadir/new.sgm"));
        const statefile::Result denied = deflateFile(fixture.bytes, unwritable);
        QCOMPARE(denied.message, QStringLiteral("Impossible d'ouvrir le fichier %1").arg(unwritable));
        QCOMPARE(StateFixture::readFile(target), QByteArrayLiteral("the player's old state"));
    }

    void cartridgeAndLanguage_data()
    {
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<int>("game");
        // Twelve characters of cartridge title, then the first three letters of the game code.
        QTest::newRow("Ruby") << QByteArrayLiteral("POKEMON RUBYAXV") << int(statefile::Game::Ruby);
        QTest::newRow("Sapphire") << QByteArrayLiteral("POKEMON SAPPAXP") << int(statefile::Game::Sapphire);
        // The match is case-sensitive.
        QTest::newRow("lower case") << QByteArrayLiteral("pokemon rubyaxv") << int(statefile::Game::Unknown);
        QTest::newRow("Emerald") << QByteArrayLiteral("POKEMON EMERBPE") << int(statefile::Game::Unknown);
    }
    void cartridgeAndLanguage()
    {
        QFETCH(QByteArray, title);
        QFETCH(int, game);
        QCOMPARE(int(statefile::gameOfTitle(title)), game);
    }

    void partyBaseOffsets()
    {
        QCOMPARE(statefile::partyBaseOffset('E'), 17727);
        QCOMPARE(statefile::partyBaseOffset('F'), 17743);
        QCOMPARE(statefile::partyBaseOffset('J'), 17519);
        // An unlisted letter gets the French offset, 17743; the English one lies 16 bytes lower
        // and the Japanese one 224 lower.
        QCOMPARE(statefile::partyBaseOffset('X'), 17743);
        QVERIFY(statefile::isKnownLanguage('F') && statefile::isKnownLanguage('E'));
        // Having an offset does not make a language known: 'J' has its own above and is still
        // refused here.
        QVERIFY(!statefile::isKnownLanguage('J') && !statefile::isKnownLanguage('X') &&
                !statefile::isKnownLanguage('\0'));
    }

    void extensions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("sgm") << QStringLiteral("/a/b/ruby.sgm") << true;
        QTest::newRow("SGM") << QStringLiteral("/a/ruby.SGM") << true;
        // Only the last extension counts, so .bak decides and the .sgm before it does not help.
        QTest::newRow("backup") << QStringLiteral("/a/ruby.sgm.bak") << false;
        // Delta keeps its states without an extension.
        QTest::newRow("no extension") << QStringLiteral("/a.sgm/ruby") << true;
        // Digits may follow "state", in either case; four of them, as in the next row, are too
        // many.
        QTest::newRow("RetroArch slot") << QStringLiteral("/a/Pokemon - Ruby.State12") << true;
        QTest::newRow("RetroArch slot 1000") << QStringLiteral("/a/ruby.state1000") << false;
        QTest::newRow("RetroArch thumbnail") << QStringLiteral("/a/ruby.state1.png") << false;
        QTest::newRow("battery save") << QStringLiteral("/a/ruby.sav") << true;
        QTest::newRow("RetroArch's battery save") << QStringLiteral("/a/Pokemon - Ruby.SRM") << true;
    }
    void extensions()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QCOMPARE(statefile::hasStateExtension(name), accepted);
    }
};

// No application object is created, so the code under test must work without one.
QTEST_APPLESS_MAIN(StateFileTest)
#include "StateFileTest.moc"

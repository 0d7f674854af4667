/*
 * Checks how WorkFile converts a field between its bytes on disk and the text shown for it, in
 * four modes, and how it reports failure. Tests first call prepare(), which writes a fresh file
 * with one field at a fixed offset and points the shared m_work at it. Results of writes are read
 * back straight from disk, not through ReadBytes, so a mistake made alike in both directions
 * cannot hide. Refused writes are checked by comparing the whole file before and after.
 */
#include "core/state/WorkFile.h"
#include "core/state/FieldError.h"
#include "support/StateFixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace orvelink;

namespace {
QByteArray bytes(std::initializer_list<int> values)
{
    return StateFixture::byteList(values);
}
constexpr qint64 kAt = 1000; // field offset used by the tables
} // namespace

class WorkFileTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Shared by the tests and without a path until prepare() sets one.
    WorkFile m_work;

    // A fresh work file holding stored at kAt, surrounded by 0x5A guard bytes.
    void prepare(const QByteArray &stored)
    {
        StateFixture fixture;
        // The guard goes in first and the field over its middle; the other order would wipe the
        // field. For two stored bytes the guard covers 996 to 1005 and the field takes 1000 and
        // 1001.
        fixture.put(kAt - 4, QByteArray(4 + stored.size() + 4, '\x5A'));
        fixture.put(kAt, stored);
        m_work.setPath(fixture.writeWorkFile(m_dir.path()));
    }
    QByteArray around(int width) const { return StateFixture::readFile(m_work.path()).mid(kAt - 4, width + 8); }

private Q_SLOTS:
    void reads_data()
    {
        // Modes as the row names show: 0 text, 1 raw, 2 decimal, 3 hex; 4 lies outside them.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("text");
        // Letters count up from 0xBB for A, so T, the twentieth, is 0xBB + 19 = 0xCE. The 0xFF
        // bytes end the text and do not show.
        QTest::newRow("text") << 0 << bytes({0xCE, 0xBB, 0xC8, 0xFF, 0xFF, 0xFF, 0xFF}) << QStringLiteral("TAN");
        // Each byte becomes the character of the same code, and a zero does not end the text.
        QTest::newRow("raw keeps 00 and FF") << 1 << bytes({0x50, 0x00, 0xFF}) << QStringLiteral("P\u0000\u00FF");
        // The lowest byte comes first: 0x0F4240 is 1000000.
        QTest::newRow("decimal 3 bytes") << 2 << bytes({0x40, 0x42, 0x0F}) << QStringLiteral("1000000");
        QTest::newRow("decimal 1 byte") << 2 << bytes({0xFF}) << QStringLiteral("255");
        // Four bytes read as a signed number, while the single 0xFF above reads as 255.
        QTest::newRow("decimal 4 bytes negative") << 2 << bytes({0xFF, 0xFF, 0xFF, 0xFF}) << QStringLiteral("-1");
        QTest::newRow("decimal high bit") << 2 << bytes({0x00, 0x00, 0x00, 0x80}) << QStringLiteral("-2147483648");
        // An empty field is "0" in decimal but empty text in hex.
        QTest::newRow("decimal width 0") << 2 << QByteArray() << QStringLiteral("0");
        // Two digits per byte with the highest byte first, leading zeros kept.
        QTest::newRow("hex") << 3 << bytes({0x40, 0xE2, 0x01, 0x00}) << QStringLiteral("0001E240");
        QTest::newRow("hex upper case") << 3 << bytes({0xab, 0x0c}) << QStringLiteral("0CAB");
        QTest::newRow("hex width 0") << 3 << QByteArray() << QString();
        QTest::newRow("unknown mode") << 4 << bytes({0x41}) << QString();
    }
    void reads()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, stored);
        QFETCH(QString, text);
        prepare(stored);
        QCOMPARE(m_work.ReadBytes(mode, kAt, static_cast<int>(stored.size())), text);
    }

    void writes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QByteArray>("stored"); // the width bytes after the write
        QTest::newRow("text pads with FF")
            << 0 << QStringLiteral("TAN") << 7 << bytes({0xCE, 0xBB, 0xC8, 0xFF, 0xFF, 0xFF, 0xFF});
        QTest::newRow("decimal 3 bytes") << 2 << QStringLiteral("1000000") << 3 << bytes({0x40, 0x42, 0x0F});
        // 65537 is 0x10001; the two low bytes 01 00 are kept and the rest is dropped without an
        // error.
        QTest::newRow("decimal cut to width") << 2 << QStringLiteral("65537") << 2 << bytes({0x01, 0x00});
        QTest::newRow("decimal negative keeps its bytes")
            << 2 << QStringLiteral("-1") << 4 << bytes({0xFF, 0xFF, 0xFF, 0xFF});
        QTest::newRow("decimal lowest") << 2 << QStringLiteral("-2147483648") << 4 << bytes({0x00, 0x00, 0x00, 0x80});
        QTest::newRow("hex") << 3 << QStringLiteral("0001E240") << 4 << bytes({0x40, 0xE2, 0x01, 0x00});
        // Four bytes take eight digits, counted from the right, so the leading AB is dropped.
        QTest::newRow("hex keeps the last digits")
            << 3 << QStringLiteral("AB0001E240") << 4 << bytes({0x40, 0xE2, 0x01, 0x00});
        QTest::newRow("hex lower case") << 3 << QStringLiteral("beef") << 2 << bytes({0xEF, 0xBE});
    }
    void writes()
    {
        QFETCH(int, mode);
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QByteArray, stored);
        // The 0x11 filler differs from the guard and from the expected bytes, so a byte left
        // unwritten shows up.
        prepare(QByteArray(width, '\x11'));
        m_work.WriteBytes(mode, kAt, text, width);
        // Only the field changes: the guard bytes on both sides stay.
        QCOMPARE(around(width), QByteArray(4, '\x5A') + stored + QByteArray(4, '\x5A'));
    }

    void textWiderThan16WritesNothing()
    {
        // One byte over the limit of 16. The write is skipped silently: an exception here would
        // fail the test.
        prepare(QByteArray(17, '\x11'));
        const QByteArray before = StateFixture::readFile(m_work.path());
        m_work.WriteBytes(WorkFile::Text, kAt, QStringLiteral("TAN"), 17);
        QCOMPARE(StateFixture::readFile(m_work.path()), before);
    }

    void failures_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a number") << 2 << QStringLiteral("12a")
                                      << QStringLiteral("'12a' n'est pas une valeur entière correcte");
        QTest::newRow("empty number") << 2 << QString() << QStringLiteral("'' n'est pas une valeur entière correcte");
        // 4294967296 is 2 to the power 32. Too large for 32 bits is an error, unlike a value
        // merely too wide for its field, which is cut.
        QTest::newRow("beyond 32 bits") << 2 << QStringLiteral("4294967296")
                                        << QStringLiteral("'4294967296' n'est pas une valeur entière correcte");
        // The message quotes only the pair of digits that failed, not the whole text.
        QTest::newRow("not hex") << 3 << QStringLiteral("00G1")
                                 << QStringLiteral("'G1' n'est pas une valeur entière correcte");
    }
    void failures()
    {
        QFETCH(int, mode);
        QFETCH(QString, text);
        QFETCH(QString, message);
        prepare(bytes({1, 2}));
        const QByteArray before = StateFixture::readFile(m_work.path());
        try {
            m_work.WriteBytes(mode, kAt, text, 2);
            // Reached only if WriteBytes returns normally.
            QFAIL("no error raised");
        } catch (const FieldError &error) {
            QCOMPARE(error.message(), message);
        }
        // Even with "00G1", where one pair is valid, no byte may have changed.
        QCOMPARE(StateFixture::readFile(m_work.path()), before);
    }

    void inputOutputErrors()
    {
        prepare(bytes({1}));
        const QByteArray before = StateFixture::readFile(m_work.path());
        const auto messageOf = [](auto &&call) {
            try {
                call();
            } catch (const FieldError &error) {
                return error.message();
            }
            // Empty text stands for "nothing thrown", so a missing error shows as a mismatch with
            // the expected message.
            return QString();
        };
        // The field starts on the file's last byte, so its second byte lies just past the end.
        QCOMPARE(messageOf([&] { m_work.ReadBytes(WorkFile::Decimal, StateFixture::kSize - 1, 2); }),
                 QStringLiteral("Lecture au-delà de la fin de fichier"));
        QCOMPARE(
            messageOf([&] { m_work.WriteBytes(WorkFile::Decimal, StateFixture::kSize - 1, QStringLiteral("1"), 2); }),
            QStringLiteral("Écriture au-delà de la fin de fichier"));
        QCOMPARE(StateFixture::readFile(m_work.path()), before); // the file never grows

        const WorkFile missing(m_dir.path() + QStringLiteral("/absent.tmp"));
        QCOMPARE(messageOf([&] { missing.ReadBytes(WorkFile::Decimal, 0, 1); }), QStringLiteral("Fichier introuvable"));
        // Writing to an absent file is an error too; it is not a way to create one.
        QCOMPARE(messageOf([&] { missing.WriteBytes(WorkFile::Decimal, 0, QStringLiteral("1"), 1); }),
                 QStringLiteral("Fichier introuvable"));
    }
};

QTEST_APPLESS_MAIN(WorkFileTest)
#include "WorkFileTest.moc"

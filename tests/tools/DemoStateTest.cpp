// The demonstration state the build puts beside the program opens like a real one: one gzip
// member of a French Ruby snapshot whose six party records carry valid checksums.
#include "core/state/StateFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

using namespace orvelink;

class DemoStateTest : public QObject
{
    Q_OBJECT

private slots:
    void opensAsAFrenchRubyState();
    void partyRecordsAreWholeAndChecked();

private:
    QByteArray inflated();
};

namespace {

quint32 word(const QByteArray &bytes, qint64 offset)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

} // namespace

QByteArray DemoStateTest::inflated()
{
    QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/demo-rubis.sgm"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes;
    if (!statefile::inflateBytes(file.readAll(), bytes).ok)
        return {};
    return bytes;
}

void DemoStateTest::opensAsAFrenchRubyState()
{
    const QByteArray state = inflated();
    QVERIFY2(!state.isEmpty(), "demo-rubis.sgm is missing or does not inflate");
    QVERIFY2(state.size() > 700000 && state.size() < 800000, qPrintable(QString::number(state.size())));
    QCOMPARE(state.mid(4, 15), QByteArray("POKEMON RUBYAXV"));
    QCOMPARE(state.at(19), 'F');
}

void DemoStateTest::partyRecordsAreWholeAndChecked()
{
    const QByteArray state = inflated();
    QVERIFY(!state.isEmpty());
    for (int slot = 0; slot < 6; ++slot) {
        const qint64 record = 17743 + 100 * slot; // party base offset of a French game
        const quint32 key = word(state, record) ^ word(state, record + 4);
        // The checksum is the sum of the 16-bit halves of the twelve deciphered data words.
        quint32 sum = 0;
        for (int j = 0; j < 12; ++j) {
            const quint32 plain = word(state, record + 32 + 4 * j) ^ key;
            sum += (plain >> 16) + (plain & 0xFFFF);
        }
        const quint16 stored = static_cast<quint16>(static_cast<unsigned char>(state[record + 28]) |
                                                    static_cast<unsigned char>(state[record + 29]) << 8);
        QCOMPARE(stored, static_cast<quint16>(sum & 0xFFFF));
        // Substructure A (species, item) lies at the place the order number PID mod 24 gives.
        const int order = static_cast<int>(word(state, record) % 24);
        // Letters are picked from "ABCD" in order, so A stays first among those not yet picked:
        // it comes at the first pick that takes position 0 (divisors 6, 2, 1), else last.
        const int positionOfA = order / 6 == 0 ? 0 : (order % 6) / 2 == 0 ? 1 : order % 2 == 0 ? 2 : 3;
        const quint32 growth = word(state, record + 32 + 12 * positionOfA) ^ key;
        const int species = static_cast<int>(growth & 0xFFFF);
        QVERIFY2(species > 0 && species <= 411,
                 qPrintable(QStringLiteral("slot %1: species %2").arg(slot).arg(species)));
        // A nickname, ended by 0xFF within its ten bytes.
        QVERIFY(static_cast<unsigned char>(state[record + 8]) != 0xFF);
        QVERIFY(state.mid(record + 8, 10).contains('\xFF'));
    }
}

QTEST_GUILESS_MAIN(DemoStateTest)
#include "DemoStateTest.moc"

// The Hall of Fame of a battery save, sectors 28 and 29 written by hand as the game's save code
// writes them: 3968 bytes of teams in each, the checksum in the section id's place, the
// signature; read newest team first, and nothing when the game would show nothing.
#include "core/state/HallOfFame.h"
#include "support/BatterySaveBuilder.h"
#include "support/StateFixture.h"

#include <QTest>

using namespace orvelink;

namespace {

constexpr int kSector = 0x1000;
constexpr int kData = BatterySaveBuilder::kHallOfFameData;

// One place: trainer ID (u32), personality (u32), species | level << 9 (u16), nickname[10].
QByteArray member(quint32 otId, int species, int level, const QByteArray &nickname)
{
    QByteArray bytes = StateFixture::littleEndian(otId, 4) + StateFixture::littleEndian(0x01020304, 4) +
                       StateFixture::littleEndian(quint32(species | level << 9), 2);
    return bytes + nickname + QByteArray(10 - nickname.size(), char(0xFF));
}

// Two teams: a lone Torchic ("ABC", level 50) of trainer 12345, then Treecko (level 61) and
// Kyogre (level 70) of trainer 4660. The second team crosses no sector; the list is 6000 bytes.
QByteArray flash(bool damaged = false)
{
    QByteArray teams(2 * kData, '\0');
    teams.replace(0, 20, member(0x00050000 | 12345, 280, 50, QByteArray::fromHex("bbbcbd")));
    teams.replace(120, 20, member(4660, 277, 61, QByteArray::fromHex("cecfd0")));
    teams.replace(140, 20, member(4660, 404, 70, QByteArray::fromHex("c5")));
    QByteArray file = BatterySaveBuilder().setHallOfFame(teams).file();
    if (damaged)
        file[29 * kSector + 0xFF4] = char(file[29 * kSector + 0xFF4] ^ 1);
    return file;
}

} // namespace

class HallOfFameTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void twoTeamsNewestFirst()
    {
        const halloffame::Read read = halloffame::read(flash());
        QVERIFY2(read.problem.isEmpty(), qPrintable(read.problem));
        QCOMPARE(read.teams.size(), 2);
        const halloffame::Team &newest = read.teams.at(0);
        QCOMPARE(newest.number, 2);
        QCOMPARE(newest.members.size(), 2);
        QCOMPARE(newest.members.at(0).species, 277);
        QCOMPARE(newest.members.at(0).level, 61);
        QCOMPARE(newest.members.at(0).nickname, QStringLiteral("TUV"));
        QCOMPARE(newest.members.at(1).species, 404);
        QCOMPARE(newest.members.at(1).nickname, QStringLiteral("K"));
        const halloffame::Team &first = read.teams.at(1);
        QCOMPARE(first.number, 1);
        QCOMPARE(first.members.size(), 1);
        QCOMPARE(first.members.at(0).trainerId, quint16(12345));
        QCOMPARE(first.members.at(0).secretId, quint16(5));
        QCOMPARE(first.members.at(0).personality, 0x01020304U);
        QCOMPARE(first.members.at(0).nickname, QStringLiteral("ABC"));
    }

    void nothingShown_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("problem");
        QTest::newRow("never entered") << QByteArray(0x20000, char(0xFF)) << "Aucune équipe";
        QTest::newRow("damaged") << flash(true) << "abîmé";
        QTest::newRow("first half only") << flash().left(0x10000) << "première moitié";
        QByteArray empty = flash();
        empty.replace(28 * kSector, 4096, QByteArray(4096, '\0'));
        empty.replace(28 * kSector + 0xFF8, 4, StateFixture::littleEndian(0x08012025, 4));
        QTest::newRow("signed, no team") << empty << "Aucune équipe";
    }
    void nothingShown()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, problem);
        const halloffame::Read read = halloffame::read(file);
        QVERIFY(read.teams.isEmpty());
        QVERIFY2(read.problem.contains(problem), qPrintable(read.problem));
    }
};

QTEST_GUILESS_MAIN(HallOfFameTest)
#include "HallOfFameTest.moc"

// The journal's writer on its own: the work file always ends with the newest journal handed
// over, and a process killed while it writes leaves a journal that reads, missing at most the
// step that was being written.
#include "core/state/Fields.h"
#include "core/state/WorkFile.h"
#include "support/StateFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <utility>

using namespace orvelink;

namespace {

constexpr qint64 kMoney = 188835;
constexpr qint64 kIram = 479; // where the journal's memory starts in the layout

// The state with the money at value: a journal step the tests can tell apart.
QByteArray stepLayout(quint32 value)
{
    return StateFixture().putNumber(kMoney, 3, value).bytes;
}

// The money a journal in the work file holds, or -1 when it does not read.
int journaledMoney(const WorkFile &work)
{
    const journal::Decoded decoded = work.readJournal();
    if (!decoded.problem.isEmpty())
        return -1;
    const QByteArray money = decoded.memory.mid(kMoney - kIram, 3);
    return static_cast<unsigned char>(money[0]) | static_cast<unsigned char>(money[1]) << 8 |
           static_cast<unsigned char>(money[2]) << 16;
}

// The child process of the kill test: writes step after step into the work file, and says
// which one is on the disk after each, until it is killed.
int runWritingChild(const QString &workPath)
{
    JournalWriter writer{WorkFile(workPath)};
    for (quint32 step = 1;; ++step) {
        writer.post(stepLayout(step), QStringLiteral("/saves/ruby.sgm"));
        writer.wait();
        std::printf("%u\n", step);
        std::fflush(stdout);
    }
}

} // namespace

class JournalWriterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Steps handed over faster than the disk takes them: the newest always wins, a write that
    // ended is announced, and removing drops what waits.
    void theNewestStepIsTheOneOnTheDisk()
    {
        QTemporaryDir dir;
        const WorkFile work(dir.filePath(QStringLiteral("save.tmp")));
        JournalWriter writer(work);
        QSignalSpy written(&writer, &JournalWriter::written);
        for (quint32 step = 1; step <= 20; ++step)
            writer.post(stepLayout(step), QStringLiteral("/saves/ruby.sgm"));
        writer.wait();
        QCOMPARE(journaledMoney(work), 20);
        QVERIFY(!written.isEmpty());
        QVERIFY(written.size() <= 20);
        for (const QList<QVariant> &outcome : std::as_const(written))
            QVERIFY(outcome.at(0).toBool());
        QCOMPARE(work.readJournal().statePath, QStringLiteral("/saves/ruby.sgm"));

        writer.post(stepLayout(21), QStringLiteral("/saves/ruby.sgm"));
        writer.post(stepLayout(22), QStringLiteral("/saves/ruby.sgm"));
        writer.remove();
        QVERIFY(!QFile::exists(work.path()));
        writer.wait();
        QVERIFY(!QFile::exists(work.path()));
    }

    // A work file that cannot be written is said, and the next step is tried all the same.
    void aFailedWriteIsSaidAndTheNextOneTried()
    {
        QTemporaryDir dir;
        const WorkFile work(dir.filePath(QStringLiteral("save.tmp")));
        QVERIFY(QDir().mkdir(work.path()));
        JournalWriter writer(work);
        QSignalSpy written(&writer, &JournalWriter::written);
        writer.post(stepLayout(1), QStringLiteral("/saves/ruby.sgm"));
        writer.wait();
        QCOMPARE(written.size(), 1);
        QVERIFY(!written.first().at(0).toBool());
        QVERIFY(written.first().at(1).toString().contains(QDir::toNativeSeparators(work.path())));
        QVERIFY(QDir().rmdir(work.path()));
        writer.post(stepLayout(2), QStringLiteral("/saves/ruby.sgm"));
        writer.wait();
        QCOMPARE(written.size(), 2);
        QVERIFY(written.last().at(0).toBool());
        QCOMPARE(journaledMoney(work), 2);
    }

    // A process killed (SIGKILL: nothing of its own runs any more) while it writes step after
    // step: the journal reads, and holds the last step it said was on the disk or the one after.
    void aKillBetweenWritesLosesOnlyTheLastStep()
    {
        QTemporaryDir dir;
        const QString workPath = dir.filePath(QStringLiteral("save.tmp"));
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--writing-child"), workPath});
        QVERIFY(child.waitForStarted());
        QByteArray said;
        // Killed at once after a step was said: the child is writing the next one by then.
        QTRY_VERIFY_WITH_TIMEOUT((said += child.readAllStandardOutput()).count('\n') >= 25, 30000);
        child.kill();
        QVERIFY(child.waitForFinished());
        said += child.readAllStandardOutput();
        const QList<QByteArray> steps = said.trimmed().split('\n');
        const int lastSaid = steps.last().toInt();
        const int journaled = journaledMoney(WorkFile(workPath));
        QVERIFY2(journaled == lastSaid || journaled == lastSaid + 1,
                 qPrintable(QStringLiteral("journal at step %1, last said %2").arg(journaled).arg(lastSaid)));
    }
};

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--writing-child") == 0) {
        QCoreApplication app(argc, argv);
        return runWritingChild(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    JournalWriterTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "JournalWriterTest.moc"

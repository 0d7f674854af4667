// The session without any window: what an open stores, when the journal follows the state in
// memory, what the modified flag and the history say, and what a journal left behind gives back.
#include "core/state/Session.h"
#include "core/state/Fields.h"
#include "core/state/Journal.h"
#include "support/StateFixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace orvelink;

namespace {

constexpr qint64 kMoney = 188835;
constexpr qint64 kIram = 479;         // where the journal's memory starts in the layout
constexpr qint64 kFirstItem = 189043; // the first bag pocket's first slot: code, then quantity

} // namespace

class SessionTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString stateFile(const StateFixture &fixture, const QString &name = QStringLiteral("state.sgm")) const
    {
        const QString path = m_dir.filePath(name);
        StateFixture::writeFile(path, StateFixture::gzip(fixture.bytes));
        return path;
    }

    // A session that ends without release(), as a killed editor does, after an edit of the money
    // reached its journal: its lock goes with it, its journal stays.
    static void leaveJournal(const QString &workFolder, const QString &statePath)
    {
        Session crashed(workFolder);
        QVERIFY(crashed.claimWorkFile().isEmpty());
        QVERIFY(crashed.open(statePath).result.ok);
        crashed.state().setValue(fields::Money, 4242);
        crashed.flushWorkFile();
    }

private Q_SLOTS:
    void init() { QVERIFY(m_dir.isValid()); }

    // What the first page shows is stored in its shown form as part of the opened file: a
    // filled bag row with no quantity reads 1, and that is no edit of the player's.
    void openStoresTheShownFormWithoutAnEdit()
    {
        QTemporaryDir work;
        Session session(work.path());
        QVERIFY(session.claimWorkFile().isEmpty());
        const QString path = stateFile(StateFixture().putNumber(kFirstItem, 2, 13));
        QSignalSpy modified(&session, &Session::modifiedChanged);
        const Session::Opened opened = session.open(path);
        QVERIFY2(opened.result.ok, qPrintable(opened.result.message));
        QCOMPARE(session.state().bytes().mid(kFirstItem, 4), StateFixture::byteList({13, 0, 1, 0}));
        QVERIFY(!session.isModified());
        QVERIFY(modified.isEmpty());
        QVERIFY(!QFile::exists(session.workFile().path())); // nothing to recover
    }

    // An edit marks the session modified and reaches the journal shortly after; a save clears the
    // mark, holds the edit and removes the journal.
    void editsReachTheWorkFileAndTheSave()
    {
        QTemporaryDir work;
        Session session(work.path());
        QVERIFY(session.claimWorkFile().isEmpty());
        const QString path = stateFile(StateFixture());
        QVERIFY(session.open(path).result.ok);
        session.state().setValue(fields::Money, 123456);
        QVERIFY(session.isModified());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(session.workFile().path()), 1900);
        const journal::Decoded journal = journal::decode(StateFixture::readFile(session.workFile().path()));
        QVERIFY2(journal.problem.isEmpty(), qPrintable(journal.problem));
        QCOMPARE(journal.statePath, path);
        QCOMPARE(journal.memory.mid(kMoney - kIram, 3), StateFixture::byteList({0x40, 0xE2, 0x01}));
        QCOMPARE(journal.memory, session.state().bytes().mid(kIram, journal.memory.size()));

        const statefile::Result saved = session.save(path, [](const QString &) { return false; });
        QVERIFY2(saved.ok, qPrintable(saved.message));
        QVERIFY(!session.isModified());
        QCOMPARE(StateFixture::gunzip(StateFixture::readFile(path)), session.state().bytes());
        QVERIFY(QFile::exists(path + QStringLiteral(".bak")));
        QVERIFY(!QFile::exists(session.workFile().path()));
    }

    // The steps of the history: typing on joins a step until sealed, undoing back to the save
    // clears the mark and the journal, undoing past it marks the state again, a new edit drops
    // what could be redone.
    void historyFollowsTheSavedPoint()
    {
        QTemporaryDir work;
        Session session(work.path());
        QVERIFY(session.claimWorkFile().isEmpty());
        const QString path = stateFile(StateFixture());
        QVERIFY(session.open(path).result.ok);
        EditHistory &history = session.history();
        GameState &state = session.state();
        const auto type = [&](quint32 money) {
            const EditStep step(history, QStringLiteral("Argent"), QStringLiteral("PersoArgentEdit"),
                                QStringLiteral("PersoArgentEdit"));
            state.setValue(fields::Money, money);
        };
        type(1);
        type(12);
        type(123);
        QCOMPARE(history.undoName(), QStringLiteral("Argent"));
        history.seal();
        type(7);
        history.undo();
        QCOMPARE(state.value(fields::Money), 123U);
        session.flushWorkFile();
        QVERIFY(QFile::exists(session.workFile().path()));
        const EditHistory::Undone undone = history.undo(); // the three keys are one step
        QCOMPARE(undone.where, QStringLiteral("PersoArgentEdit"));
        QCOMPARE(state.value(fields::Money), 0U);
        QVERIFY(!session.isModified());
        QVERIFY(!QFile::exists(session.workFile().path()));
        QVERIFY(!history.canUndo());
        history.redo();
        QCOMPARE(state.value(fields::Money), 123U);
        QVERIFY(session.isModified());

        QVERIFY(session.save(path, [](const QString &) { return false; }).ok);
        QVERIFY(!session.isModified());
        type(5); // not joined to the step before the save
        history.undo();
        QCOMPARE(state.value(fields::Money), 123U);
        QVERIFY(!session.isModified());
        history.undo();
        QCOMPARE(state.value(fields::Money), 0U);
        QVERIFY(session.isModified());          // past the save
        state.setValue(fields::CasinoCoins, 9); // a write outside any step is a step of its own
        QVERIFY(!history.canRedo());
        QVERIFY(session.isModified()); // the saved point cannot be reached any more
        history.undo();
        QCOMPARE(state.value(fields::CasinoCoins), 0U);
        QVERIFY(session.isModified());
    }

    // A save is written from the state as it was when it started; the edits made while it is
    // written stay unsaved, and typing on never joins the step the file holds.
    void editsWhileASaveIsWrittenGoIntoTheNextOne_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<quint32>("shown");      // the money once the save has ended
        QTest::addColumn<bool>("modified");      // and whether the state is marked unsaved
        QTest::addColumn<bool>("undoneIsSaved"); // one undo later: as the file holds it
        QTest::newRow("nothing") << "nothing" << 12U << false << false;
        QTest::newRow("typing on in the same box") << "typing" << 123U << true << true;
        QTest::newRow("the saved step undone and replaced") << "replaced" << 9U << true << false;
    }
    void editsWhileASaveIsWrittenGoIntoTheNextOne()
    {
        QFETCH(QString, meanwhile);
        QFETCH(quint32, shown);
        QFETCH(bool, modified);
        QFETCH(bool, undoneIsSaved);
        QTemporaryDir work;
        Session session(work.path());
        QVERIFY(session.claimWorkFile().isEmpty());
        const QString path = stateFile(StateFixture());
        QVERIFY(session.open(path).result.ok);
        EditHistory &history = session.history();
        const auto type = [&](quint32 money) {
            const EditStep step(history, QStringLiteral("Argent"), {}, QStringLiteral("PersoArgentEdit"));
            session.state().setValue(fields::Money, money);
        };
        type(1);
        type(12);

        Session::SaveJob job;
        QVERIFY(session.prepareSave(path, false, job).ok);
        if (meanwhile == QLatin1String("typing")) {
            type(123);
        } else if (meanwhile == QLatin1String("replaced")) {
            history.undo();
            type(9);
        }
        const Session::Written written = Session::writeSave(job);
        QVERIFY2(session.finishSave(job, written).ok, qPrintable(written.result.message));

        QCOMPARE(StateFixture::gunzip(StateFixture::readFile(path)).mid(kMoney, 3), StateFixture::byteList({12, 0, 0}));
        QCOMPARE(session.state().value(fields::Money), shown);
        QCOMPARE(session.isModified(), modified);
        if (!modified)
            return;
        history.undo();
        QCOMPARE(session.isModified(), !undoneIsSaved);
        if (undoneIsSaved)
            QCOMPARE(session.state().value(fields::Money), 12U);
    }

    // A run that did not end leaves its journal: the next session on the folder offers it back,
    // opens the file with the edits, marked modified, and the file is untouched until a save.
    void aJournalLeftBehindGivesTheEditsBack()
    {
        QTemporaryDir work;
        const QString path = stateFile(StateFixture());
        const QByteArray file = StateFixture::readFile(path);
        leaveJournal(work.path(), path);
        Session session(work.path());
        QVERIFY(session.claimWorkFile().isEmpty());
        const Session::Recovery recovery = session.pendingRecovery();
        QVERIFY(recovery.pending);
        QVERIFY2(recovery.problem.isEmpty(), qPrintable(recovery.problem));
        QCOMPARE(recovery.statePath, path);
        const Session::Opened opened = session.recover();
        QVERIFY2(opened.result.ok, qPrintable(opened.result.message));
        QCOMPARE(session.state().value(fields::Money), 4242U);
        QVERIFY(session.isModified());
        QCOMPARE(StateFixture::readFile(path), file);
        QVERIFY(QFile::exists(session.workFile().path())); // until the edits are saved
    }

    // A journal that cannot give its edits back says why in one sentence and loads nothing.
    void unusableJournalsAreRefused_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("problem");
        QTest::newRow("not a journal") << "foreign"
                                       << "n'est pas un journal";
        QTest::newRow("another version") << "version"
                                         << "autre version";
        QTest::newRow("a byte changed") << "byte"
                                        << "endommagé";
        QTest::newRow("cut short") << "cut"
                                   << "endommagé";
        QTest::newRow("its file gone") << "gone"
                                       << "n'existe plus";
        QTest::newRow("its file now another game") << "game"
                                                   << "un autre jeu";
    }
    void unusableJournalsAreRefused()
    {
        QFETCH(QString, damage);
        QFETCH(QString, problem);
        QTemporaryDir work;
        const QString path = stateFile(StateFixture(), QStringLiteral("journaled.sgm"));
        leaveJournal(work.path(), path);
        const QString journalPath = work.filePath(QStringLiteral("save.tmp"));
        QByteArray journal = StateFixture::readFile(journalPath);
        if (damage == QLatin1String("foreign"))
            journal = QByteArray("\x1F\x8B\x08 not ours", 13);
        else if (damage == QLatin1String("version"))
            journal[4] = 2;
        else if (damage == QLatin1String("byte"))
            journal[journal.size() / 2] = char(journal[journal.size() / 2] ^ 0x40);
        else if (damage == QLatin1String("cut"))
            journal.chop(100);
        else if (damage == QLatin1String("gone"))
            QVERIFY(QFile::remove(path));
        else
            stateFile(StateFixture().putNumber(4 + 12, 4, 0x45565841), QStringLiteral("journaled.sgm")); // AXVE
        StateFixture::writeFile(journalPath, journal);

        Session session(work.path());
        QVERIFY(session.claimWorkFile().isEmpty());
        const Session::Recovery recovery = session.pendingRecovery();
        const Session::Opened opened = session.recover();
        QVERIFY(!opened.result.ok);
        const QString said = recovery.problem.isEmpty() ? opened.result.message : recovery.problem;
        QVERIFY2(said.contains(problem), qPrintable(said));
        QVERIFY(!session.isOpen());
        QVERIFY(QFile::exists(journalPath)); // removed only when the player says so
    }

    // A work file that cannot be written is said once, not at every edit, and costs no edit.
    void aWorkFileThatCannotBeWrittenIsReportedOnce()
    {
        QTemporaryDir work;
        Session session(work.path());
        QVERIFY(session.claimWorkFile().isEmpty());
        QVERIFY(session.open(stateFile(StateFixture())).result.ok);
        QVERIFY(QDir().mkdir(session.workFile().path()));
        QSignalSpy failed(&session, &Session::workFileFailed);
        for (int money : {1, 2, 3}) {
            session.state().setValue(fields::Money, quint32(money));
            session.flushWorkFile();
        }
        QCOMPARE(failed.size(), 1);
        QCOMPARE(session.state().value(fields::Money), 3U);
    }

    // A second session on the same folder does not get the work file.
    void oneSessionPerWorkFile()
    {
        QTemporaryDir work;
        Session first(work.path());
        QVERIFY(first.claimWorkFile().isEmpty());
        Session second(work.path());
        QVERIFY(second.claimWorkFile().startsWith(QStringLiteral("Orvelink Editor est déjà ouvert.")));
        QVERIFY(!second.open(stateFile(StateFixture())).result.ok);
        QVERIFY(!second.isOpen());
    }
};

QTEST_MAIN(SessionTest)
#include "SessionTest.moc"

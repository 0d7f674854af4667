// The session without any window: what an open stores, when the work file follows the state in
// memory, and what the modified flag says.
#include "core/state/Session.h"
#include "core/state/Fields.h"
#include "support/StateFixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace orvelink;

namespace {

constexpr qint64 kMoney = 188835;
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
        QCOMPARE(StateFixture::readFile(session.workFile().path()), session.state().bytes());
    }

    // An edit marks the session modified and reaches the work file whole, shortly after; a save
    // clears the mark and holds the edit.
    void editsReachTheWorkFileAndTheSave()
    {
        QTemporaryDir work;
        Session session(work.path());
        QVERIFY(session.claimWorkFile().isEmpty());
        const QString path = stateFile(StateFixture());
        QVERIFY(session.open(path).result.ok);
        session.state().setValue(fields::Money, 123456);
        QVERIFY(session.isModified());
        QTRY_COMPARE_WITH_TIMEOUT(StateFixture::readFile(session.workFile().path()).mid(kMoney, 3),
                                  StateFixture::byteList({0x40, 0xE2, 0x01}), 2000);
        QCOMPARE(StateFixture::readFile(session.workFile().path()), session.state().bytes());

        const statefile::Result saved = session.save(path, [](const QString &) { return false; });
        QVERIFY2(saved.ok, qPrintable(saved.message));
        QVERIFY(!session.isModified());
        QCOMPARE(StateFixture::gunzip(StateFixture::readFile(path)), session.state().bytes());
        QVERIFY(QFile::exists(path + QStringLiteral(".bak")));
    }

    // A work file that cannot be written is said once, not at every edit, and costs no edit.
    void aWorkFileThatCannotBeWrittenIsReportedOnce()
    {
        QTemporaryDir work;
        Session session(work.path());
        QVERIFY(session.claimWorkFile().isEmpty());
        QVERIFY(session.open(stateFile(StateFixture())).result.ok);
        QVERIFY(QFile::remove(session.workFile().path()));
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

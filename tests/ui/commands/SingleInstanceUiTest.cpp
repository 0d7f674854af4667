#include "core/state/Session.h"
#include "support/StateFixture.h"
#include "support/UiHarness.h"
#include "ui/commands/FileCommands.h"
#include "ui/commands/SingleInstance.h"
#include "ui/windows/TPreview.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace orvelink;

namespace {

// The editor itself, built beside the tests.
QString editorProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/orvelink");
}

// Copies of the editor run as the player starts them, with a home of their own: their work
// folder and settings are in the test's folder, never the user's.
struct Home
{
    QTemporaryDir dir;

    QString dataHome() const { return dir.filePath(QStringLiteral("data")); }
    QString configHome() const { return dir.filePath(QStringLiteral("config")); }

    void start(QProcess &copy, const QStringList &arguments) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome());
        copy.setProcessEnvironment(environment);
        copy.setWorkingDirectory(dir.path());
        copy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        copy.start(editorProgram(), arguments);
    }

    // The work folder of the copy that runs: where its lock is.
    QString workFolder() const
    {
        QDirIterator found(dataHome(), {QStringLiteral("save.tmp.lock")}, QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
        return found.hasNext() ? QFileInfo(found.next()).absolutePath() : QString();
    }

    // The files the copies opened, newest first, as their settings keep them.
    QStringList recentFiles() const
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configHome());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configHome());
        return Session::recentFiles();
    }
};

bool serverAnswers(const QString &workFolder)
{
    if (workFolder.isEmpty())
        return false;
    QLocalSocket probe;
    probe.connectToServer(SingleInstance::serverName(workFolder));
    return probe.waitForConnected(1000);
}

// Ends a copy still running when the test ends, whatever its checks gave.
struct Running
{
    QProcess process;
    ~Running()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
    }
};

} // namespace

class SingleInstanceUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Settings are found under the program's own names, as the editor keeps them.
        QCoreApplication::setOrganizationName(QStringLiteral("Orvelink"));
        QCoreApplication::setApplicationName(QStringLiteral("Orvelink Editor"));
        QVERIFY2(QFileInfo(editorProgram()).isExecutable(), "the editor is built beside the tests");
    }

    // The whole road with real programs: a second copy hands its file over and ends; the
    // running copy opens it. Without a file the second copy only brings the first to the front.
    void secondCopyHandsItsFileOver()
    {
        Home home;
        Running first;
        home.start(first.process, {});
        QVERIFY(first.process.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(serverAnswers(home.workFolder()), 30000);

        // A name relative to the folder the second copy starts in, as a shell gives it.
        const QString state = StateFixture().putNumber(188835, 3, 500).writeStateFile(home.dir.path(), "rubis.sgm");
        QProcess second;
        home.start(second, {QStringLiteral("rubis.sgm")});
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(home.recentFiles().value(0), QFileInfo(state).absoluteFilePath(), 30000);

        QProcess third;
        home.start(third, {});
        QVERIFY(third.waitForFinished(30000));
        QCOMPARE(third.exitStatus(), QProcess::NormalExit);
        QCOMPARE(third.exitCode(), 0);
        QCOMPARE(first.process.state(), QProcess::Running);
        QCOMPARE(home.recentFiles(), QStringList{QFileInfo(state).absoluteFilePath()});
    }

    // Files handed over while a side window holds the main one wait; once it closes, each is
    // opened in turn, none dropped, and every copy that handed one got its answer at once.
    void filesHandedOverDuringThePreviewAreAllOpened()
    {
        UiHarness ui;
        ui.open(StateFixture());
        ui.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(ui.form.get()));
        SingleInstance instance(ui.dir.filePath(QStringLiteral("running")));
        QObject::connect(&instance, &SingleInstance::handedOver, ui.form.get(), &TForm1::takeHandedFile);
        QVERIFY(instance.listen());
        ui.form->preview()->showFor(TPreview::kUnown, 0);
        QTRY_VERIFY(QApplication::activeModalWidget() == ui.form->preview());

        QStringList handed;
        for (int k = 1; k <= 3; ++k)
            handed.append(StateFixture()
                              .putNumber(188835, 3, quint32(100 * k))
                              .writeStateFile(ui.dir.path(), QStringLiteral("rubis%1.sgm").arg(k)));
        for (const QString &file : handed) {
            QLocalSocket copy;
            copy.connectToServer(SingleInstance::serverName(ui.dir.filePath(QStringLiteral("running"))));
            QVERIFY(copy.waitForConnected(1000));
            copy.write(SingleInstance::request(file));
            QTRY_VERIFY2(copy.bytesAvailable() > 0 || copy.state() != QLocalSocket::ConnectedState,
                         "the copy got no answer");
            QCOMPARE(copy.read(1).size(), 1);
        }
        QTest::qWait(300);
        QVERIFY(ui.form->editor().session.path() != handed.last());

        QStringList opened;
        QObject::connect(ui.form->findChild<FileCommands *>(), &FileCommands::opened, ui.form.get(),
                         [&] { opened.append(ui.form->editor().session.path()); });
        ui.form->preview()->close();
        QTRY_COMPARE(opened.size(), handed.size());
        for (int k = 0; k < handed.size(); ++k)
            QCOMPARE(QFileInfo(opened.at(k)).fileName(), QFileInfo(handed.at(k)).fileName());
        QVERIFY2(ui.dialogs->messages.isEmpty(), qPrintable(ui.dialogs->lastText()));
    }

    // What the running copy takes from a caller: one absolute path in UTF-8 of the length it
    // announces, or nothing; anything else is dropped unanswered.
    void requestsAreChecked_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("handed"); // what the window is given, in order

        const QString path = QStringLiteral("/jeux/états/rubis.sgm");
        const QByteArray valid = SingleInstance::request(path);
        QTest::newRow("a path") << valid << QStringList{QString(), path};
        QTest::newRow("the window alone") << SingleInstance::request({}) << QStringList{QString()};
        QTest::newRow("in pieces") << valid << QStringList{QString(), path};
        QTest::newRow("relative path") << SingleInstance::request(QStringLiteral("rubis.sgm")) << QStringList();
        QTest::newRow("NUL inside") << SingleInstance::request(QStringLiteral("/jeux/rubis.sgm") + QChar(0) +
                                                               QStringLiteral("x"))
                                    << QStringList();
        QByteArray notUtf8 = SingleInstance::request(QStringLiteral("/jeux/rubis.sgm"));
        notUtf8[6] = char(0xE9);
        QTest::newRow("not UTF-8") << notUtf8 << QStringList();
        QTest::newRow("two paths") << valid + valid << QStringList();
        QTest::newRow("too long") << SingleInstance::request(QStringLiteral("/") + QString(5000, QLatin1Char('a')))
                                  << QStringList();
        QTest::newRow("a length and no more") << QByteArray::fromHex("00000010") << QStringList();
    }
    void requestsAreChecked()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, handed);
        QTemporaryDir folder;
        SingleInstance running(folder.path());
        QVERIFY(running.listen());
        QSignalSpy given(&running, &SingleInstance::handedOver);

        QLocalSocket caller;
        caller.connectToServer(SingleInstance::serverName(folder.path()));
        QVERIFY(caller.waitForConnected(5000));
        if (QByteArray(QTest::currentDataTag()) == "in pieces") {
            for (const char byte : bytes) {
                caller.write(&byte, 1);
                caller.flush();
                QCoreApplication::processEvents();
            }
        } else {
            caller.write(bytes);
            caller.flush();
        }
        // Answered or dropped, the caller is let go (one that stops halfway, after a while).
        QTRY_COMPARE_WITH_TIMEOUT(caller.state(), QLocalSocket::UnconnectedState, 15000);

        QStringList got;
        for (const QList<QVariant> &call : std::as_const(given))
            got << call.first().toString();
        QCOMPARE(got, handed);
        QCOMPARE(caller.readAll(), handed.isEmpty() ? QByteArray() : QByteArray("K"));
    }
};

QTEST_MAIN(SingleInstanceUiTest)
#include "SingleInstanceUiTest.moc"

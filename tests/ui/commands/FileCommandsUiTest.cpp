// The file commands while a file is read or written: the window stays in the player's hands with
// the progress in its status bar, one command runs at a time and what comes meanwhile waits for
// it, a save holds the state as it was when it started, and quitting waits for the save.
#include "support/UiHarness.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QSpinBox>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvelink;

namespace {

constexpr qint64 kMoney = 188835;

// A state file that is a named pipe: whoever reads it waits until the test gives its bytes, so a
// read lasts as long as the test wants. A reader still waiting at the end gets an empty file.
class HeldFile
{
public:
    explicit HeldFile(QString path) : m_path(std::move(path))
    {
        m_made = ::mkfifo(QFile::encodeName(m_path).constData(), 0600) == 0;
    }
    ~HeldFile()
    {
        if (!m_given)
            release({}, 0);
    }
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;

    bool made() const { return m_made; }
    // False when nobody came to read it.
    bool give(const QByteArray &bytes)
    {
        m_given = true;
        return release(bytes, 5000);
    }

private:
    bool release(const QByteArray &bytes, int waitMs) const
    {
        const QByteArray name = QFile::encodeName(m_path);
        const QDeadlineTimer deadline(waitMs);
        int fd = -1;
        while ((fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0 && errno == ENXIO &&
               !deadline.hasExpired())
            QTest::qWait(10);
        if (fd < 0) {
            ::unlink(name.constData()); // a reader coming later finds nothing to wait on
            return false;
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        qint64 done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        ::close(fd);
        return done == bytes.size();
    }

    QString m_path;
    bool m_made = false;
    bool m_given = false;
};

QByteArray savedMoney(const QString &path)
{
    return StateFixture::gunzip(StateFixture::readFile(path)).mid(kMoney, 3);
}

} // namespace

class FileCommandsUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A file that takes long to read: the progress shows in the status bar, no modal window holds
    // the main one, the file commands wait, and a file handed over meanwhile opens after it.
    void oneCommandAtATimeWhileAFileIsRead()
    {
        UiHarness ui;
        TForm1 &form = *ui.form;
        const QString first = ui.open(StateFixture().putNumber(kMoney, 3, 500));
        const QString other = StateFixture().putNumber(kMoney, 3, 777).writeStateFile(ui.dir.path(), "autre.sgm");
        const QString slow = ui.dir.filePath(QStringLiteral("lent.sgm"));
        HeldFile held(slow);
        QVERIFY(held.made());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        ui.dialogs->openAnswer = slow;
        form.Ouvrir1->trigger();
        QTest::qWait(500); // longer than the progress waits before it shows
        auto *progress = ui.control<QProgressBar>(QStringLiteral("FileProgress"));
        QVERIFY(progress->isVisible());
        QVERIFY2(progress->text().startsWith(QStringLiteral("Ouverture de la sauvegarde...")),
                 qPrintable(progress->text()));
        QVERIFY(!QApplication::activeModalWidget());
        for (const QAction *command : {form.Ouvrir1, form.Enregistrer1, form.EnregistrerSous1, form.LastVersion1})
            QVERIFY2(!command->isEnabled(), qPrintable(command->objectName()));
        // Asked anyway (a shortcut, another copy of the program): refused, or kept for later.
        form.Enregistrer1Click();
        form.LastVersion1Click();
        form.takeHandedFile(other);

        QVERIFY(held.give(StateFixture::gzip(StateFixture().putNumber(kMoney, 3, 600).bytes)));
        ui.waitForFiles();
        QVERIFY2(ui.dialogs->messages.isEmpty(), qPrintable(ui.dialogs->lastText()));
        QCOMPARE(Session::recentFiles(), (QStringList{other, slow, first}));
        QCOMPARE(form.editor().session.path(), other);
        QCOMPARE(ui.control<QSpinBox>(QStringLiteral("PersoArgentEdit"))->value(), 777);
        QVERIFY(!QFile::exists(first + QStringLiteral(".bak"))); // nothing was saved
        QVERIFY(!progress->isVisible());
        for (const QAction *command : {form.Ouvrir1, form.Enregistrer1, form.EnregistrerSous1, form.LastVersion1})
            QVERIFY2(command->isEnabled(), qPrintable(command->objectName()));
    }

    // Typing goes on while a save is written: the file holds what was there when the save
    // started, the title keeps its unsaved mark, and undoing the later typing is back to the
    // saved state. The next save takes it.
    void editsWhileASaveIsWrittenGoIntoTheNextOne()
    {
        UiHarness ui;
        TForm1 &form = *ui.form;
        const QString path = ui.open(StateFixture().putNumber(kMoney, 3, 500));
        auto *money = ui.control<QSpinBox>(QStringLiteral("PersoArgentEdit"));
        const QString title = QStringLiteral("Orvelink Editor v" ORVELINK_VERSION " - state.sgm");
        typeInto(money, QStringLiteral("12"));

        form.Enregistrer1->trigger();
        QVERIFY(!form.Enregistrer1->isEnabled()); // still being written
        typeInto(money, QStringLiteral("123"));
        ui.waitForFiles();
        QCOMPARE(savedMoney(path), StateFixture::byteList({12, 0, 0}));
        QCOMPARE(ui.stateBytes().mid(kMoney, 3), StateFixture::byteList({123, 0, 0}));
        QCOMPARE(form.windowTitle(), title + QStringLiteral(" *"));
        QVERIFY(form.StatusBar1->text().startsWith(QStringLiteral("Sauvegarde enregistrée à")));

        form.Annuler1->trigger();
        QCOMPARE(money->value(), 12);
        QCOMPARE(form.windowTitle(), title);
        form.Retablir1->trigger();
        form.Enregistrer1->trigger();
        ui.waitForFiles();
        QCOMPARE(savedMoney(path), StateFixture::byteList({123, 0, 0}));
        QCOMPARE(form.windowTitle(), title);
    }

    // Quitting or being handed another file while a save is written waits for the save; edits
    // made meanwhile are asked about then. A save that failed keeps the window open.
    void quittingOrOpeningDuringASaveWaitsForIt_data()
    {
        QTest::addColumn<QString>("then");      // quit, or another file handed over
        QTest::addColumn<QString>("meanwhile"); // nothing, an edit, or the save fails
        for (const char *then : {"quit", "open"}) {
            for (const char *meanwhile : {"nothing", "edit", "fails"})
                QTest::addRow("%s, %s", then, meanwhile) << QString::fromLatin1(then) << QString::fromLatin1(meanwhile);
        }
    }
    void quittingOrOpeningDuringASaveWaitsForIt()
    {
        QFETCH(QString, then);
        QFETCH(QString, meanwhile);
        UiHarness ui;
        TForm1 &form = *ui.form;
        const QString path = ui.open(StateFixture().putNumber(kMoney, 3, 500));
        const QString other = StateFixture().putNumber(kMoney, 3, 777).writeStateFile(ui.dir.path(), "autre.sgm");
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *money = ui.control<QSpinBox>(QStringLiteral("PersoArgentEdit"));
        typeInto(money, QStringLiteral("1000"));
        const bool fails = meanwhile == QLatin1String("fails");
        if (fails)
            QVERIFY(QDir().mkdir(path + QStringLiteral(".bak"))); // and the player declines to save without it
        ui.dialogs->saveChangesAnswers = {Dialogs::SaveChanges::Discard};

        form.Enregistrer1->trigger();
        if (meanwhile == QLatin1String("edit"))
            typeInto(money, QStringLiteral("2000"));
        if (then == QLatin1String("quit"))
            QVERIFY(!form.close());
        else
            form.takeHandedFile(other);
        QVERIFY(form.isVisible());
        QCOMPARE(form.editor().session.path(), path);
        ui.waitForFiles();

        QCOMPARE(savedMoney(path),
                 fails ? StateFixture::byteList({0xF4, 0x01, 0}) : StateFixture::byteList({0xE8, 3, 0}));
        QCOMPARE(ui.dialogs->questions.size(), fails ? 1 : 0);
        // Unsaved edits are asked about once the save has ended; a failed save does not close.
        const bool asked = meanwhile == QLatin1String("edit") || (fails && then == QLatin1String("open"));
        QCOMPARE(ui.dialogs->saveChangesAsked, asked ? QStringList{QStringLiteral("state.sgm")} : QStringList());
        if (then == QLatin1String("quit")) {
            QCOMPARE(form.isVisible(), fails);
            // Closed, the journal went with the window; open, it keeps the unsaved edits.
            if (fails)
                form.editor().session.flushWorkFile();
            QCOMPARE(QFile::exists(ui.workPath()), fails);
        } else {
            QCOMPARE(form.editor().session.path(), other);
            QCOMPARE(money->value(), 777);
        }
    }
};

QTEST_MAIN(FileCommandsUiTest)
#include "FileCommandsUiTest.moc"

// Bad state files, bad save targets and bad digits while edits are unsaved, a work file that goes
// away while editing, a work folder that cannot be used and a disk that fills up during a save,
// through the real main window: each shows the player its message, nothing crashes, the
// player's state file keeps every byte and the unsaved edits stay.
#include "core/state/Journal.h"
#include "support/PlayerHands.h"
#include "support/StateOffsets.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>

#include <csignal>
#include <sys/resource.h>

using namespace orvelink;
using Kind = Dialogs::Kind;

namespace {

// End of the last field a page reads: the Safari Zone step counter, 2 bytes at 265705.
constexpr int kLoadEnd = offsets::kFieldsEnd;

// What happens while a state with an unsaved edit is open.
enum class Then { Opens, OpensFolder, OpensNothing, SavesAs, TypesMoney };

const QString kCorrupt = QStringLiteral(
    "Sauvegarde invalide\u00A0!\nLe fichier compressé est endommagé ou incomplet\u00A0: rien n'a été chargé.");
const QString kNotTheGame =
    QStringLiteral("Sauvegarde invalide\u00A0!\nIl ne s'agit pas d'une sauvegarde de Pokémon Rubis ou Saphir\u00A0!");

QByteArray flipped(QByteArray bytes, qsizetype at)
{
    bytes[at] = static_cast<char>(bytes[at] ^ 0xFF);
    return bytes;
}

// Files may grow to limit bytes for the life of this object; writing past it fails with EFBIG
// instead of killing the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit lowered{limit, m_old.rlim_max};
        m_ok = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool ok() const { return m_ok; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_ok = false;
};

} // namespace

class FaultsUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A state is open with an unsaved edit (money typed as 123456), then something goes wrong:
    // a bad file is opened, the work file or its lock is chosen as a save target, a digit the
    // game does not know is typed. The player sees one error naming what went wrong; the session
    // stays exactly as it was, and "Enregistrer" still saves the edit into the opened state.
    void somethingGoesWrongWithUnsavedEdits_data()
    {
        QTest::addColumn<int>("then");
        QTest::addColumn<QString>("name"); // file opened, save target, or text typed
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message"); // %1 stands for the path of what was chosen
        const QByteArray good = StateFixture::gzip(StateFixture().bytes);
        const auto namingFile = [](const QString &message) {
            return message + QStringLiteral("\n\nFichier\u00A0: %1");
        };
        const QString incomplete = QStringLiteral(
            "Sauvegarde invalide\u00A0!\nL'état est incomplet (%1 octets au lieu d'au moins 265\u202F707)\u00A0: rien "
            "n'a été chargé.");
        QTest::newRow("opens a folder named .sgm")
            << int(Then::OpensFolder) << QStringLiteral("dossier.sgm") << QByteArray()
            << QStringLiteral("Impossible d'ouvrir le fichier %1");
        QTest::newRow("opens a file that is gone")
            << int(Then::OpensNothing) << QStringLiteral("parti.sgm") << QByteArray()
            << QStringLiteral("Sauvegarde introuvable\u00A0:\n%1");
        QTest::newRow("opens a name without a state extension")
            << int(Then::Opens) << QStringLiteral("state.sgm.bak") << good
            << namingFile(
                   QStringLiteral("Sauvegarde invalide\u00A0!\nNom attendu\u00A0: *.sgm (VBA-M), *.ss0 à *.ss9 (mGBA), "
                                  "*.state, *.state1 à *.state999 ou *.state.auto (RetroArch), un état Delta sans "
                                  "extension, ou une sauvegarde du jeu *.sav ou *.srm"));
        QTest::newRow("opens text")
            << int(Then::Opens) << QStringLiteral("notes.sgm")
            << QByteArrayLiteral("Ceci n'est pas une sauvegarde de l'emulateur, juste du texte.")
            << namingFile(QStringLiteral("Sauvegarde invalide\u00A0!\nCe fichier n'est pas un état "
                                         "VBA-M ou mGBA\u00A0: rien n'a été chargé."));
        QTest::newRow("opens a corrupt stream") << int(Then::Opens) << QStringLiteral("corrupt.sgm")
                                                << flipped(good, good.size() / 2) << namingFile(kCorrupt);
        QTest::newRow("opens a wrong CRC")
            << int(Then::Opens) << QStringLiteral("crc.sgm") << flipped(good, good.size() - 8) << namingFile(kCorrupt);
        QTest::newRow("opens a truncated member")
            << int(Then::Opens) << QStringLiteral("cut.sgm") << good.left(good.size() - 20) << namingFile(kCorrupt);
        QTest::newRow("opens what inflates past 64 MiB")
            << int(Then::Opens) << QStringLiteral("bomb.sgm") << StateFixture::gzip(QByteArray(65 * 1024 * 1024, '\0'))
            << namingFile(
                   QStringLiteral("Sauvegarde invalide\u00A0!\nLe fichier décompressé dépasse la taille maximale "
                                  "acceptée (64 Mo)."));
        QTest::newRow("opens another game")
            << int(Then::Opens) << QStringLiteral("emeraude.sgm")
            << StateFixture::gzip(StateFixture("POKEMON EMERBPE").bytes) << namingFile(kNotTheGame);
        QTest::newRow("opens a state shorter than its header")
            << int(Then::Opens) << QStringLiteral("header.sgm") << QByteArrayLiteral("\x09\0\0\0POKEMON")
            << namingFile(incomplete.arg(11));
        QTest::newRow("opens a state of 100,000 bytes")
            << int(Then::Opens) << QStringLiteral("short.sgm") << StateFixture::gzip(StateFixture().bytes.left(100000))
            << namingFile(incomplete.arg(QStringLiteral("100\u202F000")));
        QTest::newRow("opens a state one byte short of the last field")
            << int(Then::Opens) << QStringLiteral("short.sgm")
            << StateFixture::gzip(StateFixture().bytes.left(kLoadEnd - 1))
            << namingFile(incomplete.arg(QStringLiteral("265\u202F706")));
        const QString ownFile = QStringLiteral("Enregistrement impossible\u00A0!\n%1 est un fichier de travail de "
                                               "l'éditeur, pas une sauvegarde\u00A0: choisissez un autre nom.");
        QTest::newRow("saves as the work file")
            << int(Then::SavesAs) << QStringLiteral("save.tmp") << QByteArray() << ownFile;
        QTest::newRow("saves as the lock")
            << int(Then::SavesAs) << QStringLiteral("save.tmp.lock") << QByteArray() << ownFile;
        QTest::newRow("types a full-width digit")
            << int(Then::TypesMoney) << QStringLiteral("３") << QByteArray()
            << QStringLiteral("'３' n'est pas une valeur entière correcte\nValeurs acceptées\u00A0: de 0 à %1.")
                   .arg(QLocale().toString(999999)); // grouped as the locale groups
    }
    void somethingGoesWrongWithUnsavedEdits()
    {
        QFETCH(int, then);
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        UiHarness ui;
        StateFixture fixture;
        fixture.putNumber(188835, 3, 500);
        const QString good = ui.open(fixture);
        auto *money = ui.control<QSpinBox>(QStringLiteral("PersoArgentEdit"));
        typeInto(money, QStringLiteral("123456"));
        const QByteArray goodFile = StateFixture::readFile(good);
        const QByteArray editedWork = ui.stateBytes();
        QCOMPARE(editedWork.mid(188835, 3), StateFixture::byteList({0x40, 0xE2, 0x01}));
        const QString title = QStringLiteral("Orvelink Editor v" ORVELINK_VERSION " - state.sgm *");
        QCOMPARE(ui.form->windowTitle(), title);
        const QString status = ui.form->StatusBar1->text();
        const QByteArray lock = StateFixture::readFile(ui.workPath() + QStringLiteral(".lock"));

        QString chosen = ui.dir.filePath(name);
        ui.dialogs->messages.clear();
        switch (Then(then)) {
        case Then::Opens:
            StateFixture::writeFile(chosen, content);
            break;
        case Then::OpensFolder:
            QVERIFY(QDir(ui.dir.path()).mkdir(name));
            break;
        case Then::OpensNothing:
        case Then::TypesMoney:
            break;
        case Then::SavesAs:
            chosen = ui.workPath() + name.mid(8); // "save.tmp" and what follows it
            break;
        }
        if (Then(then) == Then::SavesAs) {
            ui.dialogs->saveAnswer = chosen;
            ui.form->EnregistrerSous1->trigger();
        } else if (Then(then) == Then::TypesMoney) {
            typeInto(money, name);
        } else {
            ui.dialogs->openAnswer = chosen;
            ui.form->Ouvrir1->trigger();
        }
        ui.waitForFiles();

        QCOMPARE(ui.dialogs->messages.size(), 1);
        QCOMPARE(ui.dialogs->messages.first().kind, Kind::Error);
        QCOMPARE(ui.dialogs->lastText(), message.contains(QLatin1String("%1")) ? message.arg(chosen) : message);
        // The session as it was: values, save path, title, status bar, work file, commands.
        // "Ouvrir" asked first and was told "Ne pas enregistrer": the refused file loses nothing all the same.
        const bool opened = Then(then) != Then::SavesAs && Then(then) != Then::TypesMoney;
        QCOMPARE(ui.dialogs->saveChangesAsked, opened ? QStringList{QStringLiteral("state.sgm")} : QStringList());
        QVERIFY(ui.form->editor().session.isOpen());
        QVERIFY(ui.form->editor().session.isModified());
        QCOMPARE(ui.form->editor().session.path(), good);
        QCOMPARE(ui.form->windowTitle(), title);
        QCOMPARE(ui.form->StatusBar1->text(), status);
        QCOMPARE(money->text(), QStringLiteral("123456"));
        QVERIFY(money->isEnabled() && ui.form->Enregistrer1->isEnabled() && ui.form->LastVersion1->isEnabled());
        QVERIFY(ui.stateBytes() == editedWork);
        QCOMPARE(StateFixture::readFile(ui.workPath() + QStringLiteral(".lock")), lock);
        if (Then(then) == Then::Opens)
            QVERIFY(StateFixture::readFile(chosen) == content);
        QVERIFY(StateFixture::readFile(good) == goodFile);

        // The edit is still there to save.
        ui.form->Enregistrer1->trigger();
        ui.waitForFiles();
        QCOMPARE(ui.dialogs->messages.size(), 1);
        QVERIFY(StateFixture::gunzip(StateFixture::readFile(good)) == editedWork);
        QCOMPARE(ui.form->windowTitle(), QStringLiteral("Orvelink Editor v" ORVELINK_VERSION " - state.sgm"));
    }

    // The work file's folder cannot be used: the player is told which folder and why, and the
    // window closes; a missing folder is simply made.
    void workFolder_data()
    {
        QTest::addColumn<QString>("folder"); // under the test's directory, which holds a file "fichier"
        QTest::addColumn<QString>("reason"); // empty: the folder is usable
        QTest::newRow("missing folder") << QStringLiteral("Orvelink/Editor") << QString();
        QTest::newRow("a file on its path (a read-only install)")
            << QStringLiteral("fichier/Orvelink")
            << QStringLiteral("un élément du chemin est un fichier, pas un dossier");
    }
    void workFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        StateFixture::writeFile(dir.filePath(QStringLiteral("fichier")), "x");
        const QString path = dir.filePath(folder);
        orvelink::EditorContext formContext(path);
        TForm1 form(formContext);
        auto fake = std::make_unique<FakeDialogs>();
        FakeDialogs *dialogs = fake.get();
        form.setDialogs(std::move(fake));
        form.show();
        if (reason.isEmpty()) {
            QVERIFY(formContext.session.ownsWorkFile());
            QVERIFY(QFileInfo(path).isDir());
            QTest::qWait(10);
            QVERIFY(dialogs->messages.isEmpty());
            return;
        }
        QTRY_COMPARE(dialogs->messages.size(), 1);
        QCOMPARE(dialogs->lastText(), QStringLiteral("Orvelink Editor ne peut pas démarrer.\n\nLe dossier de "
                                                     "travail\n%1\nne peut pas recevoir le fichier de travail\u00A0: "
                                                     "%2.")
                                          .arg(path, reason));
        QTRY_VERIFY(!form.isVisible());
        QVERIFY(!formContext.session.ownsWorkFile());
        QVERIFY(!form.Ouvrir1->isEnabled());
    }

    // The work file disappears, or a folder takes its place, while a state is open: the edits
    // live in memory and carry on, a work file that cannot be written again is reported once,
    // and "Enregistrer" saves every edit.
    void workFileGoneWhileEditing_data()
    {
        QTest::addColumn<bool>("replacedByFolder");
        QTest::newRow("deleted") << false;
        QTest::newRow("replaced by a folder") << true;
    }
    // The journal lost or unwritable while editing: a warning in the status bar, never a box;
    // editing and saving go on, and the next edit writes the journal again.
    void workFileGoneWhileEditing()
    {
        QFETCH(bool, replacedByFolder);
        UiHarness ui;
        const QString state = ui.open(StateFixture());
        QVERIFY(ui.form->editor().session.isOpen());
        const QString work = ui.workPath();
        typeInto(ui.control<QSpinBox>(QStringLiteral("PersoArgentEdit")), QStringLiteral("123456"));
        ui.form->editor().session.flushWorkFile();
        QVERIFY(QFile::remove(work));
        if (replacedByFolder)
            QVERIFY(QDir().mkdir(work));
        ui.dialogs->messages.clear();

        typeInto(ui.control<QSpinBox>(QStringLiteral("CasinoEdit")), QStringLiteral("77"));
        ui.form->editor().session.flushWorkFile();
        QVERIFY2(ui.dialogs->messages.isEmpty(), qPrintable(ui.dialogs->lastText()));
        if (replacedByFolder) {
            QVERIFY(ui.form->StatusBar1->text().contains(QStringLiteral("disque plein")));
            QVERIFY(QFileInfo(work).isDir());
        } else {
            const journal::Decoded journal = journal::decode(StateFixture::readFile(work));
            QVERIFY2(journal.problem.isEmpty(), qPrintable(journal.problem));
            QCOMPARE(journal.memory, ui.stateBytes().mid(479, journal.memory.size()));
        }

        ui.form->Enregistrer1->trigger();
        ui.waitForFiles();
        QVERIFY(ui.dialogs->messages.isEmpty());
        const QByteArray saved = StateFixture::gunzip(StateFixture::readFile(state));
        QCOMPARE(saved, ui.stateBytes());
        QCOMPARE(saved.mid(188835, 6), StateFixture::byteList({0x40, 0xE2, 0x01, 0, 77, 0})); // money, coins
        QVERIFY(!ui.form->editor().session.isModified());
    }

    // A value changed with the arrows is shown; it must be stored too, or the save loses it.
    void steppedValuesAreStored_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("after");
        QTest::newRow("play minutes, up") << "PersoTempsMinsEdit" << 185491 << 1 << 42 << int(Qt::Key_Up) << 43;
        QTest::newRow("Safari balls, down past 0") << "SafariBallEdit" << 265703 << 1 << 10 << int(Qt::Key_Down) << 0;
        QTest::newRow("casino coins, page up")
            << "CasinoEdit" << 188839 << 2 << 1000 << int(Qt::Key_PageUp) << 1000 + 10 * 255;
    }
    void steppedValuesAreStored()
    {
        QFETCH(QString, control);
        QFETCH(int, offset);
        QFETCH(int, width);
        QFETCH(int, before);
        QFETCH(int, key);
        QFETCH(int, after);
        UiHarness ui;
        StateFixture fixture;
        fixture.putNumber(offset, width, quint32(before));
        ui.open(fixture);
        QTest::keyClick(ui.control<QSpinBox>(control), Qt::Key(key));
        QCOMPARE(ui.control<QSpinBox>(control)->value(), after);
        StateFixture expected(fixture);
        expected.putNumber(offset, width, quint32(after));
        QCOMPARE(ui.stateBytes().mid(offset, width), expected.bytes.mid(offset, width));
    }

    // The disk fills up while the previous state is kept as .bak, or while the new one is
    // written: the player is asked or told, the state file keeps every byte, nothing
    // half-written is left, and once there is room again "Enregistrer" works.
    void diskFull_data()
    {
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<bool>("duringBackup"); // the state file itself is larger than the room left
        QTest::newRow("during the backup, Enregistrer") << false << true;
        QTest::newRow("during the save, Enregistrer") << false << false;
        QTest::newRow("during the save, Enregistrer Sous") << true << false;
    }
    void diskFull()
    {
        QFETCH(bool, saveAs);
        QFETCH(bool, duringBackup);
        UiHarness ui;
        // Random bytes where no page reads make a gzip member far larger than the limit below.
        QRandomGenerator random(21);
        QByteArray noise(StateFixture::kSize - 300000, '\0');
        for (char &byte : noise)
            byte = static_cast<char>(random.bounded(256));
        StateFixture fixture;
        if (duringBackup)
            fixture.put(300000, noise);
        const QString state = ui.open(fixture);
        QVERIFY(ui.form->editor().session.isOpen());
        const QByteArray stateFile = StateFixture::readFile(state);
        ui.editState(300000, noise);                         // edits worth saving, and too large for the room
        ui.editState(188835, QByteArray::fromHex("3f420f")); // 999999
        ui.form->editor().session.flushWorkFile();           // the work file has room; the state file will not
        const QString other = ui.dir.path() + QStringLiteral("/copie.sgm");
        const QString target = saveAs ? other : state;
        const QStringList filesBefore = QDir(ui.dir.path()).entryList(QDir::Files | QDir::Hidden);
        ui.dialogs->messages.clear();
        ui.dialogs->questionAnswers = {true}; // save without a backup, if asked
        {
            FileSizeLimit limit(64 * 1024);
            QVERIFY(limit.ok());
            if (saveAs) {
                ui.dialogs->saveAnswer = other;
                ui.form->EnregistrerSous1->trigger();
            } else {
                ui.form->Enregistrer1->trigger();
            }
            ui.waitForFiles();
        }
        if (duringBackup) {
            QCOMPARE(
                ui.dialogs->questions,
                QStringList{QStringLiteral("La copie de secours %1.bak n'a pas pu être faite\u00A0: disque plein.\n\n"
                                           "Enregistrer quand même, sans copie de secours\u00A0?")
                                .arg(state)});
        } else {
            QVERIFY(ui.dialogs->questions.isEmpty());
        }
        QCOMPARE(ui.dialogs->messages.size(), 1);
        QCOMPARE(ui.dialogs->lastText(), QStringLiteral("Erreur inconnue\n\nLa sauvegarde n'a pas pu être écrite "
                                                        "entièrement (disque plein\u00A0?). Le fichier %1 n'a pas été "
                                                        "modifié.")
                                             .arg(target));
        QCOMPARE(ui.dialogs->messages.first().button, Dialogs::Button::Abort);
        QVERIFY(StateFixture::readFile(state) == stateFile);
        // Nothing half-written is left (a backup that could be made is the state as it was), and
        // "Enregistrer" still names the opened file, whose edits are still unsaved.
        QStringList filesAfter = QDir(ui.dir.path()).entryList(QDir::Files | QDir::Hidden);
        if (!saveAs && !duringBackup) {
            QVERIFY(StateFixture::readFile(state + QStringLiteral(".bak")) == stateFile);
            filesAfter.removeOne(QStringLiteral("state.sgm.bak"));
        }
        QCOMPARE(filesAfter, filesBefore);
        QCOMPARE(ui.form->editor().session.path(), state);
        QVERIFY(ui.form->editor().session.isModified());

        // The commands came back and work once there is room again.
        QVERIFY(ui.form->Enregistrer1->isEnabled() && ui.form->EnregistrerSous1->isEnabled() &&
                ui.form->LastVersion1->isEnabled());
        ui.form->Enregistrer1->trigger();
        ui.waitForFiles();
        QCOMPARE(ui.dialogs->messages.size(), 1);
        QVERIFY(StateFixture::gunzip(StateFixture::readFile(state)) == ui.stateBytes());
        QVERIFY(StateFixture::readFile(state + QStringLiteral(".bak")) == stateFile);
        QVERIFY(!ui.form->editor().session.isModified());
    }
};

QTEST_MAIN(FaultsUiTest)
#include "FaultsUiTest.moc"

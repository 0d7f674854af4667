// Bad state files, a work file that goes away while editing and a disk that fills up during a
// save, through the real main window: each shows the player its message, nothing crashes, and
// the player's state file keeps every byte.
#include "support/PlayerHands.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>

using namespace orvelink;
using Kind = Dialogs::Kind;

namespace {

// Last byte the load reads: the Safari Zone step counter, 2 bytes at 265705.
constexpr int kLoadEnd = 265707;

const QString kCorrupt =
    QStringLiteral("Sauvegarde invalide!\r\nLe fichier compressé est endommagé ou incomplet: rien n'a été chargé.");
const QString kNotTheGame =
    QStringLiteral("Sauvegarde invalide!\r\nIl ne s'agit pas d'une sauvegarde de Pokémon Rubis ou Saphire!");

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
    // Opening a bad file while a good one is loaded. "workKept": the refusal comes before the
    // work file is replaced, so it still holds the good state.
    void refusedStateFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // empty: a folder of that name
        QTest::addColumn<QString>("message");    // %1 stands for the bad file's path
        QTest::addColumn<bool>("workKept");
        const QByteArray good = StateFixture::gzip(StateFixture().bytes);
        QTest::newRow("unreadable: a folder named .sgm") << QStringLiteral("dossier.sgm") << QByteArray()
                                                         << QStringLiteral("Impossible d'ouvrir le fichier %1") << true;
        QTest::newRow("not gzip") << QStringLiteral("notes.sgm")
                                  << QByteArrayLiteral("Ceci n'est pas une sauvegarde de l'emulateur, juste du texte.")
                                  << QStringLiteral("Sauvegarde invalide!\r\nCe fichier n'est pas un état VBA-M ou "
                                                    "mGBA: rien n'a été chargé.")
                                  << true;
        QTest::newRow("corrupt stream") << QStringLiteral("corrupt.sgm") << flipped(good, good.size() / 2) << kCorrupt
                                        << true;
        QTest::newRow("wrong CRC") << QStringLiteral("crc.sgm") << flipped(good, good.size() - 8) << kCorrupt << true;
        QTest::newRow("inflates past 64 MiB")
            << QStringLiteral("bomb.sgm") << StateFixture::gzip(QByteArray(65 * 1024 * 1024, '\0'))
            << QStringLiteral("Sauvegarde invalide!\r\nLe fichier décompressé dépasse la taille maximale acceptée "
                              "(64 Mo).")
            << true;
        QTest::newRow("another game's header")
            << QStringLiteral("emeraude.sgm") << StateFixture::gzip(StateFixture("POKEMON EMERBPE").bytes)
            << kNotTheGame << false;
        QTest::newRow("ends before the last field the load reads")
            << QStringLiteral("short.sgm") << StateFixture::gzip(StateFixture().bytes.left(kLoadEnd - 1))
            << QStringLiteral("Lecture au-delà de la fin de fichier") << false;
    }
    void refusedStateFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(bool, workKept);
        UiHarness ui;
        StateFixture fixture;
        fixture.putNumber(188835, 3, 123456); // money, so the good state is not all zero
        const QString good = ui.open(fixture);
        QVERIFY(ui.form->editor().loaded);
        const QByteArray goodFile = StateFixture::readFile(good);
        const QByteArray goodWork = ui.workBytes();

        const QString bad = ui.dir.path() + QLatin1Char('/') + name;
        if (content.isEmpty())
            QVERIFY(QDir(ui.dir.path()).mkdir(name));
        else
            StateFixture::writeFile(bad, content);
        ui.dialogs->messages.clear();
        ui.dialogs->openAnswer = bad;
        ui.form->Ouvrir1Click();

        QCOMPARE(ui.dialogs->messages.size(), 1);
        QCOMPARE(ui.dialogs->messages.first().kind, Kind::Error);
        QCOMPARE(ui.dialogs->lastText(), message.contains(QLatin1String("%1")) ? message.arg(bad) : message);
        QVERIFY(!ui.form->editor().loaded);
        if (workKept)
            QVERIFY(ui.workBytes() == goodWork);
        if (content.isEmpty())
            QVERIFY(QFileInfo(bad).isDir());
        else
            QVERIFY(StateFixture::readFile(bad) == content);
        QVERIFY(StateFixture::readFile(good) == goodFile);
        // Whatever "Enregistrer" does now, it does not write over the state opened before.
        ui.form->Enregistrer1->trigger();
        QVERIFY(StateFixture::readFile(good) == goodFile);
    }

    // The work file disappears, or a folder takes its place, while a state is loaded: every
    // edit through the window says so in the error box and nothing is written anywhere.
    void workFileGoneWhileEditing_data()
    {
        QTest::addColumn<bool>("replacedByFolder");
        QTest::addColumn<QString>("message");
        QTest::newRow("deleted") << false << QStringLiteral("Fichier introuvable");
        QTest::newRow("replaced by a folder") << true << QStringLiteral("Accès au fichier refusé");
    }
    void workFileGoneWhileEditing()
    {
        QFETCH(bool, replacedByFolder);
        QFETCH(QString, message);
        UiHarness ui;
        const QString state = ui.open(StateFixture());
        QVERIFY(ui.form->editor().loaded);
        const QByteArray stateFile = StateFixture::readFile(state);
        const QString work = ui.workPath();
        QVERIFY(QFile::remove(work));
        if (replacedByFolder)
            QVERIFY(QDir().mkdir(work));

        QRandomGenerator random(8);
        PlayerHands hands(*ui.form, *ui.dialogs, random);
        QStringList boxed;
        for (QWidget *control : hands.controls()) {
            const qsizetype before = ui.dialogs->messages.size();
            const QString what = hands.edit(control);
            const qsizetype shown = ui.dialogs->messages.size() - before;
            if (shown > 0) { // one a keystroke when a value is typed
                QVERIFY2(ui.dialogs->lastText() == message,
                         qPrintable(what + QStringLiteral(": ") + ui.dialogs->lastText()));
                QCOMPARE(ui.dialogs->messages.last().kind, Kind::Error);
                boxed.append(control->objectName());
            }
        }
        // Controls of each page that store at once; an edit of theirs that showed nothing
        // would have been lost without a word.
        for (const char *name : {"PersoTypeEdit",  "PersoArgentEdit", "PersoTempsMinsEdit", "PersoNomBtn",
                                 "ItemsMenuEdit",  "ItemsEdit01",     "DexNational",        "DexVusAdd",
                                 "Badge3chk",      "Ville12",         "CasinoEdit",         "SafariBallEdit",
                                 "MenuDex",        "SouthEdit",       "PokemonPosEdit",     "PokemonNatureEdit",
                                 "PokemonExpEdit", "PokemonAtk1Edit", "Rubans06chk",        "PokemonNameBtn"})
            QVERIFY2(boxed.contains(QLatin1String(name)), name);
        QCOMPARE(QFileInfo(work).isDir(), replacedByFolder); // no edit made a new file of it

        // Saving has nothing to save: it says so and leaves the state file alone.
        ui.dialogs->messages.clear();
        ui.form->Enregistrer1->trigger();
        QCOMPARE(ui.dialogs->messages.size(), 1);
        QCOMPARE(ui.dialogs->lastText(), QStringLiteral("Can't open: %1").arg(work));
        QCOMPARE(ui.dialogs->messages.first().button, Dialogs::Button::Abort);
        QVERIFY(ui.form->Enregistrer1->isEnabled());
        QVERIFY(StateFixture::readFile(state) == stateFile);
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
        QCOMPARE(ui.workBytes().mid(offset, width), expected.bytes.mid(offset, width));
    }

    void diskFullDuringSave_data()
    {
        QTest::addColumn<bool>("saveAs");
        QTest::newRow("Enregistrer") << false;
        QTest::newRow("Enregistrer Sous") << true;
    }
    void diskFullDuringSave()
    {
        QFETCH(bool, saveAs);
        UiHarness ui;
        // Bytes no page reads, random so the saved member is far larger than the limit below.
        StateFixture fixture;
        QRandomGenerator random(21);
        for (int i = 300000; i < StateFixture::kSize; ++i)
            fixture.bytes[i] = static_cast<char>(random.bounded(256));
        const QString state = ui.open(fixture);
        QVERIFY(ui.form->editor().loaded);
        const QByteArray stateFile = StateFixture::readFile(state);
        ui.form->editor().work.writeNumber(188835, 3, 999999); // an edit worth saving
        const QString other = ui.dir.path() + QStringLiteral("/copie.sgm");
        const QString target = saveAs ? other : state;
        const QStringList filesBefore = QDir(ui.dir.path()).entryList(QDir::Files | QDir::Hidden);
        ui.dialogs->messages.clear();
        {
            FileSizeLimit limit(64 * 1024);
            QVERIFY(limit.ok());
            if (saveAs) {
                ui.dialogs->saveAnswer = other;
                ui.form->EnregistrerSous1->trigger();
            } else {
                ui.form->Enregistrer1->trigger();
            }
        }
        QCOMPARE(ui.dialogs->messages.size(), 1);
        QCOMPARE(ui.dialogs->lastText(), QStringLiteral("Unknown Error\r\n\r\nLa sauvegarde n'a pas pu être écrite "
                                                        "entièrement (disque plein?). Le fichier %1 n'a pas été "
                                                        "modifié.")
                                             .arg(target));
        QCOMPARE(ui.dialogs->messages.first().button, Dialogs::Button::Abort);
        QVERIFY(StateFixture::readFile(state) == stateFile);
        // No half-written file is left behind, and "Enregistrer" still names the opened file.
        QCOMPARE(QDir(ui.dir.path()).entryList(QDir::Files | QDir::Hidden), filesBefore);
        QCOMPARE(ui.form->editor().savePath, state);

        // The commands came back and work once there is room again.
        QVERIFY(ui.form->Enregistrer1->isEnabled() && ui.form->EnregistrerSous1->isEnabled() &&
                ui.form->LastVersion1->isEnabled());
        ui.form->Enregistrer1->trigger();
        QCOMPARE(ui.dialogs->messages.size(), 1);
        QVERIFY(StateFixture::gunzip(StateFixture::readFile(state)) == ui.workBytes());
    }
};

QTEST_MAIN(FaultsUiTest)
#include "FaultsUiTest.moc"

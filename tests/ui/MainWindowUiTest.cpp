#include "support/UiHarness.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>

using namespace orvelink;
using Kind = Dialogs::Kind;

class MainWindowUiTest : public QObject
{
    Q_OBJECT

    static bool saveCommandsEnabled(const TForm1 &form)
    {
        return form.Enregistrer1->isEnabled() && form.EnregistrerSous1->isEnabled() && form.LastVersion1->isEnabled();
    }
    static bool saveCommandsDisabled(const TForm1 &form)
    {
        return !form.Enregistrer1->isEnabled() && !form.EnregistrerSous1->isEnabled() && !form.LastVersion1->isEnabled();
    }

private Q_SLOTS:
    void startsOnThePokemonPageWithNothingToSave()
    {
        UiHarness ui;
        TForm1 &form = *ui.form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Orvelink Editor v0.90"));
        QCOMPARE(form.Tabs->count(), 8);
        const QStringList captions{QStringLiteral("Personnage"), QStringLiteral("Inventaire"),
                                   QStringLiteral("Pokémon"),    QStringLiteral("Pokédex"),
                                   QStringLiteral("Extras"),     QStringLiteral("Extras (2) && Décos"),
                                   QStringLiteral("Dresseurs"),  QStringLiteral("Barpau")};
        for (int i = 0; i < captions.size(); ++i)
            QCOMPARE(form.Tabs->tabText(i), captions[i]);
        QCOMPARE(form.Tabs->currentIndex(), 2);
        QVERIFY(saveCommandsDisabled(form));
        QVERIFY(form.Ouvrir1->isEnabled());
        QCOMPARE(form.Ouvrir1->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        QCOMPARE(form.Enregistrer1->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(form.LastVersion1->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
        QCOMPARE(form.Quitter1->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        QCOMPARE(form.AssistantdEdition1->shortcut(), QKeySequence(QStringLiteral("Ctrl+F1")));
        QCOMPARE(form.Apropos1->shortcut(), QKeySequence(QStringLiteral("Alt+A")));
        QCOMPARE(form.Credits1->shortcut(), QKeySequence(QStringLiteral("Alt+C")));
        QVERIFY(form.StatusBar1->text().isEmpty());
        QVERIFY(!form.editor().loaded);
    }

    void opensAndValidates_data()
    {
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<char>("language");
        QTest::addColumn<int>("messageKind"); // -1: no message
        QTest::addColumn<int>("partyBase");   // 0: rejected
        const int warning = int(Kind::Warning);
        const QByteArray ruby = QByteArrayLiteral("POKEMON RUBYAXV");
        QTest::newRow("Ruby E") << ruby << 'E' << -1 << 17727;
        QTest::newRow("Ruby F") << ruby << 'F' << -1 << 17743;
        QTest::newRow("Sapphire D") << QByteArrayLiteral("POKEMON SAPPAXP") << 'D' << -1 << 17743;
        QTest::newRow("Ruby J") << ruby << 'J' << warning << 17519;
        QTest::newRow("Ruby X") << ruby << 'X' << warning << 17743;
        QTest::newRow("lower-case header") << QByteArrayLiteral("POKEMON RUBYAXv") << 'F' << int(Kind::Error) << 0;
    }
    void opensAndValidates()
    {
        QFETCH(QByteArray, title);
        QFETCH(char, language);
        QFETCH(int, messageKind);
        QFETCH(int, partyBase);
        UiHarness ui;
        const QString path = ui.open(StateFixture(title, language));
        TForm1 &form = *ui.form;
        if (messageKind < 0) {
            QVERIFY2(ui.dialogs->messages.isEmpty(), qPrintable(ui.dialogs->lastText()));
        } else {
            QCOMPARE(ui.dialogs->messages.size(), 1);
            QCOMPARE(int(ui.dialogs->messages.first().kind), messageKind);
        }
        if (partyBase == 0) {
            QCOMPARE(ui.dialogs->lastText(), QStringLiteral("Sauvegarde invalide!\r\nIl ne s'agit pas d'une sauvegarde "
                                                            "de Pokémon Rubis ou Saphire!"));
            QVERIFY(form.editor().savePath.isEmpty());
            QVERIFY(saveCommandsDisabled(form));
            QVERIFY(!form.editor().loaded);
            return;
        }
        QCOMPARE(form.editor().partyBase, partyBase);
        QCOMPARE(form.editor().savePath, path);
        QVERIFY(form.editor().loaded);
        QVERIFY(!form.editor().pokemonFill);
        QVERIFY(saveCommandsEnabled(form));
        QCOMPARE(form.Tabs->currentIndex(), 0);
        QCOMPARE(ui.workBytes().size(), StateFixture::kSize);
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        const QByteArray good = StateFixture::gzip(StateFixture().bytes);
        QTest::newRow("wrong extension") << QStringLiteral("state.sgm.bak") << good
                                         << QStringLiteral("Sauvegarde invalide!\r\nNom attendu: *.sgm (VBA-M) ou *.ss0 à *.ss9 (mGBA)");
        QTest::newRow("truncated") << QStringLiteral("cut.sgm") << good.left(good.size() - 20)
                                   << QStringLiteral("Sauvegarde invalide!\r\nLe fichier compressé est endommagé ou "
                                                     "incomplet: rien n'a été chargé.");
        QTest::newRow("shorter than the header") << QStringLiteral("short.sgm") << QByteArrayLiteral("\x09\0\0\0POKEMON")
                                                 << QStringLiteral("Lecture au-delà de la fin de fichier");
    }
    void refusedFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        UiHarness ui;
        const QString good = ui.open(StateFixture());
        QVERIFY(ui.form->editor().loaded);
        const QString bad = ui.dir.path() + QLatin1Char('/') + name;
        StateFixture::writeFile(bad, content);
        ui.dialogs->openAnswer = bad;
        ui.form->Ouvrir1Click();
        QCOMPARE(ui.dialogs->lastText(), message);
        QCOMPARE(ui.dialogs->messages.last().kind, Kind::Error);
        QVERIFY(!ui.form->editor().loaded);
        QVERIFY(saveCommandsDisabled(*ui.form));
        // The player's files are untouched.
        QCOMPARE(StateFixture::readFile(bad), content);
        QCOMPARE(StateFixture::gunzip(StateFixture::readFile(good)), StateFixture().bytes);
    }

    void cancellingOpenKeepsTheLoadedState()
    {
        UiHarness ui;
        ui.open(StateFixture());
        ui.dialogs->openAnswer.clear();
        ui.form->Ouvrir1Click();
        QVERIFY(ui.form->editor().loaded);
        QVERIFY(saveCommandsEnabled(*ui.form));
    }

    void savesAndReopens()
    {
        UiHarness ui;
        StateFixture fixture;
        fixture.putNumber(300000, 4, 0xDEADBEEF);
        const QString path = ui.open(fixture);
        TForm1 &form = *ui.form;
        const QByteArray loadedWork = ui.workBytes();

        // An edit, then "Enregistrer": the state file holds the work file, with the fixed header.
        form.editor().work.writeNumber(300000, 1, 0x42);
        form.Enregistrer1Click();
        QVERIFY2(ui.dialogs->messages.isEmpty(), qPrintable(ui.dialogs->lastText()));
        QVERIFY(saveCommandsEnabled(form));
        const QByteArray saved = StateFixture::readFile(path);
        QCOMPARE(saved.left(10), QByteArray::fromHex("1f8b0800000000000000"));
        QByteArray expected = loadedWork;
        expected[300000] = 0x42;
        QCOMPARE(StateFixture::gunzip(saved), expected);

        // Another edit, then "Dernière version": back to what was saved.
        form.editor().work.writeNumber(300001, 1, 0x99);
        form.LastVersion1Click();
        QCOMPARE(ui.workBytes(), expected);
        QVERIFY(form.editor().loaded);
    }

    void saveAsWarnsAboutTheExtensionAndFollowsTheNewFile()
    {
        UiHarness ui;
        ui.open(StateFixture());
        const QString other = ui.dir.path() + QStringLiteral("/copy.bin");
        ui.dialogs->saveAnswer = other;
        ui.form->EnregistrerSous1Click();
        QCOMPARE(ui.dialogs->messages.size(), 1);
        QCOMPARE(ui.dialogs->messages.first().kind, Kind::Information);
        QCOMPARE(ui.dialogs->messages.first().button, Dialogs::Button::Yes);
        QCOMPARE(StateFixture::gunzip(StateFixture::readFile(other)), ui.workBytes());
        QCOMPARE(ui.form->editor().savePath, other);
    }

    void failedSaveKeepsTheOldFileAndTheCommands()
    {
        UiHarness ui;
        const QString path = ui.open(StateFixture());
        const QByteArray before = StateFixture::readFile(path);
        StateFixture::writeFile(ui.dir.path() + QStringLiteral("/file"), "x");
        const QString impossible = ui.dir.path() + QStringLiteral("/file/new.sgm");
        ui.dialogs->saveAnswer = impossible;
        ui.form->EnregistrerSous1Click();
        QCOMPARE(ui.dialogs->lastText(), QStringLiteral("Can't open: %1").arg(impossible));
        QCOMPARE(ui.dialogs->messages.last().button, Dialogs::Button::Abort);
        QCOMPARE(ui.form->editor().savePath, path); // "Enregistrer" still targets the opened file
        QVERIFY(saveCommandsEnabled(*ui.form));
        QCOMPARE(StateFixture::readFile(path), before);
    }

    void reopeningAMissingFileSaysSo()
    {
        UiHarness ui;
        const QString path = ui.open(StateFixture());
        QFile::remove(path);
        ui.form->LastVersion1Click();
        QCOMPARE(ui.dialogs->messages.last().kind, Kind::Error);
        QVERIFY(ui.dialogs->lastText().contains(path));
        QVERIFY(!ui.form->editor().loaded);
    }

    void statusBarShortensLongPaths()
    {
        UiHarness ui;
        TForm1 &form = *ui.form;
        form.editor().savePath = QStringLiteral("/home/joueur/ruby.sgm");
        form.UpSavePath();
        QCOMPARE(form.StatusBar1->text(), QStringLiteral("/home/joueur/ruby.sgm"));

        QString longPath = QStringLiteral("/home/joueur");
        for (int i = 0; i < 30; ++i)
            longPath += QStringLiteral("/dossier%1").arg(i);
        longPath += QStringLiteral("/Saves/ruby.sgm");
        form.editor().savePath = longPath;
        form.UpSavePath();
        const QString shown = form.StatusBar1->text();
        QVERIFY2(shown.startsWith(QStringLiteral("/.../")), qPrintable(shown));
        QVERIFY(shown.endsWith(QStringLiteral("/Saves/ruby.sgm")));
        QVERIFY(longPath.endsWith(shown.mid(4)));
        QVERIFY(QFontMetrics(form.StatusBar1->font()).horizontalAdvance(shown.mid(4)) <= form.width() - 10);
        QCOMPARE(form.editor().savePath, longPath); // the stored path still names the file
    }

    void closingDeletesTheWorkFileAndASecondCopyLeavesItAlone()
    {
        UiHarness ui;
        ui.open(StateFixture());
        QVERIFY(QFile::exists(ui.workPath()));

        auto second = std::make_unique<TForm1>(nullptr, ui.dir.path());
        auto fake = std::make_unique<FakeDialogs>();
        FakeDialogs *secondDialogs = fake.get();
        second->setDialogs(std::move(fake));
        second->show();
        QTRY_COMPARE(secondDialogs->messages.size(), 1);
        QVERIFY(secondDialogs->lastText().startsWith(QStringLiteral("Orvelink Editor est déjà ouvert.")));
        QTRY_VERIFY(!second->isVisible());
        QVERIFY(!second->Ouvrir1->isEnabled());
        second.reset();
        QVERIFY(QFile::exists(ui.workPath()));

        ui.form->close();
        QVERIFY(!QFile::exists(ui.workPath()));
    }
};

QTEST_MAIN(MainWindowUiTest)
#include "MainWindowUiTest.moc"

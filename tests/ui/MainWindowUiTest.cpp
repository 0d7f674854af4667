/*
 * Drives the editor's main window as a player would, through keys, menu actions, drops and
 * dialogs, then checks the captions, the session, the work bytes and the files on disk. Apart from
 * the file dialog test, each test builds its own UiHarness, so no window or temporary folder is
 * shared between them. The usual path is StateFixture to a state file, ui.open to load it, an
 * edit, then a command. Answers for the fake dialogs are queued before the command that asks, and
 * waitForFiles runs before the results of a load or save are read. Slots ending in _data supply
 * the rows for the slot of the same name.
 */
#include "support/UiHarness.h"
#include "ui/widgets/StatusLine.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

using namespace orvelink;
using Kind = Dialogs::Kind;

// QTest::addColumn and QFETCH need the type known to the meta-type system, and the macro must
// stand at global scope. Without it the "answer" column of unsavedEditsQuestion_data would not be
// a usable column type.
Q_DECLARE_METATYPE(Dialogs::SaveChanges)

class MainWindowUiTest : public QObject
{
    Q_OBJECT

    static bool saveCommandsEnabled(const TForm1 &form)
    {
        // True only when all three commands are on, so one left disabled after a load or a failed
        // save makes the check fail.
        return form.Enregistrer1->isEnabled() && form.EnregistrerSous1->isEnabled() && form.LastVersion1->isEnabled();
    }
    // Not the negation of saveCommandsEnabled: with one command on and two off, both functions
    // return false. A test that expects "disabled" therefore also catches a window left half way.
    static bool saveCommandsDisabled(const TForm1 &form)
    {
        return !form.Enregistrer1->isEnabled() && !form.EnregistrerSous1->isEnabled() &&
               !form.LastVersion1->isEnabled();
    }

private Q_SLOTS:

    // Ctrl+Tab and Ctrl+Shift+Tab, Ctrl+PageDown and Ctrl+PageUp turn the pages from every page,
    // whatever control has the keyboard (a list, the bag's pocket box), and wrap around.
    void keysTurnThePagesFromEveryPage()
    {
        // Tries four key combinations from each page, and each try sets up its own starting page
        // and focus. The expected page is computed from the starting one, so the test follows the
        // number of pages by itself.
        UiHarness ui;
        ui.open(StateFixture());
        TForm1 &form = *ui.form;
        form.show();
        // Keyboard focus is only given inside the active window. Without this wait the hasFocus()
        // checks below could time out for reasons that have nothing to do with the keys.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const int pages = form.Tabs->count();
        const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> forward = {{Qt::Key_Tab, Qt::ControlModifier},
                                                                          {Qt::Key_PageDown, Qt::ControlModifier}};
        // Qt reports Shift+Tab as Key_Backtab, so the backward key is Backtab with both modifiers,
        // not Key_Tab with Shift.
        const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> back = {
            {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier}, {Qt::Key_PageUp, Qt::ControlModifier}};
        for (int page = 0; page < pages; ++page) {
            for (const auto &[key, modifiers] : forward + back) {
                // The page is set again for each key, because the previous key has just moved away
                // from it. Otherwise the expected index would be computed from the wrong start.
                form.Tabs->setCurrentIndex(page);
                QWidget *inFront = form.Tabs->currentWidget();
                // The bag's pocket box is where the keys got stuck.
                QWidget *holder = page == 1 ? ui.control<QWidget>(QStringLiteral("ItemsMenuEdit")) : nullptr;
                // On the other pages the first enabled, visible child that takes focus by Tab will
                // do. Visibility matters because a hidden child cannot hold the keyboard.
                if (!holder) {
                    for (QWidget *w : inFront->findChildren<QWidget *>()) {
                        if (w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) {
                            holder = w;
                            break;
                        }
                    }
                }
                // A page with nothing to focus fails here with its name, before the null holder is
                // used.
                QVERIFY2(holder, qPrintable(inFront->objectName()));
                holder->setFocus();
                QTRY_VERIFY(holder->hasFocus());
                // The key goes to the widget that really has the focus. This can differ from
                // holder, since hasFocus() is also true for a widget whose focus proxy has the
                // keyboard.
                QTest::keyClick(QApplication::focusWidget(), key, modifiers);
                const bool ahead = forward.contains(std::pair{key, modifiers});
                // Going back adds pages - 1 instead of subtracting 1, so the left side of % never
                // turns negative. With 11 pages, back from page 0 gives (0 + 10) % 11 = 10, and
                // ahead from page 10 gives 11 % 11 = 0.
                const int expected = (page + (ahead ? 1 : pages - 1)) % pages;
                QVERIFY2(form.Tabs->currentIndex() == expected,
                         qPrintable(QStringLiteral("from %1 (%2), key %3: page %4")
                                        .arg(inFront->objectName(), holder->objectName())
                                        .arg(int(key))
                                        .arg(form.Tabs->currentIndex())));
                // The focus must follow to the new page, either on the page itself or inside it.
                // If it stayed on the page just left, the next key would go to a control the
                // player no longer sees.
                QVERIFY(form.Tabs->currentWidget()->isAncestorOf(QApplication::focusWidget()) ||
                        form.Tabs->currentWidget() == QApplication::focusWidget());
            }
        }
    }
    // Every menu caption and shortcut, in menu order, so none changes unseen.
    void menusReadAsDesigned()
    {
        // Flattens the menu bar into one list of strings, with items indented by two spaces, and
        // compares it whole. A moved, added, renamed or rebound item therefore shows up as one
        // differing line. A new menu item must be added to the expected list at its place in the
        // menu.
        UiHarness ui;
        const QStringList expected = {
            QStringLiteral("&Fichier"),
            QStringLiteral("  &Ouvrir | Ctrl+O"),
            QStringLiteral("  &Enregistrer | Ctrl+S"),
            QStringLiteral("  Enregistrer &Sous... | Ctrl+Shift+S"),
            QStringLiteral("  -"),
            QStringLiteral("  &Dernière version | Ctrl+R"),
            QStringLiteral("  &Panthéon... | "),
            QStringLiteral("  -"),
            QStringLiteral("  &Quitter | Ctrl+Q"),
            QStringLiteral("&Édition"),
            QStringLiteral("  &Annuler | Ctrl+Z"),
            QStringLiteral("  &Rétablir | Ctrl+Y, Ctrl+Shift+Z"),
            QStringLiteral("&Langue / Language"),
            QStringLiteral("  Français | "),
            QStringLiteral("  English | "),
            QStringLiteral("Aid&e"),
            QStringLiteral("  Assistant d'&Édition | Ctrl+F1"),
            QStringLiteral("  -"),
            QStringLiteral("  &À propos... | Alt+A"),
            QStringLiteral("  &Crédits | Alt+C"),
        };
        QStringList shown;
        for (QAction *menu : ui.form->menuBar()->actions()) {
            shown << menu->text();
            for (QAction *item : menu->menu()->actions()) {
                // The recent files come and go with the settings; they have their own test.
                if (!item->isVisible() || item->objectName().startsWith(QLatin1String("Recent")))
                    continue;
                if (item->isSeparator()) {
                    shown << QStringLiteral("  -");
                    continue;
                }
                // All the shortcuts of an item are listed, joined by a comma, as for "Ctrl+Y,
                // Ctrl+Shift+Z". An item without one leaves the part after the bar empty, which is
                // why some expected lines end in "| ". PortableText keeps key names the same
                // whatever the language or platform.
                QStringList keys;
                for (const QKeySequence &key : item->shortcuts())
                    keys << key.toString(QKeySequence::PortableText);
                shown << QStringLiteral("  %1 | %2").arg(item->text(), keys.join(QStringLiteral(", ")));
            }
        }
        QCOMPARE(shown, expected);
    }

    // Checks the window before any file is open: the title without a file name, the page order,
    // the disabled save commands and the shortcuts. It then opens a file to see the status bar
    // change over.
    void startsOnThePokemonPageWithNothingToSave()
    {
        UiHarness ui;
        TForm1 &form = *ui.form;
        // ORVELINK_VERSION has to be a string literal, since the compiler glues it to the text
        // before it inside QStringLiteral. The same pattern is used for the titles further down.
        QCOMPARE(form.windowTitle(), QStringLiteral("Orvelink Editor v" ORVELINK_VERSION));
        QCOMPARE(form.Tabs->count(), 11);
        // The order matters as much as the words, because other tests use page numbers: 0 after a
        // load, 1 for the bag, 2 at start. In a tab caption "&&" shows as a single "&", where one
        // alone would mark a mnemonic.
        const QStringList captions{QStringLiteral("Personnage"),
                                   QStringLiteral("Inventaire"),
                                   QStringLiteral("Pokémon"),
                                   QStringLiteral("Boîtes PC"),
                                   QStringLiteral("Pokédex"),
                                   QStringLiteral("Extras"),
                                   QStringLiteral("Extras (2) && Décos"),
                                   QStringLiteral("Dresseurs"),
                                   QStringLiteral("Barpau"),
                                   QStringLiteral("Pension"),
                                   QStringLiteral("Pokéblocs")};
        for (int i = 0; i < captions.size(); ++i)
            QCOMPARE(form.Tabs->tabText(i), captions[i]);
        QCOMPARE(form.Tabs->currentIndex(), 2);
        QVERIFY(saveCommandsDisabled(form));
        QVERIFY(form.Ouvrir1->isEnabled());
        QCOMPARE(form.Ouvrir1->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        QCOMPARE(form.Enregistrer1->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(form.EnregistrerSous1->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        QCOMPARE(form.LastVersion1->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
        QCOMPARE(form.Quitter1->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        QCOMPARE(form.AssistantdEdition1->shortcut(), QKeySequence(QStringLiteral("Ctrl+F1")));
        QCOMPARE(form.Apropos1->shortcut(), QKeySequence(QStringLiteral("Alt+A")));
        QCOMPARE(form.Credits1->shortcut(), QKeySequence(QStringLiteral("Alt+C")));
        QVERIFY(!form.editor().session.isOpen());
        // With nothing open, the status bar says how to open a state, whole in the window's width.
        const QString hint =
            QStringLiteral("Ouvrez un état ou une sauvegarde du jeu (Ctrl+O), ou déposez le fichier sur la fenêtre");
        QCOMPARE(form.StatusBar1->text(), hint);
        // Measures the hint in the bar's own font and leaves 10 pixels of the window's width free,
        // so a longer text or a narrower window fails here instead of being cut on screen.
        QVERIFY(QFontMetrics(form.StatusBar1->font()).horizontalAdvance(hint) <= form.width() - 10);
        // Once a file is open, its path takes the place.
        const QString path = ui.open(StateFixture());
        QCOMPARE(form.StatusBar1->text(), path);
    }

    // Gathers the shortcuts of the window's actions, then checks that each top menu has an Alt
    // mnemonic that is not among them. "Aid&e" gives Alt+E; written "&Aide" it would give Alt+A,
    // which "À propos" already uses.
    void oneKeyDoesOneThing()
    {
        UiHarness ui;
        QList<QKeySequence> taken;
        for (const QAction *action : ui.form->findChildren<QAction *>()) {
            if (!action->shortcut().isEmpty())
                taken.append(action->shortcut());
        }
        for (const QAction *menu : ui.form->menuBar()->actions()) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(menu->text());
            QVERIFY2(!mnemonic.isEmpty(), qPrintable(menu->text()));
            QVERIFY2(!taken.contains(mnemonic), qPrintable(menu->text() + QStringLiteral(" reuses a shortcut")));
            // Adding the mnemonic to the same list also catches two menus that share a letter.
            taken.append(mnemonic);
        }
    }

    // After a load, a player should be able to type at once, so the focus must be inside the
    // current page. The second half checks which boxes stay disabled once the load has enabled the
    // page controls.
    void afterALoadTheKeyboardIsOnThePage()
    {
        UiHarness ui;
        TForm1 &form = *ui.form;
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto *helpButton = ui.control<QWidget>(QStringLiteral("ContextHelpButton"));
        // With NoFocus the help button cannot take the keyboard by Tab or by click, so it cannot
        // draw the focus away from the page.
        QCOMPARE(helpButton->focusPolicy(), Qt::NoFocus);
        ui.open(StateFixture());
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        QVERIFY2(form.Tabs->currentWidget()->isAncestorOf(focused), qPrintable(focused->objectName()));

        // Shown, never stored: the load enables everything else but not these.
        for (const char *name : {"PokeblocksEdit", "ContestEdit"}) {
            auto *box = ui.control<QWidget>(QString::fromLatin1(name));
            QVERIFY2(!box->isEnabled(), name);
            // A disabled box must carry a tooltip, so the player has some explanation of why it
            // cannot be edited.
            QVERIFY(!box->toolTip().isEmpty());
        }
        QVERIFY(ui.control<QWidget>(QStringLiteral("CasinoEdit"))->isEnabled());
    }

    // A state file dropped on the window opens as "Ouvrir" opens it, question and checks included.
    void droppedFileOpens()
    {
        UiHarness ui;
        const QString first = ui.open(StateFixture());
        // The edit makes the session modified. Without it the first drop would have no unsaved
        // work to ask about, and the queued Cancel would not be used.
        typeInto(ui.control<QSpinBox>(QStringLiteral("CasinoEdit")), QStringLiteral("77"));
        QVERIFY(ui.form->editor().session.isModified());
        const QString second = StateFixture().writeStateFile(ui.dir.path(), QStringLiteral("other.sgm"));
        // One answer for each of the first two drops, in this order. The third drop needs none,
        // because the second file has just been loaded and has no edits.
        ui.dialogs->saveChangesAnswers = {Dialogs::SaveChanges::Cancel, Dialogs::SaveChanges::Discard};

        // Plays both halves of a drag: Qt delivers a drop only to a widget that accepted the enter
        // event, so both must be accepted. sendEvent returns once the event is handled, and data
        // lives until the end of the lambda, so the events may point to it.
        const auto drop = [&ui](const QString &path) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(path)});
            QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(ui.form.get(), &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent dropped(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(ui.form.get(), &dropped);
            QVERIFY(dropped.isAccepted());
            // Runs the event loop for a moment, so that work the drop left for later gets its turn
            // before waitForFiles looks for it.
            QTest::qWait(10);
            ui.waitForFiles();
        };
        drop(second); // cancelled at the question: the first file stays
        QCOMPARE(ui.dialogs->saveChangesAsked, QStringList{QStringLiteral("state.sgm")});
        QCOMPARE(ui.form->editor().session.path(), first);
        drop(second);
        QCOMPARE(ui.form->editor().session.path(), second);
        drop(ui.dir.filePath(QStringLiteral("missing.sgm"))); // refused as "Ouvrir" refuses it
        QCOMPARE(ui.dialogs->lastText(),
                 QStringLiteral("Sauvegarde introuvable\u00A0:\n%1")
                     .arg(QDir::toNativeSeparators(ui.dir.filePath(QStringLiteral("missing.sgm")))));
        QCOMPARE(ui.form->editor().session.path(), second);
    }

    // "Fichier" lists the last five files opened, newest first; a missing one is removed when chosen.
    void recentFiles()
    {
        // Walks the list through each way it can change: filling past five, reopening an entry,
        // choosing one, and choosing one whose file is gone. The entries are found by object name,
        // Recent1 for the newest to Recent5 for the oldest.
        UiHarness ui;
        const auto recent = [&ui](int n) { return ui.control<QAction>(QStringLiteral("Recent%1").arg(n)); };
        QVERIFY(!recent(1)->isVisible());
        QStringList paths;
        // Six files go into five places, so state1.sgm drops off and the list reads 6, 5, 4, 3, 2.
        // Opening state4.sgm again then makes it 4, 6, 5, 3, 2.
        for (int i = 1; i <= 6; ++i)
            paths << ui.open(StateFixture(), QStringLiteral("state%1.sgm").arg(i));
        ui.open(StateFixture(), QStringLiteral("state4.sgm")); // again: back to the top, not twice
        const QStringList expected{QStringLiteral("state4.sgm"), QStringLiteral("state6.sgm"),
                                   QStringLiteral("state5.sgm"), QStringLiteral("state3.sgm"),
                                   QStringLiteral("state2.sgm")};
        for (int n = 1; n <= 5; ++n) {
            QVERIFY(recent(n)->isVisible());
            QCOMPARE(recent(n)->text(), QStringLiteral("&%1 %2").arg(n).arg(expected[n - 1]));
        }
        // Choosing the fourth entry moves it to the front, giving 3, 4, 6, 5, 2. The paths list
        // counts from 0, so state3.sgm is paths[2].
        recent(4)->trigger(); // state3.sgm
        ui.waitForFiles();
        QCOMPARE(ui.form->editor().session.path(), paths[2]);
        QCOMPARE(recent(1)->text(), QStringLiteral("&1 state3.sgm"));

        QVERIFY(QFile::remove(paths[1])); // state2.sgm, now the fifth
        // The count is taken just before the trigger, so the check below sees exactly one new
        // message whatever came earlier. No waitForFiles follows: the message must be there when
        // trigger() returns.
        const int messages = ui.dialogs->messages.size();
        recent(5)->trigger();
        QCOMPARE(ui.dialogs->messages.size(), messages + 1);
        QVERIFY(ui.dialogs->lastText().contains(QDir::toNativeSeparators(paths[1])));
        // Four entries remain after the removal, so the fifth action has nothing to show and must
        // be hidden. The state already open is not touched.
        QVERIFY(!recent(5)->isVisible());
        QCOMPARE(ui.form->editor().session.path(), paths[2]);
    }

    // Each row pairs a game title and a language letter with the expected message and the start of
    // the party region. The kinds are stored as int, so that -1 can stand for "no message" beside
    // the real values.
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
        // The letter X gives a warning but still opens, with the same party start, 17743, as the F
        // and D rows. J also warns, yet has a start of its own, 17519.
        QTest::newRow("Ruby X") << ruby << 'X' << warning << 17743;
        // Differs from the accepted title only in the case of its last letter, which shows that
        // the header comparison is case-sensitive.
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
        // A refused file must leave the window as if nothing had been opened: no path, no open
        // session and no save commands. The checks after the return apply only to files that were
        // accepted.
        if (partyBase == 0) {
            QCOMPARE(ui.dialogs->lastText(),
                     QStringLiteral("Sauvegarde invalide\u00A0!\nIl ne s'agit pas d'une sauvegarde "
                                    "de Pokémon Rubis ou Saphir\u00A0!\n\nFichier\u00A0: %1")
                         .arg(path));
            QVERIFY(form.editor().session.path().isEmpty());
            QVERIFY(saveCommandsDisabled(form));
            QVERIFY(!form.editor().session.isOpen());
            return;
        }
        QCOMPARE(form.editor().state.regionStart(Region::Party), partyBase);
        QCOMPARE(form.editor().session.path(), path);
        QVERIFY(form.editor().session.isOpen());
        QVERIFY(saveCommandsEnabled(form));
        // The window starts on page 2, so index 0 here shows that the load itself brought the
        // first page to the front.
        QCOMPARE(form.Tabs->currentIndex(), 0);
        QCOMPARE(ui.stateBytes().size(), StateFixture::kSize);
    }

    // An empty openAnswer plays a cancelled file dialog, for which the real Dialogs also returns
    // an empty string. The state loaded before must survive it, with its commands still on.
    void cancellingOpenKeepsTheLoadedState()
    {
        UiHarness ui;
        ui.open(StateFixture());
        ui.dialogs->openAnswer.clear();
        ui.form->Ouvrir1Click();
        QVERIFY(ui.form->editor().session.isOpen());
        QVERIFY(saveCommandsEnabled(*ui.form));
    }

    void savesAndReopens()
    {
        UiHarness ui;
        StateFixture fixture;
        // Puts known, non-zero bytes where the test will edit. Numbers are stored lowest byte
        // first, so these are EF BE AD DE; the edit at 300000 turns them into 42 BE AD DE, and the
        // later one at 300001 must be undone by the reload.
        fixture.putNumber(300000, 4, 0xDEADBEEF);
        const QString path = ui.open(fixture);
        TForm1 &form = *ui.form;
        const QByteArray loadedWork = ui.stateBytes();

        QCOMPARE(form.windowTitle(), QStringLiteral("Orvelink Editor v" ORVELINK_VERSION " - state.sgm"));

        // An edit, then "Enregistrer": the state file holds the work file, with the fixed header.
        ui.editState(300000, QByteArray(1, 0x42));
        QCOMPARE(form.windowTitle(), QStringLiteral("Orvelink Editor v" ORVELINK_VERSION " - state.sgm *"));
        form.Enregistrer1Click();
        ui.waitForFiles();
        QVERIFY2(ui.dialogs->messages.isEmpty(), qPrintable(ui.dialogs->lastText()));
        QVERIFY(saveCommandsEnabled(form));
        QCOMPARE(form.windowTitle(), QStringLiteral("Orvelink Editor v" ORVELINK_VERSION " - state.sgm"));
        // The status bar says when it was saved, then shows the path again.
        const QString saidSaved = form.StatusBar1->text();
        // The time is matched by pattern, since it depends on the clock. The text was copied
        // first, because the bar goes back to the path by itself and a second reading could
        // differ.
        QVERIFY2(
            QRegularExpression(QStringLiteral("^Sauvegarde enregistrée à \\d\\d:\\d\\d$")).match(saidSaved).hasMatch(),
            qPrintable(saidSaved));
        // The wait may last up to ten seconds, twice the default of QTRY_COMPARE, because the
        // message has to stay long enough to be read before the path returns.
        QTRY_COMPARE_WITH_TIMEOUT(form.StatusBar1->text(), path, 10000);
        const QByteArray saved = StateFixture::readFile(path);
        // These ten bytes are a complete gzip header with no optional fields and a zero
        // modification time, so the start of a saved file does not change with the time of saving.
        QCOMPARE(saved.left(10), QByteArray::fromHex("1f8b0800000000000000"));
        QByteArray expected = loadedWork;
        expected[300000] = 0x42;
        QCOMPARE(StateFixture::gunzip(saved), expected);

        // Another edit, then "Dernière version": back to what was saved.
        ui.editState(300001, QByteArray(1, char(0x99)));
        form.LastVersion1Click();
        ui.waitForFiles();
        QCOMPARE(ui.stateBytes(), expected);
        QVERIFY(form.editor().session.isOpen());
    }

    // The extension brings up an Information message, answered Yes, and the file is then written
    // under exactly the name chosen. The session moves to the new path, so a later plain save goes
    // there.
    void saveAsWarnsAboutTheExtensionAndFollowsTheNewFile()
    {
        UiHarness ui;
        ui.open(StateFixture());
        const QString other = ui.dir.path() + QStringLiteral("/copy.bin");
        ui.dialogs->saveAnswer = other;
        ui.form->EnregistrerSous1Click();
        ui.waitForFiles();
        QCOMPARE(ui.dialogs->messages.size(), 1);
        QCOMPARE(ui.dialogs->messages.first().kind, Kind::Information);
        QCOMPARE(ui.dialogs->messages.first().button, Dialogs::Button::Yes);
        QCOMPARE(StateFixture::gunzip(StateFixture::readFile(other)), ui.stateBytes());
        QCOMPARE(ui.form->editor().session.path(), other);
    }

    void failedSaveKeepsTheOldFileAndTheCommands()
    {
        UiHarness ui;
        const QString path = ui.open(StateFixture());
        const QByteArray before = StateFixture::readFile(path);
        // Makes "file" an ordinary file, so a path that uses it as a folder cannot be created.
        // This makes the save fail without relying on access rights.
        StateFixture::writeFile(ui.dir.path() + QStringLiteral("/file"), "x");
        const QString impossible = ui.dir.path() + QStringLiteral("/file/new.sgm");
        ui.dialogs->saveAnswer = impossible;
        ui.form->EnregistrerSous1Click();
        ui.waitForFiles();
        QCOMPARE(ui.dialogs->lastText(), QStringLiteral("Impossible d'ouvrir le fichier %1").arg(impossible));
        QCOMPARE(ui.dialogs->messages.last().button, Dialogs::Button::Abort);
        QCOMPARE(ui.form->editor().session.path(), path); // "Enregistrer" still targets the opened file
        QVERIFY(saveCommandsEnabled(*ui.form));
        QCOMPARE(StateFixture::readFile(path), before);
    }

    // Deletes the state file behind the editor's back. A failed reload must not empty the session,
    // because what is loaded is then the only copy left; saving writes it back under the same
    // name.
    void reopeningAMissingFileSaysSo()
    {
        UiHarness ui;
        const QString path = ui.open(StateFixture());
        QFile::remove(path);
        ui.form->LastVersion1Click();
        ui.waitForFiles();
        QCOMPARE(ui.dialogs->messages.last().kind, Kind::Error);
        QCOMPARE(ui.dialogs->lastText(), QStringLiteral("Sauvegarde introuvable\u00A0:\n%1").arg(path));
        // What is loaded stays, and can be saved again under its name.
        QVERIFY(ui.form->editor().session.isOpen());
        QVERIFY(saveCommandsEnabled(*ui.form));
        ui.form->Enregistrer1->trigger();
        ui.waitForFiles();
        QCOMPARE(StateFixture::gunzip(StateFixture::readFile(path)), ui.stateBytes());
    }

    // Quit and "Ouvrir" with unsaved edits ask first. Enregistrer saves and goes on only when the
    // save was made; Ne pas enregistrer goes on; Annuler changes nothing.
    void unsavedEditsQuestion_data()
    {
        QTest::addColumn<Dialogs::SaveChanges>("answer");
        QTest::addColumn<QString>("then");   // what the player chose: quit, open, reopen
        QTest::addColumn<bool>("saveFails"); // a backup that cannot be made, and the player declines
        const std::pair<Dialogs::SaveChanges, const char *> answers[] = {
            {Dialogs::SaveChanges::Save, "Enregistrer"},
            {Dialogs::SaveChanges::Discard, "Ne pas enregistrer"},
            {Dialogs::SaveChanges::Cancel, "Annuler"}};
        for (const auto &[answer, caption] : answers) {
            // Three answers times two commands give six rows, and the row after the loop adds the
            // save that is not made.
            for (const char *then : {"quit", "open"})
                QTest::addRow("%s, %s", caption, then) << answer << QString::fromLatin1(then) << false;
        }
        QTest::newRow("Enregistrer, quit, the save is not made") << Dialogs::SaveChanges::Save << "quit" << true;
    }
    void unsavedEditsQuestion()
    {
        QFETCH(Dialogs::SaveChanges, answer);
        QFETCH(QString, then);
        QFETCH(bool, saveFails);
        UiHarness ui;
        TForm1 &form = *ui.form;
        const QString path = ui.open(StateFixture().putNumber(188835, 3, 500));
        // The other file holds 777 where the first holds 500, so the money box alone tells which
        // state is loaded at the end.
        const QString other = StateFixture().putNumber(188835, 3, 777).writeStateFile(ui.dir.path(), "autre.sgm");
        const QByteArray before = StateFixture::readFile(path);
        auto *money = ui.control<QSpinBox>(QStringLiteral("PersoArgentEdit"));
        typeInto(money, QStringLiteral("123456"));
        // A folder with the backup's name blocks the backup. It must be there before the command
        // runs; no questionAnswers are queued, and the row expects the save to be declined.
        if (saveFails)
            QVERIFY(QDir().mkdir(path + QStringLiteral(".bak")));

        ui.dialogs->saveChangesAnswers = {answer};
        ui.dialogs->openAnswer = other;
        if (then == QLatin1String("quit"))
            form.Quitter1->trigger();
        else
            form.Ouvrir1->trigger();
        ui.waitForFiles();

        QCOMPARE(ui.dialogs->saveChangesAsked, QStringList{QStringLiteral("state.sgm")});
        // Save with a blocked backup gives saved = false and goesOn = false, so it must end like
        // Cancel: file untouched, edits kept. Discard gives saved = false but goesOn = true.
        const bool saved = answer == Dialogs::SaveChanges::Save && !saveFails;
        const bool goesOn = answer == Dialogs::SaveChanges::Discard || saved;
        // The box was set to 123456, which is 0x01E240, so the three bytes at 188835 read 40 E2
        // 01, lowest first. In the other cases the whole compressed file must be byte for byte
        // what it was.
        if (saved)
            QCOMPARE(StateFixture::gunzip(StateFixture::readFile(path)).mid(188835, 3),
                     StateFixture::byteList({0x40, 0xE2, 0x01}));
        else
            QVERIFY(StateFixture::readFile(path) == before);
        if (!goesOn) {
            // Flushing first means the existence check does not depend on the edits having already
            // reached the disk on their own.
            form.editor().session.flushWorkFile();
            QVERIFY(QFile::exists(ui.workPath())); // the edits' journal
            QCOMPARE(form.editor().session.path(), path);
            QCOMPARE(money->value(), 123456);
            QCOMPARE(form.windowTitle(), QStringLiteral("Orvelink Editor v" ORVELINK_VERSION " - state.sgm *"));
            QCOMPARE(ui.stateBytes().mid(188835, 3), StateFixture::byteList({0x40, 0xE2, 0x01}));
            return;
        }
        // When the editor quits normally, the work file must be gone. When another file is opened
        // instead, the new path, value and unstarred title show that the old edits were not
        // carried over.
        if (then == QLatin1String("quit")) {
            QVERIFY(!QFile::exists(ui.workPath()));
        } else {
            QCOMPARE(form.editor().session.path(), other);
            QCOMPARE(money->value(), 777);
            QCOMPARE(form.windowTitle(), QStringLiteral("Orvelink Editor v" ORVELINK_VERSION " - autre.sgm"));
        }
    }

    // "Dernière version" with unsaved edits asks whether to throw them away; nothing it offers
    // writes the state file, and Enter or Escape on the real question keep the edits.
    void revertQuestion_data()
    {
        QTest::addColumn<QString>("answer"); // the fake's Abandonner or Annuler, or a key on the real box
        QTest::addColumn<bool>("reloads");
        QTest::newRow("Abandonner") << "Abandonner" << true;
        QTest::newRow("Annuler") << "Annuler" << false;
        QTest::newRow("Enter on the real question") << "Return" << false;
        QTest::newRow("Escape on the real question") << "Escape" << false;
        QTest::newRow("Abandonner clicked on the real question") << "click" << true;
    }
    void revertQuestion()
    {
        QFETCH(QString, answer);
        QFETCH(bool, reloads);
        UiHarness ui;
        TForm1 &form = *ui.form;
        const QString path = ui.open(StateFixture().putNumber(188835, 3, 500));
        const QByteArray before = StateFixture::readFile(path);
        auto *money = ui.control<QSpinBox>(QStringLiteral("PersoArgentEdit"));
        typeInto(money, QStringLiteral("123456"));

        // Stays empty for the two rows answered by the fake, and later tells the checks which kind
        // of question was used. It is declared outside the branch so that it still exists when the
        // command opens the box.
        std::unique_ptr<ModalAnswer> player;
        QString asked;
        if (answer == QLatin1String("Abandonner") || answer == QLatin1String("Annuler")) {
            ui.dialogs->discardChangesAnswers = {answer == QLatin1String("Abandonner")};
        } else {
            // setDialogs takes ownership of the real Dialogs, and from then on the form no longer
            // asks the fake. That is why the text is copied from the box itself into asked.
            form.setDialogs(std::make_unique<Dialogs>());
            // Installed before the trigger, because a modal box holds up the command until
            // somebody answers it. Windows other than a message box are left alone.
            player = std::make_unique<ModalAnswer>([&](QWidget *window) {
                auto *box = qobject_cast<QMessageBox *>(window);
                if (!box)
                    return;
                asked = box->text();
                if (answer == QLatin1String("click")) {
                    for (QAbstractButton *button : box->buttons()) {
                        if (button->text() == QLatin1String("&Abandonner"))
                            button->click();
                    }
                } else {
                    // Enter presses the default button and Escape the cancelling one. Both rows
                    // expect the edits to stay, so neither key may lead to "Abandonner".
                    QTest::keyClick(box, answer == QLatin1String("Return") ? Qt::Key_Return : Qt::Key_Escape);
                }
            });
        }
        form.LastVersion1->trigger();
        ui.waitForFiles();

        if (player) {
            QVERIFY2(player->answered() && player->problem().isEmpty(), qPrintable(player->problem()));
            QCOMPARE(asked, QStringLiteral("Abandonner les modifications de state.sgm\u00A0?"));
        } else {
            QCOMPARE(ui.dialogs->discardChangesAsked, QStringList{QStringLiteral("state.sgm")});
            QVERIFY(ui.dialogs->saveChangesAsked.isEmpty());
        }
        QVERIFY(StateFixture::readFile(path) == before);
        // A save over this file would have left a .bak beside it, so its absence is a second sign
        // that the command wrote nothing.
        QVERIFY(!QFile::exists(path + QStringLiteral(".bak")));
        QCOMPARE(form.editor().session.path(), path);
        QCOMPARE(money->value(), reloads ? 500 : 123456);
        // Checks the work bytes as well as the box, so that the two cannot disagree. 500 is 0x1F4,
        // stored as F4 01 00, and 123456 is stored as 40 E2 01.
        QCOMPARE(ui.stateBytes().mid(188835, 3),
                 reloads ? StateFixture::byteList({0xF4, 0x01, 0x00}) : StateFixture::byteList({0x40, 0xE2, 0x01}));
        QCOMPARE(form.windowTitle(), reloads ? QStringLiteral("Orvelink Editor v" ORVELINK_VERSION " - state.sgm")
                                             : QStringLiteral("Orvelink Editor v" ORVELINK_VERSION " - state.sgm *"));
    }

    // Without edits there is nothing to lose: the state is read again without a question.
    void revertWithoutEditsAsksNothing()
    {
        UiHarness ui;
        ui.open(StateFixture().putNumber(188835, 3, 500));
        ui.form->LastVersion1->trigger();
        ui.waitForFiles();
        QVERIFY(ui.dialogs->discardChangesAsked.isEmpty());
        QVERIFY(ui.dialogs->saveChangesAsked.isEmpty());
        QCOMPARE(ui.control<QSpinBox>(QStringLiteral("PersoArgentEdit"))->value(), 500);
    }

    // The first save of this run over a state file keeps the file as it was beside it; later
    // saves leave that copy alone. Save As over another existing file keeps that one too.
    void backupKeepsTheStateAsItWas()
    {
        UiHarness ui;
        const QString path = ui.open(StateFixture().putNumber(188835, 3, 500));
        const QByteArray original = StateFixture::readFile(path);
        const QString backup = path + QStringLiteral(".bak");
        // A backup from an earlier run must be replaced by the first save of this one; if it were
        // kept, the first comparison with original would fail.
        StateFixture::writeFile(backup, "an older run's backup");
        auto *money = ui.control<QSpinBox>(QStringLiteral("PersoArgentEdit"));

        typeInto(money, QStringLiteral("1000"));
        ui.form->Enregistrer1->trigger();
        ui.waitForFiles();
        QVERIFY(StateFixture::readFile(backup) == original);
        // The second save uses another value, so the two cases can be told apart: if the backup
        // were made again, it would hold the state with 1000 instead of the original with 500.
        typeInto(money, QStringLiteral("2000"));
        ui.form->Enregistrer1->trigger();
        ui.waitForFiles();
        QVERIFY(StateFixture::readFile(backup) == original);
        // 2000 is 0x7D0, stored as D0 07 00. The backup stays still while the state file itself
        // follows the latest save.
        QCOMPARE(StateFixture::gunzip(StateFixture::readFile(path)).mid(188835, 3),
                 StateFixture::byteList({0xD0, 0x07, 0x00}));

        const QString other = ui.dir.filePath(QStringLiteral("autre.sgm"));
        StateFixture::writeFile(other, "another state");
        ui.dialogs->saveAnswer = other;
        ui.form->EnregistrerSous1->trigger();
        ui.waitForFiles();
        QCOMPARE(StateFixture::readFile(other + QStringLiteral(".bak")), QByteArray("another state"));
        // With nothing in the way of the backup, all three saves must go through without a message
        // or a question.
        QVERIFY(ui.dialogs->messages.isEmpty() && ui.dialogs->questions.isEmpty());
    }

    // A backup that cannot be made never stops a save by itself: the player decides.
    void failingBackupAsks_data()
    {
        QTest::addColumn<bool>("agrees");
        QTest::newRow("yes: saved without a backup") << true;
        QTest::newRow("no: nothing saved") << false;
    }
    void failingBackupAsks()
    {
        QFETCH(bool, agrees);
        UiHarness ui;
        const QString path = ui.open(StateFixture().putNumber(188835, 3, 500));
        const QByteArray original = StateFixture::readFile(path);
        // A folder already has the backup's name, so the copy cannot be written there. The
        // question must name this cause.
        QVERIFY(QDir().mkdir(path + QStringLiteral(".bak")));
        typeInto(ui.control<QSpinBox>(QStringLiteral("PersoArgentEdit")), QStringLiteral("1000"));
        ui.dialogs->questionAnswers = {agrees};
        ui.form->Enregistrer1->trigger();
        ui.waitForFiles();
        QCOMPARE(ui.dialogs->questions,
                 QStringList{
                     QStringLiteral("La copie de secours %1.bak n'a pas pu être faite\u00A0: un dossier porte ce nom."
                                    "\n\nEnregistrer quand même, sans copie de secours\u00A0?")
                         .arg(path)});
        QVERIFY(ui.dialogs->messages.isEmpty());
        // Agreeing writes the new amount: 1000 is 0x3E8, stored as E8 03 00. Declining must leave
        // the file exactly as it was before the save.
        if (agrees)
            QCOMPARE(StateFixture::gunzip(StateFixture::readFile(path)).mid(188835, 3),
                     StateFixture::byteList({0xE8, 0x03, 0x00}));
        else
            QVERIFY(StateFixture::readFile(path) == original);
        // A declined save leaves the session modified, so the player is still asked about the
        // edits on leaving. An agreed one clears the mark even though no backup exists.
        QCOMPARE(ui.form->editor().session.isModified(), !agrees);
    }

    // The real file dialogs: the open one offers states and the game's saves and adds no suffix
    // (a Delta state has no extension); the save one starts on the current file, in its form.
    void fileDialogsOfferEachForm_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("emulator");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("filter"); // one of the filters offered
        QTest::newRow("open") << true << 0 << QString() << QStringLiteral("Sauvegardes du jeu (*.sav *.srm)");
        QTest::newRow("save as, VBA-M") << false << int(statefile::Emulator::VbaM) << QStringLiteral("sgm")
                                        << QStringLiteral("États VBA-M (*.sgm)");
        QTest::newRow("save as, battery save") << false << int(statefile::Emulator::Battery) << QStringLiteral("sav")
                                               << QStringLiteral("Sauvegardes du jeu (*.sav *.srm)");
    }
    void fileDialogsOfferEachForm()
    {
        QFETCH(bool, open);
        QFETCH(int, emulator);
        QFETCH(QString, suffix);
        QFETCH(QString, filter);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("rubis.sgm"));
        // The file has to exist, because canonicalFilePath() below returns an empty string for a
        // missing one.
        StateFixture::writeFile(path, "x");
        Dialogs dialogs;
        QString shownFolder;
        QStringList shownFiles;
        // Starts with a text no dialog would give. The "open" row expects an empty suffix, which
        // an empty starting value would match even if no file dialog had come up.
        QString shownSuffix = QStringLiteral("(none shown)");
        QStringList shownFilters;
        // Whatever comes up is closed, so a failing check cannot leave the test waiting.
        QTimer closer;
        closer.setInterval(20);
        // The dialog call blocks, but timers still fire in its event loop, so this runs while the
        // dialog is up. The settings are copied before reject(), which ends the dialog and makes
        // the blocked call return.
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!modal)
                return;
            if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                shownFolder = dialog->directory().absolutePath();
                shownFiles = dialog->selectedFiles();
                shownSuffix = dialog->defaultSuffix();
                shownFilters = dialog->nameFilters();
            }
            modal->reject();
        });
        closer.start();
        if (open) {
            QCOMPARE(dialogs.openStateFile(), QString());
        } else {
            QCOMPARE(dialogs.saveStateFile(path, statefile::Emulator(emulator)), QString());
            // Canonical paths are compared because the temporary folder may be reached through a
            // symbolic link, and the same folder would then have two spellings.
            QCOMPARE(shownFolder, QFileInfo(dir.path()).canonicalFilePath());
            QCOMPARE(shownFiles, QStringList{QFileInfo(path).canonicalFilePath()});
        }
        QCOMPARE(shownSuffix, suffix);
        QVERIFY2(shownFilters.contains(filter), qPrintable(shownFilters.join(QStringLiteral(" | "))));
    }

    void statusBarShortensLongPaths()
    {
        UiHarness ui;
        TForm1 &form = *ui.form;
        form.findChild<orvelink::StatusLine *>()->showPath(QStringLiteral("/home/joueur/ruby.sgm"));
        QCOMPARE(form.StatusBar1->text(), QStringLiteral("/home/joueur/ruby.sgm"));

        QString longPath = QStringLiteral("/home/joueur");
        // The thirty folders bring the path to 317 characters, too many for the bar, so it must be
        // shortened.
        for (int i = 0; i < 30; ++i)
            longPath += QStringLiteral("/dossier%1").arg(i);
        longPath += QStringLiteral("/Saves/ruby.sgm");
        form.findChild<orvelink::StatusLine *>()->showPath(longPath);
        const QString shown = form.StatusBar1->text();
        QVERIFY2(shown.startsWith(QStringLiteral("/.../")), qPrintable(shown));
        QVERIFY(shown.endsWith(QStringLiteral("/Saves/ruby.sgm")));
        // mid(4) drops the leading "/..." and keeps the slash after it. As the rest must be an
        // exact ending of the long path and begins with a slash, the cut falls between two folder
        // names, never inside one.
        QVERIFY(longPath.endsWith(shown.mid(4)));
        QVERIFY(QFontMetrics(form.StatusBar1->font()).horizontalAdvance(shown.mid(4)) <= form.width() - 10);
    }

    // Two windows share one data folder here. The second must notice this, say so and hide, and
    // its end must not remove the first one's work file, which holds unsaved edits.
    void closingDeletesTheWorkFileAndASecondCopyLeavesItAlone()
    {
        UiHarness ui;
        ui.open(StateFixture());
        // The edit and the flush put a work file on disk, so the later checks have something that
        // could be wrongly deleted.
        typeInto(ui.control<QSpinBox>(QStringLiteral("PersoArgentEdit")), QStringLiteral("12"));
        ui.form->editor().session.flushWorkFile();
        QVERIFY(QFile::exists(ui.workPath()));

        auto secondContext = std::make_unique<orvelink::EditorContext>(ui.dir.path());
        auto second = std::make_unique<TForm1>(*secondContext);
        auto fake = std::make_unique<FakeDialogs>();
        // The form takes over the fake, so this plain pointer is only valid while second exists;
        // it is not used after the reset below.
        FakeDialogs *secondDialogs = fake.get();
        second->setDialogs(std::move(fake));
        second->show();
        // The message may come only after show() has returned, so both it and the hiding are
        // waited for. The fake has to be in place before show(), or a real box would open.
        QTRY_COMPARE(secondDialogs->messages.size(), 1);
        QVERIFY(secondDialogs->lastText().startsWith(QStringLiteral("Orvelink Editor est déjà ouvert.")));
        QTRY_VERIFY(!second->isVisible());
        QVERIFY(!second->Ouvrir1->isEnabled());
        // Destroys the second window while the context it refers to is still there. The file check
        // after it covers what the window does when it ends.
        second.reset();
        QVERIFY(QFile::exists(ui.workPath()));

        ui.form->close();
        QVERIFY(!QFile::exists(ui.workPath()));
    }
};

// QTEST_MAIN supplies main(), creates the application and runs the private slots as tests, each
// with its _data slot first. The .moc include after it is needed because the Q_OBJECT class is
// defined in a .cpp file.
QTEST_MAIN(MainWindowUiTest)
#include "MainWindowUiTest.moc"

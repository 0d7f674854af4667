// Undo and redo through the real window, one row per kind of edit; the journal giving a killed
// editor's edits back; a window that builds only the page in front.
#include "support/StateOffsets.h"
#include "support/UiHarness.h"
#include "ui/binding/Controls.h"
#include "ui/help/ContextHelp.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include <cstdio>
#include <functional>

using namespace orvelink;

namespace {

constexpr qint64 kMoney = offsets::kMoney;

using Edit = std::function<void(UiHarness &)>;

template <typename T> T *named(UiHarness &ui, const char *name)
{
    return ui.control<T>(QString::fromLatin1(name));
}

// The child process of the crash test: the editor's window on the given work folder opens the
// state, takes an edit, says so once the journal had time to be written, and waits to be killed.
int runCrashingEditor(int argc, char *argv[])
{
    QApplication app(argc, argv);
    orvelink::EditorContext formContext(QString::fromLocal8Bit(argv[2]));
    TForm1 form(formContext);
    form.setDialogs(std::make_unique<FakeDialogs>());
    form.FileOpen1Accept(QString::fromLocal8Bit(argv[3]));
    waitForFiles(form);
    form.Tabs->buildAll();
    typeInto(form.findChild<QSpinBox *>(QStringLiteral("PersoArgentEdit")), QStringLiteral("4321"));
    QTest::qWait(1500); // well past the journal's delay, well under two seconds
    std::printf("edited\n");
    std::fflush(stdout);
    QTest::qWait(60000);
    return 1;
}

// What every named control of every page shows: its value and whether it takes edits.
QMap<QString, QString> shownByTheWindow(UiHarness &ui)
{
    QMap<QString, QString> shown;
    ui.form->Tabs->buildAll();
    for (QWidget *w : ui.form->Tabs->findChildren<QWidget *>()) {
        const QString name = w->objectName();
        // The decoration to put on the selected lines is the player's choice, not the state's.
        if (name.isEmpty() || name.startsWith(QStringLiteral("qt_")) || name == QStringLiteral("DecosEdit"))
            continue;
        QString value;
        if (auto *spin = qobject_cast<QSpinBox *>(w))
            value = spin->text();
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            value = combo->currentText();
        else if (auto *check = qobject_cast<QCheckBox *>(w))
            value = check->isChecked() ? QStringLiteral("ticked") : QStringLiteral("clear");
        else if (auto *line = qobject_cast<QLineEdit *>(w))
            value = line->text();
        else if (auto *label = qobject_cast<QLabel *>(w))
            value = label->text();
        else if (auto *list = qobject_cast<QListWidget *>(w)) {
            for (int i = 0; i < list->count(); ++i)
                value += list->item(i)->text() + QLatin1Char('|');
        } else
            continue;
        shown.insert(name, value + (w->isEnabled() ? QString() : QStringLiteral(" (greyed)")));
    }
    return shown;
}

// The controls that show something else in the two.
QString differences(const QMap<QString, QString> &expected, const QMap<QString, QString> &actual)
{
    QStringList lines;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (actual.value(it.key()) != it.value())
            lines.append(
                QStringLiteral("%1: shows \"%2\", not \"%3\"").arg(it.key(), actual.value(it.key()), it.value()));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

Q_DECLARE_METATYPE(Edit)

class UndoUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each kind of edit is one step: undone, the state is as it was, every control shows it again
    // and the file is unmarked; redone, as the edit left it; the menu and the status line name
    // what it undoes.
    void everyEditUndoesAndRedoes_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("name");
        QTest::newRow("typed value, key after key")
            << Edit([](UiHarness &ui) { typeInto(named<QSpinBox>(ui, "PersoArgentEdit"), QStringLiteral("123456")); })
            << "Argent";
        QTest::newRow("list choice") << Edit([](UiHarness &ui) {
            chooseEntry(named<QComboBox>(ui, "PersoTypeEdit"), 1);
        }) << "sexe du dresseur";
        QTest::newRow("tick") << Edit([](UiHarness &ui) { named<QCheckBox>(ui, "Badge3chk")->click(); }) << "Badge 3";
        QTest::newRow("name") << Edit([](UiHarness &ui) {
            ui.dialogs->textAnswers = {QStringLiteral("SACHA")};
            named<QPushButton>(ui, "PersoNomBtn")->click();
        }) << "nom du dresseur";
        QTest::newRow("bag row") << Edit([](UiHarness &ui) {
            auto *row = named<QComboBox>(ui, "ItemsEdit01");
            ui.form->Tabs->setCurrentIndex(1);
            row->setFocus();
            chooseEntry(row, 5);
        }) << "objet du sac";
        QTest::newRow("bag quantity") << Edit([](UiHarness &ui) {
            ui.form->Tabs->setCurrentIndex(1);
            typeInto(named<QSpinBox>(ui, "ItemsNum01"), QStringLiteral("7"));
        }) << "quantité d'objets";
        QTest::newRow("decorations") << Edit([](UiHarness &ui) {
            ui.form->Tabs->setCurrentIndex(6);
            auto *lines = named<QListWidget>(ui, "DecosGame");
            lines->item(2)->setSelected(true);
            auto *decoration = named<QComboBox>(ui, "DecosEdit");
            decoration->setFocus();
            chooseEntry(decoration, 3);
        }) << "décorations";
        QTest::newRow("defeated trainers") << Edit([](UiHarness &ui) {
            ui.form->Tabs->setCurrentIndex(7);
            named<QListWidget>(ui, "DrsDispos")->item(4)->setSelected(true);
            auto *add = named<QPushButton>(ui, "DrsAdd");
            add->setFocus();
            add->click();
        }) << "dresseurs battus";
        QTest::newRow("species with what it recomputes") << Edit([](UiHarness &ui) {
            auto *species = named<QComboBox>(ui, "PokemonGenreEdit");
            ui.form->Tabs->setCurrentIndex(2);
            species->setFocus();
            chooseEntry(species, 25);
        }) << "espèce";
        QTest::newRow("Pokémon record value")
            << Edit([](UiHarness &ui) { typeInto(named<QSpinBox>(ui, "PokemonEffVit"), QStringLiteral("200")); })
            << "EV de Vitesse";
        QTest::newRow("Pokédex list move") << Edit([](UiHarness &ui) {
            ui.form->Tabs->setCurrentIndex(3);
            auto *all = named<QListWidget>(ui, "DexDispos");
            all->setCurrentRow(3);
            all->item(3)->setSelected(true);
            auto *add = named<QPushButton>(ui, "DexVusAdd");
            add->setFocus();
            add->click();
        }) << "Pokémon vus";
        QTest::newRow(".pk3 import") << Edit([](UiHarness &ui) {
            const QString path = ui.dir.filePath(QStringLiteral("in.pk3"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(StateFixture::handMadePk3()) == 80);
            file.close();
            ui.dialogs->pk3OpenAnswer = path;
            ui.form->Tabs->setCurrentIndex(2);
            named<QPushButton>(ui, "PokemonImportBtn")->click();
        }) << "import de Pokémon";
        QTest::newRow("Feebas identifier")
            << Edit([](UiHarness &ui) { typeInto(named<QSpinBox>(ui, "BarpauID"), QStringLiteral("77")); })
            << "identifiant de l'emplacement de Barpau";
    }
    void everyEditUndoesAndRedoes()
    {
        QFETCH(Edit, edit);
        QFETCH(QString, name);
        UiHarness ui;
        // Money, and five Potions in the first pocket.
        ui.open(StateFixture()
                    .putNumber(kMoney, 3, 500)
                    .putNumber(offsets::kItemsRow1, 2, 13)
                    .putNumber(offsets::kItemsRow1 + 2, 2, 5));
        TForm1 &form = *ui.form;
        // Shown and active, as the player has it: a click gives the control the focus.
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const QString unmarked = form.windowTitle();
        QVERIFY(!form.Annuler1->isEnabled());
        const QByteArray before = ui.stateBytes();
        const QMap<QString, QString> shownBefore = shownByTheWindow(ui);
        edit(ui);
        const QByteArray after = ui.stateBytes();
        const QMap<QString, QString> shownAfter = shownByTheWindow(ui);
        QVERIFY(after != before);
        QVERIFY(form.windowTitle().endsWith(QStringLiteral(" *")));
        QCOMPARE(form.Annuler1->text(), QStringLiteral("&Annuler\u00A0: ") + name);

        form.Annuler1->trigger();
        QCOMPARE(ui.stateBytes(), before);
        const QString undone = differences(shownBefore, shownByTheWindow(ui));
        QVERIFY2(undone.isEmpty(), qPrintable(undone));
        QCOMPARE(form.windowTitle(), unmarked);
        QVERIFY(!form.Annuler1->isEnabled());
        QCOMPARE(form.Retablir1->text(), QStringLiteral("&Rétablir\u00A0: ") + name);
        QCOMPARE(form.StatusBar1->text(), QStringLiteral("Annulé\u00A0: ") + name);

        form.Retablir1->trigger();
        QCOMPARE(ui.stateBytes(), after);
        const QString redone = differences(shownAfter, shownByTheWindow(ui));
        QVERIFY2(redone.isEmpty(), qPrintable(redone));
        QCOMPARE(form.StatusBar1->text(), QStringLiteral("Rétabli\u00A0: ") + name);
        QVERIFY(form.windowTitle().endsWith(QStringLiteral(" *")));
        QVERIFY(!form.Retablir1->isEnabled());
        QVERIFY2(ui.dialogs->messages.isEmpty(), qPrintable(ui.dialogs->lastText()));
    }

    // A number typed key after key, as a player types it (each key in its own turn of the event
    // loop), is one step until the box is left; the level, which gives the experience, is
    // stored once, when the number is complete.
    void typedNumberIsOneStep_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("held"); // nothing stored before the box is left
        QTest::addColumn<QString>("name");
        QTest::newRow("money") << 0 << "PersoArgentEdit" << false << "Argent";
        QTest::newRow("bag quantity") << 1 << "ItemsNum01" << false << "quantité d'objets";
        QTest::newRow("level") << 2 << "PokemonLevelEdit" << true << "niveau";
    }
    void typedNumberIsOneStep()
    {
        QFETCH(int, page);
        QFETCH(QString, box);
        QFETCH(bool, held);
        QFETCH(QString, name);
        UiHarness ui;
        ui.open(StateFixture().putNumber(offsets::kItemsRow1, 2, 13).putNumber(offsets::kItemsRow1 + 2, 2, 5));
        TForm1 &form = *ui.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // A level 10 Pokémon in the party.
        const QString path = ui.dir.filePath(QStringLiteral("in.pk3"));
        StateFixture::writeFile(path, StateFixture::handMadePk3());
        ui.dialogs->pk3OpenAnswer = path;
        form.Tabs->setCurrentIndex(2);
        ui.control<QPushButton>(QStringLiteral("PokemonImportBtn"))->click();
        QTest::qWait(10);

        form.Tabs->setCurrentIndex(page);
        auto *spin = ui.control<QSpinBox>(box);
        spin->setFocus();
        QTRY_VERIFY(spin->hasFocus());
        const QByteArray before = ui.stateBytes();
        spin->selectAll();
        for (const char key : {'1', '2'}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QTest::qWait(20);
            if (held)
                QVERIFY2(ui.stateBytes() == before, "stored before the number was complete");
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(ui.stateBytes() != before);
        QCOMPARE(spin->value(), 12);
        QCOMPARE(form.Annuler1->text(), QStringLiteral("&Annuler\u00A0: ") + name);
        form.Annuler1->trigger();
        QVERIFY2(ui.stateBytes() == before, "one undo does not undo the whole number");
        QVERIFY(spin->value() != 12);
    }

    // Undo shows the page and the control the edit was made with; opening clears the history.
    void undoShowsTheEditAndOpeningForgetsIt()
    {
        UiHarness ui;
        const QString path = ui.open(StateFixture());
        TForm1 &form = *ui.form;
        auto *money = named<QSpinBox>(ui, "PersoArgentEdit");
        typeInto(money, QStringLiteral("42"));
        form.Tabs->setCurrentIndex(4);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.Annuler1->trigger();
        QCOMPARE(form.Tabs->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(money));
        QCOMPARE(money->value(), 0);

        form.Retablir1->trigger();
        ui.dialogs->saveChangesAnswers = {Dialogs::SaveChanges::Discard};
        ui.dialogs->openAnswer = path;
        form.Ouvrir1->trigger();
        ui.waitForFiles();
        QVERIFY(!form.Annuler1->isEnabled());
        QVERIFY(!form.Retablir1->isEnabled());
    }

    // The editor killed after an edit: started again on its work folder, it offers the edit back
    // and shows it, marked unsaved, with the state file untouched.
    void aKilledEditorsEditsComeBack()
    {
        QTemporaryDir dir;
        const QString work = dir.filePath(QStringLiteral("work"));
        const QString state = StateFixture().writeStateFile(dir.path(), "ruby.sgm");
        const QByteArray file = StateFixture::readFile(state);
        QProcess editor;
        editor.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--crashing-editor"), work, state});
        QVERIFY(editor.waitForStarted());
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += editor.readAllStandardOutput()).contains("edited"), 30000);
        editor.kill(); // SIGKILL: nothing of the editor's own runs any more
        QVERIFY(editor.waitForFinished());

        orvelink::EditorContext formContext(work);

        TForm1 form(formContext);
        auto fake = std::make_unique<FakeDialogs>();
        FakeDialogs *dialogs = fake.get();
        fake->recoverAnswers = {true};
        form.setDialogs(std::move(fake));
        form.show();
        QTRY_VERIFY(form.editor().session.isOpen());
        QCOMPARE(dialogs->recoverAsked, QStringList{QStringLiteral("ruby.sgm")});
        QCOMPARE(form.editor().session.path(), state);
        form.Tabs->buildAll();
        QCOMPARE(form.findChild<QSpinBox *>(QStringLiteral("PersoArgentEdit"))->value(), 4321);
        QVERIFY(form.windowTitle().endsWith(QStringLiteral(" *")));
        QCOMPARE(StateFixture::readFile(state), file);
        QVERIFY2(dialogs->messages.isEmpty(), qPrintable(dialogs->lastText()));
    }

    // Only the page in front is built at start; another is built when first shown, with the open
    // state, the enabled state and the help numbers a page built at start has.
    void pagesAreBuiltWhenFirstShown()
    {
        QTemporaryDir dir;
        orvelink::EditorContext lazyContext(dir.path());
        TForm1 lazy(lazyContext);
        lazy.setDialogs(std::make_unique<FakeDialogs>());
        for (int index = 0; index < lazy.Tabs->count(); ++index)
            QCOMPARE(lazy.Tabs->isBuilt(index), index == lazy.Tabs->currentIndex());
        UiHarness eager;
        eager.open(StateFixture().putNumber(kMoney, 3, 654321));
        lazy.FileOpen1Accept(eager.form->editor().session.path());
        waitForFiles(lazy);
        for (int index = 0; index < lazy.Tabs->count(); ++index) {
            lazy.Tabs->setCurrentIndex(index);
            QVERIFY(lazy.Tabs->isBuilt(index));
            for (QWidget *control : lazy.Tabs->widget(index)->findChildren<QWidget *>()) {
                if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_")))
                    continue;
                auto *twin = eager.form->findChild<QWidget *>(control->objectName());
                QVERIFY2(twin, qPrintable(control->objectName()));
                QCOMPARE(orvelink::helpNumberOf(control), orvelink::helpNumberOf(twin));
                if (ContextHelp::isControl(control))
                    QVERIFY2(orvelink::helpNumberOf(control) > 0, qPrintable(control->objectName()));
                QCOMPARE(control->isEnabled(), twin->isEnabled());
                if (auto *spin = qobject_cast<QSpinBox *>(control))
                    QCOMPARE(spin->value(), static_cast<QSpinBox *>(twin)->value());
            }
        }
        QCOMPARE(lazy.findChild<QSpinBox *>(QStringLiteral("PersoArgentEdit"))->value(), 654321);
    }
};

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], "--crashing-editor") == 0)
        return runCrashingEditor(argc, argv);
    QApplication app(argc, argv);
    UndoUiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "UndoUiTest.moc"

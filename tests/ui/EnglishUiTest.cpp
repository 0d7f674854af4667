#include "core/data/Language.h"
#include "core/data/Vocabulary.h"
#include "core/pokemon/PcStorage.h"
#include "support/TranslationFile.h"
#include "support/UiHarness.h"
#include "ui/commands/Dialogs.h"
#include "ui/commands/LanguageChoice.h"
#include "ui/pages/PcBoxesPage.h"
#include "ui/pages/PokemonPage.h"
#include "ui/widgets/PageBook.h"
#include "ui/windows/TCredits.h"
#include "ui/windows/TForm2.h"
#include "ui/windows/TPantheon.h"
#include "ui/windows/TPkWiz.h"
#include "ui/windows/TSpRibbons.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>

#include <algorithm>

using namespace orvelink;

namespace {

// A text as it is compared: without the accelerators' "&" and the spaces around.
QString plain(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    if (Qt::mightBeRichText(text)) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    return text.trimmed();
}

// The French source texts that the English translation changes, read from the .ts file.
QSet<QString> translatedFrenchSources()
{
    QString error;
    QSet<QString> sources;
    for (const TranslationMessage &message : readTranslationFile(QStringLiteral(ORVELINK_ENGLISH_TS), &error)) {
        const QString source = plain(message.source);
        if (source.size() > 1 && plain(message.translation) != source)
            sources.insert(source);
    }
    return sources;
}

// The game's names in French that the English games spell otherwise.
QSet<QString> frenchOnlyGameNames()
{
    const auto names = [] {
        QStringList all = vocab::speciesList() + vocab::itemListSorted() + vocab::moveListSorted() +
                          vocab::trainerListSorted() + vocab::natures() + vocab::balls() + vocab::metLocations() +
                          vocab::decorations() + vocab::ribbonRanks() + vocab::ribbonCategories() + vocab::pockets();
        for (int n = 0; n <= 386; ++n)
            all.append(vocab::speciesName(n));
        for (int a = 0; a < vocab::kAbilityCount; ++a)
            all.append(vocab::abilityName(a));
        return QSet<QString>(all.cbegin(), all.cend());
    };
    language::setCurrent(language::Language::French);
    QSet<QString> french = names();
    language::setCurrent(language::Language::English);
    french.subtract(names());
    french.remove(QString());
    return french;
}

// Words only a French sentence has, and the French letters no English text of ours holds ("é"
// alone is not one: "Pokémon" and "Poké Ball" are English too).
bool looksFrench(const QString &text)
{
    static const QRegularExpression words(
        QStringLiteral("\\b(le|la|les|des|du|une|et|est|vous|votre|vos|pour|avec|dans|sur|aucun|aucune|"
                       "cette|ce|ces|qui|que|pas|ne|sont|être|été|fichier|boîte|équipe|modifications?)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression letters(QStringLiteral("[àâçèêëîïôùûœÀÂÇÈÊÎÔÙÛŒ]|\u00A0[:;!?]"));
    QString withoutPoke = text;
    withoutPoke.remove(QRegularExpression(QStringLiteral("[Pp][Oo][Kk][éÉ]")));
    return words.match(text).hasMatch() || letters.match(text).hasMatch() || withoutPoke.contains(QChar(0xE9));
}

// Every text a player reads in window and its children: captions, titles, list entries, tips.
// What the player typed or the file holds (the contents of name boxes and number boxes) is theirs.
QStringList shownTexts(QWidget *window)
{
    QStringList texts{window->windowTitle(), window->toolTip()};
    const auto actionTexts = [&texts](const QList<QAction *> &actions, const auto &self) -> void {
        for (QAction *action : actions) {
            texts << action->text() << action->toolTip() << action->statusTip();
            if (action->menu())
                self(action->menu()->actions(), self);
        }
    };
    actionTexts(window->actions(), actionTexts);
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->isWindow() && widget != window && !widget->isVisible())
            continue;
        texts << widget->toolTip() << widget->statusTip() << widget->whatsThis();
        actionTexts(widget->actions(), actionTexts);
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            texts << group->title();
        else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i) << tabs->tabToolTip(i);
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        } else if (auto *list = qobject_cast<QListWidget *>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text() << list->item(i)->toolTip();
        } else if (auto *table = qobject_cast<QTableWidget *>(widget)) {
            for (int c = 0; c < table->columnCount(); ++c)
                if (table->horizontalHeaderItem(c))
                    texts << table->horizontalHeaderItem(c)->text();
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (table->item(r, c))
                        texts << table->item(r, c)->text();
        }
    }
    return texts;
}

} // namespace

class EnglishUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyWindowSpeaksEnglish();
    void switchingAppliesAtOnce();
    void switchingWithNoFileOpen();
    void theHintComesOnceOnAnotherSystem();

private:
    // The texts of texts that are still French, each with where it was found.
    void collectFrench(const QString &where, const QStringList &texts);

    QSet<QString> m_frenchSources;
    QSet<QString> m_frenchNames;
    // The fixture's box names (the player's own data) and the language menu, which names each
    // language in itself.
    QSet<QString> m_allowed;
    QMap<QString, QString> m_french; // text, where it was first found
};

void EnglishUiTest::initTestCase()
{
    m_frenchSources = translatedFrenchSources();
    QVERIFY2(m_frenchSources.size() > 100, "the English translation file could not be read");
    m_frenchNames = frenchOnlyGameNames();
    languagechoice::install(*qApp, language::Language::English);
    QCOMPARE(QCoreApplication::translate("Controls", "modification"), QStringLiteral("edit"));
    for (int box = 1; box <= 14; ++box)
        m_allowed.insert(QStringLiteral("BOÎTE %1").arg(box));
    m_allowed << QStringLiteral("Langue / Language") << QStringLiteral("Français");
}

void EnglishUiTest::collectFrench(const QString &where, const QStringList &texts)
{
    for (const QString &shown : texts) {
        const QString text = plain(shown);
        if (text.isEmpty() || m_allowed.contains(text) || m_french.contains(text))
            continue;
        if (m_frenchSources.contains(text) || m_frenchNames.contains(text) || looksFrench(text))
            m_french.insert(text, where);
    }
}

// The main window, each page with a state open, the side windows and the real dialogs: no text
// a player reads is left in French.
void EnglishUiTest::everyWindowSpeaksEnglish()
{
    UiHarness ui;
    ui.open(StateFixture());
    TForm1 &form = *ui.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (int page = 0; page < form.Tabs->count(); ++page) {
        form.Tabs->setCurrentIndex(page);
        collectFrench(QStringLiteral("page %1").arg(form.Tabs->tabText(page)), shownTexts(form.Tabs->widget(page)));
    }
    collectFrench(QStringLiteral("main window"), shownTexts(&form));

    const QList<QWidget *> sideWindows{form.pkWiz(), form.about(), form.credits(), form.spRibbons(), form.pantheon()};
    for (QWidget *window : sideWindows) {
        window->show();
        collectFrench(window->objectName(), shownTexts(window));
        window->close();
    }

    // The real dialogs, each read while it is up, then closed.
    Dialogs real;
    real.setParentWidget(&form);
    const auto readDialog = [this](const QString &name, const std::function<void()> &ask) {
        const ModalAnswer reader([this, name](QWidget *window) {
            collectFrench(name, shownTexts(window));
            if (auto *dialog = qobject_cast<QDialog *>(window))
                dialog->reject();
            else
                window->close();
        });
        ask();
        QVERIFY2(reader.problem().isEmpty(), qPrintable(name + QLatin1String(": ") + reader.problem()));
    };
    readDialog(QStringLiteral("save question"), [&] { real.askSaveChanges(QStringLiteral("ruby.sgm")); });
    readDialog(QStringLiteral("discard question"), [&] { real.askDiscardChanges(QStringLiteral("ruby.sgm")); });
    readDialog(QStringLiteral("recovery question"), [&] { real.askRecover(QStringLiteral("ruby.sgm")); });
    readDialog(QStringLiteral("yes/no question"), [&] { real.ask(Dialogs::Kind::Warning, QStringLiteral("?")); });
    readDialog(QStringLiteral("error box"), [&] { real.message(Dialogs::Kind::Error, QStringLiteral("x")); });
    readDialog(QStringLiteral("text input"), [&] { real.getText(QStringLiteral("x"), QStringLiteral("y"), {}); });
    readDialog(QStringLiteral("open dialog"), [&] { real.openStateFile(); });
    readDialog(QStringLiteral("save dialog"),
               [&] { real.saveStateFile(QStringLiteral("/tmp/ruby.sgm"), statefile::Emulator::VbaM); });
    readDialog(QStringLiteral(".pk3 dialog"), [&] { real.openPk3File(); });

    QStringList found;
    for (auto it = m_french.cbegin(); it != m_french.cend(); ++it)
        found.append(QStringLiteral("%1: \"%2\"").arg(it.value(), it.key()));
    QVERIFY2(found.isEmpty(), qPrintable(QLatin1String("French left in English:\n") + found.join(QLatin1Char('\n'))));
}

// Choosing a language applies at once, to the window as the player left it: the captions, the
// pages and the side window open speak it, what each page showed by the player's choice is shown
// again, and nothing of the state or of its edits changes. The choice is kept in the settings.
void EnglishUiTest::switchingAppliesAtOnce()
{
    languagechoice::install(*qApp, language::Language::French);
    UiHarness ui;
    ui.open(StateFixture());
    TForm1 &form = *ui.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.Francais1->isChecked());
    form.Tabs->buildAll();

    // An edit to undo, then what the player looks at: a pocket, a box, a box's Pokémon, rows
    // picked in lists (the trainers' one sorted as each language sorts their names).
    typeInto(ui.control<QSpinBox>(QStringLiteral("PersoArgentEdit")), QStringLiteral("4321"));
    QTRY_VERIFY(form.Annuler1->isEnabled());
    chooseEntry(ui.control<QComboBox>(QStringLiteral("ItemsMenuEdit")), 2);
    chooseEntry(ui.control<QComboBox>(QStringLiteral("PcBoxEdit")), 5);
    form.Pokemon->showPlace(storage::Place::inBox(3, 2));
    auto *dexList = ui.control<QListWidget>(QStringLiteral("DexDispos"));
    dexList->item(10)->setSelected(true);
    dexList->item(250)->setSelected(true);
    constexpr int kTrainer = 100;
    selectEntries(ui.control<QListWidget>(QStringLiteral("DrsDispos")), {vocab::trainerName(kTrainer)});
    form.Tabs->setCurrentIndex(4);
    form.Apropos1->trigger();
    const QByteArray state = ui.stateBytes();
    const QString undoName = ui.context->session.history().undoName();

    const auto expectView = [&] {
        QCOMPARE(form.Tabs->currentIndex(), 4);
        QCOMPARE(ui.control<QComboBox>(QStringLiteral("ItemsMenuEdit"))->currentIndex(), 2);
        QCOMPARE(form.Boxes->box(), 5);
        QCOMPARE(form.Pokemon->view().value(QStringLiteral("box")).toInt(), 3);
        QCOMPARE(form.Pokemon->view().value(QStringLiteral("slot")).toInt(), 2);
        QList<int> rows;
        for (const QListWidgetItem *item : ui.control<QListWidget>(QStringLiteral("DexDispos"))->selectedItems())
            rows.append(ui.control<QListWidget>(QStringLiteral("DexDispos"))->row(item));
        std::sort(rows.begin(), rows.end());
        QCOMPARE(rows, (QList<int>{10, 250}));
        const QList<QListWidgetItem *> trainers = ui.control<QListWidget>(QStringLiteral("DrsDispos"))->selectedItems();
        QCOMPARE(trainers.size(), 1);
        QCOMPARE(trainers.first()->text(), vocab::trainerName(kTrainer));
        QVERIFY(form.about()->isVisible());
        // Not a byte of the state, nor a step of its history, changed.
        QCOMPARE(ui.stateBytes(), state);
        QCOMPARE(ui.context->session.history().undoName(), undoName);
        QVERIFY(!ui.context->session.history().canRedo());
    };

    form.English1->trigger();
    QTRY_COMPARE(form.Tabs->tabText(1), QStringLiteral("Items"));
    QCOMPARE(language::current(), language::Language::English);
    QCOMPARE(languagechoice::saved(), language::Language::English);
    QVERIFY(form.English1->isChecked());
    QCOMPARE(form.Fichier1->title(), QStringLiteral("&File"));
    QCOMPARE(form.StatusBar1->text(), QStringLiteral("Language: English"));
    // Qt's own dialogs speak English too: its French translation is gone.
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Folder"), QStringLiteral("Folder"));
    expectView();
    m_french.clear();
    form.Tabs->buildAll();
    for (int page = 0; page < form.Tabs->count(); ++page)
        collectFrench(QStringLiteral("page %1").arg(form.Tabs->tabText(page)), shownTexts(form.Tabs->widget(page)));
    collectFrench(QStringLiteral("main window"), shownTexts(&form));
    collectFrench(QStringLiteral("about window"), shownTexts(form.about()));
    QVERIFY2(m_french.isEmpty(), qPrintable(QStringList(m_french.keys()).join(QLatin1Char('\n'))));

    // The edit made in French is still undone and done again.
    form.Annuler1->trigger();
    QVERIFY(ui.stateBytes() != state);
    form.Retablir1->trigger();
    QCOMPARE(ui.stateBytes(), state);
    form.Tabs->setCurrentIndex(4); // the undo showed the edit's page

    form.Francais1->trigger();
    QTRY_COMPARE(form.Tabs->tabText(1), QStringLiteral("Inventaire"));
    QCOMPARE(languagechoice::saved(), language::Language::French);
    QCOMPARE(form.Fichier1->title(), QStringLiteral("&Fichier"));
    QCOMPARE(form.StatusBar1->text(), QStringLiteral("Langue\u00A0: Français"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Folder"), QStringLiteral("Dossier"));
    expectView();
    languagechoice::install(*qApp, language::Language::English);
}

// Before any file is open, a switch keeps the window as it was: nothing to edit, nothing to save.
void EnglishUiTest::switchingWithNoFileOpen()
{
    languagechoice::install(*qApp, language::Language::French);
    UiHarness ui;
    TForm1 &form = *ui.form;
    form.English1->trigger();
    QTRY_COMPARE(form.Tabs->tabText(1), QStringLiteral("Items"));
    QCOMPARE(form.Tabs->currentIndex(), 2);
    QVERIFY(!form.Enregistrer1->isEnabled());
    QVERIFY(!ui.control<QWidget>(QStringLiteral("PokemonGenreEdit"))->isEnabled());
    QVERIFY(!ui.context->session.isOpen());
}

// This test runs on a German system (its environment says so): the first window says once, in
// English, where the language is chosen, and never once a language was chosen.
void EnglishUiTest::theHintComesOnceOnAnotherSystem()
{
    QCOMPARE(QLocale::system().language(), QLocale::German);
    UiHarness ui; // with settings of its own, as at a first start
    QVERIFY2(ui.form->StatusBar1->text().contains(QStringLiteral("Langue / Language")),
             qPrintable(ui.form->StatusBar1->text()));
    QVERIFY(!languagechoice::firstStartHintDue());
    languagechoice::save(language::Language::French);
    QSettings().remove(QStringLiteral("languageHintShown"));
    QVERIFY(!languagechoice::firstStartHintDue());
}

QTEST_MAIN(EnglishUiTest)
#include "EnglishUiTest.moc"

#include "ui/TForm1.h"

#include "ui/binding/Binder.h"
#include "ui/binding/Controls.h"
#include "ui/binding/Page.h"
#include "ui/commands/FileCommands.h"
#include "ui/commands/LanguageChoice.h"
#include "ui/commands/UndoCommands.h"
#include "ui/help/ContextHelp.h"
#include "ui/pages/BagPage.h"
#include "ui/pages/DaycarePage.h"
#include "ui/pages/Extras2Page.h"
#include "ui/pages/ExtrasPage.h"
#include "ui/pages/FeebasPage.h"
#include "ui/pages/PcBoxesPage.h"
#include "ui/pages/PokeblocksPage.h"
#include "ui/pages/PokedexPage.h"
#include "ui/pages/PokemonPage.h"
#include "ui/pages/TrainerPage.h"
#include "ui/pages/TrainersPage.h"
#include "ui/widgets/PageBook.h"
#include "ui/widgets/RecentFilesMenu.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/widgets/StatusLine.h"
#include "ui/widgets/WindowPlace.h"
#include "ui/windows/TCredits.h"
#include "ui/windows/TForm2.h"
#include "ui/windows/TPantheon.h"
#include "ui/windows/TPkWiz.h"
#include "ui/windows/TPreview.h"
#include "ui/windows/TSpRibbons.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>

#include <functional>
#include <type_traits>

namespace orvelink {

TForm1::TForm1(EditorContext &context, QWidget *parent)
    : QMainWindow(parent), m_session(context.session), m_editor(context.editor), m_language(language::current())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    m_editor.dialogs->setParentWidget(this);

    connect(&m_session, &Session::modifiedChanged, this, &TForm1::updateTitle);
    connect(&m_session, &Session::pathChanged, this, &TForm1::updateTitle);
    // The journal failing stops nobody: the status bar says it, editing goes on.
    connect(&m_session, &Session::workFileFailed, this, [this](const QString &message) {
        if (m_status)
            m_status->showWarning(message);
    });

    QFont smallFont = font();
    smallFont.setPointSizeF(8.0);
    setFont(smallFont);

    buildMenu();
    buildPages();
    updateLeastSize();
    m_undo = new UndoCommands(m_session.history(), Annuler1, Retablir1, Tabs);

    m_status = new StatusLine(this);
    StatusBar1 = m_status->label();
    connect(m_undo, &UndoCommands::done, m_status, &StatusLine::showNotice);
    m_files = new FileCommands(m_editor, this, m_status, m_recentFiles);
    connect(m_files, &FileCommands::opened, this, &TForm1::showOpenedState);
    connect(m_files, &FileCommands::busy, this, [this](bool busy) {
        Ouvrir1->setEnabled(!busy && m_session.ownsWorkFile());
        setSaveCommandsEnabled(!busy && m_session.isOpen());
        // The pages are built anew on a switch: not while a file is read or written.
        Francais1->setEnabled(!busy);
        English1->setEnabled(!busy);
    });
    connect(m_recentFiles, &RecentFilesMenu::chosen, m_files, &FileCommands::openRecent);
    connect(FileSaveAs1, &QAction::triggered, m_files, &FileCommands::saveAsChosen);

    FormCreate();
    m_recentFiles->refresh();
    if (languagechoice::firstStartHintDue())
        m_status->showWarning(QStringLiteral("The editor speaks French. For English: menu \"Langue / Language\"."));

    windowplace::restore(this, minimumSize());

    if (!context.workFileProblem.isEmpty()) {
        Ouvrir1->setEnabled(false);
        QTimer::singleShot(0, this, [this, problem = context.workFileProblem] {
            m_editor.showError(problem);
            close();
        });
    }
}

TForm1::~TForm1() = default;

void TForm1::updateLeastSize()
{
    // Larger than designed, the pages' groups share the room. At its least, the window is as
    // wide as every tab's caption needs: the pages added to the design's make the row longer, and
    // each language words them its way. It is also taller by the game's options group that
    // Personnage holds under the trainer's fields: a title and two rows of lists.
    const int optionsRoom = 4 * fontMetrics().height() + 6;
    QSize least = Page::kDesignedArea + QSize(0, menuBar()->sizeHint().height() + optionsRoom);
    least.setWidth(qMax(least.width(), Tabs->tabBar()->sizeHint().width() + 4));
    setMinimumSize(least);
}

// Side windows are made the first time they are needed: child windows of this one, which owns
// them, and none of them ends the program when closed. All but the about window are window-modal.
template <typename Window> Window *TForm1::sideWindow(Window *&window)
{
    // The member itself is passed by reference, so the new window is stored in it and later calls
    // return the same one. Code that must not create a window reads the member directly, as
    // closeEvent does.
    if (!window) {
        window = new Window(m_editor, this);
        window->setAttribute(Qt::WA_QuitOnClose, false);
    }
    return window;
}

TPkWiz *TForm1::pkWiz()
{
    return sideWindow(m_pkWiz);
}

TForm2 *TForm1::about()
{
    return sideWindow(m_about);
}

TCredits *TForm1::credits()
{
    return sideWindow(m_credits);
}

TPreview *TForm1::preview()
{
    return sideWindow(m_preview);
}

TSpRibbons *TForm1::spRibbons()
{
    return sideWindow(m_spRibbons);
}

TPantheon *TForm1::pantheon()
{
    return sideWindow(m_pantheon);
}

void TForm1::setDialogs(std::unique_ptr<Dialogs> dialogs)
{
    // The replacement has not been given a parent yet, so what the constructor did for the first
    // one is repeated here.
    m_editor.dialogs = std::move(dialogs);
    m_editor.dialogs->setParentWidget(this);
}

void TForm1::buildMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    bar->setNativeMenuBar(false);

    Fichier1 = bar->addMenu(QString());
    Fichier1->setObjectName(QStringLiteral("Fichier1"));
    Edition1 = bar->addMenu(QString());
    Edition1->setObjectName(QStringLiteral("Edition1"));
    Aide1 = new QMenu(bar);
    Aide1->setObjectName(QStringLiteral("Aide1"));
    m_captions = {{Fichier1->menuAction(), QT_TR_NOOP("&Fichier")},
                  {Edition1->menuAction(), QT_TR_NOOP("&Édition")},
                  // "Aid&e": Alt+A belongs to "À propos...", and one key must not do two things.
                  {Aide1->menuAction(), QT_TR_NOOP("Aid&e")}};
    // The menus in order; a null action is a separator of that name.
    const struct
    {
        QMenu *menu;
        QAction *TForm1::*action;
        const char *name;
        const char *caption;
        QKeySequence key;
        void (TForm1::*handler)();
    } items[] = {
        {Fichier1, &TForm1::Ouvrir1, "Ouvrir1", QT_TR_NOOP("&Ouvrir"), Qt::CTRL | Qt::Key_O, &TForm1::Ouvrir1Click},
        {Fichier1, &TForm1::Enregistrer1, "Enregistrer1", QT_TR_NOOP("&Enregistrer"), Qt::CTRL | Qt::Key_S,
         &TForm1::Enregistrer1Click},
        {Fichier1, &TForm1::EnregistrerSous1, "EnregistrerSous1", QT_TR_NOOP("Enregistrer &Sous..."),
         Qt::CTRL | Qt::SHIFT | Qt::Key_S, &TForm1::EnregistrerSous1Click},
        {Fichier1, nullptr, "N1", nullptr, {}, nullptr},
        {Fichier1, &TForm1::LastVersion1, "LastVersion1", QT_TR_NOOP("&Dernière version"), Qt::CTRL | Qt::Key_R,
         &TForm1::LastVersion1Click},
        {Fichier1, nullptr, "N2", nullptr, {}, nullptr},
        {Fichier1, &TForm1::Quitter1, "Quitter1", QT_TR_NOOP("&Quitter"), Qt::CTRL | Qt::Key_Q, &TForm1::Quitter1Click},
        {Edition1, &TForm1::Annuler1, "Annuler1", QT_TR_NOOP("&Annuler"), Qt::CTRL | Qt::Key_Z, nullptr},
        {Edition1, &TForm1::Retablir1, "Retablir1", QT_TR_NOOP("&Rétablir"), Qt::CTRL | Qt::Key_Y, nullptr},
        {Aide1, &TForm1::AssistantdEdition1, "AssistantdEdition1", QT_TR_NOOP("Assistant d'&Édition"),
         Qt::CTRL | Qt::Key_F1, &TForm1::AssistantdEdition1Click},
        {Aide1, nullptr, "N3", nullptr, {}, nullptr},
        {Aide1, &TForm1::Apropos1, "Apropos1", QT_TR_NOOP("&À propos..."), Qt::ALT | Qt::Key_A, &TForm1::Apropos1Click},
        {Aide1, &TForm1::Credits1, "Credits1", QT_TR_NOOP("&Crédits"), Qt::ALT | Qt::Key_C, &TForm1::Credits1Click},
    };
    for (const auto &item : items) {
        if (!item.action) {
            item.menu->addSeparator()->setObjectName(QString::fromLatin1(item.name));
            // The last files opened come before "Quitter".
            if (qstrcmp(item.name, "N2") == 0) {
                m_recentFiles = new RecentFilesMenu(Fichier1);
            }
            continue;
        }
        QAction *action = item.menu->addAction(QString());
        m_captions.emplace_back(action, item.caption);
        action->setObjectName(QString::fromLatin1(item.name));
        action->setShortcut(item.key);
        action->setShortcutContext(Qt::WindowShortcut);
        if (item.handler) // the undo commands connect their own
            connect(action, &QAction::triggered, this, item.handler);
        this->*item.action = action;
    }
    buildLanguageMenu();
    bar->addMenu(Aide1);

    // The Hall of Fame, before the last files opened.
    Pantheon1 = new QAction(this);
    Pantheon1->setObjectName(QStringLiteral("Pantheon1"));
    Fichier1->insertAction(Fichier1->findChild<QAction *>(QStringLiteral("N2")), Pantheon1);
    connect(Pantheon1, &QAction::triggered, this, &TForm1::Pantheon1Click);

    // The save-as action behind "Enregistrer Sous...", with its own dialog.
    FileSaveAs1 = new QAction(this);
    FileSaveAs1->setObjectName(QStringLiteral("FileSaveAs1"));
    m_captions.emplace_back(FileSaveAs1, QT_TR_NOOP("Enregistrer &sous..."));

    m_contextHelp = new ContextHelp(this, Aide1);
    connect(m_contextHelp, &ContextHelp::helpRequested, this, &TForm1::FormHelp);
    retranslateCaptions();
}

namespace {

// The tabs' captions, in the pages' order.
constexpr const char *kPageCaptions[] = {
    QT_TRANSLATE_NOOP("orvelink::TForm1", "Personnage"),
    QT_TRANSLATE_NOOP("orvelink::TForm1", "Inventaire"),
    QT_TRANSLATE_NOOP("orvelink::TForm1", "Pokémon"),
    QT_TRANSLATE_NOOP("orvelink::TForm1", "Boîtes PC"),
    QT_TRANSLATE_NOOP("orvelink::TForm1", "Pokédex"),
    QT_TRANSLATE_NOOP("orvelink::TForm1", "Extras"),
    QT_TRANSLATE_NOOP("orvelink::TForm1", "Extras (2) && Décos"),
    QT_TRANSLATE_NOOP("orvelink::TForm1", "Dresseurs"),
    QT_TRANSLATE_NOOP("orvelink::TForm1", "Barpau"),
    QT_TRANSLATE_NOOP("orvelink::TForm1", "Pension"),
    QT_TRANSLATE_NOOP("orvelink::TForm1", "Pokéblocs"),
};

} // namespace

void TForm1::retranslateCaptions()
{
    for (const auto &[action, caption] : m_captions)
        action->setText(tr(caption));
    // What "Ouvrir" takes, said in the status bar while the menu points at it.
    Ouvrir1->setStatusTip(
        tr("Ouvre un état d'émulateur (VBA-M, mGBA, RetroArch, Delta) ou la sauvegarde du jeu (.sav, .srm)"));
    if (Tabs) {
        for (int index = 0; index < Tabs->count(); ++index)
            Tabs->setTabText(index, tr(kPageCaptions[index]));
    }
    m_contextHelp->retranslate();
    updatePantheonEntry();
    if (m_undo)
        m_undo->updateActions();
}

void TForm1::buildLanguageMenu()
{
    // Named in both languages: a player who reads only one finds it.
    Langue1 = menuBar()->addMenu(QStringLiteral("&Langue / Language"));
    Langue1->setObjectName(QStringLiteral("Langue1"));
    auto *choices = new QActionGroup(Langue1);
    const auto choice = [this, choices](const char *name, const QString &caption, language::Language language) {
        QAction *action = Langue1->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        action->setChecked(language::current() == language);
        choices->addAction(action);
        connect(action, &QAction::triggered, this, [this, language] { switchLanguage(language); });
        return action;
    };
    // Each language named in itself.
    Francais1 = choice("Francais1", QStringLiteral("Français"), language::Language::French);
    English1 = choice("English1", QStringLiteral("English"), language::Language::English);
}

void TForm1::switchLanguage(language::Language language)
{
    languagechoice::save(language);
    if (language == language::current())
        return;
    // What is being typed is stored first, as before any command.
    SpinEdit::finishTyping();
    languagechoice::install(*qApp, language);
    // Heard by every window; this one is told even when no translation had to change.
    QCoreApplication::postEvent(this, new QEvent(QEvent::LanguageChange));
}

void TForm1::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // The pages are built anew once the event has gone round every widget, not while it does.
    if (event->type() == QEvent::LanguageChange && m_language != language::current())
        QMetaObject::invokeMethod(this, &TForm1::retranslate, Qt::QueuedConnection);
}

void TForm1::retranslate()
{
    if (m_language == language::current())
        return;
    m_language = language::current();
    SpinEdit::finishTyping();
    // Widgets made from now on group numbers as the language does.
    setLocale(language::locale());

    // What the player was looking at, given back to the pages built anew.
    const int current = Tabs->currentIndex();
    QList<std::pair<int, QVariantMap>> views;
    for (int index = 0; index < Tabs->count(); ++index) {
        if (Tabs->isBuilt(index))
            views.append({index, static_cast<Page *>(Tabs->page(index))->view()});
    }
    // The side windows are made again when next asked for; the one open comes back where it was.
    std::vector<std::function<void()>> reopen;
    const auto forget = [this, &reopen](auto *&window, auto make) {
        if (!window)
            return;
        if (window->isVisible()) {
            reopen.emplace_back([this, make, where = window->geometry()] {
                QWidget *made = (this->*make)();
                made->setGeometry(where);
                made->show();
            });
        }
        delete window;
        window = nullptr;
    };
    forget(m_about, &TForm1::about);
    forget(m_pkWiz, &TForm1::pkWiz);
    forget(m_spRibbons, &TForm1::spRibbons);
    forget(m_preview, &TForm1::preview);
    forget(m_credits, &TForm1::credits);
    forget(m_pantheon, &TForm1::pantheon);

    // The keyboard leaves the pages before they go.
    Tabs->tabBar()->setFocus(Qt::OtherFocusReason);
    Tabs->unbuildAll();
    Perso = nullptr;
    Items = nullptr;
    Pokemon = nullptr;
    Boxes = nullptr;
    Dex = nullptr;
    Extras = nullptr;
    Extras2 = nullptr;
    Dresseurs = nullptr;
    Barpau = nullptr;
    Pension = nullptr;
    Pokeblocs = nullptr;
    m_editor.lists.retranslate();
    retranslateCaptions();
    updateLeastSize();

    for (const auto &[index, view] : views) {
        auto *page = static_cast<Page *>(Tabs->page(index));
        m_editor.guard([page, &view = view] { page->showView(view); });
    }
    Tabs->setCurrentIndex(current);
    static_cast<Page *>(Tabs->page(current))->focusFirstControl();
    UpSavePath();
    for (const auto &show : reopen)
        show();
    // The language as it names itself: "Langue : Français", "Language: English".
    m_status->showNotice(
        tr("Langue\u00A0: %1").arg((m_language == language::Language::English ? English1 : Francais1)->text()));
}

void TForm1::buildPages()
{
    Tabs = new PageBook(this);
    setCentralWidget(Tabs);
    const auto add = [this](auto *TForm1::*member) {
        Tabs->addPage(tr(kPageCaptions[Tabs->count()]), [this, member](QWidget *book) {
            auto *page = new std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>(m_editor, book);
            this->*member = page;
            return page;
        });
    };
    add(&TForm1::Perso);
    add(&TForm1::Items);
    add(&TForm1::Pokemon);
    add(&TForm1::Boxes);
    add(&TForm1::Dex);
    add(&TForm1::Extras);
    add(&TForm1::Extras2);
    add(&TForm1::Dresseurs);
    add(&TForm1::Barpau);
    add(&TForm1::Pension);
    add(&TForm1::Pokeblocs);
    Tabs->finishTabs();
    connect(Tabs, &PageBook::pageBuilt, this, &TForm1::preparePage);
}

void TForm1::openOnPokemonPage(storage::Place place)
{
    // Asking for the page makes sure it has been built; the Pokemon pointer used next is only
    // filled by its factory.
    Tabs->page(2);
    Pokemon->showPlace(place);
    Tabs->setCurrentWidget(Pokemon);
    Pokemon->focusPosition();
}

void TForm1::preparePage(QWidget *page)
{
    // A spin edit's refused text is shown as any other number that is not one.
    for (SpinEdit *spin : page->findChildren<SpinEdit *>())
        connect(spin, &SpinEdit::refused, this, [this](const QString &message) { m_editor.showError(message); });
    if (page == Pokemon) {
        // The dialog is fetched inside the lambda, when a ribbon is ticked, so building the page
        // does not create it. The preview works the same way.
        connect(Pokemon, &PokemonPage::specialRibbonTicked, this, [this](int k) { spRibbons()->openFor(k); });
        connect(Pokemon, &PokemonPage::assistantRequested, this, &TForm1::AssistantdEdition1Click);
        connect(Pokemon, &PokemonPage::previewRequested, this,
                [this](int national, quint32 pid) { preview()->showFor(national, pid); });
    } else if (page == Boxes) {
        // A double-click on a box place opens that Pokémon on its page.
        connect(Boxes, &PcBoxesPage::openRequested, this, &TForm1::openOnPokemonPage);
    } else if (page == Pension) {
        connect(Pension, &DaycarePage::openRequested, this, &TForm1::openOnPokemonPage);
    }
    // The page takes the current editing state first. If a file is already open, the page was not
    // there when showOpenedState loaded the others, so it loads its own content now.
    enablePage(page);
    if (m_session.isOpen())
        m_editor.guard([page] { static_cast<Page *>(page)->load(); });
}

void TForm1::FormCreate()
{
    // The signals only announce later changes, so the title is set once by hand. The menu entry
    // likewise gets its first caption here.
    updateTitle();
    UpSavePath();
    updatePantheonEntry();

    // Nothing is editable until a state file is loaded (but what works without one).
    setSaveCommandsEnabled(false);
    // The page in front at start, the only one built before the window shows.
    Tabs->setCurrentIndex(2);
    // Page 2 is requested explicitly so that it exists, wired and disabled, before the window is
    // shown.
    Tabs->page(2);
}

void TForm1::FormHelp(int helpNumber)
{
    // An empty name means there is no help for that number, and the wizard is then neither opened
    // nor created.
    const QString name = ContextHelp::nameOf(this, helpNumber);
    if (!name.isEmpty())
        pkWiz()->WizShowHelp(name);
}

void TForm1::CanBeEdited(bool enable)
{
    // Remembered as well as applied: pages built later read it through preparePage, so they match
    // the ones already there.
    m_editable = enable;
    for (QWidget *page : Tabs->builtPages())
        enablePage(page);
}

void TForm1::enablePage(QWidget *page)
{
    // Everything on the page is switched first. When editing is on, each binder is then given a
    // test of which regions the open file keeps, so this second step must follow the general one.
    enableControls(page, m_editable);
    if (!m_editable)
        return;
    for (Binder *binder : page->findChildren<Binder *>())
        binder->enableKept([this](Region region) { return m_session.keeps(region); });
}

void TForm1::setSaveCommandsEnabled(bool enabled)
{
    Enregistrer1->setEnabled(enabled);
    EnregistrerSous1->setEnabled(enabled);
    LastVersion1->setEnabled(enabled);
    FileSaveAs1->setEnabled(enabled);
}

void TForm1::updateTitle()
{
    QString title = QStringLiteral("Orvelink Editor v" ORVELINK_VERSION);
    // With ruby.sgm open and changed, the title ends in " - ruby.sgm *"; only the file name is
    // shown, without its folder.
    if (!m_session.path().isEmpty())
        title += QStringLiteral(" - ") + QFileInfo(m_session.path()).fileName();
    if (m_session.isModified())
        title += QStringLiteral(" *");
    setWindowTitle(title);
}

void TForm1::updatePantheonEntry()
{
    const bool battery = m_session.isOpen() && m_session.emulator() == statefile::Emulator::Battery;
    const bool state = m_session.isOpen() && !battery;
    Pantheon1->setEnabled(battery);
    Pantheon1->setText(state ? tr("&Panthéon (absent d'une sauvegarde d'émulateur)") : tr("&Panthéon..."));
    const QString why = state ? tr("Le Panthéon n'est gardé que dans la sauvegarde du jeu (.sav), pas dans la mémoire "
                                   "qu'une sauvegarde d'émulateur enregistre.")
                        : battery ? tr("Les équipes entrées au Panthéon, la plus récente d'abord.")
                                  : tr("Ouvrez une sauvegarde du jeu (.sav) pour voir son Panthéon.");
    Pantheon1->setStatusTip(why);
    Pantheon1->setToolTip(why);
}

void TForm1::Pantheon1Click()
{
    // Checked again here so that a direct call obeys the same condition as the menu entry.
    if (Pantheon1->isEnabled()) {
        pantheon()->show();
        pantheon()->raise();
    }
}

void TForm1::showOpenedState(bool reverted)
{
    UpSavePath();
    updatePantheonEntry();
    // Read directly rather than through pantheon(), which would create the window just to refresh
    // it.
    if (m_pantheon && m_pantheon->isVisible())
        m_pantheon->refresh();
    setSaveCommandsEnabled(true);
    // Controls are enabled before the pages load. Pages not yet built are absent from both passes
    // and catch up in preparePage.
    CanBeEdited(true);
    for (QWidget *page : Tabs->builtPages())
        m_editor.guard([page] { static_cast<Page *>(page)->load(); });
    // A reverted file is shown where the player was; another file from its first page.
    if (!reverted)
        Tabs->setCurrentIndex(0);
    // Going through page() covers a current tab whose page has yet to be built.
    static_cast<Page *>(Tabs->page(Tabs->currentIndex()))->focusFirstControl();
}

void TForm1::AssistantdEdition1Click()
{
    pkWiz()->show();
}

void TForm1::Apropos1Click()
{
    about()->show();
    about()->raise();
}

void TForm1::Credits1Click()
{
    credits()->show();
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // A window can receive several show events in its life; the flag limits the recovery question
    // to the first.
    if (m_recoveryOffered)
        return;
    m_recoveryOffered = true;
    // Asked once the window is up, whichever way it was started.
    QTimer::singleShot(0, m_files, &FileCommands::offerRecovery);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // The refusal comes before any side effect, so a cancelled close leaves the session held and
    // the side windows open.
    if (!m_files->mayClose()) {
        event->ignore();
        return;
    }
    windowplace::remember(this);
    FormClose();
    for (QWidget *window :
         std::initializer_list<QWidget *>{m_about, m_pkWiz, m_spRibbons, m_preview, m_credits, m_pantheon}) {
        // A side window that was not needed is still null. The others are hidden with the main
        // window.
        if (window)
            window->hide();
    }
    event->accept();
}

void TForm1::FormClose()
{
    m_session.release();
}

void TForm1::takeHandedFile(const QString &fileName)
{
    // A minimised window is restored first, since raising alone would not bring it back. An empty
    // name means the other copy was started without a file, so coming to the front is enough.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    if (!fileName.isEmpty())
        m_files->openDropped(fileName);
}

} // namespace orvelink

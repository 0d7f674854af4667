#include "ui/TForm1.h"

#include "core/state/WorkFolder.h"
#include "ui/binding/EditNames.h"
#include "ui/binding/Page.h"
#include "ui/commands/FileCommands.h"
#include "ui/help/ContextHelp.h"
#include "ui/pages/BagPage.h"
#include "ui/pages/Extras2Page.h"
#include "ui/pages/ExtrasPage.h"
#include "ui/pages/FeebasPage.h"
#include "ui/pages/PcBoxesPage.h"
#include "ui/pages/PokedexPage.h"
#include "ui/pages/PokemonPage.h"
#include "ui/pages/TrainerPage.h"
#include "ui/pages/TrainersPage.h"
#include "ui/widgets/RecentFilesMenu.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/widgets/StatusLine.h"
#include "ui/windows/TCredits.h"
#include "ui/windows/TForm2.h"
#include "ui/windows/TPkWiz.h"
#include "ui/windows/TPreview.h"
#include "ui/windows/TSpRibbons.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <type_traits>

namespace orvelink {
namespace {

const QString kGeometryKey = QStringLiteral("window/geometry");

} // namespace

TForm1::TForm1(QWidget *parent, const QString &workDir, const QString &programDir)
    : QMainWindow(parent), m_session(workDir.isEmpty() ? workfolder::defaultFolder() : workDir),
      m_editor(m_session, programDir.isEmpty() ? QCoreApplication::applicationDirPath() : programDir)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    m_editor.dialogs->setParentWidget(this);

    // One copy of the program per work file: a second copy must not touch the first one's.
    const QString workProblem = m_session.claimWorkFile();
    connect(&m_session, &Session::modifiedChanged, this, &TForm1::updateTitle);
    connect(&m_session, &Session::pathChanged, this, &TForm1::updateTitle);
    // The journal failing stops nobody: the status bar says it, editing goes on.
    connect(&m_session, &Session::workFileFailed, this, [this](const QString &message) {
        if (m_status)
            m_status->showWarning(message);
    });
    // An edit no step was opened for (a page's own handler) is named after the control in use.
    m_session.history().setTurnStepNamer([this] {
        QWidget *control = namedControlOf(QApplication::focusWidget());
        if (!control || control->window() != this)
            return std::pair<QString, QString>{QStringLiteral("modification"), QString()};
        return std::pair<QString, QString>{editNameOf(control), control->objectName()};
    });
    qApp->installEventFilter(this);

    m_editor.lists = SharedLists::build(this);

    QFont smallFont = font();
    smallFont.setPointSizeF(8.0);
    setFont(smallFont);

    buildMenu();
    buildPages();

    m_status = new StatusLine(this);
    StatusBar1 = m_status->label();
    m_files = new FileCommands(m_editor, this, m_status, m_recentFiles);
    connect(m_files, &FileCommands::opened, this, &TForm1::showOpenedState);
    connect(m_files, &FileCommands::busy, this, [this](bool busy) {
        Ouvrir1->setEnabled(!busy && m_session.ownsWorkFile());
        setSaveCommandsEnabled(!busy && m_session.isOpen());
    });
    connect(m_recentFiles, &RecentFilesMenu::chosen, m_files, &FileCommands::openRecent);
    connect(FileSaveAs1, &QAction::triggered, m_files, &FileCommands::saveAsChosen);

    DecorsBallTimer = new QTimer(this);
    DecorsBallTimer->setObjectName(QStringLiteral("DecorsBallTimer"));
    DecorsBallTimer->setInterval(3000);

    FormCreate();
    m_recentFiles->refresh();

    const QSize size = Page::kDesignedArea + QSize(0, menuBar()->sizeHint().height());
    // The designed size at start and as the least; larger, the pages' long lists take the room.
    setMinimumSize(size);
    resize(size);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(size.width() / 2, size.height() / 2));
    // Where the player left it last time, and at that size (never below the designed one).
    restoreGeometry(QSettings().value(kGeometryKey).toByteArray());

    DecorsBallTimer->start();
    if (!workProblem.isEmpty()) {
        Ouvrir1->setEnabled(false);
        QTimer::singleShot(0, this, [this, workProblem] {
            m_editor.showError(workProblem);
            close();
        });
    }
}

TForm1::~TForm1()
{
    // The pages and side windows hold a reference to m_editor. As a member it would be destroyed
    // before ~QWidget deletes the children, so they are deleted here, while it still lives.
    delete m_credits;
    delete m_preview;
    delete m_spRibbons;
    delete m_pkWiz;
    delete m_about;
    delete Tabs;
}

std::array<QWidget *, 5> TForm1::sideWindows() const
{
    return {m_about, m_pkWiz, m_spRibbons, m_preview, m_credits};
}

// Side windows are made the first time they are needed: child windows of this one, which owns
// them, and none of them ends the program when closed. All but the about window are window-modal.
template <typename Window> Window *TForm1::sideWindow(Window *&window)
{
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

void TForm1::setDialogs(std::unique_ptr<Dialogs> dialogs)
{
    m_editor.dialogs = std::move(dialogs);
    m_editor.dialogs->setParentWidget(this);
}

void TForm1::buildMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    bar->setNativeMenuBar(false);

    Fichier1 = bar->addMenu(QStringLiteral("&Fichier"));
    Fichier1->setObjectName(QStringLiteral("Fichier1"));
    Edition1 = bar->addMenu(QStringLiteral("&Édition"));
    Edition1->setObjectName(QStringLiteral("Edition1"));
    Aide1 = new QMenu(QStringLiteral("Aid&e"), bar);
    // "Aid&e": Alt+A belongs to "À propos...", and one key must not do two things.
    Aide1->setObjectName(QStringLiteral("Aide1"));
    // The menus in order; a null action is a separator of that name.
    const struct
    {
        QMenu *menu;
        QAction *TForm1::*action;
        const char *name;
        QString caption;
        QKeySequence key;
        void (TForm1::*handler)();
    } items[] = {
        {Fichier1, &TForm1::Ouvrir1, "Ouvrir1", QStringLiteral("&Ouvrir"), Qt::CTRL | Qt::Key_O, &TForm1::Ouvrir1Click},
        {Fichier1, &TForm1::Enregistrer1, "Enregistrer1", QStringLiteral("&Enregistrer"), Qt::CTRL | Qt::Key_S,
         &TForm1::Enregistrer1Click},
        {Fichier1, &TForm1::EnregistrerSous1, "EnregistrerSous1", QStringLiteral("Enregistrer &Sous..."),
         Qt::CTRL | Qt::SHIFT | Qt::Key_S, &TForm1::EnregistrerSous1Click},
        {Fichier1, nullptr, "N1", {}, {}, nullptr},
        {Fichier1, &TForm1::LastVersion1, "LastVersion1", QStringLiteral("&Dernière version"), Qt::CTRL | Qt::Key_R,
         &TForm1::LastVersion1Click},
        {Fichier1, nullptr, "N2", {}, {}, nullptr},
        {Fichier1, &TForm1::Quitter1, "Quitter1", QStringLiteral("&Quitter"), Qt::CTRL | Qt::Key_Q,
         &TForm1::Quitter1Click},
        {Edition1, &TForm1::Annuler1, "Annuler1", QStringLiteral("&Annuler"), Qt::CTRL | Qt::Key_Z,
         &TForm1::Annuler1Click},
        {Edition1, &TForm1::Retablir1, "Retablir1", QStringLiteral("&Rétablir"), Qt::CTRL | Qt::Key_Y,
         &TForm1::Retablir1Click},
        {Aide1, &TForm1::AssistantdEdition1, "AssistantdEdition1", QStringLiteral("Assistant d'&Édition"),
         Qt::CTRL | Qt::Key_F1, &TForm1::AssistantdEdition1Click},
        {Aide1, nullptr, "N3", {}, {}, nullptr},
        {Aide1, &TForm1::Apropos1, "Apropos1", QStringLiteral("&À propos..."), Qt::ALT | Qt::Key_A,
         &TForm1::Apropos1Click},
        {Aide1, &TForm1::Credits1, "Credits1", QStringLiteral("&Crédits"), Qt::ALT | Qt::Key_C, &TForm1::Credits1Click},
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
        QAction *action = item.menu->addAction(item.caption);
        action->setObjectName(QString::fromLatin1(item.name));
        action->setShortcut(item.key);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, item.handler);
        this->*item.action = action;
    }
    bar->addMenu(Aide1);
    Retablir1->setShortcuts({Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z});
    connect(&m_session.history(), &EditHistory::changed, this, &TForm1::updateEditMenu);
    updateEditMenu();

    // The save-as action behind "Enregistrer Sous...", with its own dialog.
    FileSaveAs1 = new QAction(QStringLiteral("Enregistrer &sous..."), this);
    FileSaveAs1->setObjectName(QStringLiteral("FileSaveAs1"));

    m_contextHelp = new ContextHelp(this, Aide1);
    connect(m_contextHelp, &ContextHelp::helpRequested, this, &TForm1::FormHelp);
}

void TForm1::buildPages()
{
    Tabs = new QTabWidget(this);
    Tabs->setObjectName(QStringLiteral("Tabs"));
    // Nine captions side by side in the window's fixed width.
    // (A style sheet on the tab bar alone: one on the notebook would re-polish every control of
    // every page as it is added, which costs most of the start-up.)
    Tabs->setUsesScrollButtons(false);
    setCentralWidget(Tabs);

    // Each page is built when it first comes to the front and then takes its tab's place; start-up
    // builds only the page in front. A tab holds an empty stand-in until then.
    const auto slot = [this](auto *TForm1::*member, const QString &caption) {
        using PageType = std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
        Tabs->addTab(new QWidget(Tabs), caption);
        m_pageSlots.push_back({nullptr, [this, member]() -> Page * {
                                   // Built inside the notebook, so every control takes the window's
                                   // font when it is created rather than being re-measured.
                                   auto *page = new PageType(m_editor, Tabs);
                                   this->*member = page;
                                   return page;
                               }});
    };
    slot(&TForm1::Perso, QStringLiteral("Personnage"));
    slot(&TForm1::Items, QStringLiteral("Inventaire"));
    slot(&TForm1::Pokemon, QStringLiteral("Pokémon"));
    slot(&TForm1::Boxes, QStringLiteral("Boîtes PC"));
    slot(&TForm1::Dex, QStringLiteral("Pokédex"));
    slot(&TForm1::Extras, QStringLiteral("Extras"));
    slot(&TForm1::Extras2, QStringLiteral("Extras (2) && Décos"));
    slot(&TForm1::Dresseurs, QStringLiteral("Dresseurs"));
    slot(&TForm1::Barpau, QStringLiteral("Barpau"));
    // Once all tabs are in: each tab added would polish the bar again.
    Tabs->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 3px; }"));
    connect(Tabs, &QTabWidget::currentChanged, this, [this](int index) { page(index); });
}

Page *TForm1::page(int index)
{
    if (index < 0 || index >= static_cast<int>(m_pageSlots.size()))
        return nullptr;
    PageSlot &slot = m_pageSlots[std::size_t(index)];
    if (slot.page)
        return slot.page;
    slot.page = slot.make();
    // The page takes its stand-in's place; the tab in front stays in front.
    QWidget *standIn = Tabs->widget(index);
    const QString caption = Tabs->tabText(index);
    const int current = Tabs->currentIndex();
    {
        const QSignalBlocker blocker(Tabs);
        Tabs->removeTab(index);
        Tabs->insertTab(index, slot.page, caption);
        Tabs->setCurrentIndex(current);
    }
    delete standIn;
    preparePage(slot.page);
    return slot.page;
}

void TForm1::buildAllPages()
{
    for (int index = 0; index < static_cast<int>(m_pageSlots.size()); ++index)
        page(index);
}

bool TForm1::isPageBuilt(int index) const
{
    return index >= 0 && index < static_cast<int>(m_pageSlots.size()) && m_pageSlots[std::size_t(index)].page;
}

void TForm1::preparePage(Page *page)
{
    ContextHelp::numberControls(page);
    // A spin edit's refused text is shown as any other number that is not one.
    for (SpinEdit *spin : page->findChildren<SpinEdit *>())
        connect(spin, &SpinEdit::refused, this, [this](const QString &message) { m_editor.showError(message); });
    if (page == Pokemon) {
        connect(Pokemon, &PokemonPage::specialRibbonTicked, this, [this](int k) { spRibbons()->openFor(k); });
        connect(Pokemon, &PokemonPage::assistantRequested, this, &TForm1::AssistantdEdition1Click);
        connect(Pokemon, &PokemonPage::previewRequested, this,
                [this](int national, quint32 pid) { preview()->showFor(national, pid); });
    } else if (page == Boxes) {
        // A double-click on a box place opens that Pokémon on its page.
        connect(Boxes, &PcBoxesPage::openRequested, this, [this](storage::Place place) {
            this->page(2);
            Pokemon->showPlace(place);
            Tabs->setCurrentWidget(Pokemon);
        });
    } else if (page == Extras2) {
        connect(DecorsBallTimer, &QTimer::timeout, Extras2, &Extras2Page::DecorsBallTimerTimer);
    }
    setEditable(page, m_editable);
    if (m_session.isOpen())
        m_editor.guard([page] { page->load(); });
}

void TForm1::FormCreate()
{
    ContextHelp::numberControls(this);
    updateTitle();
    UpSavePath();

    // Nothing is editable until a state file is loaded, but the decorations view and the
    // Feebas identifier, which work without one.
    m_editable = false;
    setSaveCommandsEnabled(false);
    // The page in front at start, the only one built before the window shows.
    Tabs->setCurrentIndex(2);
    page(2);
}

int TForm1::helpNumberOf(const QWidget *control) const
{
    return ContextHelp::numberOf(control);
}

void TForm1::FormHelp(int helpNumber)
{
    const QString name = ContextHelp::nameOf(helpNumber);
    if (!name.isEmpty())
        pkWiz()->WizShowHelp(name);
}

void TForm1::CanBeEdited(bool enable)
{
    m_editable = enable;
    for (const PageSlot &slot : m_pageSlots) {
        if (slot.page)
            setEditable(slot.page, enable);
    }
}

void TForm1::setEditable(QWidget *root, bool enable)
{
    for (QWidget *child : root->findChildren<QWidget *>()) {
        if (ContextHelp::isEditable(child, false) && !child->property("neverEditable").toBool())
            child->setEnabled(enable);
    }
    if (enable)
        return;
    for (const char *name : {"DecosGame", "BarpauID"}) {
        if (auto *control = root->findChild<QWidget *>(QString::fromLatin1(name)))
            control->setEnabled(true);
    }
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
    if (!m_session.path().isEmpty())
        title += QStringLiteral(" - ") + QFileInfo(m_session.path()).fileName();
    if (m_session.isModified())
        title += QStringLiteral(" *");
    setWindowTitle(title);
}

void TForm1::Ouvrir1Click()
{
    m_files->openChosen();
}

void TForm1::FileOpen1Accept(const QString &fileName)
{
    m_files->open(fileName);
}

void TForm1::showOpenedState(bool reverted)
{
    UpSavePath();
    setSaveCommandsEnabled(true);
    CanBeEdited(true);
    for (const PageSlot &slot : m_pageSlots) {
        if (slot.page)
            m_editor.guard([page = slot.page] { page->load(); });
    }
    // A reverted file is shown where the player was; another file from its first page.
    if (!reverted)
        Tabs->setCurrentIndex(0);
    page(Tabs->currentIndex())->focusFirstControl();
}

void TForm1::LastVersion1Click()
{
    m_files->revert();
}

void TForm1::Enregistrer1Click()
{
    m_files->save();
}

void TForm1::EnregistrerSous1Click()
{
    FileSaveAs1->trigger();
}

void TForm1::FileSaveAs1Accept(const QString &fileName)
{
    m_files->saveAs(fileName);
}

void TForm1::UpSavePath()
{
    m_status->showPath(m_session.path());
}

void TForm1::showPathInStatusBar(const QString &path)
{
    m_status->showPath(path);
}

// ---- Help and side windows ---------------------------------------------------------------

void TForm1::Quitter1Click()
{
    close();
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

void TForm1::updateEditMenu()
{
    const EditHistory &history = m_session.history();
    Annuler1->setEnabled(history.canUndo());
    Annuler1->setText(history.canUndo() ? QStringLiteral("&Annuler\u00A0: %1").arg(history.undoName())
                                        : QStringLiteral("&Annuler"));
    Retablir1->setEnabled(history.canRedo());
    Retablir1->setText(history.canRedo() ? QStringLiteral("&Rétablir\u00A0: %1").arg(history.redoName())
                                         : QStringLiteral("&Rétablir"));
}

void TForm1::Annuler1Click()
{
    if (m_session.history().canUndo())
        showUndone(m_session.history().undo());
}

void TForm1::Retablir1Click()
{
    if (m_session.history().canRedo())
        showUndone(m_session.history().redo());
}

void TForm1::showUndone(const EditHistory::Undone &undone)
{
    // The page that shows the changed bytes (the Pokémon page takes the record they belong to),
    // then the control that made the edit.
    // Every built page that shows one of several things in turn brings the changed one into view;
    // the first of them comes to the front.
    QWidget *front = nullptr;
    for (const PageSlot &slot : m_pageSlots) {
        if (slot.page && undone.offset >= 0 && slot.page->reveal(undone.offset, undone.length) && !front)
            front = slot.page;
    }
    if (front)
        Tabs->setCurrentWidget(front);
    QWidget *control = undone.where.isEmpty() ? nullptr : findChild<QWidget *>(undone.where);
    if (!control)
        return;
    for (const PageSlot &slot : m_pageSlots) {
        if (slot.page && slot.page->isAncestorOf(control))
            Tabs->setCurrentWidget(slot.page);
    }
    if (control->isEnabled() && control->focusPolicy() != Qt::NoFocus)
        control->setFocus(Qt::OtherFocusReason);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+Z and its kin undo the player's edits, not the typing of the box in use: the boxes'
    // own undo would come back as one more edit.
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == this) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_Y))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_recoveryOffered)
        return;
    m_recoveryOffered = true;
    // Asked once the window is up, whichever way it was started.
    QTimer::singleShot(0, m_files, &FileCommands::offerRecovery);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (!m_files->mayClose()) {
        event->ignore();
        return;
    }
    QSettings().setValue(kGeometryKey, saveGeometry());
    FormClose();
    for (QWidget *window : sideWindows()) {
        if (window)
            window->hide();
    }
    event->accept();
}

void TForm1::FormClose()
{
    m_session.release();
}

// ---- Command line ------------------------------------------------------------------------

void TForm1::openFromCommandLine(const QString &fileName)
{
    // What "&Ouvrir" does once its dialog has given a name, so both opens check the same things.
    FileOpen1Accept(fileName);
}

void TForm1::takeHandedFile(const QString &fileName)
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    if (!fileName.isEmpty())
        m_files->openDropped(fileName);
}

} // namespace orvelink

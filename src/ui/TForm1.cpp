#include "ui/TForm1.h"

#include "core/state/WorkFolder.h"
#include "ui/pages/BagPage.h"
#include "ui/pages/Extras2Page.h"
#include "ui/pages/ExtrasPage.h"
#include "ui/pages/FeebasPage.h"
#include "ui/pages/PcBoxesPage.h"
#include "ui/pages/PokedexPage.h"
#include "ui/pages/PokemonPage.h"
#include "ui/pages/TrainerPage.h"
#include "ui/pages/TrainersPage.h"
#include "ui/widgets/ContextHelp.h"
#include "ui/widgets/FileCommands.h"
#include "ui/widgets/Page.h"
#include "ui/widgets/RecentFilesMenu.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/widgets/StatusLine.h"
#include "ui/windows/TCredits.h"
#include "ui/windows/TForm2.h"
#include "ui/windows/TPkWiz.h"
#include "ui/windows/TPreview.h"
#include "ui/windows/TSpRibbons.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace orvelink {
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
    connect(&m_session, &Session::workFileFailed, this,
            [this](const QString &message) { m_editor.showError(message); });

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
    connect(m_files, &FileCommands::busy, this, [this](bool saving) { setSaveCommandsEnabled(!saving); });
    connect(m_recentFiles, &RecentFilesMenu::chosen, m_files, &FileCommands::openRecent);
    connect(FileSaveAs1, &QAction::triggered, m_files, &FileCommands::saveAsChosen);

    DecorsBallTimer = new QTimer(this);
    DecorsBallTimer->setObjectName(QStringLiteral("DecorsBallTimer"));
    DecorsBallTimer->setInterval(3000);
    connect(DecorsBallTimer, &QTimer::timeout, Extras2, &Extras2Page::DecorsBallTimerTimer);

    // Side windows, in their creation order: child windows of this one, which owns them. All but
    // the about window are window-modal.
    m_about = new TForm2(m_editor, this);
    m_pkWiz = new TPkWiz(m_editor, this);
    m_spRibbons = new TSpRibbons(m_editor, this);
    m_preview = new TPreview(m_editor, this);
    m_credits = new TCredits(m_editor, this);
    for (QWidget *window : sideWindows())
        window->setAttribute(Qt::WA_QuitOnClose, false);
    connect(Pokemon, &PokemonPage::specialRibbonTicked, m_spRibbons, &TSpRibbons::openFor);
    connect(Pokemon, &PokemonPage::assistantRequested, this, &TForm1::AssistantdEdition1Click);
    connect(Pokemon, &PokemonPage::previewRequested, m_preview, &TPreview::showFor);
    // A double-click on a box place opens that Pokémon on its page.
    connect(Boxes, &PcBoxesPage::openRequested, this, [this](storage::Place place) {
        Pokemon->showPlace(place);
        Tabs->setCurrentWidget(Pokemon);
    });

    FormCreate();
    m_recentFiles->refresh();

    const QSize size = Page::kDesignedArea + QSize(0, menuBar()->sizeHint().height());
    // The designed size at start and as the least; larger, the pages' long lists take the room.
    setMinimumSize(size);
    resize(size);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(size.width() / 2, size.height() / 2));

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
    Aide1 = new QMenu(QStringLiteral("Aid&e"), bar);
    // "Aid&e": Alt+A belongs to "À propos...", and one key must not do two things.
    Aide1->setObjectName(QStringLiteral("Aide1"));
    // The two menus in order; a null action is a separator of that name.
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
        {Fichier1, &TForm1::EnregistrerSous1, "EnregistrerSous1",
         QStringLiteral("Enregistrer Enregistrer &Sous...sous..."), Qt::CTRL | Qt::SHIFT | Qt::Key_S,
         &TForm1::EnregistrerSous1Click},
        {Fichier1, nullptr, "N1", {}, {}, nullptr},
        {Fichier1, &TForm1::LastVersion1, "LastVersion1", QStringLiteral("&Dernière version"), Qt::CTRL | Qt::Key_R,
         &TForm1::LastVersion1Click},
        {Fichier1, nullptr, "N2", {}, {}, nullptr},
        {Fichier1, &TForm1::Quitter1, "Quitter1", QStringLiteral("&Quitter"), Qt::CTRL | Qt::Key_Q,
         &TForm1::Quitter1Click},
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
    Tabs->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 3px; }"));
    setCentralWidget(Tabs);

    // Built inside the notebook, so every control takes the window's font when it is created
    // rather than being re-measured when its page is added.
    Perso = new TrainerPage(m_editor, Tabs);
    Items = new BagPage(m_editor, Tabs);
    Pokemon = new PokemonPage(m_editor, Tabs);
    Boxes = new PcBoxesPage(m_editor, Tabs);
    Dex = new PokedexPage(m_editor, Tabs);
    Extras = new ExtrasPage(m_editor, Tabs);
    Extras2 = new Extras2Page(m_editor, Tabs);
    Dresseurs = new TrainersPage(m_editor, Tabs);
    Barpau = new FeebasPage(m_editor, Tabs);

    const std::pair<Page *, QString> pages[] = {
        {Perso, QStringLiteral("Personnage")},
        {Items, QStringLiteral("Inventaire")},
        {Pokemon, QStringLiteral("Pokémon")},
        {Boxes, QStringLiteral("Boîtes PC")},
        {Dex, QStringLiteral("Pokédex")},
        {Extras, QStringLiteral("Extras")},
        {Extras2, QStringLiteral("Extras (2) && Décos")},
        {Dresseurs, QStringLiteral("Dresseurs")},
        {Barpau, QStringLiteral("Barpau")},
    };
    for (const auto &[page, caption] : pages) {
        Tabs->addTab(page, caption);
        m_pages.push_back(page);
    }
}

void TForm1::FormCreate()
{
    m_contextHelp->numberControls();
    updateTitle();
    // A spin edit's refused text is shown as any other number that is not one.
    for (SpinEdit *spin : findChildren<SpinEdit *>())
        connect(spin, &SpinEdit::refused, this, [this](const QString &message) { m_editor.showError(message); });
    UpSavePath();

    // Nothing is editable until a state file is loaded, but the decorations view and the
    // Feebas identifier, which work without one.
    CanBeEdited(false);
    for (const char *name : {"DecosGame", "BarpauID"}) {
        if (auto *control = findChild<QWidget *>(QString::fromLatin1(name)))
            control->setEnabled(true);
    }
    setSaveCommandsEnabled(false);
    Tabs->setCurrentIndex(2);
}

int TForm1::helpNumberOf(const QWidget *control) const
{
    return ContextHelp::numberOf(control);
}

void TForm1::FormHelp(int helpNumber)
{
    const QString name = m_contextHelp->nameOf(helpNumber);
    if (!name.isEmpty())
        m_pkWiz->WizShowHelp(name);
}

void TForm1::CanBeEdited(bool enable)
{
    for (QWidget *child : ContextHelp::widgetsOf(this)) {
        if (ContextHelp::isEditable(child, false) && !child->property("neverEditable").toBool())
            child->setEnabled(enable);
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
    QString title = QStringLiteral("Orvelink Editor v0.90");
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

void TForm1::showOpenedState()
{
    UpSavePath();
    setSaveCommandsEnabled(true);
    CanBeEdited(true);
    for (Page *page : m_pages)
        m_editor.guard([page] { page->load(); });
    Tabs->setCurrentIndex(0);
    static_cast<Page *>(Tabs->currentWidget())->focusFirstControl();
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
    m_pkWiz->show();
}

void TForm1::Apropos1Click()
{
    m_about->show();
    m_about->raise();
}

void TForm1::Credits1Click()
{
    m_credits->show();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (!m_files->settleUnsavedEdits()) {
        event->ignore();
        return;
    }
    FormClose();
    for (QWidget *window : sideWindows())
        window->hide();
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

} // namespace orvelink

#include "ui/TForm1.h"

#include "core/data/Vocabulary.h"
#include "core/state/StateContainer.h"
#include "core/state/StateFile.h"
#include "core/state/WorkFolder.h"
#include "ui/pages/BagPage.h"
#include "ui/pages/Extras2Page.h"
#include "ui/pages/ExtrasPage.h"
#include "ui/pages/FeebasPage.h"
#include "ui/pages/PokedexPage.h"
#include "ui/pages/PokemonPage.h"
#include "ui/pages/TrainerPage.h"
#include "ui/pages/TrainersPage.h"
#include "ui/widgets/Page.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/windows/TCredits.h"
#include "ui/windows/TForm2.h"
#include "ui/windows/TPkWiz.h"
#include "ui/windows/TPreview.h"
#include "ui/windows/TSpRibbons.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QStringListModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWhatsThis>

namespace orvelink {
namespace {

constexpr int kStatusBarHeight = 19;
constexpr int kHelpNumberNone = 0;
const char *const kHelpNumberProperty = "helpNumber";

constexpr int kSavedNoticeMs = 4000;
constexpr int kRecentCount = Session::kRecentCount;

// The one local file a drag carries, or nothing.
QString droppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return {};
    return data->urls().first().toLocalFile();
}

QString programDirOr(const QString &dir)
{
    return dir.isEmpty() ? QCoreApplication::applicationDirPath() : dir;
}

QString workDirOr(const QString &dir)
{
    return dir.isEmpty() ? workfolder::defaultFolder() : dir;
}

// Controls a help number is given to and that follow the enabled state of the window.
bool isEditable(const QWidget *w, bool includePlainEdits)
{
    if (qobject_cast<const QComboBox *>(w) || qobject_cast<const QSpinBox *>(w) || qobject_cast<const QCheckBox *>(w) ||
        qobject_cast<const QListWidget *>(w) || qobject_cast<const QRadioButton *>(w) ||
        qobject_cast<const QPushButton *>(w))
        return true;
    if (const auto *edit = qobject_cast<const QLineEdit *>(w)) {
        // The inner editor of a spin edit or combo box is part of its owner.
        if (qobject_cast<const QAbstractSpinBox *>(edit->parentWidget()) ||
            qobject_cast<const QComboBox *>(edit->parentWidget()))
            return false;
        return includePlainEdits || !edit->property("plainEdit").toBool();
    }
    return false;
}

// The widgets of window itself, in creation order: its side windows are its children too, but
// their controls are not part of it.
QList<QWidget *> widgetsOf(const QWidget *window)
{
    QList<QWidget *> own = window->findChildren<QWidget *>();
    own.removeIf([window](const QWidget *w) { return w->window() != window; });
    return own;
}

// Shows a progress dialog only when the work lasts long enough to be noticed; a usual state
// is done long before, without the cost of building one.
class ProgressFeedback
{
public:
    ProgressFeedback(QWidget *parent, const QString &label) : m_parent(parent), m_label(label) { m_clock.start(); }
    statefile::Progress callback()
    {
        return [this](int percent) {
            if (!m_dialog) {
                if (m_clock.elapsed() < 300 || percent >= 100)
                    return;
                m_dialog = std::make_unique<QProgressDialog>(m_label, QString(), 0, 100, m_parent);
                m_dialog->setWindowModality(Qt::WindowModal);
                m_dialog->setMinimumDuration(0);
                m_dialog->setAutoClose(false);
            }
            m_dialog->setValue(percent);
        };
    }

private:
    QWidget *m_parent;
    QString m_label;
    QElapsedTimer m_clock;
    std::unique_ptr<QProgressDialog> m_dialog;
};

} // namespace

TForm1::TForm1(QWidget *parent, const QString &workDir, const QString &programDir)
    : QMainWindow(parent), m_session(workDirOr(workDir)), m_editor(m_session, programDirOr(programDir))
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

    // Lists shared by the combo boxes of several pages, built once.
    m_editor.lists.species = new QStringListModel(vocab::speciesList(), this);
    m_editor.lists.pokedex = new QStringListModel(vocab::pokedexList(), this);
    m_editor.lists.items = new QStringListModel(vocab::itemListSorted(), this);
    m_editor.lists.moves = new QStringListModel(vocab::moveListSorted(), this);

    QFont smallFont = font();
    smallFont.setPointSizeF(8.0);
    setFont(smallFont);

    buildMenu();
    buildPages();

    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setFixedHeight(kStatusBarHeight);
    statusBar()->addWidget(StatusBar1, 1);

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
    for (QWidget *window : {static_cast<QWidget *>(m_about.get()), static_cast<QWidget *>(m_pkWiz.get()),
                            static_cast<QWidget *>(m_spRibbons.get()), static_cast<QWidget *>(m_preview.get()),
                            static_cast<QWidget *>(m_credits.get())})
        window->setAttribute(Qt::WA_QuitOnClose, false);
    connect(Pokemon, &PokemonPage::specialRibbonTicked, m_spRibbons.get(), &TSpRibbons::openFor);
    connect(Pokemon, &PokemonPage::assistantRequested, this, &TForm1::AssistantdEdition1Click);
    connect(Pokemon, &PokemonPage::previewRequested, m_preview.get(), &TPreview::showFor);

    FormCreate();
    setAcceptDrops(true);
    showRecentFiles();

    const QSize size = Page::kDesignedArea + QSize(0, menuBar()->sizeHint().height());
    // The designed size at start and as the least; larger, the pages' long lists take the room.
    setMinimumSize(size);
    resize(size);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(size.width() / 2, size.height() / 2));

    qApp->installEventFilter(this);
    DecorsBallTimer->start();
    if (!workProblem.isEmpty()) {
        Ouvrir1->setEnabled(false);
        QTimer::singleShot(0, this, [this, workProblem] { refuseWorkFile(workProblem); });
    }
}

TForm1::~TForm1()
{
    qApp->removeEventFilter(this);
    // The pages and side windows hold a reference to m_editor. As a member it would be destroyed
    // before ~QWidget deletes the children, so they are deleted here, while it still lives.
    delete m_credits;
    delete m_preview;
    delete m_spRibbons;
    delete m_pkWiz;
    delete m_about;
    delete Tabs;
}

TPkWiz *TForm1::pkWiz() const
{
    return m_pkWiz.get();
}
TForm2 *TForm1::about() const
{
    return m_about.get();
}
TCredits *TForm1::credits() const
{
    return m_credits.get();
}
TPreview *TForm1::preview() const
{
    return m_preview.get();
}
TSpRibbons *TForm1::spRibbons() const
{
    return m_spRibbons.get();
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
    const auto addItem = [this](QMenu *menu, const char *name, const QString &caption, const QKeySequence &key) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        return action;
    };
    Ouvrir1 = addItem(Fichier1, "Ouvrir1", QStringLiteral("&Ouvrir"), QKeySequence(Qt::CTRL | Qt::Key_O));
    Enregistrer1 =
        addItem(Fichier1, "Enregistrer1", QStringLiteral("&Enregistrer"), QKeySequence(Qt::CTRL | Qt::Key_S));
    EnregistrerSous1 = addItem(Fichier1, "EnregistrerSous1", QStringLiteral("Enregistrer Enregistrer &Sous...sous..."),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    Fichier1->addSeparator()->setObjectName(QStringLiteral("N1"));
    LastVersion1 =
        addItem(Fichier1, "LastVersion1", QStringLiteral("&Dernière version"), QKeySequence(Qt::CTRL | Qt::Key_R));
    Fichier1->addSeparator()->setObjectName(QStringLiteral("N2"));
    // The last files opened, hidden while there are none.
    for (int i = 0; i < kRecentCount; ++i) {
        QAction *recent = Fichier1->addAction(QString());
        recent->setObjectName(QStringLiteral("Recent%1").arg(i + 1));
        recent->setVisible(false);
        connect(recent, &QAction::triggered, this, [this, i] { openRecent(i); });
        m_recent.push_back(recent);
    }
    m_recentSeparator = Fichier1->addSeparator();
    m_recentSeparator->setObjectName(QStringLiteral("N4"));
    m_recentSeparator->setVisible(false);
    Quitter1 = addItem(Fichier1, "Quitter1", QStringLiteral("&Quitter"), QKeySequence(Qt::CTRL | Qt::Key_Q));

    Aide1 = bar->addMenu(QStringLiteral("Aid&e"));
    // "Aid&e": Alt+A belongs to "À propos...", and one key must not do two things.
    Aide1->setObjectName(QStringLiteral("Aide1"));
    AssistantdEdition1 = addItem(Aide1, "AssistantdEdition1", QStringLiteral("Assistant d'&Édition"),
                                 QKeySequence(Qt::CTRL | Qt::Key_F1));
    Aide1->addSeparator()->setObjectName(QStringLiteral("N3"));
    Apropos1 = addItem(Aide1, "Apropos1", QStringLiteral("&À propos..."), QKeySequence(Qt::ALT | Qt::Key_A));
    Credits1 = addItem(Aide1, "Credits1", QStringLiteral("&Crédits"), QKeySequence(Qt::ALT | Qt::Key_C));

    // The save-as action behind "Enregistrer Sous...", with its own dialog.
    FileSaveAs1 = new QAction(QStringLiteral("Enregistrer &sous..."), this);
    FileSaveAs1->setObjectName(QStringLiteral("FileSaveAs1"));

    connect(Ouvrir1, &QAction::triggered, this, &TForm1::Ouvrir1Click);
    connect(Enregistrer1, &QAction::triggered, this, &TForm1::Enregistrer1Click);
    connect(EnregistrerSous1, &QAction::triggered, this, &TForm1::EnregistrerSous1Click);
    connect(LastVersion1, &QAction::triggered, this, &TForm1::LastVersion1Click);
    connect(Quitter1, &QAction::triggered, this, &TForm1::Quitter1Click);
    connect(AssistantdEdition1, &QAction::triggered, this, &TForm1::AssistantdEdition1Click);
    connect(Apropos1, &QAction::triggered, this, &TForm1::Apropos1Click);
    connect(Credits1, &QAction::triggered, this, &TForm1::Credits1Click);
    connect(FileSaveAs1, &QAction::triggered, this, [this] {
        const QString name =
            m_editor.dialogs->saveStateFile(m_session.path(), m_session.emulator() == statefile::Emulator::Mgba);
        if (!name.isEmpty())
            FileSaveAs1Accept(name);
    });

    // F1 opens the help menu, as its shortcut.
    auto *helpMenuKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(helpMenuKey, &QShortcut::activated, this, [this] { menuBar()->setActiveAction(Aide1->menuAction()); });

    // Window managers here draw no "?" in the title bar: a "?" button at the right end of the
    // menu bar and Shift+F1 enter context help instead.
    auto *contextHelp = new QToolButton(bar);
    contextHelp->setObjectName(QStringLiteral("ContextHelpButton"));
    contextHelp->setText(QStringLiteral("?"));
    contextHelp->setToolTip(QStringLiteral("Aide contextuelle (Maj+F1)\u00A0: cliquez ensuite sur un élément"));
    contextHelp->setAutoRaise(true);
    // A mouse button: Tab and the focus after a load belong to the pages.
    contextHelp->setFocusPolicy(Qt::NoFocus);
    bar->setCornerWidget(contextHelp, Qt::TopRightCorner);
    connect(contextHelp, &QToolButton::clicked, this, [] { QWhatsThis::enterWhatsThisMode(); });
    auto *contextHelpKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1), this);
    connect(contextHelpKey, &QShortcut::activated, this, [] { QWhatsThis::enterWhatsThisMode(); });
}

void TForm1::buildPages()
{
    Tabs = new QTabWidget(this);
    Tabs->setObjectName(QStringLiteral("Tabs"));
    // Eight captions side by side in the window's fixed width.
    // (A style sheet on the tab bar alone: one on the notebook would re-polish every control of
    // every page as it is added, which costs most of the start-up.)
    Tabs->setUsesScrollButtons(false);
    Tabs->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 7px; }"));
    setCentralWidget(Tabs);

    // Built inside the notebook, so every control takes the window's font when it is created
    // rather than being re-measured when its page is added.
    Perso = new TrainerPage(m_editor, Tabs);
    Items = new BagPage(m_editor, Tabs);
    Pokemon = new PokemonPage(m_editor, Tabs);
    Dex = new PokedexPage(m_editor, Tabs);
    Extras = new ExtrasPage(m_editor, Tabs);
    Extras2 = new Extras2Page(m_editor, Tabs);
    Dresseurs = new TrainersPage(m_editor, Tabs);
    Barpau = new FeebasPage(m_editor, Tabs);

    const std::pair<Page *, QString> pages[] = {
        {Perso, QStringLiteral("Personnage")},    {Items, QStringLiteral("Inventaire")},
        {Pokemon, QStringLiteral("Pokémon")},     {Dex, QStringLiteral("Pokédex")},
        {Extras, QStringLiteral("Extras")},       {Extras2, QStringLiteral("Extras (2) && Décos")},
        {Dresseurs, QStringLiteral("Dresseurs")}, {Barpau, QStringLiteral("Barpau")},
    };
    for (const auto &[page, caption] : pages) {
        Tabs->addTab(page, caption);
        m_pages.push_back(page);
    }
}

void TForm1::FormCreate()
{
    assignHelpNumbers();
    updateTitle();
    m_savedNotice = new QTimer(this);
    m_savedNotice->setSingleShot(true);
    m_savedNotice->setInterval(kSavedNoticeMs);
    connect(m_savedNotice, &QTimer::timeout, this, &TForm1::UpSavePath);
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

void TForm1::assignHelpNumbers()
{
    // Every named child in creation order is a component; editable ones get position + 1.
    m_components.clear();
    const QList<QWidget *> children = widgetsOf(this);
    for (QWidget *child : children) {
        if (child->objectName().isEmpty() || child->objectName().startsWith(QLatin1String("qt_")))
            continue;
        m_components.push_back(child);
        const int number = static_cast<int>(m_components.size());
        child->setProperty(kHelpNumberProperty, isEditable(child, true) ? number : kHelpNumberNone);
    }
}

int TForm1::helpNumberOf(const QWidget *control) const
{
    return control ? control->property(kHelpNumberProperty).toInt() : kHelpNumberNone;
}

void TForm1::FormHelp(int helpNumber)
{
    if (helpNumber < 1 || helpNumber > static_cast<int>(m_components.size()))
        return;
    m_pkWiz->WizShowHelp(m_components[static_cast<std::size_t>(helpNumber - 1)]->objectName());
}

void TForm1::CanBeEdited(bool enable)
{
    const QList<QWidget *> children = widgetsOf(this);
    for (QWidget *child : children) {
        if (isEditable(child, false) && !child->property("neverEditable").toBool())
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

void TForm1::refuseWorkFile(const QString &reason)
{
    const QString work = m_session.workFile().path();
    m_editor.showError(
        reason == Session::kAnotherCopy
            ? QStringLiteral("Orvelink Editor est déjà ouvert.\r\n\r\nUne autre copie du programme utilise le "
                             "fichier de travail\r\n%1\r\nFermez-la avant d'en ouvrir une nouvelle.")
                  .arg(QDir::toNativeSeparators(work))
            : QStringLiteral("Orvelink Editor ne peut pas démarrer.\r\n\r\nLe dossier de travail\r\n"
                             "%1\r\nne peut pas recevoir le fichier de travail\u00A0: %2.")
                  .arg(QDir::toNativeSeparators(QFileInfo(work).absolutePath()), reason));
    close();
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

bool TForm1::settleUnsavedEdits()
{
    if (!m_session.isModified() || m_session.path().isEmpty())
        return true;
    switch (m_editor.dialogs->askSaveChanges(QFileInfo(m_session.path()).fileName())) {
    case Dialogs::SaveChanges::Save:
        return saveTo(m_session.path(), false);
    case Dialogs::SaveChanges::Discard:
        return true;
    case Dialogs::SaveChanges::Cancel:
        break;
    }
    return false;
}

// ---- Opening ---------------------------------------------------------------------------

void TForm1::Ouvrir1Click()
{
    if (!settleUnsavedEdits())
        return;
    const QString name = m_editor.dialogs->openStateFile();
    if (!name.isEmpty())
        FileOpen1Accept(name);
}

void TForm1::FileOpen1Accept(const QString &fileName)
{
    // A refused file leaves the one that was open, with its unsaved edits, as it was.
    Session::Opened opened;
    {
        ProgressFeedback feedback(this, QStringLiteral("Ouverture de la sauvegarde..."));
        opened = m_session.open(fileName, feedback.callback());
    }
    if (!opened.result.ok) {
        if (!opened.result.message.isEmpty())
            m_editor.showError(opened.result.message);
        return;
    }
    if (!opened.knownLanguage) {
        m_editor.dialogs->message(
            Dialogs::Kind::Warning,
            QStringLiteral("Avertissement\u00A0:\r\n\r\nBien que cette sauvegarde soit valide, la langue du jeu semble "
                           "inconnue de cet éditeur. Néanmoins, ce dernier va tout de même tenter de la charger."
                           "\r\n\r\nL'auteur ne pourra être tenu pour responsable en cas de problèmes..."));
    }
    showOpenedState();
    Session::rememberRecent(fileName);
    showRecentFiles();
}

void TForm1::showOpenedState()
{
    m_savedNotice->stop();
    UpSavePath();
    setSaveCommandsEnabled(true);
    CanBeEdited(true);
    for (Page *page : m_pages)
        m_editor.guard([page] { page->load(); });
    Tabs->setCurrentIndex(0);
    focusFirstControl();
}

void TForm1::openWithoutDialog(const QString &fileName)
{
    if (!m_session.ownsWorkFile() || !settleUnsavedEdits())
        return;
    FileOpen1Accept(fileName);
}

void TForm1::showRecentFiles()
{
    const QStringList files = Session::recentFiles();
    for (int i = 0; i < kRecentCount; ++i) {
        QAction *action = m_recent[static_cast<std::size_t>(i)];
        const bool used = i < files.size();
        action->setVisible(used);
        if (!used)
            continue;
        // "&" in a file name is shown, not taken as a mnemonic.
        QString name = QFileInfo(files[i]).fileName();
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        action->setToolTip(QDir::toNativeSeparators(files[i]));
        action->setStatusTip(QDir::toNativeSeparators(files[i]));
    }
    m_recentSeparator->setVisible(!files.isEmpty());
}

void TForm1::openRecent(int index)
{
    const QStringList files = Session::recentFiles();
    if (index < 0 || index >= files.size())
        return;
    const QString path = files[index];
    if (!QFile::exists(path)) {
        Session::forgetRecent(index);
        showRecentFiles();
        m_editor.dialogs->message(Dialogs::Kind::Warning,
                                  QStringLiteral("Sauvegarde introuvable\u00A0:\r\n%1\r\n\r\nElle est retirée de la "
                                                 "liste des derniers fichiers ouverts.")
                                      .arg(QDir::toNativeSeparators(path)));
        return;
    }
    openWithoutDialog(path);
}

void TForm1::dragEnterEvent(QDragEnterEvent *event)
{
    if (m_session.ownsWorkFile() && !droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent *event)
{
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened once the drop is over, so the questions and messages do not hold the dragging program.
    QTimer::singleShot(0, this, [this, path] { openWithoutDialog(path); });
}

void TForm1::focusFirstControl()
{
    QWidget *page = Tabs->currentWidget();
    for (QWidget *w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(page) && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void TForm1::LastVersion1Click()
{
    if (m_session.path().isEmpty() || !settleUnsavedEdits())
        return;
    FileOpen1Accept(m_session.path());
}

// ---- Saving ----------------------------------------------------------------------------

void TForm1::Enregistrer1Click()
{
    if (!m_session.path().isEmpty())
        saveTo(m_session.path(), false);
}

void TForm1::EnregistrerSous1Click()
{
    FileSaveAs1->trigger();
}

void TForm1::FileSaveAs1Accept(const QString &fileName)
{
    const QString refusal = m_session.saveAsRefusal(fileName);
    if (!refusal.isEmpty()) {
        m_editor.showError(refusal);
        return;
    }
    const QString notice = m_session.saveAsNotice(fileName);
    if (!notice.isEmpty())
        m_editor.dialogs->message(Dialogs::Kind::Information, notice, Dialogs::Button::Yes);
    // A save that failed does not become the file "Enregistrer" and "Dernière version" use.
    saveTo(fileName, true);
}

bool TForm1::saveTo(const QString &target, bool asSaveAs)
{
    setSaveCommandsEnabled(false);
    statefile::Result result;
    {
        ProgressFeedback feedback(this, QStringLiteral("Enregistrement de la sauvegarde..."));
        const auto saveWithoutBackup = [this](const QString &message) {
            return m_editor.dialogs->ask(Dialogs::Kind::Warning,
                                         message + QStringLiteral("\r\n\r\nEnregistrer quand même, sans copie de "
                                                                  "secours?"));
        };
        result = m_session.save(target, saveWithoutBackup, feedback.callback(), asSaveAs);
    }
    setSaveCommandsEnabled(true);
    if (!result.ok) {
        if (!result.message.isEmpty())
            m_editor.dialogs->message(Dialogs::Kind::Error, result.message, Dialogs::Button::Abort);
        return false;
    }
    // The status bar says the save is done, then shows the path again.
    StatusBar1->setText(
        QStringLiteral("Sauvegarde enregistrée à %1").arg(QTime::currentTime().toString(QStringLiteral("HH:mm"))));
    m_savedNotice->start();
    return true;
}

void TForm1::UpSavePath()
{
    showPathInStatusBar(m_session.path());
}

void TForm1::showPathInStatusBar(const QString &savePath)
{
    const QString path = QDir::toNativeSeparators(savePath);
    if (path.isEmpty())
        return;
    const QChar sep = QDir::separator();
    const QString twoSeps = QString(2, sep);
    // Kept at the front: a network share's "\\" or "//", a drive's "C:\", or the root "/".
    int prefixLength = 3;
    if (path.startsWith(twoSeps))
        prefixLength = 2;
    else if (path.startsWith(sep))
        prefixLength = 1;

    const QFontMetrics metrics(StatusBar1->font());
    const int room = qMax(statusBar()->width(), width()) - 10;
    QString s = path;
    for (;;) {
        while (!s.isEmpty() && metrics.horizontalAdvance(s) > room)
            s.remove(0, 1);
        if (s.startsWith(sep) || s.mid(1, 2) == QString(QLatin1Char(':')) + sep || s.size() <= 12)
            break;
        s.remove(0, 1);
    }
    if (s != path)
        s = path.left(prefixLength) + QStringLiteral("...") + s;
    StatusBar1->setText(s);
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

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::WhatsThis || type == QEvent::QueryWhatsThis) && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->window() != this)
            return false;
        // A click on an inner part (a spin edit's editor) belongs to the nearest named control.
        int number = kHelpNumberNone;
        for (QWidget *w = widget; w && w != this && number == kHelpNumberNone; w = w->parentWidget())
            number = helpNumberOf(w);
        event->setAccepted(number != kHelpNumberNone);
        if (type == QEvent::WhatsThis && number != kHelpNumberNone) {
            // Qt leaves the "?" mode by itself only for requests nobody answered.
            if (QWhatsThis::inWhatsThisMode())
                QWhatsThis::leaveWhatsThisMode();
            FormHelp(number);
        }
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The path is shortened to the room the status bar has; "saved at" keeps its few seconds.
    if (m_savedNotice && !m_savedNotice->isActive())
        UpSavePath();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (!settleUnsavedEdits()) {
        event->ignore();
        return;
    }
    FormClose();
    for (QWidget *window : {static_cast<QWidget *>(m_about.get()), static_cast<QWidget *>(m_pkWiz.get()),
                            static_cast<QWidget *>(m_spRibbons.get()), static_cast<QWidget *>(m_preview.get()),
                            static_cast<QWidget *>(m_credits.get())})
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

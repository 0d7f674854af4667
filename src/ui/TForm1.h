#pragma once

#include "ui/binding/Editor.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QTimer;

namespace orvelink {

class BagPage;
class ContextHelp;
class FileCommands;
class RecentFilesMenu;
class StatusLine;
class Extras2Page;
class ExtrasPage;
class FeebasPage;
class Page;
class PokedexPage;
class PcBoxesPage;
class PokemonPage;
class TCredits;
class TForm2;
class TPkWiz;
class TPreview;
class TSpRibbons;
class TrainerPage;
class TrainersPage;

// The editor's main window: menu, status bar, the notebook of eight pages and the side windows.
// It owns the session and what every page shares (Editor), and only shows and asks: the
// session decides what an open or a save does.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    // workDir holds the work file "save.tmp" and its lock (by default the per-user data
    // folder); programDir the data directory and help file (by default the executable's).
    explicit TForm1(QWidget *parent = nullptr, const QString &workDir = {}, const QString &programDir = {});
    ~TForm1() override;

    Editor &editor() { return m_editor; }

    // Replaces the dialogs (tests answer them without showing anything).
    void setDialogs(std::unique_ptr<Dialogs> dialogs);

    // Enables or disables every editable control of the window (combo boxes, spin edits,
    // labelled edits, check boxes, list boxes, radio buttons and push buttons).
    void CanBeEdited(bool enable);

    // False when another copy of the program already holds the work file, or when its folder
    // cannot hold it.
    bool ownsWorkFile() const { return m_session.ownsWorkFile(); }

    // The side windows, made when first asked for.
    TPkWiz *pkWiz();
    TForm2 *about();
    TCredits *credits();
    TPreview *preview();
    TSpRibbons *spRibbons();

    // The page of a tab, built now if it has not been shown yet (null past the last tab).
    Page *page(int index);
    bool isPageBuilt(int index) const;
    // Builds every page (what shows every control at once: tests, screenshots).
    void buildAllPages();

public Q_SLOTS:
    void Ouvrir1Click();
    void FileOpen1Accept(const QString &fileName);
    void Enregistrer1Click();
    void EnregistrerSous1Click();
    void FileSaveAs1Accept(const QString &fileName);
    void LastVersion1Click();
    void Quitter1Click();
    void AssistantdEdition1Click();
    void Apropos1Click();
    void Credits1Click();

    // Context help: shows the entry of the control with this help number.
    void FormHelp(int helpNumber);
    // Help number given to a control at start (0 when it has none).
    int helpNumberOf(const QWidget *control) const;

    // Shows the current save path, shortened to fit, in the status bar.
    void UpSavePath();
    void showPathInStatusBar(const QString &path);
    // Opens a state file named on the command line as "&Ouvrir" opens the one chosen in its dialog.
    void openFromCommandLine(const QString &fileName);
    // Another copy of the program was started: this window comes to the front and opens the
    // file it was given (none: only the front), asking first about unsaved edits as a drop does.
    void takeHandedFile(const QString &fileName);

    // "Annuler" and "Rétablir": the last edit undone or done again, its page and control shown.
    void Annuler1Click();
    void Retablir1Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormClose();
    void buildMenu();
    void buildPages();
    // What a page needs once built: help numbers, the window's connections, the enabled state,
    // the open state.
    void preparePage(Page *page);
    void setEditable(QWidget *root, bool enable);
    template <typename Window> Window *sideWindow(Window *&window);
    void setSaveCommandsEnabled(bool enabled);
    std::array<QWidget *, 5> sideWindows() const;
    // Every page shows the state just opened; the first page comes to the front, unless the
    // file was read again.
    void showOpenedState(bool reverted);

    void updateEditMenu();
    void showUndone(const EditHistory::Undone &undone);

    // The caption: the program, the open file's name and a mark while edits are unsaved.
    void updateTitle();

    Session m_session;
    Editor m_editor;

public:
    // Controls and components, named as the help file and the tests know them.
    QTabWidget *Tabs = nullptr;
    QLabel *StatusBar1 = nullptr; // the status bar's only text panel
    QMenu *Fichier1 = nullptr;
    QAction *Ouvrir1 = nullptr;
    QAction *Enregistrer1 = nullptr;
    QAction *EnregistrerSous1 = nullptr;
    QAction *LastVersion1 = nullptr;
    QAction *Quitter1 = nullptr;
    QMenu *Edition1 = nullptr;
    QAction *Annuler1 = nullptr;
    QAction *Retablir1 = nullptr;
    QMenu *Aide1 = nullptr;
    QAction *AssistantdEdition1 = nullptr;
    QAction *Apropos1 = nullptr;
    QAction *Credits1 = nullptr;
    QAction *FileSaveAs1 = nullptr;
    QTimer *DecorsBallTimer = nullptr;

    TrainerPage *Perso = nullptr;
    BagPage *Items = nullptr;
    PokemonPage *Pokemon = nullptr;
    PcBoxesPage *Boxes = nullptr;
    PokedexPage *Dex = nullptr;
    ExtrasPage *Extras = nullptr;
    Extras2Page *Extras2 = nullptr;
    TrainersPage *Dresseurs = nullptr;
    FeebasPage *Barpau = nullptr;

private:
    struct PageSlot
    {
        Page *page;                   // null until the page is first shown
        std::function<Page *()> make; // builds it
    };
    std::vector<PageSlot> m_pageSlots;
    bool m_editable = false; // whether the pages' controls take edits (a state is open)
    bool m_recoveryOffered = false;
    ContextHelp *m_contextHelp = nullptr;
    RecentFilesMenu *m_recentFiles = nullptr;
    StatusLine *m_status = nullptr;
    FileCommands *m_files = nullptr;

    // Side windows, created after the main window in this order; they are its child windows,
    // so it owns them and deletes them.
    TForm2 *m_about = nullptr;
    TPkWiz *m_pkWiz = nullptr;
    TSpRibbons *m_spRibbons = nullptr;
    TPreview *m_preview = nullptr;
    TCredits *m_credits = nullptr;
};

} // namespace orvelink

using orvelink::TForm1;

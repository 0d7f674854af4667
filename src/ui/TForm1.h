#pragma once

#include "core/data/Language.h"
#include "ui/binding/Editor.h"
#include "ui/commands/FileCommands.h"
#include "ui/widgets/PageBook.h"
#include "ui/widgets/StatusLine.h"

#include <QAction>
#include <QMainWindow>

#include <memory>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QMenu;

namespace orvelink {

namespace storage {
struct Place;
}

class BagPage;
class ContextHelp;
class DaycarePage;
class Extras2Page;
class ExtrasPage;
class FeebasPage;
class PcBoxesPage;
class PokeblocksPage;
class PokedexPage;
class PokemonPage;
class RecentFilesMenu;
class TCredits;
class TForm2;
class TPantheon;
class TPkWiz;
class TPreview;
class TSpRibbons;
class TrainerPage;
class TrainersPage;
class UndoCommands;

// The editor's main window: it assembles the menu, the book of pages, the status line and the
// side windows, and shows the session handed to it. The session decides what an open or a save
// does; the file and undo commands ask and show around it.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(EditorContext &context, QWidget *parent = nullptr);
    ~TForm1() override;

    Editor &editor() { return m_editor; }

    // Replaces the dialogs (tests answer them without showing anything).
    void setDialogs(std::unique_ptr<Dialogs> dialogs);

    // Enables or disables every control of the pages that takes edits once a state is open.
    void CanBeEdited(bool enable);

    // The side windows, made when first asked for.
    TPkWiz *pkWiz();
    TForm2 *about();
    TCredits *credits();
    TPreview *preview();
    TSpRibbons *spRibbons();
    TPantheon *pantheon();

public Q_SLOTS:
    void Ouvrir1Click() { m_files->openChosen(); }
    void FileOpen1Accept(const QString &fileName) { m_files->open(fileName); }
    void Enregistrer1Click() { m_files->save(); }
    void EnregistrerSous1Click() { FileSaveAs1->trigger(); }
    void FileSaveAs1Accept(const QString &fileName) { m_files->saveAs(fileName); }
    void LastVersion1Click() { m_files->revert(); }
    void Quitter1Click() { close(); }
    void AssistantdEdition1Click();
    void Apropos1Click();
    void Credits1Click();
    void Pantheon1Click();

    // Context help: shows the entry of the control with this help number.
    void FormHelp(int helpNumber);

    // Shows the current save path, shortened to fit, in the status bar.
    void UpSavePath() { m_status->showPath(m_session.path(), m_session.describeFile()); }
    // Another copy of the program was started: this window comes to the front and opens the
    // file it was given (none: only the front), asking first about unsaved edits as a drop does.
    void takeHandedFile(const QString &fileName);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void FormClose();
    void buildMenu();
    void buildPages();
    // "Langue / Language": the player's choice, which applies at once and is kept in the settings.
    void buildLanguageMenu();
    void switchLanguage(language::Language language);
    // The window in the language now spoken: the menus' and tabs' captions again, the pages and
    // side windows built anew, showing what they showed.
    void retranslate();
    void retranslateCaptions();
    // The window's least size: the designed one, and as wide as the tabs' captions need.
    void updateLeastSize();
    // What a page needs once built: the window's connections, the enabled state, the open state.
    void preparePage(QWidget *page);
    template <typename Window> Window *sideWindow(Window *&window);
    void setSaveCommandsEnabled(bool enabled);
    // Enables a page's controls for what is open: none without a file, and none bound to what the
    // file does not keep.
    void enablePage(QWidget *page);
    // Every page shows the state just opened; the first page comes to the front, unless the
    // file was read again.
    void showOpenedState(bool reverted);
    // A box's or the day care's Pokémon shown on the Pokémon page, which comes to the front.
    void openOnPokemonPage(storage::Place place);
    // The caption: the program, the open file's name and a mark while edits are unsaved.
    void updateTitle();
    // "Panthéon" works with a battery save only, and says so otherwise.
    void updatePantheonEntry();

    Session &m_session;
    Editor &m_editor;

public:
    // Controls and components, named as the help file and the tests know them.
    PageBook *Tabs = nullptr;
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
    QMenu *Langue1 = nullptr;
    QAction *Francais1 = nullptr;
    QAction *English1 = nullptr;
    QMenu *Aide1 = nullptr;
    QAction *AssistantdEdition1 = nullptr;
    QAction *Apropos1 = nullptr;
    QAction *Credits1 = nullptr;
    QAction *FileSaveAs1 = nullptr;
    QAction *Pantheon1 = nullptr;

    TrainerPage *Perso = nullptr;
    BagPage *Items = nullptr;
    PokemonPage *Pokemon = nullptr;
    PcBoxesPage *Boxes = nullptr;
    PokedexPage *Dex = nullptr;
    ExtrasPage *Extras = nullptr;
    Extras2Page *Extras2 = nullptr;
    TrainersPage *Dresseurs = nullptr;
    FeebasPage *Barpau = nullptr;
    DaycarePage *Pension = nullptr;
    PokeblocksPage *Pokeblocs = nullptr;

private:
    bool m_editable = false;       // whether the pages' controls take edits (a state is open)
    language::Language m_language; // the language the window was built in
    // The menus' and actions' captions, as the translation knows them.
    std::vector<std::pair<QAction *, const char *>> m_captions;
    bool m_recoveryOffered = false;
    ContextHelp *m_contextHelp = nullptr;
    RecentFilesMenu *m_recentFiles = nullptr;
    StatusLine *m_status = nullptr;
    FileCommands *m_files = nullptr;
    UndoCommands *m_undo = nullptr;

    // Side windows, made when first asked for: child windows of this one, which deletes them.
    TForm2 *m_about = nullptr;
    TPkWiz *m_pkWiz = nullptr;
    TSpRibbons *m_spRibbons = nullptr;
    TPreview *m_preview = nullptr;
    TCredits *m_credits = nullptr;
    TPantheon *m_pantheon = nullptr;
};

} // namespace orvelink

using orvelink::TForm1;

#pragma once

#include "core/state/DataDirectory.h"
#include "core/state/FieldError.h"
#include "core/state/GameText.h"
#include "core/state/StateContainer.h"
#include "core/state/WorkFile.h"
#include "ui/widgets/Dialogs.h"

#include <QString>

#include <memory>
#include <utility>

class QStringListModel;

namespace orvelink {

// List models shared by the many combo boxes that show the same long list, so each list is
// built once and not measured item by item for every box.
struct SharedLists
{
    QStringListModel *species = nullptr; // 387 entries "000 - Aucun" ... "386 - Déoxys"
    QStringListModel *pokedex = nullptr; // 386 entries from "001 - Bulbizarre"
    QStringListModel *items = nullptr;   // item names without "???", French order
    QStringListModel *moves = nullptr;   // 355 move names, French order
};

// The program-wide state the main window owns and every page shares.
class Editor
{
public:
    Editor(const QString &workDir, const QString &programDir)
        : work(workDir + QStringLiteral("/save.tmp")), data(programDir), dialogs(std::make_unique<Dialogs>())
    {}

    WorkFile work;                       // "save.tmp" in the per-user data folder
    DataDirectory data;                  // "PkMnPics" and the help file beside the executable
    QString savePath;                    // state file that is open, empty when none
    statefile::StateContainer container; // the form of the open state file, to save it back
    bool loaded = false;                 // edits are written only while true
    bool modified = false;               // the work file holds edits not yet saved
    bool pokemonFill = false;            // true while an open, its load or a slot display fills the page
    int partyBase = 0;                   // work-file offset of party slot 1, from the language letter
    QString unownLetter;                 // requested Unown letter, one character or empty
    int ballState = 0;                   // 0 to 10, the rotating ball pictures
    SharedLists lists;
    std::unique_ptr<Dialogs> dialogs;

    // Runs a handler body; a field failure ends it and is shown in the standard error box.
    // Returns false when the body failed.
    template <typename Body> bool guard(Body &&body)
    {
        try {
            std::forward<Body>(body)();
            return true;
        } catch (const FieldError &error) {
            dialogs->message(Dialogs::Kind::Error, error.message());
            return false;
        }
    }

    void showError(const QString &text) { dialogs->message(Dialogs::Kind::Error, text); }

    // A typed name as the game will store it; when the game cannot show it as typed, the
    // player is told so first. Empty when nothing is left to store.
    QString checkedName(const QString &typed, int limit)
    {
        const gametext::NameEntry entry = gametext::enterName(typed, limit);
        if (!entry.notice.isEmpty())
            dialogs->message(Dialogs::Kind::Warning, entry.notice);
        return entry.name;
    }
};

} // namespace orvelink

#pragma once

#include "core/state/DataDirectory.h"
#include "core/state/FieldError.h"
#include "core/state/GameText.h"
#include "core/state/Session.h"
#include "ui/commands/Dialogs.h"

#include <QObject>
#include <QString>

#include <memory>
#include <utility>

class QObject;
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

    static SharedLists build(QObject *owner);
    // The lists in the language now spoken (its names, its order).
    void retranslate();
};

// What the main window shares with every page and side window: the session and its state in
// memory, the data directory, the shared lists and the dialogs.
class Editor
{
public:
    Editor(Session &session, const QString &programDir)
        : session(session), state(session.state()), data(programDir), dialogs(std::make_unique<Dialogs>())
    {}

    Session &session;
    GameState &state;   // the open state; edits are written only while it is open
    DataDirectory data; // "PkMnPics" and the help file beside the executable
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
    QString checkedName(const QString &typed, int limit, gametext::Charset charset = gametext::Charset::Western)
    {
        const gametext::NameEntry entry = gametext::enterName(typed, limit, charset);
        if (!entry.notice.isEmpty())
            dialogs->message(Dialogs::Kind::Warning, entry.notice);
        return entry.name;
    }
};

// What one run of the editor works with: the session and the context its windows share. Made by
// main() (or a test) before the main window, which it outlives, and handed to it.
class EditorContext
{
public:
    // workFolder holds the work file "save.tmp" and its lock (by default the per-user data
    // folder); programDir the data directory and the help file (by default the executable's).
    explicit EditorContext(const QString &workFolder = {}, const QString &programDir = {});

    Session session;
    Editor editor;
    // Why this copy cannot use the work file (another copy holds it, its folder cannot hold
    // it); empty when it is this copy's own.
    QString workFileProblem;

private:
    QObject m_lists; // owns the shared lists
};

} // namespace orvelink

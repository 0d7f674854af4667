#pragma once

#include "core/state/StateContainer.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QWidget;

namespace orvelink {

// Every modal question and message of the main window goes through this interface, so tests
// can answer them without timers. The default shows the real dialogs.
class Dialogs
{
    Q_DECLARE_TR_FUNCTIONS(Dialogs)

public:
    enum class Kind { Error, Warning, Information };
    enum class Button { Ok, Yes, Abort };
    enum class SaveChanges { Save, Discard, Cancel };

    virtual ~Dialogs() = default;

    // Modal box with the icon and title of its kind ("Erreur", "Avertissement", "Information").
    virtual void message(Kind kind, const QString &text, Button button = Button::Ok);

    // The question before unsaved edits would be lost: "Enregistrer les modifications de
    // <fileName> ?" with "Enregistrer", "Ne pas enregistrer" and "Annuler" (also Escape).
    virtual SaveChanges askSaveChanges(const QString &fileName);

    // The question before "Dernière version" throws unsaved edits away: "Abandonner les
    // modifications de <fileName> ?" with "Abandonner" and "Annuler", Annuler the default and
    // Escape, so a hurried Enter keeps the edits. True for Abandonner.
    virtual bool askDiscardChanges(const QString &fileName);

    // A modal question of the given kind with "&Oui" and "&Non" (also Escape); true for yes.
    virtual bool ask(Kind kind, const QString &text);
    // "Récupérer les modifications non enregistrées de <fileName> ?" with Récupérer / Ignorer:
    // true recovers them.
    virtual bool askRecover(const QString &fileName);

    // Modal text input; Cancel returns the initial text.
    virtual QString getText(const QString &caption, const QString &prompt, const QString &initial);

    // Modal choice of one entry of a fixed list, current entry preselected; the index chosen,
    // or -1 for Cancel.
    virtual int chooseItem(const QString &caption, const QString &prompt, const QStringList &items, int current);

    // Where a file dialog given no folder starts: the folder of the last file chosen or opened,
    // else the user's documents, else home (never the program's own folder).
    static QString startFolder();
    // Keeps the folder of a file the player chose or opened another way (dropped, recent).
    static void rememberFolderOf(const QString &file);

    // File dialogs for state files; an empty result means cancelled. The save dialog offers
    // the extensions of the emulator the open state comes from and starts on currentPath.
    virtual QString openStateFile();
    virtual QString saveStateFile(const QString &currentPath, statefile::Emulator emulator);

    // File dialogs for one Pokémon's ".pk3" file; empty means cancelled. The save dialog
    // proposes the given file name, in its own folder or, for a bare name, in startFolder().
    virtual QString openPk3File();
    virtual QString savePk3File(const QString &proposed);

    void setParentWidget(QWidget *parent) { m_parent = parent; }

protected:
    QWidget *parentWidget() const { return m_parent; }

private:
    QWidget *m_parent = nullptr;
};

} // namespace orvelink

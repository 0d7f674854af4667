/*
 * Turns a record into what a slot button shows, and carries out what the player asks of one place:
 * move, export, import, release. These four return at once when no state is open, and reach the
 * state inside editor.guard() through the storage functions. Questions are asked before an
 * EditStep is made, while a refusal by storage itself can still come after. A result leaves the
 * guarded block through a local variable that starts as nothing or false, so a block that ends
 * early reports no change.
 */
#include "ui/pages/pokemon/PokemonSlotActions.h"

#include "core/pokemon/Pk3.h"
#include "core/pokemon/Stats.h"
#include "core/state/EditHistory.h"
#include "core/state/GameState.h"
#include "core/state/GameText.h"
#include "core/state/Pictures.h"
#include "ui/binding/Editor.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace orvelink::slotactions {

PokemonSlotButton::Entry entryFor(const Editor &editor, storage::Place place, const PartyRecord &record,
                                  QHash<int, QPixmap> &pictures)
{
    PokemonSlotButton::Entry entry;
    entry.empty = storage::isEmpty(record);
    // Only a box record is told apart when its checksum fails: the party's are shown as they are.
    entry.bad = !place.isParty() && storage::isBad(record);
    entry.egg = record.isEgg();
    entry.name = gametext::decode(record.nickname(), record.nicknameCharset()).trimmed();
    const int national = record.national().value_or(0);
    // Without a species there is no picture to look up: the entry keeps level 0 and a null
    // picture, while its empty, bad and egg flags are already set for the button to use.
    if (entry.empty || national <= 0)
        return entry;
    entry.level = place.isParty() ? stats::level(record) : 0;
    auto cached = pictures.constFind(national);
    if (cached == pictures.constEnd()) {
        const QImage image = pictures::load(editor.data.speciesPicture(national)).image;
        // A picture that could not be loaded is cached as a null pixmap, so it is not tried again
        // while the caller keeps the same map; the button then shows the name without a picture.
        cached = pictures.insert(national, image.isNull() ? QPixmap() : QPixmap::fromImage(image));
    }
    entry.picture = *cached;
    return entry;
}

std::optional<storage::Place> move(Editor &editor, storage::Place from, storage::Place to, const QString &where)
{
    if (!editor.state.isOpen())
        return std::nullopt;
    std::optional<storage::Place> landed;
    editor.guard([&] {
        const EditStep step(editor.session.history(),
                            QCoreApplication::translate("PokemonSlotActions", "déplacement de Pokémon"), where);
        // There are three outcomes: an error to show, a move made, or neither, which passes in
        // silence; only the second sets landed.
        const storage::Moved moved = storage::move(editor.state, from, to);
        if (!moved.error.isEmpty())
            editor.dialogs->message(Dialogs::Kind::Information, moved.error);
        else if (moved.moved)
            landed = moved.landed;
    });
    return landed;
}

void exportFile(Editor &editor, storage::Place place)
{
    if (!editor.state.isOpen())
        return;
    editor.guard([&] {
        const PartyRecord record = storage::read(editor.state, place);
        // Proposed beside the open state file.
        const QString folder =
            editor.session.path().isEmpty() ? QString() : QFileInfo(editor.session.path()).absolutePath();
        const QString name = pk3::fileName(record);
        // For a state opened from /saves/game.sav the proposed path is /saves/ followed by the
        // name pk3::fileName() gives; with no session path it is the bare name.
        const QString path = editor.dialogs->savePk3File(folder.isEmpty() ? name : folder + QLatin1Char('/') + name);
        if (path.isEmpty())
            return;
        const QString error = pk3::writeFile(path, pk3::exportRecord(record));
        if (!error.isEmpty())
            editor.showError(error);
    });
}

std::optional<storage::Place> importFile(Editor &editor, storage::Place place, const QString &where)
{
    if (!editor.state.isOpen())
        return std::nullopt;
    bool occupied = false;
    // Read before the file dialog opens, so a place that cannot be read ends the import at once,
    // and the answer is ready for the question about replacing.
    if (!editor.guard([&] { occupied = !storage::isEmpty(storage::read(editor.state, place)); }))
        return std::nullopt;
    const QString path = editor.dialogs->openPk3File();
    if (path.isEmpty())
        return std::nullopt;
    QString error;
    const QByteArray bytes = pk3::readFile(path, error);
    if (!error.isEmpty()) {
        editor.showError(error);
        return std::nullopt;
    }
    const pk3::Imported imported = pk3::importRecord(bytes);
    if (!imported.record) {
        editor.showError(imported.error);
        return std::nullopt;
    }
    if (occupied &&
        !editor.dialogs->ask(Dialogs::Kind::Warning,
                             QCoreApplication::translate("PokemonSlotActions",
                                                         "Un Pokémon occupe déjà cet emplacement.\n"
                                                         "Voulez-vous le remplacer par celui du fichier\u00A0?")))
        return std::nullopt;
    std::optional<storage::Place> landed;
    editor.guard([&] {
        // Replacing the party's last fighter by an egg would leave it without one.
        if (place.isParty()) {
            // The imported record is passed along so that the check judges the party as it would
            // be after the replacement; release() passes none, since its place is left empty.
            const QString problem = storage::lastFighterProblem(editor.state, place, &*imported.record);
            if (!problem.isEmpty()) {
                editor.dialogs->message(Dialogs::Kind::Information, problem);
                return;
            }
        }
        // Made after the check above, so a refused import opens no step in the history.
        const EditStep step(editor.session.history(),
                            QCoreApplication::translate("PokemonSlotActions", "import de Pokémon"), where);
        landed = storage::put(editor.state, place, *imported.record);
    });
    return landed;
}

bool release(Editor &editor, storage::Place place, const QString &where)
{
    if (!editor.state.isOpen())
        return false;
    bool released = false;
    editor.guard([&] {
        const PartyRecord record = storage::read(editor.state, place);
        if (storage::isEmpty(record))
            return;
        // Checked before the question, so the player is not asked to confirm a release that would
        // then be refused.
        const QString problem = storage::lastFighterProblem(editor.state, place);
        if (!problem.isEmpty()) {
            editor.dialogs->message(Dialogs::Kind::Information, problem);
            return;
        }
        if (!editor.dialogs->ask(
                Dialogs::Kind::Warning,
                QCoreApplication::translate("PokemonSlotActions",
                                            "Relâcher ce Pokémon\u00A0? Il quittera la partie pour de bon.")))
            return;
        const EditStep step(editor.session.history(),
                            QCoreApplication::translate("PokemonSlotActions", "Pokémon relâché"), where);
        // Storage may still refuse here; its error is shown and released stays false, so the
        // caller sees no change.
        const QString error = storage::release(editor.state, place);
        if (!error.isEmpty())
            editor.dialogs->message(Dialogs::Kind::Information, error);
        released = error.isEmpty();
    });
    return released;
}

bool mayRewriteBad(Editor &editor)
{
    return editor.dialogs->ask(
        Dialogs::Kind::Warning,
        QCoreApplication::translate("PokemonSlotActions",
                                    "Les données de ce Pokémon sont abîmées (le jeu le montre comme un "
                                    "Mauvais Œuf).\nLe modifier réécrira sa somme de contrôle\u00A0: "
                                    "voulez-vous continuer\u00A0?"));
}

} // namespace orvelink::slotactions

/*
 * Moves a Pokémon between the day care's two places and the party or a box, and answers what the
 * level and egg displays ask. Everything lives in GameState: a record, a step count and a letter
 * for each place, and one pending egg for both. takeOut and putIn run their own checks, hand the
 * transfer to storage::move, and touch the step counts only once it reports success. Place 0 is
 * filled first and closed up first, so a lone Pokémon left by these calls sits there.
 */
#include "core/world/DayCare.h"

#include "core/pokemon/MovePp.h"
#include "core/pokemon/Stats.h"
#include "core/state/Fields.h"
#include "core/state/GameState.h"

#include <QCoreApplication>

namespace orvelink::daycare {

using storage::Place;

int levelAtPickUp(const PartyRecord &record, quint32 steps)
{
    // A record with no national number is read on the curve given for number 0.
    const vocab::GrowthRate rate = vocab::growthRate(record.national().value_or(0));
    // The game adds them in 32 bits.
    return stats::levelForExperience(rate, record.experience() + steps);
}

int levelAtPickUp(const GameState &state, int slot)
{
    return levelAtPickUp(storage::read(state, Place::daycare(slot)), state.value(fields::daycareSteps(slot)));
}

bool holds(const GameState &state, int slot)
{
    return !storage::isEmpty(storage::read(state, Place::daycare(slot)));
}

// Only this field decides; the egg cycle that clearEgg also resets plays no part in the answer.
bool eggWaiting(const GameState &state)
{
    return state.value(fields::DaycareEgg) != 0;
}

void clearEgg(GameState &state)
{
    state.setValue(fields::DaycareEgg, 0);
    state.setValue(fields::DaycareEggCycle, 0);
}

storage::Moved takeOut(GameState &state, int slot, int box)
{
    storage::Moved result;
    const Place from = Place::daycare(slot);
    PartyRecord record = storage::read(state, from);
    if (storage::isEmpty(record))
        return result;
    // The test comes before any write, and a letter blocks the party and the boxes alike.
    if (state.value(fields::daycareMailItem(slot)) != 0) {
        result.error = QCoreApplication::translate(
            "DayCare", "Ce Pokémon a confié une lettre à la pension\u00A0: reprenez-le dans le jeu "
                       "pour qu'il la retrouve.\nRien n'a été changé.");
        return result;
    }
    // The party has no gaps, so its count is also the index of its first free slot: with three
    // members the target is slot 3, the fourth.
    Place to = Place::party(storage::partyCount(state));
    if (box >= 0) {
        // kBoxSlots, one past the last slot, stands for "none found"; the loop ends as soon as an
        // empty slot replaces it.
        to = Place::inBox(box, fields::kBoxSlots);
        for (int k = 0; k < fields::kBoxSlots && to.slot == fields::kBoxSlots; ++k)
            if (storage::isEmpty(storage::read(state, Place::inBox(box, k))))
                to.slot = k;
        if (to.slot == fields::kBoxSlots) {
            result.error = QCoreApplication::translate("DayCare", "Cette boîte est pleine.\nRien n'a été changé.");
            return result;
        }
    } else if (to.slot >= fields::kPartySlots) {
        result.error =
            QCoreApplication::translate("DayCare", "L'équipe compte déjà six Pokémon.\nRien n'a été changé.");
        return result;
    }

    // What the steps gave, as the game adds it before the Pokémon joins the party.
    const quint32 steps = state.value(fields::daycareSteps(slot));
    // A Pokémon at the top level gains nothing. For the others the sum goes into the day-care
    // record first, because the move takes the record from there.
    if (stats::level(record) < stats::kMaxLevel && steps != 0) {
        record.setExperience(record.experience() + steps);
        storage::write(state, from, record);
    }
    result = storage::move(state, from, to);
    if (!result.moved)
        return result;
    state.setValue(fields::daycareSteps(slot), 0);
    // The second Pokémon takes the first place, with its steps and its letter.
    if (slot == 0 && holds(state, 1)) {
        // Each part is copied down before its source is blanked. With A and B inside and 500 steps
        // on B, taking A out leaves B in place 0 with 500 steps and place 1 empty. Taking B out
        // moves nothing.
        state.setBytes(fields::daycareSlot(0), state.bytes(fields::daycareSlot(1)));
        state.setBytes(fields::daycareSlot(1), QByteArray(fields::daycareSlot(1).width, '\0'));
        state.setBytes(fields::daycareMail(0), state.bytes(fields::daycareMail(1)));
        state.setBytes(fields::daycareMail(1), QByteArray(fields::daycareMail(1).width, '\0'));
        state.setValue(fields::daycareSteps(0), state.value(fields::daycareSteps(1)));
        state.setValue(fields::daycareSteps(1), 0);
    }
    return result;
}

storage::Moved putIn(GameState &state, storage::Place from)
{
    storage::Moved result;
    // A refusal thus still reports where the Pokémon stands.
    result.landed = from;
    const PartyRecord record = storage::read(state, from);
    if (storage::isEmpty(record))
        return result;
    if (record.isEgg()) {
        result.error =
            QCoreApplication::translate("DayCare", "La pension ne garde pas les Œufs.\nRien n'a été changé.");
        return result;
    }
    // Lowest free place: 0 when it is empty, even if 1 is taken, else 1, and -1 when both are
    // taken.
    const int slot = !holds(state, 0) ? 0 : !holds(state, 1) ? 1 : -1;
    if (slot < 0) {
        result.error =
            QCoreApplication::translate("DayCare", "La pension garde déjà deux Pokémon.\nRien n'a été changé.");
        return result;
    }
    result = storage::move(state, from, Place::daycare(slot));
    if (!result.moved)
        return result;
    // As the game stores it: every move's PP full, no step counted yet.
    PartyRecord kept = storage::read(state, Place::daycare(slot));
    for (int k = 0; k < PartyRecord::kMoveCount; ++k) {
        // The maximum counts the PP bonuses of that move. An empty move, or one without a known
        // maximum, keeps the PP it has.
        if (const std::optional<int> pp = movepp::maxPp(kept.move(k), kept.ppBonus(k)); kept.move(k) != 0 && pp)
            kept.setPp(k, quint8(*pp));
    }
    storage::write(state, Place::daycare(slot), kept);
    state.setValue(fields::daycareSteps(slot), 0);
    return result;
}

} // namespace orvelink::daycare

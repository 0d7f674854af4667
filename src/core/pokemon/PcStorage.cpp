#include "core/pokemon/PcStorage.h"

#include "core/pokemon/MovePp.h"
#include "core/pokemon/Pk3.h"
#include "core/state/Fields.h"
#include "core/state/GameState.h"

#include <QCoreApplication>

#include <vector>

namespace orvelink::storage {

namespace {

constexpr int kMailAt = PartyRecord::kPartyPart + 5; // after status and level
constexpr char kNoMail = char(0xFF);                 // the game's MAIL_NONE

// A Pokémon that can fight: a fainted one in the party cannot (the game's
// CountAlivePartyMonsExceptOne); one joining from a box comes with its HP full.
bool fights(const PartyRecord &record, bool inParty)
{
    return !isEmpty(record) && !isBad(record) && !record.isEgg() && (!inParty || record.hp() > 0);
}

// The record as it joins the party: its party part computed as the game does.
PartyRecord joining(PartyRecord record)
{
    record.setPartyPart(pk3::partyPartFor(record));
    return record;
}

// The record going into a box: its PP restored, as the game does on a deposit. A record whose
// checksum fails is kept as it is.
PartyRecord deposited(PartyRecord record)
{
    if (!isBad(record))
        movepp::restorePp(record);
    return record;
}

// A place freed as the game frees it (ZeroMonData): zeros, and in the party no mail (255).
QByteArray freed(const Field &field)
{
    QByteArray bytes(field.width, '\0');
    if (field.width == PartyRecord::kSize)
        bytes[kMailAt] = char(kNoMail);
    return bytes;
}

void clearPlace(GameState &state, Place place)
{
    state.setBytes(fieldOf(place), freed(fieldOf(place)));
}

} // namespace

static_assert(fields::kBoxRecordSize == PartyRecord::kPartyPart);

Field fieldOf(Place place)
{
    if (place.isDaycare())
        return fields::daycareSlot(place.slot);
    return place.isParty() ? fields::partySlot(place.slot) : fields::boxSlot(place.box, place.slot);
}

PartyRecord read(const GameState &state, Place place)
{
    return PartyRecord::decode(state.bytes(fieldOf(place)));
}

void write(GameState &state, Place place, const PartyRecord &record)
{
    const Field field = fieldOf(place);
    state.setBytes(field, record.encode().left(field.width));
}

bool isBad(const PartyRecord &record)
{
    return record.checksum() != record.dataChecksum();
}

bool isEmpty(const PartyRecord &record)
{
    return !isBad(record) && record.species() == 0;
}

int partyCount(const GameState &state)
{
    return qMin(int(state.value(fields::PartyCount)), fields::kPartySlots);
}

int settleParty(GameState &state, int shown)
{
    std::vector<QByteArray> kept;
    int shownAt = -1;
    for (int k = 0; k < fields::kPartySlots; ++k) {
        const QByteArray bytes = state.bytes(fields::partySlot(k));
        if (isEmpty(PartyRecord::decode(bytes)))
            continue;
        if (k == shown)
            shownAt = int(kept.size());
        kept.push_back(bytes);
    }
    for (int k = 0; k < fields::kPartySlots; ++k) {
        const Field slot = fields::partySlot(k);
        state.setBytes(slot, k < int(kept.size()) ? kept[std::size_t(k)] : freed(slot));
    }
    state.setValue(fields::PartyCount, quint32(kept.size()));
    return shownAt;
}

QString lastFighterProblem(const GameState &state, Place leaving, const PartyRecord *arriving)
{
    // As the game's PC: whatever leaves (a fainted one, an egg), another in the party must be able
    // to fight, or the party would be left with none.
    if (!leaving.isParty() || isEmpty(read(state, leaving)))
        return {};
    if (arriving && fights(*arriving, false))
        return {};
    for (int k = 0; k < fields::kPartySlots; ++k)
        if (k != leaving.slot && fights(read(state, Place::party(k)), true))
            return {};
    return QCoreApplication::translate(
        "PcStorage", "C'est le dernier Pokémon de l'équipe en état de combattre (ni Œuf, ni K.O.)\u00A0: "
                     "l'équipe doit en garder au moins un pour combattre.\nRien n'a été changé.");
}

Moved move(GameState &state, Place from, Place to)
{
    Moved result;
    result.landed = from;
    if (from == to)
        return result;
    const PartyRecord moving = read(state, from);
    if (isEmpty(moving))
        return result;
    const PartyRecord there = read(state, to);
    const bool swap = !isEmpty(there);
    // A Pokémon leaves the party when it goes to a box, unless one comes back in its place.
    if (from.isParty() && !to.isParty()) {
        result.error = lastFighterProblem(state, from, swap ? &there : nullptr);
        if (!result.error.isEmpty())
            return result;
    }
    if (to.isParty() && !from.isParty()) {
        result.error = lastFighterProblem(state, to, &moving);
        if (!result.error.isEmpty())
            return result;
    }

    // Within the party the records keep their party part; one joining it gets it computed, and
    // one leaving it for a box gets its PP back.
    const auto into = [](Place place, const PartyRecord &record, Place came) {
        if (place.isParty() == came.isParty())
            return record;
        return place.isParty() ? joining(record) : deposited(record);
    };
    if (swap)
        write(state, from, into(from, there, to));
    else
        clearPlace(state, from);
    write(state, to, into(to, moving, from));
    result.moved = true;
    result.landed = to;
    if (from.isParty() || to.isParty()) {
        const int landed = settleParty(state, to.isParty() ? to.slot : -1);
        if (to.isParty())
            result.landed = Place::party(landed);
    }
    return result;
}

Place put(GameState &state, Place place, const PartyRecord &record)
{
    if (!place.isParty()) {
        write(state, place, record);
        return place;
    }
    write(state, place, joining(record));
    return Place::party(settleParty(state, place.slot));
}

QString release(GameState &state, Place place)
{
    const QString problem = lastFighterProblem(state, place);
    if (!problem.isEmpty())
        return problem;
    clearPlace(state, place);
    if (place.isParty())
        settleParty(state);
    return {};
}

QString wallpaperName(int wallpaper)
{
    // In the game's order: the three sceneries, then the others.
    static const char *const names[fields::kWallpaperCount] = {
        QT_TRANSLATE_NOOP("PcStorage", "Forêt"),   QT_TRANSLATE_NOOP("PcStorage", "Ville"),
        QT_TRANSLATE_NOOP("PcStorage", "Désert"),  QT_TRANSLATE_NOOP("PcStorage", "Savane"),
        QT_TRANSLATE_NOOP("PcStorage", "Rocher"),  QT_TRANSLATE_NOOP("PcStorage", "Volcan"),
        QT_TRANSLATE_NOOP("PcStorage", "Neige"),   QT_TRANSLATE_NOOP("PcStorage", "Grotte"),
        QT_TRANSLATE_NOOP("PcStorage", "Plage"),   QT_TRANSLATE_NOOP("PcStorage", "Fonds marins"),
        QT_TRANSLATE_NOOP("PcStorage", "Rivière"), QT_TRANSLATE_NOOP("PcStorage", "Ciel"),
        QT_TRANSLATE_NOOP("PcStorage", "Pois"),    QT_TRANSLATE_NOOP("PcStorage", "Centre Pokémon"),
        QT_TRANSLATE_NOOP("PcStorage", "Machine"), QT_TRANSLATE_NOOP("PcStorage", "Uni"),
    };
    return wallpaper >= 0 && wallpaper < fields::kWallpaperCount
               ? QCoreApplication::translate("PcStorage", names[wallpaper])
               : QString();
}

} // namespace orvelink::storage

/*
 * Translates the roaming Pokémon's stored fields for display and restores it to full health. A
 * route is handled as an index into kRouteMaps, which routeNames, routeOf and locationOf share, so
 * a row of the names stands for the same map in all three. Health is not kept as a maximum but
 * computed from species, level and IVs, which must be set before heal is called.
 */
#include "core/world/Roamer.h"

#include "core/data/Vocabulary.h"
#include "core/pokemon/Stats.h"
#include "core/state/Fields.h"
#include "core/state/GameState.h"

#include <QCoreApplication>

#include <array>

namespace orvelink::roamer {
namespace {

// sRoamerLocations' first column: map numbers of group 0 (Route 101 is 0x10).
constexpr std::array<int, kRouteCount> kRouteMaps = {0x19, 0x1A, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27,
                                                     0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F, 0x30, 0x31};
constexpr int kRoute101Map = 0x10;

} // namespace

QStringList routeNames()
{
    QStringList names;
    // Map 0x19 gives 101 + 25 - 16 = Route 110. The list holds Routes 110, 111 and 117 to 134.
    for (const int map : kRouteMaps)
        names.append(QCoreApplication::translate("Roamer", "Route %1").arg(101 + map - kRoute101Map));
    return names;
}

std::optional<int> routeOf(quint32 location)
{
    // The low byte is the map group, the next one the map number: 0x2000 is map 0x20, index 2,
    // Route 117.
    if ((location & 0xFF) != 0)
        return std::nullopt;
    for (int k = 0; k < kRouteCount; ++k)
        if (int(location >> 8) == kRouteMaps[std::size_t(k)])
            return k;
    return std::nullopt;
}

// An index outside the list gives 0, which routeOf answers with no route.
quint32 locationOf(int route)
{
    return route >= 0 && route < kRouteCount ? quint32(kRouteMaps[std::size_t(route)]) << 8 : 0;
}

bool hasLocation(const GameState &state)
{
    // The open test comes first, so no offset is asked of a closed state. The whole field must
    // fit, and it may end on the last byte.
    return state.isOpen() &&
           state.offsetOf(fields::RoamerLocation) + fields::RoamerLocation.width <= state.bytes().size();
}

// The first match wins: 0x88 reads as badly poisoned, and any sleep turns hide the other bits.
QString statusName(int status)
{
    // The battle status bits: sleep's turns in the low three, then one bit each.
    if (status & 0x07)
        return QCoreApplication::translate("Roamer", "Endormi");
    if (status & 0x80)
        return QCoreApplication::translate("Roamer", "Gravement empoisonné");
    if (status & 0x08)
        return QCoreApplication::translate("Roamer", "Empoisonné");
    if (status & 0x10)
        return QCoreApplication::translate("Roamer", "Brûlé");
    if (status & 0x20)
        return QCoreApplication::translate("Roamer", "Gelé");
    if (status & 0x40)
        return QCoreApplication::translate("Roamer", "Paralysé");
    return QCoreApplication::translate("Roamer", "Aucun");
}

// The species alone decides; the active flag that heal sets is not consulted.
bool exists(const GameState &state)
{
    return state.value(fields::RoamerSpecies) != 0;
}

int startingHp(const GameState &state)
{
    const quint32 ivs = state.value(fields::RoamerIvs);
    PartyRecord::StatBlock iv{};
    // Six values of five bits, lowest first: k = 1 takes bits 5 to 9. HP is entry 0 of the
    // computed stats.
    for (int k = 0; k < 6; ++k)
        iv[std::size_t(k)] = int((ivs >> (5 * k)) & 31);
    const int national = vocab::internalToNational(int(state.value(fields::RoamerSpecies))).value_or(0);
    return stats::computeStats(national, int(state.value(fields::RoamerLevel)), iv, {}, 0)[0];
}

// Also marks the roamer active, so calling this on an inactive one brings it back.
void heal(GameState &state)
{
    state.setValue(fields::RoamerHp, quint32(startingHp(state)));
    state.setValue(fields::RoamerStatus, 0);
    state.setValue(fields::RoamerActive, 1);
}

} // namespace orvelink::roamer

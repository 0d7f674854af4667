#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace orvelink {
class GameState;
}

// The roaming Latios or Latias (SaveBlock1.roamer, the public decompilation's roamer code): its
// record, and where the running game has it roam. A battle it loses or is caught in stops it
// roaming for good; its HP and status are kept between battles.
namespace orvelink::roamer {

inline constexpr int kRouteCount = 20;
inline constexpr int kStartingLevel = 40;

// The routes it is drawn among, in the game's order: Routes 110, 111 and 117 to 134 ("Route 110").
QStringList routeNames();
// The route (0 to kRouteCount - 1) of a stored place (map group in the low byte, map number in
// the high one); nothing for a place outside the roaming set.
std::optional<int> routeOf(quint32 location);
quint32 locationOf(int route);

// Whether the running game's place of the roamer is in the state: a battery save does not keep it.
bool hasLocation(const GameState &state);

// Its status byte in words: "Aucun", "Endormi", "Empoisonné"...
QString statusName(int status);

// Whether the game has made its record (the species is set once it started roaming).
bool exists(const GameState &state);
// The HP it started roaming with: its most HP at its level with its IVs, no effort.
int startingHp(const GameState &state);
// HP and status back as when it started roaming, and roaming again.
void heal(GameState &state);

} // namespace orvelink::roamer

/*
 * Works out how much PP a move can hold and applies those limits to a PartyRecord. learn,
 * restorePp and setPpUps take their numbers from basePp, directly or through maxPp, which answers
 * nothing for a move outside the table, and the stored PP is then left alone. Nothing is kept here
 * between calls: the record holds the moves, PP Ups and PP left, and is changed through its
 * setters.
 */
#include "core/pokemon/MovePp.h"

#include "core/pokemon/PartyRecord.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace orvelink::movepp {

namespace {

// Base PP by move number, from the game's battle move table.
constexpr std::array<std::uint8_t, 355> kBasePp = {
    0,  35, 25, 10, 15, 20, 20, 15, 15, 15, 35, 30, 5,  10, 30, 30, 35, 35, 20, 15, // 0-19
    20, 20, 10, 20, 30, 5,  25, 15, 15, 15, 25, 20, 5,  35, 15, 20, 20, 20, 15, 30, // 20-39
    35, 20, 20, 30, 25, 40, 20, 15, 20, 20, 20, 30, 25, 15, 30, 25, 5,  15, 10, 5,  // 40-59
    20, 20, 20, 5,  35, 20, 25, 20, 20, 20, 15, 20, 10, 10, 40, 25, 10, 35, 30, 15, // 60-79
    20, 40, 10, 15, 30, 15, 20, 10, 15, 10, 5,  10, 10, 25, 10, 20, 40, 30, 30, 20, // 80-99
    20, 15, 10, 40, 15, 20, 30, 20, 20, 10, 40, 40, 30, 30, 30, 20, 30, 10, 10, 20, // 100-119
    5,  10, 30, 20, 20, 20, 5,  15, 10, 20, 15, 15, 35, 20, 15, 10, 20, 30, 15, 40, // 120-139
    20, 15, 10, 5,  10, 30, 10, 15, 20, 15, 40, 40, 10, 5,  15, 10, 10, 10, 15, 30, // 140-159
    30, 10, 10, 20, 10, 1,  1,  10, 10, 10, 5,  15, 25, 15, 10, 15, 30, 5,  40, 15, // 160-179
    10, 25, 10, 30, 10, 20, 10, 10, 10, 10, 10, 20, 5,  40, 5,  5,  15, 5,  10, 5,  // 180-199
    15, 10, 5,  10, 20, 20, 40, 15, 10, 20, 20, 25, 5,  15, 10, 5,  20, 15, 20, 25, // 200-219
    20, 5,  30, 5,  10, 20, 40, 5,  20, 40, 20, 15, 35, 10, 5,  5,  5,  15, 5,  20, // 220-239
    5,  5,  15, 20, 10, 5,  5,  15, 15, 15, 15, 10, 10, 10, 10, 10, 10, 10, 10, 15, // 240-259
    15, 15, 10, 20, 20, 10, 20, 20, 20, 20, 20, 10, 10, 10, 20, 20, 5,  15, 10, 10, // 260-279
    15, 10, 20, 5,  5,  10, 10, 20, 5,  10, 20, 10, 20, 20, 20, 5,  5,  15, 20, 10, // 280-299
    15, 20, 15, 10, 10, 15, 10, 5,  5,  10, 15, 10, 5,  20, 25, 5,  40, 10, 5,  40, // 300-319
    15, 20, 20, 5,  15, 20, 30, 15, 15, 5,  10, 30, 20, 30, 15, 5,  40, 15, 5,  20, // 320-339
    5,  15, 25, 40, 15, 20, 15, 20, 15, 20, 10, 20, 20, 5,  5,                      // 340-354
};

} // namespace

std::optional<int> basePp(int move)
{
    // The negative test comes first because the index below is converted to an unsigned type,
    // where -1 would become a huge number.
    if (move < 0 || move >= int(kBasePp.size()))
        return std::nullopt;
    return kBasePp[std::size_t(move)];
}

std::optional<int> maxPp(int move, int ppUps)
{
    const std::optional<int> base = basePp(move);
    if (!base)
        return std::nullopt;
    // Multiplying before dividing rounds only once: base 1 with 3 PP Ups stays at 1 + 3 / 5 = 1.
    // The highest base, 40, reaches 40 + 120 / 5 = 64, so the result fits the byte that callers
    // store it in.
    return *base + *base * std::clamp(ppUps, 0, kMaxPpUps) / 5;
}

// Move 0 needs no branch of its own, since its base PP of 0 comes from the table like the others.
void learn(PartyRecord &record, int place, int move)
{
    record.setMove(place, quint16(move));
    record.setPpBonus(place, 0);
    // A move beyond the table has no known PP: the place keeps what it holds.
    if (const std::optional<int> base = basePp(move))
        record.setPp(place, quint8(*base));
}

void restorePp(PartyRecord &record)
{
    for (int place = 0; place < PartyRecord::kMoveCount; ++place) {
        // An empty place is passed over, and its PP byte stays as it is.
        if (record.move(place) == 0)
            continue;
        if (const std::optional<int> most = maxPp(record.move(place), record.ppBonus(place)))
            record.setPp(place, quint8(*most));
    }
}

void setPpUps(PartyRecord &record, int place, int ppUps)
{
    record.setPpBonus(place, ppUps);
    const std::optional<int> most = maxPp(record.move(place), ppUps);
    // PP is only ever lowered here: going from 3 PP Ups to none on base 35 cuts 56 left to 35,
    // while adding PP Ups raises the limit and leaves the PP left unchanged.
    if (most && record.pp(place) > *most)
        record.setPp(place, quint8(*most));
}

} // namespace orvelink::movepp

#pragma once

#include <QtGlobal>

// The player's own fields in the work file: name, character type, IDs, money, the game clock
// and the play time.
namespace orvelink::trainer {

// A little-endian number field and the largest value the page offers for it.
struct NumberField
{
    qint64 offset;
    int width;
    int maximum;
};

inline constexpr qint64 kNameOffset = 185475; // 0x2D483, game text
inline constexpr int kNameWidth = 7;

inline constexpr NumberField kType{185483, 1, 2};         // 0x2D48B: 0 boy, 1 girl, 2 mixed
inline constexpr NumberField kId{185485, 2, 65535};       // 0x2D48D
inline constexpr NumberField kSecretId{185487, 2, 65535}; // 0x2D48F
// Three bytes (up to 16777215), but the game shows and keeps at most 999999.
inline constexpr NumberField kMoney{188835, 3, 999999};    // 0x2E1A3
inline constexpr NumberField kClockHours{185629, 1, 23};   // 0x2D51D, stored inverted
inline constexpr NumberField kClockMinutes{185630, 1, 59}; // 0x2D51E, stored inverted
inline constexpr NumberField kPlayHours{185489, 2, 65535}; // 0x2D491
inline constexpr NumberField kPlayMinutes{185491, 1, 59};  // 0x2D493

// Character type shown for a stored byte: anything above the girl reads as the mixed type.
int typeShown(int stored);

// The game keeps its clock counted down: the stored bytes are not the hours and minutes the
// player reads. Shown values from stored bytes are never negative (a byte beyond the usual
// range shows 0); stored bytes from shown values assume a shown value within its range.
int clockHoursShown(int stored);
int clockHoursStored(int shown);
int clockMinutesShown(int stored);
int clockMinutesStored(int shown);

} // namespace orvelink::trainer

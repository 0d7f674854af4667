/*
 * Converts between decoration slots and the lines of one grouped list. readLines builds the lines
 * and slotOfLine goes back from a line to its slot; both follow kGroupList, so its first slots
 * must stay in rising order for the two to agree.
 */
#include "core/world/Decorations.h"

#include "core/data/Vocabulary.h"

#include <QCoreApplication>

namespace orvelink::decorations {
namespace {

struct Group
{
    int firstSlot;
    const char *header;
};

// A group runs up to the slot before the next group's first: the first holds 1 to 10, the fourth
// 31 to 60.
constexpr Group kGroupList[kGroups] = {
    {1, QT_TRANSLATE_NOOP("Decorations", "--- Bureau ---")},
    {11, QT_TRANSLATE_NOOP("Decorations", "--- Chaise ---")},
    {21, QT_TRANSLATE_NOOP("Decorations", "--- Plante ---")},
    {31, QT_TRANSLATE_NOOP("Decorations", "--- Ornement ---")},
    {61, QT_TRANSLATE_NOOP("Decorations", "--- Tapis ---")},
    {91, QT_TRANSLATE_NOOP("Decorations", "--- Poster ---")},
    {101, QT_TRANSLATE_NOOP("Decorations", "--- Poupée ---")},
    {141, QT_TRANSLATE_NOOP("Decorations", "--- Coussin ---")},
};

} // namespace

std::optional<int> slotOfLine(int line)
{
    if (line < 0 || line >= kLines)
        return std::nullopt;
    // Walk the groups: each takes one header line, then its slots.
    int headers = 0;
    for (int g = 0; g < kGroups; ++g) {
        const int headerLine = kGroupList[g].firstSlot - 1 + g;
        if (line == headerLine)
            return std::nullopt;
        if (line > headerLine)
            headers = g + 1;
    }
    return line + 1 - headers;
}

QStringList readLines(const GameState &state)
{
    QStringList lines;
    lines.reserve(kLines);
    int group = 0;
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (group < kGroups && kGroupList[group].firstSlot == slot)
            lines.append(QCoreApplication::translate("Decorations", kGroupList[group++].header));
        lines.append(vocab::decorationName(static_cast<int>(state.value(fields::decoration(slot)))));
    }
    return lines;
}

void writeSlot(GameState &state, int slot, int code)
{
    state.setValue(fields::decoration(slot), static_cast<quint32>(code));
}

} // namespace orvelink::decorations

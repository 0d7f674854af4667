/*
 * Turns the decoration slots into display lines, maps a line back to its slot, and stores one
 * slot's code. The group table drives both directions: readLines puts a header before each group's
 * first slot and slotOfLine discounts the headers again, so the first slots must stay in rising
 * order.
 */
#include "core/world/Decorations.h"

#include "core/data/Vocabulary.h"

namespace orvelink::decorations {
namespace {

struct Group
{
    int firstSlot;
    const char *header;
};

constexpr Group kGroupList[kGroups] = {
    {1, "--- Bureau ---"}, {11, "--- Chaise ---"}, {21, "--- Plante ---"},  {31, "--- Ornement ---"},
    {61, "--- Tapis ---"}, {91, "--- Poster ---"}, {101, "--- Poupée ---"}, {141, "--- Coussin ---"},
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
            lines.append(QString::fromUtf8(kGroupList[group++].header));
        lines.append(vocab::decorationName(static_cast<int>(state.value(fields::decoration(slot)))));
    }
    return lines;
}

void writeSlot(GameState &state, int slot, int code)
{
    state.setValue(fields::decoration(slot), static_cast<quint32>(code));
}

} // namespace orvelink::decorations

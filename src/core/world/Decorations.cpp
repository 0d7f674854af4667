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

qint64 slotOffset(int slot)
{
    return kFirstSlotOffset + slot - 1;
}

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

QStringList readLines(const WorkFile &work)
{
    const QByteArray codes = work.readRaw(kFirstSlotOffset, kSlots);
    QStringList lines;
    lines.reserve(kLines);
    int group = 0;
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (group < kGroups && kGroupList[group].firstSlot == slot)
            lines.append(QString::fromUtf8(kGroupList[group++].header));
        lines.append(vocab::decorationName(static_cast<unsigned char>(codes[slot - 1])));
    }
    return lines;
}

void writeSlot(const WorkFile &work, int slot, int code)
{
    work.writeNumber(slotOffset(slot), 1, code);
}

} // namespace orvelink::decorations

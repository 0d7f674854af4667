// Battery saves with any damage: the input picks a form (128 KiB, with mGBA's clock, 64 KiB, or
// the input's own bytes as the file), the two slots' counters and rotations, then bytes to change
// anywhere in the file. Reading never crashes and refuses with a message; what it accepts saves
// into the slot the game writes next, touching no other byte, opens again to the same memory,
// and a second save writes the other slot again.
#include "core/pokemon/PartyRecord.h"
#include "core/state/StateContainer.h"
#include "support/BatterySaveBuilder.h"

#include <cstdint>
#include <cstdlib>

namespace {

using namespace orvelink::statefile;

constexpr qint64 kSlotBytes = 14 * BatterySaveBuilder::kSector;

quint32 word(const uint8_t *data, size_t size, size_t at)
{
    quint32 value = 0;
    for (size_t i = 0; i < 4; ++i)
        value |= quint32(at + i < size ? data[at + i] : 0) << (8 * i);
    return value;
}

QByteArray fileOf(const uint8_t *data, size_t size)
{
    const int form = size > 0 ? data[0] % 4 : 0;
    if (form == 3)
        return QByteArray(reinterpret_cast<const char *>(data) + 1, static_cast<qsizetype>(size - 1));
    // One of the player's own Pokémon, so that the game and language come from it; built once.
    static const BatterySaveBuilder base = [] {
        orvelink::PartyRecord pokemon;
        pokemon.setPersonality(0x9A3C1057);
        pokemon.setOtId(0x0000D431);
        pokemon.setSpecies(277);
        pokemon.setMetGame(2);
        pokemon.setLanguage(3);
        BatterySaveBuilder builder;
        builder.setTrainerId(0x0000D431).setParty({pokemon.encode()});
        return builder;
    }();
    BatterySaveBuilder builder = base;
    builder.setMoney(word(data, size, 1));
    builder.writeSlot(0, word(data, size, 5), size > 9 ? data[9] % 14 : 0);
    builder.setMoney(word(data, size, 10)).writeSlot(1, word(data, size, 14), size > 18 ? data[18] % 14 : 0);
    QByteArray file = form == 1 ? builder.withClock() : form == 2 ? builder.half() : builder.file();
    // Then four bytes a change: where (24 bits, within the file) and the new byte.
    for (size_t at = 19; at + 4 <= size; at += 4)
        file[(data[at] | data[at + 1] << 8 | data[at + 2] << 16) % file.size()] = static_cast<char>(data[at + 3]);
    return file;
}

// The newer of two counters as the game compares them: 0 after 0xFFFFFFFF.
quint32 newer(quint32 first, quint32 second)
{
    if ((first == 0xFFFFFFFF && second == 0) || (first == 0 && second == 0xFFFFFFFF))
        return 0;
    return first > second ? first : second;
}

// The bytes a save may change: the 14 sectors of the slot it writes.
bool sameBeside(const QByteArray &before, const QByteArray &after, int slot)
{
    const qint64 start = slot * kSlotBytes;
    return before.size() == after.size() && before.left(start) == after.left(start) &&
           before.mid(start + kSlotBytes) == after.mid(start + kSlotBytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray file = fileOf(data, size);
    StateContainer container;
    QByteArray layout;
    const Result result = StateContainer::open(file, container, layout, {}, kMaxInflatedSize, Emulator::Battery);
    if (!result.ok) {
        if (result.message.isEmpty() || !layout.isEmpty())
            std::abort();
        return 0;
    }
    if (container.form() != StateContainer::Form::Battery)
        return 0;
    const bool half = file.size() == battery::kHalfSize;
    const int loaded = container.battery().slot;
    const int written = half ? loaded : 1 - loaded;
    if (layout.size() != layout::kEnd || !validateLayout(layout).ok)
        std::abort();

    QByteArray saved;
    if (!container.save(layout, saved).ok || !sameBeside(file, saved, written))
        std::abort();
    // The game loads the saved slot next, unless the loaded slot held a counter the game never
    // writes there and no counter after it can name the other slot.
    quint32 counter = container.battery().counter + 1;
    if ((counter & 1) != quint32(written))
        ++counter;
    const bool loadsTheSave = newer(counter, container.battery().counter) == counter;
    StateContainer again;
    QByteArray reopened;
    if (!StateContainer::open(saved, again, reopened).ok ||
        (loadsTheSave && (reopened != layout || again.battery().slot != written)))
        std::abort();
    if (!loadsTheSave)
        return 0;

    container.adoptSaved(saved);
    QByteArray second;
    if (!container.save(layout, second).ok || !sameBeside(saved, second, half ? written : loaded) ||
        !StateContainer::open(second, again, reopened).ok || reopened != layout)
        std::abort();
    return 0;
}

#include "core/world/Pokedex.h"

#include "core/state/WorkFile.h"

namespace orvelink::pokedex {
namespace {

Species speciesOf(const QByteArray &bytes)
{
    Species species;
    for (int i = 0; i < kSpeciesCount; ++i) {
        if (static_cast<unsigned char>(bytes[i / 8]) & (1u << (i % 8)))
            species.set(static_cast<std::size_t>(i));
    }
    return species;
}

} // namespace

QByteArray arrayBytes(const Species &species)
{
    QByteArray bytes(kFlagBytes, '\0');
    for (int i = 0; i < kSpeciesCount; ++i) {
        if (species.test(static_cast<std::size_t>(i)))
            bytes[i / 8] = static_cast<char>(static_cast<unsigned char>(bytes[i / 8]) | (1u << (i % 8)));
    }
    return bytes;
}

Flags read(const WorkFile &work)
{
    const Species seen = speciesOf(work.readRaw(kSeen3, kFlagBytes)) & speciesOf(work.readRaw(kSeen2, kFlagBytes)) &
                         speciesOf(work.readRaw(kSeen1, kFlagBytes));
    const Species caught = speciesOf(work.readRaw(kCaught, kFlagBytes));
    return {seen, caught & seen};
}

void write(const WorkFile &work, const Species &seen, const Species &caught)
{
    const QByteArray seenBytes = arrayBytes(seen | caught);
    work.writeRaw(kCaught, arrayBytes(caught));
    work.writeRaw(kSeen1, seenBytes);
    work.writeRaw(kSeen2, seenBytes);
    work.writeRaw(kSeen3, seenBytes);
}

bool isNational(const WorkFile &work)
{
    return work.readNumber(kModeByte, 1) == kNationalMode;
}

void setNational(const WorkFile &work, bool available)
{
    work.writeNumber(kModeByte, 1, available ? kNationalMode : 0);
    // The flag byte holds seven other game flags (the clock having been set among them): only
    // the national Pokédex bit changes.
    const int flags = static_cast<int>(work.readNumber(kNationalFlagByte, 1));
    work.writeNumber(kNationalFlagByte, 1, available ? (flags | kNationalFlagBit) : (flags & ~kNationalFlagBit));
    work.writeNumber(kNationalNumber, 2, available ? kNationalNumberValue : 0);
}

} // namespace orvelink::pokedex

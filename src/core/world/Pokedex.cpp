/*
 * Converts between species bitsets and the game's flag arrays, and keeps the related copies in
 * step. read trusts a seen flag only when the three arrays agree, and write puts the same seen
 * bytes in all three, so a written Pokédex reads back consistently.
 */
#include "core/world/Pokedex.h"

#include "core/state/GameState.h"

namespace orvelink::pokedex {
namespace {

Species speciesOf(const QByteArray &bytes)
{
    Species species;
    for (int i = 0; i < kSpeciesCount; ++i) {
        // Index 9, species 10, is bit 1 of byte 1. The cast keeps a byte above 127 from being
        // sign-extended.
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

Flags read(const GameState &state)
{
    const Species seen = speciesOf(state.bytes(fields::DexSeen3)) & speciesOf(state.bytes(fields::DexSeen2)) &
                         speciesOf(state.bytes(fields::DexSeen));
    const Species caught = speciesOf(state.bytes(fields::DexOwned));
    return {seen, caught & seen};
}

void write(GameState &state, const Species &seen, const Species &caught)
{
    // Caught species are merged into seen first; otherwise read would drop a species that is
    // caught but not seen.
    const QByteArray seenBytes = arrayBytes(seen | caught);
    state.setBytes(fields::DexOwned, arrayBytes(caught));
    state.setBytes(fields::DexSeen, seenBytes);
    state.setBytes(fields::DexSeen2, seenBytes);
    state.setBytes(fields::DexSeen3, seenBytes);
}

bool isNational(const GameState &state)
{
    // Only the mode byte decides the answer; the flag and variable that setNational also writes
    // are not consulted.
    return state.value(fields::DexNationalMagic) == quint32(fields::kDexNationalMagic);
}

void setNational(GameState &state, bool available)
{
    state.setValue(fields::DexNationalMagic, available ? fields::kDexNationalMagic : 0);
    // The flag's byte holds seven other game flags (the clock having been set among them): only
    // the national Pokédex bit changes.
    state.setFlag(fields::DexNationalFlag, available);
    state.setValue(fields::DexNationalVar, available ? fields::kDexNationalVarValue : 0);
}

} // namespace orvelink::pokedex

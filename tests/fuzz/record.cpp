// Any 100 bytes as a party record: every field decodes, encoding gives back the same bytes, and
// a new personality value or OT ID re-keys and re-orders the data area without changing a single
// plain field.
#include "core/pokemon/PartyRecord.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

quint32 word(const uint8_t *data)
{
    return data[0] | data[1] << 8 | data[2] << 16 | quint32(data[3]) << 24;
}

// Every field but the two that make the key, so the sanitizers see each accessor run on any bytes.
std::vector<qint64> fields(const orvelink::PartyRecord &r)
{
    using orvelink::PartyRecord;
    std::vector<qint64> all = {r.language(),    r.hasSpecies(), r.checksum(),   r.dataChecksum(), r.species(),
                               r.heldItem(),    r.experience(), r.friendship(), r.pokerus(),      r.pokerusOn(),
                               r.metLocation(), r.metLevel(),   r.metGame(),    r.ball(),         r.otGender(),
                               r.isEgg(),       r.altAbility()};
    for (int i = 0; i < PartyRecord::kMoveCount; ++i)
        all.insert(all.end(), {r.move(i), r.pp(i), r.ppBonus(i)});
    for (int s = 0; s < 6; ++s)
        all.insert(all.end(), {r.ev(PartyRecord::Stat(s)), r.iv(PartyRecord::Stat(s)),
                               r.condition(PartyRecord::Condition(s)), r.contestRank(PartyRecord::Condition(s))});
    for (int k = 0; k < PartyRecord::kRibbonCount; ++k)
        all.push_back(r.ribbon(k));
    for (const QByteArray &text : {r.nickname(), r.otName(), r.partyPart()})
        all.insert(all.end(), text.begin(), text.end());
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using orvelink::PartyRecord;
    if (size < PartyRecord::kSize + 8)
        return 0;
    const QByteArray stored(reinterpret_cast<const char *>(data), PartyRecord::kSize);
    PartyRecord record = PartyRecord::decode(stored);
    const std::vector<qint64> before = fields(record);
    if (record.encode() != stored)
        std::abort();

    const quint32 pid = record.personality(), otId = record.otId();
    record.setPersonality(word(data + PartyRecord::kSize));
    record.setOtId(word(data + PartyRecord::kSize + 4));
    PartyRecord moved = PartyRecord::decode(record.encode());
    if (fields(moved) != before)
        std::abort();
    moved.setPersonality(pid);
    moved.setOtId(otId);
    if (moved.encode() != stored)
        std::abort();
    return 0;
}

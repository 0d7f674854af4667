#include "core/pokemon/TraitKeeping.h"

#include "core/data/Vocabulary.h"

namespace orvelink::traitkeeping {

namespace {

// Unknown internal numbers count as no species of the tables, but not as "none".
int nationalOf(const PartyRecord &record)
{
    return record.national().value_or(-1);
}

} // namespace

Traits traitsOf(const PartyRecord &record)
{
    const quint32 pid = record.personality();
    const int national = nationalOf(record);
    Traits traits;
    traits.nature = personality::nature(pid);
    traits.female = personality::isFemale(pid, vocab::genderThreshold(national));
    traits.shiny = national != 0 && personality::isShiny(pid, record.otId());
    return traits;
}

personality::Request keeping(const PartyRecord &record, const Traits &traits)
{
    personality::Request request;
    request.otId = record.otId();
    request.nature = traits.nature;
    request.species = nationalOf(record);
    request.threshold = vocab::genderThreshold(request.species);
    request.female = traits.female;
    request.shiny = traits.shiny;
    // An Unown whose letter was never asked for keeps the letter it has.
    request.letter = traits.unownLetter.isNull() ? personality::unownLetter(record.personality()) : traits.unownLetter;
    return request;
}

bool giveSpecies(PartyRecord &record, int national, const Traits &traits, const personality::RandomSource &random)
{
    record.setNational(national);
    const std::optional<quint32> found = personality::search(keeping(record, traits), random);
    if (found)
        record.setPersonality(*found);
    return found.has_value();
}

} // namespace orvelink::traitkeeping

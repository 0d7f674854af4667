/*
 * Derives level, stats and nature effects from a record's stored values, with nothing kept between
 * calls. Experience and level go through one set of growth formulas: levelForExperience searches
 * upward with experienceForLevel, so the two agree. The record form of computeStats finds the
 * level first, then hands it with the IVs, EVs and nature to the full form. natureEffect serves
 * both the stat calculation and the labels, so what is shown matches what is computed.
 */
#include "core/pokemon/Stats.h"

#include "core/pokemon/Personality.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>
#include <numeric>

namespace orvelink::stats {

namespace {

constexpr int kNatureCount = 25;

// The game keeps these curves as a table; these are the formulas that give its values, with
// each division truncated where the game's table does.
qint64 curve(vocab::GrowthRate rate, qint64 n)
{
    const qint64 cube = n * n * n;
    switch (rate) {
    case vocab::GrowthRate::MediumFast:
        return cube;
    case vocab::GrowthRate::Erratic:
        if (n <= 50)
            return cube * (100 - n) / 50;
        if (n <= 68)
            return cube * (150 - n) / 100;
        // The inner division truncates first: at level 70, 1211 / 3 is 403, giving 343000 * 403 /
        // 500 = 276458.
        if (n <= 98)
            return cube * ((1911 - 10 * n) / 3) / 500;
        return cube * (160 - n) / 100;
    case vocab::GrowthRate::Fluctuating:
        if (n <= 15)
            return cube * ((n + 1) / 3 + 24) / 50;
        if (n <= 36)
            return cube * (n + 14) / 50;
        // Odd levels lose their half: at 37, 18 + 32 = 50, so the result is the cube itself,
        // 50653.
        return cube * (n / 2 + 32) / 50;
    case vocab::GrowthRate::MediumSlow:
        return 6 * cube / 5 - 15 * n * n + 100 * n - 140;
    case vocab::GrowthRate::Fast:
        return 4 * cube / 5;
    case vocab::GrowthRate::Slow:
        return 5 * cube / 4;
    }
    return cube;
}

} // namespace

quint32 experienceForLevel(vocab::GrowthRate rate, int level)
{
    level = std::clamp(level, 1, kMaxLevel);
    // The formulas give 0 or less at level 1 for some curves; the game's table holds 1.
    if (level == 1)
        return 1;
    // From level 2 up each curve is positive, so the cast is exact: MediumSlow gives 9 at level 2,
    // but -54 at level 1, which would wrap.
    return quint32(curve(rate, level));
}

int levelForExperience(vocab::GrowthRate rate, quint32 experience)
{
    int level = 1;
    // Tests the next level's threshold: MediumFast with 26 stops at level 2, since level 3 needs
    // 27.
    while (level < kMaxLevel && experienceForLevel(rate, level + 1) <= experience)
        ++level;
    return level;
}

PartyRecord::StatBlock computeStats(int national, int level, const PartyRecord::StatBlock &ivs,
                                    const PartyRecord::StatBlock &evs, int nature)
{
    level = std::clamp(level, 1, kMaxLevel);
    const std::array<int, 6> base = vocab::baseStats(national);
    const NatureEffect effect = natureEffect(nature);
    PartyRecord::StatBlock stats{};
    for (int stat = 0; stat < int(stats.size()); ++stat) {
        const auto i = std::size_t(stat);
        // EVs count in whole fours. Base 100, IV 31 and EV 252 at level 100 give 200 + 31 + 63 =
        // 294.
        const int scaled = (2 * base[i] + ivs[i] + evs[i] / 4) * level / 100;
        if (stat == int(PartyRecord::Stat::Hp)) {
            stats[i] = national == kShedinja ? 1 : scaled + level + 10;
            continue;
        }
        // The nature applies after the 5 is added: 294 becomes 299, then 328 if raised or 269 if
        // lowered. A neutral nature's -1 matches no stat.
        int value = scaled + 5;
        if (stat == effect.raised)
            value = value * 110 / 100;
        else if (stat == effect.lowered)
            value = value * 90 / 100;
        stats[i] = value;
    }
    return stats;
}

int level(const PartyRecord &record)
{
    return levelForExperience(vocab::growthRate(record.national().value_or(0)), record.experience());
}

PartyRecord::StatBlock computeStats(const PartyRecord &record)
{
    return computeStats(record.national().value_or(0), level(record), record.ivs(), record.evs(),
                        personality::nature(record.personality()));
}

int evTotal(const PartyRecord::StatBlock &evs)
{
    return std::accumulate(evs.begin(), evs.end(), 0);
}

NatureEffect natureEffect(int nature)
{
    // Without this check, 27 would raise Attack + 5, beyond the last stat.
    if (nature < 0 || nature >= kNatureCount)
        return {};
    // The game's nature table: rows of five natures raise one stat, columns lower one, and the
    // diagonal (Hardi, Docile, Sérieux, Pudique, Bizarre) changes nothing.
    const int raised = int(PartyRecord::Stat::Attack) + nature / 5;
    // Nature 15 raises Attack + 3 and lowers Attack; nature 6 gets Attack + 1 twice and is
    // neutral.
    const int lowered = int(PartyRecord::Stat::Attack) + nature % 5;
    if (raised == lowered)
        return {};
    return {raised, lowered};
}

QString statAbbreviation(int stat)
{
    static const char *const names[] = {QT_TRANSLATE_NOOP("Stats", "PV"),       QT_TRANSLATE_NOOP("Stats", "Atq."),
                                        QT_TRANSLATE_NOOP("Stats", "Déf."),     QT_TRANSLATE_NOOP("Stats", "Vit."),
                                        QT_TRANSLATE_NOOP("Stats", "Atq. Spé"), QT_TRANSLATE_NOOP("Stats", "Déf. Spé")};
    // The table holds source strings in PartyRecord::Stat order; translating at each call follows
    // the current language.
    return stat >= 0 && stat < int(std::size(names)) ? QCoreApplication::translate("Stats", names[stat]) : QString();
}

QString natureWithEffect(int nature)
{
    const QString name = vocab::natureName(nature);
    // Must come before the effect, since an unknown nature also has -1 there and would read as
    // neutral.
    if (name.isEmpty())
        return {};
    const NatureEffect effect = natureEffect(nature);
    if (effect.raised < 0)
        return QCoreApplication::translate("Stats", "%1 (neutre)").arg(name);
    return QStringLiteral("%1 (+%2, \u2212%3)")
        .arg(name, statAbbreviation(effect.raised), statAbbreviation(effect.lowered));
}

QStringList naturesWithEffect()
{
    QStringList list;
    for (int nature = 0; nature < kNatureCount; ++nature)
        list << natureWithEffect(nature);
    return list;
}

} // namespace orvelink::stats

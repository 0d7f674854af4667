#include "core/pokemon/Personality.h"

#include <QRandomGenerator>

#include <chrono>
#include <memory>

namespace orvelink::personality {

namespace {

// A fitting value turns up after a few thousand draws even for the rarest combination (a female
// with threshold 01: 1 in 6400); this bound only ends requests that slipped past isSatisfiable.
constexpr int kMaxDraws = 1 << 22;

bool fits(const Request &request, quint32 pid)
{
    if (nature(pid) != request.nature)
        return false;
    if (request.threshold != kGenderless && isFemale(pid, request.threshold) != request.female)
        return false;
    if (isShiny(pid, request.otId) != request.shiny)
        return false;
    if (request.species == kUnown && unownLetter(pid) != request.letter)
        return false;
    return true;
}

quint32 shinyCandidate(quint32 b, quint32 c, quint32 otId)
{
    return ((b << 16) | (b ^ c)) ^ otId;
}

} // namespace

QString unownLetters()
{
    return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ!?");
}

int nature(quint32 pid)
{
    return int(pid % 25);
}

bool isFemale(quint32 pid, int threshold)
{
    return int(pid & 0xFF) < threshold;
}

quint16 shinyValue(quint32 pid, quint32 otId)
{
    return quint16((pid >> 16) ^ (pid & 0xFFFF) ^ (otId & 0xFFFF) ^ (otId >> 16));
}

bool isShiny(quint32 pid, quint32 otId)
{
    return shinyValue(pid, otId) < 8;
}

QChar unownLetter(quint32 pid)
{
    const quint32 u = ((pid >> 18) & 0xC0) | ((pid >> 12) & 0x30) | ((pid >> 6) & 0x0C) | (pid & 0x03);
    return unownLetters().at(int(u % 28));
}

RandomSource clockSeededSource()
{
    const auto ticks = quint64(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const quint32 seed[2] = {quint32(ticks), quint32(ticks >> 32)};
    auto generator = std::make_shared<QRandomGenerator>(seed, 2);
    return [generator](quint32 bound) { return generator->bounded(bound); };
}

bool isSatisfiable(const Request &request)
{
    if (request.nature < 0 || request.nature > 24)
        return false;
    if (request.threshold != kGenderless && request.female && request.threshold <= 0)
        return false;
    if (request.species != kUnown)
        return true;
    if (request.letter.isNull() || !unownLetters().contains(request.letter))
        return false;
    if (!request.shiny)
        return true;
    // A shiny value ties the letter bits of the two halves together: only bits 0-1 and 8-9 of
    // the drawn half and the shiny value itself move the letter, so try them all.
    for (quint32 b : {0x000u, 0x001u, 0x002u, 0x003u, 0x100u, 0x101u, 0x102u, 0x103u, 0x200u, 0x201u, 0x202u, 0x203u,
                      0x300u, 0x301u, 0x302u, 0x303u})
        for (quint32 c = 0; c < 8; ++c)
            if (unownLetter(shinyCandidate(b, c, request.otId)) == request.letter)
                return true;
    return false;
}

std::optional<quint32> search(const Request &request, const RandomSource &random)
{
    if (!isSatisfiable(request))
        return std::nullopt;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        quint32 candidate;
        if (request.shiny) {
            const quint32 b = random(0x10000);
            const quint32 c = random(8);
            candidate = shinyCandidate(b, c, request.otId);
        } else {
            const quint32 hi = random(0x10000);
            const quint32 lo = random(0x10000);
            candidate = (hi << 16) | lo;
        }
        if (fits(request, candidate))
            return candidate;
    }
    return std::nullopt;
}

} // namespace orvelink::personality

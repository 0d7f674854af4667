#pragma once

#include <QChar>
#include <QString>

#include <functional>
#include <optional>

// Traits that follow from a personality value, and the search for a new value that has a
// requested set of them.
namespace orvelink::personality {

inline constexpr int kUnown = 201;       // National number of Unown ("Zarbi")
inline constexpr int kGenderless = 0xFF; // gender threshold of a species with no gender

QString unownLetters(); // "ABCDEFGHIJKLMNOPQRSTUVWXYZ!?"

int nature(quint32 pid); // 0-24
// Female when the low byte is below the species' threshold (thresholds other than FF).
bool isFemale(quint32 pid, int threshold);
// (PID high XOR PID low XOR TID XOR SID); shiny below 8.
quint16 shinyValue(quint32 pid, quint32 otId);
bool isShiny(quint32 pid, quint32 otId);
QChar unownLetter(quint32 pid);

// Uniform number in [0, bound).
using RandomSource = std::function<quint32(quint32 bound)>;

// A generator seeded from the high-resolution clock, so two searches in the same second differ.
RandomSource clockSeededSource();

struct Request
{
    quint32 otId = 0;
    int nature = 0;  // 0-24
    int species = 0; // National number; Unown also asks for a letter
    int threshold = kGenderless;
    bool female = false; // ignored for genderless species
    bool shiny = false;
    QChar letter; // Unown only
};

// False for requests no personality value can meet: a female of an all-male species, an Unown
// without a letter or with a letter its trainer's shiny values cannot give, a nature out of range.
bool isSatisfiable(const Request &request);

// Draws random values until one has every requested trait. Returns nothing when the request
// cannot be met, and never draws without bound.
std::optional<quint32> search(const Request &request, const RandomSource &random);

} // namespace orvelink::personality

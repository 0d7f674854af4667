/*
 * Converts between the packed trainer flags and a list of names, matching by name so that entries
 * sharing one are set together.
 */
#include "core/world/DefeatedTrainers.h"

#include "core/data/Vocabulary.h"

#include <QSet>

namespace orvelink::defeated {

quint8 flagMask(int index)
{
    // Index 10 is the third bit of byte 1: 0x80 >> 2 gives 0x20.
    return static_cast<quint8>(0x80U >> (index % 8));
}

QStringList readNames(const GameState &state)
{
    const QByteArray flags = state.bytes(fields::DefeatedTrainers);
    QStringList names;
    for (int j = 0; j < vocab::kTrainerCount; ++j) {
        if (static_cast<unsigned char>(flags[j / 8]) & flagMask(j))
            names.append(vocab::trainerName(j));
    }
    return names;
}

void writeNames(GameState &state, const QStringList &names)
{
    const QSet<QString> fought(names.cbegin(), names.cend());
    // Starting from zeroed bytes clears the trainers missing from names; a name the table does not
    // hold has no effect.
    QByteArray flags(kBytes, '\0');
    for (int j = 0; j < vocab::kTrainerCount; ++j) {
        if (fought.contains(vocab::trainerName(j)))
            flags[j / 8] = static_cast<char>(static_cast<unsigned char>(flags[j / 8]) | flagMask(j));
    }
    // One write of the whole array: every flag is rewritten by every change.
    state.setBytes(fields::DefeatedTrainers, flags);
}

} // namespace orvelink::defeated

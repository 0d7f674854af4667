#pragma once

#include "core/pokemon/PartyRecord.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The ".pk3" exchange file of Gen 3 save tools: a Pokémon's 80-byte boxed record deciphered,
// its four substructures in the fixed order growth, attacks, EVs and condition, miscellaneous;
// or the 100-byte party form with the party part after it.
namespace orvelink::pk3 {

inline constexpr int kBoxedSize = 80;
inline constexpr int kPartySize = PartyRecord::kSize;

// The 80-byte file of a record, its checksum as the record holds it.
QByteArray exportRecord(const PartyRecord &record);

struct Imported
{
    std::optional<PartyRecord> record; // set when the file was accepted
    QString error;                     // French message when refused
};

// Reads a file's bytes as a party record: refused unless 80 or 100 bytes long with a checksum
// that matches its data. The party part is computed as the game does when a Pokémon joins the
// party (status 0, no mail, level and stats from the record, HP full), whatever the file held.
Imported importRecord(const QByteArray &file);

// The party part the game computes for a boxed record (PartyRecord::kPartyPartSize bytes).
QByteArray partyPartFor(const PartyRecord &record);

// A file name for the record: "NICKNAME - Species.pk3", without characters file systems refuse.
QString fileName(const PartyRecord &record);

// Writes bytes to path atomically (nothing half-written on failure); an empty string on
// success, else a French message.
QString writeFile(const QString &path, const QByteArray &bytes);

// Reads a whole file of at most a few hundred bytes; the message is set on failure.
QByteArray readFile(const QString &path, QString &error);

} // namespace orvelink::pk3

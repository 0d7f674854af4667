/*
 * Reads the Hall of Fame teams out of a raw battery save. read() checks the size, then each
 * sector's signature and checksum, and joins the two data areas before cutting them into teams and
 * members. The first failed check returns at once with a message for the player in problem and no
 * teams. Nicknames are decoded in the character set the caller passes.
 */
#include "core/state/HallOfFame.h"

#include <QCoreApplication>
#include <QtEndian>

namespace orvelink::halloffame {
namespace {

constexpr qint64 kSector = 0x1000;
constexpr int kFirstSector = 28;
constexpr int kDataSize = 3968;
constexpr qint64 kChecksumAt = 0xFF4; // the Hall of Fame keeps it in the section id's place
constexpr qint64 kSignatureAt = 0xFF8;
constexpr quint32 kSignature = 0x08012025;
constexpr int kMemberSize = 20;
constexpr int kTeamSize = 6 * kMemberSize;

quint32 word(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// Adds 992 little-endian words, then folds the high half into the low one: a total of 0x00031234
// gives 0x1237.
quint16 sum(const QByteArray &bytes, qint64 at)
{
    quint32 total = 0;
    for (int k = 0; k < kDataSize / 4; ++k)
        total += word(bytes, at + 4 * k);
    return quint16((total >> 16) + total);
}

} // namespace

Read read(const QByteArray &flash, gametext::Charset charset)
{
    Read result;
    // Must come first, as the reads below go through raw pointers without bounds checks; both
    // sectors need 30 * 0x1000 = 122880 bytes.
    if (flash.size() < (kFirstSector + 2) * kSector) {
        result.problem = QCoreApplication::translate(
            "HallOfFame", "Ce fichier ne garde que la première moitié de la sauvegarde\u00A0: le "
                          "Panthéon n'y est pas.");
        return result;
    }
    QByteArray data;
    for (int k = 0; k < 2; ++k) {
        const qint64 sector = (kFirstSector + k) * kSector;
        if (word(flash, sector + kSignatureAt) != kSignature) {
            result.problem =
                QCoreApplication::translate("HallOfFame", "Aucune équipe n'est encore entrée au Panthéon.");
            return result;
        }
        if (qFromLittleEndian<quint16>(flash.constData() + sector + kChecksumAt) != sum(flash, sector)) {
            result.problem = QCoreApplication::translate(
                "HallOfFame", "Le Panthéon de cette sauvegarde est abîmé\u00A0: le jeu ne le montre pas.");
            return result;
        }
        // Only the data area is kept, so a team may span the join: the one at t = 33 starts at
        // 3960 and ends in the second sector's bytes.
        data += flash.mid(sector, kDataSize);
    }
    for (int t = 0; t < kMaxTeams; ++t) {
        const qint64 at = qint64(t) * kTeamSize;
        // The game's list ends at the first team without a first Pokémon.
        if ((qFromLittleEndian<quint16>(data.constData() + at + 8) & 0x1FF) == 0)
            break;
        Team team;
        team.number = t + 1;
        for (int m = 0; m < 6; ++m) {
            const qint64 place = at + qint64(m) * kMemberSize;
            // Species in the low 9 bits, level in the high 7: 0x6419 is species 25 at level 50.
            const quint16 speciesLevel = qFromLittleEndian<quint16>(data.constData() + place + 8);
            if ((speciesLevel & 0x1FF) == 0)
                continue;
            Member member;
            const quint32 otId = word(data, place);
            member.trainerId = quint16(otId & 0xFFFF);
            member.secretId = quint16(otId >> 16);
            member.personality = word(data, place + 4);
            member.species = speciesLevel & 0x1FF;
            member.level = speciesLevel >> 9;
            member.nickname = gametext::decode(data.mid(place + 10, 10), charset);
            team.members.append(member);
        }
        // Puts the last stored team first; number still tells its stored position.
        result.teams.prepend(team);
    }
    if (result.teams.isEmpty())
        result.problem = QCoreApplication::translate("HallOfFame", "Aucune équipe n'est encore entrée au Panthéon.");
    return result;
}

} // namespace orvelink::halloffame

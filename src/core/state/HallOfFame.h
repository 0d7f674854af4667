#pragma once

#include "core/state/GameText.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The Hall of Fame of a battery save: sectors 28 and 29, which only the game's own save keeps.
// The game puts its 50 teams of six 20-byte places (trainer ID u32, personality u32, species in
// 9 bits and level in 7, nickname[10]) in 3968 bytes of each sector, with the signature at
// 0xFF8 and the checksum of those bytes at 0xFF4; it reads both sectors or none.
namespace orvelink::halloffame {

inline constexpr int kMaxTeams = 50;

struct Member
{
    int species = 0; // the game's internal number
    int level = 0;
    QString nickname;
    quint16 trainerId = 0;
    quint16 secretId = 0;
    quint32 personality = 0;
};

struct Team
{
    int number = 0; // 1 for the first team that entered
    QList<Member> members;
};

struct Read
{
    QList<Team> teams; // newest first
    QString problem;   // French, when the game would show nothing (never entered, damaged, cut)
};

// Reads the Hall of Fame of a battery save's bytes as the game does.
Read read(const QByteArray &flash, gametext::Charset charset = gametext::Charset::Western);

} // namespace orvelink::halloffame

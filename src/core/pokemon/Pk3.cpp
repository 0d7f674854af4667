#include "core/pokemon/Pk3.h"

#include "core/data/Language.h"
#include "core/data/Vocabulary.h"
#include "core/pokemon/Stats.h"
#include "core/state/GameText.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

namespace orvelink::pk3 {

namespace {

constexpr quint8 kNoMail = 0xFF; // the game's MAIL_NONE
// One byte more than any .pk3: enough to tell a longer file, without reading it whole.
constexpr qint64 kReadLimit = kPartySize + 1;

void putLe(QByteArray &bytes, int at, int size, quint32 value)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

} // namespace

QByteArray exportRecord(const PartyRecord &record)
{
    return record.plain().left(kBoxedSize);
}

QByteArray partyPartFor(const PartyRecord &record)
{
    // struct Pokemon after the boxed part: status (4), level, mail, hp, maxHP, attack, defense,
    // speed, spAttack, spDefense (2 each).
    QByteArray part(PartyRecord::kPartyPartSize, '\0');
    const PartyRecord::StatBlock values = stats::computeStats(record);
    part[4] = char(stats::level(record));
    part[5] = char(kNoMail);
    putLe(part, 6, 2, quint32(values[0])); // joins the party with full HP
    // maxHP, attack ... spDefense: the six stats in the game's order
    for (std::size_t k = 0; k < values.size(); ++k)
        putLe(part, 8 + 2 * int(k), 2, quint32(values[k]));
    return part;
}

Imported importRecord(const QByteArray &file)
{
    Imported result;
    if (file.size() != kBoxedSize && file.size() != kPartySize) {
        const QString size = file.size() > kPartySize ? QCoreApplication::translate("Pk3", "plus de %1").arg(kPartySize)
                                                      : language::locale().toString(file.size());
        result.error =
            QCoreApplication::translate("Pk3", "Ce fichier fait %1 octets\u00A0: un fichier .pk3 en fait 80 ou 100.\n"
                                               "Il n'a pas été importé.")
                .arg(size);
        return result;
    }
    PartyRecord record = PartyRecord::fromPlain(file.left(kBoxedSize));
    if (record.checksum() != record.dataChecksum()) {
        result.error = QCoreApplication::translate(
            "Pk3", "La somme de contrôle de ce fichier .pk3 ne correspond pas à ses données\u00A0: "
                   "il est abîmé ou n'est pas un fichier .pk3.\nIl n'a pas été importé.");
        return result;
    }
    record.setPartyPart(partyPartFor(record));
    result.record = record;
    return result;
}

QString fileName(const PartyRecord &record)
{
    // The name as its game shows it: in Japanese for a Pokémon of a Japanese game.
    QString nickname = gametext::decode(record.nickname(), record.nicknameCharset()).trimmed();
    QString species = vocab::speciesName(record.national().value_or(0));
    QString name = nickname.isEmpty()  ? species
                   : species.isEmpty() ? nickname
                                       : nickname + QStringLiteral(" - ") + species;
    if (name.isEmpty())
        name = QStringLiteral("Pokémon");
    // Characters that Windows or Linux refuse in a file name.
    for (QChar &c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('_');
    return name + QStringLiteral(".pk3");
}

QString writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    const QString failed =
        QCoreApplication::translate("Pk3", "Impossible d'écrire le fichier \"%1\".\nRien n'a été écrit.").arg(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed;
    // A short write can come with no error under a size limit: the file is then not committed.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return failed;
    }
    if (!file.commit())
        return failed;
    return QString();
}

QByteArray readFile(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QCoreApplication::translate("Pk3", "Impossible de lire le fichier \"%1\".\nRien n'a été importé.")
                    .arg(path);
        return {};
    }
    const QByteArray bytes = file.read(kReadLimit);
    if (file.error() != QFileDevice::NoError) {
        error = QCoreApplication::translate("Pk3", "Impossible de lire le fichier \"%1\".\nRien n'a été importé.")
                    .arg(path);
        return {};
    }
    error.clear();
    return bytes;
}

} // namespace orvelink::pk3

#include "core/state/WorkFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace orvelink {

statefile::Result WorkFile::write(const QByteArray &bytes) const
{
    QSaveFile out(m_path);
    out.setDirectWriteFallback(false);
    if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit())
        return {true, {}};
    out.cancelWriting();
    return {false,
            QStringLiteral("Les modifications n'ont pas pu être mises à l'abri dans %1 (disque plein\u00A0?)\u00A0: "
                           "elles restent en mémoire, enregistrez-les dès que possible.")
                .arg(QDir::toNativeSeparators(m_path))};
}

journal::Decoded WorkFile::readJournal() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        journal::Decoded unread;
        unread.problem = QStringLiteral("Le fichier de récupération ne peut pas être lu.");
        return unread;
    }
    return journal::decode(file.read(64 * 1024 * 1024));
}

void WorkFile::remove() const
{
    QFile::remove(m_path);
    QFile::remove(partPath());
}

} // namespace orvelink

/*
 * Streams through a .ts file and collects its messages, each with the context name read last
 * before it.
 */
#include "support/TranslationFile.h"

#include <QFile>
#include <QXmlStreamReader>

// Writes error only on failure, so the caller should pass it in empty; after an XML error the
// messages read so far are still returned.
QList<TranslationMessage> readTranslationFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<TranslationMessage> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Appended before its children are read, so that source and translation can fill in
            // the last entry.
            messages.append({context, {}, {}, true});
        } else if (xml.name() == QLatin1String("source") && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !messages.isEmpty()) {
            // The attribute has to be read first, because readElementText moves the reader on to
            // the end tag.
            messages.last().finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            messages.last().translation = xml.readElementText();
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

#pragma once

#include <QList>
#include <QString>

// The messages of a Qt translation file (.ts), in the file's order.
struct TranslationMessage
{
    QString context;
    QString source;
    QString translation;
    bool finished = true; // false for a translation marked unfinished
};

// Reads the messages of the .ts file at path; error says why when it cannot be read whole.
QList<TranslationMessage> readTranslationFile(const QString &path, QString *error);

#pragma once

#include <QCoreApplication>
#include <QString>

#include <stdexcept>

namespace orvelink {

// An input/output or number-conversion failure of the field layer, carrying the French
// message the player sees. Handlers catch it at their boundary and show the error box.
class FieldError : public std::runtime_error
{
public:
    explicit FieldError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const noexcept { return m_message; }

    static FieldError notFound()
    {
        return FieldError(QCoreApplication::translate("FieldError", "Fichier introuvable"));
    }
    static FieldError accessDenied()
    {
        return FieldError(QCoreApplication::translate("FieldError", "Accès au fichier refusé"));
    }
    static FieldError pastEnd()
    {
        return FieldError(QCoreApplication::translate("FieldError", "Lecture au-delà de la fin de fichier"));
    }
    static FieldError notAnInteger(const QString &text)
    {
        return FieldError(
            QCoreApplication::translate("FieldError", "'%1' n'est pas une valeur entière correcte").arg(text));
    }

private:
    QString m_message;
};

} // namespace orvelink

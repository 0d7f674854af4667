#pragma once

#include <QLocale>
#include <QString>

// The language the editor speaks: its interface, the game's names it shows and its help file.
// French unless the player chose otherwise; the player may switch while the editor runs.
namespace orvelink::language {

enum class Language { French, English };

Language current();
void setCurrent(Language language);

// The locale of the language: numbers grouped as its readers expect ("100 000" in French).
QLocale locale();

// "fr" or "en": the settings' value and the suffix of the translation files.
QString code(Language language);
// The language of a code; French for any code that is not one of ours.
Language fromCode(const QString &code);

} // namespace orvelink::language

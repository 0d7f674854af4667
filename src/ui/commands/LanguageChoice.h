#pragma once

#include "core/data/Language.h"

class QCoreApplication;

// The player's choice of language, kept in the settings, and what it takes to speak it: the
// editor's translation, Qt's own (the standard buttons and file dialogs), the locale of numbers
// and the game's names.
namespace orvelink::languagechoice {

// The language chosen in "Langue / Language"; French when none was chosen.
language::Language saved();
void save(language::Language language);

// Makes the application speak language: at start, before the first window is built, and again
// when the player switches, which every window hears as a QEvent::LanguageChange.
void install(QCoreApplication &app, language::Language language);

// Whether to tell, once and in English, where the language is chosen: the player never chose
// one and the system does not speak French. Answers true only the first time.
bool firstStartHintDue();

} // namespace orvelink::languagechoice

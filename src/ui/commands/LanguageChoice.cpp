#include "ui/commands/LanguageChoice.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

namespace orvelink::languagechoice {
namespace {
constexpr auto kLanguageKey = "language";
constexpr auto kHintKey = "languageHintShown";
} // namespace

language::Language saved()
{
    return language::fromCode(QSettings().value(QLatin1String(kLanguageKey)).toString());
}

void save(language::Language language)
{
    QSettings().setValue(QLatin1String(kLanguageKey), language::code(language));
}

void install(QCoreApplication &app, language::Language language)
{
    // The translations of the language spoken so far go first: a switch leaves no text of the
    // other language behind. Each change of translator tells every window (LanguageChange).
    static QPointer<QTranslator> qtOwn;
    static QPointer<QTranslator> editor;
    for (QPointer<QTranslator> *installed : {&qtOwn, &editor}) {
        if (*installed) {
            QCoreApplication::removeTranslator(*installed);
            delete installed->data();
        }
    }
    language::setCurrent(language);
    QLocale::setDefault(language::locale());
    // Qt's own texts: its French translation, or its source texts, which are English.
    if (language == language::Language::French) {
        qtOwn = new QTranslator(&app);
        if (qtOwn->load(language::locale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qtOwn);
        return;
    }
    editor = new QTranslator(&app);
    if (editor->load(QStringLiteral(":/i18n/orvelink_%1.qm").arg(language::code(language))))
        QCoreApplication::installTranslator(editor);
}

bool firstStartHintDue()
{
    QSettings settings;
    if (settings.contains(QLatin1String(kLanguageKey)) || settings.value(QLatin1String(kHintKey)).toBool())
        return false;
    // A system that names no language (the C locale) says nothing of its user either.
    const QLocale::Language system = QLocale::system().language();
    if (system == QLocale::French || system == QLocale::C || system == QLocale::AnyLanguage)
        return false;
    settings.setValue(QLatin1String(kHintKey), true);
    return true;
}

} // namespace orvelink::languagechoice

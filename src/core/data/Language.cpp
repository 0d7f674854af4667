#include "core/data/Language.h"

#include <atomic>

namespace orvelink::language {
namespace {
// Set at start and on the player's switch (never while a file is read or written in the
// background), and read from the workers' threads too.
std::atomic<Language> g_current{Language::French};
} // namespace

Language current()
{
    return g_current.load(std::memory_order_relaxed);
}

void setCurrent(Language language)
{
    g_current.store(language, std::memory_order_relaxed);
}

QLocale locale()
{
    return current() == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                          : QLocale(QLocale::French, QLocale::France);
}

QString code(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("fr");
}

Language fromCode(const QString &code)
{
    return code == QLatin1String("en") ? Language::English : Language::French;
}

} // namespace orvelink::language

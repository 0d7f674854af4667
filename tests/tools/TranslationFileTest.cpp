// The English translation, as tools/translations/update leaves it and a translator fills it: every
// text translated, nothing a text needs at run time lost on the way, and each language's
// typography (French puts a no-break space before ":;!?", English no space at all).
#include "support/TranslationFile.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// The arguments a text takes, each once: "%1 %2" and "%2 %1" take the same.
QStringList arguments(const QString &text)
{
    static const QRegularExpression argument(QStringLiteral("%[1-9]"));
    QStringList found;
    for (const auto &match : argument.globalMatch(text))
        found.append(match.captured());
    found.removeDuplicates();
    found.sort();
    return found;
}

// Whether a text has an accelerator: an "&" before a letter ("&&" and "TMs & HMs" are plain).
bool hasAccelerator(QString text)
{
    static const QRegularExpression accelerator(QStringLiteral("&\\w"), QRegularExpression::UseUnicodePropertiesOption);
    return accelerator.match(text.remove(QLatin1String("&&"))).hasMatch();
}

QString where(const TranslationMessage &message)
{
    return message.context + QLatin1String(": ") + message.source;
}

} // namespace

class TranslationFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyTextIsTranslatedWithWhatItNeeds();
    void eachLanguageKeepsItsTypography();
};

void TranslationFileTest::everyTextIsTranslatedWithWhatItNeeds()
{
    QString error;
    const QList<TranslationMessage> messages = readTranslationFile(QStringLiteral(ORVELINK_ENGLISH_TS), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    QStringList faults;
    for (const TranslationMessage &message : messages) {
        if (!message.finished || message.translation.isEmpty())
            faults << QLatin1String("untranslated: ") + where(message);
        else if (arguments(message.source) != arguments(message.translation))
            faults << QLatin1String("arguments differ: ") + where(message);
        else if (hasAccelerator(message.source) != hasAccelerator(message.translation))
            faults << QLatin1String("accelerator lost or added: ") + where(message);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TranslationFileTest::eachLanguageKeepsItsTypography()
{
    QString error;
    const QList<TranslationMessage> messages = readTranslationFile(QStringLiteral(ORVELINK_ENGLISH_TS), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A sign after a plain space, or after a letter or a closing sign with no space at all; times
    // ("12:30"), addresses ("http://") and patterns ("*.ss0") are none of these.
    static const QRegularExpression frenchFault(QStringLiteral("( [:;!?])|([\\w)»\"][;!?](\\s|$))|([\\w)»][:](\\s|$))"),
                                                QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression englishFault(QStringLiteral("[ \u00A0\u202F][:;!?](\\s|$)"));
    QStringList faults;
    for (const TranslationMessage &message : messages) {
        if (frenchFault.match(message.source).hasMatch())
            faults << QLatin1String("French: ") + where(message);
        if (englishFault.match(message.translation).hasMatch())
            faults << QLatin1String("English: ") + where(message) + QLatin1String(" -> ") + message.translation;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TranslationFileTest)
#include "TranslationFileTest.moc"

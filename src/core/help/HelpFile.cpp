#include "core/help/HelpFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace orvelink::helpfile {
namespace {

// Code points of the bytes 0x80 to 0x9F; the five bytes Windows leaves undefined keep their value.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Blanks and control characters around a redirect's target do not belong to the key.
QString trimmedKey(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= u' ')
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= u' ')
        --end;
    return text.mid(begin, end - begin);
}

Result outcomeOnly(Outcome outcome)
{
    Result result;
    result.outcome = outcome;
    return result;
}

// Follows the key through its redirects, one key at a time (no recursion, so a long chain in a
// damaged file cannot exhaust the stack). What is on show at the end is the result: each entry
// replaces the text shown before it.
Result lookupKey(const QStringList &lines, QString key)
{
    QSet<QString> visited; // upper-cased keys of the chain: coming back to one ends the lookup
    Result shown = outcomeOnly(Outcome::NoEntry);
    for (;;) {
        const QString wanted = key.toUpper() + QLatin1Char(' ');
        visited.insert(key.toUpper());
        bool foundHere = false;
        QString target;
        bool redirected = false;
        for (const QString &line : lines) {
            if (line.size() < wanted.size() || line.left(wanted.size()).toUpper() != wanted)
                continue;
            QString rest = line.mid(wanted.size());
            if (rest.startsWith(QLatin1String("=>"))) {
                target = trimmedKey(rest.mid(2));
                redirected = true;
                break;
            }
            // A later line of the same key replaces the text.
            foundHere = true;
            shown.outcome = Outcome::Entry;
            shown.text = rest.replace(QLatin1Char('|'), QLatin1Char('\n'));
            shown.key = key;
        }
        if (!redirected)
            return foundHere ? shown : outcomeOnly(Outcome::NoEntry);
        // A key sent to itself ends the lookup; whatever was shown stays.
        if (target == key)
            return shown.outcome == Outcome::Entry ? shown : outcomeOnly(Outcome::SelfRedirect);
        if (visited.contains(target.toUpper()))
            return outcomeOnly(Outcome::NoEntry);
        key = target;
    }
}

} // namespace

QString decodeWindows1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = (byte >= 0x80 && byte <= 0x9F) ? QChar(kHighControls[byte - 0x80]) : QChar(byte);
    }
    return text;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

Result lookupLines(const QStringList &lines, const QString &key)
{
    if (lines.isEmpty())
        return outcomeOnly(Outcome::EmptyFile);
    return lookupKey(lines, key);
}

Result lookup(const QString &path, const QString &key)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return outcomeOnly(Outcome::FileMissing);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Result result = outcomeOnly(Outcome::Unreadable);
        result.error = file.errorString();
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        Result result = outcomeOnly(Outcome::Unreadable);
        result.error = file.errorString();
        return result;
    }
    return lookupLines(splitLines(decodeWindows1252(bytes)), key);
}

} // namespace orvelink::helpfile

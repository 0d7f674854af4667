#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace orvelink::helpfile {

// The help file ("Orvelink.mhf", "Orvelink_en.mhf" in English): Windows-1252 text, one entry or
// redirect per line.
//   Key text of the entry|with "|" for a line break
//   Key =>OtherKey
// Keys are compared without regard to case; lines that match no key are ignored.

enum class Outcome {
    Entry,        // text holds the entry to show
    NoEntry,      // no entry for the key (or a redirect chain that leads nowhere or loops)
    SelfRedirect, // the key redirects to itself: nothing is shown
    EmptyFile,    // the file holds no line: nothing is shown
    FileMissing,  // no help file beside the program
    Unreadable,   // the file is there but could not be read; error holds the reason
};

struct Result
{
    Outcome outcome = Outcome::NoEntry;
    QString text;  // Entry: the entry's text, each "|" turned into CR LF
    QString key;   // Entry: the key the text was found under (after redirects)
    QString error; // Unreadable: the system's reason
};

// Looks key up in the help file at path. The file is read afresh for every lookup.
Result lookup(const QString &path, const QString &key);

// The same on the file's lines, already decoded.
Result lookupLines(const QStringList &lines, const QString &key);

// Windows-1252 bytes to text, and the file's bytes to lines (CR LF, LF or a lone CR end a line).
QString decodeWindows1252(const QByteArray &bytes);
QStringList splitLines(const QString &text);

} // namespace orvelink::helpfile

#pragma once

#include <QByteArray>
#include <QString>

// The games' one-byte character set. 0xFF ends a text; game symbols travel as tags such as
// "<male>" or "<Pk>".
namespace orvelink::gametext {

inline constexpr unsigned char kEnd = 0xFF;
inline constexpr unsigned char kQuestionMark = 0xAC;

// Text of at most bytes.size() characters, stopping at the first 0xFF. Unknown bytes read "?".
QString decode(const QByteArray &bytes);

// Stored form of text, padded with 0xFF and cut to exactly width bytes.
QByteArray encode(const QString &text, int width);

// Byte for one character outside a tag (0x00 when the character has none).
unsigned char encodeChar(QChar c);

// Byte for the text between "<" and ">" (compared in lower case), 0xAC when unknown.
unsigned char encodeTag(const QString &tagText);

// Normalises a typed name so that every character can be stored and the result fits limit
// bytes: characters outside the set become "?", tags take their canonical form, the rest of
// an over-long text is dropped, and an unclosed tag at the end is dropped.
QString CheckName(const QString &text, int limit);

// A typed name made ready for the game: composed first (Unicode NFC, so an accent typed as a
// separate mark joins its letter), then checked with CheckName. notice is empty when the game
// will show the name as typed; otherwise it tells the player, in French, what was replaced or
// cut and what the game will show. An empty name means nothing is left to store.
struct NameEntry
{
    QString name;
    QString notice;
};
NameEntry enterName(const QString &typed, int limit);

} // namespace orvelink::gametext

#pragma once

#include <QByteArray>
#include <QString>

// The games' one-byte character set. 0xFF ends a text; game symbols travel as tags such as
// "<male>" or "<Pk>".
namespace orvelink::gametext {

inline constexpr unsigned char kEnd = 0xFF;
inline constexpr unsigned char kQuestionMark = 0xAC;

// The Japanese games give the same byte values other characters: kana, and the full-width forms
// of digits, letters and punctuation. A text is read and written in the set of the game that
// wrote it; every language but Japanese uses the Western set.
enum class Charset { Western, Japanese };

// A Pokémon record's language byte for the Japanese games.
inline constexpr quint8 kLanguageJapanese = 1;
// A Japanese name holds at most five characters; the rest of its field stays 0xFF.
inline constexpr int kJapaneseNameLength = 5;

// The set a record's names are stored in, from its language byte.
Charset charsetOf(quint8 language);

// How many characters a name of a field holding limit of them takes in a set.
constexpr int nameLimit(int limit, Charset charset)
{
    return charset == Charset::Japanese && limit > kJapaneseNameLength ? kJapaneseNameLength : limit;
}

// Text of at most bytes.size() characters, stopping at the first 0xFF. Unknown bytes read "?".
QString decode(const QByteArray &bytes, Charset charset = Charset::Western);

// Stored form of text, padded with 0xFF and cut to exactly width bytes.
QByteArray encode(const QString &text, int width, Charset charset = Charset::Western);

// Byte for one character outside a tag (0x00 when the character has none). In the Japanese set
// a printable ASCII character stands for its full-width form, a space for the full-width space.
unsigned char encodeChar(QChar c, Charset charset = Charset::Western);

// Byte for the text between "<" and ">" (compared in lower case), 0xAC when unknown. The
// Japanese set has only the gender signs as tags.
unsigned char encodeTag(const QString &tagText, Charset charset = Charset::Western);

// Normalises a typed name so that every character can be stored and the result fits limit
// bytes: characters outside the set become "?" ("？" in the Japanese set), tags take their
// canonical form, the rest of an over-long text is dropped, and an unclosed tag at the end is
// dropped. In the Japanese set, ASCII characters take the full-width form the game shows.
QString CheckName(const QString &text, int limit, Charset charset = Charset::Western);

// A typed name made ready for the game: composed first (Unicode NFC, so an accent typed as a
// separate mark joins its letter), then checked with CheckName. notice is empty when the game
// will show the name as typed; otherwise it tells the player, in French, what was replaced or
// cut and what the game will show. An empty name means nothing is left to store.
struct NameEntry
{
    QString name;
    QString notice;
};
NameEntry enterName(const QString &typed, int limit, Charset charset = Charset::Western);

} // namespace orvelink::gametext

#include "core/state/GameText.h"

#include "core/data/Language.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

#include <array>

namespace orvelink::gametext {
namespace {

// The language in which a tag is what its byte reads as: a byte may have a key in each.
enum class ReadIn { Any, French, English };

struct Tag
{
    const char *key;       // lower-case text between the angle brackets
    unsigned char byte;    // stored byte
    const char *readAs;    // text produced when reading the byte
    const char *canonical; // text produced by the name check
    ReadIn readIn = ReadIn::Any;
};

// Keys are distinct. The female sign has a key in each language, either of which is typed; a
// name shows the one of the language spoken.
constexpr std::array<Tag, 17> kTags{{
    {"male", 0xB5, "<male>", "<male>"},
    {"femelle", 0xB6, "<femelle>", "<femelle>", ReadIn::French},
    {"female", 0xB6, "<female>", "<female>", ReadIn::English},
    {"pk", 0x53, "<Pk>", "<PK>"},
    {"mn", 0x54, "<Mn>", "<MN>"},
    {"po", 0x55, "<Po>", "<PO>"},
    {"ke", 0x56, "<Ke>", "<KE>"},
    {"bk1", 0x57, "<Bk1>", "<Bk1>"},
    {"bk2", 0x58, "<Bk2>", "<Bk2>"},
    {"bk3", 0x59, "<Bk3>", "<Bk3>"},
    {"\"1", 0xB1, "<\"1>", "<\"1>"},
    {"\"2", 0xB2, "<\"2>", "<\"2>"},
    {"'1", 0xB3, "<'1>", "<'1>"},
    {"'2", 0xB4, "<'2>", "<'2>"},
    {"...", 0xB0, "<...>", "<...>"},
    {"!", 0x52, "<!>", "<!>"},
    {"?", 0x51, "<?>", "<?>"},
}};

// Plain characters of the table: byte -> Unicode character (0 = not a plain character).
std::array<char16_t, 256> buildDecodeTable()
{
    std::array<char16_t, 256> table{};
    const auto put = [&table](int byte, char16_t c) { table[static_cast<std::size_t>(byte)] = c; };
    put(0x00, u' ');
    const char16_t *run1 = u"ÀÁÂÇÈÉÊËÌ"; // 0x01-0x09
    for (int i = 0; run1[i]; ++i)
        put(0x01 + i, run1[i]);
    put(0x0B, u'Î');
    put(0x0C, u'Ï');
    put(0x0D, u'Ò');
    put(0x0E, u'Ó');
    put(0x0F, u'Ô');
    put(0x11, u'Ù');
    put(0x12, u'Ú');
    put(0x13, u'Û');
    put(0x16, u'à');
    put(0x17, u'á');
    const char16_t *run2 = u"çèéêëì"; // 0x19-0x1E
    for (int i = 0; run2[i]; ++i)
        put(0x19 + i, run2[i]);
    put(0x20, u'î');
    put(0x21, u'ï');
    put(0x22, u'ò');
    put(0x23, u'ó');
    put(0x24, u'ô');
    put(0x26, u'ù');
    put(0x27, u'ú');
    put(0x28, u'û');
    put(0x68, u'â');
    for (int i = 0; i < 10; ++i)
        put(0xA1 + i, static_cast<char16_t>(u'0' + i));
    put(0xAB, u'!');
    put(0xAC, u'?');
    put(0xAD, u'.');
    put(0xAE, u'-');
    put(0xB8, u',');
    put(0xBA, u'/');
    for (int i = 0; i < 26; ++i) {
        put(0xBB + i, static_cast<char16_t>(u'A' + i));
        put(0xD5 + i, static_cast<char16_t>(u'a' + i));
    }
    put(0xF1, u'Ä');
    put(0xF2, u'Ö');
    put(0xF3, u'Ü');
    put(0xF4, u'ä');
    put(0xF5, u'ö');
    put(0xF6, u'ü');
    return table;
}

const std::array<char16_t, 256> &decodeTable()
{
    static const std::array<char16_t, 256> table = buildDecodeTable();
    return table;
}

// The Japanese set of the games (the Japanese section of their character map): byte -> Unicode
// character (0 = not a plain character). The gender signs 0xB5 and 0xB6 stay tags, as in the
// Western set.
std::array<char16_t, 256> buildJapaneseTable()
{
    std::array<char16_t, 256> table{};
    const auto run = [&table](int first, const char16_t *characters) {
        for (int i = 0; characters[i]; ++i)
            table[static_cast<std::size_t>(first + i)] = characters[i];
    };
    table[0x00] = u'\u3000'; // full-width space
    // Hiragana: the plain syllables, the small ones, the voiced ones, then the small tsu.
    run(0x01, u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん");
    run(0x2F, u"ぁぃぅぇぉゃゅょ");
    run(0x37, u"がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽっ");
    // Katakana in the same order.
    run(0x51, u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン");
    run(0x7F, u"ァィゥェォャュョ");
    run(0x87, u"ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポッ");
    run(0xA1, u"０１２３４５６７８９！？。ー・‥『』「」");
    run(0xB7, u"円．×／");
    for (int i = 0; i < 26; ++i) {
        table[static_cast<std::size_t>(0xBB + i)] = static_cast<char16_t>(u'Ａ' + i);
        table[static_cast<std::size_t>(0xD5 + i)] = static_cast<char16_t>(u'ａ' + i);
    }
    // The symbols both sets share at the end (the arrows repeat those of the Western set's
    // 0x79-0x7C, which the Japanese set gives to kana), in their full-width forms where they have one.
    run(0xEF, u"▶：ÄÖÜäöü↑↓←→＋");
    return table;
}

const std::array<char16_t, 256> &tableOf(Charset charset)
{
    static const std::array<char16_t, 256> japanese = buildJapaneseTable();
    return charset == Charset::Japanese ? japanese : decodeTable();
}

// The Japanese set keeps only the gender signs of the tags: its other bytes are kana.
bool inCharset(const Tag &tag, Charset charset)
{
    return charset == Charset::Western || tag.byte == 0xB5 || tag.byte == 0xB6;
}

bool readsInCurrentLanguage(const Tag &tag)
{
    switch (tag.readIn) {
    case ReadIn::French:
        return language::current() == language::Language::French;
    case ReadIn::English:
        return language::current() == language::Language::English;
    case ReadIn::Any:
        break;
    }
    return true;
}

const Tag *tagOfByte(unsigned char byte, Charset charset)
{
    for (const Tag &tag : kTags) {
        if (tag.byte == byte && inCharset(tag, charset) && readsInCurrentLanguage(tag))
            return &tag;
    }
    return nullptr;
}

const Tag *tagOfText(const QString &tagText, Charset charset)
{
    const QString key = tagText.toLower();
    for (const Tag &tag : kTags) {
        if (key == QString::fromUtf8(tag.key) && inCharset(tag, charset))
            return &tag;
    }
    return nullptr;
}

unsigned char japaneseByte(QChar c)
{
    static const QHash<char16_t, unsigned char> bytes = [] {
        QHash<char16_t, unsigned char> built;
        const auto &decoded = tableOf(Charset::Japanese);
        for (int byte = 0; byte < 0xFF; ++byte) {
            if (decoded[static_cast<std::size_t>(byte)] != 0)
                built.insert(decoded[static_cast<std::size_t>(byte)], static_cast<unsigned char>(byte));
        }
        return built;
    }();
    return bytes.value(c.unicode(), 0x00);
}

// The character the game shows for a typed one, null when its set has none. The Japanese games
// have no half-width forms: an ASCII character stands for its full-width form there.
QChar shownAs(QChar c, Charset charset)
{
    if (charset == Charset::Western)
        return (c == QLatin1Char(' ') || encodeChar(c) != 0x00) ? c : QChar();
    if (c == QLatin1Char(' '))
        return QChar(0x3000);
    if (c.unicode() > 0x20 && c.unicode() < 0x7F)
        c = QChar(c.unicode() + 0xFEE0);
    return (c.unicode() == 0x3000 || japaneseByte(c) != 0x00) ? c : QChar();
}

// What the game shows for a character it cannot: the question mark of the set.
QChar replacementOf(Charset charset)
{
    return charset == Charset::Japanese ? QChar(0xFF1F) : QLatin1Char('?');
}

// One walk over a typed name, as the game will take it: what it shows (at most limit units, an
// unknown tag or character as "?", a soft hyphen as "-", an unclosed tag dropped) and what of the
// typed text does not reach it.
struct NameWalk
{
    QString shown;
    QStringList replaced; // characters and tags shown as "?", each once
    QString cut;          // the text past the limit
    QString openTag;      // an unclosed tag at the end, dropped
};

NameWalk walkName(const QString &text, int limit, Charset charset)
{
    NameWalk walk;
    int units = 0;
    bool inTag = false;
    QString tagBuffer;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (units >= limit) {
            walk.cut = text.mid(i);
            break;
        }
        if (inTag && c != QLatin1Char('>')) {
            tagBuffer += c;
        } else if (c == QLatin1Char('<')) {
            inTag = true;
            tagBuffer.clear();
        } else if (c == QLatin1Char('>')) {
            inTag = false;
            if (const Tag *tag = tagOfText(tagBuffer, charset)) {
                // Either language's key: the name shows the one its byte reads as.
                walk.shown += QString::fromUtf8(tagOfByte(tag->byte, charset)->canonical);
            } else {
                walk.shown += replacementOf(charset);
                walk.replaced.append(QLatin1Char('<') + tagBuffer + QLatin1Char('>'));
            }
            ++units;
        } else if (c == QChar(0x00AD) && charset == Charset::Western) { // soft hyphen
            walk.shown += QLatin1Char('-');
            ++units;
        } else if (const QChar shown = shownAs(c, charset); !shown.isNull()) {
            walk.shown += shown;
            ++units;
        } else {
            walk.shown += replacementOf(charset);
            walk.replaced.append(c);
            ++units;
        }
    }
    if (walk.cut.isEmpty() && inTag)
        walk.openTag = QLatin1Char('<') + tagBuffer;
    walk.replaced.removeDuplicates();
    return walk;
}

} // namespace

Charset charsetOf(quint8 language)
{
    return language == kLanguageJapanese ? Charset::Japanese : Charset::Western;
}

QString decode(const QByteArray &bytes, Charset charset)
{
    const std::array<char16_t, 256> &table = tableOf(charset);
    QString text;
    for (const char raw : bytes) {
        const auto byte = static_cast<unsigned char>(raw);
        if (byte == kEnd)
            break;
        if (const Tag *tag = tagOfByte(byte, charset)) {
            text += QString::fromUtf8(tag->readAs);
            continue;
        }
        const char16_t c = table[byte];
        text += (c != 0 || byte == 0x00) ? QChar(c) : QLatin1Char('?');
    }
    return text;
}

unsigned char encodeChar(QChar c, Charset charset)
{
    if (charset == Charset::Japanese) {
        const QChar shown = shownAs(c, charset);
        return shown.isNull() ? 0x00 : japaneseByte(shown);
    }
    static const std::array<unsigned char, 0x10000> table = [] {
        std::array<unsigned char, 0x10000> built{};
        const auto &decoded = decodeTable();
        for (int byte = 1; byte < 0xFF; ++byte) {
            if (decoded[static_cast<std::size_t>(byte)] != 0)
                built[decoded[static_cast<std::size_t>(byte)]] = static_cast<unsigned char>(byte);
        }
        built[u'«'] = 0xB1;
        built[u'»'] = 0xB2;
        built[u'‘'] = 0xB3;
        built[u'’'] = 0xB4;
        return built;
    }();
    return table[c.unicode()];
}

unsigned char encodeTag(const QString &tagText, Charset charset)
{
    const Tag *tag = tagOfText(tagText, charset);
    return tag ? tag->byte : kQuestionMark;
}

QByteArray encode(const QString &text, int width, Charset charset)
{
    QByteArray out;
    bool inTag = false;
    QString tagBuffer;
    for (const QChar c : text) {
        if (inTag && c != QLatin1Char('>')) {
            tagBuffer += c;
        } else if (c == QLatin1Char('<')) {
            inTag = true;
            tagBuffer.clear();
        } else if (c == QLatin1Char('>')) {
            // A stray ">" re-reads whatever the last tag left in the buffer.
            inTag = false;
            out.append(static_cast<char>(encodeTag(tagBuffer, charset)));
        } else {
            out.append(static_cast<char>(encodeChar(c, charset)));
        }
    }
    if (width < 0)
        width = 0;
    if (out.size() > width)
        out.truncate(width);
    while (out.size() < width)
        out.append(static_cast<char>(kEnd));
    return out;
}

QString CheckName(const QString &text, int limit, Charset charset)
{
    return walkName(text, limit, charset).shown;
}

NameEntry enterName(const QString &typed, int limit, Charset charset)
{
    const QString text = typed.normalized(QString::NormalizationForm_C);
    const NameWalk walk = walkName(text, limit, charset);
    NameEntry entry{walk.shown, {}};

    QStringList lines;
    if (!walk.replaced.isEmpty())
        lines.append(
            QCoreApplication::translate("GameText", "Le jeu ne peut pas afficher %1\u00A0: remplacé par \"%2\".")
                .arg(QStringLiteral("\"") + walk.replaced.join(QStringLiteral("\", \"")) + QStringLiteral("\""),
                     QString(replacementOf(charset))));
    if (!walk.cut.isEmpty())
        lines.append(
            QCoreApplication::translate("GameText", "Le nom est limité à %1 caractères\u00A0: \"%2\" est retiré.")
                .arg(limit)
                .arg(walk.cut));
    if (!walk.openTag.isEmpty())
        lines.append(
            QCoreApplication::translate("GameText", "Le tag \"%1\" n'est pas fermé par \">\"\u00A0: il est retiré.")
                .arg(walk.openTag));
    if (lines.isEmpty())
        return entry;
    if (entry.name.isEmpty())
        lines.append(QCoreApplication::translate("GameText", "\nIl ne reste rien\u00A0: l'ancien nom est gardé."));
    else
        lines.append(QCoreApplication::translate("GameText", "\nLe jeu affichera\u00A0: %1").arg(entry.name));
    entry.notice = lines.join(QStringLiteral("\n"));
    return entry;
}

} // namespace orvelink::gametext

#include "core/state/GameText.h"

#include <QStringList>

#include <array>

namespace orvelink::gametext {
namespace {

struct Tag
{
    const char *key;       // lower-case text between the angle brackets
    unsigned char byte;    // stored byte
    const char *readAs;    // text produced when reading the byte
    const char *canonical; // text produced by the name check
};

// Lookup order matters only for documentation; keys are distinct.
constexpr std::array<Tag, 16> kTags{{
    {"male", 0xB5, "<male>", "<male>"},
    {"femelle", 0xB6, "<femelle>", "<femelle>"},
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

const Tag *tagOfByte(unsigned char byte)
{
    for (const Tag &tag : kTags) {
        if (tag.byte == byte)
            return &tag;
    }
    return nullptr;
}

const Tag *tagOfText(const QString &tagText)
{
    const QString key = tagText.toLower();
    for (const Tag &tag : kTags) {
        if (key == QString::fromUtf8(tag.key))
            return &tag;
    }
    return nullptr;
}

// Characters the name check keeps: exactly those encodeChar can store besides the space.
bool isAccepted(QChar c)
{
    if (c == QLatin1Char(' '))
        return true;
    return encodeChar(c) != 0x00;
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

NameWalk walkName(const QString &text, int limit)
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
            if (const Tag *tag = tagOfText(tagBuffer)) {
                walk.shown += QString::fromUtf8(tag->canonical);
            } else {
                walk.shown += QLatin1Char('?');
                walk.replaced.append(QLatin1Char('<') + tagBuffer + QLatin1Char('>'));
            }
            ++units;
        } else if (c == QChar(0x00AD)) { // soft hyphen
            walk.shown += QLatin1Char('-');
            ++units;
        } else if (isAccepted(c)) {
            walk.shown += c;
            ++units;
        } else {
            walk.shown += QLatin1Char('?');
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

QString decode(const QByteArray &bytes)
{
    QString text;
    for (const char raw : bytes) {
        const auto byte = static_cast<unsigned char>(raw);
        if (byte == kEnd)
            break;
        if (const Tag *tag = tagOfByte(byte)) {
            text += QString::fromUtf8(tag->readAs);
            continue;
        }
        const char16_t c = decodeTable()[byte];
        text += (c != 0 || byte == 0x00) ? QChar(c) : QLatin1Char('?');
    }
    return text;
}

unsigned char encodeChar(QChar c)
{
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

unsigned char encodeTag(const QString &tagText)
{
    const Tag *tag = tagOfText(tagText);
    return tag ? tag->byte : kQuestionMark;
}

QByteArray encode(const QString &text, int width)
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
            out.append(static_cast<char>(encodeTag(tagBuffer)));
        } else {
            out.append(static_cast<char>(encodeChar(c)));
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

QString CheckName(const QString &text, int limit)
{
    return walkName(text, limit).shown;
}

NameEntry enterName(const QString &typed, int limit)
{
    const QString text = typed.normalized(QString::NormalizationForm_C);
    const NameWalk walk = walkName(text, limit);
    NameEntry entry{walk.shown, {}};

    QStringList lines;
    if (!walk.replaced.isEmpty())
        lines.append(
            QStringLiteral("Le jeu ne peut pas afficher %1\u00A0: remplacé par \"?\".")
                .arg(QStringLiteral("\"") + walk.replaced.join(QStringLiteral("\", \"")) + QStringLiteral("\"")));
    if (!walk.cut.isEmpty())
        lines.append(
            QStringLiteral("Le nom est limité à %1 caractères\u00A0: \"%2\" est retiré.").arg(limit).arg(walk.cut));
    if (!walk.openTag.isEmpty())
        lines.append(QStringLiteral("Le tag \"%1\" n'est pas fermé par \">\"\u00A0: il est retiré.").arg(walk.openTag));
    if (lines.isEmpty())
        return entry;
    if (entry.name.isEmpty())
        lines.append(QStringLiteral("\r\nIl ne reste rien\u00A0: l'ancien nom est gardé."));
    else
        lines.append(QStringLiteral("\r\nLe jeu affichera\u00A0: %1").arg(entry.name));
    entry.notice = lines.join(QStringLiteral("\r\n"));
    return entry;
}

} // namespace orvelink::gametext

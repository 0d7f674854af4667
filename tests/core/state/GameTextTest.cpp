#include "core/state/GameText.h"
#include "core/data/Language.h"
#include "support/StateFixture.h"

#include <QTest>

using namespace orvelink;

namespace {
QByteArray bytes(std::initializer_list<int> values)
{
    return StateFixture::byteList(values);
}
} // namespace

class GameTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The female sign reads in the language spoken, and either language's tag is typed in both.
    void femaleSignInEachLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("read");
        QTest::newRow("French") << int(language::Language::French) << QStringLiteral("Nidoran<femelle>");
        QTest::newRow("English") << int(language::Language::English) << QStringLiteral("Nidoran<female>");
    }
    void femaleSignInEachLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, read);
        language::setCurrent(language::Language(language));
        const QByteArray stored = gametext::encode(QStringLiteral("Nidoran<female>"), 10);
        QCOMPARE(gametext::encode(QStringLiteral("Nidoran<FEMELLE>"), 10), stored);
        QCOMPARE(quint8(stored.at(7)), quint8(0xB6));
        QCOMPARE(gametext::decode(stored), read);
        QCOMPARE(gametext::enterName(QStringLiteral("Nidoran<femelle>"), 10).name, read);
        QCOMPARE(gametext::enterName(QStringLiteral("Nidoran<female>"), 10).name, read);
        language::setCurrent(language::Language::French);
    }

    void decodes_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("text");
        QTest::newRow("TAN then end") << bytes({0xCE, 0xBB, 0xC8, 0xFF, 0xFF, 0xFF, 0xFF}) << QStringLiteral("TAN");
        QTest::newRow("full field, no end") << bytes({0xBB, 0xD5, 0xA1, 0xAA}) << QStringLiteral("Aa09");
        QTest::newRow("question mark byte") << bytes({0xAC}) << QStringLiteral("?");
        QTest::newRow("unlisted byte") << bytes({0x10, 0x7F}) << QStringLiteral("??");
        QTest::newRow("symbol tags") << bytes({0x51, 0x52, 0x53, 0x57, 0xB0, 0xB5, 0xB6})
                                     << QStringLiteral("<?><!><Pk><Bk1><...><male><femelle>");
        QTest::newRow("quote tags") << bytes({0xB1, 0xB2, 0xB3, 0xB4}) << QStringLiteral("<\"1><\"2><'1><'2>");
        QTest::newRow("accents and space") << bytes({0x01, 0x00, 0x1B, 0x68, 0xF6, 0x28}) << QStringLiteral("À éâüû");
        QTest::newRow("punctuation") << bytes({0xAB, 0xAD, 0xAE, 0xB8, 0xBA}) << QStringLiteral("!.-,/");
        QTest::newRow("end first") << bytes({0xFF, 0xBB}) << QString();
    }
    void decodes()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, text);
        QCOMPARE(gametext::decode(stored), text);
    }

    void encodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("TAN") << QStringLiteral("TAN") << 7 << bytes({0xCE, 0xBB, 0xC8, 0xFF, 0xFF, 0xFF, 0xFF});
        QTest::newRow("male tag") << QStringLiteral("<male>") << 7 << bytes({0xB5, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
        QTest::newRow("tag in capitals") << QStringLiteral("<MALE>") << 3 << bytes({0xB5, 0xFF, 0xFF});
        QTest::newRow("Pk any case") << QStringLiteral("<PK><pk><Pk>") << 3 << bytes({0x53, 0x53, 0x53});
        QTest::newRow("unknown tag") << QStringLiteral("<x>") << 2 << bytes({0xAC, 0xFF});
        QTest::newRow("letter outside table") << QStringLiteral("Í") << 2 << bytes({0x00, 0xFF});
        QTest::newRow("exact width, no end")
            << QStringLiteral("ABCDEFG") << 7 << bytes({0xBB, 0xBC, 0xBD, 0xBE, 0xBF, 0xC0, 0xC1});
        QTest::newRow("cut to width") << QStringLiteral("ABCDEFGH") << 7
                                      << bytes({0xBB, 0xBC, 0xBD, 0xBE, 0xBF, 0xC0, 0xC1});
        QTest::newRow("unclosed tag") << QStringLiteral("Tom<ma") << 4 << bytes({0xCE, 0xE3, 0xE1, 0xFF});
        QTest::newRow("guillemets and quotes") << QStringLiteral("«»‘’") << 4 << bytes({0xB1, 0xB2, 0xB3, 0xB4});
        QTest::newRow("quote tags") << QStringLiteral("<\"1><'2><...>") << 3 << bytes({0xB1, 0xB4, 0xB0});
        QTest::newRow("stray > repeats last tag") << QStringLiteral("<pk>a>") << 3 << bytes({0x53, 0xD5, 0x53});
        QTest::newRow("stray > with no tag") << QStringLiteral(">") << 1 << bytes({0xAC});
    }
    void encodes()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QByteArray, stored);
        QCOMPARE(gametext::encode(text, width), stored);
    }

    // A record's names are read in the set of its language: Japanese (1) has its own, every
    // other language the Western one.
    void decodesRecordNames_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        const QByteArray pikachu = bytes({0x9C, 0x56, 0x61, 0x85, 0x53, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
        QTest::newRow("katakana nickname") << pikachu << 1 << QStringLiteral("ピカチュウ");
        QTest::newRow("same bytes, English record") << pikachu << 2 << QStringLiteral("?<Ke>??<Pk>");
        QTest::newRow("hiragana OT name")
            << bytes({0x0B, 0x14, 0x0C, 0xFF, 0xFF, 0xFF, 0xFF}) << 1 << QStringLiteral("さとし");
        QTest::newRow("voiced and small kana")
            << bytes({0x87, 0x4B, 0x50, 0x34, 0x7F, 0xA0}) << 1 << QStringLiteral("ガぱっゃァッ");
        QTest::newRow("full-width letters and digits")
            << bytes({0xCC, 0xBF, 0xBE, 0xD5, 0xEE, 0xA1, 0xAA}) << 1 << QStringLiteral("ＲＥＤａｚ０９");
        QTest::newRow("punctuation") << bytes({0xAB, 0xAC, 0xAD, 0xAE, 0xAF, 0xB0, 0xB1, 0xB2, 0xB3, 0xB4}) << 1
                                     << QStringLiteral("！？。ー・‥『』「」");
        QTest::newRow("signs and space") << bytes({0xB7, 0xB8, 0xB9, 0xBA, 0x00, 0xB5, 0xB6}) << 1
                                         << QStringLiteral("円．×／\u3000<male><femelle>");
        // The end of the set, shared with the Western one: the character map's 0xEF-0xFB.
        QTest::newRow("symbols 0xEF-0xFB")
            << bytes({0xEF, 0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB}) << 1
            << QStringLiteral("▶：ÄÖÜäöü↑↓←→＋");
        QTest::newRow("bytes the Japanese set lacks")
            << bytes({0xFC, 0xFD, 0xFE, 0x05}) << 1 << QStringLiteral("???お");
        QTest::newRow("French record unchanged")
            << bytes({0xCD, 0xD5, 0xD7, 0xDC, 0xD5, 0x1B, 0xFF}) << 3 << QStringLiteral("Sachaé");
    }
    void decodesRecordNames()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, language);
        QFETCH(QString, text);
        QCOMPARE(gametext::decode(stored, gametext::charsetOf(quint8(language))), text);
    }

    // A Japanese name typed as the player can: ASCII stands for the full-width forms the game
    // shows, five characters at most, the rest of the field 0xFF.
    void entersJapaneseNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("stored"); // the 10-byte nickname field
        QTest::addColumn<QString>("notice");
        QTest::newRow("katakana") << QStringLiteral("ピカチュウ") << QStringLiteral("ピカチュウ")
                                  << bytes({0x9C, 0x56, 0x61, 0x85, 0x53, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}) << QString();
        // か followed by the combining voiced mark is が once composed.
        QTest::newRow("composed voiced mark")
            << QStringLiteral("か\u3099め") << QStringLiteral("がめ")
            << bytes({0x37, 0x22, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}) << QString();
        QTest::newRow("ASCII widened") << QStringLiteral("Rd 1!") << QStringLiteral("Ｒｄ\u3000１！")
                                       << bytes({0xCC, 0xD8, 0x00, 0xA2, 0xAB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})
                                       << QString();
        QTest::newRow("symbols typed, ASCII widened")
            << QStringLiteral("ア:Ä+↑") << QStringLiteral("ア：Ä＋↑")
            << bytes({0x51, 0xF0, 0xF1, 0xFB, 0xF7, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}) << QString();
        QTest::newRow("gender tag kept") << QStringLiteral("ニドラン<MALE>") << QStringLiteral("ニドラン<male>")
                                         << bytes({0x66, 0x95, 0x77, 0x7E, 0xB5, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})
                                         << QString();
        QTest::newRow("Western letter and tag replaced")
            << QStringLiteral("éア<pk>") << QStringLiteral("？ア？")
            << bytes({0xAC, 0x51, 0xAC, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})
            << QStringLiteral("Le jeu ne peut pas afficher \"é\", \"<pk>\"\u00A0: remplacé par \"？\".\n\n"
                              "Le jeu affichera\u00A0: ？ア？");
        QTest::newRow("cut at five") << QStringLiteral("フシギダネ2") << QStringLiteral("フシギダネ")
                                     << bytes({0x6C, 0x5C, 0x88, 0x91, 0x68, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})
                                     << QStringLiteral("Le nom est limité à 5 caractères\u00A0: \"2\" est retiré.\n\n"
                                                       "Le jeu affichera\u00A0: フシギダネ");
    }
    void entersJapaneseNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(QByteArray, stored);
        QFETCH(QString, notice);
        const gametext::NameEntry entry =
            gametext::enterName(typed, gametext::kJapaneseNameLength, gametext::Charset::Japanese);
        QCOMPARE(entry.name, name);
        QCOMPARE(entry.notice, notice);
        QCOMPARE(gametext::encode(entry.name, 10, gametext::Charset::Japanese).toHex(' '), stored.toHex(' '));
        QCOMPARE(gametext::decode(stored, gametext::Charset::Japanese), name);
    }

    void everyReadableByteWritesBack_data()
    {
        QTest::addColumn<int>("charset");
        QTest::newRow("Western") << int(gametext::Charset::Western);
        QTest::newRow("Japanese") << int(gametext::Charset::Japanese);
    }
    void everyReadableByteWritesBack()
    {
        QFETCH(int, charset);
        const auto set = gametext::Charset(charset);
        // Whatever a byte reads as is written back as that byte (0xAC stands for unknown ones).
        for (int b = 0; b < 0xFF; ++b) {
            const QByteArray one = bytes({b});
            const QString text = gametext::decode(one, set);
            const QByteArray again = gametext::encode(text, 1, set);
            if (text == QLatin1String("?"))
                QCOMPARE(static_cast<unsigned char>(again[0]), 0xAC);
            else
                QVERIFY2(again == one, qPrintable(QStringLiteral("byte %1 reads %2").arg(b, 2, 16).arg(text)));
        }
    }

    void checksNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("result");
        QTest::newRow("nickname with tag") << QStringLiteral("Sacha<male>") << 10 << QStringLiteral("Sacha<male>");
        QTest::newRow("canonical tags") << QStringLiteral("<pk><mn>") << 7 << QStringLiteral("<PK><MN>");
        QTest::newRow("bk and quotes") << QStringLiteral("<BK2><\"1><'2>") << 7 << QStringLiteral("<Bk2><\"1><'2>");
        QTest::newRow("too long") << QStringLiteral("Abcdefghijkl") << 7 << QStringLiteral("Abcdefg");
        QTest::newRow("tags count one each") << QStringLiteral("<pk><pk><pk><pk><pk><pk><pk><pk>") << 7
                                             << QStringLiteral("<PK><PK><PK><PK><PK><PK><PK>");
        QTest::newRow("kept accents") << QStringLiteral("Zoë") << 7 << QStringLiteral("Zoë");
        QTest::newRow("unstorable letters") << QStringLiteral("ÍñA") << 7 << QStringLiteral("??A");
        QTest::newRow("unknown tag") << QStringLiteral("<abc>") << 7 << QStringLiteral("?");
        QTest::newRow("unclosed tag") << QStringLiteral("Tom<ma") << 7 << QStringLiteral("Tom");
        QTest::newRow("soft hyphen") << QStringLiteral("a\u00ADb") << 7 << QStringLiteral("a-b");
        QTest::newRow("signs not stored") << QStringLiteral("a#b:c") << 7 << QStringLiteral("a?b?c");
        QTest::newRow("kept punctuation") << QStringLiteral("!?,-./«") << 7 << QStringLiteral("!?,-./«");
    }
    void checksNames()
    {
        QFETCH(QString, typed);
        QFETCH(int, limit);
        QFETCH(QString, result);
        QCOMPARE(gametext::CheckName(typed, limit), result);
        // Whatever the check keeps fits the field and is stored without any 0x00 (lost) byte.
        const QByteArray stored = gametext::encode(result, limit);
        QVERIFY(!stored.contains('\0'));
    }

    // What the player is told about a typed name: nothing when the game shows it as typed.
    void entersNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("notice");
        // Six letters once composed, eight code points as typed: the limit holds only once composed.
        QTest::newRow("decomposed accents fit once composed")
            << QStringLiteral("E\u0301loi\u0308se") << 7 << QStringLiteral("Éloïse") << QString();
        QTest::newRow("soft hyphen and canonical tags")
            << QStringLiteral("Jean\u00ADLuc<pk>") << 10 << QStringLiteral("Jean-Luc<PK>") << QString();
        QTest::newRow("letters and a tag the game lacks, each named once")
            << QStringLiteral("ÑñÑ<abc>") << 10 << QStringLiteral("????")
            << QStringLiteral("Le jeu ne peut pas afficher \"Ñ\", \"ñ\", \"<abc>\"\u00A0: remplacé par \"?\".\n\n"
                              "Le jeu affichera\u00A0: ????");
        QTest::newRow("replaced and cut")
            << QStringLiteral("Ñandú le grand") << 7 << QStringLiteral("?andú l")
            << QStringLiteral("Le jeu ne peut pas afficher \"Ñ\"\u00A0: remplacé par \"?\".\n"
                              "Le nom est limité à 7 caractères\u00A0: \"e grand\" est "
                              "retiré.\n\nLe jeu affichera\u00A0: ?andú l");
    }
    void entersNames()
    {
        QFETCH(QString, typed);
        QFETCH(int, limit);
        QFETCH(QString, name);
        QFETCH(QString, notice);
        const gametext::NameEntry entry = gametext::enterName(typed, limit);
        QCOMPARE(entry.name, name);
        QCOMPARE(entry.notice, notice);
    }
};

QTEST_APPLESS_MAIN(GameTextTest)
#include "GameTextTest.moc"

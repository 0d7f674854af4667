/*
 * Tests the help file reader, first on small made-up files and then on the two real help files.
 * lookup() reads a path and lookupLines() works on lines already split; both answer with an
 * outcome, the text and the key it was found under. The first tests write their own bytes to a
 * temporary folder to pin down matching, redirects, loops, decoding and line ends. The
 * shipped-file tests read the copies beside the test program, so those must be in place, and check
 * encoding, coverage of the controls and agreement between the languages.
 */
#include "core/help/HelpFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace orvelink;
using helpfile::Outcome;

Q_DECLARE_METATYPE(helpfile::Outcome)

class HelpFileTest : public QObject
{
    Q_OBJECT

private:
    // The help files the build copies beside the program: French, then English.
    static QString shippedHelpFile(const QString &name = QStringLiteral("Orvelink.mhf"))
    {
        return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    }
    static QStringList shippedLines(const QString &name)
    {
        // A file that cannot be opened gives an empty list and no failure here, so callers must
        // check that they got some lines.
        QFile file(shippedHelpFile(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return helpfile::splitLines(helpfile::decodeWindows1252(file.readAll()));
    }
    // Shared table for the shipped-file tests: each _data slot that forwards to it makes its test
    // run once per language. It stands outside the slots so that QTest does not take it for a
    // test.
    static void shippedFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("French") << QStringLiteral("Orvelink.mhf");
        QTest::newRow("English") << QStringLiteral("Orvelink_en.mhf");
    }

private Q_SLOTS:
    void lookup_data();
    void lookup();
    void missingFile();
    void lineEndings_data();
    void lineEndings();
    void shippedFileIsWindows1252WithCrLf_data() { shippedFiles_data(); }
    void shippedFileIsWindows1252WithCrLf();
    void shippedFileCoversEveryControl_data() { shippedFiles_data(); }
    void shippedFileCoversEveryControl();
    void shippedRedirectsLeadToEntries_data() { shippedFiles_data(); }
    void shippedRedirectsLeadToEntries();
    void englishAnswersEveryFrenchKey();
};

void HelpFileTest::lookup_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("text");
    // The key whose entry gave the text, which differs from the requested key after a redirect;
    // empty when there is no entry.
    QTest::addColumn<QString>("foundUnder");

    // Matching ignores case, and the result names the key as it was asked for, not as the file
    // spells it.
    QTest::newRow("lower-case line, | breaks the text")
        << QByteArray("persoargentedit Ton argent.|Au plus 16777215.\r\n") << "PersoArgentEdit" << Outcome::Entry
        << "Ton argent.\nAu plus 16777215."
        << "PersoArgentEdit";
    // The space after the key is part of the match, so a bare key is no entry. "B " in a later row
    // does match, with empty text.
    QTest::newRow("key alone on its line never matches")
        << QByteArray("PersoArgentEdit\r\n") << "PersoArgentEdit" << Outcome::NoEntry << ""
        << "";
    // With the space required, neither the longer PersoArgentEditX nor the shorter PersoArgent can
    // stand in for PersoArgentEdit.
    QTest::newRow("longer key sharing the prefix")
        << QByteArray("PersoArgentEditX autre\r\nPersoArgent court\r\n") << "PersoArgentEdit" << Outcome::NoEntry << ""
        << "";
    QTest::newRow("shorter key is not a longer key's entry")
        << QByteArray("PersoArgentEdit long\r\n") << "PersoArgent" << Outcome::NoEntry << ""
        << "";
    QTest::newRow("later line replaces the earlier")
        << QByteArray("A premier\r\nB autre\r\nA second\r\n") << "A" << Outcome::Entry << "second"
        << "A";
    // Only the first space separates key and text: of the two after A one is kept, as is the one
    // at the end.
    QTest::newRow("text keeps its spaces")
        << QByteArray("A  deux espaces \r\nB \r\n") << "A" << Outcome::Entry << " deux espaces "
        << "A";
    QTest::newRow("empty text") << QByteArray("B \r\n") << "B" << Outcome::Entry << ""
                                << "B";
    // Blanks and tabs around the target are dropped. The result carries the target as the redirect
    // spells it, in lower case here, not as its own line does.
    QTest::newRow("redirect with spaces and case")
        << QByteArray("PokemonSexeEdit =>  pokemonnatureedit \t\r\nPokemonNatureEdit La nature.\r\n")
        << "PokemonSexeEdit" << Outcome::Entry << "La nature."
        << "pokemonnatureedit";
    // Unlike an entry, a redirect is acted on at once, so "A de A" cannot override it.
    QTest::newRow("redirect ends the lookup: later lines are not read")
        << QByteArray("A =>B\r\nB de B\r\nA de A\r\n") << "A" << Outcome::Entry << "de B"
        << "B";
    QTest::newRow("redirect chain") << QByteArray("A =>B\r\nB =>C\r\nC fin\r\n") << "A" << Outcome::Entry << "fin"
                                    << "C";
    // Pointing at itself is an outcome of its own, apart from NoEntry; the next row shows that it
    // does not wipe out a text already found.
    QTest::newRow("self-redirect shows nothing")
        << QByteArray("PokemonSexeEdit =>PokemonSexeEdit\r\n") << "PokemonSexeEdit" << Outcome::SelfRedirect << ""
        << "";
    QTest::newRow("self-redirect after an entry keeps it")
        << QByteArray("A texte\r\nA =>A\r\n") << "A" << Outcome::Entry << "texte"
        << "A";
    // A goes to B and B back to A; the lookup has to notice this and stop. The next row needs the
    // check to ignore case, since "a" is the same key as "A".
    QTest::newRow("loop ends as no entry") << QByteArray("A =>B\r\nB =>A\r\n") << "A" << Outcome::NoEntry << ""
                                           << "";
    QTest::newRow("loop through another case ends as no entry")
        << QByteArray("A =>B\r\nB =>a\r\n") << "A" << Outcome::NoEntry << ""
        << "";
    QTest::newRow("redirect to nothing") << QByteArray("A =>Rien\r\nB texte\r\n") << "A" << Outcome::NoEntry << ""
                                         << "";
    // A redirect to another key drops the text found so far, even when the target does not exist.
    QTest::newRow("entry then redirect to nothing")
        << QByteArray("A texte\r\nA =>Rien\r\n") << "A" << Outcome::NoEntry << ""
        << "";
    // Bytes 0x80 to 0x9F are where Windows-1252 parts from Latin-1: 0x80 is €, 0x92 is ’ and 0x9C
    // is œ. The literal is cut into pieces because a \x escape takes in all hex digits that
    // follow, so "\x925" would not be 0x92 and a 5.
    QTest::newRow("Windows-1252 letters") << QByteArray("A Cr\xe9\xe9 l'\x9c"
                                                        "uf \x80 \x92"
                                                        "5\x92\r\n")
                                          << "a" << Outcome::Entry << QString::fromUtf8("Créé l'œuf € ’5’") << "a";
    QTest::newRow("empty file") << QByteArray() << "A" << Outcome::EmptyFile << ""
                                << "";
    QTest::newRow("only a blank line") << QByteArray("\r\n") << "A" << Outcome::NoEntry << ""
                                       << "";
}

void HelpFileTest::lookup()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Orvelink.mhf"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    // Closing flushes the bytes to disk before lookup() opens the same path.
    out.close();

    const helpfile::Result result = helpfile::lookup(path, key);
    QTEST(result.outcome, "outcome");
    QTEST(result.text, "text");
    QTEST(result.key, "foundUnder");
}

void HelpFileTest::missingFile()
{
    QTemporaryDir dir;
    QCOMPARE(helpfile::lookup(dir.filePath(QStringLiteral("Orvelink.mhf")), QStringLiteral("A")).outcome,
             Outcome::FileMissing);
    // A folder of that name is no help file either.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Orvelink.mhf")));
    // The path exists now, so existence alone must not count as a help file.
    QCOMPARE(helpfile::lookup(dir.filePath(QStringLiteral("Orvelink.mhf")), QStringLiteral("A")).outcome,
             Outcome::FileMissing);
}

void HelpFileTest::lineEndings_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("CR LF") << QByteArray("A un\r\nB deux\r\nC trois\r\n");
    QTest::newRow("LF") << QByteArray("A un\nB deux\nC trois");
    QTest::newRow("lone CR") << QByteArray("A un\rB deux\rC trois\r");
    QTest::newRow("mixed") << QByteArray("A un\rB deux\nC trois\r\n");
}

void HelpFileTest::lineEndings()
{
    QFETCH(QByteArray, file);
    const QStringList lines = helpfile::splitLines(helpfile::decodeWindows1252(file));
    // Exactly three: CR LF is one break and not two, and a line end at the close adds no empty
    // fourth line.
    QCOMPARE(lines, (QStringList{"A un", "B deux", "C trois"}));
    QCOMPARE(helpfile::lookupLines(lines, QStringLiteral("B")).text, QStringLiteral("deux"));
}

void HelpFileTest::shippedFileIsWindows1252WithCrLf()
{
    QFETCH(QString, name);
    QFile file(shippedHelpFile(name));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.endsWith("\r\n"));
    // Equal counts mean that every CR and every LF belongs to a CR LF pair; a lone one would raise
    // its count above the number of pairs.
    QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    // Accented letters are single bytes: no UTF-8 sequence for é (C3 A9), no byte order mark.
    QVERIFY(!bytes.contains("\xc3\xa9"));
    QVERIFY(!bytes.startsWith("\xef\xbb\xbf"));
    // 0xE9 is é in Windows-1252, so each file, the English one included, must hold at least one.
    QVERIFY(bytes.contains('\xe9'));
}

// Every control of the main window that gets a help number, by the names the windows give them.
void HelpFileTest::shippedFileCoversEveryControl()
{
    QFETCH(QString, name);
    // A control is checked only if its name is listed here, so new controls with help must be
    // added. Numbered ones follow below.
    QStringList names = {
        // Personnage
        "PersoNomEdit", "PersoNomBtn", "PersoTypeEdit", "PersoIDEdit", "PersoSIDEdit", "PersoArgentEdit",
        "PersoHorlogeHrsEdit", "PersoHorlogeMinsEdit", "PersoTempsHrsEdit", "PersoTempsMinsEdit",
        // Inventaire
        "ItemsMenuEdit", "ItemsNombreEdit",
        // Pokémon
        "PokemonPosEdit", "PokemonName", "PokemonNameBtn", "PokemonDrName", "PokemonDrNameBtn", "PokemonDrIDEdit",
        "PokemonDrSIDEdit", "PokemonExpEdit", "PokemonGenreEdit", "PokemonDrSexeEdit", "PokemonShiney", "PokemonVirus",
        "PokemonAbility", "PokemonInfosLvlEdit", "PokemonNatureEdit", "PokemonInfosLieuEdit", "PokemonInfosBallEdit",
        "PokemonHappyEdit", "PokemonSexeEdit", "PokemonOeuf", "PokemonItemEdit", "ConcoursSgFdEdit",
        "ConcoursBeauteEdit", "ConcoursGraceEdit", "ConcoursIntelEdit", "ConcoursRobusEdit", "ConcoursSensEdit",
        "PokemonStatsPVsEdit", "PokemonStatsAtkEdit", "PokemonStatsDefEdit", "PokemonStatsAtkSpEdit",
        "PokemonStatsDefSpEdit", "PokemonStatsVitEdit", "PokemonEffPVs", "PokemonEffAtk", "PokemonEffDef",
        "PokemonEffAtkSp", "PokemonEffDefSp", "PokemonEffVit", "RubansTypeEdit", "RubansLvlEdit",
        // Pokédex
        "DexVus", "DexDispos", "DexEus", "DexVusAdd", "DexVusRem", "DexEusAdd", "DexEusRem", "DexNational",
        // Extras
        "MenuMon", "MenuDex", "MenuNav", "CasinoEdit", "SafariPasEdit", "SafariBallEdit", "SuieEdit", "LinkWin",
        "LinkLoss", "TradeEdit", "Lv50pre", "Lv50rec", "Lv100pre", "Lv100rec", "PokeblocksEdit", "ContestEdit",
        "SouthEdit", "UltimeEdit", "IleMirageChk",
        // Décorations, dresseurs, Barpau
        "DecosEdit", "DecosGame", "DrsDispos", "DrsEdit", "DrsAdd", "DrsRem", "BarpauID",
        // Options, pension, Pokéblocs, Panthéon
        "OptVitesseEdit", "OptAnimEdit", "OptStyleEdit", "OptSonEdit", "OptTouchesEdit", "OptCadreEdit", "PensionPas1",
        "PensionPas2", "PensionVoir1", "PensionVoir2", "PensionRetirer1", "PensionRetirer2", "PensionOeufBtn",
        "PensionDeposerEdit", "PensionDeposerBtn", "ErrantSoignerBtn", "ErrantActifChk", "ErrantLieuEdit",
        "PokeblocList", "PokeblocCouleurEdit", "PokeblocEpiceEdit", "PokeblocSecEdit", "PokeblocSucreEdit",
        "PokeblocAmerEdit", "PokeblocAcideEdit", "PokeblocTextureEdit", "PokeblocAjouterBtn", "PokeblocSupprimerBtn",
        "PantheonList", "PantheonFermer"};
    for (int n = 1; n <= 20; ++n)
        names << QStringLiteral("ItemsEdit%1").arg(n, 2, 10, QLatin1Char('0'))
              << QStringLiteral("ItemsNum%1").arg(n, 2, 10, QLatin1Char('0'));
    for (int n = 1; n <= 4; ++n)
        names << QStringLiteral("PokemonAtk%1Edit").arg(n) << QStringLiteral("PokemonPP%1Edit").arg(n)
              << QStringLiteral("PokemonPPsPlus%1").arg(n);
    for (int k = 1; k <= 12; ++k)
        names << QStringLiteral("Rubans%1chk").arg(k, 2, 10, QLatin1Char('0'));
    for (int k = 1; k <= 8; ++k)
        names << QStringLiteral("Badge%1chk").arg(k);
    // Ville08 to Ville25 without Ville17, 17 names in all.
    for (int n = 8; n <= 25; ++n) {
        if (n != 17)
            names << QStringLiteral("Ville%1").arg(n, 2, 10, QLatin1Char('0'));
    }

    QStringList missing;
    for (const QString &control : std::as_const(names)) {
        const helpfile::Result result = helpfile::lookup(shippedHelpFile(name), control);
        // An entry holding only blanks counts as missing, since it tells the user nothing.
        if (result.outcome != Outcome::Entry || result.text.trimmed().isEmpty())
            missing << control;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("sans aide: ") + missing.join(QLatin1Char(' '))));
}

// Looks up each key of a shipped file and expects an entry, so a dead end, a loop or a
// self-redirect fails. The duplicate count searches for the key, escaped, followed by a space:
// without that space PersoArgent would also count lines of PersoArgentEdit.
void HelpFileTest::shippedRedirectsLeadToEntries()
{
    QFETCH(QString, name);
    const QStringList lines = shippedLines(name);
    const QRegularExpression line(QStringLiteral("^(\\S+) (.*)$"));
    int entries = 0;
    for (const QString &text : lines) {
        const QRegularExpressionMatch match = line.match(text);
        if (text.isEmpty() || text.startsWith(QLatin1Char(';')))
            continue;
        QVERIFY2(match.hasMatch(), qPrintable(text));
        const helpfile::Result result = helpfile::lookupLines(lines, match.captured(1));
        QVERIFY2(result.outcome == Outcome::Entry, qPrintable(match.captured(1)));
        // One line per key, so no entry is silently replaced by a later one.
        QCOMPARE(lines
                     .filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(match.captured(1)) +
                                                    QStringLiteral(" "),
                                                QRegularExpression::CaseInsensitiveOption))
                     .size(),
                 1);
        ++entries;
    }
    // Fails when the file could not be read, which would leave the loop with nothing to check.
    QVERIFY(entries > 0);
}

// The English help answers every key the French one does, with the same redirects, and its
// entries are translated rather than copied.
void HelpFileTest::englishAnswersEveryFrenchKey()
{
    const QString french = QStringLiteral("Orvelink.mhf");
    const QString english = QStringLiteral("Orvelink_en.mhf");
    // Each file's lines as key -> redirect target, or an empty target for an entry.
    const auto shape = [](const QStringList &lines) {
        QMap<QString, QString> keys;
        const QRegularExpression redirect(QStringLiteral("^\\S+ =>\\s*(\\S+)"));
        for (const QString &line : lines) {
            if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
                continue;
            const QRegularExpressionMatch match = redirect.match(line);
            // Keys and targets are lower-cased because lookups ignore case. "A =>B" gives a with
            // target b, and "A texte" gives a with an empty target.
            keys.insert(line.section(QLatin1Char(' '), 0, 0).toLower(),
                        match.hasMatch() ? match.captured(1).toLower() : QString());
        }
        return keys;
    };
    const QMap<QString, QString> frenchKeys = shape(shippedLines(french));
    const QMap<QString, QString> englishKeys = shape(shippedLines(english));
    // Two unreadable files would give equal, empty maps and pass the comparisons below.
    QVERIFY(!frenchKeys.isEmpty());
    QStringList faults;
    for (auto it = englishKeys.cbegin(); it != englishKeys.cend(); ++it) {
        if (!frenchKeys.contains(it.key()))
            faults << it.key() + QStringLiteral(": not in the French file");
    }
    for (auto it = frenchKeys.cbegin(); it != frenchKeys.cend(); ++it) {
        if (!englishKeys.contains(it.key()))
            faults << it.key() + QStringLiteral(": not in the English file");
        else if (englishKeys.value(it.key()) != it.value())
            faults << it.key() + QStringLiteral(": leads elsewhere");
    }
    // This pass compares texts. lookup() follows redirects, so a redirected key is judged by the
    // entry it ends at, and keys without a French entry are skipped.
    for (auto it = frenchKeys.cbegin(); it != frenchKeys.cend(); ++it) {
        const helpfile::Result fr = helpfile::lookup(shippedHelpFile(french), it.key());
        if (fr.outcome != Outcome::Entry)
            continue;
        const helpfile::Result en = helpfile::lookup(shippedHelpFile(english), it.key());
        if (en.outcome != Outcome::Entry || en.text.trimmed().isEmpty())
            faults << it.key() + QStringLiteral(": no entry");
        else if (en.text == fr.text)
            faults << it.key() + QStringLiteral(": still French");
        // English typography: no space before the colon, semicolon or marks.
        else if (en.text.contains(QRegularExpression(QStringLiteral("[ \\x{00A0}][:;!?]"))))
            faults << it.key() + QStringLiteral(": space before a mark");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// shippedHelpFile() asks for the program's folder, which needs the QCoreApplication created here.
QTEST_GUILESS_MAIN(HelpFileTest)
#include "HelpFileTest.moc"

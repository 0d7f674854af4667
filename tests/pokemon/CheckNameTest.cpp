/*
 * Gives typed names and a length limit to CheckName and compares the exact text returned, one row
 * a rule.
 */
#include "state/GameText.h"

#include <QTest>

using orvelink::gametext::CheckName;

class CheckNameTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalises_data();
    void normalises();
};

void CheckNameTest::normalises_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("result");
    QTest::newRow("tag counts as one unit") << "Sacha<male>" << 10 << "Sacha<male>";
    QTest::newRow("tags in any case") << "<pk><Mn>" << 7 << "<PK><MN>";
    QTest::newRow("quote tags") << "<\"1><'2><...>" << 7 << "<\"1><'2><...>";
    QTest::newRow("twelve letters, limit 7") << "Abcdefghijkl" << 7 << "Abcdefg";
    // Seven letters already fill the limit, so the tag is left out whole, not cut.
    QTest::newRow("limit reached before a tag") << "Abcdefg<pk>" << 7 << "Abcdefg";
    QTest::newRow("accented letter kept") << "Zoë" << 7 << "Zoë";
    QTest::newRow("unstorable letters") << "ÍñX" << 7 << "??X";
    // A closed tag that is not known becomes one question mark in all, while an unclosed one loses
    // its letters too.
    QTest::newRow("unknown tag") << "<abc>" << 7 << "?";
    QTest::newRow("unclosed tag dropped") << "Tom<ma" << 7 << "Tom";
    QTest::newRow("soft hyphen") << QStringLiteral("A\u00ADB") << 7 << "A-B";
}

void CheckNameTest::normalises()
{
    QFETCH(QString, typed);
    QFETCH(int, limit);
    QFETCH(QString, result);
    QCOMPARE(CheckName(typed, limit), result);
}

QTEST_GUILESS_MAIN(CheckNameTest)
#include "CheckNameTest.moc"

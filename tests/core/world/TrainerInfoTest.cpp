/*
 * Checks how the trainer page's clock and type bytes turn into shown values and back. Each row
 * names a conversion, its input and the result expected; one test body looks the name up in a
 * table of function pointers and calls it, so a new case needs only a row.
 */
#include "core/world/TrainerInfo.h"

#include <QTest>

using namespace orvelink;

class TrainerInfoTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void conversions_data();
    void conversions();
};

void TrainerInfoTest::conversions_data()
{
    QTest::addColumn<QString>("conversion");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("expected");

    // Stored clock bytes count down: hour byte b shows (24 - b) mod 24, minute byte (119 - b) mod 60.
    QTest::newRow("hour byte 0 shows 0") << "hoursShown" << 0 << 0;
    QTest::newRow("hour byte 1 shows 23") << "hoursShown" << 1 << 23;
    QTest::newRow("hour byte 23 shows 1") << "hoursShown" << 23 << 1;
    QTest::newRow("hour byte 24 shows 0") << "hoursShown" << 24 << 0;
    // The count stops at zero rather than wrapping: 24 - 200 is negative, and the row expects 0,
    // not a remainder.
    QTest::newRow("hour byte 200 shows 0") << "hoursShown" << 200 << 0;
    QTest::newRow("minute byte 59 shows 0") << "minutesShown" << 59 << 0;
    QTest::newRow("minute byte 0 shows 59") << "minutesShown" << 0 << 59;
    // Bytes 0 and 60 both show 59, since 119 and 59 leave the same remainder by 60.
    QTest::newRow("minute byte 60 shows 59") << "minutesShown" << 60 << 59;
    QTest::newRow("minute byte 119 shows 0") << "minutesShown" << 119 << 0;
    QTest::newRow("minute byte 200 shows 0") << "minutesShown" << 200 << 0;
    QTest::newRow("0 hours stores 0") << "hoursStored" << 0 << 0;
    QTest::newRow("1 hour stores 23") << "hoursStored" << 1 << 23;
    QTest::newRow("23 hours store 1") << "hoursStored" << 23 << 1;
    QTest::newRow("0 minutes store 59") << "minutesStored" << 0 << 59;
    QTest::newRow("59 minutes store 0") << "minutesStored" << 59 << 0;
    // Storing undoes showing: 59 - 30 = 29, which reads back as (119 - 29) mod 60 = 30.
    QTest::newRow("30 minutes store 29") << "minutesStored" << 30 << 29;
    QTest::newRow("type 2 is mixed") << "typeShown" << 2 << 2;
    // Values above 2 fall back to 2.
    QTest::newRow("type 3 shows mixed") << "typeShown" << 3 << 2;
    QTest::newRow("type 255 shows mixed") << "typeShown" << 255 << 2;
}

void TrainerInfoTest::conversions()
{
    QFETCH(QString, conversion);
    QFETCH(int, from);
    QFETCH(int, expected);
    // Every name in the rows must be a key here: value() gives a null pointer for an unknown one,
    // and the call below would then crash.
    const QHash<QString, int (*)(int)> functions = {
        {QStringLiteral("hoursShown"), trainer::clockHoursShown},
        {QStringLiteral("minutesShown"), trainer::clockMinutesShown},
        {QStringLiteral("hoursStored"), trainer::clockHoursStored},
        {QStringLiteral("minutesStored"), trainer::clockMinutesStored},
        {QStringLiteral("typeShown"), trainer::typeShown},
    };
    QCOMPARE(functions.value(conversion)(from), expected);
}

QTEST_GUILESS_MAIN(TrainerInfoTest)
#include "TrainerInfoTest.moc"

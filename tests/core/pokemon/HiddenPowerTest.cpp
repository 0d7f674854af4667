/*
 * Checks what orvelink::derived works out from a record's IVs and PID: the Hidden Power text and
 * the size in centimetres. The table tests take their rows from the slot of the same name ending
 * in _data, so a new case is one more row. The size checks build on each other: sizeValue gives a
 * 16-bit number, sizeText turns such a number into a text, and sizeLabel is held to the result of
 * both.
 */
#include "core/pokemon/HiddenPower.h"

#include <QTest>

using Ivs = orvelink::PartyRecord::StatBlock; // HP, attack, defence, speed, special attack, special defence
namespace derived = orvelink::derived;

// Lets QTest::addColumn and QFETCH carry a whole StatBlock as one column value.
Q_DECLARE_METATYPE(Ivs)

class HiddenPowerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hiddenPower_data();
    void hiddenPower();
    void sizeText_data();
    void sizeText();
    void sizeValueUsesLowIvBitsAndLowPidBytes();
    void onlyTwoSpeciesHaveASize();
};

void HiddenPowerTest::hiddenPower_data()
{
    QTest::addColumn<Ivs>("ivs");
    QTest::addColumn<QString>("text");
    // hp, attack, defense, speed, special attack, special defense
    QTest::newRow("all 31") << Ivs{31, 31, 31, 31, 31, 31} << "70 (Ténèbres)";
    QTest::newRow("all 0") << Ivs{0, 0, 0, 0, 0, 0} << "30 (Combat)";
    QTest::newRow("HP 30: T 62") << Ivs{30, 31, 31, 31, 31, 31} << "70 (Dragon)";
    QTest::newRow("HP 29: P 62, 69.37") << Ivs{29, 31, 31, 31, 31, 31} << "69 (Ténèbres)";
    QTest::newRow("special defence 30: T 31") << Ivs{31, 31, 31, 31, 31, 30} << "70 (Métal)";
    // Each IV is 16 below the one in the row above (31 to 15, 30 to 14), so its low bits, and the
    // text, are the same.
    QTest::newRow("plus 16 changes nothing") << Ivs{15, 15, 15, 15, 15, 14} << "70 (Métal)";
}

void HiddenPowerTest::hiddenPower()
{
    QFETCH(Ivs, ivs);
    QFETCH(QString, text);
    QCOMPARE(derived::hiddenPowerText(ivs), text);
}

void HiddenPowerTest::sizeText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0: row 1") << 0 << "11,6 cm";
    QTest::newRow("1: 11.64 cut") << 1 << "11,6 cm";
    QTest::newRow("10: 12, no decimals") << 10 << "12 cm";
    QTest::newRow("32710: row 8, exactly 40") << 32710 << "40 cm";
    QTest::newRow("47710: row 9, divisor 151") << 47710 << "43,9 cm";
    // One step above the row 9 limit. The text keeps its ,0 here, while the exact 40 and 12 print
    // without a decimal.
    QTest::newRow("47711: row 10") << 47711 << "44,0 cm";
    QTest::newRow("65535") << 65535 << "69 cm";
}

void HiddenPowerTest::sizeText()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(derived::sizeText(quint16(value)), text);
}

void HiddenPowerTest::sizeValueUsesLowIvBitsAndLowPidBytes()
{
    // High byte ((5 ^ 3) × 7) ^ 0x0F = 0x25; low byte ((9 ^ 12) × 11) ^ 0xF0 = 0xC7.
    const Ivs ivs{7, 5, 3, 11, 9, 12};
    QCOMPARE(derived::sizeValue(ivs, 0x0000F00Fu), quint16(0x25C7));
    // Each IV is 16 higher and the PID's upper half is filled; the result must not move.
    QCOMPARE(derived::sizeValue(Ivs{23, 21, 19, 27, 25, 28}, 0xABCDF00Fu), quint16(0x25C7));
}

void HiddenPowerTest::onlyTwoSpeciesHaveASize()
{
    const Ivs ivs{7, 5, 3, 11, 9, 12};
    QCOMPARE(derived::sizeLabel(25, ivs, 0), QStringLiteral("??,? cm"));
    QCOMPARE(derived::sizeLabel(0, ivs, 0), QStringLiteral("??,? cm"));
    // X = 0x25C7 = 9671: row 7, (1961 / 100 + 800) × 0.04 = 32.7844
    QCOMPARE(derived::sizeLabel(285, ivs, 0x0000F00Fu), QStringLiteral("32,7 cm"));
    QCOMPARE(derived::sizeLabel(339, ivs, 0x0000F00Fu), QStringLiteral("32,7 cm"));
}

QTEST_GUILESS_MAIN(HiddenPowerTest)
#include "HiddenPowerTest.moc"

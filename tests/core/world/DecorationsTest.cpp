// The decoration list: which slot each line edits and what the lines show.
#include "core/world/Decorations.h"
#include "support/StateFixture.h"

#include <QTest>

using namespace orvelink;

// Checks the mapping between displayed lines and stored slots from both sides: the table pins line
// numbers to slots and to the byte each slot writes, then a state with a few known codes is read
// back as text. Both tests rely on slot n, counted from 1, lying at byte 197554 + n.
class DecorationsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineToSlotAtTheGroupEdges_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("slot"); // 0: a header line or no line
        const int rows[][2] = {{0, 0},     {1, 1},     {10, 10},   {11, 0},  {12, 11},   {21, 20},   {22, 0},
                               {23, 21},   {33, 0},    {34, 31},   {63, 60}, {64, 0},    {65, 61},   {94, 90},
                               {95, 0},    {96, 91},   {105, 100}, {106, 0}, {107, 101}, {146, 140}, {147, 0},
                               {148, 141}, {157, 150}, {158, 0},   {-1, 0}};
        for (const auto &row : rows)
            QTest::addRow("line %d", row[0]) << row[0] << row[1];
    }
    void lineToSlotAtTheGroupEdges()
    {
        QFETCH(int, line);
        QFETCH(int, slot);
        // Slots start at 1, so 0 is free to stand for an empty result.
        QCOMPARE(decorations::slotOfLine(line).value_or(0), slot);
        if (slot) {
            // The line's slot is the byte it writes.
            GameState state;
            StateFixture().load(state);
            decorations::writeSlot(state, slot, 0x7F);
            // indexOf finds the first 0x7F in the whole state, so a stray write at a lower address
            // fails too.
            QCOMPARE(state.bytes().indexOf('\x7F'), 197554 + slot);
        }
    }

    void linesShowHeadersAndNames()
    {
        GameState state;
        StateFixture().putByte(197555, 1).putByte(197574, 12).putByte(197695, 121).putByte(197704, 120).load(state);
        const QStringList lines = decorations::readLines(state);
        // 150 slots and 8 headers.
        QCOMPARE(lines.size(), 158);
        QCOMPARE(lines[0], QStringLiteral("--- Bureau ---"));
        QCOMPARE(lines[1], QStringLiteral("Petit Bureau"));
        QCOMPARE(lines[2], QStringLiteral("* Aucune *"));
        QCOMPARE(lines[21], QStringLiteral("Grande Chaise"));
        QCOMPARE(lines[106], QStringLiteral("--- Poupée ---"));
        QCOMPARE(lines[147], QStringLiteral("--- Coussin ---"));
        QCOMPARE(lines[148], QString());                          // code 121 has no name
        QCOMPARE(lines[157], QStringLiteral("Poupée Régisteel")); // code 120: a big doll, not a cushion

        decorations::writeSlot(state, 140, 12);
        // Slots 139 to 141: the neighbours keep 0 and 121 (0x79). The explicit length is needed
        // because the expected bytes begin with a zero, which would otherwise end the string.
        QCOMPARE(state.bytes().mid(197693, 3), QByteArray("\x00\x0C\x79", 3));
    }
};

QTEST_GUILESS_MAIN(DecorationsTest)
#include "DecorationsTest.moc"

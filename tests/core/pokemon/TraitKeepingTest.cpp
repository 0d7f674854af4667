#include "core/pokemon/TraitKeeping.h"

#include <QTest>

#include <memory>

using orvelink::PartyRecord;
namespace personality = orvelink::personality;
namespace traitkeeping = orvelink::traitkeeping;
using traitkeeping::Traits;

Q_DECLARE_METATYPE(Traits)

namespace {

constexpr quint32 kOtId = 0x00010002; // TID 2, SID 1

// A record with every byte but the personality value and OT ID set from a pattern, so a byte
// the rule should keep and does not shows.
PartyRecord patterned(quint32 pid)
{
    QByteArray plain(PartyRecord::kSize, '\0');
    for (int i = 8; i < PartyRecord::kSize; ++i)
        plain[i] = char((i * 37 + 11) & 0xFF);
    PartyRecord record = PartyRecord::fromPlain(plain);
    record.setPersonality(pid);
    record.setOtId(kOtId);
    return record;
}

// Hands out the given draws in turn; a draw beyond them is a fault of the rule.
struct Draws
{
    QList<quint32> values;
    int used = 0;
    bool overdrawn = false;

    personality::RandomSource source()
    {
        return [this](quint32 bound) {
            if (used >= values.size()) {
                overdrawn = true;
                return quint32(0);
            }
            return values.at(used++) % bound;
        };
    }
};

Traits traits(int nature, bool female, bool shiny, QChar letter = {})
{
    return {nature, female, shiny, letter};
}

} // namespace

class TraitKeepingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void givenSpeciesKeepsTheTraitsShown_data();
    void givenSpeciesKeepsTheTraitsShown();
    void traitsAsShown_data();
    void traitsAsShown();
};

void TraitKeepingTest::givenSpeciesKeepsTheTraitsShown_data()
{
    QTest::addColumn<quint32>("pid"); // before
    QTest::addColumn<int>("national");
    QTest::addColumn<Traits>("shown");
    QTest::addColumn<QList<quint32>>("draws"); // not shiny: high half, low half; shiny: b, c
    QTest::addColumn<int>("species");          // the internal number stored
    QTest::addColumn<quint32>("newPid");
    QTest::addColumn<bool>("drawn");

    // Treecko is stored as 277; threshold 1F: 25 is a female, 50 a male (49 for a shiny value).
    QTest::newRow("Treecko, a male again")
        << 0x12345678u << 252 << traits(0, false, false) << QList<quint32>{0, 25, 0, 50} << 277 << 50u << true;
    // ((0x100 << 16) | (0x100 ^ c)) ^ OT ID: c = 4 gives 0x01010106 (nature 14), c = 3 gives
    // 0x01010101: nature 16843009 mod 25 = 9, low byte 01 below 7F (female), shiny value 3.
    QTest::newRow("Pikachu, shiny for its own trainer")
        << 0x12345678u << 25 << traits(9, true, true) << QList<quint32>{0x100, 4, 0x100, 3} << 25 << 0x01010101u
        << true;
    // Letter index (bits 8-9) * 4 + (bits 0-1): 50 gives "C", 25 gives "B".
    QTest::newRow("Unown, the letter asked") << 0x12345678u << 201 << traits(0, false, false, QLatin1Char('B'))
                                             << QList<quint32>{0, 50, 0, 25} << 201 << 25u << true;
    QTest::newRow("Unown never asked keeps its letter")
        << 2u << 201 << traits(0, false, false) << QList<quint32>{0, 25, 0, 50} << 201 << 50u << true;
    QTest::newRow("no species") << 0x12345678u << 0 << traits(0, false, false) << QList<quint32>{0, 50} << 0 << 50u
                                << true;
    // Hitmonlee is always male: no value gives a female, and none is drawn.
    QTest::newRow("female of an all-male species")
        << 0x12345678u << 106 << traits(0, true, false) << QList<quint32>{} << 106 << 0x12345678u << false;
}

void TraitKeepingTest::givenSpeciesKeepsTheTraitsShown()
{
    QFETCH(quint32, pid);
    QFETCH(int, national);
    QFETCH(Traits, shown);
    QFETCH(QList<quint32>, draws);
    QFETCH(int, species);
    QFETCH(quint32, newPid);
    QFETCH(bool, drawn);

    const PartyRecord before = patterned(pid);
    PartyRecord record = before;
    Draws random{draws};
    QCOMPARE(traitkeeping::giveSpecies(record, national, shown, random.source()), drawn);
    QVERIFY(!random.overdrawn);
    QCOMPARE(random.used, draws.size());

    QCOMPARE(int(record.species()), species);
    QCOMPARE(record.personality(), newPid);
    QCOMPARE(record.otId(), kOtId);
    QCOMPARE(record.hasSpecies(), species != 0);
    // The record stays one the game accepts.
    QCOMPARE(record.checksum(), record.dataChecksum());
    // Nothing else changes: the header (the flags but the species one) and the deciphered data.
    QByteArray kept = before.plain(), now = record.plain();
    for (QByteArray *plain : {&kept, &now}) {
        plain->replace(0, 4, QByteArray(4, '\0'));  // personality value
        (*plain)[19] = char(plain->at(19) & ~0x02); // hasSpecies
        plain->replace(28, 2, QByteArray(2, '\0')); // checksum
        plain->replace(32, 2, QByteArray(2, '\0')); // species
    }
    QCOMPARE(now.toHex(' '), kept.toHex(' '));
}

void TraitKeepingTest::traitsAsShown_data()
{
    QTest::addColumn<int>("species"); // internal number
    QTest::addColumn<Traits>("traits");

    // PID 0x01010101 with OT ID 0x00010002: nature 9, low byte 01, shiny value 3.
    QTest::newRow("Pikachu, threshold 7F") << 25 << traits(9, true, true);
    QTest::newRow("Hitmonlee, threshold 00") << 106 << traits(9, false, true);
    // No species: never shiny, gender by threshold FF.
    QTest::newRow("no species") << 0 << traits(9, true, false);
    // 260 names no species: no threshold (FF), but shiny as its value says.
    QTest::newRow("unknown number") << 260 << traits(9, true, true);
}

void TraitKeepingTest::traitsAsShown()
{
    QFETCH(int, species);
    QFETCH(Traits, traits);
    PartyRecord record = patterned(0x01010101);
    record.setSpecies(quint16(species));
    QCOMPARE(traitkeeping::traitsOf(record), traits);
}

QTEST_APPLESS_MAIN(TraitKeepingTest)
#include "TraitKeepingTest.moc"

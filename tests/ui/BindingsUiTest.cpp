// Every control bound to a field, edited as a player would: exactly the bytes (and bits) of its
// field change, nothing else in the state. The places are written here by hand, in the editor's
// layout, so a control bound to the wrong field fails.
#include "support/PlayerHands.h"
#include "support/StateOffsets.h"
#include "ui/binding/Binder.h"
#include "ui/binding/Controls.h"

#include "core/pokemon/PartyRecord.h"

#include <QHash>

using namespace orvelink;

namespace {

// One byte and the bits of it a control may change.
struct Bits
{
    qint64 offset;
    quint8 mask = 0xFF;
};

// Where a control writes: bytes of the layout, or bytes of the shown Pokémon's record in its
// plain order (growth, attacks, EVs and condition, miscellaneous from 32).
struct Place
{
    QList<Bits> bits;
    bool record = false;
};

QList<Bits> bytes(qint64 offset, int width)
{
    QList<Bits> list;
    for (int i = 0; i < width; ++i)
        list.append(Bits{offset + i});
    return list;
}

// Bits [shift, shift + width) of the little-endian word at offset, byte by byte.
QList<Bits> bitRange(qint64 offset, int shift, int width)
{
    QList<Bits> list;
    for (int bit = shift; bit < shift + width; ++bit) {
        const qint64 at = offset + bit / 8;
        const auto mask = quint8(1U << (bit % 8));
        if (!list.isEmpty() && list.last().offset == at)
            list.last().mask |= mask;
        else
            list.append(Bits{at, mask});
    }
    return list;
}

// Fly destination n's bit, most significant first from Bourg-En-Vol's byte.
Bits flyBit(int n)
{
    return n == 8 ? Bits{192564, 0x80} : Bits{192564 + (n - 1) / 8, quint8(0x80U >> ((n - 1) % 8))};
}

QHash<QString, Place> places()
{
    QHash<QString, Place> p;
    // Personnage
    p[QStringLiteral("PersoNomBtn")] = {bytes(185475, 7)};
    p[QStringLiteral("PersoTypeEdit")] = {bytes(185483, 1)};
    p[QStringLiteral("PersoIDEdit")] = {bytes(185485, 2)};
    p[QStringLiteral("PersoSIDEdit")] = {bytes(185487, 2)};
    p[QStringLiteral("PersoArgentEdit")] = {bytes(188835, 3)};
    p[QStringLiteral("PersoHorlogeHrsEdit")] = {bytes(185629, 1)};
    p[QStringLiteral("PersoHorlogeMinsEdit")] = {bytes(185630, 1)};
    p[QStringLiteral("PersoTempsHrsEdit")] = {bytes(185489, 2)};
    p[QStringLiteral("PersoTempsMinsEdit")] = {bytes(185491, 1)};
    // The game's options: optionsButtonMode, then the word of bits at SaveBlock2 + 0x14
    p[QStringLiteral("OptTouchesEdit")] = {bytes(185494, 1)};
    p[QStringLiteral("OptVitesseEdit")] = {bitRange(185495, 0, 3)};
    p[QStringLiteral("OptCadreEdit")] = {bitRange(185495, 3, 5)};
    p[QStringLiteral("OptSonEdit")] = {bitRange(185496, 0, 1)};
    p[QStringLiteral("OptStyleEdit")] = {bitRange(185496, 1, 1)};
    p[QStringLiteral("OptAnimEdit")] = {bitRange(185496, 2, 1)};
    // Pension: the day care's steps[2]; the roamer's active byte and sRoamerLocation
    p[QStringLiteral("PensionPas1")] = {bytes(200127, 4)};
    p[QStringLiteral("PensionPas2")] = {bytes(200131, 4)};
    p[QStringLiteral("ErrantActifChk")] = {bytes(200298, 1)};
    p[QStringLiteral("ErrantLieuEdit")] = {bytes(268513, 2)};
    // Pokéblocs: the first place of the case (colour, five flavours, feel)
    p[QStringLiteral("PokeblocCouleurEdit")] = {bytes(189707, 1)};
    p[QStringLiteral("PokeblocEpiceEdit")] = {bytes(189708, 1)};
    p[QStringLiteral("PokeblocSecEdit")] = {bytes(189709, 1)};
    p[QStringLiteral("PokeblocSucreEdit")] = {bytes(189710, 1)};
    p[QStringLiteral("PokeblocAmerEdit")] = {bytes(189711, 1)};
    p[QStringLiteral("PokeblocAcideEdit")] = {bytes(189712, 1)};
    p[QStringLiteral("PokeblocTextureEdit")] = {bytes(189713, 1)};
    // Extras: badges are bits 7 to 14 of the progress word
    p[QStringLiteral("Badge1chk")] = {{{192563, 0x80}}};
    for (int k = 2; k <= 8; ++k)
        p[QStringLiteral("Badge%1chk").arg(k)] = {{{192564, quint8(1U << (k - 2))}}};
    for (int n = 8; n <= 24; ++n)
        if (n != 17) // no destination has that number
            p[QStringLiteral("Ville%1").arg(n, 2, 10, QLatin1Char('0'))] = {{flyBit(n)}};
    p[QStringLiteral("Ville25")] = {{{192573, 0x10}, flyBit(25)}}; // the League flight, and its destination
    p[QStringLiteral("CasinoEdit")] = {bytes(188839, 2)};
    p[QStringLiteral("SuieEdit")] = {bytes(192739, 2)};
    p[QStringLiteral("SafariPasEdit")] = {bytes(265705, 2)};
    p[QStringLiteral("SafariBallEdit")] = {bytes(265703, 1)};
    p[QStringLiteral("LinkWin")] = {bytes(193199, 2)};
    p[QStringLiteral("LinkLoss")] = {bytes(193203, 2)};
    p[QStringLiteral("TradeEdit")] = {bytes(193191, 2)};
    p[QStringLiteral("Lv50pre")] = {bytes(186871, 2)};
    p[QStringLiteral("Lv50rec")] = {bytes(186851, 2)};
    p[QStringLiteral("Lv100pre")] = {bytes(186873, 2)};
    p[QStringLiteral("Lv100rec")] = {bytes(186853, 2)};
    // Extras (2)
    p[QStringLiteral("MenuMon")] = {{{192563, 0x01}}};
    p[QStringLiteral("MenuDex")] = {{{192563, 0x02}}};
    p[QStringLiteral("MenuNav")] = {{{192563, 0x04}}};
    p[QStringLiteral("SouthEdit")] = {{{192573, 0x0F}}};
    p[QStringLiteral("UltimeEdit")] = {{{192332, 0x40}}};
    // Barpau
    p[QStringLiteral("BarpauID")] = {bytes(199401, 2)};
    // Pokémon: offsets in the shown record's plain form. Header: OT ID at 4 (TID, then SID).
    p[QStringLiteral("PokemonDrIDEdit")] = {bytes(4, 2), true};
    p[QStringLiteral("PokemonDrSIDEdit")] = {bytes(6, 2), true};
    // Growth at 32: species, item, experience, PP bonuses, friendship.
    p[QStringLiteral("PokemonItemEdit")] = {bytes(34, 2), true};
    p[QStringLiteral("PokemonExpEdit")] = {bytes(36, 4), true};
    // Fewer PP Ups may lower the move's PP to its new limit.
    for (int i = 0; i < 4; ++i)
        p[QStringLiteral("PokemonPPsPlus%1").arg(i + 1)] = {bitRange(40, 2 * i, 2) + bytes(52 + i, 1), true};
    p[QStringLiteral("PokemonHappyEdit")] = {bytes(41, 1), true};
    // Attacks at 44: four moves, then their PP; a new move comes with its base PP, its place's PP
    // Ups cleared.
    for (int i = 0; i < 4; ++i) {
        p[QStringLiteral("PokemonAtk%1Edit").arg(i + 1)] = {
            bytes(44 + 2 * i, 2) + bytes(52 + i, 1) + bitRange(40, 2 * i, 2), true};
        p[QStringLiteral("PokemonPP%1Edit").arg(i + 1)] = {bytes(52 + i, 1), true};
    }
    // EVs and condition at 56.
    p[QStringLiteral("PokemonEffPVs")] = {bytes(56, 1), true};
    p[QStringLiteral("PokemonEffAtk")] = {bytes(57, 1), true};
    p[QStringLiteral("PokemonEffDef")] = {bytes(58, 1), true};
    p[QStringLiteral("PokemonEffVit")] = {bytes(59, 1), true};
    p[QStringLiteral("PokemonEffAtkSp")] = {bytes(60, 1), true};
    p[QStringLiteral("PokemonEffDefSp")] = {bytes(61, 1), true};
    p[QStringLiteral("ConcoursSgFdEdit")] = {bytes(62, 1), true};
    p[QStringLiteral("ConcoursBeauteEdit")] = {bytes(63, 1), true};
    p[QStringLiteral("ConcoursGraceEdit")] = {bytes(64, 1), true};
    p[QStringLiteral("ConcoursIntelEdit")] = {bytes(65, 1), true};
    p[QStringLiteral("ConcoursRobusEdit")] = {bytes(66, 1), true};
    p[QStringLiteral("ConcoursSensEdit")] = {bytes(67, 1), true};
    // Miscellaneous at 68: Pokérus, met location, origins (met level bits 0-6, ball 11-14, OT
    // gender 15), then IVs in five bits each, egg bit 30, ability bit 31, then the ribbons.
    p[QStringLiteral("PokemonVirus")] = {bytes(68, 1), true};
    p[QStringLiteral("PokemonInfosLieuEdit")] = {bytes(69, 1), true};
    p[QStringLiteral("PokemonInfosLvlEdit")] = {bitRange(70, 0, 7), true};
    p[QStringLiteral("PokemonInfosBallEdit")] = {bitRange(70, 11, 4), true};
    p[QStringLiteral("PokemonDrSexeEdit")] = {bitRange(70, 15, 1), true};
    p[QStringLiteral("PokemonStatsPVsEdit")] = {bitRange(72, 0, 5), true};
    p[QStringLiteral("PokemonStatsAtkEdit")] = {bitRange(72, 5, 5), true};
    p[QStringLiteral("PokemonStatsDefEdit")] = {bitRange(72, 10, 5), true};
    p[QStringLiteral("PokemonStatsVitEdit")] = {bitRange(72, 15, 5), true};
    p[QStringLiteral("PokemonStatsAtkSpEdit")] = {bitRange(72, 20, 5), true};
    p[QStringLiteral("PokemonStatsDefSpEdit")] = {bitRange(72, 25, 5), true};
    // The egg bit, with the header's copy (19 bit 2) and what laying or hatching sets: nickname,
    // language, friendship, met level and ball, and the PP a hatched Pokémon gets back.
    p[QStringLiteral("PokemonOeuf")] = {bitRange(72, 30, 1) + bytes(8, 11) + QList<Bits>{{19, 0x04}} + bytes(41, 1) +
                                            bitRange(70, 0, 7) + bitRange(70, 11, 4) + bytes(52, 4),
                                        true};
    p[QStringLiteral("PokemonAbility")] = {bitRange(72, 31, 1), true};
    p[QStringLiteral("RubansLvlEdit")] = {bitRange(76, 0, 3), true}; // the Cool category, shown first
    for (int k = 0; k < 12; ++k)
        p[QStringLiteral("Rubans%1chk").arg(k + 1, 2, 10, QLatin1Char('0'))] = {bitRange(76, 15 + k, 1), true};
    return p;
}

constexpr qint64 kPartyBase = offsets::kPartySlot1; // the fixture's language letter is 'F'

// The changed bits of after against before, as (offset, bits) pairs.
QList<Bits> changes(const QByteArray &before, const QByteArray &after)
{
    QList<Bits> found;
    for (qint64 i = 0; i < before.size(); ++i) {
        const auto diff = quint8(before[i] ^ after[i]);
        if (diff)
            found.append({i, diff});
    }
    return found;
}

QString describe(const QList<Bits> &bits)
{
    QStringList parts;
    for (const Bits &b : bits)
        parts.append(QStringLiteral("%1/%2").arg(b.offset).arg(b.mask, 2, 16, QLatin1Char('0')));
    return parts.join(QLatin1Char(' '));
}

// True when every changed bit lies in place.
bool within(const QList<Bits> &changed, const QList<Bits> &place)
{
    for (const Bits &c : changed) {
        const auto match =
            std::find_if(place.begin(), place.end(), [&c](const Bits &p) { return p.offset == c.offset; });
        if (match == place.end() || (c.mask & ~match->mask))
            return false;
    }
    return true;
}

} // namespace

class BindingsUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ... and its step is named after its caption, as the window shows it.
    void everyBoundControlWritesExactlyItsField()
    {
        UiHarness ui;
        ui.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(ui.form.get()));
        QStringList misnamed;
        // Party slot 1, shown first: PID and OT ID 0 (the data stored plain, in growth, attacks,
        // EVs, miscellaneous order), a Pikachu with 1000 experience and its checksum.
        StateFixture fixture;
        fixture.putNumber(kPartyBase + 28, 2, 25 + 1000);
        fixture.putNumber(kPartyBase + 32, 2, 25).putNumber(kPartyBase + 36, 4, 1000);
        ui.open(fixture);
        QVERIFY(ui.form->editor().session.isOpen());
        QRandomGenerator random(20);
        PlayerHands hands(*ui.form, *ui.dialogs, random);
        const QHash<QString, Place> expected = places();
        QStringList walked;
        for (const Binder *binder : ui.form->findChildren<Binder *>()) {
            for (const Binder::Binding &binding : binder->bindings()) {
                const QString name = binding.control->objectName();
                QVERIFY2(expected.contains(name), qPrintable(name + QStringLiteral(": bound, but not in the table")));
                const Place place = expected.value(name);
                if (!binding.control->isEnabled()) {
                    walked.append(name); // an egg's controls: their own tests cover them
                    continue;
                }
                for (int attempt = 0; attempt < 2; ++attempt) {
                    const QByteArray before = ui.stateBytes();
                    const QString what = hands.edit(binding.control);
                    const QByteArray after = ui.stateBytes();
                    QVERIFY2(ui.dialogs->messages.isEmpty(),
                             qPrintable(what + QStringLiteral(": ") + ui.dialogs->lastText()));
                    QList<Bits> changed;
                    if (place.record) {
                        const qint64 record =
                            kPartyBase +
                            PartyRecord::kSize *
                                qMax(0, ui.control<QComboBox>(QStringLiteral("PokemonPosEdit"))->currentIndex());
                        QByteArray outsideBefore = before, outsideAfter = after;
                        outsideBefore.remove(record, PartyRecord::kSize);
                        outsideAfter.remove(record, PartyRecord::kSize);
                        QVERIFY2(outsideBefore == outsideAfter,
                                 qPrintable(what + QStringLiteral(": changed bytes outside the record")));
                        QByteArray plainBefore = PartyRecord::decode(before.mid(record, PartyRecord::kSize)).plain();
                        QByteArray plainAfter = PartyRecord::decode(after.mid(record, PartyRecord::kSize)).plain();
                        // The checksum follows every data change.
                        for (QByteArray *plain : {&plainBefore, &plainAfter})
                            plain->replace(PartyRecord::kChecksum, 2, QByteArray(2, '\0'));
                        changed = changes(plainBefore, plainAfter);
                    } else {
                        changed = changes(before, after);
                    }
                    QVERIFY2(!changed.isEmpty(), qPrintable(what + QStringLiteral(": nothing was stored")));
                    const QString caption = captionOf(binding.control);
                    const QString step = ui.form->editor().session.history().undoName();
                    if (attempt == 0 && !caption.isEmpty() && !step.contains(caption, Qt::CaseInsensitive))
                        misnamed.append(QStringLiteral("%1: \"%2\", captioned \"%3\"").arg(name, step, caption));
                    QVERIFY2(within(changed, place.bits),
                             qPrintable(what + QStringLiteral(": changed ") + describe(changed) +
                                        QStringLiteral(", expected within ") + describe(place.bits)));
                }
                walked.append(name);
            }
        }
        for (const QString &line : misnamed)
            qWarning("%s", qPrintable(line));
        QVERIFY2(misnamed.isEmpty(), qPrintable(QStringLiteral("%1 steps not named after their control's caption, "
                                                               "listed above")
                                                    .arg(misnamed.size())));
        // A row no control is bound to is a binding that went missing.
        for (auto row = expected.begin(); row != expected.end(); ++row)
            QVERIFY2(walked.contains(row.key()),
                     qPrintable(row.key() + QStringLiteral(": in the table, but not bound")));
    }

    // A disabled control takes no edit, whatever the player does to it: before a state is open
    // (every bound control), and once one is (the ability of a species that has only one).
    void disabledControlsTakeNoEdit()
    {
        UiHarness ui;
        const auto tryEverything = [](QWidget *control) {
            QTest::mouseClick(control, Qt::LeftButton);
            QTest::mouseDClick(control, Qt::LeftButton);
            for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Space, Qt::Key_7, Qt::Key_Return})
                QTest::keyClick(control, key);
        };
        int walked = 0;
        for (const Binder *binder : ui.form->findChildren<Binder *>()) {
            for (const Binder::Binding &binding : binder->bindings()) {
                if (useOf(binding.control) == Use::Always)
                    continue; // the Feebas identifier works without a state
                QVERIFY2(!binding.control->isEnabled(), qPrintable(binding.control->objectName()));
                tryEverything(binding.control);
                ++walked;
            }
        }
        QVERIFY(walked > 100);
        QVERIFY(!ui.form->editor().session.isOpen());
        QVERIFY(!ui.form->editor().session.history().canUndo());
        QVERIFY(ui.dialogs->messages.isEmpty());

        ui.open(StateFixture().putNumber(kPartyBase + 28, 2, 25).putNumber(kPartyBase + 32, 2, 25)); // Pikachu
        const QByteArray before = ui.stateBytes();
        QStringList disabled;
        for (const Binder *binder : ui.form->findChildren<Binder *>()) {
            for (const Binder::Binding &binding : binder->bindings()) {
                if (binding.control->isEnabled())
                    continue;
                disabled.append(binding.control->objectName());
                tryEverything(binding.control);
            }
        }
        QVERIFY2(disabled.contains(QStringLiteral("PokemonAbility")), qPrintable(disabled.join(QLatin1Char(' '))));
        QCOMPARE(ui.stateBytes(), before);
        QVERIFY2(ui.dialogs->messages.isEmpty(), qPrintable(ui.dialogs->lastText()));
    }
};

QTEST_MAIN(BindingsUiTest)
#include "BindingsUiTest.moc"

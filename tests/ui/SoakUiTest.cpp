// A long seeded walk of edits over every page of the real main window, with saves and reopens
// now and then. After each step the party records must still be consistent, the work file must
// keep its size, and no byte that no page owns may have moved.
#include "support/PlayerHands.h"
#include "support/StateOffsets.h"

#include "core/data/Vocabulary.h"
#include "core/pokemon/PartyRecord.h"
#include "core/state/GameText.h"
#include "ui/windows/TSpRibbons.h"

#include <QAction>
#include <QElapsedTimer>
#include <QSet>

#include <algorithm>
#include <vector>

using namespace orvelink;

namespace {

constexpr int kSteps = 3000;
constexpr int kSaveEvery = 97;    // "Enregistrer"
constexpr int kReopenEvery = 331; // "Dernière version"
constexpr quint32 kSeed = 0x50A4;

constexpr char kLanguage = 'F';
constexpr int kPartyBase = offsets::kPartySlot1; // party slot 1 for the language above
constexpr int kPartySlots = 6;

// A message a step may show: the personality search found nothing for the traits asked.
const QString kNoPersonality =
    QStringLiteral("Aucune valeur de personnalité ne réunit ces caractéristiques pour ce Pokémon.\nIl n'a pas été "
                   "modifié.");

struct Range
{
    qint64 begin;
    qint64 end; // one past the last byte
};

// The bytes some page may write, by work-file offset. Everything else must stay as loaded.
std::vector<Range> ownedRanges()
{
    std::vector<Range> ranges = {
        {kPartyBase, kPartyBase + kPartySlots * PartyRecord::kSize}, // the six party records
        {185475, 185482},                                            // trainer name, 7 bytes of game text
        {185483, 185484},                                            // character type
        {185485, 185489},                                            // trainer ID, secret ID
        {185489, 185492},                                            // play time hours (2) and minutes (1)
        {185494, 185497},                                            // the game's options
        {185501, 185502},                                            // Pokédex mode byte (national)
        {185515, 185564},                                            // Pokédex caught flags, 49 bytes
        {185567, 185616},                                            // Pokédex seen flags, first copy
        {185629, 185631},                                            // game clock hours, minutes
        {186851, 186855},                                            // Battle Tower records, level 50 and 100
        {186871, 186875},                                            // Battle Tower previous streaks, level 50 and 100
        {188835, 188838},                                            // money, 3 bytes
        {188839, 188841},                                            // casino coins
        {188843, 188923},                                            // PC items, the 20 slots shown
        {189043, 189603}, // bag: items, key items, balls, TMs and HMs, berries (4 bytes a slot)
        {189707, 190027}, // Pokéblock case, 40 places of 8 bytes
        {190027, 190076}, // Pokédex seen flags, second copy
        {192332, 192333}, // Latios/Latias switch
        {192467, 192554}, // defeated trainers, 696 bits
        {192563, 192568}, // progress word (menus, badges), fly destinations, League flight bit
        {192569, 192570}, // national Pokédex flag byte
        {192573, 192574}, // Southern Island byte (and the League flight's second bit)
        {192667, 192669}, // Mirage Island value
        {192735, 192737}, // national Pokédex mode number
        {192739, 192741}, // soot
        {193191, 193193}, // trades
        {193199, 193201}, // link wins
        {193203, 193205}, // link losses
        {197555, 197705}, // secret base decorations, 150 slots
        {199401, 199403}, // Feebas tile identifier
        {199855, 200139}, // day care: its two Pokémon, their letters, steps and the egg
        {200227, 200234}, // special ribbon descriptions, 7 bytes
        {200279, 200307}, // the roamer's record
        {202655, 202704}, // Pokédex seen flags, third copy
        {265703, 265704}, // Safari Zone balls
        {265705, 265707}, // Safari Zone steps
        {268513, 268515}, // the roamer's place in the running game
    };
    std::sort(ranges.begin(), ranges.end(), [](const Range &a, const Range &b) { return a.begin < b.begin; });
    return ranges;
}

// First offset outside the owned ranges where the two images differ, or -1.
qint64 firstForeignChange(const QByteArray &before, const QByteArray &after, const std::vector<Range> &owned)
{
    qint64 from = 0;
    const auto check = [&](qint64 to) -> qint64 {
        const auto *a = before.constData();
        const auto *b = after.constData();
        const auto [pa, pb] = std::mismatch(a + from, a + to, b + from);
        return pa == a + to ? -1 : pa - a;
    };
    for (const Range &range : owned) {
        if (const qint64 at = check(range.begin); at >= 0)
            return at;
        from = range.end;
    }
    return check(before.size());
}

// A state as a game leaves it: every byte no page owns is noise (so a stray write of any value
// shows), and the owned fields hold values the pages show sensibly.
QByteArray realisticState()
{
    StateFixture fixture(QByteArrayLiteral("POKEMON RUBYAXV"), kLanguage);
    QRandomGenerator random(kSeed);
    for (int i = 20; i < StateFixture::kSize; ++i)
        fixture.bytes[i] = static_cast<char>(random.bounded(256));

    fixture.put(185475, gametext::encode(QStringLiteral("SACHA"), 7));
    fixture.putByte(185483, 1).putNumber(185629, 1, 14).putNumber(185630, 1, 35).putNumber(185491, 1, 42);
    fixture.put(188843, QByteArray(189603 - 188843, '\0')); // bag, then a few items in some pockets
    for (int slot = 0; slot < 5; ++slot) {
        fixture.putNumber(189043 + 4 * slot, 2, 13 + slot).putNumber(189045 + 4 * slot, 2, 1 + 10 * slot);
        fixture.putNumber(188843 + 4 * slot, 2, 20 + slot).putNumber(188845 + 4 * slot, 2, 99);
    }
    fixture.putNumber(189203, 2, 4).putNumber(189205, 2, 30);
    fixture.put(197555, QByteArray(150, '\0')).putByte(197555, 3).putByte(197585, 40).putByte(197615, 60);
    for (int k = 0; k < 7; ++k)
        fixture.putByte(200227 + k, 9 * k);

    // Six party records, consistent under their own key: written through the record's own
    // fields, since the walk checks consistency, not the cipher's bytes.
    fixture.put(kPartyBase, QByteArray(kPartySlots * PartyRecord::kSize, '\0'));
    const int species[kPartySlots] = {258, 201, 327, 25, 150, 384}; // Gobou, Zarbi, Spinda, Pikachu, Mewtwo, Rayquaza
    for (int n = 0; n < kPartySlots; ++n) {
        const qint64 offset = kPartyBase + n * PartyRecord::kSize;
        PartyRecord record = PartyRecord::decode(fixture.bytes.mid(offset, PartyRecord::kSize));
        record.setNickname(gametext::encode(QStringLiteral("POKE%1").arg(n), 10));
        record.setOtName(gametext::encode(QStringLiteral("SACHA"), 7));
        record.setOtId(random.generate());
        record.setPersonality(random.generate());
        record.setSpecies(quint16(vocab::nationalToInternal(species[n])));
        record.setExperience(1000 + 5000 * quint32(n));
        record.setFriendship(70);
        const quint16 moves[3] = {quint16(33 + n), quint16(45 + n), quint16(10 + n)};
        const quint8 pp[3] = {35, 40, 20};
        for (int i = 0; i < 3; ++i) {
            record.setMove(i, moves[i]);
            record.setPp(i, pp[i]);
        }
        const quint32 effort = random.generate();
        for (int s = 0; s < 4; ++s)
            record.setEv(PartyRecord::Stat(s), quint8((effort >> (8 * s)) & 0x3F));
        record.setMetLocation(16);
        record.setMetLevel(3);
        const quint32 ivs = random.generate(); // no egg
        for (int s = 0; s < 6; ++s)
            record.setIv(PartyRecord::Stat(s), int((ivs >> (5 * s)) & 31));
        const quint32 ribbons = random.generate();
        for (int c = 0; c < 5; ++c)
            record.setContestRank(PartyRecord::Condition(c), int((ribbons >> (3 * c)) & 7));
        for (int k = 0; k < PartyRecord::kRibbonCount; ++k)
            record.setRibbon(k, ((ribbons >> (15 + k)) & 1) != 0);
        fixture.put(offset, record.encode());
    }
    return fixture.bytes;
}

} // namespace

class SoakUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void seededWalkKeepsTheStateConsistent()
    {
        UiHarness ui;
        TForm1 &form = *ui.form;
        StateFixture fixture;
        fixture.bytes = realisticState();
        const QString state = ui.open(fixture);
        QVERIFY2(ui.dialogs->messages.isEmpty(), qPrintable(ui.dialogs->lastText()));
        QVERIFY(form.editor().session.isOpen());
        QCOMPARE(form.editor().state.regionStart(Region::Party), kPartyBase);

        const std::vector<Range> owned = ownedRanges();
        QRandomGenerator random(kSeed);
        PlayerHands hands(form, *ui.dialogs, random);
        QByteArray saved = StateFixture::gunzip(StateFixture::readFile(state));
        QSet<int> pagesEdited;
        QElapsedTimer clock;
        clock.start();

        for (int step = 1; step <= kSteps; ++step) {
            QString what;
            if (step % kReopenEvery == 0) {
                form.LastVersion1->trigger();
                ui.waitForFiles();
                what = QStringLiteral("Dernière version");
                QVERIFY2(form.editor().session.isOpen(), qPrintable(what));
            } else if (step % kSaveEvery == 0) {
                form.Enregistrer1->trigger();
                ui.waitForFiles();
                what = QStringLiteral("Enregistrer");
                saved = StateFixture::gunzip(StateFixture::readFile(state));
                QVERIFY2(saved == ui.stateBytes(), "the saved state is not the work file");
            } else {
                const QList<QWidget *> controls = hands.controls();
                QVERIFY(!controls.isEmpty());
                what = hands.edit(controls[random.bounded(int(controls.size()))]);
                pagesEdited.insert(form.Tabs->currentIndex());
            }
            QCoreApplication::processEvents();
            what = QStringLiteral("step %1, %2").arg(step).arg(what);

            // The special ribbons dialog holds the main window until it is answered.
            if (TSpRibbons *dialog = form.spRibbons(); dialog->isVisible()) {
                auto *descriptions = dialog->findChild<QComboBox *>(QStringLiteral("SpRibbonsEdit"));
                QVERIFY2(descriptions, "SpRibbonsEdit missing");
                descriptions->setCurrentIndex(random.bounded(descriptions->count()));
                const char *button = random.bounded(2) == 0 ? "SpRibbonsOK" : "SpRibbonsCancel";
                auto *answer = dialog->findChild<QPushButton *>(QString::fromLatin1(button));
                QVERIFY2(answer, button);
                answer->click();
                QCoreApplication::processEvents();
            }
            QVERIFY2(!modalHolding(&form),
                     qPrintable(what + QStringLiteral(": a side window still holds the main window")));

            // Expected: no personality found, and a name cut to what the record's set holds (an
            // egg's, or a Japanese record's, five characters).
            for (const FakeDialogs::Message &message : std::as_const(ui.dialogs->messages))
                QVERIFY2((message.kind == Dialogs::Kind::Information && message.text == kNoPersonality) ||
                             message.text.startsWith(QStringLiteral("Le nom est limité à 5 caractères")),
                         qPrintable(what + QStringLiteral(": unexpected box: ") + message.text));
            ui.dialogs->messages.clear();

            const QByteArray now = ui.stateBytes();
            QVERIFY2(now.size() == StateFixture::kSize, qPrintable(what + QStringLiteral(": size %1").arg(now.size())));
            const qint64 foreign = firstForeignChange(fixture.bytes, now, owned);
            QVERIFY2(foreign < 0, qPrintable(what + QStringLiteral(": byte %1 changed, no page owns it").arg(foreign)));
            for (int n = 0; n < kPartySlots; ++n) {
                const PartyRecord record =
                    PartyRecord::decode(now.mid(kPartyBase + n * PartyRecord::kSize, PartyRecord::kSize));
                QVERIFY2(record.dataChecksum() == record.checksum(),
                         qPrintable(what + QStringLiteral(": checksum of party slot %1").arg(n + 1)));
            }
        }
        // Every page that has controls got its share of the walk.
        for (QWidget *control : hands.controls())
            for (int i = 0; i < form.Tabs->count(); ++i)
                if (form.Tabs->widget(i)->isAncestorOf(control))
                    QVERIFY2(pagesEdited.contains(i), qPrintable(form.Tabs->tabText(i)));
        qInfo("%d steps in %lld ms", kSteps, static_cast<long long>(clock.elapsed()));
    }
};

QTEST_MAIN(SoakUiTest)
#include "SoakUiTest.moc"

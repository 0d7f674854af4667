// The PC boxes through the real window: a box record shown on the boxes page and on the
// Pokémon page, edited there within its own 80 bytes, and moved to the party and back with
// its bytes unchanged.
#include "support/StateOffsets.h"
#include "support/UiHarness.h"
#include "ui/pages/pokemon/PokemonSlotButton.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QMenu>
#include <QSpinBox>
#include <QTimer>

using namespace orvelink;

namespace {

constexpr qint64 kStorage = offsets::kPcStorage;          // gPokemonStorage in the layout
constexpr qint64 kPartyCount = offsets::kPartySlot1 - 16; // gPlayerPartyCount of a French game
constexpr qint64 kParty = offsets::kPartySlot1;
constexpr qint64 kBox3Slot5 = kStorage + 4 + 80 * (30 * 2 + 4);

// PID and OT ID 0: the data lies plain, growth first. Species and experience as given, a
// nickname "AB", the checksum by hand.
QByteArray boxRecord(int species, quint32 experience)
{
    QByteArray bytes(80, '\0');
    bytes.replace(8, 3, QByteArray::fromHex("bbbcff"));
    bytes[19] = 0x02;
    bytes.replace(32, 2, StateFixture::littleEndian(quint32(species), 2));
    bytes.replace(36, 4, StateFixture::littleEndian(experience, 4));
    const quint32 sum = (quint32(species) + (experience & 0xFFFF) + (experience >> 16)) & 0xFFFF;
    bytes.replace(28, 2, StateFixture::littleEndian(sum, 2));
    return bytes;
}

} // namespace

class PcBoxesUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boxRecordIsReadWrittenAndMoved()
    {
        StateFixture fixture;
        fixture.putByte(kStorage, 2); // the game shows box 3 first
        fixture.put(kBox3Slot5, boxRecord(25, 1000));
        // In the party with 30 HP left (its party part's bytes 6-7): one that can fight.
        fixture.put(kParty, boxRecord(26, 8000) + QByteArray(6, '\0') + QByteArray(1, char(30)) + QByteArray(13, '\0'))
            .putByte(kPartyCount, 1);
        UiHarness ui;
        ui.open(fixture);

        auto *boxList = ui.control<QComboBox>(QStringLiteral("PcBoxEdit"));
        QCOMPARE(boxList->currentIndex(), 2);
        auto *slot5 = ui.control<PokemonSlotButton>(QStringLiteral("PcSlot5"));
        QCOMPARE(slot5->text(), QStringLiteral("AB"));
        QVERIFY(ui.control<PokemonSlotButton>(QStringLiteral("PcSlot6"))->entry().empty);

        // Shown on the Pokémon page from the box, and edited within its 80 bytes.
        Q_EMIT slot5->doubleClicked(slot5->place());
        QCOMPARE(ui.control<QComboBox>(QStringLiteral("PokemonSourceEdit"))->currentIndex(), 3);
        QCOMPARE(ui.control<QComboBox>(QStringLiteral("PokemonPosEdit"))->currentIndex(), 4);
        QCOMPARE(ui.control<QComboBox>(QStringLiteral("PokemonGenreEdit"))->currentIndex(), 25);
        QCOMPARE(ui.control<QSpinBox>(QStringLiteral("PokemonLevelEdit"))->value(), 10);
        const QByteArray before = ui.stateBytes();
        typeInto(ui.control<QSpinBox>(QStringLiteral("PokemonExpEdit")), QStringLiteral("2000"));
        const QByteArray after = ui.stateBytes();
        QCOMPARE(after.mid(kBox3Slot5 + 36, 4).toHex(), QByteArray("d0070000"));
        QCOMPARE(after.mid(kBox3Slot5 + 28, 2).toHex(), QByteArray("e907")); // 25 + 2000
        QByteArray outside = after, outsideBefore = before;
        outside.remove(kBox3Slot5, 80);
        outsideBefore.remove(kBox3Slot5, 80);
        QVERIFY(outside == outsideBefore);

        // Dropped on the party: it joins at the end with its 80 bytes, and back again.
        const QByteArray moving = after.mid(kBox3Slot5, 80);
        auto *party3 = ui.control<PokemonSlotButton>(QStringLiteral("PcPartySlot3"));
        Q_EMIT party3->dropped(slot5->place(), party3->place());
        QCOMPARE(ui.stateBytes().mid(kParty + 100, 80).toHex(), moving.toHex());
        QCOMPARE(int(ui.stateBytes().at(kPartyCount)), 2);
        QCOMPARE(ui.stateBytes().mid(kBox3Slot5, 80), QByteArray(80, '\0'));
        QVERIFY(slot5->entry().empty);
        auto *party2 = ui.control<PokemonSlotButton>(QStringLiteral("PcPartySlot2"));
        Q_EMIT slot5->dropped(party2->place(), slot5->place());
        QCOMPARE(ui.stateBytes().mid(kBox3Slot5, 80).toHex(), moving.toHex());
        QCOMPARE(int(ui.stateBytes().at(kPartyCount)), 1);

        // The last Pokémon of the party stays, and the player is told why.
        auto *party1 = ui.control<PokemonSlotButton>(QStringLiteral("PcPartySlot1"));
        Q_EMIT ui.control<PokemonSlotButton>(QStringLiteral("PcSlot1"))
            ->dropped(party1->place(), storage::Place::inBox(2, 0));
        QVERIFY(ui.dialogs->lastText().contains(QStringLiteral("dernier Pokémon")));
        QCOMPARE(int(ui.stateBytes().at(kPartyCount)), 1);

        // Undone, a move puts every byte back and brings its box into view; the edit made on the
        // Pokémon page brings its record back there.
        TForm1 &form = *ui.form;
        QCOMPARE(form.Annuler1->text(), QStringLiteral("&Annuler\u00A0: déplacement de Pokémon"));
        form.Annuler1->trigger();
        QCOMPARE(int(ui.stateBytes().at(kPartyCount)), 2);
        boxList->setCurrentIndex(0);
        Q_EMIT boxList->activated(0);
        form.Annuler1->trigger();
        QCOMPARE(ui.stateBytes(), after);
        QCOMPARE(boxList->currentIndex(), 2);
        QCOMPARE(form.Tabs->currentWidget()->objectName(), QStringLiteral("PagePcBoxes"));
        auto *source = ui.control<QComboBox>(QStringLiteral("PokemonSourceEdit"));
        source->setCurrentIndex(0);
        Q_EMIT source->activated(0);
        form.Annuler1->trigger();
        QCOMPARE(ui.stateBytes(), before);
        QCOMPARE(form.Tabs->currentWidget()->objectName(), QStringLiteral("PagePokemon"));
        QCOMPARE(source->currentIndex(), 3);
        QCOMPARE(ui.control<QComboBox>(QStringLiteral("PokemonPosEdit"))->currentIndex(), 4);
        QCOMPARE(ui.control<QSpinBox>(QStringLiteral("PokemonExpEdit"))->value(), 1000);
    }

    // A box place's menu offers what a double-click and a drop do: open it on the Pokémon page
    // and move it to the party; a party place's moves it to the box shown.
    void slotMenuOpensAndMoves()
    {
        StateFixture fixture;
        fixture.putByte(kStorage, 2);
        fixture.put(kBox3Slot5, boxRecord(25, 1000));
        // A party Pokémon that can fight (30 HP), so another may leave the party.
        fixture.put(kParty, boxRecord(26, 8000) + QByteArray(6, '\0') + QByteArray(1, char(30)) + QByteArray(13, '\0'))
            .putByte(kPartyCount, 1);
        UiHarness ui;
        ui.open(fixture);
        ui.form->Tabs->setCurrentIndex(3);
        ui.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(ui.form.get()));
        // Picks the entry of the menu that comes up, and keeps what it offered.
        QStringList offered;
        const auto choose = [&](PokemonSlotButton *button, const QString &entry) {
            offered.clear();
            QTimer::singleShot(100, [&, entry] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                QAction *picked = nullptr;
                for (QAction *action : menu->actions()) {
                    if (!action->isSeparator())
                        offered.append(action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)")));
                    if (action->text() == entry)
                        picked = action;
                }
                if (picked && picked->isEnabled())
                    menu->setActiveAction(picked);
                QTest::keyClick(menu, picked && picked->isEnabled() ? Qt::Key_Return : Qt::Key_Escape);
            });
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(button, &event);
        };

        auto *slot5 = ui.control<PokemonSlotButton>(QStringLiteral("PcSlot5"));
        choose(slot5, QStringLiteral("Déplacer vers l'équipe"));
        QCOMPARE(offered, (QStringList{QStringLiteral("Ouvrir dans l'éditeur"),
                                       QStringLiteral("Déplacer vers l'équipe"), QStringLiteral("Exporter (.pk3)..."),
                                       QStringLiteral("Importer (.pk3)..."), QStringLiteral("Relâcher")}));
        QCOMPARE(int(ui.stateBytes().at(kPartyCount)), 2);
        QCOMPARE(ui.stateBytes().mid(kBox3Slot5, 80), QByteArray(80, '\0'));

        // Back from the party to the box shown, in its first free place.
        choose(ui.control<PokemonSlotButton>(QStringLiteral("PcPartySlot2")),
               QStringLiteral("Déplacer vers la boîte %1").arg(ui.control<QComboBox>("PcBoxEdit")->currentText()));
        QCOMPARE(int(ui.stateBytes().at(kPartyCount)), 1);
        QCOMPARE(ui.stateBytes().mid(kStorage + 4 + 80 * 60, 80).mid(32, 2).toHex(), QByteArray("1900"));

        choose(ui.control<PokemonSlotButton>(QStringLiteral("PcSlot1")), QStringLiteral("Ouvrir dans l'éditeur"));
        QCOMPARE(ui.form->Tabs->currentWidget()->objectName(), QStringLiteral("PagePokemon"));
        QCOMPARE(ui.control<QComboBox>(QStringLiteral("PokemonGenreEdit"))->currentIndex(), 25);
        QVERIFY2(ui.dialogs->messages.isEmpty(), qPrintable(ui.dialogs->lastText()));
        // The page says it is a box's Pokémon, and no party button holds the keyboard.
        QStringList titles;
        for (const QGroupBox *group : ui.form->Tabs->currentWidget()->findChildren<QGroupBox *>())
            titles.append(group->title());
        const QString box = ui.control<QComboBox>(QStringLiteral("PokemonSourceEdit"))->currentText();
        const QString expected = (box.startsWith(QStringLiteral("Boîte")) ? box : QStringLiteral("Boîte ") + box) +
                                 QStringLiteral(", n°\u00A01\u00A0:");
        QVERIFY2(titles.contains(expected), qPrintable(titles.join(QStringLiteral(" | "))));
        QVERIFY(!qobject_cast<PokemonSlotButton *>(QApplication::focusWidget()));
    }
};

QTEST_MAIN(PcBoxesUiTest)
#include "PcBoxesUiTest.moc"

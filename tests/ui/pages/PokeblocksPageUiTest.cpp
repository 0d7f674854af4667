// The Pokéblocs page on the real window: a full case built from the decompilation's
// SaveBlock1.pokeblocks (40 places of 8 bytes at 0x7F8), one Pokéblock edited, one thrown away.
#include "support/StateOffsets.h"
#include "support/UiHarness.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr qint64 kCase = offsets::kWram + 0x25734 + 0x7F8;

// Place k: colour 1 + k % 14, spicy k, dry 2k, feel 20, and a pad byte the game never reads.
StateFixture fullCase()
{
    StateFixture fixture;
    for (int k = 0; k < 40; ++k)
        fixture.put(kCase + 8 * k, StateFixture::byteList({1 + k % 14, k, 2 * k, 0, 0, 0, 20, 0xAA}));
    return fixture;
}

} // namespace

class PokeblocksPageUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsTheCase()
    {
        UiHarness ui;
        ui.open(fullCase());
        auto *list = ui.control<QListWidget>("PokeblocList");
        QCOMPARE(list->count(), 40);
        QCOMPARE(list->item(0)->text(), QStringLiteral("01. Pokébloc Rouge (texture 20)"));
        QCOMPARE(list->item(13)->text(), QStringLiteral("14. Pokébloc Or (épicé 13, sec 26, texture 20)"));
        QVERIFY(!ui.control<QPushButton>("PokeblocAjouterBtn")->isEnabled()); // no place left
        QVERIFY(ui.stateBytes() == fullCase().bytes);
    }

    // Place 14 edited as a player would: its colour, then a flavour; then thrown away and refilled.
    void editsOnePokeblock()
    {
        UiHarness ui;
        ui.open(fullCase());
        ui.form->Tabs->setCurrentIndex(ui.form->Tabs->count() - 1);
        ui.control<QListWidget>("PokeblocList")->setCurrentRow(13);
        auto *colour = ui.control<QComboBox>("PokeblocCouleurEdit");
        QCOMPARE(colour->currentText(), QStringLiteral("Pokébloc Or"));
        QCOMPARE(ui.control<QSpinBox>("PokeblocSecEdit")->value(), 26);

        chooseEntry(colour, QStringLiteral("Pokébloc Rose"));
        typeInto(ui.control<QSpinBox>("PokeblocSucreEdit"), QStringLiteral("255"));
        QByteArray expected = fullCase().bytes;
        expected[kCase + 8 * 13] = 3;
        expected[kCase + 8 * 13 + 3] = char(255);
        QVERIFY(ui.stateBytes() == expected);
        QCOMPARE(ui.control<QListWidget>("PokeblocList")->item(13)->text(),
                 QStringLiteral("14. Pokébloc Rose (épicé 13, sec 26, sucré 255, texture 20)"));

        ui.control<QPushButton>("PokeblocSupprimerBtn")->click();
        expected.replace(kCase + 8 * 13, 7, QByteArray(7, '\0')); // the pad byte stays
        QVERIFY(ui.stateBytes() == expected);
        QVERIFY(!ui.control<QSpinBox>("PokeblocSucreEdit")->isEnabled());
        QCOMPARE(ui.control<QListWidget>("PokeblocList")->item(13)->text(), QStringLiteral("14. (vide)"));

        ui.control<QPushButton>("PokeblocAjouterBtn")->click();
        expected[kCase + 8 * 13] = 1;
        QVERIFY(ui.stateBytes() == expected);
        QCOMPARE(ui.control<QListWidget>("PokeblocList")->currentRow(), 13);
    }
};

QTEST_MAIN(PokeblocksPageUiTest)
#include "PokeblocksPageUiTest.moc"

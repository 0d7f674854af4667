// The game's own battery save through the real main window: it opens and saves as the game
// does, says what it is, and keeps the Safari Zone counters it does not hold out of reach.
#include "support/BatterySaveBuilder.h"
#include "support/UiHarness.h"

#include <QLabel>
#include <QSpinBox>

class BatterySaveUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An edit goes into the other slot with the next counter; the slot loaded stays as it was.
    void editSavesIntoTheOtherSlot()
    {
        BatterySaveBuilder builder;
        builder.setMoney(1000).writeSlot(0, 40); // slot 0 holds the even counters
        const QByteArray file = builder.file();
        UiHarness ui;
        const QString path = ui.openFile(file, QStringLiteral("Pokemon Rubis.sav"));
        QVERIFY2(ui.form->editor().session.isOpen(), qPrintable(ui.dialogs->lastText()));
        auto *money = ui.control<QSpinBox>("PersoArgentEdit");
        QCOMPARE(money->value(), 1000);
        const QString told = ui.form->StatusBar1->toolTip();
        QVERIFY2(told.contains(QStringLiteral("Pokémon Rubis")) && told.contains(QStringLiteral("sauvegarde du jeu")),
                 qPrintable(told));

        typeInto(money, "123456");
        ui.form->Enregistrer1->trigger();
        ui.waitForFiles();
        QVERIFY2(ui.dialogs->messages.isEmpty(), qPrintable(ui.dialogs->lastText()));

        const QByteArray saved = StateFixture::readFile(path);
        QCOMPARE(saved.size(), file.size());
        QVERIFY(saved.left(14 * BatterySaveBuilder::kSector) == file.left(14 * BatterySaveBuilder::kSector));
        QVERIFY(saved.mid(28 * BatterySaveBuilder::kSector) == file.mid(28 * BatterySaveBuilder::kSector));
        const BatterySaveBuilder::Slot written = BatterySaveBuilder::readSlot(saved, 1);
        QVERIFY(written.valid);
        QCOMPARE(written.counter, 41U);
        QCOMPARE(written.saveBlock1.mid(0x490, 4), StateFixture::byteList({0x40, 0xE2, 0x01, 0x00}));
    }

    // A battery save holds no Safari Zone counters: their controls are greyed and say why, and
    // a state opened after it gives them back with their own tooltip.
    void safariCountersOnlyWithAState()
    {
        BatterySaveBuilder builder;
        builder.writeSlot(1, 7);
        UiHarness ui;
        ui.openFile(builder.file(), QStringLiteral("ruby.srm"));
        QVERIFY2(ui.form->editor().session.isOpen(), qPrintable(ui.dialogs->lastText()));
        ui.form->Tabs->buildAll();
        for (const char *name : {"SafariPasEdit", "SafariBallEdit"}) {
            auto *spin = ui.control<QSpinBox>(name);
            QVERIFY2(!spin->isEnabled(), name);
            QVERIFY2(spin->toolTip().contains(QStringLiteral("sauvegarde du jeu ne garde pas")), name);
        }
        QVERIFY(ui.control<QSpinBox>("CasinoEdit")->isEnabled());

        ui.openFile(StateFixture::gzip(StateFixture::vbamState(StateFixture().bytes, 9)), QStringLiteral("ruby.sgm"));
        QVERIFY2(ui.form->editor().session.isOpen(), qPrintable(ui.dialogs->lastText()));
        for (const char *name : {"SafariPasEdit", "SafariBallEdit"}) {
            auto *spin = ui.control<QSpinBox>(name);
            QVERIFY2(spin->isEnabled(), name);
            QVERIFY2(!spin->toolTip().contains(QStringLiteral("sauvegarde du jeu")), name);
        }
        QVERIFY(ui.form->StatusBar1->toolTip().contains(QStringLiteral("état VBA-M")));
    }

    // "Enregistrer Sous..." keeps the form: a battery save is never written under a state's name.
    void saveAsKeepsTheBatterySave()
    {
        BatterySaveBuilder builder;
        builder.writeSlot(0, 1);
        UiHarness ui;
        const QString path = ui.openFile(builder.file(), QStringLiteral("ruby.sav"));
        ui.dialogs->saveAnswer = ui.dir.filePath(QStringLiteral("ruby.sgm"));
        ui.form->EnregistrerSous1->trigger();
        ui.waitForFiles();
        QCOMPARE(ui.dialogs->saveAsked.second, orvelink::statefile::Emulator::Battery);
        QVERIFY2(ui.dialogs->lastText().startsWith(QStringLiteral("Enregistrement impossible")),
                 qPrintable(ui.dialogs->lastText()));
        QVERIFY(!QFile::exists(ui.dialogs->saveAnswer));
        QCOMPARE(ui.form->editor().session.path(), path);
    }
};

QTEST_MAIN(BatterySaveUiTest)
#include "BatterySaveUiTest.moc"

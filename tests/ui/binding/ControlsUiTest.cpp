// Each control of the pages is declared once, beside where its page makes it: what its edits are
// called, its help number and when it may be used. These tests read the declarations through the
// real window, every page built.
#include "support/UiHarness.h"
#include "ui/binding/Controls.h"
#include "ui/help/ContextHelp.h"

#include <QHash>
#include <QSpinBox>

using namespace orvelink;

class ControlsUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every control a player uses is declared with all three, and no two share a help number.
    void everyControlIsDeclared()
    {
        UiHarness ui;
        QHash<int, QString> numbers;
        int declared = 0;
        for (QWidget *widget : ui.form->Tabs->findChildren<QWidget *>()) {
            if (!ContextHelp::isControl(widget) && !isDeclared(widget))
                continue;
            const QString name = widget->objectName();
            QVERIFY2(!name.isEmpty(), widget->metaObject()->className());
            QVERIFY2(isDeclared(widget), qPrintable(name + QStringLiteral(": not declared")));
            const int help = helpNumberOf(widget);
            QVERIFY2(help > 0, qPrintable(name + QStringLiteral(": no help number")));
            QVERIFY2(
                !numbers.contains(help),
                qPrintable(QStringLiteral("%1 and %2 share help number %3").arg(numbers.value(help), name).arg(help)));
            numbers.insert(help, name);
            // A bound control's edits are named after it; a control that makes none says so.
            QVERIFY(editNameAround(widget) ==
                    (editNameOf(widget).isEmpty() ? QStringLiteral("modification") : editNameOf(widget)));
            ++declared;
        }
        QVERIFY2(declared > 200, qPrintable(QString::number(declared)));
    }

    // The declared use decides what the window enables, before and after a state is open.
    void declaredUseDecidesWhatIsEnabled_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withoutState");
        QTest::addColumn<bool>("withState");
        QTest::newRow("with the state") << QStringLiteral("PersoArgentEdit") << false << true;
        QTest::newRow("row of controls") << QStringLiteral("PcSlot30") << false << true;
        QTest::newRow("always: decorations' view") << QStringLiteral("DecosGame") << true << true;
        QTest::newRow("always: Feebas identifier") << QStringLiteral("BarpauID") << true << true;
        QTest::newRow("never: a count shown only") << QStringLiteral("PokeblocksEdit") << false << false;
        QTest::newRow("never: the bag's count") << QStringLiteral("ItemsNombreEdit") << false << false;
    }
    void declaredUseDecidesWhatIsEnabled()
    {
        QFETCH(QString, name);
        QFETCH(bool, withoutState);
        QFETCH(bool, withState);
        UiHarness ui;
        QWidget *control = ui.control<QWidget>(name);
        QCOMPARE(control->isEnabled(), withoutState);
        ui.open(StateFixture());
        QCOMPARE(control->isEnabled(), withState);
    }

    // The help numbers of a row follow its declaration, the undo names too.
    void rowsAreNumberedInOrder()
    {
        UiHarness ui;
        QCOMPARE(helpNumberOf(ui.control<QWidget>(QStringLiteral("Badge1chk"))), 50);
        QCOMPARE(helpNumberOf(ui.control<QWidget>(QStringLiteral("Badge8chk"))), 64);
        QCOMPARE(helpNumberOf(ui.control<QWidget>(QStringLiteral("Ville08"))), 65);
        QCOMPARE(helpNumberOf(ui.control<QWidget>(QStringLiteral("Ville25"))), 81);
        QCOMPARE(helpNumberOf(ui.control<QWidget>(QStringLiteral("ItemsNum20"))), 250);
        QCOMPARE(editNameOf(ui.control<QWidget>(QStringLiteral("PcSlot17"))), QStringLiteral("Pokémon de la boîte"));
        // The inner text box of a spin edit is named by its spin edit.
        auto *money = ui.control<QSpinBox>(QStringLiteral("PersoArgentEdit"));
        QCOMPARE(editNameAround(money->findChild<QWidget *>(QStringLiteral("qt_spinbox_lineedit"))),
                 QStringLiteral("Argent"));
    }
};

QTEST_MAIN(ControlsUiTest)
#include "ControlsUiTest.moc"

#include "support/UiHarness.h"
#include "ui/commands/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTest>

using namespace orvelink;

class DialogsUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chooseItemOffersAListNotAText_data();
    void chooseItemOffersAListNotAText();
};

void DialogsUiTest::chooseItemOffersAListNotAText_data()
{
    QTest::addColumn<int>("pick");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("expected");
    QTest::newRow("last entry") << 3 << true << 3;
    QTest::newRow("cancelled") << 3 << false << -1;
}

// The real dialog, answered as the player would. The wait for it is bounded: a dialog that
// does not come, or that the answer leaves open, fails the test at once instead of holding it.
void DialogsUiTest::chooseItemOffersAListNotAText()
{
    QFETCH(int, pick);
    QFETCH(bool, accept);
    QFETCH(int, expected);
    bool editable = true;
    int shown = -1;
    const ModalAnswer player([&](QWidget *window) {
        auto *dialog = qobject_cast<QDialog *>(window);
        if (!dialog)
            return;
        if (auto *list = dialog->findChild<QComboBox *>()) {
            editable = list->isEditable();
            shown = list->currentIndex();
            list->setCurrentIndex(pick);
        }
        accept ? dialog->accept() : dialog->reject();
    });
    Dialogs dialogs;
    const int answer =
        dialogs.chooseItem(QStringLiteral("Forme"), QStringLiteral("Laquelle\u00A0?"),
                           {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("!"), QStringLiteral("?")}, 1);
    QVERIFY2(player.answered() && player.problem().isEmpty(), qPrintable(player.problem()));
    QVERIFY(!editable);
    QCOMPARE(shown, 1);
    QCOMPARE(answer, expected);
}

QTEST_MAIN(DialogsUiTest)
#include "DialogsUiTest.moc"

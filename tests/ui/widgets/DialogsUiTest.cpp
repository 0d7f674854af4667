/*
 * Runs the real item dialog and answers it from a timer, checking that it offers a fixed list with
 * the right entry preselected and returns the picked index, or -1 when cancelled. The timer is
 * queued before chooseItem() blocks, and fires inside the dialog's own event loop.
 */
#include "ui/widgets/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTest>
#include <QTimer>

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
    // The entry is changed before the cancel, so -1 shows that the pick is discarded.
    QTest::newRow("cancelled") << 3 << false << -1;
}

// The real dialog, answered as the player would; the answer always closes it, so a failed
// check cannot leave the test waiting.
void DialogsUiTest::chooseItemOffersAListNotAText()
{
    QFETCH(int, pick);
    QFETCH(bool, accept);
    QFETCH(int, expected);
    // Both start at values that fail the checks, so a dialog without a combo box cannot pass.
    bool editable = true;
    int shown = -1;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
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
    // The final 1 is the index to preselect, read back as shown.
    const int answer =
        dialogs.chooseItem(QStringLiteral("Forme"), QStringLiteral("Laquelle ?"),
                           {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("!"), QStringLiteral("?")}, 1);
    QVERIFY(!editable);
    QCOMPARE(shown, 1);
    QCOMPARE(answer, expected);
}

QTEST_MAIN(DialogsUiTest)
#include "DialogsUiTest.moc"

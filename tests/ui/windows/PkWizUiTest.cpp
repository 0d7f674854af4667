/*
 * Tests the assistant window of TPkWiz: its greeting and keys, the context help it shows for a
 * control, its outline and its place beside the main window. The help tests send a What's This
 * request or call WizShowHelp, then compare the requested key, the text in the bubble and the
 * recorded message boxes with what the help file holds. Most read the help file beside the test
 * program; helpFileProblems writes its own through OwnHelpFile. Tests that need a window build a
 * new harness, so none depends on the order of the slots.
 */
#include "core/help/HelpFile.h"
#include "support/UiHarness.h"
#include "ui/binding/Controls.h"
#include "ui/windows/TPkWiz.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QWhatsThis>

using namespace orvelink;

namespace {

QString shippedHelpFile()
{
    // The path is that of the running test program, so the help file has to lie in the same
    // directory as the executable.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Orvelink.mhf");
}

// Reads the label itself, so comparisons see line breaks as the window holds them ("\n"), not as
// the help file stores them.
QString shownText(const TPkWiz *wiz)
{
    return wiz->WizText->text();
}

// The first control of the main window of this kind that has a help number.
template <typename T> T *firstHelped(const TForm1 &form)
{
    const QList<T *> found = form.findChildren<T *>();
    for (T *control : found) {
        // A number of 0 or less means the control has no context help, so it is passed over; a
        // null result tells the caller that no control of this kind has any.
        if (orvelink::helpNumberOf(control) > 0)
            return control;
    }
    return nullptr;
}

// A main window whose help file is the one the test writes.
struct OwnHelpFile : UiHarness
{
    // With ProgramFiles::Own the directory dir starts without a help file, which the "missing
    // file" row relies on.
    OwnHelpFile() : UiHarness(ProgramFiles::Own) {}
    // Called after the main window is built, so these tests also need the help file to be read
    // when help is asked for, not when the window is made.
    void write(const QByteArray &bytes) const { StateFixture::writeFile(dir.filePath("Orvelink.mhf"), bytes); }
};

} // namespace

// A slot ending in _data supplies the rows for the slot of the same name, which runs once for each
// row.
class PkWizUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void greetingLinksAndKeys();
    void contextHelp_data();
    void contextHelp();
    void clickInWhatsThisMode();
    void nothingForLabels();
    void helpFileProblems_data();
    void helpFileProblems();
    void keyColourIsCutAway();
    void longEntryStaysInsideTheBubble();
    void placedBesideTheMainWindow_data();
    void placedBesideTheMainWindow();
    void opensBesideTheMainWindow();
    void everyControlHasAnEntry();
};

void PkWizUiTest::greetingLinksAndKeys()
{
    UiHarness harness;
    TPkWiz *wiz = harness.form->pkWiz();
    harness.form->AssistantdEdition1->trigger();

    QVERIFY(wiz->isVisible());
    // modalHolding gives the window that currently blocks the main window, so the assistant has to
    // be modal as well as visible.
    QCOMPARE(modalHolding(harness.form.get()), wiz);
    QVERIFY(shownText(wiz).startsWith(QStringLiteral("Bonjour, jeune dresseur\u00A0!\nJe suis le Professeur Vire")));
    QVERIFY(!wiz->WizHelp->isHidden());
    QVERIFY(!wiz->WizQuit->isHidden());

    // Enter asks how to get help; the link then disappears and Enter does nothing more.
    QTest::keyClick(wiz, Qt::Key_Return);
    QVERIFY(shownText(wiz).startsWith(QStringLiteral("Pour obtenir de l'aide sur un élément")));
    QVERIFY(wiz->WizHelp->isHidden());
    QVERIFY(!wiz->WizQuit->isHidden());
    // Kept to show that the second Enter changes nothing: the text must be the same before and
    // after it.
    const QString howTo = shownText(wiz);
    // Key_Return above is the main key and Key_Enter the keypad one; the two presses cover both.
    QTest::keyClick(wiz, Qt::Key_Enter);
    QCOMPARE(shownText(wiz), howTo);
    QVERIFY(wiz->isVisible());

    // Closing has to release the main window too, or it would stay blocked behind a hidden
    // assistant.
    QTest::keyClick(wiz, Qt::Key_Escape);
    QVERIFY(!wiz->isVisible());
    QVERIFY(!modalHolding(harness.form.get()));

    // Opened again, it greets again; a click on "Fermer (Echap)" closes it.
    harness.form->AssistantdEdition1->trigger();
    QVERIFY(!wiz->WizHelp->isHidden());
    QTest::mouseClick(wiz->WizQuit, Qt::LeftButton);
    QVERIFY(!wiz->isVisible());
    QVERIFY(!modalHolding(harness.form.get()));
    QVERIFY(harness.dialogs->messages.isEmpty());
}

void PkWizUiTest::contextHelp_data()
{
    // The kind is only a tag: contextHelp turns it into a widget, because the main window does not
    // exist yet when the rows are made.
    QTest::addColumn<QString>("kind");
    QTest::newRow("combo box") << "combo";
    QTest::newRow("spin edit") << "spin";
    QTest::newRow("spin edit's inner editor") << "spin editor";
    QTest::newRow("check box") << "check";
    QTest::newRow("party strip button") << "strip";
}

// A What's This request on a control shows that control's entry; the controls are the first of
// each kind on the pages, whichever they are, and a party strip button, which paints itself.
void PkWizUiTest::contextHelp()
{
    QFETCH(QString, kind);
    UiHarness harness;
    QWidget *control = nullptr;
    QWidget *target = nullptr;
    if (kind == QLatin1String("combo"))
        control = firstHelped<QComboBox>(*harness.form);
    else if (kind == QLatin1String("check"))
        control = firstHelped<QCheckBox>(*harness.form);
    else if (kind == QLatin1String("strip"))
        control = harness.form->findChild<QWidget *>(QStringLiteral("PokemonPartySlot4"));
    else
        control = firstHelped<QAbstractSpinBox>(*harness.form);
    // Checked before control is used below; a null one would crash the search for the inner editor
    // instead of failing with a message.
    QVERIFY2(control, qPrintable(QStringLiteral("no %1 with a help number on the pages").arg(kind)));
    // The target receives the event, while control is the widget whose name is expected as key.
    // They differ only for "spin editor": the request goes to the line edit inside the spin box,
    // yet the spin box's entry must appear.
    target = control;
    if (kind == QLatin1String("spin editor"))
        target = control->findChild<QLineEdit *>();
    QVERIFY(target);

    // The event carries the same point twice, in the target's own coordinates and in those of the
    // screen.
    QHelpEvent request(QEvent::WhatsThis, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(target, &request);

    TPkWiz *wiz = harness.form->pkWiz();
    QCOMPARE(wiz->requestedKey(), control->objectName());
    QVERIFY(wiz->isVisible());
    // The expected text comes from the help file itself, so a reworded entry does not break the
    // test.
    const helpfile::Result entry = helpfile::lookup(shippedHelpFile(), control->objectName());
    QCOMPARE(entry.outcome, helpfile::Outcome::Entry);
    // The lookup returns lines ending in "\r\n" but the label holds "\n", so the expected text is
    // converted first.
    QCOMPARE(shownText(wiz), QString(entry.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QVERIFY(harness.dialogs->messages.isEmpty());
}

// The whole road: "?" mode, then a click on a control.
void PkWizUiTest::clickInWhatsThisMode()
{
    // Unlike contextHelp, which sends the event directly, this goes through Qt's own mode and a
    // mouse click, so the control must really be on the screen.
    UiHarness harness;
    QWidget *control = firstHelped<QComboBox>(*harness.form);
    QVERIFY2(control, "no combo box with a help number on the pages");
    harness.form->Tabs->setCurrentWidget(control->parentWidget());
    // Climbs from the control to the main window and brings forward each tab page on the way, so
    // nested tabs are opened too.
    for (QWidget *w = control; w && w != harness.form.get(); w = w->parentWidget()) {
        // A page's parent is the stacked widget inside the QTabWidget, so the tab widget is the
        // page's grandparent.
        if (auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            tabs->setCurrentWidget(w);
    }
    harness.form->show();
    // The click needs a window that is really shown, so the test waits for it before entering the
    // mode.
    QVERIFY(QTest::qWaitForWindowExposed(harness.form.get()));

    QWhatsThis::enterWhatsThisMode();
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, 4));
    QCOMPARE(harness.form->pkWiz()->requestedKey(), control->objectName());
    QVERIFY(harness.form->pkWiz()->isVisible());
    // One click answers one question: the mode must be over, or the next click would ask for help
    // again.
    QVERIFY(!QWhatsThis::inWhatsThisMode());
}

void PkWizUiTest::nothingForLabels()
{
    UiHarness harness;
    // These widgets must give no context help: two status bars, the bare page of the current tab
    // and, if the page has one, a label.
    QList<QWidget *> targets = {harness.form->StatusBar1, harness.form->statusBar(),
                                harness.form->Tabs->currentWidget()};
    if (auto *label = harness.form->Tabs->currentWidget()->findChild<QLabel *>())
        targets << label;
    for (QWidget *target : std::as_const(targets)) {
        QHelpEvent request(QEvent::WhatsThis, QPoint(1, 1), target->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(target, &request);
        // An event starts out accepted, so finding it refused shows that the request was turned
        // down, not merely left without a visible answer.
        QVERIFY2(!request.isAccepted(), qPrintable(target->objectName()));
    }
    QVERIFY(harness.form->pkWiz()->requestedKey().isEmpty());
    QVERIFY(!harness.form->pkWiz()->isVisible());
    QVERIFY(harness.dialogs->messages.isEmpty());
}

void PkWizUiTest::helpFileProblems_data()
{
    // False leaves the directory without a help file, which is a different case from writing an
    // empty one.
    QTest::addColumn<bool>("writeFile");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind"); // of the one message box, -1 for none

    const int none = -1;
    // The name ends at the first space, and "|" in the entry stands for a line break in the shown
    // text.
    QTest::newRow("entry") << true << QByteArray("PersoArgentEdit Ton argent.|Deux lignes.\r\n") << true
                           << "Ton argent.\nDeux lignes." << none;
    // Without the file there is nothing to show: an error box appears and the assistant stays
    // closed.
    QTest::newRow("missing file") << false << QByteArray() << false << "" << int(Dialogs::Kind::Error);
    // With a file but no entry, the assistant opens with an apology and an information box appears
    // as well.
    QTest::newRow("no entry") << true << QByteArray("Autre texte\r\n") << true
                              << "Il n'y a aucune aide à propos de cet élément, désolé..."
                              << int(Dialogs::Kind::Information);
    // "=>" sends the lookup on to another name; here no entry is called Rien, so the result is
    // that of a missing entry.
    QTest::newRow("redirect to nothing") << true << QByteArray("PersoArgentEdit =>Rien\r\n") << true
                                         << "Il n'y a aucune aide à propos de cet élément, désolé..."
                                         << int(Dialogs::Kind::Information);
    // PersoArgentEdit leads to B, and B names the first key again in lower case; the lookup has to
    // end and report no entry.
    QTest::newRow("loop") << true << QByteArray("PersoArgentEdit =>B\r\nB =>persoargentedit\r\n") << true
                          << "Il n'y a aucune aide à propos de cet élément, désolé..."
                          << int(Dialogs::Kind::Information);
    // An entry that names itself is silent, with neither window nor message, unlike the loop
    // through B above.
    QTest::newRow("self-redirect") << true << QByteArray("PersoArgentEdit =>PersoArgentEdit\r\n") << false << ""
                                   << none;
    // A file that exists but is empty is silent too, whereas a missing one gives an error.
    QTest::newRow("empty file") << true << QByteArray() << false << "" << none;
}

void PkWizUiTest::helpFileProblems()
{
    QFETCH(bool, writeFile);
    QFETCH(QByteArray, file);
    QFETCH(bool, visible);
    QFETCH(QString, text);
    QFETCH(int, kind);
    OwnHelpFile window;
    if (writeFile)
        window.write(file);

    TPkWiz *wiz = window.form->pkWiz();
    wiz->WizShowHelp(QStringLiteral("PersoArgentEdit"));

    QCOMPARE(wiz->isVisible(), visible);
    // The main window must be blocked exactly when the assistant shows, so the failing rows must
    // leave it usable.
    QCOMPARE(modalHolding(window.form.get()) == wiz, visible);
    // Only the start is compared. Rows that show nothing have an empty text, which any string
    // starts with, so the check is skipped for them.
    if (visible)
        QVERIFY2(shownText(wiz).startsWith(text), qPrintable(shownText(wiz)));
    // A failed comparison leaves the function here, so first() below is never called on an empty
    // list.
    QCOMPARE(window.dialogs->messages.size(), kind < 0 ? 0 : 1);
    if (kind >= 0) {
        QCOMPARE(int(window.dialogs->messages.first().kind), kind);
        const QString message = window.dialogs->messages.first().text;
        QVERIFY(message.contains(QStringLiteral("\"Orvelink.mhf\"")));
        // The home page only when the build has one.
        if (kind == int(Dialogs::Kind::Information))
            QCOMPARE(message.contains(QStringLiteral("://")), !QStringLiteral(ORVELINK_HOMEPAGE).isEmpty());
    }
}

// The light green is cut out of the window; the bubble is not.
void PkWizUiTest::keyColourIsCutAway()
{
    UiHarness harness;
    TPkWiz *wiz = harness.form->pkWiz();
    wiz->show();
    const QRegion mask = wiz->mask();
    // A window without a mask returns an empty region, and the two "not contained" checks below
    // would then pass without proving anything.
    QVERIFY(!mask.isEmpty());
    QVERIFY(!mask.contains(QPoint(1, wiz->height() - 2))); // background corner, below the bubble
    QVERIFY(!mask.contains(QPoint(wiz->width() - 2, 2)));  // above the professor
    const QRect bubble = wiz->WizBulle->geometry();
    QVERIFY(mask.contains(bubble.center()));
    QVERIFY(mask.contains(QPoint(bubble.left(), bubble.center().y()))); // its outline
    QVERIFY(mask.contains(wiz->WizText->geometry().center()));
    // The tail shows beside the bubble, its tip lower than where it leaves the bubble, towards
    // the professor.
    const QRect tail = mask.intersected(wiz->WizFleche->geometry()).subtracted(bubble).boundingRect();
    QVERIFY(!tail.isEmpty());
    // QRect::right() is the last column inside, so right() + 1 is the first one outside: the tail
    // must touch the bubble without a gap.
    QCOMPARE(tail.left(), bubble.right() + 1);
    QVERIFY(tail.bottom() >= tail.top() + 10);
    QVERIFY(wiz->WizImage->geometry().top() > tail.top());
}

void PkWizUiTest::longEntryStaysInsideTheBubble()
{
    UiHarness harness;
    TPkWiz *wiz = harness.form->pkWiz();
    wiz->show();
    const QString shortText = QStringLiteral("Court.");
    // 41 characters repeated 25 times make 1025, enough to force the bubble to grow.
    const QString longText = QStringLiteral("Une aide très longue, ligne après ligne. ").repeated(25);
    // The short text comes first in the same window, so the second pass checks that the layout
    // grows from one already made.
    for (const QString &text : {shortText, longText}) {
        wiz->DisplayMsg(text, 0);
        const QRect bubble = wiz->WizBulle->geometry();
        const QRect words = wiz->WizText->geometry();
        const QRect quit = wiz->WizQuit->geometry();
        QVERIFY(bubble.contains(words));
        QVERIFY(bubble.contains(quit));
        QVERIFY(quit.top() > words.bottom());
        QVERIFY(wiz->rect().contains(bubble));
        // The label must be at least as high as the text needs when wrapped at 127 pixels, or its
        // last lines would be cut off.
        QVERIFY(words.height() >= wiz->WizText->heightForWidth(127));
    }
    // 210 is the assistant's height in the placement rows below; the long text must have made it
    // taller.
    QVERIFY(wiz->height() > 210);
    // Taller, it stays where it was put, inside the work area.
    QCOMPARE(wiz->pos(),
             TPkWiz::placeBeside(harness.form->frameGeometry(), wiz->size(), wiz->screen()->availableGeometry()));
    QVERIFY(wiz->screen()->availableGeometry().contains(wiz->frameGeometry()));
}

void PkWizUiTest::placedBesideTheMainWindow_data()
{
    QTest::addColumn<QRect>("mainWindow");
    // The assistant's foot lines up with the main window's. For the first row the right edge is
    // 100 + 600 = 700 and the foot 100 + 450 = 550, so y is 550 - 210 = 340.
    QTest::addColumn<QPoint>("expected");
    // A 1600 x 1000 work area below a 30-pixel panel; the assistant is 232 x 210.
    QTest::newRow("room on the right") << QRect(100, 100, 600, 450) << QPoint(700, 340);
    // The right edge is already at 1600, so it goes left: 1000 - 232 = 768.
    QTest::newRow("room on the left only") << QRect(1000, 200, 600, 450) << QPoint(768, 440);
    // Right would need 1500 + 232 = 1732 and left 200 - 232 = -32, so it lies over the main
    // window, against its right edge: 1500 - 232 = 1268.
    QTest::newRow("no room either side") << QRect(200, 100, 1300, 800) << QPoint(1268, 690);
    // 1150 - 210 = 940 would pass the foot of the area at 1030, so y is held at 1030 - 210 = 820.
    QTest::newRow("foot below the screen") << QRect(100, 700, 600, 450) << QPoint(700, 820);
    // 50 - 210 = -160 is above the area, so y is held at its top, 30.
    QTest::newRow("head above the screen") << QRect(100, -400, 600, 450) << QPoint(700, 30);
    QTest::newRow("window partly off the right edge") << QRect(1500, 100, 600, 450) << QPoint(1268, 340);
    QTest::newRow("window partly off the left edge") << QRect(-500, 100, 600, 450) << QPoint(100, 340);
    // With an empty rectangle the place is the bottom right corner of the area: 1600 - 232 = 1368
    // and 1030 - 210 = 820.
    QTest::newRow("no main window") << QRect() << QPoint(1368, 820);
}

void PkWizUiTest::placedBesideTheMainWindow()
{
    QFETCH(QRect, mainWindow);
    QFETCH(QPoint, expected);
    const QRect area(0, 30, 1600, 1000);
    const QPoint place = TPkWiz::placeBeside(mainWindow, QSize(232, 210), area);
    QCOMPARE(place, expected);
    // Whatever the row, the whole assistant must lie inside the work area.
    QVERIFY(area.contains(QRect(place, QSize(232, 210))));
}

// On the screen: where the rule puts it for the main window's frame and its screen.
void PkWizUiTest::opensBesideTheMainWindow()
{
    UiHarness harness;
    const QRect area = harness.form->screen()->availableGeometry();
    harness.form->move(area.topLeft());
    harness.form->show();
    // frameGeometry() takes in the window manager's frame, which is known only once the window is
    // on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(harness.form.get()));
    harness.form->AssistantdEdition1->trigger();
    TPkWiz *wiz = harness.form->pkWiz();
    QCOMPARE(wiz->pos(), TPkWiz::placeBeside(harness.form->frameGeometry(), wiz->size(), area));
    QVERIFY(area.contains(wiz->frameGeometry()));
}

// Every control the context help can reach has an entry in the help file beside the program.
void PkWizUiTest::everyControlHasAnEntry()
{
    UiHarness harness;
    // Names are gathered and reported together, so one run lists all the controls that lack an
    // entry.
    QStringList missing;
    int controls = 0;
    const QList<QWidget *> children = harness.form->findChildren<QWidget *>();
    for (const QWidget *child : children) {
        if (orvelink::helpNumberOf(child) <= 0)
            continue;
        ++controls;
        // Any outcome but Entry counts as missing.
        if (helpfile::lookup(shippedHelpFile(), child->objectName()).outcome != helpfile::Outcome::Entry)
            missing << child->objectName();
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("sans aide: ") + missing.join(QLatin1Char(' '))));
    qInfo("%d controls with a help number", controls);
}

// Makes a main() that runs the private slots above. The class is declared in a .cpp file, so its
// moc output has to be included after it.
QTEST_MAIN(PkWizUiTest)
#include "PkWizUiTest.moc"

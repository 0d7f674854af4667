/*
 * Checks the about box and the credits window as opened from the main form's menu actions. The
 * about box is not modal and is hidden and reused, while the credits block the main window until
 * closed. Links are caught by a UrlRecorder registered with QDesktopServices for the whole run, so
 * the link tests can read which address would have been opened. The last test lays out a copy of
 * the credits text to check its hanging indent.
 */
#include "support/UiHarness.h"
#include "ui/windows/TCredits.h"
#include "ui/windows/TForm2.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QUrl>

using namespace orvelink;

// Stands in for the desktop's browser.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    // Grows with each address opened; link() clears it before its click, so earlier rows do not
    // count.
    QList<QUrl> opened;

public Q_SLOTS:
    // Has to be a slot with this name: QDesktopServices finds it through the meta-object from the
    // string "open".
    void open(const QUrl &url) { opened << url; }
};

class AboutCreditsUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void aboutHidesAndComesBack();
    void closeLabelRelease_data();
    void closeLabelRelease();
    void link_data();
    void link();
    void creditsHoldTheMainWindow();
    void creditsWrapUnderTheirIndent();

private:
    // Shared by the tests. The handlers point at it, so they are removed in cleanupTestCase()
    // before it is destroyed.
    UrlRecorder m_browser;
};

void AboutCreditsUiTest::initTestCase()
{
    // file and mailto are caught as well, so a link that should be refused would be recorded and
    // fail its row instead of starting a desktop program.
    for (const char *scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_browser, "open");
}

void AboutCreditsUiTest::cleanupTestCase()
{
    // Must name the same schemes as initTestCase(), or a handler would be left pointing at the
    // recorder.
    for (const char *scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void AboutCreditsUiTest::aboutHidesAndComesBack()
{
    UiHarness harness;
    TForm2 *about = harness.form->about();
    harness.form->Apropos1->trigger();
    QVERIFY(about->isVisible());
    QVERIFY(!modalHolding(harness.form.get()));
    // The text and its shadow under it; no e-mail address.
    for (const QLabel *label : {about->About, about->About2})
        QCOMPARE(label->text(), QStringLiteral("Éditeur de sauvegardes Rubis et Saphir,\npar l'équipe Orvelink"));

    // The close box only hides it; the same window shows again and no other is made.
    QVERIFY(!about->close());
    QVERIFY(!about->isVisible());
    harness.form->Apropos1->trigger();
    QVERIFY(about->isVisible());
    // Searching the form's children shows that the second trigger reused the window and did not
    // add another.
    QCOMPARE(harness.form->findChildren<TForm2 *>(), QList<TForm2 *>{about});

    QTest::keyClick(about, Qt::Key_Escape);
    QVERIFY(!about->isVisible());
    harness.form->Apropos1->trigger();
    QTest::keyClick(about, Qt::Key_Return);
    QVERIFY(!about->isVisible());
}

void AboutCreditsUiTest::closeLabelRelease_data()
{
    // The bevel is 105 x 25; both of its far edges still count as on it.
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("inside") << QPoint(50, 12) << true;
    // x = 105 is one past the last column of a 105-wide bevel (0 to 104) and still counts; 106
    // does not. The same holds for 25 and 26 downwards.
    QTest::newRow("right edge") << QPoint(105, 3) << true;
    QTest::newRow("bottom edge") << QPoint(3, 25) << true;
    QTest::newRow("top left corner") << QPoint(0, 0) << true;
    QTest::newRow("past the right edge") << QPoint(106, 3) << false;
    QTest::newRow("past the bottom edge") << QPoint(3, 26) << false;
    QTest::newRow("left of it") << QPoint(-1, 3) << false;
}

void AboutCreditsUiTest::closeLabelRelease()
{
    QFETCH(QPoint, release);
    QFETCH(bool, hidden);
    UiHarness harness;
    TForm2 *about = harness.form->about();
    harness.form->Apropos1->trigger();

    // The press is at the same inner point in every row, so only the place of the release decides
    // whether the window hides.
    QTest::mousePress(about->CloseLabel, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(about->CloseBevel->frameShadow(), QFrame::Sunken);
    QTest::mouseRelease(about->CloseLabel, Qt::LeftButton, {}, release);
    // The bevel comes back up wherever the button is released, even when the window stays open.
    QCOMPARE(about->CloseBevel->frameShadow(), QFrame::Raised);
    QCOMPARE(about->isVisible(), !hidden);
}

void AboutCreditsUiTest::link_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("opened"); // empty: nothing opened
    // As built: the home page the build was given, or none, and then no link shows.
    QTest::newRow("as built") << QString() << QStringLiteral(ORVELINK_HOMEPAGE);
    // Scheme and host are compared in lower case, but the path keeps its capital, since paths can
    // be case-sensitive.
    QTest::newRow("http, the path in its case") << "HTTP://Orvelink.Example.org/Aide"
                                                << "http://orvelink.example.org/Aide";
    // An address typed without a scheme is opened as https.
    QTest::newRow("no scheme") << "Orvelink.Example.org"
                               << "https://orvelink.example.org";
    // Schemes other than web ones open nothing, however they are capitalised.
    QTest::newRow("local file") << "FILE:///etc/passwd"
                                << "";
    QTest::newRow("mail") << "mailto:someone@example.org"
                          << "";
    QTest::newRow("not an address") << "https://exa mple.org/\\"
                                    << "";
}

void AboutCreditsUiTest::link()
{
    QFETCH(QString, text);
    QFETCH(QString, opened);
    UiHarness harness;
    TForm2 *about = harness.form->about();
    harness.form->Apropos1->trigger();
    // An empty text marks the "as built" row, which clicks the link with the text the window gave
    // it.
    const bool built = text.isEmpty();
    // Visibility depends on the home page given to the build and not on the row, as the text is
    // replaced only afterwards.
    QCOMPARE(about->Link->isVisible(), !QStringLiteral(ORVELINK_HOMEPAGE).isEmpty());
    QCOMPARE(about->Link2->isVisible(), about->Link->isVisible());
    if (!built)
        about->Link->setText(text);
    m_browser.opened.clear();

    QTest::mouseClick(about->Link, Qt::LeftButton);
    if (opened.isEmpty()) {
        QVERIFY(m_browser.opened.isEmpty());
    } else {
        QCOMPARE(m_browser.opened.size(), 1);
        QCOMPARE(m_browser.opened.first(), QUrl(opened));
    }
    // A refused link stays silent: nothing opens and no message is shown.
    QVERIFY(harness.dialogs->messages.isEmpty());
}

void AboutCreditsUiTest::creditsHoldTheMainWindow()
{
    UiHarness harness;
    TForm1 *form = harness.form.get();
    TCredits *credits = form->credits();
    QTabBar *tabs = form->Tabs->tabBar();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    // While the credits show, a click on the main window does not reach it.
    form->Credits1->trigger();
    QVERIFY(credits->isVisible());
    QCOMPARE(modalHolding(form), credits);
    // The same click is repeated once the credits are closed and then selects page 0. That shows
    // that the tab staying at 2 here is due to the block and not to a click that missed.
    clickThroughWindow(tabs, tabs->tabRect(0).center());
    QCOMPARE(form->Tabs->currentIndex(), 2);

    const QString text = credits->CreditsText->toPlainText();
    QVERIFY(!text.contains(QLatin1Char('@')));
    // Read only: typing changes nothing.
    QTest::keyClicks(credits->CreditsText, QStringLiteral("x"));
    QCOMPARE(credits->CreditsText->toPlainText(), text);

    // Tabbing never reaches the text: the button keeps the focus.
    QVERIFY(QTest::qWaitForWindowActive(credits));
    credits->BtnFermer->setFocus();
    QCOMPARE(QApplication::focusWidget(), credits->BtnFermer);
    // Several presses are sent, as a single one could miss a stop further along the tab order.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(credits, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), credits->BtnFermer);
    }

    // Escape, the button and the title bar's close box each close it and free the main window.
    QTest::keyClick(credits, Qt::Key_Escape);
    QVERIFY(!credits->isVisible());
    QVERIFY(!modalHolding(form));
    clickThroughWindow(tabs, tabs->tabRect(0).center());
    QCOMPARE(form->Tabs->currentIndex(), 0);

    form->Credits1->trigger();
    QCOMPARE(modalHolding(form), credits);
    QTest::mouseClick(credits->BtnFermer, Qt::LeftButton);
    QVERIFY(!credits->isVisible());
    QVERIFY(!modalHolding(form));

    form->Credits1->trigger();
    QCOMPARE(modalHolding(form), credits);
    // close() returns true here, whereas the about box refuses the close and hides itself.
    QVERIFY(credits->close());
    QVERIFY(!credits->isVisible());
    QVERIFY(!modalHolding(form));
}

void AboutCreditsUiTest::creditsWrapUnderTheirIndent()
{
    UiHarness harness;
    // So narrow that every explanation wraps.
    const std::unique_ptr<QTextDocument> document(harness.form->credits()->CreditsText->document()->clone());
    document->setTextWidth(140);
    // Asking for the size makes the layout finish; the blocks have no lines to read before that.
    document->documentLayout()->documentSize();
    int explanations = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (!block.text().startsWith(QStringLiteral("=> ")))
            continue;
        ++explanations;
        const QTextLayout *layout = block.layout();
        // With a single line the loop below would check nothing, so the wrap itself is required
        // first.
        QVERIFY2(layout->lineCount() > 1, qPrintable(block.text()));
        // Indented under its item, and the wrapped lines go on under the text after "=>".
        const qreal first = layout->lineAt(0).x();
        QVERIFY2(first > 0, qPrintable(block.text()));
        for (int i = 1; i < layout->lineCount(); ++i)
            QVERIFY2(layout->lineAt(i).x() > first, qPrintable(block.text()));
    }
    // Without this count the test would pass if no block began with "=> ".
    QVERIFY(explanations > 0);
}

QTEST_MAIN(AboutCreditsUiTest)
#include "AboutCreditsUiTest.moc"

#include "core/pokemon/PartyRecord.h"
#include "core/state/WorkFile.h"
#include "support/UiHarness.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabWidget>

using orvelink::PartyRecord;
using orvelink::WorkFile;

namespace {

constexpr qint64 kSlot1 = 17743; // party slot 1 of a French game

// A French Ruby state whose first party Pokémon has some of the widest texts its lists can show:
// a species with a long name, a long held item, long move names, a long met location, a long
// nature and ball, a female of a girl and every PP bonus at "+60%".
StateFixture wideParty()
{
    QTemporaryDir dir;
    StateFixture fixture;
    const QString path = fixture.writeWorkFile(dir.path());
    const WorkFile work(path);
    const PartyRecord record(work, kSlot1);
    record.PutDec(1, 15);         // nature 15 (Modeste), female for a 50 % species
    record.PutDec(2, 0x1234ABCD); // trainer IDs
    record.PutDec(9, 114 | (307u << 16));         // Saquedeneu holding "CT19: Giga-Sangsues"
    record.PutDec(10, 1234567);                   // experience
    record.PutDec(11, 0xFF | (70u << 8));         // PP bonuses +60 % on every move, friendship
    record.PutDec(12, 53 | (72u << 16));          // "Lance-Flamme", "Méga-Sangsue"
    record.PutDec(13, 309 | (246u << 16));        // "Poing Météore", "Pouv. Antique"
    record.PutDec(14, 0x28201E0A);                // PP
    record.PutDec(18, (1u << 31) | (10u << 27) | (25u << 16) | (76u << 8)); // a girl's, "Chrono" ball,
                                                                            // level 25, "Sentier Sinuroc (1)"
    record.PutDec(19, 0x3FFFFFFF);                // IVs
    fixture.bytes = StateFixture::readFile(path);
    return fixture;
}

// The width a combo box gives its current text: the style's edit field, less the pixel the
// common style keeps on each side when it draws the label.
int comboTextRoom(const QComboBox *box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.currentText = box->currentText();
    option.rect = box->rect();
    const QRect field =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    return field.width() - 2;
}

// The same for a push button's label. A button's size hint is no measure here: the style makes
// any button with a text at least 80 pixels wide, "..." buttons included.
int buttonTextRoom(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.rect = button->rect();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

QString nameOf(const QWidget *widget, const QString &text)
{
    return widget->objectName().isEmpty() ? QStringLiteral("\"%1\"").arg(text) : widget->objectName();
}

// Every clipped caption or combo box text on a page, one line each.
QStringList clippedTexts(QWidget *page)
{
    QStringList clipped;
    auto tooNarrow = [&](const QWidget *widget, const QString &text, int width, int needed) {
        if (width < needed)
            clipped << QStringLiteral("%1: %2 px wide, needs %3").arg(nameOf(widget, text)).arg(width).arg(needed);
    };
    for (QLabel *label : page->findChildren<QLabel *>()) {
        if (label->isVisible() && !label->wordWrap() && !label->text().isEmpty())
            tooNarrow(label, label->text(), label->width(), label->sizeHint().width());
    }
    for (QCheckBox *box : page->findChildren<QCheckBox *>()) {
        if (box->isVisible())
            tooNarrow(box, box->text(), box->width(), box->sizeHint().width());
    }
    for (QPushButton *button : page->findChildren<QPushButton *>()) {
        if (button->isVisible() && !button->text().isEmpty())
            tooNarrow(button, button->text(), buttonTextRoom(button),
                      button->fontMetrics().horizontalAdvance(button->text()));
    }
    for (QComboBox *box : page->findChildren<QComboBox *>()) {
        if (box->isVisible())
            tooNarrow(box, box->currentText(), comboTextRoom(box),
                      box->fontMetrics().horizontalAdvance(box->currentText()));
    }
    return clipped;
}

} // namespace

class LayoutUiTest : public QObject
{
    Q_OBJECT

    UiHarness *ui = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        ui = new UiHarness;
        ui->form->show();
        QVERIFY(QTest::qWaitForWindowExposed(ui->form.get()));
        ui->open(wideParty());
        QVERIFY(ui->dialogs->messages.isEmpty());
    }

    void cleanupTestCase() { delete ui; }

    // At the window's fixed size, with a state loaded, no page clips a caption, a check box,
    // a button or the current text of a combo box.
    void pageShowsEveryTextWhole_data()
    {
        QTest::addColumn<int>("tab");
        const QTabWidget *tabs = ui->form->Tabs;
        for (int i = 0; i < tabs->count(); ++i)
            QTest::newRow(qPrintable(tabs->tabText(i))) << i;
    }

    void pageShowsEveryTextWhole()
    {
        QFETCH(int, tab);
        QTabWidget *tabs = ui->form->Tabs;
        tabs->setCurrentIndex(tab);
        QTest::qWait(20);
        const QStringList clipped = clippedTexts(tabs->currentWidget());
        QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("page \"%1\" clips:\n  %2")
                                                   .arg(tabs->tabText(tab), clipped.join(QStringLiteral("\n  ")))));
    }
};

QTEST_MAIN(LayoutUiTest)
#include "LayoutUiTest.moc"

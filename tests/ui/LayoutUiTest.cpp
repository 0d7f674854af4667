#include "core/data/Vocabulary.h"
#include "core/pokemon/PartyRecord.h"
#include "support/StateOffsets.h"
#include "support/UiHarness.h"
#include "ui/commands/LanguageChoice.h"
#include "ui/pages/pokemon/PokemonSlotButton.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>

#include <iterator>

using orvelink::PartyRecord;

namespace {

constexpr qint64 kSlot1 = offsets::kPartySlot1; // party slot 1 of a French game

// A French Ruby state whose first party Pokémon has some of the widest texts its lists can show:
// a species with a long name, a long held item, long move names, a long met location, a long
// nature and ball, a female of a girl and three PP Ups on every move.
StateFixture wideParty()
{
    StateFixture fixture;
    PartyRecord record = PartyRecord::decode(fixture.bytes.mid(kSlot1, PartyRecord::kSize));
    record.setPersonality(15);                                       // nature 15 (Modeste), female for a 50 % species
    record.setOtId(0x1234ABCD);                                      // trainer IDs
    record.setNickname(QByteArray::fromHex("beccbbbdc9c6c9cdcdbf")); // "DRACOLOSSE", ten capitals
    record.setSpecies(114);                                          // Saquedeneu
    record.setHeldItem(307);                                         // "CT19: Giga-Sangsues"
    record.setExperience(1234567);
    record.setFriendship(70);
    const quint16 moves[4] = {53, 72, 309, 246}; // "Lance-Flamme", "Méga-Sangsue", "Poing Météore", "Pouv. Antique"
    const quint8 pp[4] = {10, 30, 32, 40};
    for (int i = 0; i < 4; ++i) {
        record.setMove(i, moves[i]);
        record.setPp(i, pp[i]);
        record.setPpBonus(i, 3);
    }
    record.setOtGender(1); // a girl's
    record.setBall(10);    // "Chrono"
    record.setMetLevel(25);
    record.setMetLocation(76); // "Sentier Sinuroc (1)"
    for (int s = 0; s < 6; ++s)
        record.setIv(PartyRecord::Stat(s), 31);
    fixture.put(kSlot1, record.encode());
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
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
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
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        if (!label->wordWrap())
            tooNarrow(label, label->text(), label->width(), label->sizeHint().width());
        // Every line whole: a wrapped text at its width, rich text with its line breaks.
        const int tall = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        if (label->height() < tall)
            clipped << QStringLiteral("%1: %2 px tall, needs %3")
                           .arg(nameOf(label, label->text()))
                           .arg(label->height())
                           .arg(tall);
    }
    for (QCheckBox *box : page->findChildren<QCheckBox *>()) {
        if (box->isVisible())
            tooNarrow(box, box->text(), box->width(), box->sizeHint().width());
    }
    for (QPushButton *button : page->findChildren<QPushButton *>()) {
        // A Pokémon's place draws its nickname and level itself, fitted to the room its picture
        // leaves; its text, both lines in one, is for accessibility only.
        if (qobject_cast<orvelink::PokemonSlotButton *>(button))
            continue;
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

// Every widget that reaches out of its parent, one line each. What a scroll area shows through
// its view is meant to be larger than the view.
QStringList strayChildren(QWidget *page)
{
    QStringList strays;
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        const QWidget *parent = widget->parentWidget();
        if (!widget->isVisible() || widget->isWindow() || !parent)
            continue;
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(parent->parentWidget());
            area && area->viewport() == parent)
            continue;
        if (!parent->rect().contains(widget->geometry()))
            strays << QStringLiteral("%1 at %2,%3 %4x%5 in %6 of %7x%8")
                          .arg(nameOf(widget, QString::fromLatin1(widget->metaObject()->className())))
                          .arg(widget->x())
                          .arg(widget->y())
                          .arg(widget->width())
                          .arg(widget->height())
                          .arg(nameOf(parent, QString::fromLatin1(parent->metaObject()->className())))
                          .arg(parent->width())
                          .arg(parent->height());
    }
    return strays;
}

// Where a label draws its text: a label is often wider than its text, which its alignment places.
QRect textRect(const QLabel *label)
{
    const QRect room = label->contentsRect();
    const QSize text =
        label->wordWrap() ? room.size() : label->fontMetrics().size(0, label->text()).boundedTo(room.size());
    const Qt::Alignment alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    return QStyle::alignedRect(label->layoutDirection(), alignment, text, room);
}

bool isControl(const QWidget *widget)
{
    // A spin box's or combo box's inner editor is part of its owner.
    if (qobject_cast<const QLineEdit *>(widget))
        return !qobject_cast<const QAbstractSpinBox *>(widget->parentWidget()) &&
               !qobject_cast<const QComboBox *>(widget->parentWidget());
    return qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget) ||
           qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QAbstractItemView *>(widget);
}

// Every caption whose text touches a control: beside it closer than kSideGap pixels, or over or
// under it without a free pixel between.
QStringList touchingCaptions(QWidget *page)
{
    constexpr int kSideGap = 3;
    QList<QPair<QWidget *, QRect>> controls;
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        if (widget->isVisible() && isControl(widget))
            controls.append({widget, QRect(widget->mapTo(page, QPoint(0, 0)), widget->size())});
    }
    QStringList touching;
    for (QLabel *label : page->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QRect text = textRect(label).translated(label->mapTo(page, QPoint(0, 0)));
        for (const auto &[control, box] : controls) {
            const int dx = std::max(box.left() - text.right(), text.left() - box.right()) - 1;
            const int dy = std::max(box.top() - text.bottom(), text.top() - box.bottom()) - 1;
            if ((dy < 0 && dx < kSideGap) || (dx < 0 && dy < 1))
                touching << QStringLiteral("%1 and %2: %3 px apart across, %4 px down")
                                .arg(nameOf(label, label->text()), nameOf(control, QString()))
                                .arg(dx)
                                .arg(dy);
        }
    }
    return touching;
}

} // namespace

class LayoutUiTest : public QObject
{
    Q_OBJECT

    static constexpr QSize kMaximised{1600, 1000}; // maximised on a large screen

    UiHarness *ui = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        // The same checks in English (LayoutUiTest.English): English captions are longer or shorter.
        if (qEnvironmentVariable("ORVELINK_TEST_LANGUAGE") == QLatin1String("en"))
            orvelink::languagechoice::install(*qApp, orvelink::language::Language::English);
        ui = new UiHarness;
        ui->form->show();
        QVERIFY(QTest::qWaitForWindowExposed(ui->form.get()));
        ui->open(wideParty());
        QVERIFY(ui->dialogs->messages.isEmpty());
    }

    void cleanupTestCase() { delete ui; }

    // At the designed width the nine tabs stand side by side, each caption whole, with no
    // scroll button.
    void tabRowFitsTheDesignedWidth()
    {
        resizeTo({});
        const QTabBar *bar = ui->form->Tabs->tabBar();
        const int room = ui->form->Tabs->width();
        QVERIFY2(bar->x() + bar->width() <= room,
                 qPrintable(QStringLiteral("tab row %1 px for %2").arg(bar->x() + bar->width()).arg(room)));
        for (int i = 0; i < bar->count(); ++i) {
            const QRect tab = bar->tabRect(i);
            QString text = bar->tabText(i);
            text.replace(QStringLiteral("&&"), QStringLiteral("&"));
            const int needs = bar->fontMetrics().horizontalAdvance(text);
            QVERIFY2(tab.right() < bar->width() && tab.width() > needs,
                     qPrintable(QStringLiteral("\"%1\": %2 px at %3 of %4, text needs %5")
                                    .arg(text)
                                    .arg(tab.width())
                                    .arg(tab.x())
                                    .arg(bar->width())
                                    .arg(needs)));
        }
        for (const QAbstractButton *scroll : bar->findChildren<QAbstractButton *>())
            QVERIFY2(!scroll->isVisible(), "a scroll button shows");
    }

    // At the window's designed size and maximised on a large screen, with a state loaded, no page
    // clips a caption (across or down), a check box, a button or the current text of a combo
    // box, and no control reaches out of its frame.
    void pageShowsEveryTextWhole_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QSize>("size"); // empty: the designed size
        const QTabWidget *tabs = ui->form->Tabs;
        for (const QSize &size : {QSize(), kMaximised}) {
            for (int i = 0; i < tabs->count(); ++i)
                QTest::addRow("%s, %s", qPrintable(tabs->tabText(i)), size.isEmpty() ? "designed" : "maximised")
                    << i << size;
        }
    }

    void pageShowsEveryTextWhole()
    {
        QFETCH(int, tab);
        QFETCH(QSize, size);
        QTabWidget *tabs = ui->form->Tabs;
        QWidget *page = showPage(tab, size);
        const QStringList clipped = clippedTexts(page);
        QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("page \"%1\" clips:\n  %2")
                                                   .arg(tabs->tabText(tab), clipped.join(QStringLiteral("\n  ")))));
        const QStringList strays = strayChildren(page);
        QVERIFY2(strays.isEmpty(), qPrintable(QStringLiteral("page \"%1\" overflows:\n  %2")
                                                  .arg(tabs->tabText(tab), strays.join(QStringLiteral("\n  ")))));
    }

    // Beside or above its control, a caption keeps a little room from it.
    // An egg's friendship reads "Éclosion dans N cycles" on the same row: it fits too.
    void eggCaptionsFitTheDesignedWidth()
    {
        QWidget *page = pageOf("PokemonOeuf");
        ui->form->Tabs->setCurrentWidget(page);
        auto *egg = ui->control<QCheckBox>(QStringLiteral("PokemonOeuf"));
        QVERIFY(!egg->isChecked());
        egg->click();
        resizeTo({});
        const QStringList clipped = clippedTexts(page);
        // The other tests see the Pokémon as it was: laid, then hatched, it would have the
        // species' name for a nickname.
        ui->form->Annuler1->trigger();
        QVERIFY(!egg->isChecked());
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("\n  "))));
    }

    // A species of two abilities shows both names whole under the ability box, the second one
    // ("Ciel Gris") too.
    void bothAbilitiesShowWhole()
    {
        QWidget *page = pageOf("PokemonGenreEdit");
        ui->form->Tabs->setCurrentWidget(page);
        resizeTo({});
        auto *species = ui->control<QComboBox>(QStringLiteral("PokemonGenreEdit"));
        const QString before = species->currentText();
        const int golduck = species->findText(QStringLiteral("055 - "), Qt::MatchStartsWith); // Akwakwak
        QVERIFY(golduck >= 0);
        species->setCurrentIndex(golduck);
        Q_EMIT species->activated(golduck);
        QTest::qWait(20);
        auto *abilities = ui->control<QLabel>(QStringLiteral("PokemonAbilityName"));
        const QString shown = abilities->text();
        const QStringList clipped = clippedTexts(page);
        ui->form->Annuler1->trigger();
        QCOMPARE(species->currentText(), before);
        QVERIFY2(shown.contains(orvelink::vocab::abilityName(13)), qPrintable(shown)); // Ciel Gris
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("\n  "))));
    }

    // At the designed size a nickname of ten capitals stands whole on its party strip button,
    // in the button's own font, beside the widest level.
    void partyStripShowsWholeNicknames()
    {
        resizeTo({});
        ui->form->Tabs->setCurrentWidget(pageOf("PokemonPartySlot1"));
        QTest::qWait(20);
        auto *button = ui->control<orvelink::PokemonSlotButton>(QStringLiteral("PokemonPartySlot1"));
        QCOMPARE(button->entry().name, QStringLiteral("DRACOLOSSE"));
        QCOMPARE(button->entry().level, 100);
        const QRect area = button->nameArea();
        const qreal needs = QFontMetricsF(button->font()).horizontalAdvance(button->entry().name);
        QVERIFY2(needs <= area.width(),
                 qPrintable(QStringLiteral("%1 px for a name of %2 px").arg(area.width()).arg(needs)));
        QVERIFY(button->rect().contains(area));
    }

    void captionsStandClearOfControls_data() { pageShowsEveryTextWhole_data(); }

    void captionsStandClearOfControls()
    {
        QFETCH(int, tab);
        QFETCH(QSize, size);
        QTabWidget *tabs = ui->form->Tabs;
        const QStringList touching = touchingCaptions(showPage(tab, size));
        QVERIFY2(
            touching.isEmpty(),
            qPrintable(
                QStringLiteral("page \"%1\":\n  %2").arg(tabs->tabText(tab), touching.join(QStringLiteral("\n  ")))));
    }

    // Every item name, the longest move names of the technical machines among them, shows whole
    // in the bag's lists at the window's designed size.
    void bagListsShowEveryItemWhole()
    {
        resizeTo({});
        ui->form->Tabs->setCurrentWidget(pageOf("ItemsEdit01"));
        QTest::qWait(20);
        for (int row = 1; row <= 20; ++row) {
            const auto *box = ui->control<QComboBox>(QStringLiteral("ItemsEdit%1").arg(row, 2, 10, QLatin1Char('0')));
            const int room = comboTextRoom(box);
            for (int i = 0; i < box->count(); ++i) {
                const int needed = box->fontMetrics().horizontalAdvance(box->itemText(i));
                QVERIFY2(needed <= room, qPrintable(QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                                                        .arg(box->objectName(), box->itemText(i))
                                                        .arg(needed)
                                                        .arg(room)));
            }
        }
    }

    // The window never shrinks below its designed size; enlarged, the long lists take the room.
    void enlargedWindowGivesTheListsTheRoom()
    {
        TForm1 &form = *ui->form;
        resizeTo({});
        QCOMPARE(form.size(), form.minimumSize());
        form.resize(form.minimumSize() - QSize(100, 100));
        QCOMPARE(form.size(), form.minimumSize());
        const char *const lists[] = {"DexDispos", "DexVus", "DrsDispos", "DrsEdit", "DecosGame"};
        QList<QSize> designed;
        for (const char *name : lists) {
            form.Tabs->setCurrentWidget(pageOf(name));
            QTest::qWait(10);
            designed << ui->control<QWidget>(QString::fromLatin1(name))->size();
        }
        resizeTo(kMaximised);
        for (int i = 0; i < int(std::size(lists)); ++i) {
            form.Tabs->setCurrentWidget(pageOf(lists[i]));
            QTest::qWait(10);
            const QSize now = ui->control<QWidget>(QString::fromLatin1(lists[i]))->size();
            QVERIFY2(now.width() > designed[i].width() && now.height() > designed[i].height(), lists[i]);
        }
        resizeTo({});
    }

    // Maximised on a large screen, the frames of each page share its room: together they span
    // most of its width and height.
    void maximisedGroupsFillThePage_data()
    {
        QTest::addColumn<QStringList>("groups");
        const std::pair<const char *, QStringList> rows[] = {
            {"Personnage", {"PersoGroup", "OptionsGroup"}},
            {"Inventaire", {"ItemsGroup"}},
            {"Pokémon", {"PokemonInfosGroup", "PokemonStatsGroup", "PokemonAtkGroup"}},
            {"Boîtes PC", {"PcPartyGroup", "PcBoxGroup"}},
            {"Pokédex", {"DexGroup"}},
            {"Extras", {"ExtrasGroup"}},
            {"Extras (2)", {"ExtrasSpecialGroup", "DecosGroup"}},
            {"Dresseurs", {"DrsGroup"}},
            {"Barpau", {"BarpauScroll"}},
            {"Pension", {"PensionGroup", "ErrantGroup"}},
            {"Pokéblocs", {"PokeblocGroup"}},
        };
        for (const auto &[page, groups] : rows)
            QTest::newRow(page) << groups;
    }

    void maximisedGroupsFillThePage()
    {
        QFETCH(QStringList, groups);
        QWidget *page = pageOf(qPrintable(groups.first()));
        ui->form->Tabs->setCurrentWidget(page);
        resizeTo(kMaximised);
        QRect frames;
        for (const QString &name : groups) {
            const auto *group = ui->control<QWidget>(name);
            frames |= QRect(group->mapTo(page, QPoint(0, 0)), group->size());
        }
        resizeTo({});
        const QString where = QStringLiteral("frames %1x%2 on a page of %3x%4")
                                  .arg(frames.width())
                                  .arg(frames.height())
                                  .arg(page->width())
                                  .arg(page->height());
        QVERIFY2(frames.width() >= page->width() * 9 / 10, qPrintable(where));
        QVERIFY2(frames.height() >= page->height() * 4 / 5, qPrintable(where));
    }

    // Maximised, the route map grows by a whole factor in both directions, each of its pixels
    // copied into a square of pixels rather than blurred.
    void maximisedMapGrowsByWholeFactors()
    {
        auto *route = ui->control<QLabel>(QStringLiteral("BarpauPNG"));
        ui->form->Tabs->setCurrentWidget(pageOf("BarpauPNG"));
        resizeTo({});
        const QImage designed = route->pixmap().toImage();
        QCOMPARE(designed.size(), QSize(624, 1588));
        resizeTo(kMaximised);
        // 1600 pixels across leave room for twice the route's 624 but not thrice.
        const QSize panel = ui->control<QWidget>(QStringLiteral("BarpauPanel"))->size();
        const QImage enlarged = route->pixmap().toImage();
        resizeTo({});
        QCOMPARE(panel, QSize(1248, 3176));
        QCOMPARE(enlarged.size(), QSize(1248, 3176));
        for (const QPoint at : {QPoint(0, 0), QPoint(300, 30), QPoint(411, 977), QPoint(623, 1587)}) {
            for (const QPoint corner : {QPoint(0, 0), QPoint(1, 1)})
                QCOMPARE(enlarged.pixel(at * 2 + corner), designed.pixel(at));
        }
        QCOMPARE(route->pixmap().size(), QSize(624, 1588));
    }

private:
    void resizeTo(const QSize &size)
    {
        ui->form->resize(size.isEmpty() ? ui->form->minimumSize() : size);
        QTest::qWait(20);
    }
    // The window at this size (empty: the designed one) with page tab in front.
    QWidget *showPage(int tab, const QSize &size)
    {
        resizeTo(size);
        ui->form->Tabs->setCurrentIndex(tab);
        QTest::qWait(20);
        return ui->form->Tabs->currentWidget();
    }
    QWidget *pageOf(const char *name) const
    {
        QWidget *w = ui->control<QWidget>(QString::fromLatin1(name));
        while (w && w->parentWidget() && w->parentWidget()->parentWidget() != ui->form->Tabs)
            w = w->parentWidget();
        return w;
    }
};

QTEST_MAIN(LayoutUiTest)
#include "LayoutUiTest.moc"

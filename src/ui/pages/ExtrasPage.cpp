/*
 * Builds a page of tick boxes and number fields and ties them to values of the game state. The
 * constructor does nearly all the work in an order that matters: widgets are created and laid out,
 * then bound through one Binder, and last declared with their help numbers and conditions of use.
 * The declarations refer to controls by patterns of object names, so those names and patterns must
 * change together. One table of destinations drives both the creation and the binding of the town
 * boxes. The page keeps no copy of the values, so load() simply has the Binder show the state.
 */
#include "ui/pages/ExtrasPage.h"

#include "core/state/Fields.h"
#include "core/state/GameState.h"
#include "core/state/Pictures.h"
#include "core/world/Progress.h"
#include "ui/binding/Binder.h"
#include "ui/binding/Controls.h"
#include "ui/binding/Editor.h"
#include "ui/widgets/SpinEdit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace orvelink {
namespace {

// One town box. The number does three jobs: it ends the object name, it gives the index in Ville
// once 8 is taken off, and it tells the progress functions which flight is meant.
struct Destination
{
    // Must stay within 8 to 25, or number - 8 falls outside the 18 entries of Ville.
    int number;
    // Source text, not yet translated: QT_TRANSLATE_NOOP just marks it for lupdate, since a
    // constexpr table cannot call the translator. The constructor translates it, and the context
    // "ExtrasPage" must be the same in both places.
    const char *caption;
};

// Table order is display order. As 17 is absent, Ville[9] stays null, so code that needs all the
// towns should walk this table, or test for null when it walks Ville.
constexpr Destination kDestinations[] = {
    {8, QT_TRANSLATE_NOOP("ExtrasPage", "Bourg-En-Vol")},
    {9, QT_TRANSLATE_NOOP("ExtrasPage", "Poivressel")},
    {10, QT_TRANSLATE_NOOP("ExtrasPage", "Clémenti-Ville")},
    {11, QT_TRANSLATE_NOOP("ExtrasPage", "Pacifiville")},
    {12, QT_TRANSLATE_NOOP("ExtrasPage", "Vergazon")},
    {13, QT_TRANSLATE_NOOP("ExtrasPage", "Autequia")},
    {14, QT_TRANSLATE_NOOP("ExtrasPage", "Vermilava")},
    {15, QT_TRANSLATE_NOOP("ExtrasPage", "Village Myokara")},
    {16, QT_TRANSLATE_NOOP("ExtrasPage", "Rosyères")},
    {18, QT_TRANSLATE_NOOP("ExtrasPage", "Eternara 1")},
    {19, QT_TRANSLATE_NOOP("ExtrasPage", "Atalanopolis")},
    {20, QT_TRANSLATE_NOOP("ExtrasPage", "Algatia")},
    {21, QT_TRANSLATE_NOOP("ExtrasPage", "Nénucrique")},
    {22, QT_TRANSLATE_NOOP("ExtrasPage", "Cimetronelle")},
    {23, QT_TRANSLATE_NOOP("ExtrasPage", "Mérouville")},
    {24, QT_TRANSLATE_NOOP("ExtrasPage", "Lavandia")},
    {25, QT_TRANSLATE_NOOP("ExtrasPage", "Eternara 2 (Ligue Pokémon)")},
};

// Word wrap lets a long sentence break over several lines; without it the label would push the
// page's minimum width out to the length of the text.
QLabel *wrappedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

ExtrasPage::ExtrasPage(Editor &editor, QWidget *parent) : Page(editor, QStringLiteral("PageExtras"), parent)
{
    // Split after the escape: lupdate would read "\u00A0c" as one longer escape.
    auto *group = new QGroupBox(tr("Quelques extras «\u00A0"
                                   "classiques\u00A0»\u00A0:"),
                                this);
    group->setObjectName(QStringLiteral("ExtrasGroup"));
    auto *pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    pageLayout->addWidget(group, 1);
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(6, 0, 6, 2);
    layout->setSpacing(3);

    // Badges, each beside its picture, in two rows of four.
    auto *badges = new QGridLayout;
    badges->setHorizontalSpacing(4);
    badges->setVerticalSpacing(2);
    // Counts from 1 because the captions, object names and picture files do; the array index is
    // one less.
    for (int k = 1; k <= 8; ++k) {
        auto *picture = new QLabel(group);
        picture->setObjectName(QStringLiteral("Badge%1Img").arg(k));
        picture->setFixedSize(32, 32);
        picture->setAlignment(Qt::AlignCenter);
        const QImage image = pictures::load(QStringLiteral(":/pictures/badge%1.gif").arg(k)).image;
        // A picture that fails to load leaves an empty label of the same fixed size, so the grid
        // stays aligned.
        if (!image.isNull())
            picture->setPixmap(QPixmap::fromImage(image));
        auto *box = new QCheckBox(tr("Badge %1").arg(k), group);
        box->setObjectName(QStringLiteral("Badge%1chk").arg(k));
        Badgechk[static_cast<std::size_t>(k - 1)] = box;
        // Each badge takes two grid columns, the picture and then its box. Badge 6 gives row 5 / 4
        // = 1 and column 2 * (5 % 4) = 2, so its box goes in column 3.
        const int row = (k - 1) / 4;
        const int column = 2 * ((k - 1) % 4);
        badges->addWidget(picture, row, column);
        badges->addWidget(box, row, column + 1);
    }
    auto *badgesLine = new QHBoxLayout;
    auto *badgesLabel = new QLabel(tr("Badges obtenus\u00A0:"), group);
    badgesLabel->setWordWrap(true);
    badgesLabel->setFixedWidth(60);
    badgesLine->addWidget(badgesLabel);
    badgesLine->addLayout(badges);
    badgesLine->addStretch(1);
    layout->addLayout(badgesLine);

    // Fly destinations, four columns filled top to bottom.
    layout->addWidget(wrappedLabel(tr("Liste des villes accessibles grâce à la CS Vol (nécessite le 6e "
                                      "badge pour fonctionner). L'accès à Eternara 2 (Ligue Pokémon) "
                                      "nécessite Eternara 1."),
                                   group));
    // The 17 towns fill columns of 5, 5, 5 and 2. Position 7, for instance, lands in row 2 of
    // column 1.
    constexpr int kCityRows = 5;
    auto *cities = new QGridLayout;
    cities->setHorizontalSpacing(6);
    cities->setVerticalSpacing(0);
    int position = 0;
    for (const Destination &d : kDestinations) {
        auto *box = new QCheckBox(QCoreApplication::translate("ExtrasPage", d.caption), group);
        // Padded to two digits, so 8 gives "Ville08", in line with the "Ville##" patterns declared
        // below.
        box->setObjectName(QStringLiteral("Ville%1").arg(d.number, 2, 10, QLatin1Char('0')));
        Ville[static_cast<std::size_t>(d.number - 8)] = box;
        cities->addWidget(box, position % kCityRows, position / kCityRows);
        ++position;
    }
    layout->addLayout(cities);
    // The boxes are listed down the columns, but Tab reads them row by row, as the badges above.
    QList<QWidget *> chain{Badgechk.back()};
    // Row 0 takes positions 0, 5, 10 and 15, while row 2 stops after 2, 7 and 12 because 17 is not
    // below position. This bound keeps itemAtPosition() away from the empty cells of the short
    // last column, where it would return null. The chain starts with the last badge so that the
    // towns follow it.
    for (int row = 0; row < kCityRows; ++row)
        for (int at = row; at < position; at += kCityRows)
            chain << cities->itemAtPosition(row, at / kCityRows)->widget();
    setTabChain(chain);

    // Counters, created in reading order (which is their Tab order).
    const auto counter = [group](const char *name, const Field &field, int step, int length) {
        // The upper limit comes from the state field itself, so the control and the value it is
        // bound to share one maximum. Step and length are chosen by the caller.
        auto *edit = new SpinEdit(QString::fromLatin1(name), field.maximum, step, length, group);
        // The length decides the width: five-character fields get 56 pixels, the three-character
        // one 44.
        edit->setFixedWidth(length > 3 ? 56 : 44);
        return edit;
    };
    // One line of labelled fields. A caption that belongs to the field before it ("/", the
    // balls after the steps) stands close to it; the others stand apart.
    struct Labelled
    {
        QString text;
        QWidget *field;
        // Has no effect on the first field of a line, which gets no gap before it in either case.
        bool close = false;
    };
    // Captures the layout and the group as pointers; the fields must already exist when a line is
    // added, since their pointers are copied into the list.
    const auto addLine = [layout, group](std::initializer_list<Labelled> fields) {
        auto *line = new QHBoxLayout;
        line->setSpacing(3);
        bool first = true;
        for (const Labelled &labelled : fields) {
            if (!first && !labelled.close)
                line->addSpacing(10);
            line->addWidget(new QLabel(labelled.text, group));
            line->addWidget(labelled.field);
            first = false;
        }
        line->addStretch(1);
        layout->addLayout(line);
    };

    // All the counters are created before any line is laid out, so this sequence, not the
    // addLine() calls, sets their Tab order. Keep it in step with the lines below.
    CasinoEdit = counter("CasinoEdit", fields::CasinoCoins, 255, 5);
    SuieEdit = counter("SuieEdit", fields::Soot, 255, 5);
    SafariPasEdit = counter("SafariPasEdit", fields::SafariSteps, 255, 5);
    SafariBallEdit = counter("SafariBallEdit", fields::SafariBalls, 15, 3);
    LinkWin = counter("LinkWin", fields::LinkWins, 255, 5);
    LinkLoss = counter("LinkLoss", fields::LinkLosses, 255, 5);
    TradeEdit = counter("TradeEdit", fields::Trades, 255, 5);
    Lv50pre = counter("Lv50pre", fields::TowerLv50Previous, 255, 5);
    Lv50rec = counter("Lv50rec", fields::TowerLv50Record, 255, 5);
    Lv100pre = counter("Lv100pre", fields::TowerLv100Previous, 255, 5);
    Lv100rec = counter("Lv100rec", fields::TowerLv100Record, 255, 5);

    addLine({{tr("Argent du Casino\u00A0:"), CasinoEdit}, {tr("Sac à Suie\u00A0:"), SuieEdit}});
    addLine({{tr("Informations sur le Parc Safari\u00A0:  Pas\u00A0:"), SafariPasEdit},
             {tr("Balls\u00A0:"), SafariBallEdit, true}});
    addLine({{tr("Victoires/Défaites en Link\u00A0:"), LinkWin},
             {QStringLiteral("/"), LinkLoss, true},
             {tr("Nombre d'échanges réalisés\u00A0:"), TradeEdit}});
    layout->addWidget(
        new QLabel(tr("Tour Combat - victoires consécutives (résultat précédent & record)\u00A0:"), group));
    // Built by hand because two fields follow one caption here, while addLine() puts a caption
    // before each field.
    auto *tower = new QHBoxLayout;
    tower->setSpacing(3);
    tower->addWidget(new QLabel(tr("N.50\u00A0:"), group));
    tower->addWidget(Lv50pre);
    tower->addWidget(Lv50rec);
    tower->addSpacing(16);
    tower->addWidget(new QLabel(tr("N.100\u00A0:"), group));
    tower->addWidget(Lv100pre);
    tower->addWidget(Lv100rec);
    tower->addStretch(1);
    layout->addLayout(tower);
    // Takes up the spare height, so the rows stay together at the top when the page grows.
    layout->addStretch(1);

    // Binding has to wait until here: the widget pointers are null until the steps above have run.
    m_binder = new Binder(editor, this);
    // fields::badge() is called with numbers from 0, so Badge1chk is bound to badge(0).
    for (std::size_t k = 0; k < Badgechk.size(); ++k)
        m_binder->bind(Badgechk[k], m_binder->field(fields::badge(int(k))));
    for (const Destination &d : kDestinations) {
        // The League flight has its own rule: a tick opens both flags, a clear closes the flight only.
        const int number = d.number;
        // The access built from the field is kept as a base, and just its get and set are replaced
        // below, so reads and writes go through progress instead of straight to the field.
        Binder::Access access = m_binder->field(number == 25 ? fields::LeagueFlight : fields::flyDestination(number));
        // The lambdas outlive the constructor inside the bindings, so they refer to the state
        // object itself, which must live as long as they may be called. The number is copied, as
        // the loop variable is gone by then.
        access.get = [&state = editor.state, number] { return progress::readFlyDestination(state, number) ? 1 : 0; };
        access.set = [&state = editor.state, number](int open) { progress::writeFlyDestination(state, number, open); };
        m_binder->bind(Ville[static_cast<std::size_t>(number - 8)], access);
    }
    m_binder->bind(CasinoEdit, m_binder->field(fields::CasinoCoins));
    m_binder->bind(SuieEdit, m_binder->field(fields::Soot));
    m_binder->bind(SafariPasEdit, m_binder->field(fields::SafariSteps));
    m_binder->bind(SafariBallEdit, m_binder->field(fields::SafariBalls));
    m_binder->bind(LinkWin, m_binder->field(fields::LinkWins));
    m_binder->bind(LinkLoss, m_binder->field(fields::LinkLosses));
    m_binder->bind(TradeEdit, m_binder->field(fields::Trades));
    m_binder->bind(Lv50pre, m_binder->field(fields::TowerLv50Previous));
    m_binder->bind(Lv50rec, m_binder->field(fields::TowerLv50Record));
    m_binder->bind(Lv100pre, m_binder->field(fields::TowerLv100Previous));
    m_binder->bind(Lv100rec, m_binder->field(fields::TowerLv100Record));

    // What each control is: the name of its edits, its help number, when it may be used.
    nameForReaders(this, {{"SafariPasEdit", QT_TRANSLATE_NOOP("Controls", "Pas du Parc Safari")},
                          {"LinkWin", QT_TRANSLATE_NOOP("Controls", "Victoires en link")},
                          {"LinkLoss", QT_TRANSLATE_NOOP("Controls", "Défaites en link")}});
    // The town boxes need two entries because of the gap at 17: nine from 08 with help numbers 65
    // to 73, then eight from 18 with 74 to 81, just before CasinoEdit's 82. The badges advance by
    // 2, from 50 to 64. Adding a town shifts these counts.
    declareControls(this, {
                              {"Badge#chk", 50, "%1", Use::WithState, 8, 1, 2},
                              {"Ville##", 65, QT_TRANSLATE_NOOP("Controls", "vol vers %1"), Use::WithState, 9, 8},
                              {"Ville##", 74, QT_TRANSLATE_NOOP("Controls", "vol vers %1"), Use::WithState, 8, 18},
                              {"CasinoEdit", 82, QT_TRANSLATE_NOOP("Controls", "argent du Casino")},
                              {"SuieEdit", 83, QT_TRANSLATE_NOOP("Controls", "Sac à Suie")},
                              {"SafariPasEdit", 84, QT_TRANSLATE_NOOP("Controls", "pas du Parc Safari")},
                              {"SafariBallEdit", 85, QT_TRANSLATE_NOOP("Controls", "Safari Balls")},
                              {"LinkWin", 86, QT_TRANSLATE_NOOP("Controls", "victoires en link")},
                              {"LinkLoss", 87, QT_TRANSLATE_NOOP("Controls", "défaites en link")},
                              {"TradeEdit", 88, QT_TRANSLATE_NOOP("Controls", "nombre d'échanges réalisés")},
                              {"Lv50pre", 89, QT_TRANSLATE_NOOP("Controls", "série N.50")},
                              {"Lv50rec", 90, QT_TRANSLATE_NOOP("Controls", "record N.50")},
                              {"Lv100pre", 91, QT_TRANSLATE_NOOP("Controls", "série N.100")},
                              {"Lv100rec", 92, QT_TRANSLATE_NOOP("Controls", "record N.100")},
                          });
}

// Reads go through the accesses bound in the constructor, including the special ones of the towns.
void ExtrasPage::load()
{
    m_binder->show();
}

} // namespace orvelink

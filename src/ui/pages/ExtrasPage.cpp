#include "ui/pages/ExtrasPage.h"

#include "core/state/Pictures.h"
#include "core/world/Progress.h"
#include "ui/widgets/Editor.h"
#include "ui/widgets/SpinEdit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace orvelink {
namespace {

struct Destination
{
    int number;
    const char *caption;
};

constexpr Destination kDestinations[] = {
    {8, "Bourg-En-Vol"},
    {9, "Poivressel"},
    {10, "Clémenti-Ville"},
    {11, "Pacifiville"},
    {12, "Vergazon"},
    {13, "Autequia"},
    {14, "Vermilava"},
    {15, "Village Myokara"},
    {16, "Rosyères"},
    {18, "Eternara 1"},
    {19, "Atalanopolis"},
    {20, "Algatia"},
    {21, "Nénucrique"},
    {22, "Cimetronelle"},
    {23, "Mérouville"},
    {24, "Lavandia"},
    {25, "Eternara 2 (Ligue PkMn)"},
};

QLabel *wrappedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

ExtrasPage::ExtrasPage(Editor &editor, QWidget *parent) : Page(editor, QStringLiteral("PageExtras"), parent)
{
    auto *group = new QGroupBox(QStringLiteral("Quelques extras \"classiques\":"), this);
    group->setObjectName(QStringLiteral("ExtrasGroup"));
    auto *pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    pageLayout->addWidget(group);
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(6, 0, 6, 2);
    layout->setSpacing(3);

    // Badges, each beside its picture, in two rows of four.
    auto *badges = new QGridLayout;
    badges->setHorizontalSpacing(4);
    badges->setVerticalSpacing(2);
    for (int k = 1; k <= 8; ++k) {
        auto *picture = new QLabel(group);
        picture->setObjectName(QStringLiteral("Badge%1Img").arg(k));
        picture->setFixedSize(32, 32);
        picture->setAlignment(Qt::AlignCenter);
        const QImage image = pictures::load(QStringLiteral(":/pictures/badge%1.gif").arg(k)).image;
        if (!image.isNull())
            picture->setPixmap(QPixmap::fromImage(image));
        auto *box = new QCheckBox(QStringLiteral("Badge %1").arg(k), group);
        box->setObjectName(QStringLiteral("Badge%1chk").arg(k));
        Badgechk[static_cast<std::size_t>(k - 1)] = box;
        const int row = (k - 1) / 4;
        const int column = 2 * ((k - 1) % 4);
        badges->addWidget(picture, row, column);
        badges->addWidget(box, row, column + 1);
        connect(box, &QCheckBox::toggled, this, &ExtrasPage::ExtrasChecksClick);
    }
    auto *badgesLine = new QHBoxLayout;
    auto *badgesLabel = new QLabel(QStringLiteral("Badges Obtenus:"), group);
    badgesLabel->setWordWrap(true);
    badgesLabel->setFixedWidth(60);
    badgesLine->addWidget(badgesLabel);
    badgesLine->addLayout(badges);
    badgesLine->addStretch(1);
    layout->addLayout(badgesLine);

    // Fly destinations, four columns filled top to bottom.
    layout->addWidget(wrappedLabel(QStringLiteral("Liste des villes accessibles grâce à la CS Vol (Nécessite le 6ème "
                                                  "badge pour fonctionner). L'accès à Eternara 2 (Ligue Pokémon) "
                                                  "nécessite Eternara 1."),
                                   group));
    auto *cities = new QGridLayout;
    cities->setHorizontalSpacing(6);
    cities->setVerticalSpacing(0);
    int position = 0;
    for (const Destination &d : kDestinations) {
        auto *box = new QCheckBox(QString::fromUtf8(d.caption), group);
        box->setObjectName(QStringLiteral("Ville%1").arg(d.number, 2, 10, QLatin1Char('0')));
        Ville[static_cast<std::size_t>(d.number - 8)] = box;
        cities->addWidget(box, position % 5, position / 5);
        ++position;
        connect(box, &QCheckBox::toggled, this, [this, number = d.number](bool open) { VilleClick(number, open); });
    }
    layout->addLayout(cities);

    // Counters.
    const auto spin = [group](const char *name, int maximum, int step, int length) {
        auto *edit = new SpinEdit(QString::fromLatin1(name), maximum, step, length, group);
        edit->setFixedWidth(length > 3 ? 56 : 44);
        return edit;
    };
    // One line of labelled fields; a label of "" leaves only space before the next field.
    const auto addLine = [layout, group](std::initializer_list<std::pair<QString, QWidget *>> fields) {
        auto *line = new QHBoxLayout;
        line->setSpacing(3);
        bool first = true;
        for (const auto &[text, field] : fields) {
            if (!text.isEmpty()) {
                if (!first && text != QLatin1String("/") && !text.endsWith(QLatin1String("Pas:")) &&
                    text != QLatin1String("Balls:"))
                    line->addSpacing(10);
                line->addWidget(new QLabel(text, group));
            }
            line->addWidget(field);
            first = false;
        }
        line->addStretch(1);
        layout->addLayout(line);
    };

    CasinoEdit = spin("CasinoEdit", 65535, 255, 5);
    SafariPasEdit = spin("SafariPasEdit", 65535, 255, 5);
    SafariBallEdit = spin("SafariBallEdit", 255, 15, 3);
    SuieEdit = spin("SuieEdit", 65535, 255, 5);
    LinkWin = spin("LinkWin", 65535, 255, 5);
    LinkLoss = spin("LinkLoss", 65535, 255, 5);
    TradeEdit = spin("TradeEdit", 65535, 255, 5);
    Lv50pre = spin("Lv50pre", 65535, 255, 5);
    Lv50rec = spin("Lv50rec", 65535, 255, 5);
    Lv100pre = spin("Lv100pre", 65535, 255, 5);
    Lv100rec = spin("Lv100rec", 65535, 255, 5);

    addLine({{QStringLiteral("Argent du Casino:"), CasinoEdit}, {QStringLiteral("Saca Suie:"), SuieEdit}});
    addLine({{QStringLiteral("Informations sur le Parc Safari:  Pas:"), SafariPasEdit},
             {QStringLiteral("Balls:"), SafariBallEdit}});
    addLine({{QStringLiteral("Victoires/Défaites en Link:"), LinkWin},
             {QStringLiteral("/"), LinkLoss},
             {QStringLiteral("Nombre d'échanges réalisés:"), TradeEdit}});
    layout->addWidget(
        new QLabel(QStringLiteral("Tour Combat - Victoires Consécutives (Résultat précédent & Record):"), group));
    auto *tower = new QHBoxLayout;
    tower->setSpacing(3);
    tower->addWidget(new QLabel(QStringLiteral("Nv.50:"), group));
    tower->addWidget(Lv50pre);
    tower->addWidget(Lv50rec);
    tower->addSpacing(16);
    tower->addWidget(new QLabel(QStringLiteral("Nv.100:"), group));
    tower->addWidget(Lv100pre);
    tower->addWidget(Lv100rec);
    tower->addStretch(1);
    layout->addLayout(tower);
    layout->addStretch(1);

    connect(CasinoEdit, &SpinEdit::shownTextChanged, this, &ExtrasPage::CasinoEditChange);
    connect(SafariPasEdit, &SpinEdit::shownTextChanged, this, &ExtrasPage::SafariPasEditChange);
    connect(SafariBallEdit, &SpinEdit::shownTextChanged, this, &ExtrasPage::SafariBallEditChange);
    connect(SuieEdit, &SpinEdit::shownTextChanged, this, &ExtrasPage::SuieEditChange);
    connect(LinkWin, &SpinEdit::shownTextChanged, this, &ExtrasPage::LinkWinChange);
    connect(LinkLoss, &SpinEdit::shownTextChanged, this, &ExtrasPage::LinkLossChange);
    connect(TradeEdit, &SpinEdit::shownTextChanged, this, &ExtrasPage::TradeEditChange);
    connect(Lv50pre, &SpinEdit::shownTextChanged, this, &ExtrasPage::Lv50preChange);
    connect(Lv50rec, &SpinEdit::shownTextChanged, this, &ExtrasPage::Lv50recChange);
    connect(Lv100pre, &SpinEdit::shownTextChanged, this, &ExtrasPage::Lv100preChange);
    connect(Lv100rec, &SpinEdit::shownTextChanged, this, &ExtrasPage::Lv100recChange);
}

void ExtrasPage::load(LoadStep step)
{
    switch (step) {
    case LoadStep::ProgressFlags: {
        const progress::Flags flags = progress::readFlags(editor().work);
        for (std::size_t k = 0; k < Badgechk.size(); ++k)
            Badgechk[k]->setChecked(flags.badges[k]);
        break;
    }
    case LoadStep::CasinoCoins:
        showCounter(CasinoEdit);
        break;
    case LoadStep::ExtrasCounters:
        for (SpinEdit *edit : {SafariPasEdit, SafariBallEdit, SuieEdit, LinkWin, LinkLoss, TradeEdit})
            showCounter(edit);
        break;
    case LoadStep::TowerStreaks:
        for (SpinEdit *edit : {Lv50pre, Lv100pre, Lv50rec, Lv100rec})
            showCounter(edit);
        break;
    case LoadStep::FlyDestinations:
        for (int number = 8; number <= 25; ++number) {
            if (progress::isFlyDestination(number))
                Ville[static_cast<std::size_t>(number - 8)]->setChecked(
                    progress::readFlyDestination(editor().work, number));
        }
        break;
    default:
        break;
    }
}

void ExtrasPage::showCounter(SpinEdit *edit)
{
    edit->setValue(static_cast<int>(progress::readCounter(editor().work, *progress::counter(edit->objectName()))));
}

void ExtrasPage::storeCounter(SpinEdit *edit)
{
    if (!editor().loaded || edit->isEmpty())
        return;
    editor().guard([&] {
        // The box limits what can be typed; a number beyond the field is stored as its limit.
        bool ok = false;
        const qint64 value = edit->text().toLongLong(&ok);
        progress::writeCounter(editor().work, *progress::counter(edit->objectName()), ok ? value : 0);
    });
}

void ExtrasPage::ExtrasChecksClick()
{
    if (!editor().loaded)
        return;
    editor().guard([&] {
        std::array<bool, 8> badges{};
        for (std::size_t k = 0; k < badges.size(); ++k)
            badges[k] = Badgechk[k]->isChecked();
        progress::writeBadges(editor().work, badges);
    });
}

void ExtrasPage::VilleClick(int number, bool open)
{
    if (!editor().loaded)
        return;
    editor().guard([&] { progress::writeFlyDestination(editor().work, number, open); });
}

void ExtrasPage::CasinoEditChange()
{
    storeCounter(CasinoEdit);
}
void ExtrasPage::SafariPasEditChange()
{
    storeCounter(SafariPasEdit);
}
void ExtrasPage::SafariBallEditChange()
{
    storeCounter(SafariBallEdit);
}
void ExtrasPage::SuieEditChange()
{
    storeCounter(SuieEdit);
}
void ExtrasPage::LinkWinChange()
{
    storeCounter(LinkWin);
}
void ExtrasPage::LinkLossChange()
{
    storeCounter(LinkLoss);
}
void ExtrasPage::TradeEditChange()
{
    storeCounter(TradeEdit);
}
void ExtrasPage::Lv50preChange()
{
    storeCounter(Lv50pre);
}
void ExtrasPage::Lv50recChange()
{
    storeCounter(Lv50rec);
}
void ExtrasPage::Lv100preChange()
{
    storeCounter(Lv100pre);
}
void ExtrasPage::Lv100recChange()
{
    storeCounter(Lv100rec);
}

} // namespace orvelink

/*
 * Builds the page of extra menus, world switches and decorations, with a strip of balls that a
 * timer keeps turning. The tick boxes for menus and islands are bound to the state through
 * m_binder, except Mirage Island, whose tick is worked out by showMirage and written by its own
 * click handler. For decorations the player selects lines in DecosGame and then picks an entry in
 * DecosEdit, which is written to the selected lines. DecosEdit and m_decoration hold that pick
 * together and must be reset together.
 */
#include "ui/pages/Extras2Page.h"

#include "core/data/Vocabulary.h"
#include "core/state/Fields.h"
#include "core/state/GameState.h"
#include "core/state/Pictures.h"
#include "core/world/Decorations.h"
#include "core/world/Progress.h"
#include "ui/binding/Binder.h"
#include "ui/binding/Controls.h"
#include "ui/binding/Editor.h"
#include "ui/widgets/SpinEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTimer>
#include <QVBoxLayout>

namespace orvelink {
namespace {

// Size of a ball label; its height is also used to scale the decorations picture, so that the row
// stays even.
constexpr QSize kBallSize(56, 61);

QCheckBox *checkBox(const char *name, const QString &caption, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

Extras2Page::Extras2Page(Editor &editor, QWidget *parent) : Page(editor, QStringLiteral("PageExtras2"), parent)
{
    // The balls beside the decorations turn every three seconds, state or not.
    DecorsBallTimer = new QTimer(this);
    DecorsBallTimer->setObjectName(QStringLiteral("DecorsBallTimer"));
    DecorsBallTimer->setInterval(3000);
    connect(DecorsBallTimer, &QTimer::timeout, this, &Extras2Page::DecorsBallTimerTimer);
    // Starting before the labels and pictures exist does no harm: the timeout is delivered by the
    // event loop, which runs again only after this constructor has filled both.
    DecorsBallTimer->start();

    auto *pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    pageLayout->setSpacing(4);

    // Upper group: the start menus and the world switches.
    auto *special = new QGroupBox(tr("Encore des extras\u00A0! Plus «\u00A0spéciaux\u00A0» cependant\u00A0:"), this);
    special->setObjectName(QStringLiteral("ExtrasSpecialGroup"));
    pageLayout->addWidget(special);
    auto *specialLayout = new QVBoxLayout(special);
    specialLayout->setContentsMargins(6, 0, 6, 2);
    specialLayout->setSpacing(1);

    auto *menus = new QHBoxLayout;
    menus->setSpacing(6); // the group's own spacing would set the caption against the first box
    menus->addWidget(new QLabel(tr("Menus supplémentaires du jeu débloqués\u00A0:"), special));
    MenuNav = checkBox("MenuNav", tr("Pokénav"), special);
    MenuDex = checkBox("MenuDex", tr("Pokédex"), special);
    MenuMon = checkBox("MenuMon", tr("Pokémon"), special);
    for (QCheckBox *box : {MenuNav, MenuDex, MenuMon}) {
        menus->addWidget(box);
    }
    menus->addStretch(1);
    specialLayout->addLayout(menus);

    SouthEdit = checkBox("SouthEdit", tr("Île du Sud activée (Passe Eon requis)."), special);
    UltimeEdit =
        checkBox("UltimeEdit", tr("Latios/Latias accessible (nécessite l'Île du Sud, voir ci-dessus)."), special);
    specialLayout->addWidget(SouthEdit);
    specialLayout->addWidget(UltimeEdit);
    IleMirageChk =
        checkBox("IleMirageChk",
                 tr("L'Île Mirage est visible (tant que le 1er Pokémon de votre équipe reste avec vous)."), special);
    specialLayout->addWidget(IleMirageChk);
    m_binder = new Binder(editor, this);
    m_binder->bind(MenuMon, m_binder->field(fields::PokemonMenu));
    m_binder->bind(MenuDex, m_binder->field(fields::PokedexMenu));
    m_binder->bind(MenuNav, m_binder->field(fields::PokenavMenu));
    // Southern Island opens when its four flags are set; a tick sets all four.
    Binder::Access south = m_binder->field(fields::SouthernIsland);
    // Only get and set are replaced; the rest of the access stays as made for the field. Reading
    // goes through progress so that the box reflects all the flags rather than the single field it
    // was made from.
    south.get = [&state = editor.state] { return progress::readSouthIsland(state) ? 1 : 0; };
    south.set = [&state = editor.state](int open) { progress::writeSouthIsland(state, open); };
    m_binder->bind(SouthEdit, south);
    m_binder->bind(UltimeEdit, m_binder->clearFlag(fields::LatiMet));
    // The party's personality values decide whether Mirage Island shows.
    connect(&editor.state, &GameState::changed, this, [this](qint64 offset, qint64 length) {
        const GameState &state = this->editor().state;
        bool touched = state.touches(fields::MirageValue, offset, length);
        // The loop ends at the first match, and is not entered when the Mirage value itself was
        // touched.
        for (int slot = 0; slot < fields::kPartySlots && !touched; ++slot)
            touched = state.touches(fields::partyPersonalityLow(slot), offset, length);
        if (touched)
            showMirage();
    });
    // The signal is clicked and not toggled: showMirage calls setChecked, which emits toggled but
    // not clicked, so redrawing the box never writes to the state.
    connect(IleMirageChk, &QCheckBox::clicked, this, &Extras2Page::IleMirageChkClick);

    auto *friends = new QHBoxLayout;
    friends->setSpacing(3);
    PokeblocksEdit = new SpinEdit(QStringLiteral("PokeblocksEdit"), 65535, 255, 5, special);
    ContestEdit = new SpinEdit(QStringLiteral("ContestEdit"), 65535, 255, 5, special);
    auto *pokeblocksLabel = new QLabel(tr("Pokéblocks entre amis (link)\u00A0:"), special);
    auto *contestLabel = new QLabel(tr("Concours entre amis (link)\u00A0:"), special);
    friends->addWidget(pokeblocksLabel);
    friends->addWidget(PokeblocksEdit);
    friends->addSpacing(10);
    friends->addWidget(contestLabel);
    friends->addWidget(ContestEdit);
    friends->addStretch(1);
    // Shown but never stored: the game keeps these counts elsewhere, so a typed value would do
    // nothing. They stay disabled whatever the window enables after a load.
    const QString notStored =
        tr("Le jeu garde ce nombre ailleurs dans la sauvegarde\u00A0: cet éditeur ne le modifie pas.");
    for (SpinEdit *edit : {PokeblocksEdit, ContestEdit}) {
        edit->setFixedWidth(56);
        edit->setEnabled(false);
        edit->setToolTip(notStored);
    }
    for (QLabel *label : {pokeblocksLabel, contestLabel}) {
        label->setEnabled(false);
        label->setToolTip(notStored);
    }
    specialLayout->addLayout(friends);

    // Lower group: the decorations and the rotating balls.
    auto *decorations = new QGroupBox(tr("Décorations éditables\u00A0:"), this);
    decorations->setObjectName(QStringLiteral("DecosGroup"));
    pageLayout->addWidget(decorations, 1);
    auto *decoLayout = new QHBoxLayout(decorations);
    decoLayout->setContentsMargins(6, 2, 6, 4);
    // The text side and the list of the player's decorations share the width, two to one. Created
    // first, the text side keeps the controls' order for help.
    auto *leftBox = new QWidget(decorations);
    auto *left = new QVBoxLayout(leftBox);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(4);
    DecosText = new QLabel(tr("Choisissez la décoration à éditer dans la liste de droite. Puis "
                              "sélectionnez la nouvelle décoration à l'aide du menu déroulant se "
                              "trouvant ci-dessous. Note\u00A0: les décorations n'apparaîtront peut-être "
                              "pas exactement dans cet ordre, car le jeu les trie."),
                           leftBox);
    DecosText->setObjectName(QStringLiteral("DecosText"));
    DecosText->setWordWrap(true);
    left->addWidget(DecosText);
    DecosEdit = new QComboBox(leftBox);
    DecosEdit->setObjectName(QStringLiteral("DecosEdit"));
    // The position in this list is the decoration number: DecosEditChange passes the index
    // unchanged to writeSlot.
    DecosEdit->addItems(vocab::decorations());
    DecosEdit->setMaxVisibleItems(20);
    // The box starts without a choice because it says what to write next, not what a line holds.
    DecosEdit->setCurrentIndex(-1);
    left->addWidget(DecosEdit);
    auto *balls = new QHBoxLayout;
    balls->setSpacing(4);
    for (std::size_t i = 0; i < DecorsBall.size(); ++i) {
        DecorsBall[i] = new QLabel(leftBox);
        DecorsBall[i]->setObjectName(QStringLiteral("DecorsBall%1").arg(i + 1));
        DecorsBall[i]->setFixedSize(kBallSize);
        balls->addWidget(DecorsBall[i]);
    }
    auto *picture = new QLabel(leftBox);
    picture->setObjectName(QStringLiteral("DecosImg"));
    picture->setFixedHeight(kBallSize.height());
    const QImage image = pictures::load(QStringLiteral(":/pictures/decorations.jpg")).image;
    // A picture that failed to load leaves the label empty. Scaling by height keeps the
    // proportions, which is why only the height of the label is fixed.
    if (!image.isNull())
        picture->setPixmap(QPixmap::fromImage(image.scaledToHeight(kBallSize.height(), Qt::SmoothTransformation)));
    balls->addWidget(picture);
    balls->addStretch(1);
    left->addLayout(balls);
    left->addStretch(1);
    decoLayout->addWidget(leftBox, 2);

    DecosGame = new QListWidget(decorations);
    DecosGame->setObjectName(QStringLiteral("DecosGame"));
    // Several lines can be selected at once, and one pick in DecosEdit then fills them all.
    DecosGame->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DecosGame->setMinimumWidth(210);
    DecosGame->setUniformItemSizes(true); // one line of text per entry, all narrower than the list
    decoLayout->addWidget(DecosGame, 1);
    connect(DecosGame, &QListWidget::itemSelectionChanged, this, &Extras2Page::DecosGameClick);
    // A click on a line that is already the only one selected changes no selection, so the signal
    // above stays silent; this one still clears the choice.
    connect(DecosGame, &QListWidget::clicked, this, &Extras2Page::DecosGameClick);
    // activated comes only from the player's own pick, so setting the index to -1 in code writes
    // nothing. It also comes when the same entry is picked again, a case that DecosEditChange
    // filters.
    connect(DecosEdit, &QComboBox::activated, this, &Extras2Page::DecosEditChange);
    // The lines' names again, the player's selection kept, when the slots change from elsewhere.
    reshowOn(
        [&state = editor.state](qint64 offset, qint64 length) {
            // The slots lie one byte each, one after the other.
            const Field first = fields::decoration(1);
            return state.touches(Field{first.region, first.offset, decorations::kSlots, FieldKind::Record}, offset,
                                 length);
        },
        [this] {
            const QStringList lines = decorations::readLines(this->editor().state);
            // Texts are replaced in place, since clearing and refilling the list would lose the
            // selection. Stopping at the shorter of the two counts also covers the time before the
            // first load, when the list is empty.
            for (int line = 0; line < DecosGame->count() && line < lines.size(); ++line)
                DecosGame->item(line)->setText(lines.at(line));
            // The choice no longer says what the selected lines hold.
            DecosGameClick();
        });

    // The number is padded to two digits: 7 gives ball07.gif and 10 gives ball10.gif. A picture
    // that fails to load stays null, and ChangeBalls allows for it.
    for (std::size_t i = 0; i < m_balls.size(); ++i)
        m_balls[i] = pictures::load(QStringLiteral(":/pictures/ball%1.gif").arg(i, 2, 10, QLatin1Char('0'))).image;

    // What each control is: the name of its edits, its help number, when it may be used.
    declareControls(this, {
                              {"MenuNav", 30, QT_TRANSLATE_NOOP("Controls", "menu PokéNav")},
                              {"MenuDex", 31, QT_TRANSLATE_NOOP("Controls", "menu Pokédex")},
                              {"MenuMon", 32, QT_TRANSLATE_NOOP("Controls", "menu Pokémon")},
                              {"SouthEdit", 33, "%1"},
                              {"UltimeEdit", 34, "%1"},
                              {"IleMirageChk", 35, QT_TRANSLATE_NOOP("Controls", "Île Mirage")},
                              {"PokeblocksEdit", 36, QT_TRANSLATE_NOOP("Controls", "Pokéblocks"), Use::Never},
                              {"ContestEdit", 37, QT_TRANSLATE_NOOP("Controls", "concours"), Use::Never},
                              {"DecosEdit", 40, QT_TRANSLATE_NOOP("Controls", "décorations")},
                              {"DecosGame", 46, nullptr, Use::Always},
                          });
}

// Unlike a later change of the slots, a load drops the selection and refills the list from
// nothing. Lines go in exactly as readLines gives them, because DecosEditChange finds a slot from
// the row number.
void Extras2Page::load()
{
    m_binder->show();
    DecosEdit->setCurrentIndex(-1);
    // Without this, picking in the newly loaded game the decoration last picked in the previous
    // one would count as a repeat and write nothing.
    m_decoration = -1;
    DecosGame->clear();
    DecosGame->addItems(decorations::readLines(editor().state));
    showMirage();
}

// Works out visibility from the state each time instead of trusting the tick, as replacing a
// Pokémon in the party can change the answer without the box being touched.
void Extras2Page::showMirage()
{
    const bool visible = progress::readMirageVisible(editor().state);
    IleMirageChk->setChecked(visible);
}

void Extras2Page::DecorsBallTimerTimer()
{
    ChangeBalls();
}

// Shows four neighbouring pictures out of a ring of eleven and then moves on by one. With
// m_ballState at 0 the labels get pictures 3, 2, 1, 0; next time 4, 3, 2, 1, so a ball seems to
// move one label along. At 10 they get 2, 1, 0, 10, and the count returns to 0.
void Extras2Page::ChangeBalls()
{
    // A reference, so the last line of the method advances the member itself.
    int &state = m_ballState;
    for (int i = 0; i < 4; ++i) {
        // Adding 3 before subtracting i keeps the sum from going below 0, where % would give a
        // negative index.
        const QImage &image = m_balls[static_cast<std::size_t>((state + 3 - i) % 11)];
        QLabel *picture = DecorsBall[static_cast<std::size_t>(i)];
        // Clearing matters because the label would otherwise keep the ball of the turn before.
        if (image.isNull())
            picture->clear();
        else
            picture->setPixmap(QPixmap::fromImage(image));
    }
    state = (state + 1) % 11;
}

// By the time clicked arrives the box has already changed, so isChecked tells what the player
// wants and not what the state holds.
void Extras2Page::IleMirageChkClick()
{
    if (!editor().state.isOpen())
        return;
    editor().guard([&] {
        if (IleMirageChk->isChecked()) {
            progress::showMirage(editor().state);
        } else {
            // The generator is seeded from the clock in milliseconds, cut to 32 bits.
            // bounded(65536) gives 0 to 65535, which fits quint16 exactly. hideMirage gets a
            // function rather than one number, so it can draw again if a value does not suit it.
            QRandomGenerator random(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
            progress::hideMirage(editor().state, [&random] { return static_cast<quint16>(random.bounded(65536)); });
        }
    });
}

void Extras2Page::DecosGameClick()
{
    // A cleared choice lets the same decoration be picked again for other lines.
    DecosEdit->setCurrentIndex(-1);
    // Reset along with the box: if 5 stayed remembered here, picking 5 for newly selected lines
    // would return at the first test of DecosEditChange.
    m_decoration = -1;
}

// Writes the picked decoration to the selected lines. A repeat of the same pick is ignored, which
// loses nothing because a change of selection goes through DecosGameClick and forgets the pick
// first.
void Extras2Page::DecosEditChange(int index)
{
    if (index == m_decoration)
        return;
    // Remembered even when no line is selected or no game is open; the next selection or load
    // clears it.
    m_decoration = index;
    if (!editor().state.isOpen() || index < 0)
        return;
    const QString name = DecosEdit->itemText(index);
    // Must stay alive across the writes below: they are the page's own, and the refresh meant for
    // changes from elsewhere would clear the choice just made.
    const auto own = ownWrite();
    editor().guard([&] {
        // Goes through the rows by number instead of asking for the selected items, because the
        // slot is found from the row.
        for (int line = 0; line < DecosGame->count(); ++line) {
            QListWidgetItem *item = DecosGame->item(line);
            // Some lines may stand for no slot; such a line is passed over even when it is
            // selected.
            const std::optional<int> slot = decorations::slotOfLine(line);
            if (!item->isSelected() || !slot)
                continue;
            decorations::writeSlot(editor().state, *slot, index);
            // The line is updated here because this write is marked as the page's own. Only its
            // text changes, so the selection stays and another decoration can be picked for the
            // same lines at once.
            item->setText(name);
        }
    });
}

} // namespace orvelink

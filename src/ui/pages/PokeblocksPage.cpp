/*
 * Shows the places of the Pokéblock case as a list and edits the one chosen in it. The bindings
 * ask slot() for the place at each access, so a single set of them serves whichever row is
 * current. The buttons only write to the state; the texts and values on screen are refreshed by
 * the state's changed signal, through showList and showChosen. A change of row needs showChosen
 * alone. The signal handlers test isOpen before they touch the state, because the controls can be
 * used before a file is open.
 */
#include "ui/pages/PokeblocksPage.h"

#include "core/state/EditHistory.h"
#include "core/state/Fields.h"
#include "core/state/GameState.h"
#include "core/world/Pokeblocks.h"
#include "ui/binding/Binder.h"
#include "ui/binding/Controls.h"
#include "ui/binding/Editor.h"
#include "ui/widgets/SpinEdit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace orvelink {
namespace {

// Object names of the value boxes, indexed like kValueFields and valueName. They must also match
// the names given to declareControls.
const char *const kValueControls[pokeblocks::kValues] = {"PokeblocEpiceEdit", "PokeblocSecEdit",
                                                         "PokeblocSucreEdit", "PokeblocAmerEdit",
                                                         "PokeblocAcideEdit", "PokeblocTextureEdit"};

// One span over the whole case, at 8 bytes a place from the first one, so a single touches() test
// tells whether a change concerns this page. It holds only while the places follow each other
// without a gap.
const Field kCase{Region::SaveBlock1, fields::pokeblock(0).offset, 8 * fields::kPokeblockSlots, FieldKind::Record};

} // namespace

PokeblocksPage::PokeblocksPage(Editor &editor, QWidget *parent) : Page(editor, QStringLiteral("PagePokeblocs"), parent)
{
    auto *group = new QGroupBox(tr("Boîte Pokéblocs\u00A0:"), this);
    group->setObjectName(QStringLiteral("PokeblocGroup"));
    auto *pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    pageLayout->addWidget(group);
    auto *columns = new QHBoxLayout(group);

    // The list takes what the window gives; the values of the one chosen stay beside it.
    PokeblocList = new QListWidget(group);
    PokeblocList->setObjectName(QStringLiteral("PokeblocList"));
    // The rows are created once, blank, and showList only changes their text. Row k stands for
    // place k for the life of the page.
    for (int k = 0; k < fields::kPokeblockSlots; ++k)
        PokeblocList->addItem(QString());
    columns->addWidget(PokeblocList, 1);

    auto *values = new QGridLayout;
    values->setHorizontalSpacing(6);
    values->setVerticalSpacing(3);
    PokeblocCouleurEdit = new QComboBox(group);
    PokeblocCouleurEdit->setObjectName(QStringLiteral("PokeblocCouleurEdit"));
    PokeblocCouleurEdit->addItems(pokeblocks::colourNames());
    values->addWidget(new QLabel(tr("Couleur\u00A0:"), group), 0, 0);
    values->addWidget(PokeblocCouleurEdit, 0, 1);
    // The values take grid rows 1 to 6 under the colour in row 0. The note in row 7 and the
    // buttons in row 8 are placed by fixed numbers, so one more value would run into them.
    for (int k = 0; k < pokeblocks::kValues; ++k) {
        PokeblocValeur[k] = new SpinEdit(QString::fromLatin1(kValueControls[k]), 255, 1, 3, group);
        values->addWidget(new QLabel(tr("%1\u00A0:").arg(pokeblocks::valueName(k)), group), k + 1, 0);
        values->addWidget(PokeblocValeur[k], k + 1, 1, Qt::AlignLeft);
    }
    auto *note = new QLabel(tr("Chaque saveur et la texture vont de 0 à 255\u00A0; le jeu affiche la "
                               "texture jusqu'à 99."),
                            group);
    note->setWordWrap(true);
    values->addWidget(note, 7, 0, 1, 2);
    PokeblocAjouterBtn = new QPushButton(tr("Ajouter"), group);
    PokeblocAjouterBtn->setObjectName(QStringLiteral("PokeblocAjouterBtn"));
    PokeblocSupprimerBtn = new QPushButton(tr("Jeter"), group);
    PokeblocSupprimerBtn->setObjectName(QStringLiteral("PokeblocSupprimerBtn"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(PokeblocAjouterBtn);
    buttons->addWidget(PokeblocSupprimerBtn);
    values->addLayout(buttons, 8, 0, 1, 2);
    values->setRowStretch(9, 1);
    // The layout is wrapped in a widget because a maximum width can be set on a widget but not on
    // a layout.
    auto *right = new QWidget(group);
    right->setLayout(values);
    right->setMaximumWidth(260);
    columns->addWidget(right);

    m_binder = new Binder(editor, this);
    GameState &state = editor.state;
    // Builds the read, write and touch functions of one control. The field is given as a function
    // of the place, not as a fixed Field, so that slot() is asked again at each call and the
    // binding follows the list. "shown" is the stored value that the control shows as 0: with 1, a
    // stored 3 is shown as index 2 and index 2 is written back as 3, while a stored 0 becomes
    // index -1, no entry at all.
    const auto access = [this, &state](Field (*field)(int), int shown) {
        return Binder::Access{
            [this, &state, field, shown] { return int(state.value(field(slot()))) - shown; },
            [this, &state, field, shown](int value) { state.setValue(field(slot()), quint32(value + shown)); },
            [this, &state, field](qint64 offset, qint64 length) {
                return state.touches(field(slot()), offset, length);
            },
            std::nullopt};
    };
    // The colour list starts at red, colour 1.
    m_binder->bind(PokeblocCouleurEdit, access(fields::pokeblockColour, 1));
    // access() takes a plain function of the place, so each value index is fixed inside its own
    // lambda. These capture nothing, which is what lets them convert to function pointers; a loop
    // variable could not be captured here.
    static Field (*const kValueFields[pokeblocks::kValues])(int) = {
        [](int s) { return fields::pokeblockValue(s, 0); }, [](int s) { return fields::pokeblockValue(s, 1); },
        [](int s) { return fields::pokeblockValue(s, 2); }, [](int s) { return fields::pokeblockValue(s, 3); },
        [](int s) { return fields::pokeblockValue(s, 4); }, [](int s) { return fields::pokeblockValue(s, 5); }};
    for (int k = 0; k < pokeblocks::kValues; ++k)
        m_binder->bind(PokeblocValeur[k], access(kValueFields[k], 0));

    connect(PokeblocList, &QListWidget::currentRowChanged, this, [this] {
        if (this->editor().state.isOpen())
            this->editor().guard([this] { showChosen(); });
    });
    connect(PokeblocAjouterBtn, &QPushButton::clicked, this, [this] {
        if (!this->editor().state.isOpen())
            return;
        // Kept outside the guarded block so that the row is selected after the edit step has
        // ended. It stays -1 when the add does not complete, and the selection is then left as it
        // was.
        int added = -1;
        this->editor().guard([&] {
            const EditStep step(this->editor().session.history(), tr("ajout de Pokébloc"),
                                PokeblocAjouterBtn->objectName());
            added = pokeblocks::add(this->editor().state);
        });
        // Selecting the new place runs showChosen through currentRowChanged. If that row was
        // already current no signal comes, and the display relies on the changed handler.
        if (added >= 0)
            PokeblocList->setCurrentRow(added);
    });
    connect(PokeblocSupprimerBtn, &QPushButton::clicked, this, [this] {
        if (!this->editor().state.isOpen())
            return;
        this->editor().guard([&] {
            const EditStep step(this->editor().session.history(), tr("Pokébloc jeté"),
                                PokeblocSupprimerBtn->objectName());
            pokeblocks::remove(this->editor().state, slot());
        });
    });
    // The whole case is shown again whichever place changed: the Add button depends on all the
    // places, not just the chosen one.
    connect(&state, &GameState::changed, this, [this](qint64 offset, qint64 length) {
        if (this->editor().state.isOpen() && this->editor().state.touches(kCase, offset, length))
            this->editor().guard([this] {
                showList();
                showChosen();
            });
    });

    // What each control is: the name of its edits, its help number, when it may be used.
    declareControls(this, {
                              {"PokeblocList", 370, nullptr},
                              {"PokeblocCouleurEdit", 371, QT_TRANSLATE_NOOP("Controls", "couleur du Pokébloc")},
                              {"PokeblocEpiceEdit", 372, QT_TRANSLATE_NOOP("Controls", "Épicé")},
                              {"PokeblocSecEdit", 373, QT_TRANSLATE_NOOP("Controls", "Sec")},
                              {"PokeblocSucreEdit", 374, QT_TRANSLATE_NOOP("Controls", "Sucré")},
                              {"PokeblocAmerEdit", 375, QT_TRANSLATE_NOOP("Controls", "Amer")},
                              {"PokeblocAcideEdit", 376, QT_TRANSLATE_NOOP("Controls", "Acide")},
                              {"PokeblocTextureEdit", 377, QT_TRANSLATE_NOOP("Controls", "texture")},
                              {"PokeblocAjouterBtn", 378, QT_TRANSLATE_NOOP("Controls", "ajout de Pokébloc")},
                              {"PokeblocSupprimerBtn", 379, QT_TRANSLATE_NOOP("Controls", "Pokébloc jeté")},
                          });
}

// Turns the list's -1 for "no row" into 0, so the field functions never get a negative place.
int PokeblocksPage::slot() const
{
    return qMax(PokeblocList->currentRow(), 0);
}

void PokeblocksPage::load()
{
    showList();
    if (PokeblocList->currentRow() < 0) {
        // Without the blocker, selecting the row would run showChosen through currentRowChanged,
        // and again just below. A row already chosen is kept when the page is loaded again.
        const QSignalBlocker blocker(PokeblocList);
        PokeblocList->setCurrentRow(0);
    }
    showChosen();
}

void PokeblocksPage::showList()
{
    for (int k = 0; k < fields::kPokeblockSlots; ++k)
        PokeblocList->item(k)->setText(pokeblocks::describe(editor().state, k));
}

// Sets which controls can be used as well as their values, so it must run after a change of row
// and after a change of content. For a place whose colour is 0, the value boxes and the remove
// button are off while the colour list stays usable, which is the way to fill that place by hand.
void PokeblocksPage::showChosen()
{
    m_binder->show();
    // An empty place takes a colour first: a flavour without one is no Pokéblock to the game.
    const bool held = editor().state.value(fields::pokeblockColour(slot())) != 0;
    for (SpinEdit *value : PokeblocValeur)
        value->setEnabled(held);
    PokeblocSupprimerBtn->setEnabled(held);
    // Depends on the case as a whole: adding stays possible from a filled row as long as some
    // place is free.
    PokeblocAjouterBtn->setEnabled(pokeblocks::firstFree(editor().state) >= 0);
}

} // namespace orvelink

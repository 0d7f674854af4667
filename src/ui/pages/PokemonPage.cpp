#include "ui/pages/PokemonPage.h"

#include "core/data/Vocabulary.h"
#include "core/pokemon/HiddenPower.h"
#include "core/pokemon/MovePp.h"
#include "core/pokemon/PcStorage.h"
#include "core/pokemon/Personality.h"
#include "core/pokemon/Pk3.h"
#include "core/pokemon/Stats.h"
#include "core/state/Fields.h"
#include "core/state/GameState.h"
#include "core/state/GameText.h"
#include "core/state/Pictures.h"
#include "ui/binding/Binder.h"
#include "ui/binding/Controls.h"
#include "ui/binding/Editor.h"
#include "ui/pages/pokemon/PokemonIdentityGroup.h"
#include "ui/pages/pokemon/PokemonMovesGroup.h"
#include "ui/pages/pokemon/PokemonPartyStrip.h"
#include "ui/pages/pokemon/PokemonSlotActions.h"
#include "ui/pages/pokemon/PokemonSlotButton.h"
#include "ui/pages/pokemon/PokemonStatsGroup.h"
#include "ui/widgets/SpinEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <type_traits>

namespace orvelink {

namespace {

using Stat = PartyRecord::Stat;
using Condition = PartyRecord::Condition;

constexpr int kUnownNational = 201;
constexpr int kSpindaNational = 327;
constexpr int kTradeLocation = 88; // "Echange...", the last met location
constexpr int kEarnedRibbons = 5;  // the single ribbons before the seven special ones
constexpr int kShownRanks = 4;     // "Master", the highest rank the list shows

} // namespace

PokemonPage::PokemonPage(Editor &editor, QWidget *parent) : Page(editor, QStringLiteral("PagePokemon"), parent)
{
    // The densest page of the window: at the window's fixed size its three groups show every
    // caption and list text whole only with half a point less than the window's font.
    QFont pageFont = font();
    pageFont.setPointSizeF(7.5);
    setFont(pageFont);

    // Created in reading order, which is the Tab order: the strip and its file buttons, then
    // the groups.
    m_strip = new PokemonPartyStrip(this);
    PokemonExportBtn = new QPushButton(QStringLiteral("Exporter..."), this);
    PokemonExportBtn->setObjectName(QStringLiteral("PokemonExportBtn"));
    PokemonExportBtn->setToolTip(QStringLiteral("Enregistre ce Pokémon dans un fichier .pk3."));
    PokemonImportBtn = new QPushButton(QStringLiteral("Importer..."), this);
    PokemonImportBtn->setObjectName(QStringLiteral("PokemonImportBtn"));
    PokemonImportBtn->setToolTip(QStringLiteral("Remplace ce Pokémon par celui d'un fichier .pk3."));
    m_identity = new PokemonIdentityGroup(editor.lists, this);
    m_stats = new PokemonStatsGroup(editor.lists, this);
    m_moves = new PokemonMovesGroup(editor.lists, this);

    // Identity on the left, as narrow as its widest row; stats over moves take the rest.
    auto *right = new QVBoxLayout;
    right->setSpacing(2);
    right->addWidget(m_stats);
    right->addWidget(m_moves);
    // Enlarged, the groups keep their height and the room goes below them.
    right->addStretch(1);
    auto *groups = new QHBoxLayout;
    groups->setSpacing(3);
    // At its narrowest, so the groups on the right get every pixel left.
    m_identity->setFixedWidth(m_identity->minimumSizeHint().width());
    // Enlarged, the groups keep about the size the designed window gives them, at their places,
    // so their fields stay together; only the party strip takes the width.
    const int rightWidth = kDesignedArea.width() - m_identity->width() - 2 * 2 - 3;
    m_stats->setMaximumWidth(rightWidth);
    m_moves->setMaximumWidth(rightWidth);
    groups->addWidget(m_identity, 0, Qt::AlignTop);
    groups->addLayout(right, 1);
    groups->addStretch();
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(2, 2, 2, 2);
    page->setSpacing(2);
    auto *files = new QVBoxLayout;
    files->setSpacing(2);
    for (QPushButton *button : {PokemonExportBtn, PokemonImportBtn}) {
        button->setFixedHeight(16);
        files->addWidget(button);
    }
    // The party strip with the .pk3 buttons at its end, over the groups.
    auto *top = new QHBoxLayout;
    top->setSpacing(3);
    top->addWidget(m_strip, 1);
    top->addLayout(files);
    // Enlarged, the strip stops growing and the buttons stay beside it.
    top->addStretch(0);
    page->addLayout(top);
    page->addLayout(groups, 1);

    // Before a file is open the page shows nothing rather than made-up values.
    for (QComboBox *box : findChildren<QComboBox *>())
        box->setCurrentIndex(-1);
    for (SpinEdit *spin : findChildren<SpinEdit *>())
        spin->clear();
    m_moves->ForceCacheeEdit->clear();
    m_moves->PkMnSizeEdit->clear();

    m_identity->AideText->installEventFilter(this);
    m_identity->PokemonGenreImg->installEventFilter(this);
    bindRecordFields();
    connectHandlers();
    addSourceControls();

    // What each control is: the name of its edits, its help number, when it may be used.
    declareControls(this, {
                              {"PokemonExportBtn", 111, "export de Pokémon"},
                              {"PokemonImportBtn", 112, "import de Pokémon"},
                              {"PokemonSourceEdit", 266, "boîte"},
                          });
}

void PokemonPage::addSourceControls()
{
    // Created after every other control of the page, so their order stays as it was.
    PokemonSourceEdit = new QComboBox(this);
    PokemonSourceEdit->setObjectName(QStringLiteral("PokemonSourceEdit"));
    PokemonSourceEdit->setToolTip(QStringLiteral("L'équipe ou la boîte du PC où se trouve le Pokémon affiché."));
    PokemonSourceEdit->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    PokemonSourceEdit->setMinimumContentsLength(6);
    PokemonSourceEdit->addItem(QStringLiteral("Équipe"));
    for (int b = 0; b < fields::kBoxCount; ++b)
        PokemonSourceEdit->addItem(QStringLiteral("Boîte %1").arg(b + 1));
    PokemonSourceEdit->setCurrentIndex(-1);
    // At the end of the party strip, before the file buttons: the Pokémon page's groups have
    // no pixel left in the row of "Position".
    for (QBoxLayout *row : findChildren<QBoxLayout *>()) {
        const int at = row->indexOf(m_strip);
        if (at < 0)
            continue;
        row->insertWidget(at + 1, PokemonSourceEdit, 0, Qt::AlignVCenter);
        break;
    }
    setTabOrder(PokemonImportBtn, PokemonSourceEdit);
    setTabOrder(PokemonSourceEdit, m_identity->PokemonPosEdit);
    connect(PokemonSourceEdit, &QComboBox::activated, this, &PokemonPage::PokemonSourceEditChange);

    for (int k = 0; k < PokemonPartyStrip::kSlots; ++k) {
        PokemonSlotButton *button = m_strip->button(k);
        connect(button, &PokemonSlotButton::dropped, this, [this](storage::Place from, storage::Place to) {
            if (slotactions::move(editor(), from, to, m_identity->PokemonPosEdit->objectName()))
                showSlot(slot());
        });
    }
}

template <typename T>
Binder::Access PokemonPage::recordField(T (PartyRecord::*get)() const, void (PartyRecord::*set)(T)) const
{
    return recordField([get](const PartyRecord &p) { return int((p.*get)()); },
                       [set](PartyRecord &p, int value) { (p.*set)(T(value)); });
}

template <typename K, typename T>
Binder::Access PokemonPage::recordField(T (PartyRecord::*get)(K) const, void (PartyRecord::*set)(K, T),
                                        std::type_identity_t<K> key) const
{
    return recordField([get, key](const PartyRecord &p) { return int((p.*get)(key)); },
                       [set, key](PartyRecord &p, int value) { (p.*set)(key, T(value)); });
}

Binder::Access PokemonPage::recordField(RecordGet get, RecordSet set) const
{
    Binder::Access access;
    access.get = [this, get = std::move(get)] {
        return editor().state.isOpen() && slot() >= 0 ? get(readRecord()) : 0;
    };
    // The page builds its bindings; their edits act on it.
    access.set = [page = const_cast<PokemonPage *>(this), set = std::move(set)](int value) {
        if (page->slot() < 0)
            return;
        PartyRecord party = page->readRecord();
        if (!page->mayWrite(party))
            return;
        set(party, value);
        page->writeRecord(party);
    };
    access.touches = [this](qint64 offset, qint64 length) {
        return slot() >= 0 && editor().state.touches(storage::fieldOf(place()), offset, length);
    };
    return access;
}

void PokemonPage::bindRecordFields()
{
    m_binder = new Binder(editor(), this);
    const auto bind = [this](auto *control, RecordGet get, RecordSet set) {
        m_binder->bind(control, recordField(std::move(get), std::move(set)));
    };
    // A combo box of names in the lists' own order, showing the entry of a stored number.
    const auto byName = [](QComboBox *box, int number, int count, QString (*name)(int)) {
        return number < count ? box->findText(name(number), Qt::MatchExactly) : -1;
    };

    PokemonIdentityGroup &id = *m_identity;
    m_binder->bind(id.PokemonDrIDEdit, recordField(&PartyRecord::trainerId, &PartyRecord::setTrainerId));
    m_binder->bind(id.PokemonDrSIDEdit, recordField(&PartyRecord::secretId, &PartyRecord::setSecretId));
    m_binder->bind(id.PokemonDrSexeEdit, recordField(&PartyRecord::otGender, &PartyRecord::setOtGender));
    m_binder->bind(id.PokemonVirus, recordField(&PartyRecord::pokerusOn, &PartyRecord::setPokerusOn));
    // Ticked is the species' first ability.
    bind(
        id.PokemonAbility, [](const PartyRecord &p) { return int(!p.altAbility()); },
        [](PartyRecord &p, int v) { p.setAltAbility(v == 0); });
    SpinEdit *experience = id.PokemonExpEdit;
    bind(
        experience,
        [experience](const PartyRecord &p) { return int(qMin(p.experience(), quint32(experience->maximum()))); },
        [](PartyRecord &p, int v) { p.setExperience(quint32(v)); });
    // Capture: the game it was caught in is not shown, and is kept by the ball's edits.
    m_binder->bind(id.PokemonInfosLvlEdit, recordField(&PartyRecord::metLevel, &PartyRecord::setMetLevel));
    bind(
        id.PokemonInfosLieuEdit, [](const PartyRecord &p) { return qMin<int>(p.metLocation(), kTradeLocation); },
        [](PartyRecord &p, int v) { p.setMetLocation(quint8(v)); });
    QComboBox *balls = id.PokemonInfosBallEdit;
    bind(
        balls,
        [balls](const PartyRecord &p) { return p.ball() >= 1 && p.ball() <= balls->count() ? p.ball() - 1 : -1; },
        [](PartyRecord &p, int v) { p.setBall(v + 1); });

    PokemonStatsGroup &stats = *m_stats;
    m_binder->bind(stats.PokemonHappyEdit, recordField(&PartyRecord::friendship, &PartyRecord::setFriendship));
    m_binder->bind(stats.PokemonOeuf, recordField(&PartyRecord::isEgg, &PartyRecord::setEgg));
    // In the record's order of stats.
    const std::array<SpinEdit *, 6> ivBoxes{stats.PokemonStatsPVsEdit,   stats.PokemonStatsAtkEdit,
                                            stats.PokemonStatsDefEdit,   stats.PokemonStatsVitEdit,
                                            stats.PokemonStatsAtkSpEdit, stats.PokemonStatsDefSpEdit};
    const std::array<SpinEdit *, 6> evBoxes{stats.PokemonEffPVs, stats.PokemonEffAtk,   stats.PokemonEffDef,
                                            stats.PokemonEffVit, stats.PokemonEffAtkSp, stats.PokemonEffDefSp};
    for (std::size_t k = 0; k < ivBoxes.size(); ++k) {
        const auto stat = Stat(k);
        m_binder->bind(ivBoxes[k], recordField(&PartyRecord::iv, &PartyRecord::setIv, stat));
        m_binder->bind(evBoxes[k], recordField(&PartyRecord::ev, &PartyRecord::setEv, stat));
    }
    QComboBox *items = stats.PokemonItemEdit;
    bind(
        items, [=](const PartyRecord &p) { return byName(items, p.heldItem(), vocab::kItemCount, vocab::itemName); },
        [items](PartyRecord &p, int v) { p.setHeldItem(quint16(vocab::itemNumber(items->itemText(v)).value_or(0))); });
    QComboBox *categories = stats.RubansTypeEdit;
    bind(
        stats.RubansLvlEdit,
        [this, categories](const PartyRecord &p) {
            if (categories->currentIndex() < 0)
                return -1;
            const int rank = p.contestRank(Condition(categories->currentIndex()));
            return rank <= kShownRanks ? rank : (m_highRanksAsMaster ? kShownRanks : -1);
        },
        [categories](PartyRecord &p, int v) {
            if (categories->currentIndex() >= 0)
                p.setContestRank(Condition(categories->currentIndex()), v);
        });
    for (int k = 0; k < PartyRecord::kRibbonCount; ++k)
        m_binder->bind(stats.Rubanschk[k], recordField(&PartyRecord::ribbon, &PartyRecord::setRibbon, k));

    PokemonMovesGroup &moves = *m_moves;
    for (int i = 0; i < PartyRecord::kMoveCount; ++i) {
        QComboBox *box = moves.PokemonAtkEdit[i];
        bind(
            box, [=](const PartyRecord &p) { return byName(box, p.move(i), vocab::kMoveCount, vocab::moveName); },
            [box, i](PartyRecord &p, int v) {
                // A new move comes with all the PP its PP Ups allow, stored with it.
                movepp::learn(p, i, vocab::moveNumber(box->itemText(v)).value_or(0));
            });
        m_binder->bind(moves.PokemonPPEdit[i], recordField(&PartyRecord::pp, &PartyRecord::setPp, i));
        // Fewer PP Ups lower the most PP: the PP left follow it down.
        bind(
            moves.PokemonPPsPlus[i], [i](const PartyRecord &p) { return p.ppBonus(i); },
            [i](PartyRecord &p, int v) { movepp::setPpUps(p, i, v); });
    }
    // In the record's order of conditions.
    const std::array<SpinEdit *, 6> conditionBoxes{moves.ConcoursSgFdEdit,  moves.ConcoursBeauteEdit,
                                                   moves.ConcoursGraceEdit, moves.ConcoursIntelEdit,
                                                   moves.ConcoursRobusEdit, moves.ConcoursSensEdit};
    for (std::size_t k = 0; k < conditionBoxes.size(); ++k)
        m_binder->bind(conditionBoxes[k],
                       recordField(&PartyRecord::condition, &PartyRecord::setCondition, Condition(k)));
}

void PokemonPage::connectHandlers()
{
    // A click on the strip is the same choice as in "Position".
    connect(m_strip, &PokemonPartyStrip::slotClicked, this, [this](int index) {
        if (!isPartyShown())
            showSource(0);
        m_identity->PokemonPosEdit->setCurrentIndex(index);
        PokemonPosEditChange(index);
        m_strip->setCurrent(slot());
    });
    connect(PokemonExportBtn, &QPushButton::clicked, this, &PokemonPage::PokemonExportBtnClick);
    connect(PokemonImportBtn, &QPushButton::clicked, this, &PokemonPage::PokemonImportBtnClick);
    // After the binder: what the game derives is shown from the controls as refreshed.
    connect(&editor().state, &GameState::changed, this, &PokemonPage::stateChanged);

    const PokemonIdentityGroup &id = *m_identity;
    connect(id.PokemonPosEdit, &QComboBox::activated, this, &PokemonPage::PokemonPosEditChange);
    connect(id.PokemonNameBtn, &QPushButton::clicked, this, &PokemonPage::PokemonNameBtnClick);
    connect(id.PokemonDrNameBtn, &QPushButton::clicked, this, &PokemonPage::PokemonDrNameBtnClick);
    connect(id.PokemonGenreEdit, &QComboBox::activated, this, &PokemonPage::PokemonGenreEditActivated);
    connect(id.PokemonShiney, &QCheckBox::toggled, this, &PokemonPage::PokemonShineyClick);
    connect(id.PokemonLevelEdit, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonLevelEditChange);
    connect(id.PokemonNatureEdit, &QComboBox::activated, this, &PokemonPage::PokemonNatureEditChange);

    // The egg box and the ribbon boxes store through the binder, connected first.
    const PokemonStatsGroup &stats = *m_stats;
    connect(stats.PokemonSexeEdit, &QComboBox::activated, this, &PokemonPage::PokemonSexeEditChange);
    connect(stats.PokemonOeuf, &QCheckBox::toggled, this, &PokemonPage::PokemonOeufClick);
    connect(stats.RubansTypeEdit, &QComboBox::activated, this, &PokemonPage::RubansTypeEditChange);
    for (int k = 0; k < PartyRecord::kRibbonCount; ++k)
        connect(stats.Rubanschk[k], &QCheckBox::toggled, this, [this, k](bool checked) { RubanschkClick(k, checked); });
}

// ---- Helpers -----------------------------------------------------------------------------

bool PokemonPage::editable() const
{
    return editor().state.isOpen() && m_filling == 0 && slot() >= 0;
}

int PokemonPage::slot() const
{
    return m_identity->PokemonPosEdit->currentIndex();
}

bool PokemonPage::isPartyShown() const
{
    return !PokemonSourceEdit || PokemonSourceEdit->currentIndex() <= 0;
}

storage::Place PokemonPage::place() const
{
    return isPartyShown() ? storage::Place::party(slot())
                          : storage::Place::inBox(PokemonSourceEdit->currentIndex() - 1, slot());
}

void PokemonPage::writeRecord(const PartyRecord &record)
{
    storage::write(editor().state, place(), record);
}

bool PokemonPage::mayWrite(const PartyRecord &record)
{
    // The party's records have always been written as they are; a box record that fails its
    // checksum is one the game shows as a "Bad Egg".
    if (isPartyShown() || !storage::isBad(record))
        return true;
    if (slotactions::mayRewriteBad(editor()))
        return true;
    // The control shows the record's value again once the player's edit has ended.
    QTimer::singleShot(0, this, [this] {
        if (editor().state.isOpen() && slot() >= 0)
            showSlot(slot());
    });
    return false;
}

void PokemonPage::showSource(int source)
{
    showIndex(PokemonSourceEdit, source);
    const int places = source <= 0 ? fields::kPartySlots : fields::kBoxSlots;
    const QSignalBlocker blocker(m_identity->PokemonPosEdit);
    m_identity->PokemonPosEdit->clear();
    for (int n = 1; n <= places; ++n)
        m_identity->PokemonPosEdit->addItem(source <= 0 ? QStringLiteral("PkMn N°%1").arg(n)
                                                        : QStringLiteral("N°%1").arg(n));
    m_shown.remove(m_identity->PokemonPosEdit);
    if (source > 0)
        m_strip->setCurrent(-1);
}

void PokemonPage::showBoxNames()
{
    if (!PokemonSourceEdit || !editor().state.isOpen())
        return;
    editor().guard([&] {
        for (int b = 0; b < fields::kBoxCount; ++b) {
            const QString name = editor().state.text(fields::boxName(b));
            PokemonSourceEdit->setItemText(b + 1,
                                           name.trimmed().isEmpty() ? QStringLiteral("Boîte %1").arg(b + 1) : name);
        }
    });
}

void PokemonPage::showPlace(storage::Place shown)
{
    if (!editor().state.isOpen())
        return;
    showSource(shown.isParty() ? 0 : shown.box + 1);
    showSlot(shown.slot);
}

bool PokemonPage::reveal(qint64 offset, qint64 length)
{
    if (!editor().state.isOpen())
        return false;
    // The record shown now first (an undone edit of this page), then the party, then the boxes.
    if (slot() >= 0 && editor().state.touches(storage::fieldOf(place()), offset, length))
        return true;
    for (int k = 0; k < PokemonPartyStrip::kSlots; ++k) {
        if (editor().state.touches(fields::partySlot(k), offset, length)) {
            showPlace(storage::Place::party(k));
            return true;
        }
    }
    if (!editor().state.touches(Region::PcStorage, offset, length))
        return false;
    for (int b = 0; b < fields::kBoxCount; ++b) {
        for (int k = 0; k < fields::kBoxSlots; ++k) {
            if (editor().state.touches(fields::boxSlot(b, k), offset, length)) {
                showPlace(storage::Place::inBox(b, k));
                return true;
            }
        }
    }
    return false;
}

void PokemonPage::PokemonSourceEditChange(int index)
{
    if (!picked(PokemonSourceEdit, index) || index < 0 || !editor().state.isOpen())
        return;
    showSource(index);
    showSlot(0);
}

PartyRecord PokemonPage::readRecord() const
{
    // A refresh reads the record once for each bound control: it is deciphered again only when
    // its bytes changed.
    const QByteArray stored = editor().state.bytes(storage::fieldOf(place()));
    if (stored != m_decodedFrom) {
        m_decoded = PartyRecord::decode(stored);
        m_decodedFrom = stored;
    }
    return m_decoded;
}

bool PokemonPage::picked(QComboBox *box, int index)
{
    if (m_shown.value(box, -1) == index)
        return false;
    m_shown.insert(box, index);
    return true;
}

void PokemonPage::showIndex(QComboBox *box, int index)
{
    box->setCurrentIndex(index);
    m_shown.insert(box, box->currentIndex());
}

PartyRecord::StatBlock PokemonPage::shownIvs() const
{
    const PokemonStatsGroup &stats = *m_stats;
    return {stats.PokemonStatsPVsEdit->value(),   stats.PokemonStatsAtkEdit->value(),
            stats.PokemonStatsDefEdit->value(),   stats.PokemonStatsVitEdit->value(),
            stats.PokemonStatsAtkSpEdit->value(), stats.PokemonStatsDefSpEdit->value()};
}

int PokemonPage::shownSpecies() const
{
    return m_identity->PokemonGenreEdit->currentIndex();
}

// ---- Load and slot display -----------------------------------------------------------------

void PokemonPage::load()
{
    m_abilityWithEgg = true;
    showBoxNames();
    showSource(0);
    showIndex(m_identity->PokemonPosEdit, 0);
    for (int k = 0; k < PokemonPartyStrip::kSlots; ++k)
        editor().guard([&] { showInStrip(k, PartyRecord::read(editor().state, k)); });
    showSlot(0);
}

void PokemonPage::PkDecrypt(int slotNumber)
{
    // Filling is not an edit: the handlers that setting the controls starts write nothing.
    ++m_filling;
    struct Done
    {
        PokemonPage *page;
        ~Done()
        {
            --page->m_filling;
            page->m_pokemonFill = false;
        }
    } done{this};

    showIndex(m_identity->PokemonPosEdit, slotNumber);
    const PartyRecord party = storage::read(editor().state, place());
    PokemonIdentityGroup &id = *m_identity;
    showNames(party);

    // A species number beyond the tables selects nothing.
    showIndex(id.PokemonGenreEdit, party.national().value_or(-1));
    PokemonGenreEditChange();

    // Each slot shows the Cool rank first.
    showIndex(m_stats->RubansTypeEdit, 0);
    m_highRanksAsMaster = true;
    m_binder->show();

    showTraits(party.personality(), party.otId());
    showDerived(party);
}

void PokemonPage::stateChanged(qint64 offset, qint64 length)
{
    if (!editor().state.isOpen())
        return;
    for (int b = 0; b < fields::kBoxCount; ++b) {
        if (editor().state.touches(fields::boxName(b), offset, length)) {
            showBoxNames();
            break;
        }
    }
    for (int k = 0; k < PokemonPartyStrip::kSlots; ++k) {
        if (editor().state.touches(fields::partySlot(k), offset, length))
            editor().guard([&] { showInStrip(k, PartyRecord::read(editor().state, k)); });
    }
    if (slot() >= 0 && !m_pokemonFill && editor().state.touches(storage::fieldOf(place()), offset, length)) {
        editor().guard([&] {
            const PartyRecord party = readRecord();
            // The species may come from elsewhere (a .pk3 file); the picture is read again only then.
            const int national = party.national().value_or(-1);
            if (shownSpecies() != national) {
                showIndex(m_identity->PokemonGenreEdit, national);
                showPicture(national);
            }
            showTraits(party.personality(), party.otId());
            showNames(party); // an undone name, an imported record
            showDerived(party);
        });
    }
}

void PokemonPage::showInStrip(int slotNumber, const PartyRecord &party)
{
    m_strip->setEntry(slotNumber,
                      slotactions::entryFor(editor(), storage::Place::party(slotNumber), party, m_stripPictures));
    if (slotNumber == slot() && isPartyShown())
        m_strip->setCurrent(slotNumber);
}

void PokemonPage::showDerived(const PartyRecord &party)
{
    if (slot() >= 0 && isPartyShown())
        showInStrip(slot(), party);
    ++m_filling;
    PokemonIdentityGroup &id = *m_identity;
    const int national = party.national().value_or(0);
    if (national <= 0) {
        // No species, no growth rate or base stats to derive anything from.
        id.PokemonLevelEdit->clear();
        for (QLabel *stat : m_stats->PokemonStat)
            stat->clear();
    } else {
        const int level = stats::level(party);
        if (id.PokemonLevelEdit->text() != QString::number(level))
            id.PokemonLevelEdit->setValue(level);
        const PartyRecord::StatBlock values = stats::computeStats(party);
        for (std::size_t k = 0; k < values.size(); ++k)
            m_stats->PokemonStat[k]->setText(QString::number(values[k]));
    }
    const int total = stats::evTotal(party.evs());
    m_stats->PokemonEffTotal->setText(QStringLiteral("%1 / %2").arg(total).arg(stats::kMaxEvTotal));
    // Beyond the game's limit: said in red, since the game would never give these.
    m_stats->PokemonEffTotal->setStyleSheet(total > stats::kMaxEvTotal ? QStringLiteral("color: #c00000;") : QString());
    showAbilities(party);
    showPpLimits(party);
    showFriendshipOrHatch(party);
    showOrigin(party);
    --m_filling;
    ForceCachee();
    BaTaille();
}

void PokemonPage::showAbilities(const PartyRecord &party)
{
    QLabel *names = m_identity->PokemonAbilityName;
    const int national = party.national().value_or(0);
    const int first = vocab::speciesAbility(national, false);
    const int second = vocab::speciesAbility(national, true);
    // A species with one ability (or the same one twice) offers no choice: the box shows the
    // stored bit, which nothing changes. An egg and an empty place are shown as they always were.
    m_singleAbility = national > 0 && !party.isEgg() && first == second;
    if (national <= 0) {
        names->clear();
        names->setToolTip(QString());
    } else if (party.isEgg()) {
        names->setText(vocab::abilityName(vocab::speciesAbility(national, party.altAbility())).toHtmlEscaped());
        names->setToolTip(QString());
    } else if (m_singleAbility) {
        names->setText(QStringLiteral("<b>%1</b>").arg(vocab::abilityName(first).toHtmlEscaped()));
        names->setToolTip(QStringLiteral("Cette espèce n'a qu'une capacité\u00A0: %1.").arg(vocab::abilityName(first)));
    } else {
        // In the species' order, which is the box's: ticked, the first.
        const auto line = [](int ability, bool held) {
            const QString name = vocab::abilityName(ability).toHtmlEscaped();
            return held ? QStringLiteral("<b>\u25B8&nbsp;%1</b>").arg(name) : name;
        };
        names->setText(line(first, !party.altAbility()) + QStringLiteral("<br>") + line(second, party.altAbility()));
        names->setToolTip(QStringLiteral("Capacités de l'espèce\u00A0: %1 (case cochée) ou %2 (case décochée). "
                                         "Celle de ce Pokémon est en gras.")
                              .arg(vocab::abilityName(first), vocab::abilityName(second)));
    }
    showAbilityEnabled();
}

void PokemonPage::showAbilityEnabled()
{
    m_identity->PokemonAbility->setEnabled(m_abilityWithEgg && !m_singleAbility);
}

void PokemonPage::showFriendshipOrHatch(const PartyRecord &party)
{
    PokemonStatsGroup &stats = *m_stats;
    const bool egg = party.isEgg();
    stats.PokemonHappyCaption->setText(egg ? QStringLiteral("Éclosion dans") : QStringLiteral("Bonheur\u00A0:"));
    // French counts 0 and 1 in the singular.
    stats.PokemonHatchCycles->setText(
        egg ? (party.friendship() <= 1 ? QStringLiteral("cycle") : QStringLiteral("cycles")) : QString());
    stats.PokemonHatchCycles->setVisible(egg);
    stats.PokemonItemCaption->setText(egg ? QStringLiteral("Objet\u00A0:") : QStringLiteral("Objet tenu\u00A0:"));
    stats.PokemonHappyEdit->setToolTip(
        egg ? QStringLiteral("Nombre de cycles avant l'éclosion de l'œuf (256 pas chacun).") : QString());
}

void PokemonPage::showNames(const PartyRecord &party)
{
    // A record of a Japanese game has its names in the Japanese set, whatever the game that holds it.
    auto showName = [](QLineEdit *edit, const QByteArray &stored, gametext::Charset charset) {
        QString text = gametext::decode(stored, charset);
        if (!text.isEmpty() && text.at(0).isSpace())
            text.clear();
        if (edit->text() != text)
            edit->setText(text);
    };
    showName(m_identity->PokemonName, party.nickname(), party.nicknameCharset());
    showName(m_identity->PokemonDrName, party.otName(), party.otNameCharset());
}

void PokemonPage::showOrigin(const PartyRecord &party)
{
    QLabel *origin = m_identity->PokemonOriginLabel;
    if (storage::isEmpty(party)) {
        origin->clear();
        return;
    }
    const QString game = vocab::originGameName(party.metGame());
    // An egg's language is a stand-in (Japanese, for every egg) that the game replaces when it
    // hatches: only its game is told.
    origin->setText(party.isEgg() ? game
                                  : QStringLiteral("%1 \u00B7 %2").arg(vocab::languageName(party.language()), game));
}

void PokemonPage::showPpLimits(const PartyRecord &party)
{
    PokemonMovesGroup &moves = *m_moves;
    for (int i = 0; i < PartyRecord::kMoveCount; ++i) {
        const int pp = party.pp(i);
        const std::optional<int> most = movepp::maxPp(party.move(i), party.ppBonus(i));
        // A move beyond the game's table has no known limit; PP stored beyond the limit are
        // still shown as they are, and can only be lowered.
        const int top = most ? qMax(*most, pp) : 255;
        SpinEdit *box = moves.PokemonPPEdit[i];
        if (box->maximum() != top) {
            {
                // A narrower range would limit the shown value: nothing may store that.
                const QSignalBlocker blocker(box);
                box->setMaximum(top);
            }
            m_binder->show(box);
        }
        moves.PokemonPPMax[i]->setText(most ? QStringLiteral("PP\u00A0: %1/%2").arg(pp).arg(*most)
                                            : QStringLiteral("PP\u00A0: %1").arg(pp));
    }
}

void PokemonPage::showTraits(quint32 pid, quint32 otId)
{
    ++m_filling;
    showIndex(m_identity->PokemonNatureEdit, personality::nature(pid));
    const int species = shownSpecies();
    showIndex(m_stats->PokemonSexeEdit, personality::isFemale(pid, vocab::genderThreshold(species)) ? 1 : 0);
    m_identity->PokemonShiney->setChecked(species != 0 && personality::isShiny(pid, otId));
    --m_filling;
}

void PokemonPage::showPicture(int national)
{
    QLabel *picture = m_identity->PokemonGenreImg;
    if (national < 0) {
        picture->clear();
        return;
    }
    const pictures::Loaded loaded = pictures::load(editor().data.speciesPicture(national));
    if (!loaded.error.isEmpty())
        editor().showError(loaded.error);
    // A species without a picture shows none rather than the previous species' picture.
    if (loaded.image.isNull())
        picture->clear();
    else
        picture->setPixmap(QPixmap::fromImage(loaded.image));
}

void PokemonPage::ForceCachee()
{
    m_moves->ForceCacheeEdit->setText(derived::hiddenPowerText(shownIvs()));
}

void PokemonPage::BaTaille()
{
    const int species = shownSpecies();
    if (species != derived::kSeedot && species != derived::kBarboach) {
        m_moves->PkMnSizeEdit->setText(derived::unknownSizeText());
        return;
    }
    if (!editor().state.isOpen() || slot() < 0)
        return;
    m_moves->PkMnSizeEdit->setText(derived::sizeLabel(species, shownIvs(), readRecord().personality()));
}

void PokemonPage::enableAbilityWithEgg(bool egg)
{
    m_abilityWithEgg = egg;
    showAbilityEnabled();
}

bool PokemonPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_identity->AideText && event->type() == QEvent::MouseButtonRelease) {
        Q_EMIT assistantRequested();
        return true;
    }
    if (watched == m_identity->PokemonGenreImg && event->type() == QEvent::MouseButtonDblClick) {
        const int species = shownSpecies();
        if ((species == kUnownNational || species == kSpindaNational) && editor().state.isOpen() && slot() >= 0) {
            editor().guard([&] { Q_EMIT previewRequested(species, readRecord().personality()); });
        }
        return true;
    }
    return Page::eventFilter(watched, event);
}

// ---- Handlers ----------------------------------------------------------------------------

void PokemonPage::PokemonPosEditChange(int index)
{
    if (!picked(m_identity->PokemonPosEdit, index) || index < 0)
        return;
    showSlot(index);
}

void PokemonPage::showSlot(int index)
{
    m_strip->setCurrent(isPartyShown() ? index : -1);
    m_pokemonFill = true;
    editor().guard([&] { PkDecrypt(index); });
    m_pokemonFill = false;
}

void PokemonPage::PokemonGenreEditActivated(int index)
{
    if (picked(m_identity->PokemonGenreEdit, index))
        PokemonGenreEditChange();
}

void PokemonPage::PokemonGenreEditChange()
{
    const int national = shownSpecies();
    showPicture(national);
    if (!editable() || m_pokemonFill || national < 0)
        return;
    editor().guard([&] {
        // The new species and the personality value drawn for it are written together.
        PartyRecord party = readRecord();
        if (!mayWrite(party))
            return;
        const bool wasEmpty = storage::isEmpty(party);
        party.setNational(national);
        if (national == kUnownNational) {
            // One of the 28 forms, picked from a list; Cancel keeps the first form, "A".
            QStringList items;
            for (const QChar form : personality::unownLetters())
                items.append(QString(form));
            const int chosen = editor().dialogs->chooseItem(
                QStringLiteral("Forme du Zarbi"), QStringLiteral("Choisissez la forme du Zarbi\u00A0:"), items, 0);
            m_unownLetter = chosen >= 0 && chosen < items.size() ? items.at(chosen) : QStringLiteral("A");
        }
        personalitySearch(party, true);
        // A Pokémon given to an empty party slot joins the party: it closes up and counts it.
        if (!wasEmpty || !isPartyShown()) {
            writeRecord(party);
            return;
        }
        const int landed = storage::put(editor().state, place(), party).slot;
        if (landed >= 0 && landed != slot())
            QTimer::singleShot(0, this, [this, landed] { showSlot(landed); });
    });
}

void PokemonPage::PokemonLevelEditChange(const QString &text)
{
    if (text.isEmpty() || !editable())
        return;
    const int level = m_identity->PokemonLevelEdit->value();
    editor().guard([&] {
        PartyRecord party = readRecord();
        const int national = party.national().value_or(0);
        // The level it already has keeps its experience; a new one starts at its smallest.
        if (national <= 0 || stats::level(party) == level)
            return;
        if (!mayWrite(party))
            return;
        party.setExperience(stats::experienceForLevel(vocab::growthRate(national), level));
        writeRecord(party);
    });
}

void PokemonPage::PokemonOeufClick(bool checked)
{
    // The binder stored the egg bit first: the ability box follows it once it is stored.
    bool stored = false;
    if (editable())
        editor().guard([&] { stored = readRecord().isEgg() == checked; });
    if (stored)
        enableAbilityWithEgg(checked);
}

void PokemonPage::RubanschkClick(int ribbon, bool checked)
{
    // The binder stored the ribbon first: a special one that was stored may get its description.
    bool stored = false;
    if (checked && ribbon >= kEarnedRibbons && editable())
        editor().guard([&] { stored = readRecord().ribbon(ribbon); });
    if (stored)
        Q_EMIT specialRibbonTicked(ribbon - kEarnedRibbons);
}

void PokemonPage::RubansTypeEditChange(int index)
{
    if (!picked(m_stats->RubansTypeEdit, index) || !editor().state.isOpen() || slot() < 0 || index < 0)
        return;
    m_highRanksAsMaster = false;
    editor().guard([&] { m_binder->show(m_stats->RubansLvlEdit); });
}

// ---- Personality -------------------------------------------------------------------------

void PokemonPage::PokemonNatureEditChange(int index)
{
    if (picked(m_identity->PokemonNatureEdit, index))
        traitChanged();
}

void PokemonPage::PokemonSexeEditChange(int index)
{
    if (picked(m_stats->PokemonSexeEdit, index))
        traitChanged();
}

void PokemonPage::PokemonShineyClick(bool checked)
{
    Q_UNUSED(checked);
    traitChanged();
}

void PokemonPage::traitChanged()
{
    if (!editable())
        return;
    editor().guard([&] {
        PartyRecord party = readRecord();
        if (mayWrite(party) && personalitySearch(party, false))
            writeRecord(party);
    });
}

bool PokemonPage::personalitySearch(PartyRecord &party, bool fromSpecies)
{
    const quint32 otId = party.otId();
    const quint32 pid = party.personality();

    personality::Request request;
    request.otId = otId;
    request.nature = m_identity->PokemonNatureEdit->currentIndex();
    request.species = shownSpecies();
    request.threshold = vocab::genderThreshold(request.species);
    request.female = m_stats->PokemonSexeEdit->currentIndex() == 1;
    request.shiny = m_identity->PokemonShiney->isChecked();
    // An Unown whose letter was never asked for keeps the letter it has.
    request.letter = m_unownLetter.isEmpty() ? personality::unownLetter(pid) : m_unownLetter.at(0);

    const std::optional<quint32> found = personality::search(request, personality::clockSeededSource());
    if (!found) {
        // Nothing fits: the record keeps its value and the page shows what it holds.
        showTraits(pid, otId);
        if (!fromSpecies)
            editor().dialogs->message(Dialogs::Kind::Information,
                                      QStringLiteral("Aucune valeur de personnalité ne réunit ces caractéristiques "
                                                     "pour ce Pokémon.\r\nIl n'a pas été modifié."));
        return false;
    }
    party.setPersonality(*found);
    return true;
}

// ---- Names ---------------------------------------------------------------------------------

void PokemonPage::nameButton(QLineEdit *edit, const QString &title, const QString &prompt, int length,
                             gametext::Charset (PartyRecord::*charsetOf)() const,
                             void (PartyRecord::*store)(const QByteArray &))
{
    if (!editor().state.isOpen() || slot() < 0)
        return;
    // A record of a Japanese game keeps its names in the Japanese set, five characters at most,
    // as that game would write them: a Western byte for each character would turn them into
    // other kana.
    gametext::Charset charset = gametext::Charset::Western;
    if (!editor().guard([&] { charset = (readRecord().*charsetOf)(); }))
        return;
    const int limit = gametext::nameLimit(length, charset);
    const QString current = edit->text();
    const QString answer = editor().dialogs->getText(title, prompt, current);
    if (answer.isEmpty() || answer == current)
        return;
    const QString name = editor().checkedName(answer, limit, charset);
    if (name.isEmpty())
        return;
    editor().guard([&] {
        PartyRecord party = readRecord();
        if (!mayWrite(party))
            return;
        (party.*store)(gametext::encode(name, length, charset));
        writeRecord(party);
        edit->setText(name);
    });
}

void PokemonPage::PokemonNameBtnClick()
{
    nameButton(m_identity->PokemonName, QStringLiteral("Surnom du Pokémon"),
               QStringLiteral("Quel surnom voulez-vous donner à ce Pokémon\u00A0?"), PartyRecord::kNicknameLength,
               &PartyRecord::nicknameCharset, &PartyRecord::setNickname);
}

void PokemonPage::PokemonDrNameBtnClick()
{
    nameButton(m_identity->PokemonDrName, QStringLiteral("Nom du dresseur d'origine"),
               QStringLiteral("Quel nom voulez-vous donner au dresseur d'origine de ce Pokémon\u00A0?"),
               PartyRecord::kOtNameLength, &PartyRecord::otNameCharset, &PartyRecord::setOtName);
}

// ---- .pk3 files ---------------------------------------------------------------------------

void PokemonPage::PokemonExportBtnClick()
{
    if (!editor().state.isOpen() || slot() < 0)
        return;
    slotactions::exportFile(editor(), place());
}

void PokemonPage::PokemonImportBtnClick()
{
    if (!editor().state.isOpen() || slot() < 0)
        return;
    if (const std::optional<storage::Place> landed =
            slotactions::importFile(editor(), place(), PokemonImportBtn->objectName()))
        showSlot(landed->slot);
}

} // namespace orvelink

#include "ui/pages/PokemonPage.h"

#include "core/data/Vocabulary.h"
#include "core/pokemon/HiddenPower.h"
#include "core/pokemon/Personality.h"
#include "core/pokemon/Pk3.h"
#include "core/pokemon/Stats.h"
#include "core/state/GameText.h"
#include "core/state/Pictures.h"
#include "ui/pages/pokemon/PokemonIdentityGroup.h"
#include "ui/pages/pokemon/PokemonMovesGroup.h"
#include "ui/pages/pokemon/PokemonPartyStrip.h"
#include "ui/pages/pokemon/PokemonStatsGroup.h"
#include "ui/widgets/Editor.h"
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
#include <QVBoxLayout>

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
    connectHandlers();
}

void PokemonPage::connectHandlers()
{
    // A click on the strip is the same choice as in "Position".
    connect(m_strip, &PokemonPartyStrip::slotClicked, this, [this](int index) {
        m_identity->PokemonPosEdit->setCurrentIndex(index);
        PokemonPosEditChange(index);
        m_strip->setCurrent(slot());
    });
    connect(PokemonExportBtn, &QPushButton::clicked, this, &PokemonPage::PokemonExportBtnClick);
    connect(PokemonImportBtn, &QPushButton::clicked, this, &PokemonPage::PokemonImportBtnClick);

    const PokemonIdentityGroup &id = *m_identity;
    connect(id.PokemonPosEdit, &QComboBox::activated, this, &PokemonPage::PokemonPosEditChange);
    connect(id.PokemonNameBtn, &QPushButton::clicked, this, &PokemonPage::PokemonNameBtnClick);
    connect(id.PokemonDrNameBtn, &QPushButton::clicked, this, &PokemonPage::PokemonDrNameBtnClick);
    connect(id.PokemonDrIDEdit, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonDrIDEditChange);
    connect(id.PokemonDrSIDEdit, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonDrSIDEditChange);
    connect(id.PokemonDrSexeEdit, &QComboBox::activated, this, &PokemonPage::PokemonDrSexeEditChange);
    connect(id.PokemonGenreEdit, &QComboBox::activated, this, &PokemonPage::PokemonGenreEditActivated);
    connect(id.PokemonShiney, &QCheckBox::toggled, this, &PokemonPage::PokemonShineyClick);
    connect(id.PokemonVirus, &QCheckBox::toggled, this, &PokemonPage::PokemonVirusClick);
    connect(id.PokemonAbility, &QCheckBox::toggled, this, &PokemonPage::PokemonAbilityClick);
    connect(id.PokemonExpEdit, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonExpEditChange);
    connect(id.PokemonLevelEdit, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonLevelEditChange);
    connect(id.PokemonNatureEdit, &QComboBox::activated, this, &PokemonPage::PokemonNatureEditChange);
    connect(id.PokemonInfosLvlEdit, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonInfosLvlEditChange);
    connect(id.PokemonInfosLieuEdit, &QComboBox::activated, this, &PokemonPage::PokemonInfosLieuEditChange);
    connect(id.PokemonInfosBallEdit, &QComboBox::activated, this, &PokemonPage::PokemonInfosBallEditChange);

    const PokemonStatsGroup &stats = *m_stats;
    connect(stats.PokemonHappyEdit, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonHappyEditChange);
    connect(stats.PokemonSexeEdit, &QComboBox::activated, this, &PokemonPage::PokemonSexeEditChange);
    connect(stats.PokemonOeuf, &QCheckBox::toggled, this, &PokemonPage::PokemonOeufClick);
    connect(stats.PokemonItemEdit, &QComboBox::activated, this, &PokemonPage::PokemonItemEditChange);
    connect(stats.RubansTypeEdit, &QComboBox::activated, this, &PokemonPage::RubansTypeEditChange);
    connect(stats.RubansLvlEdit, &QComboBox::activated, this, &PokemonPage::RubansLvlEditChange);
    connect(stats.PokemonStatsPVsEdit, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonStatsPVsEditChange);
    connect(stats.PokemonStatsAtkEdit, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonStatsAtkEditChange);
    connect(stats.PokemonStatsDefEdit, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonStatsDefEditChange);
    connect(stats.PokemonStatsVitEdit, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonStatsVitEditChange);
    connect(stats.PokemonStatsAtkSpEdit, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonStatsAtkSpEditChange);
    connect(stats.PokemonStatsDefSpEdit, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonStatsDefSpEditChange);
    connect(stats.PokemonEffPVs, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonEffPVsChange);
    connect(stats.PokemonEffAtk, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonEffAtkChange);
    connect(stats.PokemonEffDef, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonEffDefChange);
    connect(stats.PokemonEffVit, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonEffVitChange);
    connect(stats.PokemonEffAtkSp, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonEffAtkSpChange);
    connect(stats.PokemonEffDefSp, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonEffDefSpChange);
    for (int k = 0; k < PartyRecord::kRibbonCount; ++k)
        connect(stats.Rubanschk[k], &QCheckBox::toggled, this, [this, k](bool checked) { RubanschkClick(k, checked); });

    const PokemonMovesGroup &moves = *m_moves;
    for (int i = 0; i < PartyRecord::kMoveCount; ++i) {
        connect(moves.PokemonAtkEdit[i], &QComboBox::activated, this,
                [this, i](int index) { PokemonAtkChange(i, index); });
        connect(moves.PokemonPPEdit[i], &SpinEdit::shownTextChanged, this,
                [this, i](const QString &text) { PokemonPPChange(i, text); });
        connect(moves.PokemonPPsPlus[i], &QComboBox::activated, this,
                [this, i](int index) { PokemonPPsPlusChange(i, index); });
    }
    connect(moves.ConcoursSgFdEdit, &SpinEdit::shownTextChanged, this, &PokemonPage::ConcoursSgFdEditChange);
    connect(moves.ConcoursBeauteEdit, &SpinEdit::shownTextChanged, this, &PokemonPage::ConcoursBeauteEditChange);
    connect(moves.ConcoursGraceEdit, &SpinEdit::shownTextChanged, this, &PokemonPage::ConcoursGraceEditChange);
    connect(moves.ConcoursIntelEdit, &SpinEdit::shownTextChanged, this, &PokemonPage::ConcoursIntelEditChange);
    connect(moves.ConcoursRobusEdit, &SpinEdit::shownTextChanged, this, &PokemonPage::ConcoursRobusEditChange);
    connect(moves.ConcoursSensEdit, &SpinEdit::shownTextChanged, this, &PokemonPage::ConcoursSensEditChange);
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

PartyRecord PokemonPage::readRecord() const
{
    return PartyRecord::read(editor().state, slot());
}

void PokemonPage::editRecord(const Change &change)
{
    PartyRecord party = readRecord();
    change(party);
    party.write(editor().state, slot());
    showDerived(party);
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

int PokemonPage::spinValue(const SpinEdit *spin, const QString &text)
{
    bool ok = false;
    const qlonglong typed = text.toLongLong(&ok);
    return ok ? int(qBound(qlonglong(spin->minimum()), typed, qlonglong(spin->maximum()))) : 0;
}

bool PokemonPage::writeField(SpinEdit *spin, const QString &text, const FieldChange &change)
{
    if (text.isEmpty() || !editable())
        return false;
    const int value = spinValue(spin, text);
    return editor().guard([&] { editRecord([&](PartyRecord &party) { change(party, value); }); });
}

void PokemonPage::writeIv(SpinEdit *spin, const QString &text, Stat stat)
{
    if (writeField(spin, text, [stat](PartyRecord &party, int value) { party.setIv(stat, value); }))
        editor().guard([&] {
            ForceCachee();
            BaTaille();
        });
}

void PokemonPage::writeChoice(QComboBox *box, int index, const Change &change)
{
    if (!picked(box, index) || !editable() || index < 0)
        return;
    editor().guard([&] { editRecord(change); });
}

derived::Ivs PokemonPage::shownIvs() const
{
    const PokemonStatsGroup &stats = *m_stats;
    derived::Ivs ivs;
    ivs.hp = stats.PokemonStatsPVsEdit->value();
    ivs.attack = stats.PokemonStatsAtkEdit->value();
    ivs.defense = stats.PokemonStatsDefEdit->value();
    ivs.speed = stats.PokemonStatsVitEdit->value();
    ivs.spAttack = stats.PokemonStatsAtkSpEdit->value();
    ivs.spDefense = stats.PokemonStatsDefSpEdit->value();
    return ivs;
}

int PokemonPage::shownSpecies() const
{
    return m_identity->PokemonGenreEdit->currentIndex();
}

// ---- Load and slot display -----------------------------------------------------------------

void PokemonPage::load()
{
    showIndex(m_identity->PokemonPosEdit, 0);
    fillStrip();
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

    const PartyRecord party = PartyRecord::read(editor().state, slotNumber);
    PokemonIdentityGroup &id = *m_identity;
    PokemonStatsGroup &stats = *m_stats;
    PokemonMovesGroup &moves = *m_moves;

    auto showName = [](QLineEdit *edit, const QByteArray &stored) {
        const QString text = gametext::decode(stored);
        edit->setText(text.isEmpty() || text.at(0) == QLatin1Char(' ') ? QString() : text);
    };
    showName(id.PokemonName, party.nickname());
    showName(id.PokemonDrName, party.otName());
    id.PokemonDrIDEdit->setValue(party.trainerId());
    id.PokemonDrSIDEdit->setValue(party.secretId());

    auto showByName = [&](QComboBox *box, const QString &name) {
        showIndex(box, name.isEmpty() ? -1 : box->findText(name, Qt::MatchExactly));
    };

    // Species and held item. A number beyond the tables selects nothing.
    const int item = party.heldItem();
    showByName(stats.PokemonItemEdit, item < vocab::kItemCount ? vocab::itemName(item) : QString());
    const std::optional<int> national = vocab::internalToNational(party.species());
    showIndex(id.PokemonGenreEdit, national ? *national : -1);
    PokemonGenreEditChange();

    id.PokemonExpEdit->setValue(int(qMin<quint32>(party.experience(), quint32(id.PokemonExpEdit->maximum()))));
    stats.PokemonHappyEdit->setValue(party.friendship());
    for (int i = 0; i < PartyRecord::kMoveCount; ++i)
        showIndex(moves.PokemonPPsPlus[i], party.ppBonus(i));

    for (int i = 0; i < PartyRecord::kMoveCount; ++i) {
        const int move = party.move(i);
        showByName(moves.PokemonAtkEdit[i], move < vocab::kMoveCount ? vocab::moveName(move) : QString());
    }
    for (int i = 0; i < PartyRecord::kMoveCount; ++i)
        moves.PokemonPPEdit[i]->setValue(party.pp(i));

    stats.PokemonEffPVs->setValue(party.ev(Stat::Hp));
    stats.PokemonEffAtk->setValue(party.ev(Stat::Attack));
    stats.PokemonEffDef->setValue(party.ev(Stat::Defense));
    stats.PokemonEffVit->setValue(party.ev(Stat::Speed));
    stats.PokemonEffAtkSp->setValue(party.ev(Stat::SpAttack));
    stats.PokemonEffDefSp->setValue(party.ev(Stat::SpDefense));
    moves.ConcoursSgFdEdit->setValue(party.condition(Condition::Cool));
    moves.ConcoursBeauteEdit->setValue(party.condition(Condition::Beauty));
    moves.ConcoursGraceEdit->setValue(party.condition(Condition::Cute));
    moves.ConcoursIntelEdit->setValue(party.condition(Condition::Smart));
    moves.ConcoursRobusEdit->setValue(party.condition(Condition::Tough));
    moves.ConcoursSensEdit->setValue(party.condition(Condition::Sheen));

    // Capture: the game it was caught in is not shown, and is kept by the ball's edits.
    id.PokemonInfosLvlEdit->setValue(party.metLevel());
    showIndex(id.PokemonInfosLieuEdit, qMin<int>(party.metLocation(), kTradeLocation));
    const int ball = party.ball();
    showIndex(id.PokemonInfosBallEdit, ball >= 1 && ball <= id.PokemonInfosBallEdit->count() ? ball - 1 : -1);
    showIndex(id.PokemonDrSexeEdit, party.otGender());
    id.PokemonVirus->setChecked(party.pokerusOn());

    id.PokemonAbility->setChecked(!party.altAbility());
    stats.PokemonOeuf->setChecked(party.isEgg());
    stats.PokemonStatsPVsEdit->setValue(party.iv(Stat::Hp));
    stats.PokemonStatsAtkEdit->setValue(party.iv(Stat::Attack));
    stats.PokemonStatsDefEdit->setValue(party.iv(Stat::Defense));
    stats.PokemonStatsVitEdit->setValue(party.iv(Stat::Speed));
    stats.PokemonStatsAtkSpEdit->setValue(party.iv(Stat::SpAttack));
    stats.PokemonStatsDefSpEdit->setValue(party.iv(Stat::SpDefense));

    showIndex(stats.RubansTypeEdit, 0);
    showIndex(stats.RubansLvlEdit, qMin(party.contestRank(Condition::Cool), kShownRanks));
    for (int k = 0; k < PartyRecord::kRibbonCount; ++k)
        stats.Rubanschk[k]->setChecked(party.ribbon(k));

    showTraits(party.personality(), party.otId());
    showDerived(party);
}

void PokemonPage::fillStrip()
{
    for (int k = 0; k < PokemonPartyStrip::kSlots; ++k)
        showInStrip(k, PartyRecord::read(editor().state, k));
}

void PokemonPage::showInStrip(int slotNumber, const PartyRecord &party)
{
    PokemonPartyStrip::Entry entry;
    const int national = vocab::internalToNational(party.species()).value_or(0);
    // The game's own test of an empty slot is a species of 0.
    entry.empty = party.species() == 0;
    entry.egg = party.isEgg();
    entry.name = gametext::decode(party.nickname()).trimmed();
    if (national > 0) {
        entry.level = stats::levelForExperience(vocab::growthRate(national), party.experience());
        auto cached = m_stripPictures.constFind(national);
        if (cached == m_stripPictures.constEnd()) {
            const QImage image = pictures::load(editor().data.speciesPicture(national)).image;
            cached = m_stripPictures.insert(national, image.isNull() ? QPixmap() : QPixmap::fromImage(image));
        }
        entry.picture = *cached;
    }
    m_strip->setEntry(slotNumber, entry);
    if (slotNumber == slot())
        m_strip->setCurrent(slotNumber);
}

void PokemonPage::showDerived(const PartyRecord &party)
{
    if (slot() >= 0)
        showInStrip(slot(), party);
    ++m_filling;
    PokemonIdentityGroup &id = *m_identity;
    const int national = vocab::internalToNational(party.species()).value_or(0);
    if (national <= 0) {
        // No species, no growth rate or base stats to derive anything from.
        id.PokemonLevelEdit->clear();
        id.PokemonAbilityName->clear();
        for (QLabel *stat : m_stats->PokemonStat)
            stat->clear();
    } else {
        const int level = stats::levelForExperience(vocab::growthRate(national), party.experience());
        if (id.PokemonLevelEdit->text() != QString::number(level))
            id.PokemonLevelEdit->setValue(level);
        id.PokemonAbilityName->setText(vocab::abilityName(vocab::speciesAbility(national, party.altAbility())));
        stats::StatBlock ivs{}, evs{};
        for (int k = 0; k < 6; ++k) {
            ivs[k] = party.iv(Stat(k));
            evs[k] = party.ev(Stat(k));
        }
        const stats::StatBlock values =
            stats::computeStats(national, level, ivs, evs, personality::nature(party.personality()));
        for (int k = 0; k < 6; ++k)
            m_stats->PokemonStat[k]->setText(QString::number(values[k]));
    }
    stats::StatBlock evs{};
    for (int k = 0; k < 6; ++k)
        evs[k] = party.ev(Stat(k));
    const int total = stats::evTotal(evs);
    m_stats->PokemonEffTotal->setText(QStringLiteral("%1 / %2").arg(total).arg(stats::kMaxEvTotal));
    // Beyond the game's limit: said in red, since the game would never give these.
    m_stats->PokemonEffTotal->setStyleSheet(total > stats::kMaxEvTotal ? QStringLiteral("color: #c00000;") : QString());
    --m_filling;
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

void PokemonPage::IsAnEgg(bool egg)
{
    m_identity->PokemonAbility->setEnabled(egg);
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

// ---- Identity, trainer and capture -------------------------------------------------------

void PokemonPage::PokemonPosEditChange(int index)
{
    if (!picked(m_identity->PokemonPosEdit, index) || index < 0)
        return;
    showSlot(index);
}

void PokemonPage::showSlot(int index)
{
    m_strip->setCurrent(index);
    m_pokemonFill = true;
    editor().guard([&] {
        PkDecrypt(index);
        ForceCachee();
        BaTaille();
    });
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
        party.setSpecies(quint16(vocab::nationalToInternal(national)));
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
        party.write(editor().state, slot());
        showDerived(party);
        BaTaille();
    });
}

void PokemonPage::PokemonExpEditChange(const QString &text)
{
    writeField(m_identity->PokemonExpEdit, text,
               [](PartyRecord &party, int value) { party.setExperience(quint32(value)); });
}

void PokemonPage::PokemonLevelEditChange(const QString &text)
{
    if (text.isEmpty() || !editable())
        return;
    const int level = spinValue(m_identity->PokemonLevelEdit, text);
    editor().guard([&] {
        PartyRecord party = readRecord();
        const int national = vocab::internalToNational(party.species()).value_or(0);
        if (national <= 0)
            return;
        const vocab::GrowthRate rate = vocab::growthRate(national);
        // The level it already has keeps its experience; a new one starts at its smallest.
        if (stats::levelForExperience(rate, party.experience()) == level)
            return;
        party.setExperience(stats::experienceForLevel(rate, level));
        party.write(editor().state, slot());
        ++m_filling;
        m_identity->PokemonExpEdit->setValue(int(party.experience()));
        --m_filling;
        showDerived(party);
    });
}

void PokemonPage::PokemonDrIDEditChange(const QString &text)
{
    writeField(m_identity->PokemonDrIDEdit, text,
               [](PartyRecord &party, int value) { party.setTrainerId(quint16(value)); });
}

void PokemonPage::PokemonDrSIDEditChange(const QString &text)
{
    writeField(m_identity->PokemonDrSIDEdit, text,
               [](PartyRecord &party, int value) { party.setSecretId(quint16(value)); });
}

void PokemonPage::PokemonDrSexeEditChange(int index)
{
    writeChoice(m_identity->PokemonDrSexeEdit, index, [index](PartyRecord &party) { party.setOtGender(index); });
}

void PokemonPage::PokemonInfosLvlEditChange(const QString &text)
{
    writeField(m_identity->PokemonInfosLvlEdit, text, [](PartyRecord &party, int value) { party.setMetLevel(value); });
}

void PokemonPage::PokemonInfosLieuEditChange(int index)
{
    writeChoice(m_identity->PokemonInfosLieuEdit, index,
                [index](PartyRecord &party) { party.setMetLocation(quint8(index)); });
}

void PokemonPage::PokemonInfosBallEditChange(int index)
{
    writeChoice(m_identity->PokemonInfosBallEdit, index, [index](PartyRecord &party) { party.setBall(index + 1); });
}

void PokemonPage::PokemonVirusClick(bool checked)
{
    if (!editable())
        return;
    editor().guard([&] { editRecord([checked](PartyRecord &party) { party.setPokerusOn(checked); }); });
}

void PokemonPage::PokemonHappyEditChange(const QString &text)
{
    writeField(m_stats->PokemonHappyEdit, text,
               [](PartyRecord &party, int value) { party.setFriendship(quint8(value)); });
}

void PokemonPage::PokemonAbilityClick(bool checked)
{
    // Ticked is the species' first ability.
    if (!editable())
        return;
    editor().guard([&] { editRecord([checked](PartyRecord &party) { party.setAltAbility(!checked); }); });
}

void PokemonPage::PokemonOeufClick(bool checked)
{
    if (!editable())
        return;
    if (editor().guard([&] { editRecord([checked](PartyRecord &party) { party.setEgg(checked); }); }))
        IsAnEgg(checked);
}

void PokemonPage::PokemonItemEditChange(int index)
{
    QComboBox *box = m_stats->PokemonItemEdit;
    const int item = vocab::itemNumber(box->itemText(index)).value_or(0);
    writeChoice(box, index, [item](PartyRecord &party) { party.setHeldItem(quint16(item)); });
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
        if (personalitySearch(party, false)) {
            party.write(editor().state, slot());
            showDerived(party);
        }
        BaTaille();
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

// ---- Moves, stats, effort, contest and ribbons ---------------------------------------------

void PokemonPage::PokemonAtkChange(int move, int index)
{
    QComboBox *box = m_moves->PokemonAtkEdit[move];
    const int number = vocab::moveNumber(box->itemText(index)).value_or(0);
    writeChoice(box, index, [move, number](PartyRecord &party) { party.setMove(move, quint16(number)); });
}

void PokemonPage::PokemonPPChange(int move, const QString &text)
{
    writeField(m_moves->PokemonPPEdit[move], text,
               [move](PartyRecord &party, int value) { party.setPp(move, quint8(value)); });
}

void PokemonPage::PokemonPPsPlusChange(int move, int index)
{
    writeChoice(m_moves->PokemonPPsPlus[move], index,
                [move, index](PartyRecord &party) { party.setPpBonus(move, index); });
}

void PokemonPage::RubanschkClick(int ribbon, bool checked)
{
    if (!editable())
        return;
    const bool written =
        editor().guard([&] { editRecord([&](PartyRecord &party) { party.setRibbon(ribbon, checked); }); });
    if (written && checked && ribbon >= kEarnedRibbons)
        Q_EMIT specialRibbonTicked(ribbon - kEarnedRibbons);
}

void PokemonPage::RubansTypeEditChange(int index)
{
    if (!picked(m_stats->RubansTypeEdit, index) || !editor().state.isOpen() || slot() < 0 || index < 0)
        return;
    editor().guard([&] {
        const int rank = readRecord().contestRank(Condition(index));
        showIndex(m_stats->RubansLvlEdit, rank <= kShownRanks ? rank : -1);
    });
}

void PokemonPage::RubansLvlEditChange(int index)
{
    const int category = m_stats->RubansTypeEdit->currentIndex();
    if (category < 0) {
        picked(m_stats->RubansLvlEdit, index);
        return;
    }
    writeChoice(m_stats->RubansLvlEdit, index,
                [category, index](PartyRecord &party) { party.setContestRank(Condition(category), index); });
}

void PokemonPage::ConcoursSgFdEditChange(const QString &text)
{
    writeField(m_moves->ConcoursSgFdEdit, text,
               [](PartyRecord &party, int value) { party.setCondition(Condition::Cool, quint8(value)); });
}
void PokemonPage::ConcoursBeauteEditChange(const QString &text)
{
    writeField(m_moves->ConcoursBeauteEdit, text,
               [](PartyRecord &party, int value) { party.setCondition(Condition::Beauty, quint8(value)); });
}
void PokemonPage::ConcoursGraceEditChange(const QString &text)
{
    writeField(m_moves->ConcoursGraceEdit, text,
               [](PartyRecord &party, int value) { party.setCondition(Condition::Cute, quint8(value)); });
}
void PokemonPage::ConcoursIntelEditChange(const QString &text)
{
    writeField(m_moves->ConcoursIntelEdit, text,
               [](PartyRecord &party, int value) { party.setCondition(Condition::Smart, quint8(value)); });
}
void PokemonPage::ConcoursRobusEditChange(const QString &text)
{
    writeField(m_moves->ConcoursRobusEdit, text,
               [](PartyRecord &party, int value) { party.setCondition(Condition::Tough, quint8(value)); });
}
void PokemonPage::ConcoursSensEditChange(const QString &text)
{
    writeField(m_moves->ConcoursSensEdit, text,
               [](PartyRecord &party, int value) { party.setCondition(Condition::Sheen, quint8(value)); });
}
void PokemonPage::PokemonEffPVsChange(const QString &text)
{
    writeField(m_stats->PokemonEffPVs, text,
               [](PartyRecord &party, int value) { party.setEv(Stat::Hp, quint8(value)); });
}
void PokemonPage::PokemonEffAtkChange(const QString &text)
{
    writeField(m_stats->PokemonEffAtk, text,
               [](PartyRecord &party, int value) { party.setEv(Stat::Attack, quint8(value)); });
}
void PokemonPage::PokemonEffDefChange(const QString &text)
{
    writeField(m_stats->PokemonEffDef, text,
               [](PartyRecord &party, int value) { party.setEv(Stat::Defense, quint8(value)); });
}
void PokemonPage::PokemonEffVitChange(const QString &text)
{
    writeField(m_stats->PokemonEffVit, text,
               [](PartyRecord &party, int value) { party.setEv(Stat::Speed, quint8(value)); });
}
void PokemonPage::PokemonEffAtkSpChange(const QString &text)
{
    writeField(m_stats->PokemonEffAtkSp, text,
               [](PartyRecord &party, int value) { party.setEv(Stat::SpAttack, quint8(value)); });
}
void PokemonPage::PokemonEffDefSpChange(const QString &text)
{
    writeField(m_stats->PokemonEffDefSp, text,
               [](PartyRecord &party, int value) { party.setEv(Stat::SpDefense, quint8(value)); });
}
void PokemonPage::PokemonStatsPVsEditChange(const QString &text)
{
    writeIv(m_stats->PokemonStatsPVsEdit, text, Stat::Hp);
}
void PokemonPage::PokemonStatsAtkEditChange(const QString &text)
{
    writeIv(m_stats->PokemonStatsAtkEdit, text, Stat::Attack);
}
void PokemonPage::PokemonStatsDefEditChange(const QString &text)
{
    writeIv(m_stats->PokemonStatsDefEdit, text, Stat::Defense);
}
void PokemonPage::PokemonStatsVitEditChange(const QString &text)
{
    writeIv(m_stats->PokemonStatsVitEdit, text, Stat::Speed);
}
void PokemonPage::PokemonStatsAtkSpEditChange(const QString &text)
{
    writeIv(m_stats->PokemonStatsAtkSpEdit, text, Stat::SpAttack);
}
void PokemonPage::PokemonStatsDefSpEditChange(const QString &text)
{
    writeIv(m_stats->PokemonStatsDefSpEdit, text, Stat::SpDefense);
}

// ---- Names ---------------------------------------------------------------------------------

void PokemonPage::nameButton(QLineEdit *edit, const QString &prompt, int limit,
                             void (PartyRecord::*store)(const QByteArray &))
{
    if (!editor().state.isOpen() || slot() < 0)
        return;
    const QString current = edit->text();
    const QString answer = editor().dialogs->getText(QStringLiteral("RoDa V/U"), prompt, current);
    if (answer.isEmpty() || answer == current)
        return;
    const QString name = editor().checkedName(answer, limit);
    if (name.isEmpty())
        return;
    editor().guard([&] {
        editRecord([&](PartyRecord &party) { (party.*store)(gametext::encode(name, limit)); });
        edit->setText(name);
    });
}

void PokemonPage::PokemonNameBtnClick()
{
    nameButton(m_identity->PokemonName, QStringLiteral("Quel est le nom de ce Pokémon?"), PartyRecord::kNicknameLength,
               &PartyRecord::setNickname);
}

void PokemonPage::PokemonDrNameBtnClick()
{
    nameButton(m_identity->PokemonDrName, QStringLiteral("Quel est le nom de son dresseur?"),
               PartyRecord::kOtNameLength, &PartyRecord::setOtName);
}

// ---- .pk3 files ---------------------------------------------------------------------------

void PokemonPage::PokemonExportBtnClick()
{
    if (!editor().state.isOpen() || slot() < 0)
        return;
    editor().guard([&] {
        const PartyRecord party = readRecord();
        // Proposed beside the open state file.
        const QString folder =
            editor().session.path().isEmpty() ? QString() : QFileInfo(editor().session.path()).absolutePath();
        const QString name = pk3::fileName(party);
        const QString path = editor().dialogs->savePk3File(folder.isEmpty() ? name : folder + QLatin1Char('/') + name);
        if (path.isEmpty())
            return;
        const QString error = pk3::writeFile(path, pk3::exportRecord(party));
        if (!error.isEmpty())
            editor().showError(error);
    });
}

void PokemonPage::PokemonImportBtnClick()
{
    if (!editor().state.isOpen() || slot() < 0)
        return;
    const QString path = editor().dialogs->openPk3File();
    if (path.isEmpty())
        return;
    QString error;
    const QByteArray bytes = pk3::readFile(path, error);
    if (!error.isEmpty()) {
        editor().showError(error);
        return;
    }
    const pk3::Imported imported = pk3::importRecord(bytes);
    if (!imported.record) {
        editor().showError(imported.error);
        return;
    }
    const int index = slot();
    if (editor().guard([&] { imported.record->write(editor().state, slot()); }))
        showSlot(index);
}

} // namespace orvelink

#include "ui/pages/PokemonPage.h"

#include "core/data/Vocabulary.h"
#include "core/pokemon/PcStorage.h"
#include "core/pokemon/Personality.h"
#include "core/pokemon/RecordMaking.h"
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
#include "ui/pages/pokemon/PokemonPlacePicker.h"
#include "ui/pages/pokemon/PokemonRecordBinding.h"
#include "ui/pages/pokemon/PokemonSlotActions.h"
#include "ui/pages/pokemon/PokemonSlotButton.h"
#include "ui/pages/pokemon/PokemonStatsGroup.h"
#include "ui/widgets/SpinEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace orvelink {

namespace {

constexpr int kUnownNational = 201;
constexpr int kSpindaNational = 327;
constexpr int kEarnedRibbons = 5; // the single ribbons before the seven special ones
constexpr int kNewLevel = 5;      // a new Pokémon's level when the page shows none

} // namespace

PokemonPage::PokemonPage(Editor &editor, QWidget *parent) : Page(editor, QStringLiteral("PagePokemon"), parent)
{
    // The densest page of the window: at the window's fixed size its three groups show every
    // caption and list text whole only with half a point less than the window's font.
    QFont pageFont = font();
    pageFont.setPointSizeF(7.5);
    setFont(pageFont);

    // Created in reading order, which is the Tab order: the strip and its file buttons, then
    // the groups, then the source of the places, whose list joins the strip.
    m_strip = new PokemonPartyStrip(this);
    PokemonExportBtn = new QPushButton(tr("Exporter..."), this);
    PokemonExportBtn->setObjectName(QStringLiteral("PokemonExportBtn"));
    PokemonExportBtn->setToolTip(tr("Enregistre ce Pokémon dans un fichier .pk3."));
    PokemonImportBtn = new QPushButton(tr("Importer..."), this);
    PokemonImportBtn->setObjectName(QStringLiteral("PokemonImportBtn"));
    PokemonImportBtn->setToolTip(tr("Remplace ce Pokémon par celui d'un fichier .pk3."));
    m_identity = new PokemonIdentityGroup(editor.lists, this);
    m_stats = new PokemonStatsGroup(editor.lists, this);
    m_moves = new PokemonMovesGroup(editor.lists, this);
    m_picker = new PokemonPlacePicker(editor, m_identity->PokemonPosEdit, m_strip, this);
    m_record = new PokemonRecordBinding(editor, *m_picker, this);

    // Identity on the left, as narrow as its widest row; stats over moves take the rest. Enlarged,
    // the three frames fill the page (see resizeEvent for the widths).
    auto *right = new QVBoxLayout;
    right->setSpacing(2);
    right->addWidget(m_stats, 1);
    right->addWidget(m_moves, 1);
    auto *groups = new QHBoxLayout;
    groups->setSpacing(3);
    // At its narrowest, so the groups on the right get every pixel left.
    m_identityLeast = m_identity->minimumSizeHint().width();
    m_identity->setFixedWidth(m_identityLeast);
    groups->addWidget(m_identity);
    groups->addLayout(right, 1);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(2, 2, 2, 2);
    page->setSpacing(2);
    auto *files = new QVBoxLayout;
    files->setSpacing(2);
    for (QPushButton *button : {PokemonExportBtn, PokemonImportBtn}) {
        button->setFixedHeight(16);
        files->addWidget(button);
    }
    // The party strip with the source list and the .pk3 buttons at its end, over the groups: the
    // groups have no pixel left in the row of "Position".
    auto *top = new QHBoxLayout;
    top->setSpacing(3);
    top->addWidget(m_strip, 1);
    top->addWidget(m_picker->sourceEdit(), 0, Qt::AlignVCenter);
    top->addLayout(files);
    // Enlarged, the strip stops growing and the buttons stay beside it.
    top->addStretch(0);
    page->addLayout(top);
    page->addLayout(groups, 1);
    setTabOrder(PokemonImportBtn, m_picker->sourceEdit());
    setTabOrder(m_picker->sourceEdit(), m_identity->PokemonPosEdit);

    // Before a file is open the page shows nothing rather than made-up values.
    for (QComboBox *box : findChildren<QComboBox *>())
        box->setCurrentIndex(-1);
    for (SpinEdit *spin : findChildren<SpinEdit *>())
        spin->clear();

    m_identity->AideText->installEventFilter(this);
    m_identity->PokemonGenreImg->installEventFilter(this);
    // In the order of the groups, which is the order of the bindings' walk.
    m_identity->bind(*m_record);
    m_stats->bind(*m_record);
    m_moves->bind(*m_record);
    connectHandlers();

    // What each control is: the name of its edits, its help number, when it may be used.
    declareControls(this, {
                              {"PokemonExportBtn", 111, QT_TRANSLATE_NOOP("Controls", "export de Pokémon")},
                              {"PokemonImportBtn", 112, QT_TRANSLATE_NOOP("Controls", "import de Pokémon")},
                          });
}

void PokemonPage::connectHandlers()
{
    connect(m_picker, &PokemonPlacePicker::chosen, this, &PokemonPage::showPlace);
    for (int k = 0; k < PokemonPartyStrip::kSlots; ++k) {
        connect(m_strip->button(k), &PokemonSlotButton::dropped, this, [this](storage::Place from, storage::Place to) {
            if (slotactions::move(editor(), from, to, m_identity->PokemonPosEdit->objectName()))
                showPlace(m_picker->place());
        });
    }
    // A refused edit of a damaged record: the controls show the record again.
    connect(m_record, &PokemonRecordBinding::refused, this, [this] {
        if (m_picker->hasPlace())
            showPlace(m_picker->place());
    });
    connect(PokemonExportBtn, &QPushButton::clicked, this, &PokemonPage::PokemonExportBtnClick);
    connect(PokemonImportBtn, &QPushButton::clicked, this, &PokemonPage::PokemonImportBtnClick);
    connect(&editor().state, &GameState::changed, this, &PokemonPage::stateChanged);

    const PokemonIdentityGroup &id = *m_identity;
    connect(id.PokemonNameBtn, &QPushButton::clicked, this, &PokemonPage::PokemonNameBtnClick);
    connect(id.PokemonDrNameBtn, &QPushButton::clicked, this, &PokemonPage::PokemonDrNameBtnClick);
    connect(id.PokemonGenreEdit, &QComboBox::activated, this, &PokemonPage::PokemonGenreEditActivated);
    connect(id.PokemonShiney, &QCheckBox::clicked, this, &PokemonPage::PokemonShineyClick);
    connect(id.PokemonLevelEdit, &SpinEdit::shownTextChanged, this, &PokemonPage::PokemonLevelEditChange);
    connect(id.PokemonNatureEdit, &QComboBox::activated, this, &PokemonPage::PokemonNatureEditChange);

    const PokemonStatsGroup &stats = *m_stats;
    connect(stats.PokemonSexeEdit, &QComboBox::activated, this, &PokemonPage::PokemonSexeEditChange);
    connect(stats.RubansTypeEdit, &QComboBox::activated, this, &PokemonPage::RubansTypeEditChange);
    // The egg box and the ribbon boxes do more once the binder stored the player's click.
    connect(&m_record->binder(), &Binder::stored, this, [this](QWidget *control) {
        if (control == m_stats->PokemonOeuf)
            PokemonOeufClick(m_stats->PokemonOeuf->isChecked());
        for (int k = 0; k < PartyRecord::kRibbonCount; ++k) {
            if (control == m_stats->Rubanschk[k])
                RubanschkClick(k, m_stats->Rubanschk[k]->isChecked());
        }
    });
}

// ---- Load and slot display -----------------------------------------------------------------

void PokemonPage::load()
{
    m_identity->enableAbilityWithEgg(true);
    m_picker->showBoxNames();
    for (int k = 0; k < PokemonPartyStrip::kSlots; ++k)
        editor().guard([&] { showInStrip(k, PartyRecord::read(editor().state, k)); });
    showPlace(storage::Place::party(0));
}

void PokemonPage::showPlace(storage::Place place)
{
    if (editor().state.isOpen())
        editor().guard([&] { PkDecrypt(place); });
}

void PokemonPage::PkDecrypt(storage::Place place)
{
    m_picker->showPlace(place);
    showPlaceTitle(place);
    const PartyRecord party = m_record->read();
    showPicture(party.national().value_or(-1));
    m_stats->showFirstCategory();
    m_record->binder().show();
    showRecord(party);
}

void PokemonPage::showPlaceTitle(storage::Place place)
{
    // A Pokémon of a box or of the day care is said to be one in the group's title, and no
    // party button keeps the keyboard as if it were the one shown.
    if (m_partyTitle.isEmpty())
        m_partyTitle = m_identity->title();
    if (place.isParty()) {
        m_identity->setTitle(m_partyTitle);
        return;
    }
    const int n = place.slot + 1;
    QString title;
    if (place.isDaycare()) {
        title = tr("Pension, n°\u00A0%1\u00A0:").arg(n);
    } else {
        // "BOÎTE 3" (or "BOX3") as the game names a box stands alone; "Boîte SAFARI" for one the
        // player named. The test is on the game's own words, never on a text of this program.
        const QString name = editor().state.text(fields::boxName(place.box));
        const bool gameName = name.startsWith(QStringLiteral("boîte"), Qt::CaseInsensitive) ||
                              name.startsWith(QStringLiteral("box"), Qt::CaseInsensitive);
        if (name.trimmed().isEmpty())
            title = tr("Boîte %1, n°\u00A0%2\u00A0:").arg(place.box + 1).arg(n);
        else if (gameName)
            title = tr("%1, n°\u00A0%2\u00A0:").arg(name, QString::number(n));
        else
            title = tr("Boîte %1, n°\u00A0%2\u00A0:").arg(name, QString::number(n));
    }
    m_identity->setTitle(title);
    if (QWidget *focus = QApplication::focusWidget(); focus && m_strip->isAncestorOf(focus))
        m_identity->PokemonPosEdit->setFocus(Qt::OtherFocusReason);
}

void PokemonPage::focusPosition()
{
    if (m_identity->PokemonPosEdit->isEnabled())
        m_identity->PokemonPosEdit->setFocus(Qt::OtherFocusReason);
}

void PokemonPage::showRecord(const PartyRecord &party)
{
    m_identity->show(party, editor().state.charset());
    m_stats->show(party);
    m_moves->show(party);
}

bool PokemonPage::reveal(qint64 offset, qint64 length)
{
    const std::optional<storage::Place> holding = m_picker->placeHolding(offset, length);
    if (holding && !(m_picker->hasPlace() && *holding == m_picker->place()))
        showPlace(*holding);
    return holding.has_value();
}

void PokemonPage::stateChanged(qint64 offset, qint64 length)
{
    if (!editor().state.isOpen())
        return;
    for (int k = 0; k < PokemonPartyStrip::kSlots; ++k) {
        if (editor().state.touches(fields::partySlot(k), offset, length))
            editor().guard([&] { showInStrip(k, PartyRecord::read(editor().state, k)); });
    }
    if (!m_record->touches(offset, length))
        return;
    editor().guard([&] {
        const PartyRecord party = m_record->read();
        // The species may come from elsewhere (a .pk3 file); the picture is read again only then.
        if (party.national().value_or(-1) != m_pictureOf)
            showPicture(party.national().value_or(-1));
        showRecord(party);
    });
}

void PokemonPage::showInStrip(int slot, const PartyRecord &party)
{
    m_strip->setEntry(slot, slotactions::entryFor(editor(), storage::Place::party(slot), party, m_stripPictures));
}

void PokemonPage::showPicture(int national)
{
    m_pictureOf = national;
    if (national < 0) {
        m_identity->showPicture(QImage());
        return;
    }
    const pictures::Loaded loaded = pictures::load(editor().data.speciesPicture(national));
    if (!loaded.error.isEmpty())
        editor().showError(loaded.error);
    // A species without a picture shows none rather than the previous species' picture.
    m_identity->showPicture(loaded.image);
}

bool PokemonPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_identity->AideText && event->type() == QEvent::MouseButtonRelease) {
        Q_EMIT assistantRequested();
        return true;
    }
    if (watched == m_identity->PokemonGenreImg && event->type() == QEvent::MouseButtonDblClick) {
        if (m_picker->hasPlace()) {
            editor().guard([&] {
                const PartyRecord party = m_record->read();
                const int species = party.national().value_or(-1);
                if (species == kUnownNational || species == kSpindaNational)
                    Q_EMIT previewRequested(species, party.personality());
            });
        }
        return true;
    }
    return Page::eventFilter(watched, event);
}

void PokemonPage::resizeEvent(QResizeEvent *event)
{
    // Wider than designed, the identity group takes a third of the added width: its lists grow
    // with it, and the stats and moves, which hold more columns, take the rest.
    const int added = qMax(0, width() - kDesignedArea.width());
    m_identity->setFixedWidth(m_identityLeast + added / 3);
    Page::resizeEvent(event);
}

// ---- Handlers ----------------------------------------------------------------------------

void PokemonPage::PokemonGenreEditActivated(int index)
{
    // A re-pick of the species shown changes nothing.
    bool other = false;
    if (m_picker->hasPlace())
        editor().guard([&] { other = m_record->read().national().value_or(-1) != index; });
    if (other)
        PokemonGenreEditChange();
}

void PokemonPage::PokemonGenreEditChange()
{
    const int national = m_identity->PokemonGenreEdit->currentIndex();
    showPicture(national);
    if (!m_picker->hasPlace() || national < 0)
        return;
    editor().guard([&] {
        // The new species and the personality value drawn for it are written together.
        PartyRecord party = m_record->read();
        if (!m_record->mayWrite(party))
            return;
        const bool wasEmpty = storage::isEmpty(party);
        if (national == kUnownNational) {
            // One of the 28 forms, picked from a list; Cancel keeps the first form, "A".
            QStringList items;
            for (const QChar form : personality::unownLetters())
                items.append(QString(form));
            const int chosen =
                editor().dialogs->chooseItem(tr("Forme du Zarbi"), tr("Choisissez la forme du Zarbi\u00A0:"), items, 0);
            m_unownLetter = chosen >= 0 && chosen < items.size() ? items.at(chosen) : QStringLiteral("A");
        }
        const storage::Place place = m_picker->place();
        if (wasEmpty) {
            // An empty place gets a whole new Pokémon as the game makes one, at the level shown
            // (5 when none is) and met at the location shown, which the player can change after.
            const SpinEdit *levelBox = m_identity->PokemonLevelEdit;
            const int level = levelBox->text().isEmpty() ? kNewLevel : levelBox->value();
            const int location = qMax(0, m_identity->PokemonInfosLieuEdit->currentIndex());
            party = making::newPokemon(national, level, location, m_record->origin(), personality::clockSeededSource(),
                                       national == kUnownNational ? m_unownLetter.at(0) : QChar());
        } else {
            // With no value for the traits shown, the species comes with the value it had.
            traitkeeping::giveSpecies(party, national, shownTraits(), personality::clockSeededSource());
        }
        // A Pokémon given to an empty party slot joins the party: it closes up and counts it.
        if (!wasEmpty || !place.isParty()) {
            m_record->write(party);
            return;
        }
        const storage::Place landed = storage::put(editor().state, place, party);
        if (landed.slot >= 0 && landed != place)
            QTimer::singleShot(0, this, [this, landed] { showPlace(landed); });
    });
}

void PokemonPage::PokemonLevelEditChange(const QString &text)
{
    if (text.isEmpty() || !m_picker->hasPlace())
        return;
    const int level = m_identity->PokemonLevelEdit->value();
    editor().guard([&] {
        PartyRecord party = m_record->read();
        const int national = party.national().value_or(0);
        // The level it already has keeps its experience; a new one starts at its smallest.
        if (national <= 0 || stats::level(party) == level)
            return;
        if (!m_record->mayWrite(party))
            return;
        party.setExperience(stats::experienceForLevel(vocab::growthRate(national), level));
        m_record->write(party);
    });
}

void PokemonPage::PokemonOeufClick(bool checked)
{
    // Only once stored: a damaged record the player would not let be written keeps its state.
    bool stored = false;
    if (m_picker->hasPlace())
        editor().guard([&] { stored = m_record->read().isEgg() == checked; });
    if (stored)
        m_identity->enableAbilityWithEgg(checked);
}

void PokemonPage::RubanschkClick(int ribbon, bool checked)
{
    // A special ribbon that was stored may get its description.
    bool stored = false;
    if (checked && ribbon >= kEarnedRibbons && m_picker->hasPlace())
        editor().guard([&] { stored = m_record->read().ribbon(ribbon); });
    if (stored)
        Q_EMIT specialRibbonTicked(ribbon - kEarnedRibbons);
}

void PokemonPage::RubansTypeEditChange(int index)
{
    if (m_picker->hasPlace() && m_stats->chooseCategory(index))
        editor().guard([&] { m_record->binder().show(m_stats->RubansLvlEdit); });
}

// ---- Personality -------------------------------------------------------------------------

void PokemonPage::PokemonNatureEditChange(int index)
{
    Q_UNUSED(index);
    traitChanged();
}

void PokemonPage::PokemonSexeEditChange(int index)
{
    Q_UNUSED(index);
    traitChanged();
}

void PokemonPage::PokemonShineyClick(bool checked)
{
    Q_UNUSED(checked);
    traitChanged();
}

traitkeeping::Traits PokemonPage::shownTraits() const
{
    traitkeeping::Traits traits;
    traits.nature = m_identity->PokemonNatureEdit->currentIndex();
    traits.female = m_stats->PokemonSexeEdit->currentIndex() == 1;
    traits.shiny = m_identity->PokemonShiney->isChecked();
    if (!m_unownLetter.isEmpty())
        traits.unownLetter = m_unownLetter.at(0);
    return traits;
}

void PokemonPage::traitChanged()
{
    if (!m_picker->hasPlace())
        return;
    editor().guard([&] {
        PartyRecord party = m_record->read();
        const traitkeeping::Traits wanted = shownTraits();
        // A re-pick of the entry shown changes nothing.
        traitkeeping::Traits has = traitkeeping::traitsOf(party);
        has.unownLetter = wanted.unownLetter;
        if (wanted == has || !m_record->mayWrite(party))
            return;
        const std::optional<quint32> found =
            personality::search(traitkeeping::keeping(party, wanted), personality::clockSeededSource());
        if (!found) {
            // Nothing fits: the record keeps its value and the page shows what it holds.
            showRecord(party);
            editor().dialogs->message(Dialogs::Kind::Information,
                                      tr("Aucune valeur de personnalité ne réunit ces caractéristiques "
                                         "pour ce Pokémon.\nIl n'a pas été modifié."));
            return;
        }
        party.setPersonality(*found);
        m_record->write(party);
    });
}

// ---- Names ---------------------------------------------------------------------------------

void PokemonPage::nameButton(QLineEdit *edit, const QString &title, const QString &prompt, int length,
                             const std::function<gametext::Charset(const PartyRecord &)> &charsetOf,
                             void (PartyRecord::*store)(const QByteArray &))
{
    if (!m_picker->hasPlace())
        return;
    // A record of a Japanese game keeps its names in the Japanese set, five characters at most,
    // as that game would write them: a Western byte for each character would turn them into
    // other kana.
    gametext::Charset charset = gametext::Charset::Western;
    if (!editor().guard([&] { charset = charsetOf(m_record->read()); }))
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
        PartyRecord party = m_record->read();
        if (!m_record->mayWrite(party))
            return;
        (party.*store)(gametext::encode(name, length, charset));
        m_record->write(party);
        edit->setText(name);
    });
}

void PokemonPage::PokemonNameBtnClick()
{
    nameButton(m_identity->PokemonName, tr("Surnom du Pokémon"),
               tr("Quel surnom voulez-vous donner à ce Pokémon\u00A0?"), PartyRecord::kNicknameLength,
               &PartyRecord::nicknameCharset, &PartyRecord::setNickname);
}

void PokemonPage::PokemonDrNameBtnClick()
{
    nameButton(
        m_identity->PokemonDrName, tr("Nom du dresseur d'origine"),
        tr("Quel nom voulez-vous donner au dresseur d'origine de ce Pokémon\u00A0?"), PartyRecord::kOtNameLength,
        [this](const PartyRecord &p) { return p.otNameCharset(editor().state.charset()); }, &PartyRecord::setOtName);
}

// ---- .pk3 files ---------------------------------------------------------------------------

void PokemonPage::PokemonExportBtnClick()
{
    if (m_picker->hasPlace())
        slotactions::exportFile(editor(), m_picker->place());
}

void PokemonPage::PokemonImportBtnClick()
{
    if (!m_picker->hasPlace())
        return;
    if (const std::optional<storage::Place> landed =
            slotactions::importFile(editor(), m_picker->place(), PokemonImportBtn->objectName()))
        showPlace(*landed);
}

QVariantMap PokemonPage::view() const
{
    QVariantMap view = Page::view();
    const storage::Place place = m_picker->place();
    view.insert(QStringLiteral("box"), place.box);
    view.insert(QStringLiteral("slot"), place.slot);
    return view;
}

void PokemonPage::showView(const QVariantMap &view)
{
    Page::showView(view);
    if (view.contains(QStringLiteral("box")))
        showPlace({view.value(QStringLiteral("box")).toInt(), view.value(QStringLiteral("slot")).toInt()});
}

} // namespace orvelink

#include "ui/pages/pokemon/PokemonIdentityGroup.h"

#include "core/data/Vocabulary.h"
#include "core/pokemon/PcStorage.h"
#include "core/pokemon/Stats.h"
#include "core/pokemon/TraitKeeping.h"
#include "core/state/GameText.h"
#include "ui/binding/Binder.h"
#include "ui/binding/Controls.h"
#include "ui/binding/Editor.h"
#include "ui/pages/pokemon/PokemonLayout.h"
#include "ui/pages/pokemon/PokemonRecordBinding.h"
#include "ui/widgets/SpinEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace orvelink {

using namespace pokemonlayout;

namespace {

constexpr int kTradeLocation = 88; // "Echange...", the last met location

} // namespace

PokemonIdentityGroup::PokemonIdentityGroup(const SharedLists &lists, QWidget *parent)
    : QGroupBox(tr("Pokémon, dresseur && divers\u00A0:"), parent)
{
    setObjectName(QStringLiteral("PokemonInfosGroup"));

    // One caption column; rows whose caption or field is wider than the columns allow are
    // rows of their own.
    QGridLayout *grid = tightGrid(this);
    // Rows stand one pixel apart, as in the other groups: more, and the flags beside the picture
    // would have no room.
    int row = 0;

    PokemonPosEdit = combo(QStringLiteral("PokemonPosEdit"), this);
    for (int n = 1; n <= 6; ++n)
        PokemonPosEdit->addItem(tr("PkMn N°%1").arg(n));
    AideText = new QLabel(tr("A I D E"), this);
    AideText->setObjectName(QStringLiteral("AideText"));
    AideText->setToolTip(tr("Cliquez pour afficher l'assistant d'Edition."));
    AideText->setCursor(Qt::PointingHandCursor);
    QFont aideFont = AideText->font();
    aideFont.setBold(true);
    aideFont.setPointSizeF(aideFont.pointSizeF() + 2);
    AideText->setFont(aideFont);
    auto *position = new QHBoxLayout;
    position->setSpacing(3);
    position->addWidget(caption(tr("Position\u00A0:"), this));
    position->addWidget(PokemonPosEdit);
    position->addStretch();
    position->addWidget(AideText);
    grid->addLayout(position, row++, 0, 1, 2);

    auto nameRow = [&](const QString &label, const QString &name, int length, QLineEdit *&edit, QPushButton *&button) {
        edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setMaxLength(length * 6); // tags take several characters but one byte
        // As wide as the column the other rows make, not wider.
        edit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        edit->setMinimumWidth(60);
        button = new QPushButton(QStringLiteral("..."), this);
        button->setObjectName(name + QStringLiteral("Btn"));
        button->setFixedWidth(24);
        auto *field = new QHBoxLayout;
        field->setSpacing(3);
        field->addWidget(edit, 1);
        field->addWidget(button);
        showAsNameBox(edit, button);
        grid->addWidget(caption(label, this), row, 0);
        grid->addLayout(field, row++, 1);
    };
    nameRow(tr("Nom\u00A0:"), QStringLiteral("PokemonName"), 10, PokemonName, PokemonNameBtn);
    nameRow(tr("Dresseur\u00A0:"), QStringLiteral("PokemonDrName"), 7, PokemonDrName, PokemonDrNameBtn);

    PokemonDrIDEdit = new SpinEdit(QStringLiteral("PokemonDrIDEdit"), 65535, 255, 5, this);
    PokemonDrSIDEdit = new SpinEdit(QStringLiteral("PokemonDrSIDEdit"), 65535, 255, 5, this);
    auto *ids = new QHBoxLayout;
    ids->setSpacing(3);
    ids->addWidget(caption(tr("ID"), this));
    ids->addWidget(PokemonDrIDEdit, 1);
    ids->addSpacing(3);
    ids->addWidget(caption(tr("sID"), this));
    ids->addWidget(PokemonDrSIDEdit, 1);
    grid->addLayout(ids, row++, 0, 1, 2);

    PokemonDrSexeEdit = combo(QStringLiteral("PokemonDrSexeEdit"), {tr("Garçon"), tr("Fille")}, this);
    grid->addWidget(caption(tr("Dresseur\u00A0:"), this), row, 0);
    grid->addWidget(PokemonDrSexeEdit, row++, 1, Qt::AlignLeft);

    // Where the Pokémon comes from: the language and game its record was written by. The row's
    // whole width, as the nature: "Espagnol · Colosseum/XD" leaves no room for a caption.
    PokemonOriginLabel = new QLabel(this);
    PokemonOriginLabel->setObjectName(QStringLiteral("PokemonOriginLabel"));
    PokemonOriginLabel->setToolTip(tr("Langue et version du jeu d'origine"));
    PokemonOriginLabel->setAccessibleName(tr("Origine"));
    grid->addWidget(PokemonOriginLabel, row++, 0, 1, 2);

    PokemonGenreEdit = sharedCombo(QStringLiteral("PokemonGenreEdit"), lists.species, 10, this);
    grid->addWidget(caption(tr("Type\u00A0:"), this), row, 0);
    grid->addWidget(PokemonGenreEdit, row++, 1);

    PokemonGenreImg = new QLabel(this);
    PokemonGenreImg->setObjectName(QStringLiteral("PokemonGenreImg"));
    PokemonGenreImg->setFixedSize(65, 65);
    PokemonGenreImg->setAlignment(Qt::AlignCenter);
    PokemonGenreImg->setToolTip(
        tr("Double-cliquez sur l'image pour ouvrir l'aperçu (formes de Zarbi, taches de Spinda)."));
    PokemonShiney = check(QStringLiteral("PokemonShiney"), tr("Shiny"), this);
    PokemonVirus = check(QStringLiteral("PokemonVirus"), tr("Pokérus"), this);
    PokemonAbility = check(QStringLiteral("PokemonAbility"), tr("Capacité"), this);
    // The species' abilities, one a line, the Pokémon's own in bold: as wide as the widest
    // name so that no species' names are cut.
    PokemonAbilityName = new QLabel(this);
    PokemonAbilityName->setObjectName(QStringLiteral("PokemonAbilityName"));
    PokemonAbilityName->setTextFormat(Qt::RichText);
    PokemonAbilityName->setIndent(4);
    QFont held = PokemonAbilityName->font();
    held.setBold(true);
    int widest = 0;
    for (int ability = 1; ability < vocab::kAbilityCount; ++ability)
        widest = qMax(
            widest, QFontMetrics(held).horizontalAdvance(QStringLiteral("\u25B8\u00A0") + vocab::abilityName(ability)));
    PokemonAbilityName->setMinimumWidth(widest + PokemonAbilityName->indent() + 1);
    PokemonLevelEdit = new SpinEdit(QStringLiteral("PokemonLevelEdit"), 100, 1, 3, this);
    PokemonLevelEdit->setMinimum(1);
    // The experience follows the level: only the complete number typed is stored.
    PokemonLevelEdit->setHoldsTyping(true);
    // Both levels read "N." on the page: what a screen reader says tells them apart.
    PokemonLevelEdit->setAccessibleName(tr("Niveau"));
    PokemonLevelEdit->setToolTip(tr("Niveau atteint avec cette expérience\u00A0; un nouveau niveau "
                                    "donne la plus petite expérience de ce niveau."));
    // The level sits under the picture: the experience row has no room for it, and the flags
    // beside the picture leave their last two lines to the abilities.
    auto *level = new QHBoxLayout;
    level->setSpacing(3);
    level->addWidget(caption(tr("N.\u00A0:"), this));
    level->addWidget(PokemonLevelEdit);
    level->addStretch();
    auto *picture = new QVBoxLayout;
    picture->setSpacing(1);
    picture->addWidget(PokemonGenreImg);
    picture->addLayout(level);
    auto *flags = new QVBoxLayout;
    flags->setSpacing(1);
    flags->addWidget(PokemonShiney);
    flags->addWidget(PokemonVirus);
    flags->addWidget(PokemonAbility);
    flags->addWidget(PokemonAbilityName);
    flags->addStretch();
    auto *look = new QHBoxLayout;
    look->setSpacing(6);
    look->addStretch();
    look->addLayout(picture);
    look->addLayout(flags);
    look->addStretch();
    grid->addLayout(look, row++, 0, 1, 2);

    PokemonExpEdit = new SpinEdit(QStringLiteral("PokemonExpEdit"), 16777215, 65535, 8, this);
    // One row across both columns, so the long caption does not widen the caption column.
    auto *experience = new QHBoxLayout;
    experience->setSpacing(3);
    experience->addWidget(caption(tr("Expérience\u00A0:"), this));
    experience->addWidget(PokemonExpEdit);
    experience->addStretch();
    grid->addLayout(experience, row++, 0, 1, 2);

    PokemonNatureEdit = combo(QStringLiteral("PokemonNatureEdit"), stats::naturesWithEffect(), this);
    // The names with their effects are long: the box takes the column's width rather than
    // widening it, and its list opens as wide as the widest entry.
    PokemonNatureEdit->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    PokemonNatureEdit->setMinimumContentsLength(12);
    PokemonNatureEdit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The box takes the row's whole width: at the window's size the nature with its effect
    // fits only without its caption, which the box's tooltip and its first words stand for.
    PokemonNatureEdit->setToolTip(tr("Nature"));
    PokemonNatureEdit->setAccessibleName(tr("Nature"));
    grid->addWidget(PokemonNatureEdit, row++, 0, 1, 2);

    // Capture: a heading with the level beside it, then place and ball.
    PokemonInfosLvlEdit = new SpinEdit(QStringLiteral("PokemonInfosLvlEdit"), 100, 5, 3, this);
    PokemonInfosLvlEdit->setAccessibleName(tr("Niveau de capture"));
    PokemonInfosLvlEdit->setToolTip(tr("Niveau du Pokémon quand il a été attrapé ou a éclos."));
    auto *capture = new QHBoxLayout;
    capture->setSpacing(3);
    capture->addWidget(caption(tr("Infos sur la Capture\u00A0:"), this));
    capture->addStretch();
    capture->addWidget(caption(tr("N.\u00A0:"), this));
    capture->addWidget(PokemonInfosLvlEdit);
    grid->addLayout(capture, row++, 0, 1, 2);

    PokemonInfosLieuEdit = combo(QStringLiteral("PokemonInfosLieuEdit"), vocab::metLocations(), this);
    PokemonInfosLieuEdit->setMaxVisibleItems(20);
    PokemonInfosBallEdit = combo(QStringLiteral("PokemonInfosBallEdit"), vocab::balls(), this);
    auto *place = new QGridLayout;
    place->setHorizontalSpacing(3);
    place->setVerticalSpacing(3);
    place->addWidget(caption(tr("Lieu"), this), 0, 0);
    place->addWidget(PokemonInfosLieuEdit, 0, 1, 1, 2);
    place->addWidget(caption(tr("PokéBall\u00A0:"), this), 1, 0);
    place->addWidget(PokemonInfosBallEdit, 1, 1);
    place->setColumnStretch(2, 1);
    grid->addLayout(place, row++, 0, 1, 2);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);

    fitToEntries({PokemonPosEdit, PokemonDrSexeEdit, PokemonInfosLieuEdit, PokemonInfosBallEdit});
    fitPopupToEntries(PokemonNatureEdit);
    fitToWidestEntry({PokemonGenreEdit});
    const int rowHeight = fitRows(this);
    for (QLineEdit *edit : {PokemonName, PokemonDrName})
        edit->setFixedHeight(rowHeight);
    for (QPushButton *button : {PokemonNameBtn, PokemonDrNameBtn})
        button->setFixedHeight(rowHeight);
    // Enlarged, a five-digit number's box grows a little, not across the group.
    for (SpinEdit *spin : {PokemonDrIDEdit, PokemonDrSIDEdit})
        spin->setMaximumWidth(2 * spin->sizeHint().width());

    // What each control is: the name of its edits, its help number, when it may be used.
    nameForReaders(this, {{"PokemonDrSIDEdit", QT_TRANSLATE_NOOP("Controls", "ID secret du dresseur d'origine")},
                          {"PokemonDrSexeEdit", QT_TRANSLATE_NOOP("Controls", "Sexe du dresseur d'origine")}});
    declareControls(this,
                    {
                        {"PokemonPosEdit", 114, QT_TRANSLATE_NOOP("Controls", "position")},
                        {"PokemonName", 116, QT_TRANSLATE_NOOP("Controls", "surnom")},
                        {"PokemonDrName", 118, QT_TRANSLATE_NOOP("Controls", "nom du dresseur d'origine")},
                        {"PokemonDrIDEdit", 120, QT_TRANSLATE_NOOP("Controls", "ID du dresseur d'origine")},
                        {"PokemonDrSIDEdit", 121, QT_TRANSLATE_NOOP("Controls", "ID secret du dresseur d'origine")},
                        {"PokemonDrSexeEdit", 122, QT_TRANSLATE_NOOP("Controls", "sexe du dresseur d'origine")},
                        {"PokemonGenreEdit", 123, QT_TRANSLATE_NOOP("Controls", "espèce")},
                        {"PokemonShiney", 125, QT_TRANSLATE_NOOP("Controls", "shiny")},
                        {"PokemonVirus", 126, QT_TRANSLATE_NOOP("Controls", "Pokérus")},
                        {"PokemonAbility", 127, QT_TRANSLATE_NOOP("Controls", "talent")},
                        {"PokemonLevelEdit", 129, QT_TRANSLATE_NOOP("Controls", "niveau")},
                        {"PokemonExpEdit", 130, QT_TRANSLATE_NOOP("Controls", "expérience")},
                        {"PokemonNatureEdit", 131, QT_TRANSLATE_NOOP("Controls", "nature")},
                        {"PokemonInfosLvlEdit", 132, QT_TRANSLATE_NOOP("Controls", "niveau de capture")},
                        {"PokemonInfosLieuEdit", 133, QT_TRANSLATE_NOOP("Controls", "lieu de capture")},
                        {"PokemonInfosBallEdit", 134, QT_TRANSLATE_NOOP("Controls", "PokéBall de capture")},
                        {"PokemonOriginLabel", 311, nullptr},
                        {"PokemonNameBtn", 117, QT_TRANSLATE_NOOP("Controls", "surnom")},
                        {"PokemonDrNameBtn", 119, QT_TRANSLATE_NOOP("Controls", "nom du dresseur d'origine")},
                    });
}

void PokemonIdentityGroup::bind(PokemonRecordBinding &record)
{
    Binder &binder = record.binder();
    binder.bind(PokemonDrIDEdit, record.recordField(&PartyRecord::trainerId, &PartyRecord::setTrainerId));
    binder.bind(PokemonDrSIDEdit, record.recordField(&PartyRecord::secretId, &PartyRecord::setSecretId));
    binder.bind(PokemonDrSexeEdit, record.recordField(&PartyRecord::otGender, &PartyRecord::setOtGender));
    binder.bind(PokemonVirus, record.recordField(&PartyRecord::pokerusOn, &PartyRecord::setPokerusOn));
    // Ticked is the species' first ability.
    binder.bind(PokemonAbility, record.recordField([](const PartyRecord &p) { return int(!p.altAbility()); },
                                                   [](PartyRecord &p, int v) { p.setAltAbility(v == 0); }));
    SpinEdit *experience = PokemonExpEdit;
    binder.bind(experience, record.recordField(
                                [experience](const PartyRecord &p) {
                                    return int(qMin(p.experience(), quint32(experience->maximum())));
                                },
                                [](PartyRecord &p, int v) { p.setExperience(quint32(v)); }));
    // Capture: the game it was caught in is not shown, and is kept by the ball's edits.
    binder.bind(PokemonInfosLvlEdit, record.recordField(&PartyRecord::metLevel, &PartyRecord::setMetLevel));
    binder.bind(PokemonInfosLieuEdit,
                record.recordField([](const PartyRecord &p) { return qMin<int>(p.metLocation(), kTradeLocation); },
                                   [](PartyRecord &p, int v) { p.setMetLocation(quint8(v)); }));
    QComboBox *balls = PokemonInfosBallEdit;
    binder.bind(balls, record.recordField(
                           [balls](const PartyRecord &p) {
                               return p.ball() >= 1 && p.ball() <= balls->count() ? p.ball() - 1 : -1;
                           },
                           [](PartyRecord &p, int v) { p.setBall(v + 1); }));
}

void PokemonIdentityGroup::show(const PartyRecord &party, gametext::Charset cartridge)
{
    showNames(party, cartridge);
    showOrigin(party);
    // A species number beyond the tables selects nothing.
    const int national = party.national().value_or(-1);
    PokemonGenreEdit->setCurrentIndex(national);
    const traitkeeping::Traits traits = traitkeeping::traitsOf(party);
    PokemonNatureEdit->setCurrentIndex(traits.nature);
    PokemonShiney->setChecked(traits.shiny);
    {
        // The level box's handler is for the player's own typing.
        const QSignalBlocker blocker(PokemonLevelEdit);
        const int level = national > 0 ? stats::level(party) : 0;
        // No species, no growth rate to derive a level from.
        if (national <= 0)
            PokemonLevelEdit->clear();
        else if (PokemonLevelEdit->text() != QString::number(level))
            PokemonLevelEdit->setValue(level);
    }
    showAbilities(party);
}

void PokemonIdentityGroup::showPicture(const QImage &picture)
{
    if (picture.isNull())
        PokemonGenreImg->clear();
    else
        PokemonGenreImg->setPixmap(QPixmap::fromImage(picture));
}

void PokemonIdentityGroup::enableAbilityWithEgg(bool egg)
{
    m_abilityWithEgg = egg;
    showAbilityEnabled();
}

void PokemonIdentityGroup::showAbilities(const PartyRecord &party)
{
    QLabel *names = PokemonAbilityName;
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
        names->setToolTip(tr("Cette espèce n'a qu'une capacité\u00A0: %1.").arg(vocab::abilityName(first)));
    } else {
        // In the species' order, which is the box's: ticked, the first.
        const auto line = [](int ability, bool held) {
            const QString name = vocab::abilityName(ability).toHtmlEscaped();
            return held ? QStringLiteral("<b>\u25B8&nbsp;%1</b>").arg(name) : name;
        };
        names->setText(line(first, !party.altAbility()) + QStringLiteral("<br>") + line(second, party.altAbility()));
        names->setToolTip(tr("Capacités de l'espèce\u00A0: %1 (case cochée) ou %2 (case décochée). "
                             "Celle de ce Pokémon est en gras.")
                              .arg(vocab::abilityName(first), vocab::abilityName(second)));
    }
    showAbilityEnabled();
}

void PokemonIdentityGroup::showAbilityEnabled()
{
    PokemonAbility->setEnabled(m_abilityWithEgg && !m_singleAbility);
}

void PokemonIdentityGroup::showNames(const PartyRecord &party, gametext::Charset cartridge)
{
    // A record of a Japanese game has its names in the Japanese set, whatever the game that holds it.
    auto showName = [](QLineEdit *edit, const QByteArray &stored, gametext::Charset charset) {
        QString text = gametext::decode(stored, charset);
        if (!text.isEmpty() && text.at(0).isSpace())
            text.clear();
        if (edit->text() != text)
            edit->setText(text);
    };
    showName(PokemonName, party.nickname(), party.nicknameCharset());
    showName(PokemonDrName, party.otName(), party.otNameCharset(cartridge));
}

void PokemonIdentityGroup::showOrigin(const PartyRecord &party)
{
    if (storage::isEmpty(party)) {
        PokemonOriginLabel->clear();
        return;
    }
    const QString game = vocab::originGameName(party.metGame());
    // An egg's language is a stand-in (Japanese, for every egg) that the game replaces when it
    // hatches: only its game is told.
    PokemonOriginLabel->setText(
        party.isEgg() ? game : QStringLiteral("%1 \u00B7 %2").arg(vocab::languageName(party.language()), game));
}

} // namespace orvelink

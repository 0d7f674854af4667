/*
 * Builds the page for the day care and the roaming Pokémon and keeps it in step with the game
 * state. Controls that mirror one field go through m_binder, while the texts, the deposit list and
 * the button states are worked out by showDaycare and showRoamer, on load and after changes in the
 * byte ranges the constructor watches. Buttons that change the state hand a body to edit, which
 * runs it as one step and reports a refusal. The handlers redraw nothing themselves: the change
 * signal of the state does it.
 */
#include "ui/pages/DaycarePage.h"

#include "core/data/Vocabulary.h"
#include "core/pokemon/Stats.h"
#include "core/state/EditHistory.h"
#include "core/state/Fields.h"
#include "core/state/GameState.h"
#include "core/world/DayCare.h"
#include "core/world/Roamer.h"
#include "ui/binding/Binder.h"
#include "ui/binding/Controls.h"
#include "ui/binding/Editor.h"
#include "ui/widgets/SpinEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvelink {
namespace {

using storage::Place;

// Gives the species name followed by the nickname between guillemets. A record without a national
// number is looked up as species 0, and the nickname is decoded with the character set of the
// record itself.
QString who(const PartyRecord &record)
{
    const int national = record.national().value_or(0);
    const QString nickname = gametext::decode(record.nickname(), record.nicknameCharset());
    // A free function has no tr(), so the context is spelled out and matches the class name. One
    // arg call with both strings replaces them in a single pass, so a percent sign in the nickname
    // is not taken for a marker here.
    return QCoreApplication::translate("DaycarePage", "%1 «\u00A0%2\u00A0»")
        .arg(vocab::speciesName(national), nickname);
}

// The object name is needed by more than lookup: the declareControls table refers to the controls
// by it, and edit hands it to the history step.
QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *made = new QPushButton(caption, parent);
    made->setObjectName(name);
    return made;
}

QLabel *wrapped(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    // These labels can carry a nickname, and plain text keeps characters such as < from being read
    // as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

DaycarePage::DaycarePage(Editor &editor, QWidget *parent) : Page(editor, QStringLiteral("PagePension"), parent)
{
    auto *pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(4, 4, 4, 4);

    // ---- The day care ----
    auto *daycare = new QGroupBox(tr("Pension de la Route 117\u00A0:"), this);
    daycare->setObjectName(QStringLiteral("PensionGroup"));
    auto *grid = new QGridLayout(daycare);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    // A slot takes two grid rows, 2k and 2k + 1: slot 0 lies on rows 0 and 1, slot 1 on rows 2 and
    // 3. The egg and deposit rows, fixed at 4 and 5, and the two-element arrays of widgets both
    // rely on there being no more than two slots.
    for (int k = 0; k < fields::kDaycareSlots; ++k) {
        const QString n = QString::number(k + 1);
        PensionPk[k] = wrapped(QStringLiteral("PensionPk") + n, daycare);
        PensionPas[k] =
            new SpinEdit(QStringLiteral("PensionPas") + n, fields::daycareSteps(k).maximum, 100, 10, daycare);
        PensionVoir[k] = button(QStringLiteral("PensionVoir") + n, tr("Voir"), daycare);
        PensionRetirer[k] = button(QStringLiteral("PensionRetirer") + n, tr("Retirer..."), daycare);
        grid->addWidget(new QLabel(tr("Pokémon %1\u00A0:").arg(k + 1), daycare), 2 * k, 0);
        grid->addWidget(PensionPk[k], 2 * k, 1, 1, 4);
        grid->addWidget(new QLabel(tr("Pas\u00A0:"), daycare), 2 * k + 1, 0, Qt::AlignRight);
        grid->addWidget(PensionPas[k], 2 * k + 1, 1);
        grid->addWidget(PensionVoir[k], 2 * k + 1, 3);
        grid->addWidget(PensionRetirer[k], 2 * k + 1, 4);
        // k is captured by value because the lambda runs long after the loop variable is gone. The
        // page only announces the place; showing the Pokémon is left to whoever listens.
        connect(PensionVoir[k], &QPushButton::clicked, this, [this, k] { Q_EMIT openRequested(Place::daycare(k)); });
        connect(PensionRetirer[k], &QPushButton::clicked, this, [this, k] { takeOut(k); });
    }
    PensionOeuf = wrapped(QStringLiteral("PensionOeuf"), daycare);
    PensionOeufBtn = button(QStringLiteral("PensionOeufBtn"), tr("Refuser l'Œuf"), daycare);
    grid->addWidget(PensionOeuf, 4, 0, 1, 4);
    grid->addWidget(PensionOeufBtn, 4, 4);
    PensionDeposerEdit = new QComboBox(daycare);
    PensionDeposerEdit->setObjectName(QStringLiteral("PensionDeposerEdit"));
    // The width follows the minimum length set below rather than the entries, so refilling the
    // list with longer names does not push the layout about.
    PensionDeposerEdit->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    PensionDeposerEdit->setMinimumContentsLength(16);
    keepChoice(PensionDeposerEdit);
    PensionDeposerBtn = button(QStringLiteral("PensionDeposerBtn"), tr("Confier"), daycare);
    grid->addWidget(new QLabel(tr("Confier\u00A0:"), daycare), 5, 0);
    grid->addWidget(PensionDeposerEdit, 5, 1, 1, 3);
    grid->addWidget(PensionDeposerBtn, 5, 4);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(6, 1); // enlarged, the fields stay together at the frame's top
    connect(PensionOeufBtn, &QPushButton::clicked, this, [this] {
        // Clearing the egg has no refusal to report, and the empty string tells edit to show no
        // message.
        edit(tr("Œuf de la pension"), PensionOeufBtn, [this] {
            daycare::clearEgg(this->editor().state);
            return QString();
        });
    });
    connect(PensionDeposerBtn, &QPushButton::clicked, this, &DaycarePage::putIn);
    pageLayout->addWidget(daycare, 1);

    // ---- The roamer ----
    auto *roamer = new QGroupBox(tr("Pokémon errant (Latios ou Latias)\u00A0:"), this);
    roamer->setObjectName(QStringLiteral("ErrantGroup"));
    auto *roaming = new QGridLayout(roamer);
    roaming->setHorizontalSpacing(6);
    roaming->setVerticalSpacing(3);
    ErrantInfo = wrapped(QStringLiteral("ErrantInfo"), roamer);
    ErrantActifChk = new QCheckBox(tr("Il erre dans Hoenn"), roamer);
    ErrantActifChk->setObjectName(QStringLiteral("ErrantActifChk"));
    ErrantSoignerBtn = button(QStringLiteral("ErrantSoignerBtn"), tr("Soigner"), roamer);
    ErrantLieuEdit = new QComboBox(roamer);
    ErrantLieuEdit->setObjectName(QStringLiteral("ErrantLieuEdit"));
    // The position in this list serves as the route number: it is what routeOf yields and what
    // locationOf takes back.
    ErrantLieuEdit->addItems(roamer::routeNames());
    ErrantLieuNote = wrapped(QStringLiteral("ErrantLieuNote"), roamer);
    roaming->addWidget(ErrantInfo, 0, 0, 1, 3);
    roaming->addWidget(ErrantSoignerBtn, 0, 3);
    roaming->addWidget(ErrantActifChk, 1, 0, 1, 2);
    roaming->addWidget(new QLabel(tr("Il se trouve\u00A0:"), roamer), 2, 0);
    roaming->addWidget(ErrantLieuEdit, 2, 1);
    roaming->addWidget(ErrantLieuNote, 3, 0, 1, 4);
    roaming->setColumnStretch(2, 1);
    roaming->setRowStretch(4, 1);
    connect(ErrantSoignerBtn, &QPushButton::clicked, this, [this] {
        edit(tr("soin du Pokémon errant"), ErrantSoignerBtn, [this] {
            roamer::heal(this->editor().state);
            return QString();
        });
    });
    pageLayout->addWidget(roamer, 1);

    m_binder = new Binder(editor, this);
    for (int k = 0; k < fields::kDaycareSlots; ++k)
        m_binder->bind(PensionPas[k], m_binder->field(fields::daycareSteps(k)));
    m_binder->bind(ErrantActifChk, m_binder->field(fields::RoamerActive));
    Binder::Access place = m_binder->field(fields::RoamerLocation);
    // A layout that does not reach the running game's place shows none.
    place.get = [&state = editor.state, get = place.get] {
        // The layout is tested first, so the field is read only where it exists. A stored location
        // that matches no listed route also gives -1 and leaves the list without a choice.
        return roamer::hasLocation(state) ? roamer::routeOf(quint32(get())).value_or(-1) : -1;
    };
    // The wrapped setter is captured before place.set is replaced; calling place.set from inside
    // would recurse without end.
    place.set = [set = place.set](int route) { set(int(roamer::locationOf(route))); };
    m_binder->bind(ErrantLieuEdit, place);

    // What derives from the bytes shows again whenever they change, whoever changed them.
    connect(&editor.state, &GameState::changed, this, [this](qint64 offset, qint64 length) {
        GameState &state = this->editor().state;
        if (!state.isOpen())
            return;
        // This field is built only to ask touches about a whole range: 284 bytes from the first
        // day-care slot, so that one test covers both Pokémon and what follows them.
        const Field daycareBlock{Region::SaveBlock1, fields::daycareSlot(0).offset, 284, FieldKind::Record};
        // The party counts too, since the deposit list names its members and the number of entries
        // comes from the party count.
        if (state.touches(daycareBlock, offset, length) || state.touches(Region::Party, offset, length) ||
            state.touches(Region::PartyCount, offset, length))
            this->editor().guard([this] { showDaycare(); });
        const Field roamerBlock{Region::SaveBlock1, fields::RoamerIvs.offset, 28, FieldKind::Record};
        // Tested on its own rather than as an else, because one large change can cover both
        // blocks.
        if (state.touches(roamerBlock, offset, length))
            this->editor().guard([this] { showRoamer(); });
    });

    // What each control is: the name of its edits, its help number, when it may be used.
    declareControls(
        this, {
                  {"PensionPas#", 350, QT_TRANSLATE_NOOP("Controls", "pas de la pension"), Use::WithState, 2},
                  {"PensionVoir#", 352, nullptr, Use::WithState, 2},
                  {"PensionRetirer#", 354, QT_TRANSLATE_NOOP("Controls", "retrait de la pension"), Use::WithState, 2},
                  {"PensionOeufBtn", 356, QT_TRANSLATE_NOOP("Controls", "Œuf de la pension")},
                  {"PensionDeposerEdit", 357, nullptr},
                  {"PensionDeposerBtn", 358, QT_TRANSLATE_NOOP("Controls", "dépôt à la pension")},
                  {"ErrantSoignerBtn", 360, QT_TRANSLATE_NOOP("Controls", "soin du Pokémon errant")},
                  {"ErrantActifChk", 361, QT_TRANSLATE_NOOP("Controls", "Pokémon errant actif")},
                  {"ErrantLieuEdit", 362, QT_TRANSLATE_NOOP("Controls", "lieu du Pokémon errant")},
              });
}

// The binder fills the steps, the active tick and the place; the two show methods add what no
// binding covers, including which buttons can be used.
void DaycarePage::load()
{
    m_binder->show();
    showDaycare();
    showRoamer();
}

// Reads everything again from the state and keeps no copy, so it can be called after a change of
// any size. Rebuilding the deposit list is the one step that has something to preserve: the
// player's choice.
void DaycarePage::showDaycare()
{
    const GameState &state = editor().state;
    for (int k = 0; k < fields::kDaycareSlots; ++k) {
        const PartyRecord record = storage::read(state, Place::daycare(k));
        const bool held = !storage::isEmpty(record);
        if (held) {
            // The first level is that of the stored record, the second the one the Pokémon will
            // have once taken out, worked out from the state and the slot.
            PensionPk[k]->setText(tr("%1, niveau %2 (niveau %3 au retrait)")
                                      .arg(who(record))
                                      .arg(stats::level(record))
                                      .arg(daycare::levelAtPickUp(state, k)));
        } else {
            PensionPk[k]->setText(tr("(aucun)"));
        }
        PensionVoir[k]->setEnabled(held);
        PensionRetirer[k]->setEnabled(held);
    }
    const bool egg = daycare::eggWaiting(state);
    PensionOeuf->setText(egg ? tr("Un Œuf attend que vous veniez le chercher.")
                             : tr("Aucun Œuf n'attend à la pension."));
    PensionOeufBtn->setEnabled(egg);

    // Read before clear(), which resets the index to -1.
    const int shown = PensionDeposerEdit->currentIndex();
    PensionDeposerEdit->clear();
    const int count = storage::partyCount(state);
    for (int k = 0; k < count; ++k) {
        const PartyRecord record = storage::read(state, Place::party(k));
        PensionDeposerEdit->addItem(QStringLiteral("%1. %2").arg(k + 1).arg(who(record)));
    }
    // Keeps the choice within the new list. With 5 shown and 4 members left, the last entry, 3, is
    // chosen; with -1 shown, entry 0; with an empty party the result is -1, which putIn tests for.
    PensionDeposerEdit->setCurrentIndex(qMin(qMax(shown, 0), count - 1));
    // A deposit needs a party member and at least one free slot. Finer refusals come from
    // daycare::putIn as a message.
    PensionDeposerBtn->setEnabled(count > 0 && (!daycare::holds(state, 0) || !daycare::holds(state, 1)));
}

void DaycarePage::showRoamer()
{
    const GameState &state = editor().state;
    const bool exists = roamer::exists(state);
    if (exists) {
        // The roamer's species is stored under its internal number, whereas names are looked up by
        // national number; an unknown one falls back to 0.
        const int national = vocab::internalToNational(int(state.value(fields::RoamerSpecies))).value_or(0);
        ErrantInfo->setText(tr("%1, niveau %2\u00A0: %3 PV sur %4 au départ, statut\u00A0: %5.")
                                .arg(vocab::speciesName(national))
                                .arg(state.value(fields::RoamerLevel))
                                .arg(state.value(fields::RoamerHp))
                                .arg(roamer::startingHp(state))
                                .arg(roamer::statusName(int(state.value(fields::RoamerStatus)))));
    } else {
        ErrantInfo->setText(tr("Aucun Pokémon n'erre encore\u00A0: il part après la Ligue Pokémon, "
                               "à la question de votre mère."));
    }
    ErrantSoignerBtn->setEnabled(exists);
    ErrantActifChk->setEnabled(exists);
    // Two conditions: the layout reaches the place, and the open container keeps that region. The
    // binding tests only the first, so the list can show a place while it is disabled. The note
    // depends on this result alone, even when no Pokémon roams.
    const bool located = roamer::hasLocation(state) && editor().session.container().keeps(Region::RoamerLocation);
    ErrantLieuEdit->setEnabled(exists && located);
    ErrantLieuNote->setText(located ? tr("Le jeu le déplace à chaque changement de zone, et le tire "
                                         "au hasard à chaque porte franchie.")
                                    : tr("Une sauvegarde du jeu ne garde pas où il se trouve\u00A0: le "
                                         "jeu le tire au hasard au chargement."));
}

// The body returns an empty string when the edit went through, or the reason it was refused. It is
// run before this method returns, which is why callers may capture their locals by reference.
void DaycarePage::edit(const QString &name, QWidget *control, const std::function<QString()> &body)
{
    if (!editor().state.isOpen())
        return;
    QString refusal;
    editor().guard([&] {
        // The step lasts until the end of this lambda, so all writes of the body fall inside it
        // and it is closed before a message box opens.
        const EditStep step(editor().session.history(), name, control->objectName());
        refusal = body();
    });
    if (!refusal.isEmpty())
        editor().dialogs->message(Dialogs::Kind::Information, refusal);
}

void DaycarePage::takeOut(int slot)
{
    // The party comes first and the boxes follow, so a box sits one place further than its number
    // counted from 0.
    QStringList places{tr("Équipe")};
    for (int b = 0; b < fields::kBoxCount; ++b) {
        // A box with a blank name still gets an entry, under its number. Skipping it would shift
        // the boxes after it and send the Pokémon to the wrong one.
        const QString name = editor().state.text(fields::boxName(b)).trimmed();
        places.append(name.isEmpty() ? tr("Boîte %1").arg(b + 1) : name);
    }
    const int chosen =
        editor().dialogs->chooseItem(tr("Retirer de la pension"), tr("Où va le Pokémon\u00A0?"), places, 0);
    // A negative answer means nothing was chosen; leaving here keeps an empty step from being
    // started.
    if (chosen < 0)
        return;
    // Subtracting 1 undoes the shift of the list: entry 0 becomes -1, the party, and entry 3
    // becomes box 2, shown as "Boîte 3" when it has no name.
    edit(tr("retrait de la pension"), PensionRetirer[slot],
         [&] { return daycare::takeOut(editor().state, slot, chosen - 1).error; });
}

void DaycarePage::putIn()
{
    // The index is the party slot itself, because showDaycare adds the members in party order and
    // skips none.
    const int slot = PensionDeposerEdit->currentIndex();
    if (slot < 0)
        return;
    edit(tr("dépôt à la pension"), PensionDeposerBtn,
         [&] { return daycare::putIn(editor().state, Place::party(slot)).error; });
}

} // namespace orvelink

/*
 * Builds a form for the trainer's name, gender, numbers, clocks and game options, and ties its
 * controls to fields of the game state. The constructor does the work in a fixed order: pictures
 * are loaded, controls created and laid out, then a Binder links each control to its field,
 * converting gender and clock values on the way. After that load() just asks the Binder to show
 * the state. The character pictures are not bound: showType() redraws them from the index of the
 * type list, whether the user picked an entry or the Binder filled it.
 */
#include "ui/pages/TrainerPage.h"

#include "core/state/Fields.h"
#include "core/state/GameState.h"
#include "core/state/Pictures.h"
#include "core/world/TrainerInfo.h"
#include "ui/binding/Binder.h"
#include "ui/binding/Controls.h"
#include "ui/binding/Editor.h"
#include "ui/widgets/SpinEdit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvelink {
namespace {

// The label takes the exact size of its picture, so the layout can't stretch or squeeze it. When
// the picture can't be loaded, an empty label without a fixed size is returned, never null, so
// callers can put the result straight into a layout.
QLabel *pictureLabel(const QString &name, const QString &resource, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    const QImage image = pictures::load(resource).image;
    if (!image.isNull()) {
        label->setPixmap(QPixmap::fromImage(image));
        label->setFixedSize(image.size());
    }
    return label;
}

QLabel *wrappedLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    // Plain text is required, not a matter of style: the name help lists tags such as <male> and
    // <pk>, and Qt's automatic detection could take them for markup and hide them.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

// Order matters here. showType() needs the images and both picture labels, and the option lists
// must have been made by buildOptions() before the Binder is given them.
TrainerPage::TrainerPage(Editor &editor, QWidget *parent) : Page(editor, QStringLiteral("PagePerso"), parent)
{
    // Indexed by the entry of the type list: 0 boy, 1 girl, 2 mixed. The images are kept so that
    // showType() doesn't load them again at each change.
    for (int k = 0; k < 3; ++k)
        m_typeImages[static_cast<std::size_t>(k)] =
            pictures::load(QStringLiteral(":/pictures/persotype%1.gif").arg(k)).image;
    // Standing pictures, boy first and girl second. There are just two, so index 2 must not be
    // used here; showType() turns to the type image for it.
    m_playerImages = {pictures::load(QStringLiteral(":/pictures/perso.gif")).image,
                      pictures::load(QStringLiteral(":/pictures/perso1.gif")).image};

    auto *group = new QGroupBox(tr("Informations sur le personnage et le jeu\u00A0:"), this);
    group->setObjectName(QStringLiteral("PersoGroup"));
    auto *pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    // The stretch of 1 gives this group the spare height; the options box added below it later has
    // none and keeps its natural height.
    pageLayout->addWidget(group, 1);

    // Name
    PersoNomEdit = new QLineEdit(group);
    PersoNomEdit->setObjectName(QStringLiteral("PersoNomEdit"));
    // The name isn't typed here. It changes through the button beside it, which bindName() links
    // to the same field.
    PersoNomEdit->setReadOnly(true);
    PersoNomEdit->setMaximumWidth(120);
    PersoNomBtn = new QPushButton(QStringLiteral("..."), group);
    PersoNomBtn->setObjectName(QStringLiteral("PersoNomBtn"));
    PersoNomBtn->setFixedWidth(24);
    PersoNomHow = wrappedLabel(
        QStringLiteral("PersoNomHow"),
        tr("Cliquez sur le bouton marqué \"...\" pour modifier votre nom. Vous pouvez inclure des \"tags\" "
           "(tags disponibles\u00A0: <male> <femelle> <pk> <mn> <po> <ke> <bk1> <bk2> <bk3> <\"1> <\"2> "
           "<'1> <'2> <...> <!> <?>)"),
        group);

    // Character type
    PersoTypeEdit = new QComboBox(group);
    PersoTypeEdit->setObjectName(QStringLiteral("PersoTypeEdit"));
    // The order is part of the code's logic: showType() takes index 1 as the girl and 2 as the
    // mixed type, and the images are stored in the same order.
    PersoTypeEdit->addItems({tr("     un garçon..."), tr("     une fille..."), tr("     <...mixte...>")});
    PersoTypeImg = new QLabel(group);
    PersoTypeImg->setObjectName(QStringLiteral("PersoTypeImg"));
    // Same size as the pixmap showType() paints, so a change of type doesn't move the layout.
    PersoTypeImg->setFixedSize(64, 64);
    PersoTypeNote = wrappedLabel(QStringLiteral("PersoTypeNote"),
                                 tr("Le type mixte n'est ni garçon ni fille\u00A0: selon l'écran, le jeu "
                                    "montre alors tantôt le garçon, tantôt la fille."),
                                 group);

    // Numbers
    PersoIDEdit = new SpinEdit(QStringLiteral("PersoIDEdit"), fields::TrainerId.maximum, 255, 5, group);
    // The upper bounds of these boxes come from the field definitions, so a control and the field
    // it is bound to share one limit.
    PersoSIDEdit = new SpinEdit(QStringLiteral("PersoSIDEdit"), fields::SecretId.maximum, 255, 5, group);
    PersoArgentEdit = new SpinEdit(QStringLiteral("PersoArgentEdit"), fields::Money.maximum, 65535, 8, group);
    PersoArgentEdit->setRefusesBeyondRange(true); // the game would show and keep less
    PersoHorlogeHrsEdit = new SpinEdit(QStringLiteral("PersoHorlogeHrsEdit"), fields::ClockHours.maximum, 1, 2, group);
    PersoHorlogeMinsEdit =
        new SpinEdit(QStringLiteral("PersoHorlogeMinsEdit"), fields::ClockMinutes.maximum, 1, 2, group);
    PersoTempsHrsEdit = new SpinEdit(QStringLiteral("PersoTempsHrsEdit"), fields::PlayHours.maximum, 255, 5, group);
    PersoTempsMinsEdit = new SpinEdit(QStringLiteral("PersoTempsMinsEdit"), fields::PlayMinutes.maximum, 1, 2, group);
    PersoNote =
        wrappedLabel(QStringLiteral("PersoNote"),
                     tr("Note\u00A0: l'heure indiquée ici est celle enregistrée par le jeu. Néanmoins, "
                        "si vous avez activé l'horloge temps réel (RTC) de l'émulateur, elle sera faussée\u00A0!"),
                     group);

    // Column 0 holds captions, columns 1 and 2 the controls, column 3 the pictures.
    auto *grid = new QGridLayout(group);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    const auto label = [group](const QString &text) { return new QLabel(text, group); };
    // Packs widgets to the left, the final stretch taking the rest of the width. The layout
    // returned has no parent, so it must be handed to addLayout(), which takes ownership; the
    // widgets already belong to the group.
    const auto row = [group](std::initializer_list<QWidget *> widgets) {
        auto *line = new QHBoxLayout;
        line->setSpacing(6); // a caption never touches the box before it
        for (QWidget *w : widgets)
            line->addWidget(w);
        line->addStretch(1);
        return line;
    };

    // Two pictures stacked in the right column (the character, then its type) leave the left
    // columns wide enough for the explanations to take two or three lines each.
    auto *pictures = new QVBoxLayout;
    pictures->setSpacing(4);
    // The label keeps the size of this first picture. Pictures set later by showType() may have
    // another size, hence the centring.
    PersoImg = pictureLabel(QStringLiteral("PersoImg"), QStringLiteral(":/pictures/perso.gif"), group);
    PersoImg->setAlignment(Qt::AlignCenter);
    pictures->addWidget(PersoImg, 0, Qt::AlignHCenter);
    pictures->addWidget(PersoTypeImg, 0, Qt::AlignHCenter);
    pictures->addStretch(1);

    grid->addWidget(label(tr("Votre nom est\u00A0:")), 0, 0);
    grid->addLayout(row({PersoNomEdit, PersoNomBtn}), 0, 1);
    // The pictures span rows 0 to 6. From row 7 on, column 3 is free again, which is why the clock
    // note and the play time may reach across it.
    grid->addLayout(pictures, 0, 3, 7, 1);
    grid->addWidget(PersoNomHow, 1, 0, 1, 3);
    grid->addWidget(label(tr("Vous êtes\u00A0:")), 2, 0);
    grid->addLayout(row({PersoTypeEdit}), 2, 1, 1, 2);
    grid->addWidget(PersoTypeNote, 3, 1, 1, 2);
    grid->addWidget(label(tr("Votre ID est\u00A0:")), 4, 0);
    grid->addLayout(row({PersoIDEdit, label(tr("Votre ID Secret est\u00A0:")), PersoSIDEdit}), 4, 1, 1, 2);
    grid->addWidget(label(tr("Vous disposez de\u00A0:")), 5, 0);
    grid->addLayout(row({PersoArgentEdit, pictureLabel(QStringLiteral("PersoArgentImg"),
                                                       QStringLiteral(":/pictures/money.gif"), group)}),
                    5, 1, 1, 2);
    grid->addWidget(label(tr("L'horloge du jeu indique\u00A0:")), 6, 0);
    grid->addLayout(row({PersoHorlogeHrsEdit, label(tr("Heures")), PersoHorlogeMinsEdit, label(tr("Minutes"))}), 6, 1,
                    1, 2);
    grid->addWidget(PersoNote, 7, 0, 1, 4);
    grid->addWidget(label(tr("Et vous avez joué pendant...")), 8, 0);
    grid->addLayout(row({PersoTempsHrsEdit, label(tr("Heures")), PersoTempsMinsEdit, label(tr("Minutes"))}), 8, 1, 1,
                    3);
    // Column 2 takes the spare width. Row 9 holds nothing and takes the spare height, so the rows
    // above stay together at the top.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(9, 1);
    pageLayout->addWidget(buildOptions());

    // Fills both pictures before a state has been loaded, matching the first entry, which the list
    // selects by itself when filled.
    showType(0);

    m_binder = new Binder(editor, this);
    m_binder->bindName(PersoNomEdit, PersoNomBtn, fields::PlayerName, tr("Nom du dresseur"),
                       tr("Quel est votre nom\u00A0?"));
    m_binder->bind(PersoTypeEdit, m_binder->field(fields::PlayerGender, trainer::typeShown));
    m_binder->bind(PersoIDEdit, m_binder->field(fields::TrainerId));
    m_binder->bind(PersoSIDEdit, m_binder->field(fields::SecretId));
    m_binder->bind(PersoArgentEdit, m_binder->field(fields::Money));
    // The clock goes through a pair of conversions, one towards the control and one towards the
    // field, so the number in the box may differ from the one stored. The play time below is bound
    // directly.
    m_binder->bind(PersoHorlogeHrsEdit,
                   m_binder->field(fields::ClockHours, trainer::clockHoursShown, trainer::clockHoursStored));
    m_binder->bind(PersoHorlogeMinsEdit,
                   m_binder->field(fields::ClockMinutes, trainer::clockMinutesShown, trainer::clockMinutesStored));
    m_binder->bind(PersoTempsHrsEdit, m_binder->field(fields::PlayHours));
    m_binder->bind(PersoTempsMinsEdit, m_binder->field(fields::PlayMinutes));
    // The options are bound without conversion: the index of an entry is the stored value.
    // Reordering or inserting entries in buildOptions() would therefore change what is written.
    m_binder->bind(OptVitesseEdit, m_binder->field(fields::OptionTextSpeed));
    m_binder->bind(OptAnimEdit, m_binder->field(fields::OptionBattleScene));
    m_binder->bind(OptStyleEdit, m_binder->field(fields::OptionBattleStyle));
    m_binder->bind(OptSonEdit, m_binder->field(fields::OptionSound));
    m_binder->bind(OptTouchesEdit, m_binder->field(fields::OptionButtonMode));
    m_binder->bind(OptCadreEdit, m_binder->field(fields::OptionFrame));
    // The pictures follow the type shown, whether the player picked it or the state holds it.
    connect(PersoTypeEdit, &QComboBox::activated, this, &TrainerPage::showType);
    // QComboBox::activated is emitted for a user's choice, not when code sets the index. Without
    // this second connection the pictures would keep the old type after a load.
    connect(m_binder, &Binder::shown, this, [this](QWidget *control) {
        if (control == PersoTypeEdit)
            showType(PersoTypeEdit->currentIndex());
    });

    // What each control is: the name of its edits, its help number, when it may be used.
    nameForReaders(this, {{"PersoNomBtn", QT_TRANSLATE_NOOP("Controls", "Nom du dresseur")},
                          {"PersoTypeEdit", QT_TRANSLATE_NOOP("Controls", "Sexe du dresseur")},
                          {"PersoIDEdit", QT_TRANSLATE_NOOP("Controls", "ID")},
                          {"PersoSIDEdit", QT_TRANSLATE_NOOP("Controls", "ID secret")},
                          {"PersoArgentEdit", QT_TRANSLATE_NOOP("Controls", "Argent")},
                          {"PersoHorlogeHrsEdit", QT_TRANSLATE_NOOP("Controls", "Horloge (heures)")},
                          {"PersoHorlogeMinsEdit", QT_TRANSLATE_NOOP("Controls", "Horloge (minutes)")},
                          {"PersoTempsHrsEdit", QT_TRANSLATE_NOOP("Controls", "Temps de jeu (heures)")},
                          {"PersoTempsMinsEdit", QT_TRANSLATE_NOOP("Controls", "Temps de jeu (minutes)")},
                          // The game's own captions are in capitals.
                          {"OptVitesseEdit", QT_TRANSLATE_NOOP("Controls", "Vitesse du texte")},
                          {"OptAnimEdit", QT_TRANSLATE_NOOP("Controls", "Animation des combats")},
                          {"OptStyleEdit", QT_TRANSLATE_NOOP("Controls", "Style de combat")}});
    // Rows refer to controls by the object names set when they were created, so a renamed control
    // must be renamed here and in the table above too. QT_TRANSLATE_NOOP only marks the text for
    // translation under the "Controls" context; the string passed is still the untranslated one.
    declareControls(this, {
                              {"PersoNomEdit", 253, QT_TRANSLATE_NOOP("Controls", "nom du dresseur")},
                              {"PersoNomBtn", 254, QT_TRANSLATE_NOOP("Controls", "nom du dresseur")},
                              {"PersoTypeEdit", 256, QT_TRANSLATE_NOOP("Controls", "sexe du dresseur")},
                              {"PersoIDEdit", 259, QT_TRANSLATE_NOOP("Controls", "ID")},
                              {"PersoSIDEdit", 260, QT_TRANSLATE_NOOP("Controls", "ID secret")},
                              {"PersoArgentEdit", 261, QT_TRANSLATE_NOOP("Controls", "Argent")},
                              {"PersoHorlogeHrsEdit", 262, QT_TRANSLATE_NOOP("Controls", "horloge (heures)")},
                              {"PersoHorlogeMinsEdit", 263, QT_TRANSLATE_NOOP("Controls", "horloge (minutes)")},
                              {"PersoTempsHrsEdit", 264, QT_TRANSLATE_NOOP("Controls", "temps de jeu (heures)")},
                              {"PersoTempsMinsEdit", 265, QT_TRANSLATE_NOOP("Controls", "temps de jeu (minutes)")},
                              {"OptVitesseEdit", 340, QT_TRANSLATE_NOOP("Controls", "vitesse du texte")},
                              {"OptAnimEdit", 341, QT_TRANSLATE_NOOP("Controls", "animation des combats")},
                              {"OptStyleEdit", 342, QT_TRANSLATE_NOOP("Controls", "style de combat")},
                              {"OptSonEdit", 343, QT_TRANSLATE_NOOP("Controls", "son")},
                              {"OptTouchesEdit", 344, QT_TRANSLATE_NOOP("Controls", "mode des touches")},
                              {"OptCadreEdit", 345, QT_TRANSLATE_NOOP("Controls", "cadre des fenêtres")},
                          });
}

// Creates the six option lists and stores them in their members, which the constructor binds
// afterwards. The group belongs to the page but isn't placed; the caller adds it to the layout.
QWidget *TrainerPage::buildOptions()
{
    auto *group = new QGroupBox(tr("Options du jeu\u00A0:"), this);
    group->setObjectName(QStringLiteral("OptionsGroup"));
    const auto combo = [group](const char *name, const QStringList &entries) {
        auto *box = new QComboBox(group);
        box->setObjectName(QString::fromLatin1(name));
        // The entries must be in before the width is capped, since the size hint is computed from
        // them; an empty list would give too narrow a limit.
        box->addItems(entries);
        // Enlarged, a list of short words grows a little, not across a third of the page.
        box->setMaximumWidth(2 * box->sizeHint().width());
        return box;
    };
    // Each entry is the value the game stores, in the order its menu shows them.
    OptVitesseEdit = combo("OptVitesseEdit", {tr("LENT"), tr("MOYEN"), tr("RAPIDE")});
    // Yes comes first, so a stored 0 means the animations are on and 1 that they are off.
    OptAnimEdit = combo("OptAnimEdit", {tr("OUI"), tr("NON")});
    OptStyleEdit = combo("OptStyleEdit", {tr("CHOIX"), tr("DÉFINI")});
    OptSonEdit = combo("OptSonEdit", {tr("MONO"), tr("STÉRÉO")});
    OptTouchesEdit = combo("OptTouchesEdit", {tr("NORMAL"), tr("LR"), tr("L=A")});
    // Frames are numbered from 1 on screen but stored from 0: a stored 4 selects "TYPE 5". Going
    // up to maximum + 1 gives one entry for each value from 0 to the maximum.
    QStringList frames;
    for (int k = 1; k <= fields::OptionFrame.maximum + 1; ++k)
        frames.append(tr("TYPE %1").arg(k));
    OptCadreEdit = combo("OptCadreEdit", frames);

    auto *grid = new QGridLayout(group);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    // The array copies the pointers, so it has to come after the lists are created. The captions
    // are only marked here and translated by tr() in the loop.
    const std::pair<const char *, QComboBox *> rows[] = {
        {QT_TR_NOOP("VITESSE TEXTE\u00A0:"), OptVitesseEdit}, {QT_TR_NOOP("ANIM. COMBAT\u00A0:"), OptAnimEdit},
        {QT_TR_NOOP("STYLE COMBAT\u00A0:"), OptStyleEdit},    {QT_TR_NOOP("SON\u00A0:"), OptSonEdit},
        {QT_TR_NOOP("TOUCHES\u00A0:"), OptTouchesEdit},       {QT_TR_NOOP("CADRE\u00A0:"), OptCadreEdit},
    };
    // Fills two rows of three caption and list pairs. For k = 4 the row is 4 / 3 = 1 and the
    // caption column 2 * (4 % 3) = 2, with the list in column 3.
    for (int k = 0; k < 6; ++k) {
        const int column = 2 * (k % 3);
        grid->addWidget(new QLabel(tr(rows[k].first), group), k / 3, column);
        // Beside its caption however wide the page is: the room goes after it.
        grid->addWidget(rows[k].second, k / 3, column + 1, Qt::AlignLeft);
        // Columns 1, 3 and 5 share the spare width equally; the second row sets the same stretch
        // again, to no effect.
        grid->setColumnStretch(column + 1, 1);
    }
    return group;
}

void TrainerPage::load()
{
    // The pictures need no call of their own: they follow through the Binder::shown connection
    // made in the constructor.
    m_binder->show();
}

// Accepts an index outside the list, such as the -1 of a combo box with no selection: the type
// picture is then blank and the boy stands in the other label.
void TrainerPage::showType(int index)
{
    QPixmap picture(64, 64);
    // A new pixmap has undefined content. Clearing it gives transparent parts of the image a clean
    // ground and leaves a blank picture when nothing is drawn.
    picture.fill(Qt::transparent);
    if (index >= 0 && index < static_cast<int>(m_typeImages.size())) {
        // The painter lives in this block so that it has finished with the pixmap before the label
        // receives it.
        QPainter painter(&picture);
        painter.drawImage(0, 0, m_typeImages[static_cast<std::size_t>(index)]);
    }
    PersoTypeImg->setPixmap(picture);
    // The standing player for a boy or a girl; the mixed type has no standing picture, its own
    // picture stands in. Before a load the boy is shown, as he always was.
    const QImage &player = index == 2 ? m_typeImages[2] : m_playerImages[index == 1 ? 1 : 0];
    // If the image could not be loaded, the label keeps the picture it already has.
    if (!player.isNull())
        PersoImg->setPixmap(QPixmap::fromImage(player));
}

} // namespace orvelink

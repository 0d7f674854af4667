/*
 * Builds a small dialog that picks one description from a fixed list and stores its index for one
 * ribbon. openFor reads the stored number, remembers the ribbon in m_ribbon and selects the
 * matching entry before showing the window. The OK handler writes the current index back for that
 * same ribbon, while the cancel handler only hides the dialog. Index in the combo box and stored
 * number are the same value, so the order of the list is part of the data format. Both the read
 * and the write run inside the editor's guard.
 */
#include "ui/windows/TSpRibbons.h"

#include "core/world/RibbonDescriptions.h"
#include "ui/binding/Editor.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace orvelink {

// CustomizeWindowHint drops the default title bar buttons and WindowTitleHint brings back only the
// title. The dialog is therefore left through its two buttons or through reject().
TSpRibbons::TSpRibbons(Editor &editor, QWidget *mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_editor(editor)
{
    setObjectName(QStringLiteral("TSpRibbons"));
    setWindowTitle(QStringLiteral("Rubans spéciaux - choix du texte"));
    setFixedSize(345, 155);
    // Shown without a modal loop, but the main window waits while it is up.
    setWindowModality(Qt::WindowModal);

    SpRibbonsIntro = new QLabel(
        QStringLiteral("Merci d'indiquer la description qui sera affichée pour ce ruban spécial. Par défaut, il n'y a "
                       "aucune description. Si vous quittez cette fenêtre sans entrer de description, la dernière "
                       "description du ruban est utilisée."),
        this);
    SpRibbonsIntro->setObjectName(QStringLiteral("SpRibbonsIntro"));
    SpRibbonsIntro->setWordWrap(true);
    SpRibbonsText = new QLabel(QStringLiteral("Desc.\u00A0:"), this);
    SpRibbonsText->setObjectName(QStringLiteral("SpRibbonsText"));
    SpRibbonsEdit = new QComboBox(this);
    SpRibbonsEdit->setObjectName(QStringLiteral("SpRibbonsEdit"));
    // Entries go in unsorted and unfiltered, because the row index is what gets stored.
    SpRibbonsEdit->addItems(descriptions());
    // Sizes the box for about 20 characters instead of its longest entry, which would not fit a
    // window fixed at 345 pixels wide.
    SpRibbonsEdit->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    SpRibbonsEdit->setMinimumContentsLength(20);
    SpRibbonsEdit->setMaxVisibleItems(16);
    SpRibbonsTmp = new QLabel(this);
    SpRibbonsTmp->setObjectName(QStringLiteral("SpRibbonsTmp"));
    SpRibbonsTmp->hide();
    SpRibbonsOK = new QPushButton(QStringLiteral("&Appliquer"), this);
    SpRibbonsOK->setObjectName(QStringLiteral("SpRibbonsOK"));
    // font() returns a read-only reference, so a copy is made bold and set back.
    QFont bold = SpRibbonsOK->font();
    bold.setBold(true);
    SpRibbonsOK->setFont(bold);
    // Enter applies the choice.
    SpRibbonsOK->setDefault(true);
    SpRibbonsCancel = new QPushButton(QStringLiteral("&Fermer"), this);
    SpRibbonsCancel->setObjectName(QStringLiteral("SpRibbonsCancel"));

    auto *choice = new QHBoxLayout;
    choice->addWidget(SpRibbonsText);
    choice->addWidget(SpRibbonsEdit, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpRibbonsOK);
    buttons->addWidget(SpRibbonsCancel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(4);
    layout->addWidget(SpRibbonsIntro);
    layout->addLayout(choice);
    layout->addLayout(buttons);

    connect(SpRibbonsOK, &QPushButton::clicked, this, &TSpRibbons::SpRibbonsOKClick);
    connect(SpRibbonsCancel, &QPushButton::clicked, this, &TSpRibbons::SpRibbonsCancelClick);
}

// The position in this list is the number written to the game state: inserting, removing or
// reordering a line changes the meaning of every later number. Entry 0 is "no description", 1-27
// come from the year loops, 28-39 from the cups and 40-64 from the closing run.
QStringList TSpRibbons::descriptions()
{
    QStringList list = {QStringLiteral("--- Aucune description ---")};
    const char *const events[] = {"TOURNOI REGIONAL", "TOURNOI NATIONAL", "COUPE GLOBALE"};
    const char *const places[] = {"RUBAN MAITRE", "RUBAN 2è place", "RUBAN demi-finaliste"};
    // Event varies fastest, then place, then year, so the index is 1 + 9 * year + 3 * place +
    // event, each counted from 0. "COUPE GLOBALE 2004, RUBAN 2è place" is 1 + 9 + 3 + 2 = 15.
    for (const char *year : {"2003", "2004", "2005"})
        for (const char *place : places)
            for (const char *event : events)
                list << QStringLiteral("%1 %2, %3")
                            .arg(QString::fromUtf8(event), QString::fromUtf8(year), QString::fromUtf8(place));
    const char *const cups[] = {"COUPE COMBAT POKéMON", "LIGUE POKéMON", "COUPE ADVANCE"};
    // Four places per cup from index 28 on: "LIGUE POKéMON, RUBAN 2è place" is 28 + 4 + 1 = 33.
    for (const char *cup : cups)
        for (const char *place : {"RUBAN MAITRE", "RUBAN 2è place", "RUBAN demi-finaliste", "RUBAN de participation"})
            list << QStringLiteral("%1, %2").arg(QString::fromUtf8(cup), QString::fromUtf8(place));
    list << QStringLiteral("Tournoi POKéMON, RUBAN de participation")
         << QStringLiteral("Evènement POKéMON, RUBAN de participation")
         << QStringLiteral("Festival POKéMON, RUBAN de participation")
         << QStringLiteral("RUBAN commémoratif pour avoir tout réussi.")
         << QStringLiteral("RUBAN pour le triomphe face aux difficultés.") << QStringLiteral("100 victoires à la suite")
         << QStringLiteral("Succès TOUR OBSCURE") << QStringLiteral("Succès TOUR ROUGE")
         << QStringLiteral("Succès TOUR FER NOIR") << QStringLiteral("Succès TOUR FINALE")
         << QStringLiteral("A contribué à la légende") << QStringLiteral("CENTRE POKéMON TOKYO")
         << QStringLiteral("CENTRE POKéMON OSAKA") << QStringLiteral("CENTRE POKéMON NAGOYA")
         << QStringLiteral("CENTRE POKéMON NY") << QStringLiteral("RUBAN vacances d'été")
         << QStringLiteral("RUBAN vacances d'hiver") << QStringLiteral("RUBAN vac. de printemps")
         << QStringLiteral("RUBAN feuilles persist.") << QStringLiteral("RUBAN vac. spéciales")
         << QStringLiteral("RUBAN travailleur") << QStringLiteral("RUBAN amitié") << QStringLiteral("RUBAN énergie")
         << QStringLiteral("RUBAN souvenir pour un POKéMON bien-aimé.")
         << QStringLiteral("RUBAN qui montre l'amour porté à un POKéMON.");
    return list;
}

void TSpRibbons::openFor(int k)
{
    // Read before showing anything: a failed read leaves the main window as it was.
    m_editor.guard([&] {
        const int stored = ribbondescriptions::readDescription(m_editor.state, k);
        // Set only after the read has succeeded, since SpRibbonsOKClick writes to whichever ribbon
        // this names.
        m_ribbon = k;
        SpRibbonsTmp->setText(QString::number(k));
        // The ribbons have no names of their own: the title says which of the seven this is.
        setWindowTitle(QStringLiteral("Ruban spécial n°\u00A0%1 sur 7 - choix du texte").arg(k + 1));
        // A number past the last entry, such as 65, clears the selection (-1) so that applying
        // does not replace it with a listed one.
        SpRibbonsEdit->setCurrentIndex(stored < SpRibbonsEdit->count() ? stored : -1);
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
        show();
        raise();
        activateWindow();
    });
}

// Keeps the dialog open unless guard returns true, so the choice is still there after a failed
// write.
void TSpRibbons::SpRibbonsOKClick()
{
    const int k = m_ribbon;
    const int description = SpRibbonsEdit->currentIndex();
    // No selection (a stored number beyond the list): the stored number stays.
    const bool written = m_editor.guard([&] {
        if (description >= 0)
            ribbondescriptions::writeDescription(m_editor.state, k, description);
    });
    if (written)
        hide();
}

void TSpRibbons::SpRibbonsCancelClick()
{
    hide();
}

// QDialog sends Escape here. The base version is not called, so the dialog just hides, without
// emitting rejected() or finished().
void TSpRibbons::reject()
{
    // Escape closes like "&Fermer".
    SpRibbonsCancelClick();
}

} // namespace orvelink

/*
 * Lets the user choose the description text of one special ribbon and stores it as a number.
 * openFor reads the stored number, remembers the ribbon in m_ribbon and shows the window; the
 * Apply button later writes the list's index back for that same ribbon. Reading and writing both
 * run inside the editor's guard, and the window closes after a write only when guard returns true.
 * Closing by the other button or by Escape writes nothing.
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

// The window flags ask for a title bar without a close button, which leaves the two buttons and
// Escape as the ways out.
TSpRibbons::TSpRibbons(Editor &editor, QWidget *mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_editor(editor)
{
    setObjectName(QStringLiteral("TSpRibbons"));
    setWindowTitle(tr("Rubans spéciaux - choix du texte"));
    setFixedSize(345, 155);
    // Shown without a modal loop, but the main window waits while it is up.
    setWindowModality(Qt::WindowModal);

    SpRibbonsIntro =
        new QLabel(tr("Merci d'indiquer la description qui sera affichée pour ce ruban spécial. Par défaut, il n'y a "
                      "aucune description. Si vous quittez cette fenêtre sans entrer de description, la dernière "
                      "description du ruban est utilisée."),
                   this);
    SpRibbonsIntro->setObjectName(QStringLiteral("SpRibbonsIntro"));
    SpRibbonsIntro->setWordWrap(true);
    SpRibbonsText = new QLabel(tr("Desc.\u00A0:"), this);
    SpRibbonsText->setObjectName(QStringLiteral("SpRibbonsText"));
    SpRibbonsEdit = new QComboBox(this);
    SpRibbonsEdit->setObjectName(QStringLiteral("SpRibbonsEdit"));
    // The position in this list is the number that is stored, so the entries must stay in the
    // order descriptions() gives; sorting or filtering them would attach wrong texts to ribbons.
    SpRibbonsEdit->addItems(descriptions());
    // Sizes the box for about 20 characters instead of the longest description, which could ask
    // for more than the fixed window width.
    SpRibbonsEdit->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    SpRibbonsEdit->setMinimumContentsLength(20);
    SpRibbonsEdit->setMaxVisibleItems(16);
    SpRibbonsTmp = new QLabel(this);
    SpRibbonsTmp->setObjectName(QStringLiteral("SpRibbonsTmp"));
    SpRibbonsTmp->hide();
    SpRibbonsOK = new QPushButton(tr("&Appliquer"), this);
    SpRibbonsOK->setObjectName(QStringLiteral("SpRibbonsOK"));
    QFont bold = SpRibbonsOK->font();
    bold.setBold(true);
    SpRibbonsOK->setFont(bold);
    SpRibbonsOK->setDefault(true);
    SpRibbonsCancel = new QPushButton(tr("&Fermer"), this);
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

QStringList TSpRibbons::descriptions()
{
    return ribbondescriptions::texts();
}

void TSpRibbons::openFor(int k)
{
    // Read before showing anything: a failed read leaves the main window as it was.
    m_editor.guard([&] {
        const int stored = ribbondescriptions::readDescription(m_editor.state, k);
        // Set only after the read has returned: if that throws, the ribbon, the title and the
        // selection all keep their earlier values.
        m_ribbon = k;
        SpRibbonsTmp->setText(QString::number(k));
        // The ribbons have no names of their own: the title says which of the seven this is.
        setWindowTitle(tr("Ruban spécial n°\u00A0%1 sur 7 - choix du texte").arg(k + 1));
        // A number outside the list selects nothing: with 10 entries, a stored 12 gives index -1,
        // which SpRibbonsOKClick takes as "leave it alone".
        SpRibbonsEdit->setCurrentIndex(stored < SpRibbonsEdit->count() ? stored : -1);
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
        show();
        raise();
        activateWindow();
    });
}

// Writes the chosen index for the ribbon set by openFor. When guard returns false the window stays
// up with the selection intact, so the user can try again or close it.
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

// QDialog calls this for Escape. The base version is not called, so neither rejected() nor
// finished() is emitted from here; code that waits for the window to close cannot rely on them.
void TSpRibbons::reject()
{
    // Escape closes like "&Fermer".
    SpRibbonsCancelClick();
}

} // namespace orvelink

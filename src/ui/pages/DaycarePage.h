#pragma once

#include "core/pokemon/PcStorage.h"
#include "ui/binding/Page.h"

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace orvelink {

class Binder;
class SpinEdit;

// Pension page: the two Pokémon of Route 117's day care with the level they will have at
// pick-up, their steps and the waiting egg; and the roaming Latios or Latias.
class DaycarePage : public Page
{
    Q_OBJECT

public:
    DaycarePage(Editor &editor, QWidget *parent = nullptr);

    void load() override;

    std::array<QLabel *, 2> PensionPk{};    // PensionPk1, PensionPk2: who, and the level at pick-up
    std::array<SpinEdit *, 2> PensionPas{}; // PensionPas1, PensionPas2
    std::array<QPushButton *, 2> PensionVoir{};
    std::array<QPushButton *, 2> PensionRetirer{};
    QComboBox *PensionDeposerEdit = nullptr; // a Pokémon of the party
    QPushButton *PensionDeposerBtn = nullptr;
    QLabel *PensionOeuf = nullptr;
    QPushButton *PensionOeufBtn = nullptr;

    QLabel *ErrantInfo = nullptr; // species, level, HP, status
    QComboBox *ErrantLieuEdit = nullptr;
    QLabel *ErrantLieuNote = nullptr;
    QCheckBox *ErrantActifChk = nullptr;
    QPushButton *ErrantSoignerBtn = nullptr;

Q_SIGNALS:
    // The player asked to see a day-care Pokémon on the Pokémon page.
    void openRequested(storage::Place place);

private:
    void showDaycare();
    void showRoamer();
    void takeOut(int slot);
    void putIn();
    // Runs an edit of several fields as one step to undo; refusals are told as the PC tells them.
    void edit(const QString &name, QWidget *control, const std::function<QString()> &body);

    Binder *m_binder = nullptr;
};

} // namespace orvelink

#pragma once

#include "ui/widgets/Page.h"

#include <QHash>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvelink {
class PartyRecord;
class SpinEdit;
class TSpRibbons;
namespace derived {
struct Ivs;
}
} // namespace orvelink

namespace orvelink {

// Pokémon page: the six party slots, decoded and edited.
class PokemonPage : public Page
{
    Q_OBJECT

public:
    PokemonPage(Editor &editor, QWidget *parent = nullptr);

    // Fills this page's share of the load; steps are numbered in the order the main window runs them.
    void load(LoadStep step) override;

    // Set by the main window: the special ribbons dialog this page opens.
    void setSpecialRibbonsDialog(TSpRibbons *dialog) { m_spRibbons = dialog; }

    // Slot display: decodes a party slot (0-5) and fills the page. Writes nothing.
    void PkDecrypt(int slot);
    void ForceCachee(); // hidden power label, from the IV boxes as shown
    void BaTaille();    // size label, from the IV boxes and the record's personality value
    void IsAnEgg(bool egg);

Q_SIGNALS:
    void assistantRequested(); // the "A I D E" label was clicked
    // The species picture was double-clicked: National number and personality value on display.
    void previewRequested(int national, quint32 pid);

public Q_SLOTS:
    void PokemonPosEditChange(int index);
    void PokemonGenreEditChange();
    void PokemonGenreEditActivated(int index);
    void PokemonExpEditChange(const QString &text);
    void PokemonDrIDEditChange(const QString &text);
    void PokemonDrSIDEditChange(const QString &text);
    void PokemonDrSexeEditChange(int index);
    void PokemonInfosLvlEditChange(const QString &text);
    void PokemonInfosLieuEditChange(int index);
    void PokemonInfosBallEditChange(int index);
    void PokemonVirusClick(bool checked);
    void PokemonHappyEditChange(const QString &text);
    void PokemonAbilityClick(bool checked);
    void PokemonOeufClick(bool checked);
    void PokemonItemEditChange(int index);
    void PokemonNatureEditChange(int index);
    void PokemonSexeEditChange(int index);
    void PokemonShineyClick(bool checked);

    void PokemonAtkChange(int index);
    void PokemonPPChange(const QString &text);
    void PokemonPPsPlusChange(int index);
    void RubanschkClick(bool checked);
    void RubansTypeEditChange(int index);
    void RubansLvlEditChange(int index);
    void ConcoursSgFdEditChange(const QString &text);
    void ConcoursBeauteEditChange(const QString &text);
    void ConcoursGraceEditChange(const QString &text);
    void ConcoursIntelEditChange(const QString &text);
    void ConcoursRobusEditChange(const QString &text);
    void ConcoursSensEditChange(const QString &text);
    void PokemonEffPVsChange(const QString &text);
    void PokemonEffAtkChange(const QString &text);
    void PokemonEffDefChange(const QString &text);
    void PokemonEffVitChange(const QString &text);
    void PokemonEffAtkSpChange(const QString &text);
    void PokemonEffDefSpChange(const QString &text);
    void PokemonStatsPVsEditChange(const QString &text);
    void PokemonStatsAtkEditChange(const QString &text);
    void PokemonStatsDefEditChange(const QString &text);
    void PokemonStatsVitEditChange(const QString &text);
    void PokemonStatsAtkSpEditChange(const QString &text);
    void PokemonStatsDefSpEditChange(const QString &text);

    void PokemonNameBtnClick();
    void PokemonDrNameBtnClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildIdentityGroup(QWidget *group);
    void buildStatsGroup(QWidget *group);
    void buildMovesGroup(QWidget *group);

    // True when an edit may be written: a file is loaded, the page is not being filled and a
    // slot is selected.
    bool editable() const;
    PartyRecord record() const;
    int slot() const;
    // A combo box's change handler runs only for a different entry than the one shown.
    bool picked(QComboBox *combo, int index);
    void showIndex(QComboBox *combo, int index);
    static int spinValue(const SpinEdit *spin, const QString &text);
    // Writes a field of a data word from a spin edit's text.
    void writeField(SpinEdit *spin, const QString &text, int selector, int start, int width, bool inBits);
    void writeIv(SpinEdit *spin, const QString &text, int start);
    void showTraits(quint32 pid, quint32 otId);
    void showPicture(int national);
    void personalitySearch(bool fromSpecies);
    void nameButton(QLineEdit *edit, const QString &prompt, int limit, int offset);
    derived::Ivs shownIvs() const;
    int shownSpecies() const;

    TSpRibbons *m_spRibbons = nullptr;
    int m_filling = 0;
    QHash<QComboBox *, int> m_shown;

    // "PkMn, Dresseur && Divers:"
    QComboBox *PokemonPosEdit = nullptr;
    QLineEdit *PokemonName = nullptr;
    QPushButton *PokemonNameBtn = nullptr;
    QLineEdit *PokemonDrName = nullptr;
    QPushButton *PokemonDrNameBtn = nullptr;
    SpinEdit *PokemonDrIDEdit = nullptr;
    SpinEdit *PokemonDrSIDEdit = nullptr;
    QComboBox *PokemonDrSexeEdit = nullptr;
    QComboBox *PokemonGenreEdit = nullptr;
    QLabel *PokemonGenreImg = nullptr;
    QCheckBox *PokemonShiney = nullptr;
    QCheckBox *PokemonVirus = nullptr;
    QCheckBox *PokemonAbility = nullptr;
    SpinEdit *PokemonExpEdit = nullptr;
    QComboBox *PokemonNatureEdit = nullptr;
    SpinEdit *PokemonInfosLvlEdit = nullptr;
    QComboBox *PokemonInfosLieuEdit = nullptr;
    QComboBox *PokemonInfosBallEdit = nullptr;
    QLabel *AideText = nullptr;

    // "Badges && Stats:"
    SpinEdit *PokemonHappyEdit = nullptr;
    QComboBox *PokemonSexeEdit = nullptr;
    QCheckBox *PokemonOeuf = nullptr;
    QComboBox *PokemonItemEdit = nullptr;
    SpinEdit *PokemonStatsPVsEdit = nullptr;
    SpinEdit *PokemonStatsAtkEdit = nullptr;
    SpinEdit *PokemonStatsDefEdit = nullptr;
    SpinEdit *PokemonStatsAtkSpEdit = nullptr;
    SpinEdit *PokemonStatsDefSpEdit = nullptr;
    SpinEdit *PokemonStatsVitEdit = nullptr;
    SpinEdit *PokemonEffPVs = nullptr;
    SpinEdit *PokemonEffAtk = nullptr;
    SpinEdit *PokemonEffDef = nullptr;
    SpinEdit *PokemonEffAtkSp = nullptr;
    SpinEdit *PokemonEffDefSp = nullptr;
    SpinEdit *PokemonEffVit = nullptr;
    QComboBox *RubansTypeEdit = nullptr;
    QComboBox *RubansLvlEdit = nullptr;
    QLabel *Ruban[12] = {};
    QCheckBox *Rubanschk[12] = {};

    // "Attaques && Stats Concours:"
    QComboBox *PokemonAtkEdit[4] = {};
    SpinEdit *PokemonPPEdit[4] = {};
    QComboBox *PokemonPPsPlus[4] = {};
    SpinEdit *ConcoursSgFdEdit = nullptr;
    SpinEdit *ConcoursBeauteEdit = nullptr;
    SpinEdit *ConcoursGraceEdit = nullptr;
    SpinEdit *ConcoursIntelEdit = nullptr;
    SpinEdit *ConcoursRobusEdit = nullptr;
    SpinEdit *ConcoursSensEdit = nullptr;
    QLabel *ForceCacheeEdit = nullptr;
    QLabel *PkMnSizeEdit = nullptr;
};

} // namespace orvelink

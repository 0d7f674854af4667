#pragma once

#include "core/pokemon/PartyRecord.h"
#include "ui/widgets/Page.h"

#include <QHash>
#include <QPixmap>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace orvelink {
class PokemonIdentityGroup;
class PokemonMovesGroup;
class PokemonPartyStrip;
class PokemonStatsGroup;
class SpinEdit;
namespace derived {
struct Ivs;
}
} // namespace orvelink

namespace orvelink {

// Pokémon page: the six party slots, decoded and edited. Its three groups lay out the controls;
// the page fills them from the party record and writes each edit back through it.
class PokemonPage : public Page
{
    Q_OBJECT

public:
    PokemonPage(Editor &editor, QWidget *parent = nullptr);

    void load() override;

    // Slot display: decodes a party slot (0-5) and fills the page. Writes nothing.
    void PkDecrypt(int slot);
    void ForceCachee(); // hidden power label, from the IV boxes as shown
    void BaTaille();    // size label, from the IV boxes and the record's personality value
    void IsAnEgg(bool egg);

Q_SIGNALS:
    void assistantRequested(); // the "A I D E" label was clicked
    // The species picture was double-clicked: National number and personality value on display.
    void previewRequested(int national, quint32 pid);
    // The player ticked special ribbon 0-6 and it was stored: its description may be chosen.
    void specialRibbonTicked(int ribbon);

public Q_SLOTS:
    void PokemonPosEditChange(int index);
    void PokemonGenreEditChange();
    void PokemonGenreEditActivated(int index);
    void PokemonExpEditChange(const QString &text);
    void PokemonLevelEditChange(const QString &text);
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

    // The handlers of the four move rows and the twelve ribbon boxes take their row (0-based).
    void PokemonAtkChange(int move, int index);
    void PokemonPPChange(int move, const QString &text);
    void PokemonPPsPlusChange(int move, int index);
    void RubanschkClick(int ribbon, bool checked);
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
    void PokemonExportBtnClick();
    void PokemonImportBtnClick();
    void PokemonDrNameBtnClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Change = std::function<void(PartyRecord &)>;
    using FieldChange = std::function<void(PartyRecord &, int)>;

    void connectHandlers();

    // True when an edit may be written: a file is loaded, the page is not being filled and a
    // slot is selected.
    bool editable() const;
    int slot() const;
    PartyRecord readRecord() const;
    // Reads the shown slot's record, changes it and writes it back whole.
    void editRecord(const Change &change);
    // A combo box's change handler runs only for a different entry than the one shown.
    bool picked(QComboBox *combo, int index);
    void showIndex(QComboBox *combo, int index);
    static int spinValue(const SpinEdit *spin, const QString &text);
    // Stores a spin edit's value (limited to its range) through change; false when nothing was stored.
    bool writeField(SpinEdit *spin, const QString &text, const FieldChange &change);
    void writeIv(SpinEdit *spin, const QString &text, PartyRecord::Stat stat);
    void writeChoice(QComboBox *box, int index, const Change &change);
    void showTraits(quint32 pid, quint32 otId);
    // The strip's button of a slot, from its record.
    void showInStrip(int slot, const PartyRecord &party);
    void fillStrip();
    // What the game derives from the record: level, stats, effort total and ability name.
    void showDerived(const PartyRecord &party);
    void showPicture(int national);
    // Draws a personality value with the traits the page shows; false, with the record's own
    // traits shown again, when none exists.
    bool personalitySearch(PartyRecord &party, bool fromSpecies);
    void traitChanged();
    void nameButton(QLineEdit *edit, const QString &prompt, int limit, void (PartyRecord::*store)(const QByteArray &));
    derived::Ivs shownIvs() const;
    int shownSpecies() const;

    // Slot display with the derived labels, as a choice in "Position" does.
    void showSlot(int slot);

    PokemonPartyStrip *m_strip = nullptr;
    QPushButton *PokemonExportBtn = nullptr;
    QPushButton *PokemonImportBtn = nullptr;
    PokemonIdentityGroup *m_identity = nullptr; // "Pokémon, dresseur && divers\u00A0:"
    PokemonStatsGroup *m_stats = nullptr;       // "Badges && Stats:"
    PokemonMovesGroup *m_moves = nullptr;       // "Attaques && Stats Concours:"
    int m_filling = 0;
    bool m_pokemonFill = false; // true while a state or a slot is shown
    QString m_unownLetter;      // requested Unown letter, one character or empty
    QHash<QComboBox *, int> m_shown;
    // The strip's pictures by National number, each read from the data directory once: the strip
    // is redrawn after every edit of the shown Pokémon.
    QHash<int, QPixmap> m_stripPictures;
};

} // namespace orvelink

#pragma once

#include "core/pokemon/PartyRecord.h"
#include "core/pokemon/PcStorage.h"
#include "ui/binding/Binder.h"
#include "ui/binding/Page.h"

#include <QHash>
#include <QPixmap>

#include <functional>
#include <type_traits>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace orvelink {
class PokemonIdentityGroup;
class PokemonMovesGroup;
class PokemonPartyStrip;
class PokemonStatsGroup;
} // namespace orvelink

namespace orvelink {

// Pokémon page: the six party slots, decoded and edited. Its three groups lay out the controls;
// the fields of the record on display are bound to their controls, and the handlers here are
// those that do more than store a field.
class PokemonPage : public Page
{
    Q_OBJECT

public:
    PokemonPage(Editor &editor, QWidget *parent = nullptr);

    void load() override;
    bool reveal(qint64 offset, qint64 length) override;

    // Slot display: decodes a party slot (0-5) and fills the page. Writes nothing.
    void PkDecrypt(int slot);
    void ForceCachee(); // hidden power label, from the IV boxes as shown
    void BaTaille();    // size label, from the IV boxes and the record's personality value
    // After a click on the egg box, the ability box can be changed only while the egg box is
    // ticked (and its species has two abilities).
    void enableAbilityWithEgg(bool egg);
    // Shows the Pokémon of a party or box place, as a choice in "Source" and "Position" does.
    void showPlace(storage::Place place);

Q_SIGNALS:
    void assistantRequested(); // the "A I D E" label was clicked
    // The species picture was double-clicked: National number and personality value on display.
    void previewRequested(int national, quint32 pid);
    // The player ticked special ribbon 0-6 and it was stored: its description may be chosen.
    void specialRibbonTicked(int ribbon);

public Q_SLOTS:
    void PokemonPosEditChange(int index);
    void PokemonSourceEditChange(int index);
    void PokemonGenreEditChange();
    void PokemonGenreEditActivated(int index);
    void PokemonLevelEditChange(const QString &text);
    void PokemonOeufClick(bool checked);
    void PokemonNatureEditChange(int index);
    void PokemonSexeEditChange(int index);
    void PokemonShineyClick(bool checked);
    void RubanschkClick(int ribbon, bool checked); // ribbon box 0-11
    void RubansTypeEditChange(int index);

    void PokemonNameBtnClick();
    void PokemonExportBtnClick();
    void PokemonImportBtnClick();
    void PokemonDrNameBtnClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using RecordGet = std::function<int(const PartyRecord &)>;
    using RecordSet = std::function<void(PartyRecord &, int)>;

    void connectHandlers();
    void addSourceControls();
    void bindRecordFields();
    // A field of the record on display: read from its decoded record, stored by writing the
    // record back whole; any change of the slot's bytes may change it.
    Binder::Access recordField(RecordGet get, RecordSet set) const;
    // The same for a field with its own getter and setter.
    template <typename T> Binder::Access recordField(T (PartyRecord::*get)() const, void (PartyRecord::*set)(T)) const;
    // The same for one of several fields of a kind (a move's PP, an IV, a ribbon...).
    template <typename K, typename T>
    Binder::Access recordField(T (PartyRecord::*get)(K) const, void (PartyRecord::*set)(K, T),
                               std::type_identity_t<K> key) const;

    // True when an edit may be written: a file is loaded, the page is not being filled and a
    // slot is selected.
    bool editable() const;
    int slot() const;
    bool isPartyShown() const;
    storage::Place place() const; // the place of the record on display
    PartyRecord readRecord() const;
    void writeRecord(const PartyRecord &record);
    // A record whose checksum fails is written only once the player agrees.
    bool mayWrite(const PartyRecord &record);
    // Fills "Position" with the places of the party (0) or of box source - 1.
    void showSource(int source);
    void showBoxNames();
    // A combo box's change handler runs only for a different entry than the one shown.
    bool picked(QComboBox *combo, int index);
    void showIndex(QComboBox *combo, int index);
    void showTraits(quint32 pid, quint32 otId);
    // The strip's button of a slot, from its record.
    void showInStrip(int slot, const PartyRecord &party);
    // A change of the state: the strip's buttons of the slots it touched, and for the slot on
    // display what is not bound to a field (species, traits and what the game derives).
    void stateChanged(qint64 offset, qint64 length);
    // What the game derives from the record: level, stats, effort total, ability name, hidden
    // power and size.
    void showNames(const PartyRecord &party);
    void showDerived(const PartyRecord &party);
    // The species' abilities with the Pokémon's own marked, and whether the box offers a choice.
    void showAbilities(const PartyRecord &party);
    // The ability box is changeable after the last egg click allowed it, and for a species
    // with two abilities.
    void showAbilityEnabled();
    // An egg's friendship is the hatch counter: its caption and unit say so.
    void showFriendshipOrHatch(const PartyRecord &party);
    // Each PP box's range and label from its move and PP Ups: no more PP than the move holds.
    void showPpLimits(const PartyRecord &party);
    // The language and game the Pokémon comes from, cleared for an empty slot.
    void showOrigin(const PartyRecord &party);
    void showPicture(int national);
    // Draws a personality value with the traits the page shows; false, with the record's own
    // traits shown again, when none exists.
    bool personalitySearch(PartyRecord &party, bool fromSpecies);
    void traitChanged();
    // Asks for a new name and stores it in the record's field of length bytes, in the name's
    // character set.
    void nameButton(QLineEdit *edit, const QString &title, const QString &prompt, int length,
                    gametext::Charset (PartyRecord::*charsetOf)() const,
                    void (PartyRecord::*store)(const QByteArray &));
    PartyRecord::StatBlock shownIvs() const;
    int shownSpecies() const;

    // Slot display with the derived labels, as a choice in "Position" does.
    void showSlot(int slot);

    Binder *m_binder = nullptr;
    PokemonPartyStrip *m_strip = nullptr;
    QPushButton *PokemonExportBtn = nullptr;
    QPushButton *PokemonImportBtn = nullptr;
    QComboBox *PokemonSourceEdit = nullptr;     // "Équipe", then the fourteen boxes
    PokemonIdentityGroup *m_identity = nullptr; // "Pokémon, dresseur && divers\u00A0:"
    PokemonStatsGroup *m_stats = nullptr;       // "Badges && Stats\u00A0:"
    PokemonMovesGroup *m_moves = nullptr;       // "Attaques && Stats Concours\u00A0:"
    int m_filling = 0;
    bool m_pokemonFill = false; // true while a state or a slot is shown
    // A stored rank beyond "Master" shows as "Master" at slot display, and as no rank once the
    // player chose a category.
    bool m_highRanksAsMaster = true;
    bool m_abilityWithEgg = true; // set by each egg click, reset by a load
    bool m_singleAbility = false; // the Pokémon on display has one ability to choose from
    QString m_unownLetter;        // requested Unown letter, one character or empty
    QHash<QComboBox *, int> m_shown;
    mutable QByteArray m_decodedFrom; // the stored bytes m_decoded was deciphered from
    mutable PartyRecord m_decoded;
    // The strip's pictures by National number, each read from the data directory once: the strip
    // is redrawn after every edit of the shown Pokémon.
    QHash<int, QPixmap> m_stripPictures;
};

} // namespace orvelink

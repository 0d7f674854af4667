#pragma once

#include "core/pokemon/PartyRecord.h"
#include "core/pokemon/PcStorage.h"
#include "core/pokemon/TraitKeeping.h"
#include "ui/binding/Page.h"

#include <QHash>
#include <QPixmap>
#include <QString>

#include <functional>

class QLineEdit;
class QPushButton;

namespace orvelink {

class PokemonIdentityGroup;
class PokemonMovesGroup;
class PokemonPartyStrip;
class PokemonPlacePicker;
class PokemonRecordBinding;
class PokemonStatsGroup;

// Pokémon page: one Pokémon of the party or of a PC box, decoded and edited. The place picker
// chooses which; the record binding reads and writes its record, and each of the three groups
// binds its controls to the record's fields and shows the rest of it. The handlers here are
// those of the controls that do more than store a field.
class PokemonPage : public Page
{
    Q_OBJECT

public:
    // The keyboard on the place's "Position": a Pokémon opened from a box or the day care is no
    // party button's.
    void focusPosition();
    PokemonPage(Editor &editor, QWidget *parent = nullptr);

    void load() override;
    QVariantMap view() const override;
    void showView(const QVariantMap &view) override;
    bool reveal(qint64 offset, qint64 length) override;

    // Shows the Pokémon of a party or box place, as a choice in "Source" and "Position" does.
    void showPlace(storage::Place place);

Q_SIGNALS:
    void assistantRequested(); // the "A I D E" label was clicked
    // The species picture was double-clicked: National number and personality value on display.
    void previewRequested(int national, quint32 pid);
    // The player ticked special ribbon 0-6 and it was stored: its description may be chosen.
    void specialRibbonTicked(int ribbon);

public Q_SLOTS:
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
    void resizeEvent(QResizeEvent *event) override;

private:
    void connectHandlers();
    // Slot display: fills the page with the Pokémon of a place. Writes nothing.
    void PkDecrypt(storage::Place place);
    // What the groups show of a record beyond its bound fields.
    void showRecord(const PartyRecord &party);
    void showPlaceTitle(storage::Place place);
    void showPicture(int national);
    // The strip's button of a party slot, from its record.
    void showInStrip(int slot, const PartyRecord &party);
    // A change of the state: the strip's buttons of the slots it touched, and what the record
    // shown shows beyond its bound fields.
    void stateChanged(qint64 offset, qint64 length);
    // The traits the page shows, which a personality value drawn for the record is to keep.
    traitkeeping::Traits shownTraits() const;
    void traitChanged();
    // Asks for a new name and stores it in the record's field of length bytes, in the name's
    // character set.
    void nameButton(QLineEdit *edit, const QString &title, const QString &prompt, int length,
                    const std::function<gametext::Charset(const PartyRecord &)> &charsetOf,
                    void (PartyRecord::*store)(const QByteArray &));

    PokemonPartyStrip *m_strip = nullptr;
    QPushButton *PokemonExportBtn = nullptr;
    QPushButton *PokemonImportBtn = nullptr;
    PokemonIdentityGroup *m_identity = nullptr; // "Pokémon, dresseur && divers\u00A0:"
    PokemonStatsGroup *m_stats = nullptr;       // "Badges && Stats\u00A0:"
    PokemonMovesGroup *m_moves = nullptr;       // "Attaques && Stats Concours\u00A0:"
    PokemonPlacePicker *m_picker = nullptr;
    PokemonRecordBinding *m_record = nullptr;
    int m_identityLeast = 0; // the identity group's width at the designed size
    int m_pictureOf = -1;    // the species whose picture is shown
    QString m_unownLetter;   // requested Unown letter, one character or empty
    // The strip's pictures by National number, each read from the data directory once: the strip
    // is redrawn after every edit of the shown Pokémon.
    QHash<int, QPixmap> m_stripPictures;
    QString m_partyTitle; // the identity group's own title, for the party's Pokémon
};

} // namespace orvelink

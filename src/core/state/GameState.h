#pragma once

#include "core/state/Fields.h"
#include "core/state/GameText.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>

namespace orvelink {

class EditHistory;

// The opened state in the editor's memory layout, held as bytes for as long as the file is
// open. Every read and write goes through a declared field (or, for the core's own rules, a
// region and an offset in it); nothing outside the core sees an absolute offset.
//
// Each write that changes bytes is announced with the layout range it changed, so pages refresh
// what shows it and the session learns of the edit.
class GameState : public QObject
{
    Q_OBJECT

public:
    explicit GameState(QObject *parent = nullptr);

    // Holds a new state (opening, reverting); the regions are placed for the cartridge's
    // language letter. Announced with wasReset(), not as a change. A layout that does not hold
    // every region whole is refused (FieldError), the state left as it was.
    void reset(QByteArray layout, char languageLetter);
    void clear();
    bool isOpen() const { return !m_bytes.isEmpty(); }
    const QByteArray &bytes() const { return m_bytes; }

    // Where a region starts in the layout, for the open state's language.
    qint64 regionStart(Region region) const { return m_regionStart[std::size_t(region)]; }
    static int regionSize(Region region);
    // The layout offset of a field, and whether [offset, offset + length) touches it.
    qint64 offsetOf(const Field &field) const { return regionStart(field.region) + field.offset; }
    bool touches(const Field &field, qint64 offset, qint64 length) const;
    // Whether [offset, offset + length) touches a region (the whole PC storage, the party).
    bool touches(Region region, qint64 offset, qint64 length) const
    {
        return touches(Field{region, 0, regionSize(region), FieldKind::Record}, offset, length);
    }

    // A number, flag or bit set: the field's bits of its little-endian bytes, shifted down.
    quint32 value(const Field &field) const;
    bool isSet(const Field &field) const { return value(field) != 0; }
    // Stores value in the field's bits; the other bits of its bytes are kept.
    void setValue(const Field &field, quint32 value);
    void setFlag(const Field &field, bool on) { setValue(field, on ? field.mask() >> field.shift : 0); }

    // Game text as the player reads it, and stored from what they typed (cut to the field), in
    // the character set of the cartridge's language (a Japanese game's own names are in kana).
    QString text(const Field &field) const;
    void setText(const Field &field, const QString &text);
    gametext::Charset charset() const { return m_charset; }

    // A field's bytes as they are (records, flag arrays).
    QByteArray bytes(const Field &field) const { return m_bytes.mid(fieldStart(field), field.width); }
    void setBytes(const Field &field, const QByteArray &bytes)
    {
        fieldStart(field);
        write(field.region, field.offset, bytes);
    }

    // Region-relative access for the core's rules. A range beyond the state throws FieldError,
    // as any access to a closed state does.
    QByteArray read(Region region, qint64 offset, qint64 width) const;
    void write(Region region, qint64 offset, const QByteArray &bytes);

Q_SIGNALS:
    // Bytes [offset, offset + length) of the layout now hold other values.
    void changed(qint64 offset, qint64 length);
    // The whole state was replaced (or cleared).
    void wasReset();

private:
    friend class EditHistory;
    // Puts bytes back at a layout offset (undo and redo), announced as any change.
    void restore(qint64 offset, const QByteArray &bytes);
    qint64 checkedStart(Region region, qint64 offset, qint64 width) const;
    qint64 fieldStart(const Field &field) const;
    // The field's bytes (at most four) as one little-endian number.
    quint32 littleEndian(const Field &field) const;

    QByteArray m_bytes;
    std::array<qint64, kRegionCount> m_regionStart{};
    gametext::Charset m_charset = gametext::Charset::Western;
    EditHistory *m_history = nullptr; // told of every write that changes bytes
};

} // namespace orvelink

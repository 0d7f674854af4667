#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace orvelink {

// The inflated state ("save.tmp"): every value the editor shows lives at a fixed offset of it.
// Each access opens the file, transfers the bytes and closes it again, so an edit is on disk
// the moment its handler returns. Failures throw FieldError with the player's message.
class WorkFile
{
public:
    enum Mode { Text = 0, Raw = 1, Decimal = 2, Hex = 3 };

    WorkFile() = default;
    explicit WorkFile(QString path) : m_path(std::move(path)) {}

    const QString &path() const { return m_path; }
    void setPath(const QString &path) { m_path = path; }

    // Text form of the width bytes at offset in the given mode:
    //  Text: game text up to the first 0xFF; Raw: the bytes as Latin-1 characters;
    //  Decimal: little-endian value in signed 32-bit two's complement; Hex: upper-case digits,
    //  most significant byte first. Other modes give an empty text.
    QString ReadBytes(int mode, qint64 offset, int width) const;

    // Writes the stored form of text at offset. Text mode with a width above 16 writes nothing.
    void WriteBytes(int mode, qint64 offset, const QString &text, int width) const;

    // Typed conveniences over the two operations above.
    qint64 readNumber(qint64 offset, int width) const; // Decimal mode, as an integer
    void writeNumber(qint64 offset, int width, qint64 value) const;
    quint32 readWord(qint64 offset, int width) const; // Hex mode, as an unsigned value
    void writeWord(qint64 offset, int width, quint32 value) const;

    // Byte-level access used by both.
    QByteArray readRaw(qint64 offset, int width) const;
    void writeRaw(qint64 offset, const QByteArray &bytes) const;

    qint64 size() const;

    // Called after every write that may have changed the file, whichever field or caller it
    // comes from, so the session learns of each edit without the pages telling it.
    void setWriteObserver(std::function<void()> observer) { m_writeObserver = std::move(observer); }

private:
    QString m_path;
    std::function<void()> m_writeObserver;
};

// Conversions between field text and bytes, shared by the work file and its tests.
namespace field {
QString decimalText(const QByteArray &bytes);
QByteArray decimalBytes(const QString &text, int width); // throws FieldError on a non-number
QString hexText(const QByteArray &bytes);
QByteArray hexBytes(const QString &text, int width); // throws FieldError on a non-hex pair
} // namespace field

} // namespace orvelink

#include "core/state/WorkFile.h"

#include "core/state/FieldError.h"
#include "core/state/GameText.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvelink {
namespace {

FieldError errorFromErrno(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FieldError::notFound();
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return FieldError::accessDenied();
    case ENOSPC:
    case EFBIG:
        return FieldError(QStringLiteral("Disque plein"));
    default:
        return FieldError(QStringLiteral("Erreur E/S %1").arg(error));
    }
}

// Closes the descriptor on every path out of a field access.
class Descriptor
{
public:
    Descriptor(const QString &path, int flags) : m_fd(::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC))
    {
        if (m_fd < 0)
            throw errorFromErrno(errno);
    }
    ~Descriptor() { ::close(m_fd); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

bool parseInt32(const QString &text, qint32 &value)
{
    // Leading blanks and a sign are accepted, as the runtime's integer conversion does.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    bool ok = false;
    const qlonglong parsed = trimmed.toLongLong(&ok, 10);
    if (!ok || parsed < INT32_MIN || parsed > INT32_MAX)
        return false;
    value = static_cast<qint32>(parsed);
    return true;
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// The width bytes at offset, read in as many transfers as the system needs.
QByteArray readAll(int fd, qint64 offset, qint64 width)
{
    QByteArray bytes(width, '\0');
    qint64 done = 0;
    while (done < width) {
        const ssize_t n = ::pread(fd, bytes.data() + done, static_cast<size_t>(width - done), offset + done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw errorFromErrno(errno);
        }
        if (n == 0)
            throw FieldError::pastEnd();
        done += n;
    }
    return bytes;
}

// Writes bytes at offset; returns how many were written, all of them unless errno says why not.
qint64 writeAll(int fd, qint64 offset, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            break;
        }
        done += n;
    }
    return done;
}

} // namespace

namespace field {

QString decimalText(const QByteArray &bytes)
{
    // Signed 32-bit arithmetic that wraps: bytes beyond the fourth weigh nothing.
    quint32 value = 0;
    for (int i = 0; i < bytes.size() && i < 4; ++i)
        value |= static_cast<quint32>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return QString::number(static_cast<qint32>(value));
}

QByteArray decimalBytes(const QString &text, int width)
{
    qint32 value = 0;
    if (!parseInt32(text, value))
        throw FieldError::notAnInteger(text);
    // Two's complement little-endian, so a negative value read from a 4-byte field is written
    // back with the same bytes.
    const auto bits = static_cast<quint32>(value);
    QByteArray bytes(width, '\0');
    for (int i = 0; i < width && i < 4; ++i)
        bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return bytes;
}

QString hexText(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size() * 2);
    for (int i = bytes.size() - 1; i >= 0; --i)
        text += QStringLiteral("%1").arg(static_cast<unsigned char>(bytes[i]), 2, 16, QLatin1Char('0')).toUpper();
    return text;
}

QByteArray hexBytes(const QString &text, int width)
{
    const QString kept = text.size() > 2 * width ? text.right(2 * width) : text;
    const int count = static_cast<int>(kept.size() / 2);
    QByteArray bytes(count, '\0');
    for (int k = 0; k < count; ++k) {
        const qsizetype end = kept.size() - 2 * k;
        const int high = hexDigit(kept[end - 2]);
        const int low = hexDigit(kept[end - 1]);
        if (high < 0 || low < 0)
            throw FieldError::notAnInteger(kept.mid(end - 2, 2));
        bytes[k] = static_cast<char>(high * 16 + low);
    }
    return bytes;
}

} // namespace field

QByteArray WorkFile::readRaw(qint64 offset, int width) const
{
    Descriptor file(m_path, O_RDONLY);
    return readAll(file.fd(), offset, width);
}

void WorkFile::writeRaw(qint64 offset, const QByteArray &bytes) const
{
    Descriptor file(m_path, O_RDWR);
    // The state has a fixed size: a field never lies beyond its end.
    struct stat info
    {
    };
    if (::fstat(file.fd(), &info) != 0)
        throw errorFromErrno(errno);
    if (offset < 0 || offset + bytes.size() > info.st_size)
        throw FieldError(QStringLiteral("Écriture au-delà de la fin de fichier"));
    // A write that stops part way (a file-size limit, an I/O error) must not leave half a field,
    // such as half a party record under a checksum that no longer matches: the bytes it covers
    // are read first and put back. A failed read writes nothing.
    const QByteArray before = readAll(file.fd(), offset, bytes.size());
    const qint64 done = writeAll(file.fd(), offset, bytes);
    if (done < bytes.size()) {
        const int error = errno;
        writeAll(file.fd(), offset, before.left(done));
        throw errorFromErrno(error);
    }
    if (m_writeObserver)
        m_writeObserver();
}

qint64 WorkFile::size() const
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(m_path).constData(), &info) != 0)
        throw errorFromErrno(errno);
    return info.st_size;
}

QString WorkFile::ReadBytes(int mode, qint64 offset, int width) const
{
    if (mode < Text || mode > Hex)
        return {};
    const QByteArray bytes = readRaw(offset, width);
    switch (mode) {
    case Text:
        return gametext::decode(bytes);
    case Raw:
        return QString::fromLatin1(bytes);
    case Decimal:
        return field::decimalText(bytes);
    default:
        return field::hexText(bytes);
    }
}

void WorkFile::WriteBytes(int mode, qint64 offset, const QString &text, int width) const
{
    switch (mode) {
    case Text:
        if (width > 16)
            return;
        writeRaw(offset, gametext::encode(text, width));
        return;
    case Raw:
        writeRaw(offset, text.toLatin1());
        return;
    case Decimal:
        writeRaw(offset, field::decimalBytes(text, width));
        return;
    case Hex:
        writeRaw(offset, field::hexBytes(text, width));
        return;
    default:
        return;
    }
}

qint64 WorkFile::readNumber(qint64 offset, int width) const
{
    return ReadBytes(Decimal, offset, width).toLongLong();
}

void WorkFile::writeNumber(qint64 offset, int width, qint64 value) const
{
    WriteBytes(Decimal, offset, QString::number(static_cast<qint32>(value)), width);
}

quint32 WorkFile::readWord(qint64 offset, int width) const
{
    return ReadBytes(Hex, offset, width).toUInt(nullptr, 16);
}

void WorkFile::writeWord(qint64 offset, int width, quint32 value) const
{
    const QString digits = QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
    WriteBytes(Hex, offset, digits.right(2 * width), width);
}

} // namespace orvelink

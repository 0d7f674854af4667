#include "support/StateFixture.h"

#include <QFile>
#include <QtGlobal>

#include <zlib.h>

#include <stdexcept>

StateFixture::StateFixture(const QByteArray &title, char language) : bytes(kSize, '\0')
{
    put(4, title.left(15));
    putByte(19, static_cast<unsigned char>(language));
}

StateFixture &StateFixture::put(qint64 offset, const QByteArray &data)
{
    bytes.replace(offset, data.size(), data);
    return *this;
}

StateFixture &StateFixture::putByte(qint64 offset, int value)
{
    bytes[offset] = static_cast<char>(value);
    return *this;
}

StateFixture &StateFixture::putNumber(qint64 offset, int width, quint32 value)
{
    for (int i = 0; i < width; ++i)
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return *this;
}

QString StateFixture::writeWorkFile(const QString &dir, const QString &name) const
{
    const QString path = dir + QLatin1Char('/') + name;
    writeFile(path, bytes);
    return path;
}

QString StateFixture::writeStateFile(const QString &dir, const QString &name) const
{
    const QString path = dir + QLatin1Char('/') + name;
    writeFile(path, gzip(bytes));
    return path;
}

QByteArray StateFixture::gzip(const QByteArray &data)
{
    z_stream stream{};
    deflateInit2(&stream, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(data.size()))) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return out;
}

QByteArray StateFixture::gunzip(const QByteArray &data)
{
    z_stream stream{};
    inflateInit2(&stream, 15 + 16);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    QByteArray out;
    char chunk[65536];
    int rc = Z_OK;
    while (rc == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = sizeof chunk;
        rc = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk, static_cast<qsizetype>(sizeof chunk - stream.avail_out));
    }
    inflateEnd(&stream);
    if (rc != Z_STREAM_END)
        throw std::runtime_error("not a complete gzip member");
    return out;
}

QByteArray StateFixture::byteList(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

QByteArray StateFixture::littleEndian(quint32 value, int width)
{
    QByteArray out(width, '\0');
    for (int i = 0; i < width; ++i)
        out[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

int StateFixture::setBits(const QByteArray &data)
{
    int count = 0;
    for (const char b : data)
        count += qPopulationCount(static_cast<quint8>(b));
    return count;
}

QByteArray StateFixture::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void StateFixture::writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
        throw std::runtime_error("cannot write test file");
}

#pragma once

#include <QByteArray>
#include <QString>

#include <initializer_list>

// A synthetic work file of a real state's size: the cartridge header at offsets 4 to 19 and
// whatever bytes a test puts at chosen offsets. Everything else is zero.
class StateFixture
{
public:
    static constexpr int kSize = 740000;

    explicit StateFixture(const QByteArray &title = QByteArrayLiteral("POKEMON RUBYAXV"), char language = 'F');

    QByteArray bytes;

    StateFixture &put(qint64 offset, const QByteArray &data);
    StateFixture &putByte(qint64 offset, int value);
    StateFixture &putNumber(qint64 offset, int width, quint32 value); // little-endian

    // Writes the plain bytes (a work file) or a gzip member made by zlib itself (a state file).
    QString writeWorkFile(const QString &dir, const QString &name = QStringLiteral("save.tmp")) const;
    QString writeStateFile(const QString &dir, const QString &name = QStringLiteral("state.sgm")) const;

    // zlib's own gzip wrapper, independent of the program's writer.
    static QByteArray gzip(const QByteArray &data);
    static QByteArray gunzip(const QByteArray &data);

    // Expected bytes written out by hand in the tests.
    static QByteArray byteList(std::initializer_list<int> values);
    static QByteArray littleEndian(quint32 value, int width);
    static int setBits(const QByteArray &data);

    static QByteArray readFile(const QString &path);
    static void writeFile(const QString &path, const QByteArray &data);
};

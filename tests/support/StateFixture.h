#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <initializer_list>

namespace orvelink {
class GameState;
}

// A synthetic work file of a real state's size: VBA-M's save-game version 9 at 0, the cartridge
// header at offsets 4 to 19 and whatever bytes a test puts at chosen offsets. Everything else
// is zero.
class StateFixture
{
public:
    static constexpr int kSize = 740000;

    explicit StateFixture(const QByteArray &title = QByteArrayLiteral("POKEMON RUBYAXV"), char language = 'F');

    QByteArray bytes;

    StateFixture &put(qint64 offset, const QByteArray &data);
    StateFixture &putByte(qint64 offset, int value);
    StateFixture &putNumber(qint64 offset, int width, quint32 value); // little-endian

    // Holds these bytes in state, its regions placed for the fixture's language letter.
    void load(orvelink::GameState &state) const;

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
    // A .pk3 made by hand: PID 23 (nature Prudent), OT ID 0x00010002, nickname "ABC", OT "AB";
    // growth: Pikachu (25), experience 1000; misc: HP IV 31. Checksum 25 + 1000 + 31 = 0x0420.
    static QByteArray handMadePk3();

    // The same memory as today's emulators write it, built by hand from the layouts above:
    // every byte outside the RAM areas is a recognisable pattern that a save must keep.
    //  VBA-M: version at 0; from version 11, 32 bytes of DMA state before internal RAM; the
    //  state padded with the emulator's own bytes up to totalSize (its cheat table...).
    static QByteArray vbamState(const QByteArray &layout, quint32 version, qint64 totalSize = 0);
    //  mGBA: the 0x61000-byte state (magic at 0, title at 0x10, internal RAM at 0x19000, work
    //  RAM at 0x21000); a raw slot adds an extension table; a PNG slot wraps the state, zlib
    //  compressed, in a "gbAs" chunk between a screenshot's chunks and "gbAx" extras.
    static QByteArray mgbaState(const QByteArray &layout, quint32 magic);
    static QByteArray mgbaRaw(const QByteArray &layout, quint32 magic);
    static QByteArray mgbaPng(const QByteArray &state);
    static QByteArray pngChunk(const QByteArray &type, const QByteArray &data);
    static QByteArray zlibCompress(const QByteArray &data);
    static QByteArray zlibUncompress(const QByteArray &data, qint64 size);
    struct PngChunk
    {
        QByteArray type;
        QByteArray data;
        bool crcValid;
    };
    static QList<PngChunk> pngChunks(const QByteArray &png); // after the signature

    static QByteArray readFile(const QString &path);
    static void writeFile(const QString &path, const QByteArray &data);
};

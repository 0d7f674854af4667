#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <initializer_list>

namespace orvelink::statefile {

// A state inflates to about 740,000 bytes (VBA-M until 2.1) or 2.1 MB (today's VBA-M, whose
// cheat table grew); anything far beyond is refused so that a crafted file cannot fill the disk.
inline constexpr qint64 kMaxInflatedSize = 64 * 1024 * 1024;
inline constexpr int kChunkSize = 16384;

// Called at the start and whenever the work has advanced by 5 percent or more.
using Progress = std::function<void(int percent)>;

struct Result
{
    bool ok = false;
    QString message; // French, for the error box when !ok
};

// Inflates a state file's bytes. Bytes without the gzip magic are taken as they are. A corrupt
// or truncated stream, or one inflating past maxSize, is refused.
Result inflateBytes(const QByteArray &compressed, QByteArray &inflated, const Progress &progress = {},
                    qint64 maxSize = kMaxInflatedSize);

// One gzip member: header 1F 8B 08 00 00000000 00 00, raw deflate at level 9, CRC-32, length.
// Empty when zlib fails. The pieces are deflated one after the other, as if they were one.
QByteArray deflateBytes(const QByteArray &data, const Progress &progress = {});
QByteArray deflateBytes(std::initializer_list<QByteArrayView> pieces, const Progress &progress = {});

// Cartridge header check of the inflated data.
enum class Game { Unknown, Ruby, Sapphire };
Game gameOfTitle(const QByteArray &title15); // the 15 bytes at offset 4

// Party base offset for a language letter: 17727 for E, 17519 for J, 17743 otherwise.
int partyBaseOffset(char languageLetter);
bool isKnownLanguage(char languageLetter); // one of E, I, D, F, S

// A name the editor opens: ".sgm" (VBA-M), ".ss0" to ".ss9" (mGBA), ".state", ".state1" to
// ".state999" or ".state.auto" (RetroArch), ".sav" or ".srm" (the game's battery save), in any
// case, or no extension at all (Delta).
bool hasStateExtension(const QString &path);
QString extensionOf(const QString &path); // from the last dot, lower case; empty without one

// The file steps shared by every container form.
Result readStateBytes(const QString &stateFile, QByteArray &bytes, qint64 maxSize);
Result replaceWorkFile(const QString &workFile, const QByteArray &bytes);
Result writeStateFile(const QString &target, const QByteArray &bytes); // atomic

} // namespace orvelink::statefile

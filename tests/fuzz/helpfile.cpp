// A help file and a key: the lookup always ends, whatever redirects the file holds.
#include "core/help/HelpFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orvelink;
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const qsizetype newline = input.indexOf('\n');
    const QString key = helpfile::decodeWindows1252(newline < 0 ? input : input.left(newline));
    const QByteArray file = newline < 0 ? QByteArray() : input.mid(newline + 1);
    helpfile::lookupLines(helpfile::splitLines(helpfile::decodeWindows1252(file)), key.trimmed());
    return 0;
}

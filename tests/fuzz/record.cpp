// Any 100 bytes as a party record: decoding never fails, and a new personality value relays the
// data area without changing a single plain word.
#include "core/pokemon/PartyRecord.h"

#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orvelink;
    if (size < PartyRecord::kSize + 4)
        return 0;
    static const QString path = QStringLiteral("/tmp/orvelink-fuzz-record-%1.tmp").arg(getpid());
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), PartyRecord::kSize);
    }
    const WorkFile work(path);
    const PartyRecord record(work, 0);
    for (int selector = 0; selector <= 21; ++selector)
        record.GetDec(selector);
    const auto before = record.plainWords();
    const quint32 pid = data[100] | data[101] << 8 | data[102] << 16 | quint32(data[103]) << 24;
    record.PutDec(1, pid);
    if (record.GetDec(1) != pid || record.plainWords() != before)
        std::abort();
    return 0;
}

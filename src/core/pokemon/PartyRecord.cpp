#include "core/pokemon/PartyRecord.h"

namespace orvelink {

namespace {

// Substructures are 12 bytes: three words each.
constexpr int kWordsPerSub = 3;

bool isDataSelector(int selector)
{
    return selector >= 9 && selector <= 20;
}

} // namespace

QString PartyRecord::orderString(quint32 pid)
{
    // The 24 permutations in lexicographic order, picked by repeated division of pid mod 24.
    QString remaining = QStringLiteral("ABCD");
    QString order;
    quint32 r = pid % 24;
    for (quint32 divisor : {6u, 2u, 1u}) {
        const int position = int(r / divisor);
        order += remaining.at(position);
        remaining.remove(position, 1);
        r %= divisor;
    }
    order += remaining;
    return order;
}

int PartyRecord::dataWordOffset(quint32 pid, int selector)
{
    const int index = selector - 9;
    const QChar letter = QChar(u'A' + index / kWordsPerSub);
    const int position = int(orderString(pid).indexOf(letter)); // zero-based place in the data area
    return kData + 12 * position + 4 * (index % kWordsPerSub);
}

quint16 PartyRecord::checksum(const std::array<quint32, kDataWords> &plain)
{
    quint32 sum = 0;
    for (quint32 word : plain)
        sum += (word >> 16) + (word & 0xFFFF);
    return quint16(sum & 0xFFFF);
}

quint32 PartyRecord::GetDec(int selector) const
{
    if (selector >= 1 && selector <= 8)
        return m_work.readWord(m_offset + 4 * (selector - 1), 4);
    if (!isDataSelector(selector))
        return 0;
    const quint32 pid = m_work.readWord(m_offset + kPid, 4);
    const quint32 otId = m_work.readWord(m_offset + kOtId, 4);
    return m_work.readWord(m_offset + dataWordOffset(pid, selector), 4) ^ pid ^ otId;
}

void PartyRecord::PutDec(int selector, quint32 word) const
{
    if (selector == 1 || selector == 2) {
        rewriteKey(selector, word);
    } else if (selector >= 3 && selector <= 7) {
        m_work.writeWord(m_offset + 4 * (selector - 1), 4, word);
    } else if (isDataSelector(selector)) {
        const quint32 pid = m_work.readWord(m_offset + kPid, 4);
        const quint32 otId = m_work.readWord(m_offset + kOtId, 4);
        m_work.writeWord(m_offset + dataWordOffset(pid, selector), 4, word ^ pid ^ otId);
        SetCheckSum();
    }
}

void PartyRecord::rewriteKey(int selector, quint32 word) const
{
    // The plain data does not change, so the checksum stays; only the key (and, for a new
    // personality value, the order) does. Everything is read before the first write.
    const std::array<quint32, kDataWords> plain = plainWords();
    const quint32 pid = selector == 1 ? word : m_work.readWord(m_offset + kPid, 4);
    const quint32 otId = selector == 2 ? word : m_work.readWord(m_offset + kOtId, 4);
    const quint32 key = pid ^ otId;

    m_work.writeWord(m_offset + (selector == 1 ? kPid : kOtId), 4, word);
    for (int i = 0; i < kDataWords; ++i)
        m_work.writeWord(m_offset + dataWordOffset(pid, 9 + i), 4, plain[size_t(i)] ^ key);
}

void PartyRecord::SetDec(int selector, int start, int width, quint32 value, bool inBits) const
{
    if (!inBits) {
        width *= 8;
        start = (start - 1) * 8 + 1;
    }
    if (start < 1 || width < 1 || start + width - 1 > 32)
        return;
    // Position 1 is bit 31: the field's lowest bit is bit 33 − start − width.
    const int shift = 33 - start - width;
    const quint32 mask = (width == 32 ? 0xFFFFFFFFu : ((1u << width) - 1)) << shift;
    const quint32 old = GetDec(selector);
    PutDec(selector, (old & ~mask) | ((value << shift) & mask));
}

std::array<quint32, PartyRecord::kDataWords> PartyRecord::plainWords() const
{
    const quint32 pid = m_work.readWord(m_offset + kPid, 4);
    const quint32 otId = m_work.readWord(m_offset + kOtId, 4);
    const QByteArray area = m_work.readRaw(m_offset + kData, 4 * kDataWords);
    std::array<quint32, kDataWords> plain{};
    for (int i = 0; i < kDataWords; ++i) {
        const int at = dataWordOffset(pid, 9 + i) - kData;
        quint32 stored = 0;
        for (int b = 3; b >= 0; --b)
            stored = (stored << 8) | quint8(area.at(at + b));
        plain[size_t(i)] = stored ^ pid ^ otId;
    }
    return plain;
}

void PartyRecord::SetCheckSum() const
{
    m_work.writeWord(m_offset + kChecksum, 2, checksum(plainWords()));
}

} // namespace orvelink

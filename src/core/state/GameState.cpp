/*
 * Holds the bytes of an open state and turns region-relative fields into numbers and text. A reset
 * places the regions for the cartridge's language, and later accesses add a region's start to the
 * field's offset. Edits of fields funnel into one write, which tells the history and then the
 * listeners. The history's bytes come back through a separate path that records nothing.
 * Out-of-range accesses throw the past-end error.
 */
#include "core/state/GameState.h"

#include "core/state/EditHistory.h"

#include "core/state/FieldError.h"
#include "core/state/GameText.h"
#include "core/state/StateContainer.h"

namespace orvelink {
namespace {

namespace layout = statefile::layout;

// The layout holds internal RAM (0x03000000) and work RAM (0x02000000) at fixed places.
qint64 layoutOffsetOf(quint32 address)
{
    // Internal RAM has the higher addresses, so it is tested first: 0x03004360 gives kIramOffset +
    // 0x4360, 0x02024EA4 gives kWramOffset + 0x24EA4.
    if (address >= 0x03000000)
        return layout::kIramOffset + (address - 0x03000000);
    return layout::kWramOffset + (address - 0x02000000);
}

} // namespace

GameState::GameState(QObject *parent) : QObject(parent) {}

int GameState::regionSize(Region region)
{
    switch (region) {
    case Region::SaveBlock2:
        return ram::kSaveBlock2Size;
    case Region::SaveBlock1:
        return ram::kSaveBlock1Size;
    case Region::Flags:
        return ram::kFlagsSize;
    case Region::Vars:
        return ram::kVarsSize;
    case Region::GameStats:
        return ram::kGameStatsSize;
    case Region::PartyCount:
        return ram::kPartyCountSize;
    case Region::Party:
        return ram::kPartySize;
    case Region::PcStorage:
        return ram::kPokemonStorageSize;
    case Region::Safari:
        return ram::kSafariSize;
    case Region::RoamerLocation:
        return ram::kRoamerLocationSize;
    }
    return 0;
}

// Works on local values until the size check has passed, so a layout that is too short throws and
// leaves the state already open untouched. The language letter moves the party and its count, and
// picks the character set.
void GameState::reset(QByteArray layoutBytes, char languageLetter)
{
    std::array<qint64, kRegionCount> starts{};
    qint64 end = 0;
    // Besides noting where a region starts, this pushes end out to the furthest byte a required
    // region needs.
    const auto place = [&](Region region, quint32 address) {
        starts[std::size_t(region)] = layoutOffsetOf(address);
        end = qMax(end, starts[std::size_t(region)] + regionSize(region));
    };
    place(Region::SaveBlock2, ram::kSaveBlock2);
    place(Region::SaveBlock1, ram::kSaveBlock1);
    place(Region::Flags, ram::kFlags);
    place(Region::Vars, ram::kVars);
    place(Region::GameStats, ram::kGameStats);
    place(Region::PartyCount, ram::partyCountAddress(languageLetter));
    place(Region::Party, ram::partyAddress(languageLetter));
    place(Region::PcStorage, ram::kPokemonStorage);
    place(Region::Safari, ram::kSafari);
    // Past the fields every page reads: a shorter layout still opens, the roamer's place unread.
    starts[std::size_t(Region::RoamerLocation)] = layoutOffsetOf(ram::kRoamerLocation);
    // Checked once here, so that no read of a region can run past the state.
    if (layoutBytes.size() < end)
        throw FieldError::pastEnd();
    m_bytes = std::move(layoutBytes);
    m_regionStart = starts;
    m_charset = languageLetter == 'J' ? gametext::Charset::Japanese : gametext::Charset::Western;
    Q_EMIT wasReset();
}

void GameState::clear()
{
    // The region starts and the character set keep the values of the last reset.
    m_bytes.clear();
    Q_EMIT wasReset();
}

// Both ranges are half-open, so ranges that merely meet do not touch: a two-byte field at 10 is
// touched by a change at 11, not by one at 12.
bool GameState::touches(const Field &field, qint64 offset, qint64 length) const
{
    const qint64 start = offsetOf(field);
    return offset < start + field.width && start < offset + length;
}

// Gives the absolute place in the layout. The upper bound is the end of the whole state, not of
// the region; fieldStart asserts the region's own limits for declared fields.
qint64 GameState::checkedStart(Region region, qint64 offset, qint64 width) const
{
    const qint64 start = regionStart(region) + offset;
    if (!isOpen() || offset < 0 || width < 0 || start + width > m_bytes.size())
        throw FieldError::pastEnd();
    return start;
}

qint64 GameState::fieldStart(const Field &field) const
{
    // Every declared field lies within its region, which the state holds whole once open.
    Q_ASSERT_X(field.offset >= 0 && field.offset + field.width <= regionSize(field.region), "GameState",
               "a field outside its region");
    return checkedStart(field.region, field.offset, field.width);
}

QByteArray GameState::read(Region region, qint64 offset, qint64 width) const
{
    return m_bytes.mid(checkedStart(region, offset, width), width);
}

void GameState::write(Region region, qint64 offset, const QByteArray &bytes)
{
    const qint64 start = checkedStart(region, offset, bytes.size());
    const QByteArray before = m_bytes.mid(start, bytes.size());
    // Writing what is already there makes no undo step and wakes no listener.
    if (before == bytes)
        return;
    m_bytes.replace(start, bytes.size(), bytes);
    // Recorded before the signal, so a listener that asks the history already finds this change in
    // it.
    if (m_history)
        m_history->record(start, before, bytes);
    Q_EMIT changed(start, bytes.size());
}

// The offset counts from the start of the layout, as the one given to record() does. Going around
// write() keeps an undo or redo from being recorded as a new edit.
void GameState::restore(qint64 offset, const QByteArray &bytes)
{
    if (offset < 0 || offset + bytes.size() > m_bytes.size())
        throw FieldError::pastEnd();
    m_bytes.replace(offset, bytes.size(), bytes);
    Q_EMIT changed(offset, bytes.size());
}

quint32 GameState::littleEndian(const Field &field) const
{
    const qint64 start = fieldStart(field);
    quint32 stored = 0;
    // Goes from the highest byte down: 3F 42 0F builds 0x0F, 0x0F42, then 0x0F423F, which is
    // 999999. Fields wider than four bytes give their first four.
    for (int i = qMin(field.width, 4) - 1; i >= 0; --i)
        stored = (stored << 8) | static_cast<unsigned char>(m_bytes[start + i]);
    return stored;
}

quint32 GameState::value(const Field &field) const
{
    // For OptionFrame (shift 3, five bits) the mask is 0xF8, so a byte of 0x2A gives 0x28 >> 3 =
    // 5.
    return (littleEndian(field) & field.mask()) >> field.shift;
}

void GameState::setValue(const Field &field, quint32 value)
{
    const int width = qMin(field.width, 4);
    // Bits outside the mask belong to neighbouring fields and are kept: setting OptionFrame to 7
    // in 0x2A gives 0x02 | 0x38 = 0x3A. Bits of value that do not fit are dropped, and the field's
    // minimum and maximum are not applied here.
    const quint32 stored = (littleEndian(field) & ~field.mask()) | ((value << field.shift) & field.mask());
    QByteArray bytes(width, '\0');
    for (int i = 0; i < width; ++i)
        bytes[i] = static_cast<char>((stored >> (8 * i)) & 0xFF);
    write(field.region, field.offset, bytes);
}

QString GameState::text(const Field &field) const
{
    return gametext::decode(bytes(field), m_charset);
}

void GameState::setText(const Field &field, const QString &text)
{
    // The encoder is given the width in bytes, not the letter limit: 9 for a box name of eight
    // letters.
    setBytes(field, gametext::encode(text, field.width, m_charset));
}

} // namespace orvelink

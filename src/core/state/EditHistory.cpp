#include "core/state/EditHistory.h"

#include "core/state/GameState.h"

#include <QScopedValueRollback>
#include <QTimer>

namespace orvelink {

EditHistory::EditHistory(GameState &state, QObject *parent) : QObject(parent), m_state(state)
{
    m_state.m_history = this;
}

EditHistory::~EditHistory()
{
    if (m_state.m_history == this)
        m_state.m_history = nullptr;
}

void EditHistory::beginStep(const QString &name, const QString &where, const QString &joinKey)
{
    if (m_depth++ > 0)
        return; // an action inside another belongs to it
    m_turnStep = false;
    m_current = -1;
    m_next = Step{name, where, joinKey, {}};
    if (joinsLastStep(joinKey))
        m_current = m_applied - 1;
    m_sealed = false;
}

bool EditHistory::joinsLastStep(const QString &joinKey) const
{
    // Typing on in the same control, with nothing else done since and not past a save.
    return !m_sealed && !joinKey.isEmpty() && canUndo() && !canRedo() && m_saved != m_applied &&
           m_steps.back().joinKey == joinKey;
}

void EditHistory::endStep()
{
    if (m_depth == 0 || --m_depth > 0)
        return;
    m_current = -1;
}

void EditHistory::endTurnStep()
{
    if (!m_turnStep)
        return;
    m_turnStep = false;
    // Typing on in the control that made it may join it; anything else starts a new step.
    m_sealed = m_current < 0 || m_steps[std::size_t(m_current)].joinKey.isEmpty();
    m_current = -1;
}

void EditHistory::record(qint64 offset, const QByteArray &before, const QByteArray &after)
{
    if (m_applying)
        return;
    if (m_depth == 0 && !m_turnStep) {
        // A rule of the core or a page's own writing: one step for what this turn writes.
        m_turnStep = true;
        m_current = -1;
        m_next = Step{};
        if (m_namer) {
            const TurnStep named = m_namer();
            m_next.name = named.name;
            m_next.where = named.where;
            m_next.joinKey = named.joinKey;
        }
        if (joinsLastStep(m_next.joinKey))
            m_current = m_applied - 1;
        QTimer::singleShot(0, this, &EditHistory::endTurnStep);
    }
    if (m_current < 0) {
        m_steps.resize(std::size_t(m_applied)); // what was undone cannot be redone any more
        if (m_saved > m_applied)
            m_saved = -1;
        m_steps.push_back(std::move(m_next));
        m_steps.back().number = ++m_numbered;
        m_next = Step{};
        m_current = m_applied++;
        Q_EMIT changed();
    }
    std::vector<Change> &changes = m_steps[std::size_t(m_current)].changes;
    // The same bytes written again in one step keep what they held first.
    if (!changes.empty() && changes.back().offset == offset && changes.back().after.size() == after.size())
        changes.back().after = after;
    else
        changes.push_back({offset, before, after});
}

EditHistory::Undone EditHistory::undo()
{
    if (!canUndo())
        return {};
    return apply(--m_applied, false);
}

EditHistory::Undone EditHistory::redo()
{
    if (!canRedo())
        return {};
    return apply(m_applied++, true);
}

EditHistory::Undone EditHistory::apply(int index, bool forward)
{
    endTurnStep();
    m_sealed = true;
    const Step &step = m_steps[std::size_t(index)];
    {
        // What undo and redo put back is no new edit.
        const QScopedValueRollback applying(m_applying, true);
        if (forward) {
            for (const Change &change : step.changes)
                m_state.restore(change.offset, change.after);
        } else {
            for (auto change = step.changes.rbegin(); change != step.changes.rend(); ++change)
                m_state.restore(change->offset, change->before);
        }
    }
    Q_EMIT changed();
    Undone undone{step.where, -1, 0};
    if (!step.changes.empty()) {
        undone.offset = step.changes.front().offset;
        undone.length = step.changes.front().before.size();
    }
    return undone;
}

void EditHistory::clear()
{
    endTurnStep();
    m_steps.clear();
    m_applied = 0;
    m_saved = 0;
    m_current = -1;
    m_sealed = true;
    Q_EMIT changed();
}

void EditHistory::markSaved(bool saved)
{
    endTurnStep();
    m_saved = saved ? m_applied : -1;
    m_sealed = true;
    Q_EMIT changed();
}

EditHistory::SavePoint EditHistory::savePoint()
{
    endTurnStep();
    m_sealed = true;
    return {m_applied, m_applied > 0 ? m_steps[std::size_t(m_applied - 1)].number : 0};
}

void EditHistory::markSaved(const SavePoint &point)
{
    const bool reachable =
        point.applied <= static_cast<int>(m_steps.size()) &&
        (point.applied == 0 ? point.last == 0 : m_steps[std::size_t(point.applied - 1)].number == point.last);
    m_saved = reachable ? point.applied : -1;
    Q_EMIT changed();
}

} // namespace orvelink

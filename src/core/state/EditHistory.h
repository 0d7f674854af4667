#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace orvelink {

class GameState;

// Every edit of the open state as a step that can be undone and redone. A step is what one
// action of the player wrote (a typed value, a tick, an import with all it recomputes); it keeps
// the bytes each write replaced and wrote, so undoing it puts back exactly what was there.
//
// Writes made inside beginStep()/endStep() form one step; writes made outside any form one step
// per turn of the event loop. A step begun with the key of the step just made (the same spin
// edit typed into key after key) joins it, until seal().
class EditHistory : public QObject
{
    Q_OBJECT

public:
    explicit EditHistory(GameState &state, QObject *parent = nullptr);
    ~EditHistory() override;

    // name says what the step changed ("Argent", "import de Pokémon"); where is the control that
    // made it, shown again when it is undone.
    void beginStep(const QString &name, const QString &where = {}, const QString &joinKey = {});
    void endStep();
    // The next step never joins the last one (the player left the control).
    void seal() { m_sealed = true; }
    // What a step made of writes outside beginStep() is, asked when it starts: its name, the
    // control that made it and, for typing on in one control, the key that joins it to the last.
    struct TurnStep
    {
        QString name;
        QString where;
        QString joinKey;
    };
    void setTurnStepNamer(std::function<TurnStep()> namer) { m_namer = std::move(namer); }

    bool canUndo() const { return m_applied > 0; }
    bool canRedo() const { return m_applied < static_cast<int>(m_steps.size()); }
    QString undoName() const { return canUndo() ? m_steps[std::size_t(m_applied - 1)].name : QString(); }
    QString redoName() const { return canRedo() ? m_steps[std::size_t(m_applied)].name : QString(); }

    struct Undone
    {
        QString where;      // the control that made the step
        qint64 offset = -1; // the first range it changed in the layout
        qint64 length = 0;
    };
    Undone undo();
    Undone redo();

    // A new state: nothing to undo, and what it holds is its file's content.
    void clear();
    // The state as it now is was saved (or is its file's content: false marks it as holding
    // edits no file has, as a recovered state does).
    void markSaved(bool saved = true);

    // Where the history stands when a save takes its copy of the state: the steps done, and the
    // last of them by its number, which no other step ever gets.
    struct SavePoint
    {
        int applied = 0;
        quint64 last = 0; // 0: no step done
    };
    // The point a save about to be written will hold. Typing on after it makes a step of its
    // own: a step the file holds never takes edits the file does not.
    SavePoint savePoint();
    // The save of point was written. Edits made since stay unsaved; when the steps that led
    // there were undone and replaced meanwhile, no step leads to the saved state any more.
    void markSaved(const SavePoint &point);
    bool isAtSavedPoint() const { return m_saved == m_applied; }

Q_SIGNALS:
    // What can be undone or redone, or whether the state is as saved, changed.
    void changed();

private:
    friend class GameState;
    // Called by the state for every write that changed bytes.
    void record(qint64 offset, const QByteArray &before, const QByteArray &after);
    void endTurnStep();
    Undone apply(int step, bool forward);

    struct Change
    {
        qint64 offset;
        QByteArray before;
        QByteArray after;
    };
    struct Step
    {
        QString name;
        QString where;
        QString joinKey;
        std::vector<Change> changes;
        quint64 number = 0;
    };

    GameState &m_state;
    std::vector<Step> m_steps;
    int m_applied = 0;      // steps done; the ones after them can be redone
    int m_saved = 0;        // m_applied when the state was as saved; -1 when no step leads there
    int m_depth = 0;        // beginStep() nesting
    int m_current = -1;     // the step the writes go to, once the first one came
    quint64 m_numbered = 0; // the number of the newest step
    Step m_next;            // what the step about to be made is called
    bool m_sealed = true;
    bool m_applying = false;
    bool m_turnStep = false;
    bool joinsLastStep(const QString &joinKey) const;
    std::function<TurnStep()> m_namer; // writes outside beginStep(), one step until the turn ends
};

// The writes of one action, as one step, for the length of a scope.
class EditStep
{
public:
    EditStep(EditHistory &history, const QString &name, const QString &where = {}, const QString &joinKey = {})
        : m_history(history)
    {
        m_history.beginStep(name, where, joinKey);
    }
    ~EditStep() { m_history.endStep(); }
    EditStep(const EditStep &) = delete;
    EditStep &operator=(const EditStep &) = delete;

private:
    EditHistory &m_history;
};

} // namespace orvelink

#pragma once

#include "core/state/Journal.h"
#include "core/state/StateFile.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace orvelink {

// The work file ("save.tmp"): the recovery journal of the open state while it holds unsaved
// edits, kept beside the lock that stops a second copy of the program from sharing it. It is
// always replaced whole and flushed to the disk, so a crash or a power cut leaves either the
// previous journal or the new one.
class WorkFile
{
public:
    WorkFile() = default;
    explicit WorkFile(QString path) : m_path(std::move(path)) {}

    const QString &path() const { return m_path; }
    QString lockPath() const { return m_path + QStringLiteral(".lock"); }
    // The name a snapshot is written under before it takes the work file's place.
    QString partPath() const { return m_path + QStringLiteral(".part"); }

    // Replaces the work file with bytes; on failure the previous one stays.
    statefile::Result write(const QByteArray &bytes) const;
    // The journal the work file holds, decoded; a file that cannot be read is a problem too.
    journal::Decoded readJournal() const;
    void remove() const;

private:
    QString m_path;
};

// Writes the journal into a work file on a thread of its own, so that flushing it to the disk
// (several milliseconds) never holds up the window: the caller only hands over the state's
// bytes, shared, not copied. Only the newest journal matters: one handed over while another is
// being written replaces any still waiting. The thread starts with the first journal.
class JournalWriter : public QObject
{
    Q_OBJECT

public:
    explicit JournalWriter(WorkFile work, QObject *parent = nullptr);
    ~JournalWriter() override; // lets the write in progress end

    void post(const QByteArray &layout, const QString &statePath);
    // Returns once nothing waits and nothing is being written, the outcome announced.
    void wait();
    // Drops what waits, lets the write in progress end, and removes the work file.
    void remove();

Q_SIGNALS:
    // After each write, in the thread the writer belongs to; message says why it failed.
    void written(bool ok, const QString &message);

private:
    struct Pending
    {
        QByteArray layout;
        QString statePath;
    };
    void run();

    const WorkFile m_work;
    std::mutex m_mutex;
    std::condition_variable m_wake; // a journal waits, or the writer stops
    std::condition_variable m_idle; // nothing waits and nothing is being written
    std::optional<Pending> m_pending;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace orvelink

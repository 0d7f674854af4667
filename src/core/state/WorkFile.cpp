/*
 * Replaces and reads back the recovery journal, and moves the writing to a background thread.
 * post() puts a job in a single slot; run() takes it, encodes and writes it with the mutex
 * released, then queues the outcome to the writer's own thread. The mutex guards the slot and the
 * busy and stopping flags, while two condition variables wake the thread and signal that it is
 * idle.
 */
#include "core/state/WorkFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace orvelink {

statefile::Result WorkFile::write(const QByteArray &bytes) const
{
    QSaveFile out(m_path);
    out.setDirectWriteFallback(false);
    // commit() is reached only after a complete write, so an earlier failure leaves the old file
    // in place.
    if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit())
        return {true, {}};
    out.cancelWriting();
    return {false,
            QCoreApplication::translate(
                "WorkFile", "Les modifications n'ont pas pu être mises à l'abri dans %1 (disque plein\u00A0?)\u00A0: "
                            "elles restent en mémoire, enregistrez-les dès que possible.")
                .arg(QDir::toNativeSeparators(m_path))};
}

journal::Decoded WorkFile::readJournal() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        journal::Decoded unread;
        unread.problem = QCoreApplication::translate("WorkFile", "Le fichier de récupération ne peut pas être lu.");
        return unread;
    }
    return journal::decode(file.read(64 * 1024 * 1024));
}

void WorkFile::remove() const
{
    QFile::remove(m_path);
    QFile::remove(partPath());
}

JournalWriter::JournalWriter(WorkFile work, QObject *parent) : QObject(parent), m_work(std::move(work)) {}

JournalWriter::~JournalWriter()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the mutex, or the thread could miss the wake-up between testing its condition
        // and sleeping.
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void JournalWriter::post(const QByteArray &layout, const QString &statePath)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_pending = Pending{layout, statePath};
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }
    m_wake.notify_one();
}

void JournalWriter::wait()
{
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_idle.wait(lock, [this] { return !m_pending && !m_busy; });
    }
    // The outcomes of the writes, queued to this thread, are told now.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void JournalWriter::remove()
{
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Emptied before waiting, so run() finds no further job that would recreate the file once
        // it is removed.
        m_pending.reset();
        m_idle.wait(lock, [this] { return !m_busy; });
    }
    m_work.remove();
}

void JournalWriter::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || m_pending; });
        // Tested before the slot is read: a journal still waiting at destruction is dropped, not
        // written.
        if (m_stopping)
            return;
        const Pending job = std::move(*m_pending);
        m_pending.reset();
        m_busy = true;
        lock.unlock();
        const statefile::Result result = m_work.write(journal::encode(job.layout, job.statePath));
        // Queued before m_busy falls, so wait() finds the outcome already posted when it wakes.
        QMetaObject::invokeMethod(
            this, [this, result] { Q_EMIT written(result.ok, result.message); }, Qt::QueuedConnection);
        lock.lock();
        m_busy = false;
        if (!m_pending)
            m_idle.notify_all();
    }
}

} // namespace orvelink

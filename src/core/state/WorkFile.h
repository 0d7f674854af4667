#pragma once

#include "core/state/Journal.h"
#include "core/state/StateFile.h"

#include <QByteArray>
#include <QString>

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

} // namespace orvelink

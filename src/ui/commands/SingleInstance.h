#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;
class QTimer;

namespace orvelink {

// One running copy of the editor per work folder. A copy started while another runs hands its
// state file to the running one (or only asks it to come to the front) and ends; the running
// copy listens for those requests. The work file's lock still decides which copy runs: this
// only carries the request.
//
// A request is a 32-bit big-endian length, then that many bytes: one absolute path in UTF-8,
// or nothing to ask for the window alone. The running copy answers one byte once it has taken
// the request; anything else (too long, a path that is not one, more than one) is dropped.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // The longest path a request may carry, in bytes.
    static constexpr quint32 kMaxPathBytes = 4096;

    explicit SingleInstance(const QString &workFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // The local server's name for a work folder: short (a socket path has little room) and the
    // same for every spelling of the folder.
    static QString serverName(const QString &workFolder);

    // The request as it travels.
    static QByteArray request(const QString &absolutePath);

    // Hands file (absolute, or empty for the window alone) to a copy that runs on the same work
    // folder; true once that copy has taken it. False when none answers.
    bool handOver(const QString &file) const;

    // Starts taking requests; the caller holds the work file's lock, so a server left by a copy
    // that ended abnormally can be replaced. False when the server cannot start.
    bool listen();

Q_SIGNALS:
    // A request was taken: file to open (absolute), or empty to come to the front only. Files
    // come one at a time, in the order they were handed over, while no modal window of this
    // copy is up, so none opens in the middle of a question and none is dropped; the window is
    // asked to come to the front at once with an empty file.
    void handedOver(const QString &file);

private:
    void accept();
    void read(QLocalSocket *socket);
    void deliverPending();

    QString m_folder;
    QLocalServer *m_server = nullptr;
    QTimer *m_pendingTimer = nullptr;
    QStringList m_pending; // files waiting for the modal window to go, oldest first
};

} // namespace orvelink

#include "ui/commands/SingleInstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStringDecoder>
#include <QTimer>
#include <QtEndian>

#include <optional>
#include <utility>

namespace orvelink {
namespace {

constexpr int kHeaderBytes = 4;
constexpr char kTaken = 'K';
// A copy that runs answers within this; one that does not is as good as none.
constexpr int kConnectMs = 1000;
constexpr int kAnswerMs = 5000;
// A caller that connects and sends nothing (or half a request) is let go after this.
constexpr int kIdleMs = 5000;
// How often a file waiting for a modal window to close looks again.
constexpr int kPendingMs = 200;

// The path a request carries, or nothing for a request that is not one: it must hold exactly
// its announced length, be UTF-8 and be one absolute path (no NUL, which no path holds).
std::optional<QString> parsedRequest(const QByteArray &bytes)
{
    if (bytes.size() < kHeaderBytes)
        return std::nullopt;
    const quint32 length = qFromBigEndian<quint32>(bytes.constData());
    if (length > SingleInstance::kMaxPathBytes || quint32(bytes.size() - kHeaderBytes) != length)
        return std::nullopt;
    const QByteArray payload = bytes.mid(kHeaderBytes);
    if (payload.isEmpty())
        return QString();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString path = utf8(payload);
    if (utf8.hasError() || path.contains(QChar(0)) || !QDir::isAbsolutePath(path))
        return std::nullopt;
    return path;
}

} // namespace

SingleInstance::SingleInstance(const QString &workFolder, QObject *parent)
    : QObject(parent), m_folder(workFolder), m_pendingTimer(new QTimer(this))
{
    m_pendingTimer->setInterval(kPendingMs);
    connect(m_pendingTimer, &QTimer::timeout, this, &SingleInstance::deliverPending);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName(const QString &workFolder)
{
    const QFileInfo folder(workFolder);
    const QString canonical = folder.canonicalFilePath();
    const QString path = canonical.isEmpty() ? QDir::cleanPath(folder.absoluteFilePath()) : canonical;
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("orvelink-") + QString::fromLatin1(hash.left(16));
}

QByteArray SingleInstance::request(const QString &absolutePath)
{
    const QByteArray payload = absolutePath.toUtf8();
    QByteArray bytes(kHeaderBytes, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(payload.size()), bytes.data());
    return bytes + payload;
}

bool SingleInstance::handOver(const QString &file) const
{
    const QByteArray message = request(file);
    if (message.size() - kHeaderBytes > qsizetype(kMaxPathBytes))
        return false;
    QLocalSocket socket;
    socket.connectToServer(serverName(m_folder));
    if (!socket.waitForConnected(kConnectMs))
        return false;
    socket.write(message);
    if (!socket.waitForBytesWritten(kAnswerMs))
        return false;
    // Taken only once the running copy says so: a copy that hangs must not swallow the file.
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(kAnswerMs))
            return false;
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == kTaken;
}

bool SingleInstance::listen()
{
    if (m_server)
        return m_server->isListening();
    // Named once the folder exists, as the next copy will find it.
    const QString name = serverName(m_folder);
    m_server = new QLocalServer(this);
    // Only this user's programs may hand over a file.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
    if (m_server->listen(name))
        return true;
    // A socket left behind by a copy that did not end cleanly: this copy holds the lock, so
    // nobody else serves this folder.
    if (m_server->serverError() == QAbstractSocket::AddressInUseError && QLocalServer::removeServer(name))
        return m_server->listen(name);
    return false;
}

void SingleInstance::accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        auto *idle = new QTimer(socket);
        idle->setSingleShot(true);
        connect(idle, &QTimer::timeout, socket, &QLocalSocket::abort);
        idle->start(kIdleMs);
    }
}

void SingleInstance::read(QLocalSocket *socket)
{
    // Nothing is read beyond the longest request: a caller cannot make this copy hold more.
    if (socket->bytesAvailable() < kHeaderBytes)
        return;
    const QByteArray header = socket->peek(kHeaderBytes);
    const quint32 length = qFromBigEndian<quint32>(header.constData());
    if (length > kMaxPathBytes) {
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < qint64(kHeaderBytes + length))
        return;
    const QByteArray bytes = socket->readAll();
    const std::optional<QString> file = parsedRequest(bytes);
    if (!file) {
        socket->abort();
        return;
    }
    socket->putChar(kTaken);
    socket->flush();
    socket->disconnectFromServer();

    Q_EMIT handedOver(QString());
    if (!file->isEmpty()) {
        // Every file handed over is answered, in the order they came.
        m_pending.append(*file);
        deliverPending();
    }
}

void SingleInstance::deliverPending()
{
    if (m_pending.isEmpty()) {
        m_pendingTimer->stop();
        return;
    }
    // A question or a side window that holds the main one is up: the files wait.
    if (QApplication::activeModalWidget()) {
        m_pendingTimer->start();
        return;
    }
    // One at a time: what the first one asks comes before the next is handed on.
    m_pendingTimer->stop();
    const QString file = m_pending.takeFirst();
    if (!m_pending.isEmpty())
        QTimer::singleShot(0, this, &SingleInstance::deliverPending);
    Q_EMIT handedOver(file);
}

} // namespace orvelink

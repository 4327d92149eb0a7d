#include "shell/FileHandover.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace handover {

namespace {

// "OPEN ", the path as the file system spells it, then a NUL (which no path can hold, where a
// line end can). The running copy answers "OK\n" once it has taken the file.
constexpr QByteArrayView Prefix = "OPEN ";
constexpr QByteArrayView Receipt = "OK\n";
constexpr qsizetype MaxMessageBytes = Prefix.size() + MaxPathBytes + 1;
// Between attempts to reach a copy that is not listening yet.
constexpr std::chrono::milliseconds RetryPause{100};

std::optional<QString> PathIn(QByteArrayView message) {
    if (!message.startsWith(Prefix)) return std::nullopt;
    const QByteArrayView bytes = message.sliced(Prefix.size());
    if (bytes.isEmpty() || bytes.size() > MaxPathBytes || bytes.front() != '/') return std::nullopt;
    return QFile::decodeName(bytes.toByteArray());
}

int Remaining(const QDeadlineTimer& deadline) {
    return int(std::max<qint64>(0, deadline.remainingTime()));
}

} // namespace

bool IsPrivateFolder(const QString& folder) {
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

QByteArray Message(const QString& path) {
    if (!QDir::isAbsolutePath(path)) return {};
    const QByteArray bytes = QFile::encodeName(path);
    if (bytes.isEmpty() || bytes.size() > MaxPathBytes || bytes.contains('\0')) return {};
    return Prefix.toByteArray() + bytes + '\0';
}

bool Send(const QString& socketPath, const QString& path, std::chrono::milliseconds patience) {
    const QByteArray message = Message(path);
    if (message.isEmpty()) return false;
    const QDeadlineTimer deadline(patience);
    for (;;) {
        // Whoever listens in a folder others can reach is not necessarily the suite.
        if (IsPrivateFolder(QFileInfo(socketPath).absolutePath())) {
            QLocalSocket socket;
            socket.connectToServer(socketPath);
            if (socket.waitForConnected(Remaining(deadline))) {
                socket.write(message);
                while (socket.bytesAvailable() < Receipt.size() && socket.state() == QLocalSocket::ConnectedState &&
                       !deadline.hasExpired())
                    socket.waitForReadyRead(Remaining(deadline));
                if (socket.read(Receipt.size()) == Receipt) return true;
                // Turned away (the running copy is hearing as many senders as it will): try again.
            }
        }
        if (deadline.hasExpired()) return false;
        QThread::msleep(std::min<unsigned long>(RetryPause.count(), Remaining(deadline)));
    }
}

Receiver::Receiver(QObject* parent) : QObject(parent), m_server(new QLocalServer(this)) {
    // Only this user may connect, whatever the folder allows.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &Receiver::Accept);
}

Receiver::~Receiver() {
    // Closing takes the socket file away while this copy still holds the lock, so it can never
    // remove the socket of a copy started after it.
    m_server->close();
}

bool Receiver::Listen(const QString& socketPath) {
    if (!IsPrivateFolder(QFileInfo(socketPath).absolutePath())) return false;
    if (m_server->listen(socketPath)) return true;
    // The lock is ours, so a socket still there was left by a copy that ended without closing it.
    if (m_server->serverError() != QAbstractSocket::AddressInUseError) return false;
    QLocalServer::removeServer(socketPath);
    return m_server->listen(socketPath);
}

bool Receiver::IsListening() const {
    return m_server->isListening();
}

void Receiver::Accept() {
    while (QLocalSocket* sender = m_server->nextPendingConnection()) {
        if (m_senders >= MaxSenders) {
            sender->abort();
            sender->deleteLater();
            continue;
        }
        ++m_senders;
        connect(sender, &QObject::destroyed, this, [this] { --m_senders; });
        // Qt stops reading once a message could no longer be one of ours.
        sender->setReadBufferSize(MaxMessageBytes);
        connect(sender, &QLocalSocket::readyRead, this, [this, sender] { Hear(sender); });
        connect(sender, &QLocalSocket::disconnected, sender, &QObject::deleteLater);
        // A sender that says nothing, or too little, is not waited for.
        QTimer::singleShot(MessageWait, sender, [sender] {
            sender->abort();
            sender->deleteLater();
        });
        Hear(sender);
    }
}

void Receiver::Hear(QLocalSocket* sender) {
    const QByteArray data = sender->peek(MaxMessageBytes);
    const qsizetype end = data.indexOf('\0');
    if (end < 0 && data.size() < MaxMessageBytes) return; // more to come
    const std::optional<QString> path = end < 0 ? std::nullopt : PathIn(QByteArrayView(data).first(end));
    // A sender that has given up waiting for the receipt will have told the person that the suite
    // already runs; its file is not opened behind its back.
    if (!path || sender->state() != QLocalSocket::ConnectedState) {
        sender->abort();
        sender->deleteLater();
        return;
    }
    sender->read(end + 1);
    sender->write(Receipt.data(), Receipt.size());
    sender->disconnectFromServer();
    Q_EMIT fileArrived(*path);
}

} // namespace handover

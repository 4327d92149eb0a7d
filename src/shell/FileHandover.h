#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>

class QLocalServer;
class QLocalSocket;

// A saved entry opened while the suite already runs goes to the running copy: the later copy
// sends its path over a local socket beside the single-instance lock and ends. The socket lives in
// the person's runtime folder, which only they can enter, and takes connections from them alone;
// what arrives is still treated as a stranger's path, to be checked like any file the person picks.
namespace handover {

// The longest path that is passed on, in bytes as the file system spells it.
inline constexpr int MaxPathBytes = 4096;
// How long the running copy waits for a sender to finish its message.
inline constexpr std::chrono::milliseconds MessageWait{2000};
// How many senders may be heard at once; more are turned away.
inline constexpr int MaxSenders = 4;

// True when `folder` belongs to this user and nobody else may read, write or enter it.
bool IsPrivateFolder(const QString& folder);

// The message that carries `path`, or nothing when no such message may be sent (a relative path,
// one too long, or one holding a NUL).
QByteArray Message(const QString& path);

// Sends `path` (absolute) to the copy listening at `socketPath`, trying again until `patience`
// runs out while nobody listens yet (a copy that is just starting). True once that copy has
// confirmed it will open the file. Blocks; needs no event loop.
bool Send(const QString& socketPath, const QString& path, std::chrono::milliseconds patience);

// The running copy's end: listens at a socket path and reports every well-formed path it receives.
class Receiver final : public QObject {
    Q_OBJECT
public:
    explicit Receiver(QObject* parent = nullptr);
    ~Receiver() override;

    // Listens at `socketPath`, in a private folder only, replacing a socket a copy that ended
    // without closing left there. False when it cannot listen; files then cannot be handed over.
    bool Listen(const QString& socketPath);
    bool IsListening() const;

Q_SIGNALS:
    // An absolute path that a later copy was asked to open.
    void fileArrived(const QString& path);

private:
    void Accept();
    void Hear(QLocalSocket* sender);

    QLocalServer* m_server = nullptr;
    int m_senders = 0;
};

} // namespace handover

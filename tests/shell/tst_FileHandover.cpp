#include "shell/FileHandover.h"
#include "shell/SingleInstance.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cstring>
#include <memory>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// Sends from a thread of its own, as a second copy would from its own process, while the test's
// event loop lets the receiver answer.
class Sending {
public:
    Sending(const QString& socket, const QString& path, std::chrono::milliseconds patience) {
        m_thread.reset(QThread::create(
            [this, socket, path, patience] { m_result = handover::Send(socket, path, patience) ? 1 : 0; }));
        m_thread->start();
    }
    ~Sending() { m_thread->wait(); }
    // -1 while it still tries.
    int Result() const { return m_result; }

private:
    std::atomic<int> m_result{-1};
    std::unique_ptr<QThread> m_thread;
};

void MakePrivate(const QString& folder) {
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

class tst_FileHandover : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    int m_count = 0;

    // A fresh private folder for each test, so no socket outlives its test.
    QString freshFolder() {
        const QString folder = m_dir.filePath(QString::number(++m_count));
        QDir().mkpath(folder);
        MakePrivate(folder);
        return folder;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void aPathArrivesAsItWasSent_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << QStringLiteral("/home/anna/reading.run");
        QTest::newRow("spaces and letters beyond ASCII") << QStringLiteral("/home/ånna/my readings/Åsa.rut");
        QTest::newRow("a line end in the name") << QStringLiteral("/tmp/two\nlines.run");
        QTest::newRow("as long as allowed") << QLatin1Char('/') + QString(handover::MaxPathBytes - 1, u'x');
    }
    void aPathArrivesAsItWasSent() {
        QFETCH(QString, path);
        const QString socket = freshFolder() + QStringLiteral("/suite.socket");
        handover::Receiver receiver;
        QVERIFY(receiver.Listen(socket));
        QSignalSpy arrived(&receiver, &handover::Receiver::fileArrived);
        Sending sending(socket, path, 5s);
        QTRY_COMPARE(sending.Result(), 1);
        QCOMPARE(arrived.size(), 1);
        QCOMPARE(arrived[0][0].toString(), path);
    }

    void whatCannotBeSentIsNotSent_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("relative") << QStringLiteral("reading.run");
        QTest::newRow("empty") << QString();
        QTest::newRow("too long") << QLatin1Char('/') + QString(handover::MaxPathBytes, u'x');
        QTest::newRow("holding a NUL") << QStringLiteral("/tmp/a") + QChar(0) + QStringLiteral(".run");
    }
    void whatCannotBeSentIsNotSent() {
        QFETCH(QString, path);
        QVERIFY(handover::Message(path).isEmpty());
        const QString socket = freshFolder() + QStringLiteral("/suite.socket");
        handover::Receiver receiver;
        QVERIFY(receiver.Listen(socket));
        QSignalSpy arrived(&receiver, &handover::Receiver::fileArrived);
        Sending sending(socket, path, 1s);
        QTRY_COMPARE(sending.Result(), 0);
        QCOMPARE(arrived.size(), 0);
    }

    // A copy that has just taken the lock may not be listening yet: the sender keeps trying.
    void theSenderWaitsForACopyThatIsStillStarting() {
        const QString socket = freshFolder() + QStringLiteral("/suite.socket");
        Sending sending(socket, QStringLiteral("/tmp/late.run"), 5s);
        QTest::qWait(400);
        QCOMPARE(sending.Result(), -1);
        handover::Receiver receiver;
        QSignalSpy arrived(&receiver, &handover::Receiver::fileArrived);
        QVERIFY(receiver.Listen(socket));
        QTRY_COMPARE(sending.Result(), 1);
        QCOMPARE(arrived.size(), 1);
    }

    void theSenderGivesUpWhenNobodyListens() {
        const QString socket = freshFolder() + QStringLiteral("/suite.socket");
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!handover::Send(socket, QStringLiteral("/tmp/nobody.run"), 600ms));
        QVERIFY2(clock.elapsed() >= 550, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    }

    // The socket is where only this user can reach it, and closed to others itself.
    void theSocketIsPrivate() {
        const QString folder = freshFolder();
        const QString socket = folder + QStringLiteral("/suite.socket");
        handover::Receiver receiver;
        QVERIFY(receiver.Listen(socket));
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(socket).constData(), &info), 0);
        QVERIFY(S_ISSOCK(info.st_mode));
        QCOMPARE(info.st_mode & (S_IRWXG | S_IRWXO), 0u);

        // In a folder that others may enter, nobody listens and nothing is sent.
        const QString open = freshFolder();
        QFile::setPermissions(open, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                        QFileDevice::ReadOther | QFileDevice::ExeOther);
        handover::Receiver exposed;
        QVERIFY(!exposed.Listen(open + QStringLiteral("/suite.socket")));
        QVERIFY(!QFileInfo::exists(open + QStringLiteral("/suite.socket")));
        QVERIFY(!handover::IsPrivateFolder(open));
        QVERIFY(handover::IsPrivateFolder(folder));
    }

    void aSocketLeftByACrashedCopyIsReplaced() {
        const QString socket = freshFolder() + QStringLiteral("/suite.socket");
        // A socket file that nobody listens at any more, as a copy that was killed leaves it.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(socket);
        QVERIFY(name.size() < qsizetype(sizeof address.sun_path));
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
        QVERIFY(QFileInfo::exists(socket));

        handover::Receiver next;
        QVERIFY(next.Listen(socket));
        QSignalSpy arrived(&next, &handover::Receiver::fileArrived);
        Sending sending(socket, QStringLiteral("/tmp/after-crash.rut"), 5s);
        QTRY_COMPARE(sending.Result(), 1);
        QCOMPARE(arrived.size(), 1);
    }

    // What arrives is a stranger's: only a complete message naming an absolute path is taken, and
    // a sender that says too much or nothing at all is cut off.
    void malformedMessagesAreRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("relative path") << QByteArray("OPEN reading.run\0", 17);
        QTest::newRow("empty path") << QByteArray("OPEN \0", 6);
        QTest::newRow("another verb") << QByteArray("EXEC /bin/sh\0", 13);
        QTest::newRow("no end") << QByteArray("OPEN /tmp/a.run");
        QTest::newRow("endless") << QByteArray("OPEN /") + QByteArray(3 * handover::MaxPathBytes, 'x');
        QTest::newRow("nothing") << QByteArray();
    }
    void malformedMessagesAreRefused() {
        QFETCH(QByteArray, bytes);
        const QString socket = freshFolder() + QStringLiteral("/suite.socket");
        handover::Receiver receiver;
        QVERIFY(receiver.Listen(socket));
        QSignalSpy arrived(&receiver, &handover::Receiver::fileArrived);
        QLocalSocket sender;
        sender.connectToServer(socket);
        QVERIFY(sender.waitForConnected(2000));
        sender.write(bytes);
        sender.flush();
        // The receiver hangs up, at the latest when its patience with a silent sender ends.
        QTRY_COMPARE_WITH_TIMEOUT(sender.state(), QLocalSocket::UnconnectedState,
                                  int(handover::MessageWait.count()) + 2000);
        QCOMPARE(sender.readAll(), QByteArray());
        QCOMPARE(arrived.size(), 0);
        // It still listens for the next copy.
        Sending sending(socket, QStringLiteral("/tmp/next.run"), 5s);
        QTRY_COMPARE(sending.Result(), 1);
        QCOMPARE(arrived.size(), 1);
    }

    // A flood of connections that say nothing cannot keep a real sender out for good.
    void silentSendersDoNotLockOthersOut() {
        const QString socket = freshFolder() + QStringLiteral("/suite.socket");
        handover::Receiver receiver;
        QVERIFY(receiver.Listen(socket));
        QSignalSpy arrived(&receiver, &handover::Receiver::fileArrived);
        std::vector<std::unique_ptr<QLocalSocket>> silent;
        for (int i = 0; i < handover::MaxSenders + 2; ++i) {
            silent.push_back(std::make_unique<QLocalSocket>());
            silent.back()->connectToServer(socket);
            QVERIFY(silent.back()->waitForConnected(2000));
        }
        Sending sending(socket, QStringLiteral("/tmp/patient.run"), 5s);
        QTRY_COMPARE_WITH_TIMEOUT(sending.Result(), 1, 6000);
        QCOMPARE(arrived.size(), 1);
    }

    // The lock and the socket side by side: only the copy that holds the lock listens, and the
    // socket goes before the lock does.
    void theCopyHoldingTheLockListensBesideIt() {
        const QString folder = freshFolder();
        auto first = std::make_unique<SingleInstance>(folder + QStringLiteral("/suite.lock"));
        QCOMPARE(first->HandoverPath(), folder + QStringLiteral("/suite.socket"));
        QVERIFY(!first->ListenForFiles([](const QString&) {})); // not before the lock is held
        QCOMPARE(first->Acquire(), SingleInstance::Result::Acquired);
        QStringList received;
        QVERIFY(first->ListenForFiles([&received](const QString& path) { received << path; }));

        SingleInstance second(folder + QStringLiteral("/suite.lock"));
        QCOMPARE(second.Acquire(), SingleInstance::Result::AlreadyRunning);
        QVERIFY(!second.ListenForFiles([](const QString&) {}));
        std::atomic<int> handed{-1};
        std::unique_ptr<QThread> thread(
            QThread::create([&] { handed = second.HandOver(QStringLiteral("/tmp/handed.rut"), 5s) ? 1 : 0; }));
        thread->start();
        QTRY_COMPARE(handed.load(), 1);
        thread->wait();
        QCOMPARE(received, QStringList{QStringLiteral("/tmp/handed.rut")});

        first.reset();
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/suite.socket")));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/suite.lock")));
    }
};

QTEST_GUILESS_MAIN(tst_FileHandover)
#include "tst_FileHandover.moc"

/*
 * Exercises the lock that keeps a second copy of the suite from running. Each test builds
 * SingleInstance objects on lock files inside one temporary folder and checks what Acquire
 * returns. It expects Acquired when the lock is free or was left by a process that has ended,
 * AlreadyRunning when a live copy holds it, and Unavailable when the lock path cannot be used at
 * all. The last two tests pass the lock to StartSuite. They check that only AlreadyRunning stops
 * the program, with a single information message on the recording desktop and no second main
 * window.
 */
#include "RecordingDesktop.h"
#include "shell/SingleInstance.h"
#include "shell/Startup.h"
#include "shell/frmMDI.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include "PrivateSettings.h"

class tst_SingleInstance : public QObject {
    Q_OBJECT
    PrivateSettings m_settings;
    // Holds every lock file of the run, so no test touches a real lock. Each test uses its own
    // lock name, so no test sees another's file.
    QTemporaryDir m_dir;

    // Resolves a lock name inside the temporary folder, so "running.lock" becomes
    // <tempdir>/running.lock.
    QString lockPath(const char* name) const { return m_dir.filePath(QLatin1String(name)); }

private Q_SLOTS:
    void initTestCase() {
        PrepareApplication();
        // Every lock path is built inside this folder, so no test can run if it failed to be
        // created.
        QVERIFY(m_dir.isValid());
    }

    void secondCopyIsRefusedWhileTheFirstRuns() {
        SingleInstance first(lockPath("running.lock"));
        QCOMPARE(first.Acquire(), SingleInstance::Result::Acquired);
        // A second object on the same path plays the second copy of the program.
        SingleInstance second(lockPath("running.lock"));
        QCOMPARE(second.Acquire(), SingleInstance::Result::AlreadyRunning);
        // The first copy keeps its lock.
        QCOMPARE(first.Acquire(), SingleInstance::Result::Acquired);
    }

    void lockIsFreeAgainOnceTheFirstCopyEnds() {
        {
            SingleInstance first(lockPath("ended.lock"));
            QCOMPARE(first.Acquire(), SingleInstance::Result::Acquired);
        }
        // Leaving the scope destroys first, and that must give the lock up for the next object on
        // the same path.
        SingleInstance next(lockPath("ended.lock"));
        QCOMPARE(next.Acquire(), SingleInstance::Result::Acquired);
    }

    void lockOfACrashedCopyDoesNotBlock() {
        // A lock file naming a process that no longer exists, as a crash leaves it.
        QProcess gone;
        gone.start(QStringLiteral("true"), {});
        QVERIFY(gone.waitForStarted());
        // The pid is read while the process runs. Once waitForFinished returns, it names a process
        // that has ended.
        const qint64 deadPid = gone.processId();
        QVERIFY(gone.waitForFinished());
        QFile stale(lockPath("crashed.lock"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        // The file has three lines: the pid, a program name and this machine's host name.
        stale.write(QByteArray::number(deadPid) + "\ntavren-runes\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();

        SingleInstance next(lockPath("crashed.lock"));
        QCOMPARE(next.Acquire(), SingleInstance::Result::Acquired);
    }

    void aLockNamingARunningCopyIsLeftAlone() {
        // A lock written by hand, as a copy writes it, naming a process that runs (this one), but
        // without the file lock a copy also holds: only the lock's own liveness check may decide.
        QFile held(lockPath("held.lock"));
        QVERIFY(held.open(QIODevice::WriteOnly));
        // The pid, the executable's file name and the host name, one per line, all naming this
        // very process.
        const QByteArray content = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                                   QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n' +
                                   QSysInfo::machineHostName().toUtf8() + '\n';
        held.write(content);
        held.close();

        SingleInstance next(lockPath("held.lock"));
        QCOMPARE(next.Acquire(), SingleInstance::Result::AlreadyRunning);
        // Reading the file back shows that Acquire left a live copy's lock byte for byte as
        // written.
        QVERIFY(held.open(QIODevice::ReadOnly));
        QCOMPARE(held.readAll(), content);
    }

    void noRunningCopyLetsTheProgramStart_data() {
        QTest::addColumn<QString>("lock");
        QTest::addColumn<QString>("occupant");
        // Each occupant is "kind:name": what the test puts at that name inside the folder before
        // acquiring.
        QTest::newRow("lock folder cannot be made") << "not-a-folder/tavren.lock"
                                                    << "file:not-a-folder";
        QTest::newRow("a folder at the lock path") << "folder.lock"
                                                   << "folder:folder.lock";
        QTest::newRow("not a lock at the lock path") << "garbage.lock"
                                                     << "file:garbage.lock";
    }
    void noRunningCopyLetsTheProgramStart() {
        QFETCH(QString, lock);
        QFETCH(QString, occupant);
        // section(':', 1) keeps the part after the colon. So "file:not-a-folder" makes a plain
        // file named not-a-folder, standing where the lock's folder would have to be made.
        const QString occupantPath = m_dir.filePath(occupant.section(u':', 1));
        if (occupant.startsWith(QLatin1String("folder"))) {
            QVERIFY(QDir().mkpath(occupantPath));
        } else {
            QFile file(occupantPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("no lock of ours\n");
        }
        SingleInstance instance(m_dir.filePath(lock));
        // None of the three cases is a running copy, yet none can hold a lock, so the result is
        // Unavailable rather than AlreadyRunning.
        QCOMPARE(instance.Acquire(), SingleInstance::Result::Unavailable);
        // Whatever sat there is left as it was.
        QVERIFY(QFileInfo::exists(occupantPath));

        RecordingDesktop desktop;
        // An unusable lock must neither keep the suite from starting nor show any message.
        const auto window = StartSuite(instance);
        QVERIFY(window);
        QVERIFY(desktop.messages.isEmpty());
    }

    void startingASecondCopyShowsTheMessageAndNoWindow() {
        RecordingDesktop desktop;
        SingleInstance first(lockPath("suite.lock"));
        // The first start takes the free lock and opens its main window without a message.
        const auto firstWindow = StartSuite(first);
        QVERIFY(firstWindow);
        QVERIFY(desktop.messages.isEmpty());

        SingleInstance second(lockPath("suite.lock"));
        const auto secondWindow = StartSuite(second);
        // A null window is how StartSuite tells its caller not to go on.
        QVERIFY(!secondWindow);
        QCOMPARE(desktop.messages.size(), 1);
        QCOMPARE(desktop.messages[0].text, QStringLiteral("Application is already running"));
        QCOMPARE(desktop.messages[0].icon, Desktop::Icon::Information);
        QCOMPARE(desktop.messages[0].buttons, Desktop::Buttons::Ok);
        // The first copy's window is untouched and still the only main window.
        QVERIFY(firstWindow->isVisible());
        QCOMPARE(frmMDI::Instance(), firstWindow.get());
    }
};

QTEST_MAIN(tst_SingleInstance)
#include "tst_SingleInstance.moc"

#include "shell/RecordingDesktop.h"
#include "shell/SingleInstance.h"
#include "shell/Startup.h"
#include "shell/frmMDI.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include "PrivateSettings.h"

class tst_SingleInstance : public QObject {
    Q_OBJECT
    PrivateSettings m_settings;
    QTemporaryDir m_dir;

    QString lockPath(const char* name) const { return m_dir.filePath(QLatin1String(name)); }

private Q_SLOTS:
    void initTestCase() {
        
        PrepareApplication();
        QVERIFY(m_dir.isValid());
    }

    void secondCopyIsRefusedWhileTheFirstRuns() {
        SingleInstance first(lockPath("running.lock"));
        QCOMPARE(first.Acquire(), SingleInstance::Result::Acquired);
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
        SingleInstance next(lockPath("ended.lock"));
        QCOMPARE(next.Acquire(), SingleInstance::Result::Acquired);
    }

    void lockOfACrashedCopyDoesNotBlock() {
        // A lock file naming a process that no longer exists, as a crash leaves it.
        QProcess gone;
        gone.start(QStringLiteral("true"), {});
        QVERIFY(gone.waitForStarted());
        const qint64 deadPid = gone.processId();
        QVERIFY(gone.waitForFinished());
        QFile stale(lockPath("crashed.lock"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write(QByteArray::number(deadPid) + "\ntavren-runes\n" +
                    QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();

        SingleInstance next(lockPath("crashed.lock"));
        QCOMPARE(next.Acquire(), SingleInstance::Result::Acquired);
    }

    void unwritableLockFolderLetsTheProgramStart() {
        // A folder that cannot be created: its parent is a plain file.
        QFile blocker(lockPath("not-a-folder"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        SingleInstance instance(lockPath("not-a-folder/tavren.lock"));
        QCOMPARE(instance.Acquire(), SingleInstance::Result::Unavailable);

        RecordingDesktop desktop;
        const auto window = StartSuite(instance);
        QVERIFY(window);
        QVERIFY(desktop.messages.isEmpty());
    }

    void startingASecondCopyShowsTheMessageAndNoWindow() {
        RecordingDesktop desktop;
        SingleInstance first(lockPath("suite.lock"));
        const auto firstWindow = StartSuite(first);
        QVERIFY(firstWindow);
        QVERIFY(desktop.messages.isEmpty());

        SingleInstance second(lockPath("suite.lock"));
        const auto secondWindow = StartSuite(second);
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

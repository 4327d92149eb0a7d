#include "RecordingDesktop.h"
#include "app/Programs.h"
#include "journal/ReadingJournal.h"
#include "shell/SingleInstance.h"
#include "shell/Startup.h"
#include "shell/frmMDI.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "PrivateSettings.h"

namespace {

bool Shows(const QString& name) {
    frmMDI* mdi = frmMDI::Instance();
    if (!mdi) return false;
    for (QMdiSubWindow* sub : mdi->DocumentArea()->subWindowList())
        if (sub->isVisible() && sub->widget() && sub->widget()->objectName() == name) return true;
    return false;
}

} // namespace

// The suite's start-up sequence once, as the program runs it, on whatever platform it is given:
// offscreen with the other tests, and as a Wayland client of a headless Weston in the test command
// (scripts/wayland-check.sh). It waits for what a person would see, never for the window to be
// made active: a Wayland compositor decides that, and a headless one never does.
class tst_StartUp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsOpensAProgramAndTheJournalAndQuits() {
        qInfo("platform: %s", qPrintable(QGuiApplication::platformName()));
        const QByteArray expected = qgetenv("TAVREN_EXPECT_PLATFORM");
        if (!expected.isEmpty()) QCOMPARE(QGuiApplication::platformName(), QString::fromLatin1(expected));

        PrivateSettings settings;
        RecordingDesktop desktop;
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        PrepareApplication();
        RegisterAllPrograms();

        QElapsedTimer clock;
        clock.start();
        SingleInstance instance(runtime.filePath(QStringLiteral("tavren-runes-suite.lock")));
        const auto window = StartSuite(instance);
        QVERIFY(window);
        QTimer::singleShot(0, window.get(), [] { journal::ReadingJournal::Instance().Start(); });

        // The main window reaches the screen.
        QTRY_VERIFY_WITH_TIMEOUT(window->windowHandle() && window->windowHandle()->isExposed(), 10000);
        qInfo("main window exposed after %lld ms", clock.elapsed());
        QVERIFY(window->picMain->isVisible());

        // A program opens from its button.
        window->ProgramButton(ProgramKind::RunesNumerology)->click();
        QTRY_VERIFY(Shows(QStringLiteral("frmRunesNumerologyMain")));
        QVERIFY(!window->picMain->isVisible());

        // The journal opens from the File menu.
        auto* journal = window->mnuFile->findChild<QAction*>(QStringLiteral("mnuJournal"));
        if (!journal)
            for (QAction* action : window->mnuFile->actions())
                if (action->objectName() == QLatin1String("mnuJournal")) journal = action;
        QVERIFY(journal);
        journal->trigger();
        QTRY_VERIFY(Shows(QStringLiteral("frmJournal")));

        // And the suite quits as Exit quits it, from its own event loop, with status 0.
        QTimer::singleShot(0, window.get(), &frmMDI::QuitApplication);
        QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(3); }); // should it hang
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!window->isVisible());
        QVERIFY(desktop.messages.isEmpty());
    }
};

QTEST_MAIN(tst_StartUp)
#include "tst_StartUp.moc"

#include "RecordingDesktop.h"
#include "app/Programs.h"
#include "astrology/SavedEntryFile.h"
#include "astrology/modRunicAstrology.h"
#include "shell/AppSettings.h"
#include "shell/ChildForm.h"
#include "shell/FileHandover.h"
#include "shell/SingleInstance.h"
#include "shell/Startup.h"
#include "shell/WaitingFile.h"
#include "shell/frmMDI.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

#include "PrivateSettings.h"

using namespace std::chrono_literals;

namespace {

// The program windows the main window shows, by name.
QStringList ShownWindows() {
    QStringList names;
    if (frmMDI* mdi = frmMDI::Instance())
        for (QMdiSubWindow* sub : mdi->DocumentArea()->subWindowList())
            if (sub->isVisible() && sub->widget()) names << sub->widget()->objectName();
    names.sort();
    return names;
}

ChildForm* Window(const QString& name) {
    if (frmMDI* mdi = frmMDI::Instance())
        for (QMdiSubWindow* sub : mdi->DocumentArea()->subWindowList())
            if (sub->widget() && sub->widget()->objectName() == name) return qobject_cast<ChildForm*>(sub->widget());
    return nullptr;
}

QString LabelText(const QString& window, const char* label) {
    ChildForm* form = Window(window);
    auto* shown = form ? form->findChild<QLabel*>(QLatin1String(label)) : nullptr;
    return shown ? shown->text() : QString();
}

// Hands a file over from a thread of its own, as a second copy would from its own process, while
// the test's event loop lets the running suite answer.
class HandingOver {
public:
    HandingOver(const QString& socket, const QString& path) {
        m_thread.reset(QThread::create([this, socket, path] { m_result = handover::Send(socket, path, 5s) ? 1 : 0; }));
        m_thread->start();
    }
    ~HandingOver() { m_thread->wait(); }
    int Result() const { return m_result; }

private:
    std::atomic<int> m_result{-1};
    std::unique_ptr<QThread> m_thread;
};

// The recording desktop, except that the update reminder's question stays open while `whileAsked`
// runs, as it does while a person reads it.
class SlowQuestion final : public Desktop {
public:
    std::function<void()> whileAsked;
    RecordingDesktop recorded;

    SlowQuestion() { Desktop::Install(this); }
    ~SlowQuestion() override { Desktop::Install(&recorded); }
    Answer Message(QWidget* parent, const QString& text, Icon icon, Buttons buttons, Answer defaultAnswer) override {
        if (buttons == Buttons::YesNo && whileAsked) std::exchange(whileAsked, {})();
        return recorded.Message(parent, text, icon, buttons, defaultAnswer);
    }
    int Choose(QWidget* parent, const QString& text, Icon icon, const QStringList& buttons) override {
        return recorded.Choose(parent, text, icon, buttons);
    }
    void OpenUrl(const QUrl& url) override { recorded.OpenUrl(url); }
    QString OpenFileName(QWidget* parent, const QString& title, const QString& filter,
                         const QString& defaultSuffix) override {
        return recorded.OpenFileName(parent, title, filter, defaultSuffix);
    }
    QString SaveFileName(QWidget* parent, const QString& title, const QString& filter, const QString& defaultSuffix,
                         const QString& suggestedName) override {
        return recorded.SaveFileName(parent, title, filter, defaultSuffix, suggestedName);
    }
    std::unique_ptr<QPrinter> ChoosePrinter(QWidget* parent, bool hasSelection, const QString& title,
                                            const QString& fileName) override {
        return recorded.ChoosePrinter(parent, hasSelection, title, fileName);
    }
    QDate Today() override { return recorded.Today(); }
    quint32 RandomSeed() override { return recorded.RandomSeed(); }
};

} // namespace

Q_DECLARE_METATYPE(Desktop::Icon)

class tst_OpenSavedEntries : public QObject {
    Q_OBJECT
    std::unique_ptr<PrivateSettings> m_settings;
    QTemporaryDir m_files;
    QTemporaryDir m_runtime;
    int m_runs = 0;

    QString file(const char* name) const { return m_files.filePath(QLatin1String(name)); }

    // A lock of its own for every start, in a private folder as the runtime folder is.
    QString freshLock() {
        const QString folder = m_runtime.filePath(QString::number(++m_runs));
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return folder + QStringLiteral("/tavren-runes-suite.lock");
    }

    static bool Settled() { return WaitingFile::Instance().Waiting().isEmpty(); }

private Q_SLOTS:
    void initTestCase() {
        PrepareApplication();
        RegisterAllPrograms();
        QVERIFY(m_files.isValid());
        QVERIFY(m_runtime.isValid());
        const auto write = [this](const char* name, const SavedEntryFile::Entry& entry) {
            QCOMPARE(SavedEntryFile::Write(file(name), entry), QString());
        };
        write("anna.run",
              {QStringLiteral("ANNA"), QStringLiteral("7"), QStringLiteral("March"), QStringLiteral("1990")});
        write("anna.rut",
              {QStringLiteral("ANNA"), QStringLiteral("1"), QStringLiteral("January"), QStringLiteral("1900")});
        write("READING.RUN",
              {QStringLiteral("ANNA"), QStringLiteral("7"), QStringLiteral("March"), QStringLiteral("1990")});
        write("nameless.run", {QString(), QStringLiteral("7"), QStringLiteral("March"), QStringLiteral("1990")});
        write("notes.txt",
              {QStringLiteral("ANNA"), QStringLiteral("7"), QStringLiteral("March"), QStringLiteral("1990")});
        QVERIFY(QDir().mkpath(file("folder.run")));
    }

    void init() {
        m_settings = std::make_unique<PrivateSettings>();
        WaitingFile::Instance().Clear();
    }
    void cleanup() {
        WaitingFile::Instance().Clear();
        m_settings.reset();
    }

    // `tavren-runes FILE` opens the entry as the program's Open would: the same checks, the same
    // messages, the reading shown.
    void opensEachKindFromTheCommandLine_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("message");
        QTest::addColumn<Desktop::Icon>("icon");
        const QString unreadable = QStringLiteral("The file %1 could not be read.");
        QTest::newRow("astrology") << "anna.run" << QStringList{QStringLiteral("frmRunicAstrologyDisplay")} << "Pisces"
                                   << QString() << Desktop::Icon::None;
        QTest::newRow("tarot") << "anna.rut" << QStringList{QStringLiteral("frmRunicTarotDisplay")} << "Devil"
                               << QString() << Desktop::Icon::None;
        QTest::newRow("extension in capitals") << "READING.RUN" << QStringList{} << QString()
                                               << QStringLiteral("Please Check The File.") << Desktop::Icon::Error;
        QTest::newRow("neither kind") << "notes.txt" << QStringList{} << QString()
                                      << QStringLiteral("Please Check The File.") << Desktop::Icon::Error;
        QTest::newRow("a folder") << "folder.run" << QStringList{} << QString() << unreadable << Desktop::Icon::Error;
        QTest::newRow("no such file") << "missing.rut" << QStringList{} << QString() << unreadable
                                      << Desktop::Icon::Error;
        // The generate step checks the entry as if typed: the input window stays with the values.
        QTest::newRow("no name in the file") << "nameless.run" << QStringList{QStringLiteral("frmRunicAstrologyMain")}
                                             << QString() << modRunicAstrology::EmptyNameMessage << Desktop::Icon::None;
    }
    void opensEachKindFromTheCommandLine() {
        QFETCH(QString, name);
        QFETCH(QStringList, shown);
        QFETCH(QString, sign);
        QFETCH(QString, message);
        QFETCH(Desktop::Icon, icon);
        RecordingDesktop desktop;
        SingleInstance instance(freshLock());
        const QString path = m_files.filePath(name);
        const auto window = StartSuite(instance, path);
        QVERIFY(window);
        QTRY_VERIFY(Settled());
        QCOMPARE(ShownWindows(), shown);
        if (message.isEmpty()) {
            QCOMPARE(desktop.messages.size(), 0);
        } else {
            QCOMPARE(desktop.messages.size(), 1);
            const QString expected = message.contains(QLatin1String("%1")) ? message.arg(path) : message;
            QVERIFY2(desktop.messages[0].text.startsWith(expected), qPrintable(desktop.messages[0].text));
            QCOMPARE(desktop.messages[0].icon, icon);
        }
        // A file that fails its checks leaves the start panel as it was.
        QCOMPARE(window->picMain->isVisible(), shown.isEmpty());
        if (name == QLatin1String("anna.run"))
            QCOMPARE(LabelText(QStringLiteral("frmRunicAstrologyDisplay"), "lblSunSign"), sign);
        if (name == QLatin1String("anna.rut"))
            QCOMPARE(LabelText(QStringLiteral("frmRunicTarotDisplay"), "lblTarotCard"), sign);
        if (name == QLatin1String("nameless.run")) {
            auto* input = Window(QStringLiteral("frmRunicAstrologyMain"));
            QVERIFY(input);
            QCOMPARE(input->findChild<QComboBox*>(QStringLiteral("cmbMonth"))->currentText(), QStringLiteral("March"));
        }
    }

    // A file handed to the running suite replaces whatever program shows, without a question, as
    // choosing a program does; the other copy is told the file was taken.
    void aHandedFileReplacesTheRunningProgram() {
        RecordingDesktop desktop;
        SingleInstance instance(freshLock());
        const auto window = StartSuite(instance);
        QVERIFY(window);
        window->OpenProgram(ProgramKind::RunesNumerology);
        QCOMPARE(ShownWindows(), QStringList{QStringLiteral("frmRunesNumerologyMain")});

        HandingOver handing(instance.HandoverPath(), file("anna.rut"));
        QTRY_COMPARE(handing.Result(), 1);
        QTRY_COMPARE(ShownWindows(), QStringList{QStringLiteral("frmRunicTarotDisplay")});
        QCOMPARE(LabelText(QStringLiteral("frmRunicTarotDisplay"), "lblTarotCard"), QStringLiteral("Devil"));
        QCOMPARE(desktop.messages.size(), 0);

        // And again, over the reading the last one left: astrology's result in place of tarot's.
        HandingOver again(instance.HandoverPath(), file("anna.run"));
        QTRY_COMPARE(again.Result(), 1);
        QTRY_COMPARE(ShownWindows(), QStringList{QStringLiteral("frmRunicAstrologyDisplay")});
        QVERIFY(!Window(QStringLiteral("frmRunicTarotMain")));
        QCOMPARE(desktop.messages.size(), 0);
    }

    // While a modal window is open the file waits; it opens as soon as the window closes.
    void aHandedFileWaitsForTheModalWindow() {
        RecordingDesktop desktop;
        SingleInstance instance(freshLock());
        const auto window = StartSuite(instance, file("anna.run"));
        QVERIFY(window);
        QTRY_COMPARE(ShownWindows(), QStringList{QStringLiteral("frmRunicAstrologyDisplay")});
        auto* print =
            Window(QStringLiteral("frmRunicAstrologyDisplay"))->findChild<QPushButton*>(QStringLiteral("cmdPrint"));
        QVERIFY(print);
        print->click();
        QTRY_VERIFY(QApplication::activeModalWidget());
        QWidget* report = QApplication::activeModalWidget();
        QCOMPARE(report->objectName(), QStringLiteral("frmRunicAstrologySave"));

        HandingOver handing(instance.HandoverPath(), file("anna.rut"));
        // The running copy takes the file at once, so the other copy can end...
        QTRY_COMPARE(handing.Result(), 1);
        // ...but keeps it waiting while the report is open.
        QTest::qWait(500);
        QCOMPARE(WaitingFile::Instance().Waiting(), file("anna.rut"));
        QVERIFY(report->isVisible());
        QVERIFY(!Window(QStringLiteral("frmRunicTarotDisplay")));

        report->close();
        QTRY_COMPARE(ShownWindows(), QStringList{QStringLiteral("frmRunicTarotDisplay")});
        QCOMPARE(desktop.messages.size(), 0);
    }

    // The suite listens from the moment it holds the lock: a file handed over while the update
    // reminder asks its question, before there is a main window, opens once the window is up.
    void aFileHandedOverDuringTheReminderOpensAfterIt() {
        SlowQuestion desktop;
        AppSettings::Set(Setting::LastUpdateReminder, QStringLiteral("2020-01-01"));
        SingleInstance instance(freshLock());
        bool handedBeforeTheWindow = false;
        desktop.whileAsked = [&] {
            HandingOver handing(instance.HandoverPath(), file("anna.rut"));
            QElapsedTimer clock;
            clock.start();
            while (handing.Result() < 0 && clock.elapsed() < 6000)
                QTest::qWait(20);
            handedBeforeTheWindow = handing.Result() == 1 && !frmMDI::Instance();
        };
        const auto window = StartSuite(instance);
        QVERIFY(window);
        QVERIFY(handedBeforeTheWindow);
        QTRY_COMPARE(ShownWindows(), QStringList{QStringLiteral("frmRunicTarotDisplay")});
    }

    // A copy that cannot reach the running one within its patience says the suite already runs.
    void aSecondCopyThatCannotHandOverSaysTheSuiteRuns() {
        const QString lock = freshLock();
        QLockFile held(lock); // a running copy that does not listen
        QVERIFY(held.tryLock());
        RecordingDesktop desktop;
        SingleInstance second(lock);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!StartSuite(second, file("anna.run")));
        QVERIFY(clock.elapsed() >= HandoverPatience.count() - 100);
        QCOMPARE(desktop.messages.size(), 1);
        QCOMPARE(desktop.messages[0].text, QStringLiteral("Application is already running"));
    }

    // The real program as the second copy: it reads its command line, hands the first of its
    // files (relative to where it was started) to the running suite, and ends without a word.
    void theProgramHandsItsFirstFileToTheRunningSuite() {
        RecordingDesktop desktop;
        const QString lock = freshLock();
        SingleInstance instance(lock);
        const auto window = StartSuite(instance);
        QVERIFY(window);
        window->OpenProgram(ProgramKind::RunesReading);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QFileInfo(lock).absolutePath());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), m_runtime.path());
        QProcess second;
        second.setProcessEnvironment(env);
        second.setWorkingDirectory(m_files.path());
        second.start(QStringLiteral(TAVREN_RUNES_PROGRAM),
                     {QStringLiteral("anna.rut"), QStringLiteral("anna.run"), QStringLiteral("notes.txt")});
        QVERIFY(second.waitForStarted());
        // Not waitForFinished: the running suite must answer from this event loop meanwhile.
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 20000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QTRY_COMPARE(ShownWindows(), QStringList{QStringLiteral("frmRunicTarotDisplay")});
        QTest::qWait(300);
        QCOMPARE(ShownWindows(), QStringList{QStringLiteral("frmRunicTarotDisplay")});
        QCOMPARE(desktop.messages.size(), 0);
    }
};

QTEST_MAIN(tst_OpenSavedEntries)
#include "tst_OpenSavedEntries.moc"

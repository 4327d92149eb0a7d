/*
 * Checks that the suite's file writers and readers never lose a good file and never hang on
 * something that is not a file. Each writer is driven through a RecordingDesktop: before the call
 * the test queues the path a dialog would return in savePaths, openPaths or printToPdf, and
 * afterwards it reads back the messages that were recorded. Failures are forced from the system
 * side, by lowering the file size limit, by taking write permission away from a folder, or by
 * putting a pipe, folder, socket or device link where a file is expected. One test points the
 * settings at other files and points them back at the PrivateSettings folder when it ends.
 */
#include "RecordingDesktop.h"
#include "astrology/ReportCommands.h"
#include "astrology/ReportDocument.h"
#include "journal/ReadingCommands.h"
#include "shell/AppSettings.h"
#include "shell/Notices.h"
#include "shell/SafeFile.h"
#include "shell/SingleInstance.h"
#include "shell/Startup.h"
#include "shell/frmMDI.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "PrivateSettings.h"

using SavedEntryFile::Kind;

namespace {

// Empty on any open failure, so a missing or unreadable file never equals the good contents it is
// compared against.
QByteArray ContentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A short write fails the check just as a failed open does.
    QCOMPARE(file.write(bytes), bytes.size());
}

// Runs `write` as on a full disk: no file may grow past a few bytes meanwhile. The limit is
// lifted again before anything is checked (it would cut the test's own output to a file too).
template <typename Write> void OnFullDisk(Write write) {
    // The current limits are read first so that exactly these can be put back afterwards.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of the signal ending
    // the test process.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = old;
    // Only the soft limit is lowered, so it can be raised back again afterwards without privilege.
    tight.rlim_cur = 16; // a saved entry needs 30 bytes and more
    setrlimit(RLIMIT_FSIZE, &tight);
    write();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
}

// Runs `check` in a child process as an ordinary user when the test runs as root (root writes
// through read-only files), so that it can fail the way a person's copy would. The child's exit
// status is the result.
bool AsOrdinaryUser(const QString& folder, const std::function<bool()>& check) {
    // Not root: the check already runs with an ordinary user's rights, in this process.
    if (geteuid() != 0) return check();
    constexpr uid_t Nobody = 65534;
    // The folder is handed to the unprivileged user so that the check, once running as that user,
    // can change the folder's permissions and restore them.
    if (chown(QFile::encodeName(folder).constData(), Nobody, Nobody) != 0) return false;
    // Flushed before fork so that output buffered in this process is not written twice, once by
    // each copy.
    fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // The group is set first, while the process is still root; after setuid it could no longer
        // be changed.
        const bool ok = setgid(Nobody) == 0 && setuid(Nobody) == 0 && check();
        // _exit ends the child without running exit handlers or the destructors of the state
        // copied from the parent.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal counts as a failure, just like any exit status other than zero.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Built fresh with fixed values on each call, so every writer is given the same reading to write.
journal::JournalEntry AReading() {
    journal::JournalEntry entry;
    entry.program = journal::JournalProgram::RunesReading;
    entry.time = QDateTime(QDate(2026, 2, 3), QTime(21, 15));
    entry.name = QStringLiteral("Ann");
    entry.birthDate = QStringLiteral("March/3/1981");
    entry.question = QStringLiteral("Shall we sail?");
    entry.spread = 4; // Single
    entry.stones = {{4, 8, 0}};
    return entry;
}

ReportDocument::Values AReport() {
    return {QStringLiteral("https://forum.tavren.example/"),
            QStringLiteral("ANNA"),
            QStringLiteral("March/7/1990"),
            {ReportDocument::AstrologyFirstHeading, {{QStringLiteral("Your Sun Sign :-"), QStringLiteral("Pisces")}}},
            {ReportDocument::AstrologySecondHeading, {{QStringLiteral("Element :-"), QStringLiteral("Water")}}},
            QString()};
}

// One value per file writer that the full-disk test runs, each named in its data rows.
enum class Writer { SavedEntry, ReadingPdf, ReportOnPrinterFile, ReadingOnPrinterFile };

// Runs one of the suite's file writers as the person would, answering its dialog with `path`.
bool RunWriter(Writer writer, RecordingDesktop& desktop, const QString& path) {
    // The path is queued on desktop before the call, for the save or print dialog that the writer
    // opens.
    switch (writer) {
    case Writer::SavedEntry:
        desktop.savePaths << path;
        return ReportCommands::SaveEntry(nullptr, Kind::Astrology, {"ANNA", "7", "March", "1990"});
    case Writer::ReadingPdf:
        desktop.savePaths << path;
        return journal::SaveReadingAsPdf(nullptr, AReading());
    case Writer::ReportOnPrinterFile: {
        QTextEdit box;
        ReportDocument::Write(*box.document(), AReport(), ReportDocument::AstrologyColours);
        desktop.printToPdf << path;
        ReportCommands::PrintReport(nullptr, &box);
        // PrintReport returns nothing here, so a run that records no message is taken as success.
        return desktop.messages.isEmpty();
    }
    case Writer::ReadingOnPrinterFile:
        desktop.printToPdf << path;
        return journal::PrintReadingWithDialog(nullptr, AReading());
    }
    // Reached only for a value outside the four enumerators.
    return false;
}

// Something other than a file at `path`.
enum class Special { Pipe, Folder, Socket, Device };

void MakeSpecial(Special kind, const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case Special::Pipe:
        QCOMPARE(mkfifo(name.constData(), 0644), 0);
        break;
    case Special::Folder:
        QVERIFY(QDir().mkpath(path));
        break;
    case Special::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Strict less-than leaves room for the terminating zero that qstrcpy copies into sun_path.
        QVERIFY(size_t(name.size()) < sizeof(address.sun_path));
        qstrcpy(address.sun_path, name.constData());
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        QCOMPARE(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        close(fd); // the socket file stays
        break;
    }
    case Special::Device:
        // An endless device, as a link a person may well not notice.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    }
}

} // namespace

// Every test uses its own QTemporaryDir; m_settings supplies the folder the settings file is
// pointed back to after the test that moves it.
class tst_SafeFile : public QObject {
    Q_OBJECT
    PrivateSettings m_settings;

private Q_SLOTS:
    void initTestCase() { PrepareApplication(); }

    void aWholePdfIsTold_data() {
        QTest::addColumn<QByteArray>("pdf");
        QTest::addColumn<bool>("whole");
        // A small PDF body without its ending; the rows differ only in how it ends. CR LF line
        // ends pass, while a cut end mark, a missing offset, bytes after %%EOF or no bytes at all
        // fail.
        const QByteArray body = "%PDF-1.4\n1 0 obj\n<<>>\nendobj\nxref\n0 1\ntrailer\n<<>>\n";
        QTest::newRow("whole") << body + "startxref\n42\n%%EOF\n" << true;
        QTest::newRow("whole, CR LF") << body + "startxref\r\n42\r\n%%EOF\r\n" << true;
        QTest::newRow("cut in the trailer") << body + "startxref\n42\n%%EO" << false;
        QTest::newRow("cut before the trailer") << body << false;
        QTest::newRow("end mark without an offset") << body + "startxref\n%%EOF\n" << false;
        QTest::newRow("more after the end") << body + "startxref\n42\n%%EOF\n1 0 obj" << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void aWholePdfIsTold() {
        QFETCH(QByteArray, pdf);
        QFETCH(bool, whole);
        QCOMPARE(SafeFile::IsCompletePdf(pdf), whole);
    }

    void aWriteThatFailsIsToldAndKeepsTheOldFile_data() {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<QString>("file");
        QTest::newRow("saved entry") << Writer::SavedEntry << "anna.run";
        QTest::newRow("reading saved as PDF") << Writer::ReadingPdf << "reading.pdf";
        QTest::newRow("report printed to a file") << Writer::ReportOnPrinterFile << "report.pdf";
        QTest::newRow("reading printed to a file") << Writer::ReadingOnPrinterFile << "printed.pdf";
    }
    void aWriteThatFailsIsToldAndKeepsTheOldFile() {
        QFETCH(Writer, writer);
        QFETCH(QString, file);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);

        // Written once as usual: the file is whole.
        {
            RecordingDesktop desktop;
            QVERIFY(RunWriter(writer, desktop, path));
            QVERIFY(desktop.messages.isEmpty());
            // Only PDF outputs are checked for a complete ending; the saved entry is not a PDF.
            if (file.endsWith(QLatin1String(".pdf"))) QVERIFY(SafeFile::IsCompletePdfFile(path));
        }
        const QByteArray good = ContentsOf(path);
        // The good file must be larger than the 16-byte limit OnFullDisk sets, or the second write
        // could fit and succeed.
        QVERIFY(good.size() > 16);

        // Again onto a full disk: told, naming the file, and the good file is still there whole.
        RecordingDesktop desktop;
        // Starts as true so that the check below proves the writer itself reported the failure.
        bool written = true;
        OnFullDisk([&] { written = RunWriter(writer, desktop, path); });
        QVERIFY(!written);
        // Exactly one message: the failure is told once, not repeated.
        QCOMPARE(desktop.messages.size(), 1);
        QVERIFY2(desktop.messages.first().text.contains(QDir::toNativeSeparators(path)),
                 qPrintable(desktop.messages.first().text));
        QCOMPARE(desktop.messages.first().icon, Desktop::Icon::Error);
        QCOMPARE(ContentsOf(path), good);
        // No half-written file is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{file});
    }

    void aFolderThatCannotBeWrittenIsToldAndKeepsTheOldFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.run"));
        Put(path, "old entry");
        QVERIFY(AsOrdinaryUser(dir.path(), [&] {
            // Read and search only: files in the folder can still be opened, but none can be
            // created, renamed or removed there.
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
            const QString error = SafeFile::Write(path, "new entry, longer than the old");
            // Restored before returning so that the temporary folder can be removed afterwards.
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            // The child reports success only if an error was returned and the old contents are
            // still intact.
            return !error.isEmpty() && ContentsOf(path) == "old entry";
        }));
    }

    void somethingOtherThanAFileIsNeverWaitedOn_data() {
        QTest::addColumn<Special>("kind");
        QTest::newRow("named pipe") << Special::Pipe;
        QTest::newRow("folder") << Special::Folder;
        QTest::newRow("socket") << Special::Socket;
        QTest::newRow("device") << Special::Device;
    }
    void somethingOtherThanAFileIsNeverWaitedOn() {
        QFETCH(Special, kind);
        QTemporaryDir dir;

        // Opened as a saved entry: refused with a message naming it, the window unchanged.
        {
            const QString path = dir.filePath(QStringLiteral("entry.run"));
            MakeSpecial(kind, path);
            RecordingDesktop desktop;
            QWidget input;
            // The line edit is owned by input and freed with it at the end of the block; its text
            // KEEP shows whether OpenEntry touched the form.
            auto* name = new QLineEdit(QStringLiteral("KEEP"), &input);
            name->setObjectName(QStringLiteral("txtName"));
            desktop.openPaths << path;
            QVERIFY(!ReportCommands::OpenEntry(&input, Kind::Astrology));
            QCOMPARE(desktop.messages.size(), 1);
            QVERIFY(desktop.messages.first().text.contains(QDir::toNativeSeparators(path)));
            QCOMPARE(name->text(), QStringLiteral("KEEP"));
        }
        // Chosen as the place to save an entry: refused with a message, and left as it was.
        {
            // The same path as above, so the special file made there is still in place.
            const QString path = dir.filePath(QStringLiteral("entry.run"));
            RecordingDesktop desktop;
            desktop.savePaths << path;
            QVERIFY(!ReportCommands::SaveEntry(nullptr, Kind::Astrology, {"ANNA", "7", "March", "1990"}));
            QCOMPARE(desktop.messages.size(), 1);
            QVERIFY(desktop.messages.first().text.contains(QDir::toNativeSeparators(path)));
            // Still not a regular file: nothing was written over it.
            QVERIFY(!QFileInfo(path).isFile());
        }
        // At the single-instance lock: passed over, and the suite starts.
        {
            const QString path = dir.filePath(QStringLiteral("suite.lock"));
            MakeSpecial(kind, path);
            RecordingDesktop desktop;
            SingleInstance instance(path);
            const auto window = StartSuite(instance);
            QVERIFY(window);
            QVERIFY(desktop.messages.isEmpty());
        }
        // At the settings file or its lock: settings live for the session, told once, no box.
        for (const QString& blocked : {QStringLiteral("settings.conf"), QStringLiteral("settings.conf.lock")}) {
            // Each blocked name gets its own folder, so the file case and the lock case never see
            // each other's leftovers.
            const QString folder = dir.filePath(blocked == QLatin1String("settings.conf") ? "file" : "lock");
            QVERIFY(QDir().mkpath(folder));
            MakeSpecial(kind, QDir(folder).filePath(blocked));
            // Cleared so that the count below holds only the notices from this round.
            Notices::Instance().Clear();
            AppSettings::UseFile(QDir(folder).filePath(QStringLiteral("settings.conf")));
            AppSettings::Set(Setting::LastUpdateReminder, 7);
            // Two writes, so that a single notice shows the problem is told once and not at every
            // write.
            AppSettings::Set(Setting::LastUpdateReminder, 8);
            QVERIFY(AppSettings::InMemoryOnly());
            QCOMPARE(AppSettings::Get(Setting::LastUpdateReminder).toInt(), 8);
            QCOMPARE(Notices::Instance().All().size(), 1);
            QVERIFY(Notices::Instance().Current().contains(QDir::toNativeSeparators(folder)));
        }
        // Back to the test's private settings file, so that later tests do not use the blocked
        // one.
        AppSettings::UseFile(m_settings.path() + QStringLiteral("/settings.conf"));
    }

    void aStaleLockThatCannotBeReplacedNeverStopsStartUp() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("stale.lock"));
        QProcess gone;
        // A process that has already finished gives an id that names no running copy of the
        // program, which makes the lock written below stale.
        gone.start(QStringLiteral("true"), {});
        QVERIFY(gone.waitForFinished());
        Put(path,
            QByteArray::number(gone.processId()) + "\ntavren-runes\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        // Read-only for everyone, so the lock file cannot be written over in place.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        // Neither the file nor its folder can be changed, so the lock cannot be taken over.
        QVERIFY(AsOrdinaryUser(dir.path(), [&] {
            const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
            SingleInstance instance(path);
            const SingleInstance::Result result = instance.Acquire();
            QFile::setPermissions(dir.path(), open);
            // Acquire must give up with Unavailable rather than fail the start-up or wait.
            return result == SingleInstance::Result::Unavailable;
        }));
    }
};

QTEST_MAIN(tst_SafeFile)
#include "tst_SafeFile.moc"

/*
 * Checks commandline::Read, which sorts a program's arguments into the request they make, the
 * words to pass on to Qt and the files to open. It also runs the built program itself to see what
 * it prints and returns. The read helper builds an argv from words it keeps in m_words, so each
 * test hands over a char array as main would. The first table covers which request wins, the
 * second which words Qt receives and which are files. The last runs the program with no display
 * while a lock is already held.
 */
#include "shell/BuildInfo.h"
#include "shell/CommandLine.h"

#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

using commandline::Request;

// Lets Request values travel in a QTest data column.
Q_DECLARE_METATYPE(Request)

class tst_CommandLine : public QObject {
    Q_OBJECT

    // The words of a command line, kept alive as long as what was read from them points into them.
    std::vector<QByteArray> m_words;

    commandline::Arguments read(const QStringList& arguments) {
        // The program's own name comes first, as argv[0] does in main. Each call replaces all
        // earlier words, so what an earlier call read must not be used after the next.
        m_words = {QByteArrayLiteral("tavren-runes")};
        for (const QString& a : arguments)
            m_words.push_back(a.toLocal8Bit());
        std::vector<const char*> argv;
        for (const QByteArray& b : m_words)
            argv.push_back(b.constData());
        return commandline::Read(int(argv.size()), argv.data());
    }

private Q_SLOTS:

    void readsItsOwnOptionsAndLeavesQtsAlone_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Request>("request");
        QTest::newRow("nothing") << QStringList{} << Request::Start;
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << Request::Help;
        QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << Request::Help;
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << Request::Version;
        QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << Request::Version;
        // -platform takes the next word as its value, so offscreen is skipped and --version is
        // still seen.
        QTest::newRow("after a Qt option and its value")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")}
            << Request::Version;
        QTest::newRow("after a Qt flag") << QStringList{QStringLiteral("-reverse"), QStringLiteral("-h")}
                                         << Request::Help;
        QTest::newRow("first request wins")
            << QStringList{QStringLiteral("--version"), QStringLiteral("--help")} << Request::Version;
        // An unknown word does not stop the scan: a valid request later on still counts. Refuse
        // comes only when no request is found, as the near misses row shows.
        QTest::newRow("a request wins over a stray argument")
            << QStringList{QStringLiteral("--bogus"), QStringLiteral("--help")} << Request::Help;
        // The word after -qwindowtitle is its value, so --help here is a window title and the
        // program starts.
        QTest::newRow("value of a Qt option")
            << QStringList{QStringLiteral("-qwindowtitle"), QStringLiteral("--help")} << Request::Start;
        // Two dashes work for Qt options too, so --version is taken as the value of --style.
        QTest::newRow("value of a Qt option with two dashes")
            << QStringList{QStringLiteral("--style"), QStringLiteral("--version")} << Request::Start;
        // With the value joined by =, -style uses only its own word, and the --version that
        // follows is read as a request.
        QTest::newRow("value given with =")
            << QStringList{QStringLiteral("-style=fusion"), QStringLiteral("--version")} << Request::Version;
        QTest::newRow("near misses are refused")
            << QStringList{QStringLiteral("--versions"), QStringLiteral("-help")} << Request::Refuse;
        // Only some options take a value joined by =: -style does in the row above, -platform does
        // not.
        QTest::newRow("= only where Qt takes it")
            << QStringList{QStringLiteral("-platform=offscreen")} << Request::Refuse;
        QTest::newRow("a lone dash") << QStringList{QStringLiteral("-")} << Request::Refuse;
        QTest::newRow("an empty argument") << QStringList{QString()} << Request::Refuse;
        // An option that needs a value but is the last word has nothing to take, so it is refused
        // instead of being passed to Qt bare.
        QTest::newRow("a Qt option without its value") << QStringList{QStringLiteral("-session")} << Request::Refuse;
        // Words without a leading dash are files, even one spelled like an option's name.
        QTest::newRow("files") << QStringList{QStringLiteral("a.run"), QStringLiteral("help")} << Request::Start;
        // After --, every word is a file, so --help is not a request.
        QTest::newRow("after --, a dash is a file")
            << QStringList{QStringLiteral("--"), QStringLiteral("--help")} << Request::Start;
    }
    void readsItsOwnOptionsAndLeavesQtsAlone() {
        QFETCH(QStringList, arguments);
        QFETCH(Request, request);
        QCOMPARE(read(arguments).request, request);
    }

    // Every option Qt 6.4 takes, as a session manager or a person may pass it: Qt is given each
    // one with its value, and no value is taken for a file.
    void qtIsGivenItsOptionsAndNothingElse_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("forQt");
        QTest::addColumn<QStringList>("files");
        const auto list = [](const char* words) { return QString::fromLatin1(words).split(u' ', Qt::SkipEmptyParts); };
        // A session id looks like any other word, yet as the value of -session it goes to Qt, and
        // only entry.run is left as a file.
        QTest::newRow("session restart") << list("-session 1a2b_3c entry.run") << list("-session 1a2b_3c")
                                         << list("entry.run");
        QTest::newRow("the core and GUI application's")
            << list("-platform xcb -platformpluginpath /p -platformtheme gtk3 -plugin evdevmouse -qwindowgeometry "
                    "800x600 -qwindowtitle T -qwindowicon i -reverse -testability -qmljsdebugger port:1 -style fusion")
            << list("-platform xcb -platformpluginpath /p -platformtheme gtk3 -plugin evdevmouse -qwindowgeometry "
                    "800x600 -qwindowtitle T -qwindowicon i -reverse -testability -qmljsdebugger port:1 -style fusion")
            << QStringList{};
        // -stylesheet is given both ways, with a separate value and with =. -widgetcount, -qdevel
        // and -qdebug take no value, so the x.rut after them is a file.
        QTest::newRow("the widgets application's")
            << list("-stylesheet a.qss -stylesheet=b.qss -style=fusion -qmljsdebugger=port:2 -widgetcount -qdevel "
                    "-qdebug x.rut")
            << list("-stylesheet a.qss -stylesheet=b.qss -style=fusion -qmljsdebugger=port:2 -widgetcount -qdevel "
                    "-qdebug")
            << list("x.rut");
        // These go to Qt whatever the platform. -cmap, -sync, -nograb and -dograb are flags; each
        // of the others takes the next word.
        QTest::newRow("X11's, whatever the platform")
            << list("-display :1 -geometry 10x10 -title T -icon i -name n -visual 0x21 -ncols 16 -cmap -sync -nograb "
                    "-dograb")
            << list("-display :1 -geometry 10x10 -title T -icon i -name n -visual 0x21 -ncols 16 -cmap -sync -nograb "
                    "-dograb")
            << QStringList{};
        QTest::newRow("two dashes") << list("--platform offscreen --reverse a.run")
                                    << list("--platform offscreen --reverse") << list("a.run");
        // x.run is the window title, not a file, even though its name ends like one.
        QTest::newRow("a value that looks like a file")
            << list("-qwindowtitle x.run b.rut") << list("-qwindowtitle x.run") << list("b.rut");
        // Files keep their order, and after -- even -session and a name starting with a dash are
        // files, with nothing given to Qt.
        QTest::newRow("files in order, after --") << list("b.rut a.run -- -reverse.run -session") << QStringList{}
                                                  << list("b.rut a.run -reverse.run -session");
    }
    void qtIsGivenItsOptionsAndNothingElse() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, forQt);
        QFETCH(QStringList, files);
        const commandline::Arguments sorted = read(arguments);
        // Every row here is a plain start, so none of the words may be taken for a request or
        // refused.
        QCOMPARE(sorted.request, Request::Start);
        QStringList givenToQt;
        for (const char* word : sorted.forQt)
            givenToQt << QString::fromLocal8Bit(word);
        // forQt begins with the program's name, just as the argv handed in did. value(0) gives an
        // empty string on an empty list, so the check fails instead of crashing.
        QCOMPARE(givenToQt.value(0), QStringLiteral("tavren-runes"));
        QCOMPARE(givenToQt.mid(1), forQt);
        QStringList givenFiles;
        for (const std::string& file : sorted.files)
            givenFiles << QString::fromStdString(file);
        QCOMPARE(givenFiles, files);
    }

    // The real program, with no display to talk to and another copy holding the lock: the answers
    // come without either, and an argument nobody understands is refused before the lock is tried.
    void theProgramAnswersWithoutDisplayOrLock_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QString version =
            QStringLiteral("Tavren Runes Suite ") + QLatin1String(buildinfo::Version) + QLatin1Char('\n');
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0 << version << QString();
        // Only the start of the help text is checked, since out is matched as a prefix.
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << QStringLiteral("Usage: tavren-runes")
                                << QString();
        QTest::newRow("Qt options pass through")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-reverse"),
                           QStringLiteral("--version")}
            << 0 << version << QString();
        // No display and nothing to say which platform: Qt would abort if it were asked for one.
        QTest::newRow("unknown argument")
            << QStringList{QStringLiteral("-reverse"), QStringLiteral("--verison")} << 2 << QString()
            << QStringLiteral("tavren-runes: unknown argument '--verison'\n");
        // An unknown option is refused even when a file is also named: exit code 2, and nothing on
        // standard output.
        QTest::newRow("unknown argument beside a file")
            << QStringList{QStringLiteral("entry.run"), QStringLiteral("-x")} << 2 << QString()
            << QStringLiteral("tavren-runes: unknown argument '-x'\n");
        // The bare -platform refused in the reading rows is seen here from outside, with its own
        // message and exit code 2.
        QTest::newRow("a Qt option without its value")
            << QStringList{QStringLiteral("-platform")} << 2 << QString()
            << QStringLiteral("tavren-runes: option '-platform' needs a value\n");
    }
    void theProgramAnswersWithoutDisplayOrLock() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);

        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QLockFile running(runtime.filePath(QStringLiteral("tavren-runes-suite.lock")));
        // The test holds the lock first, so a program that tried to take it here would find
        // another copy running.
        QVERIFY(running.tryLock());

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // With no display variables and xcb asked for, creating a GUI application would fail, so
        // an answer in time shows the program never got that far.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        // HOME and XDG_RUNTIME_DIR both point into the temporary folder, so paths derived from
        // them land there.
        env.insert(QStringLiteral("HOME"), runtime.path());
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TAVREN_RUNES_PROGRAM), arguments);
        // Twenty seconds at most; a program stuck waiting fails here rather than hanging the run.
        QVERIFY(program.waitForFinished(20000));
        const QString stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
        // NormalExit tells a crash or abort apart from a chosen exit code.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == exitCode, qPrintable(stdErr));
        // An empty expectation means the stream must be fully empty; otherwise only its beginning
        // is compared.
        if (out.isEmpty())
            QCOMPARE(stdOut, QString());
        else
            QVERIFY2(stdOut.startsWith(out), qPrintable(stdOut));
        if (err.isEmpty())
            QCOMPARE(stdErr, QString());
        else
            QVERIFY2(stdErr.startsWith(err), qPrintable(stdErr));
    }
};

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_CommandLine.moc"

#include "shell/BuildInfo.h"
#include "shell/CommandLine.h"

#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

using commandline::Request;

Q_DECLARE_METATYPE(Request)

class tst_CommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:

    void readsItsOwnOptionsAndLeavesQtsAlone_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Request>("request");
        QTest::newRow("nothing") << QStringList{} << Request::Start;
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << Request::Help;
        QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << Request::Help;
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << Request::Version;
        QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << Request::Version;
        QTest::newRow("after a Qt option and its value")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")}
            << Request::Version;
        QTest::newRow("after a Qt flag") << QStringList{QStringLiteral("-reverse"), QStringLiteral("-h")}
                                         << Request::Help;
        QTest::newRow("first request wins")
            << QStringList{QStringLiteral("--version"), QStringLiteral("--help")} << Request::Version;
        QTest::newRow("value of a Qt option")
            << QStringList{QStringLiteral("-qwindowtitle"), QStringLiteral("--help")} << Request::Start;
        QTest::newRow("value of a Qt option with two dashes")
            << QStringList{QStringLiteral("--style"), QStringLiteral("--version")} << Request::Start;
        QTest::newRow("value given with =")
            << QStringList{QStringLiteral("-style=fusion"), QStringLiteral("--version")} << Request::Version;
        QTest::newRow("near misses are not requests")
            << QStringList{QStringLiteral("--versions"), QStringLiteral("-help"), QStringLiteral("help")}
            << Request::Start;
    }
    void readsItsOwnOptionsAndLeavesQtsAlone() {
        QFETCH(QStringList, arguments);
        QFETCH(Request, request);
        std::vector<QByteArray> bytes{QByteArrayLiteral("tavren-runes")};
        for (const QString& a : arguments)
            bytes.push_back(a.toLocal8Bit());
        std::vector<const char*> argv;
        for (const QByteArray& b : bytes)
            argv.push_back(b.constData());
        QCOMPARE(commandline::Read(int(argv.size()), argv.data()), request);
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
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << QStringLiteral("Usage: tavren-runes")
                                << QString();
        QTest::newRow("Qt options pass through")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-reverse"),
                           QStringLiteral("--version")}
            << 0 << version << QString();
        // Qt must have taken -platform and -reverse for the program to get this far and name only
        // the stray argument.
        QTest::newRow("unknown argument")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-reverse"),
                           QStringLiteral("--verison")}
            << 2 << QString() << QStringLiteral("tavren-runes: unknown argument '--verison'\n");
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
        QVERIFY(running.tryLock());

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("HOME"), runtime.path());
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TAVREN_RUNES_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(20000));
        const QString stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == exitCode, qPrintable(stdErr));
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

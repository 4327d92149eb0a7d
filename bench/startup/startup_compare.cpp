// Runs the suite's start-up and the floor alternately as whole processes and reports, for each,
// the median wall time, the median processor time (user and system, every thread) and the median
// peak resident memory, then the suite against the floor: its times as ratios, its memory against
// the goal of the floor plus 3 MiB. Times on a shared machine move by a tenth from run to run;
// count-instructions beside this gives figures that do not.
//
// Usage: startup_compare [runs] [suite] [floor]
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
struct Sample {
    double ms;
    double cpuMs;
    double mib;
};

double Milliseconds(const timeval& t) {
    return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0;
}

Sample runOnce(const QByteArray& program) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // Qt's remarks on the platform would drown the figures.
        if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) dup2(quiet, STDERR_FILENO);
        execl(program.constData(), program.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", program.constData(), status);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime), usage.ru_maxrss / 1024.0};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString dir = QCoreApplication::applicationDirPath();
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 21;
    const QByteArray suite =
        QFileInfo(argc > 2 ? QString::fromLocal8Bit(argv[2]) : dir + "/startup_suite").absoluteFilePath().toLocal8Bit();
    const QByteArray floor =
        QFileInfo(argc > 3 ? QString::fromLocal8Bit(argv[3]) : dir + "/startup_floor").absoluteFilePath().toLocal8Bit();

    // The suite starts as it usually does: its update reminder has already stored today's date,
    // so it only reads it, and its journal exists (the warm-up run makes it).
    QTemporaryDir settings;
    QDir(settings.path()).mkpath(QStringLiteral("Tavren"));
    QFile conf(settings.filePath(QStringLiteral("Tavren/Tavren Runes Suite.conf")));
    if (conf.open(QIODevice::WriteOnly))
        conf.write("[Settings]\nLastUpdateReminder=" + QDate::currentDate().toString(Qt::ISODate).toLatin1() + "\n");
    conf.close();
    qputenv("TAVREN_BENCH_SETTINGS", settings.path().toLocal8Bit());

    // One warm-up each, so both start with the same files in the page cache.
    runOnce(suite);
    runOnce(floor);
    std::vector<double> suiteMs, suiteCpu, suiteMiB, floorMs, floorCpu, floorMiB;
    for (int i = 0; i < runs; ++i) {
        const Sample s = runOnce(suite);
        const Sample f = runOnce(floor);
        suiteMs.push_back(s.ms);
        suiteCpu.push_back(s.cpuMs);
        suiteMiB.push_back(s.mib);
        floorMs.push_back(f.ms);
        floorCpu.push_back(f.cpuMs);
        floorMiB.push_back(f.mib);
    }
    const double sMs = median(suiteMs), fMs = median(floorMs);
    const double sCpu = median(suiteCpu), fCpu = median(floorCpu);
    const double sMiB = median(suiteMiB), fMiB = median(floorMiB);
    std::printf("runs: %d each, alternating (platform: %s)\n", runs, qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("startup_floor: median wall %.1f ms, processor %.1f ms, peak memory %.1f MiB\n", fMs, fCpu, fMiB);
    std::printf("startup_suite: median wall %.1f ms, processor %.1f ms, peak memory %.1f MiB\n", sMs, sCpu, sMiB);
    std::printf("wall time: %.2fx the floor\n", sMs / fMs);
    std::printf("processor time: %.2fx the floor\n", sCpu / fCpu);
    std::printf("memory: floor + %.1f MiB (goal <= 3 MiB) %s\n", sMiB - fMiB, sMiB - fMiB <= 3 ? "ok" : "OVER");
    return 0;
}

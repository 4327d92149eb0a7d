// Runs the suite's start-up and the floor alternately as whole processes and reports, for each,
// the median wall time and the median peak resident memory, then the suite against the goals
// (time within 1.5x of the floor, memory within the floor plus 20 MiB).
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

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
struct Sample {
    double ms;
    double mib;
};

Sample runOnce(const QByteArray& program) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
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
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss / 1024.0};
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
    // so it only reads it.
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
    std::vector<double> suiteMs, suiteMiB, floorMs, floorMiB;
    for (int i = 0; i < runs; ++i) {
        const Sample s = runOnce(suite);
        const Sample f = runOnce(floor);
        suiteMs.push_back(s.ms);
        suiteMiB.push_back(s.mib);
        floorMs.push_back(f.ms);
        floorMiB.push_back(f.mib);
    }
    const double sMs = median(suiteMs), fMs = median(floorMs);
    const double sMiB = median(suiteMiB), fMiB = median(floorMiB);
    std::printf("runs: %d each, alternating (platform: %s)\n", runs, qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("startup_floor: median %.1f ms, peak memory %.1f MiB\n", fMs, fMiB);
    std::printf("startup_suite: median %.1f ms, peak memory %.1f MiB\n", sMs, sMiB);
    std::printf("time: %.2fx the floor (goal <= 1.50x) %s\n", sMs / fMs, sMs <= 1.5 * fMs ? "ok" : "OVER");
    std::printf("memory: floor + %.1f MiB (goal <= 20 MiB) %s\n", sMiB - fMiB, sMiB - fMiB <= 20 ? "ok" : "OVER");
    return 0;
}

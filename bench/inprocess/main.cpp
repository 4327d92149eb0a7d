// In-process benchmark: a list of named measurements, each run several times, printed as
//   name: median X ms over N runs
// Run with QT_QPA_PLATFORM=offscreen where there is no display.

#include "assets/Pictures.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

struct Measurement {
    const char* name;
    int runs;
    std::function<void()> prepare; // untimed, before every run
    std::function<void()> run;     // timed
};

double medianMs(const Measurement& m) {
    std::vector<double> times;
    times.reserve(std::size_t(m.runs));
    for (int i = 0; i < m.runs; ++i) {
        if (m.prepare) m.prepare();
        QElapsedTimer timer;
        timer.start();
        m.run();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Paints every picture of every list and every single picture once.
void paintEverything() {
    for (int l = 0; l < assets::PictureListCount; ++l) {
        const auto list = assets::PictureList(l);
        for (int i = 1; i <= assets::Count(list); ++i)
            assets::Picture(list, i);
    }
    assets::NumerologyPlaceholder();
    assets::SideCollage();
    assets::SelectionPointerPicture();
    for (int i = 0; i < 4; ++i)
        assets::ProgramButtonIcon(i);
    assets::ProgramIcon();
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    int stone = 0;
    const std::vector<Measurement> measurements = {
        {"paint all pictures", 9, assets::ClearPictureCache, paintEverything},
        // One stone of each set in turn, so no material is measured alone.
        {"paint one rune stone", 51, assets::ClearPictureCache,
         [&stone] {
             assets::RuneStonePicture(stone % 5, 1 + (stone * 7) % 25);
             ++stone;
         }},
    };
    QTextStream out(stdout);
    for (const Measurement& m : measurements)
        out << m.name << ": median " << QString::number(medianMs(m), 'f', 2) << " ms over " << m.runs << " runs\n";
    return 0;
}

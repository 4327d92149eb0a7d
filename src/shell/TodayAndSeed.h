#pragma once

#include <QDate>
#include <QtGlobal>

// Today's date and the seed of the random generator, for code below the windows (tables, casting,
// file names) that must not reach for the clock itself. The desktop in use answers them: Desktop
// derives from this, and installing a desktop installs it here too. Core tests install their own.
class TodayAndSeed {
public:
    virtual ~TodayAndSeed() = default;
    virtual QDate Today() = 0;
    virtual quint32 RandomSeed() = 0;

    // The installed source, or the system clock and entropy when none is.
    static TodayAndSeed& Current();
    // Installs `source` (not owned); nullptr goes back to the system clock.
    static void Install(TodayAndSeed* source);

    // What the system gives: the local date, and the clock stirred with the system's entropy.
    static QDate SystemToday();
    static quint32 SystemRandomSeed();
};

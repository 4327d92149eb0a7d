/*
 * Hands out today's date and a random seed from whichever source was installed, and otherwise from
 * a static source that asks the system.
 */
#include "shell/TodayAndSeed.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace {

class SystemSource final : public TodayAndSeed {
public:
    QDate Today() override { return SystemToday(); }
    quint32 RandomSeed() override { return SystemRandomSeed(); }
};

TodayAndSeed* installed = nullptr;

} // namespace

TodayAndSeed& TodayAndSeed::Current() {
    static SystemSource system;
    // Only the pointer is kept, so an installed source must outlive every call made while it is
    // installed.
    return installed ? *installed : system;
}

void TodayAndSeed::Install(TodayAndSeed* source) {
    installed = source;
}

QDate TodayAndSeed::SystemToday() {
    return QDate::currentDate();
}

quint32 TodayAndSeed::SystemRandomSeed() {
    // Two readings begun in the same millisecond still differ.
    return quint32(QDateTime::currentMSecsSinceEpoch()) ^ QRandomGenerator::system()->generate();
}

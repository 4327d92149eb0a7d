#include "shell/Desktop.h"

#include "shell/QtDesktop.h"

#include <QUrl>

namespace {
Desktop* installed = nullptr;
}

Desktop& Desktop::Current() {
    static QtDesktop real;
    return installed ? *installed : real;
}

void Desktop::Install(Desktop* desktop) {
    installed = desktop;
    TodayAndSeed::Install(desktop);
}

bool Desktop::IsAllowedUrl(const QUrl& url) {
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto")) return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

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
}

bool Desktop::IsAllowedUrl(const QUrl& url) {
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    // A mail address alone: a query could tell the mail program to attach files or fill in a
    // message the person never wrote.
    if (scheme == QLatin1String("mailto")) return !url.path().isEmpty() && !url.hasQuery() && !url.hasFragment();
    // An address with a user part ("https://known.example@other.example/") shows one site and
    // opens another.
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty() &&
           url.userInfo().isEmpty();
}

/*
 * Gathers the program's links to the maker's web pages: each WebPage value maps to one URL that
 * the desktop opens, the shared Help menu and a ClickableLabel are wired to those pages, and the
 * About box is shown on request. RunUpdateReminder keeps the date the update question was last
 * settled in one setting, and asks only when that date lies more than ReminderQuietDays away from
 * today.
 */
#include "shell/modHelp.h"

#include "shell/AppSettings.h"
#include "shell/ClickableLabel.h"
#include "shell/Desktop.h"
#include "shell/frmAbout.h"

#include <QAction>
#include <QMenu>

namespace modHelp {

// Each enumerator returns its own address; the empty QUrl after the switch is reached only for a
// value cast from outside the enum.
QUrl WebPageUrl(WebPage page) {
    switch (page) {
    case WebPage::OnlineHelp:
        return QUrl(QString::fromLatin1(OnlineHelpAddress));
    case WebPage::HomePage:
        return QUrl(QString::fromLatin1(HomePageAddress));
    case WebPage::DownloadPage:
        return QUrl(QString::fromLatin1(DownloadPageAddress));
    }
    return {};
}

void OpenWebPage(WebPage page) {
    Desktop::Current().OpenUrl(WebPageUrl(page));
}

// The menu's QObject parent is owner, so it is deleted with owner; the caller still has to place
// it in a menu bar. Each action's slot uses the menu as its connection context, so the slots stop
// firing once the menu is gone.
QMenu* BuildHelpMenu(QWidget* owner, HelpMenuStyle style) {
    auto* menu = new QMenu(QStringLiteral("&Help"), owner);
    menu->setObjectName(QStringLiteral("mnuHelp"));
    const auto item = [menu](const char* name, const QString& caption, auto slot) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        QObject::connect(action, &QAction::triggered, menu, slot);
        return action;
    };
    const auto separator = [menu](const char* name) { menu->addSeparator()->setObjectName(QLatin1String(name)); };
    // ResultWindow is the style that falls through to the last name in each chain.
    const char* sep1 = style == HelpMenuStyle::MainWindow    ? "mnuSep1"
                       : style == HelpMenuStyle::InputWindow ? "mnuHelp1"
                                                             : "mnuFileSep1";
    const char* sep2 = style == HelpMenuStyle::MainWindow    ? "mnuSep2"
                       : style == HelpMenuStyle::InputWindow ? "mnuHelp2"
                                                             : "mnuFileSep2";
    const QString update = style == HelpMenuStyle::ResultWindow ? QStringLiteral("&Check for Software Update")
                                                                : QStringLiteral("Check for Software &Update");

    item("mnuOnline", QStringLiteral("&Online Help"), [] { OpenWebPage(WebPage::OnlineHelp); });
    item("mnuVisit", QStringLiteral("&Visit Us Online"), [] { OpenWebPage(WebPage::HomePage); });
    separator(sep1);
    item("mnuUpdate", update, [] { OpenWebPage(WebPage::DownloadPage); });
    separator(sep2);
    item("mnuAbout", QStringLiteral("&About Software"), [owner] { ShowAboutBox(owner); });
    return menu;
}

void RunUpdateReminder() {
    Desktop& desktop = Desktop::Current();
    const QDate today = desktop.Today();
    const auto store = [&] {
        // A store that cannot be written is no reason to stop: the date is kept for this session,
        // and the worst outcome is that the question comes again next time.
        AppSettings::Set(Setting::LastUpdateReminder, today.toString(Qt::ISODate));
    };

    const QDate stored = QDate::fromString(AppSettings::Get(Setting::LastUpdateReminder).toString(), Qt::ISODate);
    // A missing or unparsable date only records today and returns, so the very first run never
    // asks.
    if (!stored.isValid()) {
        store();
        return;
    }
    // daysTo is negative for a past date: stored on the 1st with today the 20th gives -19, outside
    // [-14, 14], so the question comes; stored 10 days back gives -10 and returns. A stored date
    // up to 14 days ahead also stays quiet.
    const qint64 days = today.daysTo(stored);
    if (days >= -ReminderQuietDays && days <= ReminderQuietDays) return;

    const Desktop::Answer answer = desktop.Message(nullptr,
                                                   QStringLiteral("There maybe an update to this software available\n"
                                                                  "Do you want to check for an update?"),
                                                   Desktop::Icon::Information, Desktop::Buttons::YesNo);
    // The date is stored before acting on the answer, so No quiets the reminder just as Yes does.
    store();
    if (answer == Desktop::Answer::Yes) OpenWebPage(WebPage::DownloadPage);
}

void MakeHomePageLink(ClickableLabel* label) {
    label->setCursor(Qt::PointingHandCursor);
    label->setFocusPolicy(Qt::TabFocus);
    label->SetPressRole(QAccessible::Link);
    label->setAccessibleDescription(QStringLiteral("Opens the forum in your web browser"));
    QObject::connect(label, &ClickableLabel::clicked, label, [] { OpenWebPage(WebPage::HomePage); });
}

void ShowAboutBox(QWidget* parent) {
    auto* about = new frmAbout(parent);
    about->show(); // application-modal, without a nested event loop
}

} // namespace modHelp

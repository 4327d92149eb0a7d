#pragma once

#include <QDate>
#include <QUrl>

class ClickableLabel;
class QMenu;
class QWidget;

// Web pages of the maker, the common Help menu and the update reminder.
namespace modHelp {

enum class WebPage { OnlineHelp, HomePage, DownloadPage };

// The maker's addresses, in one place.
inline constexpr const char* OnlineHelpAddress = "https://www.tavren.example/runes-suite/help/";
inline constexpr const char* HomePageAddress = "https://forum.tavren.example/";
inline constexpr const char* DownloadPageAddress = "https://www.tavren.example/runes-suite/download/";
// How the banners name the forum.
inline constexpr const char* HomePageShownAddress = "forum.tavren.example";

QUrl WebPageUrl(WebPage page);
void OpenWebPage(WebPage page);

// The Help menu repeats in every window with a menu bar; the windows differ only in the names
// of its separators and in the caption of the update item.
enum class HelpMenuStyle {
    MainWindow,   // separators mnuSep1, mnuSep2; "Check for Software &Update"
    InputWindow,  // separators mnuHelp1, mnuHelp2; "Check for Software &Update"
    ResultWindow, // separators mnuFileSep1, mnuFileSep2; "&Check for Software Update"
};
// Builds `mnuHelp` "&Help" with its items wired to their pages and to the About box.
QMenu* BuildHelpMenu(QWidget* owner, HelpMenuStyle style);

// The reminder's date is kept as Setting::LastUpdateReminder.
inline constexpr int ReminderQuietDays = 14;

// Asks at most once in fifteen days whether to look for a newer version. The settings store may
// be unreadable or unwritable; the program carries on regardless.
void RunUpdateReminder();

void ShowAboutBox(QWidget* parent);

// Makes `label` a link to the maker's forum: hand pointer, reachable by Tab, opens the home
// page when clicked or when Enter or Space is pressed on it.
void MakeHomePageLink(ClickableLabel* label);

} // namespace modHelp

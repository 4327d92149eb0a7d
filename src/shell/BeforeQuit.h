#pragma once

#include <functional>

class QWidget;

// Something that must be settled before the suite quits, registered once at start-up by a part of
// the suite the shell does not know (the journal puts its waiting changes somewhere safe). A check
// returns false to keep the suite open.
using BeforeQuitCheck = std::function<bool(QWidget* window)>;
void RegisterBeforeQuit(BeforeQuitCheck check);

// Runs every check in turn; false as soon as one says to stay.
bool ReadyToQuit(QWidget* window);

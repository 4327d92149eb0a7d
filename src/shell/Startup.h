#pragma once

#include <QString>

#include <chrono>
#include <memory>

class frmMDI;
class SingleInstance;

// How long a second copy tries to reach the running one with its file.
inline constexpr std::chrono::milliseconds HandoverPatience{5000};

// The start-up sequence: one copy only, then the update reminder, then the main window, shown
// maximized with the start panel. Returns nullptr when another copy already runs: that copy is
// handed `file` (a saved entry to open, absolute) when there is one, and otherwise, or when it
// cannot be reached, the person is told that it runs.
// The copy that starts listens for files from later copies from the moment it holds the lock, and
// opens `file` (through WaitingFile) once its main window is up.
std::unique_ptr<frmMDI> StartSuite(SingleInstance& instance, const QString& file = QString());

// Application-wide settings every start needs: names for the settings store, fonts, icon.
void PrepareApplication();

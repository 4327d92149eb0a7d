#pragma once

#include <memory>

class frmMDI;
class SingleInstance;

// The start-up sequence: one copy only, then the update reminder, then the main window, shown
// maximized with the start panel. Returns nullptr when another copy already runs (after telling
// the person so).
std::unique_ptr<frmMDI> StartSuite(SingleInstance& instance);

// Application-wide settings every start needs: names for the settings store, fonts, icon.
void PrepareApplication();

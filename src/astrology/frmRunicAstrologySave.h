#pragma once

#include "astrology/ReportWindow.h"

// The astrology report: the reading of the result window as one printable document, and the
// Save command that stores the entry in a .run file.
class frmRunicAstrologySave final : public ReportWindow {
    Q_OBJECT
public:
    // Builds the report from `resultWindow` and the date lists of `inputWindow`.
    frmRunicAstrologySave(QWidget* resultWindow, QWidget* inputWindow, const SavedEntryFile::Entry& entry);

    // Creates the window over `resultWindow` and shows it (modal, without a nested event loop).
    static frmRunicAstrologySave* Open(QWidget* resultWindow, QWidget* inputWindow, const SavedEntryFile::Entry& entry);
};

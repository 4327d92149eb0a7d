#pragma once

#include "astrology/ReportWindow.h"

// The tarot report: the reading of the result window as one printable document, and the
// Save command that stores the entry in a .rut file.
class frmRunicTarotSave final : public ReportWindow {
    Q_OBJECT
public:
    // Builds the report from `resultWindow` and the date lists of `inputWindow`.
    frmRunicTarotSave(QWidget* resultWindow, QWidget* inputWindow, const SavedEntryFile::Entry& entry);

    // Creates the window over `resultWindow` and shows it (modal, without a nested event loop).
    static frmRunicTarotSave* Open(QWidget* resultWindow, QWidget* inputWindow, const SavedEntryFile::Entry& entry);
};

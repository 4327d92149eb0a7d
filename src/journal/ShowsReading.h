#pragma once

#include "journal/JournalEntry.h"

#include <optional>

// A window that shows a reading: the main window's print commands ask the active window for it.
class ShowsReading {
public:
    virtual ~ShowsReading() = default;
    // The reading on screen, as the journal keeps it; nothing while the window shows none.
    virtual std::optional<journal::JournalEntry> ShownReading() const = 0;
};

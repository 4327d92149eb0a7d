#pragma once

#include "astrology/modRunicAstrology.h"
#include "journal/JournalEntry.h"

#include <QHash>
#include <QStringList>

namespace journal {
struct KeptProgram;
struct PrintedPage;
} // namespace journal

// A reading for a birth date as the journal keeps it: the astrology program's, and what the tarot
// program (which asks for the same entry) shares of it.
namespace modRunicAstrology {

// An astrology or tarot reading for a confirmed birth entry, stamped with the time now.
journal::JournalEntry SignEntry(journal::JournalProgram program, const BirthEntry& birth);

// "Pisces, born 29 February 2000".
QString SignSummary(const journal::JournalEntry& entry);

// The details of an astrology reading, under its name in the journal: the summary, the rune
// stone of the sign, and the favourable planet with its rune.
QStringList SignDetails(const journal::JournalEntry& entry);

// The export's birth date of such a reading: "29 February 2000".
QHash<QString, QString> SignExportCells(const journal::JournalEntry& entry);

// A printed page holding the birth date and sign, for the program to add its sections to.
journal::PrintedPage SignPageStart(const journal::JournalEntry& entry);

// The title, summary and printed page of kept astrology readings; the caller adds how to show
// one again.
journal::KeptProgram KeptAstrologyReadings();

} // namespace modRunicAstrology

#pragma once

#include "journal/JournalEntry.h"

#include <QHash>
#include <QImage>
#include <QSizeF>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

// What the journal needs to know of each program to list, describe and print the readings it
// keeps. Each program registers this once at start-up (from the application's list of programs);
// the journal itself knows no program. What a program keeps in a JournalEntry is its own business.
namespace journal {

// One picture with its words beside it, on the printed page of a reading.
struct PrintedSection {
    QImage picture;       // null for a section of words alone
    QSizeF pictureSize;   // on the page, in the document's pixels
    QString pictureTitle; // what the picture shows
    QString heading;
    QString subheading;
    QStringList paragraphs;
};

// The program's part of a reading's printed page; the journal adds the title, the ruler and the
// person's notes.
struct PrintedPage {
    QList<std::pair<QString, QString>> fields; // label, value; empty values are left out
    QString introHeading;
    QStringList intro;
    // Beside the intro when not null: for instance the stones as they lay.
    QImage introPicture;
    QSizeF introPictureSize; // on the page, in the document's pixels
    QString introPictureTitle;
    std::vector<PrintedSection> sections;
    QList<std::pair<QString, QStringList>> closing; // heading, paragraphs
};

struct KeptProgram {
    QString title; // "Runes Reading": the journal's list, the printed page and PDF names
    // The record's fields the program fills, which the journal file keeps for it.
    KeptFields fields = KeptFields::None;
    // One line for the journal's list, stored with the entry.
    std::function<QString(const JournalEntry&)> summary;
    // Plain lines about the entry under its title, name and time in the journal window; when
    // not given, the summary.
    std::function<QStringList(const JournalEntry&)> details;
    std::function<PrintedPage(const JournalEntry&)> printedPage;
    // Cells of its own in a CSV export, by column name ("spread", "rune set", "stones", ...). Of
    // the columns it leaves out, "question or result" holds the summary, "birth date" the
    // record's birth date, and the others stay empty. Optional.
    std::function<QHash<QString, QString>(const JournalEntry&)> exportCells;
    // Shows the kept reading again in the program's own window, without keeping it anew. It calls
    // `makeRoom` (which closes the other program windows) once it knows it can show the entry,
    // before opening its window. False when the entry cannot be shown; the journal then says so.
    std::function<bool(const JournalEntry& entry, const std::function<void()>& makeRoom)> showAgain;
};

// Registers (or replaces) what the journal knows of `program`.
//
// Every program registers before the journal starts, and the list never changes after that: the
// journal's thread reads it (to store and search each entry) without a lock. ReadingJournal::Start
// fixes the list, and registering after that is a programming error, caught by an assertion in
// debug builds.
void RegisterKeptProgram(JournalProgram program, KeptProgram kept);
// Nullptr for a program that registered nothing.
const KeptProgram* FindKeptProgram(JournalProgram program);

// From now on the list stays as it is (ReadingJournal::Start, before the journal's thread runs).
void FixKeptPrograms();

// The lines about `entry` its program gives, or its summary.
QStringList EntryDetails(const JournalEntry& entry);

} // namespace journal

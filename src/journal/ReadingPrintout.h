#pragma once

#include "journal/JournalEntry.h"

#include <QPageSize>
#include <QStringList>

#include <initializer_list>
#include <utility>

class QPagedPaintDevice;
class QTextDocument;

namespace assets {
enum class PictureList;
}

// The printed page of a reading: the name, the date and the question at the top, then the stones
// or cards, each picture beside its written text, then the person's notes. The same page serves
// the printer and PDF files; it flows onto as many pages as the paper needs, A4 or Letter alike.
namespace journal {

// When a reading was made, in words: "Tuesday, 3 February 2026, 21:15" (in the person's locale).
QString ReadingTimeText(const QDateTime& time);
// The same for a list: "12 Dec 2026 18:41".
QString ShortReadingTimeText(const QDateTime& time);

struct PrintedSection;

// Helpers for the programs' parts of the page (KeptPrograms.h).
// Pictures are painted at three times their screen size, which keeps them sharp on paper.
inline constexpr qreal PrintPictureScale = 3.0;
// The paragraphs of a table text, which arrive with CR LF or LF between them; blank ones dropped.
QStringList PrintedParagraphs(QStringView text);
// A section with one of the built-in pictures beside its words.
PrintedSection PictureSection(assets::PictureList list, int picture, const QString& heading, const QString& subheading,
                              const QStringList& paragraphs);
// "Label: value · Label: value", leaving out the empty values.
QString JoinedFields(std::initializer_list<std::pair<const char*, QStringView>> labelled);

// Empties `document` and writes the page of `entry` into it, pictures included.
void WritePrintout(QTextDocument& document, const JournalEntry& entry);

// Prints the page of `entry` on `device` (a printer or a PDF writer).
void PrintReading(const JournalEntry& entry, QPagedPaintDevice& device);

// The paper of the person's country: Letter where the imperial system is used, A4 elsewhere.
QPageSize DefaultPageSize();

// Writes the page of `entry` as a PDF file at `path`; an existing file is replaced only once the
// new one is complete. Returns an empty text on success, otherwise why the file could not be
// written.
QString WritePdf(const JournalEntry& entry, const QString& path, const QPageSize& pageSize = DefaultPageSize());

// The footer of every printed page: the reading's program and name, its date, "page N of M".
QString PageFooter(const JournalEntry& entry, int page, int pages);

// A file name for the PDF of `entry`: program, name and date, in letters, digits, '-' and '_'
// only ("Runes-Reading_Ann_2026-01-15.pdf").
QString SuggestedPdfName(const JournalEntry& entry);

} // namespace journal

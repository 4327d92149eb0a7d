#pragma once

#include <QColor>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <QTextFormat>

#include <functional>
#include <memory>

class QPagedPaintDevice;
class QTextDocument;

// The suite's printed pages: a rich-text document laid on paper with room at every edge, cut
// into pages so that no picture is parted from its text, each page with a footer beneath it.
// The reading journal and the rune library print through here, on paper and into PDF files.
namespace PagedDocument {

// The text and paragraph formats of printed pages: Verdana, dark ink, body text at 10 points.
inline constexpr double BodyPoints = 10;
QTextCharFormat Text(double points = BodyPoints, bool bold = false, const QColor& colour = QColor(20, 20, 20));
QTextBlockFormat Paragraph(double spaceBefore = 0, double spaceAfter = 4);
// A heading's paragraph: on paper it stays on the page of what follows it.
QTextBlockFormat HeadingParagraph(double spaceBefore = 0, double spaceAfter = 4);
// Marks an existing paragraph format so (the property HeadingParagraph sets).
void KeepWithNext(QTextBlockFormat& format);

// The paragraphs of a table text, which arrive with CR LF or LF between them; blank ones dropped.
QStringList Paragraphs(QStringView text);

// Prints `document` on `device` (a printer or a PDF writer). The margins are never under 18 mm,
// whatever the device says it can reach; a table (a picture beside its words) that would
// straddle a page break starts on the next page; `footer(page, pages)` is written beneath each
// page, in its bottom margin.
void Print(QTextDocument& document, QPagedPaintDevice& device, const std::function<QString(int, int)>& footer);

// A copy of a document laid out in pages exactly as it will print (its page size set, the
// printer's margins in its root frame), or nullptr when the document itself is laid out so.
using PrintLayout = std::function<std::unique_ptr<QTextDocument>(const QTextDocument& document)>;

// Qt's page layout has no widow or orphan control and breaks a table anywhere. This moves page
// breaks in `document` so that, as `layout` lays it out: no paragraph leaves a single line alone
// at the foot or the head of a page (a paragraph of three lines or less moves whole, a longer
// one takes its last two lines over); a heading never ends a page without what follows it (see
// HeadingParagraph); the last paragraph never stands alone on the last page;
// a table that would straddle a break starts on the next page (one taller than a page runs on);
// and no empty paragraph at the end starts a page of its own.
void KeepTogether(QTextDocument& document, const PrintLayout& layout);

// The paper of the person's country: Letter where the imperial system is used, A4 elsewhere.
QPageSize DefaultPageSize();

// Draws a PDF through `print`, in memory, and writes it to `path` only once it is known to be
// whole, replacing an existing file only then. Returns an empty text on success, otherwise why
// the file could not be written.
QString WritePdf(const QString& path, const QPageSize& pageSize, const QString& title,
                 const std::function<void(QPagedPaintDevice&)>& print);

// `text` as part of a file name: letters and digits kept, every other run of characters one '-',
// at most `maxLength` characters; safe on every file system and in every shell.
QString FileNamePart(const QString& text, int maxLength = 40);

} // namespace PagedDocument

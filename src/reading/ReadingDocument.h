#pragma once

#include "reading/modRunesReading.h"

#include <QString>

class QTextDocument;

// Writes the text of a reading into a document, run by run: a header with the person's data
// and the spread, then one block per cast rune with the meaning for its facing. Every run is
// Verdana 10; the rule under the header and under each rune is a run of underlined no-break
// spaces (underlined ordinary spaces at a line end draw nothing) in a paragraph that never wraps.
// That paragraph is wider than any box, so a view showing the document must not scroll sideways.
namespace modRunesReading {

inline constexpr int RuleLength = 512;
inline constexpr int ParagraphIndentTwips = 100;
inline constexpr int TabStopTwips = 720;

QString RuleText();

// Empties the document, gives its first paragraph the reading's indent, which every later
// paragraph inherits, and sets the tab stops.
void StartReadingDocument(QTextDocument& document);
void WriteReadingHeader(QTextDocument& document, const QString& userName, const QString& birthDate,
                        const QString& question, SpreadKind spread);
void WriteRuneBlock(QTextDocument& document, qint32 rune, Facing facing);
// Sets the whole text to Verdana 10 once more, leaving weights, underlines and colours as they are.
void FinishReadingDocument(QTextDocument& document);

} // namespace modRunesReading

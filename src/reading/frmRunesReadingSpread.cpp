/*
 * The spread window is the shared choice window filled with its own design. Choosing a spread
 * stores it and opens the result window.
 */
#include "reading/frmRunesReadingSpread.h"

#include "reading/ReadingState.h"
#include "reading/ReadingWindows.h"

namespace {

// Each row's first number is the SpreadKind value, so screen order differs from value order:
// Single (4) sits top right and Cross (0) bottom right. The picture shown is diagram index + 1, so
// Norn (3) shows picture 4.
const ReadingChoiceForm::Design SpreadDesign = {
    "frmRunesReadingSpread",
    "Select A Spread",
    "It is always best to select a spread that best represents your question type.",
    "Click on the right type of spread to genrate reading using it.",
    {{
        {4, "Single",
         "It provides a precise answer to a conflict or problem. It can give you the general overview for the day or "
         "an answer to a specific question.",
         1, 1},
        {3, "Norn",
         "The Norn Spread represents the past (first Norn), the present (second Norn) and future(third Norn).", 2, 0},
        {2, "Fork", "This spread is used at a critical decision making point in life.", 2, 1},
        {1, "Diamond", "This spread is used to understand hidden conflict.", 3, 0},
        {0, "Cross",
         "This spread is used to find the forces acting on your life. It is a very popular and common spread as it "
         "gives a deep insight to your life. ",
         3, 1},
    }},
    assets::PictureList::SpreadDiagrams,
    "spread",
    ReadingStep::Spread,
};

} // namespace

frmRunesReadingSpread::frmRunesReadingSpread(QWidget* parent) : ReadingChoiceForm(SpreadDesign, parent) {}

quint32 frmRunesReadingSpread::HighlightBackColour(int) const {
    // Spreads have no colours of their own: only the text turns blue.
    return 0x00FFFFFF;
}

// Unlike the rune-set window, which opens this window while the spread is still ChooseLater, a
// spread choice always goes on to the result window.
void frmRunesReadingSpread::Choose(int index) {
    using namespace modRunesReading;
    SelectedSpread = SpreadKind(index);
    OpenResultWindow();
}

/*
 * Builds the tarot report from the result window. The design fixes the window's name, title, file
 * kind, width and colours. The constructor reads TarotReport's two groups of lines from the result
 * window's controls and passes them to Form_Load, and Open creates the report and shows it.
 */
#include "tarot/frmRunicTarotSave.h"

#include "tarot/TarotReport.h"

using namespace ReportDocument;

namespace {
const ReportWindow::Design TarotDesign{
    "frmRunicTarotSave", "Tavren Runic Tarot", SavedEntryFile::Kind::Tarot, 7560, 0x00C0FFC0,
    0x00C0E0FF,          0x00404000,           TarotReport::Colours};
} // namespace

frmRunicTarotSave::frmRunicTarotSave(QWidget* resultWindow, QWidget* inputWindow, const SavedEntryFile::Entry& entry)
    : ReportWindow(TarotDesign, resultWindow, inputWindow, entry) {
    Form_Load(ReadGroup(resultWindow, TarotReport::FirstHeading, TarotReport::FirstSources),
              ReadGroup(resultWindow, TarotReport::SecondHeading, TarotReport::SecondSources));
}

frmRunicTarotSave* frmRunicTarotSave::Open(QWidget* resultWindow, QWidget* inputWindow,
                                           const SavedEntryFile::Entry& entry) {
    auto* report = new frmRunicTarotSave(resultWindow, inputWindow, entry);
    report->show();
    return report;
}

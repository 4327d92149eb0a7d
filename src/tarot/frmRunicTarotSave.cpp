#include "tarot/frmRunicTarotSave.h"

using namespace ReportDocument;

namespace {
const ReportWindow::Design TarotDesign{
    "frmRunicTarotSave", "Tavren Runic Tarot", SavedEntryFile::Kind::Tarot, 7560, 0x00C0FFC0, 0x00C0E0FF,
    0x00404000,          TarotColours};
} // namespace

frmRunicTarotSave::frmRunicTarotSave(QWidget* resultWindow, QWidget* inputWindow, const SavedEntryFile::Entry& entry)
    : ReportWindow(TarotDesign, resultWindow, inputWindow, entry) {
    Form_Load(ReadGroup(resultWindow, TarotFirstHeading, TarotFirstSources),
              ReadGroup(resultWindow, TarotSecondHeading, TarotSecondSources));
}

frmRunicTarotSave* frmRunicTarotSave::Open(QWidget* resultWindow, QWidget* inputWindow,
                                           const SavedEntryFile::Entry& entry) {
    auto* report = new frmRunicTarotSave(resultWindow, inputWindow, entry);
    report->show();
    return report;
}

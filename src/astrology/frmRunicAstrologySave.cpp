/*
 * The astrology report window: one fixed design gives the generic report window everything
 * specific to this program, namely its name, title, saved-entry kind, height and colours. The
 * constructor reads the result window's two text groups and passes them to Form_Load.
 */
#include "astrology/frmRunicAstrologySave.h"

using namespace ReportDocument;

namespace {
const ReportWindow::Design AstrologyDesign{"frmRunicAstrologySave",
                                           "Tavren Runic Astrology",
                                           SavedEntryFile::Kind::Astrology,
                                           7035, // the buttons with a margin below them
                                           0x00404040,
                                           0x00678F37,
                                           0x0000FFFF,
                                           AstrologyColours};
} // namespace

frmRunicAstrologySave::frmRunicAstrologySave(QWidget* resultWindow, QWidget* inputWindow,
                                             const SavedEntryFile::Entry& entry)
    : ReportWindow(AstrologyDesign, resultWindow, inputWindow, entry) {
    // The two groups come from the result window through this program's own headings and sources,
    // first then second.
    Form_Load(ReadGroup(resultWindow, AstrologyFirstHeading, AstrologyFirstSources),
              ReadGroup(resultWindow, AstrologySecondHeading, AstrologySecondSources));
}

frmRunicAstrologySave* frmRunicAstrologySave::Open(QWidget* resultWindow, QWidget* inputWindow,
                                                   const SavedEntryFile::Entry& entry) {
    // Created on the heap and shown without waiting; the pointer is returned so the caller can
    // reach the open window.
    auto* report = new frmRunicAstrologySave(resultWindow, inputWindow, entry);
    report->show();
    return report;
}

/*
 * Carries out the Save, Open and Print commands for either program kind, and routes every dialog
 * and message through Desktop::Current(). Saving checks the entry, asks for a path and writes the
 * entry there. Opening asks for a path, then ReadEntry checks the extension and reads the file,
 * and PutEntry finds the input window's controls by object name and sets them. Printing makes a
 * print copy of the report box's document, lays it out for the chosen printer so lines keep
 * together, and prints it through PrinterOutput.
 */
#include "astrology/ReportCommands.h"

#include "astrology/ReportDocument.h"
#include "shell/Desktop.h"
#include "shell/PrinterOutput.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

using SavedEntryFile::Kind;

namespace ReportCommands {

namespace {

// Only Kind::Astrology gets the astrology name; any other kind is named as the tarot program.
QString ProgramName(Kind kind) {
    return kind == Kind::Astrology ? QStringLiteral("Tavren Free Runic Astrology")
                                   : QStringLiteral("Tavren Free Runic Tarot");
}

// The file dialog's filter is the program name followed by its extension pattern in brackets.
QString Filter(Kind kind) {
    return ProgramName(kind) + QStringLiteral(" (*.") + SavedEntryFile::Extension(kind) + QLatin1Char(')');
}

QString ShownName(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The match is exact and case-sensitive; text that is not in the list, or a list that is not
// found, leaves the current selection as it was rather than clearing it.
void SelectItem(QWidget* window, const char* name, const QString& text) {
    auto* list = window->findChild<QComboBox*>(QLatin1String(name));
    if (!list) return;
    const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) list->setCurrentIndex(index);
}

} // namespace

// Day and year become decimal text (day 1 and year 1900 give "1" and "1900"), the form PutEntry
// later looks them up by in the lists.
SavedEntryFile::Entry SavedEntryOf(const modRunicAstrology::BirthEntry& entry) {
    return {entry.UserName, QString::number(entry.BirthDay), entry.BirthMonth, QString::number(entry.BirthYear)};
}

bool SaveEntry(QWidget* parent, Kind kind, const SavedEntryFile::Entry& entry) {
    Desktop& desktop = Desktop::Current();
    // A name the file cannot hold is refused before the person picks a file for it.
    const QString refused = SavedEntryFile::CannotStoreReason(entry);
    if (!refused.isEmpty()) {
        desktop.Message(parent, refused, Desktop::Icon::Error);
        return false;
    }
    // The program's own extension is the default, so a name typed without one can be opened again.
    const QString path = desktop.SaveFileName(parent, ProgramName(kind), Filter(kind), SavedEntryFile::Extension(kind));
    // An empty path ends the save quietly, with nothing written and no message.
    if (path.isEmpty()) return false;
    // Write returns an empty string on success and the reason on failure, and that reason is shown
    // under the path.
    const QString error = SavedEntryFile::Write(path, entry);
    if (!error.isEmpty()) {
        desktop.Message(parent, QStringLiteral("The entry could not be saved in %1.\n%2").arg(ShownName(path), error),
                        Desktop::Icon::Error);
        return false;
    }
    return true;
}

// False both for a cancelled choice and for a file ReadEntry refused, which has already shown its
// message; the controls change only after a successful read.
bool OpenEntry(QWidget* inputWindow, Kind kind) {
    const QString path = Desktop::Current().OpenFileName(inputWindow, QStringLiteral("Select the source file"),
                                                         Filter(kind), SavedEntryFile::Extension(kind));
    if (path.isEmpty()) return false;
    const std::optional<SavedEntryFile::Entry> entry = ReadEntry(inputWindow, kind, path);
    if (!entry) return false;
    PutEntry(inputWindow, *entry);
    return true;
}

std::optional<SavedEntryFile::Entry> ReadEntry(QWidget* parent, Kind kind, const QString& path) {
    Desktop& desktop = Desktop::Current();
    // The extension is checked before the file is opened, so a file of the other program is
    // refused without being read.
    if (!SavedEntryFile::HasExtension(path, kind)) {
        desktop.Message(parent, QStringLiteral("Please Check The File."), Desktop::Icon::Error);
        return std::nullopt;
    }
    SavedEntryFile::ReadResult read = SavedEntryFile::Read(path);
    if (!read.error.isEmpty()) {
        desktop.Message(parent, QStringLiteral("The file %1 could not be read.\n%2").arg(ShownName(path), read.error),
                        Desktop::Icon::Error);
        return std::nullopt;
    }
    // Moves the read entry out of the result instead of copying its strings.
    return std::move(read.entry);
}

void PutEntry(QWidget* inputWindow, const SavedEntryFile::Entry& entry) {
    // Controls are found by object name, so any window with children named txtName, cmbDate,
    // cmbMonth and cmbYear can take an entry; a control that is missing is skipped.
    if (auto* name = inputWindow->findChild<QLineEdit*>(QStringLiteral("txtName"))) name->setText(entry.name);
    SelectItem(inputWindow, "cmbDate", entry.day);
    SelectItem(inputWindow, "cmbMonth", entry.month);
    SelectItem(inputWindow, "cmbYear", entry.year);
}

void PrintReport(QWidget* parent, QTextEdit* box) {
    Desktop& desktop = Desktop::Current();
    const QTextCursor selection = box->textCursor();
    std::unique_ptr<QPrinter> printer = desktop.ChoosePrinter(parent, selection.hasSelection());
    if (!printer) return;

    // The selection is printed alone only when the Selection range was chosen and a selection
    // still exists; otherwise start and end are both 0, which PrintCopy takes as the whole
    // document.
    const bool selectionOnly = printer->printRange() == QPrinter::Selection && selection.hasSelection();
    std::unique_ptr<QTextDocument> copy(ReportDocument::PrintCopy(
        *box->document(), selectionOnly ? selection.anchor() : 0, selectionOnly ? selection.position() : 0));
    // The copy already holds only the selection; the printer must not look for one again.
    printer->setPrintRange(QPrinter::AllPages);
    // Runs after the range reset and before printing, so the layout it fixes is the one print
    // produces on this printer's pages.
    ReportDocument::KeepLinesTogether(*copy, *printer);
    // The print job is named after the copy's title metadata.
    printer->setDocName(copy->metaInformation(QTextDocument::DocumentTitle));
    const PrinterOutput::Result printed =
        PrinterOutput::Print(*printer, [&copy](QPrinter& device) { copy->print(&device); });
    // A print that did not go through is reported with the message FailureMessage builds from the
    // result and this text.
    if (!printed.printed)
        desktop.Message(parent,
                        PrinterOutput::FailureMessage(printed, QStringLiteral("The report could not be printed.")),
                        Desktop::Icon::Error);
}

} // namespace ReportCommands

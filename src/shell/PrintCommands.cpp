/*
 * Shows the printer or save dialog through Desktop, runs the caller's drawing or file writing, and
 * tells the person with an error message when it fails. Printing goes through PrinterOutput, so a
 * printer the person sets to write a PDF file draws it under a temporary name first. Both return
 * false on cancel as well as on failure.
 */
#include "shell/PrintCommands.h"

#include "shell/Desktop.h"
#include "shell/PrinterOutput.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>

namespace PagedDocument {

bool PrintWithDialog(QWidget* parent, const QString& title, const QString& fileName, const QString& failure,
                     const std::function<void(QPagedPaintDevice&)>& print) {
    // A null printer means the person cancelled the dialog: false, with no message.
    const std::unique_ptr<QPrinter> printer = Desktop::Current().ChoosePrinter(parent, false, title, fileName);
    if (!printer) return false;
    const PrinterOutput::Result printed = PrinterOutput::Print(*printer, [&print](QPrinter& device) { print(device); });
    if (!printed.printed) {
        Desktop::Current().Message(
            parent,
            PrinterOutput::FailureMessage(printed,
                                          failure + QStringLiteral(" could not be printed. Check the printer and try "
                                                                   "again.")),
            Desktop::Icon::Error);
        return false;
    }
    return true;
}

bool SaveAsPdfWithDialog(QWidget* parent, const QString& dialogTitle, const QString& fileName, const QString& failure,
                         const std::function<QString(const QString& path)>& write) {
    QString path = Desktop::Current().SaveFileName(parent, dialogTitle, QStringLiteral("PDF files (*.pdf)"),
                                                   QStringLiteral("pdf"), fileName);
    if (path.isEmpty()) return false;
    // A bare typed name such as "reading" becomes "reading.pdf"; "reading.txt" keeps its own
    // suffix.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
    // `write` returns an empty text on success, otherwise the reason, shown on the message's
    // second line.
    const QString error = write(path);
    if (!error.isEmpty()) {
        Desktop::Current().Message(
            parent,
            failure + QStringLiteral(" could not be saved as %1.\n%2").arg(QDir::toNativeSeparators(path), error),
            Desktop::Icon::Error);
        return false;
    }
    return true;
}

} // namespace PagedDocument

/*
 * Print picks its path by the printer's output. Paper, or any output that is not a PDF file, is
 * drawn directly and judged by the printer's state. A PDF file target is checked, drawn under a
 * temporary name beside it, read back, and only then swapped in. FailureMessage turns the Result
 * into text.
 */
#include "shell/PrinterOutput.h"

#include "shell/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QPrinter>

namespace PrinterOutput {

Result Print(QPrinter& printer, const std::function<void(QPrinter&)>& print) {
    // Native output counts as paper here even when a file name is set; only PdfFormat with a name
    // takes the file path.
    const QString target = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    if (target.isEmpty()) {
        print(printer);
        // File and reason stay empty, so FailureMessage falls back to the paper message.
        return {printer.printerState() != QPrinter::Error, {}, {}};
    }

    Result result{false, target, {}};
    // A refusal stops before anything is drawn, leaving the target as it was.
    const QString refused = SafeFile::NotARegularFile(target);
    if (!refused.isEmpty()) {
        result.reason = refused;
        return result;
    }
    QString error;
    const QString temporary = SafeFile::TemporaryNameBeside(target, &error);
    if (temporary.isEmpty()) {
        result.reason = error;
        return result;
    }
    printer.setOutputFileName(temporary);
    print(printer);
    const bool failed = printer.printerState() == QPrinter::Error;
    // Restored so the printer names the chosen file again whatever happened.
    printer.setOutputFileName(target);
    // The PDF engine takes no notice of writes that fail; only the file itself tells.
    if (failed || !SafeFile::IsCompletePdfFile(temporary)) {
        QFile::remove(temporary);
        result.reason = QStringLiteral("Only part of it could be written; the disk may be full.");
        return result;
    }
    result.reason = SafeFile::ReplaceWith(temporary, target);
    // Printed only when the replacement succeeded; otherwise its reason is kept.
    result.printed = result.reason.isEmpty();
    return result;
}

QString FailureMessage(const Result& result, const QString& onPaper) {
    if (result.file.isEmpty()) return onPaper;
    QString text = QStringLiteral("The file %1 could not be written.").arg(QDir::toNativeSeparators(result.file));
    if (!result.reason.isEmpty()) text += u'\n' + result.reason;
    return text;
}

} // namespace PrinterOutput

#pragma once

#include <QString>

#include <functional>

class QPrinter;

// Printing that never leaves a broken file behind. A printer that writes a PDF file draws it
// under a temporary name beside the chosen one; only a file that reads back whole takes the
// chosen name, so a full disk neither leaves a truncated PDF nor costs the file that was there.
namespace PrinterOutput {

struct Result {
    bool printed = false;
    QString file;   // the file the printer was to write, empty when it prints on paper
    QString reason; // why it failed, when it is known
};

Result Print(QPrinter& printer, const std::function<void(QPrinter&)>& print);

// The message for a failed print: names the file and the reason where there is one, otherwise
// `onPaper`.
QString FailureMessage(const Result& result, const QString& onPaper);

} // namespace PrinterOutput

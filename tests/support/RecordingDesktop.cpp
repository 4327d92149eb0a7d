/*
 * Scripted test desktop: each override appends its arguments to the matching record lists. It then
 * takes its reply from the front of the matching script list, falling back to a cancel-like
 * default once that list is empty. The constructor installs this object as the desktop, and the
 * destructor installs nullptr.
 */
#include "RecordingDesktop.h"

#include <QFileInfo>
#include <QPrinter>

RecordingDesktop::RecordingDesktop() {
    Desktop::Install(this);
}
RecordingDesktop::~RecordingDesktop() {
    Desktop::Install(nullptr);
}

Desktop::Answer RecordingDesktop::Message(QWidget*, const QString& text, Icon icon, Buttons buttons,
                                          Answer defaultAnswer) {
    messages.append({text, icon, buttons, defaultAnswer});
    // Ok-only boxes never use up a scripted answer, so answers are saved for real questions.
    if (buttons == Buttons::Ok) return Answer::Ok;
    return answers.isEmpty() ? Answer::No : answers.takeFirst();
}

int RecordingDesktop::Choose(QWidget*, const QString& text, Icon icon, const QStringList& buttons) {
    // A choice is also recorded as an Ok message, so messages counts both kinds of box. Its
    // buttons are kept separately in choiceButtons.
    messages.append({text, icon, Buttons::Ok, Answer::Ok});
    choiceButtons.append(buttons);
    // Fallback is the last button, for example index 2 of three buttons. An empty button list
    // gives -1.
    return choices.isEmpty() ? int(buttons.size()) - 1 : choices.takeFirst();
}

void RecordingDesktop::OpenUrl(const QUrl& url) {
    if (IsAllowedUrl(url)) openedUrls.append(url);
}

QString RecordingDesktop::OpenFileName(QWidget*, const QString& title, const QString& filter,
                                       const QString& defaultSuffix) {
    fileDialogTitles.append(title);
    fileDialogFilters.append(filter);
    // An empty path is how a cancelled dialog is reported.
    if (openPaths.isEmpty()) return QString();
    // As the real dialog does: a name typed without an extension gets the default one.
    QString path = openPaths.takeFirst();
    // For example, "report" with suffix "pdf" becomes "report.pdf", while "report.txt" stays as it
    // is.
    if (!defaultSuffix.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += QLatin1Char('.') + defaultSuffix;
    return path;
}

QString RecordingDesktop::SaveFileName(QWidget*, const QString& title, const QString& filter,
                                       const QString& defaultSuffix, const QString& suggestedName) {
    fileDialogTitles.append(title);
    fileDialogFilters.append(filter);
    suggestedFileNames.append(suggestedName);
    if (savePaths.isEmpty()) return QString();
    // As the real dialog does: a name typed without an extension gets the default one.
    QString path = savePaths.takeFirst();
    if (!defaultSuffix.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += QLatin1Char('.') + defaultSuffix;
    return path;
}

std::unique_ptr<QPrinter> RecordingDesktop::ChoosePrinter(QWidget*, bool hasSelection, const QString& title,
                                                          const QString& fileName) {
    printerDialogSelections.append(hasSelection);
    printerDocumentNames.append(title);
    printerFileNames.append(fileName);
    // A nullptr printer stands for a cancelled printer dialog.
    if (printToPdf.isEmpty()) return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(printToPdf.takeFirst());
    if (hasSelection) printer->setPrintRange(QPrinter::Selection);
    return printer;
}

quint32 RecordingDesktop::RandomSeed() {
    ++seedRequests;
    // The fallback counts every request, scripted ones included. So after two scripted seeds, the
    // third request returns 3.
    return seeds.isEmpty() ? quint32(seedRequests) : seeds.takeFirst();
}

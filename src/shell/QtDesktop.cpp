#include "shell/QtDesktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUrl>

Desktop::Answer QtDesktop::Message(QWidget* parent, const QString& text, Icon icon, Buttons buttons,
                                   Answer defaultAnswer) {
    QMessageBox box(parent);
    box.setWindowTitle(SuiteTitle());
    // Messages carry names, questions and file paths as they were typed or found: never markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(icon == Icon::Information ? QMessageBox::Information
                : icon == Icon::Error     ? QMessageBox::Critical
                                          : QMessageBox::NoIcon);
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(defaultAnswer == Answer::No ? QMessageBox::No : QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int result = box.exec();
    if (buttons == Buttons::Ok) return Answer::Ok;
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

int QtDesktop::Choose(QWidget* parent, const QString& text, Icon icon, const QStringList& buttons) {
    QMessageBox box(parent);
    box.setWindowTitle(SuiteTitle());
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(icon == Icon::Information ? QMessageBox::Information
                : icon == Icon::Error     ? QMessageBox::Critical
                                          : QMessageBox::NoIcon);
    QList<QAbstractButton*> added;
    for (int i = 0; i < buttons.size(); ++i) {
        const bool last = i == buttons.size() - 1;
        added << box.addButton(buttons[i], last ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
    }
    if (added.isEmpty()) return -1;
    box.setDefaultButton(qobject_cast<QPushButton*>(added.first()));
    box.setEscapeButton(added.last());
    box.exec();
    const int chosen = int(added.indexOf(box.clickedButton()));
    return chosen < 0 ? int(added.size()) - 1 : chosen;
}

void QtDesktop::OpenUrl(const QUrl& url) {
    if (IsAllowedUrl(url)) QDesktopServices::openUrl(url);
}

QString QtDesktop::OpenFileName(QWidget* parent, const QString& title, const QString& filter,
                                const QString& defaultSuffix) {
    // An instance, as for saving: only it can add the program's extension to a bare typed name
    // before the dialog checks that the file exists.
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().constFirst();
}

QString QtDesktop::SaveFileName(QWidget* parent, const QString& title, const QString& filter,
                                const QString& defaultSuffix, const QString& suggestedName) {
    // An instance rather than the static helper, which cannot add a default suffix; the dialog
    // adds it before asking whether to replace an existing file.
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    if (!suggestedName.isEmpty()) {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        dialog.setDirectory(
            QFileInfo::exists(documents) ? documents : QStandardPaths::writableLocation(QStandardPaths::HomeLocation));
        dialog.selectFile(suggestedName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().constFirst();
}

namespace {
// Qt's own print dialog turns its page-range controls back on as it shows, whatever the
// PrintPageRange option says, and then ignores what is chosen there. Our printouts are printed
// whole, so the controls are switched off once Qt has set them up, before the dialog appears.
class PageRangeOff final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            for (const char* name : {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit"})
                if (auto* control = watched->findChild<QWidget*>(QLatin1String(name))) control->setEnabled(false);
        }
        return false;
    }
};
} // namespace

std::unique_ptr<QPrinter> QtDesktop::ChoosePrinter(QWidget* parent, bool hasSelection, const QString& title,
                                                   const QString& fileName) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!title.isEmpty()) printer->setDocName(title);
    if (!fileName.isEmpty()) {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        printer->setOutputFileName(QDir(folder).filePath(fileName));
        printer->setOutputFormat(QPrinter::NativeFormat); // the file name waits for "print to file"
    }
    QPrintDialog dialog(printer.get(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, hasSelection);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    PageRangeOff pageRangeOff(&dialog);
    dialog.installEventFilter(&pageRangeOff);
    if (hasSelection) dialog.setPrintRange(QAbstractPrintDialog::Selection);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    return printer;
}

QDate QtDesktop::Today() {
    return SystemToday();
}

quint32 QtDesktop::RandomSeed() {
    return SystemRandomSeed();
}

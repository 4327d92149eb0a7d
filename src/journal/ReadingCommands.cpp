#include "journal/ReadingCommands.h"

#include "astrology/frmRunicAstrologyMain.h"
#include "journal/ReadingEntries.h"
#include "journal/ReadingJournal.h"
#include "journal/ReadingPrintout.h"
#include "numerology/frmRunesNumerologyMain.h"
#include "reading/ReadingState.h"
#include "reading/frmRunesReadingResult.h"
#include "shell/Desktop.h"
#include "shell/PrinterOutput.h"
#include "shell/SharedState.h"
#include "shell/frmMDI.h"
#include "tarot/frmRunicTarotMain.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>

namespace journal {

bool PrintReadingWithDialog(QWidget* parent, const JournalEntry& entry) {
    const QString title = entry.name.trimmed().isEmpty()
                              ? ProgramTitle(entry.program)
                              : ProgramTitle(entry.program) + QStringLiteral(" - ") + entry.name.simplified();
    const std::unique_ptr<QPrinter> printer =
        Desktop::Current().ChoosePrinter(parent, false, title, SuggestedPdfName(entry));
    if (!printer) return false;
    const PrinterOutput::Result printed =
        PrinterOutput::Print(*printer, [&entry](QPrinter& device) { PrintReading(entry, device); });
    if (!printed.printed) {
        Desktop::Current().Message(
            parent,
            PrinterOutput::FailureMessage(
                printed, QStringLiteral("The reading could not be printed. Check the printer and try again.")),
            Desktop::Icon::Error);
        return false;
    }
    return true;
}

bool SaveReadingAsPdf(QWidget* parent, const JournalEntry& entry) {
    QString path = Desktop::Current().SaveFileName(parent, QStringLiteral("Save Reading as PDF"),
                                                   QStringLiteral("PDF files (*.pdf)"), QStringLiteral("pdf"),
                                                   SuggestedPdfName(entry));
    if (path.isEmpty()) return false;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
    const QString error = WritePdf(entry, path);
    if (!error.isEmpty()) {
        Desktop::Current().Message(
            parent,
            QStringLiteral("The reading could not be saved as %1.\n%2").arg(QDir::toNativeSeparators(path), error),
            Desktop::Icon::Error);
        return false;
    }
    return true;
}

void AddPrintCommands(QMenu* menu, QWidget* parent, std::function<std::optional<JournalEntry>()> reading,
                      QAction* before) {
    auto* print = new QAction(QStringLiteral("Print Reading Pa&ge..."), menu);
    print->setObjectName(QStringLiteral("mnuPrintReading"));
    auto* pdf = new QAction(QStringLiteral("Save Reading as P&DF..."), menu);
    pdf->setObjectName(QStringLiteral("mnuSaveReadingPdf"));
    auto* separator = new QAction(menu);
    separator->setSeparator(true);
    separator->setObjectName(QStringLiteral("mnuPrintSep"));
    // The separator goes between these commands and the rest of the menu.
    if (before)
        menu->insertActions(before, {print, pdf, separator});
    else
        menu->addActions({separator, print, pdf});

    QObject::connect(print, &QAction::triggered, parent, [parent, reading] {
        if (const std::optional<JournalEntry> entry = reading()) PrintReadingWithDialog(parent, *entry);
    });
    QObject::connect(pdf, &QAction::triggered, parent, [parent, reading] {
        if (const std::optional<JournalEntry> entry = reading()) SaveReadingAsPdf(parent, *entry);
    });
    QObject::connect(menu, &QMenu::aboutToShow, parent, [print, pdf, reading] {
        const bool any = reading().has_value();
        print->setEnabled(any);
        pdf->setEnabled(any);
    });
}

namespace {

// Closes the programs' windows, but not the journal the person came from.
void CloseProgramWindowsForKeptReading(frmMDI* mdi) {
    for (const char* name : frmMDI::ProgramWindowNames) {
        if (QLatin1String(name) == QLatin1String("frmJournal")) continue;
        while (ChildForm* form = mdi->FindProgramWindow(QLatin1String(name)))
            form->CloseForm();
    }
    mdi->ShowStartPanel(false);
    mdi->ShowReadingSidePanel(false);
    mdi->ShowReadingSteps(false);
}

// A reading shown again says when it was kept, in its window's title only: the reading itself
// stays as it was written.
void SayWhenKept(frmMDI* mdi, const JournalEntry& entry) {
    QMdiSubWindow* sub = mdi->DocumentArea()->currentSubWindow();
    QWidget* window = sub ? sub->widget() : nullptr;
    if (!window || !entry.time.isValid()) return;
    window->setWindowTitle(window->windowTitle() + QStringLiteral(" (kept ") + ShortReadingTimeText(entry.time) + u')');
}

void CannotShow(QWidget* parent) {
    Desktop::Current().Message(parent,
                               QStringLiteral("This reading cannot be shown again because its record in the journal "
                                              "is incomplete."),
                               Desktop::Icon::Error);
}

} // namespace

bool OpenKeptReading(QWidget* parent, const JournalEntry& entry) {
    frmMDI* mdi = frmMDI::Instance();
    if (!mdi) return false;
    switch (entry.program) {
    case JournalProgram::RunesReading: {
        if (!CastOf(entry)) {
            CannotShow(parent);
            return false;
        }
        CloseProgramWindowsForKeptReading(mdi);
        modShared::UserName = entry.name;
        modRunesReading::ReadingBirthDate = entry.birthDate;
        modRunesReading::ReadingQuestion = entry.question;
        modRunesReading::SelectedRuneSet = modRunesReading::RuneSet(entry.runeSet);
        modRunesReading::SelectedSpread = modRunesReading::SpreadKind(entry.spread);
        auto* result = new frmRunesReadingResult;
        result->ShowKeptReading(entry);
        mdi->ShowChild(result);
        SayWhenKept(mdi, entry);
        return true;
    }
    case JournalProgram::RunesNumerology: {
        CloseProgramWindowsForKeptReading(mdi);
        auto* form = new frmRunesNumerologyMain;
        mdi->ShowChild(form);
        mdi->PlaceFirstWindow(form, ProgramKind::RunesNumerology);
        form->txtName->setText(entry.name);
        const NotRecording notAgain;
        form->cmdNumerologyRunes->click();
        SayWhenKept(mdi, entry);
        return true;
    }
    case JournalProgram::RunicAstrology:
    case JournalProgram::RunicTarot: {
        CloseProgramWindowsForKeptReading(mdi);
        const bool astrology = entry.program == JournalProgram::RunicAstrology;
        BirthInputForm* form = astrology ? static_cast<BirthInputForm*>(new frmRunicAstrologyMain)
                                         : static_cast<BirthInputForm*>(new frmRunicTarotMain);
        mdi->ShowChild(form);
        mdi->PlaceFirstWindow(form, astrology ? ProgramKind::RunicAstrology : ProgramKind::RunicTarot);
        // The stored entry goes through the window's own checks, as if typed again.
        form->txtName->setText(entry.name);
        const auto choose = [](QComboBox* list, const QString& text) {
            const int index = list->findText(text);
            if (index >= 0) list->setCurrentIndex(index);
            return index >= 0;
        };
        const bool complete = choose(form->cmbDate, QString::number(entry.birthDay)) &&
                              choose(form->cmbMonth, entry.birthMonth) &&
                              choose(form->cmbYear, QString::number(entry.birthYear));
        if (!complete) {
            CannotShow(parent);
            return false;
        }
        const NotRecording notAgain;
        form->cmdRunicAstrology_Click();
        SayWhenKept(mdi, entry);
        return true;
    }
    }
    CannotShow(parent);
    return false;
}

} // namespace journal

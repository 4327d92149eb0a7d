/*
 * Builds the print and PDF commands for a reading and shows a kept reading again in its program's
 * window. The print and save functions hand PagedDocument a title, a suggested PDF name and a
 * callback that draws the entry with PrintReading or writes it with WritePdf. AddPrintCommands
 * wires two menu actions to those functions and asks the `reading` callback afresh each time it is
 * needed. OpenKeptReading looks up the program's registered showAgain, lets it close other windows
 * through makeRoom, and then adds the time kept to the new window's title.
 */
#include "journal/ReadingCommands.h"

#include "journal/KeptPrograms.h"
#include "journal/ReadingJournal.h"
#include "journal/ReadingPrintout.h"
#include "journal/frmJournal.h"
#include "shell/ChildForm.h"
#include "shell/Desktop.h"
#include "shell/PrintCommands.h"
#include "shell/frmMDI.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace journal {

bool PrintReadingWithDialog(QWidget* parent, const JournalEntry& entry) {
    // A nameless reading is titled with the program's title alone; otherwise the name follows with
    // its runs of blanks collapsed, so "  Ann   Lee " gives "<program title> - Ann Lee".
    const QString title = entry.name.trimmed().isEmpty()
                              ? ProgramTitle(entry.program)
                              : ProgramTitle(entry.program) + QStringLiteral(" - ") + entry.name.simplified();
    return PagedDocument::PrintWithDialog(parent, title, SuggestedPdfName(entry), QStringLiteral("The reading"),
                                          [&entry](QPagedPaintDevice& device) { PrintReading(entry, device); });
}

bool SaveReadingAsPdf(QWidget* parent, const JournalEntry& entry) {
    return PagedDocument::SaveAsPdfWithDialog(parent, QStringLiteral("Save Reading as PDF"), SuggestedPdfName(entry),
                                              QStringLiteral("The reading"),
                                              [&entry](const QString& path) { return WritePdf(entry, path); });
}

void AddPrintCommands(QMenu* menu, QWidget* parent, std::function<std::optional<JournalEntry>()> reading,
                      QAction* before) {
    auto* print = new QAction(QStringLiteral("Print Reading Pa&ge..."), menu);
    print->setObjectName(QStringLiteral("mnuPrintReading"));
    auto* pdf = new QAction(QStringLiteral("Save Reading as P&DF..."), menu);
    pdf->setObjectName(QStringLiteral("mnuSaveReadingPdf"));
    // With `before` the separator comes after the two commands; at the end of the menu it comes
    // before them, so either way it parts them from the rest.
    auto* separator = new QAction(menu);
    separator->setSeparator(true);
    separator->setObjectName(QStringLiteral("mnuPrintSep"));
    // The separator goes between these commands and the rest of the menu.
    if (before)
        menu->insertActions(before, {print, pdf, separator});
    else
        menu->addActions({separator, print, pdf});

    // The reading is asked for again when the command is chosen, so the command acts on what the
    // window holds then; when it gives nothing, the command does nothing. The parent is the
    // connection's context, so the connection ends when the parent is destroyed.
    QObject::connect(print, &QAction::triggered, parent, [parent, reading] {
        if (const std::optional<JournalEntry> entry = reading()) PrintReadingWithDialog(parent, *entry);
    });
    QObject::connect(pdf, &QAction::triggered, parent, [parent, reading] {
        if (const std::optional<JournalEntry> entry = reading()) SaveReadingAsPdf(parent, *entry);
    });
    // Greying is decided each time the menu is about to open, which calls `reading` once per
    // opening.
    QObject::connect(menu, &QMenu::aboutToShow, parent, [print, pdf, reading] {
        const bool any = reading().has_value();
        print->setEnabled(any);
        pdf->setEnabled(any);
    });
}

namespace {

// A reading shown again says when it was kept, in its window's title only: the reading itself
// stays as it was written.
void SayWhenKept(frmMDI* mdi, const JournalEntry& entry) {
    // The window that gets the mark is whichever subwindow is current once showAgain has returned.
    QMdiSubWindow* sub = mdi->DocumentArea()->currentSubWindow();
    QWidget* window = sub ? sub->widget() : nullptr;
    // Without a window or a valid time, the title stays as it is.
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
    // Without the main window there is nowhere to show the reading, and no message is given.
    if (!mdi) return false;
    const KeptProgram* kept = FindKeptProgram(entry.program);
    // The journal the person came from stays open behind the reading.
    const ChildForm* journal = mdi->FindProgramWindow<frmJournal>();
    const auto makeRoom = [mdi, journal] { mdi->MakeRoomForProgram(journal); };
    // A reading shown again is not a new reading.
    const NotRecording notAgain;
    // An unregistered program, one without showAgain, and a showAgain that refuses all end in the
    // same message and false.
    if (!kept || !kept->showAgain || !kept->showAgain(entry, makeRoom)) {
        CannotShow(parent);
        return false;
    }
    // The title is changed only after showAgain has succeeded.
    SayWhenKept(mdi, entry);
    return true;
}

} // namespace journal

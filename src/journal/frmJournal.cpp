/*
 * The journal window: a searchable list of kept readings, filtered by program, sorted by column
 * and jumped to by date, with the chosen reading's details and editable notes beside it, and
 * buttons to open, delete, print, save as PDF, export and import. It reads and changes the journal
 * only through the ReadingJournal singleton; the list reloads when entriesChanged arrives (queued)
 * and the problem line, the notes' read-only state and the Delete button follow statusChanged.
 * m_shownId holds the reading the notes box currently belongs to, so edits are saved to that id
 * and a reading not fetched yet is shown once entryArrived names it. The free functions at the end
 * add the File menu commands, start backups, bring deleted readings back through the notice line
 * and keep waiting changes before the suite quits.
 */
#include "journal/frmJournal.h"

#include "journal/JournalModel.h"
#include "journal/KeptPrograms.h"
#include "journal/ReadingCommands.h"
#include "journal/ReadingJournal.h"
#include "journal/ReadingPrintout.h"
#include "shell/Controls.h"
#include "shell/Desktop.h"
#include "shell/Look.h"
#include "shell/Notices.h"
#include "shell/ProgramWindows.h"
#include "shell/frmMDI.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTreeView>
#include <QVBoxLayout>

using controls::Make;
using journal::JournalEntry;
using journal::JournalModel;
using journal::ReadingJournal;

namespace {

// The window's size when the document area has room for it.
constexpr int PreferredWidth = 1040;
constexpr int PreferredHeight = 860;

// A few lines about the entry, above its notes.
QString DetailsOf(const JournalEntry& entry) {
    // Program title and time head the details in bold; every part is HTML-escaped because names,
    // questions and notes are the person's own text placed inside HTML.
    QStringList lines;
    lines << QStringLiteral("<b>%1</b> &middot; %2")
                 .arg(journal::ProgramTitle(entry.program).toHtmlEscaped(),
                      journal::ReadingTimeText(entry.time).toHtmlEscaped());
    if (!entry.name.isEmpty()) lines << QStringLiteral("Name: ") + entry.name.toHtmlEscaped();
    for (const QString& line : journal::EntryDetails(entry))
        lines << line.toHtmlEscaped();
    return lines.join(QStringLiteral("<br>"));
}

// The notes box: at most NotesLimit characters, whether typed, pasted or dropped. A paste is cut
// to fit before it reaches the box, so that a few million characters never get laid out at all.
class NotesEdit final : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    // Called whenever input is cut short or refused; the window uses it to show the limit line.
    std::function<void()> limitReached;

    int Room() const {
        const QTextCursor cursor = textCursor();
        // characterCount() includes the final paragraph separator, hence the -1; selected text
        // will be replaced, so its length counts as room. E.g. 10 characters to spare with 5
        // selected gives a Room of 15.
        return NotesLimit - (document()->characterCount() - 1) + (cursor.selectionEnd() - cursor.selectionStart());
    }

protected:
    void insertFromMimeData(const QMimeData* source) override {
        if (!source->hasText()) return;
        QString text = source->text();
        // Room can be negative when the box already holds more than the limit; clamping to 0 keeps
        // truncate from getting a negative length.
        const int room = std::max(0, Room());
        if (text.size() > room) {
            text.truncate(room);
            // A cut in the middle of a surrogate pair would leave half a character; dropping the
            // lone high surrogate keeps the text whole.
            if (!text.isEmpty() && text.back().isHighSurrogate()) text.chop(1);
            if (limitReached) limitReached();
        }
        insertPlainText(text);
    }
    void keyPressEvent(QKeyEvent* event) override {
        const QString typed = event->text();
        // Only printable characters, Enter (\r) and Tab count as inserting, so Backspace, Delete
        // and the arrow keys still work when the box is full.
        const bool inserts = !typed.isEmpty() && (typed[0].isPrint() || typed[0] == u'\r' || typed[0] == u'\t');
        // A key whose text does not fit is refused whole rather than inserted in part.
        if (inserts && Room() < typed.size()) {
            if (limitReached) limitReached();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }
};

const QString UndoNotice = QStringLiteral("journal-undo");
const QString TransferNotice = QStringLiteral("journal-transfer");

// How an export, import or backup went, in the notice line: it ran while the person went on.
void ReportTransfers() {
    // The static flag makes the connections once for the process, though each journal window and
    // each backup calls this; more connections would post every result more than once. They use
    // the singleton as their context, so they last as long as it does.
    static bool connected = false;
    if (connected) return;
    connected = true;
    ReadingJournal& journal = ReadingJournal::Instance();
    QObject::connect(&journal, &ReadingJournal::exportFinished, &journal,
                     [](const QString& path, int count, const QString& problem) {
                         // Posted under the same key as the "Exporting..." notice the button posts
                         // when the export starts.
                         Notices::Instance().Post(
                             TransferNotice,
                             problem.isEmpty()
                                 ? QStringLiteral("Exported %1 to %2.")
                                       .arg(count == 1 ? QStringLiteral("1 reading")
                                                       : QStringLiteral("%1 readings").arg(QLocale().toString(count)),
                                            QDir::toNativeSeparators(path))
                                 : problem);
                     });
    QObject::connect(&journal, &ReadingJournal::importFinished, &journal,
                     [](const QString& path, int added, int present, const QString& problem) {
                         if (!problem.isEmpty()) {
                             Notices::Instance().Post(TransferNotice, problem);
                             return;
                         }
                         QString text =
                             QStringLiteral("Imported %1 from %2")
                                 .arg(added == 1 ? QStringLiteral("1 reading")
                                                 : QStringLiteral("%1 readings").arg(QLocale().toString(added)),
                                      QDir::toNativeSeparators(path));
                         // Readings skipped because their ids were already in the journal, e.g.
                         // "Imported 3 readings from x; 2 the journal had already."
                         if (present > 0)
                             text += QStringLiteral("; %1 the journal had already").arg(QLocale().toString(present));
                         Notices::Instance().Post(TransferNotice, text + u'.');
                     });
    QObject::connect(
        &journal, &ReadingJournal::backUpFinished, &journal, [](const QString& path, const QString& problem) {
            Notices::Instance().Post(
                TransferNotice,
                problem.isEmpty()
                    ? QStringLiteral("The journal was backed up to %1.").arg(QDir::toNativeSeparators(path))
                    : problem);
        });
}

} // namespace

// The rows are built before SetTabOrder and Connect, which need their widgets; Connect also starts
// the journal, so the list may still be empty here and fills when entriesChanged reaches Reload.
frmJournal::frmJournal(QWidget* parent) : ChildForm(QStringLiteral("frmJournal"), parent) {
    setWindowTitle(QStringLiteral("Reading Journal"));
    setFont(look::Font(9));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);
    column->addLayout(BuildSearchRow());
    column->addWidget(BuildProblemLine());
    column->addWidget(BuildListAndDetails(), 1);
    column->addLayout(BuildCommands());
    SetTabOrder();
    Connect();

    ShowProblem();
    SelectRow(0);
    UpdateEmptyState();
}

// Search and the recording setting.
QHBoxLayout* frmJournal::BuildSearchRow() {
    auto* top = new QHBoxLayout;
    auto* searchLabel = new QLabel(QStringLiteral("&Search:"), this);
    txtSearch = Make<QLineEdit>(this, QStringLiteral("txtSearch"));
    txtSearch->setPlaceholderText(QStringLiteral("Names, questions and notes"));
    txtSearch->setClearButtonEnabled(true);
    txtSearch->setAccessibleName(QStringLiteral("Search the journal"));
    searchLabel->setBuddy(txtSearch);
    chkRecord = Make<QCheckBox>(this, QStringLiteral("chkRecord"), QStringLiteral("&Record new readings"));
    // Shows the stored setting; toggling it writes it back through SetRecording (see Connect).
    chkRecord->setChecked(ReadingJournal::IsRecording());
    top->addWidget(searchLabel);
    top->addWidget(txtSearch, 1);
    lblCount = Make<QLabel>(this, QStringLiteral("lblCount"));
    lblCount->setTextFormat(Qt::PlainText);
    top->addWidget(lblCount);
    top->addSpacing(12);
    auto* programLabel = new QLabel(QStringLiteral("Progr&am:"), this);
    cboProgram = Make<QComboBox>(this, QStringLiteral("cboProgram"));
    // The item data is the filter for SetProgram: -1 for all programs, otherwise the program's
    // index.
    cboProgram->addItem(QStringLiteral("All programs"), -1);
    for (int p = 0; p < journal::JournalProgramCount; ++p)
        cboProgram->addItem(journal::ProgramTitle(journal::JournalProgram(p)), p);
    cboProgram->setAccessibleName(QStringLiteral("Show the readings of"));
    programLabel->setBuddy(cboProgram);
    top->addWidget(programLabel);
    top->addWidget(cboProgram);
    top->addSpacing(12);
    auto* goToLabel = new QLabel(QStringLiteral("Go &to date:"), this);
    dtpGoTo = Make<QDateEdit>(this, QStringLiteral("dtpGoTo"));
    dtpGoTo->setCalendarPopup(true);
    // The date box uses the locale's short date format, as the list's time column does.
    dtpGoTo->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    dtpGoTo->setDate(QDate::currentDate());
    dtpGoTo->setAccessibleName(QStringLiteral("Go to the readings of a date"));
    goToLabel->setBuddy(dtpGoTo);
    top->addWidget(goToLabel);
    top->addWidget(dtpGoTo);
    top->addSpacing(12);
    top->addWidget(chkRecord);
    return top;
}

// What is wrong with the journal file, shown only when something is.
QLabel* frmJournal::BuildProblemLine() {
    lblProblem = Make<QLabel>(this, QStringLiteral("lblProblem"));
    lblProblem->setWordWrap(true);
    lblProblem->setTextFormat(Qt::PlainText); // it names files and passes on what the system said
    lblProblem->setStyleSheet(QStringLiteral("QLabel { background: #fff4d6; color: #5a3a00; border: 1px solid #e0b95a;"
                                             " border-radius: 3px; padding: 4px 6px; }"));
    lblProblem->hide();
    return lblProblem;
}

// The list, and beside it the chosen entry with its notes.
QSplitter* frmJournal::BuildListAndDetails() {
    auto* split = Make<QSplitter>(this, QStringLiteral("splJournal"), Qt::Horizontal);
    stkList = Make<QStackedWidget>(split, QStringLiteral("stkList"));
    lstEntries = Make<QTreeView>(stkList, QStringLiteral("lstEntries"));
    m_model = new JournalModel(this);
    lstEntries->setModel(m_model);
    lstEntries->setRootIsDecorated(false);
    lstEntries->setUniformRowHeights(true); // rows are measured once, however many there are
    lstEntries->setAllColumnsShowFocus(true);
    lstEntries->setSelectionMode(QAbstractItemView::SingleSelection);
    lstEntries->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstEntries->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstEntries->setAccessibleName(QStringLiteral("Kept readings"));
    QHeaderView* header = lstEntries->header();
    // A click on a heading sorts by date, program or name; the question column does not sort.
    header->setSortIndicator(JournalModel::TimeColumn, Qt::DescendingOrder);
    lstEntries->setSortingEnabled(true);
    // A click on the question column puts the indicator back on date, newest first, and selects
    // nothing; any other column's new order makes the first row current.
    connect(header, &QHeaderView::sortIndicatorChanged, this, [this, header](int section, Qt::SortOrder) {
        if (section == JournalModel::SummaryColumn) {
            header->setSortIndicator(JournalModel::TimeColumn, Qt::DescendingOrder);
            return;
        }
        SelectRow(0);
    });
    header->setStretchLastSection(true);
    header->setSectionsMovable(false);
    const QFontMetrics metrics(lstEntries->font());
    // A date and time with two-digit day, month, hour and minute, so the column fits the widest
    // short time; 24 points are added for padding.
    const QString sampleTime = journal::ShortReadingTimeText(QDateTime(QDate(2026, 12, 28), QTime(23, 58)));
    header->resizeSection(JournalModel::TimeColumn, metrics.horizontalAdvance(sampleTime) + 24);
    int widestTitle = 0;
    for (int p = 0; p < journal::JournalProgramCount; ++p)
        widestTitle =
            std::max(widestTitle, metrics.horizontalAdvance(journal::ProgramTitle(journal::JournalProgram(p))));
    header->resizeSection(JournalModel::ProgramColumn, widestTitle + 24);
    // The name column starts ten capital Ms wide.
    header->resizeSection(JournalModel::NameColumn, metrics.horizontalAdvance(QStringLiteral("MMMMMMMMMM")) + 12);
    // The list's key presses (Enter, Delete, End) are handled in eventFilter.
    lstEntries->installEventFilter(this);
    stkList->addWidget(lstEntries);
    // The empty label shares the stack with the list; UpdateEmptyState chooses which of the two
    // shows.
    lblEmpty = Make<QLabel>(stkList, QStringLiteral("lblEmpty"));
    lblEmpty->setAlignment(Qt::AlignCenter);
    lblEmpty->setWordWrap(true);
    lblEmpty->setTextFormat(Qt::PlainText); // it repeats the person's search text
    lblEmpty->setMargin(24);
    lblEmpty->setAutoFillBackground(true);
    lblEmpty->setBackgroundRole(QPalette::Base);
    stkList->addWidget(lblEmpty);

    auto* side = new QWidget(split);
    auto* sideColumn = new QVBoxLayout(side);
    sideColumn->setContentsMargins(0, 0, 0, 0);
    // A box rather than a label: a long unbroken question wraps anywhere instead of widening the
    // side until the list is squeezed to a strip.
    lblDetails = Make<QTextBrowser>(side, QStringLiteral("lblDetails"));
    lblDetails->setOpenLinks(false);
    lblDetails->setFrameShape(QFrame::NoFrame);
    lblDetails->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    lblDetails->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lblDetails->viewport()->setAutoFillBackground(false);
    lblDetails->setFocusPolicy(Qt::NoFocus);
    // At least four lines high, so the details never shrink to nothing when the notes take the
    // room.
    lblDetails->setMinimumHeight(metrics.lineSpacing() * 4);
    auto* notesLabel = new QLabel(QStringLiteral("&Notes (saved as you type):"), side);
    auto* notes = new NotesEdit(side);
    notes->setObjectName(QStringLiteral("txtNotes"));
    txtNotes = notes;
    txtNotes->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    txtNotes->setTabChangesFocus(true);
    txtNotes->setAccessibleName(QStringLiteral("Notes"));
    txtNotes->setPlaceholderText(QStringLiteral("What came true, what you made of it..."));
    notesLabel->setBuddy(txtNotes);
    lblNotesLimit = Make<QLabel>(side, QStringLiteral("lblNotesLimit"));
    lblNotesLimit->setTextFormat(Qt::PlainText);
    lblNotesLimit->setWordWrap(true);
    lblNotesLimit->setText(QStringLiteral("Notes hold up to 100,000 characters; the rest was not added."));
    lblNotesLimit->hide();
    // Shown when input is cut; ShowCurrent hides it again when another reading's notes are loaded.
    notes->limitReached = [this] { lblNotesLimit->show(); };
    sideColumn->addWidget(lblDetails, 2);
    sideColumn->addWidget(notesLabel);
    sideColumn->addWidget(txtNotes, 3);
    sideColumn->addWidget(lblNotesLimit);
    split->addWidget(stkList);
    split->addWidget(side);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setChildrenCollapsible(false);
    return split;
}

QHBoxLayout* frmJournal::BuildCommands() {
    auto* buttons = new QHBoxLayout;
    cmdOpen = Make<QPushButton>(this, QStringLiteral("cmdOpen"), QStringLiteral("&Open"));
    cmdDelete = Make<QPushButton>(this, QStringLiteral("cmdDelete"), QStringLiteral("De&lete..."));
    cmdPrint = Make<QPushButton>(this, QStringLiteral("cmdPrint"), QStringLiteral("Print Reading Pa&ge..."));
    cmdSavePdf = Make<QPushButton>(this, QStringLiteral("cmdSavePdf"), QStringLiteral("Save Reading as P&DF..."));
    cmdExport = Make<QPushButton>(this, QStringLiteral("cmdExport"), QStringLiteral("&Export..."));
    cmdImport = Make<QPushButton>(this, QStringLiteral("cmdImport"), QStringLiteral("I&mport..."));
    cmdClose = Make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdExport->setToolTip(QStringLiteral("Save the readings (all, or those the search shows) as CSV or JSON"));
    cmdImport->setToolTip(QStringLiteral("Add the readings of a JSON export that the journal does not have yet"));
    // autoDefault is off so Enter in the search box or the list never presses a button; Enter in
    // the list opens the reading through eventFilter instead.
    for (QPushButton* button : {cmdOpen, cmdDelete, cmdPrint, cmdSavePdf, cmdExport, cmdImport}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    cmdClose->setAutoDefault(false);
    // The stretch pushes Close to the far right.
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    return buttons;
}

// Tab follows the window's layout: the search row from left to right, then the list, the notes and
// the buttons.
void frmJournal::SetTabOrder() {
    setTabOrder(txtSearch, cboProgram);
    setTabOrder(cboProgram, dtpGoTo);
    setTabOrder(dtpGoTo, chkRecord);
    setTabOrder(chkRecord, lstEntries);
    setTabOrder(lstEntries, txtNotes);
    setTabOrder(txtNotes, cmdOpen);
    setTabOrder(cmdOpen, cmdDelete);
    setTabOrder(cmdDelete, cmdPrint);
    setTabOrder(cmdPrint, cmdSavePdf);
    setTabOrder(cmdSavePdf, cmdExport);
    setTabOrder(cmdExport, cmdImport);
    setTabOrder(cmdImport, cmdClose);
}

// Ctrl+F, typing in the search box, the list's selection, the notes and the buttons.
void frmJournal::Connect() {
    // Ctrl+Z brings back a deleted reading; in the notes or the search box it undoes typing.
    auto* undo = new QShortcut(QKeySequence::Undo, this);
    // WidgetWithChildrenShortcut limits Ctrl+Z and Ctrl+F to this window while focus is inside it,
    // so another open window keeps its own.
    undo->setContext(Qt::WidgetWithChildrenShortcut);
    connect(undo, &QShortcut::activated, this, &frmJournal::Undo);

    auto* find = new QShortcut(QKeySequence::Find, this);
    find->setContext(Qt::WidgetWithChildrenShortcut);
    connect(find, &QShortcut::activated, this, [this] {
        txtSearch->setFocus(Qt::ShortcutFocusReason);
        txtSearch->selectAll();
    });
    // The search box's Down arrow is handled in eventFilter.
    txtSearch->installEventFilter(this);

    connect(txtSearch, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Trimmed, so spaces alone do not narrow the list.
        m_model->SetFilter(text.trimmed());
        SelectRow(0);
        UpdateEmptyState();
    });
    connect(cboProgram, &QComboBox::currentIndexChanged, this, [this] {
        m_model->SetProgram(cboProgram->currentData().toInt());
        SelectRow(0);
        UpdateEmptyState();
    });
    connect(dtpGoTo, &QDateEdit::dateChanged, this, &frmJournal::GoToDate);
    connect(chkRecord, &QCheckBox::toggled, this, [](bool on) { ReadingJournal::SetRecording(on); });
    // A change of the current row, whether by mouse, keys or SelectRow, redraws the details and
    // notes.
    connect(lstEntries->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { ShowCurrent(); });
    connect(lstEntries, &QTreeView::doubleClicked, this, [this] { cmdOpen_Click(); });
    connect(txtNotes, &QPlainTextEdit::textChanged, this, &frmJournal::txtNotes_Change);
    connect(cmdOpen, &QPushButton::clicked, this, &frmJournal::cmdOpen_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmJournal::cmdDelete_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmJournal::cmdPrint_Click);
    connect(cmdSavePdf, &QPushButton::clicked, this, &frmJournal::cmdSavePdf_Click);
    connect(cmdExport, &QPushButton::clicked, this, &frmJournal::cmdExport_Click);
    connect(cmdImport, &QPushButton::clicked, this, &frmJournal::cmdImport_Click);
    connect(cmdClose, &QPushButton::clicked, this, &ChildForm::CloseForm);
    // Readings kept or deleted elsewhere while the window is open.
    // Queued, so the reading that was kept does not wait for the list.
    connect(&ReadingJournal::Instance(), &ReadingJournal::entriesChanged, this, &frmJournal::Reload,
            Qt::QueuedConnection);
    // While nothing is shown, a change of state may mean the reading can now be read (the file
    // came free), so ShowCurrent tries again.
    connect(&ReadingJournal::Instance(), &ReadingJournal::statusChanged, this, [this] {
        m_model->RefreshWaiting();
        ShowProblem();
        if (!m_shownId) ShowCurrent();
        UpdateEmptyState();
        const bool writable = ReadingJournal::Instance().NotesEditable();
        txtNotes->setReadOnly(!writable);
        // The same rule ShowCurrent keeps: Delete needs a shown reading and a file whose notes can
        // be edited.
        cmdDelete->setEnabled(m_shownId != 0 && writable);
    });
    // The reading brought back becomes the current one again, by Ctrl+Z or by the notice's button.
    connect(&ReadingJournal::Instance(), &ReadingJournal::broughtBack, this, [this](qint64 id) { m_selectNext = id; });
    // Entry() fetches a reading that is not at hand; only its arrival for the current row, not yet
    // shown, redraws, so arrivals for other rows never reset notes being typed.
    connect(&ReadingJournal::Instance(), &ReadingJournal::entryArrived, this, [this](qint64 id) {
        if (id == CurrentId() && id != m_shownId) ShowCurrent();
    });
    connect(m_model, &JournalModel::countChanged, this, &frmJournal::ShowCount);

    // The result notices are connected before anything can be exported, imported or backed up from
    // this window.
    ReportTransfers();
    // Start returns at once; the journal is read in the background and the list fills through
    // entriesChanged.
    ReadingJournal::Instance().Start();
    ShowCount();
}

void frmJournal::Form_Load() {
    PlaceWithinArea(QSize(PreferredWidth, PreferredHeight));
    // Focus goes to the list when it has readings, otherwise to the search box.
    if (m_model->rowCount() > 0)
        lstEntries->setFocus();
    else
        txtSearch->setFocus();
}

void frmJournal::Form_Unload() {
    // Back to the start panel, unless a program's window is still open under the journal.
    if (frmMDI* mdi = frmMDI::Instance()) mdi->ShowStartPanelUnlessOthersOpen(this);
}

qint64 frmJournal::CurrentId() const {
    // Callers take an id of 0 as "no reading".
    return m_model->IdAt(lstEntries->currentIndex().row());
}

std::optional<JournalEntry> frmJournal::ShownReading() const {
    const qint64 id = CurrentId();
    if (!id) return std::nullopt;
    // Nothing is returned when the reading is not at hand yet; the call then starts its fetch.
    return ReadingJournal::Instance().Entry(id);
}

void frmJournal::Reload() {
    // A reading brought back by Undo (broughtBack) wins over the current row; m_selectNext is
    // cleared so it applies to one reload only.
    const qint64 id = m_selectNext ? m_selectNext : CurrentId();
    m_selectNext = 0;
    // The row before the reload, kept as the place for a deleted reading's neighbour; no current
    // row (-1) counts as 0.
    const int row = std::max(0, lstEntries->currentIndex().row());
    // Noted before the reload, so the focus move below happens only on the first read of the
    // journal.
    const bool firstRead = !m_model->IsLoadedSoFar();
    m_model->Reload();
    // Three cases: the reading is still there, so its row; it was deleted, so `again` stays -1 and
    // the old row is used; there was none, so row 0.
    int again = m_model->RowOf(id);
    if (again < 0 && id) {
        // The reading is gone (deleted): its neighbour takes its place, however far down it was.
        EnsureRow(row);
    } else if (again < 0) {
        again = 0;
    }
    // E.g. deleting the reading at row 5 selects the one that moved up to row 5; when it was the
    // last of 6, min gives row 4; an empty list gives -1 and SelectRow clears.
    SelectRow(again >= 0 ? again : std::min(row, m_model->rowCount() - 1));
    // The window opened before the journal had been read: once it has, the list takes the focus
    // it would have had, unless the person has begun to type a search.
    if (firstRead && m_model->IsLoaded() && m_model->rowCount() > 0 && txtSearch->hasFocus() &&
        txtSearch->text().isEmpty())
        lstEntries->setFocus();
    // The reload may follow a change of state, so the problem line and the empty label are brought
    // up to date as well.
    ShowProblem();
    UpdateEmptyState();
}

void frmJournal::EnsureRow(int row) {
    // The model reads its rows in pieces; fetching stops as soon as `row` exists or nothing is
    // left to read.
    while (m_model->rowCount() <= row && m_model->canFetchMore(QModelIndex()))
        m_model->fetchMore(QModelIndex());
}

void frmJournal::SelectRow(int row) {
    // An out-of-range row clears the current index, and with it the details and notes.
    if (row < 0 || row >= m_model->rowCount()) {
        lstEntries->setCurrentIndex(QModelIndex());
        ShowCurrent();
        return;
    }
    const QModelIndex index = m_model->index(row, 0);
    // ClearAndSelect with Rows keeps the selection to the single current row.
    lstEntries->selectionModel()->setCurrentIndex(index,
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    lstEntries->scrollTo(index);
    ShowCurrent();
}

void frmJournal::ShowCurrent() {
    const qint64 id = CurrentId();
    const std::optional<JournalEntry> entry = id ? ReadingJournal::Instance().Entry(id) : std::nullopt;
    // The notes box is left alone only when it already shows this reading's notes word for word,
    // so a repeated call does not move the cursor of someone typing.
    const bool same = entry && id == m_shownId && txtNotes->toPlainText() == entry->notes;
    m_shownId = entry ? id : 0;
    if (!same) {
        // The blocker keeps the new text from reaching txtNotes_Change, which would save it back
        // as an edit.
        const QSignalBlocker quiet(txtNotes);
        txtNotes->setPlainText(entry ? entry->notes : QString());
        lblNotesLimit->hide();
    }
    // An entry shows its details; an id without its entry is being fetched, and only a busy file
    // gets a sentence; no id clears the box.
    if (entry)
        lblDetails->setHtml(DetailsOf(*entry));
    else if (id)
        lblDetails->setPlainText(ReadingJournal::Instance().Access() == journal::JournalStore::Access::Busy
                                     ? QStringLiteral("The journal file is in use by another program; this reading "
                                                      "will show when it is free.")
                                     : QString());
    else
        lblDetails->clear();
    const bool writable = ReadingJournal::Instance().NotesEditable();
    // Without a reading the notes are disabled; with one but a journal whose notes cannot be
    // changed, they are read-only but still readable.
    txtNotes->setEnabled(entry.has_value());
    txtNotes->setReadOnly(!writable);
    for (QPushButton* button : {cmdOpen, cmdPrint, cmdSavePdf})
        button->setEnabled(entry.has_value());
    cmdDelete->setEnabled(entry.has_value() && writable);
}

void frmJournal::ShowProblem() {
    // StatusText is empty when all is well, which hides the line.
    const QString problem = ReadingJournal::Instance().StatusText();
    lblProblem->setText(problem);
    lblProblem->setVisible(!problem.isEmpty());
}

void frmJournal::ShowCount() {
    const QLocale locale;
    const int total = m_model->TotalCount();
    const int count = m_model->MatchCount();
    // Not read yet: blank. No search and no program chosen: the total. A negative MatchCount means
    // the matches are still being counted. Otherwise e.g. "12 of 340 match".
    if (!m_model->IsLoaded())
        lblCount->clear();
    else if (m_model->Filter().isEmpty() && !m_model->IsNarrowed())
        lblCount->setText(total == 1 ? QStringLiteral("1 reading")
                                     : QStringLiteral("%1 readings").arg(locale.toString(total)));
    else if (count < 0)
        lblCount->setText(QStringLiteral("Counting..."));
    else
        lblCount->setText(QStringLiteral("%1 of %2 match").arg(locale.toString(count), locale.toString(total)));
}

void frmJournal::UpdateEmptyState() {
    if (m_model->rowCount() > 0) {
        stkList->setCurrentWidget(lstEntries);
        return;
    }
    // Whether the file is held by another program decides the text while nothing has been read.
    const bool busy = ReadingJournal::Instance().Access() == journal::JournalStore::Access::Busy;
    if (!m_model->IsLoaded()) {
        lblEmpty->setText(busy ? QStringLiteral("The journal file is in use by another program.\nIts readings will "
                                                "show as soon as it is free.")
                               : QStringLiteral("Reading the journal..."));
        stkList->setCurrentWidget(lblEmpty);
        return;
    }
    QString text;
    // The first reason that applies is given: the search text, then the chosen program, then the
    // readings Undo can bring back, then a journal never used.
    if (!m_model->Filter().isEmpty())
        text = QStringLiteral("No reading matches \u201c%1\u201d.").arg(m_model->Filter());
    else if (m_model->IsNarrowed())
        text = QStringLiteral("No %1 reading has been kept.").arg(cboProgram->currentText());
    else if (ReadingJournal::Instance().CanUndo())
        text = QStringLiteral("The journal is empty now.\nUndo (Ctrl+Z) brings back the readings deleted since the "
                              "suite started.");
    else
        text = QStringLiteral("No readings have been kept yet.\nEvery reading you finish will be listed here, newest "
                              "first.");
    lblEmpty->setText(text);
    stkList->setCurrentWidget(lblEmpty);
}

void frmJournal::txtNotes_Change() {
    if (!m_shownId) return;
    // Whatever else put more in the box (an input method), the notes keep their limit.
    if (txtNotes->document()->characterCount() - 1 > NotesLimit) {
        QTextCursor tail(txtNotes->document());
        // Selects from position NotesLimit to the end, which is just the excess, and removes it.
        tail.setPosition(NotesLimit);
        tail.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        tail.removeSelectedText();
        lblNotesLimit->show();
        return; // the removal changes the text again, and that change is saved
    }
    // A failed save (e.g. the journal cannot be written) shows at once in the problem line.
    if (!ReadingJournal::Instance().SetNotes(m_shownId, txtNotes->toPlainText())) ShowProblem();
}

void frmJournal::cmdOpen_Click() {
    if (const std::optional<JournalEntry> entry = ShownReading()) journal::OpenKeptReading(this, *entry);
}

void frmJournal::cmdDelete_Click() {
    const std::optional<JournalEntry> entry = ShownReading();
    if (!entry) return;
    // No " for <name>" part when the name is blank.
    const QString who =
        entry->name.trimmed().isEmpty() ? QString() : QStringLiteral(" for ") + entry->name.simplified();
    const QString question =
        QStringLiteral("Delete the %1 reading%2 of %3 from the journal? Until the suite closes, Undo (Ctrl+Z) "
                       "brings it back.")
            .arg(journal::ProgramTitle(entry->program), who, journal::ReadingTimeText(entry->time));
    // No is the default: Enter pressed by habit keeps the reading.
    if (Desktop::Current().Message(this, question, Desktop::Icon::None, Desktop::Buttons::YesNo, Desktop::Answer::No) !=
        Desktop::Answer::Yes)
        return;
    // After a successful Remove the deleted reading is the last one Undo would bring back, so
    // UndoText names it; Reload puts its neighbour in its place.
    if (ReadingJournal::Instance().Remove(entry->id)) {
        Reload();
        Notices::Instance().Post(
            UndoNotice, QStringLiteral("Deleted %1 from the journal.").arg(ReadingJournal::Instance().UndoText()),
            QStringLiteral("Undo"), [] { UndoJournalDelete(); });
    } else {
        Desktop::Current().Message(
            this, QStringLiteral("The reading could not be deleted: ") + ReadingJournal::Instance().Problem(),
            Desktop::Icon::Error);
    }
    // Focus goes back to the list, so Delete can be pressed again for the next reading.
    lstEntries->setFocus();
}

void frmJournal::GoToDate(const QDate& date) {
    // A date with no reading on it leaves the selection as it is.
    const int row = m_model->RowOnDate(date);
    if (row >= 0) SelectRow(row);
}

void frmJournal::Undo() {
    if (!ReadingJournal::Instance().CanUndo()) return;
    UndoJournalDelete();
    // The list is read again so the reading brought back reappears; when broughtBack has arrived,
    // Reload makes it the current row.
    Reload();
}

void frmJournal::cmdExport_Click() {
    ReadingJournal& journal = ReadingJournal::Instance();
    QList<qint64> ids;
    // Only a narrowed list asks which readings: answer 0 means those shown, 1 all, 2 or a
    // dismissed dialog (negative) cancels.
    if (!m_model->Filter().isEmpty() || m_model->IsNarrowed()) {
        // While the matches are still being counted, the rows read so far stand in for the count
        // in the question.
        const int shown = m_model->MatchCount() >= 0 ? m_model->MatchCount() : m_model->rowCount();
        const int answer = Desktop::Current().Choose(
            this,
            QStringLiteral("Export the %1 readings the list shows, or all %2 readings of the journal?")
                .arg(QLocale().toString(shown), QLocale().toString(m_model->TotalCount())),
            Desktop::Icon::None,
            {QStringLiteral("Readings shown"), QStringLiteral("All readings"), QStringLiteral("Cancel")});
        if (answer == 2 || answer < 0) return;
        if (answer == 0) {
            // An empty id list would export everything, so a list that shows nothing ends here.
            ids = m_model->AllIds();
            if (ids.isEmpty()) return;
        }
    }
    const QString path = Desktop::Current().SaveFileName(
        this, QStringLiteral("Export Readings"),
        QStringLiteral("CSV for spreadsheets (*.csv);;JSON, every field and note (*.json)"), QStringLiteral("csv"),
        QStringLiteral("Reading-Journal_%1.csv").arg(QDate::currentDate().toString(Qt::ISODate)));
    if (path.isEmpty()) return;
    // The format follows the extension: .json in any case gives JSON, anything else CSV.
    const bool json = path.endsWith(QLatin1String(".json"), Qt::CaseInsensitive);
    journal.Export(path, json ? ReadingJournal::ExportFormat::Json : ReadingJournal::ExportFormat::Csv, ids);
    // The result comes later through exportFinished, which ReportTransfers posts under the same
    // notice key.
    Notices::Instance().Post(TransferNotice,
                             QStringLiteral("Exporting the readings to %1...").arg(QDir::toNativeSeparators(path)));
}

void frmJournal::cmdImport_Click() {
    const QString path = Desktop::Current().OpenFileName(
        this, QStringLiteral("Import Readings"), QStringLiteral("Journal export (*.json)"), QStringLiteral("json"));
    if (path.isEmpty()) return;
    ReadingJournal::Instance().Import(path);
    Notices::Instance().Post(TransferNotice,
                             QStringLiteral("Importing the readings of %1...").arg(QDir::toNativeSeparators(path)));
}

void frmJournal::cmdPrint_Click() {
    if (const std::optional<JournalEntry> entry = ShownReading()) journal::PrintReadingWithDialog(this, *entry);
}

void frmJournal::cmdSavePdf_Click() {
    if (const std::optional<JournalEntry> entry = ShownReading()) journal::SaveReadingAsPdf(this, *entry);
}

bool frmJournal::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter and Delete act only without modifier keys, so Shift or Ctrl with them keeps the
        // view's own behaviour.
        if (watched == lstEntries && key->modifiers() == Qt::NoModifier) {
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                cmdOpen_Click();
                return true;
            }
            if (key->key() == Qt::Key_Delete) {
                cmdDelete_Click();
                return true;
            }
        }
        // End reaches the last reading at once, not the end of what has been read so far.
        if (watched == lstEntries && key->key() == Qt::Key_End &&
            (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::ControlModifier)) {
            // FetchAll reads every remaining row first, so End and Ctrl+End reach the journal's
            // last reading.
            m_model->FetchAll();
            SelectRow(m_model->rowCount() - 1);
            return true;
        }
        // From the search box, the down arrow goes on to the list.
        if (watched == txtSearch && key->key() == Qt::Key_Down && m_model->rowCount() > 0) {
            lstEntries->setFocus();
            return true;
        }
    }
    // Every other event goes on to the form's own handling.
    return ChildForm::eventFilter(watched, event);
}

void OpenJournal(frmMDI& window) {
    window.ShowOrActivate<frmJournal>();
}

void AddJournalCommands(frmMDI& window, QMenu* menu, QAction* exit) {
    // Ctrl+J opens the journal, or brings forward the one already open.
    AddWindowCommand(window, menu, exit, QStringLiteral("Reading &Journal..."), QStringLiteral("mnuJournal"),
                     QKeySequence(Qt::CTRL | Qt::Key_J), [&window] { OpenJournal(window); });
    AddWindowCommand(window, menu, exit, QStringLiteral("&Back Up Journal..."), QStringLiteral("mnuBackUpJournal"), {},
                     [&window] { BackUpJournal(&window); });
    menu->insertSeparator(exit)->setObjectName(QStringLiteral("mnuJournalSep"));
    // Print and PDF act on the reading of the window in front.
    journal::AddPrintCommands(
        menu, &window,
        [&window]() -> std::optional<journal::JournalEntry> {
            // The window in front offers its reading only if its widget implements ShowsReading;
            // otherwise the print commands get nothing.
            QMdiSubWindow* sub = window.DocumentArea()->currentSubWindow();
            auto* shows = sub ? dynamic_cast<ShowsReading*>(sub->widget()) : nullptr;
            return shows ? shows->ShownReading() : std::nullopt;
        },
        exit);
}

// Returns the id brought back, or 0 when nothing is. While older deletions remain, the notice
// offers another Undo and names the next reading it would bring back.
qint64 UndoJournalDelete() {
    ReadingJournal& journal = ReadingJournal::Instance();
    if (!journal.CanUndo()) return 0;
    // Read before UndoDelete: afterwards UndoText names the next reading in line.
    const QString what = journal.UndoText();
    const qint64 id = journal.UndoDelete();
    if (!id) return 0;
    if (journal.CanUndo())
        Notices::Instance().Post(
            UndoNotice, QStringLiteral("Brought back %1. Deleted before it: %2.").arg(what, journal.UndoText()),
            QStringLiteral("Undo"), [] { UndoJournalDelete(); });
    else
        Notices::Instance().Post(UndoNotice, QStringLiteral("Brought back %1.").arg(what));
    return id;
}

void BackUpJournal(QWidget* parent) {
    // A backup can be started from the menu with no journal window open, so the result notices are
    // connected here too.
    ReportTransfers();
    const QString path = Desktop::Current().SaveFileName(
        parent, QStringLiteral("Back Up Journal"), QStringLiteral("Reading journal (*.sqlite)"),
        QStringLiteral("sqlite"),
        QStringLiteral("Reading-Journal-backup_%1.sqlite").arg(QDate::currentDate().toString(Qt::ISODate)));
    if (path.isEmpty()) return;
    ReadingJournal::Instance().BackUp(path);
    Notices::Instance().Post(TransferNotice,
                             QStringLiteral("Backing up the journal to %1...").arg(QDir::toNativeSeparators(path)));
}

bool JournalReadyToQuit(QWidget* window) {
    ReadingJournal& journal = ReadingJournal::Instance();
    // Loops until the waiting changes are kept or dropped (quit) or the person cancels (stay).
    for (;;) {
        const QString failure = journal.ParkWaiting();
        if (failure.isEmpty()) return true;
        const int answer = Desktop::Current().Choose(
            window,
            QStringLiteral("%1\n\nThey cannot be kept for the next start either (%2).")
                .arg(journal.StatusText(), failure),
            Desktop::Icon::Error,
            {QStringLiteral("Try again"), QStringLiteral("Quit and lose them"), QStringLiteral("Cancel")});
        // Try again parks once more, which also retries the journal itself.
        if (answer == 0) continue;
        if (answer == 1) {
            // Quitting without them drops what waits, so nothing asks again.
            journal.DropWaiting();
            return true;
        }
        return false;
    }
}

void RegisterJournal() {
    // The static initializer adds the File menu commands only once, however often RegisterJournal
    // is called.
    static const bool registered = [] {
        RegisterFileMenuCommands(AddJournalCommands);
        return true;
    }();
    Q_UNUSED(registered);
    RegisterOtherWindow<frmJournal>();
}

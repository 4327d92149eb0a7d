#include "journal/frmJournal.h"

#include "journal/JournalModel.h"
#include "journal/KeptPrograms.h"
#include "journal/ReadingCommands.h"
#include "journal/ReadingJournal.h"
#include "journal/ReadingPrintout.h"
#include "shell/Controls.h"
#include "shell/Desktop.h"
#include "shell/Look.h"
#include "shell/ProgramWindows.h"
#include "shell/frmMDI.h"

#include <QAction>
#include <QCheckBox>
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
    std::function<void()> limitReached;

    int Room() const {
        const QTextCursor cursor = textCursor();
        return NotesLimit - (document()->characterCount() - 1) + (cursor.selectionEnd() - cursor.selectionStart());
    }

protected:
    void insertFromMimeData(const QMimeData* source) override {
        if (!source->hasText()) return;
        QString text = source->text();
        const int room = std::max(0, Room());
        if (text.size() > room) {
            text.truncate(room);
            if (!text.isEmpty() && text.back().isHighSurrogate()) text.chop(1);
            if (limitReached) limitReached();
        }
        insertPlainText(text);
    }
    void keyPressEvent(QKeyEvent* event) override {
        const QString typed = event->text();
        const bool inserts = !typed.isEmpty() && (typed[0].isPrint() || typed[0] == u'\r' || typed[0] == u'\t');
        if (inserts && Room() < typed.size()) {
            if (limitReached) limitReached();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }
};

} // namespace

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
    chkRecord->setChecked(ReadingJournal::IsRecording());
    top->addWidget(searchLabel);
    top->addWidget(txtSearch, 1);
    lblCount = Make<QLabel>(this, QStringLiteral("lblCount"));
    lblCount->setTextFormat(Qt::PlainText);
    top->addWidget(lblCount);
    top->addSpacing(16);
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
    lstEntries->setAccessibleName(QStringLiteral("Kept readings, newest first"));
    QHeaderView* header = lstEntries->header();
    header->setStretchLastSection(true);
    header->setSectionsMovable(false);
    const QFontMetrics metrics(lstEntries->font());
    const QString sampleTime = journal::ShortReadingTimeText(QDateTime(QDate(2026, 12, 28), QTime(23, 58)));
    header->resizeSection(JournalModel::TimeColumn, metrics.horizontalAdvance(sampleTime) + 24);
    header->resizeSection(JournalModel::ProgramColumn,
                          metrics.horizontalAdvance(QStringLiteral("Runes Numerology")) + 24);
    header->resizeSection(JournalModel::NameColumn, metrics.horizontalAdvance(QStringLiteral("MMMMMMMMMM")) + 12);
    lstEntries->installEventFilter(this);
    stkList->addWidget(lstEntries);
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
    cmdClose = Make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    for (QPushButton* button : {cmdOpen, cmdDelete, cmdPrint, cmdSavePdf}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    cmdClose->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    return buttons;
}

void frmJournal::SetTabOrder() {
    setTabOrder(txtSearch, chkRecord);
    setTabOrder(chkRecord, lstEntries);
    setTabOrder(lstEntries, txtNotes);
    setTabOrder(txtNotes, cmdOpen);
    setTabOrder(cmdOpen, cmdDelete);
    setTabOrder(cmdDelete, cmdPrint);
    setTabOrder(cmdPrint, cmdSavePdf);
    setTabOrder(cmdSavePdf, cmdClose);
}

// Ctrl+F, typing in the search box, the list's selection, the notes and the buttons.
void frmJournal::Connect() {
    auto* find = new QShortcut(QKeySequence::Find, this);
    find->setContext(Qt::WidgetWithChildrenShortcut);
    connect(find, &QShortcut::activated, this, [this] {
        txtSearch->setFocus(Qt::ShortcutFocusReason);
        txtSearch->selectAll();
    });
    txtSearch->installEventFilter(this);

    connect(txtSearch, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_model->SetFilter(text.trimmed());
        SelectRow(0);
        UpdateEmptyState();
    });
    connect(chkRecord, &QCheckBox::toggled, this, [](bool on) { ReadingJournal::SetRecording(on); });
    connect(lstEntries->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { ShowCurrent(); });
    connect(lstEntries, &QTreeView::doubleClicked, this, [this] { cmdOpen_Click(); });
    connect(txtNotes, &QPlainTextEdit::textChanged, this, &frmJournal::txtNotes_Change);
    connect(cmdOpen, &QPushButton::clicked, this, &frmJournal::cmdOpen_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmJournal::cmdDelete_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmJournal::cmdPrint_Click);
    connect(cmdSavePdf, &QPushButton::clicked, this, &frmJournal::cmdSavePdf_Click);
    connect(cmdClose, &QPushButton::clicked, this, &ChildForm::CloseForm);
    // Readings kept or deleted elsewhere while the window is open.
    // Queued, so the reading that was kept does not wait for the list.
    connect(&ReadingJournal::Instance(), &ReadingJournal::entriesChanged, this, &frmJournal::Reload,
            Qt::QueuedConnection);
    connect(&ReadingJournal::Instance(), &ReadingJournal::statusChanged, this, [this] {
        ShowProblem();
        if (!m_shownId) ShowCurrent();
        UpdateEmptyState();
        const bool writable = ReadingJournal::Instance().NotesEditable();
        txtNotes->setReadOnly(!writable);
        cmdDelete->setEnabled(m_shownId != 0 && writable);
    });
    connect(&ReadingJournal::Instance(), &ReadingJournal::entryArrived, this, [this](qint64 id) {
        if (id == CurrentId() && id != m_shownId) ShowCurrent();
    });
    connect(m_model, &JournalModel::countChanged, this, &frmJournal::ShowCount);

    ReadingJournal::Instance().Start();
    ShowCount();
}

void frmJournal::Form_Load() {
    // As large as designed where the document area has room, never larger than the area.
    if (QMdiSubWindow* sub = SubWindow(); sub && sub->mdiArea()) {
        const QRect area = sub->mdiArea()->viewport()->rect();
        const int width = std::min(PreferredWidth, area.width());
        const int height = std::min(PreferredHeight, area.height());
        sub->setGeometry((area.width() - width) / 2, 0, width, height);
    }
    if (m_model->rowCount() > 0)
        lstEntries->setFocus();
    else
        txtSearch->setFocus();
}

void frmJournal::Form_Unload() {
    // Back to the start panel, unless a program's window is still open under the journal.
    frmMDI* mdi = frmMDI::Instance();
    if (!mdi) return;
    for (const QMdiSubWindow* sub : mdi->DocumentArea()->subWindowList()) {
        const auto* form = qobject_cast<const ChildForm*>(sub->widget());
        if (form && form != this && !form->IsClosed()) return;
    }
    mdi->ShowStartPanel(true);
}

qint64 frmJournal::CurrentId() const {
    return m_model->IdAt(lstEntries->currentIndex().row());
}

std::optional<JournalEntry> frmJournal::ShownReading() const {
    const qint64 id = CurrentId();
    if (!id) return std::nullopt;
    return ReadingJournal::Instance().Entry(id);
}

void frmJournal::Reload() {
    const qint64 id = CurrentId();
    const int row = std::max(0, lstEntries->currentIndex().row());
    const bool firstRead = !m_model->IsLoadedSoFar();
    m_model->Reload();
    const int again = m_model->RowOf(id);
    SelectRow(again >= 0 ? again : std::min(row, m_model->rowCount() - 1));
    // The window opened before the journal had been read: once it has, the list takes the focus
    // it would have had, unless the person has begun to type a search.
    if (firstRead && m_model->IsLoaded() && m_model->rowCount() > 0 && txtSearch->hasFocus() &&
        txtSearch->text().isEmpty())
        lstEntries->setFocus();
    ShowProblem();
    UpdateEmptyState();
}

void frmJournal::SelectRow(int row) {
    if (row < 0 || row >= m_model->rowCount()) {
        lstEntries->setCurrentIndex(QModelIndex());
        ShowCurrent();
        return;
    }
    const QModelIndex index = m_model->index(row, 0);
    lstEntries->selectionModel()->setCurrentIndex(index,
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    lstEntries->scrollTo(index);
    ShowCurrent();
}

void frmJournal::ShowCurrent() {
    const qint64 id = CurrentId();
    const std::optional<JournalEntry> entry = id ? ReadingJournal::Instance().Entry(id) : std::nullopt;
    const bool same = entry && id == m_shownId && txtNotes->toPlainText() == entry->notes;
    m_shownId = entry ? id : 0;
    if (!same) {
        const QSignalBlocker quiet(txtNotes);
        txtNotes->setPlainText(entry ? entry->notes : QString());
        lblNotesLimit->hide();
    }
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
    txtNotes->setEnabled(entry.has_value());
    txtNotes->setReadOnly(!writable);
    for (QPushButton* button : {cmdOpen, cmdPrint, cmdSavePdf})
        button->setEnabled(entry.has_value());
    cmdDelete->setEnabled(entry.has_value() && writable);
}

void frmJournal::ShowProblem() {
    const QString problem = ReadingJournal::Instance().StatusText();
    lblProblem->setText(problem);
    lblProblem->setVisible(!problem.isEmpty());
}

void frmJournal::ShowCount() {
    const QLocale locale;
    const int total = m_model->TotalCount();
    const int count = m_model->MatchCount();
    if (!m_model->IsLoaded())
        lblCount->clear();
    else if (m_model->Filter().isEmpty())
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
    const bool busy = ReadingJournal::Instance().Access() == journal::JournalStore::Access::Busy;
    if (!m_model->IsLoaded()) {
        lblEmpty->setText(busy ? QStringLiteral("The journal file is in use by another program.\nIts readings will "
                                                "show as soon as it is free.")
                               : QStringLiteral("Reading the journal..."));
        stkList->setCurrentWidget(lblEmpty);
        return;
    }
    lblEmpty->setText(m_model->Filter().isEmpty()
                          ? QStringLiteral("No readings have been kept yet.\nEvery reading you finish will be "
                                           "listed here, newest first.")
                          : QStringLiteral("No kept reading has \u201c%1\u201d in what its row or details show.")
                                .arg(m_model->Filter()));
    stkList->setCurrentWidget(lblEmpty);
}

void frmJournal::txtNotes_Change() {
    if (!m_shownId) return;
    // Whatever else put more in the box (an input method), the notes keep their limit.
    if (txtNotes->document()->characterCount() - 1 > NotesLimit) {
        QTextCursor tail(txtNotes->document());
        tail.setPosition(NotesLimit);
        tail.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        tail.removeSelectedText();
        lblNotesLimit->show();
        return; // the removal changes the text again, and that change is saved
    }
    if (!ReadingJournal::Instance().SetNotes(m_shownId, txtNotes->toPlainText())) ShowProblem();
}

void frmJournal::cmdOpen_Click() {
    if (const std::optional<JournalEntry> entry = ShownReading()) journal::OpenKeptReading(this, *entry);
}

void frmJournal::cmdDelete_Click() {
    const std::optional<JournalEntry> entry = ShownReading();
    if (!entry) return;
    const QString who =
        entry->name.trimmed().isEmpty() ? QString() : QStringLiteral(" for ") + entry->name.simplified();
    const QString question =
        QStringLiteral("Delete the %1 reading%2 of %3 from the journal? It cannot be brought back.")
            .arg(journal::ProgramTitle(entry->program), who, journal::ReadingTimeText(entry->time));
    if (Desktop::Current().Message(this, question, Desktop::Icon::None, Desktop::Buttons::YesNo) !=
        Desktop::Answer::Yes)
        return;
    if (ReadingJournal::Instance().Remove(entry->id)) {
        Reload();
    } else {
        Desktop::Current().Message(
            this, QStringLiteral("The reading could not be deleted: ") + ReadingJournal::Instance().Problem(),
            Desktop::Icon::Error);
    }
    lstEntries->setFocus();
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
        // From the search box, the down arrow goes on to the list.
        if (watched == txtSearch && key->key() == Qt::Key_Down && m_model->rowCount() > 0) {
            lstEntries->setFocus();
            return true;
        }
    }
    return ChildForm::eventFilter(watched, event);
}

void OpenJournal(frmMDI& window) {
    if (ChildForm* open = window.FindProgramWindow(QStringLiteral("frmJournal"))) {
        window.DocumentArea()->setActiveSubWindow(open->SubWindow());
        return;
    }
    window.ShowStartPanel(false);
    window.ShowChild(new frmJournal);
}

void AddJournalCommands(frmMDI& window, QMenu* menu, QAction* exit) {
    auto* journal = new QAction(QStringLiteral("Reading &Journal..."), menu);
    journal->setObjectName(QStringLiteral("mnuJournal"));
    journal->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    menu->insertAction(exit, journal);
    window.addAction(journal);
    QObject::connect(journal, &QAction::triggered, &window, [&window] { OpenJournal(window); });
    menu->insertSeparator(exit)->setObjectName(QStringLiteral("mnuJournalSep"));
    // Print and PDF act on the reading of the window in front.
    journal::AddPrintCommands(
        menu, &window,
        [&window]() -> std::optional<journal::JournalEntry> {
            QMdiSubWindow* sub = window.DocumentArea()->currentSubWindow();
            auto* shows = sub ? dynamic_cast<ShowsReading*>(sub->widget()) : nullptr;
            return shows ? shows->ShownReading() : std::nullopt;
        },
        exit);
}

bool JournalReadyToQuit(QWidget* window) {
    ReadingJournal& journal = ReadingJournal::Instance();
    for (;;) {
        const QString failure = journal.ParkWaiting();
        if (failure.isEmpty()) return true;
        const int answer = Desktop::Current().Choose(
            window,
            QStringLiteral("%1\n\nThey cannot be kept for the next start either (%2).")
                .arg(journal.StatusText(), failure),
            Desktop::Icon::Error,
            {QStringLiteral("Try again"), QStringLiteral("Quit and lose them"), QStringLiteral("Cancel")});
        if (answer == 0) continue;
        if (answer == 1) {
            journal.DropWaiting();
            return true;
        }
        return false;
    }
}

void RegisterJournal() {
    static const bool registered = [] {
        RegisterFileMenuCommands(AddJournalCommands);
        return true;
    }();
    Q_UNUSED(registered);
    RegisterOtherWindow(QStringLiteral("frmJournal"));
}

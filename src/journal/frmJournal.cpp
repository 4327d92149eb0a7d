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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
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
    lblDetails = Make<QLabel>(side, QStringLiteral("lblDetails"));
    lblDetails->setWordWrap(true);
    lblDetails->setTextFormat(Qt::RichText);
    lblDetails->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDetails->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblDetails->setMinimumHeight(metrics.lineSpacing() * 4);
    auto* notesLabel = new QLabel(QStringLiteral("&Notes (saved as you type):"), side);
    txtNotes = Make<QPlainTextEdit>(side, QStringLiteral("txtNotes"));
    txtNotes->setTabChangesFocus(true);
    txtNotes->setAccessibleName(QStringLiteral("Notes"));
    txtNotes->setPlaceholderText(QStringLiteral("What came true, what you made of it..."));
    notesLabel->setBuddy(txtNotes);
    sideColumn->addWidget(lblDetails);
    sideColumn->addWidget(notesLabel);
    sideColumn->addWidget(txtNotes, 1);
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
    return ReadingJournal::Instance().Store().Entry(id);
}

void frmJournal::Reload() {
    const qint64 id = CurrentId();
    const int row = std::max(0, lstEntries->currentIndex().row());
    m_model->Reload();
    const int again = m_model->RowOf(id);
    SelectRow(again >= 0 ? again : std::min(row, m_model->rowCount() - 1));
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
    const std::optional<JournalEntry> entry = id ? ReadingJournal::Instance().Store().Entry(id) : std::nullopt;
    m_shownId = entry ? id : 0;
    const QSignalBlocker quiet(txtNotes);
    txtNotes->setPlainText(entry ? entry->notes : QString());
    lblDetails->setText(entry ? DetailsOf(*entry) : QString());
    const bool writable = ReadingJournal::Instance().Store().IsWritable();
    txtNotes->setEnabled(entry.has_value());
    txtNotes->setReadOnly(!writable);
    for (QPushButton* button : {cmdOpen, cmdPrint, cmdSavePdf})
        button->setEnabled(entry.has_value());
    cmdDelete->setEnabled(entry.has_value() && writable);
}

void frmJournal::ShowProblem() {
    const QString problem = ReadingJournal::Instance().Store().Problem();
    lblProblem->setText(problem);
    lblProblem->setVisible(!problem.isEmpty());
}

void frmJournal::UpdateEmptyState() {
    if (m_model->rowCount() > 0) {
        stkList->setCurrentWidget(lstEntries);
        return;
    }
    lblEmpty->setText(m_model->Filter().isEmpty()
                          ? QStringLiteral("No readings have been kept yet.\nEvery reading you finish will be "
                                           "listed here, newest first.")
                          : QStringLiteral("No kept reading has \u201c%1\u201d in its name, question or notes.")
                                .arg(m_model->Filter()));
    stkList->setCurrentWidget(lblEmpty);
}

void frmJournal::txtNotes_Change() {
    if (!m_shownId) return;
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
            this, QStringLiteral("The reading could not be deleted: ") + ReadingJournal::Instance().Store().Problem(),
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

void RegisterJournal() {
    static const bool registered = [] {
        RegisterFileMenuCommands(AddJournalCommands);
        return true;
    }();
    Q_UNUSED(registered);
    RegisterOtherWindow(QStringLiteral("frmJournal"));
}

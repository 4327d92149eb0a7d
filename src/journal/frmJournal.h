#pragma once

#include "journal/ShowsReading.h"
#include "shell/ChildForm.h"

class frmMDI;
class QAction;
class QCheckBox;
class QHBoxLayout;
class QComboBox;
class QDateEdit;
class QMenu;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTextBrowser;
class QTreeView;

namespace journal {
class JournalModel;
}

// The reading journal: every kept reading, newest first, with a search box, the person's notes
// on each (saved as they are typed), and commands to see a reading again, print it, save it as
// PDF or delete it.
class frmJournal final : public ChildForm, public ShowsReading {
    Q_OBJECT
public:
    explicit frmJournal(QWidget* parent = nullptr);

    void Form_Load() override;
    std::optional<journal::JournalEntry> ShownReading() const override;

    // The entry of the current row, or 0.
    qint64 CurrentId() const;
    journal::JournalModel* Model() const { return m_model; }

    // Controls.
    QLineEdit* txtSearch = nullptr;
    QCheckBox* chkRecord = nullptr;
    QLabel* lblCount = nullptr;
    QComboBox* cboProgram = nullptr;
    QDateEdit* dtpGoTo = nullptr;
    QLabel* lblProblem = nullptr;
    QStackedWidget* stkList = nullptr;
    QTreeView* lstEntries = nullptr;
    QLabel* lblEmpty = nullptr;
    QTextBrowser* lblDetails = nullptr;
    QPlainTextEdit* txtNotes = nullptr;
    QLabel* lblNotesLimit = nullptr;
    QPushButton* cmdOpen = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdSavePdf = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    void Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHBoxLayout* BuildSearchRow();
    QLabel* BuildProblemLine();
    QSplitter* BuildListAndDetails();
    QHBoxLayout* BuildCommands();
    void SetTabOrder();
    void Connect();
    void Reload();
    void ShowCurrent();
    void ShowProblem();
    void UpdateEmptyState();
    void ShowCount();
    void SelectRow(int row);
    void txtNotes_Change();
    void cmdOpen_Click();
    void cmdDelete_Click();
    void cmdPrint_Click();
    void cmdSavePdf_Click();
    void cmdExport_Click();
    void cmdImport_Click();
    void Undo();
    void GoToDate(const QDate& date);
    // Reads on in the list until `row` is in it, or the list ends.
    void EnsureRow(int row);

    journal::JournalModel* m_model = nullptr;
    qint64 m_shownId = 0;    // the entry whose notes are in the notes box
    qint64 m_selectNext = 0; // the entry to select when the list is read again
};

// The most a reading's notes hold, in characters.
constexpr int NotesLimit = 100000;

// Brings the journal to the front of the main window, opening it when it is not open yet (there is
// one journal window at most).
void OpenJournal(frmMDI& window);

// Brings back the reading deleted last in this session, and says so; its id, or 0 when none.
qint64 UndoJournalDelete();

// Asks where to put a copy of the journal and writes it there, off the screen thread; the notice
// line says how it went.
void BackUpJournal(QWidget* parent);

// Before the suite quits: what waits for the journal file is set aside for the next start; when
// even that fails the person chooses to try again, quit and lose it, or stay (false).
bool JournalReadyToQuit(QWidget* window);

// The main window's journal commands, put ahead of `exit`: "Reading Journal..." (Ctrl+J, which
// also works while a program's own menus are shown) and printing the reading in front.
void AddJournalCommands(frmMDI& window, QMenu* menu, QAction* exit);

// Tells the shell about the journal: its File menu commands, and that its window closes, after
// the programs' windows, when the person picks a program. Safe to call more than once.
void RegisterJournal();

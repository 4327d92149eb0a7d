#pragma once

#include "journal/ShowsReading.h"
#include "shell/ChildForm.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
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
    QLineEdit* txtSearch;
    QCheckBox* chkRecord;
    QLabel* lblProblem;
    QStackedWidget* stkList;
    QTreeView* lstEntries;
    QLabel* lblEmpty;
    QLabel* lblDetails;
    QPlainTextEdit* txtNotes;
    QPushButton* cmdOpen;
    QPushButton* cmdDelete;
    QPushButton* cmdPrint;
    QPushButton* cmdSavePdf;
    QPushButton* cmdClose;

protected:
    void Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Reload();
    void ShowCurrent();
    void ShowProblem();
    void UpdateEmptyState();
    void SelectRow(int row);
    void txtNotes_Change();
    void cmdOpen_Click();
    void cmdDelete_Click();
    void cmdPrint_Click();
    void cmdSavePdf_Click();

    journal::JournalModel* m_model = nullptr;
    qint64 m_shownId = 0; // the entry whose notes are in the notes box
};

#pragma once

#include "shell/ChildForm.h"

#include <QString>

#include <array>

class ClickableLabel;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// First step of a rune reading: the person's name, birth date and question, and optionally the
// rune set and the spread. Next stores everything in the reading state and moves on to the
// first choice still open.
class frmRunesReadingEntry final : public ChildForm {
    Q_OBJECT
public:
    explicit frmRunesReadingEntry(QWidget* parent = nullptr);

    void Form_Load() override;

    // What the text boxes hold until the person first uses them; they count as empty.
    static inline const QString NamePlaceholder = QStringLiteral("Input Name");
    // As much as a one-line box holds by default; a longer paste is cut between two characters.
    static constexpr int NameMaxLength = 32767;
    static inline const QString QuestionPlaceholder = QStringLiteral("Input Question\r\n");

    // The question box's text with its line breaks written CR LF, the way the reading keeps
    // multi-line text.
    QString QuestionText() const;

    // Controls, named as designed.
    ClickableLabel* Label1 = nullptr;
    QGroupBox* fraNameDate = nullptr;
    QLabel* lblName = nullptr;
    QLineEdit* txtName = nullptr;
    QLabel* lblBirthDate = nullptr;
    // Unseen captions of the three lists, which a screen reader reads out in place of the value.
    std::array<QLabel*, 3> lblBirthPart{};
    QComboBox* cboDate = nullptr;
    QComboBox* cboMonth = nullptr;
    QComboBox* cboYear = nullptr;
    QGroupBox* fraQuestion = nullptr;
    QPlainTextEdit* txtQuestion = nullptr;
    QGroupBox* fraRune = nullptr;
    std::array<QRadioButton*, 6> optRune{};
    QGroupBox* fraSpread = nullptr;
    std::array<QRadioButton*, 6> optSpread{};
    QPushButton* Command2 = nullptr; // Exit
    QPushButton* Command1 = nullptr; // Reset
    QPushButton* cmdNext = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillLists();
    void SelectInitialItems();
    void SelectLater();
    void SetQuestionText(const QString& text);
    void SetNameText(const QString& text);
    void FocusNameBox();

    void optRune_Click(int index);
    void optSpread_Click(int index);
    void cmdNext_Click();
    void Command1_Click();
    void Command2_Click();
    void txtName_GotFocus();
    void txtName_KeyDown(const QKeyEvent* event);
    void txtQuestion_GotFocus();
    void txtName_Change(const QString& text);
    void txtQuestion_Change();

    // A box that a click has just focused, and one whose focusing click's release is dropped.
    QObject* m_focusedByClick = nullptr;
    QObject* m_swallowRelease = nullptr;
    // The boxes still hold the placeholders the window put there, unedited.
    bool m_nameUntouched = false;
    bool m_questionUntouched = false;
    bool m_settingQuestion = false;
};

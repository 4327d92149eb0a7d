#pragma once

#include "journal/ShowsReading.h"
#include "shell/ChildForm.h"

#include <QPixmap>

#include <array>
#include <functional>

class ClickableLabel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabBar;

// The one window of Runes Numerology: the person types a name, and the window shows the destiny
// number of that name with its meaning on one tab and the rune that goes with the number on the
// other. Input and result live in two frames in the same place; only one of them is shown.
class frmRunesNumerologyMain final : public ChildForm, public ShowsReading {
    Q_OBJECT
public:
    explicit frmRunesNumerologyMain(QWidget* parent = nullptr);

    void Form_Load() override;

    // Shows the destiny table's row for `destinyNumber`; a number without a row changes nothing.
    void Numerology_Runes_Display(int destinyNumber);
    // Works out and shows the reading for `name`, as if the person had typed it and asked.
    void ShowReading(const QString& name);

    std::optional<journal::JournalEntry> ShownReading() const override { return m_shown; }

    // Longest name the name box takes (see the constructor for why).
    static constexpr int NameMaxLength = 200;

    // Controls, named as designed.
    ClickableLabel* Label61 = nullptr;
    QWidget* Frame1 = nullptr;
    QWidget* Frame2 = nullptr;
    std::array<QLabel*, 9> lblLabel{}; // 3 is not used by this window
    QLineEdit* txtName = nullptr;
    QPushButton* cmdNumerologyRunes = nullptr;
    QTabBar* TS = nullptr;
    QWidget* picNumerology = nullptr;
    QWidget* picRunes = nullptr;
    std::array<QGroupBox*, 4> Frame3{};
    QPlainTextEdit* txtNumerologyInterpretation = nullptr;
    QLabel* picRunesImage = nullptr;
    std::array<QPushButton*, 2> cmdBack{};
    QMenu* nuFile = nullptr;
    QMenu* mnuHelp = nullptr;

protected:
    void Form_Unload() override;
    void Form_Zoom() override;

private:
    void BuildInputFrame();
    void BuildNumerologyPage();
    void BuildRunesPage();
    void BuildMenus();

    void cmdNumerologyRunes_Click();
    void cmdBack_Click(int index);
    void TS_Click();
    void mnuExit_Click();

    void ShowFrame(QWidget* front);
    void ShowPage(QWidget* front);
    void LayOutTabs();
    void SetRunePicture(const std::function<QPixmap(double zoom)>& picture, const QString& shows);

    QScrollArea* m_meaningScroller = nullptr;
    std::optional<journal::JournalEntry> m_shown; // the result on screen
};

// Shows a kept numerology reading again (see journal/KeptPrograms.h) in a new numerology window,
// in place of the other program windows.
bool ShowKeptNumerology(const journal::JournalEntry& entry, const std::function<void()>& makeRoom);

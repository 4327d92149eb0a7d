#pragma once

#include "journal/ShowsReading.h"
#include "reading/Casting.h"
#include "shell/ChildForm.h"

#include <array>
#include <vector>

class ClickableLabel;
class QLabel;
class QPushButton;
class QTextEdit;

// The result of a reading: on its first activation it casts one distinct rune into every slot
// of the chosen spread, shows the stones in a 3 x 3 grid and writes the reading beside it.
class frmRunesReadingResult final : public ChildForm, public ShowsReading {
    Q_OBJECT
public:
    explicit frmRunesReadingResult(QWidget* parent = nullptr);

    void Form_Load() override;
    void Form_Activate() override;

    // Shows `entry`, a reading kept in the journal, with its own stones and facings instead of
    // casting anew (and without keeping it a second time). Called before the window is shown.
    void ShowKeptReading(const journal::JournalEntry& entry);
    std::optional<journal::JournalEntry> ShownReading() const override;

    QWidget* picContainer = nullptr;
    std::array<QLabel*, 9> picResult{};
    std::array<QLabel*, 9> lblStoneName{};
    std::array<QLabel*, 9> lblFacing{};
    QTextEdit* RichTextBox1 = nullptr;
    QPushButton* Command3 = nullptr; // Exit
    QPushButton* Command1 = nullptr; // Start Again
    ClickableLabel* Label1 = nullptr;

protected:
    void Form_Unload() override;
    bool Form_UserClose() override;
    void Form_Zoom() override;

private:
    void ApplySpreadLayout();
    void CastAndWrite();
    void ShowCast(int slot, qint32 rune, modRunesReading::Facing facing);
    void PlaceCaptions(int slot);
    void Command1_Click();
    void Command3_Click();

    std::vector<modRunesReading::CastRune> m_kept; // the stones of a kept reading being shown again
    std::optional<journal::JournalEntry> m_shown;
};

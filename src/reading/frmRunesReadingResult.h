#pragma once

#include "reading/modRunesReading.h"
#include "shell/ChildForm.h"

#include <array>

class ClickableLabel;
class QLabel;
class QPushButton;
class QTextEdit;

// The result of a reading: on its first activation it casts one distinct rune into every slot
// of the chosen spread, shows the stones in a 3 x 3 grid and writes the reading beside it.
class frmRunesReadingResult final : public ChildForm {
    Q_OBJECT
public:
    explicit frmRunesReadingResult(QWidget* parent = nullptr);

    void Form_Load() override;
    void Form_Activate() override;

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

private:
    void ApplySpreadLayout();
    void CastAndWrite();
    void ShowCast(int slot, qint32 rune, modRunesReading::Facing facing);
    void Command1_Click();
    void Command3_Click();
};

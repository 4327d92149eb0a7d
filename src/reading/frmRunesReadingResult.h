#pragma once

#include "shell/ChildForm.h"

// The result of a reading: casts the runes of the chosen spread and writes the reading.
class frmRunesReadingResult final : public ChildForm {
    Q_OBJECT
public:
    explicit frmRunesReadingResult(QWidget* parent = nullptr);
    void Form_Load() override;
};

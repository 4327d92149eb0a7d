#pragma once

#include "reading/frmRunesReadingSelect.h"

// The spread window: the five ways of laying out the runes.
class frmRunesReadingSpread final : public ReadingChoiceForm {
    Q_OBJECT
public:
    explicit frmRunesReadingSpread(QWidget* parent = nullptr);

protected:
    quint32 HighlightBackColour(int index) const override;
    void Choose(int index) override;
};

#pragma once

#include "astrology/BirthInputForm.h"

// The input window of Runic Tarot: the birth-date entry in the tarot's colours and words; its
// result window is frmRunicTarotDisplay and its confirmed entry modRunicTarot::Entry.
class frmRunicTarotMain final : public BirthInputForm {
    Q_OBJECT
public:
    explicit frmRunicTarotMain(QWidget* parent = nullptr);

    static const BirthInputStyle& TarotStyle();

protected:
    ChildForm* CreateResultWindow(const QString& sign) override;
};

#pragma once

#include "astrology/BirthInputForm.h"

// The input window of Runic Astrology: its result window is frmRunicAstrologyDisplay and its
// confirmed entry modRunicAstrology::Entry.
class frmRunicAstrologyMain final : public BirthInputForm {
    Q_OBJECT
public:
    explicit frmRunicAstrologyMain(QWidget* parent = nullptr);

    static const BirthInputStyle& AstrologyStyle();

protected:
    ChildForm* CreateResultWindow(const QString& sign) override;
};

#pragma once

#include "shell/ChildForm.h"

#include <QPointer>

class BirthInputForm;
class ClickableLabel;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace modRunicAstrology {
struct SignProfile;
}

// One runic-astrology reading: the rune stone of the sun sign and the favourable planet with its
// rune on the first tab, the sign's characteristics on the second. Back returns to the input
// window, which kept the entry while hidden.
class frmRunicAstrologyDisplay final : public ChildForm {
    Q_OBJECT
public:
    explicit frmRunicAstrologyDisplay(BirthInputForm* input = nullptr, QWidget* parent = nullptr);

    void Form_Load() override;

    // Shows the reading of one sign.
    void Fill(const modRunicAstrology::SignProfile& row);

    void cmdBack_Click();
    void cmdPrint_Click();

    // Controls, named as designed.
    ClickableLabel* Label61;
    QTabWidget* SSTab1;
    QWidget* fraRuneStone;
    QWidget* fraPlanet;
    QWidget* fraSunSign;
    QLabel* lblCorrespondingRuneStone;
    QLabel* lblAlternativeName;
    QLabel* lblFavorableColor;
    QLabel* lblNordicGod;
    QLabel* lblKeywards;
    QPlainTextEdit* txtAboutYourRuneStone;
    QLabel* picStone;
    QLabel* lblStoneWithPlanet;
    QLabel* lblGodWithPlanet;
    QLabel* lblColorWithPlanet;
    QLabel* lblFavorablePlanet;
    QLabel* lblAlternativeNameWithPlanet;
    QLabel* lblKeywardsWithPlanet;
    QPlainTextEdit* txtAboutYourRuneStoneWithPlanet;
    QLabel* picStonewithplanet;
    QLabel* lblSunSign;
    QLabel* lblSunSignElement;
    QLabel* lblSunSignNumber;
    QLabel* lblSunSignColor;
    QLabel* lblSunSignDay;
    QLabel* lblSunSignCompatibility;
    QLabel* lblSunSignBirthStone;
    QLabel* lblSunSignQuality;
    QLabel* lblSunSignFamousPersonBorn;
    QPlainTextEdit* txtSunSignPositiveTraits;
    QPlainTextEdit* txtSunSignNegativeTraits;
    QLabel* picSunSign;
    QPushButton* cmdPrint;
    QPushButton* cmdBack;
    QMenu* mnuFile;
    QMenu* mnuHelp;

Q_SIGNALS:
    // Print was chosen (button or menu); the report window answers it.
    void printRequested();

protected:
    void Form_Unload() override;

private:
    void BuildRuneStonePage();
    void BuildSunSignPage();
    void BuildMenus();

    QPointer<BirthInputForm> m_input;
};

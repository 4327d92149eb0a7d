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
    ClickableLabel* Label61 = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QWidget* fraRuneStone = nullptr;
    QWidget* fraPlanet = nullptr;
    QWidget* fraSunSign = nullptr;
    QLabel* lblCorrespondingRuneStone = nullptr;
    QLabel* lblAlternativeName = nullptr;
    QLabel* lblFavorableColor = nullptr;
    QLabel* lblNordicGod = nullptr;
    QLabel* lblKeywards = nullptr;
    QPlainTextEdit* txtAboutYourRuneStone = nullptr;
    QLabel* picStone = nullptr;
    QLabel* lblStoneWithPlanet = nullptr;
    QLabel* lblGodWithPlanet = nullptr;
    QLabel* lblColorWithPlanet = nullptr;
    QLabel* lblFavorablePlanet = nullptr;
    QLabel* lblAlternativeNameWithPlanet = nullptr;
    QLabel* lblKeywardsWithPlanet = nullptr;
    QPlainTextEdit* txtAboutYourRuneStoneWithPlanet = nullptr;
    QLabel* picStonewithplanet = nullptr;
    QLabel* lblSunSign = nullptr;
    QLabel* lblSunSignElement = nullptr;
    QLabel* lblSunSignNumber = nullptr;
    QLabel* lblSunSignColor = nullptr;
    QLabel* lblSunSignDay = nullptr;
    QLabel* lblSunSignCompatibility = nullptr;
    QLabel* lblSunSignBirthStone = nullptr;
    QLabel* lblSunSignQuality = nullptr;
    QLabel* lblSunSignFamousPersonBorn = nullptr;
    QPlainTextEdit* txtSunSignPositiveTraits = nullptr;
    QPlainTextEdit* txtSunSignNegativeTraits = nullptr;
    QLabel* picSunSign = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdBack = nullptr;
    QMenu* mnuFile = nullptr;
    QMenu* mnuHelp = nullptr;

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

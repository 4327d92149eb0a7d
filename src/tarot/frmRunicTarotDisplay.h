#pragma once

#include "shell/ChildForm.h"

#include <QFont>
#include <QPointer>
#include <QRect>

#include <array>
#include <vector>

class BirthInputForm;
class ClickableLabel;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// One Runic Tarot reading: the rune stone and tarot card of the person's sun sign on the first
// tab, the favourable planet with its rune stone and card on the second. The input window fills
// it and hides itself; Back brings the input window back with the entry still in it.
class frmRunicTarotDisplay final : public ChildForm {
    Q_OBJECT
public:
    // `input` is the window Back returns to.
    explicit frmRunicTarotDisplay(BirthInputForm* input = nullptr, QWidget* parent = nullptr);

    void Form_Load() override;

    // Shows the reading for the sun sign named `sign` ("Capricorn"); a name that is not a sign
    // leaves every control as it is.
    void Fill(const QString& sign);

    void cmdBack_Click();
    // Print, from the button or the File menu: asks for the printable report of this reading,
    // which reads its values from these controls.
    void cmdPrint_Click();

    // Controls, named as designed.
    QWidget* picTop = nullptr;
    ClickableLabel* Label61 = nullptr;
    QTabWidget* SSTab1 = nullptr;
    std::array<QWidget*, 2> Frame{}; // the content of each tab
    QWidget* picBottom = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdBack = nullptr;

    std::array<QLabel*, 4> lblHeading{};
    std::array<QLabel*, 17> lblCaption{};

    // First tab: the sun sign.
    QLabel* lblCorrespondingRuneStone = nullptr;
    QLabel* lblAlternativeName = nullptr;
    QLabel* lblFavorableColor = nullptr;
    QLabel* lblNordicGod = nullptr;
    QLabel* lblKeywards = nullptr;
    QPlainTextEdit* txtAboutYourRuneStone = nullptr;
    QLabel* picStone = nullptr;
    QLabel* lblTarotCard = nullptr;
    QLabel* lblAboutYourTarotCard = nullptr;
    QLabel* picTarotCard = nullptr;

    // Second tab: the favourable planet.
    QLabel* lblStoneWithPlanet = nullptr;
    QLabel* lblGodWithPlanet = nullptr;
    QLabel* lblColorWithPlanet = nullptr;
    QLabel* lblFavorablePlanet = nullptr;
    QLabel* lblAlternativeNameWithPlanet = nullptr;
    QLabel* lblKeywardsWithPlanet = nullptr;
    QPlainTextEdit* txtAboutYourRuneStoneWithPlanet = nullptr;
    QLabel* picStonewithplanet = nullptr;
    QLabel* lblTarotCardWithPlant = nullptr;
    QLabel* lblAboutYourTarotCardWithPlanet = nullptr;
    QLabel* picTarotCardWithPlanet = nullptr;

    QMenu* mnuFile = nullptr;
    QMenu* mnuHelp = nullptr;

    // Designed sizes, in twips.
    static constexpr int ClientWidth = 9135;
    static constexpr int ClientHeight = 8175;

Q_SIGNALS:
    void printRequested();

protected:
    void Form_Unload() override;
    void Form_Zoom() override;

private:
    void BuildSunSignTab();
    void BuildPlanetTab();
    void BuildMenus();
    QLabel* Value(QWidget* frame, const char* name, int left, int top, int width, int height, int roomRight,
                  int roomBottom, bool isName = false);
    void FitValues();

    struct ValueBox {
        QLabel* label = nullptr;
        QFont font;     // as designed
        QRect designed; // twips, in the tab's frame
        QRect room;     // the most it may take when its text needs more (twips)
    };
    std::vector<ValueBox> m_values;
    QPointer<BirthInputForm> m_input;
};

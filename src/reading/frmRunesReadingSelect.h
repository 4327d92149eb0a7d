#pragma once

#include "assets/Pictures.h"
#include "shell/ChildForm.h"
#include "shell/frmMDI.h"

#include <QString>

#include <array>

class ClickableLabel;
class QGroupBox;
class QLabel;

// What the rune-set and spread windows have in common: a hint and five choices in a grid of
// frames, each choice a picture with a description beside it. Pointing at a choice (or giving
// its picture the keyboard focus) highlights its description; clicking the picture or the
// description (or Enter or Space on the picture) makes the choice.
class ReadingChoiceForm : public ChildForm {
    Q_OBJECT
public:
    static constexpr int ChoiceCount = 5;
    static constexpr int NoChoice = -1;

    // One choice frame: the choice's value, its caption and description, and where it sits
    // (row 1..3, column 0 left or 1 right; the hint has row 1, left).
    struct Choice {
        int index;
        const char* caption;
        const char* description;
        int row;
        int column;
    };
    struct Design {
        const char* name;
        const char* hintCaption;
        const char* hintFirst;
        const char* hintSecond;
        std::array<Choice, ChoiceCount> choices; // in screen order
        assets::PictureList pictures;            // picture index = choice + 1
        const char* pictureNameSuffix;           // "rune stones": "Gold rune stones"
        ReadingStep step;
    };

    void Form_Load() override;

    // Highlights the description of choice `index`; anything outside 0..4 highlights none.
    void Highlight(int index);
    int HighlightedChoice() const { return m_highlighted; }

    // Controls, named as designed; the indexed groups are in choice order.
    ClickableLabel* Label1 = nullptr;
    QGroupBox* fraHint = nullptr;
    QLabel* lblHint = nullptr;
    std::array<QGroupBox*, ChoiceCount> fraChoice{};
    std::array<ClickableLabel*, ChoiceCount> picCatagory{};
    std::array<ClickableLabel*, ChoiceCount> lblInfo{};
    QLabel* Picture1 = nullptr;

protected:
    ReadingChoiceForm(const Design& design, QWidget* parent);

    // Back colour of a highlighted description.
    virtual quint32 HighlightBackColour(int index) const = 0;
    // Stores the choice and opens the next window; the window closes itself afterwards.
    virtual void Choose(int index) = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Choice_Click(int index);

    ReadingStep m_step;
    int m_highlighted = NoChoice;
};

// The rune-set window: the five styles of rune stones.
class frmRunesReadingSelect final : public ReadingChoiceForm {
    Q_OBJECT
public:
    explicit frmRunesReadingSelect(QWidget* parent = nullptr);

protected:
    quint32 HighlightBackColour(int index) const override;
    void Choose(int index) override;
};

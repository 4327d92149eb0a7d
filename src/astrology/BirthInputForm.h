#pragma once

#include "astrology/modRunicAstrology.h"
#include "shell/ChildForm.h"

class ClickableLabel;
class QComboBox;
class QDropEvent;
class QKeyEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class WrappingButton;

// What sets the astrology and tarot input windows apart. Everything else (controls, names,
// lists, key filter, checks, messages and the sun-sign rule) is the same in both.
struct BirthInputStyle {
    QString formName;        // "frmRunicAstrologyMain"
    QString caption;         // window caption
    QString banner;          // Label61
    QString description;     // the text above the entry
    QString generateCaption; // generate button and its menu item
    QString openCaption;     // the tall open button
    QString openMenuCaption;
    quint32 panelBack;   // window and frame background
    quint32 captionText; // captions on that background
    quint32 fieldBack;   // name box and lists
    quint32 fieldText;
    modRunicAstrology::BirthEntry* entry = nullptr; // where a confirmed entry goes
};

// The input window of a birth-date program: a name and a birth date, checked, turned into a sun
// sign and handed to the program's result window. The window hides while the result window is
// shown, so going back finds the entry as it was left.
class BirthInputForm : public ChildForm {
    Q_OBJECT
public:
    explicit BirthInputForm(const BirthInputStyle& style, QWidget* parent = nullptr);

    void Form_Load() override;

    const BirthInputStyle& Style() const { return m_style; }

    // Shows a result window (which the window's own program makes and fills for the entry's sign)
    // in place of this one, which keeps its contents while hidden.
    void cmdRunicAstrology_Click();
    // True when the entry is complete and possible; otherwise shows the message that applies.
    bool ValidateBirthEntry();
    // Sets the entry's Sign from the selected day and month.
    void FindSunSign();

    // Puts this window back on screen in place of its result window.
    void ShowAgain();

    // Shows the program's reading of `sign` on its own, for no one in particular: the entry is
    // left empty but for the sign, and the result window takes this window's place as after
    // Generate.
    void ShowSignReading(modRunicAstrology::SunSign sign);

    // Controls, named as designed.
    ClickableLabel* Label61 = nullptr;
    QLabel* lblDescription = nullptr;
    QGroupBox* fraDetails = nullptr;
    QLabel* lblName = nullptr;
    QLabel* lblDateOfBirth = nullptr;
    QLabel* lblDate = nullptr;
    QLabel* lblMonth = nullptr;
    QLabel* lblYear = nullptr;
    QLineEdit* txtName = nullptr;
    QComboBox* cmbDate = nullptr;
    QComboBox* cmbMonth = nullptr;
    QComboBox* cmbYear = nullptr;
    WrappingButton* cmdOpen = nullptr;
    QPushButton* cmdRunicAstrology = nullptr;
    QPushButton* cmdExit = nullptr;
    QMenu* mnuFile = nullptr;
    QMenu* mnuHelp = nullptr;

protected:
    // The program's result window for `sign`, created, filled from the sign's row and not yet
    // shown; nullptr leaves this window in place.
    virtual ChildForm* CreateResultWindow(const QString& sign) = 0;
    // Opens a saved entry (the program's own file kind).
    virtual void cmdOpen_Click() {}

    bool eventFilter(QObject* watched, QEvent* event) override;
    void Form_Unload() override;

private:
    void BuildMenus();
    // Makes the result window for the entry's sign and shows it in place of this window.
    void ShowResultWindow();
    void FillLists();
    void cmdExit_Click();
    // The name box takes only what typing could put there; pasted or dropped text holding
    // anything but letters and spaces is refused with the typing message.
    bool txtName_KeyPress(QKeyEvent* event);
    void PasteIntoName(bool fromSelection);
    bool txtName_Drop(QDropEvent* event);
    void RefuseNameText();

    BirthInputStyle m_style;
};

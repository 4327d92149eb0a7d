#pragma once

#include "astrology/SavedEntryFile.h"
#include "astrology/modRunicAstrology.h"
#include "shell/ChildForm.h"
#include "shell/frmMDI.h"

#include <functional>

class ClickableLabel;
class QComboBox;
class QDropEvent;
class QKeyEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class WrappingButton;

namespace journal {
struct JournalEntry;
}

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

    // Shows the reading kept in `entry` for its name and birth date, which go through the
    // window's own checks as if typed again. False, with the window left as it was, when the
    // lists hold no such day, month or year.
    bool ShowKept(const journal::JournalEntry& entry);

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
    void BuildHeading();
    void BuildOpenButton();
    void BuildDetails();
    void BuildCommands();
    void SetKeyboardOrder();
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

// Opens the saved entry at `path`, handed to the suite from outside (its command line, or a copy
// started later), as the Open command of program `kind` would: the same checks and messages, then
// the values go into a new input window from `makeForm` and its reading is generated. That window
// replaces the other program windows without a question, as choosing a program does; a file
// that fails its checks leaves the windows as they were.
void OpenSavedEntry(const std::function<BirthInputForm*()>& makeForm, ProgramKind kind, SavedEntryFile::Kind fileKind,
                    const QString& path);

// Shows a kept reading of a birth-date program again (see journal/KeptPrograms.h): `form`, a new
// input window of program `kind`, replaces the other program windows and shows the entry.
bool ShowKeptSignReading(BirthInputForm* form, ProgramKind kind, const journal::JournalEntry& entry,
                         const std::function<void()>& makeRoom);

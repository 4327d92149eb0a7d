#pragma once

#include "shell/PanelPicture.h"
#include "shell/ProgramKind.h"

#include <QEvent>
#include <QMainWindow>
#include <QPixmap>

#include <array>
#include <functional>
#include <type_traits>

class ChildForm;
class ClickableLabel;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPushButton;

enum class ReadingStep { EnterData, Runes, Spread, Result };

// Takes the maximize command away from a top-level window: no maximize box and nothing in the
// window menu that would maximize or resize it.
void DisableMaximize(QWidget* window);

// The main window: the one top-level window. Every program window is a child of its document
// area; around the area sit the banner, the program buttons, the reading's step trail, the start
// panel, the reading's side picture and the bar with the Exit button.
class frmMDI final : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMDI(QWidget* parent = nullptr);
    ~frmMDI() override;

    // The main window while one exists.
    static frmMDI* Instance();

    // Panels.
    void ShowStartPanel(bool visible);
    // Shows the start panel again when `closing` goes, unless another window (the journal, the rune
    // library) still shows under it.
    void ShowStartPanelUnlessOthersOpen(const ChildForm* closing);
    void ShowReadingSidePanel(bool visible);
    static constexpr int ReadingSidePanelWidth() { return 3285; }
    void ShowReadingSteps(bool visible);
    void SetReadingStep(ReadingStep step);
    static QPixmap RuneStonePicture(int set, int rune);

    // Program selector and navigation.
    void OpenProgram(ProgramKind kind);
    // Closes every registered window (see ProgramWindows.h) but `keep`, in closing order.
    void CloseProgramWindows(const ChildForm* keep = nullptr);
    // Clears the document area for a program about to show a window: closes the other windows
    // (all but `keep`) and puts away the start panel, the reading's side picture and step trail.
    void MakeRoomForProgram(const ChildForm* keep = nullptr);
    void ReturnToStartPanel();

    // Places a program's first window: centred at the top of the document area, or for a program
    // registered beside the reading panel centred right of the side picture, with the side
    // picture and step trail shown.
    void PlaceFirstWindow(ChildForm* form, ProgramKind kind);

    // Puts `form` into the document area, runs its loading steps and shows it.
    QMdiSubWindow* ShowChild(ChildForm* form);
    // For the windows that sit above the programs (the journal, the rune library): brings the open
    // `Window` to the front, or shows a new one; the start panel goes.
    template <class Window> void ShowOrActivate() {
        ShowOrActivate(WindowClass<Window>(), [] { return new Window; });
    }
    // The open window of the document area that is a `Window` (`frmRunicTarotMain`), or nullptr.
    template <class Window> Window* FindProgramWindow() const {
        return static_cast<Window*>(FindProgramWindow(WindowClass<Window>()));
    }
    // The same for a class chosen while the program runs (`&frmRunicTarotMain::staticMetaObject`).
    ChildForm* FindProgramWindow(const QMetaObject& type) const;
    QMdiArea* DocumentArea() const { return m_mdiArea; }
    // The button that opens that program.
    QPushButton* ProgramButton(ProgramKind kind) const;

    void QuitApplication();

    // Controls, named as designed.
    QWidget* Picture6 = nullptr;
    ClickableLabel* lblElvanorBanner = nullptr;
    QWidget* Picture1 = nullptr;
    QWidget* picButtonContainer = nullptr;
    std::array<QPushButton*, ProgramCount> cmdSelectOption{}; // the programs' buttons, in ProgramKind order
    QWidget* picRunesReadingTop = nullptr;
    std::array<QLabel*, 9> lblScreenInfo{};
    QWidget* picMain = nullptr;
    // The start panel's lines: its headings, then a link to each program in ProgramKind order.
    static constexpr int StartPanelHeadings = 3;
    std::array<ClickableLabel*, StartPanelHeadings + ProgramCount> lblCaption{};
    PanelPicture* picLeft = nullptr;
    QWidget* PicCoBrand = nullptr;
    QPushButton* cmdMdiExit = nullptr;
    QLabel* lblNotice = nullptr;
    QPushButton* cmdNotice = nullptr; // the current notice's own button ("Undo"), when it has one
    QMenu* mnuFile = nullptr;
    QMenu* mnuHelp = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_noticeWidthTwips = 0; // the room of the notice line and its button
    template <class Window> static const QMetaObject& WindowClass() {
        static_assert(std::is_base_of_v<ChildForm, Window>, "only program windows sit in the document area");
        // Without it the class would answer with its base's meta-object and match its siblings.
        static_assert(QtPrivate::HasQ_OBJECT_Macro<Window>::Value, "a window found by its class declares Q_OBJECT");
        return Window::staticMetaObject;
    }
    void ShowOrActivate(const QMetaObject& type, const std::function<ChildForm*()>& make);
    void BuildStrips();
    QWidget* BuildBanner(QWidget* parent);
    QWidget* BuildProgramButtons(QWidget* parent);
    QWidget* BuildStepTrail(QWidget* parent);
    QWidget* BuildDocumentArea(QWidget* parent);
    QWidget* BuildBottomBar(QWidget* parent);
    void SetKeyboardOrder();
    void BuildMenus();
    void LayOutForScreen();
    void cmdSelectOption_Click(int index);
    void lblCaption_Click(int index);
    void lblCaption_MouseMove(int index);
    void picMain_MouseMove();
    void UpdateMenuBar();
    void SettleLayout();
    void LayOutSteps();
    void ShowCurrentNotice();

    QMdiArea* m_mdiArea = nullptr;
    QWidget* m_client = nullptr;
    bool m_quitting = false;
    ProgramKind m_lastProgram = ProgramKind::RunesReading; // the program opened last
    bool m_stepsFitted = false;
    bool m_bannerPressed = false;
};

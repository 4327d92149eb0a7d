#pragma once

#include "library/RuneLibrary.h"
#include "shell/ChildForm.h"

#include <functional>

class frmMDI;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTextBrowser;
class QTimer;

#include <QImage>
#include <QWidget>

namespace library {

// The stone of the rune shown, as large as its box allows (never more than twice its size),
// painted for the box at the screen's resolution. It asks for no more room than it is given.
class StoneView final : public QWidget {
public:
    explicit StoneView(QWidget* parent);
    void Show(int runeSet, int runeNumber);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_set = -1;
    int m_rune = 0;
    QImage m_picture;
    QSize m_paintedFor;
    qreal m_paintedRatio = 0;
};

// How the library opens the programs' readings. The library sits above the programs and below
// the application: it reads their tables but never makes or drives their windows itself. The
// application registers these once at start-up (src/app/Programs.cpp); an opener left empty
// leaves its links as plain text.
struct ReadingOpeners {
    std::function<void(SunSign)> astrologyReading; // the Runic Astrology reading of a sign
    std::function<void(SunSign)> tarotReading;     // the Runic Tarot reading of a sign
};
void RegisterReadingOpeners(ReadingOpeners openers);

} // namespace library

// The rune library: every rune in futhark order with its glyph, its stone in any set, its names,
// its meanings in each facing and what the astrology, numerology and tarot programs say of it;
// a search over every name and keyword; and a rune drawn for the day.
class frmRuneLibrary final : public ChildForm {
    Q_OBJECT
public:
    explicit frmRuneLibrary(QWidget* parent = nullptr);

    void Form_Load() override;

    // The position in library::Runes() of the rune shown, or -1.
    int CurrentRune() const;
    // Shows rune `position` (clearing a search that hides it).
    void ShowRune(int position);
    int RuneSet() const;
    const library::DayRune& TodaysRune() const { return m_today; }

    // Controls.
    QLineEdit* txtSearch = nullptr;
    QListWidget* lstRunes = nullptr;
    QLabel* lblNoMatch = nullptr;
    QComboBox* cboRuneSet = nullptr;
    library::StoneView* picStone = nullptr;
    QLabel* lblStone = nullptr;
    QTextBrowser* txtPage = nullptr;
    QPushButton* cmdToday = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdSavePdf = nullptr;
    QPushButton* cmdClose = nullptr;
    // Looks at the date now and then, so that an open library follows it past midnight.
    QTimer* tmrToday = nullptr;

protected:
    void Form_Activate() override;
    void Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void txtSearch_Change(const QString& text);
    void ShowCurrent();
    void OpenLink(const QUrl& address);
    void cmdPrint_Click();
    void cmdSavePdf_Click();
    // Draws the rune of the day again when the date has changed since it was drawn.
    void FollowDate();

    QDate m_todayDate;
    library::DayRune m_today;
    int m_shown = -1;
    int m_shownSet = -1;
};

// Brings the library to the front, opening it when it is not open (there is one at most).
void OpenRuneLibrary(frmMDI& window);

// "Rune &Library..." (Ctrl+L, which also works while a program's own menus are shown), put into
// the main window's File menu ahead of `exit`.
void AddRuneLibraryCommands(frmMDI& window, QMenu* menu, QAction* exit);
// The same command in a program window's own File menu, ahead of `before` (at the end when null).
void AddRuneLibraryToProgramMenu(frmMDI& window, QMenu* menu, QAction* before);

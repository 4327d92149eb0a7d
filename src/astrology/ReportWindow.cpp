/*
 * A modal dialog, reached from a result window, that shows the printable report of a reading and
 * offers to save the entry and print the report. The constructor builds the forum links, the
 * read-only report box and the two buttons at twip positions, and shrinks everything when the
 * primary screen is too short. Form_Load then places the window, writes the report from the two
 * groups and the entry, and scales the document by the same zoom. Closing goes through done, which
 * turns link clicks off again and shows the result window, once. The input window is only read,
 * for the date as its lists show it.
 */
#include "astrology/ReportWindow.h"

#include "astrology/ReportCommands.h"
#include "shell/ClickableLabel.h"
#include "shell/Controls.h"
#include "shell/Look.h"
#include "shell/modHelp.h"
#include "shell/modRTB.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>

using controls::SetTwipsGeometry;
using look::Font;

namespace {
// Width of a report window's client area, in twips.
constexpr int WindowWidth = 7665;
} // namespace

// Returns the visible text of the named child whatever its kind: the caption of a QLabel, the
// plain text of either kind of text edit, or the text of a line edit; a null window, a missing
// child or any other widget type gives an empty string.
QString ReportWindow::ControlText(const QWidget* window, const char* name) {
    if (!window) return {};
    const auto* control = window->findChild<QWidget*>(QLatin1String(name));
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (const auto* text = qobject_cast<const QTextEdit*>(control)) return text->toPlainText();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(control)) return plain->toPlainText();
    if (const auto* line = qobject_cast<const QLineEdit*>(control)) return line->text();
    return {};
}

// The dialog's parent is the result window's top-level window, so it stays over that window; with
// no result window it has no parent.
ReportWindow::ReportWindow(const Design& design, QWidget* resultWindow, QWidget* inputWindow,
                           const SavedEntryFile::Entry& entry)
    : QDialog(resultWindow ? resultWindow->window() : nullptr), m_design(design), m_resultWindow(resultWindow),
      m_inputWindow(inputWindow), m_entry(entry) {
    setObjectName(QLatin1String(design.name));
    setWindowTitle(QLatin1String(design.caption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // While the report is open, the program's other windows take no input.
    setWindowModality(Qt::ApplicationModal);
    // The dialog deletes itself once closed, so no caller should use the pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // Fixed at the design's width and height in twips; the size is set again below when a zoom
    // applies.
    setFixedSize(look::TwipsSize(WindowWidth, design.heightTwips));
    controls::SetBackColour(this, design.windowColour);
    setAutoFillBackground(true);

    const QString forum = QLatin1String(modHelp::HomePageShownAddress);
    Label1 = controls::MakeLabel<ClickableLabel>(this, QStringLiteral("Label1"),
                                                 QStringLiteral("Talk over your reading in our forum"),
                                                 Font(8.25, true, true), design.linkColour);
    SetTwipsGeometry(Label1, 120, 60, 4200, 270);
    Label2 = controls::MakeLabel<ClickableLabel>(this, QStringLiteral("Label2"), forum, Font(8.25, true, true),
                                                 design.linkColour);
    SetTwipsGeometry(Label2, 4440, 60, 3105, 270);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    RTB = controls::Make<QTextEdit>(this, QStringLiteral("RTB"));
    // The box spans the full width from just under the links at 390 twips; 390 + 6135 = 6525
    // leaves a 45-twip gap above the buttons at 6570.
    SetTwipsGeometry(RTB, 0, 390, WindowWidth, 6135);
    // The report is for reading, selecting and printing; its text stays as the reading made it.
    RTB->setReadOnly(true);
    RTB->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RTB->setAccessibleName(QStringLiteral("Your report"));
    RTB->setFont(Font(9.75));
    QPalette box = RTB->palette();
    box.setColor(QPalette::Base, look::Colour(design.boxColour));
    box.setColor(QPalette::Text, Qt::black);
    RTB->setPalette(box);

    cmdSave = controls::Make<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    SetTwipsGeometry(cmdSave, 5400, 6570, 1125, 345);
    cmdPrint = controls::Make<QPushButton>(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    SetTwipsGeometry(cmdPrint, 6540, 6570, 1125, 345);
    for (QPushButton* button : {cmdSave, cmdPrint}) {
        button->setFont(Font(8.25));
        // With autoDefault off, neither button becomes the dialog's default, so Enter does not
        // start a save or a print.
        button->setAutoDefault(false);
    }
    // On a screen too short for the report it is drawn smaller, as the program windows are.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize designed = look::TwipsSize(WindowWidth, design.heightTwips);
        // The title bar height plus 8 pixels, and 8 pixels of width, come off the available area
        // for the frame, so the zoom is worked out for the client area alone.
        const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8;
        m_zoom =
            look::ZoomFor(screen->availableGeometry().size() - QSize(8, title), designed, screen->devicePixelRatio());
        // A zoom of 1 or more keeps the designed size, so the window is never enlarged; below 1,
        // the controls and the fixed size both shrink by the same factor.
        if (m_zoom < 1) {
            controls::ApplyZoom(this, m_zoom);
            setFixedSize(look::TwipsSize(WindowWidth, design.heightTwips, m_zoom));
        }
    }
    connect(cmdSave, &QPushButton::clicked, this, &ReportWindow::cmdSave_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ReportWindow::cmdPrint_Click);

    // The forum links come after the buttons for the keyboard.
    modHelp::MakeHomePageLink(Label1);
    modHelp::MakeHomePageLink(Label2);
    setTabOrder(RTB, cmdSave);
    setTabOrder(cmdSave, cmdPrint);
    setTabOrder(cmdPrint, Label1);
    setTabOrder(Label1, Label2);
}

void ReportWindow::Form_Load(ReportDocument::Group first, ReportDocument::Group second) {
    // Centred across the screen, its top edge at the top of the screen's usable area.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Horizontal centring uses the frame's width, title bar and borders included: an area 1920
        // wide at left 0 and a frame 520 wide give x = 700.
        move(area.left() + (area.width() - frameGeometry().width()) / 2, area.top());
    }

    // Link clicks turned on here are turned off again in done.
    modRTB::EnableLinkClicks(RTB);

    // The date as the input window's lists show it; the entry's own values when the lists are gone.
    const auto listText = [this](const char* name, const QString& fallback) {
        const auto* list = m_inputWindow ? m_inputWindow->findChild<QComboBox*>(QLatin1String(name)) : nullptr;
        return list ? list->currentText() : fallback;
    };
    ReportDocument::Values values;
    // A caption "X" and a name "Sam" give the title "X Report - Sam".
    values.title = windowTitle() + QStringLiteral(" Report - ") + m_entry.name;
    values.webAddress = QLatin1String(modHelp::HomePageAddress);
    values.userName = m_entry.name;
    // A sign's reading opened for no one (from the rune library) has no birth date: the input
    // window's lists may still hold someone else's, which is not this reading's. Nor is there an
    // entry to save.
    if (m_entry.month.isEmpty()) {
        cmdSave->setEnabled(false);
        cmdSave->setToolTip(QStringLiteral("This reading is of a sign alone, with no name or date to save."));
    } else {
        values.birthDate = ReportDocument::BirthDateText(
            listText("cmbMonth", m_entry.month), listText("cmbDate", m_entry.day), listText("cmbYear", m_entry.year));
    }
    values.first = std::move(first);
    values.second = std::move(second);
    // Write empties the document first, so what the box holds afterwards is this report alone.
    ReportDocument::Write(*RTB->document(), values, m_design.colours);
    // The zoom is applied after writing, so it reaches the runs Write produced; the default font
    // is scaled on the next line only when the zoom is under 1.
    look::ZoomDocument(*RTB->document(), m_zoom);
    if (m_zoom < 1) RTB->document()->setDefaultFont(look::ZoomedFont(RTB->document()->defaultFont(), m_zoom));
    // With the cursor at the start, the report opens at its top, and with focus on the box the
    // keyboard scrolls it straight away.
    RTB->moveCursor(QTextCursor::Start);
    RTB->setFocus();
}

// m_unloaded makes the clean-up run once even if done is called again; the result window is shown
// before the dialog closes.
void ReportWindow::done(int result) {
    if (!m_unloaded) {
        m_unloaded = true;
        modRTB::DisableLinkClicks();
        if (m_resultWindow) m_resultWindow->show();
    }
    QDialog::done(result);
}

// Saves the entry the window was opened with, not what the input window's lists hold now; for a
// sign-only reading the button has already been disabled in Form_Load.
void ReportWindow::cmdSave_Click() {
    ReportCommands::SaveEntry(this, m_design.kind, m_entry);
}

// Prints the box's current document, and offers whatever the reader has selected as the range.
void ReportWindow::cmdPrint_Click() {
    ReportCommands::PrintReport(this, RTB);
}

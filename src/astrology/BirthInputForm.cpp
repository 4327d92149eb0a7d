/*
 * Collects a name and a birth date, checks them, writes them into the shared birth entry held by
 * `m_style.entry`, and opens a result window for the sun sign they give. The constructor builds
 * every widget, then the keyboard order, and `Form_Load` fills the three date lists; reading a
 * date back with `ShowKept` needs those lists filled first. Every way text can reach the name box
 * (keys, paste, middle click, drops, the context menu) passes through `eventFilter` and the
 * astrology name rules, with the validator as a backstop. Generate hides this window rather than
 * closing it, so `ShowAgain` can bring it back with its fields intact. The free functions
 * `OpenSavedEntry` and `ShowKeptSignReading` create and place a form and then run it from a saved
 * file or a journal entry.
 */
#include "astrology/BirthInputForm.h"

#include "astrology/ReportCommands.h"
#include "astrology/SavedEntryFile.h"
#include "astrology/WrappingButton.h"
#include "journal/JournalEntry.h"
#include "shell/ClickableLabel.h"
#include "shell/Controls.h"
#include "shell/Desktop.h"
#include "shell/Look.h"
#include "shell/SharedState.h"
#include "shell/frmMDI.h"
#include "shell/modHelp.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <memory>

using namespace controls;
using look::Font;
namespace astro = modRunicAstrology;

namespace {

// Last line of defence for the name box: whatever way text arrives that the window does not
// handle itself (an input method, say), it cannot leave anything but letters and spaces.
// Text set by the program itself is not checked by the box.
class NameValidator final : public QValidator {
public:
    using QValidator::QValidator;
    // Rejected text is reported as Invalid, never Intermediate, so the line edit refuses the
    // change outright instead of holding it as unfinished. The cursor position is not used.
    State validate(QString& input, int&) const override {
        return astro::IsAcceptableNameText(input) ? Acceptable : Invalid;
    }
};

void ColourList(QComboBox* list, quint32 back, quint32 text) {
    // The closed list paints itself as a button, the drop-down part as a text list: both get
    // the field colours.
    QPalette p = list->palette();
    for (QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window})
        p.setColor(role, look::Colour(back));
    for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText})
        p.setColor(role, look::Colour(text));
    list->setPalette(p);
    // The drop-down view is a separate widget with its own palette; without this line the open
    // list keeps the default colours.
    list->view()->setPalette(p);
}

} // namespace

// `SetKeyboardOrder` links widgets made by the four builders, so it has to run after all of them.
// The date lists stay empty until `Form_Load`.
BirthInputForm::BirthInputForm(const BirthInputStyle& style, QWidget* parent)
    : ChildForm(style.formName, parent), m_style(style) {
    setWindowTitle(style.caption);
    setFont(Font(8.25));
    SetBackColour(this, style.panelBack);
    BuildHeading();
    BuildOpenButton();
    BuildDetails();
    BuildCommands();
    BuildMenus();
    SetKeyboardOrder();
    // Everything is laid out in twips. A width of 9000 fits the banner at 150 + 8700 = 8850, which
    // leaves a 150 margin on each side.
    SetClientSizeTwips(9000, 4890);
}

// The forum banner and what the program does.
void BirthInputForm::BuildHeading() {
    const BirthInputStyle& style = m_style;
    Label61 = MakeLabel<ClickableLabel>(this, QStringLiteral("Label61"), style.banner, Font(8.25, true, true),
                                        style.captionText);
    SetTwipsGeometry(Label61, 150, 60, 8700, 435);
    Label61->setAlignment(Qt::AlignCenter);
    FitCaption(Label61, Label61->text());
    modHelp::MakeHomePageLink(Label61);

    lblDescription =
        MakeLabel<QLabel>(this, QStringLiteral("lblDescription"), style.description, Font(9, true), style.captionText);
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignCenter);
    SetTwipsGeometry(lblDescription, 150, 570, 8700, 870);
}

// The tall button that opens a saved entry.
void BirthInputForm::BuildOpenButton() {
    const QFont captionFont = Font(8.25, true);
    const BirthInputStyle& style = m_style;
    cmdOpen = Make<WrappingButton>(this, QStringLiteral("cmdOpen"), style.openCaption);
    cmdOpen->setFont(captionFont);
    SetTwipsGeometry(cmdOpen, 150, 1560, 1905, 2460);
    connect(cmdOpen, &QPushButton::clicked, this, [this] { cmdOpen_Click(); });
}

// The name and the three lists of the birth date.
void BirthInputForm::BuildDetails() {
    const QFont captionFont = Font(8.25, true);
    const BirthInputStyle& style = m_style;
    fraDetails = Make<QGroupBox>(this, QStringLiteral("fraDetails"), QStringLiteral("Enter Your Details"));
    fraDetails->setFont(captionFont);
    SetForeColour(fraDetails, style.captionText);
    // The frame's right edge, 2190 + 6660 = 8850, lines up with the banner and the description
    // above it.
    SetTwipsGeometry(fraDetails, 2190, 1500, 6660, 2520);

    lblName = MakeLabel<QLabel>(fraDetails, QStringLiteral("lblName"), QStringLiteral("Name:-"), captionFont,
                                style.captionText);
    SetTwipsGeometry(lblName, 240, 480, 1560, 300);
    txtName = Make<QLineEdit>(fraDetails, QStringLiteral("txtName"));
    SetTwipsGeometry(txtName, 1920, 420, 4500, 375);
    txtName->setFont(captionFont);
    txtName->setAccessibleName(QStringLiteral("Name"));
    // The validator is parented to the box, so it is deleted along with it.
    txtName->setValidator(new NameValidator(txtName));
    // No more than a saved entry can hold, so a name is never typed in vain.
    txtName->setMaxLength(SavedEntryFile::MaxLineBytes);
    SetBackColour(txtName, style.fieldBack);
    SetForeColour(txtName, style.fieldText);
    lblName->setBuddy(txtName);
    // The filter sees every event for the box before the box does, and `eventFilter` can consume
    // it there.
    txtName->installEventFilter(this);

    lblDate = MakeLabel<QLabel>(fraDetails, QStringLiteral("lblDate"), QStringLiteral("Date"), captionFont,
                                style.captionText);
    lblMonth = MakeLabel<QLabel>(fraDetails, QStringLiteral("lblMonth"), QStringLiteral("Month"), captionFont,
                                 style.captionText);
    lblYear = MakeLabel<QLabel>(fraDetails, QStringLiteral("lblYear"), QStringLiteral("Year"), captionFont,
                                style.captionText);
    SetTwipsGeometry(lblDate, 1920, 1140, 1080, 270);
    SetTwipsGeometry(lblMonth, 3120, 1140, 1860, 270);
    SetTwipsGeometry(lblYear, 5100, 1140, 1320, 270);

    lblDateOfBirth = MakeLabel<QLabel>(fraDetails, QStringLiteral("lblDateOfBirth"), QStringLiteral("Date Of Birth:-"),
                                       captionFont, style.captionText);
    SetTwipsGeometry(lblDateOfBirth, 240, 1500, 1620, 300);
    FitCaption(lblDateOfBirth, lblDateOfBirth->text(), 4);
    cmbDate = Make<QComboBox>(fraDetails, QStringLiteral("cmbDate"));
    cmbMonth = Make<QComboBox>(fraDetails, QStringLiteral("cmbMonth"));
    cmbYear = Make<QComboBox>(fraDetails, QStringLiteral("cmbYear"));
    SetTwipsGeometry(cmbDate, 1920, 1440, 1080, 375);
    SetTwipsGeometry(cmbMonth, 3120, 1440, 1860, 375);
    SetTwipsGeometry(cmbYear, 5100, 1440, 1320, 375);
    cmbDate->setAccessibleName(QStringLiteral("Day of birth"));
    cmbMonth->setAccessibleName(QStringLiteral("Month of birth"));
    cmbYear->setAccessibleName(QStringLiteral("Year of birth"));
    for (QComboBox* list : {cmbDate, cmbMonth, cmbYear}) {
        list->setFont(captionFont);
        // The lists are not editable, so their only values are the ones `FillLists` adds, and an
        // index maps straight to a value: for `cmbDate`, index = day − 1.
        list->setEditable(false);
        list->setMaxVisibleItems(12);
        ColourList(list, style.fieldBack, style.fieldText);
    }
    lblDateOfBirth->setBuddy(cmbDate);
    lblDate->setBuddy(cmbDate);
    lblMonth->setBuddy(cmbMonth);
    lblYear->setBuddy(cmbYear);
}

// Generate and Exit.
void BirthInputForm::BuildCommands() {
    const QFont captionFont = Font(8.25, true);
    const BirthInputStyle& style = m_style;
    cmdRunicAstrology = Make<QPushButton>(this, QStringLiteral("cmdRunicAstrology"), style.generateCaption);
    cmdExit = Make<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    SetTwipsGeometry(cmdRunicAstrology, 150, 4200, 7140, 495);
    SetTwipsGeometry(cmdExit, 7440, 4200, 1410, 495);
    // With auto-default off, focusing either button does not make it the default, so Enter pressed
    // elsewhere does not fire Generate or Exit.
    for (QPushButton* button : {cmdRunicAstrology, cmdExit}) {
        button->setFont(captionFont);
        button->setAutoDefault(false);
    }
    FitCaption(cmdRunicAstrology, cmdRunicAstrology->text(), 16);
    connect(cmdRunicAstrology, &QPushButton::clicked, this, &BirthInputForm::cmdRunicAstrology_Click);
    connect(cmdExit, &QPushButton::clicked, this, &BirthInputForm::cmdExit_Click);
}

// Keyboard order: the entry from top to bottom, then the commands, the banner last.
void BirthInputForm::SetKeyboardOrder() {
    // Each widget is linked to the next one: eight widgets give seven links, from
    // `txtName`→`cmbDate` to `cmdOpen`→`Label61`.
    const QList<QWidget*> order{txtName, cmbDate, cmbMonth, cmbYear, cmdRunicAstrology, cmdExit, cmdOpen, Label61};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void BirthInputForm::BuildMenus() {
    mnuFile = new QMenu(QStringLiteral("&File"), this);
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    QAction* open = mnuFile->addAction(m_style.openMenuCaption);
    open->setObjectName(QStringLiteral("mnuPreviouslySavedRunicAstrology"));
    // The menu entry runs the same handler as the tall Open button.
    connect(open, &QAction::triggered, this, [this] { cmdOpen_Click(); });
    QAction* generate = mnuFile->addAction(m_style.generateCaption);
    generate->setObjectName(QStringLiteral("mnuGenerateRunicAstrology"));
    connect(generate, &QAction::triggered, this, &BirthInputForm::cmdRunicAstrology_Click);
    QAction* exit = mnuFile->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, &BirthInputForm::cmdExit_Click);
    mnuHelp = modHelp::BuildHelpMenu(this, modHelp::HelpMenuStyle::InputWindow);
    AddMenu(mnuFile);
    AddMenu(mnuHelp);
}

void BirthInputForm::Form_Load() {
    // Fills the lists before anything reads `currentIndex` or `findText`; on empty lists those
    // calls return -1.
    FillLists();
    PlaceCentredAtTop();
    txtName->setFocus();
}

void BirthInputForm::FillLists() {
    cmbDate->clear();
    // Every month gets days 1 to 31 here. A date such as 31 February is not ruled out in this
    // list; it reaches `astro::ValidateBirthEntry` as day index 30 with month index 1.
    for (int day = 1; day <= 31; ++day)
        cmbDate->addItem(QString::number(day));
    cmbMonth->clear();
    for (QStringView month : astro::MonthNames)
        cmbMonth->addItem(month.toString());
    cmbYear->clear();
    for (int year = astro::FirstYear; year <= astro::LastYear; ++year)
        cmbYear->addItem(QString::number(year));
    // Index 0 selects day 1, the first month name and `FirstYear`.
    for (QComboBox* list : {cmbDate, cmbMonth, cmbYear})
        list->setCurrentIndex(0);
}

void BirthInputForm::Form_Unload() {
    // When there is no MDI frame, unloading does nothing more.
    if (frmMDI* mdi = frmMDI::Instance()) mdi->ShowStartPanelUnlessOthersOpen(this);
}

// --- Name box ---------------------------------------------------------------------------------

bool BirthInputForm::eventFilter(QObject* watched, QEvent* event) {
    // Only the name box is filtered; events for any other watched object go to the base class
    // unchanged.
    if (watched != txtName) return ChildForm::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        return txtName_KeyPress(static_cast<QKeyEvent*>(event));
    case QEvent::ContextMenu: {
        // The `unique_ptr` deletes the menu once `exec` returns, whatever was chosen.
        std::unique_ptr<QMenu> menu(txtName->createStandardContextMenu());
        QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
        // The menu's own Paste would bypass the check; it is answered here instead.
        if (paste) QObject::disconnect(paste, &QAction::triggered, nullptr, nullptr);
        QAction* chosen = menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        if (chosen && chosen == paste) PasteIntoName(false);
        return true;
    }
    case QEvent::MouseButtonRelease:
        // Middle-click paste applies only where the system has a selection clipboard; elsewhere
        // the release falls through to the box.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection()) {
            PasteIntoName(true);
            return true;
        }
        break;
    case QEvent::Drop:
        return txtName_Drop(static_cast<QDropEvent*>(event));
    default:
        break;
    }
    return ChildForm::eventFilter(watched, event);
}

bool BirthInputForm::txtName_KeyPress(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        PasteIntoName(false);
        return true;
    }
    // Shortcuts (select all, copy, cut, undo) and keys that type nothing (arrows, Home, Delete,
    // Tab, Escape) are not typing; the box handles them itself.
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
    const QString typed = event->text();
    if (typed.isEmpty()) return false;
    const QChar first = typed.front();
    // A character below 32, or 127, is a control code. Only Backspace (8) and Enter (13) go on to
    // the filter; any other control key returns false and is left to the box.
    const bool control = first.unicode() < 32 || first.unicode() == 127;
    if (control && first != QChar(8) && first != QChar(13)) return false;

    QString taken;
    // Each character is mapped by `FilterNameKey`. If any one is refused, the whole key press is
    // dropped and the message is shown.
    for (QChar key : typed) {
        const std::optional<QChar> accepted = astro::FilterNameKey(key);
        if (!accepted) {
            RefuseNameText();
            return true;
        }
        taken += *accepted;
    }
    // Backspace and Enter keep their usual meaning in the box.
    if (first == QChar(8) || first == QChar(13)) return false;
    // `QLineEdit::insert` replaces any selection, then validates and trims the result to the
    // maximum length.
    txtName->insert(taken);
    return true;
}

void BirthInputForm::PasteIntoName(bool fromSelection) {
    // A read-only box ignores pastes silently, with no message.
    if (txtName->isReadOnly()) return;
    const QString text =
        QGuiApplication::clipboard()->text(fromSelection ? QClipboard::Selection : QClipboard::Clipboard);
    // The whole clipboard text is judged at once, so one bad character refuses all of it.
    if (!astro::IsAcceptableNameText(text)) {
        RefuseNameText();
        return;
    }
    // What typing would have made of the same letters.
    txtName->insert(text.toUpper());
}

bool BirthInputForm::txtName_Drop(QDropEvent* event) {
    // Moving text within the box only rearranges what it already holds.
    if (event->source() == txtName) return false;
    const QString text = event->mimeData() ? event->mimeData()->text() : QString();
    // The drop is answered here; the box only has to forget the drop cursor it drew.
    QDragLeaveEvent leave;
    // `sendEvent` delivers the leave synchronously, so the drop cursor is gone before any message
    // box can appear.
    QCoreApplication::sendEvent(txtName, &leave);
    if (!astro::IsAcceptableNameText(text)) {
        event->ignore();
        // Not while the drag is still being wound up.
        QTimer::singleShot(0, this, [self = QPointer<BirthInputForm>(this)] {
            if (self) self->RefuseNameText();
        });
        return true;
    }
    // Moves the cursor to the drop point, so the insert below lands where the text was dropped.
    txtName->setCursorPosition(txtName->cursorPositionAt(event->position().toPoint()));
    txtName->insert(text.toUpper());
    event->acceptProposedAction();
    txtName->setFocus(Qt::MouseFocusReason);
    return true;
}

void BirthInputForm::RefuseNameText() {
    Desktop::Current().Message(this, astro::OnlyLettersMessage, Desktop::Icon::Information);
}

// --- Commands ---------------------------------------------------------------------------------

bool BirthInputForm::ValidateBirthEntry() {
    // Day and month are passed as zero-based indices, the year as the number in its text. If the
    // year list is empty, `currentText` is empty and the year becomes 0.
    const astro::EntryProblem problem = astro::ValidateBirthEntry(
        txtName->text(), cmbDate->currentIndex(), cmbMonth->currentIndex(), cmbYear->currentText().toInt());
    if (problem == astro::EntryProblem::None) return true;
    // An empty name gets a message without an icon and moves focus to the name box; every other
    // problem gets the information icon and leaves focus where it was.
    const Desktop::Icon icon =
        problem == astro::EntryProblem::EmptyName ? Desktop::Icon::None : Desktop::Icon::Information;
    Desktop::Current().Message(this, astro::EntryProblemMessage(problem), icon);
    if (problem == astro::EntryProblem::EmptyName) txtName->setFocus();
    return false;
}

void BirthInputForm::FindSunSign() {
    // Month index first, then day index, both zero-based: 14 March becomes (2, 13).
    const astro::SunSign sign = astro::SunSignFor(cmbMonth->currentIndex(), cmbDate->currentIndex());
    m_style.entry->Sign = astro::SunSignName(sign).toString();
}

void BirthInputForm::cmdRunicAstrology_Click() {
    if (!ValidateBirthEntry()) return;
    astro::BirthEntry& entry = *m_style.entry;
    // Validation above ran on the untrimmed text; only the stored name is trimmed.
    entry.UserName = txtName->text().trimmed();
    entry.BirthYear = qint16(cmbYear->currentText().trimmed().toInt());
    entry.BirthMonth = cmbMonth->currentText().trimmed();
    entry.BirthDay = qint16(cmbDate->currentText().trimmed().toInt());
    // The name is also copied into shared program state.
    modShared::UserName = entry.UserName;
    FindSunSign();
    ShowResultWindow();
}

void BirthInputForm::ShowSignReading(astro::SunSign sign) {
    astro::BirthEntry& entry = *m_style.entry;
    // The entry is reset to its defaults, so the name and date are cleared and only the sign is
    // set; the form's fields and validation are bypassed entirely.
    entry = astro::BirthEntry{};
    entry.Sign = astro::SunSignName(sign).toString();
    ShowResultWindow();
}

void BirthInputForm::ShowResultWindow() {
    // If no result window is made, this form stays visible and nothing else happens.
    ChildForm* result = CreateResultWindow(m_style.entry->Sign);
    if (!result) return;
    frmMDI* mdi = frmMDI::Instance();
    // The sub-window is hidden, not closed, so the entry survives for `ShowAgain`.
    if (QMdiSubWindow* sub = SubWindow()) sub->hide();
    if (mdi)
        mdi->ShowChild(result);
    else
        result->show();
}

void BirthInputForm::ShowAgain() {
    QMdiSubWindow* sub = SubWindow();
    // Without a sub-window the form is a top-level window and is simply shown.
    if (!sub) {
        show();
        return;
    }
    sub->show();
    if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
    // Back from a reading lands where the reading was asked for, never on Exit, where a stray
    // Space would throw the entry away.
    cmdRunicAstrology->setFocus(Qt::OtherFocusReason);
}

bool BirthInputForm::ShowKept(const journal::JournalEntry& entry) {
    // All three lookups run before anything is set, so an entry whose day, month or year is
    // missing from the lists leaves the form untouched and returns false. `findText` matches the
    // text exactly.
    const int day = cmbDate->findText(QString::number(entry.birthDay));
    const int month = cmbMonth->findText(entry.birthMonth);
    const int year = cmbYear->findText(QString::number(entry.birthYear));
    if (day < 0 || month < 0 || year < 0) return false;
    txtName->setText(entry.name);
    cmbDate->setCurrentIndex(day);
    cmbMonth->setCurrentIndex(month);
    cmbYear->setCurrentIndex(year);
    // Takes the same path as a click on Generate, including validation and its messages.
    cmdRunicAstrology_Click();
    return true;
}

void OpenSavedEntry(const std::function<BirthInputForm*()>& makeForm, ProgramKind kind, SavedEntryFile::Kind fileKind,
                    const QString& path) {
    frmMDI* mdi = frmMDI::Instance();
    if (!mdi) return;
    // The entry is read before any form is made, so a file that cannot be read creates no window.
    const std::optional<SavedEntryFile::Entry> entry = ReportCommands::ReadEntry(mdi, fileKind, path);
    if (!entry) return;
    BirthInputForm* form = makeForm();
    mdi->MakeRoomForProgram();
    mdi->ShowChild(form);
    mdi->PlaceFirstWindow(form, kind);
    // The entry is put into the form after it is shown and placed, and then it runs as if Generate
    // had been clicked.
    ReportCommands::PutEntry(form, *entry);
    form->cmdRunicAstrology_Click();
}

bool ShowKeptSignReading(BirthInputForm* form, ProgramKind kind, const journal::JournalEntry& entry,
                         const std::function<void()>& makeRoom) {
    frmMDI* mdi = frmMDI::Instance();
    if (!mdi) {
        // The function takes ownership of `form`: with no MDI frame it deletes the form and
        // reports failure.
        delete form;
        return false;
    }
    makeRoom();
    mdi->ShowChild(form);
    mdi->PlaceFirstWindow(form, kind);
    // When `ShowKept` returns false, the form stays shown and placed, with its fields unchanged.
    return form->ShowKept(entry);
}

void BirthInputForm::cmdExit_Click() {
    CloseForm();
}

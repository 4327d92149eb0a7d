#include "reading/frmRunesReadingEntry.h"

#include "reading/ReadingState.h"
#include "reading/ReadingWindows.h"
#include "shell/ClickableLabel.h"
#include "shell/Controls.h"
#include "shell/Look.h"
#include "shell/SharedState.h"
#include "shell/frmMDI.h"
#include "shell/modHelp.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>

#include <limits>
#include <optional>

using controls::IndexedName;
using controls::Make;
using controls::SetTwipsGeometry;
using look::Font;
using modRunesReading::RuneSet;
using modRunesReading::SpreadKind;

namespace {

constexpr int FirstYear = 1900;
constexpr int LastYear = 2020;
constexpr int InitialYearItem = 80; // 1980

constexpr int ChooseLaterOption = 5;
constexpr std::array<const char*, 6> RuneOptions = {"Gold", "Ice", "Jade", "Spirit", "Stone", "Select Later"};
constexpr std::array<const char*, 6> SpreadOptions = {"Cross", "Diamond", "Fork", "Norn", "Single", "Select Later"};
// Lefts of the options inside their frame; "Select Later" gets the wider last place.
constexpr std::array<int, 6> OptionLefts = {240, 1380, 2520, 3660, 4800, 5940};
constexpr std::array<int, 6> OptionWidths = {1080, 1080, 1080, 1080, 1080, 1425};

constexpr int FrameLeft = 300;
constexpr int FrameWidth = 7485;

QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption, int top, int height) {
    auto* frame = Make<QGroupBox>(parent, QLatin1String(name), caption);
    frame->setFont(Font(8.25, true));
    SetTwipsGeometry(frame, FrameLeft, top, FrameWidth, height);
    return frame;
}

// Keys that only move the focus or modify another key: they leave the name box's placeholder
// alone, so tabbing through the window does not wipe it.
bool IsNavigationOrModifierKey(int key) {
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

// When `text` is `placeholder` with something inserted into it, the insertion ending at `cursor`,
// returns what was inserted; otherwise nothing. That is what a paste, a drop or an input method
// leaves in a box that still held its placeholder without it being selected.
std::optional<QString> InsertedIntoPlaceholder(const QString& placeholder, const QString& text, qsizetype cursor) {
    const qsizetype added = text.size() - placeholder.size();
    const qsizetype start = cursor - added;
    if (added <= 0 || start < 0 || cursor > text.size()) return std::nullopt;
    const QString around = text.left(start) + text.mid(cursor);
    if (around != placeholder) return std::nullopt;
    return text.mid(start, added);
}

} // namespace

frmRunesReadingEntry::frmRunesReadingEntry(QWidget* parent)
    : ChildForm(QStringLiteral("frmRunesReadingEntry"), parent) {
    setWindowTitle(QStringLiteral("Tavren Runes Reading Software"));
    // Next and Exit are the ways out: a bare close would leave the reading's panels with no window.
    SetClosableByUser(false);
    setFont(Font(8.25));
    SetClientSizeTwips(7995, 6810);
    BuildNameAndDate();
    BuildQuestion();
    BuildChoices();
    BuildButtons();
    BuildForumLink();
    SetKeyboardOrder();

    // The placeholders react to the first focus, key and click in their boxes.
    txtName->installEventFilter(this);
    txtQuestion->installEventFilter(this);
    txtQuestion->viewport()->installEventFilter(this);

    // Any other edit of an untouched box (a paste with the middle button or from the context menu,
    // a drop, an input method) replaces the placeholder as well.
    connect(txtName, &QLineEdit::textEdited, this, &frmRunesReadingEntry::txtName_Change);
    connect(txtQuestion, &QPlainTextEdit::textChanged, this, &frmRunesReadingEntry::txtQuestion_Change);

    SetNameText(NamePlaceholder);
    SetQuestionText(QuestionPlaceholder);
}

// Name and birth date.
void frmRunesReadingEntry::BuildNameAndDate() {
    const QFont text = Font(8.25);
    fraNameDate = MakeFrame(this, "fraNameDate", QStringLiteral("Name && Date Of Birth Of Person"), 990, 1260);
    lblName = Make<QLabel>(fraNameDate, QStringLiteral("lblName"), QStringLiteral("Name"));
    lblName->setFont(text);
    SetTwipsGeometry(lblName, 240, 330, 1500, 285);
    txtName = Make<QLineEdit>(fraNameDate, QStringLiteral("txtName"));
    txtName->setFont(text);
    SetTwipsGeometry(txtName, 1830, 300, 4500, 345);
    txtName->setAccessibleName(QStringLiteral("Name"));
    // The box itself would cut a paste at its length limit wherever that falls, half an emoji
    // included; the limit is applied by the validator instead, which cuts between characters.
    txtName->setMaxLength(std::numeric_limits<int>::max());
    controls::LimitToWholeCharacters(txtName, NameMaxLength);
    lblName->setBuddy(txtName);

    lblBirthDate = Make<QLabel>(fraNameDate, QStringLiteral("lblBirthDate"), QStringLiteral("Date Of Birth"));
    lblBirthDate->setFont(text);
    SetTwipsGeometry(lblBirthDate, 240, 780, 1500, 285);
    cboDate = Make<QComboBox>(fraNameDate, QStringLiteral("cboDate"));
    cboMonth = Make<QComboBox>(fraNameDate, QStringLiteral("cboMonth"));
    cboYear = Make<QComboBox>(fraNameDate, QStringLiteral("cboYear"));
    SetTwipsGeometry(cboDate, 1830, 750, 1080, 345);
    SetTwipsGeometry(cboMonth, 3030, 750, 1980, 345);
    SetTwipsGeometry(cboYear, 5130, 750, 1200, 345);
    // A list that cannot be typed into is read out by its value alone ("1", "January"): each
    // one gets a caption of its own, which the window does not show.
    const std::array<QComboBox*, 3> lists{cboDate, cboMonth, cboYear};
    const std::array<QString, 3> listNames{QStringLiteral("Day of birth"), QStringLiteral("Month of birth"),
                                           QStringLiteral("Year of birth")};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        QComboBox* list = lists[i];
        list->setFont(text);
        list->setEditable(false);
        list->setMaxVisibleItems(12);
        list->setAccessibleName(listNames[i]);
        auto* caption = Make<QLabel>(fraNameDate, IndexedName("lblBirthPart", int(i)), listNames[i]);
        caption->setBuddy(list);
        caption->hide();
        lblBirthPart[i] = caption;
    }
}

// Question.
void frmRunesReadingEntry::BuildQuestion() {
    const QFont text = Font(8.25);
    fraQuestion = MakeFrame(this, "fraQuestion", QStringLiteral("Question that needs to be answered"), 2370, 1710);
    txtQuestion = Make<QPlainTextEdit>(fraQuestion, QStringLiteral("txtQuestion"));
    txtQuestion->setFont(text);
    SetTwipsGeometry(txtQuestion, 240, 300, 7005, 1290);
    txtQuestion->setTabChangesFocus(true);
    txtQuestion->setAccessibleName(QStringLiteral("Question"));
}

// Rune set and spread, each with "Select Later" to choose in a window of its own.
void frmRunesReadingEntry::BuildChoices() {
    const QFont text = Font(8.25);
    fraRune = MakeFrame(this, "fraRune", QStringLiteral("Type Of Rune"), 4200, 840);
    fraSpread = MakeFrame(this, "fraSpread", QStringLiteral("Type Of  Spread"), 5160, 840);
    for (int i = 0; i < 6; ++i) {
        auto* rune = Make<QRadioButton>(fraRune, IndexedName("optRune", i), QLatin1String(RuneOptions[size_t(i)]));
        auto* spread =
            Make<QRadioButton>(fraSpread, IndexedName("optSpread", i), QLatin1String(SpreadOptions[size_t(i)]));
        for (QRadioButton* option : {rune, spread}) {
            option->setFont(text);
            SetTwipsGeometry(option, OptionLefts[size_t(i)], 360, OptionWidths[size_t(i)], 315);
            controls::FitCaption(option, option->text(), 24);
        }
        connect(rune, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optRune_Click(i);
        });
        connect(spread, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optSpread_Click(i);
        });
        optRune[size_t(i)] = rune;
        optSpread[size_t(i)] = spread;
    }
}

// Buttons.
void frmRunesReadingEntry::BuildButtons() {
    const QFont text = Font(8.25);
    Command2 = Make<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("Exit"));
    Command1 = Make<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("Reset"));
    cmdNext = Make<QPushButton>(this, QStringLiteral("cmdNext"), QStringLiteral("&Next"));
    SetTwipsGeometry(Command2, 3870, 6150, 1245, 405);
    SetTwipsGeometry(Command1, 5205, 6150, 1245, 405);
    SetTwipsGeometry(cmdNext, 6540, 6150, 1245, 405);
    for (QPushButton* button : {Command2, Command1, cmdNext})
        button->setFont(text);
    connect(Command2, &QPushButton::clicked, this, &frmRunesReadingEntry::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &frmRunesReadingEntry::Command1_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmRunesReadingEntry::cmdNext_Click);
}

// The forum link at the top comes last for the keyboard, so it is made last.
void frmRunesReadingEntry::BuildForumLink() {
    Label1 = controls::MakeLabel<ClickableLabel>(
        this, QStringLiteral("Label1"),
        QStringLiteral("Questions about runes? Meet other readers and ask away in our web forum at ") +
            QLatin1String(modHelp::HomePageShownAddress),
        Font(8.25, true, true), 0x00800000);
    // The forum link's navy is the suite's own choice: on a dark desktop it turns a light blue.
    controls::SetAccentColour(Label1, 0x00800000);
    SetTwipsGeometry(Label1, FrameLeft, 120, FrameWidth, 735);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    modHelp::MakeHomePageLink(Label1);
}

// Keyboard order: the entries from top to bottom, then the buttons, then the forum link.
void frmRunesReadingEntry::SetKeyboardOrder() {
    QList<QWidget*> order{txtName, cboDate, cboMonth, cboYear, txtQuestion};
    for (QRadioButton* option : optRune)
        order << option;
    for (QRadioButton* option : optSpread)
        order << option;
    order << Command2 << Command1 << cmdNext << Label1;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void frmRunesReadingEntry::Form_Load() {
    MoveTwips(0, 0);
    modHelp::RunUpdateReminder();
    FillLists();
    SelectInitialItems();
    SelectLater();
    if (frmMDI* mdi = frmMDI::Instance()) mdi->SetReadingStep(ReadingStep::EnterData);
    FocusNameBox();
}

void frmRunesReadingEntry::FillLists() {
    cboDate->clear();
    for (int day = 1; day <= 31; ++day)
        cboDate->addItem(QString::number(day));
    // The month names are the person's own language; they go into the reading as shown.
    cboMonth->clear();
    const QLocale locale;
    for (int month = 1; month <= 12; ++month)
        cboMonth->addItem(locale.standaloneMonthName(month, QLocale::LongFormat));
    cboYear->clear();
    for (int year = FirstYear; year <= LastYear; ++year)
        cboYear->addItem(QString::number(year));
}

void frmRunesReadingEntry::SelectInitialItems() {
    cboDate->setCurrentIndex(0);
    cboMonth->setCurrentIndex(0);
    cboYear->setCurrentIndex(InitialYearItem);
}

void frmRunesReadingEntry::SelectLater() {
    optRune[ChooseLaterOption]->setChecked(true);
    optSpread[ChooseLaterOption]->setChecked(true);
    // Set outright as well: an option that is already checked sends no change.
    modRunesReading::SelectedRuneSet = RuneSet::ChooseLater;
    modRunesReading::SelectedSpread = SpreadKind::ChooseLater;
}

QString frmRunesReadingEntry::QuestionText() const {
    QString text = txtQuestion->toPlainText();
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

void frmRunesReadingEntry::SetQuestionText(const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_settingQuestion = true;
    txtQuestion->setPlainText(plain);
    m_settingQuestion = false;
    m_questionUntouched = text == QuestionPlaceholder;
}

void frmRunesReadingEntry::SetNameText(const QString& text) {
    txtName->setText(text);
    m_nameUntouched = text == NamePlaceholder;
}

void frmRunesReadingEntry::FocusNameBox() {
    txtName->setFocus(Qt::OtherFocusReason);
    // The window may not be active yet, in which case no focus event arrives now.
    txtName_GotFocus();
}

// --- Placeholders -----------------------------------------------------------------------------

bool frmRunesReadingEntry::eventFilter(QObject* watched, QEvent* event) {
    const bool inName = watched == txtName;
    const bool inQuestion = watched == txtQuestion || watched == txtQuestion->viewport();
    if (!inName && !inQuestion) return ChildForm::eventFilter(watched, event);
    QObject* clickTarget = inName ? static_cast<QObject*>(txtName) : txtQuestion->viewport();

    switch (event->type()) {
    case QEvent::FocusIn:
        if (inName)
            txtName_GotFocus();
        else
            txtQuestion_GotFocus();
        // A click that brings the focus arrives after it, and would put the cursor into the
        // placeholder we just selected.
        m_focusedByClick = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason ? clickTarget : nullptr;
        break;
    case QEvent::MouseButtonPress: {
        const bool focusingClick = m_focusedByClick == watched;
        m_focusedByClick = nullptr;
        QWidget* box = inName ? static_cast<QWidget*>(txtName) : txtQuestion;
        const bool untouched = inName ? txtName->text() == NamePlaceholder : QuestionText() == QuestionPlaceholder;
        if (watched == clickTarget && (focusingClick || !box->hasFocus()) && untouched) {
            // The click only takes the focus; its release goes too, as the box would take it
            // as the end of a selection and undo ours. A middle click pastes on its release:
            // that goes on to the box, and the paste takes the placeholder's place.
            box->setFocus(Qt::MouseFocusReason);
            if (inName)
                txtName_GotFocus();
            else
                txtQuestion_GotFocus();
            if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton) m_swallowRelease = watched;
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (watched == m_swallowRelease) {
            m_swallowRelease = nullptr;
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (inName) txtName_KeyDown(static_cast<QKeyEvent*>(event));
        break;
    default:
        break;
    }
    return ChildForm::eventFilter(watched, event);
}

void frmRunesReadingEntry::txtName_GotFocus() {
    if (txtName->text() == NamePlaceholder) txtName->selectAll();
}

void frmRunesReadingEntry::txtName_KeyDown(const QKeyEvent* event) {
    // The placeholder goes before the key is handled, so the key acts on an empty box.
    if (txtName->text() == NamePlaceholder && !IsNavigationOrModifierKey(event->key())) {
        txtName->clear();
        m_nameUntouched = false;
    }
}

void frmRunesReadingEntry::txtName_Change(const QString& text) {
    if (!m_nameUntouched) return;
    m_nameUntouched = false;
    if (const auto inserted = InsertedIntoPlaceholder(NamePlaceholder, text, txtName->cursorPosition())) {
        txtName->setText(*inserted);
        txtName->setCursorPosition(int(inserted->size()));
    }
}

void frmRunesReadingEntry::txtQuestion_Change() {
    if (m_settingQuestion || !m_questionUntouched) return;
    m_questionUntouched = false;
    QTextCursor cursor = txtQuestion->textCursor();
    const QString plainPlaceholder = QString(QuestionPlaceholder).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString text = txtQuestion->toPlainText();
    const qsizetype end = cursor.position();
    const auto inserted = InsertedIntoPlaceholder(plainPlaceholder, text, end);
    if (!inserted) return;
    // Take away what is left of the placeholder on both sides, leaving the cursor after the insertion.
    QTextCursor edit(txtQuestion->document());
    edit.joinPreviousEditBlock();
    edit.setPosition(int(end));
    edit.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    edit.removeSelectedText();
    edit.setPosition(0);
    edit.setPosition(int(end - inserted->size()), QTextCursor::KeepAnchor);
    edit.removeSelectedText();
    edit.endEditBlock();
}

void frmRunesReadingEntry::txtQuestion_GotFocus() {
    if (QuestionText() == QuestionPlaceholder) txtQuestion->selectAll();
}

// --- Choices and commands ---------------------------------------------------------------------

void frmRunesReadingEntry::optRune_Click(int index) {
    modRunesReading::SelectedRuneSet = RuneSet(index);
}

void frmRunesReadingEntry::optSpread_Click(int index) {
    modRunesReading::SelectedSpread = SpreadKind(index);
}

void frmRunesReadingEntry::cmdNext_Click() {
    modRunesReading::ReadingBirthDate =
        cboDate->currentText() + u' ' + cboMonth->currentText() + u' ' + cboYear->currentText();
    const QString name = txtName->text();
    modShared::UserName = name == NamePlaceholder ? QString() : name;
    const QString question = QuestionText();
    modRunesReading::ReadingQuestion = question == QuestionPlaceholder ? QString() : question;
    modRunesReading::OpenNextAfterEntry();
    CloseForm();
}

void frmRunesReadingEntry::Command1_Click() {
    SelectLater();
    SelectInitialItems();
    SetNameText(NamePlaceholder);
    SetQuestionText(QuestionPlaceholder);
    FocusNameBox();
}

void frmRunesReadingEntry::Command2_Click() {
    if (frmMDI* mdi = frmMDI::Instance()) mdi->ReturnToStartPanel();
}

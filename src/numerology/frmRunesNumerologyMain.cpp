#include "numerology/frmRunesNumerologyMain.h"

#include "assets/Pictures.h"
#include "journal/ReadingCommands.h"
#include "journal/ReadingJournal.h"
#include "numerology/KeptNumerology.h"
#include "numerology/modRunesNumerology.h"
#include "shell/ClickableLabel.h"
#include "shell/Controls.h"
#include "shell/Desktop.h"
#include "shell/Look.h"
#include "shell/frmMDI.h"
#include "shell/modHelp.h"

#include <QAction>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>

#include <algorithm>

using namespace controls;
using look::Font;

namespace {

constexpr quint32 WindowBack = 0x00C00000; // deep blue
constexpr quint32 InputText = 0x00FFC0C0;  // pale blue on the deep blue
// The pages and their frames are designed in the scheme's window colour, but everything written
// on them has a fixed dark colour (dark red, navy, blue, black captions): they take the light
// face those colours are designed on, so that a dark desktop leaves them readable.
constexpr quint32 PageBack = 0x00FFFFFF;
constexpr quint32 White = 0x00FFFFFF;
constexpr quint32 Black = 0x00000000;
constexpr quint32 NumberColour = 0x00000080;       // dark red
constexpr quint32 SignificanceColour = 0x000000C0; // red
constexpr quint32 RuneNameColour = 0x00800000;     // navy
constexpr quint32 KeywordsColour = 0x00C00000;     // deep blue
constexpr quint32 MeaningColour = 0x00FF0000;      // blue

// What the rune tab says until a name has been computed.
const QString PlaceholderMeaning =
    QStringLiteral("Enter your name and ask for your reading: this page will then name the rune stone that belongs "
                   "to your destiny number, tell you what it stands for and how its power can work in your life.");

QLabel* FrameText(QWidget* parent, const QString& name, const QString& text, const QFont& font, quint32 colour) {
    auto* label = MakeLabel<QLabel>(parent, name, text, font, colour);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

QGroupBox* TitledFrame(QWidget* parent, int index, const QString& title, int left, int top, int width, int height) {
    auto* box = Make<QGroupBox>(parent, IndexedName("Frame3", index), title);
    box->setFont(Font(9, true));
    SetBackColour(box, PageBack);
    SetForeColour(box, Black);
    SetTwipsGeometry(box, left, top, width, height);
    // The caption sits on the border line, so the contents placed just below the caption stay
    // clear of the border; the style's own group box draws the border under the caption, where
    // it would run through the first line of text.
    const QColor back = look::Colour(PageBack);
    const QColor line = QGuiApplication::palette().color(QPalette::Mid);
    const int half = QFontMetrics(box->font()).height() / 2;
    box->setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid %1; border-radius: 2px; margin-top: %2px; }"
                                      "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
                                      " left: 6px; padding: 0px 3px; background-color: %3; }")
                           .arg(line.name())
                           .arg(half)
                           .arg(back.name()));
    return box;
}

// Interpretations are stored with CR LF between paragraphs; the text box shows them with an empty
// line between, since a plain text box has no paragraph spacing of its own.
QString PlainParagraphs(QStringView text) {
    QString plain = text.toString();
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n\n"));
    return plain;
}

} // namespace

frmRunesNumerologyMain::frmRunesNumerologyMain(QWidget* parent)
    : ChildForm(QStringLiteral("frmRunesNumerologyMain"), parent) {
    setWindowTitle(QStringLiteral("Tavren Runes Numerology"));
    SetBackColour(this, WindowBack);

    Label61 = MakeLabel<ClickableLabel>(this, QStringLiteral("Label61"),
                                        QStringLiteral("Questions about runes? Ask them on our discussion board: ") +
                                            QLatin1String(modHelp::HomePageShownAddress),
                                        Font(8.25, true, true), InputText);
    SetTwipsGeometry(Label61, 150, 30, 8535, 435);
    Label61->setAlignment(Qt::AlignCenter);
    FitCaption(Label61, Label61->text());
    modHelp::MakeHomePageLink(Label61);

    // The two frames share one place; ShowFrame keeps exactly one of them on screen, so the hidden
    // one's buttons and mnemonics cannot be reached by accident.
    Frame1 = Make<QWidget>(this, QStringLiteral("Frame1"));
    Frame2 = Make<QWidget>(this, QStringLiteral("Frame2"));
    for (QWidget* frame : {Frame1, Frame2}) {
        SetBackColour(frame, WindowBack);
        frame->setFont(Font(9, true));
    }
    SetTwipsGeometry(Frame1, 7, 480, 8850, 4350);
    SetTwipsGeometry(Frame2, 7, 480, 8850, 4400);

    BuildInputFrame();

    TS = Make<QTabBar>(Frame2, QStringLiteral("TS"));
    TS->addTab(QStringLiteral("Numerology"));
    TS->addTab(QStringLiteral("Runes"));
    TS->setDrawBase(true);
    TS->setExpanding(false);
    // The strip is a control of its own, in the scheme's colours rather than the frame's blue.
    UseDesktopColours(TS);
    TS->setAutoFillBackground(true);
    connect(TS, &QTabBar::currentChanged, this, [this] { TS_Click(); });

    picNumerology = Make<QWidget>(Frame2, QStringLiteral("picNumerology"));
    SetBackColour(picNumerology, PageBack);
    picNumerology->setAccessibleName(QStringLiteral("Destiny number and its interpretation"));
    SetTwipsGeometry(picNumerology, 0, 400, 8820, 3975);
    picRunes = Make<QWidget>(Frame2, QStringLiteral("picRunes"));
    SetBackColour(picRunes, White);
    picRunes->setAccessibleName(QStringLiteral("Rune stone of the destiny number"));
    SetTwipsGeometry(picRunes, 0, 400, 8820, 3975);
    BuildNumerologyPage();
    BuildRunesPage();
    LayOutTabs();
    TS->raise();

    BuildMenus();

    // Keyboard order: the name first, so it has the focus when the window opens.
    setTabOrder(txtName, cmdNumerologyRunes);
    setTabOrder(cmdNumerologyRunes, TS);
    setTabOrder(TS, txtNumerologyInterpretation);
    setTabOrder(txtNumerologyInterpretation, cmdBack[1]);
    setTabOrder(cmdBack[1], m_meaningScroller);
    setTabOrder(m_meaningScroller, cmdBack[0]);
    setTabOrder(cmdBack[0], Label61);

    ShowFrame(Frame1);
    ShowPage(picNumerology);
    SetClientSizeTwips(8835, 5745);
}

void frmRunesNumerologyMain::BuildInputFrame() {
    const QFont font = Font(9, true);
    lblLabel[7] = FrameText(Frame1, IndexedName("lblLabel", 7),
                            QStringLiteral("Welcome to Tavren Runes Numerology! Numerology can change your lives and "
                                           "the vibrations of the numbers can have a great effect on your lives! Learn "
                                           "the effect of the corresponding Rune Stones in your life."),
                            font, InputText);
    lblLabel[7]->setWordWrap(true);
    SetTwipsGeometry(lblLabel[7], 345, 360, 8175, 690);

    lblLabel[8] =
        FrameText(Frame1, IndexedName("lblLabel", 8),
                  QStringLiteral("Just enter you name to see your Runes Numerology result!"), font, InputText);
    SetTwipsGeometry(lblLabel[8], 330, 1200, 8205, look::Twips(lblLabel[8]->sizeHint().height()));

    lblLabel[0] = FrameText(Frame1, IndexedName("lblLabel", 0), QStringLiteral("Name"), font, InputText);
    controls::MoveTwips(lblLabel[0], 2056, 2595);
    lblLabel[0]->adjustSize();

    txtName = Make<QLineEdit>(Frame1, QStringLiteral("txtName"));
    SetTwipsGeometry(txtName, 2778, 2520, 4000, 350);
    txtName->setFont(Font(9, false));
    // The letter sum is kept in a signed 16-bit value. No letter is worth more than 9, so a name of
    // at most 32767 / 9 = 3640 characters can never overflow it; 200 characters are far more than
    // any real name needs and stay far below that bound. The limit also holds for pasted text.
    LimitToWholeCharacters(txtName, NameMaxLength);
    txtName->setAccessibleName(QStringLiteral("Name"));
    lblLabel[0]->setBuddy(txtName);
    connect(txtName, &QLineEdit::returnPressed, this, &frmRunesNumerologyMain::cmdNumerologyRunes_Click);

    cmdNumerologyRunes = Make<QPushButton>(Frame1, QStringLiteral("cmdNumerologyRunes"),
                                           QStringLiteral("&Get My Runes Numerology Reading"));
    SetTwipsGeometry(cmdNumerologyRunes, 2778, 3480, 4000, 350);
    cmdNumerologyRunes->setFont(Font(8.25, true));
    FitCaption(cmdNumerologyRunes, cmdNumerologyRunes->text(), 16);
    cmdNumerologyRunes->setAutoDefault(false);
    connect(cmdNumerologyRunes, &QPushButton::clicked, this, &frmRunesNumerologyMain::cmdNumerologyRunes_Click);
}

void frmRunesNumerologyMain::BuildNumerologyPage() {
    lblLabel[1] = MakeLabel<QLabel>(picNumerology, IndexedName("lblLabel", 1), QStringLiteral("22"), Font(14.25, true),
                                    NumberColour);
    lblLabel[1]->setAccessibleDescription(QStringLiteral("Destiny number"));
    controls::MoveTwips(lblLabel[1], 180, 120);
    lblLabel[1]->adjustSize();

    Frame3[2] = TitledFrame(picNumerology, 2, QStringLiteral("Significance"), 840, 120, 7935, 1095);
    lblLabel[2] =
        MakeLabel<QLabel>(Frame3[2], IndexedName("lblLabel", 2), modRunesNumerology::DestinySignificance.toString(),
                          Font(8.25, false), SignificanceColour);
    lblLabel[2]->setWordWrap(true);
    lblLabel[2]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTwipsGeometry(lblLabel[2], 120, 240, 7500, 795);

    Frame3[3] = TitledFrame(picNumerology, 3, QStringLiteral("Interpretation"), 120, 1320, 8655, 2055);
    txtNumerologyInterpretation = Make<QPlainTextEdit>(Frame3[3], QStringLiteral("txtNumerologyInterpretation"));
    SetTwipsGeometry(txtNumerologyInterpretation, 120, 360, 8415, 1575);
    txtNumerologyInterpretation->setFont(Font(8.25, false));
    txtNumerologyInterpretation->setReadOnly(true);
    txtNumerologyInterpretation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtNumerologyInterpretation->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Read-only, but a keyboard user can still move through it and scroll; Tab leaves it.
    txtNumerologyInterpretation->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtNumerologyInterpretation->setTabChangesFocus(true);
    txtNumerologyInterpretation->setAccessibleName(QStringLiteral("Interpretation"));

    cmdBack[1] = Make<QPushButton>(picNumerology, IndexedName("cmdBack", 1), QStringLiteral("&Back"));
    SetTwipsGeometry(cmdBack[1], 7750, 3500, 1000, 400);
}

void frmRunesNumerologyMain::BuildRunesPage() {
    picRunesImage = Make<QLabel>(picRunes, QStringLiteral("picRunesImage"));
    controls::MoveTwips(picRunesImage, 120, 240);
    SetRunePicture([](double zoom) { return assets::NumerologyPlaceholder(zoom); },
                   QStringLiteral("Rune stone with a question mark"));

    lblLabel[4] = MakeLabel<QLabel>(picRunes, IndexedName("lblLabel", 4), QStringLiteral("Runes Name"), Font(9, true),
                                    RuneNameColour);
    controls::MoveTwips(lblLabel[4], 2040, 120);
    lblLabel[4]->adjustSize();

    Frame3[0] = TitledFrame(picRunes, 0, QStringLiteral("Keywords"), 2040, 457, 6735, 615);
    lblLabel[5] = MakeLabel<QLabel>(Frame3[0], IndexedName("lblLabel", 5), QStringLiteral("Runes Keywords"),
                                    Font(8.25, true), KeywordsColour);
    controls::MoveTwips(lblLabel[5], 360, 240);
    lblLabel[5]->adjustSize();

    Frame3[1] = TitledFrame(picRunes, 1, QStringLiteral("Interpretation"), 2040, 1200, 6735, 2175);
    // The longest meanings run to about 430 characters. The box keeps its designed size; should a
    // meaning ever need more room than it has, the box scrolls instead of cutting the text off.
    m_meaningScroller = Make<QScrollArea>(Frame3[1], QStringLiteral("lblMeaningScroller"));
    SetTwipsGeometry(m_meaningScroller, 120, 360, 6645, 1635);
    m_meaningScroller->setFrameShape(QFrame::NoFrame);
    m_meaningScroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_meaningScroller->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_meaningScroller->setWidgetResizable(true);
    // It takes the keyboard only while it has something to scroll.
    m_meaningScroller->setFocusPolicy(Qt::NoFocus);
    connect(m_meaningScroller->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this](int, int max) { m_meaningScroller->setFocusPolicy(max > 0 ? Qt::StrongFocus : Qt::NoFocus); });
    m_meaningScroller->setAccessibleName(QStringLiteral("Rune meaning"));
    lblLabel[6] =
        MakeLabel<QLabel>(nullptr, IndexedName("lblLabel", 6), PlaceholderMeaning, Font(8.25, false), MeaningColour);
    lblLabel[6]->setWordWrap(true);
    lblLabel[6]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A few pixels of air on the right: the box reaches over the frame's border.
    lblLabel[6]->setContentsMargins(0, 0, 4, 0);
    m_meaningScroller->setWidget(lblLabel[6]);
    SetBackColour(m_meaningScroller->viewport(), PageBack);
    SetBackColour(lblLabel[6], PageBack);
    SetForeColour(lblLabel[6], MeaningColour);

    cmdBack[0] = Make<QPushButton>(picRunes, IndexedName("cmdBack", 0), QStringLiteral("&Back"));
    SetTwipsGeometry(cmdBack[0], 7750, 3500, 1000, 400);

    for (int i = 0; i < 2; ++i) {
        cmdBack[size_t(i)]->setFont(Font(8.25, true));
        cmdBack[size_t(i)]->setAutoDefault(false);
        connect(cmdBack[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdBack_Click(i); });
    }
}

void frmRunesNumerologyMain::BuildMenus() {
    nuFile = new QMenu(QStringLiteral("&File"), this);
    nuFile->setObjectName(QStringLiteral("nuFile"));
    QAction* exit = nuFile->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, &frmRunesNumerologyMain::mnuExit_Click);
    journal::AddPrintCommands(
        nuFile, this, [this] { return m_shown; }, exit);
    mnuHelp = modHelp::BuildHelpMenu(this, modHelp::HelpMenuStyle::ResultWindow);
    AddMenu(nuFile);
    AddMenu(mnuHelp);
}

void frmRunesNumerologyMain::Form_Load() {
    ShowFrame(Frame1);
    PlaceCentredAtTop();
    txtName->setFocus();
}

void frmRunesNumerologyMain::Form_Zoom() {
    LayOutTabs();
}

void frmRunesNumerologyMain::LayOutTabs() {
    // The strip is as tall as the style draws its tabs in the window's font (which no zoom scales
    // in step: the tabs' padding stays), and the pages begin below it, never above where they
    // are designed. The result frame grows by what the pages move down; the window has room.
    const double zoom = Zoom();
    const int top = look::Px(100, zoom);
    TS->setGeometry(0, top, look::Px(8820, zoom), TS->sizeHint().height());
    const int pageTop = std::max(look::Px(400, zoom), TS->geometry().bottom() + 1);
    for (QWidget* page : {picNumerology, picRunes})
        page->setGeometry(0, pageTop, look::Px(8820, zoom), look::Px(3975, zoom));
    Frame2->resize(Frame2->width(), std::max(look::Px(4400, zoom), pageTop + picNumerology->height()));
}

void frmRunesNumerologyMain::Form_Unload() {
    if (frmMDI* mdi = frmMDI::Instance()) mdi->ShowStartPanelUnlessOthersOpen(this);
}

void frmRunesNumerologyMain::Numerology_Runes_Display(int destinyNumber) {
    const modRunesNumerology::DestinyRow* row = modRunesNumerology::FindDestinyRow(destinyNumber);
    if (!row) return;
    lblLabel[1]->setText(QString::number(destinyNumber));
    lblLabel[1]->adjustSize();
    lblLabel[2]->setText(modRunesNumerology::DestinySignificance.toString());
    txtNumerologyInterpretation->setPlainText(PlainParagraphs(row->Interpretation));
    lblLabel[4]->setText(row->RuneName.toString());
    lblLabel[4]->adjustSize();
    lblLabel[5]->setText(row->RuneKeywords.toString());
    lblLabel[5]->adjustSize();
    lblLabel[6]->setText(row->RuneMeaning.toString());
    m_meaningScroller->verticalScrollBar()->setValue(0);
    const int picture = row->Picture;
    SetRunePicture(
        [picture](double zoom) { return assets::Picture(assets::PictureList::NumerologyStones, picture, zoom); },
        assets::PictureTitle(assets::PictureList::NumerologyStones, picture));
}

void frmRunesNumerologyMain::SetRunePicture(const std::function<QPixmap(double)>& picture, const QString& shows) {
    controls::ShowPicture(picRunesImage, picture);
    picRunesImage->adjustSize();
    picRunesImage->setAccessibleName(shows);
    picRunesImage->setToolTip(shows);
}

void frmRunesNumerologyMain::cmdNumerologyRunes_Click() {
    // Only a truly empty box is refused; a name of blanks goes on and simply has no row.
    if (txtName->text().isEmpty()) {
        Desktop::Current().Message(this, QStringLiteral("Please enter name"), Desktop::Icon::Error);
        txtName->setFocus();
        return;
    }
    const int sum = modRunesNumerology::NameLetterSum(txtName->text().trimmed());
    Numerology_Runes_Display(modRunesNumerology::ReduceToDestinyNumber(sum));
    m_shown.reset();
    if (modRunesNumerology::FindDestinyRow(modRunesNumerology::ReduceToDestinyNumber(sum))) {
        m_shown = modRunesNumerology::NumerologyEntry(txtName->text());
        m_shown->id = journal::Record(*m_shown);
    }
    ShowFrame(Frame2);
    TS->setCurrentIndex(0);
    ShowPage(picNumerology);
    TS->setFocus();
}

void frmRunesNumerologyMain::ShowReading(const QString& name) {
    txtName->setText(name);
    cmdNumerologyRunes_Click();
}

bool ShowKeptNumerology(const journal::JournalEntry& entry, const std::function<void()>& makeRoom) {
    frmMDI* mdi = frmMDI::Instance();
    if (!mdi) return false;
    makeRoom();
    auto* form = new frmRunesNumerologyMain;
    mdi->ShowChild(form);
    mdi->PlaceFirstWindow(form, ProgramKind::RunesNumerology);
    form->ShowReading(entry.name);
    return true;
}

void frmRunesNumerologyMain::cmdBack_Click(int) {
    m_shown.reset();
    txtName->clear();
    ShowFrame(Frame1);
    txtName->setFocus();
}

void frmRunesNumerologyMain::TS_Click() {
    ShowPage(TS->currentIndex() == 0 ? picNumerology : picRunes);
}

void frmRunesNumerologyMain::mnuExit_Click() {
    CloseForm();
}

void frmRunesNumerologyMain::ShowFrame(QWidget* front) {
    QWidget* back = front == Frame1 ? Frame2 : Frame1;
    back->hide();
    front->show();
    front->raise();
}

void frmRunesNumerologyMain::ShowPage(QWidget* front) {
    QWidget* back = front == picNumerology ? picRunes : picNumerology;
    back->hide();
    front->show();
    front->raise();
    TS->raise();
}

/*
 * Builds and fills a two-tab window that shows one runic-astrology reading. The constructor lays
 * out every control in twips through the local helpers, building the rune-stone page, the sun-sign
 * page, the Print and Back buttons and the menus, and it stores each control in its named field.
 * Fill then copies one SignProfile's text and picture indexes into those fields, so it can only
 * run after construction. Back closes this window and shows again the input form held in a guarded
 * pointer. Print only emits a signal for whatever is connected to act on.
 */
#include "astrology/frmRunicAstrologyDisplay.h"

#include "assets/Pictures.h"
#include "astrology/BirthInputForm.h"
#include "astrology/SignProfile.h"
#include "shell/ClickableLabel.h"
#include "shell/Controls.h"
#include "shell/Look.h"
#include "shell/frmMDI.h"
#include "shell/modHelp.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

using namespace controls;
using look::Font;
using modRunicAstrology::SignProfile;

namespace {

// Colours are packed with red in the low byte and blue in the high byte, as the RGB notes show:
// 0x00678F37 reads as red 0x37=55, green 0x8F=143, blue 0x67=103, and Yellow 0x0000FFFF is full
// red and green.
constexpr quint32 Green = 0x00678F37;    // RGB 55,143,103
constexpr quint32 DarkGrey = 0x00404040; // RGB 64,64,64
constexpr quint32 White = 0x00FFFFFF;
constexpr quint32 Yellow = 0x0000FFFF;
constexpr quint32 Pink = 0x00FF80FF; // RGB 255,128,255

// Columns inside a panel, in twips: captions at the left, values to their right.
constexpr int CaptionLeft = 120;
// Captions span 120 to 3000 twips, so the value column at 3120 leaves a 120-twip gap after them.
constexpr int CaptionWidth = 2880;
constexpr int ValueLeft = 3120;
constexpr int RowHeight = 270;
constexpr int MainRowHeight = 300;
constexpr int TwoLineHeight = 480;

constexpr int PanelWidth = 10260;
constexpr int StoneWidth = 1695; // 113 pixels
constexpr int SignWidth = 3000;  // 200 pixels
// The picture sits 120 twips in from the panel's right edge, 10260-1695-120 = 8445. Values stop
// 120 twips short of it, giving 8445-120-3120 = 5205 twips.
constexpr int StoneLeft = PanelWidth - StoneWidth - 120;
constexpr int StoneValueWidth = StoneLeft - 120 - ValueLeft;
// The prose box of a panel runs across it under its caption, from the caption column to the picture.
constexpr int ProseWidth = StoneLeft - 120 - CaptionLeft;
// A prose box is as tall as its panel minus this margin and its own top: 3165-90-1755-270 = 1050
// twips on the first panel.
constexpr int PanelBottomMargin = 90;

QWidget* Panel(QWidget* page, const char* name, int left, int top, int width, int height) {
    auto* panel = Make<QWidget>(page, QLatin1String(name));
    SetBackColour(panel, DarkGrey);
    SetTwipsGeometry(panel, left, top, width, height);
    return panel;
}

// The index only makes the object name unique. Captions wrap and hang from the top, so a long
// caption grows down inside the height it is given.
QLabel* Caption(QWidget* panel, int index, const QString& text, int top, int height = RowHeight) {
    auto* label = MakeLabel<QLabel>(panel, IndexedName("lblCaption", index), text, Font(8.25, true, true), White);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTwipsGeometry(label, CaptionLeft, top, CaptionWidth, height);
    return label;
}

// With main set, the headline row gets the larger 9.75 font in pink; other values use 8.25 in
// yellow. Values are selectable with the mouse so they can be copied.
QLabel* Value(QWidget* panel, const char* name, int top, int width, int height, bool main = false) {
    auto* label =
        MakeLabel<QLabel>(panel, QLatin1String(name), QString(), Font(main ? 9.75 : 8.25, true), main ? Pink : Yellow);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    SetTwipsGeometry(label, ValueLeft, top, width, height);
    return label;
}

// The name in shows becomes the accessible name, so assistive tools can say what the box holds. A
// permanent vertical bar and no horizontal bar make long lines wrap, and the text width stays the
// same whether or not it scrolls.
QPlainTextEdit* Prose(QWidget* panel, const char* name, const QString& shows, int left, int top, int width,
                      int height) {
    auto* box = Make<QPlainTextEdit>(panel, QLatin1String(name));
    box->setFont(Font(8.25));
    box->setReadOnly(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Read-only, but a keyboard user can still move through it and scroll; Tab leaves it.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setTabChangesFocus(true);
    box->setAccessibleName(shows);
    SetTwipsGeometry(box, left, top, width, height);
    return box;
}

// Only the position is set here; SetPicture's adjustSize gives the label its size once a picture
// is in it.
QLabel* PictureBox(QWidget* panel, const char* name, int left, int top) {
    auto* picture = Make<QLabel>(panel, QLatin1String(name));
    MoveTwips(picture, left, top);
    return picture;
}

// ShowPicture is handed a callback that fetches the picture for a zoom factor, not one fixed
// picture. The picture's title serves as both the accessible name and the tooltip.
void SetPicture(QLabel* box, assets::PictureList list, int index) {
    controls::ShowPicture(box, [list, index](double zoom) { return assets::Picture(list, index, zoom); });
    box->adjustSize();
    const QString shows = assets::PictureTitle(list, index);
    box->setAccessibleName(shows);
    box->setToolTip(shows);
}

// The tables keep paragraphs apart with CR LF; the text boxes want plain line breaks.
QString PlainParagraphs(QStringView text) {
    QString plain = text.toString();
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return plain;
}

// The box scrolls back to the top, so a new reading does not open at the last one's scroll offset.
void SetProse(QPlainTextEdit* box, QStringView text) {
    box->setPlainText(PlainParagraphs(text));
    box->verticalScrollBar()->setValue(0);
}

} // namespace

// SSTab1 must exist before the two page builders run, because each of them adds its page to it.
frmRunicAstrologyDisplay::frmRunicAstrologyDisplay(BirthInputForm* input, QWidget* parent)
    : ChildForm(QStringLiteral("frmRunicAstrologyDisplay"), parent), m_input(input) {
    setWindowTitle(QStringLiteral("Tavren Runic Astrology"));
    setFont(Font(8.25));
    SetBackColour(this, Green);

    Label61 = MakeLabel<ClickableLabel>(this, QStringLiteral("Label61"),
                                        QStringLiteral("Talk over your runes and your stars with fellow readers at ") +
                                            QLatin1String(modHelp::HomePageShownAddress),
                                        Font(8.25, true, true), White);
    SetTwipsGeometry(Label61, 150, 45, 10200, 405);
    Label61->setAlignment(Qt::AlignCenter);
    FitCaption(Label61, Label61->text());
    modHelp::MakeHomePageLink(Label61);

    SSTab1 = Make<QTabWidget>(this, QStringLiteral("SSTab1"));
    // The tab widget starts at 480, just under the banner, which ends at 45+405 = 450, and it
    // spans the full 10500-twip width.
    SetTwipsGeometry(SSTab1, 0, 480, 10500, 7020);
    SSTab1->setDocumentMode(false);
    // The tabs have faces of their own: the desktop's, with its text colour, not the window's.
    UseDesktopColours(SSTab1->tabBar());
    BuildRuneStonePage();
    BuildSunSignPage();

    cmdPrint = Make<QPushButton>(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdBack = Make<QPushButton>(this, QStringLiteral("cmdBack"), QStringLiteral("&Back"));
    // The buttons start at 7590, under the tab widget's bottom at 480+7020 = 7500. Back ends at
    // 9090+1260 = 10350, leaving 150 twips to the right edge.
    SetTwipsGeometry(cmdPrint, 7680, 7590, 1260, 465);
    SetTwipsGeometry(cmdBack, 9090, 7590, 1260, 465);
    for (QPushButton* button : {cmdPrint, cmdBack}) {
        button->setFont(Font(8.25, true));
        // With autoDefault off, neither button becomes the default one when it takes focus, so
        // Enter does not press it just for having focus.
        button->setAutoDefault(false);
    }
    connect(cmdPrint, &QPushButton::clicked, this, &frmRunicAstrologyDisplay::cmdPrint_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmRunicAstrologyDisplay::cmdBack_Click);

    BuildMenus();
    // A height of 8175 leaves 120 twips under the buttons, which end at 7590+465 = 8055.
    SetClientSizeTwips(10500, 8175);
}

void frmRunicAstrologyDisplay::BuildRuneStonePage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("SSTab1_0"));
    SetBackColour(page, Green);
    SSTab1->addTab(page, QStringLiteral("Corresponding Rune Stone"));

    // Captions and values row by row; the prose box takes what is left below them.
    fraRuneStone = Panel(page, "fraRuneStone", 75, 75, PanelWidth, 3165);
    // The second panel's top, 3315, is 75+3165+75: the same 75-twip margin above and below the
    // first panel.
    QWidget* p = fraRuneStone;
    Caption(p, 0, QStringLiteral("Corresponding Rune Stone"), 120);
    // The headline value starts 15 twips above its caption's 120, to fit the taller main row.
    lblCorrespondingRuneStone = Value(p, "lblCorrespondingRuneStone", 105, StoneValueWidth, MainRowHeight, true);
    Caption(p, 1, QStringLiteral("Alternative Names"), 405);
    lblAlternativeName = Value(p, "lblAlternativeName", 405, StoneValueWidth, RowHeight);
    Caption(p, 2, QStringLiteral("Favorable Color"), 675);
    lblFavorableColor = Value(p, "lblFavorableColor", 675, StoneValueWidth, RowHeight);
    Caption(p, 3, QStringLiteral("Nordic God"), 945);
    lblNordicGod = Value(p, "lblNordicGod", 945, StoneValueWidth, RowHeight);
    Caption(p, 4, QStringLiteral("Keyword"), 1215);
    lblKeywards = Value(p, "lblKeywards", 1215, StoneValueWidth, TwoLineHeight);
    Caption(p, 5, QStringLiteral("Characteristics"), 1755);
    txtAboutYourRuneStone = Prose(p, "txtAboutYourRuneStone", QStringLiteral("About your rune stone"), CaptionLeft,
                                  1755 + RowHeight, ProseWidth, 3165 - PanelBottomMargin - 1755 - RowHeight);
    picStone = PictureBox(p, "picStone", StoneLeft, 120);

    fraPlanet = Panel(page, "fraPlanet", 75, 3315, PanelWidth, 3165);
    p = fraPlanet;
    Caption(p, 6, QStringLiteral("Stone Associated With Planet"), 120);
    lblStoneWithPlanet = Value(p, "lblStoneWithPlanet", 105, StoneValueWidth, MainRowHeight, true);
    Caption(p, 7, QStringLiteral("God Associated With Planet"), 405);
    lblGodWithPlanet = Value(p, "lblGodWithPlanet", 405, StoneValueWidth, RowHeight);
    Caption(p, 8, QStringLiteral("Color Associated With Planet"), 675);
    lblColorWithPlanet = Value(p, "lblColorWithPlanet", 675, StoneValueWidth, RowHeight);
    Caption(p, 9, QStringLiteral("Your Favorable Planet is"), 945);
    lblFavorablePlanet = Value(p, "lblFavorablePlanet", 945, StoneValueWidth, RowHeight);
    Caption(p, 10, QStringLiteral("Alternative Names"), 1215);
    lblAlternativeNameWithPlanet = Value(p, "lblAlternativeNameWithPlanet", 1215, StoneValueWidth, RowHeight);
    Caption(p, 11, QStringLiteral("Keywords"), 1485);
    lblKeywardsWithPlanet = Value(p, "lblKeywardsWithPlanet", 1485, StoneValueWidth, TwoLineHeight);
    Caption(p, 12, QStringLiteral("Characteristics"), 1965);
    txtAboutYourRuneStoneWithPlanet =
        Prose(p, "txtAboutYourRuneStoneWithPlanet", QStringLiteral("About the rune stone of your planet"), CaptionLeft,
              1965 + RowHeight, ProseWidth, 3165 - PanelBottomMargin - 1965 - RowHeight);
    picStonewithplanet = PictureBox(p, "picStonewithplanet", StoneLeft, 120);
}

void frmRunicAstrologyDisplay::BuildSunSignPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("SSTab1_1"));
    SetBackColour(page, Green);
    SSTab1->addTab(page, QStringLiteral("Sun Sign Characteristics"));

    fraSunSign = Panel(page, "fraSunSign", 75, 75, PanelWidth, 6405);
    QWidget* p = fraSunSign;
    // signLeft = 10260-3000-120 = 7140, so values here are 7140-120-3120 = 3900 twips wide,
    // narrower than on the rune page because the sign picture is wider.
    const int signLeft = PanelWidth - SignWidth - 120;
    const int width = signLeft - 120 - ValueLeft;
    Caption(p, 13, QStringLiteral("Your Sun Sign"), 135);
    lblSunSign = Value(p, "lblSunSign", 120, width, MainRowHeight, true);
    // Each row holds the address of the field to fill, so the loop can store every label it
    // creates in its own member.
    struct Row {
        QLabel** value;
        const char* name;
        const char* caption;
    };
    const Row rows[] = {
        {&lblSunSignElement, "lblSunSignElement", "Element"},
        {&lblSunSignNumber, "lblSunSignNumber", "Lucky Number"},
        {&lblSunSignColor, "lblSunSignColor", "Lucky Color"},
        {&lblSunSignDay, "lblSunSignDay", "Lucky Day"},
        {&lblSunSignCompatibility, "lblSunSignCompatibility", "Compatibility"},
        {&lblSunSignBirthStone, "lblSunSignBirthStone", "Birthstone"},
        {&lblSunSignQuality, "lblSunSignQuality", "Quality"},
    };
    // Rows fall every 330 twips, from 450 down to 450+6*330 = 2430. The caption indexes run on
    // from 14 to 20, so the later captions get 21 to 23.
    int top = 450;
    int index = 14;
    for (const Row& row : rows) {
        Caption(p, index++, QLatin1String(row.caption), top);
        *row.value = Value(p, row.name, top, width, RowHeight);
        top += 330;
    }
    Caption(p, index++, QStringLiteral("Famous Personalities born under this sign"), 3270, TwoLineHeight);
    // The famous-people value runs to 120 twips from the panel edge, 10260-120-3120 = 7020 twips
    // wide, and it is 720 twips tall because it holds a list of names.
    lblSunSignFamousPersonBorn = Value(p, "lblSunSignFamousPersonBorn", 3270, PanelWidth - 120 - ValueLeft, 720);

    // half = (10260-3*120)/2 = 4950. The boxes span 120 to 5070 and 5190 to 10140, with 120-twip
    // gaps at the left, between them and at the right.
    constexpr int boxTop = 4410, boxHeight = 1890, half = (PanelWidth - 3 * 120) / 2;
    Caption(p, index++, QStringLiteral("Positive Traits"), boxTop - 300);
    txtSunSignPositiveTraits =
        Prose(p, "txtSunSignPositiveTraits", QStringLiteral("Positive traits"), 120, boxTop, half, boxHeight);
    auto* negative = Caption(p, index++, QStringLiteral("Negative Traits"), boxTop - 300);
    // Caption always places its label at CaptionLeft, so the negative caption is moved over the
    // right-hand box.
    controls::MoveTwips(negative, 240 + half, boxTop - 300);
    txtSunSignNegativeTraits =
        Prose(p, "txtSunSignNegativeTraits", QStringLiteral("Negative traits"), 240 + half, boxTop, half, boxHeight);
    picSunSign = PictureBox(p, "picSunSign", signLeft, 120);
}

void frmRunicAstrologyDisplay::BuildMenus() {
    mnuFile = new QMenu(QStringLiteral("&File"), this);
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    QAction* back = mnuFile->addAction(QStringLiteral("&Back"));
    back->setObjectName(QStringLiteral("mnuFileBack"));
    connect(back, &QAction::triggered, this, &frmRunicAstrologyDisplay::cmdBack_Click);
    QAction* print = mnuFile->addAction(QStringLiteral("&Print"));
    print->setObjectName(QStringLiteral("mnuPrint"));
    connect(print, &QAction::triggered, this, &frmRunicAstrologyDisplay::cmdPrint_Click);
    mnuHelp = modHelp::BuildHelpMenu(this, modHelp::HelpMenuStyle::ResultWindow);
    AddMenu(mnuFile);
    AddMenu(mnuHelp);
}

void frmRunicAstrologyDisplay::Form_Load() {
    // The first tab is selected each time the form loads, whatever tab was left open before.
    SSTab1->setCurrentIndex(0);
    PlaceCentredAtTop();
    // The keyboard starts on the tabs, not on the banner link above them.
    SSTab1->tabBar()->setFocus();
}

void frmRunicAstrologyDisplay::Form_Unload() {
    // The start panel comes back only when no other window is open; without an MDI instance
    // nothing happens.
    if (frmMDI* mdi = frmMDI::Instance()) mdi->ShowStartPanelUnlessOthersOpen(this);
}

void frmRunicAstrologyDisplay::Fill(const SignProfile& row) {
    // Each view is copied into a QString for the label. Pictures are chosen by index within their
    // picture list. Calling Fill again overwrites every field and resets each prose box to the
    // top.
    lblSunSign->setText(row.SignName().toString());
    lblCorrespondingRuneStone->setText(row.RuneStone.toString());
    lblAlternativeName->setText(row.RuneAlternativeNames.toString());
    lblKeywards->setText(row.RuneKeywords.toString());
    lblFavorableColor->setText(row.RuneFavorableColor.toString());
    lblNordicGod->setText(row.RuneNordicGod.toString());
    SetProse(txtAboutYourRuneStone, row.RuneAbout);
    SetPicture(picStone, assets::PictureList::AstrologyStones, row.RunePicture);

    lblFavorablePlanet->setText(row.FavorablePlanet.toString());
    lblStoneWithPlanet->setText(row.PlanetRune.toString());
    lblAlternativeNameWithPlanet->setText(row.PlanetRuneAlternativeNames.toString());
    lblKeywardsWithPlanet->setText(row.PlanetRuneKeywords.toString());
    SetProse(txtAboutYourRuneStoneWithPlanet, row.PlanetRuneAbout);
    lblGodWithPlanet->setText(row.PlanetGod.toString());
    lblColorWithPlanet->setText(row.PlanetColor.toString());
    SetPicture(picStonewithplanet, assets::PictureList::AstrologyPlanetStones, row.PlanetRunePicture);

    lblSunSignElement->setText(row.Element.toString());
    lblSunSignNumber->setText(row.LuckyNumber.toString());
    lblSunSignColor->setText(row.LuckyColor.toString());
    lblSunSignDay->setText(row.LuckyDay.toString());
    lblSunSignCompatibility->setText(row.Compatibility.toString());
    lblSunSignBirthStone->setText(row.BirthStone.toString());
    lblSunSignQuality->setText(row.Quality.toString());
    lblSunSignFamousPersonBorn->setText(row.FamousPersonalities.toString());
    SetProse(txtSunSignPositiveTraits, row.PositiveTraits);
    SetProse(txtSunSignNegativeTraits, row.NegativeTraits);
    SetPicture(picSunSign, assets::PictureList::SunSigns, row.SignPicture);
}

void frmRunicAstrologyDisplay::cmdBack_Click() {
    // Closing brings the start panel back; the input window then takes its place again.
    const QPointer<BirthInputForm> input = m_input;
    CloseForm();
    if (input && !input->IsClosed()) input->ShowAgain();
    if (frmMDI* mdi = frmMDI::Instance()) mdi->ShowStartPanel(false);
}

void frmRunicAstrologyDisplay::cmdPrint_Click() {
    // No printing happens here. The signal reaches only the receivers connected to it, and with
    // none connected Print does nothing.
    Q_EMIT printRequested();
}

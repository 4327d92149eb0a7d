/*
 * Builds and fills the Runic Tarot result window: an orange banner strip, a two-tab control with
 * one fixed-size frame per tab, and a button strip, all laid out in designed twips. The
 * constructor builds every control and then the menus. Fill looks up the sign's profile, writes
 * its texts and pictures into the controls, and calls FitValues last. FitValues resizes the value
 * labels from m_values, the designed and largest boxes that Value records, and it runs again on
 * every zoom. Print only emits printRequested; Back closes the window and brings back the input
 * window it was given.
 */
#include "tarot/frmRunicTarotDisplay.h"

#include "assets/Pictures.h"
#include "astrology/BirthInputForm.h"
#include "shell/ClickableLabel.h"
#include "shell/Controls.h"
#include "shell/Look.h"
#include "shell/frmMDI.h"
#include "shell/modHelp.h"
#include "tarot/modRunicTarot.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

using namespace controls;
using look::Font;

namespace {

constexpr quint32 WindowBack = 0x00C0FFC0;    // light green
constexpr quint32 StripBack = 0x0080C0FF;     // light orange
constexpr quint32 HeadingColour = 0x00FF00FF; // magenta
constexpr quint32 CaptionColour = 0x000080FF; // orange
constexpr quint32 NameColour = 0x00FF0000;    // blue
constexpr quint32 ValueColour = 0x00004000;   // dark green
constexpr quint32 BannerColour = 0x00004080;  // brown on the orange strip

// Each tab's content starts this far below the top of the tab control, under the tab row.
constexpr int TabRowHeight = 360;
// Each tab's frame has this fixed size in twips. The width equals ClientWidth, and the lowest box
// on either frame ends at 6300, inside the 6315 height.
constexpr int FrameWidth = 9135;
constexpr int FrameHeight = 6315;

// Headings and captions keep their designed top-left corner and take their size from their text
// through adjustSize, so no width or height is passed in.
QLabel* Heading(QWidget* frame, int index, const QString& text, int left, int top) {
    auto* label = MakeLabel<QLabel>(frame, IndexedName("lblHeading", index), text, Font(8.25, true), HeadingColour);
    MoveTwips(label, left, top);
    label->adjustSize();
    return label;
}

// The same as Heading, in the caption colour. The index keeps the object names of the 17 captions
// apart.
QLabel* Caption(QWidget* frame, int index, const QString& text, int left, int top) {
    auto* label = MakeLabel<QLabel>(frame, IndexedName("lblCaption", index), text, Font(8.25, true), CaptionColour);
    MoveTwips(label, left, top);
    label->adjustSize();
    return label;
}

// The rune texts end 30 twips above the heading under them: the box keeps some room inside its
// bottom edge, a third of a line, so that its last line never touches that heading.
class RuneTextBox final : public QPlainTextEdit {
public:
    // The margin is set at once. TextBox's later setFont raises a FontChange event, which sets it
    // again for the bold font.
    explicit RuneTextBox(QWidget* parent) : QPlainTextEdit(parent) { KeepRoomAtTheFoot(); }

protected:
    // The room follows the font, which the window's zoom changes.
    void changeEvent(QEvent* event) override {
        QPlainTextEdit::changeEvent(event);
        if (event->type() == QEvent::FontChange) KeepRoomAtTheFoot();
    }

private:
    // A third of a line, but at least 2 pixels. A 15-pixel line gives 5; a 4-pixel line gives 4 /
    // 3 = 1, so 2 is kept.
    void KeepRoomAtTheFoot() { setViewportMargins(0, 0, 0, std::max(2, fontMetrics().height() / 3)); }
};

QPlainTextEdit* TextBox(QWidget* frame, const char* name, const QString& accessibleName, int left, int top, int width,
                        int height) {
    auto* box = Make<RuneTextBox>(frame, QLatin1String(name));
    // The room kept at the foot shows the box's own face, as the lines above it do.
    box->setBackgroundRole(QPalette::Base);
    box->setAutoFillBackground(true);
    SetTwipsGeometry(box, left, top, width, height);
    box->setFont(Font(8.25, true));
    box->setReadOnly(true);
    // The vertical bar always shows, so the text width does not jump when a long reading needs
    // scrolling. Lines wrap instead of scrolling sideways.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Read-only, but a keyboard user can still move through it and scroll; Tab leaves it.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setTabChangesFocus(true);
    box->setAccessibleName(accessibleName);
    // The face and text take the window's green and the value colour, so the box reads like the
    // value labels around it.
    QPalette p = box->palette();
    p.setColor(QPalette::Base, look::Colour(WindowBack));
    p.setColor(QPalette::Text, look::Colour(ValueColour));
    box->setPalette(p);
    return box;
}

// A picture box is exactly the size of its picture.
QLabel* PictureBox(QWidget* frame, const char* name, int left, int top, int width, int height) {
    auto* box = Make<QLabel>(frame, QLatin1String(name));
    SetTwipsGeometry(box, left, top, width, height);
    // Centring puts a picture whose size differs from the box in its middle.
    box->setAlignment(Qt::AlignCenter);
    return box;
}

// The tab row is as high as designed, so each tab's content starts where it is designed to,
// whatever height the style would give it.
class TabRow final : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override {
        QSize size = QTabBar::tabSizeHint(index);
        // Px converts the 360 twips at this bar's zoom. Only the height is replaced; the width
        // stays what the style gives.
        size.setHeight(look::Px(TabRowHeight, controls::ZoomOf(this)));
        return size;
    }
};

class TabControl final : public QTabWidget {
public:
    // The bar is installed here, before the constructor adds any tab, because QTabWidget takes a
    // new tab bar only before tabs exist.
    explicit TabControl(QWidget* parent) : QTabWidget(parent) { setTabBar(new TabRow(this)); }
};

// The tables keep paragraphs apart with CR LF; a text box wants plain line breaks.
QString PlainParagraphs(QStringView text) {
    QString plain = text.toString();
    // "one\r\ntwo" becomes "one\ntwo"; a lone CR is left as it is.
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return plain;
}

void SetText(QPlainTextEdit* box, QStringView text) {
    box->setPlainText(PlainParagraphs(text));
    // Each new reading opens at its first line, not wherever an earlier text left the view.
    box->moveCursor(QTextCursor::Start);
}

void SetPicture(QLabel* box, assets::PictureList list, int index) {
    // The lambda copies the list and the index, so it stays valid after this call and can give the
    // picture for whatever zoom it is passed.
    controls::ShowPicture(box, [list, index](double zoom) { return assets::Picture(list, index, zoom); });
    // The picture's title names it for screen readers and appears as its tooltip.
    const QString shows = assets::PictureTitle(list, index);
    box->setAccessibleName(shows);
    box->setToolTip(shows);
}

QPushButton* Button(QWidget* strip, const char* name, const QString& text, int left) {
    auto* button = Make<QPushButton>(strip, QLatin1String(name), text);
    // Both buttons share one row of the bottom strip: 240 twips down, 1260 wide and 465 high. Only
    // the left edge differs.
    SetTwipsGeometry(button, left, 240, 1260, 465);
    button->setFont(Font(8.25, true));
    // With autoDefault off, neither button becomes the default just by taking focus.
    button->setAutoDefault(false);
    return button;
}

} // namespace

frmRunicTarotDisplay::frmRunicTarotDisplay(BirthInputForm* input, QWidget* parent)
    : ChildForm(QStringLiteral("frmRunicTarotDisplay"), parent), m_input(input) {
    setWindowTitle(QStringLiteral("Tavren Runic Tarot"));
    SetBackColour(this, WindowBack);
    setFont(Font(8.25, true));

    picTop = Make<QWidget>(this, QStringLiteral("picTop"));
    // The strip spans the client width and is 615 twips high; the tab control starts 30 twips
    // below it, at 645.
    SetTwipsGeometry(picTop, 0, 0, ClientWidth, 615);
    SetBackColour(picTop, StripBack);
    Label61 = MakeLabel<ClickableLabel>(picTop, QStringLiteral("Label61"),
                                        QStringLiteral("Talk about your cards and runes with other readers at ") +
                                            QLatin1String(modHelp::HomePageShownAddress),
                                        Font(8.25, true, true), BannerColour);
    // The banner keeps 150 twips on each side: it starts at 150 and is ClientWidth - 300 wide.
    SetTwipsGeometry(Label61, 150, 90, ClientWidth - 300, 435);
    Label61->setAlignment(Qt::AlignCenter);
    FitCaption(Label61, Label61->text());
    modHelp::MakeHomePageLink(Label61);

    // TabControl installs TabRow before any tab is added, so both tabs get the designed row
    // height.
    SSTab1 = new TabControl(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The height is the 360-twip tab row plus the 6315-twip frame, which is 6675, with a little to
    // spare.
    SetTwipsGeometry(SSTab1, 0, 645, ClientWidth, 6690);
    SSTab1->setDocumentMode(true);
    SSTab1->setUsesScrollButtons(false);
    // With no scroll buttons and no stretching, the two tabs sit side by side at their text width.
    SSTab1->tabBar()->setExpanding(false);
    // The tabs have faces of their own: the desktop's, with its text colour, not the window's.
    UseDesktopColours(SSTab1->tabBar());
    for (int i = 0; i < 2; ++i) {
        // The frames are made without a parent; addTab below makes the tab control their parent.
        // The fixed size keeps the designed twip coordinates inside each frame valid.
        QWidget* frame = Make<QWidget>(nullptr, IndexedName("Frame", i));
        SetBackColour(frame, WindowBack);
        frame->setFont(Font(8.25, true));
        SetFixedTwipsSize(frame, FrameWidth, FrameHeight);
        Frame[size_t(i)] = frame;
    }
    SSTab1->addTab(Frame[0], QStringLiteral("Runic Tarot Reading for Sun Sign"));
    SSTab1->addTab(Frame[1], QStringLiteral("Runic Tarot Reading for Favorable Planet"));
    // Both frames must exist before these calls, which place every control on Frame[0] and
    // Frame[1].
    BuildSunSignTab();
    BuildPlanetTab();

    picBottom = Make<QWidget>(this, QStringLiteral("picBottom"));
    // The bottom strip starts at 7320 and is 855 high, so it ends at 8175, which is ClientHeight.
    SetTwipsGeometry(picBottom, 0, 7320, ClientWidth, 855);
    SetBackColour(picBottom, StripBack);
    // Print at 6360 ends at 7620, and Back starts at 7680: a 60-twip gap between them.
    cmdPrint = Button(picBottom, "cmdPrint", QStringLiteral("&Print"), 6360);
    cmdBack = Button(picBottom, "cmdBack", QStringLiteral("&Back"), 7680);
    connect(cmdPrint, &QPushButton::clicked, this, &frmRunicTarotDisplay::cmdPrint_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmRunicTarotDisplay::cmdBack_Click);

    // The File menu's Back and Print call the same handlers as the buttons.
    BuildMenus();

    // Tab runs from the tabs through the two rune text boxes, then Print, then Back, and ends on
    // the banner link.
    setTabOrder(SSTab1->tabBar(), txtAboutYourRuneStone);
    setTabOrder(txtAboutYourRuneStone, txtAboutYourRuneStoneWithPlanet);
    setTabOrder(txtAboutYourRuneStoneWithPlanet, cmdPrint);
    setTabOrder(cmdPrint, cmdBack);
    setTabOrder(cmdBack, Label61);

    // The client area is sized last, once every child is built.
    SetClientSizeTwips(ClientWidth, ClientHeight);
}

// A value keeps its designed box and wraps inside it; the four names are larger and blue. `room`
// is how far (right, bottom, in twips) the value may grow when a reading's text would not fit.
QLabel* frmRunicTarotDisplay::Value(QWidget* frame, const char* name, int left, int top, int width, int height,
                                    int roomRight, int roomBottom, bool isName) {
    auto* label = MakeLabel<QLabel>(frame, QLatin1String(name), QString(), Font(isName ? 9 : 8.25, true),
                                    isName ? NameColour : ValueColour);
    // Plain text, so a reading that contains < or & shows as written.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTwipsGeometry(label, left, top, width, height);
    // The record keeps twip rectangles from the same corner. For lblAlternativeName the designed
    // box is 1890x195 at 3240,870, and the room is 3780x360 (7020 - 3240 by 1230 - 870). The font
    // is stored as designed, so FitValues always zooms from it and never from a font it has
    // already narrowed.
    m_values.push_back(
        {label, label->font(), QRect(left, top, width, height), QRect(left, top, roomRight - left, roomBottom - top)});
    return label;
}

// Each pass starts every value again from its designed box and font, then grows it step by step,
// stopping as soon as the text fits.
void frmRunicTarotDisplay::FitValues() {
    const double zoom = Zoom();
    for (const ValueBox& twips : m_values) {
        // The designed boxes, at the window's zoom.
        const struct {
            QRect designed, room;
        } v{look::TwipsRect(twips.designed.x(), twips.designed.y(), twips.designed.width(), twips.designed.height(),
                            zoom),
            look::TwipsRect(twips.room.x(), twips.room.y(), twips.room.width(), twips.room.height(), zoom)};
        QLabel* label = twips.label;
        // Starting from the stored font drops any stretch set on an earlier pass.
        label->setFont(look::ZoomedFont(twips.font, zoom));
        label->setGeometry(v.designed);
        // A list with no spaces ("Freya,Freyr,Aclis") cannot wrap: its one line is then wider
        // than the box, which a height check alone would not see.
        const auto fits = [label] {
            // Measures the text wrapped at the label's current width. The 10000-pixel height keeps
            // height from ever limiting the measurement.
            const QRect needed = QFontMetrics(label->font())
                                     .boundingRect(QRect(0, 0, label->width(), 10000),
                                                   Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, label->text());
            return needed.width() <= label->width() && needed.height() <= label->height();
        };
        // Empty labels, as on a zoom before any Fill, keep their designed box.
        if (label->text().isEmpty() || fits()) continue;
        // Some names and lists are longer than their designed box: rather than cut them off, the
        // value takes the free room beside it, then below it, and only then narrows its letters.
        label->setGeometry(QRect(v.designed.topLeft(), QSize(v.room.width(), v.designed.height())));
        if (fits()) continue;
        // Second step: the room's width, and the wrapped text's height clamped between the
        // designed height and the room's height. The box never shrinks below its design and never
        // passes the room's bottom edge.
        const auto fillRoom = [label, &v] {
            const int height = QFontMetrics(label->font())
                                   .boundingRect(QRect(0, 0, v.room.width(), 10000),
                                                 Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, label->text())
                                   .height();
            label->setGeometry(QRect(v.designed.topLeft(),
                                     QSize(v.room.width(), std::clamp(height, v.designed.height(), v.room.height()))));
        };
        fillRoom();
        // Last step: the letters narrow from 96 to 72 percent in steps of 4, at most seven tries,
        // and the height is refitted each time. If 72 still does not fit, the label keeps the full
        // room and the 72 stretch.
        for (int stretch = 96; !fits() && stretch >= 70; stretch -= 4) {
            QFont font = label->font();
            font.setStretch(stretch);
            label->setFont(font);
            fillRoom();
        }
    }
}

// Captions sit at left 240 and values at 3240 on matching rows. The rune text box goes under them,
// the stone picture top right, and the card picture below it. Each value's room stops at 7020,
// short of the stone picture at 7080, or at 6780, short of the card picture at 6840.
void frmRunicTarotDisplay::BuildSunSignTab() {
    QWidget* f = Frame[0];
    lblHeading[0] = Heading(f, 0, QStringLiteral("Rune Stone Reading for Sun Sign"), 2640, 120);
    lblCaption[0] = Caption(f, 0, QStringLiteral("Corresponding Rune Stone"), 240, 480);
    // The rune stone and the tarot card are the name values on this tab.
    lblCorrespondingRuneStone = Value(f, "lblCorrespondingRuneStone", 3240, 480, 1305, 210, 7020, 855, true);
    lblCaption[1] = Caption(f, 1, QStringLiteral("Alternative Names"), 240, 870);
    lblAlternativeName = Value(f, "lblAlternativeName", 3240, 870, 1890, 195, 7020, 1230);
    lblCaption[2] = Caption(f, 2, QStringLiteral("Favorable Color"), 240, 1245);
    lblFavorableColor = Value(f, "lblFavorableColor", 3240, 1245, 1740, 195, 7020, 1620);
    lblCaption[3] = Caption(f, 3, QStringLiteral("Nordic God"), 240, 1635);
    lblNordicGod = Value(f, "lblNordicGod", 3240, 1635, 1245, 195, 7020, 2010);
    lblCaption[4] = Caption(f, 4, QStringLiteral("Keywords"), 240, 2010);
    lblKeywards = Value(f, "lblKeywards", 3240, 2040, 3345, 540, 6780, 2625);
    lblCaption[5] = Caption(f, 5, QStringLiteral("About Your Rune Stone"), 240, 2400);
    txtAboutYourRuneStone =
        TextBox(f, "txtAboutYourRuneStone", QStringLiteral("About your rune stone"), 240, 2640, 6495, 1290);
    picStone = PictureBox(f, "picStone", 7080, 200, 1695, 2265);

    // The tarot half starts at 3960, 30 twips below the rune text box, which ends at 3930.
    lblHeading[1] = Heading(f, 1, QStringLiteral("Tarot Card Reading for Sun Sign"), 2640, 3960);
    lblCaption[6] = Caption(f, 6, QStringLiteral("Corresponding Tarot Card"), 240, 4320);
    lblTarotCard = Value(f, "lblTarotCard", 3240, 4320, 1230, 210, 6780, 4905, true);
    lblCaption[7] = Caption(f, 7, QStringLiteral("About Your Tarot Card"), 240, 4680);
    lblAboutYourTarotCard = Value(f, "lblAboutYourTarotCard", 240, 4920, 6555, 1275, 6780, 6300);
    picTarotCard = PictureBox(f, "picTarotCard", 6840, 2520, 2130, 3750);
}

// The same layout as the sun-sign tab, for the planet. The stone and card names are the name
// values, and every room stops short of the pictures in the same way.
void frmRunicTarotDisplay::BuildPlanetTab() {
    QWidget* f = Frame[1];
    lblHeading[2] = Heading(f, 2, QStringLiteral("Rune Stone Reading for Favorable Planet"), 2040, 120);
    lblCaption[8] = Caption(f, 8, QStringLiteral("Stone Associated With Planet"), 240, 420);
    lblStoneWithPlanet = Value(f, "lblStoneWithPlanet", 3240, 420, 1905, 210, 7020, 765, true);
    lblCaption[9] = Caption(f, 9, QStringLiteral("God Associated With Planet"), 240, 776);
    lblGodWithPlanet = Value(f, "lblGodWithPlanet", 3240, 776, 1665, 195, 7020, 1120);
    lblCaption[10] = Caption(f, 10, QStringLiteral("Color Associated With Planet"), 240, 1132);
    lblColorWithPlanet = Value(f, "lblColorWithPlanet", 3240, 1132, 1800, 195, 7020, 1475);
    lblCaption[11] = Caption(f, 11, QStringLiteral("Your Favorable Planet is"), 240, 1488);
    lblFavorablePlanet = Value(f, "lblFavorablePlanet", 3240, 1488, 1845, 195, 7020, 1830);
    lblCaption[12] = Caption(f, 12, QStringLiteral("Alternative Names"), 240, 1845);
    lblAlternativeNameWithPlanet = Value(f, "lblAlternativeNameWithPlanet", 3240, 1845, 2940, 195, 7020, 2150);
    lblCaption[13] = Caption(f, 13, QStringLiteral("Keywords"), 240, 2175);
    lblKeywardsWithPlanet = Value(f, "lblKeywardsWithPlanet", 3240, 2160, 3435, 420, 6780, 2745);
    lblCaption[14] = Caption(f, 14, QStringLiteral("About Your Rune Stone"), 240, 2520);
    txtAboutYourRuneStoneWithPlanet =
        TextBox(f, "txtAboutYourRuneStoneWithPlanet", QStringLiteral("About the rune stone of your planet"), 240, 2760,
                6495, 1170);
    picStonewithplanet = PictureBox(f, "picStonewithplanet", 7080, 200, 1695, 2265);

    lblHeading[3] = Heading(f, 3, QStringLiteral("Tarot Card Reading for Favorable Planet"), 2160, 3960);
    lblCaption[15] = Caption(f, 15, QStringLiteral("Corresponding Tarot Card"), 240, 4320);
    lblTarotCardWithPlant = Value(f, "lblTarotCardWithPlant", 3240, 4320, 1230, 210, 6780, 4905, true);
    lblCaption[16] = Caption(f, 16, QStringLiteral("About Your Tarot Card"), 240, 4680);
    lblAboutYourTarotCardWithPlanet = Value(f, "lblAboutYourTarotCardWithPlanet", 240, 4920, 6555, 1275, 6780, 6300);
    picTarotCardWithPlanet = PictureBox(f, "picTarotCardWithPlanet", 6840, 2520, 2130, 3750);
}

// CreateResultWindow in frmRunicTarotMain adds journal print commands to mnuFile after this runs.
// The Help menu comes from modHelp in its result-window style.
void frmRunicTarotDisplay::BuildMenus() {
    mnuFile = new QMenu(QStringLiteral("&File"), this);
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    QAction* back = mnuFile->addAction(QStringLiteral("&Back"));
    back->setObjectName(QStringLiteral("mnuFileBack"));
    connect(back, &QAction::triggered, this, &frmRunicTarotDisplay::cmdBack_Click);
    QAction* print = mnuFile->addAction(QStringLiteral("&Print"));
    print->setObjectName(QStringLiteral("mnuPrint"));
    connect(print, &QAction::triggered, this, &frmRunicTarotDisplay::cmdPrint_Click);
    mnuHelp = modHelp::BuildHelpMenu(this, modHelp::HelpMenuStyle::ResultWindow);
    AddMenu(mnuFile);
    AddMenu(mnuHelp);
}

void frmRunicTarotDisplay::Form_Load() {
    // Each showing opens on the sun-sign tab, whatever tab was chosen before.
    SSTab1->setCurrentIndex(0);
    PlaceCentredAtTop();
    // The keyboard starts on the tabs, not on the banner link above them.
    SSTab1->tabBar()->setFocus();
}

void frmRunicTarotDisplay::Fill(const QString& sign) {
    const std::optional<modRunicTarot::TarotProfile> profile = modRunicTarot::FindTarotProfile(sign);
    if (!profile) return;
    const modRunicTarot::TarotProfile& p = *profile;
    using assets::PictureList;

    // The profile's texts are views; toString gives each label its own string.
    lblCorrespondingRuneStone->setText(p.RuneStone.toString());
    lblAlternativeName->setText(p.RuneAlternativeNames.toString());
    lblFavorableColor->setText(p.RuneFavorableColor.toString());
    lblNordicGod->setText(p.RuneNordicGod.toString());
    lblKeywards->setText(p.RuneKeywords.toString());
    // The rune texts go through SetText, which turns CR LF into line breaks and shows the first
    // line.
    SetText(txtAboutYourRuneStone, p.RuneAbout);
    SetPicture(picStone, PictureList::AstrologyStones, p.RunePicture);
    lblTarotCard->setText(p.TarotCard.toString());
    lblAboutYourTarotCard->setText(p.TarotCardAbout.toString());
    SetPicture(picTarotCard, PictureList::TarotCards, p.TarotCardPicture);

    lblStoneWithPlanet->setText(p.PlanetRune.toString());
    lblGodWithPlanet->setText(p.PlanetGod.toString());
    lblColorWithPlanet->setText(p.PlanetColor.toString());
    lblFavorablePlanet->setText(p.FavorablePlanet.toString());
    lblAlternativeNameWithPlanet->setText(p.PlanetRuneAlternativeNames.toString());
    lblKeywardsWithPlanet->setText(p.PlanetRuneKeywords.toString());
    SetText(txtAboutYourRuneStoneWithPlanet, p.PlanetRuneAbout);
    SetPicture(picStonewithplanet, PictureList::AstrologyPlanetStones, p.PlanetRunePicture);
    lblTarotCardWithPlant->setText(p.PlanetTarotCard.toString());
    lblAboutYourTarotCardWithPlanet->setText(p.PlanetTarotCardAbout.toString());
    SetPicture(picTarotCardWithPlanet, PictureList::TarotCards, p.PlanetTarotCardPicture);
    // FitValues comes last because it measures the texts that were just set.
    FitValues();
}

void frmRunicTarotDisplay::Form_Zoom() {
    // A zoom changes fonts and pixel sizes, so every value is fitted again from its design.
    FitValues();
}

void frmRunicTarotDisplay::Form_Unload() {
    // If the main window exists, it is asked to show its start panel, with this window passed to
    // its check.
    if (frmMDI* mdi = frmMDI::Instance()) mdi->ShowStartPanelUnlessOthersOpen(this);
}

void frmRunicTarotDisplay::cmdBack_Click() {
    // Closing brings the start panel back; the input window, which still holds the entry, then
    // takes its place again.
    const QPointer<BirthInputForm> input = m_input;
    CloseForm();
    if (input && !input->IsClosed()) input->ShowAgain();
    if (frmMDI* mdi = frmMDI::Instance()) mdi->ShowStartPanel(false);
}

void frmRunicTarotDisplay::cmdPrint_Click() {
    // Nothing else happens here: frmRunicTarotMain connects this signal to open the report over
    // this window.
    Q_EMIT printRequested();
}

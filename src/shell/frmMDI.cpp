#include "shell/frmMDI.h"

#include "assets/Pictures.h"
#include "shell/BeforeQuit.h"
#include "shell/BuildInfo.h"
#include "shell/ChildForm.h"
#include "shell/ClickableLabel.h"
#include "shell/Controls.h"
#include "shell/Desktop.h"
#include "shell/Look.h"
#include "shell/Notices.h"
#include "shell/PanelPicture.h"
#include "shell/ProgramWindows.h"
#include "shell/StaleClickFilter.h"
#include "shell/modHelp.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

using controls::IndexedName;
using controls::Make;
using controls::MakeLabel;
using controls::MoveTwips;
using controls::SetBackColour;
using controls::SetTwipsGeometry;
using look::Font;
using look::Px;

namespace {
frmMDI* instance = nullptr;

constexpr quint32 BannerBack = 0x00FFC0C0;
constexpr quint32 StepBack = 0x00800000;
constexpr quint32 ButtonBack = 0x00C0C0C0;
constexpr quint32 WindowBack = 0x80000005;

// Where each program's button sits; its caption and picture are the program's own (registered).
struct ButtonDesign {
    ProgramKind program;
    int left;
    int iconLeft;
};
constexpr std::array<ButtonDesign, ProgramCount> ProgramButtons = {{
    {ProgramKind::RunesReading, 720, 120},
    {ProgramKind::RunesNumerology, 6480, 5880},
    {ProgramKind::RunicTarot, 9360, 8760},
    {ProgramKind::RunicAstrology, 3600, 3000},
}};
static_assert(
    [] {
        for (std::size_t i = 0; i < ProgramButtons.size(); ++i)
            if (ProgramIndex(ProgramButtons[i].program) != int(i)) return false;
        return true;
    }(),
    "one button per program, in ProgramKind order (cmdSelectOption_N)");

// The buttons' indices as they sit on screen, left to right: the keyboard goes through them in this
// order, and Ctrl+1 opens the leftmost.
constexpr std::array<int, ProgramCount> ButtonsLeftToRight = [] {
    std::array<int, ProgramCount> order{};
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [](int a, int b) { return ProgramButtons[std::size_t(a)].left < ProgramButtons[std::size_t(b)].left; });
    return order;
}();

// The digit of the Ctrl+digit that opens the program of button `index`.
constexpr int ShortcutDigit(int index) {
    for (std::size_t i = 0; i < ButtonsLeftToRight.size(); ++i)
        if (ButtonsLeftToRight[i] == index) return int(i) + 1;
    return 0;
}

// The strip holding the program buttons, with each program's picture painted left of its button.
// The pictures are part of the strip, not controls of their own: a screen reader hears each
// program once, by its button.
class ProgramButtonBar final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (const ButtonDesign& button : ProgramButtons) {
            const QPixmap icon = RegisteredIcon(button.program);
            if (icon.isNull()) continue;
            const QSizeF size = icon.deviceIndependentSize();
            QRectF box(look::TwipsRect(button.iconLeft, 180, 510, 510));
            box = QRectF(box.center() - QPointF(size.width(), size.height()) / 2, size);
            painter.drawPixmap(box.topLeft(), icon);
        }
    }
};

// The start panel's lines. A link opens its program and reads as the program's registered title.
struct Caption {
    const char* text;
    quint32 colour;
    int left;
    int top;
    bool link;
    ProgramKind program;
};
constexpr std::array<Caption, frmMDI::StartPanelHeadings + ProgramCount> Captions = {{
    {"Welcome to Tavren Runes Suite", 0x00FFFF00, 4110, 240, false, {}},
    {"Welcome to the esoteric world of Runes stones! Let the rune stones forecast your future and also give you the "
     "true meanings of relationships with astrology, numerology and tarot. Click on the softwares one by one to know "
     "more",
     0x000000FF,
     1913,
     840,
     false,
     {}},
    {"Tavren Runes Suite includes the following programs", 0x00FFFF00, 2798, 1920, false, {}},
    {nullptr, 0x0000FFFF, 4305, 2520, true, ProgramKind::RunesReading},
    {nullptr, 0x00FF00FF, 4695, 3600, true, ProgramKind::RunesNumerology},
    {nullptr, 0x0000FF00, 5160, 4080, true, ProgramKind::RunicTarot},
    {nullptr, 0x000080FF, 4920, 3120, true, ProgramKind::RunicAstrology},
}};
constexpr int DescriptionCaption = 1;
static_assert(
    [] {
        for (std::size_t i = 0; i < Captions.size(); ++i) {
            const int link = int(i) - frmMDI::StartPanelHeadings;
            if (Captions[i].link != (link >= 0)) return false;
            if (link >= 0 && ProgramIndex(Captions[i].program) != link) return false;
        }
        return true;
    }(),
    "the headings, then one link per program in ProgramKind order (lblCaption_3 is the first program's)");

// The links' indices as they are listed on the start panel, top to bottom.
constexpr std::array<int, ProgramCount> LinksTopToBottom = [] {
    std::array<int, ProgramCount> order{};
    std::iota(order.begin(), order.end(), frmMDI::StartPanelHeadings);
    std::sort(order.begin(), order.end(),
              [](int a, int b) { return Captions[std::size_t(a)].top < Captions[std::size_t(b)].top; });
    return order;
}();

struct StepLabel {
    const char* caption;
    int left;
    int width;
};
constexpr std::array<StepLabel, 9> StepLabels = {{
    {"Tavren Runes Reading", 0, 3270},
    {">>", 3315, 540},
    {"Enter Data", 3885, 1875},
    {">>", 5790, 540},
    {"Runes", 6360, 1080},
    {">>", 7470, 540},
    {"Spread", 8040, 1245},
    {">>", 9315, 540},
    {"Result", 9885, 1110},
}};

QWidget* strip(QWidget* parent, const char* name, int heightTwips, quint32 back) {
    auto* w = Make<QWidget>(parent, QLatin1String(name));
    w->setFixedHeight(Px(heightTwips));
    SetBackColour(w, back);
    return w;
}
} // namespace

void DisableMaximize(QWidget* window) {
    Qt::WindowFlags flags = window->windowFlags();
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
             Qt::WindowCloseButtonHint;
    flags &= ~Qt::WindowMaximizeButtonHint;
    window->setWindowFlags(flags);
}

frmMDI::frmMDI(QWidget* parent) : QMainWindow(parent) {
    instance = this;
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(QStringLiteral("Tavren Runes Suite v") + QLatin1String(buildinfo::Version));
    setWindowIcon(assets::ProgramIcon());

    // Loading: the window keeps its maximize command away, the strips are laid out against the
    // screen, and the reading's panels start hidden.
    DisableMaximize(this);
    BuildStrips();
    BuildMenus();
    LayOutForScreen();
    ShowReadingSteps(false);
    ShowReadingSidePanel(false);
    cmdSelectOption[0]->setFocus();
    // Watches every press of the application once the window it guards exists.
    new StaleClickFilter(this);

    // Restored size: the designed client area, centred on the screen.
    resize(look::TwipsSize(11880, 8190));
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
}

frmMDI::~frmMDI() {
    // Program windows run their closing steps even when the main window goes away without
    // an orderly quit, so program-wide state never outlives its window.
    m_quitting = true;
    CloseProgramWindows();
    // The document area outlives this body while the children go; it must not call back.
    m_mdiArea->disconnect(this);
    if (instance == this) instance = nullptr;
}

frmMDI* frmMDI::Instance() {
    return instance;
}

void frmMDI::BuildStrips() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralArea"));
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(BuildBanner(central));
    column->addWidget(BuildProgramButtons(central));
    column->addWidget(BuildStepTrail(central));
    column->addWidget(BuildDocumentArea(central), 1);
    column->addWidget(BuildBottomBar(central));
    SetKeyboardOrder();

    // The filter compares against every strip it watches, so it goes on once all of them exist.
    Picture6->installEventFilter(this);
    picMain->installEventFilter(this);

    setCentralWidget(central);
}

// Banner strip: a click anywhere on it visits the maker's forum.
QWidget* frmMDI::BuildBanner(QWidget* parent) {
    Picture6 = strip(parent, "Picture6", 560, BannerBack);
    Picture6->setCursor(Qt::PointingHandCursor);
    lblElvanorBanner = MakeLabel<ClickableLabel>(Picture6, QStringLiteral("lblElvanorBanner"),
                                                 QStringLiteral("Talk runes with fellow readers in our forum at ") +
                                                     QLatin1String(modHelp::HomePageShownAddress),
                                                 Font(9.75, true, true), 0x00000000);
    lblElvanorBanner->setAlignment(Qt::AlignCenter);
    modHelp::MakeHomePageLink(lblElvanorBanner);
    return Picture6;
}

// Program buttons, each with its icon.
QWidget* frmMDI::BuildProgramButtons(QWidget* parent) {
    Picture1 = strip(parent, "Picture1", 900, WindowBack);
    picButtonContainer = Make<ProgramButtonBar>(Picture1, QStringLiteral("picButtonContainer"));
    picButtonContainer->resize(look::TwipsSize(11655, 800));
    for (int i = 0; i < ProgramCount; ++i) {
        const ButtonDesign& b = ProgramButtons[size_t(i)];
        const QString title = RegisteredTitle(b.program);
        auto* button = Make<QPushButton>(picButtonContainer, IndexedName("cmdSelectOption", i), title);
        SetTwipsGeometry(button, b.left, 188, 2130, 495);
        button->setFont(Font(8.25, true));
        controls::FitCaption(button, button->text(), 6);
        SetBackColour(button, ButtonBack);
        button->setAutoFillBackground(false);
        connect(button, &QPushButton::clicked, this, [this, i] { cmdSelectOption_Click(i); });
        cmdSelectOption[size_t(i)] = button;

        // The programs can be switched from anywhere, also where the Tab key keeps to the
        // program window in front.
        const QKeySequence keys(Qt::CTRL | Qt::Key(Qt::Key_0 + ShortcutDigit(i)));
        auto* open = new QAction(title, this);
        open->setObjectName(IndexedName("actOpenProgram", i));
        open->setShortcut(keys);
        open->setShortcutContext(Qt::WindowShortcut);
        connect(open, &QAction::triggered, this, [this, i] { cmdSelectOption_Click(i); });
        addAction(open);
        button->setToolTip(QStringLiteral("Opens %1 (%2)").arg(title, keys.toString(QKeySequence::NativeText)));
    }
    return Picture1;
}

// Step trail of a reading.
QWidget* frmMDI::BuildStepTrail(QWidget* parent) {
    picRunesReadingTop = strip(parent, "picRunesReadingTop", 435, StepBack);
    for (int i = 0; i < 9; ++i) {
        auto* label = MakeLabel<QLabel>(picRunesReadingTop, IndexedName("lblScreenInfo", i),
                                        QLatin1String(StepLabels[size_t(i)].caption), Font(15.75, true), 0x00FFFFFF);
        const StepLabel& step = StepLabels[size_t(i)];
        SetTwipsGeometry(label, step.left, 30, step.width, 375);
        label->setVisible(i <= 2);
        lblScreenInfo[size_t(i)] = label;
    }
    return picRunesReadingTop;
}

// The document area, with the reading's side picture at its left and the start panel over both.
QWidget* frmMDI::BuildDocumentArea(QWidget* parent) {
    m_client = new QWidget(parent);
    m_client->setObjectName(QStringLiteral("clientArea"));
    auto* grid = new QGridLayout(m_client);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    picLeft = new PanelPicture(m_client, QStringLiteral("picLeft"), [](QSize box) { return assets::SideCollage(box); });
    picLeft->setFixedWidth(Px(ReadingSidePanelWidth()));
    SetBackColour(picLeft, 0x00000000);
    picLeft->setAccessibleName(QStringLiteral("Rune stones"));
    grid->addWidget(picLeft, 0, 0);

    m_mdiArea = new QMdiArea(m_client);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setBackground(Qt::black);
    m_mdiArea->setFrameShape(QFrame::NoFrame);
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        UpdateMenuBar();
        if (!sub) return;
        if (auto* form = qobject_cast<ChildForm*>(sub->widget()); form && !form->IsClosed()) form->Form_Activate();
    });
    grid->addWidget(m_mdiArea, 0, 1);

    picMain = Make<QWidget>(m_client, QStringLiteral("picMain"));
    SetBackColour(picMain, 0x00000000);
    picMain->setMouseTracking(true);
    for (int i = 0; i < int(Captions.size()); ++i) {
        const Caption& c = Captions[size_t(i)];
        const bool description = i == DescriptionCaption;
        const QString text = c.link ? RegisteredTitle(c.program) : QLatin1String(c.text);
        auto* label = MakeLabel<ClickableLabel>(picMain, IndexedName("lblCaption", i), text,
                                                Font(description ? 8.25 : 12, true), c.colour);
        if (description) {
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            SetTwipsGeometry(label, c.left, c.top, 8055, 825);
        } else {
            MoveTwips(label, c.left, c.top);
            label->adjustSize();
        }
        if (c.link) {
            label->setCursor(Qt::PointingHandCursor);
            label->setFocusPolicy(Qt::TabFocus);
            label->SetPressRole(QAccessible::Button);
            label->setAccessibleDescription(QStringLiteral("Opens ") + text);
        }
        connect(label, &ClickableLabel::clicked, this, [this, i] { lblCaption_Click(i); });
        connect(label, &ClickableLabel::mouseMoved, this, [this, i] { lblCaption_MouseMove(i); });
        lblCaption[size_t(i)] = label;
    }
    grid->addWidget(picMain, 0, 0, 1, 2);
    picMain->raise();
    return m_client;
}

// Bottom bar with the Exit button.
QWidget* frmMDI::BuildBottomBar(QWidget* parent) {
    PicCoBrand = strip(parent, "PicCoBrand", 735, BannerBack);
    cmdMdiExit = Make<QPushButton>(PicCoBrand, QStringLiteral("cmdMdiExit"), QStringLiteral("E&xit"));
    SetTwipsGeometry(cmdMdiExit, 0, 120, 1335, 495);
    cmdMdiExit->setFont(Font(8.25, true));
    SetBackColour(cmdMdiExit, ButtonBack);
    cmdMdiExit->setAutoFillBackground(false);
    connect(cmdMdiExit, &QPushButton::clicked, this, &frmMDI::QuitApplication);
    // Notices the person should see but need not answer share the bar, left of Exit.
    lblNotice = Make<QLabel>(PicCoBrand, QStringLiteral("lblNotice"), QString());
    lblNotice->setTextFormat(Qt::PlainText);
    lblNotice->setFont(Font(8.25, true));
    // Its text takes the strip's partner colour, which reads on the lavender.
    lblNotice->setAccessibleName(QStringLiteral("Notice"));
    cmdNotice = Make<QPushButton>(PicCoBrand, QStringLiteral("cmdNotice"), QString());
    cmdNotice->setFont(Font(8.25, true));
    cmdNotice->setAutoDefault(false);
    cmdNotice->hide();
    connect(cmdNotice, &QPushButton::clicked, this, [] { Notices::Instance().TriggerCurrentAction(); });
    connect(&Notices::Instance(), &Notices::Changed, this, &frmMDI::ShowCurrentNotice);
    ShowCurrentNotice();
    return PicCoBrand;
}

// The keyboard follows the screen from top to bottom: the banner link, the start panel's
// programs as they are listed, the program buttons from left to right, then Exit.
void frmMDI::SetKeyboardOrder() {
    std::vector<QWidget*> keyboardOrder{lblElvanorBanner};
    for (int link : LinksTopToBottom)
        keyboardOrder.push_back(lblCaption[size_t(link)]);
    for (int button : ButtonsLeftToRight)
        keyboardOrder.push_back(cmdSelectOption[size_t(button)]);
    keyboardOrder.push_back(cmdMdiExit);
    for (std::size_t i = 1; i < keyboardOrder.size(); ++i)
        QWidget::setTabOrder(keyboardOrder[i - 1], keyboardOrder[i]);
}

void frmMDI::BuildMenus() {
    mnuFile = new QMenu(QStringLiteral("&File"), this);
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    QAction* exit = mnuFile->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, &frmMDI::QuitApplication);
    for (const FileMenuCommands& commands : RegisteredFileMenuCommands())
        commands(*this, mnuFile, exit);
    mnuHelp = modHelp::BuildHelpMenu(this, modHelp::HelpMenuStyle::MainWindow);
    UpdateMenuBar();
}

void frmMDI::LayOutForScreen() {
    // Done once against the screen's width, as designed; resizing the window later does not
    // move anything.
    const int w = look::ScreenWidthTwips();
    const auto centred = [w](int widthTwips) { return std::max(0, (w - widthTwips) / 2); };
    SetTwipsGeometry(lblElvanorBanner, centred(9480), 0, 9480, 465);
    MoveTwips(picButtonContainer, centred(look::Twips(picButtonContainer->width())), 50);
    for (ClickableLabel* caption : lblCaption) {
        MoveTwips(caption, centred(look::Twips(caption->width())), look::Twips(caption->y()));
    }
    MoveTwips(cmdMdiExit, std::max(0, w - (1335 + 120)), 120);
    m_noticeWidthTwips = std::max(0, w - 1335 - 480);
    SetTwipsGeometry(lblNotice, 240, 120, m_noticeWidthTwips, 495);
    ShowCurrentNotice();
}

void frmMDI::ShowCurrentNotice() {
    const QString text = Notices::Instance().Current();
    // A notice with a button of its own gives the button the right end of its room.
    const QString action = Notices::Instance().CurrentAction();
    cmdNotice->setText(action);
    const QString owner = Notices::Instance().CurrentActionNotice();
    cmdNotice->setToolTip(owner == text || owner.isEmpty()
                              ? QString()
                              : QStringLiteral("<qt>") + owner.toHtmlEscaped() + QStringLiteral("</qt>"));
    cmdNotice->setAccessibleDescription(owner);
    cmdNotice->setVisible(!action.isEmpty());
    const int buttonTwips = action.isEmpty() ? 0 : look::Twips(cmdNotice->sizeHint().width()) + 120;
    const int labelTwips = std::max(0, m_noticeWidthTwips - buttonTwips);
    SetTwipsGeometry(lblNotice, 240, 120, labelTwips, 495);
    if (!action.isEmpty()) SetTwipsGeometry(cmdNotice, 240 + labelTwips + 120, 120, buttonTwips - 120, 495);
    // One line: a long notice is cut with an ellipsis, and the whole text is in the tooltip.
    lblNotice->setText(lblNotice->fontMetrics().elidedText(text, Qt::ElideRight, lblNotice->width()));
    lblNotice->setToolTip(text.isEmpty() ? QString()
                                         : QStringLiteral("<qt>") + text.toHtmlEscaped() + QStringLiteral("</qt>"));
}

// --- Panels -----------------------------------------------------------------------------------

void frmMDI::ShowStartPanelUnlessOthersOpen(const ChildForm* closing) {
    for (const QMdiSubWindow* sub : DocumentArea()->subWindowList()) {
        const auto* form = qobject_cast<const ChildForm*>(sub->widget());
        // A window hidden behind its own result (an input window) covers nothing.
        if (form && form != closing && !form->IsClosed() && sub->isVisible()) return;
    }
    ShowStartPanel(true);
}

void frmMDI::ShowStartPanel(bool visible) {
    picMain->setVisible(visible);
    if (!visible) return;
    picMain->raise();
    // A program has ended: the keyboard goes back to where the program was started from.
    if (!m_quitting) ProgramButton(m_lastProgram)->setFocus(Qt::OtherFocusReason);
}

QPushButton* frmMDI::ProgramButton(ProgramKind kind) const {
    return cmdSelectOption[size_t(ProgramIndex(kind))];
}

void frmMDI::ShowReadingSidePanel(bool visible) {
    picLeft->setVisible(visible);
    SettleLayout();
}

void frmMDI::ShowReadingSteps(bool visible) {
    if (visible && !m_stepsFitted) {
        // Laid out when first shown: the trail is hidden at start-up, and its large font need
        // not be loaded before the first frame.
        m_stepsFitted = true;
        LayOutSteps();
    }
    picRunesReadingTop->setVisible(visible);
    SettleLayout();
}

void frmMDI::LayOutSteps() {
    // Every caption in the one face, at its own width, a space apart; only a screen too narrow
    // for the whole trail narrows the face, and then for all captions alike.
    QFont font = lblScreenInfo[0]->font();
    const auto trailWidth = [this](const QFont& f) {
        const QFontMetrics metrics(f);
        int width = 0;
        for (QLabel* label : lblScreenInfo)
            width += metrics.horizontalAdvance(label->text()) + 2 + metrics.horizontalAdvance(u' ');
        return width;
    };
    const int available = Px(look::ScreenWidthTwips());
    if (const int needed = trailWidth(font); needed > available && needed > 0) {
        int stretch = std::clamp(100 * available / needed, 70, 99);
        font.setStretch(stretch);
        while (stretch > 70 && trailWidth(font) > available)
            font.setStretch(stretch -= 2);
    }
    const QFontMetrics metrics(font);
    const int gap = metrics.horizontalAdvance(u' ');
    int x = Px(StepLabels[0].left);
    for (QLabel* label : lblScreenInfo) {
        label->setFont(font);
        label->setGeometry(x, label->y(), metrics.horizontalAdvance(label->text()) + 2, label->height());
        x = label->geometry().right() + 1 + gap;
    }
}

void frmMDI::SettleLayout() {
    if (!isVisible()) return; // laid out when first shown anyway
    // Windows that fill the document area measure it right after a panel comes or goes, so
    // the strips are laid out at once rather than on the next pass of the event loop.
    if (m_client->layout()) m_client->layout()->activate();
    if (centralWidget() && centralWidget()->layout()) centralWidget()->layout()->activate();
}

void frmMDI::SetReadingStep(ReadingStep step) {
    // Only the first step shortens the trail; later steps only ever add to it.
    if (step == ReadingStep::EnterData) {
        for (int i = 3; i <= 8; ++i)
            lblScreenInfo[size_t(i)]->hide();
        return;
    }
    const int last = step == ReadingStep::Runes ? 4 : step == ReadingStep::Spread ? 6 : 8;
    for (int i = 3; i <= last; ++i)
        lblScreenInfo[size_t(i)]->show();
}

QPixmap frmMDI::RuneStonePicture(int set, int rune) {
    return assets::RuneStonePicture(set, rune);
}

// --- Program selector -------------------------------------------------------------------------

namespace {
// A program window's menu offers only what the window can do: it moves unless it fills the area;
// it is never kept on top of its siblings; it is sized only when it has no fixed size and does not
// fill the area; and it is closed from there only when its frame may close it at all.
void TrimWindowMenu(QMdiSubWindow* sub, const ChildForm* form) {
    const bool resizable = form->minimumSize() != form->maximumSize() && !form->FillsClientArea();
    const bool closable = form->ClosableByUser();
    QMenu* menu = sub->systemMenu();
    if (!menu) return;
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        const QString text = action->text();
        const bool drop = text == QMdiSubWindow::tr("Stay on &Top") ||
                          (!resizable && text == QMdiSubWindow::tr("&Size")) ||
                          (form->FillsClientArea() && text == QMdiSubWindow::tr("&Move")) ||
                          (!closable && (text == QMdiSubWindow::tr("&Close") || action->isSeparator()));
        if (!drop) continue;
        // Taken off the frame as well as the menu, so that its shortcut (Ctrl+F4) goes too.
        menu->removeAction(action);
        sub->removeAction(action);
    }
    // With nothing left to offer, a right-click on the title opens no empty menu.
    const QList<QAction*> left = menu->actions();
    if (std::none_of(left.begin(), left.end(), [](QAction* a) { return a->isVisible() && !a->isSeparator(); }))
        sub->setSystemMenu(nullptr);
}
} // namespace

void frmMDI::ShowOrActivate(const QMetaObject& type, const std::function<ChildForm*()>& make) {
    ShowStartPanel(false);
    if (ChildForm* open = FindProgramWindow(type)) {
        m_mdiArea->setActiveSubWindow(open->SubWindow());
        return;
    }
    ShowChild(make());
}

QMdiSubWindow* frmMDI::ShowChild(ChildForm* form) {
    auto* sub = new QMdiSubWindow(m_mdiArea);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // The frame draws its close box whenever it has a window menu, so a window that may not be
    // closed from its frame gets neither (what is left of its menu stays on a right-click on the
    // title).
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (form->ClosableByUser()) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    sub->setWindowFlags(flags);
    sub->setWidget(form);
    sub->setWindowIcon(windowIcon());
    m_mdiArea->addSubWindow(sub);
    if (form->minimumSize() == form->maximumSize()) sub->adjustSize();
    connect(form, &ChildForm::formClosed, this, [this] { QTimer::singleShot(0, this, &frmMDI::UpdateMenuBar); });
    form->FitArea();
    // Commands of the whole suite join the window's own File menu, ahead of its Exit.
    for (QMenu* menu : form->Menus()) {
        if (menu->title() != QLatin1String("&File")) continue;
        QAction* exit = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->objectName() == QLatin1String("mnuExit")) exit = action;
        }
        for (const ProgramFileMenuCommands& commands : RegisteredProgramFileMenuCommands())
            commands(*this, menu, exit);
    }
    form->Form_Load();
    if (form->IsClosed()) return sub;
    TrimWindowMenu(sub, form);
    sub->show();
    return sub;
}

ChildForm* frmMDI::FindProgramWindow(const QMetaObject& type) const {
    const QList<QMdiSubWindow*> subs = m_mdiArea->subWindowList();
    for (QMdiSubWindow* sub : subs) {
        auto* form = qobject_cast<ChildForm*>(sub->widget());
        if (form && !form->IsClosed() && type.cast(form)) return form;
    }
    return nullptr;
}

void frmMDI::CloseProgramWindows(const ChildForm* keep) {
    for (const QString& name : ClosingOrder()) {
        // Closing one window may close or open others, so look again after every close.
        for (;;) {
            ChildForm* form = nullptr;
            for (QMdiSubWindow* sub : m_mdiArea->subWindowList()) {
                auto* candidate = qobject_cast<ChildForm*>(sub->widget());
                if (candidate && candidate != keep && !candidate->IsClosed() && candidate->objectName() == name) {
                    form = candidate;
                    break;
                }
            }
            if (!form) break;
            form->CloseForm();
        }
    }
}

void frmMDI::MakeRoomForProgram(const ChildForm* keep) {
    CloseProgramWindows(keep);
    // After the closing: closing windows may have brought panels back.
    ShowStartPanel(false);
    ShowReadingSidePanel(false);
    ShowReadingSteps(false);
}

void frmMDI::OpenProgram(ProgramKind kind) {
    MakeRoomForProgram();
    m_lastProgram = kind;

    ChildForm* form = CreateFirstWindow(kind);
    // Every program registers its first window at start-up; should one be missing, the start
    // panel simply stays.
    if (!form) {
        ShowStartPanel(true);
        return;
    }
    ShowChild(form);
    PlaceFirstWindow(form, kind);
}

void frmMDI::PlaceFirstWindow(ChildForm* form, ProgramKind kind) {
    m_lastProgram = kind;
    const bool reading = SitsBesideReadingPanel(kind);
    if (reading) {
        ShowReadingSidePanel(true);
        ShowReadingSteps(true);
    }
    // After the panels: they take room from the document area, which the placing measures.
    form->PlaceCentredAtTop(reading ? ReadingSidePanelWidth() : 0);
}

void frmMDI::ReturnToStartPanel() {
    CloseProgramWindows();
    ShowStartPanel(true);
    ShowReadingSidePanel(false);
    ShowReadingSteps(false);
}

void frmMDI::cmdSelectOption_Click(int index) {
    OpenProgram(ProgramButtons[size_t(index)].program);
}

void frmMDI::lblCaption_Click(int index) {
    const Caption& c = Captions[size_t(index)];
    if (c.link) OpenProgram(c.program);
}

void frmMDI::lblCaption_MouseMove(int index) {
    if (!Captions[size_t(index)].link) return;
    QFont font = lblCaption[size_t(index)]->font();
    font.setUnderline(true);
    lblCaption[size_t(index)]->setFont(font);
}

void frmMDI::picMain_MouseMove() {
    for (ClickableLabel* caption : lblCaption) {
        if (!caption->font().underline()) continue;
        QFont font = caption->font();
        font.setUnderline(false);
        caption->setFont(font);
    }
}

// --- Menus and ending -------------------------------------------------------------------------

void frmMDI::UpdateMenuBar() {
    // The current child's own menus replace ours while it is in front; windows without menus
    // show the main window's. The current (not the active) sub-window is used so that a dialog
    // taking the focus does not flip the menus.
    QList<QMenu*> menus{mnuFile, mnuHelp};
    if (QMdiSubWindow* sub = m_mdiArea->currentSubWindow()) {
        auto* form = qobject_cast<ChildForm*>(sub->widget());
        if (form && !form->IsClosed() && !form->Menus().isEmpty()) menus = form->Menus();
    }
    QMenuBar* bar = menuBar();
    const QList<QAction*> current = bar->actions();
    bool same = current.size() == menus.size();
    for (int i = 0; same && i < menus.size(); ++i)
        same = current[i] == menus[i]->menuAction();
    if (same) return;
    bar->clear();
    for (QMenu* menu : menus)
        bar->addMenu(menu);
}

void frmMDI::QuitApplication() {
    if (m_quitting) return;
    if (!ReadyToQuit(this)) return; // something asked to stay
    m_quitting = true;
    CloseProgramWindows();
    m_mdiArea->closeAllSubWindows();
    close();
    QCoreApplication::quit();
}

void frmMDI::closeEvent(QCloseEvent* event) {
    QuitApplication();
    if (m_quitting)
        event->accept();
    else
        event->ignore();
}

bool frmMDI::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picMain && event->type() == QEvent::MouseMove) {
        picMain_MouseMove();
    } else if (watched == Picture6 && event->type() == QEvent::MouseButtonPress) {
        m_bannerPressed = true;
    } else if (watched == Picture6 && event->type() == QEvent::MouseButtonRelease) {
        // Only a click that began on the strip visits the forum.
        if (std::exchange(m_bannerPressed, false)) modHelp::OpenWebPage(modHelp::WebPage::HomePage);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

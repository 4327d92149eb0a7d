/*
 * The rune library window: a searchable list of runes, the chosen rune's stone in a chosen set,
 * and its page in a text browser, all kept in step with one another. A search hides the list rows
 * that do not match; a change of row or set reaches ShowCurrent, which redraws the stone and
 * rewrites the page only when the rune or set really changed (m_shown and m_shownSet remember the
 * last). The rune of the day lives in m_todayDate and m_today, and FollowDate refreshes both from
 * a one-minute timer, on activation and from the Today button. Links on the page go through
 * ParseLink to the openers stored once by RegisterReadingOpeners; print and PDF hand the current
 * rune and set to PagedDocument.
 */
#include "library/frmRuneLibrary.h"

#include "assets/Pictures.h"
#include "assets/RuneGlyphs.h"
#include "library/RunePage.h"
#include "shell/Controls.h"
#include "shell/Desktop.h"
#include "shell/Look.h"
#include "shell/PagedDocument.h"
#include "shell/PrintCommands.h"
#include "shell/ProgramWindows.h"
#include "shell/frmMDI.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

using controls::Make;
using library::LibraryRune;
using modRunesReading::Facing;

namespace library {

namespace {
// One set of openers for every library window, built on the first call; OpenLink reads it at each
// click, so openers registered after a window opened still apply there.
ReadingOpeners& Openers() {
    static ReadingOpeners openers;
    return openers;
}
} // namespace

// Replaces the whole set, so an opener left empty in `openers` clears one registered before.
void RegisterReadingOpeners(ReadingOpeners openers) {
    Openers() = std::move(openers);
}

StoneView::StoneView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picStone"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

void StoneView::Show(int runeSet, int runeNumber) {
    // The same stone keeps its painted picture; otherwise clearing m_picture makes the next
    // paintEvent render it again.
    if (runeSet == m_set && runeNumber == m_rune) return;
    m_set = runeSet;
    m_rune = runeNumber;
    m_picture = {};
    update();
}

// Every set is sized by the gold stones' nominal picture: 1.5 times it here and half of it as the
// minimum.
QSize StoneView::sizeHint() const {
    return assets::PictureSize(assets::PictureList::StonesGold) * 3 / 2;
}

QSize StoneView::minimumSizeHint() const {
    return assets::PictureSize(assets::PictureList::StonesGold) / 2;
}

void StoneView::paintEvent(QPaintEvent*) {
    // Nothing is painted before the first Show (set -1) or for rune number 0, which ShowCurrent
    // passes when no rune is shown.
    if (m_rune < 1 || m_set < 0) return;
    const QSizeF nominal(assets::PictureSize(assets::PictureList::StonesGold));
    // The largest scale at which the stone fits both ways, capped at 2; for a nominal 100x120
    // stone in a 230x200 box this gives min(2.3, 1.67, 2) = 1.67, a 167x200 picture.
    const qreal fit = std::min({width() / nominal.width(), height() / nominal.height(), 2.0});
    const QSize size = (nominal * fit).toSize();
    const qreal ratio = devicePixelRatioF();
    // The picture is rendered again only when the box size or the screen's pixel ratio changed, so
    // plain repaints reuse it.
    if (m_picture.isNull() || m_paintedFor != size || !qFuzzyCompare(m_paintedRatio, ratio)) {
        // Rendered at fit times the ratio so a 2x screen gets twice the pixels; the 0.1 floor
        // keeps a zero-sized box from asking for scale 0.
        m_picture = StoneImage(m_set, m_rune, std::max(fit * ratio, qreal(0.1)));
        // Marked with the ratio so the image counts as `size` in logical pixels when drawn into
        // the rectangle below.
        m_picture.setDevicePixelRatio(ratio);
        m_paintedFor = size;
        m_paintedRatio = ratio;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Centred across the width and kept at the top of the box.
    painter.drawImage(QRect(QPoint((width() - size.width()) / 2, 0), size), m_picture);
}

} // namespace library

namespace {

// The size the window asks for in Form_Load; PlaceWithinArea receives it and places the window
// within the area.
constexpr int PreferredWidth = 1060;
constexpr int PreferredHeight = 760;

// The rune on a small stone for the list, drawn for its size; Blank is a bare stone.
QIcon GlyphIcon(const LibraryRune& rune, int size, qreal ratio) {
    // The icon is drawn at the row's size and the screen's ratio, so it is sharp without scaling.
    return QIcon(assets::SmallRuneStone(rune.glyph, QSize(size, size), ratio));
}

} // namespace

frmRuneLibrary::frmRuneLibrary(QWidget* parent) : ChildForm(QStringLiteral("frmRuneLibrary"), parent) {
    setWindowTitle(QStringLiteral("Rune Library"));
    setFont(look::Font(9));
    // The date is taken once and the day's rune derived from it; FollowDate later changes the two
    // together.
    m_todayDate = Desktop::Current().Today();
    m_today = library::RuneOfTheDay(m_todayDate);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);

    auto* body = new QHBoxLayout;
    body->setSpacing(10);

    // The list of runes, with the search above it and the rune set below.
    auto* left = new QVBoxLayout;
    auto* searchLabel = new QLabel(QStringLiteral("&Search:"), this);
    txtSearch = Make<QLineEdit>(this, QStringLiteral("txtSearch"));
    txtSearch->setPlaceholderText(QStringLiteral("Name or any word"));
    txtSearch->setToolTip(QStringLiteral("Finds the runes whose page says what you type: a name, sign, planet, god, "
                                         "colour, card or any word of a meaning"));
    txtSearch->setClearButtonEnabled(true);
    txtSearch->setAccessibleName(QStringLiteral("Search the runes"));
    searchLabel->setBuddy(txtSearch);
    auto* listLabel = new QLabel(QStringLiteral("&Runes:"), this);
    lstRunes = Make<QListWidget>(this, QStringLiteral("lstRunes"));
    lstRunes->setAccessibleName(QStringLiteral("Runes, in futhark order"));
    lstRunes->setUniformItemSizes(true);
    // Icons track the list's font: its line height plus 8 pixels.
    const int iconSize = QFontMetrics(lstRunes->font()).height() + 8;
    lstRunes->setIconSize(QSize(iconSize, iconSize));
    const qreal ratio = devicePixelRatioF();
    // Rows are added in library::Runes() order, so a row number is a rune's position there;
    // CurrentRune, ShowRune, the search results and ShowCurrent all rely on this.
    for (const LibraryRune& rune : library::Runes()) {
        auto* item = new QListWidgetItem(GlyphIcon(rune, iconSize, ratio), rune.name, lstRunes);
        item->setData(Qt::AccessibleTextRole, rune.name);
    }
    listLabel->setBuddy(lstRunes);
    lblNoMatch = Make<QLabel>(this, QStringLiteral("lblNoMatch"));
    lblNoMatch->setWordWrap(true);
    lblNoMatch->setTextFormat(Qt::PlainText);
    lblNoMatch->hide();
    auto* setLabel = new QLabel(QStringLiteral("Rune se&t:"), this);
    cboRuneSet = Make<QComboBox>(this, QStringLiteral("cboRuneSet"));
    // One entry per set number, so the combo's index is the set passed to the stone and the page.
    for (int set = 0; set < modRunesReading::RuneSetCount; ++set)
        cboRuneSet->addItem(library::RuneSetName(set));
    setLabel->setBuddy(cboRuneSet);
    left->addWidget(searchLabel);
    left->addWidget(txtSearch);
    left->addWidget(listLabel);
    left->addWidget(lstRunes, 1);
    left->addWidget(lblNoMatch);
    // Wide enough for "Thurisaz", its icon and 60 pixels of margin; the search box, list and
    // no-match label share it, so the column keeps its width when the label appears.
    const int listWidth = QFontMetrics(lstRunes->font()).horizontalAdvance(QStringLiteral("Thurisaz")) + iconSize + 60;
    for (QWidget* widget :
         {static_cast<QWidget*>(txtSearch), static_cast<QWidget*>(lstRunes), static_cast<QWidget*>(lblNoMatch)})
        widget->setFixedWidth(listWidth);
    body->addLayout(left);

    // The stone, large.
    auto* middle = new QVBoxLayout;
    picStone = new library::StoneView(this);
    lblStone = Make<QLabel>(this, QStringLiteral("lblStone"));
    lblStone->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblStone->setWordWrap(true);
    lblStone->setTextFormat(Qt::PlainText);
    // The set chooser sits with the stone it changes, which leaves the list the whole height of
    // its column on a short screen.
    middle->addWidget(picStone, 1);
    middle->addWidget(lblStone);
    middle->addSpacing(8);
    middle->addWidget(setLabel);
    middle->addWidget(cboRuneSet);
    middle->addStretch(0);
    // The sized stone's width (1.5 times nominal) plus 8; label and set chooser take the same
    // width so the column lines up.
    const int stoneWidth = assets::PictureSize(assets::PictureList::StonesGold).width() * 3 / 2 + 8;
    picStone->setFixedWidth(stoneWidth);
    // No taller than the stone at its largest here; on a short screen it gives way to the list.
    picStone->setMaximumHeight(picStone->sizeHint().height());
    lblStone->setFixedWidth(stoneWidth);
    cboRuneSet->setFixedWidth(stoneWidth);
    body->addLayout(middle);

    // The page.
    txtPage = Make<QTextBrowser>(this, QStringLiteral("txtPage"));
    // The browser follows no link itself; anchorClicked reaches OpenLink, which decides what a
    // link does.
    txtPage->setOpenLinks(false);
    txtPage->setOpenExternalLinks(false);
    txtPage->setFrameShape(QFrame::StyledPanel);
    body->addWidget(txtPage, 1);
    column->addLayout(body, 1);

    // Commands.
    auto* buttons = new QHBoxLayout;
    cmdToday = Make<QPushButton>(this, QStringLiteral("cmdToday"), QStringLiteral("Toda&y's Rune"));
    cmdPrint = Make<QPushButton>(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print..."));
    cmdSavePdf = Make<QPushButton>(this, QStringLiteral("cmdSavePdf"), QStringLiteral("Save as P&DF..."));
    cmdClose = Make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    // None of the buttons becomes a default that Enter would press.
    for (QPushButton* button : {cmdToday, cmdPrint, cmdSavePdf, cmdClose})
        button->setAutoDefault(false);
    buttons->addWidget(cmdToday);
    buttons->addSpacing(16);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdSavePdf);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    column->addLayout(buttons);

    setTabOrder(txtSearch, lstRunes);
    setTabOrder(lstRunes, cboRuneSet);
    setTabOrder(cboRuneSet, txtPage);
    setTabOrder(txtPage, cmdToday);
    setTabOrder(cmdToday, cmdPrint);
    setTabOrder(cmdPrint, cmdSavePdf);
    setTabOrder(cmdSavePdf, cmdClose);

    // Find (Ctrl+F on most desktops) works from any control in this window, scoped to its children
    // so other windows keep their own.
    auto* find = new QShortcut(QKeySequence::Find, this);
    find->setContext(Qt::WidgetWithChildrenShortcut);
    connect(find, &QShortcut::activated, this, [this] {
        txtSearch->setFocus(Qt::ShortcutFocusReason);
        txtSearch->selectAll();
    });
    // The filter in eventFilter lets Down and Enter move from the search box to the list.
    txtSearch->installEventFilter(this);

    connect(txtSearch, &QLineEdit::textChanged, this, &frmRuneLibrary::txtSearch_Change);
    // Both changes go through ShowCurrent, which skips the work when nothing it shows changed.
    connect(lstRunes, &QListWidget::currentRowChanged, this, [this] { ShowCurrent(); });
    connect(cboRuneSet, &QComboBox::currentIndexChanged, this, [this] { ShowCurrent(); });
    connect(txtPage, &QTextBrowser::anchorClicked, this, &frmRuneLibrary::OpenLink);
    // FollowDate first, so the button shows today's rune even when the timer has not yet noticed a
    // new day.
    connect(cmdToday, &QPushButton::clicked, this, [this] {
        FollowDate();
        ShowRune(m_today.position);
    });
    tmrToday = new QTimer(this);
    tmrToday->setObjectName(QStringLiteral("tmrToday"));
    // Once a minute, so a window open past midnight moves to the new day within that minute.
    tmrToday->setInterval(60 * 1000);
    connect(tmrToday, &QTimer::timeout, this, &frmRuneLibrary::FollowDate);
    tmrToday->start();
    connect(cmdPrint, &QPushButton::clicked, this, &frmRuneLibrary::cmdPrint_Click);
    connect(cmdSavePdf, &QPushButton::clicked, this, &frmRuneLibrary::cmdSavePdf_Click);
    connect(cmdClose, &QPushButton::clicked, this, &ChildForm::CloseForm);

    // The window opens on the rune of the day.
    ShowRune(m_today.position);
}

void frmRuneLibrary::Form_Load() {
    // The preferred size goes to PlaceWithinArea; the focus starts in the list.
    PlaceWithinArea(QSize(PreferredWidth, PreferredHeight));
    lstRunes->setFocus();
}

void frmRuneLibrary::Form_Activate() {
    // A computer woken from sleep may be a day on; the timer would only notice within the minute.
    FollowDate();
}

// With rune 3 the day's rune: shown 3 and no search, the list moves to the new rune; shown 3
// during a search, the page stays but is rewritten without the box; shown the new day's rune, it
// is rewritten with the box.
void frmRuneLibrary::FollowDate() {
    const QDate today = Desktop::Current().Today();
    if (today == m_todayDate) return;
    const int yesterdays = m_today.position;
    m_todayDate = today;
    m_today = library::RuneOfTheDay(today);
    // Whoever was looking at the day's rune goes on to the new one; any other page stays, and
    // is written again only if it gains or loses the day's box.
    const int shown = CurrentRune();
    // During a search the list does not move, since ShowRune would clear the search if the new
    // rune were hidden.
    if (shown == yesterdays && txtSearch->text().isEmpty()) {
        // Forgetting the last shown rune makes ShowCurrent rewrite the page even though rune and
        // set are unchanged.
        m_shown = -1;
        ShowRune(m_today.position);
    } else if (shown == yesterdays || shown == m_today.position) {
        m_shown = -1;
        ShowCurrent();
    }
}

void frmRuneLibrary::Form_Unload() {
    // Back to the start panel, unless another window is still open under the library.
    if (frmMDI* mdi = frmMDI::Instance()) mdi->ShowStartPanelUnlessOthersOpen(this);
}

int frmRuneLibrary::CurrentRune() const {
    const QListWidgetItem* item = lstRunes->currentItem();
    // A current row hidden by the search counts as no rune.
    return item && !item->isHidden() ? lstRunes->row(item) : -1;
}

int frmRuneLibrary::RuneSet() const {
    // An empty combo (index -1) reads as set 0.
    return std::max(0, cboRuneSet->currentIndex());
}

void frmRuneLibrary::ShowRune(int position) {
    if (position < 0 || position >= lstRunes->count()) return;
    // Clearing fires txtSearch_Change, which runs the search again on the empty text before the
    // row is chosen.
    if (lstRunes->item(position)->isHidden()) txtSearch->clear();
    lstRunes->setCurrentRow(position);
    lstRunes->scrollToItem(lstRunes->item(position));
    ShowCurrent();
}

void frmRuneLibrary::txtSearch_Change(const QString& text) {
    // `found` holds rune positions, which are list rows; every other row is hidden.
    const QList<int> found = library::Search(text);
    for (int i = 0; i < lstRunes->count(); ++i)
        lstRunes->item(i)->setHidden(!found.contains(i));
    lblNoMatch->setText(found.isEmpty() ? QStringLiteral("No rune matches \u201c%1\u201d.").arg(text.simplified())
                                        : QString());
    lblNoMatch->setVisible(found.isEmpty());
    // The first match is shown as soon as the one shown no longer matches.
    if (!found.isEmpty() && !found.contains(CurrentRune())) lstRunes->setCurrentRow(found.front());
    ShowCurrent();
}

void frmRuneLibrary::ShowCurrent() {
    const int position = CurrentRune();
    const int set = RuneSet();
    const bool any = position >= 0;
    // The print commands follow whether a rune is shown, even when the page needs no rewriting.
    cmdPrint->setEnabled(any);
    cmdSavePdf->setEnabled(any);
    // Nothing else to do when the rune and set match what is already shown.
    if (position == m_shown && set == m_shownSet) return;
    m_shown = position;
    m_shownSet = set;
    if (!any) {
        txtPage->clear();
        // Rune number 0 leaves the stone empty.
        picStone->Show(set, 0);
        picStone->setAccessibleName(QString());
        lblStone->clear();
        return;
    }
    const LibraryRune& rune = library::Runes()[size_t(position)];
    const QString setName = library::RuneSetName(set);
    picStone->Show(set, rune.RuneNumber());
    picStone->setAccessibleName(QStringLiteral("%1, %2 set").arg(rune.name, setName));
    lblStone->setText(QStringLiteral("%1 \u00b7 %2 set").arg(rune.name, setName));

    library::PageStyle style;
    style.runeSet = set;
    // Pictures on the page are drawn at the screen's resolution.
    style.pictureScale = devicePixelRatioF();
    // The page follows the desktop: its text on its page colour, with accents that read there.
    style.colours =
        library::ScreenColours(txtPage->palette().color(QPalette::Text), txtPage->palette().color(QPalette::Base));
    // Only the rune of the day gets the box with its facing and date.
    if (position == m_today.position) {
        style.todayFacing = m_today.facing;
        style.today = m_todayDate;
    }
    QTextDocument* document = txtPage->document();
    library::WritePage(*document, rune, style);
    // A rewritten page starts at its top, with the cursor and the scroll bar both reset.
    txtPage->moveCursor(QTextCursor::Start);
    txtPage->setAccessibleName(QStringLiteral("About %1").arg(rune.name));
    txtPage->verticalScrollBar()->setValue(0);
}

void frmRuneLibrary::OpenLink(const QUrl& address) {
    const std::optional<library::PageLink> link = library::ParseLink(address);
    if (!link) return;
    const library::ReadingOpeners& openers = library::Openers();
    // An empty opener leaves the click without effect.
    const auto& open =
        link->program == library::LinkProgram::Astrology ? openers.astrologyReading : openers.tarotReading;
    if (open) open(link->sign);
}

void frmRuneLibrary::cmdPrint_Click() {
    const int position = CurrentRune();
    if (position < 0) return;
    const LibraryRune& rune = library::Runes()[size_t(position)];
    const int runeSet = RuneSet();
    // The rune and set are those shown when the command was chosen; the device callback prints the
    // page on whatever printer or file the dialog picks.
    PagedDocument::PrintWithDialog(
        this, QStringLiteral("Rune Library - ") + rune.name, library::SuggestedPdfName(rune, runeSet),
        QStringLiteral("The rune's page"),
        [&rune, runeSet](QPagedPaintDevice& device) { library::PrintPage(rune, runeSet, device); });
}

void frmRuneLibrary::cmdSavePdf_Click() {
    const int position = CurrentRune();
    if (position < 0) return;
    const LibraryRune& rune = library::Runes()[size_t(position)];
    const int runeSet = RuneSet();
    PagedDocument::SaveAsPdfWithDialog(
        this, QStringLiteral("Save Rune Page as PDF"), library::SuggestedPdfName(rune, runeSet),
        QStringLiteral("The rune's page"), [&rune, runeSet](const QString& path) {
            // WritePdf returns empty text on success, otherwise the reason, which goes back to the
            // dialog helper.
            return library::WritePdf(rune, runeSet, path, PagedDocument::DefaultPageSize());
        });
}

// Down, Return and Enter move to the list only when a rune is shown there; the key is then
// consumed so the search box does not act on it.
bool frmRuneLibrary::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtSearch && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // From the search box, the down arrow and Enter go on to the list.
        if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            CurrentRune() >= 0) {
            lstRunes->setFocus();
            return true;
        }
    }
    return ChildForm::eventFilter(watched, event);
}

void OpenRuneLibrary(frmMDI& window) {
    // ShowOrActivate brings an existing library forward rather than opening a second.
    window.ShowOrActivate<frmRuneLibrary>();
}

void AddRuneLibraryCommands(frmMDI& window, QMenu* menu, QAction* exit) {
    // The object name lets AddRuneLibraryToProgramMenu find this same action, so both menus share
    // one command and one shortcut.
    AddWindowCommand(window, menu, exit, QStringLiteral("Rune &Library..."), QStringLiteral("mnuRuneLibrary"),
                     QKeySequence(Qt::CTRL | Qt::Key_L), [&window] { OpenRuneLibrary(window); });
}

void AddRuneLibraryToProgramMenu(frmMDI& window, QMenu* menu, QAction* before) {
    // The main window's own command, so that Ctrl+L stays one shortcut whichever menus are shown.
    auto* library = window.findChild<QAction*>(QStringLiteral("mnuRuneLibrary"));
    // No such action, or the menu already holds it: nothing is added, so calling twice does not
    // duplicate it.
    if (!library || menu->actions().contains(library)) return;
    if (before) {
        // Inserted before `before`, the order becomes library command, separator, `before`;
        // without one, separator then command at the end.
        menu->insertAction(before, library);
        menu->insertSeparator(before)->setObjectName(QStringLiteral("mnuRuneLibrarySep"));
    } else {
        menu->addSeparator()->setObjectName(QStringLiteral("mnuRuneLibrarySep"));
        menu->addAction(library);
    }
}

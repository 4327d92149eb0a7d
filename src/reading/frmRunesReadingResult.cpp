#include "reading/frmRunesReadingResult.h"

#include "assets/Pictures.h"
#include "journal/ReadingJournal.h"
#include "reading/Casting.h"
#include "reading/KeptReading.h"
#include "reading/ReadingDocument.h"
#include "reading/ReadingState.h"
#include "reading/ReadingWindows.h"
#include "reading/frmRunesReadingEntry.h"
#include "reading/frmRunesReadingSelect.h"
#include "reading/frmRunesReadingSpread.h"
#include "shell/ClickableLabel.h"
#include "shell/Controls.h"
#include "shell/Desktop.h"
#include "shell/Look.h"
#include "shell/SharedState.h"
#include "shell/frmMDI.h"
#include "shell/modHelp.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

using namespace modRunesReading;
using controls::IndexedName;
using controls::Make;
using controls::MakeLabel;
using controls::SetTwipsGeometry;
using look::Font;

namespace {
constexpr int SlotWidth = 1695;
constexpr int SlotHeight = 2265;
constexpr int ForkLift = 1000;

struct SlotPlace {
    int left;
    int top;
};
// Row by row; the sixth slot sits a little off the grid, as it always has.
constexpr std::array<SlotPlace, 9> SlotPlaces = {{
    {0, 0},
    {1695, 0},
    {3390, 0},
    {0, 2250},
    {1695, 2250},
    {3360, 2310},
    {0, 4500},
    {1695, 4500},
    {3390, 4500},
}};

// The captions over a stone stay readable on light and dark stones alike.
const QString CaptionStyle =
    QStringLiteral("QLabel { background-color: rgba(0, 0, 0, 150); border-radius: 3px; padding: 0px 3px; }");
} // namespace

frmRunesReadingResult::frmRunesReadingResult(QWidget* parent)
    : ChildForm(QStringLiteral("frmRunesReadingResult"), parent) {
    setWindowTitle(QStringLiteral("Tavren Runes Reading Software"));

    picContainer = Make<QWidget>(this, QStringLiteral("picContainer"));
    SetTwipsGeometry(picContainer, 240, 30, 5085, 6825);
    for (int i = 0; i < 9; ++i) {
        auto* slot = Make<QLabel>(picContainer, IndexedName("picResult", i));
        slot->setAlignment(Qt::AlignCenter);
        slot->hide();
        auto* name = MakeLabel<QLabel>(slot, IndexedName("lblStoneName", i), QString(), Font(8.25, true), 0x00FFFFFF);
        name->setStyleSheet(CaptionStyle);
        name->hide();
        auto* facing = MakeLabel<QLabel>(slot, IndexedName("lblFacing", i), QString(), Font(8.25, true), 0x0080C0FF);
        facing->setStyleSheet(CaptionStyle);
        facing->hide();
        picResult[size_t(i)] = slot;
        lblStoneName[size_t(i)] = name;
        lblFacing[size_t(i)] = facing;
    }

    Label1 = MakeLabel<ClickableLabel>(
        this, QStringLiteral("Label1"),
        QStringLiteral("Share this reading and compare notes with other rune casters in our forum at ") +
            QLatin1String(modHelp::HomePageShownAddress),
        Font(8.25, true, true), 0x00800000);
    // The forum link's navy is the suite's own choice: on a dark desktop it turns a light blue.
    controls::SetAccentColour(Label1, 0x00800000);
    SetTwipsGeometry(Label1, 5700, 90, 5385, 780);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    modHelp::MakeHomePageLink(Label1);

    RichTextBox1 = Make<QTextEdit>(this, QStringLiteral("RichTextBox1"));
    SetTwipsGeometry(RichTextBox1, 5460, 960, 5625, 5355);
    RichTextBox1->setReadOnly(true);
    RichTextBox1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RichTextBox1->setFont(Font(10));
    RichTextBox1->setAccessibleName(QStringLiteral("Your reading"));
    // The rules between the blocks are single unbroken lines, wider than the box; they are meant to
    // be clipped at its edge. The text itself wraps at the box width, so there is nothing to scroll
    // to sideways: pin the horizontal range to nothing, which also holds for wheel, keys and drags.
    RichTextBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScrollBar* sideways = RichTextBox1->horizontalScrollBar();
    connect(sideways, &QScrollBar::rangeChanged, sideways, [sideways](int, int maximum) {
        if (maximum > 0) sideways->setMaximum(0);
    });
    QPalette text = RichTextBox1->palette();
    text.setColor(QPalette::Base, Qt::white);
    text.setColor(QPalette::Text, Qt::black);
    RichTextBox1->setPalette(text);

    Command3 = Make<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral("Exit"));
    SetTwipsGeometry(Command3, 8175, 6420, 1305, 405);
    Command3->setFont(Font(8.25));
    connect(Command3, &QPushButton::clicked, this, &frmRunesReadingResult::Command3_Click);

    Command1 = Make<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("Start Again"));
    SetTwipsGeometry(Command1, 9780, 6420, 1305, 405);
    Command1->setFont(Font(8.25));
    connect(Command1, &QPushButton::clicked, this, &frmRunesReadingResult::Command1_Click);

    setTabOrder(RichTextBox1, Command3);
    setTabOrder(Command3, Command1);
    setTabOrder(Command1, Label1);
}

void frmRunesReadingResult::Form_Load() {
    frmMDI* mdi = frmMDI::Instance();
    mdi->ShowReadingSidePanel(false);
    SlotRunes.fill(0);
    ReadingGenerator().Seed(Desktop::Current().RandomSeed());
    RichTextBox1->clear();
    FillClientArea();
    mdi->SetReadingStep(ReadingStep::Result);
    ApplySpreadLayout();
    Command1->setFocus();
    // The reading is cast on the first activation; should the window be shown without being
    // activated (another window keeps the focus), it is cast as soon as it is on screen.
    QTimer::singleShot(0, this, [this] {
        if (!IsClosed()) Form_Activate();
    });
}

void frmRunesReadingResult::ApplySpreadLayout() {
    const std::span<const int> visible = VisibleSlots(SelectedSpread);
    const int lift = SelectedSpread == SpreadKind::Fork ? ForkLift : 0;
    for (int i = 0; i < 9; ++i) {
        const SlotPlace& place = SlotPlaces[size_t(i)];
        SetTwipsGeometry(picResult[size_t(i)], place.left, place.top - lift, SlotWidth, SlotHeight);
        picResult[size_t(i)]->setVisible(std::find(visible.begin(), visible.end(), i) != visible.end());
    }
}

void frmRunesReadingResult::Form_Activate() {
    if (ReadingTextWritten) return;
    ReadingTextWritten = true;
    CastAndWrite();
}

void frmRunesReadingResult::CastAndWrite() {
    // The whole cast runs without handing control back to the event loop: it takes a fraction
    // of a millisecond, and no command can then close the window half-way through it.
    QTextDocument& document = *RichTextBox1->document();
    // Written as designed, then drawn at the window's zoom like everything else in it.
    look::SetDocumentZoom(document, 1.0);
    StartReadingDocument(document);
    WriteReadingHeader(document, modShared::UserName, ReadingBirthDate, ReadingQuestion, SelectedSpread);
    const bool kept = !m_kept.empty();
    if (kept) {
        for (const CastRune& cast : m_kept)
            SlotRunes[size_t(cast.slot)] = cast.rune;
    }
    const std::vector<CastRune> casts = kept ? m_kept : CastReading(SelectedSpread, SlotRunes, ReadingGenerator());
    for (const CastRune& cast : casts) {
        CurrentRune = cast.rune;
        CurrentFacing = cast.facing;
        WriteRuneBlock(document, cast.rune, cast.facing);
        ShowCast(cast.slot, cast.rune, cast.facing);
    }
    FinishReadingDocument(document);
    look::ZoomDocument(document, Zoom());
    QTextCursor start(&document);
    RichTextBox1->setTextCursor(start);
    RichTextBox1->ensureCursorVisible();
    if (!kept) {
        m_shown = RuneReadingEntry(modShared::UserName, ReadingBirthDate, ReadingQuestion, SelectedRuneSet,
                                   SelectedSpread, casts);
        m_shown->id = journal::Record(*m_shown);
    }
}

bool frmRunesReadingResult::ShowKept(const journal::JournalEntry& entry) {
    const auto casts = CastOf(entry);
    if (!casts) return false;
    m_kept = *casts;
    m_shown = entry;
    modShared::UserName = entry.name;
    ReadingBirthDate = entry.birthDate;
    ReadingQuestion = entry.question;
    SelectedRuneSet = RuneSet(entry.runeSet);
    SelectedSpread = SpreadKind(entry.spread);
    return true;
}

std::optional<journal::JournalEntry> frmRunesReadingResult::ShownReading() const {
    return m_shown;
}

void frmRunesReadingResult::ShowCast(int slot, qint32 rune, Facing facing) {
    QLabel* picture = picResult[size_t(slot)];
    QLabel* name = lblStoneName[size_t(slot)];
    QLabel* facingLabel = lblFacing[size_t(slot)];
    const QString runeName = RuneNames[size_t(rune - 1)].toString();

    name->setText(runeName);
    const int set = int(SelectedRuneSet);
    const bool mirrored = facing == Facing::Reversed;
    controls::ShowPicture(picture, [set, rune, mirrored](double zoom) {
        const QPixmap stone = assets::Picture(assets::PictureList(set), rune, zoom);
        return mirrored ? assets::MirroredTopToBottom(stone) : stone;
    });
    if (facing == Facing::Upright) {
        facingLabel->hide();
    } else {
        facingLabel->setText(FacingWord(facing));
        facingLabel->show();
    }
    PlaceCaptions(slot);
    name->show();
    picture->setAccessibleName(runeName + QStringLiteral(", ") + FacingWord(facing).toLower());
}

void frmRunesReadingResult::PlaceCaptions(int slot) {
    const QLabel* picture = picResult[size_t(slot)];
    QLabel* name = lblStoneName[size_t(slot)];
    QLabel* facingLabel = lblFacing[size_t(slot)];
    const double zoom = Zoom();
    // The name sits low on the stone, but wholly inside the slot: the tails of its letters too.
    name->adjustSize();
    name->move((picture->width() - name->width()) / 2,
               std::min(look::Px(2050, zoom), picture->height() - name->height()));
    // The facing sits centred over the name.
    facingLabel->adjustSize();
    facingLabel->move(name->x() + (name->width() - facingLabel->width()) / 2,
                      std::min(look::Px(1810, zoom), name->y() - facingLabel->height()));
}

void frmRunesReadingResult::Form_Zoom() {
    ApplySpreadLayout();
    for (int slot = 0; slot < 9; ++slot) {
        if (!lblStoneName[size_t(slot)]->isHidden()) PlaceCaptions(slot);
    }
    look::ZoomDocument(*RichTextBox1->document(), Zoom());
}

void frmRunesReadingResult::Form_Unload() {
    ReadingTextWritten = false;
    if (frmMDI* mdi = frmMDI::Instance()) {
        mdi->ShowReadingSidePanel(true);
        mdi->ShowReadingSteps(true);
    }
}

void frmRunesReadingResult::Command1_Click() {
    SelectedRuneSet = RuneSet::Gold;
    SelectedSpread = SpreadKind::Cross;
    if (frmMDI* mdi = frmMDI::Instance()) {
        // Each looked for as it comes: closing one window may close or open another.
        const auto close = [](ChildForm* form) {
            if (form) form->CloseForm();
        };
        close(mdi->FindProgramWindow<frmRunesReadingResult>());
        close(mdi->FindProgramWindow<frmRunesReadingSelect>());
        close(mdi->FindProgramWindow<frmRunesReadingSpread>());
        close(mdi->FindProgramWindow<frmRunesReadingEntry>());
    }
    ReadingGenerator().Seed(Desktop::Current().RandomSeed());
    OpenEntryWindow();
}

bool frmRunesReadingResult::Form_UserClose() {
    // Closing the window from its frame ends the reading the way Exit does. Left to close by
    // itself, it would leave the side picture and the step trail with nothing beside them. Exit
    // closes every reading window, this one too, so it runs once this close has been turned away.
    QTimer::singleShot(0, this, [this] { Command3_Click(); });
    return false;
}

void frmRunesReadingResult::Command3_Click() {
    if (frmMDI* mdi = frmMDI::Instance()) mdi->ReturnToStartPanel();
}

namespace modRunesReading {
void OpenResultWindow() {
    if (frmMDI* mdi = frmMDI::Instance()) mdi->ShowChild(new frmRunesReadingResult);
}
} // namespace modRunesReading

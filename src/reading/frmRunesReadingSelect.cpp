#include "reading/frmRunesReadingSelect.h"

#include "reading/ReadingState.h"
#include "reading/ReadingWindows.h"
#include "shell/ClickableLabel.h"
#include "shell/Controls.h"
#include "shell/Look.h"
#include "shell/modHelp.h"

#include <QCursor>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>

using controls::IndexedName;
using controls::Make;
using controls::SetTwipsGeometry;
using look::Font;

namespace {

constexpr quint32 Black = 0x00000000;
constexpr quint32 White = 0x00FFFFFF;
constexpr quint32 Blue = 0x00FF0000;

constexpr std::array<int, 2> FrameLefts = {210, 4110};
constexpr std::array<int, 3> FrameTops = {780, 2745, 4710};
constexpr int FrameWidth = 3705;
constexpr int FrameHeight = 1815;

// The hint's two sentences are one text; the run of spaces between them is wider than the
// label, so the second sentence always starts a line of its own.
constexpr int HintGap = 67;

// Scheme colours (Ice's grey-text colour) come from the application's scheme, not from the
// label's own palette, whose text colours this very function changes.
void PaintDescription(QLabel* label, quint32 fore, quint32 back) {
    QPalette p = label->palette();
    const QColor foreColour = look::Colour(fore);
    const QColor backColour = look::Colour(back);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        p.setColor(role, foreColour);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
        p.setColor(role, backColour);
    label->setPalette(p);
    label->setAutoFillBackground(true);
}

QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption, int row, int column) {
    auto* frame = Make<QGroupBox>(parent, name, caption);
    frame->setFont(Font(8.25, true));
    SetTwipsGeometry(frame, FrameLefts[size_t(column)], FrameTops[size_t(row - 1)], FrameWidth, FrameHeight);
    // Pointing at a frame's own area keeps the current highlight: the move must not reach the
    // window behind, which clears it.
    frame->setMouseTracking(true);
    frame->setAttribute(Qt::WA_NoMousePropagation);
    return frame;
}

const ReadingChoiceForm::Design RuneSetDesign = {
    "frmRunesReadingSelect",
    "Select A Rune Type",
    "It is always best to select a stone that best represents your question type.",
    "Click on the right type of stone to genrate reading using it.",
    {{
        {4, "Stone",
         "These are used for questions related to the real world and somethings which are beyond human control.", 1, 1},
        {1, "Ice",
         "These runes signify the struggle, disagreements along with the accomplishments. As beautiful as it may "
         "seem, it is equally dangerous.",
         2, 0},
        {0, "Gold", "These runes are used for readings related to business, work, and property", 2, 1},
        {2, "Jade", "These are symbolic of readings related to love, friendship and relationships", 3, 0},
        {3, "Spirit", "These are used for readings related to occultism, magick, spirituality and religious beliefs.",
         3, 1},
    }},
    assets::PictureList::RuneSetSamples,
    "rune stones",
    ReadingStep::Runes,
};

} // namespace

// --- Shared build and behaviour ---------------------------------------------------------------

ReadingChoiceForm::ReadingChoiceForm(const Design& design, QWidget* parent)
    : ChildForm(QLatin1String(design.name), parent), m_step(design.step) {
    setWindowTitle(QStringLiteral("Tavren Runes Reading Software"));
    // A choice is the way out: a bare close would leave the reading's panels with no window.
    SetClosableByUser(false);
    setFont(Font(8.25));
    setMouseTracking(true);
    const QFont text = Font(8.25);

    fraHint = MakeFrame(this, QStringLiteral("fraHint"), QLatin1String(design.hintCaption), 1, 0);
    lblHint = Make<QLabel>(fraHint, QStringLiteral("lblHint"),
                           QLatin1String(design.hintFirst) + QString(HintGap, u' ') + QLatin1String(design.hintSecond));
    lblHint->setFont(text);
    lblHint->setWordWrap(true);
    lblHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTwipsGeometry(lblHint, 165, 345, FrameWidth - 330, FrameHeight - 465);

    // Controls are made in the order the keyboard visits them: the pictures as they read on
    // screen, then the forum link at the top.
    for (const Choice& choice : design.choices) {
        const int i = choice.index;
        auto* frame =
            MakeFrame(this, IndexedName("fraChoice", i), QLatin1String(choice.caption), choice.row, choice.column);

        auto* picture = Make<ClickableLabel>(frame, IndexedName("picCatagory", i), QString());
        SetTwipsGeometry(picture, 165, 375, 945, 1260);
        picture->setAlignment(Qt::AlignCenter);
        controls::ShowPicture(picture,
                              [list = design.pictures, i](double zoom) { return assets::Picture(list, i + 1, zoom); });
        picture->setAccessibleName(QLatin1String(choice.caption) + u' ' + QLatin1String(design.pictureNameSuffix));
        picture->setAccessibleDescription(QLatin1String(choice.description));
        picture->setFocusPolicy(Qt::TabFocus);
        picture->SetPressRole(QAccessible::Button);

        auto* info = controls::MakeLabel<ClickableLabel>(frame, IndexedName("lblInfo", i),
                                                         QLatin1String(choice.description), text, Black);
        PaintDescription(info, Black, White);
        SetTwipsGeometry(info, 1215, 330, FrameWidth - 1215 - 120, FrameHeight - 330 - 105);
        info->setWordWrap(true);
        info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        info->setMargin(2);

        for (ClickableLabel* part : {picture, info}) {
            connect(part, &ClickableLabel::mouseMoved, this, [this, i] { Highlight(i); });
            connect(part, &ClickableLabel::clicked, this, [this, i] { Choice_Click(i); });
        }
        fraChoice[size_t(i)] = frame;
        picCatagory[size_t(i)] = picture;
        lblInfo[size_t(i)] = info;
    }

    // Focus on a picture highlights its choice; watched once every picture exists.
    for (ClickableLabel* picture : picCatagory)
        picture->installEventFilter(this);

    Label1 = controls::MakeLabel<ClickableLabel>(
        this, QStringLiteral("Label1"),
        QStringLiteral("Compare readings and swap stories with other rune readers in our web forum at ") +
            QLatin1String(modHelp::HomePageShownAddress),
        Font(8.25, true, true), 0x00800000);
    // The forum link's navy is the suite's own choice: on a dark desktop it turns a light blue.
    controls::SetAccentColour(Label1, 0x00800000);
    SetTwipsGeometry(Label1, FrameLefts[0], 120, FrameLefts[1] + FrameWidth - FrameLefts[0], 555);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAttribute(Qt::WA_NoMousePropagation);
    modHelp::MakeHomePageLink(Label1);

    // Holds the pointer that the window's controls show; never shown itself.
    Picture1 = Make<QLabel>(this, QStringLiteral("Picture1"));
    SetTwipsGeometry(Picture1, FrameLefts[1] + FrameWidth - 480, 120, 480, 480);
    Picture1->setPixmap(assets::SelectionPointerPicture());
    Picture1->hide();

    setFocusPolicy(Qt::ClickFocus);
}

void ReadingChoiceForm::Form_Load() {
    FillClientArea();
    // Every control but the forum link points with the two-colour pointer of Picture1.
    const QCursor pointer = assets::SelectionPointer();
    const QList<QWidget*> controls = findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (control != Label1) control->setCursor(pointer);
    }
    if (frmMDI* mdi = frmMDI::Instance()) mdi->SetReadingStep(m_step);
    // The window itself holds the focus when it opens, so no choice starts out highlighted;
    // Tab moves on to the first picture.
    setFocus(Qt::OtherFocusReason);
}

void ReadingChoiceForm::Highlight(int index) {
    m_highlighted = index >= 0 && index < ChoiceCount ? index : NoChoice;
    for (int i = 0; i < ChoiceCount; ++i) {
        const bool on = i == m_highlighted;
        PaintDescription(lblInfo[size_t(i)], on ? Blue : Black, on ? HighlightBackColour(i) : White);
    }
}

void ReadingChoiceForm::mouseMoveEvent(QMouseEvent* event) {
    // Only the window's own background gets here: the frames and the banner keep their moves.
    Highlight(NoChoice);
    ChildForm::mouseMoveEvent(event);
}

bool ReadingChoiceForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i < ChoiceCount; ++i) {
            if (watched == picCatagory[size_t(i)]) Highlight(i);
        }
    }
    return ChildForm::eventFilter(watched, event);
}

void ReadingChoiceForm::Choice_Click(int index) {
    if (IsClosed()) return;
    Choose(index);
    CloseForm();
}

// --- Rune-set window ----------------------------------------------------------------------------

frmRunesReadingSelect::frmRunesReadingSelect(QWidget* parent) : ReadingChoiceForm(RuneSetDesign, parent) {}

quint32 frmRunesReadingSelect::HighlightBackColour(int index) const {
    // Each set is shown on its own colour.
    return modRunesReading::RuneSetColours[size_t(index)];
}

void frmRunesReadingSelect::Choose(int index) {
    using namespace modRunesReading;
    SelectedRuneSet = RuneSet(index);
    if (SelectedSpread == SpreadKind::ChooseLater)
        OpenSpreadWindow();
    else
        OpenResultWindow();
}

/*
 * Turns the designs' twips, colour values and font names into Qt geometry, colours and fonts, and
 * scales windows and rich-text documents to a zoom. Twips become whole pixels by rounding, and a
 * zoomed rectangle rounds both of its edges so that neighbouring controls still meet. A colour
 * value is either looked up in the palette, for a scheme colour, or unpacked from its low three
 * bytes. The contrast helpers rank black and white against a background and shift an accent's
 * lightness until it reads. Font families are resolved once per name in a static table, and a
 * document keeps its zoom as a property so that ZoomDocument can scale by the ratio from the last
 * zoom.
 */
#include "shell/Look.h"

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QPalette>
#include <QRect>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace look {

int Px(int twips) {
    // Rounds to the nearest pixel: 22 twips is 1.47 pixels and gives 1, while 23 twips is 1.53
    // pixels and gives 2.
    return int(std::lround(double(twips) / TwipsPerPixel));
}
int Twips(int pixels) {
    // An exact inverse only for whole pixels: Twips(Px(22)) is 15, not 22.
    return pixels * TwipsPerPixel;
}
QPoint TwipsPoint(int left, int top) {
    return {Px(left), Px(top)};
}
QSize TwipsSize(int width, int height) {
    return {Px(width), Px(height)};
}
QRect TwipsRect(int left, int top, int width, int height) {
    return {TwipsPoint(left, top), TwipsSize(width, height)};
}

int Px(int twips, double zoom) {
    // The zoom is applied before rounding, so 100 twips at 0.9 gives 6 pixels (6.0), not 7 × 0.9.
    return int(std::lround(twips * zoom / TwipsPerPixel));
}
QPoint TwipsPoint(int left, int top, double zoom) {
    return {Px(left, zoom), Px(top, zoom)};
}
QSize TwipsSize(int width, int height, double zoom) {
    return {Px(width, zoom), Px(height, zoom)};
}
QRect TwipsRect(int left, int top, int width, int height, double zoom) {
    const QPoint topLeft = TwipsPoint(left, top, zoom);
    // The size is the rounded far edge less the rounded near edge. With left 50, width 50 and zoom
    // 1, the control runs from 3 to 7 (width 4, although Px(50) is 3), so a neighbour starting at
    // 100 twips starts at pixel 7 and the two still meet.
    return {topLeft, QSize(Px(left + width, zoom) - topLeft.x(), Px(top + height, zoom) - topLeft.y())};
}

double ZoomFor(QSize area, QSize designed, double scale) {
    // An empty designed size would divide by zero, so such a window is drawn as designed.
    if (designed.isEmpty()) return 1.0;
    const double fit = std::min(double(area.width()) / designed.width(), double(area.height()) / designed.height());
    // The floor is 0.9 divided by the screen scale, capped at 1: at scale 1.5 it is 0.6, and at
    // scale 0.5 it is 1. A scale of zero or below counts as 1. Because the floor never exceeds 1,
    // the clamp's bounds are always in order.
    const double smallest = std::min(1.0, 0.9 / (scale > 0 ? scale : 1.0));
    return std::clamp(fit, smallest, 1.0);
}

int ScreenWidthTwips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? Twips(screen->geometry().width()) : 0;
}

bool IsSystemColour(quint32 value) {
    // A top byte of 0x80 marks a scheme colour; any other top byte, 0 included, is read as RGB.
    return (value & 0xFF000000u) == 0x80000000u;
}

namespace {
// The scheme colours the designs use, by their index.
QColor SchemeColour(quint32 index, const QPalette& p) {
    // Any index without a case falls to the default, the palette's window colour.
    switch (index) {
    case 5: // window background
        return p.color(QPalette::Active, QPalette::Base);
    case 8: // window text
        return p.color(QPalette::Active, QPalette::Text);
    case 15: // button face
        return p.color(QPalette::Active, QPalette::Button);
    case 16: // button shadow
        return p.color(QPalette::Active, QPalette::Dark);
    case 17: // grey (disabled) text
        return p.color(QPalette::Disabled, QPalette::WindowText);
    case 18: // button text
        return p.color(QPalette::Active, QPalette::ButtonText);
    case 12: // application workspace
        return p.color(QPalette::Active, QPalette::Window);
    case 13: // highlight
        return p.color(QPalette::Active, QPalette::Highlight);
    case 14: // highlighted text
        return p.color(QPalette::Active, QPalette::HighlightedText);
    default:
        return p.color(QPalette::Active, QPalette::Window);
    }
}
} // namespace

QColor Colour(quint32 value, const QPalette& palette) {
    // Only the low byte picks the scheme entry; the bytes between it and the top byte are ignored.
    if (IsSystemColour(value)) return SchemeColour(value & 0xFFu, palette);
    // The lowest byte is red, so 0x0000FF is red and 0xFF0000 is blue.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QColor Colour(quint32 value) {
    return Colour(value, QGuiApplication::palette());
}

double RelativeLuminance(const QColor& colour) {
    // Standard sRGB linearisation: channels at or below 0.03928 are scaled linearly, and brighter
    // ones follow the 2.4 power curve. The three weights sum to 1, so white gives 1.
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // The 0.05 keeps black finite: white against black gives (1 + 0.05) / (0 + 0.05) = 21. The
    // order of the two colours does not matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Partner(const QColor& background) {
    // A tie goes to black.
    return ContrastRatio(background, Qt::black) >= ContrastRatio(background, Qt::white) ? QColor(Qt::black)
                                                                                        : QColor(Qt::white);
}

QColor ReadableOn(const QColor& accent, const QColor& background, double ratio) {
    if (ContrastRatio(accent, background) >= ratio) return accent;
    // Away from the background's own lightness, in small steps, keeping the hue.
    const bool lighten = Partner(background) == QColor(Qt::white);
    const QColor hsl = accent.toHsl();
    // Each step closes a fiftieth of the gap to 1 (lightening) or to 0 (darkening). Lightening
    // from 0.4, step 10 gives 0.4 + 0.6 × 0.2 = 0.52, and step 50 reaches pure white or black.
    for (int step = 1; step <= 50; ++step) {
        const double lightness = lighten ? hsl.lightnessF() + (1.0 - hsl.lightnessF()) * step / 50.0
                                         : hsl.lightnessF() * (1.0 - step / 50.0);
        const QColor candidate = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness).toRgb();
        if (ContrastRatio(candidate, background) >= ratio) return candidate;
    }
    // Reached only when even white or black of that hue falls short of `ratio`, for instance a
    // ratio above 21.
    return Partner(background);
}

namespace {
// The designs' Verdana where it is installed, otherwise its stand-in, decided once: asking the
// font system for a face it does not have is slow, and every label would ask again.
QString InstalledFamily(const QString& family) {
    // The cache is filled for each family name the first time it is asked for and kept for the
    // process's life, so the answer never changes afterwards.
    static QHash<QString, QString> resolved;
    auto it = resolved.find(family);
    if (it == resolved.end()) {
        QString use = family;
        // The first installed substitute wins; when none is installed, the family is kept as
        // asked.
        if (!QFontDatabase::hasFamily(family)) {
            const QStringList substitutes = QFont::substitutes(family);
            for (const QString& s : substitutes) {
                if (QFontDatabase::hasFamily(s)) {
                    use = s;
                    break;
                }
            }
        }
        it = resolved.insert(family, use);
    }
    return *it;
}
} // namespace

QFont Font(double points, bool bold, bool underline, const QString& family) {
    QFont font(InstalledFamily(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QFont ZoomedFont(const QFont& designed, double zoom) {
    QFont font = designed;
    // A font sized in pixels reports a point size of -1 and is left unscaled.
    if (designed.pointSizeF() > 0) font.setPointSizeF(designed.pointSizeF() * zoom);
    // Only absolute spacing is in pixels and needs scaling; percentage spacing already follows the
    // font size.
    if (designed.letterSpacingType() == QFont::AbsoluteSpacing && designed.letterSpacing() != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, designed.letterSpacing() * zoom);
    return font;
}

double DocumentZoom(const QTextDocument& document) {
    const QVariant zoom = document.property("zoom");
    return zoom.isValid() ? zoom.toDouble() : 1.0;
}

void SetDocumentZoom(QTextDocument& document, double zoom) {
    document.setProperty("zoom", zoom);
}

void ZoomDocument(QTextDocument& document, double zoom) {
    const double from = DocumentZoom(document);
    // The zoom is stored before the comparison, so it is recorded even when nothing needs scaling.
    document.setProperty("zoom", zoom);
    if (qFuzzyCompare(from, zoom)) return;
    // Scales by the ratio to the last zoom: going from 0.8 to 1.0 multiplies every size by 1.25,
    // bringing it back to the designed size.
    const double by = zoom / from;
    // The default font is the text box's own, which follows the box's zoom.
    QTextOption option = document.defaultTextOption();
    if (option.tabStopDistance() > 0) option.setTabStopDistance(option.tabStopDistance() * by);
    document.setDefaultTextOption(option);
    // The changes are one step of the document's own: they are not the reader's to undo.
    const bool undo = document.isUndoRedoEnabled();
    // Restored to its earlier setting once the block ends.
    document.setUndoRedoEnabled(false);
    QTextCursor cursor(&document);
    // One edit block: the document is laid out again once, at its end, not after every run.
    cursor.beginEditBlock();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.setLeftMargin(format.leftMargin() * by);
        format.setRightMargin(format.rightMargin() * by);
        format.setTopMargin(format.topMargin() * by);
        format.setBottomMargin(format.bottomMargin() * by);
        format.setTextIndent(format.textIndent() * by);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat chars = fragment.charFormat();
            // A run without its own point size takes the default font, so it is left alone rather
            // than fixed to a size.
            if (chars.hasProperty(QTextFormat::FontPointSize))
                chars.setFontPointSize(chars.fontPointSize() * by);
            else
                continue;
            // Selects exactly this run and replaces its format with the scaled copy.
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(chars);
        }
        // The format of an empty paragraph's end, which the next run typed there would take.
        QTextCharFormat end = block.charFormat();
        if (end.hasProperty(QTextFormat::FontPointSize)) {
            end.setFontPointSize(end.fontPointSize() * by);
            cursor.setPosition(block.position());
            cursor.setBlockCharFormat(end);
        }
    }
    cursor.endEditBlock();
    document.setUndoRedoEnabled(undo);
}

void InstallFontSubstitutions() {
    // This must run before the first Font call for Verdana, or InstalledFamily caches an answer
    // that has no substitute.
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")});
}

} // namespace look

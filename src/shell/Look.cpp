#include "shell/Look.h"

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QPalette>
#include <QRect>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace look {

int Px(int twips) {
    return int(std::lround(double(twips) / TwipsPerPixel));
}
int Twips(int pixels) {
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

int ScreenWidthTwips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? Twips(screen->geometry().width()) : 0;
}

bool IsSystemColour(quint32 value) {
    return (value & 0xFF000000u) == 0x80000000u;
}

namespace {
// The scheme colours the designs use, by their index.
QColor SchemeColour(quint32 index, const QPalette& p) {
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
    if (IsSystemColour(value)) return SchemeColour(value & 0xFFu, palette);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QColor Colour(quint32 value) {
    return Colour(value, QGuiApplication::palette());
}

double RelativeLuminance(const QColor& colour) {
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {
// The designs' Verdana where it is installed, otherwise its stand-in, decided once: asking the
// font system for a face it does not have is slow, and every label would ask again.
QString InstalledFamily(const QString& family) {
    static QHash<QString, QString> resolved;
    auto it = resolved.find(family);
    if (it == resolved.end()) {
        QString use = family;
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

void InstallFontSubstitutions() {
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")});
}

} // namespace look

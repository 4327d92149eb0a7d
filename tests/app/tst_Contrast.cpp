#include "RecordingDesktop.h"
#include "WindowTour.h"
#include "app/Programs.h"
#include "shell/Look.h"
#include "shell/Startup.h"
#include "shell/frmMDI.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include "PrivateSettings.h"

// How well every text of every window reads, measured on the pixels as drawn, once with a light
// and once with a dark desktop palette. The windows keep the colours they are designed with, so
// a text must never read clearly worse on a dark desktop than on a light one; the suite's own
// windows (the journal, the rune library, the notice line) follow the desktop and must read at
// 4.5:1 or better on either.

namespace {

// Ratios as accessibility guidelines ask for body text, and how much worse than on a light
// desktop a text may read on a dark one before it counts as harder to read.
constexpr double Readable = 4.5;
constexpr double ClearlyWorse = 1.25;

// A light desktop as Qt's own style draws it, and a dark one as a dark GNOME desktop hands it to
// Qt (the values the gtk3 platform theme gives under Adwaita:dark).
QPalette DesktopPalette(const QString& kind) {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette light = fusion->standardPalette();
    if (kind != QLatin1String("dark")) return light;
    QPalette p = light;
    const auto set = [&p](QPalette::ColorRole role, const char* colour, const char* disabled = nullptr) {
        p.setColor(role, QColor(QLatin1String(colour)));
        if (disabled) p.setColor(QPalette::Disabled, role, QColor(QLatin1String(disabled)));
    };
    set(QPalette::Window, "#323232");
    set(QPalette::WindowText, "#f0f0f0", "#828282");
    set(QPalette::Base, "#242424", "#323232");
    set(QPalette::AlternateBase, "#2b2b2b");
    set(QPalette::Text, "#f0f0f0", "#828282");
    set(QPalette::Button, "#323232");
    set(QPalette::ButtonText, "#f0f0f0", "#828282");
    set(QPalette::Light, "#4b4b4b");
    set(QPalette::Midlight, "#2a2a2a");
    set(QPalette::Mid, "#262626");
    set(QPalette::Dark, "#212121", "#bebebe");
    set(QPalette::Shadow, "#191919");
    set(QPalette::BrightText, "#4b4b4b");
    set(QPalette::Highlight, "#308cc6");
    set(QPalette::HighlightedText, "#f0f0f0");
    set(QPalette::Link, "#308cc6");
    set(QPalette::PlaceholderText, "#a0a0a0");
    return p;
}

// Where `w` shows text, in its own coordinates; nothing for a control without text, a disabled
// one (greyed out on purpose) or one that shows only a picture.
QList<QRect> TextAreas(QWidget* w) {
    if (!w->isEnabled()) return {};
    QStyle* style = w->style();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().trimmed().isEmpty() || !label->pixmap().isNull()) return {};
        return {label->contentsRect()};
    }
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
        if (box->title().isEmpty()) return {};
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        return {style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box)};
    }
    if (auto* tabs = qobject_cast<QTabBar*>(w)) {
        QList<QRect> areas;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->isTabVisible(i)) areas << tabs->tabRect(i).adjusted(3, 3, -3, -3);
        return areas;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (button->text().isEmpty()) return {};
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<QRadioButton*>(button)) contents = QStyle::SE_RadioButtonContents;
        if (qobject_cast<QCheckBox*>(button)) contents = QStyle::SE_CheckBoxContents;
        if (auto* push = qobject_cast<QPushButton*>(button); push && push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        // Inside the bevel, clear of its edge.
        const QRect inside = style->subElementRect(contents, &option, button);
        return {contents == QStyle::SE_PushButtonContents ? inside.adjusted(2, 2, -2, -2) : inside};
    }
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        if (line->text().isEmpty()) return {};
        return {line->contentsRect().adjusted(3, 3, -3, -3)};
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (combo->currentText().isEmpty() || combo->isEditable()) return {};
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.currentText = combo->currentText();
        option.editable = false;
        option.frame = combo->hasFrame();
        return {style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)};
    }
    const auto viewportArea = [w](QWidget* viewport) { return QRect(viewport->mapTo(w, QPoint()), viewport->size()); };
    if (auto* text = qobject_cast<QTextEdit*>(w)) {
        // Paragraph by paragraph: a page mixes headings, body text and boxes of their own colour.
        QList<QRect> areas;
        const QRect shown = viewportArea(text->viewport());
        const QPoint scrolled(text->horizontalScrollBar()->value(), text->verticalScrollBar()->value());
        QAbstractTextDocumentLayout* layout = text->document()->documentLayout();
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
            // A paragraph that holds a picture is measured by the picture's colours, not the text's.
            if (block.text().trimmed().isEmpty() || block.text().contains(QChar::ObjectReplacementCharacter)) continue;
            const QRect at = layout->blockBoundingRect(block).toAlignedRect().translated(shown.topLeft() - scrolled);
            if (const QRect area = at.intersected(shown); !area.isEmpty()) areas << area;
        }
        return areas;
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        return plain->document()->isEmpty() ? QList<QRect>{} : QList<QRect>{viewportArea(plain->viewport())};
    if (auto* header = qobject_cast<QHeaderView*>(w))
        return header->count() > 0 ? QList<QRect>{header->rect()} : QList<QRect>{};
    if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
        if (!view->model() || view->model()->rowCount(view->rootIndex()) == 0) return {};
        return {viewportArea(view->viewport())};
    }
    if (qobject_cast<QMenuBar*>(w)) return {w->rect()};
    return {};
}

// How the text in `area` of `image` reads. The background is the commonest colour, taken row by
// row so that the gradient of a button's face counts as its face; the ink is the colour of
// highest contrast to it that a fair share of the pixels standing out from it reach, so that
// neither the edges a font smooths nor a stray dot decide. Text that hardly stands out at all
// reads as 1:1.
double TextContrast(const QImage& image, const QRect& area) {
    static QHash<QRgb, double> luminances;
    const auto luminance = [](QRgb pixel) {
        auto known = luminances.constFind(pixel);
        if (known == luminances.constEnd()) known = luminances.insert(pixel, look::RelativeLuminance(QColor(pixel)));
        return *known;
    };
    const QRect inside = area.intersected(image.rect());
    QList<double> standingOut;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QHash<QRgb, int> count;
        QRgb back = line[inside.left()];
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (++count[line[x]] > count.value(back)) back = line[x];
        const double backLuminance = luminance(back);
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const double l = luminance(line[x]);
            const double contrast = (std::max(l, backLuminance) + 0.05) / (std::min(l, backLuminance) + 0.05);
            if (contrast >= 1.15) standingOut.append(contrast);
        }
    }
    if (standingOut.size() < 12) return 1.0;
    std::sort(standingOut.begin(), standingOut.end(), std::greater<>());
    return standingOut[std::max<qsizetype>(3, standingOut.size() / 5)];
}

// A stable name for `w` within `window`: the object names (or class and place among siblings of
// that class) from the window down.
QString PathOf(const QWidget* w, const QWidget* window) {
    QStringList parts;
    for (const QWidget* at = w; at && at != window; at = at->parentWidget()) {
        QString part = at->objectName();
        if (part.isEmpty()) {
            part = QLatin1String(at->metaObject()->className());
            int index = 0;
            if (const QWidget* parent = at->parentWidget()) {
                const QList<QWidget*> siblings = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
                for (const QWidget* s : siblings) {
                    if (s == at) break;
                    if (s->objectName().isEmpty() && s->metaObject() == at->metaObject()) ++index;
                }
            }
            part += u'#' + QString::number(index);
        }
        parts.prepend(part);
    }
    parts.prepend(window->objectName());
    return parts.join(u'/');
}

// The suite's own windows and lines, which follow the desktop and choose their accents.
bool IsOurOwn(const QString& path) {
    return path.contains(QLatin1String("/frmJournal/")) || path.contains(QLatin1String("/frmRuneLibrary/")) ||
           path.endsWith(QLatin1String("/lblNotice")) || path.endsWith(QLatin1String("/cmdNotice"));
}

// Every text of `window` as drawn now: one line per text, "path<TAB>contrast".
QStringList MeasureWindow(QWidget* window, const QString& stop, const QString& palette) {
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double scale = image.devicePixelRatio();
    KeepForLooking(image, palette, stop, window);
    QStringList lines;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (w->window() != window || !w->isVisible()) continue;
        const QRect visible = w->visibleRegion().boundingRect();
        const QList<QRect> areas = TextAreas(w);
        for (qsizetype i = 0; i < areas.size(); ++i) {
            const QRect area = areas[i].intersected(visible);
            if (area.isEmpty()) continue;
            const QRect onWindow(w->mapTo(window, area.topLeft()), area.size());
            const QRect pixels((QRectF(onWindow).topLeft() * scale).toPoint(),
                               (QSizeF(onWindow.size()) * scale).toSize());
            const double contrast = TextContrast(image, pixels);
            QString path = stop + u':' + PathOf(w, window);
            if (areas.size() > 1) path += QStringLiteral("[%1]").arg(i);
            lines << path + u'\t' + QString::number(contrast, 'f', 2);
        }
    }
    return lines;
}

// In a process of its own: the whole tour drawn with one palette, every text measured.
int MeasureEveryWindow(const QString& palette) {
    PrivateSettings settings;
    // As the program prepares itself: the stand-in for the designed font, the focus ring.
    PrepareApplication();
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(DesktopPalette(palette));
    RegisterAllPrograms();
    RecordingDesktop desktop;
    frmMDI mdi;
    mdi.showMaximized();
    if (!QTest::qWaitForWindowExposed(&mdi)) return 2;
    // Set TAVREN_LOOK_DIR to keep every window as drawn, to look at by eye.
    QStringList lines;
    const QString missing = TourEveryWindow(mdi, [&](const QString& stop, const QList<QWidget*>& windows) {
        for (QWidget* window : windows)
            lines << MeasureWindow(window, stop, palette);
    });
    for (const QString& line : lines)
        std::printf("%s\n", qPrintable(line));
    if (!missing.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(missing));
    return missing.isEmpty() ? 0 : 1;
}

} // namespace

class tst_Contrast : public QObject {
    Q_OBJECT

    // Runs the tour in a process of its own with `palette`; path -> contrast.
    static QMap<QString, double> Measured(const QString& palette) {
        // A screen with room for every window at its designed size.
        QTemporaryDir dir;
        const QString screen = OffscreenScreen(dir.path(), QSize(1600, 1000));
        if (screen.isEmpty()) return {};
        QProcess child;
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("-platform"), screen, QStringLiteral("--measure"), palette});
        if (!child.waitForFinished(240000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            qWarning("%s: %s", qPrintable(palette), child.readAllStandardError().constData());
            return {};
        }
        QMap<QString, double> measured;
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() == 2) measured.insert(QString::fromUtf8(fields[0]), fields[1].toDouble());
        }
        return measured;
    }

    // A label of the given colours, measured as drawn.
    static double LabelContrast(const QColor& text, const QColor& back, bool bold) {
        QWidget window;
        window.resize(200, 40);
        auto* label = new QLabel(QStringLiteral("Runes Reading Software"), &window);
        label->setGeometry(10, 10, 180, 20);
        QFont font = look::Font(8.25, bold);
        label->setFont(font);
        QPalette p = window.palette();
        p.setColor(QPalette::Window, back);
        p.setColor(QPalette::WindowText, text);
        window.setPalette(p);
        window.setAutoFillBackground(true);
        const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        return TextContrast(image, label->geometry());
    }

private Q_SLOTS:
    // The measure itself: it finds the text's colour against its background, not the smoothing
    // between them, for small type in either weight.
    void measureReadsTheInkOfSmallType_data() {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<double>("least");
        QTest::addColumn<double>("most");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << false << 15.0 << 21.0;
        QTest::newRow("black on white, bold") << QColor(Qt::black) << QColor(Qt::white) << true << 18.0 << 21.0;
        QTest::newRow("light text on a light grey face")
            << QColor(0xF0, 0xF0, 0xF0) << QColor(0xC0, 0xC0, 0xC0) << true << 1.3 << 1.7;
        QTest::newRow("white on lavender") << QColor(Qt::white) << QColor(192, 192, 255) << true << 1.4 << 1.8;
        QTest::newRow("navy on dark grey") << QColor(0, 0, 128) << QColor(0x32, 0x32, 0x32) << false << 1.0 << 1.6;
    }
    void measureReadsTheInkOfSmallType() {
        QFETCH(QColor, text);
        QFETCH(QColor, back);
        QFETCH(bool, bold);
        QFETCH(double, least);
        QFETCH(double, most);
        const double measured = LabelContrast(text, back, bold);
        QVERIFY2(measured >= least && measured <= most, qPrintable(QString::number(measured)));
    }

    // Every text of every window, on a light and on a dark desktop.
    void everyTextReadsOnADarkDesktopAsOnALightOne() {
        const QMap<QString, double> light = Measured(QStringLiteral("light"));
        const QMap<QString, double> dark = Measured(QStringLiteral("dark"));
        QVERIFY(!light.isEmpty());
        QVERIFY(!dark.isEmpty());
        QStringList faults;
        for (auto it = dark.constBegin(); it != dark.constEnd(); ++it) {
            const QString& path = it.key();
            const double onDark = it.value();
            if (!light.contains(path)) continue;
            const double onLight = light.value(path);
            const auto fault = [&](const char* why) {
                faults << QStringLiteral("%1: %2 (light %3:1, dark %4:1)")
                              .arg(path, QLatin1String(why))
                              .arg(onLight, 0, 'f', 1)
                              .arg(onDark, 0, 'f', 1);
            };
            if (IsOurOwn(path) && std::min(onLight, onDark) < Readable)
                fault("reads under 4.5:1");
            else if (onDark * ClearlyWorse < std::min(onLight, Readable))
                fault("reads clearly worse on a dark desktop");
        }
        // Both tours saw the same texts: a text that only one of them measured is not compared.
        QStringList onlyOne;
        for (auto it = light.constBegin(); it != light.constEnd(); ++it)
            if (!dark.contains(it.key())) onlyOne << it.key();
        for (auto it = dark.constBegin(); it != dark.constEnd(); ++it)
            if (!light.contains(it.key())) onlyOne << it.key();
        if (!onlyOne.isEmpty()) qInfo("measured with one palette only:\n%s", qPrintable(onlyOne.join(u'\n')));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--measure") == 0) return MeasureEveryWindow(QString::fromLocal8Bit(argv[2]));
    tst_Contrast test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Contrast.moc"

// Writes every built-in picture as a PNG file, and a contact sheet per list, so the whole set
// can be reviewed at once. Run with QT_QPA_PLATFORM=offscreen on a machine without a display.
//
//   art_export DIR                every picture and sheet into DIR
//   art_export --icons DIR NAME SIZE...
//                                 the program icon at each SIZE, laid out as in an icon theme:
//                                 DIR/16x16/apps/NAME.png and so on

#include "assets/Pictures.h"
#include "assets/RuneGlyphs.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace {

using assets::PictureList;

struct Entry {
    QString label;
    QPixmap picture;
};

// Writes a PNG and reports failure on stderr. Callers write `save(...) && ok` with the call first,
// so every later file is still written after one fails; `ok && save(...)` would skip the rest.
bool save(const QPixmap& picture, const QString& path) {
    if (!picture.save(path, "PNG")) {
        QTextStream(stderr) << "art_export: cannot write " << path << '\n';
        return false;
    }
    return true;
}

// Pictures laid out in rows on a neutral grey, each with its label underneath. Pictures of one
// list share a size and so fall into a grid; mixed sizes simply flow from left to right.
QImage contactSheet(const QString& title, const std::vector<Entry>& entries) {
    // Sizes are in logical pixels. The title takes the top 30 pixels, so the first row starts at y
    // = 30, and maxWidth limits how wide a row may grow.
    const int gap = 14, labelHeight = 18, titleHeight = 30, maxWidth = 1120;
    struct Placed {
        QRectF rect;
    };
    std::vector<Placed> placed;
    // `width` ends one gap past the rightmost cell, and `rowHeight` is the tallest picture in the
    // current row, rounded up.
    int x = gap, y = titleHeight, rowHeight = 0, width = 0;
    for (const Entry& e : entries) {
        const QSizeF own = e.picture.deviceIndependentSize();
        // Narrow pictures get a 120-pixel cell, so a 22-pixel picture sits 49 pixels in from its
        // cell's left edge. With 14-pixel gaps, eight such cells fit in a row: after eight, x =
        // 1086, and 1086 + 120 + 14 > 1120 wraps the ninth.
        const int cellWidth = std::max(int(std::ceil(own.width())), 120);
        // A row wraps only if it already holds a cell (x > gap), so a picture wider than maxWidth
        // goes alone on its own row instead of leaving an empty row.
        if (x > gap && x + cellWidth + gap > maxWidth) {
            x = gap;
            y += rowHeight + labelHeight + gap;
            rowHeight = 0;
        }
        // Pictures are centred in their cell and sized by deviceIndependentSize, so a pixmap
        // painted at ratio 2 takes its logical size on the sheet.
        placed.push_back({QRectF(x + (cellWidth - own.width()) / 2, y, own.width(), own.height())});
        x += cellWidth + gap;
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, int(std::ceil(own.height())));
    }
    // An empty list still gives a 360 × 62 sheet: the title band plus one empty row, label and
    // gap. The 360 minimum also leaves room for the title.
    const QSize size(std::max(width, 360), y + rowHeight + labelHeight + gap);

    QImage sheet(size, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xc4, 0xc4, 0xc4));
    QPainter p(&sheet);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QFont titleFont(QStringLiteral("DejaVu Sans"));
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    p.setFont(titleFont);
    p.setPen(QColor(0x30, 0x30, 0x30));
    p.drawText(QRect(gap, 4, size.width() - 2 * gap, titleHeight - 4), Qt::AlignLeft | Qt::AlignVCenter, title);

    QFont labelFont(QStringLiteral("DejaVu Sans"));
    labelFont.setPixelSize(11);
    p.setFont(labelFont);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const QRectF& r = placed[i].rect;
        // The source is the full pixel rect and the target is the logical rect, so a high-ratio
        // pixmap is scaled down to its logical size.
        p.drawPixmap(r, entries[i].picture, entries[i].picture.rect());
        // Labels are 140 pixels wide and centred under the picture, so they can run slightly past
        // a 120-pixel cell.
        const QRectF label(r.center().x() - 70, r.bottom() + 2, 140, labelHeight);
        p.drawText(label, Qt::AlignHCenter | Qt::AlignTop, entries[i].label);
    }
    return sheet;
}

// Small pictures side by side on one ground, at their own pixels (ratio 1), `gap` pixels apart.
QPixmap strip(const std::vector<QPixmap>& pictures, const QColor& ground, int gap = 4) {
    // The width counts a gap before, between and after the pictures, using pixel widths rather
    // than logical ones. For example, three 22-pixel pictures give 4 + 3 × 26 = 82 by 30.
    int width = gap, height = 0;
    for (const QPixmap& picture : pictures) {
        width += picture.width() + gap;
        height = std::max(height, picture.height());
    }
    QImage image(width, height + 2 * gap, QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    QPainter p(&image);
    int x = gap;
    for (const QPixmap& picture : pictures) {
        QImage own = picture.toImage();
        // The copy is reset to ratio 1, so drawImage places device pixels one to one and a ratio-2
        // stone shows at twice its logical size.
        own.setDevicePixelRatio(1);
        p.drawImage(QPoint(x, gap), own);
        x += picture.width() + gap;
    }
    // Painting is ended before the image is turned into a pixmap.
    p.end();
    return QPixmap::fromImage(std::move(image));
}

QPixmap enlarged(const QPixmap& picture, int times) {
    // FastTransformation turns each pixel into a times × times block with no smoothing, so the
    // pixel edges stay visible.
    return picture.scaled(picture.size() * times, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The library list's small stones, every rune, at the ratios of common screens, on a light and
// a dark list, then the first strip enlarged to show its pixels.
bool exportSmallStones(const QDir& dir) {
    std::vector<Entry> rows;
    QPixmap first;
    for (qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
        std::vector<QPixmap> stones;
        // Starting at -1 puts one extra stone before the RuneGlyphCount glyphs; the sheet title
        // calls it Blank.
        for (int glyph = -1; glyph < assets::RuneGlyphCount; ++glyph)
            stones.push_back(assets::SmallRuneStone(glyph, QSize(22, 22), ratio));
        for (const QColor& ground : {QColor(Qt::white), QColor(0x2a, 0x2a, 0x2e)}) {
            const QPixmap row = strip(stones, ground);
            // Ratio 1.0 and white come first in their loops, so `first` is the 100 % strip on the
            // light ground.
            if (first.isNull()) first = row;
            // For example, ratio 1.25 prints as "125 %". White's lightness of 255 is labelled
            // light, and the 0x2a2a2e ground is labelled dark.
            rows.push_back({QStringLiteral("22 x 22 at %1 %, %2 list")
                                .arg(ratio * 100)
                                .arg(ground.lightness() > 128 ? QStringLiteral("light") : QStringLiteral("dark")),
                            row});
        }
    }
    // The 4× row comes after the eight rows (four ratios × two grounds).
    rows.push_back({QStringLiteral("at 100 %, four times"), enlarged(first, 4)});
    // The strip is saved before the sheet, and `&& ok` comes last, so both files are written even
    // if the first save fails.
    bool ok = save(first, dir.filePath(QStringLiteral("SmallRuneStones.png")));
    return contactSheet(QStringLiteral("Small rune stones (Blank, then the futhark)"), rows)
               .save(dir.filePath(QStringLiteral("sheet_SmallRuneStones.png")), "PNG") &&
           ok;
}

// The library page's small cards and sign medallions: at real size, then painted three times as
// large, as a printed page has them.
bool exportSmallPictures(const QDir& dir) {
    bool ok = true;
    // `paint` is called with a 1-based index and a ratio. `ok` is captured by reference, so
    // failures reach the caller.
    const auto sheet = [&](const QString& name, int count, const std::function<QImage(int, qreal)>& paint,
                           const std::function<QString(int)>& title) {
        std::vector<Entry> entries;
        for (int i = 1; i <= count; ++i) {
            const QPixmap picture = QPixmap::fromImage(paint(i, 1.0));
            // One file per picture, e.g. SmallTarotCards_1.png.
            ok = save(picture, dir.filePath(QStringLiteral("%1_%2.png").arg(name).arg(i))) && ok;
            entries.push_back({title(i), picture});
        }
        std::vector<QPixmap> real, large;
        for (int i = 1; i <= count; ++i) {
            real.push_back(QPixmap::fromImage(paint(i, 1.0)));
            QImage big = paint(i, 3.0);
            // The 3× paint is kept at ratio 1 so it shows three times as large, the way a printed
            // page has them.
            big.setDevicePixelRatio(1);
            large.push_back(QPixmap::fromImage(big));
        }
        entries.push_back({QStringLiteral("all at real size"), strip(real, Qt::white)});
        ok = contactSheet(name, entries).save(dir.filePath(QStringLiteral("sheet_%1.png").arg(name)), "PNG") && ok;
        // The 3× strip goes to its own file and not onto the contact sheet.
        ok = strip(large, Qt::white).save(dir.filePath(QStringLiteral("sheet_%1_x3.png").arg(name)), "PNG") && ok;
    };
    sheet(QStringLiteral("SmallTarotCards"), assets::Count(PictureList::TarotCards), assets::SmallTarotCardImage,
          [](int i) { return assets::PictureTitle(PictureList::TarotCards, i); });
    sheet(QStringLiteral("SmallSunSigns"), assets::Count(PictureList::SunSigns), assets::SmallSunSignImage,
          [](int i) { return assets::PictureTitle(PictureList::SunSigns, i); });
    return ok;
}

int exportAll(const QString& dirName) {
    QDir dir(dirName);
    // mkpath(".") creates dirName with any missing parents. If that fails, nothing is written and
    // the exit code is 1.
    if (!dir.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "art_export: cannot create " << dirName << '\n';
        return 1;
    }
    bool ok = true;
    // Each index from 0 to PictureListCount - 1 is cast to PictureList; within each list, pictures
    // are numbered from 1 to Count inclusive.
    for (int l = 0; l < assets::PictureListCount; ++l) {
        const auto list = PictureList(l);
        const QString name = assets::ListName(list);
        std::vector<Entry> entries;
        for (int i = 1; i <= assets::Count(list); ++i) {
            const QPixmap picture = assets::Picture(list, i);
            ok = save(picture, dir.filePath(QStringLiteral("%1_%2.png").arg(name).arg(i))) && ok;
            entries.push_back({QStringLiteral("%1 %2").arg(i).arg(assets::PictureTitle(list, i)), picture});
        }
        ok = contactSheet(name, entries).save(dir.filePath(QStringLiteral("sheet_%1.png").arg(name)), "PNG") && ok;
    }

    // The stones as the suite's own pages show a reversed or merkstave rune, set by set, each
    // beside the reading window's turned picture of the same stone.
    const std::array<QString, 5> setNames = {QStringLiteral("Gold"), QStringLiteral("Ice"), QStringLiteral("Jade"),
                                             QStringLiteral("Spirit"), QStringLiteral("Stone")};
    // `set` both indexes setNames and, through PictureList(set), supplies the titles, so the two
    // orders must agree.
    for (int set = 0; set < 5; ++set) {
        std::vector<Entry> entries;
        for (int rune = 1; rune <= 25; ++rune) {
            const QString title = assets::PictureTitle(PictureList(set), rune);
            const auto page = [&](assets::StoneFacing facing) {
                return QPixmap::fromImage(assets::FacingStoneImage(set, rune, facing, 1.0));
            };
            // Each rune adds three entries (window, reversed, merkstave), so each set's sheet
            // holds 75.
            entries.push_back(
                {title + QStringLiteral(" window"), assets::MirroredTopToBottom(assets::RuneStonePicture(set, rune))});
            entries.push_back({title + QStringLiteral(" reversed"), page(assets::StoneFacing::Reversed)});
            entries.push_back({title + QStringLiteral(" merkstave"), page(assets::StoneFacing::Merkstave)});
            // back() is the merkstave picture just pushed and size() - 2 the reversed one; this
            // depends on the push order above.
            ok =
                save(
                    entries.back().picture,
                    dir.filePath(
                        QStringLiteral("FacingStones%1_%2_merkstave.png").arg(setNames[std::size_t(set)]).arg(rune))) &&
                ok;
            ok =
                save(entries[entries.size() - 2].picture,
                     dir.filePath(
                         QStringLiteral("FacingStones%1_%2_reversed.png").arg(setNames[std::size_t(set)]).arg(rune))) &&
                ok;
        }
        ok = contactSheet(QStringLiteral("%1 stones on the suite's pages: the window's reversed picture, then "
                                         "reversed and merkstave")
                              .arg(setNames[std::size_t(set)]),
                          entries)
                 .save(dir.filePath(QStringLiteral("sheet_FacingStones%1.png").arg(setNames[std::size_t(set)])),
                       "PNG") &&
             ok;
    }

    // Both exports run even when earlier saves have failed, because the call comes before `&& ok`.
    ok = exportSmallStones(dir) && ok;
    ok = exportSmallPictures(dir) && ok;

    // Each label is also the file name stem, e.g. SelectionPointer.png.
    std::vector<Entry> singles = {{QStringLiteral("SideCollage"), assets::SideCollage()},
                                  {QStringLiteral("NumerologyPlaceholder"), assets::NumerologyPlaceholder()},
                                  {QStringLiteral("SelectionPointer"), assets::SelectionPointerPicture()}};
    for (int i = 0; i < assets::ProgramButtonIconCount; ++i)
        singles.push_back({QStringLiteral("ProgramButtonIcon_%1").arg(i), assets::ProgramButtonIcon(i)});
    singles.push_back({QStringLiteral("ProgramIcon_256"), assets::ProgramIconPicture(256)});
    for (const Entry& e : singles)
        ok = save(e.picture, dir.filePath(e.label + QStringLiteral(".png"))) && ok;
    // The small pictures once more, enlarged, and the icon at every size it is offered in.
    std::vector<Entry> zoomed;
    for (const Entry& e : singles) {
        // Only pictures at most 32 device pixels wide get an enlarged copy; the test uses pixel
        // width.
        if (e.picture.width() > 32) continue;
        zoomed.push_back({e.label + QStringLiteral(" x4"),
                          e.picture.scaled(e.picture.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation)});
    }
    // Each offered icon size is saved and added to the sheet at its own size, not enlarged.
    for (int size : {16, 24, 32, 48, 64, 128}) {
        const Entry icon{QStringLiteral("ProgramIcon_%1").arg(size), assets::ProgramIconPicture(size)};
        ok = save(icon.picture, dir.filePath(icon.label + QStringLiteral(".png"))) && ok;
        zoomed.push_back(icon);
    }
    // The zoomed and per-size pictures follow the originals on the same sheet.
    singles.insert(singles.end(), zoomed.begin(), zoomed.end());
    ok = contactSheet(QStringLiteral("Single pictures"), singles)
             .save(dir.filePath(QStringLiteral("sheet_Singles.png")), "PNG") &&
         ok;
    return ok ? 0 : 1;
}

int exportIcons(const QString& themeDir, const QString& name, const QStringList& sizes) {
    bool ok = true;
    for (const QString& sizeText : sizes) {
        // toInt gives 0 for text that isn't a number, so "abc", "0" and "-16" all stop the run
        // with exit code 2. Sizes already processed keep their files.
        const int size = sizeText.toInt();
        if (size <= 0) {
            QTextStream(stderr) << "art_export: not an icon size: " << sizeText << '\n';
            return 2;
        }
        // Both `%2` markers take the size, e.g. DIR/48x48/apps.
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(themeDir, QString::number(size));
        if (!QDir().mkpath(folder)) {
            QTextStream(stderr) << "art_export: cannot create " << folder << '\n';
            return 1;
        }
        ok = save(assets::ProgramIconPicture(size), folder + QLatin1Char('/') + name + QStringLiteral(".png")) && ok;
    }
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // The application object must exist before any pixmap or font is used.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // `--icons` needs a directory, a name and at least one size, so at least four arguments.
    // Anything other than that form or a single non-option argument prints the usage line and
    // exits with 2.
    if (args.size() >= 4 && args[0] == QLatin1String("--icons")) return exportIcons(args[1], args[2], args.mid(3));
    if (args.size() == 1 && !args[0].startsWith(QLatin1String("--"))) return exportAll(args[0]);
    QTextStream(stderr) << "usage: art_export DIR | art_export --icons DIR NAME SIZE...\n";
    return 2;
}

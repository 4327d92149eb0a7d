// Writes every built-in picture as a PNG file, and a contact sheet per list, so the whole set
// can be reviewed at once. Run with QT_QPA_PLATFORM=offscreen on a machine without a display.
//
//   art_export DIR          every picture and sheet into DIR
//   art_export --icon FILE  the 256x256 program icon

#include "assets/Pictures.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using assets::PictureList;

struct Entry {
    QString label;
    QPixmap picture;
};

bool save(const QPixmap& picture, const QString& path) {
    if (!picture.save(path, "PNG")) {
        QTextStream(stderr) << "art_export: cannot write " << path << '\n';
        return false;
    }
    return true;
}

// Pictures in a grid on a neutral grey, each with its label underneath.
QImage contactSheet(const QString& title, const std::vector<Entry>& entries) {
    QSize cell(0, 0);
    for (const Entry& e : entries) cell = cell.expandedTo(e.picture.deviceIndependentSize().toSize());
    const int gap = 14, labelHeight = 18, titleHeight = 30;
    const int columns = std::max(1, std::min(int(entries.size()), std::max(1, 1100 / (cell.width() + gap))));
    const int rows = (int(entries.size()) + columns - 1) / columns;
    const QSize size(gap + columns * (cell.width() + gap), titleHeight + rows * (cell.height() + labelHeight + gap) + gap);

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
    for (int i = 0; i < int(entries.size()); ++i) {
        const int x = gap + (i % columns) * (cell.width() + gap);
        const int y = titleHeight + (i / columns) * (cell.height() + labelHeight + gap);
        const QSizeF own = entries[std::size_t(i)].picture.deviceIndependentSize();
        p.drawPixmap(QRectF(QPointF(x + (cell.width() - own.width()) / 2, y + (cell.height() - own.height()) / 2), own),
                     entries[std::size_t(i)].picture, entries[std::size_t(i)].picture.rect());
        p.drawText(QRect(x - gap / 2, y + cell.height() + 2, cell.width() + gap, labelHeight), Qt::AlignCenter,
                   entries[std::size_t(i)].label);
    }
    return sheet;
}

int exportAll(const QString& dirName) {
    QDir dir(dirName);
    if (!dir.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "art_export: cannot create " << dirName << '\n';
        return 1;
    }
    bool ok = true;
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

    std::vector<Entry> singles = {{QStringLiteral("SideCollage"), assets::SideCollage()},
                                  {QStringLiteral("NumerologyPlaceholder"), assets::NumerologyPlaceholder()},
                                  {QStringLiteral("SelectionPointer"), assets::SelectionPointerPicture()}};
    for (int i = 0; i < 4; ++i)
        singles.push_back({QStringLiteral("ProgramButtonIcon_%1").arg(i), assets::ProgramButtonIcon(i)});
    singles.push_back({QStringLiteral("ProgramIcon_256"), assets::ProgramIconPicture(256)});
    for (const Entry& e : singles) ok = save(e.picture, dir.filePath(e.label + QStringLiteral(".png"))) && ok;
    // The small pictures once more, enlarged, and the icon at every size it is offered in.
    std::vector<Entry> zoomed;
    for (const Entry& e : singles) {
        if (e.picture.width() > 32) continue;
        zoomed.push_back({e.label + QStringLiteral(" x4"),
                          e.picture.scaled(e.picture.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation)});
    }
    for (int size : {16, 24, 32, 48, 64, 128})
        zoomed.push_back({QStringLiteral("ProgramIcon_%1").arg(size), assets::ProgramIconPicture(size)});
    singles.insert(singles.end(), zoomed.begin(), zoomed.end());
    ok = contactSheet(QStringLiteral("Single pictures"), singles).save(dir.filePath(QStringLiteral("sheet_Singles.png")),
                                                                       "PNG") && ok;
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("--icon"))
        return save(assets::ProgramIconPicture(256), args[1]) ? 0 : 1;
    if (args.size() == 1 && !args[0].startsWith(QLatin1String("--"))) return exportAll(args[0]);
    QTextStream(stderr) << "usage: art_export DIR | art_export --icon FILE\n";
    return 2;
}

#include "assets/Pictures.h"

#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QPainter>

// Provisional pictures: plain tiles of the right size until the painter is finished.
namespace assets {
namespace {
QPixmap tile(QSize size, QColor colour) {
    QPixmap pm(size);
    pm.fill(colour);
    return pm;
}
} // namespace

int Count(PictureList list) {
    switch (list) {
    case PictureList::StonesGold:
    case PictureList::StonesIce:
    case PictureList::StonesJade:
    case PictureList::StonesSpirit:
    case PictureList::StonesStone:
        return 25;
    case PictureList::RuneSetSamples:
    case PictureList::SpreadDiagrams:
        return 5;
    case PictureList::NumerologyStones:
        return 10;
    case PictureList::SunSigns:
    case PictureList::AstrologyStones:
        return 12;
    case PictureList::AstrologyPlanetStones:
        return 6;
    case PictureList::TarotCards:
        return 17;
    }
    return 0;
}

QSize PictureSize(PictureList list) {
    switch (list) {
    case PictureList::RuneSetSamples:
    case PictureList::SpreadDiagrams:
        return {63, 84};
    case PictureList::SunSigns:
        return {200, 200};
    case PictureList::TarotCards:
        return {142, 250};
    default:
        return {113, 151};
    }
}

QString ListName(PictureList list) { return QString::number(int(list)); }

QPixmap Picture(PictureList list, int index) {
    if (index < 1 || index > Count(list)) return {};
    return tile(PictureSize(list), QColor::fromHsv((index * 37) % 360, 120, 200));
}

QPixmap RuneStonePicture(int set, int rune) {
    if (set < 0 || set > 4) return {};
    return Picture(PictureList(set), rune);
}

QPixmap MirroredTopToBottom(const QPixmap& picture) {
    return QPixmap::fromImage(picture.toImage().mirrored(false, true));
}

QPixmap NumerologyPlaceholder() { return tile({113, 151}, Qt::gray); }
QPixmap SideCollage() { return tile({241, 748}, Qt::darkGray); }
QPixmap SelectionPointerPicture() { return tile({32, 32}, Qt::white); }
QCursor SelectionPointer() { return QCursor(Qt::PointingHandCursor); }
QPixmap ProgramButtonIcon(int index) { return index < 0 || index > 3 ? QPixmap() : tile({32, 32}, Qt::darkYellow); }
QIcon ProgramIcon() { return QIcon(tile({32, 32}, Qt::darkBlue)); }

} // namespace assets

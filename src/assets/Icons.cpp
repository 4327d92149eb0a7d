#include "assets/Painters.h"
#include <QPainter>
namespace assets::art {
void paintSpreadDiagram(QPainter& p, int spread) { p.fillRect(0, 0, 63, 84, QColor::fromHsv(spread * 50, 120, 200)); }
void paintSideCollage(QPainter& p) { p.fillRect(0, 0, 241, 748, Qt::darkGray); }
void paintSelectionPointer(QPainter& p) { p.fillRect(0, 0, 32, 32, Qt::white); }
void paintProgramButtonIcon(QPainter& p, int index) { p.fillRect(0, 0, 32, 32, QColor::fromHsv(index * 50, 120, 200)); }
void paintProgramIcon(QPainter& p, int size) { p.fillRect(0, 0, size, size, Qt::darkBlue); }
}

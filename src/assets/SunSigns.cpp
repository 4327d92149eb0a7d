#include "assets/Painters.h"
#include <QPainter>
namespace assets::art {
void paintSunSign(QPainter& p, int sign) { p.fillRect(0, 0, 200, 200, QColor::fromHsv(sign * 30, 120, 200)); }
}

#include "assets/Painters.h"
#include <QPainter>
namespace assets::art {
void paintTarotCard(QPainter& p, int card) { p.fillRect(0, 0, 142, 250, QColor::fromHsv(card * 20, 120, 200)); }
}

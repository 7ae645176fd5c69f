/*
 * Converts page-layout positions between twips and pixels at a fixed 15 twips per pixel, and
 * unpacks and packs colours held as red + 256 * green + 65536 * blue.
 */
#include "platform/Twips.h"
#include "platform/NumberText.h"

#include <QWidget>
#include <cmath>

namespace qlx {

double pxToTwips(int px)
{
    return double(px) * kTwipsPerPixel;
}

int twipsToPx(double twips)
{
    // std::round takes halves away from zero: 22.5 twips is 1.5 pixels and gives 2.
    return toInt32Saturated(std::round(twips / kTwipsPerPixel));
}

QRect twipsRect(double left, double top, double width, double height)
{
    return QRect(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
}

void placeTwips(QWidget *w, double left, double top, double width, double height)
{
    w->setGeometry(twipsRect(left, top, width, height));
}

QColor winColor(int64_t rgb)
{
    // Only the low 24 bits count, red in the lowest byte, so 65536 gives QColor(0, 0, 1).
    const auto v = uint32_t(rgb) & 0xFFFFFFu;
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

int64_t winRgb(const QColor &c)
{
    return winRgb(c.red(), c.green(), c.blue());
}

} // namespace qlx

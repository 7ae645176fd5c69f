#pragma once
// Positions and colours in the units the page layouts are written in: twips
// (15 to a pixel at 96 dpi) and RGB values packed as red + 256 * green +
// 65536 * blue, the form the project and property files keep.
#include <QColor>
#include <QRect>
#include <cstdint>

class QWidget;

namespace qlx {

constexpr int kTwipsPerPixel = 15;

int twipsToPx(double twips);
double pxToTwips(int px);
QRect twipsRect(double left, double top, double width, double height);
// Places a widget at a position and size given in twips.
void placeTwips(QWidget *w, double left, double top, double width, double height);

QColor winColor(int64_t rgb);
int64_t winRgb(const QColor &c);
constexpr int64_t winRgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

} // namespace qlx

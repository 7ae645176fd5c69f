/*
 * Every picture is drawn with QPainter into a new premultiplied ARGB image that starts from
 * blank's fill, and each function depends only on its arguments. warningPanelFit and warningPanel
 * size the sign and place the text box through the same helpers (faccia, latoSegno,
 * riquadroTesto), so the size one computes matches where the other draws the text.
 */
#include "controls/Artwork.h"
#include "platform/NumberText.h"

#include "controls/PictureBox.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace qlx::artwork {

namespace {
QImage blank(QSize size, QColor fill)
{
    // An empty or negative size still gives a 1 x 1 image rather than a null one, but callers keep
    // drawing with the size they were given.
    QImage img(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}
} // namespace

QImage modelBadge(const QString &name, QSize size)
{
    QImage img = blank(size, QColor(250, 250, 250));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    // A 1-pixel pen on half-pixel coordinates covers exactly the outermost row and column of
    // pixels.
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    // A curved column of four wedges.
    const double h = (size.height() - 6) / 4.0;
    // Each of the four rows of the badge's top-left column shares the height left after 3 pixels
    // top and bottom, and steps 1.5 pixels further right. At height 28 the rows are 5.5 high and
    // start at y 3, 8.5, 14 and 19.5.
    for (int i = 0; i < 4; ++i) {
        const double y = 3 + i * h;
        const double dx = i * 1.5;
        QPainterPath path;
        path.moveTo(6 + dx, y);
        path.lineTo(16 + dx, y + 1);
        path.lineTo(16 + dx, y + h - 1);
        path.lineTo(6 + dx, y + h);
        path.closeSubpath();
        p.fillPath(path, QColor(40, 40, 40));
    }
    QFont f;
    f.setBold(true);
    // The face shrinks while the name is wider than its box, which runs from x 24 to 2 short of
    // the right edge. At height 28 it starts at 13 px. The decrement to 6 ends the loop before 6
    // is applied, so the smallest face it sets is 7 px.
    int fontPx = qMax(8, size.height() / 2 - 1);
    do {
        f.setPixelSize(fontPx);
    } while (QFontMetrics(f).horizontalAdvance(name) > size.width() - 28 && --fontPx > 6);
    p.setFont(f);
    p.setPen(QColor(20, 20, 90));
    p.drawText(QRect(24, 0, size.width() - 26, size.height()), Qt::AlignVCenter | Qt::AlignLeft, name);
    return img;
}

QImage stageBadge(QSize size)
{
    QImage img = blank(size, QColor(255, 255, 225));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    p.setPen(QPen(QColor(120, 60, 0), 2));
    p.drawLine(QPointF(6, size.height() * 0.45), QPointF(size.width() * 0.45, size.height() * 0.2));
    p.setPen(QPen(QColor(120, 60, 0), 1, Qt::DotLine));
    p.drawLine(QPointF(6, size.height() * 0.45), QPointF(size.width() * 0.45, size.height() * 0.45));
    return img;
}

namespace {
// The panel's text: its face, and its box beside a sign `s` pixels across.
QFont faccia()
{
    QFont t;
    t.setPixelSize(12);
    return t;
}
// For a panel 30 high the sign is 18 pixels across; from 52 high upward it stays at 40.
double latoSegno(QSize size) { return qMin(size.height() - 12.0, 40.0); }
QRectF riquadroTesto(QSize size, double s) { return QRectF(16 + s, 4, size.width() - 22 - s, size.height() - 8); }
} // namespace

QSize warningPanelFit(const QString &text, int largo, QSize minimo)
{
    const QFontMetrics fm(faccia());
    // What the text's box leaves of the width beside the sign, which is at
    // its largest in a panel as high as `minimo` or higher.
    const int margini = int(std::ceil(-riquadroTesto(QSize(0, minimo.height()), latoSegno(minimo)).width()));
    // With width 0 the text box is -(22 + s) wide, so margini is 22 + s. A minimo 30 high gives s
    // = 18 and margini = 40.
    int parola = 0;
    for (const QString &w : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        parola = std::max(parola, fm.horizontalAdvance(w));
    // Widening to the longest word plus the margins keeps every word on one line of its own.
    const int w = std::max(largo, parola + margini + 1);
    // The measuring box is tall enough that the wrapped text is never cut short.
    const int alto = fm.boundingRect(QRect(0, 0, w - margini, 100000), Qt::TextWordWrap, text).height();
    // The text's box is 8 pixels shorter than the panel; a few more spare.
    return {w, std::max(minimo.height(), alto + 8 + 4)};
}

QImage warningPanel(const QString &text, QSize size)
{
    QImage img = blank(size, QColor(255, 250, 220));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 120, 0), 2));
    p.drawRect(QRectF(1, 1, size.width() - 2, size.height() - 2));
    const double s = latoSegno(size);
    QPainterPath tri;
    tri.moveTo(8 + s / 2, 6);
    tri.lineTo(8 + s, 6 + s);
    tri.lineTo(8, 6 + s);
    tri.closeSubpath();
    p.fillPath(tri, QColor(255, 200, 0));
    p.setPen(QPen(Qt::black, 1.5));
    p.drawPath(tri);
    QFont f;
    f.setBold(true);
    // The "!" face is 60% of the sign, truncated: s = 18 gives 10 px. It is centred in the lower
    // three quarters of the triangle.
    f.setPixelSize(toInt32Saturated(std::trunc(s * 0.6)));
    p.setFont(f);
    p.drawText(QRectF(8, 6 + s * 0.25, s, s * 0.75), Qt::AlignCenter, QStringLiteral("!"));
    p.setFont(faccia());
    p.drawText(riquadroTesto(size, s), Qt::AlignVCenter | Qt::TextWordWrap, text);
    return img;
}

QImage backgroundMark(int rgb, QSize size)
{
    QImage img = blank(size, QColor(235, 235, 235));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A 2-pixel border of the light grey stays around the colour swatch.
    p.fillRect(QRect(2, 2, size.width() - 4, size.height() - 4), rgbColor(rgb));
    p.setPen(QPen(QColor(0, 120, 0), 2));
    p.drawLine(QPointF(size.width() * 0.25, size.height() * 0.5), QPointF(size.width() * 0.45, size.height() * 0.75));
    p.drawLine(QPointF(size.width() * 0.45, size.height() * 0.75), QPointF(size.width() * 0.8, size.height() * 0.25));
    return img;
}

QImage boardGridTile()
{
    // One cell: the board repeats it, so the grid costs 20 x 20 pixels
    // whatever the board's size.
    constexpr int cell = 20;
    QImage img = blank(QSize(cell, cell), Qt::white);
    QPainter p(&img);
    p.setPen(QColor(236, 240, 246));
    // Only the left and top edges are drawn, so tiled cells show each grid line once.
    p.drawLine(0, 0, 0, cell - 1);
    p.drawLine(0, 0, cell - 1, 0);
    return img;
}

QImage subSymbol(QSize size)
{
    QImage img = blank(size, QColor(70, 70, 70));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 200, 200), 1));
    // The outer ring's radius is 35% of the smaller side, and the inner ring's is 35% of that.
    const double r = qMin(size.width(), size.height()) * 0.35;
    p.drawEllipse(QPointF(size.width() / 2.0, size.height() / 2.0), r, r);
    p.drawEllipse(QPointF(size.width() / 2.0, size.height() / 2.0), r * 0.35, r * 0.35);
    return img;
}

} // namespace qlx::artwork

/*
 * Draws the venue page's small pictures as transparent, antialiased pixmaps, each built fresh on
 * every call with no shared state. The two array pictures share one helper, which stacks cabinet
 * rectangles down a column and turns each by the running sum of its per-cabinet angle steps. The
 * SPL view icon takes its on or off look from one flag, and the printer icon is drawn directly.
 */
#include "venue/VenueArtwork.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace qlx::venueArt {

namespace {
// A new QPixmap's pixels are undefined, so it is filled first and anything left unpainted stays
// see-through.
QPixmap canvas(int w, int h)
{
    QPixmap pm(w, h);
    pm.fill(Qt::transparent);
    return pm;
}

// A column of small cabinets, each tilted by the running sum of `splays`.
QPixmap arrayPicture(const double *splays, int n)
{
    QPixmap pm = canvas(48, 66);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    double x = 22, y = 6, tilt = 0;
    for (int i = 0; i < n; ++i) {
        tilt += splays[i];
        p.save();
        p.translate(x, y);
        p.rotate(tilt);
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(QColor(90, 90, 110));
        p.drawRect(QRectF(0, 0, 16, 6.5));
        p.restore();
        // Each next cabinet starts 7 px down the current tilted axis, 0.5 px past the 6.5 px box,
        // e.g. at 15° x drops about 1.81 and y grows about 6.76.
        const double r = tilt * M_PI / 180.0;
        x -= 7.0 * std::sin(r);
        y += 7.0 * std::cos(r);
    }
    return pm;
}
} // namespace

QPixmap jLineEngine()
{
    // Running tilts are 0, 0, 0, 1, 4, 10, 20 and 35 degrees: straight at the top, then bending.
    const double s[] = {0, 0, 0, 1, 3, 6, 10, 15};
    return arrayPicture(s, 8);
}

QPixmap spiralEngine()
{
    // Running tilts are 0, 3, 7, 12, 18, 25, 33 and 42 degrees, a steadily growing curve.
    const double s[] = {0, 3, 4, 5, 6, 7, 8, 9};
    return arrayPicture(s, 8);
}

// On gives a yellow face with a red curve, off gives grey on grey.
static QPixmap splView(bool on)
{
    QPixmap pm = canvas(32, 24);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(on ? QColor(255, 200, 0) : QColor(200, 200, 200));
    p.drawRoundedRect(QRectF(1, 1, 30, 22), 3, 3);
    p.setPen(QPen(on ? QColor(200, 0, 0) : QColor(90, 90, 90), 2));
    QPainterPath curve;
    curve.moveTo(4, 6);
    curve.cubicTo(12, 8, 18, 14, 28, 18);
    p.drawPath(curve);
    return pm;
}

QPixmap splViewOn() { return splView(true); }
QPixmap splViewOff() { return splView(false); }

QPixmap printer()
{
    QPixmap pm = canvas(32, 28);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 2, 14, 9));    // paper in
    p.setBrush(QColor(120, 120, 130));
    p.drawRoundedRect(QRectF(2, 10, 28, 11), 2, 2); // body
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 17, 16, 9));   // paper out
    p.setPen(QPen(QColor(100, 100, 100), 1));
    p.drawLine(QPointF(11, 21), QPointF(21, 21));
    p.drawLine(QPointF(11, 23.5), QPointF(19, 23.5));
    p.setBrush(QColor(60, 200, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(26, 13.5), 1.5, 1.5);
    return pm;
}

} // namespace qlx::venueArt

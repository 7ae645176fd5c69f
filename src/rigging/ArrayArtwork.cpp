/*
 * Paints the array page's raster pictures into fresh pixmaps: a shaded signal light, a flybar with
 * holes and hoists, the KAR705-A line art and bracket marker, a subwoofer stack, the stack verdict
 * tags and a grey KAR705-A pane. Each function paints and returns its own pixmap, sized in pixels,
 * mostly as fractions of the w and h given. Opaque pictures start from vuota, the small markers
 * from a transparent fill.
 */
#include "rigging/ArrayArtwork.h"
#include "platform/Catalogo.h"
#include "platform/Fonts.h"

#include <QPainter>
#include <QPainterPath>

namespace qlx::arrayArt {

namespace {

QPixmap vuota(int w, int h, const QColor &fondo = Qt::white)
{
    QPixmap px(w, h);
    px.fill(fondo);
    return px;
}

} // namespace

QColor acciaioFlybar()
{
    return QColor(150, 160, 175);
}

// The highlight sits up and left of centre, lighter there and darker at the rim; the 32-pixel disk
// is inset by 2 so its 1.5-pixel outline stays inside the 36-pixel square.
QPixmap semaforo(const QColor &colore)
{
    QPixmap px(36, 36);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(13, 12), 20);
    g.setColorAt(0, colore.lighter(170));
    g.setColorAt(1, colore.darker(130));
    p.setBrush(g);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawEllipse(QRectF(2, 2, 32, 32));
    return px;
}

QPixmap flybar(const QString &titolo, int fori, bool duePunti, bool rear, int w, int h)
{
    QPixmap px = vuota(w, h);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    const double x0 = w * 0.08, x1 = w * 0.92, y = h * 0.45;
    // The cabinet under the flybar.
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(70, 70, 70));
    p.drawRect(QRectF(x0 + 20, y + 26, (x1 - x0) * 0.55, h * 0.2));
    // The flybar with its holes.
    p.setBrush(acciaioFlybar());
    p.drawRect(QRectF(x0, y - 10, x1 - x0, 20));
    p.setBrush(Qt::white);
    for (int i = 0; i < fori; ++i) {
        // Holes run evenly from x0+14 to x1-14; max(1, ...) keeps one hole from dividing by zero
        // and puts it at x0+14. At w=500 with five holes: x0=40, x1=460, step 98, centres 54 to
        // 446. Rear mirrors each about the bar.
        const double cx = x0 + 14 + i * (x1 - x0 - 28) / std::max(1, fori - 1);
        p.drawEllipse(QPointF(rear ? x1 - (cx - x0) : cx, y), 4, 4);
    }
    // Hoists.
    p.setPen(QPen(QColor(0, 0, 160), 2));
    // Two pick points hang near the bar's ends, one from its middle; each is a line up to y=8
    // capped by a ring.
    const QList<double> punti = duePunti ? QList<double>{x0 + 6, x1 - 6} : QList<double>{(x0 + x1) / 2};
    for (double hx : punti) {
        p.drawLine(QPointF(hx, y - 10), QPointF(hx, 8));
        p.drawEllipse(QPointF(hx, 8), 5, 5);
    }
    p.setPen(Qt::black);
    QFont f(sansFamily());
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, h - 24, w, 22), Qt::AlignCenter, titolo);
    return px;
}

QPixmap lineart705(int w, int h)
{
    QPixmap px = vuota(w, h);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(200, 205, 215));
    p.drawRect(QRectF(w * 0.05, h * 0.42, w * 0.9, 16));
    p.setBrush(QColor(70, 70, 70));
    p.drawRect(QRectF(w * 0.15, h * 0.42 + 30, w * 0.6, h * 0.2));
    QFont f(sansFamily());
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, h - 24, w, 22), Qt::AlignCenter,
               catalogo::nomeModello(catalogo::Kar705) + QStringLiteral(" flybar"));
    return px;
}

QPixmap staffa705(bool fronte)
{
    QPixmap px(14, 30);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(fronte ? QColor(0, 150, 0) : QColor(200, 90, 0));
    QPainterPath path;
    path.moveTo(2, 28);
    path.lineTo(7, 2);
    path.lineTo(12, 28);
    path.closeSubpath();
    p.drawPath(path);
    return px;
}

QPixmap stackImage(int w, int h)
{
    QPixmap px = vuota(w, h);
    QPainter p(&px);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(70, 70, 70));
    // Four boxes at a 12% pitch, each 11% tall, fill 8% to 55% of the height, above the plate at
    // 56% and the base from 62%.
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(w * 0.3, h * 0.08 + i * h * 0.12, w * 0.4, h * 0.11));
    p.setBrush(QColor(150, 160, 175));
    p.drawRect(QRectF(w * 0.27, h * 0.56, w * 0.46, h * 0.05));
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(w * 0.28, h * 0.62, w * 0.44, h * 0.3));
    return px;
}

QPixmap verdettoStack(int quale)
{
    // 1 and 3 are green, anything else red; only 1 to 3 have texts of their own, every other value
    // reads "+/-10° NO".
    const QColor colore = (quale == 1 || quale == 3) ? QColor(51, 153, 0) : QColor(240, 0, 0);
    const QString testo = quale == 1   ? QStringLiteral("balanced")
                          : quale == 2 ? QStringLiteral("unbalanced")
                          : quale == 3 ? QStringLiteral("+/-10° OK")
                                       : QStringLiteral("+/-10° NO");
    QPixmap px(96, 24);
    px.fill(colore);
    QPainter p(&px);
    p.setPen(Qt::white);
    QFont f(sansFamily());
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.drawText(px.rect(), Qt::AlignCenter, testo);
    return px;
}

QPixmap maschera705(int w, int h)
{
    QPixmap px = vuota(w, h, QColor(230, 230, 230));
    QPainter p(&px);
    p.setPen(Qt::darkGray);
    QFont f(sansFamily());
    f.setPixelSize(11);
    p.setFont(f);
    p.drawText(px.rect(), Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("see Detailed Mechanics"));
    return px;
}

} // namespace qlx::arrayArt

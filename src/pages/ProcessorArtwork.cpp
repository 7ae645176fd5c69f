/*
 * Draws the processor page's pictures with QPainter onto fresh pixmaps: a module's rear panel, its
 * switch chart, the spiral array's caption strip and the print button's face. Each public function
 * starts from vuota and then paints with sizes scaled from the pixmap's height or width, so one
 * drawing fits any requested size. The panel, the chart and titoliGruppi all read their switch
 * groups from preset::gruppiLeve, so they show the groups in the same order. The chart also reads
 * the classiInterruttori rows, which name their group by its index into that list. Nothing is kept
 * between calls.
 */
#include "pages/ProcessorArtwork.h"
#include "platform/Catalogo.h"
#include "platform/Fonts.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>
#include <QVector>
#include <QtMath>

namespace qlx::arte {

namespace {

// The pixel size is truncated and never drops below 6, so px 4.7 gives 6 and px 12.9 gives 12.
QFont carattere(double px, bool bold = true)
{
    QFont f(sansFamily());
    f.setPixelSize(qMax(6, int(px)));
    f.setBold(bold);
    return f;
}

QPixmap vuota(QSize size, const QColor &fondo)
{
    // expandedTo keeps each side at least 8, so a requested 0x20 gives an 8x20 pixmap the painter
    // can still draw on.
    QPixmap pm(size.expandedTo(QSize(8, 8)));
    pm.fill(fondo);
    return pm;
}

using Gruppo = preset::GruppoLeve;
using Riga = ClasseInterruttori;

// Kar705 and Mzr502 show their own model name; any other family shows two model names joined by "
// / ".
QString nomeFamiglia(Famiglia f)
{
    using namespace catalogo;
    switch (f) {
    case Famiglia::Kar705: return nomeModello(Kar705);
    case Famiglia::Mzr502: return nomeModello(Mzr502);
    default: return nomeModello(Kar703) + QStringLiteral(" / ") + nomeModello(Kar701);
    }
}

// A switch lever is an outer box with a slot inset 25% at each side and 10% at top and bottom, and
// a cursor filling half the slot: the upper half when su, otherwise the lower. For a 10x30 box the
// slot is 5x24 and the cursor is 5x12.
void leva(QPainter &p, const QRectF &r, bool su)
{
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(r);
    const QRectF slot = r.adjusted(r.width() * 0.25, r.height() * 0.1, -r.width() * 0.25, -r.height() * 0.1);
    const QRectF cursore(slot.left(), su ? slot.top() : slot.center().y(), slot.width(), slot.height() / 2);
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(cursore);
}

void connettore(QPainter &p, QPointF c, double raggio, const QString &etichetta)
{
    QRadialGradient g(c, raggio);
    g.setColorAt(0, QColor(90, 90, 95));
    g.setColorAt(1, QColor(20, 20, 22));
    p.setPen(QPen(QColor(170, 170, 175), 2));
    p.setBrush(g);
    p.drawEllipse(c, raggio, raggio);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 200, 200));
    for (int k = 0; k < 3; ++k) {
        // Qt's y axis points down, so 90 degrees puts the first pin straight below the centre; the
        // next two sit at 210 and 330 degrees, each 0.45 radius out.
        const double a = qDegreesToRadians(90.0 + 120.0 * k);
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * raggio * 0.45, raggio * 0.11, raggio * 0.11);
    }
    p.setPen(Qt::white);
    p.setFont(carattere(raggio * 0.5));
    // The label box is four radii wide and starts just below the circle, so it centres under the
    // connector.
    p.drawText(QRectF(c.x() - raggio * 2, c.y() + raggio * 1.1, raggio * 4, raggio * 0.8), Qt::AlignCenter, etichetta);
}

} // namespace

QPixmap pannelloModulo(Famiglia f, QSize size)
{
    QPixmap pm = vuota(size, QColor(192, 192, 192));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(pm.rect()).adjusted(2, 2, -2, -2);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    // The Mzr502 panel gets a bluer base; the gradient runs from that base lightened at the top to
    // the plain base at the bottom.
    const QColor base = f == Famiglia::Mzr502 ? QColor(48, 52, 60) : QColor(38, 38, 40);
    g.setColorAt(0, base.lighter(150));
    g.setColorAt(1, base);
    p.setPen(QPen(QColor(15, 15, 15), 2));
    p.setBrush(g);
    p.drawRoundedRect(r, 8, 8);
    // Screws.
    p.setBrush(QColor(150, 150, 150));
    p.setPen(QPen(QColor(60, 60, 60), 1));
    // The screw size scales with the panel height, but each screw sits a fixed 12 px in from its
    // corner.
    const double s = r.height() * 0.045;
    for (QPointF c : {r.topLeft() + QPointF(12, 12), r.topRight() + QPointF(-12, 12), r.bottomLeft() + QPointF(12, -12),
                      r.bottomRight() + QPointF(-12, -12)})
        p.drawEllipse(c, s, s);

    const double h = r.height();
    p.setPen(QColor(255, 128, 0));
    p.setFont(carattere(h * 0.09));
    p.drawText(QRectF(r.left() + 24, r.top() + 6, r.width() * 0.5, h * 0.14), Qt::AlignLeft | Qt::AlignVCenter,
               nomeFamiglia(f));

    // Input and link connectors, the lights and the sensitivity knob.
    const double rc = h * 0.13;
    // The two connectors and the sensitivity knob share one row at 45% of the panel height.
    const double cy = r.top() + h * 0.45;
    connettore(p, QPointF(r.left() + r.width() * 0.08, cy), rc, QStringLiteral("INPUT"));
    connettore(p, QPointF(r.left() + r.width() * 0.18, cy), rc, QStringLiteral("LINK"));
    const QStringList luci{QStringLiteral("SIGNAL"), QStringLiteral("LIMIT"), QStringLiteral("PROTECT")};
    const QColor colori[3] = {QColor(40, 220, 60), QColor(250, 200, 20), QColor(230, 40, 30)};
    for (int i = 0; i < 3; ++i) {
        // The three lights stack at 30%, 46% and 62% of the height, each with its caption to the
        // right.
        const QPointF c(r.left() + r.width() * 0.27, r.top() + h * (0.3 + 0.16 * i));
        p.setPen(QPen(QColor(20, 20, 20), 1));
        p.setBrush(colori[i]);
        p.drawEllipse(c, h * 0.03, h * 0.03);
        p.setPen(Qt::white);
        p.setFont(carattere(h * 0.06, false));
        p.drawText(QPointF(c.x() + h * 0.06, c.y() + h * 0.025), luci[i]);
    }
    const QPointF manopola(r.left() + r.width() * 0.45, cy);
    QRadialGradient gm(manopola, rc);
    gm.setColorAt(0, QColor(120, 120, 125));
    gm.setColorAt(1, QColor(10, 10, 10));
    p.setBrush(gm);
    p.setPen(QPen(QColor(180, 180, 180), 1));
    p.drawEllipse(manopola, rc, rc);
    p.setPen(QPen(QColor(255, 128, 0), 2));
    // The knob's pointer runs up and to the right at 45 degrees, 0.6 radius along each axis.
    p.drawLine(manopola, manopola + QPointF(rc * 0.6, -rc * 0.6));
    p.setPen(Qt::white);
    p.setFont(carattere(h * 0.06));
    p.drawText(QRectF(manopola.x() - rc * 2, manopola.y() + rc * 1.1, rc * 4, h * 0.1), Qt::AlignCenter,
               QStringLiteral("INPUT SENS."));

    // The preset switches, every lever shown down.
    const QVector<Gruppo> gs = preset::gruppiLeve(f);
    double x = r.left() + r.width() * 0.58;
    // The switch area runs from 58% of the width to 16 px short of the right edge and is split
    // into five lever slots. For example, with x at 350 and the right limit at 590, passo is 48,
    // so a group of 2 levers is 96 wide.
    const double passo = (r.right() - 16 - x) / 5.0;
    for (const Gruppo &gr : gs) {
        const double w = passo * gr.leve;
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(x + 3, r.top() + h * 0.25, w - 6, h * 0.45));
        for (int k = 0; k < gr.leve; ++k)
            leva(p, QRectF(x + k * passo + passo * 0.3, r.top() + h * 0.32, passo * 0.4, h * 0.3), false);
        p.setPen(Qt::white);
        p.setFont(carattere(h * 0.055));
        p.drawText(QRectF(x, r.top() + h * 0.72, w, h * 0.12), Qt::AlignCenter | Qt::TextWordWrap, gr.titolo);
        x += w;
    }
    return pm;
}

// The titles come from the same gruppiLeve list the panel and the chart draw, so they keep their
// order.
QStringList titoliGruppi(Famiglia f)
{
    QStringList out;
    for (const Gruppo &g : preset::gruppiLeve(f))
        out << g.titolo;
    return out;
}

QPixmap schemaInterruttori(Famiglia f, QSize size)
{
    QPixmap pm = vuota(size, Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(pm.rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(r);
    const QVector<Gruppo> gs = preset::gruppiLeve(f);
    const QVector<Riga> rs = classiInterruttori(f);
    // There is one row for the title, one for each switch class and one for each group header.
    // This assumes each group's header is written once. For example, 3 groups and 8 classes give
    // 12 rows; at a height of 480 each row is 40 px and the text is min(24, 13) = 13 px.
    const int nRighe = int(rs.size()) + int(gs.size()) + 1;
    const double hr = r.height() / nRighe;
    const double testo = qMin(hr * 0.6, 13.0);
    p.setFont(carattere(testo));
    p.fillRect(QRectF(r.left(), r.top(), r.width(), hr), QColor(0, 0, 128));
    p.setPen(Qt::white);
    p.drawText(QRectF(r.left(), r.top(), r.width(), hr), Qt::AlignCenter,
               QStringLiteral("MODULE SETTING - ") + nomeFamiglia(f));
    double y = r.top() + hr;
    int gruppo = -1;
    for (const Riga &riga : rs) {
        // A header is drawn whenever a row's group differs from the previous row's. The rows must
        // therefore come ordered by group, and riga.gruppo must be a valid index into gs.
        if (riga.gruppo != gruppo) {
            gruppo = riga.gruppo;
            p.fillRect(QRectF(r.left(), y, r.width(), hr), QColor(192, 192, 192));
            p.setPen(Qt::black);
            p.setFont(carattere(testo));
            p.drawText(QRectF(r.left() + 6, y, r.width(), hr), Qt::AlignLeft | Qt::AlignVCenter, gs[gruppo].titolo);
            y += hr;
        }
        p.setPen(QPen(QColor(160, 160, 160), 1));
        // Each class row gets a light rule along its bottom edge.
        p.drawLine(QPointF(r.left(), y + hr), QPointF(r.right(), y + hr));
        p.setPen(QColor(0, 0, 255));
        p.setFont(carattere(testo * 0.92));
        p.drawText(QRectF(r.left() + 14, y, r.width() * 0.45, hr), Qt::AlignLeft | Qt::AlignVCenter, riga.classe);
        for (int k = 0; k < riga.su.size(); ++k)
            leva(p, QRectF(r.left() + r.width() * (0.55 + 0.12 * k), y + hr * 0.1, hr * 0.55, hr * 0.8), riga.su[k]);
        y += hr;
    }
    return pm;
}

QPixmap strisciaMzr(QSize size)
{
    QPixmap pm = vuota(size, QColor(0, 0, 128));
    QPainter p(&pm);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::white);
    // The caption's text is half the strip's height, centred on a navy ground.
    p.setFont(carattere(pm.height() * 0.5));
    p.drawText(pm.rect(), Qt::AlignCenter,
               catalogo::nomeModello(catalogo::Mzr502) +
                   QStringLiteral("  -  spiral array module: HF BOOST and LF SHAPE"));
    return pm;
}

QPixmap pulsanteStampa(QSize size, int stato)
{
    QPixmap pm = vuota(size, QColor(212, 208, 200));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(pm.rect()).adjusted(1, 1, -1, -1);
    // stato 2 is pressed: the bevel's light and dark edges swap and the printer icon shifts 1 px
    // right and down. stato 1 greys the strokes and the printer body. Any other value draws the
    // normal face.
    const bool premuto = stato == 2;
    p.setPen(QPen(premuto ? QColor(64, 64, 64) : Qt::white, 1));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QPen(premuto ? Qt::white : QColor(64, 64, 64), 1));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    const QColor tratto = stato == 1 ? QColor(150, 150, 150) : QColor(20, 20, 20);
    const double h = r.height();
    const QPointF o = r.topLeft() + QPointF(h * 0.3 + (premuto ? 1 : 0), h * 0.2 + (premuto ? 1 : 0));
    // A small printer: paper, body, tray.
    p.setPen(QPen(tratto, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(o + QPointF(h * 0.15, 0), QSizeF(h * 0.5, h * 0.3)));
    p.setBrush(stato == 1 ? QColor(190, 190, 190) : QColor(90, 90, 100));
    p.drawRoundedRect(QRectF(o + QPointF(0, h * 0.25), QSizeF(h * 0.8, h * 0.3)), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(o + QPointF(h * 0.15, h * 0.5), QSizeF(h * 0.5, h * 0.12)));
    p.setPen(tratto);
    p.setFont(carattere(h * 0.38));
    // The word starts one height past the icon's origin, clear of the printer drawing.
    p.drawText(QRectF(o.x() + h * 1.0, r.top(), r.width() - h * 1.2, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Print"));
    return pm;
}

} // namespace qlx::arte

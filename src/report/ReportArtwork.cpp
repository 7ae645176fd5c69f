/*
 * Draws the report's artwork with a QPainter: hung and stacked rigging schemas, the KAR705-A
 * flybar detail, mass and stability badges, processor panels, toolbar buttons and the logo.
 * `disegna` sends each Disegno value to one private routine, passing the picture's printed size in
 * centimetres where the routine needs it. Most routines open a Tela, which saves the painter, maps
 * tenths of a millimetre onto the given rectangle and restores the painter when it goes out of
 * scope. Badge and button routines instead draw in the rectangle's own units and save and restore
 * the painter themselves. All text passes through VisibleRegion::drawText, and the processor
 * panels take their rows from righeSchema and their lever positions from preset::leveClasse.
 */
#include "report/ReportArtwork.h"
#include "platform/Catalogo.h"
#include "platform/Fonts.h"

#include <QFont>
#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace qlx::report {

namespace {

// Every picture is drawn in tenths of a millimetre of its printed size and
// scaled into the rectangle it is given.
struct Tela {
    // The scale maps wCm * 100 units onto the rectangle's width. For example, a 10.35 cm schema
    // drawn 391 px wide gives 391 / 1035 ≈ 0.378 px per unit, so every coordinate below is
    // independent of the output resolution.
    Tela(QPainter &painter, const QRectF &r, double wCm, double hCm) : p(painter)
    {
        // This save pairs with the restore in the destructor, so the translate, scale and
        // antialiasing never reach the caller. A Tela must therefore outlive every drawing call
        // that relies on its transform.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(r.topLeft());
        p.scale(r.width() / (wCm * 100.0), r.height() / (hCm * 100.0));
    }
    ~Tela() { p.restore(); }
    QPainter &p;
};

QFont carattere(double altezza, bool grassetto = false)
{
    // The height is truncated to whole pixels. Inside a Tela these pixels are scaled units, so a
    // height of 26 prints as 2.6 mm.
    return arialPixels(int(altezza), grassetto);
}

// Draws `t` unless all of it lies outside what shows of the picture.
void testo(QPainter &p, const VisibleRegion &v, const QRectF &r, const QString &t, double altezza,
           bool grassetto = false, const QColor &c = Qt::black, int allinea = Qt::AlignCenter)
{
    p.setPen(c);
    p.setFont(carattere(altezza, grassetto));
    v.drawText(p, r, allinea, t);
}

const QColor kGrigio(90, 90, 90);
const QColor kCassa(60, 60, 60);
const QColor kGriglia(120, 120, 120);
// kAcciaio is also handed out by acciaioFlybar, so the flybar steel has one colour everywhere.
const QColor kAcciaio(150, 160, 170);

// The centre of the patch, in the tenths of a millimetre the schemas are drawn in.
constexpr double centroX(const Toppa &t)
{
    // Toppa holds centimetres, and multiplying by 100 converts to drawing units. For example, x =
    // 1.0 and w = 0.5 give (1.0 + 0.25) * 100 = 125.
    return (t.x + t.w / 2) * 100;
}
// These are evaluated at compile time from the two patches, and only Schema0 and Schema1 use them.
constexpr double kPrimoForo0 = centroX(kToppaSchema0);
constexpr double kPrimoForo1 = centroX(kToppaSchema1);

// A cabinet seen from the side: a wedge with its grille at the front (left).
void cassa(QPainter &p, QPointF alto, double largo, double alto_, double angolo)
{
    // The save and restore keep the translate and rotate to this one cabinet. The angle is in
    // degrees and turns about the top-left corner `alto`.
    p.save();
    p.translate(alto);
    p.rotate(angolo);
    QPainterPath box;
    box.moveTo(0, 0);
    box.lineTo(largo, 0);
    // The back edge narrows to 92% of the width at the bottom, which gives the wedge. The grille
    // strip drawn below covers the first 8% at the front.
    box.lineTo(largo * 0.92, alto_);
    box.lineTo(0, alto_);
    box.closeSubpath();
    p.setPen(QPen(Qt::black, 6));
    p.setBrush(kCassa);
    p.drawPath(box);
    p.setPen(Qt::NoPen);
    p.setBrush(kGriglia);
    p.drawRect(QRectF(0, 0, largo * 0.08, alto_));
    p.restore();
}

// A flybar with a row of pick holes; `fori` holes evenly along it.
void flybar(QPainter &p, const QRectF &barra, int fori)
{
    p.setPen(QPen(Qt::black, 6));
    p.setBrush(kAcciaio);
    p.drawRect(barra);
    p.setBrush(Qt::white);
    // The bar is split into fori + 1 gaps so that no hole touches an end. For example, a width of
    // 900 with 17 holes gives a spacing of 50 and a radius of min(15, 18) = 15. With fori at 0 the
    // loop draws nothing and the bar stays plain.
    const double passo = barra.width() / (fori + 1);
    const double raggio = std::min(passo * 0.3, barra.height() * 0.3);
    for (int i = 1; i <= fori; ++i)
        p.drawEllipse(QPointF(barra.left() + i * passo, barra.center().y()), raggio, raggio);
}

// The hoist's chain from near the top edge down to its shackle on the bar;
// it starts a millimetre down, so a schema laid a little lower over another
// hides the one beneath whole.
void grillo(QPainter &p, QPointF punto)
{
    p.setPen(QPen(Qt::black, 8));
    p.setBrush(Qt::NoBrush);
    // The chain runs from y = 10 to 18 units above the point. The shackle circle, centred 10 above
    // with radius 9, reaches down to 1 unit above the bar.
    p.drawLine(QPointF(punto.x(), 10), punto - QPointF(0, 18));
    p.drawEllipse(punto - QPointF(0, 10), 9, 9);
}

// The flybar runs along the top of a hung schema. Where the preview lays its
// patch over the first hole (models with a hole fewer), `primoForo` is that
// hole's centre across the picture; elsewhere the bar is centred.
constexpr double kForoY = (kToppaSchema0.y + kToppaSchema0.h / 2) * 100, kBarraMezza = 30, kLungoBarra = 900;

void schemaSospeso(QPainter &p, const VisibleRegion &v, const QRectF &r, double wCm, double hCm, int fori,
                   bool duePunti, bool fronte, const QString &didascalia, double primoForo = -1)
{
    Tela t(p, r, wCm, hCm);
    const double w = wCm * 100, h = hCm * 100;
    // The bar is at most 900 units long and at most 87% of the width. For Schema2 (8.55 cm), w =
    // 855, so the length is 743.85.
    const double lungo = std::min(kLungoBarra, w * 0.87);
    // With primoForo, the bar starts one hole spacing before it, so that hole 1 falls on
    // primoForo. For Schema0, the length is min(900, 900.45) = 900 and the spacing is 900 / 18 =
    // 50, so the left edge is primoForo − 50.
    const double sinistra = primoForo >= 0 ? primoForo - lungo / (fori + 1) : (w - lungo) / 2;
    const QRectF barra(sinistra, kForoY - kBarraMezza, lungo, 2 * kBarraMezza);
    // Two-point rigs get a shackle 40 units in from each end of the bar. One-point rigs hang from
    // 45% along the bar.
    if (duePunti) {
        grillo(p, QPointF(barra.left() + 40, barra.top()));
        grillo(p, QPointF(barra.right() - 40, barra.top()));
    } else {
        grillo(p, QPointF(barra.left() + barra.width() * 0.45, barra.top()));
    }
    flybar(p, barra, fori);
    // The top cabinets hang beneath, grilles on the front side, short enough
    // that the tilted lower one clears the caption.
    const double largo = barra.width() * 0.82;
    // Front schemas align the cabinets with the bar's left end and rear schemas with its right
    // end. In both cases cassa keeps the grille on the left.
    const double x = fronte ? barra.left() : barra.right() - largo;
    cassa(p, QPointF(x, barra.bottom() + 15), largo, h * 0.25, 0);
    // The second cabinet starts 26% of the height lower than the first, which is 1% below the
    // first cabinet's bottom edge, and it is tilted 3°.
    cassa(p, QPointF(x, barra.bottom() + 15 + h * 0.26), largo, h * 0.25, 3);
    // The caption sits in the band from 87% to 99% of the height, and its text is 7% of the height
    // tall.
    testo(p, v, QRectF(0, h * 0.87, w, h * 0.12), didascalia, h * 0.07, true, kGrigio);
}

// The stack is built from the bottom up. It starts at 80% of the height, adds an optional 20%-tall
// sub, then a steel plate 5% tall, then three cabinets spaced 16% apart and tilted 0°, −2° and
// −4°.
void schemaStack(QPainter &p, const VisibleRegion &v, const QRectF &r, double wCm, double hCm, bool conSub)
{
    Tela t(p, r, wCm, hCm);
    const double w = wCm * 100, h = hCm * 100;
    const double largo = w * 0.34;
    const double x = w * 0.30;
    double base = h * 0.80;
    p.setPen(QPen(Qt::black, 6));
    if (conSub) {
        p.setBrush(QColor(40, 40, 40));
        p.drawRect(QRectF(x - 20, base - h * 0.20, largo + 40, h * 0.20));
        testo(p, v, QRectF(x - 20, base - h * 0.20, largo + 40, h * 0.20), QStringLiteral("SUB"), h * 0.07, true,
              Qt::white);
        // The base rises by the sub's height so that the plate rests on top of the sub.
        base -= h * 0.20;
    }
    p.setBrush(kAcciaio);
    p.drawRect(QRectF(x - 30, base - h * 0.05, largo + 60, h * 0.05));
    base -= h * 0.05;
    for (int i = 0; i < 3; ++i)
        cassa(p, QPointF(x, base - (i + 1) * h * 0.16), largo, h * 0.15, -i * 2.0);
    testo(p, v, QRectF(w * 0.70, h * 0.30, w * 0.28, h * 0.30),
          conSub ? QStringLiteral("Stack option\nwith sub\nreference") : QStringLiteral("Stack option\nreference"),
          h * 0.06, true, kGrigio);
}

void flybar705(QPainter &p, const VisibleRegion &v, const QRectF &r)
{
    // The printed size is fixed, so the caller's rectangle only sets the scale.
    const double wCm = 10.24, hCm = 4.68;
    Tela t(p, r, wCm, hCm);
    const double w = wCm * 100;
    // The flybar with its 23 pins, numbered from the right.
    const QRectF barra(60, 60, w - 120, 55);
    flybar(p, barra, 23);
    testo(p, v, QRectF(barra.left() - 10, 0, 120, 55), QStringLiteral("pin 23"), 38, true);
    testo(p, v, QRectF(barra.right() - 110, 0, 120, 55), QStringLiteral("pin 1"), 38, true);
    // The two bracket details with their holes.
    auto dettaglio = [&](double x, const QString &a, const QString &b) {
        p.setPen(QPen(Qt::black, 6));
        p.setBrush(kAcciaio);
        QPainterPath staffa;
        staffa.moveTo(x, 230);
        staffa.lineTo(x + 230, 230);
        staffa.lineTo(x + 180, 380);
        staffa.lineTo(x + 50, 380);
        staffa.closeSubpath();
        p.drawPath(staffa);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x + 70, 280), 22, 22);
        p.drawEllipse(QPointF(x + 160, 280), 22, 22);
        testo(p, v, QRectF(x + 40, 310, 60, 50), a, 36, true);
        testo(p, v, QRectF(x + 130, 310, 60, 50), b, 36, true);
    };
    dettaglio(20, QStringLiteral("A"), QStringLiteral("B"));
    dettaglio(750, QStringLiteral("C"), QStringLiteral("D"));
    p.setPen(QPen(kGrigio, 4, Qt::DashLine));
    // The dashed leaders join each end of the bar to its bracket. The right one runs from w − 150
    // = 874 down to 865.
    p.drawLine(QPointF(150, 115), QPointF(135, 230));
    p.drawLine(QPointF(w - 150, 115), QPointF(865, 230));
    // Captions in front of the pin numbers the overlay's labels hold.
    const struct {
        double x;
        const char *t;
    } didascalie[] = {{20, "pin A:"}, {160, "pin B:"}, {745, "pin C:"}, {870, "pin D:"}};
    for (const auto &d : didascalie)
        testo(p, v, QRectF(d.x, 392, 80, 42), QLatin1String(d.t), 30, true, Qt::black,
              Qt::AlignLeft | Qt::AlignVCenter);
}

void badge(QPainter &p, const VisibleRegion &v, const QRectF &r, const QColor &c, const QString &verdetto,
           const QString &sotto)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(c);
    // The rectangle is inset by 1 so that the 1-pixel outline stays inside it. The corner radius
    // is 15% of the height.
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), r.height() * 0.15, r.height() * 0.15);
    QFont f = carattere(1);
    f.setBold(true);
    // carattere(1) only supplies the face, and the pixel size is set here. The verdict takes 50%
    // of the height when it stands alone and 38% above a second line. For example, a 40 px badge
    // gives 20 px or 15 px.
    f.setPixelSize(int(r.height() * (sotto.isEmpty() ? 0.5 : 0.38)));
    p.setFont(f);
    // The text is white when HSL lightness is 140 or less. For example, yellow (250, 220, 0) has
    // lightness (250 + 0) / 2 = 125, so its text is white too.
    p.setPen(c.lightness() > 140 ? Qt::black : Qt::white);
    QRectF alto = r;
    // With a second line, the verdict takes the top 55% and the second line, at 20% text, fills
    // the band from 55% to 95%.
    if (!sotto.isEmpty())
        alto.setHeight(r.height() * 0.55);
    v.drawText(p, alto, Qt::AlignCenter, verdetto);
    if (!sotto.isEmpty()) {
        f.setPixelSize(int(r.height() * 0.2));
        p.setFont(f);
        v.drawText(p, QRectF(r.left(), r.top() + r.height() * 0.55, r.width(), r.height() * 0.4), Qt::AlignCenter,
                   sotto);
    }
    p.restore();
}

void pannello(QPainter &p, const VisibleRegion &v, const QRectF &r, double wCm, double hCm, const QString &titolo,
              preset::Famiglia fam, const QVector<RigaSchema> &righe, const QStringList &colonne)
{
    Tela t(p, r, wCm, hCm);
    const double w = wCm * 100, h = hCm * 100;
    p.setPen(QPen(Qt::black, 5));
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(QRectF(5, 5, w - 10, h - 10));
    // The title keeps above the switch headings, however far it reaches.
    testo(p, v, QRectF(0, 8, w, 34), titolo, 26, true);
    // The rows share the height below y0 = 62 and leave 20 units at the bottom. For Processor703
    // (362 units tall) with 4 rows, each row is 70 units. With no rows, only the frame, title and
    // headings are drawn.
    const double x0 = 20, y0 = 62, rigaH = (h - y0 - 20) / righe.size();
    const double primaW = w * 0.36;
    // The label column takes 36% of the width, and the switch columns split what remains inside
    // the 20-unit margins.
    const double colW = (w - x0 * 2 - primaW) / colonne.size();
    p.setBrush(Qt::white);
    for (int i = 0; i < righe.size(); ++i) {
        const double y = y0 + i * rigaH;
        p.setPen(QPen(Qt::black, 3));
        p.setBrush(Qt::white); // the switches before it leave their own fill
        p.drawRect(QRectF(x0, y, primaW, rigaH));
        testo(p, v, QRectF(x0 + 8, y, primaW - 8, rigaH), righe[i].testo, rigaH * 0.5, false, Qt::black,
              Qt::AlignLeft | Qt::AlignVCenter);
        // Each row shows its class's levers, the up position dark; a group
        // with fewer switches than columns leaves the rest of the row empty.
        const QVector<bool> leve = preset::leveClasse(fam, righe[i].gruppo, righe[i].indice);
        for (int c = 0; c < colonne.size(); ++c) {
            const QRectF cella(x0 + primaW + c * colW, y, colW, rigaH);
            p.setPen(QPen(Qt::black, 3));
            p.setBrush(Qt::white);
            p.drawRect(cella);
            if (c >= leve.size())
                continue;
            p.setBrush(leve[c] ? QColor(30, 30, 30) : QColor(200, 200, 200));
            // The lever is 24 units wide and 60% of the row's height, centred in its cell, and it
            // is dark when preset::leveClasse reports true.
            p.drawRect(QRectF(cella.center().x() - 12, cella.top() + rigaH * 0.2, 24, rigaH * 0.6));
        }
    }
    // The headings sit in an 18-unit band just above the first row.
    for (int c = 0; c < colonne.size(); ++c)
        testo(p, v, QRectF(x0 + primaW + c * colW, y0 - 18, colW, 18), colonne[c], 16);
}

void pannelloMZR(QPainter &p, const VisibleRegion &v, const QRectF &r)
{
    const double wCm = 9.05, hCm = 3.60;
    Tela t(p, r, wCm, hCm);
    const double w = wCm * 100, h = hCm * 100;
    p.setPen(QPen(Qt::black, 5));
    p.setBrush(QColor(45, 45, 50));
    p.drawRect(QRectF(5, 5, w - 10, h - 10));
    testo(p, v, QRectF(20, 15, w - 40, 40), catalogo::nomeModello(catalogo::Mzr502) + QStringLiteral("  processor"),
          32, true, Qt::white);
    // LF shape selector by cluster size, HF boost switch, volume knob.
    QStringList passi, boost;
    // Rows in group 1 become the LF shape buttons. Rows in any other group are joined into the
    // line under HF BOOST.
    for (const RigaSchema &riga : righeSchema(Disegno::ProcessorMZR))
        (riga.gruppo == 1 ? passi : boost) << riga.testo;
    for (int i = 0; i < passi.size(); ++i) {
        // The buttons are 90 units wide, placed 110 apart from x = 40.
        const QRectF b(40 + i * 110, 90, 90, 70);
        p.setPen(QPen(Qt::white, 3));
        p.setBrush(QColor(80, 80, 90));
        p.drawRect(b);
        testo(p, v, b, passi[i], 30, true, Qt::white);
    }
    testo(p, v, QRectF(40, 170, 430, 40), QStringLiteral("LF SHAPE (cluster size)"), 26, false, Qt::white);
    p.setBrush(QColor(80, 80, 90));
    p.drawRect(QRectF(520, 90, 140, 70));
    p.setBrush(QColor(230, 120, 0));
    p.drawRect(QRectF(525, 95, 65, 60));
    testo(p, v, QRectF(500, 170, 180, 40), QStringLiteral("HF BOOST"), 26, false, Qt::white);
    testo(p, v, QRectF(500, 205, 180, 40), boost.join(QStringLiteral("  ")), 22, false, Qt::white);
    p.setBrush(QColor(200, 200, 200));
    p.drawEllipse(QPointF(790, 130), 55, 55);
    p.setPen(QPen(Qt::black, 8));
    p.drawLine(QPointF(790, 130), QPointF(820, 90));
    testo(p, v, QRectF(720, 190, 140, 40), QStringLiteral("VOLUME"), 26, false, Qt::white);
    // The three lamps run green, yellow and red, 70 units apart, in the same order as the caption
    // beneath them.
    for (int i = 0; i < 3; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(i == 0 ? QColor(0, 200, 0) : (i == 1 ? QColor(240, 200, 0) : QColor(220, 0, 0)));
        p.drawEllipse(QPointF(80 + i * 70, h - 70), 15, 15);
    }
    testo(p, v, QRectF(40, h - 55, 260, 40), QStringLiteral("SIGNAL  LIMIT  PROT"), 20, false, Qt::white);
}

// There is no Tela here, so the button is drawn in the rectangle's own pixels and the icon scales
// with 60% of its height.
void pulsante(QPainter &p, const VisibleRegion &v, const QRectF &r, const QString &t)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(245, 245, 245));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    // A small printer.
    const double s = r.height() * 0.6;
    const QRectF corpo(r.left() + 8, r.center().y() - s * 0.25, s * 1.2, s * 0.6);
    p.setBrush(QColor(90, 90, 90));
    p.drawRect(corpo);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(corpo.left() + s * 0.2, corpo.top() - s * 0.35, s * 0.8, s * 0.4));
    QFont f = carattere(1);
    f.setBold(true);
    f.setPixelSize(int(r.height() * 0.45));
    p.setFont(f);
    p.setPen(Qt::black);
    // The label starts 14 pixels after the icon's width, so it never overlaps the icon at any
    // height.
    v.drawText(p, r.adjusted(corpo.width() + 14, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, t);
    p.restore();
}

void logo(QPainter &p, const QRectF &r)
{
    // The logo is a 1.38 cm square, so the disc of 130 fills it less a 4-unit margin on each side.
    Tela t(p, r, 1.38, 1.38);
    p.setBrush(QColor(255, 128, 0));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(4, 4, 130, 130));
    // A short J of cabinets on the disc.
    p.setBrush(Qt::white);
    double a = 0;
    QPointF o(40, 28);
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(o);
        // The cabinets turn by 0°, 6°, 16° and 30°, because each step adds 4 more degrees than the
        // one before.
        p.rotate(a);
        p.drawRect(QRectF(0, 0, 48, 18));
        p.restore();
        // (−sin a, cos a) is the cabinet's own downward axis after rotate(a). The next cabinet
        // therefore starts 21 units down that axis, which leaves a 3-unit gap below the 18-unit
        // rectangle.
        o += QPointF(-std::sin(a * 3.14159265358979 / 180) * 21, std::cos(a * 3.14159265358979 / 180) * 21);
        a += 6 + 4 * i;
    }
    p.setPen(QPen(Qt::white, 5));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i)
        p.drawArc(QRectF(60 - i * 14, 40 - i * 14, 40 + i * 28, 60 + i * 28), -40 * 16, 80 * 16);
}

} // namespace

QColor acciaioFlybar()
{
    return kAcciaio;
}

QVector<RigaSchema> righeSchema(Disegno d)
{
    // Only the three processor pictures have rows. Every other design gives an empty list, which
    // leaves pannello with no rows.
    switch (d) {
    case Disegno::Processor703: return preset::righeStampa(preset::Famiglia::Kar70x);
    case Disegno::Processor705: return preset::righeStampa(preset::Famiglia::Kar705);
    case Disegno::ProcessorMZR: return preset::righeStampa(preset::Famiglia::Mzr502);
    default: return {};
    }
}

Disegno schema(int indice)
{
    // The index is clamped to 0..8 and added to Schema0. For example, −3 gives Schema0 and 12
    // gives Schema8. This relies on the nine schema enumerators staying consecutive.
    return Disegno(int(Disegno::Schema0) + std::clamp(indice, 0, 8));
}

void disegna(QPainter &p, Disegno d, const QRectF &r, const VisibleRegion &v)
{
    switch (d) {
    case Disegno::Logo:
        logo(p, r);
        break;
    case Disegno::Schema0:
        // Schema0 and Schema1 pass the hole centres of their patches, so that the bar's first hole
        // lies under the patch the preview lays over it.
        schemaSospeso(p, v, r, 10.35, 4.87, 17, false, true, QStringLiteral("FRONT - 1 pick point"), kPrimoForo0);
        break;
    case Disegno::Schema1:
        schemaSospeso(p, v, r, 10.37, 4.87, 17, false, false, QStringLiteral("REAR - 1 pick point"), kPrimoForo1);
        break;
    case Disegno::Schema2:
        // With 0 holes and two pick points, the bar is plain and centred because no primoForo is
        // passed.
        schemaSospeso(p, v, r, 8.55, 4.76, 0, true, false, QStringLiteral("REAR - 2 pick points"));
        break;
    case Disegno::Schema3:
        schemaSospeso(p, v, r, 10.35, 4.82, 0, true, true, QStringLiteral("FRONT - 2 pick points"));
        break;
    case Disegno::Schema4:
        schemaStack(p, v, r, 10.42, 4.60, false);
        break;
    case Disegno::Schema5:
        schemaSospeso(p, v, r, 9.50, 4.87, 9, false, true,
                      catalogo::nomeModello(catalogo::Kar701) + QStringLiteral(" - 1 pick point"));
        break;
    case Disegno::Schema6:
        schemaSospeso(p, v, r, 9.50, 4.87, 0, true, true,
                      catalogo::nomeModello(catalogo::Kar701) + QStringLiteral(" - 2 pick points"));
        break;
    case Disegno::Schema7:
        schemaStack(p, v, r, 10.08, 4.84, true);
        break;
    case Disegno::Schema8:
        schemaSospeso(p, v, r, 10.42, 4.76, 17, false, true, QStringLiteral("flybar - pick holes"));
        break;
    case Disegno::Flybar705:
        flybar705(p, v, r);
        break;
    case Disegno::BadgeVerde:
        badge(p, v, r, QColor(0, 170, 60), QStringLiteral("OK"), QString());
        break;
    case Disegno::BadgeGiallo:
        badge(p, v, r, QColor(250, 220, 0), QStringLiteral("OK"), QString());
        break;
    case Disegno::BadgeArancio:
        badge(p, v, r, QColor(255, 140, 0), QStringLiteral("OK"), QString());
        break;
    case Disegno::BadgeRosso:
        badge(p, v, r, QColor(210, 0, 0), QStringLiteral("NO"), QString());
        break;
    case Disegno::StackOk:
        badge(p, v, r, QColor(0, 170, 60), QStringLiteral("OK"), QStringLiteral("stack"));
        break;
    case Disegno::StackNo:
        badge(p, v, r, QColor(210, 0, 0), QStringLiteral("NO"), QStringLiteral("stack"));
        break;
    case Disegno::TiltOk:
        badge(p, v, r, QColor(0, 170, 60), QStringLiteral("OK"), QStringLiteral("stack ±10°"));
        break;
    case Disegno::TiltNo:
        badge(p, v, r, QColor(255, 140, 0), QStringLiteral("NO"), QStringLiteral("stack ±10°"));
        break;
    case Disegno::Processor703:
        // Both processor panels get rows from righeSchema(d), so the rows and the family of levers
        // always match.
        pannello(p, v, r, 10.05, 3.62, QStringLiteral("Module configuration"), preset::Famiglia::Kar70x, righeSchema(d),
                 {QStringLiteral("SW1"), QStringLiteral("SW2")});
        break;
    case Disegno::ProcessorMZR:
        pannelloMZR(p, v, r);
        break;
    case Disegno::Processor705:
        pannello(p, v, r, 10.58, 3.65,
                 catalogo::nomeModello(catalogo::Kar705) + QStringLiteral(" module configuration"),
                 preset::Famiglia::Kar705, righeSchema(d), {QStringLiteral("SW1"), QStringLiteral("SW2")});
        break;
    case Disegno::PulsanteStampa:
        pulsante(p, v, r, QStringLiteral("print screen"));
        break;
    case Disegno::PulsanteAnteprima:
        pulsante(p, v, r, QStringLiteral("view report"));
        break;
    }
}

namespace {
QFont facciaArial(bool bold)
{
    // Only the family and weight are set here. arial and arialPixels add either a point size or a
    // pixel size.
    QFont f(sansFamily());
    f.setBold(bold);
    return f;
}
} // namespace

QFont arial(double pt, bool bold)
{
    QFont f = facciaArial(bold);
    // A point size follows the device's resolution, unlike arialPixels, which the drawings use for
    // text in scaled units.
    f.setPointSizeF(pt);
    return f;
}

QFont arialPixels(int pixels, bool bold)
{
    QFont f = facciaArial(bold);
    f.setPixelSize(pixels);
    return f;
}

} // namespace qlx::report

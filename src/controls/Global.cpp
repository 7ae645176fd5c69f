/*
 * Holds the process-wide label factor and the drawing helpers both controls share. cassaCorners
 * builds a cabinet outline in profile units, then scales and turns it about the pivot.
 * cassaAggancio takes one corner of that outline as the next pivot, and disegnaCassa strokes the
 * four edges with a black 1-pixel solid pen before returning that pivot. etichettaText decides
 * whether a label prints as given, converted with the factor, or not at all, and scriviEtichetta
 * prints whatever it returns.
 */
#include "controls/Global.h"

#include "controls/PictureBox.h"
#include "platform/Catalogo.h"
#include "platform/NumberText.h"

#include <QLabel>

#include <cmath>

namespace qlx {

namespace {
double g_fattFTm = 0.0;
constexpr double kPi314 = 3.14;
} // namespace

double gFattFTm() { return g_fattFTm; }
void setGFattFTm(double v) { g_fattFTm = v; }

double roundEven(double v) { return roundHalfEven(v, 0); }

void mostraAngoloStage(QWidget *badge, QLabel *label, int gradi)
{
    // Any non-zero angle shows the badge, negative ones too.
    if (gradi != 0) {
        badge->show();
        label->setText(QStringLiteral("Stage/floor angle:") + QString::number(gradi) + QChar(0x00B0));
        label->adjustSize();
    } else {
        badge->hide();
    }
}

QString didascaliaSubCluster(int tipoSub)
{
    const catalogo::CodiceSub codice = catalogo::codiceSubDaNumero(tipoSub);
    // Types that are not stackable get an empty caption.
    if (!catalogo::impilabile(codice))
        return {};
    return catalogo::nomeSub(codice) + QStringLiteral(" clusterd");
}

std::array<QPointF, 4> cassaCorners(int x, int y, float angle, float size, int type)
{
    // Coordinates above 1000000 lose that offset first: x of 1000250 is drawn at 250.
    if (x > 1000000)
        x -= 1000000;
    if (y > 1000000)
        y -= 1000000;
    const double a = double(angle) * kPi314 / 180.0;
    std::array<QPointF, 4> c;
    switch (type) {
    case CassaElement: {
        // The element is a trapezoid whose front edge is 30 units tall and whose back edge is t
        // shorter at both ends; t = 33·tan(7.5°) ≈ 4.3, so the back runs from about 4.3 to 25.7.
        const double t = 33.0 * std::tan(7.5 * kPi314 / 180.0);
        c = {QPointF(0, 0), QPointF(0, 30), QPointF(-33, 30 - t), QPointF(-33, t)};
        break;
    }
    case CassaSub:
        c = {QPointF(0, 0), QPointF(0, 41.1), QPointF(-46.2, 41.1), QPointF(-46.2, 0)};
        break;
    case CassaLargeSub:
        c = {QPointF(0, 0), QPointF(0, 67.5), QPointF(-66, 67.5), QPointF(-66, 0)};
        break;
    default:
        // An unknown type collapses all four corners onto the pivot, so the drawing is a point and
        // the next pivot is (x, y).
        c = {QPointF(0, 0), QPointF(0, 0), QPointF(0, 0), QPointF(0, 0)};
        break;
    }
    const double ca = std::cos(a), sa = std::sin(a);
    for (QPointF &p : c) {
        const double cx = p.x() * double(size), cy = p.y() * double(size);
        // Rounded through 32-bit floats, like every coordinate the drawing keeps.
        const float xr = float(cx * ca + cy * sa);
        // Turning uses the rounded pi. At 90 degrees, cos ≈ 0.0008 and sin ≈ 1, so corner (0, 30)
        // at size 1 lands near (30, 0.02) from the pivot.
        const float yr = float(cy * ca - cx * sa);
        p = QPointF(double(xr) + x, double(yr) + y);
    }
    return c;
}

QPoint cassaAggancio(const std::array<QPointF, 4> &corners, int x, int y)
{
    // Corner 1 is the profile's (0, height) point. It is non-finite only when size or angle was
    // NaN or infinite.
    const QPointF &c = corners[1];
    if (!std::isfinite(c.x()) || !std::isfinite(c.y()))
        return QPoint(x, y);
    return QPoint(toInt32Saturated(c.x()), toInt32Saturated(c.y()));
}

QPoint disegnaCassa(PictureBox &pic, int x, int y, float angle, float size, int type)
{
    const auto c = cassaCorners(x, y, angle, size, type);
    pic.setForeColor(0);
    pic.setDrawWidth(1);
    pic.setDrawStyle(0);
    // The (i + 1) % 4 index closes the outline from the last corner back to the first.
    for (int i = 0; i < 4; ++i)
        pic.line(c[i].x(), c[i].y(), c[(i + 1) % 4].x(), c[(i + 1) % 4].y());
    return cassaAggancio(c, x, y);
}

std::optional<QString> etichettaText(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    // Tags match case-sensitively, so "BOX" does not keep a text.
    static const char *const tags[] = {"[m]", "[ft]", "Box", "box", "db"};
    for (const char *t : tags)
        if (text.contains(QLatin1String(t), Qt::CaseSensitive))
            return text;
    if (text.back() == QLatin1Char(' '))
        return text;
    // With a factor of 0 (no Venue plot yet) numeric texts are printed unchanged.
    if (g_fattFTm == 0.0)
        return text;
    const auto v = parseNumber(text);
    if (!v)
        return std::nullopt;
    // For example, "10" with a factor of 2 prints "20". When parsing or toInt16 yields nothing,
    // the label is dropped.
    const auto i = toInt16(*v * g_fattFTm);
    if (!i)
        return std::nullopt;
    return QString::number(*i);
}

void scriviEtichetta(PictureBox &pic, const QString &text, double x, double y, int height)
{
    const auto t = etichettaText(text);
    if (!t)
        return;
    pic.printText(*t, x, y, height);
}

} // namespace qlx

/*
 * Turns a section's distances and heights into drawing numbers: sectionInputProblem bounds every
 * input, sectionFrame derives the section's extents and pixel scales from inputs that pass, and
 * widenMargins later refits those scales around labels. coverageZone places the coverage run along
 * the floor slope, while spreadRow, lengthLabel and tickLabels lay out the axis text. The
 * SectionFrame is the shared state: its margins and scales feed x and y, so positions taken from x
 * before widenMargins runs no longer match the frame afterwards.
 */
#include "controls/SectionGeometry.h"

#include "controls/Global.h"
#include "controls/LevelModel.h"
#include "controls/PictureBox.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>

namespace qlx {

QString sectionInputProblem(const SectionInput &in)
{
    // Each pair is a field's name for the message and its value; the check below also catches NaN,
    // because any comparison with NaN is false, so `!(|v| <= max)` holds for it.
    const std::pair<const char *, double> lengths[] = {
        {"Lenght1", in.lenght1}, {"Height1", in.height1}, {"Elev1", in.elev1},
        {"Dist2", in.dist2},     {"Lenght2", in.lenght2}, {"Height2", in.height2}, {"Elev2", in.elev2},
        {"Dist3", in.dist3},     {"Lenght3", in.lenght3}, {"Height3", in.height3}, {"Elev3", in.elev3},
        {"CDist", in.cdist},     {"CLenght", in.clenght}, {"HCs", in.hcs},         {"HCe", in.hce},
    };
    for (const auto &[name, v] : lengths)
        if (!(std::fabs(v) <= kMaxSectionMetres))
            return QStringLiteral("%1 = %2 m lies outside the drawable section (up to %3 m)")
                .arg(QLatin1String(name), numText(v, QLatin1Char('.')), numText(kMaxSectionMetres, QLatin1Char('.')));
    // A plane can pass the per-field bound and still end too far, e.g. dist2 = 600 and lenght2 =
    // 500 each fit but end at 1100 m.
    if (!(in.dist2 + in.lenght2 <= kMaxSectionMetres) || !(in.dist3 + in.lenght3 <= kMaxSectionMetres)
        || !(in.cdist + in.clenght <= kMaxSectionMetres))
        return QStringLiteral("A plane ends beyond the drawable section (up to %1 m)")
            .arg(numText(kMaxSectionMetres, QLatin1Char('.')));
    // Levels have no metre bound, only a finiteness check; an empty string means the section can
    // be drawn.
    for (const double v : {in.maxdB, in.longField, in.c3})
        if (!std::isfinite(v))
            return QStringLiteral("A level of the section is not a number");
    return {};
}

SectionFrame sectionFrame(const SectionInput &in, int W, int H)
{
    SectionFrame f;
    f.W = W;
    f.H = H;
    // W and H are already set, so an invalid frame still carries the widget size.
    if (!sectionInputProblem(in).isEmpty())
        return f;
    // The length is the farther of the first plane's end and the second plane's end, then the
    // third's if it reaches further; e.g. lenght1 = 30, dist2 + lenght2 = 35, dist3 + lenght3 = 40
    // gives L = 40 after roundEven.
    const double e = in.dist2 + in.lenght2 > in.lenght1 ? in.dist2 + in.lenght2 : in.lenght1;
    f.L = roundEven(e);
    if (in.dist3 + in.lenght3 > f.L)
        f.L = roundEven(in.dist3 + in.lenght3);
    f.T0 = roundEven(std::max({in.elev1 + in.height1, in.elev2 + in.height2, in.elev3 + in.height3}));
    // The L + 10 > 0 test keeps the second root below well defined for a negative length.
    if (!std::isfinite(f.L) || !std::isfinite(f.T0) || !(f.L + 10 > 0) || !std::isfinite(in.hcs))
        return f;
    // D is the larger of two distances from the height hcs at distance 0: to the floor at (L, 0),
    // and to (L + 10, T0).
    f.D = std::max(std::sqrt(f.L * f.L + in.hcs * in.hcs),
                   std::sqrt((f.T0 - in.hcs) * (f.T0 - in.hcs) + (f.L + 10) * (f.L + 10)));
    // T starts at the highest audience top and only grows: to hce or hcs when higher, to at least
    // 6 m, and above height1 by 1 m.
    f.T = f.T0;
    if (in.hce > f.T)
        f.T = roundEven(in.hce);
    if (in.hcs > f.T)
        f.T = roundEven(in.hcs);
    if (f.T < 6)
        f.T = 6;
    if (f.T < in.height1)
        f.T = roundEven(in.height1 + 1);
    // With the default 5 m margins, W = 800 and L = 40 give sx = 800 / 50 = 16 pixels per metre.
    f.sx = W / (f.L + f.left + f.right);
    // 70 pixels of the height stay off the section; y() puts height 0 at H - 40.
    f.sy = (H - 70) / f.T;
    f.minScale = scaleBottom(in.maxdB, in.longField, in.c3, f.D);
    // valid needs all three scales finite, so H = 70 (sy = 0 is finite) still counts as valid,
    // while T = 0 could not occur since T is at least 6.
    f.valid = std::isfinite(f.sx) && std::isfinite(f.sy) && std::isfinite(f.minScale);
    return f;
}

void widenMargins(SectionFrame &f, double leftPixels, double beyond, double rightPixels)
{
    if (!f.valid)
        return;
    // The left margin grows only when x(0) is narrower than leftPixels; e.g. W = 800, L = 40,
    // right = 5, leftPixels = 120 gives left = 120 * 45 / 680 ≈ 7.94 and sx ≈ 15.11, so x(0) =
    // 120.
    if (leftPixels > f.x(0) && leftPixels < f.W) {
        // left * sx = leftPixels with sx = W / (L + left + right).
        f.left = leftPixels * (f.L + f.right) / (f.W - leftPixels);
        f.sx = f.W / (f.L + f.left + f.right);
    }
    // Nothing changes while the room right of L + beyond already spans rightPixels.
    if (!(rightPixels > f.W - f.x(f.L + beyond)))
        return;
    // x(L + beyond) = W - rightPixels, the left margin in metres ...
    double left = f.left;
    double sx = (f.W - rightPixels) / (f.L + beyond + left);
    if (left * sx < leftPixels) {
        // ... or in pixels where those metres grow too narrow for it.
        sx = (f.W - leftPixels - rightPixels) / (f.L + beyond);
        left = leftPixels / sx;
    }
    // A negative or non-finite scale (rightPixels plus leftPixels wider than W) leaves the frame
    // as it was.
    if (!(sx > 0) || !std::isfinite(sx) || !std::isfinite(left))
        return;
    f.sx = sx;
    f.left = left;
    // right is recomputed so that sx = W / (L + left + right) still holds for the new scale.
    f.right = f.W / sx - f.L - left;
}

CoverageZone coverageZone(const SectionInput &in)
{
    // s is height1 over lenght1, taken as the sine of the floor slope; a = atan(s / √(1 − s²)) is
    // its angle, 0 when lenght1 is 0 or s is not below 1.
    const double s = in.lenght1 != 0 ? std::abs(in.height1 / in.lenght1) : 0.0;
    const double a = (s > 0 && s < 1) ? std::atan(s / std::sqrt(1 - s * s)) : 0.0;
    const double cEnd = in.cdist + in.clenght;
    CoverageZone z;
    // With height1 = 3 and lenght1 = 5, s = 0.6, cos a = 0.8 and sin a = 0.6, so cdist = 10 starts
    // at (8, 6 + elev1).
    z.start = QPointF(in.cdist * std::cos(a), in.cdist * std::sin(a) + in.elev1);
    // Both ends lie on the floor line: the end's x is the whole run times cos a.
    z.end = QPointF(cEnd * std::cos(a), cEnd * std::sin(a) + in.elev1);
    // Distance from the point at height hcs over distance 0 to the zone's end.
    z.endDistance = std::hypot(cEnd * std::cos(a), in.hcs - cEnd * std::sin(a) - in.elev1);
    return z;
}

void spreadRow(std::vector<RowLabel> &row, double gap, double right)
{
    // Forward pass pushes each label right past its predecessor; labels at 0 and 5, 10 wide, gap 4
    // become 0 and 14.
    for (size_t i = 1; i < row.size(); ++i)
        row[i].x = std::max(row[i].x, row[i - 1].x + row[i - 1].width + gap);
    // Backward pass pulls labels left from `right`; with right = 20 the same pair ends at -4 and
    // 10, so a crowded row can start before 0.
    double limit = right;
    for (size_t i = row.size(); i-- > 0;) {
        row[i].x = std::min(row[i].x, limit - row[i].width);
        limit = row[i].x - gap;
    }
}

QString lengthLabel(double metres)
{
    // gFattFTm() gives the label factor; 0 selects printing rounded metres without conversion.
    if (gFattFTm() == 0) {
        // The label module converts nothing: the whole metres as they print.
        const double whole = roundEven(metres);
        return whole == 0 ? QString() : numText(whole); // "###" prints nothing for 0
    }
    // Otherwise a length prints as empty when its scaled value rounds to 0, and as metres via
    // numText when it does not.
    if (roundEven(metres * gFattFTm()) == 0)
        return QString();
    return numText(metres);
}

} // namespace qlx

namespace qlx {

std::vector<RowLabel> tickLabels(double length, int step, double floorEnd, const std::function<double(double)> &x,
                                 int height)
{
    std::vector<RowLabel> out;
    // A step of 0 or less would never advance v, so it yields no ticks.
    if (step <= 0)
        return out;
    // Pixels kept clear between a tick label and the floor-end mark's label.
    constexpr double kSpazio = 4;
    const std::optional<QString> fine = etichettaText(lengthLabel(floorEnd));
    const double xFine = x(floorEnd);
    const double wFine = fine ? PictureBox::textWidth(*fine, height) : 0;
    for (int v = 0; v <= length; v += step) {
        const std::optional<QString> testo = etichettaText(QString::number(v));
        // Ticks whose text etichettaText gives nothing for are dropped.
        if (!testo)
            continue;
        const double w = PictureBox::textWidth(*testo, height);
        const double xv = x(v);
        // Tick 0 is always kept; another tick is dropped when it repeats the end's text or lies
        // too close, e.g. xFine = 600, w = 20, wFine = 24: a tick at 580 is 20 < 28 away and goes.
        if (fine && v > 0 && (*testo == *fine || std::abs(xv - xFine) < std::max(w, wFine) + kSpazio))
            continue;
        out.push_back({*testo, xv, w});
    }
    return out;
}

} // namespace qlx

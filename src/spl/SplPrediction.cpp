/*
 * Predicts the sound level a line array gives along up to three listener lines. predictSPL rejects
 * inputs it cannot compute, places listener points about a metre apart, works out air absorption
 * per band and counts the boxes by model. It then builds the chain of boxes with their point
 * sources and gives each box band levels from its model, the count of that model and its throw
 * distance. Finally it sums all sources coherently at every listener point. The result carries
 * every intermediate, so callers can draw axes and sources as well as levels. NoModel and
 * StackedLimit end early, with the listener points, air loss and census filled.
 */
#include "spl/SplPrediction.h"

#include "platform/Catalogo.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qlx::spl {

namespace {

constexpr double kPr = 101.325;  // reference pressure, kPa
constexpr double kT01 = 273.16;  // one reference temperature for every ratio
// Upper bound on nPointsBox after rounding, checked by invalidInputs.
constexpr int kMaxPointsPerBox = 1000;
constexpr qsizetype kMaxBoxes = 64; // more than any array the venue page builds

double log10Of(double x) { return std::log(x) / std::log(10.0); }

double lineLength(const SplLine &l)
{
    const double dx = l.endx - l.inx;
    const double dz = l.endz - l.inz;
    return std::sqrt(dx * dx + dz * dz);
}

// A line is on only when its on field is exactly 1.0. Any other value counts as off.
bool isOn(const SplLine &l) { return l.on == 1.0; }

// The line's slope and its angle in degrees. A line with no horizontal extent
// has no slope: it is vertical (or a point), and crossings with it are taken
// at its x rather than from a division by zero.
struct LineSlope {
    bool vertical = false;
    double s = 0.0;
    double thetaDeg = 0.0;
};

LineSlope slopeOf(const SplLine &l, double piValue)
{
    LineSlope out;
    const double dx = l.endx - l.inx;
    const double dz = l.endz - l.inz;
    // Only an exactly zero run counts as vertical. thetaDeg is then 90 for up, -90 for down and 0
    // for a single point.
    if (dx == 0.0) {
        out.vertical = true;
        out.thetaDeg = dz > 0.0 ? 90.0 : (dz < 0.0 ? -90.0 : 0.0);
        return out;
    }
    out.s = dz / dx;
    // Degrees are converted with the pi passed in, so the file's pi sets how exact the angle is.
    out.thetaDeg = std::atan(out.s) * 180.0 / piValue;
    return out;
}

// Abscissa where the axis (slope m through (cx, cy)) crosses the infinite
// line through l's ends; NaN when they never cross.
double crossingX(const SplLine &l, const LineSlope &ls, double m, double cx, double cy, double sDenominator)
{
    // A vertical line is crossed at its own x, whatever the axis slope.
    if (ls.vertical)
        return l.inx;
    // Solves cy + m(x − cx) = endz + s(x − endx) for x. For example, axis m 0 through (0, 5) and a
    // line (0, 0)–(10, 10) give (10 − 5 − 10)/(0 − 1) = 5. Equal slopes give NaN, which fails
    // every comparison in axisHit and lands in its last branch.
    const double denom = m - sDenominator;
    if (denom == 0.0)
        return std::numeric_limits<double>::quiet_NaN();
    return (l.endz - cy + m * cx - ls.s * l.endx) / denom;
}

} // namespace

// Returns the index of the first column in kColonneSpl whose box type equals the code. The KAR705
// also matches by name. Any other code gets 0, which modelCensus counts under no model.
int splModelIndex(const QString &code)
{
    // A box code is a model's box type; the KAR705-A is also taken by name.
    for (const catalogo::CodiceModello m : catalogo::kColonneSpl) {
        const catalogo::Modello &modello = *catalogo::modello(m);
        if (code == QLatin1String(modello.tipoCassa) || (m == catalogo::Kar705 && code == QLatin1String(modello.nome)))
            return catalogo::indiceSpl(m);
    }
    return 0;
}

AirAbsorption airAbsorption(double Tc, double P, double Hr, const QVector<int16_t> &bandFreq, double eValue)
{
    AirAbsorption out;
    // Adds the same 273.16 as kT01, so tr is exactly 1 at 0 °C.
    const double T = Tc + 273.16;
    const double tr = T / kT01;
    const double lnE = std::log(eValue);
    // Every exponential takes eValue as its base; with eValue exactly e this equals exp(x).
    auto expE = [&](double x) { return std::exp(x * lnE); }; // eValue^x
    auto pow10 = [](double x) { return std::pow(10.0, x); };
    // The saturation vapour pressure over the reference pressure, as a base-10 log. h below
    // derives from it, Hr and the pressure ratio.
    const double log10PsatPr = 10.79586 * (1.0 - kT01 / T) - 5.02808 * log10Of(tr)
        + 1.50474e-4 * (1.0 - pow10(-8.29692 * (tr - 1.0)))
        + 0.42873e-3 * (-1.0 + pow10(4.76955 * (1.0 - kT01 / T))) - 2.2195983;
    const double psatPr = pow10(log10PsatPr);
    const double h = Hr * psatPr / (P / kPr);
    // Relaxation frequencies of oxygen and nitrogen, each scaled by the pressure ratio. Both
    // depend on h.
    const double frO = (P / kPr) * (24.0 + 4.41e4 * h * (0.05 + h) / (0.391 + h));
    const double frN = (P / kPr) * std::pow(tr, -0.5) * (9.0 + 350.0 * h * expE(-6.142 * (std::pow(tr, -1.0 / 3.0) - 1.0)));
    out.humidityMolar = h;
    out.frO = frO;
    out.frN = frN;
    const int n = int(bandFreq.size());
    // Both vectors are as long as bandFreq (at least 1) and indexed by band like it. Slot 0 stays
    // 0.
    out.alpha.assign(std::max(n, 1), 0.0);
    out.dbPer100m.assign(std::max(n, 1), 0.0);
    // 20·log10(e) dB per neper, times 100 m. This gives about 868.6·alpha. The sign makes
    // dbPer100m a negative loss to add to levels.
    const double dbPerNeper = 2000.0 * log10Of(eValue);
    // Starts at 1 because slot 0 of bandFreq is unused.
    for (int b = 1; b < n; ++b) {
        const double f = bandFreq[b];
        const double f2 = f * f;
        const double a = f2 * (1.84e-11 * (kPr / P) * std::pow(tr, 0.5)
                               + std::pow(tr, -2.5) * (0.01278 * expE(-2239.1 / T) / (frO + f2 / frO)
                                                       + 0.1068 * expE(-3352.0 / T) / (frN + f2 / frN)));
        out.alpha[b] = a;
        out.dbPer100m[b] = -dbPerNeper * a;
    }
    return out;
}

ListenerLine listenerPoints(const SplLine &line)
{
    ListenerLine out;
    const double length = lineLength(line);
    // A line longer than kMaxVenueMetres, or one whose length is NaN, comes back as the default
    // ListenerLine with no points.
    if (!(length <= kMaxVenueMetres))
        return out;
    // N is the length as toInt32Saturated makes it a whole number. The line gets N+1 points,
    // counting both ends.
    out.N = toInt32Saturated(length);
    out.x.assign(out.N + 1, 0.0);
    out.z.assign(out.N + 1, 0.0);
    // A line that is off still has N+1 points, all at 0, so its arrays are sized. placeListeners
    // leaves it out of the sum.
    if (!isOn(line))
        return out;
    // The angle comes from the slope alone, so a line drawn backwards is laid
    // forwards from its start; a vertical one goes straight up or down.
    const LineSlope ls = slopeOf(line, M_PI);
    double c = 1.0, sn = 0.0;
    if (ls.vertical) {
        c = 0.0;
        sn = ls.thetaDeg > 0 ? 1.0 : (ls.thetaDeg < 0 ? -1.0 : 0.0);
    } else {
        // For example, a line from (10, 0) to (0, 10) has s −1 and theta −45°. Its 15 points run
        // from (10, 0) towards (20, −10), not towards its drawn end.
        const double theta = std::atan(ls.s);
        c = std::cos(theta);
        sn = std::sin(theta);
    }
    // A line shorter than half a metre has N = 0: its one point is its start.
    const double step = out.N > 0 ? length / out.N : 0.0;
    for (int i = 0; i <= out.N; ++i) {
        out.x[i] = line.inx + c * step * i;
        out.z[i] = line.inz + sn * step * i;
    }
    return out;
}

Census modelCensus(const QStringList &boxType)
{
    Census c;
    c.boxCount = int(boxType.size());
    c.boxModelIndex.assign(c.boxCount, 0);
    for (int i = 0; i < c.boxCount; ++i) {
        const int m = splModelIndex(boxType[i]);
        c.boxModelIndex[i] = m;
        // Mzr502 boxes, and codes no model answers to, add to boxCount but to none of the three
        // counts.
        switch (catalogo::modelloSpl(m)) {
            using enum catalogo::CodiceModello;
        case Kar705: ++c.count705; break;
        case Kar703: ++c.count703; break;
        case Kar701: ++c.count701; break;
        case Mzr502:
        case NessunModello: break;
        }
    }
    using catalogo::indiceSpl;
    // The main type is the largest model present: 705, then 703, then 701. A second type is kept
    // only for 705 with 703, or 703 with 701. For example, six 705s with two 701s give main 705,
    // NType1 6 and no second type, so buildChain never places the 701s.
    if (c.count705 > 0) {
        c.mainType = indiceSpl(catalogo::Kar705);
        c.NType1 = c.count705;
        if (c.count703 > 0) {
            c.secondType = indiceSpl(catalogo::Kar703);
            c.secondCount = c.count703;
        }
    } else if (c.count703 > 0) {
        c.mainType = indiceSpl(catalogo::Kar703);
        c.NType1 = c.count703;
        if (c.count701 > 0) {
            c.secondType = indiceSpl(catalogo::Kar701);
            c.secondCount = c.count701;
        }
    } else if (c.count701 > 0) {
        c.mainType = indiceSpl(catalogo::Kar701);
        c.NType1 = c.count701;
    }
    return c;
}

// Row of the size-correction table from the number of boxes of that model. For the KAR705: 0–6 →
// 0, 7–9 → 1, 10–12 → 2, 13 or more → 3. Other models step at 4, 7 and 10, so eight 703s take row
// 2.
int sizeRow(int model, int count)
{
    if (catalogo::modelloSpl(model) == catalogo::Kar705) {
        if (count >= 13)
            return 3;
        if (count >= 10)
            return 2;
        if (count >= 7)
            return 1;
        return 0;
    }
    if (count >= 10)
        return 3;
    if (count >= 7)
        return 2;
    if (count >= 4)
        return 1;
    return 0;
}

// The throw distance t picks row 0 below 20, 1 from 20 and 2 from 40. Row 3, from 70, is only for
// the KAR705.
int throwRow(int model, double t)
{
    if (catalogo::modelloSpl(model) == catalogo::Kar705 && t >= 70.0)
        return 3;
    if (t >= 40.0)
        return 2;
    if (t >= 20.0)
        return 1;
    return 0;
}

AxisHit axisHit(double cx, double cy, double a, const std::array<SplLine, 3> &lines, double piValue)
{
    AxisHit hit;
    const double m = std::tan(-a * piValue / 180.0);
    auto axisY = [&](double x) { return cy + m * (x - cx); };

    const SplLine &l1 = lines[0];
    if (!isOn(l1))
        return hit;
    const LineSlope s1 = slopeOf(l1, piValue);
    double sDen = s1.s;
    if (!s1.vertical && m - s1.s == 0.0)
        sDen = (0.25 - l1.inz) / (l1.endx - l1.inx);
    const double x1 = crossingX(l1, s1, m, cx, cy, sDen);
    // The line's angle is above the axis angle, so ahead of the box the axis comes down onto it.
    // For example, a flat floor (0°) and a box aimed 5° down (a 5) give 0 > −5.
    const bool down1 = s1.thetaDeg > -a;
    if (down1 && l1.inx < x1 && x1 < l1.endx) {
        hit = {x1, axisY(x1)};
    } else if (down1 && x1 < l1.inx) {
        // The axis meets the floor's extension before the audience starts:
        // the hit is where the axis comes down to the line's start height. A
        // level axis never does, so its crossing itself is taken.
        if (m != 0.0)
            hit = {cx + (l1.inz - cy) / m, l1.inz};
        else
            hit = {x1, cy};
    } else {
        hit = {l1.endx, axisY(l1.endx)};
    }

    auto further = [&](const SplLine &l, double windowStart) {
        const LineSlope ls = slopeOf(l, piValue);
        const double xs = crossingX(l, ls, m, cx, cy, ls.s);
        const bool down = ls.thetaDeg > -a;
        if (down && windowStart <= xs && xs < l.endx)
            hit = {xs, axisY(xs)};
        else if (down && xs < l.inx)
            hit = {windowStart, axisY(windowStart)};
        else
            hit = {l.endx, axisY(l.endx)};
    };
    // Moves on only when the hit x equals the previous line's end exactly, as the last branch sets
    // it. Any other hit ends the search.
    if (isOn(lines[1]) && hit.x == l1.endx)
        further(lines[1], l1.endx);
    if (isOn(lines[2]) && hit.x == lines[1].endx)
        further(lines[2], lines[1].endx);
    return hit;
}

ArrayChain buildChain(const SplInputs &in, const ParametriSPL &par, const Census &census)
{
    ArrayChain ch;
    const bool flown = in.Flyon != 0;
    const int s = toInt32Saturated(in.nPointsBox);
    const int N1 = census.NType1;
    const int mainM = census.mainType;
    const int secondM = census.secondType;
    // A model index's column of the data file.
    auto colonna = [](int model) { return catalogo::colonnaSpl(catalogo::modelloSpl(model)); };
    auto h = [&](int model) { return par.boxData[0][colonna(model)]; };
    auto L = [&](int model) { return par.boxData[1][colonna(model)]; };
    auto rbi = [&](int i) { // 1-based, missing entries count as 0
        return i >= 1 && i <= in.relativeBoxInclination.size() ? in.relativeBoxInclination[i - 1] : 0.0;
    };

    if (flown) {
        ch.arrayTopHeight = in.TopClusterHeight;
    } else if (N1 > 4) {
        ch.arrayTopHeight = -10000.0;
        ch.stackedLimit = true;
    } else {
        // A stack's top is its base height plus the main boxes' front heights. For example, base
        // 1.0 with three boxes of 0.4 gives 2.2.
        ch.arrayTopHeight = in.BottomStakedHeight + N1 * h(mainM);
    }

    // Each of a box's s point sources carries the box level less 20·log10(s), so the in-phase sum
    // of the s sources gives back the box level. For example, s 4 takes off about 12.04 dB.
    for (const catalogo::CodiceModello m : catalogo::kColonneSpl)
        ch.pointLevel[size_t(catalogo::indiceSpl(m))] =
            par.boxData[3][catalogo::colonnaSpl(m)] - 20.0 * log10Of(double(s));

    // A sagitta of 0 (or less) is a straight front, the limit of the arc.
    const double L703 = par.boxData[1][Col703];
    const bool curved = in.Delta > 0.0;
    // Radius of the arc with chord L703 and sagitta Delta: ((L/2)² + Δ²)/(2Δ). For example, L 1.0
    // and Δ 0.05 give (0.25 + 0.0025)/0.1 = 2.525. The same arc bends every curved model.
    const double R = curved ? ((L703 / 2) * (L703 / 2) + in.Delta * in.Delta) / (2 * in.Delta) : 0.0;
    struct Layout { std::vector<double> along, forward; };
    auto layout = [&](int model) {
        Layout lay;
        const double spacing = L(model) / s;
        lay.along.resize(s);
        lay.forward.resize(s);
        for (int j = 0; j < s; ++j) {
            // Points are spaced L/s apart and centred on the box, with j 0 at the top. For
            // example, s 4 with spacing 0.25 places them at +0.375, +0.125, −0.125 and −0.375.
            lay.along[j] = spacing * ((s - 1) / 2.0 - j);
            // KAR705 boxes, and every box when Delta is 0 or less, stay flat. Otherwise each point
            // moves forward by the arc's height over the chord: 0 at the chord's ends, Delta at
            // its centre.
            if (catalogo::modelloSpl(model) == catalogo::Kar705 || !curved) {
                lay.forward[j] = 0.0;
            } else {
                // Clamped at 0 for any point beyond the radius, so the square root is never taken
                // of a negative number.
                const double r2 = std::max(0.0, R * R - lay.along[j] * lay.along[j]);
                lay.forward[j] = std::sqrt(r2) - (R - in.Delta);
            }
        }
        return lay;
    };
    const Layout mainLay = layout(mainM);
    // secondM 0 means no second model, and so no layout.
    const Layout secondLay = secondM ? layout(secondM) : Layout();

    // Only Flyon 1 gives the second model's boxes points (any other value
    // still hangs the array and turns the boxes as flown).
    const int nPlaced = in.Flyon == 1 ? N1 + census.secondCount : std::min(N1, 4);
    const double toRad = par.piValue / 180.0;
    // A 1-based array: slot 0 stays 0 and is never read.
    std::vector<double> angle(N1 + census.secondCount + 1, 0.0);
    // Flown: the top box takes its own inclination less TopBoxSplayAngle, and each lower box adds
    // its own inclination to the one above. For example, splay 2 with inclinations 0, 3, 4 gives
    // −2, 1, 5.
    if (flown) {
        angle[1] = rbi(1) - in.TopBoxSplayAngle;
        for (int i = 2; i <= N1; ++i)
            angle[i] = angle[i - 1] + rbi(i);
    } else {
        // Stacked: each box takes minus the sum of its own inclination and those of all boxes
        // below it. For example, inclinations 0, 3, 4 give −7, −7, −4.
        for (int i = 1; i <= N1; ++i) {
            double sum = 0.0;
            for (int k = i; k <= N1; ++k)
                sum += rbi(k);
            angle[i] = -sum;
        }
    }
    // Second-model boxes carry on from the last main box's angle.
    for (int i = N1 + 1; i <= N1 + census.secondCount; ++i)
        angle[i] = angle[i - 1] + rbi(i);

    ch.boxes.resize(nPlaced);
    double prevBottomX = 0.0, prevBottomY = 0.0;
    for (int i = 1; i <= nPlaced; ++i) {
        BoxGeometry &b = ch.boxes[i - 1];
        const bool second = i > N1;
        b.model = second ? secondM : mainM;
        b.angle = angle[i];
        const double ar = b.angle * toRad;
        // The direction down the box's front. At angle 0 it is (0, −1); a positive angle tilts it
        // towards negative x.
        const double dx = -std::sin(ar), dy = -std::cos(ar);
        if (i == 1) {
            b.topX = 0.0;
            b.topY = 0.0;
        } else if (i == N1 + 1) {
            const double ap = angle[N1] * toRad;
            b.topX = prevBottomX + in.HFlyBar * -std::sin(ap);
            b.topY = prevBottomY + in.HFlyBar * -std::cos(ap);
        } else {
            b.topX = prevBottomX;
            b.topY = prevBottomY;
        }
        const double hb = h(b.model);
        b.bottomX = b.topX + hb * dx;
        b.bottomY = b.topY + hb * dy;
        b.centreX = b.topX + hb / 2 * dx;
        // Tops and bottoms stay relative to an array top at 0. Only the centre, and so the
        // sources, is lifted by arrayTopHeight.
        b.centreY = b.topY + hb / 2 * dy + ch.arrayTopHeight;
        prevBottomX = b.bottomX;
        prevBottomY = b.bottomY;
        const Layout &lay = second ? secondLay : mainLay;
        b.pointX.resize(s);
        b.pointY.resize(s);
        const double sa = std::sin(ar), ca = std::cos(ar);
        for (int j = 0; j < s; ++j) {
            // The layout is rotated by the box angle about the centre: along runs down the front
            // and forward points out of it.
            b.pointX[j] = b.centreX + sa * lay.along[j] + ca * lay.forward[j];
            b.pointY[j] = b.centreY + ca * lay.along[j] - sa * lay.forward[j];
        }
    }
    return ch;
}

// Clips an axis from (x1, y1) to (x2, y2) to the ground and to x = end. For example, (0, 10)–(20,
// −10) first becomes (0, 10)–(10, 0). Whatever lies beyond end is then cut by linear
// interpolation, and a segment wholly beyond end gives nullopt.
std::optional<Segment> siteAxisSegment(double x1, double y1, double x2, double y2, double end)
{
    if (y2 < 0) {
        // Where the line through both ends reaches height 0; a level axis
        // below 0 never does.
        if (y1 == y2)
            return std::nullopt;
        x2 = x2 - y2 * (x1 - x2) / (y1 - y2);
        y2 = 0;
    }
    if (x1 > end && x2 > end)
        return std::nullopt;
    if (x2 > end) {
        y2 = y1 + (y2 - y1) * (end - x1) / (x2 - x1);
        x2 = end;
    } else if (x1 > end) {
        y1 = y2 + (y1 - y2) * (end - x2) / (x1 - x2);
        x1 = end;
    }
    return Segment{x1, y1, x2, y2};
}

// Folds the bands from the first: each step averages the next band's amplitude with the running
// result and converts back to dB. The first band's weight therefore halves at each step. For
// example, 90 then 90 stays 90, while 80 then 100 gives 20·log10((10⁴ + 10⁵)/2) ≈ 94.8.
double combineBands(const std::array<double, kBands> &bandLevels)
{
    double c = bandLevels[0];
    for (int b = 1; b < kBands; ++b)
        c = 20.0 * log10Of((std::pow(10.0, bandLevels[b] / 20.0) + std::pow(10.0, c / 20.0)) * 0.5);
    return c;
}

// Adds every source at each listener point as a phasor of amplitude 10^(L/20)/r and phase k·r. L
// is the box's band level plus the air loss over r. This is done at k and at k scaled up and down
// by bandEdgeFactor, and the three magnitudes are averaged before conversion to dB.
std::array<std::vector<double>, kBands> coherentBandSPLReference(const SumInput &in)
{
    const int S = int(in.sourceX.size());
    const int C = int(in.listenerX.size());
    std::array<std::vector<double>, kBands> out;
    for (int b = 0; b < kBands; ++b) {
        out[b].assign(C, 0.0);
        const double k = in.waveNumber[b];
        const double ku = k * in.bandEdgeFactor;
        const double kl = k * (1.0 / in.bandEdgeFactor);
        for (int j = 0; j < C; ++j) {
            double cc = 0, sc = 0, cu = 0, su = 0, cl = 0, sl = 0;
            for (int s = 0; s < S; ++s) {
                const double dz = in.listenerZ[j] - in.sourceY[s];
                const double dx = in.listenerX[j] - in.sourceX[s];
                // Floored at kMinDistance, so a source lying on a listener point never divides by
                // zero.
                const double r = std::max(std::sqrt(dz * dz + dx * dx), kMinDistance);
                // airDbPer100m, as sumLevels fills it, is a negative loss. For example, −0.5 dB
                // per 100 m over 40 m takes off 0.2 dB.
                const double L = r * in.airDbPer100m[b] / 100.0 + in.boxLevel[in.sourceBox[s]][b];
                const double A = std::pow(10.0, L / 20.0) / r;
                cc += A * std::cos(k * r);
                sc += A * std::sin(k * r);
                cu += A * std::cos(ku * r);
                su += A * std::sin(ku * r);
                cl += A * std::cos(kl * r);
                sl += A * std::sin(kl * r);
            }
            const double amp = (std::sqrt(cc * cc + sc * sc) + std::sqrt(cu * cu + su * su)
                                + std::sqrt(cl * cl + sl * sl)) / 3.0;
            // A zero amplitude, from no sources or full cancellation, reads as −100 dB instead of
            // the log of 0.
            out[b][j] = amp != 0.0 ? 20.0 * log10Of(amp) : -100.0;
        }
    }
    return out;
}

namespace {

// Why the inputs cannot be predicted, or an empty text when they can.
QString invalidInputs(const SplInputs &in, const ParametriSPL &par)
{
    // Slots 0..7 are needed. The message counts only the slots after 0 and never goes below 0.
    if (par.bandFreq.size() < kBands + 1)
        return QStringLiteral("The SPL prediction needs seven band frequencies; %1 were given.")
            .arg(std::max<qsizetype>(0, par.bandFreq.size() - 1));
    // Zero is what a record that was never loaded holds, so any constant that is not positive, or
    // is NaN, reads as not loaded.
    if (!(par.soundSpeed > 0.0) || !(par.piValue > 0.0) || !(par.eValue > 0.0))
        return QStringLiteral("The SPL data are not loaded.");
    if (!(in.P > 0.0))
        return QStringLiteral("The SPL prediction needs a positive air pressure.");
    if (!(in.Tc > -273.16))
        return QStringLiteral("The SPL prediction needs an air temperature above absolute zero.");
    if (!(in.Hr >= 0.0))
        return QStringLiteral("The SPL prediction needs a relative humidity of 0 % or more.");
    // The point count is rounded half to even, so 0.5 becomes 0 and fails, while 1.5 becomes 2.
    const double sRounded = roundHalfEven(in.nPointsBox);
    if (!(sRounded >= 1.0 && sRounded <= kMaxPointsPerBox))
        return QStringLiteral("The SPL prediction needs 1 to %1 point sources per box.").arg(kMaxPointsPerBox);

    // The comparisons above already reject NaN for P, Tc and Hr. This loop also catches infinities
    // and NaN in the other scalars.
    const std::pair<const char *, double> scalars[] = {
        {"TopBoxSplayAngle", in.TopBoxSplayAngle}, {"TopClusterHeight", in.TopClusterHeight},
        {"BottomStakedHeight", in.BottomStakedHeight}, {"Delta", in.Delta}, {"HFlyBar", in.HFlyBar},
        {"Tc", in.Tc}, {"P", in.P}, {"Hr", in.Hr}};
    for (const auto &[name, v] : scalars)
        if (!std::isfinite(v))
            return QStringLiteral("The SPL prediction needs a number for %1.").arg(QLatin1String(name));
    for (const double a : in.relativeBoxInclination)
        if (!std::isfinite(a))
            return QStringLiteral("The SPL prediction needs a number for every box inclination.");
    // Heights and cabinet sizes beyond any venue would put the sources where
    // the sum's phases and run time have no bound.
    for (const double h : {in.TopClusterHeight, in.BottomStakedHeight, in.Delta, in.HFlyBar})
        if (!(std::fabs(h) <= kMaxVenueMetres))
            return QStringLiteral("The SPL prediction needs the array within %1 m.").arg(kMaxVenueMetres);
    if (in.boxType.size() > kMaxBoxes)
        return QStringLiteral("The SPL prediction takes at most %1 boxes; %2 were given.")
            .arg(kMaxBoxes).arg(in.boxType.size());
    // Only lines that are on are checked. An off line contributes only zeroed points, which are
    // left out of the sum.
    for (int n = 0; n < 3; ++n) {
        const SplLine &l = in.lines[n];
        if (!isOn(l))
            continue;
        const double ends[] = {l.inx, l.inz, l.endx, l.endz};
        bool inside = true;
        for (const double v : ends)
            inside = inside && std::fabs(v) <= kMaxVenueMetres;
        if (!inside || !(lineLength(l) <= kMaxVenueMetres))
            return QStringLiteral("The SPL prediction needs listener line %1 within %2 m.")
                .arg(n + 1).arg(kMaxVenueMetres);
    }
    return QString();
}

// The listener points of each line, and of the lines switched on end to end.
void placeListeners(const SplInputs &in, SplResult &res)
{
    // Each of the three lines gets its points, on or off. Only lines that are on join allLineX/Z,
    // in the order 1, 2, 3.
    for (int n = 0; n < 3; ++n)
        res.lines[n] = listenerPoints(in.lines[n]);
    for (int n = 0; n < 3; ++n) {
        if (!isOn(in.lines[n]))
            continue;
        // Where one line starts at the previous line's end, that point appears twice in the joined
        // list.
        res.allLineX.insert(res.allLineX.end(), res.lines[n].x.begin(), res.lines[n].x.end());
        res.allLineZ.insert(res.allLineZ.end(), res.lines[n].z.begin(), res.lines[n].z.end());
    }
}

// Level terms of every placed box, by the model the chain gave it, and the
// point sources the sum adds up.
void placeSources(const SplInputs &in, const ParametriSPL &par, SplResult &res, SumInput &sum)
{
    const int nBoxes = int(res.chain.boxes.size());
    const Census &c = res.census;
    // Every model index the chain gives is one of the three.
    using catalogo::Kar703, catalogo::Kar705, catalogo::modelloSpl;
    // These helpers map any model that is neither 705 nor 703 to the 701 tables.
    auto countOf = [&](int model) {
        const catalogo::CodiceModello m = modelloSpl(model);
        return m == Kar705 ? c.count705 : m == Kar703 ? c.count703 : c.count701;
    };
    auto bandLevelOf = [&](int model, int b) {
        const catalogo::CodiceModello m = modelloSpl(model);
        return m == Kar705 ? par.bandLevel705[b] : m == Kar703 ? par.bandLevel703[b] : par.bandLevel701[b];
    };
    auto sizeCorrOf = [&](int model, int row, int b) {
        const catalogo::CodiceModello m = modelloSpl(model);
        return m == Kar705 ? par.sizeCorr705[row][b] : m == Kar703 ? par.sizeCorr703[row][b] : par.sizeCorr701[row][b];
    };
    auto throwCorrOf = [&](int model, int row, int b) {
        // KAR705-A boxes are sorted into their throw classes but, as shipped,
        // get no throw correction.
        const catalogo::CodiceModello m = modelloSpl(model);
        return m == Kar705 ? 0.0 : m == Kar703 ? par.throwCorr703[row][b] : par.throwCorr701[row][b];
    };

    res.axes.resize(nBoxes);
    res.boxLevelTerms.resize(nBoxes);
    res.boxPointLevel.resize(nBoxes);
    for (int i = 0; i < nBoxes; ++i) {
        const BoxGeometry &bx = res.chain.boxes[i];
        const AxisHit hit = axisHit(bx.centreX, bx.centreY, bx.angle, in.lines, par.piValue);
        // The throw is the straight distance from the box centre to its axis hit. For example,
        // centre (0, 8) and hit (30, 2) give about 30.6.
        const double t = std::hypot(bx.centreX - hit.x, bx.centreY - hit.y);
        res.axes[i] = {bx.centreX, bx.centreY, hit.x, hit.y, t};
        // The size row uses the census count of the box's model, including boxes the chain did not
        // place.
        const int srow = sizeRow(bx.model, countOf(bx.model));
        const int trow = throwRow(bx.model, t);
        // The place in the array chose the terms; the point level follows the
        // box's own code (0 dB for a code no model answers to).
        const double pointLevel = res.chain.pointLevel[c.boxModelIndex[i]];
        std::array<double, kBands> terms{};
        std::array<double, kBands> level{};
        for (int b = 0; b < kBands; ++b) {
            // Clamping to 2 keeps the throw row inside the three-row throw tables. A KAR705 in row
            // 3 gets a throw term of 0 anyway.
            terms[b] = bandLevelOf(bx.model, b) + sizeCorrOf(bx.model, srow, b) + throwCorrOf(bx.model, std::min(trow, 2), b);
            level[b] = terms[b] + pointLevel;
        }
        res.boxLevelTerms[i] = terms;
        res.boxPointLevel[i] = pointLevel;
        // sum.boxLevel is indexed by placed box, and sourceBox ties each point back to it. Sources
        // are added box by box, top first.
        sum.boxLevel.push_back(level);
        for (size_t j = 0; j < bx.pointX.size(); ++j) {
            res.sourceX.push_back(bx.pointX[j]);
            res.sourceY.push_back(bx.pointY[j]);
            sum.sourceBox.push_back(i);
        }
    }
    sum.sourceX = res.sourceX;
    sum.sourceY = res.sourceY;
}

// The bands summed at every listener point, then combined into one level.
void sumLevels(const ParametriSPL &par, SplResult &res, SumInput &sum)
{
    sum.listenerX = res.allLineX;
    sum.listenerZ = res.allLineZ;
    for (int b = 0; b < kBands; ++b) {
        // k = 2πf/c, using the file's pi and speed of sound. For example, 1000 Hz at 343 m/s gives
        // about 18.3 per metre. Bands 1..7 move to slots 0..6 here.
        sum.waveNumber[b] = 2.0 * par.piValue * par.bandFreq[b + 1] / par.soundSpeed;
        sum.airDbPer100m[b] = res.airDbPer100m[b + 1];
    }
    // The two extra wave numbers lie a sixth of an octave above and below each band's centre.
    sum.bandEdgeFactor = std::pow(2.0, 1.0 / 6.0);
    res.bandSPL = coherentBandSPL(sum);

    // One combined level per listener column of bandSPL, from its seven bands.
    const int C = res.columns();
    res.combinedSPL.assign(C, 0.0);
    for (int j = 0; j < C; ++j) {
        std::array<double, kBands> lv;
        for (int b = 0; b < kBands; ++b)
            lv[b] = res.bandSPL[b][j];
        res.combinedSPL[j] = combineBands(lv);
    }
}

} // namespace

SplResult predictSPL(const SplInputs &in, const ParametriSPL &par)
{
    SplResult res;
    if (const QString why = invalidInputs(in, par); !why.isEmpty()) {
        res.status = SplStatus::Invalid;
        res.error = why;
        return res;
    }
    placeListeners(in, res);

    const AirAbsorption air = airAbsorption(in.Tc, in.P, in.Hr, par.bandFreq, par.eValue);
    // invalidInputs has ensured at least 8 band slots, so air.dbPer100m has slots 1..7.
    for (int b = 1; b <= kBands; ++b)
        res.airDbPer100m[b] = air.dbPer100m[b];

    res.census = modelCensus(in.boxType);
    // mainType 0 means no 705, 703 or 701 box. Listener points and air loss are returned, but no
    // chain or levels.
    if (res.census.mainType == 0) {
        res.status = SplStatus::NoModel;
        return res;
    }
    // Any Flyon other than 1 stops here with more than four main boxes, a flown one included. The
    // returned census shows NType1 cut to 4.
    if (in.Flyon != 1 && res.census.NType1 > 4) {
        // Hung 10 km below the venue the prediction means nothing: only the
        // warning is shown.
        res.census.NType1 = 4;
        res.chain.stackedLimit = true;
        res.status = SplStatus::StackedLimit;
        return res;
    }

    // The order matters: placeSources reads the chain and census, and sumLevels reads the sources
    // and listener points they leave in res.
    res.chain = buildChain(in, par, res.census);
    SumInput sum;
    placeSources(in, par, res, sum);
    sumLevels(par, res, sum);
    res.status = SplStatus::Ok;
    return res;
}

} // namespace qlx::spl

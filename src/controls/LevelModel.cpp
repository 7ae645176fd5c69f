/*
 * Computes the plotted level from distance and maps it to a 0..1 position between the scale's
 * ends, then to one of 20 ramp steps and their colours. legendTicks spaces labelled rows up the
 * legend bar, and scaleBottom sets the scale's floor 40 dB under the level at the far end.
 */
#include "controls/LevelModel.h"
#include "platform/NumberText.h"

#include "controls/Global.h"

#include <array>
#include <cmath>

namespace qlx {

double LevelModel::level(double d) const
{
    // NaN or non-positive distances take the top of the scale.
    if (!(d > 0))
        return maxdB;
    const double lf = longField;
    if (!(lf > 0))
        return maxdB - 10.0 * std::log10(d);
    // Beyond LF: the level at LF rounded half-even, plus c2, less c3·log10(d − LF + 1). The log
    // term is 0 at d = LF.
    if (d > lf)
        return roundEven(c2 + roundEven(maxdB - 10.0 * std::log10(lf)) - c3 * std::log10(d - lf + 1.0));
    // The near-field bump 12·(d/LF)·(1 − d/LF) is 0 at both ends and peaks at 3 dB halfway: LF 20,
    // d 10 gives 6 − 3 = 3.
    const double q = 12.0 * d / lf - 12.0 * d * d / (lf * lf);
    return maxdB - 10.0 * std::log10(d) + q;
}

float LevelModel::ratio(double lvl) const
{
    const double span = maxdB - minScale;
    // A NaN or infinite level also goes to the top.
    if (span == 0 || !std::isfinite(lvl))
        return 1.0f;
    float r = float((lvl - minScale) / span);
    if (r > 1.0f)
        r = 1.0f;
    if (r < 0.0f)
        r = 0.0f;
    return r;
}

int rampStep(float ratio)
{
    // The negated test also turns NaN into 1.
    if (!(ratio <= 1.0f))
        ratio = 1.0f;
    if (ratio < 0.0f)
        ratio = 0.0f;
    // Scaled by 19 so that a position of 1 lands on the last step.
    return toInt32Saturated(double(ratio) * 19.0);
}

QColor rampColor(int step)
{
    static const std::array<std::array<int, 3>, 20> ramp{{
        {0, 205, 255}, {0, 255, 239}, {0, 255, 239}, {1, 255, 169}, {1, 255, 169},
        {0, 255, 101}, {0, 255, 35}, {101, 255, 0}, {101, 255, 0}, {172, 255, 0},
        {245, 255, 0}, {245, 255, 0}, {255, 204, 1}, {255, 204, 1}, {255, 150, 1},
        {255, 136, 0}, {255, 130, 0}, {255, 68, 1}, {255, 68, 1}, {255, 0, 0},
    }};
    step = qBound(0, step, 19);
    return QColor(ramp[step][0], ramp[step][1], ramp[step][2]);
}

QList<LegendTick> legendTicks(float thickness, float bottom, float top)
{
    QList<LegendTick> ticks;
    if (bottom == 0 || top == 0 || !(thickness > 0))
        return ticks;
    // One tick every fifth of the bar. Thickness 100 gives rows 0, 20 … 100; with a scale of 60 to
    // 120, row 20 reads floor(60 + 60·20/100) = 72.
    const int step = toInt32Saturated(std::floor(thickness / 5.0f));
    if (step == 0)
        return ticks;
    const int rows = toInt32Saturated(thickness);
    for (int w = 0; w <= rows; w += step) {
        const double level = std::floor(double(bottom) + (double(top) - double(bottom)) * w / double(thickness));
        // The trailing blank makes etichettaText print the label as it stands instead of
        // converting it.
        ticks.append({w, level == 0 ? QString() : QString::number(qint64(level)) + QLatin1Char(' ')});
    }
    return ticks;
}

double scaleBottom(double maxdB, double longField, double c3, double farthest)
{
    double lvl;
    // Same branches as LevelModel::level but without c2, the outer rounding or the near-field
    // bump.
    if (longField > 0 && farthest > longField)
        lvl = roundEven(maxdB - 10.0 * std::log10(longField)) - c3 * std::log10(farthest - longField + 1.0);
    else if (farthest > 0)
        lvl = maxdB - 10.0 * std::log10(farthest);
    else
        lvl = maxdB;
    return lvl - 40.0;
}

} // namespace qlx

#pragma once
// The simple level model behind the audience-plane colouring and its
// 20-step colour ramp. Pure arithmetic, no widgets.
#include "controls/ControlLibrary.h"

#include <QColor>
#include <QList>
#include <QString>

namespace qlx {

struct LevelModel {
    double maxdB = 128;   // level at 1 m in the near field; top of the scale
    double longField = 0; // far-field distance LF, m
    double c2 = 0;        // offset beyond LF, dB
    double c3 = 0;        // decay beyond LF, dB per decade
    double minScale = 0;  // bottom of the colour scale, dB

    // Level at distance d (m). A far-field distance of 0 or less leaves only
    // the plain inverse-square law (no near-field bump, no far-field branch);
    // d of 0 or less is at the array: the top of the scale.
    QLX_CONTROLS_EXPORT double level(double d) const;
    // Position on the scale, 0..1, as a 32-bit float; a degenerate scale
    // (top equal to bottom) puts everything at the top.
    QLX_CONTROLS_EXPORT float ratio(double level) const;
};

// Ramp step 0..19 for a scale position (ratio clamped to at most 1).
QLX_CONTROLS_EXPORT int rampStep(float ratio);
QLX_CONTROLS_EXPORT QColor rampColor(int step);

// The dB ticks of the legend bar: pixel rows above its bottom and their
// labels (whole levels, the empty text for 0, ended with a blank so that
// the label module leaves them as they stand). None when the bar is under
// 5 pixels or a scale end is 0.
struct LegendTick {
    int row = 0;
    QString label;
};
QLX_CONTROLS_EXPORT QList<LegendTick> legendTicks(float thickness, float bottom, float top);

// Bottom of the colour scale for the farthest distance D: 40 dB below the
// level model's value there.
QLX_CONTROLS_EXPORT double scaleBottom(double maxdB, double longField, double c3, double farthest);

} // namespace qlx

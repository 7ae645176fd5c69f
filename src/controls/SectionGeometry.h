#pragma once
// The numbers behind the venue section drawing, apart from any picture:
// extents, scales, the bottom of the level colour scale and the coverage zone.
#include "controls/ControlLibrary.h"

#include <QPointF>
#include <QString>
#include <functional>
#include <vector>

namespace qlx {

struct SectionInput {
    double lenght1 = 0, height1 = 0, elev1 = 0;
    double dist2 = 0, lenght2 = 0, height2 = 0, elev2 = 0;
    double dist3 = 0, lenght3 = 0, height3 = 0, elev3 = 0;
    double cdist = 0, clenght = 0;
    double hcs = 0, hce = 0;
    double maxdB = 128, longField = 0, c3 = 0;
};

struct SectionFrame {
    bool valid = false; // false: nothing can be scaled (no drawing)
    double L = 0;       // section length, whole metres
    double T0 = 0;      // highest audience top, whole metres
    double D = 0;       // farthest distance from the array top, m
    double T = 0;       // section height, whole metres
    double sx = 0, sy = 0; // pixels per metre
    double minScale = 0;   // bottom of the level colour scale, dB
    double left = 5;       // margin left of distance 0, m
    double right = 5;      // margin right of the section's end, m
    int W = 0, H = 0;
    double x(double d) const { return (d + left) * sx; }
    double y(double h) const { return (H - 40) - h * sy; }
};

// The largest distance or height a section may span: several times any venue
// the page accepts, small enough that every scale and loop stays bounded.
constexpr double kMaxSectionMetres = 1000.0;
// The cabinets and subwoofers one array can draw (the tilt table's size).
constexpr int kMaxArrayCount = 32;

// Why a section cannot be drawn (a value that is not finite or lies beyond
// kMaxSectionMetres); empty when it can.
QLX_CONTROLS_EXPORT QString sectionInputProblem(const SectionInput &in);

// Not valid when sectionInputProblem names a problem.
QLX_CONTROLS_EXPORT SectionFrame sectionFrame(const SectionInput &in, int W, int H);

// The height scale, or the level legend in its place, stands this far past
// the section's end, m.
constexpr double kScaleBeyondEnd = 5.0 / 4;

// Widens the margin left of distance 0 until it spans `leftPixels`, and the
// room right of the point `beyond` metres past the section's end until it
// spans `rightPixels`, narrowing the horizontal scale so that the section
// still fits the width; heights keep their scale. A margin that already
// spans its pixels is left as it is, and so is one that could not fit the
// width at all. Where the right needs room, the left margin keeps its
// metres if they still span `leftPixels`, else it keeps those pixels.
QLX_CONTROLS_EXPORT void widenMargins(SectionFrame &f, double leftPixels, double beyond, double rightPixels);

// The coverage zone along the sloped floor: its two ends (metres, distance
// and height) and the end's distance from the array top.
struct CoverageZone {
    QPointF start, end;
    double endDistance = 0;
};
QLX_CONTROLS_EXPORT CoverageZone coverageZone(const SectionInput &in);

// One label of a row of labels: its text, the left edge it is wished at and
// its width, in pixels.
struct RowLabel {
    QString text;
    double x = 0;
    double width = 0;
};

// Spreads a row of labels given in the order of their wished left edges so
// that each starts at least `gap` pixels after the end of the one before it
// and none ends past `right`. A label moves only as far as it must; labels
// that could not all fit the row keep their order.
QLX_CONTROLS_EXPORT void spreadRow(std::vector<RowLabel> &row, double gap, double right);

// A length label as printed: converted to the display unit first, then
// rounded; the empty text for a length that shows as 0.
QLX_CONTROLS_EXPORT QString lengthLabel(double metres);

// The tick labels of the distance axis, every `step` metres from 0 to
// `length`, at x(metres), as printed `height` pixels high; a tick that would
// name the floor's end again beside its end mark (the same figure, or another
// one close enough to be read with it) is left out: the mark names it once.
QLX_CONTROLS_EXPORT std::vector<RowLabel> tickLabels(double length, int step, double floorEnd,
                                                     const std::function<double(double)> &x, int height);

} // namespace qlx

#pragma once
// Maximum SPL versus distance along the audience lines of a venue section:
// the array becomes columns of point sources whose pressures add with their
// phases in seven octave bands. Pure computation: no widgets, no drawing.
#include "spl/SplData.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>
#include <vector>

namespace qlx::spl {

// One audience line of the section: on when `on` is exactly 1.0.
struct SplLine {
    double on = 0.0;
    double inx = 0.0, inz = 0.0;
    double endx = 0.0, endz = 0.0;
};

// What the host sets on the control before a prediction (metres, degrees).
struct SplInputs {
    std::array<SplLine, 3> lines;
    int Flyon = 0;
    double TopBoxSplayAngle = 0.0;
    double TopClusterHeight = 0.0;
    double BottomStakedHeight = 0.0;
    double Delta = 0.0;
    double HFlyBar = 0.0;
    double nPointsBox = 0.0;
    double Tc = 0.0;
    double P = 0.0;
    double Hr = 0.0;
    // One entry per box, box 1 (the top one) first.
    QStringList boxType;
    QVector<double> relativeBoxInclination;
};

// splModelIndex of a box code: 1 KAR705-A, 2 KAR703-A, 3 KAR701-A, 0 other.
int splModelIndex(const QString &code);

struct AirAbsorption {
    double humidityMolar = 0.0; // h, %
    double frO = 0.0, frN = 0.0; // relaxation frequencies, Hz
    std::vector<double> alpha;   // per band element (index as bandFreq), Np/m
    std::vector<double> dbPer100m; // negative
};
// Absorption of every element of `bandFreq` (element 0 included, as 0 Hz).
// Requires P > 0; the caller checks.
AirAbsorption airAbsorption(double Tc, double P, double Hr, const QVector<int16_t> &bandFreq,
                            double eValue);

struct ListenerLine {
    int N = 0;                // length rounded to whole metres, halves to even
    std::vector<double> x, z; // N + 1 points, start first
};
// Listener lines and sources lie within this distance of the origin (metres):
// several times any venue the page accepts, and a bound on the points and
// the phase range the sum works through.
constexpr double kMaxVenueMetres = 1000.0;
// No points for a line that is not finite or longer than kMaxVenueMetres
// (predictSPL refuses such a line before it gets here).
ListenerLine listenerPoints(const SplLine &line);

struct Census {
    int boxCount = 0;
    int count705 = 0, count703 = 0, count701 = 0;
    int mainType = 0, secondType = 0, secondCount = 0;
    int NType1 = 0;
    std::vector<int> boxModelIndex; // per box, 0-based
};
Census modelCensus(const QStringList &boxType);

// Rows of the correction tables.
int sizeRow(int model, int count);
int throwRow(int model, double throwDistance); // KAR705-A: its four classes

struct AxisHit {
    double x = 0.0, y = 0.0;
};
// Where the axis of a box at inclination `a` (degrees, down positive) from
// front centre (cx, cy) meets the first audience line it reaches.
AxisHit axisHit(double cx, double cy, double a, const std::array<SplLine, 3> &lines, double piValue);

// Placed array: per box geometry, one entry per predicted box.
struct BoxGeometry {
    int model = 0;          // splModelIndex the chain gave the box
    double angle = 0.0;     // degrees, down positive
    double topX = 0.0, topY = 0.0, bottomX = 0.0, bottomY = 0.0; // relative to the array top
    double centreX = 0.0, centreY = 0.0; // absolute height
    std::vector<double> pointX, pointY;  // nPointsBox points, top first
};

struct ArrayChain {
    double arrayTopHeight = 0.0;
    std::array<double, 4> pointLevel = {}; // by model index, dB
    std::vector<BoxGeometry> boxes;        // the boxes that get point sources
    bool stackedLimit = false;             // stacked array of more than four boxes
};
// Requires a recognised main model and at least one point per box.
ArrayChain buildChain(const SplInputs &in, const ParametriSPL &par, const Census &census);

enum class SplStatus {
    Ok,           // curves computed
    StackedLimit, // stacked array over four boxes: warning pictures only
    NoModel,      // no box of a predicted model: nothing to compute
    Invalid,      // inputs the prediction cannot work with (see error)
};

struct SplResult {
    SplStatus status = SplStatus::Invalid;
    QString error;
    Census census;  // NType1 lowered to 4 for a stacked array over four boxes
    ArrayChain chain;
    std::array<ListenerLine, 3> lines;
    double airDbPer100m[kBands + 1] = {};
    std::vector<double> sourceX, sourceY;   // every point source, box by box
    std::vector<double> allLineX, allLineZ; // one per column (listener point)
    struct Axis { double x1, y1, x2, y2, throwDistance; };
    std::vector<Axis> axes;                 // one per predicted box
    std::vector<std::array<double, kBands>> boxLevelTerms; // band + size + throw, per box
    // Point-source level of each box, by the model its own code names (0 dB
    // for a code the census does not know), whatever model its place gave it.
    std::vector<double> boxPointLevel;
    std::array<std::vector<double>, kBands> bandSPL; // [band 0..6][column]
    std::vector<double> combinedSPL;                 // [column]
    int columns() const { return int(allLineX.size()); }
};

// The whole computation of one prediction run.
SplResult predictSPL(const SplInputs &in, const ParametriSPL &par);

// The coherent sum, kept apart so the fast kernel can be checked against
// the plain per-term loop.
struct SumInput {
    std::vector<double> sourceX, sourceY; // S sources
    std::vector<int> sourceBox;           // box of each source
    std::vector<std::array<double, kBands>> boxLevel; // per box, dB incl. point level
    std::vector<double> listenerX, listenerZ; // C columns
    double waveNumber[kBands] = {};
    double airDbPer100m[kBands] = {};
    double bandEdgeFactor = 1.0;
};
// Band levels [band][column]; -100 where the three sums vanish.
std::array<std::vector<double>, kBands> coherentBandSPL(const SumInput &in);
std::array<std::vector<double>, kBands> coherentBandSPLReference(const SumInput &in);
// Tests and benchmarks only: the widest instruction set coherentBandSPL may
// use, where the processor offers a wider one. Portable is the build's
// baseline, which every x86-64 processor runs.
enum class SumKernel { Portable, Sse4, Avx2, Avx512, Widest };
void useWidestSumKernel(SumKernel widest);
void usePortableSumKernel(bool portable);

// The part of a box axis the site view draws: from the front centre (x1, y1)
// to the hit (x2, y2), brought down to height 0 when the hit lies below it
// and cut at the coverage end along the axis. Nothing when no part remains
// (both ends beyond the coverage end, or a level axis below height 0).
struct Segment {
    double x1, y1, x2, y2;
};
std::optional<Segment> siteAxisSegment(double x1, double y1, double x2, double y2, double covAreaEnd);

// Running pairwise amplitude mean of the seven band levels of one point.
double combineBands(const std::array<double, kBands> &bandLevels);

// Shortest source-to-listener distance the spreading law is taken to: a
// listener point on a source would otherwise divide by zero.
constexpr double kMinDistance = 0.01;

} // namespace qlx::spl

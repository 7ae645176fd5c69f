#include "spl/SplPrediction.h"
#include "spl/SplFixture.h"

#include <QVector>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <utility>
#include <gtest/gtest.h>

using namespace qlx::spl;
using qlx::test::sumInputOf;
using qlx::test::usualConditions;

namespace {

constexpr double kPi = 3.14159265358979;
const QVector<int16_t> kBandsHz = {0, 125, 250, 500, 1000, 2000, 4000, 8000};
// Every instruction set the sum is built for, each capped at what this
// processor runs.
const std::pair<SumKernel, const char *> kKernels[] = {
    {SumKernel::Portable, "portable"}, {SumKernel::Sse4, "SSE4"}, {SumKernel::Avx2, "AVX2"}, {SumKernel::Widest, "widest"}};

// Data with round numbers: 705 boxes 0.4 m high, 703/701 0.3 m, all levels
// and corrections 0 unless a test sets them.
ParametriSPL plainData()
{
    ParametriSPL d;
    d.boxData[0][Col705] = 0.4;
    d.boxData[0][Col703] = 0.3;
    d.boxData[0][Col701] = 0.3;
    d.boxData[1][Col705] = 0.375;
    d.boxData[1][Col703] = 0.27;
    d.boxData[1][Col701] = 0.27;
    d.boxData[3][Col705] = 130;
    d.boxData[3][Col703] = 128;
    d.boxData[3][Col701] = 125;
    d.soundSpeed = 343.2;
    d.piValue = kPi;
    d.eValue = 2.71828182845905;
    d.bandFreq = kBandsHz;
    d.splIniLoaded = true;
    return d;
}

SplInputs flownInputs(int boxes, const QString &code)
{
    SplInputs in;
    in.lines[0] = {1.0, 5.0, 0.0, 60.0, 3.0};
    in.Flyon = 1;
    in.TopBoxSplayAngle = -2.0;
    in.TopClusterHeight = 10.0;
    usualConditions(in);
    for (int i = 0; i < boxes; ++i) {
        in.boxType << code;
        in.relativeBoxInclination << (i == 0 ? 0.0 : 1.0 + i % 3);
    }
    return in;
}

bool allFinite(const SplResult &r)
{
    for (const auto &band : r.bandSPL)
        for (double v : band)
            if (!std::isfinite(v))
                return false;
    for (double v : r.combinedSPL)
        if (!std::isfinite(v))
            return false;
    for (const auto &a : r.axes)
        if (!std::isfinite(a.x2) || !std::isfinite(a.y2) || !std::isfinite(a.throwDistance))
            return false;
    return true;
}

} // namespace

TEST(SplSetUp, AirAbsorptionAtTwentyDegrees)
{
    const AirAbsorption a = airAbsorption(20, 101.33, 50, kBandsHz, 2.71828182845905);
    EXPECT_NEAR(a.humidityMolar, 1.154, 0.001);
    EXPECT_NEAR(a.frO, 39680, 10);
    EXPECT_NEAR(a.frN, 458, 1);
    const double expected[8] = {0, -0.029, -0.097, -0.24, -0.45, -0.88, -2.44, -8.39};
    EXPECT_EQ(a.dbPer100m[0], 0.0);
    for (int b = 1; b <= 7; ++b) {
        // Two significant figures, as the values are quoted.
        const double tol = b <= 2 ? 0.0006 : (b <= 5 ? 0.006 : 0.006);
        EXPECT_NEAR(a.dbPer100m[b], expected[b], tol) << "band " << b;
    }
}

TEST(SplSetUp, ListenerPointsRoughlyOneMetreApart)
{
    struct Case {
        SplLine line;
        int N;
        double step; // along the line
    };
    const Case cases[] = {
        {{1.0, 0, 0, 10.5, 0}, 10, 1.05},
        {{1.0, 2, 1, 13.5, 1}, 12, 11.5 / 12},
        {{1.0, 0, 0, 6, 8}, 10, 1.0},   // 10 m along a 53° slope
        {{1.0, 0, 0, 2.5, 0}, 2, 1.25}, // 2.5 rounds to 2
    };
    for (const Case &c : cases) {
        const ListenerLine l = listenerPoints(c.line);
        EXPECT_EQ(l.N, c.N);
        ASSERT_EQ(l.x.size(), size_t(c.N + 1));
        EXPECT_DOUBLE_EQ(l.x.front(), c.line.inx);
        EXPECT_NEAR(l.x.back(), c.line.endx, 1e-9);
        EXPECT_NEAR(l.z.back(), c.line.endz, 1e-9);
        EXPECT_NEAR(std::hypot(l.x[1] - l.x[0], l.z[1] - l.z[0]), c.step, 1e-9);
    }
}

TEST(SplSetUp, ListenerLinesOffBackwardVerticalAndShort)
{
    // Off (any value but exactly 1): N from the length, every point at (0, 0).
    for (double on : {0.0, 0.5, -1.0, 1.0000001}) {
        ListenerLine off = listenerPoints({on, 3, 1, 14.5, 1});
        EXPECT_EQ(off.N, 12) << on;
        for (size_t i = 0; i < off.x.size(); ++i)
            EXPECT_TRUE(off.x[i] == 0.0 && off.z[i] == 0.0) << on;
    }

    // Drawn backwards: laid from the start away from the end (slope only).
    ListenerLine back = listenerPoints({1.0, 20, 0, 10, 0});
    EXPECT_DOUBLE_EQ(back.x.back(), 30.0);

    // Vertical: straight up, no division by zero.
    ListenerLine up = listenerPoints({1.0, 20, 2, 20, 6});
    ASSERT_EQ(up.N, 4);
    EXPECT_NEAR(up.x.back(), 20.0, 1e-12);
    EXPECT_NEAR(up.z.back(), 6.0, 1e-12);

    // Under half a metre: N = 0, one point at the start.
    ListenerLine dot = listenerPoints({1.0, 7, 1, 7.3, 1.1});
    EXPECT_EQ(dot.N, 0);
    ASSERT_EQ(dot.x.size(), 1u);
    EXPECT_EQ(dot.x[0], 7.0);
    EXPECT_EQ(dot.z[0], 1.0);
}

TEST(SplSetUp, ModelCensus)
{
    struct Case {
        QStringList codes;
        int mainType, NType1, secondType, secondCount, c705, c703, c701;
    };
    const Case cases[] = {
        {{"705", "705", "701"}, 1, 2, 0, 0, 2, 0, 1},
        {{"703", "701", "701"}, 2, 1, 3, 2, 0, 1, 2},
        {{"KAR705-A", "703"}, 1, 1, 2, 1, 1, 1, 0},
        {{"kar705-a", " 705", "502"}, 0, 0, 0, 0, 0, 0, 0},
        {{"701", "701"}, 3, 2, 0, 0, 0, 0, 2},
    };
    for (const Case &c : cases) {
        const Census k = modelCensus(c.codes);
        EXPECT_EQ(k.mainType, c.mainType) << c.codes.join(',').toStdString();
        EXPECT_EQ(k.NType1, c.NType1);
        EXPECT_EQ(k.secondType, c.secondType);
        EXPECT_EQ(k.secondCount, c.secondCount);
        EXPECT_EQ(k.count705, c.c705);
        EXPECT_EQ(k.count703, c.c703);
        EXPECT_EQ(k.count701, c.c701);
    }
}

TEST(SplChain, FlownAndStackedInclinations)
{
    const ParametriSPL d = plainData();
    SplInputs in = flownInputs(3, "705");
    in.TopBoxSplayAngle = -3;
    in.relativeBoxInclination = {0, 2, 4};
    ArrayChain ch = buildChain(in, d, modelCensus(in.boxType));
    ASSERT_EQ(ch.boxes.size(), 3u);
    EXPECT_DOUBLE_EQ(ch.boxes[0].angle, 3);
    EXPECT_DOUBLE_EQ(ch.boxes[1].angle, 5);
    EXPECT_DOUBLE_EQ(ch.boxes[2].angle, 9);
    EXPECT_DOUBLE_EQ(ch.arrayTopHeight, 10.0);
    const double a = 3 * kPi / 180;
    EXPECT_DOUBLE_EQ(ch.boxes[1].topX, 0.4 * -std::sin(a));
    EXPECT_DOUBLE_EQ(ch.boxes[1].topY, 0.4 * -std::cos(a));

    SplInputs st = flownInputs(3, "703");
    st.Flyon = 0;
    st.BottomStakedHeight = 1.5;
    st.relativeBoxInclination = {2, 3, 1};
    ch = buildChain(st, d, modelCensus(st.boxType));
    ASSERT_EQ(ch.boxes.size(), 3u);
    EXPECT_DOUBLE_EQ(ch.boxes[0].angle, -6);
    EXPECT_DOUBLE_EQ(ch.boxes[1].angle, -4);
    EXPECT_DOUBLE_EQ(ch.boxes[2].angle, -1);
    EXPECT_DOUBLE_EQ(ch.arrayTopHeight, 1.5 + 3 * 0.3);
    // The bottom box stands on the stack: its bottom corner at the base.
    EXPECT_NEAR(ch.boxes[2].bottomY + ch.arrayTopHeight, 1.5, 0.01);
}

TEST(SplChain, PointSourcesOnStraightAndCurvedFronts)
{
    const ParametriSPL d = plainData();
    SplInputs in = flownInputs(1, "705");
    in.TopBoxSplayAngle = 0; // inclination 0: a vertical front
    ArrayChain ch = buildChain(in, d, modelCensus(in.boxType));
    const BoxGeometry &b = ch.boxes[0];
    ASSERT_EQ(b.pointY.size(), 15u);
    const double L = 0.375;
    EXPECT_NEAR(b.pointY[0] - b.centreY, 7 * L / 15, 1e-12);
    EXPECT_NEAR(b.pointY[7] - b.centreY, 0.0, 1e-12);
    EXPECT_NEAR(b.pointY[14] - b.centreY, -7 * L / 15, 1e-12);
    for (double x : b.pointX)
        EXPECT_DOUBLE_EQ(x, b.centreX);

    // One point per box: at the front centre, or Delta in front of it.
    in.nPointsBox = 1;
    ch = buildChain(in, d, modelCensus(in.boxType));
    EXPECT_DOUBLE_EQ(ch.boxes[0].pointX[0], ch.boxes[0].centreX);
    in.boxType = {"703"};
    in.Delta = 0.01;
    ch = buildChain(in, d, modelCensus(in.boxType));
    EXPECT_NEAR(ch.boxes[0].pointX[0] - ch.boxes[0].centreX, 0.01, 1e-12);
    // A sagitta of 0 is a straight front, not a division by zero.
    in.Delta = 0;
    in.nPointsBox = 15;
    ch = buildChain(in, d, modelCensus(in.boxType));
    for (double x : ch.boxes[0].pointX)
        EXPECT_DOUBLE_EQ(x, ch.boxes[0].centreX);
}

TEST(SplChain, SecondModelHangsBelowTheGap)
{
    const ParametriSPL d = plainData();
    SplInputs in = flownInputs(4, "705");
    in.boxType = {"705", "705", "703", "703"};
    in.relativeBoxInclination = {0, 2, 3, 4};
    in.TopBoxSplayAngle = 0;
    const ArrayChain ch = buildChain(in, d, modelCensus(in.boxType));
    ASSERT_EQ(ch.boxes.size(), 4u);
    EXPECT_EQ(ch.boxes[2].model, 2);
    EXPECT_DOUBLE_EQ(ch.boxes[2].angle, 5);
    const double a2 = 2 * kPi / 180;
    EXPECT_NEAR(ch.boxes[2].topX, ch.boxes[1].bottomX - 0.2 * std::sin(a2), 1e-12);
    EXPECT_NEAR(ch.boxes[2].topY, ch.boxes[1].bottomY - 0.2 * std::cos(a2), 1e-12);
    EXPECT_NEAR(ch.boxes[3].topY - ch.boxes[2].topY, -0.3 * std::cos(5 * kPi / 180), 1e-12);
}

TEST(SplPredict, StackedArrayOfMoreThanFourBoxesIsNotComputed)
{
    const ParametriSPL d = plainData();
    SplInputs in = flownInputs(4, "703");
    in.Flyon = 0;
    in.BottomStakedHeight = 1.0;
    SplResult r = predictSPL(in, d);
    EXPECT_EQ(r.status, SplStatus::Ok);
    EXPECT_EQ(r.census.NType1, 4);
    EXPECT_EQ(r.sourceX.size(), 60u);

    in = flownInputs(5, "703");
    in.Flyon = 0;
    r = predictSPL(in, d);
    EXPECT_EQ(r.status, SplStatus::StackedLimit);
    EXPECT_EQ(r.census.NType1, 4);
    EXPECT_TRUE(r.sourceX.empty());
    EXPECT_TRUE(r.combinedSPL.empty());
    EXPECT_FALSE(r.allLineX.empty()); // the audience lines can still be shown
}

// Any Flyon but 0 hangs the array from the top height with flown angles, but
// only Flyon 1 lifts the four-box limit and gives the second model points.
TEST(SplPredict, OnlyFlyonOneIsFlownForTheLimitAndTheSecondModel)
{
    const ParametriSPL d = plainData();
    const QStringList mixed = {"705", "705", "703", "703"};
    struct Case {
        short Flyon;
        QStringList codes;
        SplStatus status;
        size_t boxes;
        double topHeight;
    };
    const Case cases[] = {
        {1, QStringList(6, "703"), SplStatus::Ok, 6, 10.0},
        {0, QStringList(5, "703"), SplStatus::StackedLimit, 0, 0.0},
        {2, QStringList(5, "703"), SplStatus::StackedLimit, 0, 0.0},
        {-1, QStringList(5, "703"), SplStatus::StackedLimit, 0, 0.0},
        {1, mixed, SplStatus::Ok, 4, 10.0},
        {0, mixed, SplStatus::Ok, 2, 1.0 + 2 * 0.4},
        {2, mixed, SplStatus::Ok, 2, 10.0},
    };
    for (const Case &c : cases) {
        SplInputs in = flownInputs(int(c.codes.size()), "703");
        in.boxType = c.codes;
        in.Flyon = c.Flyon;
        in.BottomStakedHeight = 1.0;
        const SplResult r = predictSPL(in, d);
        const std::string what = std::to_string(c.Flyon) + " " + c.codes.join(',').toStdString();
        ASSERT_EQ(r.status, c.status) << what;
        EXPECT_EQ(r.chain.boxes.size(), c.boxes) << what;
        EXPECT_EQ(r.axes.size(), c.boxes) << what;
        EXPECT_EQ(r.sourceX.size(), 15 * c.boxes) << what;
        if (c.boxes == 0)
            continue;
        EXPECT_DOUBLE_EQ(r.chain.arrayTopHeight, c.topHeight) << what;
        // Flown: the top box aims 2 degrees down; stacked: minus the splays
        // below it (0 + 2 for the two main-model boxes).
        EXPECT_DOUBLE_EQ(r.chain.boxes[0].angle, c.Flyon != 0 ? 2.0 : -2.0) << what;
    }
}

TEST(SplPropagation, SizeAndThrowClasses)
{
    const int sizes[][3] = {// count, 705 row, 703/701 row
                            {1, 0, 0}, {3, 0, 0}, {4, 0, 1}, {6, 0, 1}, {7, 1, 2},
                            {9, 1, 2}, {10, 2, 3}, {12, 2, 3}, {13, 3, 3}};
    for (const auto &s : sizes) {
        EXPECT_EQ(sizeRow(1, s[0]), s[1]) << s[0];
        EXPECT_EQ(sizeRow(2, s[0]), s[2]) << s[0];
        EXPECT_EQ(sizeRow(3, s[0]), s[2]) << s[0];
    }
    const std::pair<double, int> throws[] = {{0, 0}, {19.99, 0}, {20, 1}, {39.99, 1}, {40, 2}, {120, 2}};
    for (const auto &[t, row] : throws)
        EXPECT_EQ(throwRow(2, t), row) << t;
    EXPECT_EQ(throwRow(1, 69.99), 2);
    EXPECT_EQ(throwRow(1, 70), 3);
}

TEST(SplPropagation, AxisHitsOnTheAudienceLines)
{
    // Floor from 5 to 50 m rising 2.5 m; balcony from 50 to 70 m at 8..10 m.
    std::array<SplLine, 3> lines;
    lines[0] = {1.0, 5, 0, 50, 2.5};
    lines[1] = {1.0, 50, 8, 70, 14};
    const double cx = 0, cy = 10;
    const double floorSlope = 2.5 / 45;
    auto hitFor = [&](double a) { return axisHit(cx, cy, a, lines, kPi); };

    // Crossing inside the floor.
    AxisHit h = hitFor(20);
    EXPECT_GT(h.x, 5);
    EXPECT_LT(h.x, 50);
    EXPECT_NEAR(h.y, (h.x - 5) * floorSlope, 1e-9);

    // Crossing before the floor's start: the hit is at the start height.
    h = hitFor(80);
    EXPECT_DOUBLE_EQ(h.y, 0.0);
    EXPECT_NEAR(h.x, (0 - cy) / std::tan(-80 * kPi / 180), 1e-9);

    // Exactly at the floor's start is not a floor hit: far end, then line 2.
    // (A level axis at 10 m and a floor of slope 1/4 from (4, 10): x* = 4.)
    std::array<SplLine, 3> exact;
    exact[0] = {1.0, 4, 10, 36, 18};
    h = axisHit(0, 10, 0, exact, kPi);
    EXPECT_DOUBLE_EQ(h.x, 36);
    EXPECT_DOUBLE_EQ(h.y, 10);
    exact[1] = {1.0, 36, 8, 60, 20}; // slope 1/2 from 8 m: x* = 40
    h = axisHit(0, 10, 0, exact, kPi);
    EXPECT_DOUBLE_EQ(h.x, 40);
    EXPECT_DOUBLE_EQ(h.y, 10);

    // Rising axis: misses the floor, meets the balcony.
    h = hitFor(-0.5);
    EXPECT_GE(h.x, 50);
    EXPECT_LT(h.x, 70);
    EXPECT_NEAR(h.y, 8 + (h.x - 50) * 0.3, 1e-9);

    // Axis parallel to the floor: the substitute slope keeps the crossing finite.
    const double aParallel = -std::atan(floorSlope) * 180 / kPi;
    lines[1].on = 0.0;
    h = axisHit(cx, cy, aParallel, lines, kPi);
    EXPECT_TRUE(std::isfinite(h.x) && std::isfinite(h.y));
    lines[1].on = 1.0;

    // Level axis coming down onto a rising floor before its start (m = 0).
    std::array<SplLine, 3> rising;
    rising[0] = {1.0, 5, 1, 20, 4};
    h = axisHit(0, 0.5, 0, rising, kPi);
    EXPECT_TRUE(std::isfinite(h.x));
    EXPECT_DOUBLE_EQ(h.y, 0.5);

    // Balcony parallel to the axis, and a vertical balcony: finite.
    std::array<SplLine, 3> odd = lines;
    odd[1] = {1.0, 50, 8, 70, 8};
    h = axisHit(cx, cy, 0, odd, kPi);
    EXPECT_TRUE(std::isfinite(h.x) && std::isfinite(h.y));
    odd[1] = {1.0, 50, 8, 50, 12};
    h = axisHit(cx, cy, 0, odd, kPi);
    EXPECT_TRUE(std::isfinite(h.x) && std::isfinite(h.y));
}

TEST(SplPropagation, BalconyWindowBounds)
{
    // A rising axis from (0, 0) with slope 0.1 meets a balcony of slope 0.2
    // at x = 50: accepted when the window starts at 50, refused at its end.
    std::array<SplLine, 3> lines;
    const double a = -std::atan(0.1) * 180 / kPi;
    lines[0] = {1.0, 5, -10, 50, -10};
    lines[1] = {1.0, 50, 5, 80, 11};
    AxisHit h = axisHit(0, 0, a, lines, kPi);
    EXPECT_NEAR(h.x, 50, 1e-9);
    EXPECT_NEAR(h.y, 5, 1e-9);
    lines[0] = {1.0, 5, -10, 30, -10};
    lines[1] = {1.0, 30, 1, 50, 5};
    h = axisHit(0, 0, a, lines, kPi);
    EXPECT_DOUBLE_EQ(h.x, 50); // x* = 50 is the end: far case
}

// A level axis at 10 m from (0, 10) and lines whose crossings with it are
// exact binary numbers, so each window bound is met exactly.
TEST(SplPropagation, AxisHitWindowsOnExactCrossings)
{
    const SplLine off{};
    const SplLine flatFloor{1.0, 5, 0, 30, 0}; // never descended onto: hit at (30, 10)
    struct Case {
        const char *what;
        SplLine l1, l2, l3;
        double x;
    };
    const Case cases[] = {
        {"crossing at the floor's start", {1.0, 4, 10, 36, 18}, off, off, 36},
        {"crossing at the floor's end", {1.0, 4, 2, 36, 10}, off, off, 36},
        {"floor's end, then line 2", {1.0, 4, 2, 36, 10}, {1.0, 36, 8, 60, 20}, off, 40},
        {"line 2 takes a crossing at line 1's end", flatFloor, {1.0, 26, 8, 34, 12}, off, 30},
        {"line 2 window opens at line 1's end", flatFloor, {1.0, 36, 12, 44, 16}, off, 32},
        {"line 2 crossed short: stays at line 1's end", flatFloor, {1.0, 36, 14, 44, 18}, off, 30},
        {"line 2 not descended onto: its end", flatFloor, {1.0, 36, 5, 44, 5}, off, 44},
        {"line 3 takes a crossing at line 2's end", flatFloor, {1.0, 30, 5, 40, 5}, {1.0, 36, 8, 44, 12}, 40},
        {"line 3 window opens at line 2's end", flatFloor, {1.0, 30, 5, 40, 5}, {1.0, 46, 12, 54, 16}, 42},
        {"line 3 crossed short: stays at line 2's end", flatFloor, {1.0, 30, 5, 40, 5}, {1.0, 46, 14, 54, 18}, 40},
        {"line 3 not descended onto: its end", flatFloor, {1.0, 30, 5, 40, 5}, {1.0, 46, 5, 54, 5}, 54},
        {"hit inside line 2: line 3 not examined", flatFloor, {1.0, 26, 8, 34, 12}, {1.0, 36, 8, 44, 12}, 30},
        {"line 2 off: line 3 needs the hit at line 2's end", flatFloor, off, {1.0, 36, 8, 44, 12}, 30},
    };
    for (const Case &c : cases) {
        const AxisHit h = axisHit(0, 10, 0, {c.l1, c.l2, c.l3}, kPi);
        EXPECT_EQ(h.x, c.x) << c.what;
        EXPECT_EQ(h.y, 10.0) << c.what;
    }
}

TEST(SplDrawing, SiteAxisSegments)
{
    struct Case {
        double x1, y1, x2, y2, end;
        bool drawn;
        Segment seg;
    };
    const Case cases[] = {
        {0, 10, 30, 4, 50, true, {0, 10, 30, 4}},      // inside: as it is
        {0, 10, 60, 4, 50, true, {0, 10, 50, 5}},      // cut along the axis, slope kept
        {0, 10, 20, -10, 50, true, {0, 10, 10, 0}},    // brought down to height 0
        {0, 20, 100, -5, 50, true, {0, 20, 50, 7.5}},   // down to 0 at 80, then cut at 50
        {0, -3, 40, -3, 50, false, {}},                // level below 0: nothing
        {55, 10, 70, 8, 50, false, {}},                // all beyond the coverage end
    };
    for (const Case &c : cases) {
        const auto s = siteAxisSegment(c.x1, c.y1, c.x2, c.y2, c.end);
        ASSERT_EQ(bool(s), c.drawn) << c.x2 << "," << c.y2;
        if (!s)
            continue;
        EXPECT_NEAR(s->x1, c.seg.x1, 1e-12);
        EXPECT_NEAR(s->y1, c.seg.y1, 1e-12);
        EXPECT_NEAR(s->x2, c.seg.x2, 1e-12);
        EXPECT_NEAR(s->y2, c.seg.y2, 1e-12);
    }
}

TEST(SplSum, SinglePointSourceFollowsInverseDistance)
{
    SumInput s;
    s.sourceX = {0};
    s.sourceY = {10};
    s.sourceBox = {0};
    s.boxLevel = {{100, 101, 102, 103, 104, 105, 106}};
    s.listenerX = {3, 10, 40};
    s.listenerZ = {6, 10, 1};
    for (int b = 0; b < kBands; ++b)
        s.waveNumber[b] = 2 * kPi * kBandsHz[b + 1] / 343.2;
    s.bandEdgeFactor = std::pow(2.0, 1.0 / 6.0);
    auto out = coherentBandSPL(s);
    for (int b = 0; b < kBands; ++b)
        for (int j = 0; j < 3; ++j) {
            const double r = std::hypot(s.listenerX[j], s.listenerZ[j] - 10);
            EXPECT_NEAR(out[b][j], s.boxLevel[0][b] - 20 * std::log10(r), 1e-9);
        }

    // With air: a path of r metres loses airDb * r / 100 more.
    for (int b = 0; b < kBands; ++b)
        s.airDbPer100m[b] = -1.0 * (b + 1);
    out = coherentBandSPL(s);
    const double r = 40.0 / 1.0;
    (void)r;
    const double r3 = std::hypot(40.0, 9.0);
    EXPECT_NEAR(out[6][2], 106 - 20 * std::log10(r3) - 7.0 * r3 / 100, 1e-9);

    // Two equal sources at the same distance: +6.02 dB in every band.
    s.sourceX = {0, 0};
    s.sourceY = {10, 10};
    s.sourceBox = {0, 0};
    const auto two = coherentBandSPL(s);
    for (int b = 0; b < kBands; ++b)
        EXPECT_NEAR(two[b][1] - out[b][1], 20 * std::log10(2.0), 1e-9);

    // Nothing reaches the point: -100 dB.
    s.boxLevel = {{-INFINITY, -INFINITY, -INFINITY, -INFINITY, -INFINITY, -INFINITY, -INFINITY}};
    const auto silent = coherentBandSPL(s);
    EXPECT_EQ(silent[3][0], -100.0);

    // A listener on a source: a finite level, not a division by zero.
    s.boxLevel = {{100, 100, 100, 100, 100, 100, 100}};
    s.listenerX = {0};
    s.listenerZ = {10};
    const auto onSource = coherentBandSPL(s);
    for (int b = 0; b < kBands; ++b)
        EXPECT_TRUE(std::isfinite(onSource[b][0]));
}

TEST(SplSum, AirLossExactFromStillAirToHeavyAbsorption)
{
    // One source, paths from half a metre to 60 m, and a loss per band from
    // none to one no venue has: the exponent r * loss crosses every range the
    // kernel treats differently, in both the widest and the baseline kernel.
    SumInput s;
    s.sourceX = {0};
    s.sourceY = {2};
    s.sourceBox = {0};
    s.boxLevel = {{100, 100, 100, 100, 100, 100, 100}};
    s.listenerX = {0.5, 3, 7.5, 15, 30, 45, 60};
    s.listenerZ = std::vector<double>(s.listenerX.size(), 2.0);
    const double lossDbPer100m[kBands] = {0, -0.01, -0.2, -3, -40, -400, -4000};
    for (int b = 0; b < kBands; ++b) {
        s.waveNumber[b] = 2 * kPi * kBandsHz[b + 1] / 343.2;
        s.airDbPer100m[b] = lossDbPer100m[b];
    }
    s.bandEdgeFactor = std::pow(2.0, 1.0 / 6.0);
    for (const auto &[kernel, name] : kKernels) {
        useWidestSumKernel(kernel);
        const auto out = coherentBandSPL(s);
        useWidestSumKernel(SumKernel::Widest);
        for (int b = 0; b < kBands; ++b)
            for (size_t j = 0; j < s.listenerX.size(); ++j) {
                const double r = s.listenerX[j];
                EXPECT_NEAR(out[b][j], 100 - 20 * std::log10(r) + lossDbPer100m[b] * r / 100, 1e-9)
                    << "band " << b << " at " << r << " m, " << name;
            }
    }
}

TEST(SplSum, CombinedCurveIsARunningAmplitudeMean)
{
    std::array<double, kBands> flat;
    flat.fill(97.5);
    EXPECT_NEAR(combineBands(flat), 97.5, 1e-9);
    std::array<double, kBands> top = {-100, -100, -100, -100, -100, -100, 120};
    EXPECT_NEAR(combineBands(top), 120 - 20 * std::log10(2.0), 1e-4);
    std::array<double, kBands> low = {120, -100, -100, -100, -100, -100, -100};
    EXPECT_NEAR(combineBands(low), 120 - 6 * 20 * std::log10(2.0), 1e-3);
}

TEST(SplPredict, GuardedInputsGiveDefinedResults)
{
    const ParametriSPL d = plainData();

    ParametriSPL fewBands = d;
    fewBands.bandFreq = {0, 125, 250, 500, 1000, 2000};
    EXPECT_EQ(predictSPL(flownInputs(8, "703"), fewBands).status, SplStatus::Invalid);

    ParametriSPL noSpeed = d;
    noSpeed.soundSpeed = 0;
    EXPECT_EQ(predictSPL(flownInputs(8, "703"), noSpeed).status, SplStatus::Invalid);

    SplInputs in = flownInputs(8, "703");
    in.P = 0;
    const SplResult noAir = predictSPL(in, d);
    EXPECT_EQ(noAir.status, SplStatus::Invalid);
    EXPECT_FALSE(noAir.error.isEmpty());

    // Zero sagitta, a vertical balcony, a sub-metre balcony, a listener
    // point on the array's front: every level finite.
    in = flownInputs(8, "703");
    in.Delta = 0;
    in.lines[1] = {1.0, 40, 5, 40, 9};
    in.lines[2] = {1.0, 45, 6, 45.3, 6};
    in.lines[0] = {1.0, 0, 10, 30, 0}; // starts at the top box's corner
    in.TopBoxSplayAngle = 0;
    const SplResult r = predictSPL(in, d);
    ASSERT_EQ(r.status, SplStatus::Ok);
    EXPECT_EQ(r.columns(), 33 + 5 + 1); // 31.6 m of floor: 32 steps
    EXPECT_TRUE(allFinite(r));

    // No predicted model at all.
    EXPECT_EQ(predictSPL(flownInputs(4, "502"), d).status, SplStatus::NoModel);
}

TEST(SplPredict, BoxesTheChainDoesNotPlaceAreLeftOut)
{
    const ParametriSPL d = plainData();
    SplInputs mixed = flownInputs(3, "705");
    mixed.boxType = {"705", "705", "701"};
    SplInputs pure = flownInputs(2, "705");
    pure.relativeBoxInclination = mixed.relativeBoxInclination.mid(0, 2);
    const SplResult a = predictSPL(mixed, d);
    const SplResult b = predictSPL(pure, d);
    ASSERT_EQ(a.status, SplStatus::Ok);
    EXPECT_EQ(a.sourceX.size(), 30u);
    EXPECT_EQ(a.axes.size(), 2u);
    for (int j = 0; j < a.columns(); ++j)
        EXPECT_NEAR(a.combinedSPL[j], b.combinedSPL[j], 1e-9);
}

// The main model takes the top of the array whatever the order of the codes,
// so a box's place gives its geometry and level terms, while its point-source
// level stays that of the model its own code names.
TEST(SplPredict, PlaceGivesGeometryAndTermsCodeGivesPointLevel)
{
    ParametriSPL d = plainData();
    for (int b = 0; b < kBands; ++b) {
        d.bandLevel705[b] = 3;
        d.bandLevel703[b] = 1;
    }
    SplInputs in = flownInputs(4, "703");
    in.boxType = {"703", "703", "705", "705"};
    const SplResult r = predictSPL(in, d);
    ASSERT_EQ(r.status, SplStatus::Ok);
    ASSERT_EQ(r.chain.boxes.size(), 4u);
    ASSERT_EQ(r.boxPointLevel.size(), 4u);
    const double pl705 = 130 - 20 * std::log10(15.0), pl703 = 128 - 20 * std::log10(15.0);
    EXPECT_NEAR(r.chain.pointLevel[1], pl705, 1e-12);
    EXPECT_NEAR(r.chain.pointLevel[2], pl703, 1e-12);
    for (int i = 0; i < 4; ++i) {
        const BoxGeometry &b = r.chain.boxes[i];
        const bool top = i < 2;
        EXPECT_EQ(b.model, top ? 1 : 2) << "box " << i + 1;
        EXPECT_NEAR(std::hypot(b.bottomX - b.topX, b.bottomY - b.topY), top ? 0.4 : 0.3, 1e-12);
        EXPECT_NEAR(r.boxPointLevel[i], top ? pl703 : pl705, 1e-12) << "box " << i + 1;
        const double terms = top ? 3.0 : 1.0 + d.throwCorr703[throwRow(2, r.axes[i].throwDistance)][0];
        EXPECT_DOUBLE_EQ(r.boxLevelTerms[i][0], terms) << "box " << i + 1;
    }
    // The sum takes exactly these levels.
    const auto ref = coherentBandSPLReference(sumInputOf(r, d));
    for (int b = 0; b < kBands; ++b)
        for (int j = 0; j < r.columns(); ++j)
            ASSERT_NEAR(r.bandSPL[b][j], ref[b][j], 1e-9) << "band " << b << " column " << j;
}

// Each placed box takes its model's band level, the size row of its model's
// own count and the throw row of its own throw distance.
TEST(SplPredict, LevelTermsFollowModelCountAndThrow)
{
    ParametriSPL d = plainData();
    for (int b = 0; b < kBands; ++b) {
        d.bandLevel703[b] = 0.5;
        d.bandLevel701[b] = 0.25;
        d.bandLevel705[b] = 0.75;
        for (int row = 0; row < 4; ++row) {
            d.sizeCorr703[row][b] = 10 * row;
            d.sizeCorr701[row][b] = 20 * row;
            d.sizeCorr705[row][b] = 30 * row;
            d.throwCorr705[row][b] = 5000; // loaded, never applied
        }
        for (int row = 0; row < 3; ++row) {
            d.throwCorr703[row][b] = 100 * row;
            d.throwCorr701[row][b] = 200 * row;
        }
    }
    SplInputs in = flownInputs(10, "703");
    in.boxType = {"703", "703", "703", "701", "701", "701", "701", "701", "701", "701"};
    in.lines[0] = {1.0, 2, 0, 80, 4};
    in.TopClusterHeight = 14;
    in.TopBoxSplayAngle = 0;
    in.relativeBoxInclination = {0, 0.5, 1, 2, 3, 4, 5, 6, 8, 10};
    SplResult r = predictSPL(in, d);
    ASSERT_EQ(r.status, SplStatus::Ok);
    ASSERT_EQ(r.boxLevelTerms.size(), 10u);
    std::set<int> rowsSeen;
    for (int i = 0; i < 10; ++i) {
        const bool main = i < 3;
        const int trow = throwRow(2, r.axes[i].throwDistance);
        rowsSeen.insert(trow);
        // Each model's size row follows its own count alone.
        const double expected = main ? 0.5 + 10 * 0 + 100 * trow  // three 703s: size row 0
                                     : 0.25 + 20 * 2 + 200 * trow; // seven 701s: size row 2
        for (int b = 0; b < kBands; ++b)
            EXPECT_DOUBLE_EQ(r.boxLevelTerms[i][b], expected) << "box " << i + 1;
    }
    EXPECT_GE(rowsSeen.size(), 2u); // the axes reach more than one throw class

    SplInputs big = flownInputs(7, "705");
    r = predictSPL(big, d);
    ASSERT_EQ(r.status, SplStatus::Ok);
    for (const auto &terms : r.boxLevelTerms)
        for (double t : terms)
            EXPECT_DOUBLE_EQ(t, 0.75 + 30); // seven 705s: size row 1, no throw term
}

TEST(SplPredict, ColumnsFollowTheEnabledLines)
{
    const ParametriSPL d = plainData();
    SplInputs in = flownInputs(6, "703");
    in.lines[0] = {1.0, 5, 0, 20, 0};    // 16 points
    in.lines[1] = {0.0, 20, 4, 30, 5};   // off
    in.lines[2] = {1.0, 25, 6, 35, 6};   // 11 points, right after the floor
    const SplResult r = predictSPL(in, d);
    ASSERT_EQ(r.columns(), 16 + 11);
    EXPECT_DOUBLE_EQ(r.allLineX[15], 20);
    EXPECT_DOUBLE_EQ(r.allLineX[16], 25);
    EXPECT_DOUBLE_EQ(r.allLineZ[16], 6);

    // Floor cut where the balcony starts: its last point and the balcony's
    // first share an x and keep a column each, floor first.
    in.lines[1] = {1.0, 20, 4, 30, 5};   // 11 points
    in.lines[2] = {0.0, 25, 6, 35, 6};
    const SplResult cut = predictSPL(in, d);
    ASSERT_EQ(cut.columns(), 16 + 11);
    EXPECT_DOUBLE_EQ(cut.allLineX[15], 20);
    EXPECT_DOUBLE_EQ(cut.allLineZ[15], 0);
    EXPECT_DOUBLE_EQ(cut.allLineX[16], 20);
    EXPECT_DOUBLE_EQ(cut.allLineZ[16], 4);
    EXPECT_NE(cut.bandSPL[6][15], cut.bandSPL[6][16]);
}

// The fast kernels (every instruction set, octave bands and others) give the
// plain per-term loop's levels.
TEST(SplPredict, FastSumMatchesThePlainLoop)
{
    ParametriSPL d = plainData();
    SplInputs hall = flownInputs(12, "703");
    hall.lines[0] = {1.0, 3, 0, 50, 2};
    hall.lines[1] = {1.0, 30, 6, 52, 9};
    hall.lines[2] = {1.0, 40, 11, 60, 15};
    // The longest throws the page allows: phases of some 20000 radians.
    SplInputs arena = flownInputs(16, "705");
    arena.TopClusterHeight = 18;
    arena.lines[0] = {1.0, 0, 0, 150, 3};
    arena.lines[1] = {1.0, 40, 6, 100, 12};
    arena.lines[2] = {1.0, 60, 14, 120, 22};
    const QVector<int16_t> bandSets[] = {kBandsHz, {0, 100, 315, 630, 1250, 2500, 5000, 10000}};
    for (const SplInputs &in : {hall, arena})
        for (const auto &bands : bandSets) {
            // Every processor gives the same levels: the widest kernel this
            // one runs and the build's baseline agree far inside a display digit.
            d.bandFreq = bands;
            usePortableSumKernel(true);
            const SplResult baseline = predictSPL(in, d);
            usePortableSumKernel(false);
            const SplResult widest = predictSPL(in, d);
            for (int b = 0; b < kBands; ++b)
                for (int j = 0; j < widest.columns(); ++j)
                    ASSERT_NEAR(widest.bandSPL[b][j], baseline.bandSPL[b][j], 1e-9) << "band " << b << " column " << j;
        }
    for (const SplInputs &in : {hall, arena})
    for (const auto &bands : bandSets)
        for (const auto &[kernel, name] : kKernels) {
            d.bandFreq = bands;
            useWidestSumKernel(kernel);
            const SplResult r = predictSPL(in, d);
            useWidestSumKernel(SumKernel::Widest);
            ASSERT_EQ(r.status, SplStatus::Ok);
            const auto ref = coherentBandSPLReference(sumInputOf(r, d));
            for (int b = 0; b < kBands; ++b)
                for (int j = 0; j < r.columns(); ++j)
                    ASSERT_NEAR(r.bandSPL[b][j], ref[b][j], 1e-9)
                        << "band " << b << " column " << j << ", " << name << ", f1 " << bands[1];
        }
}

TEST(SplPredict, ShippedDataGivesConcertLevels)
{
    const SplIniRead shipped = readSplIni(QStringLiteral(QLX_SOURCE_DATA_DIR "/SPL.ini"));
    ASSERT_TRUE(shipped.ok) << shipped.error.toStdString();
    for (const char *code : {"703", "705", "701"})
        for (int n : {8, 12, 16}) {
            SplInputs in = flownInputs(n, code);
            in.lines[0] = {1.0, 5, 0, 60, 2};
            in.TopClusterHeight = 12;
            in.TopBoxSplayAngle = -1;
            in.relativeBoxInclination.clear();
            for (int i = 0; i < n; ++i) // a J: straight on top, curling below
                in.relativeBoxInclination << (i == 0 ? 0.0 : i < n / 2 ? 1.0 : 2.0 + (i - n / 2));
            const SplResult r = predictSPL(in, shipped.data);
            ASSERT_EQ(r.status, SplStatus::Ok);
            double lo = 1e9, hi = -1e9;
            for (int j = 0; j < r.columns(); ++j)
                if (r.allLineX[j] >= 10 && r.allLineX[j] <= 60) {
                    lo = std::min(lo, r.combinedSPL[j]);
                    hi = std::max(hi, r.combinedSPL[j]);
                }
            EXPECT_GE(lo, 100) << code << " x" << n;
            EXPECT_LE(hi, 130) << code << " x" << n;
        }
}

// Geometry beyond any venue, values that are not numbers and more boxes than
// an array holds are refused with the reason, before a listener point is laid
// or a source placed: no unbounded allocation, no endless sum.
TEST(SplPredict, UnboundedGeometryIsRefusedWithItsReason)
{
    const ParametriSPL d = plainData();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Row { const char *what; std::function<void(SplInputs &)> spoil; const char *reason; };
    const Row rows[] = {
        {"floor a million metres long", [](SplInputs &in) { in.lines[0].endx = 1e6; }, "listener line 1"},
        {"floor end far beyond int", [](SplInputs &in) { in.lines[0].endx = 3e12; }, "listener line 1"},
        {"balcony start not a number", [nan](SplInputs &in) { in.lines[1] = {1.0, nan, 5, 50, 9}; }, "listener line 2"},
        {"line start at infinity", [inf](SplInputs &in) { in.lines[2] = {1.0, -inf, 0, 10, 0}; }, "listener line 3"},
        {"line inside but too long", [](SplInputs &in) { in.lines[0] = {1.0, -900, 0, 900, 0}; }, "listener line 1"},
        {"array hung in orbit", [](SplInputs &in) { in.TopClusterHeight = 1e9; }, "array"},
        {"top splay not a number", [nan](SplInputs &in) { in.TopBoxSplayAngle = nan; }, "TopBoxSplayAngle"},
        {"temperature infinite", [inf](SplInputs &in) { in.Tc = inf; }, "Tc"},
        {"inclination not a number", [nan](SplInputs &in) { in.relativeBoxInclination[2] = nan; }, "inclination"},
        {"more boxes than an array", [](SplInputs &in) {
             for (int i = 0; i < 100; ++i) {
                 in.boxType << QStringLiteral("703");
                 in.relativeBoxInclination << 1.0;
             }
         }, "boxes"},
    };
    for (const Row &r : rows) {
        SplInputs in = flownInputs(8, "703");
        r.spoil(in);
        const SplResult res = predictSPL(in, d);
        EXPECT_EQ(res.status, SplStatus::Invalid) << r.what;
        EXPECT_TRUE(res.error.contains(QLatin1String(r.reason))) << r.what << ": " << res.error.toStdString();
        EXPECT_TRUE(res.allLineX.empty()) << r.what;
    }

    // The line reader on its own lays no points for such a line.
    for (const SplLine &l : {SplLine{1.0, 0, 0, 1e300, 0}, SplLine{1.0, 0, 0, inf, 0}, SplLine{1.0, nan, 0, 5, 0}}) {
        const ListenerLine p = listenerPoints(l);
        EXPECT_EQ(p.N, 0);
        EXPECT_TRUE(p.x.empty());
    }
    // The longest line accepted still predicts.
    SplInputs longest = flownInputs(8, "703");
    longest.lines[0] = {1.0, 0, 0, kMaxVenueMetres, 0};
    const SplResult ok = predictSPL(longest, d);
    ASSERT_EQ(ok.status, SplStatus::Ok) << ok.error.toStdString();
    EXPECT_EQ(ok.columns(), int(kMaxVenueMetres) + 1);
}

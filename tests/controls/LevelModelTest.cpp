#include "controls/LevelModel.h"
#include "controls/Venue.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace qlx;

TEST(LevelModel, WorkedExamples)
{
    const LevelModel lm{130, 25, 3, 16, 80};
    struct Row { double d, level, ratio; int step; int r, g, b; };
    const Row rows[] = {
        {2, 127.873, 0.9575, 18, 255, 68, 1},
        {10, 122.880, 0.8576, 16, 255, 130, 0},
        {25, 116.021, 0.7204, 14, 255, 150, 1},
        {26, 114, 0.68, 13, 255, 204, 1},
        {50, 96, 0.32, 6, 0, 255, 35},
        {100, 89, 0.18, 3, 1, 255, 169},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.d);
        const double L = lm.level(r.d);
        EXPECT_NEAR(L, r.level, 0.0006);
        const float ratio = lm.ratio(L);
        EXPECT_NEAR(ratio, r.ratio, 0.0001);
        EXPECT_EQ(rampStep(ratio), r.step);
        EXPECT_EQ(rampColor(rampStep(ratio)), QColor(r.r, r.g, r.b));
    }
}

TEST(LevelModel, ScaleEndsAndHalfSteps)
{
    const LevelModel lm{130, 25, 3, 16, 80};
    EXPECT_EQ(lm.ratio(200), 1.0f);
    EXPECT_EQ(lm.ratio(10), 0.0f);
    EXPECT_EQ(rampStep(1.0f), 19);
    EXPECT_EQ(rampStep(0.0f), 0);
    EXPECT_EQ(rampStep(0.5f), 10);  // 9.5 goes to the even 10
    EXPECT_EQ(rampStep(0.55f), 10); // 10.45
}

TEST(LevelModel, NoNaNWithoutFarField)
{
    // A far-field distance of 0 (a restored layout never sets it) or a
    // distance of 0 must give finite levels and a finite scale bottom.
    const LevelModel lm{130, 0, 3, 16, 80};
    for (double d : {0.0, 0.5, 1.0, 30.0, 150.0})
        EXPECT_TRUE(std::isfinite(lm.level(d))) << d;
    EXPECT_NEAR(lm.level(10), 120, 1e-9);
    EXPECT_TRUE(std::isfinite(scaleBottom(130, 0, 16, 60)));
    EXPECT_NEAR(scaleBottom(130, 0, 16, 100), 130 - 20 - 40, 1e-9);
    // The scale bottom itself follows the far-field model beyond LF.
    EXPECT_NEAR(scaleBottom(130, 25, 16, 26), 116 - 16 * std::log10(2.0) - 40, 1e-9);
    // A degenerate scale puts everything at the top rather than dividing by 0.
    EXPECT_EQ((LevelModel{100, 25, 0, 0, 100}).ratio(90), 1.0f);
}

TEST(LevelModel, Log10Method)
{
    Venue v;
    EXPECT_DOUBLE_EQ(v.Log10(1000.0).toDouble(), 3.0);
    EXPECT_DOUBLE_EQ(v.Log10(QStringLiteral("100")).toDouble(), 2.0);
    for (const QVariant &bad : {QVariant(0.0), QVariant(-5.0), QVariant()}) {
        v.clearError();
        EXPECT_FALSE(v.Log10(bad).isValid());
        EXPECT_EQ(v.lastError(), QStringLiteral("Invalid procedure call or argument"));
    }
    v.clearError();
    EXPECT_FALSE(v.Log10(QStringLiteral("abc")).isValid());
    EXPECT_EQ(v.lastError(), QStringLiteral("Type mismatch"));
}

TEST(LevelModel, LegendTicks)
{
    struct Row { float height, bottom, top; std::vector<std::pair<int, QString>> ticks; };
    const Row rows[] = {
        {100, 80, 130, {{0, "80 "}, {20, "90 "}, {40, "100 "}, {60, "110 "}, {80, "120 "}, {100, "130 "}}},
        {50, 80, 130, {{0, "80 "}, {10, "90 "}, {20, "100 "}, {30, "110 "}, {40, "120 "}, {50, "130 "}}},
        // Whole levels are the integer part, downwards also below 0; 0 prints nothing.
        {100, -12.5f, 37.5f, {{0, "-13 "}, {20, "-3 "}, {40, "7 "}, {60, "17 "}, {80, "27 "}, {100, "37 "}}},
        {100, -10, 40, {{0, "-10 "}, {20, ""}, {40, "10 "}, {60, "20 "}, {80, "30 "}, {100, "40 "}}},
        {4, 80, 130, {}},   // step Int(0.8) = 0: no ticks
        {100, 0, 130, {}},  // a scale end of 0: no ticks either
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.height << " " << r.bottom << ".." << r.top);
        std::vector<std::pair<int, QString>> got;
        for (const LegendTick &t : legendTicks(r.height, r.bottom, r.top))
            got.emplace_back(t.row, t.label);
        EXPECT_EQ(got, r.ticks);
    }
}

#include "controls/ControlsTestUtil.h"
#include "controls/Global.h"
#include "controls/Venue.h"

#include <gtest/gtest.h>

using namespace qlx;
using namespace qlx::test;

TEST(VenuePlot, SplPlotFitsItsAxis)
{
    Venue v;
    v.resize(1000, 600);
    v.Xmax = 60;
    v.fattFTm = 1;
    v.ScoreBoardActive = 2;
    v.iniSPL(-2, 60, 80, 140, 250, 190, 190, false, true, 2, 1, false);
    const auto &t = v.plotTransform();
    // The visible upper half of the lower picture: H = 300.
    EXPECT_EQ(v.scoreboard2()->geometry(), QRect(0, 300, 1000, 600));
    EXPECT_DOUBLE_EQ(t.originY, 284);
    EXPECT_DOUBLE_EQ(t.scaleY, 280.0 / 60);
    EXPECT_DOUBLE_EQ(t.plotYmax, 140);
    // World -2 two pixels right of the y axis, world Xmax inside the axis
    // (which ends at 940), clear of the unit text at 925.
    EXPECT_NEAR(t.originX - 2 * t.scaleX, 42, 1e-9);
    EXPECT_NEAR(t.originX + 60 * t.scaleX, 900, 1e-9);

    v.scoreboard2()->setForeColor(0x0000FF); // red
    v.scoreboard2()->setDrawWidth(1);
    v.plotta(0, 100, 10, 100, 1);
    const int x = int(t.originX + 5 * t.scaleX), y = int(t.originY - 20 * t.scaleY);
    EXPECT_GT(countColour(v.scoreboard2()->image(), qRgb(255, 0, 0), QRect(x, y - 1, 1, 3)), 0);
    EXPECT_EQ(gFattFTm(), 1.0);
}

TEST(VenuePlot, VenueModeLinesUpWithTheSection)
{
    Venue v;
    v.resize(1000, 600);
    feedSection(v);
    v.setProperty("SPLdrawOFF", false);
    v.Draw();
    const QRect strip = v.scoreboard2()->geometry();
    v.venueMode = true;
    v.SITEdrawOFF = true;
    v.Xmax = 60;
    v.ScoreBoardActive = 2;
    v.iniSPL(-2, 60, 80, 140, 250, 190, 190, false, true, 2, 1, false);
    EXPECT_EQ(v.scoreboard2()->geometry(), strip);
    EXPECT_DOUBLE_EQ(v.plotTransform().originX, v.Xorigine.toDouble());
    EXPECT_DOUBLE_EQ(v.plotTransform().scaleX, v.Xstep);
}

TEST(VenuePlot, SiteViewLayout)
{
    Venue v;
    v.resize(800, 600);
    v.ScoreBoardActive = 1;
    v.iniSPL(-2, 50, 0, 20, 245, 245, 245, true, true, 1, 0, true);
    EXPECT_EQ(v.scoreboard()->geometry(), QRect(0, 0, 800, 299));
    EXPECT_DOUBLE_EQ(v.plotTransform().originY, 279 + 4);
    EXPECT_DOUBLE_EQ(v.plotTransform().scaleY, 279.0 / 20);
    // The axes are drawn in black.
    EXPECT_GT(countColour(v.scoreboard()->image(), 0, QRect(38, 10, 5, 200)), 100);
}

TEST(VenuePlot, RefusedLayouts)
{
    Venue v;
    v.resize(800, 600);
    v.ScoreBoardActive = 2;
    v.iniSPL(-2, 60, 80, 140, 250, 190, 190, false, true, 2, 1, false);
    const auto before = v.plotTransform();
    const QImage pic = v.scoreboard2()->image().copy();

    v.clearError();
    v.iniSPL(60, 60, 80, 140, 250, 190, 190, false, true, 2, 1, false); // Xmax = xmin
    EXPECT_EQ(v.lastError(), QStringLiteral("Division by zero"));
    EXPECT_DOUBLE_EQ(v.plotTransform().scaleX, before.scaleX);
    EXPECT_DOUBLE_EQ(v.plotTransform().originX, before.originX);
    EXPECT_EQ(v.scoreboard2()->image(), pic);

    for (short bad : {short(0), short(3)}) {
        v.ScoreBoardActive = bad;
        v.clearError();
        v.iniSPL(-2, 60, 80, 140, 250, 190, 190, false, true, 2, 1, false);
        EXPECT_FALSE(v.lastError().isEmpty());
        v.plotta(0, 90, 10, 90, 1);
        EXPECT_EQ(v.scoreboard2()->image(), pic);
        EXPECT_EQ(v.scoreboard()->image().pixel(5, 5) & 0xFFFFFF, 0xFFFFFFu);
    }
    v.ScoreBoardActive = 2;
    v.clearError();
    v.plotta(0, 90, 10, 90, 500);
    EXPECT_EQ(v.lastError(), QStringLiteral("Overflow"));
    EXPECT_EQ(v.scoreboard2()->image(), pic);
}

namespace {
// Columns [from, to) of rows [top, bottom) holding anything but white.
std::pair<int, int> inkSpan(const QImage &img, int from, int to, int top, int bottom)
{
    int lo = -1, hi = -1;
    for (int x = std::max(0, from); x < std::min(to, img.width()); ++x)
        for (int y = std::max(0, top); y < std::min(bottom, img.height()); ++y)
            if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFFu) {
                if (lo < 0)
                    lo = x;
                hi = x;
                break;
            }
    return {lo, hi};
}
} // namespace

TEST(VenuePlot, VenueStripLabelsShowWhole)
{
    // A venue page a little over 800 pixels wide: 850 pixels right of the
    // origin lies beyond the strip, and the floor's end label comes close
    // to the unit text.
    Venue v;
    v.resize(830, 600);
    feedSection(v);
    v.setProperty("Lenght1", 70.0f);
    v.setProperty("SPLdrawOFF", false);
    v.Draw();
    v.venueMode = true;
    v.SITEdrawOFF = true;
    v.Xmax = 70;
    v.ScoreBoardActive = 2;
    v.iniSPL(-2, 70, 80, 140, 250, 190, 190, false, true, 2, 1, false);
    const QImage strip = v.scoreboard2()->image().copy();
    const int W = strip.width(), H = strip.height();
    const auto &t = v.plotTransform();
    const int x1 = int(std::ceil(v.Xfine.toDouble()));

    // The top level label, alone right of the grid, as wide as it is when
    // printed on its own, and inside the picture.
    const double top = t.originY - (H - 20) - 6;
    PictureBox alone(QStringLiteral("alone"));
    alone.resize(200, H);
    alone.setBackColor(0xFFFFFF);
    alone.setFontTransparent(false);
    alone.setForeColor(rgbValue(250, 190, 190));
    alone.printText(QStringLiteral("140[db] "), 10, top, 13);
    const auto want = inkSpan(alone.image(), 0, 200, 0, int(top) + 13);
    const auto got = inkSpan(strip, x1 + 2, W, 0, int(top) + 13);
    ASSERT_GE(want.first, 0);
    ASSERT_GE(got.first, 0);
    EXPECT_EQ(got.second - got.first, want.second - want.first);
    EXPECT_LT(got.second, W - 1);

    // Distance labels: a gap before the unit text at W - 50.
    const int row = int(t.originY) + 4;
    EXPECT_EQ(inkSpan(strip, W - 53, W - 50, row, row + 14).first, -1);
    EXPECT_GE(inkSpan(strip, W - 50, W, row, row + 14).first, W - 50); // the unit itself
}

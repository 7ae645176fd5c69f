#include "support/SegmentClip.h"
#include "controls/ControlsTestUtil.h"
#include "controls/Global.h"
#include "controls/LevelModel.h"
#include "controls/PictureBox.h"
#include "controls/SectionGeometry.h"
#include "controls/Venue.h"

#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace qlx;
using namespace qlx::test;

namespace {
bool anyPixel(const QImage &img, QPoint at, int radius, QRgb colour)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            if (img.rect().contains(p) && (img.pixel(p) & 0xFFFFFF) == (colour & 0xFFFFFF))
                return true;
        }
    return false;
}

// Every text the section shows, as boxes in its site picture: what the
// drawing printed and the captions laid over it.
struct TextBox {
    QString text;
    QRectF box;
    bool label = false; // a caption widget laid over the picture
};
// The pixels a straight line of the picture covers with its pen; empty for
// a slanted one.
QRectF penBox(const QLineF &l, int width)
{
    const double lo = (width - 1) / 2;
    if (l.dx() == 0)
        return QRectF(l.x1() - lo, std::min(l.y1(), l.y2()), width, std::abs(l.dy()) + 1);
    if (l.dy() == 0)
        return QRectF(std::min(l.x1(), l.x2()), l.y1() - lo, std::abs(l.dx()) + 1, width);
    return {};
}

// The texts and captions of the site picture. `ticks` gets every tick drawn;
// `black` every stroke drawn in black, which only the array's cabinets and
// subwoofers are when no colour member is black.
std::vector<TextBox> drawnTexts(Venue &v, std::vector<QRectF> *ticks = nullptr, std::vector<QLineF> *black = nullptr)
{
    std::vector<TextBox> out;
    PictureBox *sb = v.scoreboard();
    PictureBox::setTextObserverForTests([&](const PictureBox &p, const QString &t, const QRectF &r) {
        if (&p == sb)
            out.push_back({t, r});
    });
    // A tick: a straight stroke a few pixels long.
    if (ticks || black)
        PictureBox::setLineObserverForTests([&](const PictureBox &p, const QLineF &l, int w) {
            if (&p != sb)
                return;
            if (ticks && l.length() <= 8 && !penBox(l, w).isNull())
                ticks->push_back(penBox(l, w));
            if (black && p.foreColor() == 0)
                black->push_back(l);
        });
    v.Draw();
    PictureBox::setTextObserverForTests({});
    PictureBox::setLineObserverForTests({});
    for (const QLabel *l : sb->findChildren<QLabel *>())
        if (l->isVisibleTo(sb) && !l->text().isEmpty())
            out.push_back({l->text(), QRectF(QRect(l->mapTo(sb, QPoint()), l->size())), true});
    return out;
}

// A stroke runs through a box (the segment clipped to it is not empty).
bool crosses(const QLineF &l, const QRectF &r)
{
    return test::segmentMeetsBox(l, r, true);
}

SectionInput inputOf(const Venue &v)
{
    SectionInput in;
    in.lenght1 = v.Lenght1(); in.height1 = v.Height1(); in.elev1 = v.Elev1();
    in.dist2 = v.Dist2(); in.lenght2 = v.Lenght2(); in.height2 = v.Height2(); in.elev2 = v.Elev2();
    in.dist3 = v.Dist3(); in.lenght3 = v.Lenght3(); in.height3 = v.Height3(); in.elev3 = v.Elev3();
    in.cdist = v.CDist(); in.clenght = v.CLenght(); in.hcs = v.HCs(); in.hce = v.HCe();
    in.maxdB = v.MaxdB(); in.longField = v.LongField(); in.c3 = v.c3();
    return in;
}
} // namespace

TEST(SectionLayout, ScalesAndExtents)
{
    SectionInput in;
    in.lenght1 = 30;
    in.hcs = 10;
    in.hce = 8;
    const SectionFrame f = sectionFrame(in, 1010, 370);
    EXPECT_EQ(f.L, 30);
    EXPECT_DOUBLE_EQ(f.sx, 25.25);
    EXPECT_DOUBLE_EQ(f.x(0), 126.25);
    EXPECT_EQ(f.T, 10);
    EXPECT_DOUBLE_EQ(f.sy, 30);
    EXPECT_DOUBLE_EQ(f.y(0), 330);
    EXPECT_DOUBLE_EQ(f.y(10), 30);

    SectionInput low;
    low.lenght1 = 20;
    low.elev1 = 0.1;
    low.height1 = 2;
    EXPECT_EQ(sectionFrame(low, 800, 400).T, 6);
    EXPECT_DOUBLE_EQ(sectionFrame(low, 800, 400).sy, 330.0 / 6);

    // Planes set the length when they reach farther than the floor.
    SectionInput planes;
    planes.lenght1 = 40;
    planes.dist2 = 30;
    planes.lenght2 = 15.4;
    planes.dist3 = 20;
    planes.lenght3 = 27.6;
    EXPECT_EQ(sectionFrame(planes, 800, 400).L, 48);
}

TEST(SectionLayout, CoverageZoneStaysOnTheFloor)
{
    SectionInput in;
    in.lenght1 = 60;
    in.height1 = 5;
    in.elev1 = 0.1;
    in.cdist = 10;
    in.clenght = 20;
    in.hcs = 12;
    const double a = std::asin(5.0 / 60);
    const CoverageZone z = coverageZone(in);
    EXPECT_NEAR(z.start.x(), 10 * std::cos(a), 1e-9);
    EXPECT_NEAR(z.end.x(), 30 * std::cos(a), 1e-9);
    EXPECT_NEAR(z.end.y(), 30 * std::sin(a) + 0.1, 1e-9);
    EXPECT_NEAR(z.endDistance, std::hypot(30 * std::cos(a), 12 - 30 * std::sin(a) - 0.1), 1e-9);
    // A rise as long as the floor gives a level zone.
    in.height1 = 60;
    EXPECT_NEAR(coverageZone(in).end.x(), 30, 1e-12);
}

TEST(VenueDraw, ResultsWritten)
{
    Venue v;
    v.resize(1010, 370);
    feedSection(v);
    v.setProperty("Lenght1", 30.0f);
    v.setProperty("Lenght2", 0.0f);
    v.setProperty("Dist2", 0.0f);
    v.setProperty("HCs", 10.0);
    v.setProperty("HCe", 8.0);
    v.Draw();
    EXPECT_DOUBLE_EQ(v.property("Xorigine").toDouble(), 126.25);
    EXPECT_DOUBLE_EQ(v.property("Xfine").toDouble(), 35 * 25.25);
    EXPECT_DOUBLE_EQ(v.property("Xstep").toDouble(), 25.25);
    EXPECT_EQ(v.deltaScala, 3);
    EXPECT_DOUBLE_EQ(v.Delta, 0.291); // the cabinet height of model 1, whatever the host wrote
    EXPECT_EQ(gFattFTm(), 1.0);
    EXPECT_NE(v.extHwnd, 0.0f);
    EXPECT_EQ(widgetForHandle(v.extHwnd), v.scoreboard());
    EXPECT_EQ(v.property("Idx").toInt(), 7);

    struct Len { float length; int step; };
    for (const Len &c : {Len{9, 0}, Len{47, 4}, Len{150, 15}}) {
        v.setProperty("Lenght1", c.length);
        v.Draw();
        EXPECT_EQ(v.deltaScala, c.step) << c.length;
    }

    v.setProperty("ArrModel", 4);
    v.setProperty("HCs", 12.0);
    v.setProperty("HCe", 8.0);
    v.setProperty("NCluster", 10);
    v.Draw();
    EXPECT_NEAR(v.Delta, 0.4, 1e-12);
}

TEST(VenueDraw, CabinetHeightInDelta)
{
    // Flown subwoofers share the span of a suspended array; a stacked array's
    // span holds its cabinets only, whatever nSub held before the drawing.
    struct Row { int model; bool suspended; float nSub; double expected; };
    const Row rows[] = {
        {4, true, 0, 0.4},
        {4, true, 1, (4 - 0.411) / 10},
        {4, false, 2, 0.4},
        {0, false, 0, 0.4},
        {1, true, 1, 0.291},
        {2, false, 2, 0.291},
        {3, false, 0, 0.3463},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << "model " << r.model << " suspended " << r.suspended << " nSub " << r.nSub);
        Venue v;
        v.resize(800, 400);
        feedSection(v);
        v.setProperty("ArrModel", r.model);
        v.setProperty("ArrSusp", r.suspended);
        v.setProperty("ClusterType", r.suspended ? QStringLiteral("Flown") : QStringLiteral("Stacked"));
        v.setProperty("HCs", 12.0);
        v.setProperty("HCe", 8.0);
        v.setProperty("NCluster", 10);
        v.setProperty("nSub", r.nSub);
        v.Delta = 3e-6;
        v.Draw();
        EXPECT_NEAR(v.Delta, r.expected, 1e-9);
    }
}

TEST(VenueDraw, NothingWithoutAFloor)
{
    Venue v;
    v.resize(800, 400);
    feedSection(v);
    v.setProperty("Lenght1", 0.0f);
    v.extHwnd = 0;
    v.Draw();
    EXPECT_EQ(v.extHwnd, 0.0f);
    EXPECT_EQ(countColour(v.scoreboard()->image(), 0), 0);
}

TEST(VenueDraw, PlotStripAndLayout)
{
    Venue v;
    v.resize(900, 600);
    feedSection(v);
    v.setProperty("SPLdrawOFF", false);
    v.Draw();
    EXPECT_FALSE(v.scoreboard2()->isHidden());
    EXPECT_EQ(v.scoreboard()->geometry(), QRect(0, 0, 900, 400));
    EXPECT_EQ(v.scoreboard2()->geometry(), QRect(0, 400, 900, 200));
    v.setProperty("SPLdrawOFF", true);
    v.Draw();
    EXPECT_TRUE(v.scoreboard2()->isHidden());
    EXPECT_EQ(v.scoreboard()->geometry(), QRect(0, 0, 900, 600));
}

TEST(VenueDraw, ColoursWrittenAfterDrawShowAtTheNextDraw)
{
    Venue v;
    v.resize(900, 450);
    feedSection(v, /*spl=*/true);
    v.setProperty("BackColor", 0xFFFFFF);
    v.Draw();
    const QImage first = v.scoreboard()->image().copy();
    EXPECT_GT(countColour(first, rampColor(19).rgb()) + countColour(first, rampColor(18).rgb()), 0);

    v.setProperty("MaxdB", 100);
    v.setProperty("c2", -20.0f);
    EXPECT_EQ(v.scoreboard()->image(), first);
    EXPECT_EQ(v.grab().toImage().convertToFormat(QImage::Format_RGB32),
              v.grab().toImage().convertToFormat(QImage::Format_RGB32));

    v.setProperty("BackColor", 0xFFFFFF);
    v.Draw();
    EXPECT_NE(v.scoreboard()->image(), first);
}

TEST(VenueDraw, BackColorWriteErases)
{
    Venue v;
    v.resize(800, 400);
    feedSection(v);
    v.Draw();
    EXPECT_GT(countColour(v.scoreboard()->image(), 0), 100);
    v.setProperty("BackColor", 0xC0C0C0);
    EXPECT_EQ(countColour(v.scoreboard()->image(), 0), 0);
    EXPECT_EQ(countColour(v.scoreboard()->image(), qRgb(0xC0, 0xC0, 0xC0)), 800 * 400);
}

TEST(VenueDraw, GrabShowsFloorArrayAndRays)
{
    Venue v;
    v.resize(1000, 500);
    feedSection(v);
    const int blue = 0xFF0000; // Windows RGB: blue
    v.setProperty("ScaleColor", blue);
    v.Draw();
    const QImage img = v.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const SectionFrame f = sectionFrame(inputOf(v), 1000, 500);
    ASSERT_TRUE(f.valid);
    const QRgb black = qRgb(0, 0, 0), rayColour = qRgb(0, 0, 255);
    // The floor's lower edge at 20 m and 50 m.
    for (double d : {20.0, 50.0}) {
        const double h = 0.1 + 2.0 * d / 60;
        EXPECT_TRUE(anyPixel(img, QPoint(int(f.x(d)), int(f.y(h))), 2, black)) << d;
    }
    // The cabinets hang below the array top, just behind distance 0.
    EXPECT_GT(countColour(img, black, QRect(int(f.x(0)) - 25, int(f.y(10.5)), 30, int(2.4 * f.sy))), 20);
    // Upper ray: half way from the array top to its end point.
    const QPointF a(f.x(0), f.y(10.5)), b(f.x(50), f.y(8) - 10);
    EXPECT_TRUE(anyPixel(img, ((a + b) / 2).toPoint(), 1, rayColour));
    // Lower ray: half way between the array's bottom and its end point on the floor.
    const QPointF lowEnd(f.x(5), f.y(0.2) - 10);
    const QPointF arrayBottom(f.x(0), f.y(10.5 - 8 * 0.291));
    EXPECT_TRUE(anyPixel(img, ((lowEnd + arrayBottom) / 2).toPoint(), 6, rayColour));
}

TEST(VenueDraw, GuardedInputs)
{
    // Each of these used to end the drawing with a run-time error or NaN.
    struct Case { const char *name; std::function<void(Venue &)> set; QSize size; };
    const Case cases[] = {
        {"no cabinets", [](Venue &v) { v.setProperty("NCluster", 0); v.setProperty("ArrModel", 0); }, {800, 400}},
        {"far field 0", [](Venue &v) { v.setProperty("LongField", 0.0f); }, {800, 400}},
        {"legend of no height", [](Venue &v) { Q_UNUSED(v); }, {800, 100}},
        {"legend upside down", [](Venue &v) { Q_UNUSED(v); }, {800, 60}},
        {"more slots than the table", [](Venue &v) { v.setProperty("NCluster", 30); v.setProperty("nSub", 6.0f); }, {800, 400}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Venue v;
        v.resize(c.size);
        feedSection(v, /*spl=*/true);
        c.set(v);
        v.Draw();
        EXPECT_TRUE(std::isfinite(v.livelloMinScala()));
        EXPECT_TRUE(std::isfinite(v.Delta));
        EXPECT_GT(countColour(v.scoreboard()->image(), 0), 0); // the floor is still drawn
    }
    Venue v;
    v.resize(800, 400);
    feedSection(v);
    v.setProperty("NCluster", 0);
    v.setProperty("ArrModel", 0);
    v.Draw();
    EXPECT_EQ(v.Delta, 0);
}

TEST(VenueDraw, HeaderCaptionsAndMarkers)
{
    Venue v;
    v.resize(900, 450);
    feedSection(v);
    v.setProperty("ArrSusp", false);
    v.setProperty("ClusterType", QStringLiteral("Stacked"));
    v.setProperty("SubStkN", 2);
    v.setProperty("SubStkTYP", 1);
    v.setProperty("S10freeN", 2);
    v.setProperty("SUBfreeType", QStringLiteral("KAB409-A"));
    v.setProperty("inclinazione", -3);
    v.setProperty("ArrModel", 2);
    v.Draw();
    auto label = [&](const char *n) { return v.findChild<QLabel *>(QString::fromLatin1(n)); };
    EXPECT_FLOAT_EQ(v.property("nSub").toFloat(), 2.0f);
    EXPECT_EQ(label("SUBClustered")->text(), QStringLiteral("KAB406-A clusterd"));
    EXPECT_FALSE(label("LabelPiu")->isHidden());
    EXPECT_EQ(label("LabelAngle")->text(), QStringLiteral("Stage/floor angle:-3\u00B0"));
    EXPECT_FALSE(v.findChild<QWidget *>(QStringLiteral("KAR701Pic"))->isHidden());
    EXPECT_TRUE(v.findChild<QWidget *>(QStringLiteral("KAR703Pic"))->isHidden());
    EXPECT_EQ(label("WarningSub")->text(), QStringLiteral("Free/Floor - Stack SUB only reference drawing"));
    EXPECT_FALSE(label("LabelFreeSUB")->isHidden());
    EXPECT_EQ(label("LabelS10N")->text(), QStringLiteral("2"));
    EXPECT_EQ(label("LabelS10N2")->text(), QStringLiteral("2"));
    EXPECT_EQ(label("LabelS10")->text(), QStringLiteral("Free/floor KAB409-A:"));
    const double x0 = v.property("Xorigine").toDouble();
    const QRect icona = v.findChild<QWidget *>(QStringLiteral("ShapeS10"))->geometry();
    EXPECT_EQ(icona.x(), int(roundEven(x0 - 45)));
    // The caption clears the floor, which lies 5 px under the icon.
    EXPECT_LT(label("LabelFreeSUB")->geometry().bottom(), icona.bottom() + 5);

    v.setProperty("S10freeN", 0);
    v.setProperty("inclinazione", 0);
    v.setProperty("ArrSusp", true);
    v.setProperty("ClusterType", QStringLiteral("Flown"));
    v.setProperty("nSub", 1.0f);
    v.Draw();
    EXPECT_EQ(label("LabelS10N")->text(), QStringLiteral("--"));
    EXPECT_TRUE(v.findChild<QWidget *>(QStringLiteral("ShapeS10"))->isHidden());
    EXPECT_TRUE(v.findChild<QWidget *>(QStringLiteral("StageAngle"))->isHidden());
    EXPECT_EQ(label("SUBClustered")->text(), QStringLiteral("KAR709-AS clustered"));
}

TEST(VenueDraw, StageAngleBadgeOnlyForAnAngle)
{
    // A new control's angle is 0: no badge, also before the first drawing
    // and when a drawing stops for want of a floor.
    Venue v;
    v.resize(900, 450);
    auto *badge = v.findChild<QWidget *>(QStringLiteral("StageAngle"));
    auto *caption = v.findChild<QLabel *>(QStringLiteral("LabelAngle"));
    ASSERT_TRUE(badge && caption);
    EXPECT_TRUE(badge->isHidden());
    feedSection(v);
    v.setProperty("Lenght1", 0.0f);
    v.Draw();
    EXPECT_TRUE(badge->isHidden());

    const auto draw = [&](int angle) {
        v.setProperty("Lenght1", 60.0f);
        v.setProperty("inclinazione", angle);
        v.Draw();
    };
    // A tilted stage shows its angle; a level one hides the badge, and it
    // comes back with the next tilt.
    draw(5);
    EXPECT_FALSE(badge->isHidden());
    EXPECT_EQ(caption->text(), QString::fromUtf8("Stage/floor angle:5\u00B0"));
    draw(0);
    EXPECT_TRUE(badge->isHidden());
    draw(-3);
    EXPECT_FALSE(badge->isHidden());
    EXPECT_EQ(caption->text(), QString::fromUtf8("Stage/floor angle:-3\u00B0"));
    // The badge leaves the top of a flown array in view.
    const SectionFrame f = sectionFrame(inputOf(v), v.scoreboard()->width(), v.scoreboard()->height());
    const QRect arrayTop(QPoint(int(f.x(0)) - 40, int(f.y(v.HCs())) - 2), QSize(44, 40));
    EXPECT_FALSE(badge->geometry().intersects(arrayTop)) << badge->geometry().x() << "," << badge->geometry().y();
}

TEST(VenueDraw, ResizeRedrawsOnlyWithASize)
{
    Venue v;
    v.resize(800, 400);
    feedSection(v);
    v.Draw();
    const QImage drawn = v.scoreboard()->image().copy();
    v.Refresh();
    EXPECT_EQ(v.scoreboard()->image(), drawn);
    v.resize(0, 400);
    QCoreApplication::sendPostedEvents();
    v.grab(); // delivers the pending resize
    EXPECT_EQ(v.scoreboard()->image(), drawn);
    // A real size change clears and draws again at the new size.
    v.resize(900, 450);
    v.grab();
    EXPECT_EQ(v.scoreboard()->width(), 900);
    EXPECT_GT(countColour(v.scoreboard()->image(), 0), 100);
}

// A section or an array the drawing cannot bound is refused with its reason,
// draws nothing and leaves the control usable for the next valid section.
TEST(VenueDraw, UnboundedSectionsAndArraysAreRefused)
{
    const float inf = std::numeric_limits<float>::infinity();
    struct Row { const char *name; QVariant value; const char *reason; };
    const Row rows[] = {
        {"Lenght1", 1e9f, "Lenght1"},
        {"Lenght1", 1001.0f, "Lenght1"},
        {"Lenght1", std::numeric_limits<float>::quiet_NaN(), "Lenght1"},
        {"Height1", -inf, "Height1"},
        {"Dist2", 999.0f, "beyond the drawable section"},
        {"HCs", 1e300, "HCs"},
        {"nSub", 1e30f, "subwoofers"},
        {"nSub", std::numeric_limits<float>::quiet_NaN(), "subwoofers"},
        {"NCluster", 33, "cabinets"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        Venue v;
        v.resize(800, 400);
        feedSection(v);
        v.setProperty("Lenght2", 30.0f);
        v.extHwnd = 0;
        ASSERT_TRUE(v.setProperty(r.name, r.value));
        v.clearError();
        v.Draw();
        EXPECT_TRUE(v.lastError().contains(QLatin1String(r.reason))) << v.lastError().toStdString();
        EXPECT_EQ(v.extHwnd, 0.0f);

        feedSection(v);
        v.setProperty("nSub", 0.0f);
        v.setProperty("NCluster", 8);
        v.clearError();
        v.Draw();
        EXPECT_TRUE(v.lastError().isEmpty()) << v.lastError().toStdString();
        EXPECT_NE(v.extHwnd, 0.0f);
    }
}

namespace {
// The box around every pixel of one colour; null when there is none.
QRect inkBox(const QImage &img, QRgb c)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == (c & 0xFFFFFF))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

// Groups of inked columns of a strip that blank runs of at least `gap`
// columns keep apart: one per label printed there, when labels stay apart.
int inkGroups(const QImage &img, QRect strip, QRgb background, int gap)
{
    int groups = 0, blank = gap;
    for (int x = strip.left(); x <= strip.right(); ++x) {
        bool ink = false;
        for (int y = strip.top(); y <= strip.bottom() && !ink; ++y)
            ink = (img.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF);
        if (ink && blank >= gap)
            ++groups;
        blank = ink ? 0 : blank + 1;
    }
    return groups;
}
} // namespace

// Every model, flown and stacked, at the extremes of its count and of its
// tilts, on a short and a long floor and on pictures as wide as the three
// pages give it: the array stands whole inside the picture.
TEST(VenueDraw, TheWholeArrayStandsInsideThePicture)
{
    struct Case {
        const char *name;
        int model;
        bool flown;
        int count;
        float top, splay; // tilt of the top cabinet, then each splay, degrees
        float floor;
        QSize size;
        int subs = 0, subType = 0;
    };
    const Case cases[] = {
        {"12 KAR705-A at -6.33 on the start-up venue", 4, true, 12, -6.33f, 3, 60, {830, 870}},
        {"20 KAR705-A aiming steeply down, long floor", 4, true, 20, -32.3f, 3, 150, {830, 870}},
        {"4 KAR705-A, long floor, print preview", 4, true, 4, -20, 5, 150, {740, 260}},
        {"16 KAR703-A, long floor", 1, true, 16, -10, 5, 150, {830, 870}},
        {"1 KAR703-A, short floor", 1, true, 1, 0, 0, 10, {830, 870}},
        {"6 KAR701-A under 3 flown subwoofers", 2, true, 6, -15, 8, 150, {830, 870}, 3, 0},
        {"8 MZR502-A spiral, long floor, SPL page", 3, true, 8, -25, 12, 150, {1590, 880}},
        {"8 KAR703-A stacked on 3 KAB408-A, aiming up", 1, false, 8, 12, -3, 150, {830, 870}, 3, 2},
        {"8 MZR502-A stacked on 2 MZB607-A", 3, false, 8, 10, -10, 150, {740, 260}, 2, 5},
        {"8 KAR701-A stacked on 4 KAR709-AS", 2, false, 8, 0, 0, 150, {830, 870}, 4, 3},
    };
    const QRgb black = qRgb(0, 0, 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Venue v;
        v.resize(c.size);
        feedSection(v);
        // Only the cabinets draw in black.
        v.setProperty("ScaleColor", 0xFF0000);
        v.setProperty("OutLineColor", 0x808080);
        v.setProperty("ArrModel", c.model);
        v.setProperty("Lenght1", c.floor);
        v.setProperty("Lenght2", 0.0f);
        v.setProperty("Dist2", 0.0f);
        v.setProperty("NCluster", c.count);
        v.setProperty("ArrSusp", c.flown);
        v.setProperty("ClusterType", QLatin1String(c.flown ? "Flown" : "Stacked"));
        v.setProperty("nSub", float(c.flown ? c.subs : 0));
        v.setProperty("SubStkN", c.flown ? 0 : c.subs);
        v.setProperty("SubStkTYP", c.subType);
        const double cabinet = c.model == 4 ? 0.37 : c.model == 3 ? 0.3463 : 0.291;
        const double column = c.count * cabinet + (c.flown ? 0.411 * c.subs : 0.7 * c.subs);
        v.setProperty("HCs", c.flown ? 10.0 : column + 1);
        v.setProperty("HCe", c.flown ? 10.0 - column : 1.0);
        for (int k = 0; k < c.subs + c.count; ++k) {
            v.setProperty("Idx", k);
            v.setProperty("Angle", c.top + c.splay * std::max(0, k - (c.flown ? c.subs : 0)));
        }
        v.Draw();
        ASSERT_TRUE(v.lastError().isEmpty()) << v.lastError().toStdString();
        const QImage img = v.scoreboard()->image();
        const QRect array = inkBox(img, black);
        ASSERT_FALSE(array.isNull());
        EXPECT_GE(array.left(), 1) << "cut at the left edge";
        EXPECT_GE(array.top(), 1);
        EXPECT_LE(array.bottom(), img.height() - 2);
        // Distance 0 still lies at the array's front, and the axis fits.
        EXPECT_NEAR(v.property("Xfine").toDouble() - v.property("Xorigine").toDouble(), c.floor * v.Xstep, 1e-6);
        EXPECT_LE(v.property("Xfine").toDouble(), img.width());
    }
}

// The marker beside a stack and its caption stay whole however long the
// floor, and a section whose array fits keeps its margin.
TEST(VenueDraw, FreeSubwooferCaptionStaysWhole)
{
    Venue v;
    v.resize(830, 870);
    feedSection(v);
    v.setProperty("ArrSusp", false);
    v.setProperty("ClusterType", QStringLiteral("Stacked"));
    v.setProperty("HCs", 3.5);
    v.setProperty("HCe", 1.0);
    v.setProperty("S10freeN", 2);
    v.setProperty("SUBfreeType", QStringLiteral("KAB406-A"));
    for (const float floor : {60.0f, 150.0f}) {
        SCOPED_TRACE(floor);
        v.setProperty("Lenght1", floor);
        v.Draw();
        auto *caption = v.findChild<QLabel *>(QStringLiteral("LabelFreeSUB"));
        auto *marker = v.findChild<QWidget *>(QStringLiteral("ShapeS10"));
        ASSERT_FALSE(caption->isHidden());
        const QRect inside = v.scoreboard()->rect();
        EXPECT_TRUE(inside.contains(caption->geometry())) << caption->x() << " " << caption->width();
        EXPECT_GE(caption->width(), caption->fontMetrics().horizontalAdvance(caption->text()));
        EXPECT_TRUE(inside.contains(marker->geometry())) << marker->x();
    }
    // 60 m: the stack and the marker fit the usual 5 m margin.
    v.setProperty("Lenght1", 60.0f);
    v.Draw();
    EXPECT_DOUBLE_EQ(v.property("Xorigine").toDouble(), 5 * 830.0 / 70);
}

TEST(SectionLayout, RowsOfLabelsSpreadApart)
{
    struct Case {
        const char *name;
        std::vector<double> at, width;
        double right;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {"apart: unmoved", {10, 40, 80}, {14, 14, 21}, 200, {10, 40, 80}},
        {"close: pushed right", {100, 108, 116}, {14, 14, 14}, 400, {100, 118, 136}},
        {"at the edge: pulled left in turn", {170, 178, 186}, {21, 21, 21}, 200, {129, 154, 179}},
        {"unit after the last mark", {100, 110}, {21, 21}, 200, {100, 125}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<RowLabel> row;
        for (size_t i = 0; i < c.at.size(); ++i)
            row.push_back({QString(), c.at[i], c.width[i]});
        spreadRow(row, 4, c.right);
        for (size_t i = 0; i < row.size(); ++i)
            EXPECT_DOUBLE_EQ(row[i].x, c.expected[i]) << i;
    }
}

// Plane marks a metre or two apart on a narrow picture, and the floor's end
// under the unit: every number stays apart from its neighbours and whole.
TEST(VenueDraw, MarkerLabelsUnderTheAxisStayApart)
{
    struct Case {
        const char *name;
        float floor, dist2, len2, dist3, len3;
        double from, to; // metres: the stretch of the marker row looked at
        int labels;
    };
    const Case cases[] = {
        {"52, 54 and 56", 90, 30, 22, 54, 2, 51, 62, 3},
        {"50, 51 and 52", 90, 30, 20, 51, 1, 49, 62, 3},
        {"the floor's end beside the unit", 150, 0, 0, 0, 0, 148, 160, 2},
        {"a plane ending where the next begins: one label", 90, 30, 24, 54, 6, 52, 58, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Venue v;
        v.resize(740, 260);
        feedSection(v);
        feedPlanes(v, {c.floor, c.dist2, c.len2, 1, 1, c.dist3, c.len3, 2, 1});
        v.Draw();
        const QImage img = v.scoreboard()->image();
        const double x0 = v.property("Xorigine").toDouble(), sx = v.Xstep;
        const int left = int(x0 + c.from * sx), right = std::min(img.width() - 1, int(x0 + c.to * sx));
        const QRect row(QPoint(left, img.height() - 16), QPoint(right, img.height() - 6));
        EXPECT_EQ(inkGroups(img, row, qRgb(255, 255, 255), 3), c.labels);
    }
}

// The distance axis names the floor's end once, by its end mark: no tick
// label repeats that figure or stands close enough beside it to be read
// with it ("59" by "60" on a 60 ft floor, "197" over "197 [ft]"), in feet
// and in metres; the other ticks stay.
TEST(VenueDraw, FloorEndIsLabelledOnce)
{
    struct Case {
        double factor, floor, length; // display units a metre; floor and section, metres
        int step;
    };
    const Case cases[] = {
        {3.28083, 60 / 3.28083, 19, 1}, {3.28083, 197 / 3.28083, 62, 6}, {3.28083, 60, 62, 6},
        {1, 60, 62, 6},                 {1, 18.3, 19, 1},               {1, 30, 30, 3},
    };
    const double before = gFattFTm();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.factor) + " floor " + std::to_string(c.floor));
        setGFattFTm(c.factor);
        const auto x = [](double d) { return 20 + 10 * d; };
        const QString fine = *etichettaText(lengthLabel(c.floor));
        const double wFine = PictureBox::textWidth(fine, 12);
        const std::vector<RowLabel> ticks = tickLabels(c.length, c.step, c.floor, x, 12);
        ASSERT_GE(ticks.size(), 5u);
        EXPECT_EQ(ticks.front().text, QStringLiteral("0"));
        for (const RowLabel &t : ticks) {
            EXPECT_NE(t.text, fine);
            EXPECT_GE(std::abs(t.x - x(c.floor)), std::max(t.width, wFine)) << t.text.toStdString();
        }
    }
    setGFattFTm(before);
}

// Plane marks, the floor's end, the unit, the scales and the free-standing
// subwoofers' captions: wherever the planes start and end, close together
// or on the same metre, on short and long floors, in metres and in feet, on
// the page's picture and smaller or wider ones, no text of the section is
// printed over another and no tick (the axis's, the marks', the scales')
// runs into a text. Beside stacked arrays of every model, tilted back and on
// stacked subwoofers, every caption stays whole inside the picture and no
// stroke of the array runs through a text or the free-standing marker.
TEST(VenueDraw, NoTextOfTheSectionOverprintsAnother)
{
    struct Case {
        const char *name;
        double factor;
        float floor, dist2, len2, dist3, len3;
        int W, H;
        bool stacked;
        // A stacked array of this model on 0.5 m, its cabinets' tilts from
        // the top down, on stacked subwoofers; then the free-standing ones.
        int model = 1;
        std::vector<float> tilts = {};
        int subs = 0, subType = 0, freeN = 4;
        const char *freeType = "KAB408-A";
        float flownSubs = 0; // subwoofers flown above a flown array
    };
    const Case cases[] = {
        {"planes at 14 and 16 m", 1, 60, 14, 10, 16, 15, 624, 850, false},
        {"planes at 14 and 16 m, stacked", 1, 60, 14, 10, 16, 15, 624, 850, true},
        {"planes at 14 and 16 m in feet", 3.28083, 60, 14, 10, 16, 15, 624, 850, false},
        {"planes a few centimetres apart", 1, 60, 14, 10, 14.3f, 15, 624, 850, false},
        {"planes on the same metre, small picture", 3.28083, 40, 9, 3, 9.4f, 2, 420, 480, false},
        {"planes by the array", 1, 30, 1, 2, 2, 3, 520, 600, false},
        {"a plane ending where the floor ends", 1, 45, 35, 10, 44, 1, 624, 850, true},
        {"long venue in feet", 3.28083, 150, 20, 30, 22, 60, 624, 850, false},
        {"a plane past the floor's end", 1, 100, 20, 30, 120, 30, 624, 850, false},
        {"a plane past the floor's end in feet", 3.28083, 100, 20, 30, 120, 30, 624, 850, false},
        // A long floor leaves little room right of its end: the end's number
        // and the unit are pushed back under the end's tick.
        {"the start-up floor in feet", 3.28083, 60, 35, 20, 0, 0, 624, 850, false},
        {"a 99 m floor in feet", 3.28083, 99, 20, 30, 40, 10, 624, 850, false},
        {"a 120 m floor", 1, 120, 20, 30, 40, 10, 624, 850, false},
        {"a 160 m floor on a wide picture, in feet", 3.28083, 160, 20, 30, 40, 10, 900, 700, false},
        {"a 75 m floor, narrow picture", 1, 75, 20, 30, 40, 10, 330, 600, false},
        {"a 60 m floor, narrow picture, in feet", 3.28083, 60, 20, 30, 40, 10, 330, 600, false},
        {"a 99 m floor, small picture", 1, 99, 20, 30, 40, 10, 420, 480, false},
        {"a 160 m floor, low picture, stacked", 1, 160, 20, 30, 40, 10, 732, 540, true},
        // Stacked arrays of every model beside free-standing subwoofers, on
        // the pictures the venue page gives the drawing in windows from
        // 800 x 600 (the control's smallest width, 0 here) to 1600 x 1000.
        {"a J-line stack of 5 KAR703-A beside 8 KAB406-A", 1, 67, 37.2f, 15.9f, 0, 0, 827, 868, true, 1,
         {-12, -12, -10, -6, 0}, 0, 0, 8, "KAB406-A"},
        {"the J-line stack in feet, 1045 x 800 window", 3.28083, 67, 37.2f, 15.9f, 0, 0, 272, 668, true, 1,
         {-12, -12, -10, -6, 0}, 0, 0, 8, "KAB406-A"},
        {"the J-line stack, 800 x 600 window", 1, 67, 37.2f, 15.9f, 0, 0, 0, 554, true, 1,
         {-12, -12, -10, -6, 0}, 0, 0, 8, "KAB406-A"},
        {"8 KAR701-A on 2 KAB408-A in feet", 3.28083, 60, 35, 20, 0, 0, 827, 868, true, 2,
         {-8, -6, -4, -2, 0, 2, 4, 6}, 2, 2, 4, "KAB408-A"},
        {"8 KAR701-A on 2 KAB408-A, narrow window", 1, 60, 35, 20, 0, 0, 272, 668, true, 2,
         {-8, -6, -4, -2, 0, 2, 4, 6}, 2, 2, 4, "KAB408-A"},
        {"6 MZR502-A on 2 MZB607-A", 1, 40, 20, 10, 30, 8, 520, 700, true, 3, {-15, -10, -6, -3, 0, 0}, 2, 5, 2,
         "MZB604-A"},
        {"4 KAR705-A aiming up on 3 KAR709-AS", 1, 45, 35, 10, 44, 1, 827, 868, true, 4, {-20, -15, -10, -5}, 3, 3,
         6, "KAR709-AS"},
        {"4 KAR705-A on 1 MZB604-A in feet, narrow window", 3.28083, 30, 10, 8, 0, 0, 272, 668, true, 4,
         {-6, -3, 0, 3}, 1, 4, 2, "KAB406-A"},
        {"8 KAR703-A under 2 flown subwoofers, narrow window", 1, 60, 35, 20, 0, 0, 272, 668, false, 1, {}, 0, 0, 4,
         "KAB408-A", 2},
    };
    const double before = gFattFTm();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Venue v;
        v.resize(c.W > 0 ? c.W : v.minimumSizeHint().width(), c.H);
        feedSection(v);
        v.setProperty("SPLdrawOFF", false);
        v.setProperty("fattFTm", c.factor);
        v.setProperty("UM", c.factor == 1 ? QStringLiteral("[m]") : QStringLiteral("[ft]"));
        feedPlanes(v, {c.floor, c.dist2, c.len2, 1, 5, c.dist3, c.len3, 6, 10});
        // Only the cabinets and subwoofers draw in black.
        v.setProperty("ScaleColor", 0xFF0000);
        v.setProperty("OutLineColor", 0x808080);
        v.setProperty("S10freeN", c.freeN);
        v.setProperty("SUBfreeType", QLatin1String(c.freeType));
        if (c.stacked) {
            v.setProperty("ArrSusp", false);
            v.setProperty("ClusterType", QStringLiteral("Stacked"));
            v.setProperty("HCs", 3.5);
            v.setProperty("HCe", 1.0);
        }
        v.setProperty("nSub", c.flownSubs);
        if (!c.tilts.empty()) {
            const int count = int(c.tilts.size());
            const double cabinet = c.model == 4 ? 0.37 : c.model == 3 ? 0.3463 : 0.291;
            const double k = c.subType == 1 ? 0.52 : c.subType == 2 ? 0.7 : c.subType == 3 ? 0.4 : 0.75;
            const double base = 0.5 + c.subs * 41.1 * k / 64;
            v.setProperty("ArrModel", c.model);
            v.setProperty("NCluster", count);
            v.setProperty("SubStkN", c.subs);
            v.setProperty("SubStkTYP", c.subs > 0 ? c.subType : 0);
            v.setProperty("HCs", base + count * cabinet);
            v.setProperty("HCe", base);
            for (int i = 0; i < count; ++i) {
                v.setProperty("Idx", i);
                v.setProperty("Angle", c.tilts[size_t(i)]);
            }
        }
        std::vector<QRectF> ticks;
        std::vector<QLineF> array;
        const std::vector<TextBox> texts = drawnTexts(v, &ticks, &array);
        ASSERT_GE(texts.size(), 10u);
        const auto shown = [&](const QString &t) {
            return std::any_of(texts.begin(), texts.end(), [&](const TextBox &b) { return b.text == t; });
        };
        EXPECT_TRUE(shown(c.factor == 1 ? QStringLiteral("[m]") : QStringLiteral("[ft]")));
        EXPECT_TRUE(shown(*etichettaText(lengthLabel(c.floor))));
        EXPECT_TRUE(shown(QStringLiteral("Free/floor %1:").arg(QLatin1String(c.freeType))));
        EXPECT_TRUE(shown(QString::number(c.freeN)));
        EXPECT_TRUE(shown(QStringLiteral("Free/Floor SUB only reference drawing"))
                    || shown(QStringLiteral("Free/Floor - Stack SUB only reference drawing")));
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(texts[i].box.intersects(texts[j].box))
                    << '"' << texts[i].text.toStdString() << "\" at " << texts[i].box.x() << ',' << texts[i].box.y()
                    << " and \"" << texts[j].text.toStdString() << "\" at " << texts[j].box.x() << ','
                    << texts[j].box.y();
        ASSERT_GE(ticks.size(), 10u);
        // A printed text lands on whole pixels: a box starting a fraction of
        // a pixel after a tick's end does not cover it.
        for (const TextBox &t : texts) {
            if (t.label)
                continue;
            const QRectF painted(QPointF(std::round(t.box.x()), std::round(t.box.y())), t.box.size());
            for (const QRectF &k : ticks)
                EXPECT_FALSE(k.intersects(painted))
                    << "tick " << k.x() << ',' << k.y() << ' ' << k.width() << 'x' << k.height() << " through \""
                    << t.text.toStdString() << "\" at " << t.box.x() << ',' << t.box.y();
        }
        // Every caption stands whole inside the picture (those in the band
        // below the marks, the marker's beside a stack, the header's), and
        // no stroke of the array or its subwoofers runs through a text or
        // the free-standing marker.
        const QRectF inside(v.scoreboard()->rect());
        ASSERT_FALSE(array.empty());
        std::vector<TextBox> clear = texts;
        if (const QWidget *marker = v.findChild<QWidget *>(QStringLiteral("ShapeS10")); marker->isVisibleTo(v.scoreboard()))
            clear.push_back({QStringLiteral("the marker"), QRectF(marker->geometry()), true});
        for (const TextBox &t : clear) {
            if (t.label) {
                EXPECT_TRUE(inside.contains(t.box))
                    << '"' << t.text.toStdString() << "\" at " << t.box.x() << ',' << t.box.y() << ' ' << t.box.width()
                    << 'x' << t.box.height() << " in " << inside.width() << 'x' << inside.height();
            }
            for (const QLineF &l : array)
                EXPECT_FALSE(crosses(l, t.box))
                    << "array stroke " << l.x1() << ',' << l.y1() << " to " << l.x2() << ',' << l.y2() << " through \""
                    << t.text.toStdString() << "\" at " << t.box.x() << ',' << t.box.y();
        }
    }
    setGFattFTm(before);
}

namespace {
// The control's size on the venue page in main windows of 800 x 600 (its
// smallest width, 0 here), 1,045 x 800, 1,280 x 800 and 1,600 x 1,000, and
// on the page's print; the section takes its upper two thirds.
const QSize kPagina800(0, 560), kPagina1045(268, 664), kPagina1280(503, 664), kPagina1600(823, 864);
const QSize kStampa = Venue::designSize();

void dimensiona(Venue &v, QSize s)
{
    v.resize(s.width() > 0 ? s.width() : v.minimumSizeHint().width(), s.height());
}

void inPiedi(Venue &v, bool piedi)
{
    v.setProperty("fattFTm", piedi ? 3.28083 : 1.0);
    v.setProperty("UM", piedi ? QStringLiteral("[ft]") : QStringLiteral("[m]"));
}
} // namespace

// Long and high floors, and a short one, in metres and in feet, at every
// width the venue page gives the drawing and on its print, with the height
// scale or the SPL page's level legend at the right: every number the
// section prints (the scales', the distances', the marks') stands whole
// inside the picture, and the scale names the highest height.
TEST(VenueDraw, EveryNumberOfTheSectionStandsWholeInThePicture)
{
    struct Case {
        const char *name;
        bool piedi, legenda;
        float floor, rise; // metres
        QSize size;
        const char *top; // the scale's highest number ("" for the legend)
    };
    const Case cases[] = {
        {"150 m rising 20 m, 1,280 px", false, false, 150, 20, kPagina1280, "20"},
        {"150 m rising 20 m, 1,045 px", false, false, 150, 20, kPagina1045, "20"},
        {"150 m rising 20 m, smallest width", false, false, 150, 20, kPagina800, "20"},
        {"150 m rising 20 m, 1,600 px", false, false, 150, 20, kPagina1600, "20"},
        {"150 m rising 20 m, on paper", false, false, 150, 20, kStampa, "20"},
        {"490 ft rising 120 ft, 1,600 px", true, false, 490 / 3.28083f, 120 / 3.28083f, kPagina1600, "118"},
        {"490 ft rising 120 ft, 1,280 px", true, false, 490 / 3.28083f, 120 / 3.28083f, kPagina1280, "118"},
        {"490 ft rising 120 ft, smallest width", true, false, 490 / 3.28083f, 120 / 3.28083f, kPagina800, "118"},
        {"490 ft rising 120 ft, on paper", true, false, 490 / 3.28083f, 120 / 3.28083f, kStampa, "118"},
        {"a short floor in feet, smallest width", true, false, 19, 3, kPagina800, "33"},
        {"a short floor, 1,045 px", false, false, 19, 15, kPagina1045, "14"},
        {"the level legend, 150 m rising 20 m, smallest width", false, true, 150, 20, kPagina800, ""},
        {"the level legend, 150 m rising 20 m, the SPL page at 1,280 px", false, true, 150, 20, {1250, 700}, ""},
        {"the level legend in feet, 1,045 px", true, true, 490 / 3.28083f, 120 / 3.28083f, kPagina1045, ""},
    };
    const double before = gFattFTm();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Venue v;
        feedSection(v, c.legenda);
        v.setProperty("SPLdrawOFF", false);
        dimensiona(v, c.size);
        inPiedi(v, c.piedi);
        v.setProperty("Lenght1", c.floor);
        v.setProperty("Height1", c.rise);
        v.setProperty("Lenght2", 0.0f);
        v.setProperty("Dist2", 0.0f);
        const std::vector<TextBox> texts = drawnTexts(v);
        ASSERT_TRUE(v.lastError().isEmpty()) << v.lastError().toStdString();
        ASSERT_GE(texts.size(), 10u);
        const QRectF inside(v.scoreboard()->rect());
        for (const TextBox &t : texts) {
            // The blank a legend's number ends with has no ink.
            const QRectF box = t.label ? t.box
                                       : QRectF(t.box.topLeft(), QSizeF(PictureBox::textWidth(t.text.trimmed(),
                                                                                             int(t.box.height())),
                                                                        t.box.height()));
            EXPECT_TRUE(inside.contains(box)) << '"' << t.text.toStdString() << "\" at " << box.x() << ','
                                              << box.y() << ' ' << box.width() << 'x' << box.height() << " in "
                                              << inside.width() << 'x' << inside.height();
        }
        if (*c.top) {
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                    [&](const TextBox &t) { return t.text == QLatin1String(c.top); }));
        }
        // The section still spans the axis from distance 0 to the floor's end.
        EXPECT_NEAR(v.property("Xfine").toDouble() - v.property("Xorigine").toDouble(), c.floor * v.Xstep, 1e-6);
    }
    setGFattFTm(before);
}

// The header's badges (the model, the clustered subwoofers, the stage
// angle) of every installation, at every width the venue page gives the
// drawing: each stands whole inside the picture, left of the height scale
// and clear of the others, and the stage angle's words stand whole in their
// badge.
TEST(VenueDraw, HeaderBadgesStandWholeLeftOfTheHeightScale)
{
    struct Case {
        const char *name;
        int model;
        bool flown;
        int clustered; // stacked subwoofer type (0: none)
        float flownSubs;
        int angle;
        QSize size;
    };
    const Case cases[] = {
        {"MZR502-A stacked at -10, 1,280 px", 3, false, 0, 0, -10, kPagina1280},
        {"MZR502-A stacked at -10, 1,366 x 768", 3, false, 0, 0, -10, {589, 632}},
        {"MZR502-A stacked at -10, 1,045 px", 3, false, 0, 0, -10, kPagina1045},
        {"MZR502-A stacked at -10, smallest width", 3, false, 0, 0, -10, kPagina800},
        {"MZR502-A stacked at -10, 1,600 px", 3, false, 0, 0, -10, kPagina1600},
        {"KAR703-A stacked on KAB408-A at 7, 1,280 px", 1, false, 2, 0, 7, kPagina1280},
        {"KAR701-A flown under KAR709-AS at -12, 1,280 px", 2, true, 0, 2, -12, kPagina1280},
        {"KAR701-A flown at 4, on paper", 2, true, 0, 0, 4, kStampa},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Venue v;
        feedSection(v);
        v.setProperty("SPLdrawOFF", false);
        dimensiona(v, c.size);
        v.setProperty("ArrModel", c.model);
        v.setProperty("ArrSusp", c.flown);
        v.setProperty("ClusterType", QLatin1String(c.flown ? "Flown" : "Stacked"));
        if (!c.flown) {
            v.setProperty("HCs", 3.5);
            v.setProperty("HCe", 1.0);
            v.setProperty("NCluster", 4);
        }
        v.setProperty("SubStkN", c.clustered ? 2 : 0);
        v.setProperty("SubStkTYP", c.clustered);
        v.setProperty("nSub", c.flownSubs);
        v.setProperty("inclinazione", c.angle);
        v.Draw();
        ASSERT_TRUE(v.lastError().isEmpty()) << v.lastError().toStdString();
        const QRect inside = v.scoreboard()->rect();
        // The scale's line 5/4 m past the section's end (no plane reaches past the floor here).
        const double scala = v.Xorigine.toDouble() + (roundEven(v.Lenght1()) + 5.0 / 4) * v.Xstep;
        std::vector<const QWidget *> badges;
        for (const char *n : {"KAR703Pic", "KAR701Pic", "MZR502Pic", "KAR705Pic", "LabelPiu", "SUBClustered", "StageAngle"})
            if (const QWidget *w = v.findChild<QWidget *>(QLatin1String(n)); w->isVisibleTo(v.scoreboard()))
                badges.push_back(w);
        ASSERT_GE(badges.size(), c.clustered || c.flownSubs ? 4u : 2u);
        auto *angolo = v.findChild<QWidget *>(QStringLiteral("StageAngle"));
        EXPECT_TRUE(angolo->isVisibleTo(v.scoreboard()));
        for (size_t i = 0; i < badges.size(); ++i) {
            const QRect g = badges[i]->geometry();
            const std::string nome = badges[i]->objectName().toStdString();
            EXPECT_TRUE(inside.contains(g)) << nome << " at " << g.x() << ',' << g.y() << ' ' << g.width() << 'x'
                                            << g.height() << " in " << inside.width();
            EXPECT_LT(g.right(), scala) << nome;
            for (size_t j = i + 1; j < badges.size(); ++j)
                EXPECT_FALSE(g.intersects(badges[j]->geometry())) << nome << " and " << badges[j]->objectName().toStdString();
        }
        const auto *parole = v.findChild<QLabel *>(QStringLiteral("LabelAngle"));
        EXPECT_TRUE(angolo->rect().contains(parole->geometry()));
        EXPECT_GE(parole->width(), parole->fontMetrics().horizontalAdvance(parole->text()));
    }
}

namespace {
// The coverage zone as the venue page hands it over, and the free-standing
// subwoofers beside the array.
void feedZone(Venue &v, float begin, float length, float lowY, float end, float highY)
{
    v.setProperty("CDist", begin);
    v.setProperty("CLenght", length);
    v.setProperty("LRX", begin);
    v.setProperty("LRY", lowY);
    v.setProperty("HRX", end);
    v.setProperty("HRY", highY);
}

void feedFreeSubs(Venue &v, int n, const char *type)
{
    v.setProperty("S10freeN", n);
    v.setProperty("SUBfreeType", QString::fromLatin1(type));
}

// Ten KAR701-A flown low over a long floor under two balconies, aimed down
// at a Begin 20 m out, five free-standing KAB409-A beside them (the array's
// lowest cabinet hangs in the marker's place at distance 0).
void feedLowFlownArray(Venue &v)
{
    feedPlanes(v, {103.8f, 52.3f, 22.4f, 2.6f, 3.4f, 54.8f, 16, 9.7f, 8.1f});
    v.setProperty("Height1", 0.0f);
    v.setProperty("ArrModel", 2);
    v.setProperty("NCluster", 10);
    v.setProperty("HCs", 3.56);
    v.setProperty("HCe", 0.643);
    const float tilts[10] = {-9.37f, -9.37f, -9.37f, -9.37f, -9.37f, -9.37f, -9.37f, -9.37f, -7.37f, -5.37f};
    for (int k = 0; k < 10; ++k) {
        v.setProperty("Idx", k);
        v.setProperty("Angle", tilts[k]);
    }
    feedZone(v, 20.0f, 32.3f, 0.001f, 70.8f, 17.801f);
    feedFreeSubs(v, 5, "KAB409-A");
}

// Three KAR701-A stacked on a floor raked 20 m over 59 m, fifteen
// free-standing KAB409-A beside them: the ray from the stack's top up to the
// coverage end leaves right beside the marker's caption.
void feedStackOnARake(Venue &v)
{
    feedPlanes(v, {58.95f, 0, 0, 0, 0, 0, 0, 0, 0});
    v.setProperty("Height1", 19.9f);
    v.setProperty("ArrModel", 2);
    v.setProperty("ArrSusp", false);
    v.setProperty("ClusterType", QStringLiteral("Stacked"));
    v.setProperty("NCluster", 3);
    v.setProperty("HCs", 1.7895);
    v.setProperty("HCe", 0.9144);
    for (int k = 0; k < 8; ++k) {
        v.setProperty("Idx", k);
        v.setProperty("Angle", k < 3 ? -15.0f : 0.0f);
    }
    feedZone(v, 11.99f, 2.95f, 4.049f, 14.935f, 5.044f);
    feedFreeSubs(v, 15, "KAB409-A");
}

// Six KAR703-A flown over a floor raked 10.7 m over 119.5 m, a balcony, six
// free-standing KAB408-A: on a narrow picture the ray to the Begin, 6 m out,
// ends where the marker stands.
void feedNearBegin(Venue &v)
{
    feedPlanes(v, {119.5f, 0, 0, 0, 0, 27, 13.4f, 8.9f, 3.6f});
    v.setProperty("Height1", 10.7f);
    v.setProperty("ArrModel", 1);
    v.setProperty("NCluster", 6);
    v.setProperty("HCs", 9.25);
    v.setProperty("HCe", 7.4998);
    const float tilts[6] = {-3.56f, 2.44f, 8.44f, 16.44f, 26.44f, 36.44f};
    for (int k = 0; k < 6; ++k) {
        v.setProperty("Idx", k);
        v.setProperty("Angle", tilts[k]);
    }
    feedZone(v, 6.0f, 21.0f, 0.538f, 40.4f, 12.501f);
    feedFreeSubs(v, 6, "KAB408-A");
}
} // namespace

// The free-standing subwoofers' marker, and beside a stack its caption,
// stand clear of the array and of its aiming rays: under a low flown array,
// beside one aimed at a Begin close to it, beside a low stack, in metres and
// in feet, at the widths the venue page gives the drawing. A flown array
// that leaves the marker clear keeps it at distance 0.
TEST(VenueDraw, TheFreeSubwooferMarkerStandsClearOfTheArrayAndItsRays)
{
    struct Case {
        const char *name;
        std::function<void(Venue &)> feed;
        bool piedi;
        QSize size;
        bool staFermo; // the marker keeps its place at distance 0
    };
    const auto alto = [](Venue &v) {
        v.setProperty("S10freeN", 5);
        v.setProperty("SUBfreeType", QStringLiteral("KAB409-A"));
    };
    const Case cases[] = {
        {"a low flown array, 1,600 px", feedLowFlownArray, false, kPagina1600, false},
        {"a low flown array, 1,280 px", feedLowFlownArray, false, kPagina1280, false},
        {"a low flown array in feet, smallest width", feedLowFlownArray, true, kPagina800, false},
        {"a flown array aimed at a near Begin, smallest width", feedNearBegin, false, kPagina800, false},
        {"a flown array aimed at a near Begin, 1,600 px", feedNearBegin, false, kPagina1600, true},
        {"a stack on a raked floor in feet, 1,045 px", feedStackOnARake, true, kPagina1045, false},
        {"a stack on a raked floor, 1,280 px", feedStackOnARake, false, kPagina1280, false},
        {"a flown array high above the marker, 1,600 px", alto, false, kPagina1600, true},
        {"a flown array high above the marker, 1,280 px", alto, false, kPagina1280, true},
    };
    const double before = gFattFTm();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Venue v;
        feedSection(v);
        v.setProperty("SPLdrawOFF", false);
        dimensiona(v, c.size);
        inPiedi(v, c.piedi);
        c.feed(v);
        // Only the cabinets draw in black, only the rays and the scales in blue.
        v.setProperty("ScaleColor", 0xFF0000);
        v.setProperty("OutLineColor", 0x808080);
        PictureBox *sb = v.scoreboard();
        std::vector<QLineF> casse, raggi;
        PictureBox::setLineObserverForTests([&](const PictureBox &p, const QLineF &l, int) {
            if (&p == sb && p.foreColor() == 0)
                casse.push_back(l);
            else if (&p == sb && p.foreColor() == 0xFF0000)
                raggi.push_back(l);
        });
        v.Draw();
        PictureBox::setLineObserverForTests({});
        ASSERT_TRUE(v.lastError().isEmpty()) << v.lastError().toStdString();
        ASSERT_FALSE(casse.empty());
        const QWidget *marker = v.findChild<QWidget *>(QStringLiteral("ShapeS10"));
        const QWidget *caption = v.findChild<QWidget *>(QStringLiteral("LabelFreeSUB"));
        ASSERT_TRUE(marker->isVisibleTo(sb));
        std::vector<const QWidget *> clear{marker};
        if (caption->isVisibleTo(sb))
            clear.push_back(caption);
        for (const QWidget *w : clear) {
            const QRectF box(w->geometry());
            const std::string nome = w->objectName().toStdString();
            EXPECT_TRUE(QRectF(sb->rect()).contains(box)) << nome << " at " << box.x() << ',' << box.y();
            for (const QLineF &l : casse)
                EXPECT_FALSE(crosses(l, box)) << "cabinet stroke " << l.x1() << ',' << l.y1() << " to " << l.x2()
                                              << ',' << l.y2() << " through " << nome << " at " << box.x() << ','
                                              << box.y();
            for (const QLineF &l : raggi)
                EXPECT_FALSE(crosses(l, box)) << "ray " << l.x1() << ',' << l.y1() << " to " << l.x2() << ','
                                              << l.y2() << " through " << nome << " at " << box.x() << ','
                                              << box.y();
        }
        if (c.staFermo) {
            EXPECT_EQ(marker->x(), int(roundEven(v.Xorigine.toDouble())));
        }
    }
    setGFattFTm(before);
}

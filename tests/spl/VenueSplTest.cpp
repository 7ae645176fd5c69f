#include "controls/Venue.h"
#include "controls/VenueSplSupport.h"
#include "controls/ControlsTestUtil.h"

#include "controls/ControlLibrary.h"
#include "controls/Global.h"
#include "platform/Dialogs.h"
#include "support/SegmentClip.h"
#include "support/Shots.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <algorithm>
#include <dlfcn.h>
#include <gtest/gtest.h>

using namespace qlx;

namespace {

const QString kShippedFolder = QStringLiteral(QLX_SOURCE_DATA_DIR);
const QColor kBand1(0, 0, 200);      // first SPL palette colour
const QColor kSources(255, 0, 0);    // first site palette colour
const QColor kCombined(255, 0, 255); // set by the tests for the combined curve

struct SplDataScope {
    explicit SplDataScope(const QString &folder)
    {
        resetSplDataForTests();
        setSplDataFolderForTests(folder);
    }
    ~SplDataScope()
    {
        setSplDataFolderForTests(QString());
        resetSplDataForTests();
    }
};

int countColour(PictureBox *pic, const QColor &c)
{
    const QImage &img = pic->image();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += QColor(img.pixel(x, y)).rgb() == c.rgb();
    return n;
}

// The SPL page's way of feeding a prediction: floor, one balcony, eight
// flown KAR703-A boxes.
void feed(Venue &v, int boxes = 8, bool flown = true)
{
    v.resize(900, 600);
    v.setProperty("P1on", 1.0);
    v.setProperty("P1inx", 5.0);
    v.setProperty("P1inz", 0.0);
    v.setProperty("P1endx", 30.0);
    v.setProperty("P1endz", 1.0);
    v.setProperty("P2on", 1.0);
    v.setProperty("P2inx", 30.0);
    v.setProperty("P2inz", 5.0);
    v.setProperty("P2endx", 50.0);
    v.setProperty("P2endz", 9.0);
    v.setProperty("P3on", 0.0);
    v.setProperty("covAreaEnd", 45.0);
    v.setProperty("Xmax", 60.0);
    v.setProperty("Ymax", 20.0);
    v.setProperty("Flyon", flown ? 1 : 0);
    v.setProperty("Stackedon", flown ? 0 : 1);
    v.setProperty("TopBoxSplayAngle", flown ? -2.0 : 0.0);
    v.setProperty("TopClusterHeight", flown ? 12.0 : 0.0);
    v.setProperty("BottomStakedHeight", flown ? 0.0 : 1.2);
    v.setProperty("Delta", 3e-6);
    v.setProperty("HFlyBar", 0.2);
    v.setProperty("nPointsBox", 15.0);
    v.setProperty("Tc", 20.0);
    v.setProperty("P", 101.33);
    v.setProperty("Hr", 50.0);
    v.setProperty("fattFTm", 1.0);
    v.setProperty("fattLBkg", 1.0);
    v.setProperty("UM", QStringLiteral("[m]"));
    v.valorizzaF({0, 125, 250, 500, 1000, 2000, 4000, 8000});
    QStringList codes{QString()};
    QList<double> incl{0.0};
    for (int i = 1; i <= boxes; ++i) {
        codes << QStringLiteral("703");
        incl << (flown ? (i == 1 ? 0.0 : 1.0 + i / 3) : 1.0);
    }
    v.valorizzaBoxType(codes);
    v.valorizzaRelativeBoxInclination(incl);
    v.settaLayer();
}

} // namespace

TEST(VenueSpl, MissingDataFileIsReportedOnceAndDrawsNoCurve)
{
    QTemporaryDir empty;
    SplDataScope scope(empty.path());
    ScopedMessageRecorder messages;
    Venue v;
    feed(v);
    v.SPLNEW(true);
    v.SPLNEW(true);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().contains(QLatin1String("SPL.ini")));
    EXPECT_EQ(lastSplRun(&v).status, -1);
    EXPECT_EQ(countColour(v.scoreboard2(), kBand1), 0);
    EXPECT_FALSE(v.titoloSPL()->isHidden());

    // Once the file is there the next run predicts.
    QFile::copy(kShippedFolder + QStringLiteral("/SPL.ini"), empty.filePath(QStringLiteral("SPL.ini")));
    v.SPLNEW(true);
    EXPECT_EQ(lastSplRun(&v).status, 0);
    EXPECT_EQ(lastSplRun(&v).sources, 8 * 15);
    EXPECT_GT(countColour(v.scoreboard2(), kBand1), 0);
    EXPECT_EQ(messages.texts().size(), 1);
}

TEST(VenueSpl, DrawingSwitches)
{
    SplDataScope scope(kShippedFolder);
    ScopedMessageRecorder messages;
    Venue v;
    feed(v);
    v.settacolori(QStringLiteral("normale"));
    v.impostadBcolor(7, int(kCombined.red() + 256 * kCombined.green() + 65536 * kCombined.blue()));

    // SPL page: site view with the array, band curves and combined curve.
    v.SPLNEW(false);
    EXPECT_GT(countColour(v.scoreboard(), kSources), 0);
    EXPECT_GT(countColour(v.scoreboard2(), kBand1), 0);
    EXPECT_GT(countColour(v.scoreboard2(), kCombined), 0);
    EXPECT_EQ(v.titoloSPL()->text(), QStringLiteral("- Site Configuration and MaxSPL vs Distance -"));
    EXPECT_GT(lastSplRun(&v).maxCombined, 100);
    EXPECT_LT(lastSplRun(&v).maxCombined, 135);

    // A layer switched off leaves its curve out at the next run.
    v.hideLayer(1);
    v.SPLNEW(false);
    EXPECT_EQ(countColour(v.scoreboard2(), kBand1), 0);
    EXPECT_GT(countColour(v.scoreboard2(), kCombined), 0);
    v.activateLayer(1);

    // No SPL plot: the frame stays empty and the title names the site only.
    v.setProperty("SPLdrawOFF", true);
    v.SPLNEW(false);
    EXPECT_EQ(countColour(v.scoreboard2(), kBand1), 0);
    EXPECT_EQ(countColour(v.scoreboard2(), kCombined), 0);
    EXPECT_EQ(v.titoloSPL()->text(), QStringLiteral("- Site Configuration -"));
    v.setProperty("SPLdrawOFF", false);

    // No site view: the section picture is left as it was.
    v.setProperty("SITEdrawOFF", true);
    v.scoreboard()->setBackColor(0xFFFFFF);
    v.SPLNEW(false);
    EXPECT_EQ(countColour(v.scoreboard(), kSources), 0);
    EXPECT_GT(countColour(v.scoreboard2(), kCombined), 0);

    // Venue page: the section drawing first, then the combined curve only in
    // the strip under it, whatever the layers.
    qlx::test::feedSection(v);
    v.setProperty("SPLdrawOFF", false);
    v.Draw();
    feed(v);
    v.setProperty("venueMode", true);
    v.setProperty("SITEdrawOFF", true);
    v.SPLNEW(false);
    EXPECT_EQ(countColour(v.scoreboard2(), kBand1), 0);
    EXPECT_GT(countColour(v.scoreboard2(), kCombined), 0);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST(VenueSpl, StackedArrayOverFourBoxesShowsOnlyTheWarnings)
{
    SplDataScope scope(kShippedFolder);
    ScopedMessageRecorder messages;
    Venue v;
    feed(v, 4, false);
    v.SPLNEW(true);
    EXPECT_TRUE(v.splStackedWarning()->isHidden());
    EXPECT_EQ(lastSplRun(&v).sources, 4 * 15);
    EXPECT_EQ(v.NType1, 4);

    feed(v, 6, false);
    v.SPLNEW(true);
    EXPECT_FALSE(v.splStackedWarning()->isHidden());
    EXPECT_FALSE(v.venueStackedWarning()->isHidden());
    EXPECT_EQ(v.NType1, 4);
    EXPECT_EQ(lastSplRun(&v).sources, 0);
    EXPECT_EQ(countColour(v.scoreboard2(), kBand1), 0);
    EXPECT_EQ(countColour(v.scoreboard(), kSources), 0);

    v.setProperty("venueMode", true);
    v.SPLNEW(true);
    EXPECT_FALSE(v.splStackedWarning()->isHidden());
    EXPECT_TRUE(v.venueStackedWarning()->isHidden());

    v.setProperty("venueMode", false);
    feed(v, 6, true);
    v.SPLNEW(true);
    EXPECT_TRUE(v.splStackedWarning()->isHidden());
    EXPECT_TRUE(v.venueStackedWarning()->isHidden());
    EXPECT_EQ(lastSplRun(&v).sources, 6 * 15);
    EXPECT_TRUE(messages.texts().isEmpty());
}

// Both pictures' pens are shared with the section drawing, so a run leaves
// them in one known state whether or not a prediction came out.
TEST(VenueSpl, PenStateLeftBehind)
{
    SplDataScope scope(kShippedFolder);
    ScopedMessageRecorder messages;
    struct Case {
        const char *what;
        int boxes;
        bool flown, siteOff, splOff;
        int siteWidth, siteStyle;
        int plotStyle;
        qint64 plotColour;
    };
    const qint64 frame = rgbValue(250, 190, 190);
    const Case cases[] = {
        {"predicted", 8, true, false, false, 1, 2, 2, 0},
        {"nothing predicted (stacked over four)", 6, false, false, false, 1, 2, 2, 0},
        {"no site view", 8, true, true, false, 2, 0, 2, 0}, // the style set before stays
        {"no SPL plot", 8, true, false, true, 1, 2, 0, frame},
    };
    for (const Case &c : cases) {
        Venue v;
        feed(v, c.boxes, c.flown);
        v.setProperty("SITEdrawOFF", c.siteOff);
        v.setProperty("SPLdrawOFF", c.splOff);
        v.scoreboard()->setDrawStyle(0);
        v.SPLNEW(true);
        EXPECT_EQ(v.ScoreBoardActive, 2) << c.what;
        EXPECT_EQ(v.scoreboard()->drawWidth(), c.siteWidth) << c.what;
        EXPECT_EQ(v.scoreboard()->drawStyle(), c.siteStyle) << c.what;
        EXPECT_EQ(v.scoreboard2()->drawWidth(), 1) << c.what;
        EXPECT_EQ(v.scoreboard2()->drawStyle(), c.plotStyle) << c.what;
        EXPECT_EQ(v.scoreboard2()->foreColor(), c.plotColour) << c.what;
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

// A curve segment is drawn when its left point lies at or before the coverage
// end, so the curve stops one listener step (1 m here) past it.
TEST(VenueSpl, CurvesStopOneStepPastTheCoverageEnd)
{
    SplDataScope scope(kShippedFolder);
    ScopedMessageRecorder messages;
    for (double end : {45.0, 27.5, 12.0}) {
        Venue v;
        feed(v); // floor 5..30 m, balcony 30..50 m, points 1 m apart
        v.setProperty("covAreaEnd", end);
        v.settacolori(QStringLiteral("normale"));
        v.impostadBcolor(7, int(kCombined.red() + 256 * kCombined.green() + 65536 * kCombined.blue()));
        v.SPLNEW(false);
        const QImage &img = v.scoreboard2()->image();
        int right = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (QColor(img.pixel(x, y)).rgb() == kCombined.rgb())
                    right = std::max(right, x);
        ASSERT_GE(right, 0) << end;
        const auto &t = v.plotTransform();
        const double lastX = std::floor(end) + 1; // first listener point past the end
        EXPECT_NEAR((right - t.originX) / t.scaleX, lastX, 2.0 / t.scaleX) << end;
    }
}

// On the venue page the strip's title stands right of the strip's level
// axis, also where the section's margin widens to hold a curved array or
// puts the axis just left of the title's usual place.
TEST(VenueSpl, VenueStripTitleStandsRightOfItsAxis)
{
    SplDataScope scope(kShippedFolder);
    ScopedMessageRecorder messages;
    struct Case {
        float floor, splay;
    };
    for (const Case &c : {Case{60, 0}, Case{150, 5}}) {
        SCOPED_TRACE(c.floor);
        Venue v;
        feed(v);
        test::feedSection(v);
        v.resize(830, 870);
        v.setProperty("SPLdrawOFF", false);
        v.setProperty("Lenght1", c.floor);
        v.setProperty("NCluster", 16);
        v.setProperty("HCe", 10.5 - 16 * 0.291);
        for (int k = 0; k < 16; ++k) {
            v.setProperty("Idx", k);
            v.setProperty("Angle", -10 + c.splay * k);
        }
        v.Draw();
        v.venueMode = true;
        v.SITEdrawOFF = true;
        v.setProperty("Delta", 3e-6);
        v.SPLNEW(true);
        // A few pixels clear of the axis's 2-pixel pen, at its usual place
        // where that is clear.
        const double axis = v.Xorigine.toDouble();
        EXPECT_GE(v.titoloSPL()->x(), axis + 3);
        EXPECT_LE(v.titoloSPL()->x(), std::max(60.0, axis + 5));
    }
}

namespace {

// What one SPL run leaves on the chart's picture, in drawing order: the
// texts it printed, the lines it drew, and the captions laid over it.
struct Mark {
    QString text; // empty for a line
    QRectF box;
    QLineF line;
    int width = 1;
    bool overlay = false; // a caption: it lies over every line, drawn before or after
};

std::vector<Mark> chartMarks(Venue &v, bool ini)
{
    std::vector<Mark> out;
    PictureBox *pic = v.scoreboard2();
    PictureBox::setTextObserverForTests([&](const PictureBox &p, const QString &t, const QRectF &r) {
        if (&p == pic)
            out.push_back({t, r, {}, 1, false});
    });
    PictureBox::setLineObserverForTests([&](const PictureBox &p, const QLineF &l, int w) {
        if (&p == pic)
            out.push_back({QString(), {}, l, w, false});
    });
    v.SPLNEW(ini);
    PictureBox::setTextObserverForTests({});
    PictureBox::setLineObserverForTests({});
    for (const QLabel *l : pic->findChildren<QLabel *>())
        if (l->isVisibleTo(pic) && !l->text().isEmpty())
            out.push_back({l->text(), QRectF(QRect(l->mapTo(pic, QPoint()), l->size())), {}, 1, true});
    return out;
}

// Whether the segment, with its pen's width, comes within a pixel of the box
// (Liang-Barsky clipping of the segment against the box grown by half the
// pen and that pixel).
bool crosses(const QLineF &l, int width, const QRectF &box)
{
    const double m = width / 2.0 + 1;
    return test::segmentMeetsBox(l, box.adjusted(-m, -m, m, m), false);
}

} // namespace

// The SPL chart, on the venue page's strip and on the SPL page: wherever the
// balconies start and end, close together, at the coverage end or past it,
// in metres and in feet, no text is printed over another and no grid line,
// axis or balcony marker runs through a text, the title among them. A line
// drawn before a printed text is blanked by the text's box and shows no
// more; the title lies over the picture and shows every line under it.
TEST(VenueSpl, NoTextOfTheChartIsCrossedOrOverprinted)
{
    SplDataScope scope(kShippedFolder);
    ScopedMessageRecorder messages;
    struct Case {
        const char *name;
        bool venuePage;
        double factor;
        double p2in, p2end, p3in, covEnd;
        int W, H;
    };
    const Case cases[] = {
        {"venue: planes at 14 and 16 m, coverage to 24 m", true, 1, 14, 24, 16, 24, 624, 850},
        {"venue: planes at 14 and 16 m in feet", true, 3.28083, 14, 24, 16, 24, 624, 850},
        {"venue: planes by the array", true, 1, 1, 3, 2, 30, 624, 850},
        {"venue: planes far out, in feet", true, 3.28083, 40, 58, 45, 59, 624, 850},
        {"venue: planes on the same metre, small", true, 1, 9, 9.4, 9.2, 12, 420, 480},
        {"venue: a wide picture in feet", true, 3.28083, 20, 35, 30, 50, 900, 700},
        {"venue: a narrow picture, the title beside the top level", true, 1, 14, 24, 16, 24, 330, 600},
        {"venue: too narrow for the title beside the top level, in feet", true, 3.28083, 14, 24, 16, 24, 290, 600},
        {"SPL page: balcony 30..50 m", false, 1, 30, 50, 40, 45, 900, 600},
        {"SPL page: balconies near the array, in feet", false, 3.28083, 2, 6, 4, 45, 900, 600},
        {"SPL page: balconies at the plot's end", false, 1, 52, 58, 55, 60, 700, 500},
        {"SPL page: a narrow picture", false, 1, 10, 20, 15, 45, 320, 500},
    };
    const double before = gFattFTm();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Venue v;
        feed(v);
        const QString unit = c.factor == 1 ? QStringLiteral("[m]") : QStringLiteral("[ft]");
        if (c.venuePage) {
            qlx::test::feedSection(v);
            v.setProperty("SPLdrawOFF", false);
            v.setProperty("fattFTm", c.factor);
            v.setProperty("UM", unit);
            v.resize(c.W, c.H);
            v.Draw();
            v.venueMode = true;
            v.SITEdrawOFF = true;
        } else {
            v.resize(c.W, c.H);
            v.setProperty("fattFTm", c.factor);
            v.setProperty("UM", unit);
        }
        v.setProperty("P2inx", c.p2in);
        v.setProperty("P2endx", c.p2end);
        v.setProperty("P3on", 1.0);
        v.setProperty("P3inx", c.p3in);
        v.setProperty("P3inz", 8.0);
        v.setProperty("P3endx", c.p3in + 5);
        v.setProperty("P3endz", 10.0);
        v.setProperty("covAreaEnd", c.covEnd);
        v.setProperty("Delta", 3e-6);
        const std::vector<Mark> marks = chartMarks(v, true);
        qlx::test::shot(&v, QStringLiteral("spl-chart-%1").arg(&c - cases));
        ASSERT_EQ(lastSplRun(&v).status, 0);

        std::vector<const Mark *> texts;
        for (const Mark &m : marks)
            if (!m.text.isEmpty())
                texts.push_back(&m);
        const auto shown = [&](const QString &t) {
            return std::any_of(texts.begin(), texts.end(), [&](const Mark *m) { return m->text.trimmed() == t; });
        };
        ASSERT_TRUE(shown(QStringLiteral("- Site Configuration and MaxSPL vs Distance -")));
        ASSERT_TRUE(shown(QStringLiteral("140[db]")));
        ASSERT_TRUE(shown(unit));
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(texts[i]->box.intersects(texts[j]->box))
                    << '"' << texts[i]->text.toStdString() << "\" at " << texts[i]->box.x() << ','
                    << texts[i]->box.y() << " and \"" << texts[j]->text.toStdString() << "\" at "
                    << texts[j]->box.x() << ',' << texts[j]->box.y();
        for (size_t i = 0; i < marks.size(); ++i) {
            const Mark &t = marks[i];
            if (t.text.isEmpty())
                continue;
            for (size_t j = t.overlay ? 0 : i + 1; j < marks.size(); ++j) {
                const Mark &l = marks[j];
                if (l.text.isEmpty()) {
                    EXPECT_FALSE(crosses(l.line, l.width, t.box))
                        << "line " << l.line.x1() << ',' << l.line.y1() << " - " << l.line.x2() << ','
                        << l.line.y2() << " through \"" << t.text.toStdString() << "\" at " << t.box.x() << ','
                        << t.box.y() << ' ' << t.box.width() << 'x' << t.box.height();
                }
            }
        }
    }
    setGFattFTm(before);
    EXPECT_TRUE(messages.texts().isEmpty());
}

// The charts' level labels and their distance unit stand whole in the part
// of the picture that shows, on the venue page's strip at every width the
// page gives it and on the SPL page: the top level's label ("140[db]", on
// the site view the top height) under the picture's top edge, the unit's
// brackets, which reach below the numbers' feet, above its bottom edge.
TEST(VenueSpl, TheChartsTopLabelAndUnitStandInsideThePicture)
{
    SplDataScope scope(kShippedFolder);
    ScopedMessageRecorder messages;
    struct Case {
        const char *name;
        bool venuePage, piedi;
        QSize size;
    };
    const Case cases[] = {
        {"venue page, 800 x 600 window", true, false, {0, 560}},
        {"venue page, 1,045 x 800 window, in feet", true, true, {268, 664}},
        {"venue page, 1,280 x 800 window", true, false, {503, 664}},
        {"venue page, 1,600 x 1,000 window, in feet", true, true, {823, 864}},
        {"venue page, on paper", true, false, Venue::designSize()},
        {"SPL page", false, false, {1250, 700}},
        {"SPL page, an odd height, in feet", false, true, {900, 601}},
    };
    const double before = gFattFTm();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Venue v;
        feed(v);
        const QString unit = c.piedi ? QStringLiteral("[ft]") : QStringLiteral("[m]");
        v.resize(c.size.width() > 0 ? c.size.width() : v.minimumSizeHint().width(), c.size.height());
        if (c.venuePage) {
            qlx::test::feedSection(v);
            v.setProperty("SPLdrawOFF", false);
            v.setProperty("fattFTm", c.piedi ? 3.28083 : 1.0);
            v.setProperty("UM", unit);
            v.Draw();
            v.venueMode = true;
            v.SITEdrawOFF = true;
        } else {
            v.setProperty("fattFTm", c.piedi ? 3.28083 : 1.0);
            v.setProperty("UM", unit);
        }
        v.setProperty("Delta", 3e-6);
        // Where each text lands, in the control's own coordinates.
        std::vector<std::pair<QString, QRectF>> site, chart;
        PictureBox::setTextObserverForTests([&](const PictureBox &p, const QString &t, const QRectF &r) {
            const QRectF inControl = r.translated(p.pos());
            if (&p == v.scoreboard())
                site.push_back({t, inControl});
            else if (&p == v.scoreboard2())
                chart.push_back({t, inControl});
        });
        v.SPLNEW(true);
        PictureBox::setTextObserverForTests({});
        ASSERT_EQ(lastSplRun(&v).status, 0);
        // What shows of each picture: its part inside the control.
        const QRectF shownChart = QRectF(v.scoreboard2()->geometry()).intersected(QRectF(v.rect()));
        const auto whole = [](const QRectF &shown, const QString &t, QRectF box) {
            // The blank a label ends with has no ink.
            box.setWidth(PictureBox::textWidth(t.trimmed(), int(box.height())));
            EXPECT_TRUE(shown.contains(box)) << '"' << t.toStdString() << "\" at " << box.x() << ',' << box.y()
                                             << ' ' << box.width() << 'x' << box.height() << " in " << shown.x()
                                             << ',' << shown.y() << ' ' << shown.width() << 'x' << shown.height();
        };
        int found = 0;
        for (const auto &[t, box] : chart)
            if (t.trimmed() == QLatin1String("140[db]") || t == unit) {
                whole(shownChart, t, box);
                ++found;
            }
        EXPECT_EQ(found, 2);
        if (!c.venuePage) {
            // The site view's level labels, above its distance axis: its
            // top one among them.
            const QRectF shownSite = QRectF(v.scoreboard()->geometry()).intersected(QRectF(v.rect()));
            const double asse = v.scoreboard()->y() + v.scoreboard()->height() / 2.0;
            int livelli = 0;
            for (const auto &[t, box] : site)
                if (box.bottom() < asse) {
                    whole(shownSite, t, box);
                    ++livelli;
                }
            EXPECT_GE(livelli, 1);
        }
    }
    setGFattFTm(before);
    EXPECT_TRUE(messages.texts().isEmpty());
}

// The control that drew the SPL page's plot then draws a section (the
// spiral model's page after another model's): the section and the strip
// under it are those of a control that never drew a plot, with no chart
// title and no stacked array's warning left over.
TEST(VenueSpl, ASectionAfterAPlotIsDrawnAsOnAFreshControl)
{
    SplDataScope scope(kShippedFolder);
    ScopedMessageRecorder messages;
    struct Case {
        const char *name;
        int boxes;
        bool flown;
    };
    for (const Case &c : {Case{"after eight flown boxes", 8, true}, Case{"after six stacked boxes", 6, false}}) {
        SCOPED_TRACE(c.name);
        Venue v;
        feed(v, c.boxes, c.flown);
        v.SPLNEW(true);
        ASSERT_FALSE(v.titoloSPL()->isHidden());
        ASSERT_EQ(v.splStackedWarning()->isHidden(), c.flown);
        qlx::test::feedSection(v, /*spl=*/true);
        v.setProperty("SPLdrawOFF", false);
        v.Draw();

        Venue fresh;
        fresh.resize(v.size());
        qlx::test::feedSection(fresh, /*spl=*/true);
        fresh.setProperty("SPLdrawOFF", false);
        fresh.Draw();
        EXPECT_EQ(v.scoreboard()->image(), fresh.scoreboard()->image());
        EXPECT_EQ(v.scoreboard2()->image(), fresh.scoreboard2()->image());
        for (const QWidget *w : {static_cast<QWidget *>(v.titoloSPL()), v.splStackedWarning(), v.venueStackedWarning()})
            EXPECT_FALSE(w->isVisibleTo(&v)) << w->objectName().toStdString();
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

// The program and the control library share one platform layer: a message the
// library raises reaches the responder the program installed, and the
// library carries no copy of the layer's entries.
TEST(VenueSpl, LibraryMessagesReachTheProgramsResponder)
{
    Dl_info platformEntry{}, libraryEntry{};
    ASSERT_NE(dladdr(reinterpret_cast<void *>(&qlx::setMessageResponder), &platformEntry), 0);
    ASSERT_NE(dladdr(reinterpret_cast<void *>(&qlx::controlLibraryDir), &libraryEntry), 0);
    EXPECT_STRNE(platformEntry.dli_fname, libraryEntry.dli_fname);
    // The library resolves the layer's entries to the shared copy, not one of its own.
    void *library = dlopen(libraryEntry.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr);
    for (const char *name : {"_ZN3qlx19setMessageResponderESt8functionIFNS_9MsgResultERKNS_14MessageRequestEEE",
                             "_ZN3qlx10appPrinterEv", "_ZN3qlx7numTextEd"}) {
        void *entry = dlsym(library, name);
        ASSERT_NE(entry, nullptr) << name;
        Dl_info where{};
        ASSERT_NE(dladdr(entry, &where), 0);
        EXPECT_STRNE(where.dli_fname, libraryEntry.dli_fname) << name;
    }
    dlclose(library);

    QTemporaryDir empty;
    SplDataScope scope(empty.path());
    QStringList seen;
    const MessageResponder previous = setMessageResponder([&seen](const MessageRequest &req) {
        seen << req.text;
        return MsgResult::Ok;
    });
    Venue v;
    feed(v);
    v.SPLNEW(true);
    setMessageResponder(previous);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(seen.first().contains(QLatin1String("SPL.ini")));
}

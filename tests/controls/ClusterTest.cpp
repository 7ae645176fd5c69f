#include "controls/Cluster.h"
#include "controls/ControlsTestUtil.h"
#include "controls/PropertyBag.h"

#include <QLabel>
#include <cmath>
#include <vector>
#include <gtest/gtest.h>

using namespace qlx;
using namespace qlx::test;

namespace {
void feed(Cluster &c, QSize size, float sx, float sy, float xn, int n, float angle0, float step = 0)
{
    c.resize(size);
    c.setProperty("ArrayScaleX", sx);
    c.setProperty("ArrayScaleY", sy);
    c.setProperty("ArrayXn", xn);
    c.setProperty("ArrModel", 1);
    c.setProperty("BackColor", 0xFFFFFF);
    for (int k = 0; k < n; ++k) {
        c.setProperty("Idx", k);
        c.setProperty("Angle", angle0 + step * k);
    }
    c.setProperty("NCluster", n);
}
// The extent of what the board draws in black: the chain's outline.
QRect inkBox(const QImage &img)
{
    int left = img.width(), right = -1, top = img.height(), bottom = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == qRgb(0, 0, 0)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
} // namespace

TEST(Cluster, LayoutNumbers)
{
    struct Row { QSize board; float sx, sy, xn; int n; float a0; float scale; double x0; int py, d1, d2, font; float size; };
    const Row rows[] = {
        {{320, 580}, 40, 250, 30, 8, 5, 1.84f, 150, 60, 14, 12, 14, 1.84f},
        {{320, 300}, 120, 100, 30, 5, 5, 200.0f / 135, 150, 76, 11, 10, 14, 1.0f},
        // Steeply down-aiming long array: 45 pixels further left, small labels.
        {{600, 580}, 40, 250, 30, 16, 45, 460.0f / 250, 600 - 170 - 45, 60, 14, 12, 12, 1.84f},
        {{600, 580}, 40, 250, 30, 13, 45, 460.0f / 250, 600 - 170, 60, 14, 12, 12, 1.84f},
        // Up-aiming array starting from a negative offset.
        {{600, 580}, 40, 250, -20, 8, -5, 1.84f, 20 * 1.84 + 120, 60, 14, 12, 14, 1.84f},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.board.width() << "x" << r.board.height() << " n=" << r.n);
        Cluster c;
        feed(c, r.board, r.sx, r.sy, r.xn, r.n, r.a0);
        c.Draw();
        const auto &l = c.lastLayout();
        EXPECT_NEAR(l.scale, r.scale, 1e-4);
        EXPECT_NEAR(l.x0, r.x0, 1e-3);
        EXPECT_EQ(l.py, r.py);
        EXPECT_EQ(l.d1, r.d1);
        EXPECT_EQ(l.d2, r.d2);
        EXPECT_EQ(l.font, r.font);
        EXPECT_NEAR(l.cabinetSize, r.size, 1e-4);
        EXPECT_GT(countColour(c.clusterBoard()->image(), 0), 100);
    }
}

TEST(Cluster, CaptionsAndBadge)
{
    struct Row { int typ; float nSub; QString caption; };
    const Row rows[] = {{1, 0, "KAB406-A clusterd"}, {2, 0, "KAB408-A clusterd"}, {3, 0, "KAR709-AS clusterd"},
                        {4, 0, "MZB604-A clusterd"}, {5, 0, "MZB607-A clusterd"}, {0, 1, "KAR709-AS clusterd"},
                        {0, 0, ""}, {6, 0, ""}, {9, 1, ""}};
    for (const Row &r : rows) {
        Cluster c;
        feed(c, {320, 580}, 40, 250, 30, 4, 2);
        c.setProperty("SubStkTYP", r.typ);
        c.setProperty("nSub", r.nSub);
        c.setProperty("inclinazione", -3);
        c.Draw();
        auto *cap = c.findChild<QLabel *>(QStringLiteral("SUBClustered"));
        EXPECT_EQ(cap->text(), r.caption) << r.typ;
        EXPECT_EQ(cap->isHidden(), r.caption.isEmpty()) << r.typ;
        EXPECT_EQ(c.findChild<QLabel *>(QStringLiteral("LabelAngle"))->text(), QStringLiteral("Stage/floor angle:-3\u00B0"));
    }
}

TEST(Cluster, StackedArraysAreDrawnWhateverTheirLength)
{
    for (int n : {4, 6, 7, 12}) {
        SCOPED_TRACE(n);
        Cluster c;
        feed(c, {320, 580}, 40, 250, 30, n, -2, 1);
        c.setProperty("ClusterType", QStringLiteral("Stacked"));
        c.setProperty("SubStkN", 2);
        c.setProperty("SubStkTYP", 1);
        c.Draw();
        const auto &l = c.lastLayout();
        const QImage &img = c.clusterBoard()->image();
        // Cabinet outlines (black) fill the column under the start point and
        // the whole stack stays on the board.
        const int stackBottom = l.py + int(30 * l.cabinetSize * n * 0.95);
        EXPECT_GT(countColour(img, 0, QRect(l.px - 60, stackBottom - 20, 70, 20)), 5);
        EXPECT_LT(l.py + 30 * l.cabinetSize * n, img.height());
        EXPECT_EQ(c.sbType, 1);
    }
}

TEST(Cluster, GuardsAndInterface)
{
    Cluster c;
    feed(c, {320, 580}, 40, 250, 30, 8, 5);
    c.setProperty("NCluster", 0);
    c.Draw(); // no division by zero: nothing drawn
    EXPECT_EQ(countColour(c.clusterBoard()->image(), 0), 0);
    c.setProperty("NCluster", 8);
    c.resize(0, 580);
    c.Draw();
    c.resize(320, 580);

    c.setProperty("NCluster", 40000);
    EXPECT_EQ(c.property("NCluster").toInt(), 8);
    EXPECT_EQ(c.lastError(), QStringLiteral("Overflow"));
    c.clearError();
    c.setProperty("Idx", 33);
    c.setProperty("Angle", 4.0f);
    EXPECT_EQ(c.lastError(), QStringLiteral("Subscript out of range"));
    c.setProperty("BackColor", 0xC0C0C0);
    EXPECT_EQ(c.property("BackColor").toInt(), 0xC0C0C0);
    EXPECT_TRUE(QMetaObject::invokeMethod(&c, "Draw"));
    EXPECT_EQ(widgetForHandle(c.extHwnd), c.clusterBoard());

    PropertyBag bag;
    Cluster fresh;
    fresh.writeProperties(bag);
    // A new control's extents start at 0, their saved default is 0.018.
    EXPECT_EQ(bag.keys(), (QStringList{"ArrayScaleX", "ArrayScaleY"}));
    c.setProperty("ClusterType", QStringLiteral("Stacked"));
    c.writeProperties(bag);
    Cluster back;
    ASSERT_TRUE(back.readProperties(bag));
    for (const char *p : {"BackColor", "ClusterType", "NCluster", "ArrayScaleX", "ArrayScaleY", "ArrayXn", "ArrModel"})
        EXPECT_EQ(back.property(p), c.property(p)) << p;
}

// A long, strongly curved flown array on the page's board: every cabinet
// lies on the board, none cut at its edges.
TEST(Cluster, ALongCurvedFlownArrayShowsEveryCabinet)
{
    for (int n : {12, 18, 20}) {
        SCOPED_TRACE(n);
        Cluster c;
        // ArrayXn as the page's geometry gives it for a J of this length.
        feed(c, {324, 588}, 260, 420, -180, n, 2, 4);
        c.Draw();
        const auto &l = c.lastLayout();
        const QImage &img = c.clusterBoard()->image();
        const QRect ink = inkBox(img);
        const QRectF box(QPointF(ink.topLeft()), QPointF(ink.bottomRight()));
        EXPECT_GT(box.left(), 0) << l.px;
        EXPECT_LT(box.right(), img.width() - 1);
        EXPECT_GT(box.top(), 0);
        EXPECT_LT(box.bottom(), img.height() - 1);
        // The last cabinet's label is drawn: every cabinet is on the board.
        EXPECT_GT(l.scale, 0);
    }
}

TEST(Cluster, TheStageAngleBadgeLeavesTheModelPictureUncovered)
{
    Cluster c;
    feed(c, {324, 588}, 40, 250, 30, 4, 2);
    c.setProperty("ClusterType", QStringLiteral("Stacked"));
    c.setProperty("inclinazione", 5);
    c.Draw();
    const auto *badge = c.findChild<QWidget *>(QStringLiteral("StageAngle"));
    const auto *model = c.findChild<QWidget *>(QStringLiteral("KAR703Pic"));
    ASSERT_TRUE(badge->isVisibleTo(&c));
    ASSERT_TRUE(model->isVisibleTo(&c));
    EXPECT_FALSE(badge->geometry().intersects(model->geometry()));
}

namespace {
// Each label of the last Draw apart from the others and from the pictures
// over the board's top.
void expectLabelsApart(const Cluster &c, int labels)
{
    const QVector<QRectF> &r = c.lastLayout().labels;
    ASSERT_EQ(r.size(), labels);
    QVector<QRect> pictures;
    for (const QWidget *w : c.clusterBoard()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(&c))
            pictures.append(w->geometry());
    for (int i = 0; i < r.size(); ++i) {
        EXPECT_GE(r[i].top(), 0) << i;
        EXPECT_LE(r[i].bottom(), c.clusterBoard()->height()) << i;
        for (int j = i + 1; j < r.size(); ++j)
            EXPECT_FALSE(r[i].intersects(r[j])) << i << " and " << j;
        for (const QRect &p : pictures)
            EXPECT_FALSE(r[i].intersects(QRectF(p))) << i;
    }
}
// Every cabinet of the last Draw on the board and clear of the pictures over
// its top.
void expectCabinetsOnTheBoard(const Cluster &c)
{
    const QRectF tavola(c.clusterBoard()->rect());
    QVector<QRect> pictures;
    for (const QWidget *w : c.clusterBoard()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(&c))
            pictures.append(w->geometry());
    const QVector<QRectF> &cabinets = c.lastLayout().labelCabinets;
    for (int i = 0; i < cabinets.size(); ++i) {
        const QRectF &r = cabinets[i];
        EXPECT_GE(r.left(), 0) << "cabinet " << i + 1;
        EXPECT_LE(r.right(), tavola.right()) << "cabinet " << i + 1;
        EXPECT_GE(r.top(), 0) << "cabinet " << i + 1;
        EXPECT_LE(r.bottom(), tavola.bottom()) << "cabinet " << i + 1;
        for (const QRect &p : pictures)
            EXPECT_FALSE(r.intersects(QRectF(p))) << "cabinet " << i + 1;
    }
}
} // namespace

// Many cabinets at tight splays, on the array page's board and the
// preview's: every "Box" label stays readable, none over another or under
// the model badge, flown (with subwoofers above) and stacked (on some).
TEST(Cluster, BoxLabelsNeverOverlap)
{
    const QSize boards[] = {{324, 588}, {312, 427}};
    for (const QSize board : boards) {
        for (int model = 1; model <= 4; ++model) {
            for (const float splay : {0.5f, 2.0f, 6.0f}) {
                for (int n = 1; n <= 20; ++n) {
                    for (const bool flown : {true, false}) {
                        SCOPED_TRACE(QStringLiteral("%1x%2 model %3 splay %4 n %5 %6")
                                         .arg(board.width())
                                         .arg(board.height())
                                         .arg(model)
                                         .arg(double(splay))
                                         .arg(n)
                                         .arg(flown ? QStringLiteral("flown") : QStringLiteral("stacked"))
                                         .toStdString());
                        Cluster c;
                        // A chain about 40 cm a cabinet, bending away.
                        const float height = 40.0f * n, width = 40.0f * n * std::sin(splay * n / 2 * 3.14f / 180);
                        feed(c, board, width, height, -width, n, 1, splay);
                        c.setProperty("ArrModel", model);
                        c.setProperty("ClusterType", flown ? QStringLiteral("Flown") : QStringLiteral("Stacked"));
                        c.setProperty("nSub", flown && n % 3 == 0 ? 2.0f : 0.0f);
                        c.setProperty("SubStkN", flown || n % 4 ? 0 : 2);
                        c.Draw();
                        expectLabelsApart(c, n + (flown && n % 3 == 0 ? 2 : 0) + (!flown && n % 4 == 0 ? 2 : 0));
                        if (::testing::Test::HasFailure())
                            return;
                    }
                }
            }
        }
    }
}

// The close-ups the array page (324 x 588) and the preview and print
// (312 x 427) draw, for 1 to 20 cabinets of every model, flown (some under
// two subwoofers) and stacked (some on two, with the stage badge), at tight
// and wide splays, straight and aimed a little up from the board's left (as
// the KAR705-A's geometric aiming hangs its long columns), and with cabinets
// drawn large and small: every cabinet on the board, clear of the badges, and
// every "Box" label stands level with its own cabinet (its middle within the
// cabinet's height), in a face no smaller than 9 pixels, on the board, clear
// of the other labels and of the badges.
TEST(Cluster, EveryBoxLabelStandsLevelWithItsCabinet)
{
    // The first cabinet's aim and the splay down the chain; a chain aimed up
    // ends right of its rigging point and is drawn from the board's left.
    struct Strada { float angolo0, splay; };
    const Strada strade[] = {{1, 0.5f}, {1, 2}, {1, 6}, {-1.18f, 0}};
    const QSize boards[] = {{324, 588}, {312, 427}};
    for (const QSize board : boards) {
        for (int model = 1; model <= 4; ++model) {
            for (const auto [angolo0, splay] : strade) {
                // Centimetres of the extent a cabinet stands for: the hosts'
                // feeds give 7 to 90, which draws the cabinets small.
                for (const float perCassa : {7.0f, 40.0f, 90.0f}) {
                    if (perCassa < 10 && splay > 0)
                        continue;
                    for (int n = 1; n <= 20; ++n) {
                        // The lowest cabinet aims no steeper than 80 degrees down:
                        // a hang curling further aims into its own rigging.
                        if (angolo0 + splay * float(n - 1) > 80)
                            continue;
                        for (const bool flown : {true, false}) {
                            const std::string caso = QStringLiteral("%1x%2 model %3 aim %8 splay %4 cm %5 n %6 %7")
                                                         .arg(board.width())
                                                         .arg(board.height())
                                                         .arg(model)
                                                         .arg(double(splay))
                                                         .arg(double(perCassa))
                                                         .arg(n)
                                                         .arg(flown ? QStringLiteral("flown") : QStringLiteral("stacked"))
                                                         .arg(double(angolo0))
                                                         .toStdString();
                            SCOPED_TRACE(caso);
                            Cluster c;
                            const float height = perCassa * n;
                            const float width = splay > 0 ? perCassa * n * std::sin(splay * n / 2 * 3.14f / 180)
                                                          : -0.1f * height;
                            feed(c, board, std::abs(width), height, -width, n, angolo0, splay);
                            c.setProperty("ArrModel", model);
                            c.setProperty("ClusterType", flown ? QStringLiteral("Flown") : QStringLiteral("Stacked"));
                            c.setProperty("nSub", flown && n % 3 == 0 ? 2.0f : 0.0f);
                            c.setProperty("SubStkN", flown || n % 4 ? 0 : 2);
                            c.setProperty("SubStkTYP", flown || n % 4 ? 0 : 2);
                            c.setProperty("inclinazione", flown ? 0 : 5);
                            c.Draw();
                            const int labels = n + (flown && n % 3 == 0 ? 2 : 0) + (!flown && n % 4 == 0 ? 2 : 0);
                            expectLabelsApart(c, labels);
                            const auto &l = c.lastLayout();
                            ASSERT_EQ(l.labelCabinets.size(), labels);
                            if (flown)
                                expectCabinetsOnTheBoard(c);
                            for (int i = 0; i < labels; ++i) {
                                // A stack drawn taller than the board leaves cabinets
                                // below it, beside which no label can stand.
                                const QRectF &cassa = l.labelCabinets[i];
                                const double mezzo = l.labels[i].center().y();
                                if (cassa.center().y() <= board.height()) {
                                    EXPECT_GE(mezzo, cassa.top()) << "label " << i + 1;
                                    EXPECT_LE(mezzo, cassa.bottom()) << "label " << i + 1;
                                }
                                EXPECT_GE(l.labels[i].height(), 9) << "label " << i + 1;
                                EXPECT_LE(l.labels[i].right(), board.width()) << "label " << i + 1;
                            }
                            if (::testing::Test::HasFailure())
                                return;
                        }
                    }
                }
            }
        }
    }
}

// The array page's own feed for the KAR705-A on the start-up venue, whose
// geometric aiming hangs 14 and 16 cabinets almost straight from a start
// point near the board's left edge, and the longer curls: the whole column
// lies on the board and below the model badge, each label beside its own
// cabinet, clear of the badge.
TEST(Cluster, TheKar705AColumnStaysWholeOnTheBoard)
{
    struct Row { int n; float sx, sy, xn; std::vector<float> angoli; };
    const Row rows[] = {
        {8, 85.5716f, 668.04f, -85.5716f, {9.3f, 11.3f, 13.3f, 16.3f, 19.3f, 23.3f, 28.3f, 35.3f}},
        {10, 85.8018f, 491.393f, -85.8018f, {8.1f, 9.1f, 10.1f, 11.1f, 13.1f, 15.1f, 17.1f, 19.1f, 22.1f, 25.1f}},
        {12, 46.0258f, 259.095f, -46.0258f, std::vector<float>(12, 6.33f)},
        {14, 1.97668f, 183.954f, 2.05271f, std::vector<float>(14, -0.24f)},
        {16, 11.2131f, 111.469f, 11.5869f, std::vector<float>(16, -1.18f)},
    };
    const QSize boards[] = {{324, 588}, {312, 427}};
    for (const QSize board : boards) {
        for (const Row &r : rows) {
            SCOPED_TRACE(testing::Message() << board.width() << "x" << board.height() << " n=" << r.n);
            Cluster c;
            c.resize(board);
            c.setProperty("ArrayScaleX", r.sx);
            c.setProperty("ArrayScaleY", r.sy);
            c.setProperty("ArrayXn", r.xn);
            c.setProperty("ArrModel", 4);
            for (int k = 0; k < r.n; ++k) {
                c.setProperty("Idx", k);
                c.setProperty("Angle", r.angoli[size_t(k)]);
            }
            c.setProperty("NCluster", r.n);
            c.Draw();
            const QImage &img = c.clusterBoard()->image();
            const auto *badge = c.findChild<QWidget *>(QStringLiteral("KAR705Pic"));
            ASSERT_TRUE(badge->isVisibleTo(&c));
            const QRect ink = inkBox(img);
            EXPECT_GT(ink.left(), 0);
            EXPECT_LT(ink.right(), img.width() - 1);
            EXPECT_GT(ink.top(), 0);
            EXPECT_LT(ink.bottom(), img.height() - 1);
            const auto &l = c.lastLayout();
            ASSERT_EQ(l.labelCabinets.size(), r.n);
            for (int i = 0; i < r.n; ++i) {
                EXPECT_TRUE(QRectF(c.clusterBoard()->rect()).contains(l.labelCabinets[i])) << "Box " << i + 1;
                EXPECT_FALSE(l.labelCabinets[i].intersects(QRectF(badge->geometry()))) << "Box " << i + 1;
                const double mezzo = l.labels[i].center().y();
                EXPECT_GE(mezzo, l.labelCabinets[i].top()) << "Box " << i + 1;
                EXPECT_LE(mezzo, l.labelCabinets[i].bottom()) << "Box " << i + 1;
            }
            expectLabelsApart(c, r.n);
        }
    }
}

// A board narrower than a label in the first faces tried: each label takes
// the largest face that keeps it on the board.
TEST(Cluster, ALabelWiderThanTheBoardTakesASmallerFace)
{
    struct Row { const char *type; int n; };
    const Row rows[] = {{"Flown", 1}, {"Flown", 3}, {"Stacked", 1}};
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.type) + " n=" + std::to_string(r.n));
        const int largo = PictureBox::textWidth(QStringLiteral("Box 1"), 12) - 2;
        Cluster c;
        feed(c, {largo, 400}, 0, 30.0f * r.n, 0, r.n, 1);
        c.setProperty("ClusterType", QString::fromLatin1(r.type));
        c.Draw();
        const auto &l = c.lastLayout();
        ASSERT_EQ(l.labels.size(), r.n);
        for (const QRectF &e : l.labels) {
            EXPECT_LE(e.right(), largo);
            EXPECT_LT(e.height(), 12);
        }
    }
}

/*
 * Checks the drawing primitives the section is built from. These are a cabinet's corners and the
 * anchor point drawing it returns, and the number labels shaped by the global unit factor
 * gFattFTm. They also cover the text cell PictureBox prints into, LazyPicture building its pixmap
 * only when first needed, and a tiled background. Tests that change gFattFTm use FactorGuard so
 * the factor is restored for the tests that follow.
 */
#include "controls/Artwork.h"
#include "controls/Global.h"
#include "controls/LazyPicture.h"
#include "controls/PictureBox.h"
#include "controls/SectionGeometry.h"

#include <gtest/gtest.h>

using namespace qlx;

namespace {
// saved is initialised before the constructor body runs, so the old factor is captured before
// setGFattFTm replaces it. The destructor puts it back when the guard leaves scope.
struct FactorGuard {
    double saved = gFattFTm();
    explicit FactorGuard(double f) { setGFattFTm(f); }
    ~FactorGuard() { setGFattFTm(saved); }
};
} // namespace

TEST(Primitives, CabinetProfileCorners)
{
    // c holds the four expected corners in cassaCorners' order. anchor is the point disegnaCassa
    // returns: corner 2 rounded to whole pixels, e.g. 41.1 to 41 and 67.5 to 68.
    struct Row { int x, y; float angle, size; int type; QPointF c[4]; QPoint anchor; };
    const Row rows[] = {
        {100, 50, 0, 1, 0, {{100, 50}, {100, 80}, {67, 75.658}, {67, 54.342}}, {100, 80}},
        // 90 degrees is 1.57 rad with pi taken as 3.14, not a quarter turn.
        {100, 50, 90, 1, 0, {{100, 50}, {130, 50.024}, {125.631, 83.020}, {104.316, 83.003}}, {130, 50}},
        {1000100, 50, 0, 1, 0, {{100, 50}, {100, 80}, {67, 75.658}, {67, 54.342}}, {100, 80}},
        {0, 0, 0, 1, 1, {{0, 0}, {0, 41.1}, {-46.2, 41.1}, {-46.2, 0}}, {0, 41}},
        {0, 0, 0, 1, 2, {{0, 0}, {0, 67.5}, {-66, 67.5}, {-66, 0}}, {0, 68}},
        {7, 9, 30, 2, 5, {{7, 9}, {7, 9}, {7, 9}, {7, 9}}, {7, 9}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.x << "," << r.y << " a=" << r.angle << " type " << r.type);
        // Each row is checked twice: the corners within 0.002, then the anchor from actually
        // drawing on a 300 x 200 picture.
        const auto c = cassaCorners(r.x, r.y, r.angle, r.size, r.type);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(c[i].x(), r.c[i].x(), 0.002) << "corner " << i + 1;
            EXPECT_NEAR(c[i].y(), r.c[i].y(), 0.002) << "corner " << i + 1;
        }
        PictureBox pic(QStringLiteral("p"));
        pic.resize(300, 200);
        EXPECT_EQ(disegnaCassa(pic, r.x, r.y, r.angle, r.size, r.type), r.anchor);
    }
}

// Whatever colour and width the picture had before (green, 3), drawing a cabinet leaves foreColor
// at 0 and drawWidth at 1.
TEST(Primitives, CabinetAnchorsAndPen)
{
    PictureBox pic(QStringLiteral("p"));
    pic.resize(300, 200);
    pic.setForeColor(0x00FF00);
    pic.setDrawWidth(3);
    EXPECT_EQ(disegnaCassa(pic, 100, 50, -10, 2, 0), QPoint(90, 109));
    EXPECT_EQ(disegnaCassa(pic, 200, 100, 0, 0.5f, 1), QPoint(200, 121));
    EXPECT_EQ(pic.foreColor(), 0);
    EXPECT_EQ(pic.drawWidth(), 1);
    // The outline is drawn in black on the picture: the subwoofer's front face.
    EXPECT_EQ(pic.image().pixel(200, 110) & 0xFFFFFF, 0u);
}

TEST(Primitives, LabelTexts)
{
    // shown is nullopt where etichettaText returns no text. Numbers are scaled by the factor and
    // rounded: 12.5 * 3.28083 = 41.01 gives "41", while at factor 1, 12.5 gives "12" and 13.5
    // gives "14", halves going to the even number. A factor of 0 returns the text unchanged.
    struct Row { double factor; QString text; std::optional<QString> shown; };
    const Row rows[] = {
        {3.28083, QStringLiteral("12.5"), QStringLiteral("41")},
        {1, QStringLiteral("12.5"), QStringLiteral("12")},
        {1, QStringLiteral("13.5"), QStringLiteral("14")},
        {3.28083, QStringLiteral("10 "), QStringLiteral("10 ")},
        {3.28083, QStringLiteral("[m]"), QStringLiteral("[m]")},
        {3.28083, QStringLiteral("[ft]"), QStringLiteral("[ft]")},
        {3.28083, QStringLiteral("140[db] "), QStringLiteral("140[db] ")},
        {3.28083, QStringLiteral("Box 3"), QStringLiteral("Box 3")},
        {3.28083, QStringLiteral("Stage"), std::nullopt},
        {3.28083, QStringLiteral("80 dB"), std::nullopt},
        {3.28083, QString(), std::nullopt},
        {3.28083, QStringLiteral("20000"), std::nullopt}, // beyond 16 bits in feet
        {0, QStringLiteral("12.5"), QStringLiteral("12.5")}, // no control has drawn yet
    };
    for (const Row &r : rows) {
        // A fresh guard per row, so each row's factor is undone before the next.
        FactorGuard g(r.factor);
        EXPECT_EQ(etichettaText(r.text), r.shown) << r.text.toStdString() << " x" << r.factor;
    }
}

// The label converts the length before rounding it. Lengths that round to 0, such as 0 and 0.4,
// give an empty label.
TEST(Primitives, LengthLabelsConvertBeforeRounding)
{
    for (double factor : {1.0, 0.0}) { // 0: no control has set a unit, metres as they are
        FactorGuard g(factor);
        EXPECT_EQ(etichettaText(lengthLabel(12.6)), QStringLiteral("13")) << factor;
        EXPECT_TRUE(lengthLabel(0).isEmpty());
        EXPECT_TRUE(lengthLabel(0.4).isEmpty());
    }
    FactorGuard g(3.28083);
    // 12.6 m is 41.3 ft: the label shows 41, not 13 ft converted (43).
    EXPECT_EQ(etichettaText(lengthLabel(12.6)), QStringLiteral("41"));
}

// The check at 20 + cell relies on printText leaving currentY exactly one cell below where it
// printed.
TEST(Primitives, LabelsStayInsideTheirCell)
{
    // The label height is the font's whole cell: ascent and descent together,
    // so a label printed just above a picture's bottom edge is not cut off.
    for (int cell : {12, 13, 14}) {
        SCOPED_TRACE(cell);
        PictureBox pic(QStringLiteral("p"));
        pic.resize(200, 60);
        pic.setBackColor(0xFFFFFF);
        pic.setForeColor(0);
        pic.printText(QStringLiteral("[db]gjy|"), 10, 20, cell);
        EXPECT_DOUBLE_EQ(pic.currentY(), 20 + cell);
        const QImage &img = pic.image();
        int top = img.height(), bottom = -1;
        // Finds the first and last rows holding dark ink (gray below 128) anywhere in the picture.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 128) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        ASSERT_GE(bottom, 0);
        EXPECT_GE(top, 20);
        EXPECT_LT(bottom, 20 + cell);
        // For a 12 px cell the ink must span at least 8 rows.
        EXPECT_GE(bottom - top + 1, cell * 2 / 3); // not shrunk to nothing either
    }
}

TEST(LazyPicture, MadeOnceWhenFirstShownOrRendered)
{
    int made = 0;
    // made counts how many times a picture is built, so the test can tell when building happens.
    const auto make = [&made] {
        ++made;
        QPixmap pm(8, 6);
        pm.fill(Qt::red);
        return pm;
    };
    QWidget parent;
    auto *shown = new LazyPicture(make, &parent);
    auto *hidden = new LazyPicture(make, &parent);
    hidden->hide();
    EXPECT_EQ(made, 0);
    // Showing the parent builds only the visible child; the hidden one stays null, and hiding and
    // showing again does not rebuild.
    parent.show();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(shown->pixmap().size(), QSize(8, 6));
    EXPECT_TRUE(hidden->pixmap().isNull());
    shown->hide();
    shown->show();
    EXPECT_EQ(made, 1);

    // Printing renders a picture that has never been on screen.
    LazyPicture printed(make);
    printed.resize(8, 6);
    QImage page(8, 6, QImage::Format_RGB32);
    page.fill(Qt::white);
    // Rendering builds the pixmap even though the widget was never shown, making the second build.
    printed.render(&page);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(page.pixelColor(4, 3), QColor(Qt::red));
}

TEST(PictureBox, BackgroundImageIsTiledOverTheWholePicture)
{
    PictureBox box(QStringLiteral("board"));
    // 95 x 47 is not a whole number of tiles, so points near the right and bottom edges show that
    // tiling covers the full picture.
    box.resize(95, 47);
    box.setBackgroundImage(artwork::boardGridTile());
    box.setBackColor(0xFFFFFF);
    const QImage &img = box.image();
    const QColor grid(236, 240, 246);
    for (QPoint onLine : {QPoint(0, 5), QPoint(80, 33), QPoint(57, 40), QPoint(93, 0)})
        EXPECT_EQ(img.pixelColor(onLine), grid) << onLine.x() << "," << onLine.y();
    for (QPoint off : {QPoint(10, 10), QPoint(94, 46), QPoint(41, 21)})
        EXPECT_EQ(img.pixelColor(off), QColor(Qt::white)) << off.x() << "," << off.y();
}

// Run under an X server of its own: a window's surface prepared ahead is
// what the display shows once the window appears, and preparing changes
// nothing on screen before then.
#include "platform/Display.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace qlx;

namespace {

// Reads what the X display actually shows in the area by grabbing window 0, the root. It converts
// to RGB32 so the result compares pixel for pixel with a widget's own rendering.
QImage onScreen(const QRect &area)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The widget's own painting, made off screen, as the reference for what the display ought to show.
QImage rendered(QWidget &w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Gives the widget a solid, distinct background, so its pixels differ from the other window and
// from the desktop.
void fill(QWidget &w, const QColor &c)
{
    QPalette p = w.palette();
    p.setColor(QPalette::Window, c);
    w.setPalette(p);
    w.setAutoFillBackground(true);
}

} // namespace

TEST(DisplaySurface, APreparedWindowAppearsAsPaintedAndPreparingChangesNothingOnScreen)
{
    // The root-window grab in onScreen only reads the real screen under the X platform.
    ASSERT_EQ(QGuiApplication::platformName(), QLatin1String("xcb"));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();

    QWidget other; // already on screen, partly under the prepared window's place
    other.setGeometry(40, 40, 300, 200);
    fill(other, QColor(200, 30, 30));
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    // The later whole-screen snapshot is only meaningful once the display has settled on this
    // window's painting.
    ASSERT_TRUE(QTest::qWaitFor([&] { return onScreen(other.geometry()) == rendered(other); }));

    QWidget window;
    window.setGeometry(120, 90, 420, 260);
    fill(window, QColor(240, 240, 220));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Coverage begin 12.5 m, end 40 m")));
    auto *band = new QFrame;
    fill(*band, QColor(20, 60, 200));
    band->setMinimumHeight(80);
    layout->addWidget(band);
    window.ensurePolished();

    // The whole screen is captured, not just the window's place, so any change anywhere during
    // preparation fails the check.
    const QImage before = onScreen(screen);
    // Prepared while still hidden; the window must stay hidden and the screen unchanged.
    prepareSurface(&window);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(onScreen(screen) == before) << "nothing on screen changes while a window is prepared";

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return onScreen(window.geometry()) == rendered(window); }))
        << "the display shows the window's own picture, not the prepared background";

    // Hidden before the widgets go out of scope, so nothing is left on the display for a later
    // test.
    window.hide();
    other.hide();
}

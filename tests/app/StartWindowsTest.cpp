/*
 * Tests the splash and info windows' countdowns and click handling. Each tick is driven by calling
 * clockTick() directly rather than waiting on the one-second timer, so the tests run without
 * delays. Each window's countdown digit is read from its label named Ttime.
 */
#include "app/FormInfo.h"
#include "app/FormSplash.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace qlx;

namespace {
// Both windows show their countdown digit in this label, so one helper serves the splash and the
// info tests.
QString counter(const QWidget &w)
{
    return w.findChild<QLabel *>("Ttime")->text();
}
} // namespace

// The splash starts at 3. It stays visible through ticks 2, 1 and 0, and the fourth tick emits
// entered once, stops the clock and hides the window.
TEST(FormSplash, CountsThreeToZeroThenEntersAtTheFourthTick)
{
    FormSplash splash;
    splash.show();
    QSignalSpy entered(&splash, &FormSplash::entered);
    EXPECT_EQ(splash.windowTitle(), "QLX Line Array VELARIUM v.4.22");
    EXPECT_TRUE(splash.clock()->isActive());
    EXPECT_EQ(splash.clock()->interval(), 1000);
    EXPECT_EQ(counter(splash), "3");

    for (const char *shown : {"2", "1", "0"}) {
        splash.clockTick();
        EXPECT_EQ(counter(splash), shown);
        EXPECT_EQ(entered.count(), 0);
        EXPECT_TRUE(splash.isVisible());
    }
    splash.clockTick();
    EXPECT_EQ(entered.count(), 1);
    EXPECT_FALSE(splash.clock()->isActive());
    EXPECT_FALSE(splash.isVisible());
    // A late tick or click cannot enter twice.
    splash.enterProgram();
    EXPECT_EQ(entered.count(), 1);
}

TEST(FormSplash, ClickEntersExceptOnTheSecLabel)
{
    const struct {
        const char *name;
        bool enters;
    } cases[] = {
        {"Picture1", true}, {"Label1", true}, {"Label2", true},
        {"Label3", true},   {"Ttime", true},  {"Label4", false},
    };
    // A fresh splash is built for each case so that one click's entering cannot affect the next
    // case. On Label4 the click does nothing and the clock keeps running.
    for (const auto &c : cases) {
        FormSplash splash;
        splash.show();
        QSignalSpy entered(&splash, &FormSplash::entered);
        auto *target = splash.findChild<QLabel *>(c.name);
        ASSERT_NE(target, nullptr) << c.name;
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(entered.count(), c.enters ? 1 : 0) << c.name;
        EXPECT_EQ(splash.clock()->isActive(), !c.enters) << c.name;
    }
}

// Opening twice shows the countdown restarts at 8 each time. Eight ticks reach 0 with the window
// still shown, and the ninth tick hides it and stops the clock.
TEST(FormInfo, CountsDownFromEightAndRestartsAtEveryOpening)
{
    FormInfo info;
    EXPECT_EQ(info.windowTitle(), " QLX Line Array VELARIUM v.4.22");
    for (int opening = 0; opening < 2; ++opening) {
        info.openCounting();
        EXPECT_TRUE(info.isVisible());
        EXPECT_TRUE(info.clock()->isActive());
        EXPECT_EQ(counter(info), "8");
        for (int i = 0; i < 8; ++i)
            info.clockTick();
        EXPECT_EQ(counter(info), "0");
        EXPECT_TRUE(info.isVisible());
        info.clockTick();
        EXPECT_FALSE(info.isVisible());
        EXPECT_FALSE(info.clock()->isActive());
    }
}

TEST(FormInfo, ClickClosesExceptOnTheVersionLabel)
{
    const struct {
        const char *name;
        bool closes;
    } cases[] = {
        {"Label1", true}, {"Label3", true}, {"Ttime", true}, {"Label4", false}, {nullptr, true},
    };
    FormInfo info;
    // One window is reused, so openCounting must reopen it and restart its clock before each
    // click. The nullptr case clicks the window itself.
    for (const auto &c : cases) {
        info.openCounting();
        info.clockTick(); // half-way through the countdown
        QWidget *target = c.name ? info.findChild<QLabel *>(c.name) : static_cast<QWidget *>(&info);
        ASSERT_NE(target, nullptr);
        // On the bare window, click a spot no label covers.
        QTest::mouseClick(target, Qt::LeftButton, {}, c.name ? QPoint(2, 2) : QPoint(380, 20));
        EXPECT_EQ(info.isVisible(), !c.closes) << (c.name ? c.name : "window");
        EXPECT_EQ(info.clock()->isActive(), !c.closes) << (c.name ? c.name : "window");
    }
    // After a click has closed it, reopening starts the countdown from 8 again, not from where the
    // click stopped it.
    info.openCounting();
    EXPECT_EQ(counter(info), "8");
}

#include "shell/WarningBanner.h"

#include <QCoreApplication>
#include <QProperty>
#include <QLabel>
#include <QTimerEvent>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

using namespace qlx;

namespace {

// One tick of a running timer, delivered as the event loop would.
void tick(QTimer *t)
{
    ASSERT_TRUE(t->isActive());
    QTimerEvent ev(t->timerId());
    QCoreApplication::sendEvent(t, &ev);
}

struct BannerFixture : ::testing::Test {
    QWidget page;
    WarningBanner banner = WarningBanner::create(&page, 6.75, QStringLiteral("TimerVenue"));
};

} // namespace

TEST_F(BannerFixture, StartsHiddenSilentAndStopped)
{
    EXPECT_EQ(banner.label()->objectName(), "WarningLabel");
    EXPECT_EQ(banner.arrow()->objectName(), "freccia");
    EXPECT_EQ(banner.timer()->objectName(), "TimerVenue");
    EXPECT_TRUE(banner.label()->isHidden());
    EXPECT_TRUE(banner.arrow()->isHidden());
    EXPECT_FALSE(banner.timer()->isActive());
    EXPECT_EQ(banner.timer()->interval(), 400);
    EXPECT_FALSE(banner.arrow()->pixmap().isNull());
}

TEST_F(BannerFixture, JoinsMessagesInOrderAndSkipsOnesAlreadyShown)
{
    struct Case {
        QStringList added;
        QString caption;
    };
    const Case cases[] = {
        {{"first"}, "first"},
        {{"a", "b", "c"}, "a - b - c"},
        {{"Coverage too wide", "Coverage too wide"}, "Coverage too wide"},
        // A message that is part of one already shown counts as shown.
        {{"Coverage too wide", "too wide"}, "Coverage too wide"},
        // The search is case-sensitive.
        {{"Warning", "warning"}, "Warning - warning"},
        {{"x", "y", "x", "z"}, "x - y - z"},
    };
    for (const Case &c : cases) {
        banner.clear();
        for (const QString &m : c.added)
            aggiungiWarningVenue(banner, m);
        EXPECT_EQ(banner.text(), c.caption) << c.added.join('|').toStdString();
    }
}

TEST_F(BannerFixture, AddShowsLabelAndArrowAndStartsBlinking)
{
    aggiungiWarningArray(banner, "Pin out of range");
    EXPECT_FALSE(banner.label()->isHidden());
    EXPECT_FALSE(banner.arrow()->isHidden());
    EXPECT_TRUE(banner.isBlinking());
}

TEST_F(BannerFixture, RepeatedMessageLeavesArrowAndTimerAlone)
{
    aggiungiWarningVenue(banner, "first warning");
    // A warning whose cause was undone: arrow shown, no blinking.
    banner.timer()->stop();
    banner.arrow()->hide();
    aggiungiWarningVenue(banner, "first");
    EXPECT_FALSE(banner.isBlinking());
    EXPECT_TRUE(banner.arrow()->isHidden());
    aggiungiWarningVenue(banner, "second");
    EXPECT_TRUE(banner.isBlinking());
    EXPECT_FALSE(banner.arrow()->isHidden());
}

TEST_F(BannerFixture, ANewMessageLeavesARunningBlinkInStep)
{
    aggiungiWarningVenue(banner, "first");
    // Starting a timer that already runs stops it and starts a new period;
    // every stop and start tells the timer's active-state observers.
    int restarts = 0;
    const QPropertyNotifier watch = banner.timer()->bindableActive().addNotifier([&] { ++restarts; });
    aggiungiWarningVenue(banner, "second");
    EXPECT_TRUE(banner.isBlinking());
    EXPECT_EQ(restarts, 0) << "the blink keeps its period";
    // The watch itself sees a restart.
    banner.timer()->start();
    EXPECT_GT(restarts, 0);
}

TEST_F(BannerFixture, TickTurnsArrowOverAndClearResetsEverything)
{
    aggiungiWarningVenue(banner, "w");
    tick(banner.timer());
    EXPECT_TRUE(banner.arrow()->isHidden());
    tick(banner.timer());
    EXPECT_FALSE(banner.arrow()->isHidden());

    // Binding the same widgets again must not double the blink (two toggles
    // per tick would freeze the arrow).
    WarningBanner again(banner.label(), banner.arrow(), banner.timer());
    tick(again.timer());
    EXPECT_TRUE(banner.arrow()->isHidden());

    banner.clear();
    EXPECT_EQ(banner.text(), "");
    EXPECT_TRUE(banner.label()->isHidden());
    EXPECT_TRUE(banner.arrow()->isHidden());
    EXPECT_FALSE(banner.isBlinking());
    aggiungiWarningVenue(banner, "after clear");
    EXPECT_EQ(banner.text(), "after clear");
}

TEST_F(BannerFixture, HintJoinsWithoutSeparatorOrArrow)
{
    banner.appendHint("Autosplay: ok");
    banner.appendHint(" / more");
    EXPECT_EQ(banner.text(), "Autosplay: ok / more");
    EXPECT_FALSE(banner.label()->isHidden());
    EXPECT_TRUE(banner.arrow()->isHidden());
    EXPECT_FALSE(banner.isBlinking());
}

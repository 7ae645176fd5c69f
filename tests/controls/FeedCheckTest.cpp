// A feed that names a member the drawing control does not have stops the
// program in every build, so a misspelt name fails the tests that run it.
#include "controls/Venue.h"
#include "widgets/FeedWrites.h"

#include <gtest/gtest.h>

using namespace qlx;

TEST(FeedCheckDeathTest, UnknownMemberStopsInEveryBuild)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Venue v;
    feed::set(v, "NCluster", 12);
    EXPECT_EQ(v.NCluster(), 12);
    EXPECT_DEATH(feed::set(v, "NClusters", 12), "no member NClusters");
    EXPECT_DEATH(feed::set(v, "lenght1", 30.0f), "no member lenght1");
}

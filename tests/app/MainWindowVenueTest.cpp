// Load step 1 of the main window: the venue page, created once, shown
// maximised, with its start-up run.
#include "app/FormMDIControllo.h"
#include "platform/Dialogs.h"
#include "venue/FormVenue.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

using namespace qlx;

TEST(FormMDIControllo, LoadShowsTheStartedVenuePageMaximisedOnce)
{
    ScopedMessageRecorder recorder;
    FormMDIControllo mw;
    mw.show();
    mw.loadVenuePage();

    auto *venue = qobject_cast<FormVenue *>(mw.page("FormVenue"));
    ASSERT_NE(venue, nullptr);
    EXPECT_TRUE(venue->isLoaded());
    EXPECT_TRUE(mw.isPageVisible(venue));
    auto *sub = qobject_cast<QMdiSubWindow *>(venue->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(sub->windowTitle(), "Venue dimensions");
    EXPECT_EQ(mw.state().pagine.formAttivo, "FormVenue");
    EXPECT_DOUBLE_EQ(mw.state().venue.floorLunghezza, 60);
    EXPECT_NE(venue->Text11[2]->text(), "--");

    mw.loadVenuePage();
    int venueWindows = 0;
    for (QMdiSubWindow *w : mw.mdiArea()->subWindowList())
        venueWindows += w->widget() == venue;
    EXPECT_EQ(venueWindows, 1);
    EXPECT_EQ(mw.page("FormVenue"), venue);
}

// Load step 1 of the main window: the venue page, created once, shown
// maximised, with its start-up run.
#include "app/FormMDIControllo.h"
#include "shell/ShellWidgets.h"
#include "support/ComboPick.h"
#include "platform/Dialogs.h"
#include "rigging/FormArrayConfig.h"
#include "venue/FormVenue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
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

// The logo puts the venue page over the array page; the Detailed Mechanics
// switch from there shows the sheet in its place. Left shown under the sheet,
// the venue page would pass for the page the user is on and be laid out as a
// restored window no one sees.
TEST(FormMDIControllo, TheMechanicsSheetTakesThePlaceOfTheVenuePageTheLogoShowed)
{
    ScopedMessageRecorder recorder;
    FormMDIControllo mw;
    mw.resize(1600, 1000);
    mw.show();
    mw.loadVenuePage();
    QWidget *venue = mw.page("FormVenue");
    auto *logo = mw.findChild<QLabel *>("Label3");
    mw.toolbarButton("Command2")->click();
    ASSERT_EQ(mw.state().pagine.formAttivo, "ARRAY") << recorder.texts().join(" | ").toStdString();
    QTest::mouseClick(logo, Qt::LeftButton);
    ASSERT_TRUE(mw.isPageVisible(venue));

    mw.toolbarButton("Command5")->click();
    ASSERT_EQ(mw.state().pagine.formAttivo, "FormMeccanica") << recorder.texts().join(" | ").toStdString();
    EXPECT_TRUE(mw.isPageVisible(mw.page("FormMeccanica")));
    EXPECT_FALSE(mw.isPageVisible(venue));

    QTest::mouseClick(logo, Qt::LeftButton);
    EXPECT_TRUE(mw.isPageVisible(venue));
    EXPECT_TRUE(static_cast<QMdiSubWindow *>(venue->parentWidget())->isMaximized());
}

namespace {

using test::pick;

struct VistaArray {
    QStringList angoli, consiglio, voci;
    bool operator==(const VistaArray &) const = default;
};

// The venue edits of a session, then what the array page and the project
// entries show. `primaDelleModifiche` builds the array page before the edits.
VistaArray sessione(bool primaDelleModifiche)
{
    ScopedMessageRecorder recorder;
    FormMDIControllo mw;
    mw.loadVenuePage();
    if (primaDelleModifiche)
        mw.arrayPage();
    auto *venue = qobject_cast<FormVenue *>(mw.page("FormVenue"));
    pick(venue->ComboArrayNumber, "10");
    pick(venue->ComboSubModel, "KAB408-A");
    pick(venue->ComboSubNumber, "3");
    VistaArray v;
    v.voci = mw.raccogliVoci();
    FormArrayConfig *arr = mw.arrayPage();
    for (int k = 1; k <= 20; ++k)
        v.angoli << arr->TEXTANG[size_t(k)]->text();
    v.consiglio << arr->TextSUB_Model->text() << arr->TEXTSub_number->text() << arr->TEXTSub_pos->text();
    EXPECT_EQ(mw.raccogliVoci(), v.voci) << "building the array page changed the project's entries";
    return v;
}

} // namespace

TEST(FormMDIControllo, ArrayPageBuiltOnFirstUseShowsWhatTheVenueToldIt)
{
    {
        ScopedMessageRecorder recorder;
        FormMDIControllo mw;
        mw.loadVenuePage();
        EXPECT_EQ(mw.page("FormArrayConfig"), nullptr) << "start-up builds the array page";
    }
    const VistaArray tardi = sessione(false);
    const VistaArray subito = sessione(true);
    EXPECT_EQ(tardi, subito);
    EXPECT_NE(tardi.angoli.first(), "--");
    EXPECT_NE(tardi.consiglio.first(), "");
}

// The venue page's subwoofer and model choices steer controls of the array
// page, whether that page is built before them or only afterwards.
TEST(FormMDIControllo, VenueChoicesSteerTheArrayPageBuiltBeforeOrAfter)
{
    for (bool primaDelleScelte : {true, false}) {
        SCOPED_TRACE(primaDelleScelte ? "built before" : "built after");
        ScopedMessageRecorder recorder;
        FormMDIControllo mw;
        mw.loadVenuePage();
        if (primaDelleScelte)
            mw.arrayPage();
        auto *venue = qobject_cast<FormVenue *>(mw.page("FormVenue"));
        pick(venue->ComboArrayModel, "KAR701-A");
        pick(venue->ComboArrayNumber, "6");
        pick(venue->ComboSubModel2, "KAR709-AS");
        FormArrayConfig *arr = mw.arrayPage();
        EXPECT_EQ(arr->Label10->text(), " Number:");
        EXPECT_FALSE(arr->flgMan_change->isEnabled());

        pick(venue->ComboSubModel2, "- no sub -");
        EXPECT_EQ(arr->Label10->text(), " Suggested  number:");
        EXPECT_TRUE(arr->flgMan_change->isEnabled());

        pick(venue->ComboArrayModel, "KAR705-A");
        EXPECT_FALSE(arr->flgMan_saf->isEnabled());
    }
}

/*
 * Checks the main window with no project loaded: its caption and tag, the four menus with each
 * item's caption, shortcut and start state, and the toolbar strip's buttons placed in twips,
 * including how the Sub button pushes Report along. Further tests drive Exit, About, Help and
 * Print Setup. Message boxes go through ScopedMessageRecorder, which keeps their texts and returns
 * queued answers, and Print Setup goes through swapped dialog responders. The last test checks
 * that adopted pages become maximised MDI children that the logo can bring back to the venue. Each
 * test builds its own window.
 */
#include "app/FormInfo.h"
#include "app/FormMDIControllo.h"
#include "shell/ShellWidgets.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace qlx;

TEST(FormMDIControllo, CaptionAndTag)
{
    FormMDIControllo mw;
    // The comparison is exact, so the two leading spaces and the trailing space of the caption are
    // part of what is checked; the tag is the caption without " - start.qlx ".
    EXPECT_EQ(mw.windowTitle(), "  QLX Line Array VELARIUM v.4.22 - start.qlx ");
    EXPECT_EQ(mw.tag(), "  QLX Line Array VELARIUM v.4.22");
    // The tag is also held as a dynamic Qt property named "Tag", which must equal tag().
    EXPECT_EQ(mw.property("Tag").toString(), mw.tag());
    EXPECT_NE(mw.mdiArea(), nullptr);
}

TEST(FormMDIControllo, MenusCarryEveryItemWithItsStartState)
{
    FormMDIControllo mw;
    const struct {
        const char *menu;
        const char *title;
    } menus[] = {{"primoF_10", "&File"}, {"primoD_80", "&Design"}, {"primoO_140", "&Option"}, {"primoH_160", "&Help"}};
    // The bar must hold exactly four menus, in the order of the table, matched by comparing each
    // bar action's menu with the QMenu found by object name.
    const QList<QAction *> barActions = mw.menuBar()->actions();
    ASSERT_EQ(barActions.size(), 4);
    for (int i = 0; i < 4; ++i) {
        auto *menu = mw.findChild<QMenu *>(menus[i].menu);
        ASSERT_NE(menu, nullptr) << menus[i].menu;
        EXPECT_EQ(menu->title(), menus[i].title);
        EXPECT_EQ(barActions[i]->menu(), menu) << "menu order";
    }

    const struct {
        const char *menu;
        const char *item;
        const char *caption;
        const char *keys;
        bool enabled;
    } items[] = {
        {"primoF_10", "secondoF_20", "New Project", "Ctrl+N", true},
        {"primoF_10", "secondoF_30", "Open Project", "Ctrl+O", true},
        {"primoF_10", "secondoF_40", "Save Project", "Ctrl+S", false},
        {"primoF_10", "secondoF_45", "Save Project As", "Ctrl+A", true},
        {"primoF_10", "secondoF_50", "Print Setup", "", true},
        {"primoF_10", "secondoF_60", "Print Screen", "Ctrl+P", true},
        {"primoF_10", "secondoF_70", "Exit Program", "", true},
        {"primoD_80", "secondoD_90", "Geometry Specification", "F2", false},
        {"primoD_80", "secondoD_100", "Array Configuration", "F3", true},
        {"primoD_80", "secondoD_110", "Detailed Mechanics", "F4", false},
        {"primoD_80", "secondoD_120", "Processor Setting", "F5", false},
        {"primoD_80", "secondoD_130", "SPL", "F6", false},
        {"primoD_80", "secondoD_131", "SUB", "F7", false},
        {"primoD_80", "secondoD_132", "Report", "F8", false},
        {"primoO_140", "secondoO_150", "Unit", "Ctrl+U", true},
        {"primoH_160", "secondoH_170", "Help", "F1", true},
        {"primoH_160", "secondoH_180", "About", "", true},
    };
    // Each item must be the action menuItem() returns and belong to its listed menu; an empty keys
    // string gives an empty QKeySequence, so those items must have no shortcut.
    for (const auto &it : items) {
        auto *a = mw.findChild<QAction *>(it.item);
        ASSERT_NE(a, nullptr) << it.item;
        EXPECT_EQ(a, mw.menuItem(it.item));
        EXPECT_TRUE(mw.findChild<QMenu *>(it.menu)->actions().contains(a)) << it.item;
        EXPECT_EQ(a->text(), it.caption) << it.item;
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(it.keys))) << it.item;
        EXPECT_EQ(a->isEnabled(), it.enabled) << it.item;
        EXPECT_TRUE(a->isVisible()) << it.item;
    }
}

TEST(FormMDIControllo, ToolbarButtonsSitAtTheirDesignPlacesAndStates)
{
    ScopedMessageRecorder recorder;
    FormMDIControllo mw;
    // The table's enabled and shown flags are those after loadVenuePage.
    mw.loadVenuePage();
    auto *strip = mw.findChild<QWidget *>("Picture1");
    ASSERT_NE(strip, nullptr);
    // Positions and sizes are written in twips as designed and go through twipsToPx, the same
    // conversion the window's layout is compared against.
    EXPECT_EQ(strip->height(), twipsToPx(870));
    const struct {
        const char *name;
        int left;
        int width;
        bool enabled;
        bool shown;
    } buttons[] = {
        // On the venue page with a flown array only Array Configuration can act.
        {"Command1", 3525, 1125, false, true}, {"Command2", 4650, 1125, true, true},
        {"Command5", 5775, 1665, false, true}, {"Command4", 7425, 1665, false, true},
        {"Command3", 9090, 1020, false, true}, {"CommandSub", 10095, 1050, false, false},
        {"Command7", 10095, 1455, false, true}, {"Command6", 13005, 1995, true, true},
    };
    // CommandSub and Command7 share the left edge 10095: while Sub is hidden, Report sits in its
    // place. Every button is 375 twips tall and carries no text.
    for (const auto &b : buttons) {
        auto *w = mw.findChild<PictureButton *>(b.name);
        ASSERT_NE(w, nullptr) << b.name;
        EXPECT_EQ(w->parentWidget(), strip) << b.name;
        EXPECT_EQ(w->x(), twipsToPx(b.left)) << b.name;
        EXPECT_EQ(w->width(), twipsToPx(b.width)) << b.name;
        EXPECT_EQ(w->height(), twipsToPx(375)) << b.name;
        EXPECT_EQ(w->isEnabled(), b.enabled) << b.name;
        EXPECT_EQ(!w->isHidden(), b.shown) << b.name;
        EXPECT_TRUE(w->text().isEmpty()) << b.name;
    }
    auto *logo = mw.findChild<QLabel *>("Label3");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->size(), QSize(twipsToPx(1335), twipsToPx(495)));
}

TEST(FormMDIControllo, SubButtonPushesReportAlong)
{
    FormMDIControllo mw;
    PictureButton *sub = mw.toolbarButton("CommandSub");
    PictureButton *report = mw.toolbarButton("Command7");
    // With two free-standing subs, spostaButton shows Sub and moves Report right by Sub's width:
    // 10095 + 1050 = 11145 twips.
    mw.state().sub.numSubFree = 2;
    mw.spostaButton();
    EXPECT_FALSE(sub->isHidden());
    EXPECT_EQ(report->x(), twipsToPx(11145));
    // With no free subs, Sub hides again and Report goes back to 10095.
    mw.state().sub.numSubFree = 0;
    mw.spostaButton();
    EXPECT_TRUE(sub->isHidden());
    EXPECT_EQ(report->x(), twipsToPx(10095));
}

TEST(FormMDIControllo, ExitAsksAndClosesOnlyOnYes)
{
    ScopedMessageRecorder msgs;
    FormMDIControllo mw;
    mw.show();
    // One Yes/No question per trigger; No leaves the window shown, and the Yes queued next hides
    // it.
    msgs.queueAnswer(MsgResult::No);
    mw.menuItem("secondoF_70")->trigger();
    ASSERT_EQ(msgs.messages().size(), 1);
    EXPECT_EQ(msgs.texts().first(), "Are you sure you want to exit?");
    EXPECT_EQ(msgs.messages().first().buttons, MsgButtons::YesNo);
    EXPECT_TRUE(mw.isVisible());
    msgs.queueAnswer(MsgResult::Yes);
    mw.menuItem("secondoF_70")->trigger();
    EXPECT_FALSE(mw.isVisible());
}

TEST(FormMDIControllo, AboutOpensTheCountingWindowAndHelpDoesNothing)
{
    ScopedMessageRecorder msgs;
    FormMDIControllo mw;
    // Help neither creates the about window nor shows any message.
    mw.menuItem("secondoH_170")->trigger();
    EXPECT_EQ(mw.formInfo(), nullptr);
    EXPECT_TRUE(msgs.messages().isEmpty());

    mw.menuItem("secondoH_180")->trigger();
    FormInfo *info = mw.formInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    // The about window's clock timer runs while it is shown.
    EXPECT_TRUE(info->clock()->isActive());
    info->close();
    mw.menuItem("secondoH_180")->trigger();
    // A second About after closing hands back the same FormInfo object.
    EXPECT_EQ(mw.formInfo(), info) << "the about window is reused, not rebuilt";
    EXPECT_EQ(info->findChild<QLabel *>("Ttime")->text(), "8");
}

TEST(FormMDIControllo, PrintSetupEditsTheProgramPrinter)
{
    FormMDIControllo mw;
    int asked = 0;
    // setDialogResponders returns the set in force, which is put back right after the trigger so
    // later tests get the old responders; only the fourth responder is given here, counting calls
    // and answering true.
    DialogResponders previous = setDialogResponders({{}, {}, {}, [&] {
                                                         ++asked;
                                                         return true;
                                                     }});
    mw.menuItem("secondoF_50")->trigger();
    setDialogResponders(previous);
    EXPECT_EQ(asked, 1);
}

TEST(FormMDIControllo, PagesAreMaximisedChildrenAndTheLogoReturnsToTheVenue)
{
    FormMDIControllo mw;
    mw.show();
    // Both pages start without a parent; adoptPage wraps each in a QMdiSubWindow that becomes its
    // parent widget.
    auto *venue = new QWidget;
    venue->setObjectName("FormVenue");
    venue->setWindowTitle("Venue dimensions");
    auto *array = new QWidget;
    array->setObjectName("FormArrayConfig");
    // The Report page is there from the start.
    const qsizetype prima = mw.mdiArea()->subWindowList().size();
    mw.adoptPage(venue);
    mw.adoptPage(array);
    EXPECT_EQ(mw.page("FormVenue"), venue);
    EXPECT_EQ(mw.mdiArea()->subWindowList().size(), prima + 2);
    // Adopting a page already adopted returns its existing child window and adds none.
    EXPECT_EQ(mw.adoptPage(venue), venue->parentWidget()) << "adopting twice keeps one child window";
    EXPECT_EQ(mw.mdiArea()->subWindowList().size(), prima + 2);

    mw.showPageMaximized(array);
    // formAttivo is set by hand, apart from the page shown, so the check after the logo click can
    // tell it is left alone.
    mw.state().pagine.formAttivo = "ARRAY";
    EXPECT_TRUE(mw.isPageVisible(array));
    EXPECT_TRUE(static_cast<QMdiSubWindow *>(array->parentWidget())->isMaximized());
    // A maximised page's child window has no close button.
    EXPECT_FALSE(array->parentWidget()->windowFlags() & Qt::WindowCloseButtonHint);

    // The logo shows the venue page maximised and hides the array page, but the active page name
    // stays "ARRAY".
    QTest::mouseClick(mw.findChild<QLabel *>("Label3"), Qt::LeftButton);
    EXPECT_TRUE(mw.isPageVisible(venue));
    EXPECT_TRUE(static_cast<QMdiSubWindow *>(venue->parentWidget())->isMaximized());
    EXPECT_FALSE(mw.isPageVisible(array));
    EXPECT_EQ(mw.state().pagine.formAttivo, "ARRAY");
}

#include "app/FormMDIControllo.h"
#include "app/FormProjectInfo.h"
#include "app/FormSplash.h"
#include "app/Startup.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace qlx;

namespace {

// Starts the program and lets the splash count down into it: the splash, and
// the main window it opened (not `oltre`, one the test built itself).
struct Ingresso {
    QPointer<FormSplash> splash;
    FormMDIControllo *mw = nullptr;
};
Ingresso entraDalloSplash(const QWidget *oltre = nullptr)
{
    Ingresso in{startProgram()};
    if (!in.splash)
        return in;
    for (int i = 0; i < 4; ++i)
        in.splash->clockTick();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<FormMDIControllo *>(w); m && m != oltre)
            in.mw = m;
    return in;
}

} // namespace

TEST(Startup, SplashCountsDownIntoTheMainWindowAndTheProjectDialog)
{
    ScopedMessageRecorder msgs;
    QPointer<FormSplash> splash = startProgram();
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(splash->clock()->isActive());
    const auto mainWindows = [] {
        QList<FormMDIControllo *> found;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *m = qobject_cast<FormMDIControllo *>(w))
                found << m;
        return found;
    };
    EXPECT_TRUE(mainWindows().isEmpty()) << "nothing but the splash before entering";

    for (int i = 0; i < 4; ++i)
        splash->clockTick();
    EXPECT_FALSE(splash && splash->isVisible()) << "the splash is hidden as the program is entered";
    EXPECT_TRUE(QTest::qWaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return splash.isNull();
    })) << "the splash is unloaded once the program's windows are painted";

    ASSERT_EQ(mainWindows().size(), 1);
    FormMDIControllo *mw = mainWindows().first();
    EXPECT_TRUE(mw->isVisible());
    EXPECT_TRUE(mw->windowState() & Qt::WindowMaximized);
    ASSERT_NE(mw->projectInfo(), nullptr);
    EXPECT_TRUE(mw->projectInfo()->isVisible());
    EXPECT_EQ(mw->state().info.noteProgetto, "--");

    mw->close(); // deletes itself
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The hidden splash is freed once the start's windows are painted, or with
// them when they go first.
TEST(Startup, TheHiddenSplashGoesWithTheStartsWindowsClosedUnpainted)
{
    ScopedMessageRecorder msgs;
    const auto [splash, mw] = entraDalloSplash();
    ASSERT_NE(mw, nullptr);
    ASSERT_NE(mw->projectInfo(), nullptr);
    delete mw->projectInfo(); // before any paint reaches it
    delete mw;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
}

// Entered from inside the event loop, as a click on the splash does, the
// project dialog holds the keyboard.
TEST(Startup, EnteringGivesTheProjectDialogTheKeys)
{
    ScopedMessageRecorder msgs;
    QPointer<FormSplash> splash = startProgram();
    FormMDIControllo *found = nullptr;
    QMetaObject::invokeMethod(splash, &FormSplash::enterProgram, Qt::QueuedConnection);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *m = qobject_cast<FormMDIControllo *>(w); m && m->isVisible())
                found = m;
        return found && found->projectInfo() && found->projectInfo()->isVisible();
    }, 5000));
    QPointer<FormMDIControllo> mw = found;
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();

    FormProjectInfo *info = mw->projectInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(QApplication::activeWindow(), info);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "TextName");
    QTest::keyClicks(QApplication::focusWidget(), "x");
    EXPECT_EQ(info->findChild<QWidget *>(QStringLiteral("TextName"))->property("text").toString(),
              "- insert Project's name -x");

    mw->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The main window's smallest size is the same whatever was readied during
// the countdown: a window built and loaded on screen at the countdown's end
// (a start that readies nothing ahead) and the program's own start agree,
// and both take the window's design size.
TEST(Startup, TheSmallestMainWindowIsTheSameHoweverItWasReadied)
{
    ScopedMessageRecorder msgs;
    FormMDIControllo allIngresso;
    allIngresso.showMaximized();
    allIngresso.runLoad();
    QApplication::processEvents();
    const QSize piccola = allIngresso.minimumSize();

    FormMDIControllo *avviata = entraDalloSplash(&allIngresso).mw;
    ASSERT_NE(avviata, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(avviata->minimumSize(), piccola);
    // However it was readied, the window takes its design size, whose page
    // area is smaller than the venue page.
    for (FormMDIControllo *w : {&allIngresso, avviata}) {
        w->showNormal();
        w->resize(twipsToPx(15240), twipsToPx(8040));
        QApplication::processEvents();
        EXPECT_EQ(w->size(), QSize(twipsToPx(15240), twipsToPx(8040)));
    }
    avviata->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

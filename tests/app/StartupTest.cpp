#include "app/FormMDIControllo.h"
#include "app/FormProjectInfo.h"
#include "app/FormSplash.h"
#include "app/Startup.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace qlx;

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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull()) << "the splash is unloaded once the program is entered";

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

// The countdown's idle time builds and loads the main window out of sight;
// entering then only shows it, with the venue page and the project dialog.
TEST(Startup, MainWindowIsReadiedUnseenDuringTheCountdown)
{
    ScopedMessageRecorder msgs;
    QPointer<FormSplash> splash = startProgram();
    const auto mainWindow = []() -> FormMDIControllo * {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *m = qobject_cast<FormMDIControllo *>(w))
                return m;
        return nullptr;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return mainWindow() != nullptr; }, 5000));
    QPointer<FormMDIControllo> mw = mainWindow();
    EXPECT_FALSE(mw->isVisible()) << "nothing but the splash is shown before entering";
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(splash->clock()->isActive());
    EXPECT_EQ(mw->projectInfo(), nullptr) << "the project dialog opens only when the program is entered";

    for (int i = 0; i < 4; ++i)
        splash->clockTick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(mw);
    EXPECT_EQ(mainWindow(), mw.data()) << "the window readied is the one shown";
    EXPECT_TRUE(mw->isVisible());
    EXPECT_TRUE(mw->windowState() & Qt::WindowMaximized);
    QWidget *venue = mw->page(QStringLiteral("FormVenue"));
    ASSERT_NE(venue, nullptr);
    EXPECT_TRUE(mw->isPageVisible(venue));
    EXPECT_EQ(mw->state().pagine.formAttivo, "FormVenue");
    ASSERT_NE(mw->projectInfo(), nullptr);
    EXPECT_TRUE(mw->projectInfo()->isVisible());
    EXPECT_EQ(mw->state().info.nomeProgetto, "- insert Project's name -");
    EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join('\n').toStdString();

    mw->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

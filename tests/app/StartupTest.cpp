#include "app/FormMDIControllo.h"
#include "app/FormProjectInfo.h"
#include "app/FormSplash.h"
#include "app/Startup.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QPointer>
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

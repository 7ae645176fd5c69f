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
    QPointer<FormSplash> splash = startProgram();
    ASSERT_TRUE(splash);
    for (int i = 0; i < 4; ++i)
        splash->clockTick();
    FormMDIControllo *mw = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<FormMDIControllo *>(w))
            mw = m;
    ASSERT_NE(mw, nullptr);
    ASSERT_NE(mw->projectInfo(), nullptr);
    delete mw->projectInfo(); // before any paint reaches it
    delete mw;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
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
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<FormProjectInfo *>(w) && w->isVisible()) << "no dialog is seen before entering";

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
    // The dialog was built during the countdown: it shows what the load set.
    const auto text = [&](const char *name) {
        auto *box = mw->projectInfo()->findChild<QWidget *>(QLatin1String(name));
        return box ? box->property("text").toString() : QString();
    };
    EXPECT_EQ(text("TextAuthor"), "- insert author's name - ");
    EXPECT_EQ(text("TextName"), "- insert Project's name -");
    EXPECT_EQ(text("PData"), todayShortDate());
    EXPECT_EQ(text("PNote"), "--");
    EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join('\n').toStdString();

    mw->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Entering paints the main window once: the repaints Qt posts for the widgets
// it shows must join the first paint, not follow it as a second whole pass.
// The project dialog then holds the keyboard.
TEST(Startup, EnteringPaintsTheMainWindowOnceAndTheDialogTakesTheKeys)
{
    ScopedMessageRecorder msgs;
    QPointer<FormSplash> splash = startProgram();
    FormMDIControllo *found = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *m = qobject_cast<FormMDIControllo *>(w))
                found = m;
        return found != nullptr;
    }, 5000));
    QPointer<FormMDIControllo> mw = found;

    // Paints of the main window itself and of the project dialog.
    struct PaintCounter : QObject {
        QObject *main = nullptr;
        int mainPaints = 0;
        int dialogPaints = 0;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Paint) {
                mainPaints += o == main;
                dialogPaints += qobject_cast<FormProjectInfo *>(o) != nullptr;
            }
            return false;
        }
    } counter;
    counter.main = mw;
    qApp->installEventFilter(&counter);

    // Entered from inside the event loop, as a click on the splash does: what
    // entering posts then waits behind the windows' expose.
    QMetaObject::invokeMethod(splash, &FormSplash::enterProgram, Qt::QueuedConnection);
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.mainPaints > 0 && counter.dialogPaints > 0; }, 5000));
    // Whatever was posted by then has had its turn.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    qApp->removeEventFilter(&counter);
    EXPECT_EQ(counter.mainPaints, 1);
    EXPECT_EQ(counter.dialogPaints, 1);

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

// The countdown's last second paints the main window and the project dialog,
// readied out of sight, once more before the program is entered: entering
// then finds what it runs at hand again after the idle seconds.
TEST(Startup, TheCountdownsLastSecondPaintsTheReadiedWindowsOnceMore)
{
    ScopedMessageRecorder msgs;
    QPointer<FormSplash> splash = startProgram();
    QPointer<FormMDIControllo> mw;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *m = qobject_cast<FormMDIControllo *>(w))
                mw = m;
        return !mw.isNull();
    }, 5000));
    ASSERT_TRUE(splash->isVisible()) << "readied during the countdown";

    // Paints of the two windows themselves while the splash still counts.
    struct PaintCounter : QObject {
        QPointer<FormSplash> splash;
        QObject *main = nullptr;
        QObject *dialog = nullptr;
        int mainPaints = 0;
        int dialogPaints = 0;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Paint && splash && splash->isVisible()) {
                mainPaints += o == main;
                dialogPaints += o == dialog;
            }
            return false;
        }
    } counter;
    counter.splash = splash;
    counter.main = mw.data();
    counter.dialog = mw->prepareProjectInfo();
    qApp->installEventFilter(&counter);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !splash || !splash->isVisible(); }, 6000));
    qApp->removeEventFilter(&counter);
    EXPECT_EQ(counter.mainPaints, 1);
    EXPECT_EQ(counter.dialogPaints, 1);
    ASSERT_TRUE(mw);
    EXPECT_TRUE(mw->isVisible()) << "entered at the countdown's end";

    mw->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

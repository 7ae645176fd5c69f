// The start readied during the splash's countdown: nothing is seen before
// the program is entered, and what is seen then is what a start that
// readied nothing shows.
#include "app/FormMDIControllo.h"
#include "app/FormProjectInfo.h"
#include "app/FormSplash.h"
#include "app/Startup.h"
#include "app/ahead/Ahead.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace qlx;

namespace {

FormMDIControllo *mainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<FormMDIControllo *>(w))
            return m;
    return nullptr;
}

struct Facce {
    QImage main, dialog;
    QStringList messages;
};

// The main window and the project dialog once both are on screen and painted.
Facce guarda(FormMDIControllo *mw, const ScopedMessageRecorder &msgs)
{
    EXPECT_TRUE(QTest::qWaitForWindowExposed(mw));
    EXPECT_TRUE(mw->projectInfo() && QTest::qWaitForWindowExposed(mw->projectInfo()));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    Facce f;
    f.main = mw->grab().toImage();
    if (mw->projectInfo())
        f.dialog = mw->projectInfo()->grab().toImage();
    f.messages = msgs.texts();
    return f;
}

} // namespace

// The countdown's idle time builds and loads the main window out of sight;
// entering then only shows it, with the venue page and the project dialog.
TEST(StartAhead, MainWindowIsReadiedUnseenDuringTheCountdown)
{
    if (!ahead::enabled())
        GTEST_SKIP() << "built with nothing done ahead";
    ScopedMessageRecorder msgs;
    QPointer<FormSplash> splash = startProgram();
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

// The program's start as the countdown readies it, against a main window
// built, shown and loaded only at entry: the same pixels in the main window
// and in the project dialog, the same messages.
TEST(StartAhead, TheStartLooksAsOneBuiltAtEntry)
{
    Facce readied, atEntry;
    {
        ScopedMessageRecorder msgs;
        QPointer<FormSplash> splash = startProgram();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ahead::enabled() || mainWindow() != nullptr; }, 5000));
        for (int i = 0; i < 4; ++i)
            splash->clockTick();
        QPointer<FormMDIControllo> mw = mainWindow();
        ASSERT_TRUE(mw);
        readied = guarda(mw, msgs);
        mw->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    {
        ScopedMessageRecorder msgs;
        QPointer<FormMDIControllo> mw = new FormMDIControllo;
        mw->setAttribute(Qt::WA_DeleteOnClose);
        mw->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        mw->showMaximized();
        mw->runLoad();
        atEntry = guarda(mw, msgs);
        mw->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ASSERT_FALSE(atEntry.main.isNull());
    ASSERT_FALSE(atEntry.dialog.isNull());
    EXPECT_EQ(readied.main.size(), atEntry.main.size());
    EXPECT_TRUE(readied.main == atEntry.main) << "the main window";
    EXPECT_TRUE(readied.dialog == atEntry.dialog) << "the project dialog";
    EXPECT_EQ(readied.messages, atEntry.messages);
}

#include "app/FormMDIControllo.h"
#include "app/FormProjectInfo.h"
#include "shell/ShellWidgets.h"
#include "platform/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace qlx;

namespace {

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QLineEdit *box(QWidget *dlg, const char *name)
{
    return dlg->findChild<QLineEdit *>(name);
}

void retype(QLineEdit *e, const QString &text)
{
    e->selectAll();
    QTest::keyClicks(e, text);
}

} // namespace

TEST(FormProjectInfo, LoadShowsTheStartUpDefaultsAndToday)
{
    ScopedMessageRecorder msgs;
    FormMDIControllo mw;
    mw.runLoad();
    const InfoProgetto &info = mw.state().info;
    EXPECT_EQ(info.nomeProgetto, "- insert Project's name -");
    EXPECT_EQ(info.fonicoProgetto, "- insert author's name - ");
    EXPECT_EQ(info.noteProgetto, "--");
    EXPECT_EQ(info.dataProgetto, QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));

    FormProjectInfo *dlg = mw.projectInfo();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->windowTitle(), "Project's Info");
    EXPECT_EQ(box(dlg, "TextName")->text(), "- insert Project's name -");
    EXPECT_EQ(box(dlg, "TextAuthor")->text(), "- insert author's name - ");
    EXPECT_EQ(box(dlg, "PNote")->text(), "--");
    EXPECT_FALSE(box(dlg, "PNote")->isEnabled());
    EXPECT_EQ(dlg->findChild<QLabel *>("PData")->text(), info.dataProgetto);
    EXPECT_TRUE(dlg->findChild<QLabel *>("OggiData")->isHidden());
    EXPECT_TRUE(msgs.messages().isEmpty());
}

TEST(FormProjectInfo, EveryWayOutKeepsNameAndAuthorOnlyInsertKeepsNotes)
{
    enum class Exit { Insert, CloseBox, Deactivate };
    for (Exit how : {Exit::Insert, Exit::CloseBox, Exit::Deactivate}) {
        ScopedMessageRecorder msgs;
        FormMDIControllo mw;
        mw.runLoad();
        QPointer<FormProjectInfo> dlg = mw.projectInfo();
        retype(box(dlg, "TextName"), "Arena");
        retype(box(dlg, "TextAuthor"), "M. Rossi");
        // The notes box is read-only for the user; a project file may fill it.
        box(dlg, "PNote")->setText("changed notes");
        switch (how) {
        case Exit::Insert: dlg->findChild<QPushButton *>("Command4_3")->click(); break;
        case Exit::CloseBox: dlg->close(); break;
        case Exit::Deactivate: dlg->formDeactivate(); break;
        }
        // Unloaded: hidden and kept, never deleted under Qt's feet.
        EXPECT_TRUE(dlg->isHidden()) << int(how);
        flushDeletes();
        ASSERT_FALSE(dlg.isNull()) << int(how);
        // The texts left in an unloaded dialog are not what the next load shows.
        box(dlg, "TextAuthor")->setText("left behind");
        mw.toolbarButton("Command6")->click();
        EXPECT_EQ(mw.state().info.nomeProgetto, "Arena") << int(how);
        EXPECT_EQ(mw.state().info.fonicoProgetto, "M. Rossi") << int(how);
        EXPECT_EQ(mw.state().info.noteProgetto, how == Exit::Insert ? "changed notes" : "--") << int(how);
        FormProjectInfo *again = mw.projectInfo();
        ASSERT_NE(again, nullptr) << int(how);
        EXPECT_TRUE(again->isVisible()) << int(how);
        EXPECT_EQ(box(again, "TextName")->text(), "Arena") << int(how);
        EXPECT_EQ(box(again, "TextAuthor")->text(), "M. Rossi") << int(how);
        EXPECT_EQ(box(again, "PNote")->text(), mw.state().info.noteProgetto) << int(how);
    }
}

TEST(FormProjectInfo, DeactivationHintComesOncePerRun)
{
    ScopedMessageRecorder msgs;
    FormMDIControllo mw;
    mw.runLoad();
    mw.projectInfo()->formDeactivate();
    flushDeletes();
    ASSERT_EQ(msgs.messages().size(), 1);
    // It names what the user sees: the window's title ("Project's Info") and
    // the toolbar button's caption (Command6, "PROJECT INFO").
    EXPECT_EQ(msgs.texts().first(), "Project's Info hidden. Press the PROJECT INFO button to show it again");
    EXPECT_EQ(msgs.messages().first().buttons, MsgButtons::Ok);

    // The toolbar button brings it back with what was kept; leaving again is silent.
    mw.toolbarButton("Command6")->click();
    ASSERT_NE(mw.projectInfo(), nullptr);
    EXPECT_TRUE(mw.projectInfo()->isVisible());
    mw.projectInfo()->formDeactivate();
    flushDeletes();
    EXPECT_EQ(msgs.messages().size(), 1);
    ASSERT_NE(mw.projectInfo(), nullptr);
    EXPECT_TRUE(mw.projectInfo()->isHidden());
}

TEST(FormProjectInfo, ActivatingTheMainWindowDeactivatesTheDialog)
{
    ScopedMessageRecorder msgs;
    FormMDIControllo mw;
    mw.show();
    mw.runLoad();
    QPointer<FormProjectInfo> dlg = mw.projectInfo();
    // Activation is set directly rather than waited for from the window system.
    QApplication::setActiveWindow(dlg);
    ASSERT_EQ(QApplication::activeWindow(), dlg.data());
    retype(box(dlg, "TextName"), "Typed so far");
    QApplication::setActiveWindow(&mw);
    flushDeletes();
    ASSERT_FALSE(dlg.isNull());
    EXPECT_TRUE(dlg->isHidden());
    EXPECT_EQ(mw.state().info.nomeProgetto, "Typed so far");
    EXPECT_EQ(msgs.messages().size(), 1);
}

TEST(FormProjectInfo, AMessageRaisedOverTheDialogOutlivesIt)
{
    // Real message boxes: the dialog, active when the box opens, unloads
    // itself as the box takes the focus, inside the box's loop. The box must
    // not be one of the dialog's children, and the dialog stays.
    FormMDIControllo mw;
    mw.show();
    {
        ScopedMessageRecorder start;
        mw.runLoad();
    }
    QPointer<FormProjectInfo> dlg = mw.projectInfo();
    QApplication::setActiveWindow(dlg);
    ASSERT_EQ(QApplication::activeWindow(), dlg.data());

    QList<QWidget *> genitori;
    bool preso = false;
    QTimer passo;
    passo.setInterval(5);
    QObject::connect(&passo, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (box->text() == QLatin1String("Raised over the dialog") && !preso) {
            preso = true;
            genitori << box->parentWidget();
            // Out of this tick, so the ticks go on inside the dialog's own box.
            QTimer::singleShot(0, box, [box] {
                QApplication::setActiveWindow(box);
                flushDeletes();
            });
            return;
        }
        // The dialog's own hint as it unloads, then the first box.
        genitori << box->parentWidget();
        box->done(QMessageBox::Ok);
    });
    passo.start();
    EXPECT_EQ(messageBox(QStringLiteral("Raised over the dialog")), MsgResult::Ok);
    passo.stop();
    flushDeletes();
    EXPECT_TRUE(preso);
    ASSERT_FALSE(dlg.isNull());
    EXPECT_TRUE(dlg->isHidden());
    for (QWidget *g : genitori)
        EXPECT_EQ(g, &mw);
}

TEST(FormProjectInfo, ShowsTheStoredDateNotToday)
{
    ScopedMessageRecorder msgs;
    FormMDIControllo mw;
    mw.runLoad();
    mw.projectInfo()->close();
    flushDeletes();
    mw.state().info.dataProgetto = "01/02/2003";
    FormProjectInfo *dlg = mw.openProjectInfo();
    EXPECT_EQ(dlg->findChild<QLabel *>("PData")->text(), "01/02/2003");
    EXPECT_EQ(dlg->findChild<QLabel *>("OggiData")->text(), todayShortDate());
}

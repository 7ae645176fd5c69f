// A field that validates when it loses the focus raises its message from
// inside Qt's focus change; pressed Project Info is that change: the box takes
// the activation from the dialog Qt is activating, which unloads itself. Real
// message boxes, answered as a user does, inside a running event loop (the
// sanitizer build tells any use of a freed window).
#include "app/FormMDIControllo.h"
#include "app/FormProjectInfo.h"
#include "app/SplSubSwitches.h"
#include "pages/FormSubForm.h"
#include "platform/Dialogs.h"
#include "shell/ShellWidgets.h"
#include "support/ComboPick.h"
#include "venue/FormVenue.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace qlx;

namespace {

// Answers each real message box once it is the window in front, as a user
// who reads it does, and keeps its text.
class UserAtTheBoxes {
public:
    UserAtTheBoxes()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || box == m_answered)
                return;
            // A box not in front after a while is answered all the same.
            if (QApplication::activeWindow() != box && ++m_waited < 100)
                return;
            m_waited = 0;
            m_answered = box;
            m_texts << box->text();
            box->done(QMessageBox::Ok);
        });
        m_timer.start();
    }
    const QStringList &texts() const { return m_texts; }

private:
    QTimer m_timer;
    QPointer<QMessageBox> m_answered;
    QStringList m_texts;
    int m_waited = 0;
};

class FocusChange : public ::testing::Test {
protected:
    void SetUp() override
    {
        mw.resize(1600, 1000);
        mw.show();
        ScopedMessageRecorder start;
        mw.runLoad();
        venue = qobject_cast<FormVenue *>(mw.page(QStringLiteral("FormVenue")));
        ASSERT_NE(venue, nullptr);
        dialog = mw.projectInfo();
        ASSERT_FALSE(dialog.isNull());
    }

    // The venue page with a free-standing KAB406-A, then F3 to F7.
    void toTheSubPage()
    {
        ScopedMessageRecorder road;
        test::pick(venue->ComboSubModel, QStringLiteral("KAB406-A"));
        for (int item : {100, 110, 120, 130, 131})
            mw.secondoD_Click(item);
        ASSERT_EQ(mw.state().pagine.formAttivo, QStringLiteral("FormSubForm")) << road.texts().join("|").toStdString();
        sub = paginaSub(mw);
    }

    void focusIn(QLineEdit *field)
    {
        mw.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&mw));
        field->setFocus();
        ASSERT_TRUE(field->hasFocus()) << field->objectName().toStdString();
    }

    // The toolbar's Project Info button pressed from the event loop, which
    // runs until the program has settled: `expected` boxes answered and none
    // open, the dialog in front when none was expected.
    void pressProjectInfo(const QStringList &expected)
    {
        QEventLoop loop;
        QTimer::singleShot(0, &mw, [this] {
            QTest::mouseClick(mw.toolbarButton(QStringLiteral("Command6")), Qt::LeftButton);
        });
        QTimer watch;
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            const bool settled = expected.isEmpty()
                                     ? mw.projectInfo() && QApplication::activeWindow() == mw.projectInfo()
                                     : user.texts().size() >= expected.size() && !QApplication::activeModalWidget();
            if (settled)
                loop.quit();
        });
        watch.start();
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        // What the last box's closing set going is done too.
        QTest::qWait(50);
        EXPECT_EQ(user.texts(), expected);
    }

    FormMDIControllo mw;
    FormVenue *venue = nullptr;
    FormSubForm *sub = nullptr;
    QPointer<FormProjectInfo> dialog;
    UserAtTheBoxes user;
};

} // namespace

TEST_F(FocusChange, ArcOpeningAngleLeftForProjectInfoKeepsTheProgramAndTheDialog)
{
    // The user turned to the venue page at start-up: the hint is behind them.
    {
        ScopedMessageRecorder hint;
        dialog->formDeactivate();
        ASSERT_EQ(hint.texts(), QStringList{FormProjectInfo::kHintText});
    }
    toTheSubPage();
    QTest::mouseClick(sub->Picture2, Qt::LeftButton); // the "Front Array" tab
    ASSERT_FALSE(sub->FrameSUBARRAY->isHidden());
    focusIn(sub->OpenAngle);
    sub->OpenAngle->end(false);
    QTest::keyClicks(sub->OpenAngle, QStringLiteral("--5"));
    ASSERT_EQ(sub->OpenAngle->text(), QStringLiteral("505"));

    pressProjectInfo({QStringLiteral("Max opening angle 180°!")});
    EXPECT_EQ(sub->OpenAngle->text(), QStringLiteral("50"));
    EXPECT_EQ(mw.state().ingressiSub.apertura, QStringLiteral("50"));
    // The box took the activation: the dialog unloaded, and is still there
    // to be opened again.
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isHidden());
    EXPECT_EQ(mw.projectInfo(), dialog.data());
    EXPECT_EQ(mw.state().info.nomeProgetto, QStringLiteral("- insert Project's name -"));
    EXPECT_EQ(mw.state().info.fonicoProgetto, QStringLiteral("- insert author's name - "));
    mw.state().info.nomeProgetto = QStringLiteral("Arena");
    mw.toolbarButton(QStringLiteral("Command6"))->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->findChild<QLineEdit *>(QStringLiteral("TextName"))->text(), QStringLiteral("Arena"));
}

// Every field that checks itself on losing the focus, on every page that has
// one, left with an entry it refuses for Project Info. The first time, the
// dialog's own hint opens inside the field's box.
struct CampoLasciato {
    const char *campo;
    const char *testo;
    const char *messaggio; // nullptr: the page checks nothing on a window switch
    const char *dopo;      // the field's text once it is over
};

void PrintTo(const CampoLasciato &c, std::ostream *os) { *os << c.campo; }

class FocusChangeField : public FocusChange, public ::testing::WithParamInterface<CampoLasciato> {};

TEST_P(FocusChangeField, ProjectInfoPressedWithARefusedEntryPending)
{
    const CampoLasciato &c = GetParam();
    dialog->findChild<QAbstractButton *>(QStringLiteral("Command4_3"))->click();
    ASSERT_TRUE(dialog->isHidden());

    QLineEdit *field = venue->findChild<QLineEdit *>(QLatin1String(c.campo));
    if (!field) {
        toTheSubPage();
        const QLatin1String nome(c.campo);
        if (nome == QLatin1String("distanceM"))
            sub->CheckManual->click();
        if (nome == QLatin1String("OpenAngle") || nome == QLatin1String("Temp"))
            QTest::mouseClick(sub->Picture2, Qt::LeftButton);
        field = sub->findChild<QLineEdit *>(nome);
    }
    ASSERT_NE(field, nullptr);
    focusIn(field);
    field->selectAll();
    QTest::keyClicks(field, QLatin1String(c.testo));
    ASSERT_EQ(field->text(), QLatin1String(c.testo));

    pressProjectInfo(c.messaggio ? QStringList{FormProjectInfo::kHintText, QString::fromUtf8(c.messaggio)} : QStringList{});
    EXPECT_EQ(field->text(), QString::fromUtf8(c.dopo));
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(dialog->isVisible(), c.messaggio == nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryPage, FocusChangeField,
                         ::testing::Values(CampoLasciato{"TextFL_lenght", "5000", nullptr, "5000"},
                                           CampoLasciato{"distance", "30", "Value must be in range: [0,20]", "0"},
                                           CampoLasciato{"distanceM", "25", "Value must be in range: [0,20]", "0"},
                                           CampoLasciato{"OpenAngle", "505", "Max opening angle 180°!", "50"},
                                           CampoLasciato{"Temp", "75", "Max temp is 50°C !", "25"}),
                         [](const ::testing::TestParamInfo<CampoLasciato> &i) { return std::string(i.param.campo); });

// The Detailed Mechanics page reached as a user reaches it: venue page, ARRAY,
// then the Detailed Mechanics button or F4.
#include "app/FormMDIControllo.h"
#include "shell/ShellWidgets.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "rigging/FormArrayConfig.h"
#include "rigging/FormMeccanica.h"
#include "venue/FormVenue.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace qlx;

namespace {

class MechanicsSwitch : public ::testing::Test {
protected:
    void SetUp() override
    {
        mw.resize(1600, 1000);
        mw.show();
        mw.loadVenuePage();
        venue = qobject_cast<FormVenue *>(mw.page("FormVenue"));
        ASSERT_NE(venue, nullptr);
        recorder.clear();
    }
    static void pick(QComboBox *c, const QString &text)
    {
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    QString box(int i) const
    {
        return mw.page("FormMeccanica")->findChild<QLineEdit *>(QStringLiteral("ClusterSpecOut_%1").arg(i))->text();
    }
    void shot(QWidget *w, const QString &name)
    {
        const QByteArray dir = qgetenv("QLX_SHOTS");
        if (!dir.isEmpty())
            w->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    ScopedMessageRecorder recorder;
    FormMDIControllo mw;
    FormVenue *venue = nullptr;
};

} // namespace

TEST_F(MechanicsSwitch, EveryModelShowsItsSheet)
{
    struct Caso {
        const char *nome, *codice;
        bool pannello705;
    } casi[] = {{"KAR703-A", "1", false}, {"KAR701-A", "2", false}, {"MZR502-A", "3", false}, {"KAR705-A", "4", true}};
    for (const Caso &c : casi) {
        pick(venue->ComboArrayModel, QString::fromLatin1(c.nome));
        pick(venue->ComboArrayNumber, QStringLiteral("8"));
        // From the venue page the switch does not act.
        mw.secondoD_Click(110);
        EXPECT_NE(mw.state().pagine.formAttivo, "FormMeccanica");
        mw.toolbarButton("Command2")->click();
        ASSERT_EQ(mw.state().pagine.formAttivo, "ARRAY") << recorder.texts().join(" | ").toStdString();
        ASSERT_FALSE(mw.state().mira.pinFuoriRange) << c.nome;
        mw.secondoD_Click(110);
        ASSERT_EQ(mw.state().pagine.formAttivo, "FormMeccanica") << c.nome << recorder.texts().join(" | ").toStdString();
        auto *mec = qobject_cast<FormMeccanica *>(mw.page("FormMeccanica"));
        ASSERT_NE(mec, nullptr);
        EXPECT_TRUE(mec->isVisible());
        EXPECT_FALSE(mw.page("FormArrayConfig")->isVisible());
        EXPECT_EQ(box(0), QString::fromLatin1(c.nome) + QStringLiteral(" Flown"));
        EXPECT_EQ(box(10), numText(mw.state().meccanica.massaTotale));
        EXPECT_EQ(mec->warningMecKAR705->isVisible(), c.pannello705) << c.nome;
        EXPECT_FALSE(mw.toolbarButton("Command5")->isEnabled());
        EXPECT_TRUE(mw.toolbarButton("Command2")->isEnabled());
        EXPECT_TRUE(mw.menuItem("secondoD_120")->isEnabled());
        EXPECT_FALSE(mw.menuItem("secondoD_110")->isEnabled());
        shot(mec, QStringLiteral("mechanics_%1").arg(QLatin1String(c.codice)));
        // Back to the venue page for the next model.
        mw.toolbarButton("Command2")->click();
        ASSERT_EQ(mw.state().pagine.formAttivo, "ARRAY");
        mw.secondoD_Click(90);
        ASSERT_EQ(mw.state().pagine.formAttivo, "FormVenue") << recorder.texts().join(" | ").toStdString();
    }
}

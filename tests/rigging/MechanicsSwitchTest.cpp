// The Detailed Mechanics page reached as a user reaches it: venue page, ARRAY,
// then the Detailed Mechanics button or F4.
#include "app/FormMDIControllo.h"
#include "support/MainWindowFixture.h"
#include "shell/ShellWidgets.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "rigging/FormArrayConfig.h"
#include "rigging/FormMeccanica.h"
#include "venue/FormVenue.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <map>

using namespace qlx;

namespace {

class MechanicsSwitch : public test::MainWindowFixture {
protected:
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

TEST_F(MechanicsSwitch, AStackedArrayCarriesTheArrayPagesVerdictToTheStackSheet)
{
    const std::map<QString, QString> avvisi = {
        {"13", "MECHANICS TEST: Array system perfectly balanced; +/- 10° Test: OK"},
        {"14", "MECHANICS TEST: Array system balanced but NOT SAFE! (+/- 10° Test failure - centre of gravity outside "
               "base support)"},
        {"23", "MECHANICS TEST: Array system unbalanced; +/- 10° Test: OK. NOT SAFE!"},
        {"24", "MECHANICS TEST: Array system unbalanced; +/- 10° Test: No (centre of gravity outside base support). "
               "NOT SAFE!"},
    };
    const struct {
        const char *modello, *sub, *quanti;
        const char *riga0, *riga1;
    } casi[] = {
        {"KAR703-A", "- no sub -", "", "KAR703-A+- no sub -", "6"},
        {"KAR703-A", "KAB406-A", "2", "KAR703-A+KAB406-A", "6+2"},
        {"MZR502-A", "- no sub -", "", "MZR502-A+- no sub -", "6"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.riga0);
        if (mw.state().pagine.formAttivo != "FormVenue") {
            mw.toolbarButton("Command2")->click();
            mw.secondoD_Click(90);
        }
        ASSERT_EQ(mw.state().pagine.formAttivo, "FormVenue");
        pick(venue->ComboArrayModel, QString::fromLatin1(c.modello));
        if (!venue->ArrayFLG_STACK->isChecked())
            venue->ArrayFLG_STACK->click();
        pick(venue->ComboArrayNumber, QStringLiteral("6"));
        pick(venue->ComboSubModel2, QString::fromLatin1(c.sub));
        if (*c.quanti)
            pick(venue->ComboSubN, QString::fromLatin1(c.quanti));
        mw.toolbarButton("Command2")->click();
        ASSERT_EQ(mw.state().pagine.formAttivo, "ARRAY") << recorder.texts().join(" | ").toStdString();
        auto *arr = mw.arrayPage();
        QString codice;
        codice += arr->stackSTABILE[1]->isVisibleTo(arr) ? QLatin1Char('1') : QLatin1Char('2');
        codice += arr->stackSTABILE[3]->isVisibleTo(arr) ? QLatin1Char('3') : QLatin1Char('4');

        mw.secondoD_Click(110);
        ASSERT_EQ(mw.state().pagine.formAttivo, "FormMeccanica") << recorder.texts().join(" | ").toStdString();
        auto *mec = qobject_cast<FormMeccanica *>(mw.page("FormMeccanica"));
        ASSERT_NE(mec, nullptr);
        EXPECT_TRUE(mec->StackFrame->isVisibleTo(mec));
        EXPECT_EQ(mec->Label13[0]->text(), QString::fromUtf8(c.riga0));
        EXPECT_EQ(mec->Label13[1]->text(), QString::fromUtf8(c.riga1));
        EXPECT_TRUE(mec->Label13[9]->text().startsWith("Xg = ")) << mec->Label13[9]->text().toStdString();
        EXPECT_FALSE(mec->Label13[2]->text().isEmpty());
        EXPECT_EQ(mec->stackWarning->text(), avvisi.at(codice)) << codice.toStdString();
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(mec->stackSTABILE[i]->isVisibleTo(mec), arr->stackSTABILE[i]->isVisibleTo(arr)) << i;
        shot(mec, QStringLiteral("mechanics_stack_%1").arg(QString::fromUtf8(c.riga1)));
    }
}

// The Detailed Mechanics page reached as a user reaches it: venue page, ARRAY,
// then the Detailed Mechanics button or F4.
#include "app/FormMDIControllo.h"
#include "support/Shots.h"
#include "support/MainWindowFixture.h"
#include "shell/ShellWidgets.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "rigging/FormArrayConfig.h"
#include "rigging/FormMeccanica.h"
#include "mechanics/RiggingEngine.h"
#include "venue/FormVenue.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <cmath>
#include <map>

using namespace qlx;

namespace {

// Fixture for the Detailed Mechanics tests; it inherits the main window `mw`, the venue page,
// `pick` and the message `recorder` from `test::MainWindowFixture`.
class MechanicsSwitch : public test::MainWindowFixture {
protected:
    QString box(int i) const
    {
        // Looks up the line edit named `ClusterSpecOut_<i>` on the FormMeccanica page on every
        // call, so `box(10)` reads `ClusterSpecOut_10` as the sheet shows it now.
        return mw.page("FormMeccanica")->findChild<QLineEdit *>(QStringLiteral("ClusterSpecOut_%1").arg(i))->text();
    }
    // Forwards to `test::shot`, which records an image of the widget under the given name.
    void shot(QWidget *w, const QString &name) { test::shot(w, name); }

};

} // namespace

// For each model the path is venue page, ARRAY, then `secondoD_Click(110)`, then back through
// ARRAY and `secondoD_Click(90)`, so every case starts on the venue page.
TEST_F(MechanicsSwitch, EveryModelShowsItsSheet)
{
    // `nome` is the combo's model text, `codice` the screenshot suffix, and `pannello705` whether
    // the KAR705 warning panel must be visible.
    struct Caso {
        const char *nome, *codice;
        bool pannello705;
    } casi[] = {{"KAR703-A", "1", false}, {"KAR701-A", "2", false}, {"MZR502-A", "3", false}, {"KAR705-A", "4", true}};
    for (const Caso &c : casi) {
        pick(venue->ComboArrayModel, QString::fromLatin1(c.nome));
        pick(venue->ComboArrayNumber, QStringLiteral("8"));
        // From the venue page the switch does not act.
        mw.secondoD_Click(110);
        // The switch called from the venue page must leave the active page unchanged.
        EXPECT_NE(mw.state().pagine.formAttivo, "FormMeccanica");
        mw.toolbarButton("Command2")->click();
        // The recorder's texts, joined with " | ", show any message that stopped the move to
        // ARRAY.
        ASSERT_EQ(mw.state().pagine.formAttivo, "ARRAY") << recorder.texts().join(" | ").toStdString();
        // Asserted before the switch, so that a later failure to reach FormMeccanica points at
        // navigation rather than at this rig check.
        ASSERT_FALSE(rig::foroFuoriRange(mw.state())) << c.nome;
        mw.secondoD_Click(110);
        ASSERT_EQ(mw.state().pagine.formAttivo, "FormMeccanica") << c.nome << recorder.texts().join(" | ").toStdString();
        auto *mec = qobject_cast<FormMeccanica *>(mw.page("FormMeccanica"));
        ASSERT_NE(mec, nullptr);
        EXPECT_TRUE(mec->isVisible());
        EXPECT_FALSE(mw.page("FormArrayConfig")->isVisible());
        // Box 0 names the model and the hang, e.g. "KAR701-A Flown".
        EXPECT_EQ(box(0), QString::fromLatin1(c.nome) + QStringLiteral(" Flown"));
        // Box 10 must show the state's total mass in the text `numText` gives it.
        EXPECT_EQ(box(10), numText(mw.state().meccanica.massaTotale));
        // Only the KAR705-A case expects `warningMecKAR705` to be shown.
        EXPECT_EQ(mec->warningMecKAR705->isVisible(), c.pannello705) << c.nome;
        // On the mechanics page, Command5 and the `secondoD_110` item are disabled, while Command2
        // and `secondoD_120` stay enabled.
        EXPECT_FALSE(mw.toolbarButton("Command5")->isEnabled());
        EXPECT_TRUE(mw.toolbarButton("Command2")->isEnabled());
        EXPECT_TRUE(mw.menuItem("secondoD_120")->isEnabled());
        EXPECT_FALSE(mw.menuItem("secondoD_110")->isEnabled());
        // Screenshots are named by `codice`, e.g. "mechanics_4" for KAR705-A.
        shot(mec, QStringLiteral("mechanics_%1").arg(QLatin1String(c.codice)));
        // Back to the venue page for the next model.
        mw.toolbarButton("Command2")->click();
        ASSERT_EQ(mw.state().pagine.formAttivo, "ARRAY");
        // 90 leads from ARRAY to FormVenue, where the next case's picks must happen.
        mw.secondoD_Click(90);
        ASSERT_EQ(mw.state().pagine.formAttivo, "FormVenue") << recorder.texts().join(" | ").toStdString();
    }
}

TEST_F(MechanicsSwitch, AStackedArrayCarriesTheArrayPagesVerdictToTheStackSheet)
{
    // Keyed by a two-character code: '1' or '2' for balanced or unbalanced, then '3' or '4' for
    // passing or failing the +/- 10° test.
    const std::map<QString, QString> avvisi = {
        {"13", "MECHANICS TEST: Array system perfectly balanced; +/- 10° Test: OK"},
        {"14", "MECHANICS TEST: Array system balanced but NOT SAFE! (+/- 10° Test failure - centre of gravity outside "
               "base support)"},
        {"23", "MECHANICS TEST: Array system unbalanced; +/- 10° Test: OK. NOT SAFE!"},
        {"24", "MECHANICS TEST: Array system unbalanced; +/- 10° Test: No (centre of gravity outside base support). "
               "NOT SAFE!"},
    };
    // `quanti` empty leaves the subwoofer count as it is; `riga0` and `riga1` are the expected
    // `Label13[0]` and `Label13[1]` texts.
    const struct {
        const char *modello, *sub, *quanti;
        const char *riga0, *riga1;
    } casi[] = {
        // A stack without subwoofers is named by its model alone.
        {"KAR703-A", "- no sub -", "", "KAR703-A", "6"},
        {"KAR703-A", "KAB406-A", "2", "KAR703-A+KAB406-A", "6+2"},
        {"MZR502-A", "- no sub -", "", "MZR502-A", "6"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.riga0);
        // Only the first case starts on the venue page; later ones start on FormMeccanica and go
        // back through ARRAY with 90.
        if (mw.state().pagine.formAttivo != "FormVenue") {
            mw.toolbarButton("Command2")->click();
            mw.secondoD_Click(90);
        }
        ASSERT_EQ(mw.state().pagine.formAttivo, "FormVenue");
        pick(venue->ComboArrayModel, QString::fromLatin1(c.modello));
        // Clicking toggles the checkbox, so it is clicked only when unchecked; a second click
        // would unstack the array.
        if (!venue->ArrayFLG_STACK->isChecked())
            venue->ArrayFLG_STACK->click();
        pick(venue->ComboArrayNumber, QStringLiteral("6"));
        pick(venue->ComboSubModel2, QString::fromLatin1(c.sub));
        // An empty `quanti` string has a null first character, so the count pick is skipped.
        if (*c.quanti)
            pick(venue->ComboSubN, QString::fromLatin1(c.quanti));
        mw.toolbarButton("Command2")->click();
        ASSERT_EQ(mw.state().pagine.formAttivo, "ARRAY") << recorder.texts().join(" | ").toStdString();
        auto *arr = mw.arrayPage();
        QString codice;
        // Builds the code from the array page's pictures: `stackSTABILE[1]` shown gives '1',
        // otherwise '2', and `[3]` shown gives '3', otherwise '4'; with [1] and [4] shown the code
        // is "14".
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
        // Every code built above is one of 13, 14, 23 or 24, so `avvisi.at` finds a key.
        EXPECT_EQ(mec->stackWarning->text(), avvisi.at(codice)) << codice.toStdString();
        // Each of pictures 1 to 4 must be shown on the sheet exactly when it is shown on the array
        // page.
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(mec->stackSTABILE[i]->isVisibleTo(mec), arr->stackSTABILE[i]->isVisibleTo(arr)) << i;
        shot(mec, QStringLiteral("mechanics_stack_%1").arg(QString::fromUtf8(c.riga1)));
    }
}

namespace {

// The verdict each place shows, by the stability code it stands for.
QString codiceArray(FormArrayConfig *arr)
{
    // Returns an empty string when neither picture 1 nor picture 2 is shown, which means the array
    // page gives no verdict.
    if (!arr->stackSTABILE[1]->isVisibleTo(arr) && !arr->stackSTABILE[2]->isVisibleTo(arr))
        return QString();
    return QString(arr->stackSTABILE[1]->isVisibleTo(arr) ? QLatin1Char('1') : QLatin1Char('2'))
           + (arr->stackSTABILE[3]->isVisibleTo(arr) ? QLatin1Char('3') : QLatin1Char('4'));
}

// Maps the engine's verdict with the same digits; for example `bilanciato` false and `prova10`
// true give "23", and no verdict gives an empty string.
QString codiceVerdetto(const std::optional<VerdettoStack> &v)
{
    if (!v)
        return QString();
    return QString(v->bilanciato ? QLatin1Char('1') : QLatin1Char('2')) + (v->prova10 ? QLatin1Char('3') : QLatin1Char('4'));
}

// Recovers the code from the sheet's warning text; "unbalanced" cases are told apart by "OK" or
// "No" after the test, and an unmatched text gives an empty string.
QString codiceMeccanica(FormMeccanica *mec)
{
    const QString w = mec->stackWarning->text();
    if (w.contains("perfectly balanced"))
        return "13";
    if (w.contains("balanced but NOT SAFE"))
        return "14";
    if (w.contains("unbalanced; +/- 10° Test: OK"))
        return "23";
    if (w.contains("unbalanced; +/- 10° Test: No"))
        return "24";
    return QString();
}

} // namespace

// One stack, one verdict: the array page's pictures, the mechanics page's
// sheet and the Processor Setting guard say the same, also when the stack
// changed on the venue page after the array page judged it.
TEST_F(MechanicsSwitch, AStacksVerdictIsTheSameOnEveryPage)
{
    // The recorder text expected when switching to Processor; an empty text for "13" means the
    // switch goes through, and both unbalanced codes share one message.
    const std::map<QString, QString> rifiuti = {
        {"13", ""},
        {"14", "System balanced but NOT SAFE: +/- 10° Test failure, try other configuration"},
        {"23", "System unbalanced, try other configuration"},
        {"24", "System unbalanced, try other configuration"},
    };
    // A non-null `stageDopo` changes the stage angle on the venue page after the array page has
    // judged the stack.
    const struct {
        const char *modello, *casse, *stage, *stageDopo;
    } casi[] = {
        {"MZR502-A", "8", "0", nullptr}, // balanced, over within +/- 10 degrees
        {"KAR703-A", "6", "5", "0"},     // then set level on the venue page
        {"KAR703-A", "6", "0", "15"},
        {"KAR701-A", "5", "10", nullptr}, // no shortcut past a stack's verdict from the array page
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(std::string(c.modello) + " " + c.casse + " at " + c.stage);
        // Back to the venue page past the array page (a stack reaches it from anywhere).
        if (mw.state().pagine.formAttivo != "FormVenue") {
            mw.commandSwitch(nav::Pagina::Array);
            mw.commandSwitch(nav::Pagina::Venue);
        }
        ASSERT_EQ(mw.state().pagine.formAttivo, "FormVenue");
        pick(venue->ComboArrayModel, QString::fromLatin1(c.modello));
        if (!venue->ArrayFLG_STACK->isChecked())
            venue->ArrayFLG_STACK->click();
        pick(venue->ComboArrayNumber, QString::fromLatin1(c.casse));
        pick(venue->ComboTextStageAngle, QString::fromLatin1(c.stage));
        mw.toolbarButton("Command2")->click();
        ASSERT_EQ(mw.state().pagine.formAttivo, "ARRAY") << recorder.texts().join(" | ").toStdString();
        auto *arr = mw.arrayPage();
        const QString primo = codiceArray(arr);
        // Two characters mean the array page showed a verdict for this stack.
        ASSERT_EQ(primo.size(), 2);
        QString atteso = primo;
        if (c.stageDopo) {
            mw.commandSwitch(nav::Pagina::Venue);
            pick(venue->ComboTextStageAngle, QString::fromLatin1(c.stageDopo));
            // The expected code is recomputed by the engine from the changed state, and must
            // differ from the array page's, so the case really tests a verdict that is out of
            // date.
            atteso = codiceVerdetto(rig::verificaStabilitaStack(rig::ingressoStack(mw.state())).verdetto);
            ASSERT_NE(atteso, primo); // the venue page changed the verdict
        } else if (QLatin1String(c.modello) != QLatin1String("KAR701-A")) {
            mw.secondoD_Click(110);
            ASSERT_EQ(mw.state().pagine.formAttivo, "FormMeccanica");
            auto *mec = qobject_cast<FormMeccanica *>(mw.page("FormMeccanica"));
            EXPECT_EQ(codiceMeccanica(mec), primo);
        }
        // Cleared so that only messages from the Processor switch are compared.
        recorder.clear();
        mw.commandSwitch(nav::Pagina::Processor); // a stack reaches it from any page
        const QString rifiuto = rifiuti.at(atteso);
        EXPECT_EQ(recorder.texts().join(" | "), rifiuto);
        // With no refusal the Processor page is active, and 110 must still reach the sheet from
        // there.
        if (rifiuto.isEmpty()) {
            ASSERT_EQ(mw.state().pagine.formAttivo, "FormProcessor");
            mw.secondoD_Click(110); // the sheet, reached past the array page
            ASSERT_EQ(mw.state().pagine.formAttivo, "FormMeccanica");
        }
        // The check runs only when the page lookup yields a FormMeccanica.
        if (auto *mec = qobject_cast<FormMeccanica *>(mw.page("FormMeccanica"))) {
            EXPECT_EQ(codiceMeccanica(mec), atteso);
        }
        // The mechanics tag reads "OK" only for code 13 and "STOP" for every other code.
        EXPECT_EQ(mw.state().meccanica.tag, atteso == "13" ? "OK" : "STOP");
    }
}

// The stack's own sheet: no flown figure and no colour left from a flown
// design, the stack's figures under their captions, nothing of the stack on
// a flown design's sheet.
TEST_F(MechanicsSwitch, AStackedArrayShowsItsOwnSheet)
{
    pick(venue->ComboArrayModel, "KAR703-A");
    pick(venue->ComboArrayNumber, "8");
    mw.toolbarButton("Command2")->click();
    // The two-hoist choice made here must not leave traces on the stack's sheet later.
    mw.arrayPage()->ArrayFlg_2P->click(); // a two-hoist choice the stack must not inherit
    mw.secondoD_Click(110);
    ASSERT_EQ(mw.state().pagine.formAttivo, "FormMeccanica") << recorder.texts().join(" | ").toStdString();
    auto *mec = qobject_cast<FormMeccanica *>(mw.page("FormMeccanica"));
    // A flown design's sheet keeps the stack frame hidden.
    EXPECT_FALSE(mec->StackFrame->isVisibleTo(mec));

    mw.toolbarButton("Command2")->click();
    mw.secondoD_Click(90);
    // This click turns the stack on, as box 0's "Stacked" below confirms.
    venue->ArrayFLG_STACK->click();
    pick(venue->ComboArrayNumber, "4");
    pick(venue->ComboSubModel2, "KAB406-A");
    pick(venue->ComboSubN, "2");
    mw.toolbarButton("Command2")->click();
    mw.secondoD_Click(110);
    ASSERT_EQ(mw.state().pagine.formAttivo, "FormMeccanica") << recorder.texts().join(" | ").toStdString();
    shot(mec, QStringLiteral("mechanics_stack_sheet"));
    EXPECT_EQ(box(0), "KAR703-A Stacked");
    EXPECT_EQ(box(1), "4");
    // Box 8 shows `mira.altezzaHcb` rounded half-even to 2 decimals.
    EXPECT_EQ(box(8), numText(roundHalfEven(mw.state().mira.altezzaHcb, 2)));
    // These boxes hold flown-only figures: each must read "--" on a white base, with no colour
    // left from the two-hoist design.
    for (int i : {2, 3, 4, 5, 6, 7, 9, 10, 11, 14, 16, 19, 22, 25, 28, 29, 30}) {
        EXPECT_EQ(box(i), "--") << i;
        EXPECT_EQ(mec->ClusterSpecOut[i]->palette().color(QPalette::Base), QColor(Qt::white)) << i;
    }
    EXPECT_FALSE(mec->TextFrontHost->isVisibleTo(mec));
    EXPECT_NE(mw.state().meccanica.tag, "STOP");

    ASSERT_TRUE(mec->StackFrame->isVisibleTo(mec));
    // Each figure of the stack beside its caption, in the same row.
    const std::map<int, QString> didascalie = {{0, "Array + Subwoofer Model"},
                                               {1, "Number of Cabinets + Subwoofers"},
                                               {2, "Stack Weight (stability test) [kg]"},
                                               {9, "Center of Gravity [cm]"}};
    // A caption counts when it is a visible label in StackFrame that sits within one value-label
    // height vertically and ends left of the value label; a value at y=100 with height 20 accepts
    // captions at y 81 to 119.
    for (const auto &[i, testo] : didascalie) {
        QLabel *v = mec->Label13[i];
        bool trovata = false;
        for (QLabel *l : mec->StackFrame->findChildren<QLabel *>())
            if (l->text() == testo && l->isVisibleTo(mec) && std::abs(l->y() - v->y()) < v->height()
                && l->x() + l->width() <= v->x())
                trovata = true;
        EXPECT_TRUE(trovata) << testo.toStdString();
    }
    // The four cabinets and two subwoofers picked above.
    EXPECT_EQ(mec->Label13[1]->text(), "4+2");
    EXPECT_TRUE(mec->Label13[9]->text().startsWith("Xg = "));
    const rig::EsitoStack st = rig::verificaStabilitaStack(rig::ingressoStack(mw.state()));
    // `Label13[2]` must match the engine's own `label13_2` for the same state.
    EXPECT_EQ(mec->Label13[2]->text(), st.label13_2);
}

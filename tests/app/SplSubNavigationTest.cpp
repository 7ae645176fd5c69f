// The SPL and SUB switches of the main window: from where they act, what
// they prepare, and the SUB button following the floor subwoofers.
#include "app/FormMDIControllo.h"
#include "support/ComboPick.h"
#include "support/MainWindowFixture.h"
#include "shell/ShellWidgets.h"
#include "app/SplSubSwitches.h"
#include "controls/Cluster.h"
#include "controls/Venue.h"
#include "controls/VenueSplSupport.h"
#include "pages/FormSpl.h"
#include "pages/FormSubForm.h"
#include "widgets/PresetGrid.h"
#include "report/FormReport.h"
#include "platform/Dialogs.h"
#include "rigging/FormArrayConfig.h"
#include "venue/FormVenue.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <functional>
#include <gtest/gtest.h>

using namespace qlx;
using nav::Pagina;

namespace {

// Main window with the venue page loaded; the recorder collects messages raised while the window
// runs.
class SplSubNavigation : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Loading happens before clearing, so messages from the initial load do not count against
        // any test.
        mw.loadVenuePage();
        recorder.clear();
    }
    // Pretends the given page is active by writing formAttivo directly, then refreshes the toolbar
    // so its buttons match that page without navigating there.
    void daPagina(const char *formAttivo)
    {
        mw.state().pagine.formAttivo = QLatin1String(formAttivo);
        mw.aggiornaPulsanti();
    }
    QString attiva() const { return mw.state().pagine.formAttivo; }

    // Declared before mw, so it is constructed first and destroyed last, covering mw's whole
    // lifetime.
    ScopedMessageRecorder recorder;
    FormMDIControllo mw;
};

TEST_F(SplSubNavigation, SplFromProcessorPredictsAndSubFollowsFloorSubwoofers)
{
    // From the venue page the SPL switch leaves the active page unchanged.
    mw.commandSwitch(Pagina::Spl);
    EXPECT_EQ(attiva(), QStringLiteral("FormVenue"));

    // The report page's preset grid, which the SPL switch fills.
    PresetGridR *grid = mw.reportPage()->GRID_R;

    daPagina("FormProcessor");
    mw.toolbarButton(QStringLiteral("Command3"))->click();
    // A filled cell at (1,1) shows the switch prepared the report grid before showing the SPL
    // page.
    EXPECT_FALSE(grid->testo(1, 1).isEmpty());
    EXPECT_EQ(attiva(), QStringLiteral("FormSpl"));
    FormSpl *spl = paginaSpl(mw);
    EXPECT_TRUE(mw.isPageVisible(spl));
    EXPECT_FALSE(spl->ControlloSPL->isHidden());
    // A status of 0 means the prediction run on the SPL graph succeeded.
    EXPECT_EQ(lastSplRun(spl->Grafico).status, 0);
    // While the SPL page is active its own toolbar button is disabled.
    EXPECT_FALSE(mw.toolbarButton(QStringLiteral("Command3"))->isEnabled());
    EXPECT_FALSE(mw.isPageVisible(mw.page(QStringLiteral("FormVenue"))));

    // No floor subwoofers: no SUB button, SUB does nothing.
    EXPECT_TRUE(mw.toolbarButton(QStringLiteral("CommandSub"))->isHidden());
    EXPECT_FALSE(mw.menuItem(QStringLiteral("secondoD_131"))->isEnabled());

    // Setting the floor subwoofer count and type only takes effect on the toolbar after
    // spostaButton lays the buttons out again.
    mw.state().sub.numSubFree = 3;
    mw.state().sub.tipoSubFree = catalogo::Kab409;
    mw.spostaButton();
    daPagina("FormProcessor");
    // SUB pressed from the processor page does nothing; it works only from the SPL page.
    mw.commandSwitch(Pagina::Sub);
    EXPECT_EQ(attiva(), QStringLiteral("FormProcessor"));
    mw.commandSwitch(Pagina::Spl);
    EXPECT_TRUE(mw.menuItem(QStringLiteral("secondoD_131"))->isEnabled());
    mw.menuItem(QStringLiteral("secondoD_131"))->trigger();
    EXPECT_EQ(attiva(), QStringLiteral("FormSubForm"));
    FormSubForm *sub = paginaSub(mw);
    EXPECT_TRUE(mw.isPageVisible(sub));
    EXPECT_FALSE(mw.isPageVisible(spl));
    // The SUB page is filled from the shared subwoofer state set above: type Kab409 and count 3.
    EXPECT_EQ(sub->SubTypeTEXT->text(), QStringLiteral("KAB409-A"));
    EXPECT_EQ(sub->SubNText->text(), QStringLiteral("3"));
    EXPECT_TRUE(sub->FrameSUBARRAY->isHidden());
    EXPECT_FALSE(mw.toolbarButton(QStringLiteral("CommandSub"))->isEnabled());

    // Back to SPL from SUB while the button is shown; the arc panel opened
    // meanwhile is put away on the next entry.
    sub->apriArco();
    mw.commandSwitch(Pagina::Spl);
    EXPECT_EQ(attiva(), QStringLiteral("FormSpl"));
    mw.commandSwitch(Pagina::Sub);
    // The arc frame opened above is hidden again on re-entering SUB.
    EXPECT_TRUE(sub->FrameSUBARRAY->isHidden());
    // Any message recorded during the whole test fails it, and the messages are printed joined by
    // " | ".
    EXPECT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join(QStringLiteral(" | ")).toStdString();
}

TEST_F(SplSubNavigation, SpiralModelShowsTheSectionWithoutThePanel)
{
    auto *venue = qobject_cast<FormVenue *>(mw.page(QStringLiteral("FormVenue")));
    ASSERT_NE(venue, nullptr);
    // Both the combo and the state are set, so the venue page and the model code agree.
    venue->ComboArrayModel->setCurrentText(QStringLiteral("MZR502-A"));
    mw.state().venue.codiceModello = catalogo::Mzr502;
    daPagina("FormProcessor");
    mw.commandSwitch(Pagina::Spl);
    FormSpl *spl = paginaSpl(mw);
    // For this model the SPL control panel stays hidden, while the graph is still in SPL mode and
    // takes its max dB from the shared conditions.
    EXPECT_TRUE(spl->ControlloSPL->isHidden());
    EXPECT_TRUE(spl->Grafico->SPL());
    EXPECT_EQ(spl->Grafico->ArrModel(), 3);
    EXPECT_EQ(spl->Grafico->MaxdB(), mw.state().condizioni.splMaxdB);
}

} // namespace

TEST_F(SplSubNavigation, TheVenuePagesSubwooferChoicesReachTheLoadedDrawings)
{
    auto *venue = qobject_cast<FormVenue *>(mw.page("FormVenue"));
    ASSERT_NE(venue, nullptr);
    FormSpl *spl = paginaSpl(mw);
    using test::pick;
    // Suspension is clicked only when it is unchecked, so it ends up checked either way.
    pick(venue->ComboArrayModel, "KAR701-A");
    if (!venue->ArrayFLG_SUSP->isChecked())
        venue->ArrayFLG_SUSP->click();

    const struct {
        const char *passo;
        std::function<void()> fai;
        int liberi;
        float sospesi;
    } passi[] = {
        {"floor subwoofers", [&] { pick(venue->ComboSubModel, "KAB408-A"); pick(venue->ComboSubNumber, "3"); }, 3, 0},
        {"flown subwoofer", [&] { pick(venue->ComboSubModel2, "KAR709-AS"); }, 3, 1},
        {"floor subwoofers removed", [&] { pick(venue->ComboSubModel, "- no sub -"); }, 0, 1},
    };
    // The steps are applied in order and their effects accumulate. The second step keeps the first
    // step's 3 floor subwoofers, and the third step drops those to 0 but keeps 1 flown.
    for (const auto &p : passi) {
        SCOPED_TRACE(p.passo);
        p.fai();
        EXPECT_EQ(spl->Grafico->S10freeN(), p.liberi);
        EXPECT_FLOAT_EQ(spl->Grafico->nSub(), p.sospesi);
        // The flown count must agree on both the SPL graph and the array page's cluster.
        EXPECT_FLOAT_EQ(mw.arrayPage()->Cluster1->nSub(), p.sospesi);
    }
}

namespace {

// The venue page's strip and the SPL page predict one design from one feed:
// they show the same combined curve, and resizing the window only redraws.
class StripAndSplPage : public test::MainWindowFixture {
protected:
    FormSpl *apriSpl()
    {
        // Goes from the venue page to SPL through the pages in this button order, printing
        // recorded messages if the last click does not land on FormSpl.
        for (const char *b : {"Command2", "Command5", "Command4", "Command3"})
            mw.toolbarButton(QLatin1String(b))->click();
        EXPECT_EQ(mw.state().pagine.formAttivo, QStringLiteral("FormSpl")) << recorder.texts().join(" | ").toStdString();
        return paginaSpl(mw);
    }
    double a45(const Venue *g) const
    {
        const SplRunSummary r = lastSplRun(g);
        EXPECT_EQ(r.status, 0);
        // An absent value becomes -1, so it fails the comparisons against the strip's level
        // instead of passing silently.
        return r.combinedAt(45).value_or(-1);
    }
};

TEST_F(StripAndSplPage, OneCurveForOneDesignAndAResizeOnlyRedraws)
{
    const double striscia = a45(venue->Grafico);
    // Requiring more than 60 rules out -1 or an empty run before the two curves are compared.
    ASSERT_GT(striscia, 60);

    FormSpl *spl = apriSpl();
    ASSERT_NE(spl, nullptr);
    EXPECT_DOUBLE_EQ(a45(spl->Grafico), striscia);

    // Back on the venue page, the window resized a few times.
    mw.toolbarButton(QStringLiteral("Command1"))->click();
    for (const QSize dim : {QSize(1100, 700), QSize(1600, 1000), QSize(900, 650)}) {
        mw.resize(dim);
        // processEvents delivers the resize, and grab forces a paint at the new size, so any
        // recalculation triggered by painting would show in the last run.
        QCoreApplication::processEvents();
        venue->Grafico->grab(); // painted at its new size, as on screen
        EXPECT_DOUBLE_EQ(a45(venue->Grafico), striscia) << dim.width();
    }
    // An explicit recalculation must also give the same level, since the design has not changed.
    venue->ricalcola();
    EXPECT_DOUBLE_EQ(a45(venue->Grafico), striscia);
}

} // namespace

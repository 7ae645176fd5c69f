// The Processor Setting page reached as a user reaches it: the venue page's
// model, count and installation, the array page, then Processor Setting.
#include "app/FormMDIControllo.h"
#include "support/Shots.h"
#include "support/MainWindowFixture.h"
#include "shell/ShellWidgets.h"
#include "presets/CabinetGeometry.h"
#include "pages/FormProcessor.h"
#include "presets/PresetClasses.h"
#include "widgets/PresetGrid.h"
#include "platform/Dialogs.h"
#include "rigging/FormArrayConfig.h"
#include "venue/FormVenue.h"
#include "support/ModelloStampa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace qlx;

namespace {

class ProcessorSwitch : public test::MainWindowFixture {
protected:
    // Back to the venue page from wherever the road stands.
    void toVenue()
    {
        ProjectState &s = mw.state();
        if (s.pagine.formAttivo == "FormVenue")
            return;
        if (s.pagine.formAttivo != "ARRAY") {
            const bool sospeso = s.venue.flagSospeso;
            // A flown array leaves Processor Setting through the array page by
            // way of the mechanics stage, which this test does not open.
            s.venue.flagSospeso = false;
            mw.commandSwitch(nav::Pagina::Array);
            s.venue.flagSospeso = sospeso;
        }
        mw.commandSwitch(nav::Pagina::Venue);
        ASSERT_EQ(s.pagine.formAttivo, "FormVenue");
    }

    // False when the venue page offers no such installation for the model.
    bool design(const QString &modello, int n, bool flown, bool indoor)
    {
        toVenue();
        pick(venue->ComboArrayModel, modello);
        if (!flown && !venue->ArrayFLG_STACK->isEnabled())
            return false;
        if (flown != venue->ArrayFLG_SUSP->isChecked())
            (flown ? venue->ArrayFLG_SUSP : venue->ArrayFLG_STACK)->click();
        pick(venue->ComboArrayNumber, QString::number(n));
        if (venue->SubFLG_inD->isEnabled() && venue->SubFLG_inD->isChecked() != indoor)
            (indoor ? venue->SubFLG_inD : venue->SubFLG_outD)->click();
        EXPECT_EQ(mw.state().venue.numeroCasse, n) << recorder.texts().join(" | ").toStdString();
        EXPECT_EQ(mw.state().venue.flagSospeso, flown) << recorder.texts().join(" | ").toStdString();
        return mw.state().venue.numeroCasse == n && mw.state().venue.flagSospeso == flown;
    }

    void openArray()
    {
        recorder.clear();
        mw.toolbarButton("Command2")->click();
        ASSERT_EQ(mw.state().pagine.formAttivo, "ARRAY") << recorder.texts().join(" | ").toStdString();
    }

    void openProcessor()
    {
        recorder.clear();
        mw.toolbarButton("Command4")->click();
        ASSERT_EQ(mw.state().pagine.formAttivo, "FormProcessor") << recorder.texts().join(" | ").toStdString();
    }

    void shot(const QString &name)
    {
        test::shot(&mw, name);
    }

};

// One row per box with its preset, for every model flown and stacked,
// indoor and outdoor; flown arrays come from the array page (the KAR701-A
// directly, the others past the mechanics stage), stacked ones straight from
// the venue page.
TEST_F(ProcessorSwitch, EveryModelShowsOneRowPerBoxWithItsPreset)
{
    const struct {
        const char *nome;
        catalogo::CodiceModello codice;
        int n;
    } modelli[] = {{"KAR703-A", catalogo::Kar703, 8},
                   {"KAR701-A", catalogo::Kar701, 6},
                   {"MZR502-A", catalogo::Mzr502, 4},
                   {"KAR705-A", catalogo::Kar705, 10}};
    for (const auto &m : modelli) {
        for (bool flown : {true, false}) {
            for (bool indoor : {false, true}) {
                const QString caso = QStringLiteral("%1 %2 %3")
                                         .arg(m.nome, flown ? "flown" : "stacked", indoor ? "indoor" : "outdoor");
                SCOPED_TRACE(caso.toStdString());
                if (!design(m.nome, m.n, flown, indoor)) {
                    // The KAR705-A hangs only.
                    EXPECT_EQ(m.codice, catalogo::Kar705);
                    EXPECT_FALSE(flown);
                    continue;
                }
                ProjectState &s = mw.state();
                if (flown) {
                    openArray();
                    if (m.codice != catalogo::Kar701) {
                        s.pagine.formAttivo = "FormMeccanica";
                        mw.aggiornaPulsanti();
                    }
                }
                openProcessor();
                FormProcessor *page = mw.processorPage();
                ASSERT_TRUE(mw.isPageVisible(page));
                EXPECT_FALSE(mw.toolbarButton("Command4")->isEnabled());
                const PresetGrid *g = page->GRID_P;
                const int n = s.venue.numeroCasse;
                ASSERT_EQ(g->rowCount(), n + s.venue.numSubSospesi + s.sub.numSubStack + 1);
                const bool indoorVero = venue->SubFLG_inD->isChecked();
                const auto cl = preset::classeCluster(m.codice, n, indoorVero, flown);
                for (int i = 1; i <= n; ++i) {
                    EXPECT_EQ(g->testo(i, 0), QStringLiteral("Box # %1").arg(i));
                    EXPECT_EQ(g->testo(i, 1), QString::fromLatin1(m.nome));
                    EXPECT_EQ(g->testo(i, 2),
                              preset::etichettaHF(m.codice, preset::classeHF(m.codice, s.geometria.distanzeCasse[i][4])));
                    EXPECT_FALSE(g->testo(i, 2).isEmpty()) << "row " << i;
                    EXPECT_EQ(g->testo(i, 3), cl ? preset::etichettaClusterP(*cl) : QString());
                }
                const bool mzr = m.codice == catalogo::Mzr502;
                EXPECT_EQ(page->MZRSerigrafia->isVisibleTo(page), mzr);
                EXPECT_EQ(page->MZRPanel->isVisibleTo(page), mzr);
                if (flown) {
                    EXPECT_EQ(page->KAR705_Serigrafia->isVisibleTo(page), m.codice == catalogo::Kar705);
                }
                shot(QStringLiteral("processor_%1").arg(caso).replace(QLatin1Char(' '), QLatin1Char('_')));
            }
        }
    }
}

// The processor page shows the artwork of the design in hand, also when the
// way there skips the array page: a KAR705-A's gone after a stacked design.
TEST_F(ProcessorSwitch, TheModelsArtworkFollowsTheDesignOnEveryRoad)
{
    ASSERT_TRUE(design("KAR705-A", 8, true, false));
    openArray();
    mw.state().pagine.formAttivo = "FormMeccanica"; // past the mechanics stage
    mw.aggiornaPulsanti();
    openProcessor();
    FormProcessor *page = mw.processorPage();
    EXPECT_TRUE(page->KAR705_Serigrafia->isVisibleTo(page));
    ASSERT_TRUE(design("KAR703-A", 4, false, false));
    openProcessor();
    EXPECT_FALSE(page->KAR705_Serigrafia->isVisibleTo(page));
    EXPECT_FALSE(page->MZRSerigrafia->isVisibleTo(page));
}

// The processor's run writes nothing into the array page: that page works
// out the lowest cluster point of the design itself when it is shown.
TEST_F(ProcessorSwitch, TheArrayPageShowsItsOwnFiguresAfterTheProcessor)
{
    ASSERT_TRUE(design("KAR703-A", 4, false, false)); // stacked: straight from the venue page
    openProcessor();
    EXPECT_EQ(mw.page(QStringLiteral("FormArrayConfig")), nullptr) << "the processor built the array page";
    EXPECT_FALSE(mw.processorPage()->KAR705_Serigrafia->isVisibleTo(mw.processorPage()));
    mw.commandSwitch(nav::Pagina::Array);
    ASSERT_EQ(mw.state().pagine.formAttivo, "ARRAY");
    // A stack's lowest point is where it stands.
    const std::optional<double> lcp = geo::lcpProgetto(mw.state());
    ASSERT_TRUE(lcp);
    const QString lcpTesto = geo::testoLcpMetri(*lcp, mw.state().unita);
    FormArrayConfig *arr = mw.arrayPage();
    EXPECT_EQ(arr->Text_LCP1->text(), lcpTesto);
    EXPECT_EQ(arr->TextLCP2->text(), lcpTesto);
}

TEST_F(ProcessorSwitch, ComingBackAfterAChangeShowsNewPresets)
{
    ASSERT_TRUE(design("KAR703-A", 4, false, false));
    openProcessor();
    const PresetGrid *g = mw.processorPage()->GRID_P;
    ASSERT_EQ(g->rowCount(), 5);
    EXPECT_EQ(g->testo(1, 3), QStringLiteral("   7-9"));

    ASSERT_TRUE(design("KAR703-A", 8, false, true));
    openProcessor();
    ASSERT_EQ(g->rowCount(), 9);
    EXPECT_EQ(g->testo(1, 3), QStringLiteral("   10+"));
}

// A stack the venue page changed after the last stability test is judged
// again before the page opens, both ways.
TEST_F(ProcessorSwitch, TheGuardJudgesTheStackAsItIsNow)
{
    ASSERT_TRUE(design("KAR703-A", 6, false, false));
    ProjectState &s = mw.state();
    s.meccanica.tag = "STOP"; // left by an earlier, unbalanced stack
    openProcessor();
    EXPECT_EQ(s.meccanica.tag, "OK");

    s.meccanica.tag = "OK";
    s.venue.angoloStage = 5; // tips the stack over within the +/- 10 degree test
    s.angoli = {};
    recorder.clear();
    mw.commandSwitch(nav::Pagina::Processor); // a stacked array reaches it from any page
    EXPECT_EQ(recorder.texts(),
              QStringList{"System balanced but NOT SAFE: +/- 10° Test failure, try other configuration"});
    EXPECT_EQ(recorder.messages().value(0).icon, MsgIcon::Critical);
    EXPECT_EQ(s.meccanica.tag, "STOP");
}

TEST_F(ProcessorSwitch, FlownSubwoofersComeFirstAndNumberTheCabinetsAfterThem)
{
    ASSERT_TRUE(design("KAR701-A", 6, true, false));
    pick(venue->ComboSubModel2, "KAR709-AS");
    pick(venue->ComboSubN, "2");
    ProjectState &s = mw.state();
    ASSERT_EQ(s.venue.numSubSospesi, 2) << recorder.texts().join(" | ").toStdString();
    openArray();
    openProcessor(); // the KAR701-A goes on from the array page
    const PresetGrid *g = mw.processorPage()->GRID_P;
    ASSERT_EQ(g->rowCount(), 9);
    EXPECT_EQ(g->testo(1, 1), QStringLiteral("KAR709-AS"));
    EXPECT_EQ(g->testo(2, 1), QStringLiteral("KAR709-AS"));
    EXPECT_EQ(g->testo(3, 0), QStringLiteral("Box # 3"));
    EXPECT_EQ(g->testo(3, 1), QStringLiteral("KAR701-A"));
    EXPECT_EQ(g->testo(8, 0), QStringLiteral("Box # 8"));
    for (int r = 3; r <= 8; ++r)
        EXPECT_FALSE(g->testo(r, 2).isEmpty()) << r;
}

} // namespace

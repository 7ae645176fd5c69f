// The page road: from where each switch acts and what it enables.
#include "shell/Navigazione.h"
#include "support/ModelloStampa.h"

#include <gtest/gtest.h>

using namespace qlx::nav;
namespace catalogo = qlx::catalogo;

namespace {

// One row of the source rule: the page to open, the name of the page the switch is pressed from,
// the model, whether the array is flown or stacked, whether the SUB button is visible, and whether
// agisceDa should let the switch act.
struct CasoSorgente {
    Pagina target;
    const char *da;
    catalogo::CodiceModello modello;
    // True is printed as flown in the failure message and false as stacked.
    bool sospeso;
    bool subVisibile;
    bool agisce;
};

} // namespace

TEST(Navigazione, SourceRuleFollowsTheRoadWithItsShortcuts)
{
    // Sources are page object names, and "ARRAY" is the array page's own name. Rows that differ
    // only in the flown flag, the model or the SUB flag show which of those the rule depends on
    // for a given target and source.
    const CasoSorgente casi[] = {
        // Array Configuration: from venue and mechanics; from processor only for the KAR701-A.
        {Pagina::Array, "FormVenue", catalogo::Kar703, true, false, true},
        {Pagina::Array, "FormMeccanica", catalogo::Kar703, true, false, true},
        {Pagina::Array, "FormProcessor", catalogo::Kar703, true, false, false},
        {Pagina::Array, "FormProcessor", catalogo::Kar701, true, false, true},
        {Pagina::Array, "ARRAY", catalogo::Kar703, true, false, false},
        {Pagina::Array, "FormSpl", catalogo::Mzr502, true, false, false},
        // A stacked array opens it from anywhere, itself included.
        {Pagina::Array, "ARRAY", catalogo::Kar703, false, false, true},
        {Pagina::Array, "FormReport", catalogo::Kar705, false, false, true},
        {Pagina::Venue, "ARRAY", catalogo::Kar703, true, false, true},
        {Pagina::Venue, "FormMeccanica", catalogo::Kar703, true, false, false},
        {Pagina::Venue, "FormSpl", catalogo::Kar703, false, false, false},
        {Pagina::Meccanica, "ARRAY", catalogo::Kar703, true, false, true},
        {Pagina::Meccanica, "FormProcessor", catalogo::Kar703, true, false, true},
        {Pagina::Meccanica, "FormVenue", catalogo::Kar703, false, false, false},
        // Processor: the flown KAR703-A goes only through mechanics (or back from SPL).
        {Pagina::Processor, "ARRAY", catalogo::Kar703, true, false, false},
        {Pagina::Processor, "ARRAY", catalogo::Kar701, true, false, true},
        {Pagina::Processor, "FormMeccanica", catalogo::Kar703, true, false, true},
        {Pagina::Processor, "FormSpl", catalogo::Kar703, true, false, true},
        {Pagina::Processor, "FormVenue", catalogo::Kar703, true, false, false},
        {Pagina::Processor, "FormVenue", catalogo::Kar703, false, false, true},
        // SPL, SUB and Report follow the SUB button.
        {Pagina::Spl, "FormProcessor", catalogo::Kar703, true, false, true},
        {Pagina::Spl, "FormReport", catalogo::Kar703, true, false, true},
        {Pagina::Spl, "FormReport", catalogo::Kar703, true, true, false},
        {Pagina::Spl, "FormSubForm", catalogo::Kar703, true, true, true},
        {Pagina::Spl, "FormSubForm", catalogo::Kar703, true, false, false},
        {Pagina::Spl, "FormVenue", catalogo::Kar703, false, false, false},
        {Pagina::Sub, "FormSpl", catalogo::Kar703, true, true, true},
        {Pagina::Sub, "FormReport", catalogo::Kar703, true, true, true},
        {Pagina::Sub, "ARRAY", catalogo::Kar703, false, true, false},
        {Pagina::Report, "FormSpl", catalogo::Kar703, true, false, true},
        {Pagina::Report, "FormSpl", catalogo::Kar703, true, true, false},
        {Pagina::Report, "FormSubForm", catalogo::Kar703, true, true, true},
        {Pagina::Report, "FormVenue", catalogo::Kar703, false, false, false},
    };
    for (const auto &c : casi) {
        // The context carries only the source name, the model and the two flags. The target is
        // passed separately, so the same context could be checked against any page.
        const Contesto ctx{QString::fromLatin1(c.da), c.modello, c.sospeso, c.subVisibile};
        // The message names the target, source, model, mounting and SUB state, so a failing row
        // can be found in the table.
        EXPECT_EQ(agisceDa(c.target, ctx), c.agisce)
            << nomeAttivo(c.target).toStdString() << " from " << c.da << " model " << c.modello
            << (c.sospeso ? " flown" : " stacked") << (c.subVisibile ? " with SUB" : "");
    }
}

TEST(Navigazione, EveryTargetDisablesItsOwnButtonAndTheReportItemsFollowTheSubButton)
{
    for (Pagina p : kPagine) {
        // The second argument is the SUB-visible flag, set to true here. The checks after the loop
        // show that it switches the Report and SPL items.
        const Abilitazioni a = abilitazioni(p, true);
        EXPECT_TRUE(a.pulsantiOff.contains(pulsante(p))) << nomeAttivo(p).toStdString();
        EXPECT_FALSE(a.pulsantiOn.contains(pulsante(p))) << nomeAttivo(p).toStdString();
        // No item may be listed both in the items a page enables and in the items it disables.
        for (int v : a.vociOn)
            EXPECT_FALSE(a.vociOff.contains(v)) << nomeAttivo(p).toStdString() << " item " << v;
    }
    // With SUB hidden, Report enables exactly item 130 and disables 131. With SUB shown the pair
    // swaps, and SPL enables 131 only when SUB is shown.
    EXPECT_EQ(abilitazioni(Pagina::Report, false).vociOn, QList<int>{130});
    EXPECT_TRUE(abilitazioni(Pagina::Report, false).vociOff.contains(131));
    EXPECT_EQ(abilitazioni(Pagina::Report, true).vociOn, QList<int>{131});
    EXPECT_TRUE(abilitazioni(Pagina::Report, true).vociOff.contains(130));
    EXPECT_TRUE(abilitazioni(Pagina::Spl, true).vociOn.contains(131));
    EXPECT_FALSE(abilitazioni(Pagina::Spl, false).vociOn.contains(131));
}

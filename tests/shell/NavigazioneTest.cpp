// The page road: from where each switch acts and what it enables.
#include "shell/Navigazione.h"

#include <gtest/gtest.h>

using namespace qlx::nav;

namespace {

struct CasoSorgente {
    Pagina target;
    const char *da;
    const char *modello;
    bool sospeso;
    bool subVisibile;
    bool agisce;
};

} // namespace

TEST(Navigazione, SourceRuleFollowsTheRoadWithItsShortcuts)
{
    const CasoSorgente casi[] = {
        // Array Configuration: from venue and mechanics; from processor only for the KAR701-A.
        {Pagina::Array, "FormVenue", "1", true, false, true},
        {Pagina::Array, "FormMeccanica", "1", true, false, true},
        {Pagina::Array, "FormProcessor", "1", true, false, false},
        {Pagina::Array, "FormProcessor", "2", true, false, true},
        {Pagina::Array, "ARRAY", "1", true, false, false},
        {Pagina::Array, "FormSpl", "3", true, false, false},
        // A stacked array opens it from anywhere, itself included.
        {Pagina::Array, "ARRAY", "1", false, false, true},
        {Pagina::Array, "FormReport", "4", false, false, true},
        {Pagina::Venue, "ARRAY", "1", true, false, true},
        {Pagina::Venue, "FormMeccanica", "1", true, false, false},
        {Pagina::Venue, "FormSpl", "1", false, false, false},
        {Pagina::Meccanica, "ARRAY", "1", true, false, true},
        {Pagina::Meccanica, "FormProcessor", "1", true, false, true},
        {Pagina::Meccanica, "FormVenue", "1", false, false, false},
        // Processor: the flown KAR703-A goes only through mechanics (or back from SPL).
        {Pagina::Processor, "ARRAY", "1", true, false, false},
        {Pagina::Processor, "ARRAY", "2", true, false, true},
        {Pagina::Processor, "FormMeccanica", "1", true, false, true},
        {Pagina::Processor, "FormSpl", "1", true, false, true},
        {Pagina::Processor, "FormVenue", "1", true, false, false},
        {Pagina::Processor, "FormVenue", "1", false, false, true},
        // SPL, SUB and Report follow the SUB button.
        {Pagina::Spl, "FormProcessor", "1", true, false, true},
        {Pagina::Spl, "FormReport", "1", true, false, true},
        {Pagina::Spl, "FormReport", "1", true, true, false},
        {Pagina::Spl, "FormSubForm", "1", true, true, true},
        {Pagina::Spl, "FormSubForm", "1", true, false, false},
        {Pagina::Spl, "FormVenue", "1", false, false, false},
        {Pagina::Sub, "FormSpl", "1", true, true, true},
        {Pagina::Sub, "FormReport", "1", true, true, true},
        {Pagina::Sub, "ARRAY", "1", false, true, false},
        {Pagina::Report, "FormSpl", "1", true, false, true},
        {Pagina::Report, "FormSpl", "1", true, true, false},
        {Pagina::Report, "FormSubForm", "1", true, true, true},
        {Pagina::Report, "FormVenue", "1", false, false, false},
    };
    for (const auto &c : casi) {
        const Contesto ctx{QString::fromLatin1(c.da), QString::fromLatin1(c.modello), c.sospeso, c.subVisibile};
        EXPECT_EQ(agisceDa(c.target, ctx), c.agisce)
            << nomeAttivo(c.target).toStdString() << " from " << c.da << " model " << c.modello
            << (c.sospeso ? " flown" : " stacked") << (c.subVisibile ? " with SUB" : "");
    }
}

TEST(Navigazione, EveryTargetDisablesItsOwnButtonAndTheReportItemsFollowTheSubButton)
{
    for (Pagina p : kPagine) {
        const Abilitazioni a = abilitazioni(p, true);
        EXPECT_TRUE(a.pulsantiOff.contains(pulsante(p))) << nomeAttivo(p).toStdString();
        EXPECT_FALSE(a.pulsantiOn.contains(pulsante(p))) << nomeAttivo(p).toStdString();
        for (int v : a.vociOn)
            EXPECT_FALSE(a.vociOff.contains(v)) << nomeAttivo(p).toStdString() << " item " << v;
    }
    EXPECT_EQ(abilitazioni(Pagina::Report, false).vociOn, QList<int>{130});
    EXPECT_TRUE(abilitazioni(Pagina::Report, false).vociOff.contains(131));
    EXPECT_EQ(abilitazioni(Pagina::Report, true).vociOn, QList<int>{131});
    EXPECT_TRUE(abilitazioni(Pagina::Report, true).vociOff.contains(130));
    EXPECT_TRUE(abilitazioni(Pagina::Spl, true).vociOn.contains(131));
    EXPECT_FALSE(abilitazioni(Pagina::Spl, false).vociOn.contains(131));
}

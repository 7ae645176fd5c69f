// Autosplay fit check, subwoofer advice and level conditions.
#include "aiming/MiraFixture.h"

#include <gtest/gtest.h>

using namespace qlx;
using namespace qlx::mira;
using qlx::test::statoBase;

// Each case builds a suspended six-cabinet state and checks the hint that checkAutosplay gives for
// the column text11 against a coverage target; a null hint means no banner at all, while 40 and 30
// against the sum of 35 sit exactly on the thresholds and also give none.
TEST(Autosplay, HintsBySumAndTarget)
{
    struct Caso { catalogo::CodiceModello modello; double target; const char *hint; };
    const Caso casi[] = {
        {catalogo::Kar705, 45, testi::kCod1}, {catalogo::Kar705, 41, testi::kCod2}, {catalogo::Kar705, 40, nullptr},
        {catalogo::Kar705, 29.99, testi::kCod3}, {catalogo::Kar705, 30, nullptr},
        {catalogo::Kar705, 42, nullptr}, // exactly 7 x N: neither cod.1 nor cod.2, however short
        {catalogo::Kar705, 40.004, nullptr}, // T2 = 40: a difference of exactly 5 is no hint
        {catalogo::Kar703, 45, nullptr},
    };
    // Six cabinets showing 7 each: S = 35.
    QStringList text11 = {"-10.8", "7", "7", "7", "7", "7"};
    // Pads the column to 20 entries with the "--" placeholder, so positions past the six cabinets
    // carry no number.
    while (text11.size() < 20)
        text11 << "--";
    for (const Caso &c : casi) {
        ProjectState s = statoBase(c.modello);
        s.venue.flagSospeso = true;
        s.venue.numeroCasse = 6;
        const auto h = checkAutosplay(s, c.target, text11);
        if (!c.hint) {
            EXPECT_FALSE(h.has_value()) << c.target;
            continue;
        }
        ASSERT_TRUE(h.has_value()) << c.target;
        EXPECT_EQ(h->testo, QString::fromLatin1(c.hint));
        // Every hint that does appear is expected to be appended without an arrow and without
        // stopping the flashing.
        EXPECT_EQ(h->procedura, ProceduraBanner::AccodaSenzaFreccia);
        EXPECT_FALSE(h->fermaLampeggio);
    }
    // The same from the state's own columns, and a zero-splay run against an old target.
    ProjectState s = statoBase(catalogo::Kar705);
    s.venue.flagSospeso = true;
    s.venue.numeroCasse = 6;
    // Splays 2..6 set to 7 give the same sum of 35 from the state's own angle array, so target 45
    // must draw cod.1 as in the first table row.
    for (int i = 2; i <= 6; ++i)
        s.angoli.angoliOut[i] = 7;
    PaginaMira p;
    p.coperturaAngolare = 45;
    EXPECT_EQ(checkAutosplay(s, p)->testo, QString::fromLatin1(testi::kCod1));
    s.angoli.angoliOut.fill(0);
    p.coperturaAngolare = 20;
    EXPECT_EQ(checkAutosplay(s, p)->testo, QString::fromLatin1(testi::kCod2));
}

// Each row sets the cabinet count, the sub model and the indoor flag of a flown array, then checks
// the model, count and position texts that subcalc returns; NessunSub gives "--" in all three.
TEST(SubAdvice, FlownAndStacked)
{
    using enum catalogo::CodiceSub;
    struct Caso { int n; catalogo::CodiceSub sub; bool indoor; QString modello, numero, pos; };
    const Caso casi[] = {
        {5, Kab406, true, "KAB406-A", "2", "indoor"},   {7, Kab406, true, "KAB406-A", "4", "indoor"},
        {7, Kab406, false, "KAB406-A", "7", "outdoor"}, {2, Kab408, true, "KAB408-A", "0", "indoor"},
        {6, Kab408, true, "KAB408-A", "2", "indoor"},   {6, Kab408, false, "KAB408-A", "3", "outdoor"},
        {6, NessunSub, true, "--", "--", "--"},
    };
    for (const Caso &c : casi) {
        ProjectState s = statoBase();
        s.venue.flagSospeso = true;
        s.venue.numeroCasse = c.n;
        const ConsiglioSub r = subcalc(s, c.sub, "3", c.indoor);
        EXPECT_EQ(r.modello, c.modello);
        EXPECT_EQ(r.numero, c.numero) << c.n << " " << c.modello.toStdString();
        EXPECT_EQ(r.posizione, c.pos);
    }
    ProjectState s = statoBase();
    s.venue.flagSospeso = true;
    // With the array flown, these subs give no value in any of the three fields, which the test
    // reads as the boxes being left unchanged.
    for (const catalogo::CodiceSub sub : {Kar709, Mzb604, Mzb607, Kab409}) {
        const ConsiglioSub none = subcalc(s, sub, "3", true);
        EXPECT_FALSE(none.modello || none.numero || none.posizione) << "no rule: boxes unchanged";
    }
    // Stacked, MZB604 takes the count passed in ("3") and the position "--", and NessunSub reads
    // "- no sub -".
    s.venue.flagSospeso = false;
    const ConsiglioSub st = subcalc(s, Mzb604, "3", true);
    EXPECT_EQ(st.modello, QStringLiteral("MZB604-A"));
    EXPECT_EQ(st.numero, QStringLiteral("3"));
    EXPECT_EQ(st.posizione, QStringLiteral("--"));
    const ConsiglioSub nessuno = subcalc(s, NessunSub, "3", true);
    EXPECT_EQ(nessuno.modello, QStringLiteral("- no sub -"));
    EXPECT_EQ(nessuno.numero, QStringLiteral("--"));
}

// Each row sets the model, the count, the splays and hcb, runs SPL_condizioni and checks splMaxdB
// and splC2; splC3 is 16 in every row, and hcb 0 and -1 give the same results.
TEST(LevelConditions, WorkedExamples)
{
    struct Caso { catalogo::CodiceModello modello; int n; std::vector<double> splay; double hcb; int db; float c2; };
    const Caso casi[] = {
        {catalogo::Kar703, 6, {0, 0, 0, 0, 0}, 12, 142, 6},
        {catalogo::Kar701, 6, {0, 0, 0, 0, 0}, 12, 138, 6},
        {catalogo::Kar703, 8, {10, 10, 8, 6, 4, 4, 4}, 6, 137, 1},
        {catalogo::Kar703, 1, {}, 6, 137, 1},
        {catalogo::Kar703, 4, {2, 2, 2}, 0, 141, 4},
        {catalogo::Kar703, 4, {2, 2, 2}, -1, 141, 4},
    };
    for (const Caso &c : casi) {
        ProjectState s = statoBase(c.modello);
        s.venue.numeroCasse = c.n;
        s.mira.altezzaHcb = c.hcb;
        // Splays are written from index 2 on, the same layout that the fixture's splay helper
        // reads back.
        for (size_t i = 0; i < c.splay.size(); ++i)
            s.angoli.angoliOut[i + 2] = c.splay[i];
        SPL_condizioni(s);
        EXPECT_EQ(s.condizioni.splMaxdB, c.db) << c.n << " " << c.hcb;
        EXPECT_EQ(s.condizioni.splC2, c.c2) << c.n;
        EXPECT_EQ(s.condizioni.splC3, 16.0f);
    }
    // Log10 returns 0 for zero and negative input rather than a non-finite value.
    EXPECT_EQ(Log10(0), 0.0);
    EXPECT_EQ(Log10(-3), 0.0);
    EXPECT_DOUBLE_EQ(Log10(1000), 3.0);
}

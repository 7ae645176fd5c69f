// Stack masses and the stacked stability verdicts.
#include "mechanics/RiggingEngine.h"
#include "support/ModelloStampa.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qlx;
using namespace qlx::rig;

namespace {

// Builds a stack input from the model, cabinet count, stage angle and stacked-subwoofer type and
// count; the tests set subCollegati and flagSospeso afterwards.
IngressoStack pila(catalogo::CodiceModello modello, int n, double stage = 0,
                   catalogo::CodiceSub tipoSub = catalogo::NessunSub, int numSub = 0)
{
    IngressoStack in;
    in.codiceModello = modello;
    in.numeroCasse = n;
    in.angoloStage = stage;
    in.tipoSubStack = tipoSub;
    in.numSubStack = numSub;
    return in;
}

} // namespace

// Each row adds num × peso to the cabinets' own mass, e.g. KAR703-A: 247 + 2 × 73 = 393 and
// MZR502-A: 160.2 + 2 × 53 = 266.2; whole totals print with no decimal part.
TEST(StackMass, PanelTotals)
{
    struct Caso {
        catalogo::CodiceModello modello;
        int n, num, peso;
        const char *testo;
    } casi[] = {{catalogo::Kar703, 6, 2, 73, "393"}, {catalogo::Kar703, 6, 0, 73, "247"},
                {catalogo::Kar701, 6, 3, 28, "242"}, {catalogo::Mzr502, 5, 2, 53, "266.2"},
                {catalogo::Kar701, 6, 0, 0, "158"},  {catalogo::Mzr502, 5, 0, 0, "160.2"}};
    for (const Caso &c : casi)
        EXPECT_EQ(testoMassaStack(c.modello, c.n, c.num, c.peso), QString::fromLatin1(c.testo)) << c.testo;
}

TEST(StackStability, WorkedVerdicts)
{
    using enum catalogo::CodiceSub;
    struct Caso {
        double stage;
        catalogo::CodiceSub tipoSub;
        int numSub;
        VerdettoStack verdetto;
        const char *tag;
        double massa;
    } casi[] = {
        {0, NessunSub, 0, {true, true}, "OK", 233.8},   {5, NessunSub, 0, {true, false}, "STOP", 233.8},
        {15, NessunSub, 0, {false, false}, "STOP", 233.8}, {-15, NessunSub, 0, {true, true}, "OK", 233.8},
        {0, Kab408, 2, {true, false}, "STOP", 389.8},
    };
    for (const Caso &c : casi) {
        const EsitoStack e = verificaStabilitaStack(pila(catalogo::Kar703, 6, c.stage, c.tipoSub, c.numSub));
        EXPECT_EQ(e.verdetto, c.verdetto) << c.stage << " " << c.numSub;
        EXPECT_EQ(e.tag, QString::fromLatin1(c.tag));
        EXPECT_NEAR(e.M, c.massa, 1e-9);
        EXPECT_EQ(e.procedura, QStringLiteral("stack_ka"));
    }
    // The flat, sub-free column of the table above also yields the centre-of-gravity label, the
    // mass label, the green message and its colour.
    const EsitoStack e = verificaStabilitaStack(pila(catalogo::Kar703, 6));
    EXPECT_EQ(e.label13_9, QStringLiteral("Xg = 20.89 Yg = 84.47"));
    EXPECT_EQ(e.label13_2, QStringLiteral("233.8"));
    EXPECT_EQ(e.avviso, QStringLiteral("MECHANICS TEST: Array system perfectly balanced; +/- 10° Test: OK"));
    EXPECT_EQ(e.coloreAvviso, 0x339900u);
    EXPECT_TRUE(e.bianco);
}

TEST(StackStability, CentreOfGravityBehindTheOriginIsUnbalanced)
{
    // A column whose centre of gravity sits behind the support edge.
    CostantiStack k{30, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -200, 0, 600};
    // stackCalcolo is fed the constants directly, bypassing the model dispatch of
    // verificaStabilitaStack, so the centre of gravity can be placed at will.
    const EsitoStack dietro = stackCalcolo(k, pila(catalogo::Kar703, 4), 0, false);
    EXPECT_LT(dietro.X, 0);
    ASSERT_TRUE(dietro.verdetto);
    EXPECT_FALSE(dietro.verdetto->bilanciato);
    // Straight above the edge: a defined verdict, no division by zero.
    k.shiftX = 0;
    const EsitoStack sopra = stackCalcolo(k, pila(catalogo::Kar703, 4), 0, false);
    EXPECT_EQ(sopra.X, 0);
    ASSERT_TRUE(sopra.verdetto);
    EXPECT_FALSE(sopra.verdetto->prova10);
}

// The procedure follows the model alone: KAR703-A runs stack_ka, KAR701-A stack_ka701 and MZR502-A
// stack_mzr32, whatever subwoofer is stacked. Masses add subwoofers to cabinets, e.g. linked
// MZB604: 53.2 × 3 + 29.7 × 6 = 337.8, while unlinked MZB607 counts one: 60.5 + 178.2 = 238.7.
TEST(StackStability, DispatchAndCaptions)
{
    using enum catalogo::CodiceSub;
    struct Caso {
        catalogo::CodiceModello modello;
        catalogo::CodiceSub tipo;
        int num;
        bool collegati;
        const char *procedura, *didascalia;
        double massa;
    } casi[] = {
        {catalogo::Kar703, Kab406, 2, false, "stack_ka", "stacked KAB406-A num: 2", 233.8 + 2 * 57},
        {catalogo::Kar701, Kar709, 3, false, "stack_ka701", "stacked KAR709-AS num: 3", 35 * 3 + 35 * 6},
        {catalogo::Mzr502, Mzb604, 3, true, "stack_mzr32", "stacked MZB604 linked num: 3", 53.2 * 3 + 29.7 * 6},
        // Unlinked subwoofers count as one column of one.
        {catalogo::Mzr502, Mzb607, 3, false, "stack_mzr32", "stacked MZB607 unlinked num: 3", 60.5 + 29.7 * 6},
        {catalogo::Kar701, NessunSub, 0, false, "stack_ka701", "", 35 * 6},
        // A count with no type: the KAR703-A weighs it as KAB408-A, the
        // MZR502-A as one unlinked MZB604-A, linked or not.
        {catalogo::Kar703, NessunSub, 2, false, "stack_ka", "", 233.8 + 2 * 78},
        {catalogo::Mzr502, NessunSub, 3, true, "stack_mzr32", "", 53.2 + 29.7 * 6},
    };
    for (const Caso &c : casi) {
        // Linking is set here because the helper has no parameter for it; only the MZR502-A rows
        // expect it to change the mass.
        IngressoStack in = pila(c.modello, 6, 0, c.tipo, c.num);
        in.subCollegati = c.collegati;
        const EsitoStack e = verificaStabilitaStack(in);
        EXPECT_EQ(e.procedura, QString::fromLatin1(c.procedura)) << c.didascalia;
        EXPECT_EQ(e.didascaliaSub, QString::fromUtf8(c.didascalia));
        EXPECT_NEAR(e.M, c.massa, 1e-9) << c.didascalia;
        EXPECT_TRUE(e.verdetto);
    }
}

// KAR705-A is marked not tested, with no verdict but a non-empty message, both bare and with two
// KAB408-A.
TEST(StackStability, Kar705IsExplicitlyNotTested)
{
    for (const catalogo::CodiceSub tipo : {catalogo::NessunSub, catalogo::Kab408}) {
        const EsitoStack e =
            verificaStabilitaStack(pila(catalogo::Kar705, 6, 0, tipo, tipo != catalogo::NessunSub ? 2 : 0));
        EXPECT_TRUE(e.nonTestato);
        EXPECT_FALSE(e.verdetto);
        EXPECT_EQ(e.tag, QString::fromLatin1(kTagNonTestato));
        EXPECT_FALSE(e.avviso.isEmpty());
    }
    // A flown array without stacked subwoofers runs nothing and changes nothing.
    IngressoStack volato = pila(catalogo::Kar703, 6);
    // A flown array without stacked subwoofers yields neither a verdict nor a tag.
    volato.flagSospeso = true;
    const EsitoStack e = verificaStabilitaStack(volato);
    EXPECT_FALSE(e.verdetto);
    EXPECT_TRUE(e.tag.isEmpty());
}

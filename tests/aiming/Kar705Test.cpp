// Geometric aiming of the KAR705-A.
#include "aiming/MiraFixture.h"

#include <gtest/gtest.h>

using namespace qlx;
using namespace qlx::mira;
using qlx::test::Prova;
using qlx::test::splay;
using qlx::test::statoBase;
using V = std::vector<double>;

namespace {

struct Sala {
    int n;
    double floor, rise, b, e, h;
    bool autoH;
};

Prova sala705(const Sala &c)
{
    ProjectState s = statoBase(catalogo::Kar705);
    s.venue.flagSospeso = true;
    s.venue.floorSeduto = true;
    s.venue.numeroCasse = c.n;
    s.venue.floorLunghezza = c.floor;
    s.venue.floorAltezza = c.rise;
    s.venue.coperturaInizio = c.b;
    s.venue.coperturaFine = c.e;
    s.venue.puntoSospMax = c.h;
    s.venue.altezzaSospensione = c.h;
    Prova r(s);
    r.p.autoH = c.autoH;
    return r;
}

} // namespace

TEST(Kar705, WorkedExamples)
{
    struct Caso { const char *nome; Sala sala; V out; double top; };
    const Caso casi[] = {
        {"6 cab, 10 m auto", {6, 60, 0, 6, 45, 10, true}, {7, 7, 7, 7, 7}, -10.8},
        {"12 cab, 14 m", {12, 80, 0, 4, 60, 14, false}, {6, 6, 5, 5, 4, 4, 4, 3, 3, 3, 2}, -11.9},
        {"4 cab, 8 m", {4, 60, 0, 10, 30, 8, false}, {7, 5, 4}, -12.4},
        {"8 cab, rising floor", {8, 60, 3, 5, 40, 12, false}, {7, 7, 7, 7, 5, 4, 4}, -12.2},
        {"16 cab, short coverage", {16, 60, 0, 10, 20, 8, false},
         {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0, 0, 0}, -18.3},
    };
    for (const Caso &c : casi) {
        Prova r = sala705(c.sala);
        newAlg4(r.m);
        EXPECT_EQ(splay(r.s.angoli.angoliOut, c.sala.n), c.out) << c.nome;
        EXPECT_DOUBLE_EQ(r.s.angoli.angoliCalc[1], c.top) << c.nome;
        EXPECT_TRUE(r.e.avvisi.isEmpty()) << c.nome;
    }
}

// The floor heights at the coverage ends are R x distance / F rounded to
// centimetres: 1 m over 40 m at 17 m is exactly 0.425, which goes to 0.42
// (taking R / F first lands a hair above the half and gives 0.43).
TEST(Kar705, FloorHeightAtTheEndRoundsItsExactHalfToEven)
{
    struct Caso { bool plane; double top; };
    // With a plane on that starts beyond the end, the far height is not rounded.
    const Caso casi[] = {
        {false, -20.8}, // ears at 0.42 + 1.0
        {true, -20.7},  // ears at 0.425 + 0.001 + 1.0
    };
    for (const Caso &c : casi) {
        Prova r = sala705({4, 40, 1, 5, 17, 8.25, false});
        r.s.venue.pl1Attivo = c.plane;
        r.s.venue.pl1Distanza = 30;
        newAlg4(r.m);
        EXPECT_DOUBLE_EQ(r.s.angoli.angoliCalc[1], c.top) << c.plane;
    }
}

TEST(Kar705, TargetAndDispersionDoNotMatter)
{
    Prova a = sala705({6, 60, 0, 6, 45, 10, true});
    Prova b = sala705({6, 60, 0, 6, 45, 10, true});
    b.s.tabelle.configAttiva.angoloDispersione = 9;
    double t1 = 10, t2 = 70;
    alg2(a.m, t1);
    alg2(b.m, t2);
    EXPECT_EQ(a.s.angoli.angoliOut, b.s.angoli.angoliOut);
    EXPECT_EQ(a.s.angoli.angoliCalc[1], b.s.angoli.angoliCalc[1]);
    EXPECT_EQ(b.e.campi.coverageAngle, 70.0);
}

TEST(Kar705, PlaneAtTheFarEndUsesBoxY)
{
    // With a plane starting before the end, the far ears stand on y + 0.001
    // with the floor's ear height; the near target stays on the floor.
    Prova plane = sala705({8, 60, 0, 6, 40, 12, false});
    plane.s.venue.pl1Attivo = true;
    plane.s.venue.pl1Distanza = 30;
    plane.p.y = 3;
    newAlg4(plane.m);
    // The top angle is fixed by H - HE alone: HE = 3.001 + 1.0 (seated floor).
    EXPECT_DOUBLE_EQ(plane.s.angoli.angoliCalc[1], -10.8); // 10.777 degrees

    // Both planes on: the nearer start decides; an end before it stays on the floor.
    Prova before = sala705({8, 60, 0, 6, 25, 12, false});
    before.s.venue.pl1Attivo = before.s.venue.pl2Attivo = true;
    before.s.venue.pl1Distanza = 40;
    before.s.venue.pl2Distanza = 30;
    before.p.y = 50; // would be absurd if it were used
    newAlg4(before.m);
    EXPECT_DOUBLE_EQ(before.s.angoli.angoliCalc[1], -23.0); // 23.004 degrees, H - HE = 10.614
}

TEST(Kar705, BeginNotBeforeEndGivesNoSplays)
{
    for (double b : {45.0, 50.0, 0.0}) {
        Prova r = sala705({6, 60, 0, b, 45, 10, true});
        for (int i = 2; i <= 6; ++i)
            r.s.angoli.angoliOut[i] = 3;
        newAlg4(r.m);
        EXPECT_EQ(splay(r.s.angoli.angoliOut, 6), (V{0, 0, 0, 0, 0})) << b;
        ASSERT_EQ(r.e.avvisi.size(), 1) << b;
        EXPECT_EQ(r.e.avvisi[0].testo, QString::fromLatin1(testi::kInizioFine));
    }
}

// Through the dispatcher: a guard that computed no splay shows no coverage
// angle and leaves the fit check nothing to compare, so no (cod.x) hint
// follows the guard's own warning.
TEST(Kar705, GuardWithoutSplaysShowsNoCoverageAngleAndNoHint)
{
    struct Caso { double b, target; bool guard; };
    const Caso casi[] = {
        {45, 40, true},  // begin at the end
        {50, 60, true},  // begin past it
        {6, 40, false},  // a design: the angle is shown (and 35 of splays are 5 short of 40)
    };
    for (const Caso &c : casi) {
        Prova r = sala705({6, 60, 0, c.b, 45, 10, true});
        double a = c.target;
        alg2(r.m, a);
        EXPECT_EQ(r.e.campi.coverageAngle.has_value(), !c.guard) << c.b;
        EXPECT_EQ(r.e.campi.senzaCopertura, c.guard) << c.b;
        EXPECT_EQ(r.p.coperturaAngolare, c.guard ? 0.0 : c.target) << c.b;
        EXPECT_FALSE(checkAutosplay(r.s, r.p).has_value()) << c.b;
    }
}

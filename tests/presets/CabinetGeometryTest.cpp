/*
 * Tests the cabinet-chain geometry and the reading of the array page's rows. The TreCasse fixture
 * sets up a venue and a geometry for three flown cabinets. coordinate_cabs_centro fills the
 * cabinets' coordinates into the geometry and returns the lowest-point figures, or an empty result
 * when it refuses. Each throw test runs it before distanza_cabs, which fills every cabinet's
 * distances to the floor, plane 1, plane 2 and the nearest of these, and returns the messages for
 * a run it ended or a plane it passed. The Righe fixture fills distinct computed and combo rows,
 * so the values caricaAngoliDEF returns show which row it read in each mode.
 */
#include "presets/CabinetGeometry.h"
#include "support/ModelloStampa.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace qlx;
using namespace qlx::geo;

namespace {

// Marks a distance column where the cabinet's axis meets nothing.
constexpr double NO_HIT = DISTANZA_INFINITA;

// Three KAR703-A flown from 10 m, aimed 2 degrees down, splays 4 and 6; a
// flat floor 60 m long and plane 1 from 30 m, 1 m up, 10 m long rising 5 m.
struct TreCasse : ::testing::Test {
    DatiVenue v;
    GeometriaCasse g;
    void SetUp() override
    {
        v.numeroCasse = 3;
        v.flagSospeso = true;
        v.codiceModello = catalogo::Kar703;
        v.altezzaSospensione = 10.0;
        v.floorLunghezza = 60.0;
        v.floorInclinazione = 0.0;
        v.pl1Attivo = true;
        v.pl1Distanza = 30.0;
        v.pl1Elevazione = 1.0;
        v.pl1Lunghezza = 10.0;
        v.pl1Altezza = 5.0;
        // Index 0 is unused. Cabinet 1's tilt is the negated first angle and each later angle adds
        // to the tilt before it, so these tilts are 2, 6 and 12 degrees down.
        g.angoliCasse = {0, -2, 4, 6};
    }
};

TEST_F(TreCasse, ChainGivesMidpointsLowestPointAndScales)
{
    const auto pos = coordinate_cabs_centro(g, v);
    ASSERT_TRUE(pos);
    // Row 0 is unused. Figures are in centimetres: the first midpoint, at 985.32, sits below the
    // 1000 cm hang height.
    const double atteso[4][2] = {{0, 0}, {-0.51, 985.32}, {-2.56, 956.04}, {-7.15, 927.07}};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(g.coordCasse[i][1], atteso[i][0], 0.005) << "cabinet " << i;
        EXPECT_NEAR(g.coordCasse[i][2], atteso[i][1], 0.005) << "cabinet " << i;
    }
    // The lowest point lies below the last cabinet's midpoint at 927.07. 912.71 cm is 9.1271 m,
    // shown as "9.13".
    EXPECT_NEAR(pos->lcp, 912.71, 0.005);
    // Shown under "Low Cluster Point [m]": metres, not the chain's centimetres.
    EXPECT_EQ(pos->lcpTesto, QStringLiteral("9.13"));
    EXPECT_NEAR(g.xCassaCentrale, -7.15, 0.005);
    // The scales are the last cabinet's offset, taken as a positive width, and its height.
    EXPECT_NEAR(pos->arrayScaleX, 7.15, 0.005);
    EXPECT_NEAR(pos->arrayScaleY, 927.07, 0.005);
    EXPECT_NEAR(pos->arrayXn, -7.15, 0.005);
    EXPECT_FLOAT_EQ(g.larghezzaArray, pos->arrayScaleX);
    EXPECT_FLOAT_EQ(g.altezzaUltimaCassa, pos->arrayScaleY);
}

// The boxes' captions say metres, or feet in imperial units: the value
// follows the caption.
TEST_F(TreCasse, LowestPointInTheCaptionsUnit)
{
    struct Caso {
        UnitaMisura unita;
        const char *atteso;
    };
    // A default-built unit reads as metric. In feet, 912.71 cm gives 29.94.
    const Caso casi[] = {{UnitaMisura::metrica(), "9.13"}, {UnitaMisura::imperiale(), "29.94"}, {UnitaMisura{}, "9.13"}};
    for (const Caso &c : casi) {
        const auto pos = coordinate_cabs_centro(g, v, c.unita);
        ASSERT_TRUE(pos);
        EXPECT_EQ(pos->lcpTesto, QLatin1String(c.atteso)) << int(c.unita.sistema());
        EXPECT_EQ(testoLcp(pos->lcp, c.unita), pos->lcpTesto);
    }
    // -12.5 cm is -0.125 m, which rounds half to even to -0.12. 0.2 cm rounds to zero and prints
    // with no decimals.
    EXPECT_EQ(testoLcp(-12.5, UnitaMisura::metrica()), QStringLiteral("-0.12")); // halves to the even place
    EXPECT_EQ(testoLcp(0.2, UnitaMisura::metrica()), QStringLiteral("0"));
}

TEST_F(TreCasse, ThrowDistancesToFloorAndPlaneAndNearest)
{
    ASSERT_TRUE(coordinate_cabs_centro(g, v));
    EXPECT_TRUE(distanza_cabs(g, v).isEmpty());
    // Columns are floor, plane 1, plane 2 and nearest, where nearest is the smallest hit. Cabinet
    // 1, at 2 degrees, passes over plane 1 and meets only the floor.
    const double atteso[4][4] = {{}, {282.33, NO_HIT, NO_HIT, 282.33}, {91.46, 39.17, NO_HIT, 39.17},
                                 {44.59, 33.44, NO_HIT, 33.44}};
    for (int i = 1; i <= 3; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(g.distanzeCasse[i][j + 1], atteso[i][j], 0.005) << "cabinet " << i << " column " << j + 1;
}

TEST_F(TreCasse, SwitchedOffPlaneAndRisingFloorDoNotEnter)
{
    v.pl1Attivo = false;
    // The floor distance of 91.46 matches the level-floor fixture, so the rise is ignored.
    v.floorAltezza = 8.0; // the entered rise: the throw floor stays level
    ASSERT_TRUE(coordinate_cabs_centro(g, v));
    distanza_cabs(g, v);
    EXPECT_EQ(g.distanzeCasse[2][2], NO_HIT);
    EXPECT_NEAR(g.distanzeCasse[2][4], 91.46, 0.005);
}

TEST_F(TreCasse, RightAngleEndsTheRunWithEveryColumnCleared)
{
    // A previous, longer run left figures in every column.
    for (auto &r : g.distanzeCasse)
        r = {0, 12, 13, 14, 15};
    // Cabinet 3 reaches 90 degrees and the run stops with one message. Every plane column and
    // every nearest column left from the earlier run is reset, yet cabinet 1 still gets a real
    // floor distance.
    g.angoliCasse = {0, -30, 30, 30}; // tilts 30, 60, 90
    ASSERT_TRUE(coordinate_cabs_centro(g, v));
    EXPECT_EQ(distanza_cabs(g, v), QStringList{MSG_90_GRADI});
    EXPECT_GT(g.distanzeCasse[1][1], 0.0);
    EXPECT_LT(g.distanzeCasse[1][1], NO_HIT);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(g.distanzeCasse[i][2], NO_HIT);
        EXPECT_EQ(g.distanzeCasse[i][3], NO_HIT);
        EXPECT_EQ(g.distanzeCasse[i][4], 0.0) << "stale nearest kept on cabinet " << i;
    }
    EXPECT_EQ(g.distanzeCasse[3][1], NO_HIT);
}

TEST_F(TreCasse, AxisParallelToAPlaneHasNoHitThereAndTheRunGoesOn)
{
    // Top cabinet level (tilt 0) against flat planes; the others aim down.
    g.angoliCasse = {0, 0, 4, 6};
    struct Caso {
        const char *nome;
        bool piano1, piano2;
    };
    for (const Caso &c : {Caso{"plane 1", true, false}, Caso{"plane 2", false, true}}) {
        SCOPED_TRACE(c.nome);
        v.pl1Attivo = c.piano1;
        v.pl1Distanza = 10.0;
        v.pl1Lunghezza = 50.0;
        v.pl1Altezza = 0.0;
        v.pl2Attivo = c.piano2;
        v.pl2Distanza = 10.0;
        v.pl2Elevazione = 1.0;
        v.pl2Lunghezza = 50.0;
        v.pl2Altezza = 0.0;
        ASSERT_TRUE(coordinate_cabs_centro(g, v));
        // Parallel flat planes give one message rather than ending the run.
        EXPECT_EQ(distanza_cabs(g, v), QStringList{MSG_PARALLELO});
        const int col = c.piano1 ? 2 : 3;
        EXPECT_EQ(g.distanzeCasse[1][col], NO_HIT);
        // A level axis at tilt 0 never comes down to the floor either, so nothing is nearest.
        EXPECT_EQ(g.distanzeCasse[1][1], NO_HIT); // level axis: no floor either
        EXPECT_EQ(g.distanzeCasse[1][4], NO_HIT);
        // The cabinets after it are still measured.
        EXPECT_LT(g.distanzeCasse[3][col], NO_HIT);
        EXPECT_EQ(g.distanzeCasse[3][4], g.distanzeCasse[3][col]);
    }
}

TEST_F(TreCasse, UpwardAxisMissesAFlatPlaneSilently)
{
    // An upward axis misses a flat plane with no message, leaving every nearest column at NO_HIT.
    g.angoliCasse = {0, 5, 1, 1}; // tilts -5, -4, -3: all upward
    v.pl1Attivo = false;
    v.pl2Attivo = true;
    v.pl2Distanza = 30.0;
    v.pl2Elevazione = 1.0;
    v.pl2Lunghezza = 10.0;
    v.pl2Altezza = 0.0;
    ASSERT_TRUE(coordinate_cabs_centro(g, v));
    EXPECT_TRUE(distanza_cabs(g, v).isEmpty());
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(g.distanzeCasse[i][4], NO_HIT);
}

TEST(CabinetChain, CentralCabinetRoundsHalfToEven)
{
    // Each entry is n/2 rounded half to even, plus one. For n = 5, 2.5 rounds to 2, giving 3; for
    // n = 7, 3.5 rounds to 4, giving 5.
    const int atteso[21] = {0, 1, 2, 3, 3, 3, 4, 5, 5, 5, 6, 7, 7, 7, 8, 9, 9, 9, 10, 11, 11};
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(cassaCentrale(n), atteso[n]) << "N = " << n;
}

TEST(CabinetChain, PitchByModelAndRefusals)
{
    DatiVenue v;
    v.numeroCasse = 1;
    v.altezzaSospensione = 5.0;
    GeometriaCasse g;
    struct Caso {
        catalogo::CodiceModello codice;
        double passo;
    };
    for (const Caso &c : {Caso{catalogo::Kar703, 29.37}, Caso{catalogo::Kar701, 29.37}, Caso{catalogo::Mzr502, 34.97},
                          Caso{catalogo::Kar705, 36.3}}) {
        v.codiceModello = c.codice;
        const auto pos = coordinate_cabs_centro(g, v);
        ASSERT_TRUE(pos);
        // A single cabinet hung at 500 cm puts its lowest point one model pitch below the hang
        // height.
        EXPECT_NEAR(pos->lcp, 500.0 - c.passo, 1e-9) << c.codice;
    }
    g.coordCasse[1] = {0, 7, 7};
    v.codiceModello = catalogo::NessunModello;
    // Both a missing model and 21 cabinets are refused, and the preset coordinate of 7 shows the
    // geometry was left as it was.
    EXPECT_FALSE(coordinate_cabs_centro(g, v));
    v.codiceModello = catalogo::Kar703;
    v.numeroCasse = 21;
    EXPECT_FALSE(coordinate_cabs_centro(g, v));
    EXPECT_EQ(g.coordCasse[1][1], 7.0); // nothing written by a refused run
}

// ---- the array page's rows ----

struct Righe : ::testing::Test {
    DatiVenue v;
    RigheAngoli r;
    void SetUp() override
    {
        v.numeroCasse = 3;
        v.flagSospeso = true;
        v.numSubSospesi = 1;
        for (int i = 1; i <= 20; ++i) {
            // The computed rows hold 100+i and the combo rows hold 200+i, so each result shows the
            // row it came from.
            r.calcolati[i] = 100.0 + i;
            r.combo[i] = 200.0 + i;
        }
    }
};

TEST_F(Righe, RowsReadByModeAndInstallation)
{
    struct Caso {
        const char *nome;
        bool manuale, sospeso, griglia;
        std::optional<double> angoloGriglia;
        std::array<double, 4> atteso;
    };
    // Manual flown reads combo rows for the later cabinets but keeps cabinet 1's computed row
    // unless a grid angle is given. Manual stacked reads combo row 1 and ignores the grid angle.
    const Caso casi[] = {
        // One flown subwoofer: cabinet i >= 2 sits in row i + 1.
        {"auto flown", false, true, false, {}, {0, 101, 103, 104}},
        {"manual flown", true, true, false, 7.5, {0, 101, 203, 204}},
        {"manual flown, grid angle", true, true, true, 7.5, {0, 7.5, 203, 204}},
        {"manual flown, grid box empty", true, true, true, std::nullopt, {0, 101, 203, 204}},
        {"auto stacked", false, false, false, {}, {0, 101, 102, 103}},
        {"manual stacked", true, false, true, 7.5, {0, 201, 202, 203}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        r.manuale = c.manuale;
        r.grigliaAttiva = c.griglia;
        r.angoloGriglia = c.angoloGriglia;
        v.flagSospeso = c.sospeso;
        const auto a = caricaAngoliDEF(r, v);
        ASSERT_TRUE(a);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ((*a)[i], c.atteso[i]) << "cabinet " << i;
        // Rows beyond the cabinet count come back as zero.
        for (int i = 4; i <= 20; ++i)
            EXPECT_EQ((*a)[i], 0.0);
    }
}

TEST_F(Righe, UnfinishedGridTextFallsBackAndANonNumberSplaySkipsTheRun)
{
    r.manuale = true;
    r.grigliaAttiva = true;
    r.angoloGriglia.reset(); // nothing typed yet
    const auto a = caricaAngoliDEF(r, v);
    ASSERT_TRUE(a);
    EXPECT_EQ((*a)[1], 101.0);
    // Flown with one subwoofer, cabinet 3 reads combo row 4, so emptying that row refuses the run.
    // Cabinet 1 reads computed row 1 in automatic mode.
    r.combo[4].reset(); // a combo not filled
    EXPECT_FALSE(caricaAngoliDEF(r, v));
    r.manuale = false;
    r.calcolati[1].reset();
    EXPECT_FALSE(caricaAngoliDEF(r, v));
}

} // namespace

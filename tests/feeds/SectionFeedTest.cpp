// The venue section the SPL page and the print preview hand to their
// drawing controls: cabinet tilts, far field, coverage zone, aiming rays and
// the two variants' differences.
#include "feeds/SectionFeed.h"

#include <gtest/gtest.h>

namespace qlx {
namespace {

ProjectState sezioneBase()
{
    ProjectState s;
    s.unita = UnitaMisura::metrica();
    DatiVenue &v = s.venue;
    v.floorLunghezza = 60;
    v.floorAltezza = 3;
    v.coperturaInizio = 5;
    v.coperturaFine = 45;
    v.flagSospeso = true;
    v.flagAutoH = true;
    v.puntoSospMax = 12;
    v.codiceModello = catalogo::Kar703;
    v.numeroCasse = 3;
    s.modello.altezzaCassaCm = 34.63;
    s.modello.offsetFlybar = 0.4;
    s.mira.altezzaHcb = 8.5;
    return s;
}

TEST(SectionFeed, CabinetTiltsFlownAndStacked)
{
    ProjectState s = sezioneBase();
    s.geometria.angoliCasse[1] = -5;
    s.geometria.angoliCasse[2] = 2;
    s.geometria.angoliCasse[3] = 4;
    EXPECT_EQ(angoliSezione(s), (std::vector<float>{5, 7, 11}));
    // Two flown subwoofers take the slots after the top cabinet, at its
    // tilt: the drawing hangs them all above the cabinets.
    s.venue.numSubSospesi = 2;
    EXPECT_EQ(angoliSezione(s), (std::vector<float>{5, 5, 5, 7, 11}));
    EXPECT_EQ(calcolaSezione(s, VarianteSezione::Stampa, {}).nSub, std::optional<float>(2.0f));
    s.venue.numSubSospesi = 0;

    s.venue.flagSospeso = false;
    s.venue.numeroCasse = 4;
    s.angoli.angoliCalc[1] = 2;
    s.angoli.angoliOut[2] = 4;
    s.angoli.angoliOut[3] = 2;
    s.angoli.angoliOut[4] = 0;
    EXPECT_EQ(angoliSezione(s), (std::vector<float>{-8, -8, -6, -2}));
}

TEST(SectionFeed, PageAndPrintDiffer)
{
    ProjectState s = sezioneBase();
    s.venue.codiceModello = catalogo::Mzr502;
    s.venue.numeroCasse = 8;
    s.venue.pl1Attivo = true;
    s.venue.pl1Distanza = 30;
    s.venue.pl1Lunghezza = 0;
    s.venue.pl2Attivo = true;
    s.venue.pl2Distanza = 35;
    s.venue.pl2Lunghezza = 0;
    const FeedSezione pagina = calcolaSezione(s, VarianteSezione::PaginaSpl, {});
    const FeedSezione stampa = calcolaSezione(s, VarianteSezione::Stampa, {});
    EXPECT_NEAR(pagina.campoLontano, 50.656, 5e-4);
    EXPECT_NEAR(stampa.campoLontano, 46.051, 5e-4);
    EXPECT_TRUE(pagina.SPL);
    EXPECT_FALSE(stampa.SPL);
    EXPECT_FLOAT_EQ(pagina.Lenght2, 0.1f);
    EXPECT_FLOAT_EQ(pagina.Lenght3, 0.1f);
    EXPECT_FLOAT_EQ(stampa.Lenght2, 0.0f);
    EXPECT_FLOAT_EQ(stampa.Lenght3, 0.0f);
    EXPECT_EQ(pagina.ArrModel, 3);
}

TEST(SectionFeed, CoverageZoneEndsAtNearestPlane)
{
    struct Case {
        bool p1, p2;
        double d1, d2;
        float cLenght;
    };
    const Case cases[] = {
        {false, false, 35, 20, 40}, // coverage end 45 less begin 5
        {true, false, 35, 20, 30},
        {false, true, 35, 20, 15},
        {true, true, 35, 20, 15},
        {true, true, 20, 35, 15},
    };
    for (const Case &c : cases) {
        ProjectState s = sezioneBase();
        s.venue.pl1Attivo = c.p1;
        s.venue.pl2Attivo = c.p2;
        s.venue.pl1Distanza = c.d1;
        s.venue.pl2Distanza = c.d2;
        const FeedSezione f = calcolaSezione(s, VarianteSezione::Stampa, {});
        EXPECT_FLOAT_EQ(f.CLenght, c.cLenght) << c.p1 << c.p2 << " " << c.d1 << " " << c.d2;
        EXPECT_FLOAT_EQ(f.Dist2, c.p1 ? float(c.d1) : 0.0f);
        EXPECT_FLOAT_EQ(f.Dist3, c.p2 ? float(c.d2) : 0.0f);
    }
}

TEST(SectionFeed, FarAimingRayMeetsPlaneOrFloorHeight)
{
    // Floor rising 3 m over 60 m: 0.05 m of rise per metre.
    struct Case {
        double coperturaFine;
        std::optional<double> y;
        float hry;
    };
    const Case cases[] = {
        {45, 7.5, 7.501f},                       // beyond the plane's start: the y box
        {25, 7.5, float(3.0 / 60 * 25 + 0.001)},  // short of it: the floor at the end, 1.251
        {45, std::nullopt, float(3.0 / 60 * 45 + 0.001)}, // a y box without a number: the floor
    };
    for (const Case &c : cases) {
        ProjectState s = sezioneBase();
        s.venue.coperturaFine = c.coperturaFine;
        s.venue.pl1Attivo = true;
        s.venue.pl1Distanza = 30;
        const FeedSezione f = calcolaSezione(s, VarianteSezione::PaginaSpl, {c.y});
        EXPECT_FLOAT_EQ(f.HRY, c.hry) << c.coperturaFine;
        EXPECT_FLOAT_EQ(f.LRY, 0.251f);
    }
}

// Both rays end on the floor line, at its height at the coverage begin and
// end, in every picture of the section: the rise over the length is a slope,
// never an angle to multiply by.
TEST(SectionFeed, RaysEndOnTheFloorInEverySection)
{
    struct Case {
        double rise, begin, end;
        float lry, hry;
    };
    const Case cases[] = {
        {15, 6, 45, 1.501f, 11.251f},   // 15 m over 60 m
        {5, 20, 45, 1.6676667f, 3.751f}, // 5 m over 60 m
        {45, 10, 60, 7.501f, 45.001f},  // the steepest floor, to its end
        {0, 6, 45, 0.001f, 0.001f},     // flat
    };
    for (const Case &c : cases)
        for (const VarianteSezione v : {VarianteSezione::Venue, VarianteSezione::PaginaSpl, VarianteSezione::Stampa}) {
            ProjectState s = sezioneBase();
            s.venue.floorAltezza = c.rise;
            s.venue.coperturaInizio = c.begin;
            s.venue.coperturaFine = c.end;
            const FeedSezione f = calcolaSezione(s, v, {});
            EXPECT_FLOAT_EQ(f.LRY, c.lry) << c.rise << " variant " << int(v);
            EXPECT_FLOAT_EQ(f.HRY, c.hry) << c.rise << " variant " << int(v);
            EXPECT_FLOAT_EQ(f.LRX, float(c.begin));
            EXPECT_FLOAT_EQ(f.HRX, float(c.end));
        }
}

TEST(SectionFeed, ArrayTopByInstallation)
{
    ProjectState s = sezioneBase();
    s.venue.altezzaSospensione = 9;
    EXPECT_DOUBLE_EQ(calcolaSezione(s, VarianteSezione::Stampa, {}).HCs, 12 - 0.4);
    s.venue.flagAutoH = false;
    EXPECT_DOUBLE_EQ(calcolaSezione(s, VarianteSezione::Stampa, {}).HCs, 9);
    // A stack is as tall as its cabinets are.
    s.venue.flagSospeso = false;
    s.venue.numeroCasse = 4;
    s.mira.altezzaHcb = 1.2;
    const FeedSezione f = calcolaSezione(s, VarianteSezione::PaginaSpl, {});
    EXPECT_DOUBLE_EQ(f.HCs, 4 * 34.63 / 100 + 1.2);
    EXPECT_EQ(f.ClusterType, QStringLiteral("Stacked"));
}

TEST(SectionFeed, ImperialUnitsOnlyChangeLabels)
{
    ProjectState s = sezioneBase();
    s.unita = UnitaMisura::imperiale();
    const FeedSezione f = calcolaSezione(s, VarianteSezione::Stampa, {});
    EXPECT_EQ(f.UM, QStringLiteral("[ft]"));
    EXPECT_DOUBLE_EQ(f.fattFTm, 3.28083);
    EXPECT_FLOAT_EQ(f.Lenght1, 60.0f);
    EXPECT_FLOAT_EQ(f.HRX, 45.0f);
}

} // namespace
} // namespace qlx

namespace qlx {
namespace {

// The venue page draws its section by the same rule as the print: the
// stack's top from the model's cabinets, the rays to the floor's height, the
// height mode as accepted and the flown subwoofers. Only the strip switch
// and the source of the tilts are its own.
TEST(SectionFeed, VenuePageAndPrintShareOneRule)
{
    for (const bool flown : {true, false}) {
        ProjectState s = sezioneBase();
        s.venue.flagSospeso = flown;
        s.venue.codiceModello = catalogo::Mzr502;
        s.venue.numeroCasse = 8;
        s.venue.numSubSospesi = flown ? 1 : 0;
        s.mira.altezzaHcb = 1;
        s.venue.pl1Attivo = true;
        s.venue.pl1Distanza = 30;
        s.venue.pl1Lunghezza = 12;
        const IngressiSezione in{7.5};
        const FeedSezione venue = calcolaSezione(s, VarianteSezione::Venue, in);
        const FeedSezione stampa = calcolaSezione(s, VarianteSezione::Stampa, in);
        EXPECT_EQ(venue.HCs, stampa.HCs) << flown;
        EXPECT_EQ(venue.LRY, stampa.LRY);
        EXPECT_EQ(venue.HRY, stampa.HRY);
        EXPECT_EQ(venue.CLenght, stampa.CLenght);
        EXPECT_EQ(venue.Lenght2, stampa.Lenght2);
        EXPECT_EQ(venue.campoLontano, stampa.campoLontano);
        EXPECT_EQ(venue.SPL, stampa.SPL);
        EXPECT_EQ(venue.SPLdrawOFF, std::optional<bool>(true));
        EXPECT_FALSE(stampa.SPLdrawOFF);
        EXPECT_EQ(venue.nSub, std::optional<float>(flown ? 1.0f : 0.0f));
        EXPECT_EQ(stampa.nSub, venue.nSub);
    }
    ProjectState s = sezioneBase();
    s.venue.flagSospeso = false;
    s.venue.numeroCasse = 8;
    s.mira.altezzaHcb = 1;
    EXPECT_DOUBLE_EQ(calcolaSezione(s, VarianteSezione::Venue, {}).HCs, 8 * 0.3463 + 1);
    s.venue.flagSospeso = true;
    s.venue.flagAutoH = false;
    s.venue.altezzaSospensione = 7.25;
    EXPECT_DOUBLE_EQ(calcolaSezione(s, VarianteSezione::Venue, {}).HCs, 7.25);
}

// The venue page's flown tilts come from the aiming result, its flown
// subwoofers hanging at the top cabinet's tilt.
TEST(SectionFeed, VenueTiltsFromTheAimingResult)
{
    ProjectState s = sezioneBase();
    s.venue.numeroCasse = 3;
    s.venue.numSubSospesi = 1;
    s.angoli.angoliCalc[1] = -5;
    s.angoli.angoliOut[3] = 2;
    s.angoli.angoliOut[2] = 4;
    EXPECT_EQ(angoliSezione(s, VarianteSezione::Venue), (std::vector<float>{5, 5, 7, 11}));
    EXPECT_EQ(tiltVolati(-5, {2, 4}, 0), (std::vector<float>{5, 7, 11}));
}

} // namespace
} // namespace qlx

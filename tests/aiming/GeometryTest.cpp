// Height, first-cabinet and target angles, balcony angle and plane checks,
// stacked base tilt.
#include "aiming/MiraFixture.h"
#include "support/ModelloStampa.h"

#include <memory>
#include <utility>
#include <gtest/gtest.h>

using namespace qlx;
using namespace qlx::mira;
using qlx::test::Prova;
using qlx::test::statoBase;

namespace {

ProjectState sala(double hcb, double b, double c, bool seduto = false)
{
    ProjectState s = statoBase();
    s.venue.flagSospeso = true;
    s.venue.floorSeduto = seduto;
    s.venue.coperturaInizio = b;
    s.venue.coperturaFine = c;
    s.mira.altezzaHcb = hcb;
    return s;
}

} // namespace

TEST(AimingHeight, PuntohcbByInstallation)
{
    ProjectState s = statoBase();
    s.venue.numeroCasse = 6;
    s.venue.puntoSospMax = 10;
    s.modello.offsetFlybar = 0.75;
    s.venue.altezzaSospensione = 8;
    s.venue.altezzaStack = 1.4;
    PaginaMira p;
    s.venue.flagSospeso = true;
    p.autoH = true;
    // Six 0.2917 m cabinets hang 1.7502 m below the flybar.
    EXPECT_NEAR(puntohcb(s, p), 7.4998, 1e-12);
    p.autoH = false;
    EXPECT_NEAR(puntohcb(s, p), 6.2498, 1e-12);
    s.venue.flagSospeso = false;
    EXPECT_DOUBLE_EQ(puntohcb(s, p), 1.4);
}

TEST(AimingGeometry, FlatFloorWorkedExample)
{
    Prova r(sala(6, 10, 40));
    EXPECT_NEAR(targetAngle(r.m), 16.961, 5e-4);
    EXPECT_NEAR(firstAngle(r.m), -6.065, 5e-4);
    EXPECT_EQ(r.e.campi.text8, QStringLiteral("0"));
    EXPECT_EQ(r.e.campi.extraBalcony, QStringLiteral("0"));
    EXPECT_TRUE(r.e.campi.xyScritti);
    EXPECT_DOUBLE_EQ(r.p.x, 40);
    EXPECT_DOUBLE_EQ(r.p.y, 0);

    // A seated audience lowers every ear term to 1.0 m: dB = 26.565, dE = 7.125.
    Prova sed(sala(6, 10, 40, true));
    EXPECT_NEAR(targetAngle(sed.m), 19.440, 5e-4);
    EXPECT_NEAR(firstAngle(sed.m), -7.125, 5e-4);
}

TEST(AimingGeometry, TargetAngleHCases)
{
    // Ears at the coverage begin exactly at the lowest point: warning, 0.
    {
        Prova r(sala(1.75, 10, 40));
        r.s.venue.numeroCasse = 12;
        r.s.venue.puntoSospMax = 12;
        EXPECT_EQ(targetAngleH(r.m), 0.0);
        ASSERT_EQ(r.e.avvisi.size(), 1);
        EXPECT_EQ(r.e.avvisi[0].testo,
                  QStringLiteral("Warning: too low height for box 12; use less box or increase susp height"));
        EXPECT_TRUE(r.e.avvisi[0].fermaLampeggio);
    }
    // dE equal to dB: the impossible marker.
    {
        Prova r(sala(2.75, 10, 40));
        r.s.venue.puntoSospMax = 5.75 + 0.75;
        r.s.modello.offsetFlybar = 0.75;
        EXPECT_EQ(targetAngleH(r.m), TARGET_IMPOSSIBILE);
        EXPECT_DOUBLE_EQ(r.s.mira.altezzaTopCluster, 5.75);
    }
    // A result below the dispersion angle gets it back.
    {
        Prova r(sala(6, 10, 40));
        r.s.venue.puntoSospMax = 8;
        r.s.modello.offsetFlybar = 0.75;
        r.s.tabelle.configAttiva.angoloDispersione = 50;
        // Top 7.25 m: dB = 23.025 at the begin, dE = 7.829 at the end.
        EXPECT_NEAR(targetAngleH(r.m), 15.196, 5e-4);
    }
}

TEST(AimingGeometry, BalconyClipsAndAimPoints)
{
    // Coverage end exactly at a plane's end: counts as shortened.
    {
        Prova r(sala(6, 10, 40));
        r.s.venue.pl1Attivo = true;
        r.s.venue.pl1Distanza = 30;
        r.s.venue.pl1Lunghezza = 10;
        r.s.venue.pl1Elevazione = 3;
        r.s.venue.pl1Altezza = 2;
        r.p.pl1SedutoBox = true;
        const double extra = angoloExtraBalcony(r.m);
        EXPECT_TRUE(r.e.campi.covEndAccorciata);
        EXPECT_EQ(r.e.campi.testoCovEnd, QStringLiteral("40"));
        EXPECT_DOUBLE_EQ(r.s.venue.coperturaFine, 40);
        EXPECT_DOUBLE_EQ(r.p.y, 5);
        // Seated plane ears at 6 m, level with the array: only the floor's 6.065 is left.
        EXPECT_NEAR(extra, 6.065, 5e-4);
        EXPECT_EQ(r.e.campi.extraBalcony, numText(extra));
    }
    // Both planes on, end before the higher plane's start and beyond the other's end.
    {
        Prova r(sala(6, 10, 50));
        r.s.venue.pl1Attivo = r.s.venue.pl2Attivo = true;
        r.s.venue.pl1Distanza = 20; r.s.venue.pl1Lunghezza = 10; r.s.venue.pl1Elevazione = 2; r.s.venue.pl1Altezza = 1;
        r.s.venue.pl2Distanza = 55; r.s.venue.pl2Lunghezza = 10; r.s.venue.pl2Elevazione = 6; r.s.venue.pl2Altezza = 2;
        r.s.unita = UnitaMisura::imperiale();
        angoloExtraBalcony(r.m);
        EXPECT_DOUBLE_EQ(r.s.venue.coperturaFine, 30);
        EXPECT_EQ(r.e.campi.testoCovEnd, numText(3.28083 * 30));
        EXPECT_DOUBLE_EQ(r.p.x, 30);
        EXPECT_DOUBLE_EQ(r.p.y, 3);
    }
    // End before every plane: 0, boxes x and y untouched.
    {
        Prova r(sala(6, 10, 25));
        r.s.venue.pl1Attivo = true;
        r.s.venue.pl1Distanza = 30; r.s.venue.pl1Lunghezza = 10;
        r.p.x = 7; r.p.y = 8;
        EXPECT_EQ(angoloExtraBalcony(r.m), 0.0);
        EXPECT_EQ(r.e.campi.extraBalcony, QStringLiteral("0"));
        EXPECT_FALSE(r.e.campi.xyScritti);
        EXPECT_DOUBLE_EQ(r.p.x, 7);
        EXPECT_FALSE(r.e.campi.covEndAccorciata);
    }
    // Top variant with no plane leaves x and y alone; theatre clip writes only the box.
    {
        Prova r(sala(6, 10, 40));
        r.p.x = 7;
        angoloExtraBalconyH(r.m);
        EXPECT_FALSE(r.e.campi.xyScritti);
        EXPECT_DOUBLE_EQ(r.p.x, 7);

        Prova t(sala(6, 10, 35));
        t.s.venue.pl1Attivo = true;
        t.s.venue.pl1Distanza = 30; t.s.venue.pl1Lunghezza = 10; t.s.venue.pl1Elevazione = 3;
        t.p.teatroClassico = true;
        angoloExtraBalcony(t.m);
        EXPECT_EQ(t.e.campi.testoCovEnd, QStringLiteral("30"));
        EXPECT_FALSE(t.e.campi.covEndAccorciata);
        EXPECT_DOUBLE_EQ(t.s.venue.coperturaFine, 35);
    }
    // The theatre's balcony: the end its box shows at the front after a run
    // is aimed as the end beyond it that run had, by whatever run comes next.
    {
        const auto teatro = [](double fine) {
            auto t = std::make_unique<Prova>(sala(6, 10, fine));
            t->s.venue.pl1Attivo = true;
            t->s.venue.pl1Distanza = 30; t->s.venue.pl1Lunghezza = 0.1; t->s.venue.pl1Elevazione = 3;
            t->p.teatroClassico = true;
            const double extra = angoloExtraBalcony(t->m);
            return std::make_pair(std::move(t), extra);
        };
        const auto [oltre, extraOltre] = teatro(40);
        const auto [fronte, extraFronte] = teatro(30);
        EXPECT_EQ(oltre->e.campi.testoCovEnd, QStringLiteral("30"));
        EXPECT_EQ(fronte->e.campi.testoCovEnd, QStringLiteral("30"));
        EXPECT_DOUBLE_EQ(fronte->s.venue.coperturaFine, oltre->s.venue.coperturaFine);
        EXPECT_DOUBLE_EQ(fronte->p.x, oltre->p.x);
        EXPECT_DOUBLE_EQ(fronte->p.y, oltre->p.y);
        EXPECT_DOUBLE_EQ(extraFronte, extraOltre);
    }
}

// Each plane's audience hears at the height its own Seated box gives (1.0 m
// seated, 1.75 m standing), whatever the other plane's box says.
TEST(AimingGeometry, PlaneEarsFromTheirOwnSeatedBox)
{
    struct Caso {
        const char *nome;
        double fine;
        bool pl1Seduto, pl2Seduto;
        double extra; // degrees, hcb 6 m over a flat floor of standing listeners
    };
    const Caso casi[] = {
        {"plane 2 standing, plane 1 seated", 50, true, false, 4.571986},
        {"plane 2 seated, plane 1 standing", 50, false, true, 3.712700},
        {"plane 1 seated, plane 2 standing", 25, true, false, 3.937452},
        {"plane 1 standing, plane 2 seated", 25, false, true, 5.643872},
    };
    for (const Caso &c : casi) {
        for (const bool alto : {false, true}) {
            Prova r(sala(6, 10, c.fine));
            r.s.venue.pl1Attivo = r.s.venue.pl2Attivo = true;
            // Plane 1 from 20 to 30 m, 2 to 3 m high; plane 2 from 40 to 60 m, 3 to 5 m.
            r.s.venue.pl1Distanza = 20; r.s.venue.pl1Lunghezza = 10; r.s.venue.pl1Elevazione = 2; r.s.venue.pl1Altezza = 1;
            r.s.venue.pl2Distanza = 40; r.s.venue.pl2Lunghezza = 20; r.s.venue.pl2Elevazione = 3; r.s.venue.pl2Altezza = 2;
            r.p.pl1SedutoBox = c.pl1Seduto;
            r.p.pl2SedutoBox = c.pl2Seduto;
            // The top variant aims from the same height here: Auto H top 6.75 - 0.75.
            r.p.autoH = true;
            r.s.venue.puntoSospMax = 6.75;
            r.s.modello.offsetFlybar = 0.75;
            const double extra = alto ? angoloExtraBalconyH(r.m) : angoloExtraBalcony(r.m);
            EXPECT_NEAR(extra, c.extra, 5e-6) << c.nome << (alto ? " (top)" : "");
            EXPECT_FALSE(r.e.campi.covEndAccorciata) << c.nome;
        }
    }
}

TEST(AimingGeometry, PlaneChecks)
{
    struct Caso { const char *nome; double d1, z1, l1, h1, d2, z2, l2, h2; bool refused; };
    const Caso casi[] = {
        {"touch end to start", 20, 2, 10, 2, 30, 4, 10, 2, false},
        {"parallel overlapping", 20, 2, 10, 2, 25, 3, 10, 2, false},
        {"crossing", 20, 2, 10, 4, 20, 3, 10, 2, true},
        {"crossing at an end", 20, 2, 10, 2.5, 26, 2.5, 8, 4, true},
        {"apart", 20, 2, 10, 1, 20, 8, 10, 2, false},
    };
    const auto prova = [](const Caso &c) {
        ProjectState s = statoBase();
        s.venue.pl1Attivo = s.venue.pl2Attivo = true;
        s.venue.pl1Distanza = c.d1; s.venue.pl1Elevazione = c.z1; s.venue.pl1Lunghezza = c.l1; s.venue.pl1Altezza = c.h1;
        s.venue.pl2Distanza = c.d2; s.venue.pl2Elevazione = c.z2; s.venue.pl2Lunghezza = c.l2; s.venue.pl2Altezza = c.h2;
        PaginaMira p;
        return balconyInters(s, p);
    };
    for (const Caso &c : casi) {
        const EsitoInters r = prova(c);
        EXPECT_EQ(r.incrocio, c.refused) << c.nome;
        EXPECT_EQ(r.messaggio, c.refused ? QStringLiteral("You have insert a wrong value: balcony intersection!") : QString())
            << c.nome;
    }
    EXPECT_EQ(prova(casi[4]).balconyTest, QStringLiteral("False")) << casi[4].nome;
    // Floor rising 6 m over 60: slope 0.1.
    ProjectState s = statoBase();
    s.venue.floorAltezza = 6;
    s.venue.pl1Attivo = true;
    s.venue.pl1Distanza = 20; s.venue.pl1Elevazione = 2; s.venue.pl1Lunghezza = 10; s.venue.pl1Altezza = 2;
    EXPECT_FALSE(venueBalconyInters(s).incrocio) << "start exactly on the floor passes";
    s.venue.pl1Altezza = 1; // end at 3.0 = 0.1 * 30: on the floor
    const EsitoInters r = venueBalconyInters(s);
    EXPECT_TRUE(r.incrocio);
    EXPECT_EQ(r.messaggio, QStringLiteral("Value entered not correct: intersection between balcony and floor!"));
}

TEST(AimingStack, TiltSnapping)
{
    struct Caso { catalogo::CodiceModello modello; int lo, hi; double alfa, atteso; bool clamp; };
    const Caso casi[] = {
        {catalogo::Kar703, -8, 11, -9.3, -8, true}, {catalogo::Kar703, -8, 11, -7.0, -6, false},
        {catalogo::Kar703, -8, 11, 2.5, 3, false},
        {catalogo::Kar703, -8, 11, 11.0, 11, false}, {catalogo::Kar703, -8, 11, 0.99, 0, false},
        {catalogo::Kar701, 0, 15, 14.2, 15, false}, {catalogo::Kar701, 0, 15, 13.999, 12, false},
        {catalogo::Kar701, 0, 15, 0.99, 0, false},
        {catalogo::Kar701, 0, 15, -0.5, 0, true},
        {catalogo::Mzr502, -10, 8, -8.5, -7.5, false}, {catalogo::Mzr502, -10, 8, -1.25, 0, false},
        {catalogo::Mzr502, -10, 8, 1.25, 2.5, false},
        {catalogo::Mzr502, -10, 8, 7.5, 7.5, false}, {catalogo::Mzr502, -10, 8, 7.6, 7.6, false},
        {catalogo::Mzr502, -10, 8, 8.2, 8, true},
        {catalogo::Kar705, -8, 11, 3.3, 3.3, false},
    };
    for (const Caso &c : casi) {
        ProjectState s = statoBase(c.modello);
        s.modello.limiteAngoloMin = c.lo;
        s.modello.limiteAngoloMax = c.hi;
        s.venue.coperturaInizio = 6;
        s.mira.altezzaHcb = 3;
        Prova r(s);
        double a = c.alfa;
        EXPECT_DOUBLE_EQ(filtra_Angolo(r.m, a), c.atteso) << c.modello << " " << c.alfa;
        EXPECT_DOUBLE_EQ(r.s.mira.angoloBaseStack, c.atteso);
        EXPECT_EQ(r.e.campi.covBeginRosso, c.clamp) << c.modello << " " << c.alfa;
        EXPECT_DOUBLE_EQ(a, c.clamp ? c.atteso : c.alfa) << "the caller's tilt is clamped, never snapped";
    }
}

TEST(AimingStack, ClampMovesCoverageBegin)
{
    // KAR703-A, -9.3 wanted: clamped to -8 and the begin moves where the ray lands.
    ProjectState s = statoBase();
    s.venue.floorAltezza = 3; // slope 0.05
    s.venue.coperturaInizio = 6;
    s.mira.altezzaHcb = 4;
    Prova r(s);
    double a = -9.3;
    filtra_Angolo(r.m, a);
    // |(4 - 1.75) / (tan 8 deg + 0.05)| = 11.808
    EXPECT_NEAR(r.s.venue.coperturaInizio, 11.808, 5e-4);
    EXPECT_EQ(r.e.campi.testoCovBegin, QStringLiteral("12"));

    // KAR701-A on a flat floor clamped at 0: t = 0, begin kept, box still red and rounded.
    ProjectState f = statoBase(catalogo::Kar701);
    f.modello.limiteAngoloMin = 0;
    f.modello.limiteAngoloMax = 15;
    f.venue.coperturaInizio = 6.5;
    f.mira.altezzaHcb = 3;
    Prova g(f);
    double b = -0.5;
    EXPECT_EQ(filtra_Angolo(g.m, b), 0.0);
    EXPECT_DOUBLE_EQ(g.s.venue.coperturaInizio, 6.5);
    EXPECT_TRUE(g.e.campi.covBeginRosso);
    EXPECT_EQ(g.e.campi.testoCovBegin, QStringLiteral("6"));

    // A limit that nearly follows the floor's slope meets the floor far
    // outside the venue: the begin stays where it was.
    ProjectState h = statoBase(catalogo::Kar701);
    h.modello.limiteAngoloMin = 0;
    h.modello.limiteAngoloMax = 15;
    h.venue.floorLunghezza = 80;
    h.venue.floorAltezza = 0.0001;
    h.venue.coperturaInizio = 6.5;
    h.venue.coperturaFine = 40;
    h.mira.altezzaHcb = 0.2;
    Prova k(h);
    double c = -0.5;
    EXPECT_EQ(filtra_Angolo(k.m, c), 0.0);
    EXPECT_DOUBLE_EQ(k.s.venue.coperturaInizio, 6.5);
    EXPECT_TRUE(k.e.campi.covBeginRosso);
}

TEST(AimingStack, FirstAndTargetAngle)
{
    // Seated, flat, a 1.0 m stack: p = hcb, tilt 0 for every model and stage angle.
    for (const catalogo::CodiceModello mod : {catalogo::Kar703, catalogo::Kar701, catalogo::Mzr502, catalogo::Kar705}) {
        for (double stage : {-15.0, 0.0, 7.0}) {
            ProjectState s = statoBase(mod);
            s.modello.limiteAngoloMin = -8;
            s.modello.limiteAngoloMax = 11;
            if (mod == catalogo::Kar701)
                s.modello.limiteAngoloMin = 0, s.modello.limiteAngoloMax = 15;
            s.venue.floorSeduto = true;
            s.venue.coperturaInizio = 6;
            s.venue.coperturaFine = 30;
            s.venue.angoloStage = stage;
            s.mira.altezzaHcb = 1.0;
            Prova r(s);
            EXPECT_EQ(firstAngleStack(r.m), 0.0) << mod << " " << stage;
        }
    }
    // Ears above the stack: floor slope in whole degrees minus the stage angle; target 0.
    ProjectState s = statoBase(catalogo::Kar705);
    s.venue.floorAltezza = 6; // 5.71 deg -> 6
    s.venue.coperturaInizio = 10;
    s.venue.coperturaFine = 40;
    s.venue.angoloStage = 2;
    s.mira.altezzaHcb = 1.0;
    Prova r(s);
    EXPECT_EQ(firstAngleStack(r.m), 4.0);
    EXPECT_EQ(r.e.campi.text8, QStringLiteral("6"));
    EXPECT_EQ(targetAngleStack(r.m), 0.0);

    // After a clamp the target uses the clamped tilt.
    ProjectState c = statoBase();
    c.venue.coperturaInizio = 2;
    c.venue.coperturaFine = 40;
    c.mira.altezzaHcb = 6;
    Prova k(c);
    EXPECT_EQ(firstAngleStack(k.m), -8.0); // wanted -64.9
    // dE = 6.065 at the end, opened from the clamped -8.
    EXPECT_NEAR(targetAngleStack(k.m), 1.935, 5e-4);
}

// The SPL page's prediction inputs: which audience line carries which plane,
// the plot's extent, the floor cut, the model texts and the inclinations.
#include "feeds/SplFeed.h"

#include <gtest/gtest.h>

namespace qlx {
namespace {

// A metric venue on a 60 m floor rising 2 m, with coverage from 5 to 50 m, flown with three
// cabinets. Both planes are fully described but left off, so each test turns on only the ones it
// needs.
ProjectState venueSpl()
{
    ProjectState s;
    s.unita = UnitaMisura::metrica();
    DatiVenue &v = s.venue;
    v.floorLunghezza = 60;
    v.floorAltezza = 2;
    v.coperturaInizio = 5;
    v.coperturaFine = 50;
    v.puntoSospMax = 10;
    v.pl1Distanza = 30, v.pl1Elevazione = 6, v.pl1Lunghezza = 15, v.pl1Altezza = 3;
    v.pl2Distanza = 20, v.pl2Elevazione = 9, v.pl2Lunghezza = 10, v.pl2Altezza = 2;
    v.flagSospeso = true;
    v.numeroCasse = 3;
    return s;
}

// Takes the state by value, so setting the model code never changes the caller's copy.
FeedSpl feed(ProjectState s, catalogo::CodiceModello codiceModello)
{
    s.venue.codiceModello = codiceModello;
    return calcolaFeedSpl(s);
}

TEST(SplPageFeed, PlanesFillLinesTwoAndThree)
{
    using L = LineaAscolto;
    const L off{};
    // A plane's line is {1, start, elevation, start plus length, elevation plus height}. Plane 1
    // gives 30, 6, 45, 9 and plane 2 gives 20, 9, 30, 11.
    const L piano1{1, 30, 6, 45, 9};
    const L piano2{1, 20, 9, 30, 11};
    struct Case {
        bool p1, p2;
        double d2; // plane 2's start
        L floor, line2, line3;
    };
    const Case cases[] = {
        {false, false, 20, {1, 5, 0, 60, 2}, off, off},
        {true, false, 20, {1, 5, 0, 30, 1}, piano1, off},
        {false, true, 20, {1, 5, 0, 20, 20 * 2.0 / 60}, piano2, off},
        {true, true, 20, {1, 5, 0, 20, 20 * 2.0 / 60}, piano1, piano2},
        // Equal starts: the floor ends there all the same.
        {true, true, 30, {1, 5, 0, 30, 1}, piano1, {1, 30, 9, 40, 11}},
    };
    for (const Case &c : cases) {
        ProjectState s = venueSpl();
        s.venue.pl1Attivo = c.p1;
        s.venue.pl2Attivo = c.p2;
        s.venue.pl2Distanza = c.d2;
        const FeedSpl f = feed(s, catalogo::Kar703);
        EXPECT_EQ(f.linee[0].endx, c.floor.endx) << c.p1 << c.p2;
        EXPECT_DOUBLE_EQ(f.linee[0].endz, c.floor.endz) << c.p1 << c.p2;
        EXPECT_EQ(f.linee[0].inx, 5);
        EXPECT_EQ(f.linee[1], c.line2) << c.p1 << c.p2;
        EXPECT_EQ(f.linee[2], c.line3) << c.p1 << c.p2;
        // The coverage end is passed on as entered, however far the planes cut the floor line.
        EXPECT_EQ(f.covAreaEnd, 50);
    }
}

TEST(SplPageFeed, PlotBoundsRoundUpToTens)
{
    // Values below ten times the second argument round up to the next ten: 35 gives 40, 0.5 gives
    // 10 and 79.9 gives 80. Values at or past it come back unchanged, as 85 does with 8 and 152
    // with 15. Zero and negative values stay as they are.
    const std::pair<double, double> altezze[] = {{35, 40}, {40, 40}, {0.5, 10}, {85, 85}, {0, 0}, {-3, -3}, {79.9, 80}};
    for (const auto &[v, atteso] : altezze)
        EXPECT_EQ(arrotondaDecina(v, 8), atteso) << v;
    const std::pair<double, double> lunghezze[] = {{61, 70}, {150, 150}, {152, 152}, {149.5, 150}};
    for (const auto &[v, atteso] : lunghezze)
        EXPECT_EQ(arrotondaDecina(v, 15), atteso) << v;

    // The suspension point counts for the height; the uncut floor for the width.
    ProjectState s = venueSpl();
    s.venue.puntoSospMax = 35;
    s.venue.floorLunghezza = 61;
    s.venue.pl1Attivo = true;
    // Ymax rounds the 35 m suspension point up to 40 and Xmax rounds the uncut 61 m floor up to
    // 70, even though plane 1 ends the floor line at 30.
    const FeedSpl f = feed(s, catalogo::Kar703);
    EXPECT_EQ(f.Ymax, 40);
    EXPECT_EQ(f.Xmax, 70);
    EXPECT_EQ(f.linee[0].endx, 30);
}

TEST(SplPageFeed, InstallationAndInclinations)
{
    ProjectState s = venueSpl();
    auto &a = s.geometria.angoliCasse;
    a[1] = -4, a[2] = 3, a[3] = 6;
    s.mira.altezzaTopCluster = 11.5;
    s.venue.altezzaStack = 1.4;

    // Flown, the top tilt moves to TopBoxSplayAngle, slot 1 of the inclinations reads 0, and the
    // stack height is ignored. Slot 0 of both lists is padding.
    FeedSpl f = feed(s, catalogo::Kar701);
    EXPECT_EQ(f.Flyon, 1);
    EXPECT_EQ(f.Stackedon, 0);
    EXPECT_EQ(f.TopBoxSplayAngle, -4);
    EXPECT_EQ(f.TopClusterHeight, 11.5);
    EXPECT_EQ(f.BottomStakedHeight, 0);
    EXPECT_EQ(f.inclinazioniRelative, (QVector<double>{0, 0, 3, 6}));
    EXPECT_EQ(f.tipoCasse, (QStringList{"", "701", "701", "701"}));

    s.venue.flagSospeso = false;
    s.venue.flagStack = true;
    // Stacked, the top tilt stays in slot 1 and the stack height replaces the cluster height.
    f = feed(s, catalogo::Kar703);
    EXPECT_EQ(f.Flyon, 0);
    EXPECT_EQ(f.Stackedon, 1);
    EXPECT_EQ(f.TopBoxSplayAngle, 0);
    EXPECT_EQ(f.TopClusterHeight, 0);
    EXPECT_EQ(f.BottomStakedHeight, 1.4);
    EXPECT_EQ(f.inclinazioniRelative, (QVector<double>{0, -4, 3, 6}));
    EXPECT_EQ(f.tipoCasse, (QStringList{"", "703", "703", "703"}));

    s.venue.numeroCasse = 12;
    f = feed(s, catalogo::Kar705);
    EXPECT_EQ(f.tipoCasse.size(), 13);
    EXPECT_EQ(f.tipoCasse.mid(1), QStringList(12, QStringLiteral("705")));
    EXPECT_EQ(feed(s, catalogo::Mzr502).tipoCasse.value(1), QStringLiteral("502"));
    EXPECT_EQ(f.frequenzeBande, (QVector<int>{0, 125, 250, 500, 1000, 2000, 4000, 8000}));
}

// The venue page's strip predicts the aiming result it draws: the same
// angles the array page takes over while it is in auto mode.
TEST(SplPageFeed, AimingResultGivesTheSameInputsAsTheCabinetAngles)
{
    // The aiming result and the cabinet rows must give the same page inputs. Flown, the rows are
    // angoliCalc[1] on top followed by angoliOut from index 4 down (−6, 1, 4, 8). Stacked, they
    // are angoliOut from 4 down with angoliCalc[1] last (1, 4, 8, 2).
    for (const bool flown : {true, false}) {
        ProjectState s = venueSpl();
        s.venue.flagSospeso = flown;
        s.venue.flagStack = !flown;
        s.venue.numeroCasse = 4;
        s.angoli.angoliCalc[1] = flown ? -6 : 2;
        s.angoli.angoliOut[2] = 8, s.angoli.angoliOut[3] = 4, s.angoli.angoliOut[4] = 1;
        // The array page's rows, top-down, from the same result.
        auto &a = s.geometria.angoliCasse;
        if (flown)
            a[1] = -6, a[2] = 1, a[3] = 4, a[4] = 8;
        else
            a[1] = 1, a[2] = 4, a[3] = 8, a[4] = 2;
        const FeedSpl mira = calcolaFeedSpl(s, AngoliSpl::Mira);
        const FeedSpl casse = calcolaFeedSpl(s, AngoliSpl::Casse);
        EXPECT_EQ(mira.inclinazioniRelative, casse.inclinazioniRelative) << flown;
        EXPECT_EQ(mira.TopBoxSplayAngle, casse.TopBoxSplayAngle) << flown;
    }
}

TEST(SplPageFeed, UnitLabel)
{
    ProjectState s = venueSpl();
    s.unita = UnitaMisura::imperiale();
    const FeedSpl f = feed(s, catalogo::Kar703);
    EXPECT_EQ(f.UM, QStringLiteral("[ft]"));
    EXPECT_EQ(f.fattFTm, 3.28083);
    EXPECT_EQ(f.linee[0].endx, 60); // metres still
}

} // namespace
} // namespace qlx

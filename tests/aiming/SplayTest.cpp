// Splay limit, cabinet-count check, J-curve, J shape and spiral.
#include "aiming/MiraFixture.h"

#include <gtest/gtest.h>

using namespace qlx;
using namespace qlx::mira;
using qlx::test::Prova;
using qlx::test::splay;
using qlx::test::statoBase;
using V = std::vector<double>;

namespace {

// Builds a flown Prova on statoBase for the model, with the count and coverage end given; the end
// defaults to 45 m.
Prova flown(int n, catalogo::CodiceModello modello = catalogo::Kar703, double fine = 45)
{
    ProjectState s = statoBase(modello);
    s.venue.flagSospeso = true;
    s.venue.numeroCasse = n;
    s.venue.coperturaFine = fine;
    return Prova(s);
}

} // namespace

TEST(SplayLimit, CoverageClasses)
{
    // Upper bounds are inclusive: 10 and 30 stay in class 1 and 70 in class 2, while 30.01 and
    // 70.01 move up; anything below 10 is class 0.
    const std::pair<double, int> casi[] = {{9.99, 0}, {10, 1}, {30, 1}, {30.01, 2}, {70, 2}, {70.01, 3}};
    for (auto [e, c] : casi)
        EXPECT_EQ(classeCopertura(e), c) << e;
}

TEST(SplayLimit, WholeValuesSnapToTheNextStep)
{
    // Two cabinets: the per-pair share is the angle itself.
    const double limite[] = {2, 2, 4, 6, 6, 8, 8, 10, 10, 12, 12, 12, 15, 15, 15, 15, 15};
    // With two cabinets the share is the angle r itself: a whole share equal to a step moves to
    // the next one (2 to 4, 8 to 10), values between steps go up to the next step, 0 and 1 give 2,
    // and everything from 12 on is held at 15.
    for (int r = 0; r <= 16; ++r) {
        Prova x = flown(2);
        EXPECT_EQ(angMaximo(x.s, x.p, r), limite[r]) << r;
    }
}

TEST(SplayLimit, SharesRoundUp)
{
    struct Caso { int n; double ang; double lim; };
    const Caso casi[] = {
        {7, 40, 10},  // q 6.67 -> 7 -> 10
        {3, 5, 6},    // q 2.5: Round 2, rounded up to 3
        {3, 32, 15},  // q 16
        {5, 41, 12},  // q 10.25 -> 11 -> 12
        {1, 10.5, 0}, // a single cabinet keeps its fraction: no rule matches
        {1, 3.4, 6.4},
    };
    // The share is the angle over n - 1 pairs (40 / 6 = 6.67, 41 / 4 = 10.25), made whole as the
    // comments trace and then snapped as in WholeValuesSnapToTheNextStep, e.g. 3 to 6.
    for (const Caso &c : casi) {
        Prova x = flown(c.n);
        EXPECT_DOUBLE_EQ(angMaximo(x.s, x.p, c.ang), c.lim) << c.n << " " << c.ang;
    }
}

TEST(SplayLimit, JAwareUsesTheTable)
{
    Prova x = flown(8, catalogo::Kar703, 45);
    x.s.mira.algJAttivo = true;
    x.p.ignoraCheckCop = false;
    // Row 8, column 2 of tabellaJ holds the entry the J-aware limit reads for eight cabinets.
    x.s.tabelle.configAttiva.tabellaJ[8][2] = 4;
    // Round(40 / (8 - 4)) = 10 -> 12; P = 7 - 3 = 4 pairs.
    EXPECT_EQ(angMaximo(x.s, x.p, 40), 12);
    EXPECT_TRUE(checkCopertura(x.m, 60));
    EXPECT_FALSE(checkCopertura(x.m, 61)); // 4 pairs of at most 15
    EXPECT_TRUE(x.e.avvisi.isEmpty()) << "J-aware rejection has no text of its own";
    // The J-aware rejection still replaces the count, here with 6, though it adds no banner.
    EXPECT_EQ(x.s.venue.numeroCasse, 6);

    // Class 0 (end below 10 m) reads 0: share over N, and N pairs.
    Prova y = flown(4, catalogo::Kar703, 8);
    y.s.mira.algJAttivo = true;
    y.p.ignoraCheckCop = false;
    // An end of 8 m is class 0, so the table is read as 0 and the share is 18 / 4 = 4.5.
    EXPECT_EQ(angMaximo(y.s, y.p, 18), 6); // Round(4.5) = 4 -> 6
    EXPECT_TRUE(checkCopertura(y.m, 25)) << "4 pairs of 8, where the plain check has 3";
}

TEST(CountCheck, RejectionAndPass)
{
    {
        Prova x = flown(7);
        // Seven cabinets at 40: the share 6.67 gives a limit of 10 and the count passes with no
        // banner.
        EXPECT_TRUE(checkCopertura(x.m, 40));
        EXPECT_TRUE(x.e.avvisi.isEmpty());
    }
    {
        Prova x = flown(3);
        x.s.venue.numeroCassePrec = 6;
        // Three cabinets give two pairs of at most 15, 30 in all, short of 32, so with an earlier
        // count of 6 the check refuses and puts 6 back into both the state and the combo tag.
        EXPECT_FALSE(checkCopertura(x.m, 32));
        ASSERT_EQ(x.e.avvisi.size(), 1);
        EXPECT_EQ(x.e.avvisi[0].testo, QStringLiteral(" -> 3 is a low cabs' number, value -> 6 restored!"));
        EXPECT_TRUE(x.e.avvisi[0].fermaLampeggio);
        EXPECT_EQ(x.e.tagComboNumero, QStringLiteral("6"));
        EXPECT_EQ(x.s.venue.numeroCasse, 6);
    }
    {
        Prova x = flown(1);
        // A lone cabinet at 4 is refused, while 10.5 gives the limit 0 that SharesRoundUp shows.
        EXPECT_FALSE(checkCopertura(x.m, 4));
        Prova y = flown(1);
        EXPECT_TRUE(checkCopertura(y.m, 10.5)) << "a limit of 0 lets the count pass";
    }
}

TEST(JCurve, WorkedExamples)
{
    struct Caso { const char *nome; int n; double target; bool stacked; V out; V calc; QStringList msg; };
    const Caso casi[] = {
        {"4 cab 20", 4, 20, false, {10, 8, 6}, {10, 8, 6}, {}},
        {"6 cab 30", 6, 30, false, {8, 8, 6, 4, 4}, {8, 8, 8, 4, 2}, {}},
        {"5 cab 41", 5, 41, false, {12, 12, 10, 8}, {12, 12, 10, 8}, {}},
        {"4 cab 32", 4, 32, false, {12, 10, 10}, {12, 12, 8}, {}},
        {"3 stacked 40", 3, 40, true, {15, 15}, {15, 15}, {}},
        {"1 stacked 16", 1, 16, true, {15}, {15}, {}},
        {"2 stacked 16", 2, 16, true, {15}, {15}, {QString::fromLatin1(testi::kN2)}},
    };
    for (const Caso &c : casi) {
        Prova x = flown(c.n);
        x.s.venue.flagSospeso = !c.stacked;
        double a = c.target;
        // alg2 takes the target by reference, hence the copy into a before each call.
        alg2(x.m, a);
        // A single cabinet still reads one pair, so the one-cabinet case compares angoliOut[2]
        // alone.
        const int quanti = std::max(c.n, 2);
        EXPECT_EQ(splay(x.s.angoli.angoliOut, quanti), c.out) << c.nome;
        EXPECT_EQ(splay(x.s.angoli.angoliCalc, quanti), c.calc) << c.nome;
        // Only the two-cabinet stacked case adds the kN2 message; one or three stacked cabinets
        // add none.
        EXPECT_EQ(x.e.messaggi, c.msg) << c.nome;
        EXPECT_EQ(x.p.coperturaAngolare, c.target);
        EXPECT_EQ(x.e.campi.coverageAngle, double(c.target));
    }
}

TEST(JCurve, CoverageAngleRoundsHalfToEven)
{
    Prova x = flown(4, catalogo::Mzr502);
    double a = 20.125;
    alg2(x.m, a);
    // MZR502-A shows the angle to two decimals rounding half to even, 20.125 giving 20.12; KAR703
    // below shows 20.5 as the even whole 20 while coperturaAngolare keeps 20.5.
    EXPECT_EQ(x.e.campi.coverageAngle, 20.12);
    Prova y = flown(4);
    double b = 20.5;
    alg2(y.m, b);
    EXPECT_EQ(y.e.campi.coverageAngle, 20.0);
    EXPECT_DOUBLE_EQ(y.p.coperturaAngolare, 20.5);
}

TEST(JShape, StraightensTheTopAndDealsTheAngleBack)
{
    Prova x = flown(8, catalogo::Kar703, 45);
    x.s.tabelle.configAttiva.tabellaJ[8][2] = 4;
    const double prof[] = {10, 10, 8, 6, 4, 4, 4};
    for (int i = 0; i < 7; ++i)
        x.s.angoli.angoliOut[i + 2] = x.s.angoli.angoliCalc[i + 2] = prof[i];
    // The entry 4 with eight cabinets straightens the top three pairs, taking 4 + 4 + 4 = 12
    // degrees; the lower pairs grow by 5, 2, 2 and 2 in KAR703 steps, 11 degrees, leaving the 1
    // degree the banner reports.
    curvaturaJ(x.m);
    EXPECT_EQ(splay(x.s.angoli.angoliOut, 8), (V{15, 12, 10, 8, 0, 0, 0}));
    EXPECT_EQ(splay(x.s.angoli.angoliCalc, 8), (V{15, 12, 10, 8, 0, 0, 0}));
    ASSERT_EQ(x.e.avvisi.size(), 1);
    EXPECT_EQ(x.e.avvisi[0].testo,
              QStringLiteral("Warning!  Lost coverage angle with J Shaped Line Array: 1\u00B0"));
    EXPECT_TRUE(x.e.avvisi[0].fermaLampeggio);
}

TEST(JShape, KAR705DealsOneDegreeSteps)
{
    Prova x = flown(6, catalogo::Kar705, 45);
    x.s.tabelle.configAttiva.tabellaJ[6][2] = 3;
    const double prof[] = {7, 6, 5, 4, 3}; // bottom pair first
    for (int i = 0; i < 5; ++i)
        x.s.angoli.angoliOut[i + 2] = prof[i];
    curvaturaJ(x.m);
    // Top two pairs (4 + 3 = 7 lost) go to 0; 7 is dealt bottom-up to pairs at 6 or less.
    EXPECT_EQ(splay(x.s.angoli.angoliOut, 6), (V{7, 7, 7, 0, 0}));
    // The pairs at 6 and 5 take 1 + 2 = 3 of the 7 degrees, so the banner reports 4 lost.
    ASSERT_EQ(x.e.avvisi.size(), 1);
    EXPECT_EQ(x.e.avvisi[0].testo,
              QStringLiteral("Warning!  Lost coverage angle with J Shaped Line Array: 4\u00B0"));
}

TEST(JShape, NoRowOrBadEntryLeavesTheCurveAndWarns)
{
    struct Caso { int n; double entry; QString testo; };
    // Entries 6 and 9 reach or pass the count of 6 and 2.5 is a fraction: each gives
    // rigaJNonValida.
    const Caso casi[] = {
        {17, 0, testi::rigaJMancante(17)},
        {20, 0, testi::rigaJMancante(20)},
        {6, 6, testi::rigaJNonValida(6)},
        {6, 9, testi::rigaJNonValida(6)},
        {6, 2.5, testi::rigaJNonValida(6)},
    };
    for (const Caso &c : casi) {
        Prova x = flown(c.n, catalogo::Kar705, 45);
        // Only counts up to 16 get an entry written; 17 and 20 are left without a row and get
        // rigaJMancante.
        if (c.n <= 16)
            x.s.tabelle.configAttiva.tabellaJ[c.n][2] = c.entry;
        for (int i = 2; i <= c.n; ++i)
            x.s.angoli.angoliOut[i] = 5;
        curvaturaJ(x.m);
        // In every case the splays stay at 5 and only the banner is added.
        for (int i = 2; i <= c.n; ++i)
            EXPECT_EQ(x.s.angoli.angoliOut[i], 5) << c.n;
        ASSERT_EQ(x.e.avvisi.size(), 1) << c.n;
        EXPECT_EQ(x.e.avvisi[0].testo, c.testo);
    }
    // A bad entry or no row: the J-aware limit and check fall back to the plain share.
    Prova bad = flown(6, catalogo::Kar703, 45);
    bad.s.mira.algJAttivo = true;
    bad.p.ignoraCheckCop = false;
    bad.s.tabelle.configAttiva.tabellaJ[6][2] = 6;
    EXPECT_FALSE(modoJ(bad.s, bad.p));
    EXPECT_EQ(angMaximo(bad.s, bad.p, 20), 6); // q 4 -> 6, no division by N - t = 0
    // Eighteen KAR705-A cabinets have no table row, so the plain share over 17 pairs applies.
    Prova y = flown(18, catalogo::Kar705, 45);
    y.s.mira.algJAttivo = true;
    y.p.ignoraCheckCop = false;
    EXPECT_FALSE(modoJ(y.s, y.p));
    EXPECT_EQ(angMaximo(y.s, y.p, 60), 6); // q 3.53 -> 4 -> 6
}

TEST(JShape, MZR502AsksForTheSpiral)
{
    Prova x = flown(6, catalogo::Mzr502);
    // MZR502-A gets no J shape: the message and attivaSpirale ask for the spiral instead.
    curvaturaJ(x.m);
    EXPECT_EQ(x.e.messaggi, QStringList{QString::fromLatin1(testi::kJMzr)});
    EXPECT_TRUE(x.e.attivaSpirale);
}

TEST(Spiral, WorkedExamples)
{
    struct Caso { int n; double target; V out; QStringList msg; };
    const Caso casi[] = {
        {4, 35, {12, 12, 12}, {}},
        {6, 45, {12, 12, 7, 7, 7}, {}},
        {8, 10, {3, 3, 3, 0, 0, 0, 0}, {}},
        {3, 13, {7, 3}, {}},
        {3, 45, {15, 15}, {}},
        {2, 13, {12}, {QString::fromLatin1(testi::kN2Alg3)}},
    };
    for (const Caso &c : casi) {
        Prova x = flown(c.n, catalogo::Mzr502);
        double a = c.target;
        // For MZR502-A alg2 leaves angoliOut and angoliCalc equal; only the two-cabinet case adds
        // kN2Alg3.
        alg2(x.m, a);
        EXPECT_EQ(splay(x.s.angoli.angoliOut, c.n), c.out) << c.n << " " << c.target;
        EXPECT_EQ(splay(x.s.angoli.angoliCalc, c.n), c.out) << c.n << " " << c.target;
        EXPECT_EQ(x.e.messaggi, c.msg);
    }
}

TEST(Spiral, SingleCabinetHasNoPair)
{
    Prova x = flown(1, catalogo::Mzr502);
    x.s.venue.flagSospeso = false;
    // The 99 in row 2 shows the run clears that pair even when a single cabinet has no pair to
    // share.
    x.s.angoli.angoliOut[2] = 99;
    double a = 7.64;
    alg2(x.m, a);
    EXPECT_EQ(x.s.angoli.angoliOut[2], 0.0);
    EXPECT_EQ(x.s.angoli.angoliCalc[2], 0.0);
    EXPECT_TRUE(x.e.messaggi.isEmpty());
    ASSERT_EQ(x.e.avvisi.size(), 1);
    EXPECT_EQ(x.e.avvisi[0].testo, QString::fromLatin1(testi::kUnaCassa));
    // No splay computed, so no coverage angle: the label shows none and the
    // fit check is handed none.
    EXPECT_FALSE(x.e.campi.coverageAngle.has_value());
    EXPECT_TRUE(x.e.campi.senzaCopertura);
    // coperturaAngolare is 0 with a lone cabinet and carries 7.64 once two cabinets share the
    // coverage.
    EXPECT_EQ(x.p.coperturaAngolare, 0.0);

    // Two cabinets share it: the angle is shown.
    Prova due = flown(2, catalogo::Mzr502);
    due.s.venue.flagSospeso = false;
    double b = 7.64;
    alg2(due.m, b);
    EXPECT_EQ(due.e.campi.coverageAngle, std::optional<double>(7.64));
    EXPECT_FALSE(due.e.campi.senzaCopertura);
    EXPECT_EQ(due.p.coperturaAngolare, 7.64);
}

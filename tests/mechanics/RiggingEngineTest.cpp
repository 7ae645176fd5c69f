// Flown rigging: mass and hole rule, ranges and KAR705-A pins, link forces,
// component checks and pick loads.
#include "mechanics/RiggingEngine.h"
#include "support/ModelloStampa.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace qlx;
using namespace qlx::rig;

namespace {

IngressoRigging appeso(catalogo::CodiceModello modello, int n, double top = 0, double splay = 0, bool front = true,
                       bool unPunto = true, int sub = 0)
{
    IngressoRigging in;
    in.codiceModello = modello;
    in.numeroCasse = n;
    in.numSubSospesi = sub;
    in.flagFront = front;
    in.flag1PP = unPunto;
    in.angoloTop = top;
    for (int i = 2; i <= n; ++i)
        in.splay[i] = splay;
    return in;
}

bool fattoreSano(double f) { return std::isfinite(f) && f >= 0; }

} // namespace

TEST(RiggingHole, RoundsHalvesToEvenAndSaturatesWide)
{
    struct Caso {
        double q;
        int foro;
    } casi[] = {{2.5, 3}, {3.5, 5}, {1.5, 3}, {0.49, 1}, {-0.5, 1}, {-1.5, -1}, {3.265, 4}};
    for (const Caso &c : casi)
        EXPECT_EQ(foroDaQuoziente(c.q), c.foro) << c.q;

    // A quotient beyond 16 bits (flybar tilt near 90 degrees) stays out of range on its own side.
    EXPECT_TRUE(verificaForo(catalogo::Kar703, foroDaQuoziente(1e12)).fuoriRange);
    EXPECT_EQ(verificaForo(catalogo::Kar705, foroDaQuoziente(1e12)).messaggi,
              QStringList{QString::fromLatin1(kPosizioneFuori)});
    EXPECT_EQ(verificaForo(catalogo::Kar705, foroDaQuoziente(-1e12)).messaggi,
              QStringList{QString::fromLatin1(kPinFuori)});
    EXPECT_TRUE(verificaForo(catalogo::Kar701, foroDaQuoziente(std::numeric_limits<double>::quiet_NaN())).fuoriRange);
    const Modello &m = rig::modello(catalogo::Kar703);
    const Baricentro b = baricentroFlybar(m, 8, 0, true, {});
    EXPECT_TRUE(verificaForo(catalogo::Kar703, foroFlybar(m, b, 89.99999999)).fuoriRange);
    EXPECT_TRUE(verificaForo(catalogo::Kar703, foroFlybar(m, b, -89.99999999)).fuoriRange);
}

TEST(RiggingHole, Kar703EightFlatCabinets)
{
    const Modello &m = rig::modello(catalogo::Kar703);
    const Baricentro fr = baricentroFlybar(m, 8, 0, true, {});
    const Baricentro re = baricentroFlybar(m, 8, 0, false, {});
    EXPECT_DOUBLE_EQ(fr.massa, 317);
    EXPECT_NEAR(fr.Xg, 130.6, 0.05);
    EXPECT_NEAR(re.Xg, 334.7, 0.05);
    EXPECT_EQ(foroFlybar(m, fr, 0), 4);
    EXPECT_EQ(foroFlybar(m, re, 0), 9);

    // The engine gives the same three fields from the page's angles.
    TestMeccanico t;
    ASSERT_TRUE(calcolaRigging(t, appeso(catalogo::Kar703, 8, 0, 0, false)).eseguito);
    EXPECT_EQ(t.foroFlybar, 9);
    EXPECT_DOUBLE_EQ(t.massaTotale, 317);
    EXPECT_DOUBLE_EQ(t.angoloFlybar, 0);
}

TEST(RiggingHole, FlownSubwoofers)
{
    // KAR701-A: the subwoofers' own centre of gravity sits at subY0 + step / S.
    const Modello &m = rig::modello(catalogo::Kar701);
    const Baricentro b1 = baricentroFlybar(m, 1, 1, true, {});
    const Baricentro b0 = baricentroFlybar(m, 1, 0, true, {});
    EXPECT_DOUBLE_EQ(b1.massa, 23 + 24.2 + 35);
    // Weighted: cabinet pushed down by 400.6, subwoofer at 577.4.
    const double yCab = 213.77 * std::sin(35.42 * PI_RIG / 180) + 400.6;
    const double ya = (35 * 577.4 + 24.2 * yCab) / (35 + 24.2) + 83;
    EXPECT_NEAR(b1.Yg, (23 * 4.23 + 59.2 * ya) / 82.2, 1e-9);
    EXPECT_GT(b1.Yg, b0.Yg);
    // KAR703-A subwoofers weigh nothing here but move the cabinets down.
    const Modello &k = rig::modello(catalogo::Kar703);
    EXPECT_DOUBLE_EQ(baricentroFlybar(k, 4, 2, true, {}).massa, baricentroFlybar(k, 4, 0, true, {}).massa);
    const double salto = baricentroFlybar(k, 4, 2, true, {}).Yg - baricentroFlybar(k, 4, 0, true, {}).Yg;
    EXPECT_NEAR(salto, 140.0 / 177 * (482.7 + 521 + 116.6 - 81), 1e-9);
}

TEST(RiggingRange, MessagesPerModel)
{
    const QString pin = QString::fromLatin1(kPinFuori), pos = QString::fromLatin1(kPosizioneFuori);
    struct Caso {
        catalogo::CodiceModello modello;
        int foro;
        QStringList messaggi;
    } casi[] = {
        {catalogo::Kar703, 1, {}}, {catalogo::Kar703, 16, {}}, {catalogo::Kar703, 17, {pin}}, {catalogo::Kar701, 9, {}},
        {catalogo::Kar701, 10, {pin}},
        {catalogo::Mzr502, 17, {}}, {catalogo::Mzr502, 18, {pin}}, {catalogo::Kar705, 44, {}},
        {catalogo::Kar705, 45, {pos}}, {catalogo::Kar705, 0, {pin}},
        {catalogo::Kar703, -3, {pin}},
    };
    for (const Caso &c : casi) {
        const EsitoForo e = verificaForo(c.modello, c.foro);
        EXPECT_EQ(e.messaggi, c.messaggi) << c.modello << " " << c.foro;
        EXPECT_EQ(e.fuoriRange, !c.messaggi.isEmpty());
    }
}

TEST(RiggingRange, Kar705Pins)
{
    struct Caso {
        int pos, pinA, pinB, staffa;
        bool fronte;
    } casi[] = {{1, 2, 1, 0, true}, {2, 2, 1, 0, false}, {3, 3, 2, 1, true}, {43, 23, 22, 21, true}, {44, 23, 22, 21, false}};
    for (const Caso &c : casi) {
        const Pin705 p = pin705(c.pos);
        EXPECT_EQ(p.pinA, c.pinA) << c.pos;
        EXPECT_EQ(p.pinB, c.pinB) << c.pos;
        EXPECT_EQ(p.staffa, c.staffa) << c.pos;
        EXPECT_EQ(p.fronte, c.fronte) << c.pos;
        EXPECT_EQ(p.direzione, c.fronte ? QStringLiteral("(front position)") : QStringLiteral("(reverse position)"));
    }
}

TEST(RiggingChecks, ClassEdges)
{
    struct Caso {
        double m;
        ClasseSF c;
    } casi[] = {{99998, ClasseSF::Verde}, {7, ClasseSF::Verde},     {6.999, ClasseSF::Giallo},
                {4, ClasseSF::Giallo},    {3.999, ClasseSF::Arancio}, {1.5, ClasseSF::Arancio},
                {1.4999, ClasseSF::Rosso}, {0, ClasseSF::Rosso},     {std::nan(""), ClasseSF::Rosso}};
    for (const Caso &c : casi)
        EXPECT_EQ(classeSF(c.m), c.c) << c.m;
}

TEST(RiggingChecks, SingleCabinetLeavesTheLinksUnloaded)
{
    for (const catalogo::CodiceModello mod : {catalogo::Kar703, catalogo::Kar701, catalogo::Mzr502}) {
        TestMeccanico t;
        const EsitoRigging e = calcolaRigging(t, appeso(mod, 1, -5));
        ASSERT_TRUE(e.eseguito) << mod;
        EXPECT_EQ(t.linkShearLoad, 0);
        EXPECT_EQ(t.linkTensileLoad, 0);
        EXPECT_EQ(t.sfLinkShear, SCARICO);
        EXPECT_EQ(t.sfLinkTensile, SCARICO);
        EXPECT_EQ(t.sfCombined, SCARICO);
        EXPECT_EQ(t.clusterMinSF, std::min({t.sfRearBracket, t.sfFlybarShear, t.sfFlybarTensile}));
        EXPECT_EQ(t.clusterMinSF, t.clusterMinSFCalc);
    }
}

TEST(RiggingChecks, EachModelReadsItsOwnAllowedLoads)
{
    // Allowed rear-bracket, flybar-shear and link-tensile loads, and the
    // front link's section (area, modulus, lever) the combined check reads;
    // no model yet is rigged as the KAR703-A.
    struct Caso {
        catalogo::CodiceModello modello;
        double rearPos, flyShear, linkTens, area, modulo, leva;
    } casi[] = {
        {catalogo::Kar703, 64800, 14800, 57800, 248, 2095, 67.9},
        {catalogo::Kar701, 45200, 9600, 34600, 160.8, 1274, 66.9},
        {catalogo::Mzr502, 18000, 36000, 16200, 120, 1129, 75.75},
        {catalogo::NessunModello, 64800, 14800, 57800, 248, 2095, 67.9},
    };
    for (const Caso &c : casi) {
        TestMeccanico t;
        ASSERT_TRUE(calcolaRigging(t, appeso(c.modello, 8, -4, 2)).eseguito) << c.modello;
        EXPECT_EQ(t.rearBracketAllowedPos, c.rearPos) << c.modello;
        EXPECT_EQ(t.flybarAllowedShear, c.flyShear) << c.modello;
        EXPECT_EQ(t.linkAllowedTensile, c.linkTens) << c.modello;
        const double sigma = c.leva * t.linkShearLoad / c.modulo + t.linkTensileLoad / c.area;
        EXPECT_DOUBLE_EQ(t.sfCombined, std::fabs(470 / sigma)) << c.modello;
    }
}

TEST(RiggingChecks, FactorsAreNeverNegative)
{
    // Every link compressed: the combined stress is negative, yet a factor.
    Forze f;
    f.F = {0, 2000, 1500, 1200};
    f.S = {0, 100, 50, 40};
    f.T = {0, 3000, -9000, -8000};
    TestMeccanico t;
    verifiche13(t, f, 3, catalogo::Kar703);
    EXPECT_DOUBLE_EQ(t.linkTensileLoad, -8000);
    const double sigma = 67.9 * 50 / 2095 - 8000 / 248.0;
    ASSERT_LT(sigma, 0);
    EXPECT_DOUBLE_EQ(t.sfCombined, 470 / -sigma);
    EXPECT_GT(t.clusterMinSF, 0);
    EXPECT_DOUBLE_EQ(t.sfLinkTensile, 57800 / 8000.0);

    // Rear bracket judged both ways: the negative direction governs here.
    f.F = {0, 1500, -2100, 300};
    verifiche13(t, f, 3, catalogo::Kar703);
    EXPECT_DOUBLE_EQ(t.sfRearBracket, 62400 / 2100.0);
    DirezioneRear d = direzioneRear(t);
    EXPECT_TRUE(d.negativa);
    EXPECT_DOUBLE_EQ(d.carico, -2100);
    EXPECT_DOUBLE_EQ(d.ammesso, 62400);
    // Every rear link pushed: no positive load, the negative one alone counts.
    f.F = {0, -100, -900, -300};
    verifiche13(t, f, 3, catalogo::Kar701);
    EXPECT_DOUBLE_EQ(t.sfRearBracket, 37600 / 900.0);
    f.F = {0, 1500, -900, 300};
    verifiche13(t, f, 3, catalogo::Kar703);
    d = direzioneRear(t);
    EXPECT_FALSE(d.negativa);
    EXPECT_DOUBLE_EQ(d.carico, 1500);
    EXPECT_DOUBLE_EQ(d.ammesso, 64800);

    // And across real hangs of every model.
    for (const catalogo::CodiceModello mod : {catalogo::Kar703, catalogo::Kar701, catalogo::Mzr502, catalogo::Kar705})
        for (int n : {1, 2, 8, 16})
            for (double top : {-45.0, -10.0, 0.0, 10.0, 45.0})
                for (double sp : {0.0, 3.0, 10.0}) {
                    TestMeccanico r;
                    ASSERT_TRUE(calcolaRigging(r, appeso(mod, n, top, sp)).eseguito);
                    if (mod == catalogo::Kar705) {
                        for (int k = 1; k <= 7; ++k)
                            EXPECT_TRUE(fattoreSano(r.sfComponenti705[k])) << mod << n << top << sp << k;
                    } else {
                        for (double x : {r.sfRearBracket, r.sfFlybarShear, r.sfFlybarTensile, r.sfLinkShear,
                                         r.sfLinkTensile, r.sfCombined})
                            EXPECT_TRUE(fattoreSano(x)) << mod << n << top << sp;
                    }
                }
}

TEST(RiggingChecks, Kar705AtNoTiltHasNoShearOnTheFlybar)
{
    TestMeccanico t;
    const EsitoRigging e = calcolaRigging(t, appeso(catalogo::Kar705, 6, 0, 2));
    ASSERT_TRUE(e.eseguito);
    EXPECT_EQ(e.forze.S[1], 0);
    for (int k = 1; k <= 7; ++k)
        EXPECT_TRUE(fattoreSano(t.sfComponenti705[k])) << k;
    EXPECT_EQ(t.sfMinimo705, *std::min_element(t.sfComponenti705.begin() + 1, t.sfComponenti705.end()));

    // Nothing loaded at all: every component unloaded, not a division by zero.
    Forze zero;
    std::array<double, 8> sf{};
    componenti705(zero, 3, sf);
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(sf[k], SCARICO) << k;
}

TEST(RiggingEngine, PickLoadsShareTheTotalMass)
{
    for (const catalogo::CodiceModello mod : {catalogo::Kar703, catalogo::Kar701, catalogo::Mzr502, catalogo::Kar705})
        for (bool front : {true, false}) {
            // A fresh record: the first two-point run of any model has its spacing.
            TestMeccanico t;
            ASSERT_TRUE(calcolaRigging(t, appeso(mod, 8, -4, 3, front, false)).eseguito);
            EXPECT_TRUE(std::isfinite(t.frontPickLoad)) << mod;
            EXPECT_NEAR(t.frontPickLoad + t.rearPickLoad, t.massaTotale, 1e-9) << mod;
            TestMeccanico u;
            calcolaRigging(u, appeso(mod, 8, -4, 3, front, true));
            EXPECT_EQ(u.frontPickLoad, 0);
            EXPECT_EQ(u.rearPickLoad, 0);
            EXPECT_EQ(u.tag, QStringLiteral("OK"));
        }
}

TEST(RiggingEngine, TwoHoistRuleSetsTheTag)
{
    TestMeccanico t;
    calcolaRigging(t, appeso(catalogo::Kar703, 8, -45, 0, true, false));
    EXPECT_LE(t.frontPickLoad, 0);
    EXPECT_TRUE(dueTiriImpossibile(t));
    EXPECT_EQ(t.tag, QStringLiteral("STOP"));
    // Possible again: the tag is cleared by the next run.
    calcolaRigging(t, appeso(catalogo::Kar703, 8, -4, 2, true, false));
    EXPECT_FALSE(dueTiriImpossibile(t));
    EXPECT_EQ(t.tag, QStringLiteral("OK"));
    EXPECT_EQ(tagVolato(t), QStringLiteral("OK"));
}

// A hoist that would carry exactly nothing cannot share the hang; the least
// load keeps it possible, and one pick point never asks.
TEST(RiggingEngine, TwoHoistRuleAtAPickLoadOfExactlyZero)
{
    struct Case {
        bool unPunto;
        double fronte, retro;
        bool impossibile;
    };
    const Case cases[] = {
        {false, 0.0, 500.0, true},  {false, 500.0, 0.0, true},    {false, -0.0, 500.0, true},
        {false, 1e-9, 500.0, false}, {false, -1e-9, 500.0, true}, {false, 250.0, 250.0, false},
        {true, 0.0, 0.0, false},
    };
    for (const Case &c : cases) {
        TestMeccanico t;
        t.flag1PP = c.unPunto;
        t.frontPickLoad = c.fronte;
        t.rearPickLoad = c.retro;
        EXPECT_EQ(dueTiriImpossibile(t), c.impossibile) << c.unPunto << " " << c.fronte << " " << c.retro;
        EXPECT_EQ(tagVolato(t), QLatin1String(c.impossibile ? kTagSTOP : kTagOK));
    }
}

TEST(RiggingEngine, CentreOfGravityFromThePickReference)
{
    TestMeccanico t;
    const EsitoRigging e = calcolaRigging(t, appeso(catalogo::Kar703, 8, 0));
    EXPECT_NEAR(t.cogX, e.Xg + 85, 1e-9);
    EXPECT_NEAR(t.cogY, e.Yg - 2, 1e-9);
    // Tilted: the same distance, turned by the flybar tilt.
    TestMeccanico u;
    const EsitoRigging f = calcolaRigging(u, appeso(catalogo::Mzr502, 8, -10, 2));
    EXPECT_NEAR(std::hypot(u.cogX, u.cogY), std::hypot(f.Xg, f.Yg), 1e-9);
    const double a = 10 * PI_RIG / 180;
    EXPECT_NEAR(u.cogX, f.Xg * std::cos(a) + f.Yg * std::sin(a), 1e-9);
    // A chain curled forward puts the centre of gravity in front of the pick
    // reference: it stays in front once turned.
    TestMeccanico v;
    const EsitoRigging g = calcolaRigging(v, appeso(catalogo::Mzr502, 8, -10, -15));
    ASSERT_LT(g.Xg, 0);
    EXPECT_NEAR(v.cogX, g.Xg * std::cos(a) + g.Yg * std::sin(a), 1e-9);
    EXPECT_NEAR(v.cogY, g.Yg * std::cos(a) - g.Xg * std::sin(a), 1e-9);
}

TEST(RiggingEngine, RefusesWhatItCannotHang)
{
    TestMeccanico t;
    t.massaTotale = 123;
    EsitoRigging e = calcolaRigging(t, appeso(catalogo::Kar703, 0));
    EXPECT_FALSE(e.eseguito);
    EXPECT_EQ(e.avviso, QString::fromLatin1(kNessunaCassa));
    e = calcolaRigging(t, appeso(catalogo::Kar701, 18, 0, 0, true, true, 3));
    EXPECT_FALSE(e.eseguito);
    EXPECT_EQ(e.avviso, QString::fromLatin1(kTroppeRighe));
    EXPECT_EQ(t.massaTotale, 123);
    // A vertical flybar has no spacing between its hoists: an impossible
    // two-hoist hang, not a division by zero.
    e = calcolaRigging(t, appeso(catalogo::Kar703, 4, -90, 0, true, false));
    ASSERT_TRUE(e.eseguito);
    EXPECT_EQ(t.frontPickLoad, 0);
    EXPECT_EQ(t.rearPickLoad, 0);
    EXPECT_TRUE(dueTiriImpossibile(t));
    EXPECT_TRUE(std::isfinite(t.cogX) && std::isfinite(t.clusterMinSF));
    // 20 rows exactly is fine.
    EXPECT_TRUE(calcolaRigging(t, appeso(catalogo::Kar701, 17, 0, 0, true, true, 3)).eseguito);
}

TEST(RiggingEngine, NegativeMessageOnlyWithOnePickPoint)
{
    // A heavy tilt on a long array fails; two pick points keep it silent.
    TestMeccanico t;
    EsitoRigging e = calcolaRigging(t, appeso(catalogo::Kar701, 16, -45, 10, true, true));
    ASSERT_TRUE(e.verdetto.has_value());
    EXPECT_EQ(e.messaggioNegativo, t.clusterMinSF <= 1.5);
    e = calcolaRigging(t, appeso(catalogo::Kar701, 16, -45, 10, true, false));
    EXPECT_FALSE(e.messaggioNegativo);
}

TEST(RiggingEngine, ReadsTheAngleRows)
{
    ProjectState s;
    s.venue.codiceModello = catalogo::Kar703;
    s.venue.numeroCasse = 3;
    s.venue.numSubSospesi = 2;
    RigheSplay righe{}; // rows 1..20 empty: combos not filled
    righe[3] = 0.0;     // the two flown subwoofers push the splays to rows 4 and 5
    righe[4] = 2.0;
    righe[5] = 4.0;
    auto in = ingressoDaAngoli(s, -3.0, righe);
    ASSERT_TRUE(in.has_value());
    EXPECT_EQ(in->angoloTop, -3);
    EXPECT_EQ(in->splay[2], 2);
    EXPECT_EQ(in->splay[3], 4);
    righe[5].reset();
    EXPECT_FALSE(ingressoDaAngoli(s, -3.0, righe));
    righe[5] = 4.0;
    EXPECT_FALSE(ingressoDaAngoli(s, std::nullopt, righe));
    s.venue.numSubSospesi = 18; // the last cabinet would sit below row 20
    EXPECT_FALSE(ingressoDaAngoli(s, -3.0, righe));
}

namespace {

// Every figure of a rigging record, for comparing two records whole.
QStringList figure(const TestMeccanico &t)
{
    QStringList f;
    for (double v : {t.clusterMinSF, t.massaTotale, t.rearBracketLoadMax, t.rearBracketLoadMin,
                     t.rearBracketAllowedPos, t.rearBracketAllowedNeg, t.sfRearBracket, t.sfFlybarShear,
                     t.sfFlybarTensile, t.sfLinkShear, t.sfLinkTensile, t.sfCombined, t.flybarAllowedShear,
                     t.flybarAllowedTensilePos, t.flybarAllowedTensileNeg, t.linkAllowedShear, t.linkAllowedTensile,
                     t.flybarShearLoad, t.flybarTensileLoad, t.linkShearLoad, t.linkTensileLoad, t.clusterMinSFCalc,
                     t.angoloFlybar, t.frontPickLoad, t.rearPickLoad, t.cogX, t.cogY, t.sfMinimo705,
                     t.caricoLinkFront, t.caricoLinkRear})
        f << QString::number(v, 'g', 17);
    for (double v : t.sfComponenti705)
        f << QString::number(v, 'g', 17);
    f << QString::number(t.foroFlybar) << QString::number(t.foroFuoriRange) << t.tag
      << QString::number(t.riggingEseguito);
    return f;
}

} // namespace

// A run writes the whole record: after a run for another model the record
// holds exactly what a run on an empty record holds, none of the other
// model's component figures beside its own.
TEST(RiggingEngine, ARunWritesTheWholeRecord)
{
    const std::pair<catalogo::CodiceModello, catalogo::CodiceModello> coppie[] = {
        {catalogo::Kar703, catalogo::Kar705}, {catalogo::Kar705, catalogo::Kar703},
        {catalogo::Kar701, catalogo::Mzr502}, {catalogo::Mzr502, catalogo::Kar705}};
    for (const auto &[prima, dopo] : coppie) {
        SCOPED_TRACE(catalogo::nomeModello(prima).toStdString() + " then " + catalogo::nomeModello(dopo).toStdString());
        TestMeccanico usato;
        ASSERT_TRUE(calcolaRigging(usato, appeso(prima, 8, -6, 3)).eseguito);
        ASSERT_TRUE(calcolaRigging(usato, appeso(dopo, 10, -4, 2)).eseguito);
        TestMeccanico nuovo;
        ASSERT_TRUE(calcolaRigging(nuovo, appeso(dopo, 10, -4, 2)).eseguito);
        EXPECT_EQ(figure(usato), figure(nuovo));
    }
}

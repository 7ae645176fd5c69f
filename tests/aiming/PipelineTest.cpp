// The aiming driver's computation: branches, variant switch, count rejection,
// guards, and the angle columns it leaves for the page.
#include "aiming/MiraFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace qlx;
using namespace qlx::mira;
using qlx::test::splay;
using qlx::test::statoBase;
using qlx::test::tabellaUno;
using V = std::vector<double>;

namespace {

ProjectState sospeso(int n, double h, double b, double c, catalogo::CodiceModello modello = catalogo::Kar703)
{
    ProjectState s = statoBase(modello);
    tabellaUno(s);
    s.venue.flagSospeso = true;
    s.venue.numeroCasse = n;
    s.venue.altezzaSospensione = h;
    s.venue.coperturaInizio = b;
    s.venue.coperturaFine = c;
    return s;
}

PaginaMira manuale()
{
    PaginaMira p;
    p.autoH = false;
    return p;
}

bool tuttiFiniti(const ProjectState &s)
{
    for (int i = 0; i <= 20; ++i)
        if (!std::isfinite(s.angoli.angoliCalc[i]) || !std::isfinite(s.angoli.angoliOut[i]))
            return false;
    return std::isfinite(s.venue.coperturaInizio);
}

} // namespace

TEST(Pipeline, ImpossibleTopTargetSwitchesToTheBottomVariantForThatRunOnly)
{
    ProjectState s = sospeso(4, 6, 10, 12);
    PaginaMira p = manuale();
    EsitoCalcolo e = calcolaArray(s, p);
    EXPECT_TRUE(e.newALGSpento);
    EXPECT_TRUE(p.newALG) << "the next run starts from the top-height variant";
    EXPECT_TRUE(s.mira.flagWarning1);
    EXPECT_TRUE(e.caricaOutAng);
    // The straight column is no design: the banner says why (arrow shown, not blinking).
    EXPECT_EQ(e.avvisi, (QVector<AvvisoBanner>{
                            {QString::fromLatin1(testi::kTargetIrraggiungibile), ProceduraBanner::AggiungiWarningVenue, true}}));
    EXPECT_EQ(splay(s.angoli.angoliOut, 4), (V{0, 0, 0}));
    // Top variant for the first angle, bottom target: A = dB - dE(hcb).
    // hcb = 4.8332 m: 17.134 degrees to the begin, 14.408 to the end.
    EXPECT_NEAR(parseNumber(e.campi.betaTotale.value_or(QString())).value_or(0), 2.72606, 5e-6);
    EXPECT_EQ(e.campi.text5, QStringLiteral("-19.5susp"));

    // A later, possible geometry is aimed as in a program that never met the
    // unreachable one: from the top, to the same splays.
    ProjectState vergine = sospeso(4, 6, 6, 40);
    PaginaMira pv = manuale();
    const EsitoCalcolo ev = calcolaArray(vergine, pv);
    s.venue.coperturaFine = 40;
    s.venue.coperturaInizio = 6;
    EsitoCalcolo e2 = calcolaArray(s, p);
    EXPECT_FALSE(e2.newALGSpento);
    EXPECT_TRUE(p.newALG);
    EXPECT_FALSE(s.mira.flagWarning1);
    EXPECT_EQ(e2.campi.text5, ev.campi.text5);
    EXPECT_EQ(e2.campi.betaTotale, ev.campi.betaTotale);
    EXPECT_EQ(s.angoli.angoliCalc, vergine.angoli.angoliCalc);
    EXPECT_EQ(s.angoli.angoliOut, vergine.angoli.angoliOut);
    // ... and not as the bottom variant would have aimed it.
    ProjectState ref = s;
    PaginaMira pr = manuale();
    EsitoCalcolo er;
    Mira m{ref, pr, er};
    ref.mira.altezzaHcb = puntohcb(ref, pr);
    EXPECT_NE(s.angoli.angoliCalc[1], roundHalfEven(firstAngle(m), 2));
    EXPECT_GT(s.angoli.angoliOut[2], 0);
}

TEST(Pipeline, CoverageBelowTwoDegreesGivesZeroSplaysSilently)
{
    for (double voluto : {1.99, 2.01}) {
        ProjectState s = sospeso(6, 10, 6, 45);
        PaginaMira p = manuale();
        // hcb = 8.2498 m: 47.294 degrees to the begin, 10.388 to the end.
        s.tabelle.configAttiva.angoloDispersione = 36.9008735552 - voluto;
        EsitoCalcolo e = calcolaArray(s, p);
        EXPECT_TRUE(e.avvisi.isEmpty()) << voluto;
        EXPECT_EQ(s.mira.flagWarning1, voluto < 2) << voluto;
        EXPECT_EQ(s.angoli.angoliOut[2] == 0, voluto < 2) << voluto;
        EXPECT_EQ(s.venue.numeroCassePrec, 6);
    }
}

// An end typed past a plane's end is cut to it by the run. The run judges
// the target's reach at that end, the one its box shows: the run, every run
// after it and a run given that end from the start aim the design alike.
TEST(Pipeline, AnEndPastAPlaneIsAimedAtTheEndTheBoxShows)
{
    const auto conPiano = [](double fine) {
        // Twelve cabinets from 7.24 m: reachable from the top at 40 m, not at 15 m.
        ProjectState s = sospeso(12, 7.24, 6, fine);
        s.venue.pl1Attivo = true;
        s.venue.pl1Distanza = 5;
        s.venue.pl1Elevazione = 1;
        s.venue.pl1Lunghezza = 10;
        s.venue.pl1Altezza = 5;
        return s;
    };
    ProjectState s = conPiano(40);
    PaginaMira p = manuale();
    const EsitoCalcolo primo = calcolaArray(s, p);
    EXPECT_EQ(s.venue.coperturaFine, 15);
    EXPECT_EQ(primo.campi.testoCovEnd, QStringLiteral("15"));
    EXPECT_EQ(primo.motivoSenzaSplay, QString::fromLatin1(testi::kTargetIrraggiungibile));

    const ProjectState dopoIlPrimo = s;
    const EsitoCalcolo secondo = calcolaArray(s, p);
    EXPECT_EQ(secondo.motivoSenzaSplay, primo.motivoSenzaSplay);
    EXPECT_EQ(secondo.campi.betaTotale, primo.campi.betaTotale);
    EXPECT_EQ(s.angoli.angoliCalc, dopoIlPrimo.angoli.angoliCalc);
    EXPECT_EQ(s.angoli.angoliOut, dopoIlPrimo.angoli.angoliOut);

    ProjectState dato = conPiano(15);
    PaginaMira pd = manuale();
    const EsitoCalcolo e = calcolaArray(dato, pd);
    EXPECT_EQ(e.campi.betaTotale, primo.campi.betaTotale);
    EXPECT_EQ(dato.angoli.angoliCalc, dopoIlPrimo.angoli.angoliCalc);
}

TEST(Pipeline, RejectedCountKeepsTheOldSplaysAndAsksForTheUndo)
{
    ProjectState s = sospeso(3, 12, 4, 60);
    s.venue.numeroCassePrec = 8;
    for (int i = 2; i <= 20; ++i)
        s.angoli.angoliOut[i] = 5;
    PaginaMira p = manuale();
    EsitoCalcolo e = calcolaArray(s, p);
    EXPECT_TRUE(e.conteggioRifiutato);
    EXPECT_FALSE(e.caricaOutAng);
    EXPECT_EQ(s.venue.numeroCasse, 8);
    EXPECT_EQ(e.tagComboNumero, QStringLiteral("8"));
    ASSERT_EQ(e.avvisi.size(), 2);
    EXPECT_EQ(e.avvisi[0].testo, testi::cassePoche(3, 8));
    EXPECT_EQ(e.avvisi[1].testo, QStringLiteral("( low cabs' number warning )"));
    EXPECT_TRUE(e.avvisi[1].fermaLampeggio);
    EXPECT_EQ(s.angoli.angoliOut[2], 5);
    EXPECT_EQ(s.venue.numeroCassePrec, 8);
}

TEST(Pipeline, StackedTargetBelowTwoLeavesEntriesAboveN)
{
    ProjectState s = statoBase();
    tabellaUno(s);
    s.venue.numeroCasse = 4;
    s.venue.altezzaStack = 1.0;
    s.venue.floorSeduto = true;
    s.venue.coperturaInizio = 6;
    s.venue.coperturaFine = 30;
    for (int i = 2; i <= 20; ++i)
        s.angoli.angoliOut[i] = s.angoli.angoliCalc[i] = 9;
    PaginaMira p;
    EsitoCalcolo e = calcolaArray(s, p);
    EXPECT_TRUE(e.caricaOutAng);
    EXPECT_EQ(splay(s.angoli.angoliOut, 4), (V{0, 0, 0}));
    EXPECT_EQ(splay(s.angoli.angoliCalc, 4), (V{0, 0, 0}));
    EXPECT_EQ(s.angoli.angoliOut[5], 9);
    EXPECT_EQ(s.venue.numeroCassePrec, 4);
    EXPECT_FALSE(e.campi.text5.has_value()) << "the stacked branch writes no diagnostic box";
}

TEST(Pipeline, Columns)
{
    // Flown, one flown subwoofer, six cabinets.
    ProjectState s = statoBase();
    s.venue.flagSospeso = true;
    s.venue.numeroCasse = 6;
    s.venue.numSubSospesi = 1;
    s.angoli.angoliCalc[1] = -3.25;
    for (int i = 2; i <= 6; ++i) {
        s.angoli.angoliOut[i] = 10 - i; // bottom pair 8 ... top pair 4
        s.angoli.angoliCalc[i] = 20 - i;
    }
    auto r = righeColonna(s);
    const QStringList flown = {"-3.25", "0", "4", "5", "6", "7", "8"};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(r[i], i < flown.size() ? flown[i] : QStringLiteral("--")) << i;
    EXPECT_EQ(righeColonna(s, true)[2], QStringLiteral("14"));

    // Stacked, four cabinets on two subwoofers.
    s.venue.flagSospeso = false;
    s.venue.numeroCasse = 4;
    s.sub.numSubStack = 2;
    s.angoli.angoliCalc[1] = 3;
    r = righeColonna(s);
    const QStringList stacked = {"6", "7", "8", "3", "0", "0"};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(r[i], i < stacked.size() ? stacked[i] : QStringLiteral("--")) << i;

    // Rows past 20 are not written.
    s.venue.flagSospeso = true;
    s.venue.numeroCasse = 20;
    s.venue.numSubSospesi = 3;
    r = righeColonna(s);
    EXPECT_EQ(r[19], numText(s.angoli.angoliOut[5]));
}

TEST(Pipeline, GuardsGiveNoSplaysAndAWarningInsteadOfNaN)
{
    struct Caso { const char *nome; ProjectState s; const char *testo; };
    std::vector<Caso> casi;
    {
        ProjectState s = sospeso(6, 10, 6, 45);
        s.tabelle.configAttiva = ConfigArray{};
        casi.push_back({"empty table, flown", s, testi::kTabellaVuota});
    }
    {
        ProjectState s = sospeso(6, 10, 0, 45);
        casi.push_back({"coverage begin 0, flown", s, testi::kInizioZero});
    }
    {
        ProjectState s = sospeso(6, 10, 0, 45);
        s.venue.flagSospeso = false;
        s.venue.altezzaStack = 3;
        casi.push_back({"coverage begin 0, stacked", s, testi::kInizioZero});
    }
    // No zone between begin and end: typed so, or left so by the clip of the
    // end to a plane's end (here 35..40 m, before the begin of 42).
    for (const bool flown : {true, false}) {
        ProjectState s = sospeso(6, 10, 30, 30);
        s.venue.flagSospeso = flown;
        s.venue.altezzaStack = 1.0;
        casi.push_back({flown ? "begin at the end, flown" : "begin at the end, stacked", s, testi::kInizioFine});
        ProjectState t = sospeso(6, 10, 42, 50);
        t.venue.flagSospeso = flown;
        t.venue.altezzaStack = 1.0;
        t.venue.pl1Attivo = true;
        t.venue.pl1Distanza = 35;
        t.venue.pl1Lunghezza = 5;
        t.venue.pl1Elevazione = 2;
        t.venue.pl1Altezza = 1;
        casi.push_back({flown ? "end clipped before the begin, flown" : "end clipped before the begin, stacked", t,
                        testi::kInizioFine});
    }
    for (Caso &c : casi) {
        for (int i = 2; i <= 6; ++i)
            c.s.angoli.angoliOut[i] = 4;
        PaginaMira p = manuale();
        EsitoCalcolo e = calcolaArray(c.s, p);
        EXPECT_TRUE(tuttiFiniti(c.s)) << c.nome;
        EXPECT_EQ(splay(c.s.angoli.angoliOut, 6), (V{0, 0, 0, 0, 0})) << c.nome;
        ASSERT_FALSE(e.avvisi.isEmpty()) << c.nome;
        EXPECT_EQ(e.avvisi.back().testo, QString::fromLatin1(c.testo)) << c.nome;
        EXPECT_TRUE(e.caricaOutAng) << c.nome;
        EXPECT_FALSE(e.conteggioRifiutato) << c.nome;
        if (c.s.venue.pl1Attivo) {
            EXPECT_EQ(c.s.venue.coperturaFine, 40.0) << c.nome;
            EXPECT_EQ(e.campi.testoCovEnd, QStringLiteral("40")) << c.nome;
            EXPECT_TRUE(e.campi.covEndAccorciata) << c.nome;
        }
    }
}

// A clamp whose aim meets the floor at the array's foot moves the begin no
// nearer than its box accepts (its range starts at 3 m, and "0" would be
// refused typed): the run goes on, with no splay to give and no warning about
// the begin.
TEST(Pipeline, ClampOntoTheArraysFootComputesOn)
{
    ProjectState s = sospeso(6, 10, 6, 45);
    s.venue.flagSospeso = false;
    s.venue.altezzaStack = 1.0;
    s.venue.floorSeduto = true;
    s.venue.floorAltezza = 3;
    s.venue.angoloStage = -15;
    for (int i = 2; i <= 6; ++i)
        s.angoli.angoliOut[i] = 4;
    PaginaMira p = manuale();
    EsitoCalcolo e = calcolaArray(s, p);
    EXPECT_TRUE(tuttiFiniti(s));
    EXPECT_EQ(s.venue.coperturaInizio, 3.0);
    EXPECT_EQ(e.campi.testoCovBegin, QStringLiteral("3"));
    EXPECT_TRUE(e.campi.covBeginRosso);
    EXPECT_EQ(splay(s.angoli.angoliOut, 6), (V{0, 0, 0, 0, 0}));
    for (const AvvisoBanner &a : e.avvisi)
        EXPECT_NE(a.testo, QString::fromLatin1(testi::kInizioZero));
    EXPECT_TRUE(e.caricaOutAng);
}

TEST(Pipeline, StackedSingleSpiralCabinet)
{
    ProjectState s = statoBase(catalogo::Mzr502);
    tabellaUno(s, 5);
    s.modello.limiteAngoloMin = -10;
    s.modello.limiteAngoloMax = 8;
    s.venue.numeroCasse = 1;
    s.venue.altezzaStack = 4;
    s.venue.coperturaInizio = 5;
    s.venue.coperturaFine = 40;
    PaginaMira p;
    EsitoCalcolo e = calcolaArray(s, p);
    EXPECT_TRUE(tuttiFiniti(s));
    EXPECT_TRUE(e.messaggi.isEmpty());
    EXPECT_EQ(righeColonna(s)[0], numText(s.angoli.angoliCalc[1]));
    EXPECT_EQ(righeColonna(s)[1], QStringLiteral("--"));
}

TEST(Pipeline, JLineKAR705PastTheTableRows)
{
    ProjectState s = sospeso(18, 14, 6, 60, catalogo::Kar705);
    s.mira.algJAttivo = true;
    PaginaMira p = manuale();
    EsitoCalcolo e = calcolaArray(s, p);
    ASSERT_FALSE(e.conteggioRifiutato);
    bool avvisato = false;
    for (const AvvisoBanner &a : e.avvisi)
        avvisato = avvisato || a.testo == testi::rigaJMancante(18);
    EXPECT_TRUE(avvisato);
    EXPECT_TRUE(tuttiFiniti(s));
    ProjectState senzaJ = sospeso(18, 14, 6, 60, catalogo::Kar705);
    PaginaMira p2 = manuale();
    calcolaArray(senzaJ, p2);
    EXPECT_EQ(s.angoli.angoliOut, senzaJ.angoli.angoliOut) << "no J shape past the table rows";
}

// What the state keeps of a run that left the splays at 0: the banner's own
// words, until a run computes them; a refused count changes nothing. The
// pages' note says "not computed" once, in the banner's words between.
TEST(Pipeline, TheStateKeepsWhyNoSplayWasComputed)
{
    struct Caso {
        const char *nome;
        ProjectState s;
        std::optional<QString> motivo; // what the state holds after the run
        const char *nota;              // what the pages say beside the splays
        bool newALG = true;            // the top-height variant in force
    };
    std::vector<Caso> casi;
    casi.push_back({"target out of reach", sospeso(4, 6, 10, 12), QString::fromLatin1(testi::kTargetIrraggiungibile),
                    "Splays not computed: coverage target not reachable from this array height"});
    casi.push_back({"coverage begin 0", sospeso(6, 10, 0, 45), QString::fromLatin1(testi::kInizioZero),
                    "Splays not computed: coverage begin at 0"});
    {
        ProjectState s = sospeso(6, 10, 6, 45);
        s.tabelle.configAttiva.angoloDispersione = 36.9008735552 - 1.99;
        casi.push_back({"coverage below 2 degrees: a straight column covers it", s, std::nullopt, ""});
    }
    {
        ProjectState s = sospeso(8, 2.5, 6, 45);
        s.venue.flagAutoH = false;
        casi.push_back({"too low for the boxes", s, testi::troppoBasso(8),
                        "Splays not computed: too low height for box 8; use less box or increase susp height"});
    }
    {
        ProjectState s = sospeso(6, 10, 30, 30);
        s.venue.flagSospeso = false;
        s.venue.altezzaStack = 1.0;
        casi.push_back({"begin at the end, stacked", s, QString::fromLatin1(testi::kInizioFine),
                        "Splays not computed: coverage begin not before coverage end"});
    }
    casi.push_back({"computed", sospeso(6, 10, 6, 45), std::nullopt, ""});
    // Seated rows rising 8 m over 40: the last ones sit above a 6 m hang's
    // top, where the top-height target reads 0 over a zone of some 27 degrees.
    auto rialzato = [] {
        ProjectState s = sospeso(8, 6, 4, 30);
        s.venue.floorLunghezza = 40;
        s.venue.floorAltezza = 8;
        s.venue.floorSeduto = true;
        return s;
    };
    casi.push_back({"far rows above the top", rialzato(), QString::fromLatin1(testi::kFineSopraArray),
                    "Splays not computed: coverage end above the array's top"});
    // The bottom-height variant aims the same rows from the array's foot.
    casi.push_back({"far rows above the top, bottom variant", rialzato(), std::nullopt, "", false});
    {
        // Too low for the first rows: the bottom variant's KAR705-A
        // geometry comes to splays of -1, shown beside the warning.
        ProjectState s = sospeso(7, 6, 10, 20, catalogo::Kar705);
        s.venue.floorLunghezza = 85;
        s.venue.floorAltezza = 20;
        casi.push_back({"too low, bottom variant", s, testi::troppoBasso(7),
                        "Splays not computed: too low height for box 7; use less box or increase susp height", false});
    }
    // A lone cabinet the banner says was left unaimed is said so beside it too.
    casi.push_back({"a lone flown cabinet, begin at the end", sospeso(1, 10, 30, 30),
                    QString::fromLatin1(testi::kInizioFine),
                    "Splays not computed: coverage begin not before coverage end"});
    {
        ProjectState s = sospeso(1, 10, 2, 40, catalogo::Mzr502);
        s.venue.flagSospeso = false;
        s.venue.altezzaStack = 4.0;
        s.modello.limiteAngoloMin = -10;
        s.modello.limiteAngoloMax = 8;
        casi.push_back({"a lone stacked MZR502-A cabinet", s, QString::fromLatin1(testi::kUnaCassa),
                        "Splays not computed: one cabinet has no splay to share the coverage"});
    }
    {
        ProjectState s = sospeso(3, 12, 4, 60);
        s.venue.numeroCassePrec = 8;
        casi.push_back({"refused count", s, QStringLiteral("earlier"), "Splays not computed: earlier"});
    }
    for (Caso &c : casi) {
        c.s.mira.splayNonCalcolati = QStringLiteral("earlier");
        PaginaMira p = manuale();
        p.newALG = c.newALG;
        const EsitoCalcolo e = calcolaArray(c.s, p);
        EXPECT_EQ(c.s.mira.splayNonCalcolati, c.motivo) << c.nome;
        EXPECT_EQ(c.s.mira.notaSplay(), QString::fromLatin1(c.nota)) << c.nome;
        if (!c.motivo && !c.newALG) {
            EXPECT_GT(c.s.angoli.angoliOut[2], 0) << c.nome << ": aimed";
        }
        if (!c.motivo || e.conteggioRifiutato)
            continue;
        // The words are the banner's, and the splays are indeed all 0.
        EXPECT_TRUE(std::any_of(e.avvisi.begin(), e.avvisi.end(),
                                [&](const AvvisoBanner &a) { return a.testo == *c.motivo; }))
            << c.nome;
        for (int i = 2; i <= c.s.venue.numeroCasse; ++i)
            EXPECT_EQ(c.s.angoli.angoliOut[size_t(i)], 0) << c.nome << " " << i;
    }
}

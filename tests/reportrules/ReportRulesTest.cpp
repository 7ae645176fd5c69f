#include "reportrules/ReportRules.h"
#include "mechanics/RiggingEngine.h"
#include "support/ModelloStampa.h"

#include <QLocale>
#include <tuple>
#include <gtest/gtest.h>

using namespace qlx;
using namespace qlx::report;

namespace {

struct CasoSchema {
    catalogo::CodiceModello modello;
    bool sospeso, unoPP, fronte;
    int subStack;
    int base;
    int stampato;
    bool overlay;
};

TEST(ReportSchema, PictureFollowsModelInstallationAndOptions)
{
    const CasoSchema casi[] = {
        {catalogo::Kar703, true, true, true, 0, 0, 0, false},   // one pick point, FRONT
        {catalogo::Kar703, true, true, false, 0, 1, 1, false},  // one pick point, REAR
        {catalogo::Kar703, true, false, false, 0, 2, 2, false}, // two pick points, REAR
        {catalogo::Kar703, true, false, true, 0, 3, 3, false},  // two pick points, FRONT
        {catalogo::Kar701, true, true, false, 0, 5, 5, false},  // KAR701-A ignores FRONT/REAR
        {catalogo::Kar701, true, false, true, 0, 6, 6, false},
        {catalogo::Kar703, false, true, true, 0, 4, 4, false}, // stacked on its base
        {catalogo::Kar701, false, false, true, 2, 7, 7, false}, // stacked on subwoofers
        {catalogo::Mzr502, true, false, true, 0, 3, 8, false},  // MZR502-A: picture 8 over the options' one
        {catalogo::Kar705, true, true, true, 0, 0, 8, true},    // KAR705-A: picture 8 and the pin overlay
        // A stack hangs from no flybar: its base alone, whatever the model.
        {catalogo::Mzr502, false, true, true, 2, 7, 7, false},
        {catalogo::Mzr502, false, true, true, 0, 4, 4, false},
        {catalogo::Kar705, false, true, true, 1, 7, 7, false},
    };
    for (const CasoSchema &c : casi) {
        const SceltaSchema s = scegliSchema(c.modello, c.sospeso, c.unoPP, c.fronte, c.subStack);
        SCOPED_TRACE(testing::Message() << c.modello << " flown " << c.sospeso << " 1pp " << c.unoPP << " front "
                                        << c.fronte << " subs " << c.subStack);
        EXPECT_EQ(s.base, c.base);
        EXPECT_EQ(s.stampato(), c.stampato);
        EXPECT_EQ(s.overlay705, c.overlay);
    }
}

TEST(ReportPins705, OverlayUsesTheArrayPagePins)
{
    struct Caso {
        bool dueP;
        int posizione;
        const char *a, *b, *c, *d; // nullptr: left as it was
        bool hideAB, hideCD;
    };
    const Caso casi[] = {
        {true, 17, "23", "22", "2", "1", false, false},
        {false, 8, "5", "4", nullptr, nullptr, false, true},
        {false, 7, nullptr, nullptr, "5", "4", true, false},
        {false, 3, nullptr, nullptr, "3", "2", true, false},
        // Position 1 hangs from pins 2 and 1, as the array page shows it.
        {false, 1, nullptr, nullptr, "2", "1", true, false},
        {false, 44, "23", "22", nullptr, nullptr, false, true},
    };
    auto testo = [](const std::optional<QString> &o) { return o ? o->toStdString() : std::string("<kept>"); };
    auto atteso = [](const char *s) { return s ? std::string(s) : std::string("<kept>"); };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << "two " << c.dueP << " position " << c.posizione);
        const Overlay705 o = overlay705(c.dueP, c.posizione);
        EXPECT_EQ(testo(o.pinA), atteso(c.a));
        EXPECT_EQ(testo(o.pinB), atteso(c.b));
        EXPECT_EQ(testo(o.pinC), atteso(c.c));
        EXPECT_EQ(testo(o.pinD), atteso(c.d));
        EXPECT_EQ(o.hideAB, c.hideAB);
        EXPECT_EQ(o.hideCD, c.hideCD);
    }
    // Every one-pick-point position shows on the overlay the pins the array page names.
    for (int l = 1; l <= 44; ++l) {
        const rig::Pin705 p = rig::pin705(l);
        const Overlay705 o = overlay705(false, l);
        const QString a = l % 2 == 0 ? *o.pinA : *o.pinC;
        const QString b = l % 2 == 0 ? *o.pinB : *o.pinD;
        EXPECT_EQ(a, QString::number(p.pinA)) << l;
        EXPECT_EQ(b, QString::number(p.pinB)) << l;
    }
}

TEST(ReportBadge, ClassBoundsAndNoVerdictBeforeRigging)
{
    const std::pair<double, Badge> casi[] = {
        {7, Badge::Verde}, {6.99, Badge::Giallo}, {4, Badge::Giallo}, {1.5, Badge::Arancio},
        {1.49, Badge::Rosso}, {0, Badge::Rosso},  {99998, Badge::Verde},
    };
    TestMeccanico m;
    m.riggingEseguito = true;
    for (const auto &[sf, badge] : casi) {
        m.clusterMinSF = sf;
        EXPECT_EQ(badgeReport(catalogo::Kar703, m), badge) << sf;
    }

    TestMeccanico mai; // clusterMinSF 0 from start-up
    EXPECT_EQ(badgeReport(catalogo::Kar703, mai), Badge::Nessuno);

    // The KAR705-A is judged by its own components, not a field left by another model.
    TestMeccanico k;
    k.riggingEseguito = true;
    k.clusterMinSF = 10;
    k.sfMinimo705 = 3;
    EXPECT_EQ(badgeReport(catalogo::Kar705, k), Badge::Arancio);
    k.sfMinimo705 = 12;
    k.clusterMinSF = 0;
    EXPECT_EQ(badgeReport(catalogo::Kar705, k), Badge::Verde);
}

TEST(ReportDelay, CaptionInBothSeparators)
{
    EXPECT_EQ(testoRitardo(0), QStringLiteral("No digital delay"));
    EXPECT_EQ(testoRitardo(12.5), QStringLiteral("delay = 12.5 [ms]"));
    EXPECT_EQ(testoRitardo(-3.25), QStringLiteral("delay = -3.25 [ms]"));
    EXPECT_EQ(testoRitardo(std::nan("")), QStringLiteral("No digital delay"));
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_EQ(testoRitardo(12.5), QStringLiteral("delay = 12,5 [ms]"));
    QLocale::setDefault(QLocale::c());
}

TEST(ReportClusterAngles, FlownAndStackedChains)
{
    GeometriaCasse g;
    AngoliPuntamento a;
    g.angoliCasse[1] = -5;
    g.angoliCasse[2] = 2;
    g.angoliCasse[3] = 4;
    EXPECT_EQ(angoliCluster(true, 3, g, a), (std::vector<float>{5, 7, 11}));
    EXPECT_EQ(angoliCluster(true, 1, g, a), (std::vector<float>{5}));

    a.angoliCalc[1] = 3;
    a.angoliOut[2] = 2;
    a.angoliOut[3] = 4;
    EXPECT_EQ(angoliCluster(false, 3, g, a), (std::vector<float>{-9, -5, -3}));
    EXPECT_EQ(angoliCluster(false, 1, g, a), (std::vector<float>{-3}));

    AngoliPuntamento b;
    b.angoliCalc[1] = 2;
    b.angoliOut[2] = 4;
    b.angoliOut[3] = 2;
    b.angoliOut[4] = 0;
    EXPECT_EQ(angoliCluster(false, 4, g, b), (std::vector<float>{-8, -8, -6, -2}));

    // A count outside the arrays gives nothing rather than reading past them.
    EXPECT_TRUE(angoliCluster(true, 0, g, a).empty());
    EXPECT_TRUE(angoliCluster(false, 21, g, a).empty());
}

TEST(ReportGrid, ColumnWidthsAtDesignWidth)
{
    const std::array<int, 7> w = larghezzeGriglia(5820);
    EXPECT_EQ(w, (std::array<int, 7>{929, 1182, 929, 929, 1801, 0, 0}));
    EXPECT_EQ(w[0] + w[1] + w[2] + w[3] + w[4], 5820 - 50);
}

TEST(ReportTexts, LoadsMassesAndLines)
{
    // Kilograms: the half loads the mechanics sheet shows in newtons, rounded
    // there before they are combined, over g; the rear keeps its sign.
    auto carichi = [](double shear, double tensile, double max, double min) {
        TestMeccanico t;
        t.flybarShearLoad = shear;
        t.flybarTensileLoad = tensile;
        t.rearBracketLoadMax = max;
        t.rearBracketLoadMin = min;
        return std::pair{rig::caricoLinkAnteriore(t), rig::caricoLinkPosteriore(t)};
    };
    EXPECT_DOUBLE_EQ(carichi(600, 800, -900, 300).first, 500 / 9.8);
    EXPECT_DOUBLE_EQ(carichi(600, 800, -900, 300).second, -450 / 9.8);
    EXPECT_DOUBLE_EQ(carichi(0, 0, 500, -500).second, 250 / 9.8);
    EXPECT_DOUBLE_EQ(carichi(0, 0, 5, 1).second, 2 / 9.8); // 2.5 N to the even neighbour
    // A rear link the sheet shows at 2035 N carries 208 kg, 458 lb.
    EXPECT_EQ(testoMassa(carichi(0, 0, 4070, 0).second, UnitaMisura::metrica()), QStringLiteral("208"));
    EXPECT_EQ(testoMassa(carichi(0, 0, 4070, 0).second, UnitaMisura::imperiale()), QStringLiteral("458"));

    EXPECT_EQ(testoMassa(100, UnitaMisura::imperiale()), QStringLiteral("220"));
    EXPECT_EQ(testoMassa(412.5, UnitaMisura::metrica()), QStringLiteral("412"));

    for (const auto &[modello, foro, testo] : {std::tuple{catalogo::Kar703, 12, "12"},
                                               std::tuple{catalogo::Kar705, 8, "Pin A: 5  Pin B: 4"}}) {
        ProjectState s;
        s.venue.flagSospeso = true;
        s.venue.codiceModello = modello;
        s.meccanica.foroFlybar = foro;
        EXPECT_EQ(rig::testoPosizioneFlybar(s), QString::fromLatin1(testo));
    }
}

// The subwoofer lines state what the design holds, whatever the venue
// page's combos were last left showing.
TEST(ReportTexts, SubwooferLinesPrintTheDesign)
{
    using enum catalogo::CodiceSub;
    struct Caso {
        catalogo::CodiceModello modello;
        bool sospeso;
        int sospesi, stack;
        catalogo::CodiceSub tipoStack;
        bool collegati;
        int liberi;
        catalogo::CodiceSub tipoLibero;
        const char *sospesiAtteso, *liberiAtteso;
    };
    const Caso casi[] = {
        // A KAR705-A flown without subwoofers: nothing flown, nothing free.
        {catalogo::Kar705, true, 0, 0, NessunSub, false, 0, NessunSub, "--", "--"},
        {catalogo::Kar701, true, 2, 0, NessunSub, false, 0, NessunSub, "susp. KAR709-AS num: 2", "--"},
        {catalogo::Kar703, false, 0, 2, Kab406, false, 3, Kab408, "stacked KAB406-A num: 2", "KAB408-A num: 3"},
        {catalogo::Mzr502, false, 0, 1, Mzb604, true, 0, Kab409, "stacked MZB604 linked num: 1", "--"},
        {catalogo::Mzr502, false, 0, 2, Mzb607, false, 1, Kab409, "stacked MZB607 unlinked num: 2", "KAB409-A num: 1"},
        // A stack count left from a stacked design does not follow it into the air.
        {catalogo::Kar703, true, 0, 2, Kab406, false, 0, NessunSub, "--", "--"},
        {catalogo::Kar703, false, 0, 0, Kab406, false, 0, NessunSub, "--", "--"},
    };
    for (const Caso &c : casi) {
        ProjectState s;
        s.venue.codiceModello = c.modello;
        s.venue.flagSospeso = c.sospeso;
        s.venue.numSubSospesi = c.sospesi;
        s.venue.subCollegati = c.collegati;
        s.sub.numSubStack = c.stack;
        s.sub.tipoSubStack = c.tipoStack;
        s.sub.numSubFree = c.liberi;
        s.sub.tipoSubFree = c.tipoLibero;
        EXPECT_EQ(testoSubSospesi(s), QLatin1String(c.sospesiAtteso)) << c.modello << " " << c.sospeso;
        EXPECT_EQ(testoSubLiberi(s), QLatin1String(c.liberiAtteso)) << c.modello << " " << c.liberi;
    }
}

} // namespace

namespace {

preset::IngressiPreset ingressiGriglia(catalogo::CodiceModello modello, int n, bool indoor, int subSospesi = 0)
{
    preset::IngressiPreset in;
    in.n = n;
    in.modello = modello;
    in.sospeso = true;
    in.indoor = indoor;
    in.subSospesi = subSospesi;
    return in;
}

TEST(ReportGrid, LabelsHeadersAndRows)
{
    GeometriaCasse g;
    for (int i = 1; i <= 8; ++i) {
        g.angoliCasse[size_t(i)] = i == 1 ? -2.5 : 1;
        g.distanzeCasse[size_t(i)][4] = 25;
    }
    g.distanzeCasse[1][4] = 10;

    const QVector<QStringList> k703 =
        tabellaGrigliaStampa(ingressiGriglia(catalogo::Kar703, 1, false, 2), g);
    EXPECT_EQ(k703[0], (QStringList{"Number", "Type", "Rel.Angle", " Cluster size", "High Frequency Correction", "", ""}));
    // Each box's angle on the row the array page shows it: the top aim on
    // the first flown subwoofer's row, 0 for the boxes straight under it.
    EXPECT_EQ(k703[1], (QStringList{"Box # 1", "KAR709-AS", "-2.5°", "--", " --", "", ""}));
    EXPECT_EQ(k703[2], (QStringList{"Box # 2", "KAR709-AS", "0°", "--", " --", "", ""}));
    // One KAR703-A has no cluster-size class: the running sum, its aim, stays.
    EXPECT_EQ(k703[3], (QStringList{"Box# 3", "KAR703-A", "0°", "-2.5°", " NEAR", "", ""}));
    // Without flown subwoofers the first cabinet carries the top aim.
    EXPECT_EQ(tabellaGrigliaStampa(ingressiGriglia(catalogo::Kar703, 2, false), g)[1][2],
              QStringLiteral("-2.5°"));

    const QVector<QStringList> k703b = tabellaGrigliaStampa(ingressiGriglia(catalogo::Kar703, 2, false), g);
    EXPECT_EQ(k703b[2][4], QStringLiteral(" MID"));
    EXPECT_EQ(k703b[2][3], QStringLiteral("   2-3"));

    const QVector<QStringList> k705 = tabellaGrigliaStampa(ingressiGriglia(catalogo::Kar705, 8, true), g);
    EXPECT_EQ(k705[1][4], QStringLiteral("NEAR"));
    EXPECT_EQ(k705[2][4], QStringLiteral("MID"));
    EXPECT_EQ(k705[8][3], QStringLiteral("   10-12"));
    EXPECT_EQ(tabellaGrigliaStampa(ingressiGriglia(catalogo::Kar705, 8, false), g)[8][3],
              QStringLiteral("   7-9"));

    const QVector<QStringList> mzr = tabellaGrigliaStampa(ingressiGriglia(catalogo::Mzr502, 2, false), g);
    EXPECT_EQ(mzr[0][3], QStringLiteral(" LF SHAPE"));
    EXPECT_EQ(mzr[0][4], QStringLiteral(" HF BOOST"));
    EXPECT_EQ(mzr[1][4], QStringLiteral(" LINEAR"));
    EXPECT_EQ(mzr[2][4], QStringLiteral(" ARRAY"));

    preset::IngressiPreset stack = ingressiGriglia(catalogo::Kar703, 2, false);
    stack.subStack = 1;
    stack.tipoSubStack = catalogo::Kab406;
    const QVector<QStringList> s = tabellaGrigliaStampa(stack, g);
    ASSERT_EQ(s.size(), 4);
    EXPECT_EQ(s[3], (QStringList{"Box # 3", "KAB406-A", "0°", "--", " --", "", ""}));
}

} // namespace

namespace {

TEST(ReportBadge, VerdictFollowsTheLastRiggingRun)
{
    TestMeccanico t;
    rig::IngressoRigging in;
    in.codiceModello = catalogo::Kar703;
    in.numeroCasse = 4;
    in.angoloTop = -2;
    for (int i = 2; i <= 4; ++i)
        in.splay[size_t(i)] = 2;
    ASSERT_TRUE(rig::calcolaRigging(t, in).eseguito);
    EXPECT_NE(badgeReport(catalogo::Kar703, t), Badge::Nessuno);

    // A run that stops at a guard leaves no verdict standing from before.
    in.numeroCasse = 0;
    EXPECT_FALSE(rig::calcolaRigging(t, in).eseguito);
    EXPECT_EQ(badgeReport(catalogo::Kar703, t), Badge::Nessuno);
}

} // namespace

namespace {

// A hole past the flybar's end, or before its first, is refused for every
// model: the report has no position, no pins, no load and no verdict for it;
// the last hole in range keeps them all.
TEST(ReportRefusedHole, NoPositionPinsLoadsOrVerdictPastTheFlybar)
{
    struct Caso {
        catalogo::CodiceModello modello;
        int foro;
        bool fuori;
    };
    const Caso casi[] = {
        {catalogo::Kar703, 16, false}, {catalogo::Kar703, 17, true}, {catalogo::Kar701, 9, false},
        {catalogo::Kar701, 10, true},  {catalogo::Mzr502, 17, false}, {catalogo::Mzr502, 18, true},
        {catalogo::Kar705, 44, false}, {catalogo::Kar705, 45, true},  {catalogo::Kar703, 0, true},
    };
    const QString dash = QStringLiteral("--");
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << catalogo::numeroModello(c.modello) << " hole " << c.foro);
        ProjectState s;
        s.venue.flagSospeso = true;
        s.venue.codiceModello = c.modello;
        s.venue.numeroCasse = 8;
        s.meccanica.foroFlybar = c.foro;
        s.meccanica.riggingEseguito = true;
        s.meccanica.clusterMinSF = 9;
        s.meccanica.sfMinimo705 = 9;
        s.meccanica.flybarShearLoad = 400;
        s.meccanica.rearBracketLoadMax = 300;
        s.meccanica.frontPickLoad = 120;
        s.meccanica.rearPickLoad = 80;
        s.meccanica.foroFuoriRange = c.fuori; // as the run that found the hole judged it
        // No hole, and no pin of the KAR705-A, for a refused one.
        EXPECT_EQ(rig::testoPosizioneFlybar(s) == dash, c.fuori && c.modello != catalogo::Kar705);
        EXPECT_EQ(rig::testoPosizioneFlybar(s) == QStringLiteral("Pin A: --  Pin B: --"),
                  c.fuori && c.modello == catalogo::Kar705);
        EXPECT_EQ(badgeStampa(s) == Badge::Nessuno, c.fuori);
        s.meccanica.caricoLinkFront = 40;
        s.meccanica.caricoLinkRear = 30;
        const rig::TestiCarichi t = rig::testiCarichi(s);
        EXPECT_EQ(t.presaFront == dash && t.presaRear == dash, c.fuori);
        EXPECT_EQ(t.linkFront == dash && t.linkRear == dash, c.fuori);
        const Overlay705 o = overlay705(false, c.foro, c.fuori);
        const std::optional<QString> pin = c.foro % 2 == 0 ? o.pinA : o.pinC;
        EXPECT_EQ(pin == dash, c.fuori);
    }
    // A stacked array has no hole to refuse: its flown boxes are not printed.
    ProjectState s;
    s.venue.codiceModello = catalogo::Kar703;
    s.meccanica.foroFlybar = 0;
    s.meccanica.riggingEseguito = true;
    s.meccanica.clusterMinSF = 9;
    EXPECT_EQ(badgeStampa(s), Badge::Verde);
}

} // namespace

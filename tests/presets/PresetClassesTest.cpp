/*
 * Checks the preset helpers that turn a throw distance and a cabinet count into high-frequency and
 * cluster-size classes, pad those classes into labels for the processor and report grids, and
 * assemble both grids. The free-function tests feed case tables straight to classeHF,
 * classeCluster and the label helpers. The Griglie fixture builds a six-cabinet flown KAR703
 * design with fixed distances and angles. Each TEST_F then changes a few IngressiPreset fields,
 * calls tabellaGridP or tabellaGridR, and compares header, row and cell strings. Expected strings
 * keep their leading blanks, because the blank count in each grid is part of what is checked.
 */
#include "presets/PresetClasses.h"

#include "presets/CabinetGeometry.h"
#include "support/ModelloStampa.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace qlx;
using namespace qlx::preset;

namespace {

// Each boundary is probed on both sides (19.99 against 20.0, 39.99 against 40.0, 59.99 against
// 60.0), and a zero or negative distance must give no class for every model.
TEST(HfClass, BoundsByModel)
{
    struct Caso {
        double d;
        ClasseHF kar703, mzr502, kar705;
    };
    using C = ClasseHF;
    // Read across one row: at 40 the KAR703 answers Far, the MZR502 Array and the KAR705 MidFar.
    // Only the KAR705 has a separate step between 40 and 60, reaching Far at 60.
    const Caso casi[] = {
        {0.0, C::Nessuna, C::Nessuna, C::Nessuna},
        {-1.0, C::Nessuna, C::Nessuna, C::Nessuna},
        {0.01, C::Near, C::Linear, C::Near},
        {19.99, C::Near, C::Linear, C::Near},
        {20.0, C::Mid, C::Array, C::Mid},
        {39.99, C::Mid, C::Array, C::Mid},
        {40.0, C::Far, C::Array, C::MidFar},
        {59.99, C::Far, C::Array, C::MidFar},
        {60.0, C::Far, C::Array, C::Far},
        {geo::DISTANZA_INFINITA, C::Far, C::Array, C::Far},
    };
    for (const Caso &c : casi) {
        EXPECT_EQ(classeHF(catalogo::Kar703, c.d), c.kar703) << c.d;
        // Kar701 has no column of its own; it is checked against the kar703 column, so the two
        // models must classify alike at every distance.
        EXPECT_EQ(classeHF(catalogo::Kar701, c.d), c.kar703) << c.d;
        EXPECT_EQ(classeHF(catalogo::Mzr502, c.d), c.mzr502) << c.d;
        EXPECT_EQ(classeHF(catalogo::Kar705, c.d), c.kar705) << c.d;
    }
    // A model outside the catalogue gives no class even at 30, a distance that every listed model
    // classifies.
    EXPECT_EQ(classeHF(catalogo::NessunModello, 30.0), C::Nessuna);
}

// Every model's ladder for every count, as four columns: outdoor flown,
// outdoor stacked, indoor flown, indoor stacked ("" = no class).
TEST(ClusterClass, LaddersWithStackedAndIndoorSteps)
{
    // One band of counts, from da to a inclusive, for one model. It holds the expected label for
    // each of the four columns, where an empty string stands for classeCluster returning no value.
    struct Fascia {
        catalogo::CodiceModello modello;
        int da, a;
        const char *passi[4];
    };
    // Counts outside a model's bands give nothing at both ends: KAR703 below 2 or above 16, MZR502
    // above 8, KAR705 below 4 or above 20. Stacking or going indoor moves a count up the ladder.
    // For example, three KAR703 cabinets are 2-3 flown outdoors but 7-9 stacked indoors.
    const Fascia fasce[] = {
        {catalogo::Kar703, 0, 1, {"", "", "", ""}},
        {catalogo::Kar703, 2, 3, {"2-3", "4-6", "4-6", "7-9"}},
        {catalogo::Kar703, 4, 6, {"4-6", "7-9", "7-9", "10+"}},
        {catalogo::Kar703, 7, 9, {"7-9", "10+", "10+", "10+"}},
        {catalogo::Kar703, 10, 16, {"10+", "10+", "10+", "10+"}},
        {catalogo::Kar703, 17, 20, {"", "", "", ""}},
        {catalogo::Kar701, 1, 1, {"", "", "", ""}},
        {catalogo::Kar701, 2, 3, {"2-3", "4-6", "4-6", "7-9"}},
        {catalogo::Kar701, 10, 16, {"10+", "10+", "10+", "10+"}},
        {catalogo::Kar701, 17, 17, {"", "", "", ""}},
        {catalogo::Mzr502, 1, 1, {"1", "2-3", "2-3", "4-5"}},
        {catalogo::Mzr502, 2, 3, {"2-3", "4-5", "4-5", "6-8"}},
        {catalogo::Mzr502, 4, 5, {"4-5", "6-8", "6-8", "6-8"}},
        {catalogo::Mzr502, 6, 8, {"6-8", "6-8", "6-8", "6-8"}},
        {catalogo::Mzr502, 9, 20, {"", "", "", ""}},
        {catalogo::Kar705, 1, 3, {"", "", "", ""}},
        {catalogo::Kar705, 4, 6, {"4-6", "4-6", "7-9", "7-9"}},
        {catalogo::Kar705, 7, 9, {"7-9", "7-9", "10-12", "10-12"}},
        {catalogo::Kar705, 10, 12, {"10-12", "10-12", "13-20", "13-20"}},
        {catalogo::Kar705, 13, 20, {"13-20", "13-20", "13-20", "13-20"}},
    };
    for (const Fascia &f : fasce) {
        for (int n = f.da; n <= f.a; ++n) {
            for (int col = 0; col < 4; ++col) {
                // The column index encodes the case: columns 2 and 3 are indoor, and even columns
                // are flown. So column 1 is outdoor stacked and column 3 is indoor stacked.
                const bool indoor = col >= 2;
                const bool sospeso = col % 2 == 0;
                const auto cl = classeCluster(f.modello, n, indoor, sospeso);
                // An absent class is compared as an empty QString, so the empty table entries are
                // what check the nullopt result.
                EXPECT_EQ(cl.value_or(QString()), QString::fromLatin1(f.passi[col]))
                    << "model " << f.modello << " N " << n << " indoor " << indoor << " flown " << sospeso;
            }
        }
    }
}

// The processor and report label pads the class name by model: three blanks for KAR703 and KAR701,
// two for MZR502, none for KAR705. The print grid uses one blank at most. A class the model does
// not offer, such as MidFar on KAR703, gives an empty label.
TEST(Labels, LeadingBlanksPerGrid)
{
    struct Caso {
        catalogo::CodiceModello modello;
        ClasseHF c;
        const char *testo;  // processor and report pages
        const char *stampa; // printed report
    };
    const Caso casi[] = {
        {catalogo::Kar703, ClasseHF::Near, "   NEAR", " NEAR"}, {catalogo::Kar701, ClasseHF::Mid, "   MID", " MID"},
        {catalogo::Kar703, ClasseHF::Far, "   FAR", " FAR"},
        {catalogo::Mzr502, ClasseHF::Linear, "  LINEAR", " LINEAR"},
        {catalogo::Mzr502, ClasseHF::Array, "  ARRAY", " ARRAY"}, {catalogo::Kar705, ClasseHF::Near, "NEAR", "NEAR"},
        {catalogo::Kar705, ClasseHF::Mid, "MID", "MID"}, {catalogo::Kar705, ClasseHF::MidFar, "MID-FAR", "MID-FAR"},
        {catalogo::Kar705, ClasseHF::Far, "FAR", "FAR"},              {catalogo::Kar703, ClasseHF::Nessuna, "", ""},
        {catalogo::Kar703, ClasseHF::MidFar, "", ""},                 {catalogo::Kar705, ClasseHF::Linear, "", ""},
    };
    for (const Caso &c : casi) {
        EXPECT_EQ(etichettaHF(c.modello, c.c), QString::fromLatin1(c.testo)) << c.modello << " " << c.testo;
        EXPECT_EQ(etichettaHF(c.modello, c.c, GrigliaHF::Stampa), QString::fromLatin1(c.stampa)) << c.modello;
    }
    // One catalogue: every class a model's throws can give is one its
    // processor offers, named alike in every grid.
    for (const catalogo::CodiceModello modello :
         {catalogo::Kar703, catalogo::Kar701, catalogo::Mzr502, catalogo::Kar705}) {
        // One distance inside each band plus a very large one, so that every class each model can
        // reach is visited.
        for (const double d : {5.0, 25.0, 45.0, 80.0, 1e11}) {
            const ClasseHF c = classeHF(modello, d);
            EXPECT_TRUE(classiHF(modello).contains(c)) << modello << " " << d;
            // trimmed() strips the padding, so the label may differ from nomeClasseHF only by
            // surrounding blanks.
            EXPECT_EQ(etichettaHF(modello, c).trimmed(), nomeClasseHF(c));
            EXPECT_EQ(etichettaHF(modello, c, GrigliaHF::Stampa).trimmed(), nomeClasseHF(c));
        }
    }
    // Cluster labels: the P grid puts three blanks before 10-12. The R grid puts two blanks before
    // 10-12 but three before 13-20 and 10+, so R padding depends on the label text, not on a
    // single fixed width.
    EXPECT_EQ(etichettaClusterP("10-12"), QStringLiteral("   10-12"));
    EXPECT_EQ(etichettaClusterR("10-12"), QStringLiteral("  10-12"));
    EXPECT_EQ(etichettaClusterR("13-20"), QStringLiteral("   13-20"));
    EXPECT_EQ(etichettaClusterR("10+"), QStringLiteral("   10+"));
}

// Each result is compared whole against a fixed array, one entry per grid column: five for P and
// seven for R. The trailing zeros are columns given no width.
TEST(GridWidths, DesignWidths)
{
    EXPECT_EQ(larghezzeGridP(8595), (std::array<int, 5>{1345, 2230, 2900, 2050, 0}));
    EXPECT_EQ(larghezzeGridR(13995), (std::array<int, 7>{1392, 1392, 1714, 1714, 7283, 0, 0}));
}

// Shared input: six flown KAR703 cabinets, each given one distance in column 4 of distanzeCasse
// and one angle. Index 0 of the local arrays is a placeholder, because the loop runs from 1 to 6.
struct Griglie : ::testing::Test {
    IngressiPreset in;
    GeometriaCasse g;
    void SetUp() override
    {
        in.n = 6;
        in.modello = catalogo::Kar703;
        in.sospeso = true;
        // Distances fall from 70 to 5, so from top to bottom the cabinets step through the Far,
        // Mid and Near bands. The first angle, -2.5, comes back as the top aim in the report grid
        // tests.
        const double d[7] = {0, 70, 45, 30, 25, 12, 5};
        const double a[7] = {0, -2.5, 1, 2, 3, 4, 5};
        for (int i = 1; i <= 6; ++i) {
            g.distanzeCasse[i][4] = d[i];
            g.angoliCasse[i] = a[i];
        }
    }
};

// Two flown subwoofers give one header, two subwoofer rows and six cabinet rows, nine in all. Box
// numbering runs on across subwoofers and cabinets, so cabinet 1 is Box # 3.
TEST_F(Griglie, ProcessorGridRowsForFlownSubwoofersAndCabinets)
{
    in.subSospesi = 2;
    const auto t = tabellaGridP(in, g);
    ASSERT_EQ(t.size(), 9);
    EXPECT_EQ(t[0], (QStringList{"Number", "Type", "  High Frequency Correction", " Cluster size", ""}));
    EXPECT_EQ(t[1], (QStringList{"Box # 1", "KAR709-AS", "--", "--", ""}));
    EXPECT_EQ(t[2], (QStringList{"Box # 2", "KAR709-AS", "--", "--", ""}));
    // Cabinet 1 sits at 70, hence FAR. Six flown outdoor KAR703 cabinets give cluster 4-6,
    // repeated on every cabinet row.
    EXPECT_EQ(t[3], (QStringList{"Box # 3", "KAR703-A", "   FAR", "   4-6", ""}));
    // Row 5 is cabinet 3 at distance 30, which falls in the 20–40 band and so reads MID.
    EXPECT_EQ(t[5][2], QStringLiteral("   MID"));
    // Row 8 is cabinet 6 at distance 5, which reads NEAR.
    EXPECT_EQ(t[8], (QStringList{"Box # 8", "KAR703-A", "   NEAR", "   4-6", ""}));
}

// One flown and two stacked subwoofers give 1 + 1 + 6 + 2 = 10 rows in both grids. The stacked
// rows come after every cabinet, and the Box numbers run unbroken through all of them.
TEST_F(Griglie, StackedSubwooferRowsFollowEveryCabinet)
{
    in.subSospesi = 1;
    in.subStack = 2;
    in.tipoSubStack = catalogo::Mzb604;
    for (const auto &t : {tabellaGridP(in, g), tabellaGridR(in, g)}) {
        ASSERT_EQ(t.size(), 10);
        for (int r = 1; r < t.size(); ++r)
            EXPECT_EQ(t[r][0], QStringLiteral("Box # %1").arg(r));
        // Row 7 is cabinet 6, the last cabinet, just before the two stacked rows.
        EXPECT_EQ(t[7][1], QStringLiteral("KAR703-A")); // last cabinet kept
        EXPECT_EQ(t[8][1], QStringLiteral("MZB604"));
        EXPECT_EQ(t[9][1], QStringLiteral("MZB604"));
    }
    // The stacked rows' Type cell follows tipoSubStack: Mzb604 gives MZB604, while Kab409 gives an
    // empty cell.
    in.tipoSubStack = catalogo::Kab409;
    EXPECT_EQ(tabellaGridP(in, g)[9][1], QString());
}

// The MZR502 renames the two class columns HF BOOST and LF SHAPE. In the R grid LF SHAPE comes
// before HF BOOST, the reverse of the P grid. Cabinet 1 at 70 reads ARRAY and cabinet 6 at 5 reads
// LINEAR.
TEST_F(Griglie, MzrHeadersAndLabels)
{
    in.modello = catalogo::Mzr502;
    const auto p = tabellaGridP(in, g);
    EXPECT_EQ(p[0][2], QStringLiteral("  HF BOOST"));
    EXPECT_EQ(p[0][3], QStringLiteral(" LF SHAPE"));
    EXPECT_EQ(p[1][2], QStringLiteral("  ARRAY"));
    EXPECT_EQ(p[6][2], QStringLiteral("  LINEAR"));
    // Six flown outdoor MZR502 cabinets fall in the 6-8 band.
    EXPECT_EQ(p[1][3], QStringLiteral("   6-8"));
    const auto r = tabellaGridR(in, g);
    EXPECT_EQ(r[0], (QStringList{"Number", "Type", "Relative Angle", " LF SHAPE", "  HF BOOST", "", ""}));
    EXPECT_EQ(r[6][4], QStringLiteral("  LINEAR"));
}

// In the report grid, the flown subwoofer row holds the top aim as a bare number, while cabinet
// rows carry a degree sign. The stacked KAB406 row closes the grid as Box # 8 (1 + 6 + 1), with
// dashes in both class columns.
TEST_F(Griglie, ReportGridAnglesSumsAndSubwooferRows)
{
    in.subSospesi = 1;
    in.subStack = 1;
    in.tipoSubStack = catalogo::Kab406;
    const auto r = tabellaGridR(in, g);
    EXPECT_EQ(r[0], (QStringList{"Number", "Type", "Relative Angle", " Cluster size", "  High Frequency Correction",
                                 "", ""}));
    // Each box's angle on the row the array page shows it: the top aim on
    // the flown subwoofer's row, the first cabinet straight under it.
    EXPECT_EQ(r[1], (QStringList{"Box # 1", "KAR709-AS", "-2.5", "", " --", "", ""}));
    // Cabinet 2's angle of 1 shows on row 3, one row below cabinet 1's 0°.
    EXPECT_EQ(r[2], (QStringList{"Box # 2", "KAR703-A", "0°", "   4-6", "   FAR", "", ""}));
    EXPECT_EQ(r[3][2], QStringLiteral("1°"));
    EXPECT_EQ(r[8], (QStringList{"Box # 8", "KAB406-A", "0°", " --", " --", "", ""}));

    // Two flown subwoofers: the top aim once, then 0 down to the first
    // cabinet; without a class the running sums are the cabinets' aims.
    in.subSospesi = 2;
    in.subStack = 0;
    in.n = 1;
    const auto d = tabellaGridR(in, g);
    QStringList angoli, somme;
    for (int riga = 1; riga < d.size(); ++riga) {
        angoli << d[riga][2];
        somme << d[riga][3];
    }
    // Subwoofer angles carry no degree sign, but the cabinet angle does. With n = 1 the KAR703 has
    // no cluster class, so the cluster column holds the running sum, here only the top aim -2.5 on
    // the cabinet row.
    EXPECT_EQ(angoli, (QStringList{"-2.5", "0", "0°"}));
    EXPECT_EQ(somme, (QStringList{"", "", "-2.5°"}));

    // No cluster class: the running sum of the relative angles stays.
    in = {};
    in.n = 3;
    in.modello = catalogo::Kar705;
    in.sospeso = false;
    const auto s = tabellaGridR(in, g);
    // Three stacked KAR705 cabinets are below that model's first band, so they have no cluster
    // class. The headers here carry two blanks before Cluster size and one before High Frequency
    // Correction.
    EXPECT_EQ(s[0][3], QStringLiteral("  Cluster size"));
    EXPECT_EQ(s[0][4], QStringLiteral(" High Frequency Correction"));
    // The running sums are traced from the fixture angles: -2.5, then -2.5 + 1 = -1.5, then -1.5 +
    // 2 = 0.5.
    EXPECT_EQ(s[1][3], QStringLiteral("-2.5°"));
    EXPECT_EQ(s[2][3], QStringLiteral("-1.5°"));
    EXPECT_EQ(s[3][3], QStringLiteral("0.5°"));
    // Cabinet 1 at 70 reads FAR with no padding, as KAR705 labels have none.
    EXPECT_EQ(s[1][4], QStringLiteral("FAR"));

    // A single KAR703-A shows its angle in both angle columns, in the
    // machine's number format.
    in.n = 1;
    in.modello = catalogo::Kar703;
    // The default locale is changed just around this single call and restored at once. That way
    // later checks and other tests run with the C locale.
    QLocale::setDefault(QLocale(QLocale::Italian));
    const auto u = tabellaGridR(in, g);
    QLocale::setDefault(QLocale::c());
    // Under the Italian locale the decimal separator is a comma in both the angle column and the
    // sum column.
    EXPECT_EQ(u[1][2], QStringLiteral("-2,5°"));
    EXPECT_EQ(u[1][3], QStringLiteral("-2,5°"));
}

// For eleven KAR705 cabinets outdoors the label is 10-12; going indoor moves it up to 13-20, and
// ten indoor cabinets also reach 13-20. The P grid always pads with three blanks, while the R grid
// uses two for 10-12 and three for 13-20.
TEST_F(Griglie, ClusterLabelOfTheTwoGrids)
{
    in.modello = catalogo::Kar705;
    struct Caso {
        int n;
        bool indoor;
        const char *p, *r;
    };
    for (const Caso &c : {Caso{11, false, "   10-12", "  10-12"}, Caso{11, true, "   13-20", "   13-20"},
                          Caso{10, true, "   13-20", "   13-20"}}) {
        in.n = c.n;
        in.indoor = c.indoor;
        EXPECT_EQ(tabellaGridP(in, g)[1][3], QString::fromLatin1(c.p)) << c.n << c.indoor;
        EXPECT_EQ(tabellaGridR(in, g)[1][3], QString::fromLatin1(c.r)) << c.n << c.indoor;
    }
}

} // namespace

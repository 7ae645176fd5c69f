// The splay editor's rules: allowed lists, continuity of a pick, the Current
// sum and the cabinet angles fed to the Cluster view.
#include "platform/NumberText.h"
#include "aiming/SplayEditor.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace qlx;
using namespace qlx::splay;

namespace {

// A column of combos from top-down texts starting at row `primo`; every
// filled row visible.
Colonna colonnaDa(int primo, std::initializer_list<int> valori)
{
    // Each value takes the next row from primo on, so colonnaDa(3, {9, 2, 4, 6}) fills rows 3 to
    // 6; rows outside that span keep whatever a default Colonna holds.
    Colonna c;
    int k = primo;
    for (int v : valori) {
        c.valore[size_t(k)] = v;
        c.visibile[size_t(k)] = true;
        ++k;
    }
    return c;
}

} // namespace

TEST(SplayEditor, ListsFollowTheModelAndTheMachineSeparator)
{
    // Lists are whole-degree texts in ascending order; the separator shows only once a value has a
    // fraction, as the MZR502-A base list below gives "-7,5" with ','.
    EXPECT_EQ(listaSplay(catalogo::Kar703, '.'), (QStringList{"0", "2", "4", "6", "8", "10", "12", "15"}));
    EXPECT_EQ(listaSplay(catalogo::Mzr502, '.'), (QStringList{"0", "3", "7", "12", "15"}));
    EXPECT_EQ(listaSplay(catalogo::Kar705, '.').size(), 8);
    EXPECT_TRUE(listaSplay(catalogo::NessunModello, '.').isEmpty());
    EXPECT_EQ(listaBase(catalogo::Kar703, '.').first(), "-8");
    // KAR701 offers the same texts for the base tilt as for the splays, while KAR705-A has no base
    // list at all.
    EXPECT_EQ(listaBase(catalogo::Kar701, '.'), listaSplay(catalogo::Kar701, '.'));
    EXPECT_EQ(listaBase(catalogo::Mzr502, ','), (QStringList{"-10", "-7,5", "-5", "-2,5", "0", "2,5", "5", "7,5"}));
    EXPECT_TRUE(listaBase(catalogo::Kar705, '.').isEmpty());
}

TEST(SplayEditor, ContinuityRuleOfAPick)
{
    struct Caso {
        const char *nome;
        catalogo::CodiceModello modello;
        bool sicurezza;
        bool sospeso;
        int n, s, k;
        std::initializer_list<int> righe; // from row 1 (stacked) or row s+2 (flown), top-down
        bool accetta;
    };
    // Flown 8 cabinets without subwoofers: rows 2..8 hold the splays.
    const Caso casi[] = {
        {"2,4,6 middle 4", catalogo::Kar703, true, true, 4, 0, 3, {2, 4, 6}, true},
        {"2,2,6 middle 2 below 6-2", catalogo::Kar703, true, true, 4, 0, 3, {2, 2, 6}, false},
        {"2,6,6 middle 6 above 2+2", catalogo::Kar703, true, true, 4, 0, 3, {2, 6, 6}, false},
        {"2,8,6 middle 8", catalogo::Kar703, true, true, 4, 0, 3, {2, 8, 6}, false},
        {"2,2,4 middle 2", catalogo::Kar703, true, true, 4, 0, 3, {2, 2, 4}, true},
        {"2,4,4 middle 4", catalogo::Kar703, true, true, 4, 0, 3, {2, 4, 4}, true},
        {"12 over 15 under 10", catalogo::Kar703, true, true, 4, 0, 3, {10, 12, 15}, true},
        {"12 over 15 under 15", catalogo::Kar703, true, true, 4, 0, 3, {15, 12, 15}, true},
        {"12 over 15 under 8", catalogo::Kar703, true, true, 4, 0, 3, {8, 12, 15}, false},
        {"15 over 15 under 12", catalogo::Kar703, true, true, 4, 0, 3, {12, 15, 15}, true},
        {"15 over 15 under 10", catalogo::Kar701, true, true, 4, 0, 3, {10, 15, 15}, false},
        {"safety off", catalogo::Kar703, false, true, 4, 0, 3, {2, 15, 0}, true},
        {"KAR705-A always", catalogo::Kar705, true, true, 4, 0, 3, {0, 7, 0}, true},
        {"spiral 7 under 3 over 12", catalogo::Mzr502, true, true, 4, 0, 3, {3, 7, 12}, true},
        {"spiral 7 under 0 over 12", catalogo::Mzr502, true, true, 4, 0, 3, {0, 7, 12}, false},
        {"spiral all 0", catalogo::Mzr502, true, true, 4, 0, 3, {0, 0, 0}, true},
        {"last row tested only upwards", catalogo::Kar703, true, true, 4, 0, 4, {2, 4, 6}, true},
        // Stacked 4: rows 1..3 splays, row 4 the base tilt.
        {"stacked base row never tested", catalogo::Kar703, true, false, 4, 0, 4, {2, 4, 6, -8}, true},
        {"stacked row 3 only against row 2", catalogo::Kar703, true, false, 4, 0, 3, {2, 4, 6, 11}, true},
        {"stacked row 3 too far from row 2", catalogo::Kar703, true, false, 4, 0, 3, {2, 4, 8, 0}, false},
        {"stacked row 1 against row 2 only", catalogo::Kar703, true, false, 4, 0, 1, {6, 6, 0, 0}, true},
        {"stacked row 1 above row 2", catalogo::Kar703, true, false, 4, 0, 1, {8, 4, 0, 0}, false},
        // Flown with 2 subwoofers: the first cabinet row has no visible row above.
        {"first row under flown subwoofers", catalogo::Kar703, true, true, 3, 2, 4, {2, 4}, true},
    };
    for (const Caso &c : casi) {
        // Flown values start at row s + 2, so with no subwoofers the first lands in row 2 and with
        // two in row 4; stacked values start at row 1.
        const int primo = c.sospeso ? c.s + 2 : 1;
        Colonna col = colonnaDa(primo, c.righe);
        // testVal takes the tested row before the count and the subwoofers, the reverse of the
        // order the Caso fields list them in.
        const EsitoTestVal e = testVal(c.modello, c.sicurezza, c.sospeso, c.k, c.n, c.s, col);
        EXPECT_EQ(e.accetta, c.accetta) << c.nome;
        // Every row colonnaDa fills is visible, so no case here reports a control error; the next
        // test hides a row to get one.
        EXPECT_FALSE(e.erroreControllo) << c.nome;
    }
}

TEST(SplayEditor, AHiddenUpperRowWithoutSubwoofersIsReportedAndReadAsZero)
{
    Colonna col = colonnaDa(2, {2, 2, 4});
    // Hiding row 2, the row above the tested row 3, with no subwoofers flown, is what sets
    // erroreControllo.
    col.visibile[2] = false;
    const EsitoTestVal e = testVal(catalogo::Kar703, true, true, 3, 4, 0, col);
    EXPECT_TRUE(e.erroreControllo);
    EXPECT_TRUE(e.accetta); // 0 <= 2 <= 2 and 2 <= 2 <= 4
}

TEST(SplayEditor, CurrentSumLeavesOutTheGridAndTheBaseTilt)
{
    // Flown 4 cabinets under 2 subwoofers: rows 4..6 count, row 3 (top cabinet) not.
    Colonna flown = colonnaDa(3, {9, 2, 4, 6});
    // Rows 4 to 6 give 2 + 4 + 6 = 12; the 9 in row 3 adds nothing.
    EXPECT_EQ(sommaCorrente(4, 2, false, false, flown), 12);
    // Stacked 4 in manual mode: rows 1..3 count, the base tilt in row 4 does not.
    Colonna stacked = colonnaDa(1, {2, 4, 6, 11});
    // Rows 1 to 3 give 2 + 4 + 6 = 12; the 11 in row 4 is left out.
    EXPECT_EQ(sommaCorrente(4, 0, true, true, stacked), 12);
}

TEST(SplayEditor, ClusterAnglesOfTheComputedConfiguration)
{
    struct Caso {
        const char *nome;
        bool sospeso;
        int n;
        int subSospesi;
        double primo;                        // angoliCalc(1)
        std::initializer_list<double> splay; // angoliOut(2..n), bottom pair first
        std::vector<float> atteso;
    };
    // Worked: the flown result starts at the negated first angle, 3, and adds the splays top pair
    // first: 3+2=5, +2=7, +4=11, +6=17, +8=25. The stacked one starts at the negated tilt, -2, at
    // the bottom and subtracts the splays bottom pair first, giving -3, -5, -8, listed top first.
    const Caso casi[] = {
        {"flown 6, top -3", true, 6, 0, -3, {8, 6, 4, 2, 2}, {3, 5, 7, 11, 17, 25}},
        // Flown subwoofers add no elements: the bottom splays stay.
        {"flown 6 under 2 subwoofers", true, 6, 2, -3, {8, 6, 4, 2, 2}, {3, 5, 7, 11, 17, 25}},
        {"stacked 4, tilt 2", false, 4, 0, 2, {1, 2, 3}, {-8, -5, -3, -2}},
    };
    for (const Caso &c : casi) {
        ProjectState s;
        s.venue.flagSospeso = c.sospeso;
        s.venue.numeroCasse = c.n;
        s.venue.numSubSospesi = c.subSospesi;
        s.angoli.angoliCalc[1] = c.primo;
        int i = 2;
        for (double v : c.splay)
            s.angoli.angoliOut[size_t(i++)] = v;
        // The result is a float vector compared exactly, so the expected values are whole numbers
        // a float holds without error.
        EXPECT_EQ(angoliCalcolati(s), c.atteso) << c.nome;
    }
}

TEST(SplayEditor, ClusterAnglesOfTheEditedConfiguration)
{
    // Values sit at their row index, as in a Colonna.
    std::array<float, 21> combo{};
    // Flown 6 under 2 subwoofers: the splays sit in rows 4..8, top pair first.
    const float top[] = {2, 2, 4, 6, 8};
    for (int i = 0; i < 5; ++i)
        combo[size_t(4 + i)] = top[i];
    // The same six angles as the computed flown case: the result starts at 3, the value passed
    // just before the array, and adds rows 4 to 8 top-down.
    EXPECT_EQ(angoliEditati(true, 6, 2, 3, combo), (std::vector<float>{3, 5, 7, 11, 17, 25}));

    std::array<float, 21> stacked{};
    stacked[1] = 3;
    stacked[2] = 2;
    stacked[3] = 1;
    stacked[4] = 2; // base tilt
    // The tilt in row 4 gives the bottom angle -2, and the splays of rows 3, 2 and 1 are
    // subtracted going up: -3, -5, -8.
    EXPECT_EQ(angoliEditati(false, 4, 0, 0, stacked), (std::vector<float>{-8, -5, -3, -2}));
}

TEST(SplayEditor, GridAngleAcceptsOnlyNumbersWithinRange)
{
    const struct {
        const char *testo;
        QChar sep;
        std::optional<double> atteso;
    } casi[] = {
        {"45", '.', 45},       {"-45", '.', -45},      {"45.5", '.', std::nullopt}, {"-", '.', std::nullopt},
        {"1-2", '.', std::nullopt}, {"1.2.3", '.', std::nullopt}, {"", '.', std::nullopt}, {"-7,5", ',', -7.5},
        {"-7.5", ',', std::nullopt},
    };
    // With '.' only whole numbers pass, "45.5" among the refusals, while with ',' a comma fraction
    // such as "-7,5" is read; a dot under ',', an empty text, a lone or inner minus and two
    // separators all give nothing.
    for (const auto &c : casi)
        EXPECT_EQ(angoloGriglia(QString::fromLatin1(c.testo), c.sep), c.atteso) << c.testo;
}

// The SUB page's numbers: the subwoofer delay and its distance check, the
// subwoofer arc and its two input checks.
#include "presets/SubDelay.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace qlx {
namespace {

// validaDistanzaSub accepts 0 to 20 inclusive. Just above the range (20.01), or text that is not a
// single number, gives no value and the range message. Empty text gives no value and no message.
TEST(SubDelay, DistanceCheck)
{
    struct Case {
        const char *testo;
        std::optional<double> valore;
        const char *messaggio;
    };
    const Case cases[] = {
        {"20", 20, ""},
        {"0", 0, ""},
        {"7.5", 7.5, ""},
        {"20.01", std::nullopt, "Value must be in range: [0,20]"},
        {"", std::nullopt, ""},
        {".", std::nullopt, "Value must be in range: [0,20]"},
        {"1.2.3", std::nullopt, "Value must be in range: [0,20]"},
    };
    for (const Case &c : cases) {
        const EsitoDistanza e = validaDistanzaSub(QString::fromLatin1(c.testo));
        EXPECT_EQ(e.valore, c.valore) << c.testo;
        EXPECT_EQ(e.messaggio, QString::fromLatin1(c.messaggio)) << c.testo;
    }
}

// The results are compared with EXPECT_DOUBLE_EQ, so each must equal its one-decimal literal
// exactly, for example 11.1 ms and -3.8 for distance 5 with x 120. Zero in both inputs gives zero
// in both outputs.
TEST(SubDelay, DelayFromDistance)
{
    struct Case {
        double distanza, x, tempo, eq;
    };
    const Case cases[] = {
        {5, 120, 11.1, -3.8},
        {1, 120, -0.6, 0.2},
        {5, 0, 14.6, -5},
        {0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        const RitardoSub r = ritardoAutomatico(c.distanza, c.x);
        EXPECT_DOUBLE_EQ(r.tempoMs, c.tempo) << c.distanza << " " << c.x;
        EXPECT_DOUBLE_EQ(r.eqDistanza, c.eq) << c.distanza << " " << c.x;
    }
    EXPECT_DOUBLE_EQ(ritardoManuale(7), 20.4);
    // A negative delay is written with its minus sign and one decimal inside the caption.
    EXPECT_EQ(testoRitardoCaricato(-0.6), QStringLiteral("Loaded delay time: -0.6 ms"));
}

// Only the first columns, as many as the vector holds, are filled; the rest of the ten slots must
// read --. Filled columns follow N rounded up by half: 1 for N = 2, 2 for N = 4, 3 for N = 5. Odd
// N marks a centre box and upper side boxes, while even N marks lower-row boxes instead.
TEST(SubArc, ColumnsAndMarkers)
{
    struct Case {
        int N;
        double angolo;
        std::vector<const char *> dist, delayT, delayM; // columns that are filled
        bool centro;
        int superiori; // upper-row side boxes marked on each side
        int inferiori; // lower-row boxes marked on each side
    };
    // The side-mark counts are capped: N = 11 marks 4 upper boxes per side, not 5, and N = 12
    // marks 5 lower boxes per side, not 6.
    const Case cases[] = {
        {5, 50, {"0", "2.17", "2.17"}, {"0", "1.46", "2.92"}, {"0", "1", "1"}, true, 2, 0},
        {4, 90, {"0", "2.17"}, {"0", "2.63"}, {"0", "1"}, false, 0, 2},
        {1, 50, {"0"}, {"0"}, {"0"}, true, 0, 0},
        {2, 50, {"0"}, {"0"}, {"0"}, false, 0, 1},
        {12, 50, {"0", "2.17", "2.17", "2.17", "2.17", "2.17"}, {"0", "1.46", "2.92", "4.38", "5.84", "7.3"},
         {"0", "1", "1", "2", "2", "3"}, false, 0, 5},
        {11, 50, {"0", "2.17", "2.17", "2.17", "2.17", "2.17"}, {"0", "1.46", "2.92", "4.38", "5.84", "7.3"},
         {"0", "1", "1", "2", "2", "3"}, true, 4, 0},
    };
    for (const Case &c : cases) {
        const RisultatoArco r = calcolaArco(c.N, 80, 25, c.angolo);
        for (size_t k = 0; k < 10; ++k) {
            const bool pieno = k < c.dist.size();
            EXPECT_EQ(r.DIST[k], pieno ? QString::fromLatin1(c.dist[k]) : QStringLiteral("--")) << c.N << " " << k;
            EXPECT_EQ(r.DelayT[k], pieno ? QString::fromLatin1(c.delayT[k]) : QStringLiteral("--")) << c.N << " " << k;
            EXPECT_EQ(r.DelayM[k], pieno ? QString::fromLatin1(c.delayM[k]) : QStringLiteral("--")) << c.N << " " << k;
        }
        EXPECT_EQ(r.ShapeDZERO, c.centro) << c.N;
        // The upper marker arrays have four slots and the lower ones five, so every slot beyond
        // the expected count must be false.
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(r.ShapeDSx[size_t(k)], k < c.superiori) << c.N << " " << k;
            EXPECT_EQ(r.ShapeDxs[size_t(k)], k < c.superiori) << c.N << " " << k;
        }
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(r.ShapePsx[size_t(k)], k < c.inferiori) << c.N << " " << k;
            EXPECT_EQ(r.ShapePdx[size_t(k)], k < c.inferiori) << c.N << " " << k;
        }
    }
    // The spacing kept at full precision, 2.165625, is the value the DIST column shows rounded to
    // 2.17.
    EXPECT_DOUBLE_EQ(calcolaArco(5, 80, 25, 50).spaziatura, 2.165625);
}

// Past ten positions, overflow labels name the outermost position. For N = 12, the outer pair of
// Label15 shows 6; for N = 19, the inner pair shows 10. N = 10 needs no overflow labels at all,
// and N = 20 still fills all ten DelayT slots.
TEST(SubArc, OverflowLabelsNameTheOutermostPosition)
{
    const RisultatoArco pari = calcolaArco(12, 80, 25, 50);
    EXPECT_EQ(pari.b, 5);
    EXPECT_EQ(pari.Label15, (std::array<bool, 4>{true, false, false, true}));
    ASSERT_TRUE(pari.testiLabel15);
    EXPECT_EQ((*pari.testiLabel15)[0], QStringLiteral("... 6"));
    EXPECT_EQ((*pari.testiLabel15)[3], QStringLiteral("6 ..."));

    const RisultatoArco dispari = calcolaArco(19, 80, 25, 50);
    EXPECT_EQ(dispari.Label15, (std::array<bool, 4>{false, true, true, false}));
    EXPECT_EQ((*dispari.testiLabel15)[1], QStringLiteral("... 10"));
    EXPECT_EQ((*dispari.testiLabel15)[2], QStringLiteral("10 ..."));

    const RisultatoArco venti = calcolaArco(20, 80, 25, 50);
    for (const QString &t : venti.DelayT)
        EXPECT_NE(t, QStringLiteral("--"));
    EXPECT_FALSE(calcolaArco(10, 80, 25, 50).testiLabel15);
}

// Temperature accepts up to 50 but rejects 0. Opening accepts up to 180 but rejects 0 and 181.
// Empty text is Vuoto, not an error. Text that does not parse is rejected with no message.
TEST(SubArc, InputLimits)
{
    using E = EsitoCampoArco;
    struct Case {
        CampoArco campo;
        const char *testo;
        E::Tipo tipo;
        const char *messaggio;
    };
    const Case cases[] = {
        {CampoArco::Temperatura, "50", E::Accettato, ""},
        {CampoArco::Temperatura, ".5", E::Accettato, ""},
        {CampoArco::Temperatura, "50.5", E::Rifiutato, "Max temp is 50°C !"},
        {CampoArco::Temperatura, ".0", E::Rifiutato, "Min temp is 0°C !"},
        {CampoArco::Temperatura, "", E::Vuoto, ""},
        {CampoArco::Temperatura, ".", E::Rifiutato, ""},
        {CampoArco::Temperatura, "2..5", E::Rifiutato, ""},
        {CampoArco::Apertura, "180", E::Accettato, ""},
        {CampoArco::Apertura, "181", E::Rifiutato, "Max opening angle 180°!"},
        {CampoArco::Apertura, ".0", E::Rifiutato, "Max opening angle must be >=0 !"},
    };
    for (const Case &c : cases) {
        const E e = validaCampoArco(c.campo, QString::fromLatin1(c.testo));
        EXPECT_EQ(e.tipo, c.tipo) << c.testo;
        // fromUtf8 is used because the messages contain the degree sign.
        EXPECT_EQ(e.messaggio, QString::fromUtf8(c.messaggio)) << c.testo;
    }
    // With a comma machine the comma is the separator.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_EQ(validaCampoArco(CampoArco::Temperatura, QStringLiteral(",5")).tipo, E::Accettato);
    EXPECT_EQ(validaCampoArco(CampoArco::Temperatura, QStringLiteral(".5")).tipo, E::Rifiutato);
    // The comma locale also changes how the arc columns are written: 2.17 becomes 2,17.
    EXPECT_EQ(calcolaArco(5, 80, 25, 50).DIST[1], QStringLiteral("2,17"));
    QLocale::setDefault(QLocale::c());
}

} // namespace
} // namespace qlx

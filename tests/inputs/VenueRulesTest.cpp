/*
 * Checks the venue page's pure rules: bounds padded to three characters, and typed text checked
 * against a range kept in whole metres and shown in whole feet when the factor is not 1. It also
 * covers the coverage and plane ranges that follow the floor and the planes, and the clamps that
 * stop huge inputs from wrapping an int. The array model table, the flown and stacked subwoofer
 * choices, the array height checks and the stack total's minimum are pinned as well. Where a rule
 * writes both a value and a range, entroRange checks the value against that range.
 */
#include "inputs/VenueRules.h"

#include <QLocale>
#include <limits>
#include <gtest/gtest.h>

using namespace qlx;

namespace {
// Feet per metre, the factor the imperial cases pass.
constexpr double kFt = 3.28083;
}

TEST(VenueRules, FormattaLimitePadsAndRoundsHalfToEven)
{
    // Bounds are right-aligned in three characters and rounded half to even: 60.5 gives 60 and
    // 61.5 gives 62. Four digits are kept whole.
    const struct { double n; const char *out; } cases[] = {
        {5, "  5"}, {45, " 45"}, {99, " 99"}, {150, "150"},
        {60.5, " 60"}, {61.5, " 62"}, {1000, "1000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formattaLimite(c.n), QString::fromLatin1(c.out)) << c.n;
    // A range is two padded bounds joined by a dash.
    EXPECT_EQ(componiRange(3, 90), QStringLiteral("  3- 90"));
}

TEST(VenueRules, ControllaRangeMetricAndFeet)
{
    // The range text is in metres. With the factor, the bounds become whole feet: 10 m is 33, 150
    // m is 492, 1 m is 3 and 40 m is 131. A value is measured against the bound as shown, so 3 ft
    // passes a 1 m minimum although 1 m is 3.28 ft. Empty text fails with no message.
    const struct {
        const char *val;
        const char *range;
        double f;
        bool ok;
        const char *msg;
    } cases[] = {
        {"", "  3- 50", 1, false, ""},
        {"10", " 10-150", 1, true, ""},
        {"150", " 10-150", 1, true, ""},
        {"151", " 10-150", 1, false, "Value must be in range: [10,150]"},
        {"5", "  8- 60", 1, false, "Value must be in range: [8,60]"},
        {"0", "  0- 40", 1, true, ""},
        // Texts the key filter lets through that are no number.
        {".", " 10-150", 1, false, "Value must be in range: [10,150]"},
        {"1.2.3", " 10-150", 1, false, "Value must be in range: [10,150]"},
        {"abc", "  1- 60", 1, false, "Value must be in range: [1,60]"},
        // Feet: the imperial defaults fit their metre ranges, bounds shown in feet.
        {"197", " 10-150", kFt, true, ""},
        {"98", "  2- 80", kFt, true, ""},
        {"131", "  2- 80", kFt, true, ""},
        {"148", "  8- 60", kFt, true, ""},
        {"3", "  1- 40", kFt, true, ""},
        {"500", " 10-150", kFt, false, "Value must be in range: [33,492]"},
        {"2", "  1- 40", kFt, false, "Value must be in range: [3,131]"},
    };
    for (const auto &c : cases) {
        const EsitoRange r = controllaRange(QString::fromLatin1(c.val), QString::fromLatin1(c.range), c.f);
        EXPECT_EQ(r.ok, c.ok) << c.val << " in " << c.range;
        EXPECT_EQ(r.messaggio, QString::fromLatin1(c.msg)) << c.val;
    }
}

TEST(VenueRules, ControllaRangeFollowsTheMachineSeparator)
{
    // German uses a comma, so the comma is accepted and the period refused.
    // carattereNumericoAmmesso admits the separator it is given and refuses the minus sign.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_TRUE(controllaRange(QStringLiteral("10,5"), QStringLiteral(" 10-150")).ok);
    EXPECT_FALSE(controllaRange(QStringLiteral("10.5"), QStringLiteral(" 10-150")).ok);
    EXPECT_TRUE(carattereNumericoAmmesso(QLatin1Char(','), QLatin1Char(',')));
    EXPECT_FALSE(carattereNumericoAmmesso(QLatin1Char('.'), QLatin1Char(',')));
    // The locale is set back by hand here. The checks above are EXPECTs, so this line runs even
    // when one of them fails.
    QLocale::setDefault(QLocale::c());
    EXPECT_TRUE(controllaRange(QStringLiteral("10.5"), QStringLiteral(" 10-150")).ok);
    EXPECT_FALSE(carattereNumericoAmmesso(QLatin1Char('-'), QLatin1Char('.')));
}

TEST(VenueRules, CoverageRangeFollowsTheFarthestActiveSurface)
{
    const PianoCampi off;
    // A plane is {active, start, length}. Plane 2 ends at 50 + 20 = 70, so the coverage end's
    // range reaches 70, an end of 75 is clipped to 70, and an end of 45 is left alone.
    const PianoCampi p2{true, 50, 20};
    auto e = aggiornaRangeCopertura(60, off, p2, 75, QStringLiteral("  8- 60"), 1);
    EXPECT_EQ(e.rangeFine, QStringLiteral("  8- 70"));
    EXPECT_EQ(e.rangeInizio, QStringLiteral("  3- 90"));
    ASSERT_TRUE(e.fineTagliata);
    EXPECT_EQ(*e.fineTagliata, 70);
    EXPECT_FALSE(aggiornaRangeCopertura(60, off, p2, 45, QStringLiteral("  8- 60"), 1).fineTagliata);
    // An inactive plane does not count.
    EXPECT_EQ(aggiornaRangeCopertura(60, off, PianoCampi{false, 50, 20}, 45, QStringLiteral("  8- 60"), 1).rangeFine,
              QStringLiteral("  8- 60"));
    // Feet: the range stays in metres, the clip lands on the floor's end in feet.
    e = aggiornaRangeCopertura(197, off, off, 200, QStringLiteral("  8- 60"), kFt);
    // The 200 ft end passes the 197 ft floor, so it is clipped to the floor's end.
    EXPECT_EQ(e.rangeFine, QStringLiteral("  8- 60"));
    ASSERT_TRUE(e.fineTagliata);
    EXPECT_EQ(*e.fineTagliata, 197);
}

// The end may be as short as the aiming makes it: it stops at the far end of
// a plane that ends before the end's own minimum, or at the first balcony's
// front with the classic theatre. That end, as shown, is inside the range;
// an end left below the minimum once no plane allows it grows to it.
TEST(VenueRules, CoverageEndRangeReachesDownToTheEndTheAimingWrites)
{
    const PianoCampi off;
    const struct {
        const char *caso;
        double f;
        PianoCampi p1, p2;
        bool teatro;
        double fine;          // the end shown before (display units)
        double scritta;       // the end the aiming writes (display units); -1: none
        const char *range;
        double alzata;        // -1: the end stays
    } casi[] = {
        {"no plane", 1, off, off, false, 45, -1, "  8- 60", -1},
        {"plane past the minimum", 1, off, {true, 5, 20}, false, 45, 25, "  8- 60", -1},
        {"short plane", 1, off, {true, 5, 2}, false, 45, 7, "  7- 60", -1},
        {"short plane, feet", kFt, off, {true, 16, 7}, false, 148, 23, "  7- 60", -1},
        // 7 m exactly: 22.97 ft, below the 23 ft a bound of 7 m shows.
        {"short plane ending on a metre, feet", kFt, off, {true, 5 * kFt, 2 * kFt}, false, 148, 7 * kFt, "  6- 60", -1},
        {"two short planes", 1, {true, 3, 1.5}, {true, 5, 2}, false, 45, 4.5, "  4- 60", -1},
        // The balcony's front, not its token length's end (6.05 m), is the end.
        {"classic theatre", 1, {true, 5.95, 0.1}, off, true, 45, 5.95, "  5- 60", -1},
        {"classic theatre, feet", kFt, {true, 17, 0.33}, off, true, 148, 17, "  5- 60", -1},
        {"short end with no short plane left", 1, off, {true, 5, 12}, false, 7, -1, "  8- 60", 8},
        {"short end with no short plane left, feet", kFt, off, off, false, 23, -1, "  8- 60", 26},
    };
    // Every case has a 60 m floor in its own units. A plane from 5 m with a length of 2 m ends at
    // 7, so the minimum is 7. Exactly 7 m is 22.97 ft but 7 m shows as 23 ft, so the minimum drops
    // to 6. Two planes ending at 4.5 and 7 give 4, and the theatre's 5.95 m front gives 5. An end
    // of 7 with no short plane rises to the 8 m minimum; in feet, 23 rises to 26, the 8 m bound in
    // whole feet.
    for (const auto &c : casi) {
        const EsitoCopertura e = aggiornaRangeCopertura(60 * c.f, c.p1, c.p2, c.fine, QStringLiteral("  8- 60"), c.f, c.teatro);
        EXPECT_EQ(e.rangeFine, QString::fromLatin1(c.range)) << c.caso;
        if (c.scritta >= 0) {
            EXPECT_TRUE(entroRange(c.scritta, e.rangeFine, c.f)) << c.caso;
        }
        EXPECT_FALSE(e.fineTagliata) << c.caso;
        if (c.alzata < 0) {
            EXPECT_FALSE(e.fineAlzata) << c.caso;
        } else {
            ASSERT_TRUE(e.fineAlzata) << c.caso;
            EXPECT_EQ(*e.fineAlzata, c.alzata) << c.caso;
            EXPECT_TRUE(entroRange(*e.fineAlzata, e.rangeFine, c.f)) << c.caso;
        }
    }
}

// A number no venue holds (a text no check has passed, a project file's
// entry) never turns a bound into a wrapped int: 2^31 ft of floor would
// clip the end to -2147483648 and show "[26,-2147483648]".
TEST(VenueRules, BoundsHoldWhateverNumberTheyComeFrom)
{
    // 2^31 ft is beyond any int. The range end clamps to the int maximum, the 148 ft end is not
    // clipped, and the minimum still shows as 26.
    constexpr int kMax = std::numeric_limits<int>::max();
    const PianoCampi off;
    const EsitoCopertura e = aggiornaRangeCopertura(2147483648.0, off, off, 148, QStringLiteral("  8- 60"), kFt);
    EXPECT_FALSE(e.fineTagliata);
    EXPECT_EQ(controllaRange(QStringLiteral("148"), e.rangeFine, kFt).messaggio, QString());
    EXPECT_EQ(controllaRange(QStringLiteral("1"), e.rangeFine, kFt).messaggio,
              QStringLiteral("Value must be in range: [26,%1]").arg(kMax));
    // A bound already at the int maximum is not multiplied by the factor. formattaLimite clamps in
    // both directions, and a plane pushed by a begin of 10^12 gets both its distance and both
    // bounds at the maximum.
    EXPECT_EQ(limiteVisualizzato(kMax, kFt), kMax);
    EXPECT_EQ(formattaLimite(1e30), QString::number(kMax));
    EXPECT_EQ(formattaLimite(-1e30), QString::number(std::numeric_limits<int>::min()));
    const EsitoSpintaPiano s = spingiPiano(1e12, 30, QStringLiteral("  2- 80"), 1);
    EXPECT_EQ(s.range, QStringLiteral("%1-%1").arg(kMax));
    ASSERT_TRUE(s.distanza);
    EXPECT_EQ(*s.distanza, kMax);
}

TEST(VenueRules, FloorLengtheningNeverPassesTheFloorRange)
{
    const QString rf = QStringLiteral("  8- 60"), rp = QStringLiteral(" 10-150");
    // An end close to the floor's end lengthens the floor by 10 display units: an end of 56 on a
    // 60 floor gives 70 and widens the end's range to 70, while 54 leaves the floor alone. The
    // floor range caps the growth: 141 on 145 gives 150, and 148 on a floor already at 150 gives
    // nothing.
    auto a = allungaPavimento(56, 60, rf, rp, 1);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->pavimento, 70);
    EXPECT_EQ(a->rangeFine, QStringLiteral("  8- 70"));
    EXPECT_FALSE(allungaPavimento(54, 60, rf, rp, 1));
    a = allungaPavimento(141, 145, rf, rp, 1);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->pavimento, 150);
    EXPECT_FALSE(allungaPavimento(148, 150, rf, rp, 1));
    // In feet, 197 grows to 207, and the end's range, kept in metres, becomes 63 because 207 ft is
    // 63.09 m. 63 m shows as 207 ft, so the new floor still fits the range.
    a = allungaPavimento(193, 197, rf, rp, kFt);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->pavimento, 207);
    EXPECT_EQ(a->rangeFine, QStringLiteral("  8- 63"));
    EXPECT_TRUE(entroRange(207, a->rangeFine, kFt));
}

TEST(VenueRules, CoverageBeginPushesPlanesIntoNonEmptyRanges)
{
    // The range's minimum becomes the whole metre nearest to one unit past the begin: 35 gives 36,
    // 35.6 gives 37 and 39.6 gives 41. A plane that starts short of the minimum is moved onto it.
    // When the minimum passes the maximum the maximum follows, so 85 gives 86 to 86.
    const struct {
        double b, dist;
        const char *range;
        const char *out;
        double pushed; // -1: not pushed
    } cases[] = {
        {35, 30, "  2- 80", " 36- 80", 36},
        {35, 40, "  2- 80", " 36- 80", -1},
        {85, 30, " 36- 80", " 86- 86", 86},
        {35.6, 30, "  2- 80", " 37- 80", 37},
        // Past the begin, but before the new minimum of whole metres.
        {39.6, 40, "  2- 80", " 41- 80", 41},
    };
    for (const auto &c : cases) {
        const auto s = spingiPiano(c.b, c.dist, QString::fromLatin1(c.range), 1);
        EXPECT_EQ(s.range, QString::fromLatin1(c.out)) << c.b;
        if (c.pushed < 0) {
            EXPECT_FALSE(s.distanza) << c.b;
        } else {
            ASSERT_TRUE(s.distanza) << c.b;
            EXPECT_DOUBLE_EQ(*s.distanza, c.pushed);
            EXPECT_TRUE(entroRange(*s.distanza, s.range, 1)) << c.b;
        }
    }
    // A begin of 20 ft sets a minimum well below 98 ft, so the plane stays where it is.
    const auto f = spingiPiano(20, 98, QStringLiteral("  2- 80"), kFt);
    EXPECT_FALSE(f.distanza);
    EXPECT_TRUE(entroRange(98, f.range, kFt));
    // 101.5 ft lies past a begin of 100.5 ft, but the minimum is 31 m, 102 ft.
    const auto g = spingiPiano(100.5, 101.5, QStringLiteral("  2- 80"), kFt);
    EXPECT_EQ(g.range, QStringLiteral(" 31- 80"));
    ASSERT_TRUE(g.distanza);
    EXPECT_DOUBLE_EQ(*g.distanza, 102);
}

TEST(VenueRules, ModelTable)
{
    const struct {
        const char *nome;
        catalogo::CodiceModello codice;
        double h, off;
        int lmin, lmax, first, last;
        const char *def;
        int lastStack;
    } cases[] = {
        {"KAR701-A", catalogo::Kar701, 29.17, 0.75, 0, 15, 1, 12, "5", 8},
        {"KAR703-A", catalogo::Kar703, 29.17, 0.75, -8, 11, 1, 16, "6", 8},
        {"MZR502-A", catalogo::Mzr502, 34.63, 0.75, -10, 8, 1, 8, "6", 8},
        {"KAR705-A", catalogo::Kar705, 37.0, 0.26, -8, 11, 4, 20, "6", 0},
    };
    QStringList order;
    for (const auto &m : modelliArray())
        order << m.nome;
    EXPECT_EQ(order, QStringList({"KAR701-A", "KAR703-A", "MZR502-A", "KAR705-A"}));
    EXPECT_EQ(order, catalogo::listaModelli()); // the list the venue page fills its combo with
    // Each name and its code must lead to the same entry. KAR705-A alone has a primoSosp of 4 and
    // an ultimoStack of 0.
    for (const auto &c : cases) {
        const ModelloArray *m = modelloPerNome(QString::fromLatin1(c.nome));
        ASSERT_TRUE(m);
        EXPECT_EQ(m, modelloPerCodice(c.codice));
        EXPECT_DOUBLE_EQ(m->altezzaCassaCm, c.h);
        EXPECT_DOUBLE_EQ(m->offsetFlybar, c.off);
        EXPECT_EQ(m->limiteAngoloMin, c.lmin);
        EXPECT_EQ(m->limiteAngoloMax, c.lmax);
        EXPECT_EQ(m->primoSosp, c.first);
        EXPECT_EQ(m->ultimoSosp, c.last);
        EXPECT_EQ(m->defaultSosp, QString::fromLatin1(c.def));
        EXPECT_EQ(m->ultimoStack, c.lastStack);
    }
    EXPECT_EQ(modelloPerNome("KAR701-A")->subLiberi.at(1), QStringLiteral("KAR709-AS"));
    // The flown list opens with kNoSub, so the KAR709-AS sits at index 1, as it does in subLiberi.
    EXPECT_EQ(modelloPerNome("KAR701-A")->subSospesi, QStringList({kNoSub, "KAR709-AS"}));
    EXPECT_EQ(modelloPerNome("MZR502-A")->subStack.size(), 5);
}

TEST(VenueRules, FlownSubwooferLimitAndMessage)
{
    // The limit grows from 0 at one cabinet to 3 at six to eight cabinets, then falls back to 0
    // from eleven on. Past ten cabinets the message changes form and names no count.
    const int expected[] = {0, 1, 2, 2, 2, 3, 3, 3, 2, 1, 0, 0};
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(limiteSubSospesi(n), expected[n - 1]) << n;
    EXPECT_EQ(messaggioLimiteSub(6), QStringLiteral("You can't use more than 3 KAR709-AS with 6 KAR701-A"));
    EXPECT_EQ(messaggioLimiteSub(9), QStringLiteral("You can't use more than 2 KAR709-AS with 9 KAR701-A"));
    EXPECT_EQ(messaggioLimiteSub(11), QStringLiteral("You can't use suspended KAR709-AS with more than 10 KAR701-A"));
}

TEST(VenueRules, StackedSubwooferPicks)
{
    // A trailing "unlinked" sets collegati to false, while a bare name sets it to true. numeri
    // lists the counts offered for that subwoofer.
    auto s = sceltaSubStack(QStringLiteral("MZB607-A unlinked"), catalogo::Mzr502);
    EXPECT_EQ(s.codice, catalogo::Mzb607);
    EXPECT_EQ(s.massa, 60);
    ASSERT_TRUE(s.collegati);
    EXPECT_FALSE(*s.collegati);
    EXPECT_EQ(s.numeri, QStringList({"1", "2"}));
    s = sceltaSubStack(QStringLiteral("MZB604-A"), catalogo::Mzr502);
    EXPECT_EQ(s.codice, catalogo::Mzb604);
    EXPECT_EQ(s.massa, 53);
    EXPECT_TRUE(s.collegati.value_or(false));
    s = sceltaSubStack(QStringLiteral("KAB408-A"), catalogo::Kar703);
    EXPECT_EQ(s.codice, catalogo::Kab408);
    EXPECT_EQ(s.massa, 73);
    EXPECT_EQ(s.numeri, QStringList({"1", "2", "3"}));
    EXPECT_EQ(sceltaSubStack(QStringLiteral("KAR709-AS"), catalogo::Kar701).numeri.size(), 4);
    // KAB409-A beside a KAR705-A gives NessunSub, and so does kNoSub.
    EXPECT_EQ(sceltaSubStack(QStringLiteral("KAB409-A"), catalogo::Kar705).codice, catalogo::NessunSub);
    EXPECT_EQ(sceltaSubStack(kNoSub, catalogo::Kar703).codice, catalogo::NessunSub);
}

TEST(VenueRules, HeightChecks)
{
    DatiAltezza d;
    // With auto height the top sits at 10 m less the 0.75 m flybar, which is 9.25 m. 29 cabinets
    // (845.93 cm) leave 79 cm clear, while 30 cabinets (875.1 cm) leave 49.9 cm, under the 50 cm
    // needed.
    d.puntoSospMax = 10;
    d.offsetFlybar = 0.75;
    d.altezzaCassaCm = 29.17;
    EXPECT_TRUE(verificaAltezzaArray(d, 29).ok);
    EXPECT_FALSE(verificaAltezzaArray(d, 30).ok);
    EXPECT_DOUBLE_EQ(verificaAltezzaArray(d, 6).top, 9.25);
    // At a manual height of 3 m the cabinets must fit in 300 − 50 = 250 cm, with no flybar offset
    // taken off.
    d.autoH = false;
    d.altezzaSospensione = 3;
    EXPECT_TRUE(verificaAltezzaArray(d, 8).ok);  // 250 >= 233.36
    EXPECT_FALSE(verificaAltezzaArray(d, 9).ok); // 262.53
    // Stacked: the array stands on its stack whatever the count.
    d.sospeso = false;
    d.altezzaHcb = 1;
    const auto s = verificaAltezzaArray(d, 6);
    EXPECT_TRUE(s.ok);
    EXPECT_DOUBLE_EQ(s.top, 6 * 0.2917 + 1);

    // The proposed height, not the one in force, decides.
    EXPECT_TRUE(verificaAltezzaSospensione(9.25, 16, 29.17, 0.75));   // 925 - 466.72 - 75 > 50
    EXPECT_FALSE(verificaAltezzaSospensione(5.0, 16, 29.17, 0.75));   // 500 - 541.72 < 0
    EXPECT_FALSE(verificaAltezzaSospensione(5.9, 16, 29.17, 0.75));   // 49.28 above: not > 50
    EXPECT_TRUE(verificaAltezzaSospensione(5.92, 16, 29.17, 0.75));   // 50.28
}

TEST(VenueRules, StackTotalHasAFloorOf20Centimetres)
{
    // The total is stage plus subwoofer, in display units, with a floor of 0.2 m, which in feet is
    // 0.2 × 3.28083 = 0.656166. minimo is set when that floor is used.
    const struct { double palco, sub, f, tot; bool min; } cases[] = {
        {0, 0, 1, 0.2, true},
        {1.5, 1.04, 1, 2.54, false},
        {1, 0, 1, 1, false},
        {0.1, 0, kFt, 0.656166, true},
        {3, 0, kFt, 3, false},
    };
    for (const auto &c : cases) {
        const auto t = totaleStack(c.palco, c.sub, c.f);
        EXPECT_NEAR(t.totale, c.tot, 1e-12) << c.palco;
        EXPECT_EQ(t.minimo, c.min) << c.palco;
    }
}

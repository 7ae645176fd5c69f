#include "mechanics/RiggingEngine.h"

#include "platform/Catalogo.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>

namespace qlx::rig {

namespace {

// Half of pi, against which forzeCatena measures each rear link's angle w.
constexpr double PI_MEZZI = 1.570796326794895;

// Degrees to radians through PI_RIG, so every angle conversion in the engine shares one value of
// pi.
double rad(double g) { return g * PI_RIG / 180.0; }

// An allowance over a load; a load of exactly 0 has nothing to work on.
double fattore(double ammesso, double carico)
{
    // A NaN load counts as unloaded too, so a failed computation yields the SCARICO marker rather
    // than a NaN factor.
    if (carico == 0.0 || std::isnan(carico))
        return SCARICO;
    // fabs makes the sign irrelevant here; the caller judges direction by choosing the allowance.
    // For example, an allowance of 57800 over a load of -28900 gives 2.
    return std::fabs(ammesso / carico);
}

// One row per model, found by its code through rigaDi. The fields follow the order in the comment
// above. The foroMax column (16, 9, 17, 44) matches the hole limits that verificaForo checks.
const Modello kModelli[4] = {
    // P, mCab, d, alfa, mSub, sy0, syStep, subX, subY0,
    // mFly, xFly, yFly, xOffFront, xOffRear, yOff, yOffSub, passo, foroMax,
    // beta, H, L, refDx, refDy
    {catalogo::Kar703, 291.2, 35, 199, 37.48, 0, 482.7, 521, 316.6, 201.5,
     37, 310, 1.52, -51, 180, 81, 116.6, 40, 16,
     7.1, 291.7, 780, 85, -2},
    {catalogo::Kar701, 293.2, 24.2, 213.77, 35.42, 35, 400.6, 400.6, 220, 176.8,
     23, 160.6, 4.23, -51, 180, 83, 83, 40, 9,
     7.1, 291.7, 500, 85, -2},
    {catalogo::Mzr502, 349.73, 29.7, 211.85, 45.3, 0, 0, 0, 0, 0,
     17.7, 265.7, 12.495, 3, 3, 87.8, 0, 33, 17,
     8.55, 346.25, 528, 0, 0},
    {catalogo::Kar705, 363, 70, 311.51, 30.29, 35, 400.6, 400.6, 220, 176.8,
     75, 295.85, 83.54, 1.4, 1.4, 243.06, 188.46, 14.6, 44,
     3.12, 433.54, 627.8, 0, 0},
};

// Front cabinet link under combined load (the models other than the KAR705-A).
struct Combinato {
    catalogo::CodiceModello codice;
    double area, modulo, leva;
};
// These are the parameters of the combined link stress in verifiche13: leva × shear / modulo +
// tension / area. There is no KAR705-A row, but verdettoComponenti never sends that model to
// verifiche13.
const Combinato kCombinato[3] = {
    {catalogo::Kar703, 248, 2095, 67.9}, {catalogo::Kar701, 160.8, 1274, 66.9}, {catalogo::Mzr502, 120, 1129, 75.75}};

struct Ammessi {
    catalogo::CodiceModello codice;
    double rearPos, rearNeg, flyShear, flyTensPos, flyTensNeg, linkShear, linkTens;
};
// Allowances for the six checks of verifiche13, one row per model other than the KAR705-A, in the
// order of the struct fields.
const Ammessi kAmmessi[3] = {
    {catalogo::Kar703, 64800, 62400, 14800, 72400, 53600, 18600, 57800},
    {catalogo::Kar701, 45200, 37600, 9600, 44400, 53600, 9000, 34600},
    {catalogo::Mzr502, 18000, 23440, 36000, 33400, 33400, 28200, 16200},
};

// A model's row of a per-model table; a model the table lacks reads its last row.
template <class Riga, size_t N>
const Riga &rigaDi(const Riga (&tabella)[N], catalogo::CodiceModello codice)
{
    for (const Riga &r : tabella)
        if (r.codice == codice)
            return r;
    // N is the array size deduced from the reference, so the fallback to the last row stays in
    // bounds.
    return tabella[N - 1];
}

} // namespace

catalogo::CodiceModello modelloCalcolato(catalogo::CodiceModello codiceModello)
{
    // catalogo::modello serves as a test of whether the code names a catalogue model. Any other
    // code is computed as a KAR703-A.
    return catalogo::modello(codiceModello) ? codiceModello : catalogo::Kar703;
}

const Modello &modello(catalogo::CodiceModello codiceModello)
{
    return rigaDi(kModelli, modelloCalcolato(codiceModello));
}

QString nomeModello(catalogo::CodiceModello codiceModello)
{
    return catalogo::nomeModello(modelloCalcolato(codiceModello));
}

// A NaN makes the comparison false, so MINIMO2(NaN, b) returns b while MINIMO2(a, NaN) returns the
// NaN; MAXIMO2 behaves the same way.
double MINIMO2(double a, double b) { return a < b ? a : b; }
double MAXIMO2(double a, double b) { return a > b ? a : b; }

ClasseSF classeSF(double m)
{
    // The bounds are tried in order and the first match wins. A NaN fails every >= and ends up
    // Rosso.
    if (m >= kSoglieSF[0])
        return ClasseSF::Verde;
    if (m >= kSoglieSF[1])
        return ClasseSF::Giallo;
    if (m >= kSoglieSF[2])
        return ClasseSF::Arancio;
    return ClasseSF::Rosso;
}

// ---------------------------------------------------------------------------

Baricentro baricentroFlybar(const Modello &m, int n, int s, bool flagFront, const std::array<double, 21> &splay)
{
    // Walks the chain from the top cabinet down. cum is the summed splay, (sx, sy) is cabinet i's
    // pivot built from the pitches P above it, and each centre lies d from its pivot at angle alfa
    // - cum. The centres are averaged, mixed by mass with the flown subwoofers, then mixed with
    // the flybar's own mass and point.
    Baricentro b;
    // n is clamped to 1..20 because splay has 21 slots; a negative sub count is read as none.
    n = std::clamp(n, 1, 20);
    s = std::max(0, s);
    double cum = 0, sx = 0, sy = 0, somX = 0, somY = 0;
    for (int i = 1; i <= n; ++i) {
        // The top cabinet has no splay of its own, so splay[1] is never read.
        if (i >= 2)
            cum += rad(splay[i]);
        somX += sx + m.d * std::cos(rad(m.alfa) - cum);
        somY += sy + m.d * std::sin(rad(m.alfa) - cum);
        sx += m.P * std::sin(cum);
        sy += m.P * std::cos(cum);
    }
    double xc = somX / n, yc = somY / n;
    // With flown subs, the cabinets' mean is shifted by sy0 plus one syStep for each sub after the
    // first.
    if (s > 0)
        yc += m.sy0 + (s - 1) * m.syStep;
    double ax = xc, ay = yc;
    if (s > 0) {
        const double subY = m.subY0 + m.syStep / s;
        const double den = m.mSub * s + n * m.mCab;
        ax = (m.mSub * s * m.subX + m.mCab * n * xc) / den;
        ay = (m.mSub * s * subY + m.mCab * n * yc) / den;
    }
    const double massaArray = m.mSub * s + m.mCab * n;
    const double xa = (flagFront ? m.xOffFront : m.xOffRear) + ax;
    const double ya = ay + (s > 0 ? m.yOffSub : m.yOff);
    // For a KAR703-A with 8 cabinets and no flown sub: 8 × 35 = 280, plus the flybar's 37, gives
    // 317.
    b.massa = m.mFly + massaArray;
    b.Xg = (m.mFly * m.xFly + massaArray * xa) / b.massa;
    b.Yg = (m.mFly * m.yFly + massaArray * ya) / b.massa;
    return b;
}

// Rounds to nearest, ties to even, under a forced FE_TONEAREST mode, then restores the caller's
// mode. One is added so a quotient of 0 lands on hole 1: q = 2.5 gives hole 3, and q = 3.5 gives
// hole 5. Results past the int16 limits saturate.
int foroDaQuoziente(double q)
{
    // NaN becomes the lowest int16, which verificaForo refuses as a hole at or below 0.
    if (std::isnan(q))
        return std::numeric_limits<int16_t>::min();
    const int prima = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(q) + 1.0;
    std::fesetround(prima);
    if (r > std::numeric_limits<int16_t>::max())
        return std::numeric_limits<int16_t>::max();
    if (r < std::numeric_limits<int16_t>::min())
        return std::numeric_limits<int16_t>::min();
    return int(r);
}

int foroFlybar(const Modello &m, const Baricentro &b, double angoloFlybarGradi)
{
    // Projects the centre of gravity along the tilted flybar, then divides by the hole pitch. For
    // a KAR703-A (passo 40), q = 100 gives 2.5, which rounds to 2, so hole 3.
    const double q = b.Xg + std::tan(rad(angoloFlybarGradi)) * b.Yg;
    return foroDaQuoziente(q / m.passo);
}

EsitoForo verificaForo(catalogo::CodiceModello codiceModello, int foro)
{
    using enum catalogo::CodiceModello;
    EsitoForo e;
    // The upper limits equal each model's foroMax. A hole at or below 0 is refused for every
    // model.
    const catalogo::CodiceModello c = modelloCalcolato(codiceModello);
    // The checks exclude one another: a refused hole has one message.
    e.fuoriRange = (c == Kar703 && foro > 16) || (c == Kar701 && foro > 9) || (c == Mzr502 && foro > 17)
                   || (c == Kar705 && foro > 44) || foro <= 0;
    if (e.fuoriRange)
        e.messaggi << testoForoFuori(codiceModello, foro);
    return e;
}

QString testoForoFuori(catalogo::CodiceModello codiceModello, int foro)
{
    // Only a KAR705-A past hole 44 reads the position text. Every other refusal, including a
    // KAR705-A hole at or below 0, reads the pin text.
    const bool posizione = modelloCalcolato(codiceModello) == catalogo::Kar705 && foro > 44;
    return QString::fromLatin1(posizione ? kPosizioneFuori : kPinFuori);
}

bool foroFuoriRange(const ProjectState &s)
{
    // A stack has no hole, so an out-of-range flag left from a flown design is ignored.
    return s.venue.flagSospeso && s.meccanica.foroFuoriRange;
}

QString testoPosizioneFlybar(const ProjectState &s)
{
    const bool fuori = foroFuoriRange(s);
    const int foro = s.meccanica.foroFlybar;
    // Compares the stored code directly, not through modelloCalcolato, so a code with no catalogue
    // model takes the plain hole-number form.
    if (s.venue.codiceModello != catalogo::Kar705)
        return fuori ? QStringLiteral("--") : numText(foro);
    const Pin705 pin = pin705(foro);
    const QString a = fuori ? QStringLiteral("--") : QString::number(pin.pinA);
    const QString b = fuori ? QStringLiteral("--") : QString::number(pin.pinB);
    return QStringLiteral("Pin A: ") + a + QStringLiteral("  Pin B: ") + b;
}

Pin705 pin705(int L)
{
    Pin705 p;
    // An odd hole is a front position and an even one a reverse position. Pin B is half the hole
    // rounded up, pin A is the next pin, and the bracket is pinB - 1. For example, L = 7 gives
    // front, B 4, A 5, bracket 3; L = 8 gives reverse with the same pins and bracket.
    p.fronte = L % 2 != 0;
    p.pinB = p.fronte ? (L + 1) / 2 : L / 2;
    p.pinA = p.pinB + 1;
    p.staffa = p.pinB - 1;
    p.direzione = p.fronte ? QStringLiteral("(front position)") : QStringLiteral("(reverse position)");
    return p;
}

void azzeraRiggingVolato(TestMeccanico &t)
{
    // Starts from a default record and keeps only the front/rear choice, the one/two-point choice
    // and the tag.
    TestMeccanico vuoto;
    vuoto.flagFront = t.flagFront;
    vuoto.flag1PP = t.flag1PP;
    vuoto.tag = t.tag;
    t = vuoto;
}

catalogo::ScelteFlybar scelteOfferte(const DatiVenue &v)
{
    // Offers depend on the model as computed and on whether the array is flown.
    return catalogo::scelteFlybar(modelloCalcolato(v.codiceModello), v.flagSospeso);
}

ProgettoMeccanico progettoMeccanico(const ProjectState &s)
{
    // A snapshot of every input the mechanics results depend on. Results saved with an equal
    // snapshot belong to the current design.
    ProgettoMeccanico p;
    p.modello = s.venue.codiceModello;
    p.sospeso = s.venue.flagSospeso;
    p.numeroCasse = s.venue.numeroCasse;
    p.numSubSospesi = s.venue.numSubSospesi;
    p.numSubStack = s.sub.numSubStack;
    p.tipoSubStack = s.sub.tipoSubStack;
    p.pesoSubStack = s.sub.pesoSubStack;
    p.subCollegati = s.venue.subCollegati;
    p.angoloStage = s.venue.angoloStage;
    p.flagFront = s.meccanica.flagFront;
    p.flag1PP = s.meccanica.flag1PP;
    p.angoliCalc = s.angoli.angoliCalc;
    p.angoliOut = s.angoli.angoliOut;
    p.calcolati = s.editor.calcolati;
    return p;
}

bool risultatiDelProgetto(const ProjectState &s)
{
    const ProgettoMeccanico ora = progettoMeccanico(s);
    // A stack also needs its stack result's snapshot to match; a flown design looks only at the
    // flown record.
    return s.meccanica.progetto == ora && (s.venue.flagSospeso || s.stack.progetto == ora);
}

bool lasciaScelteNonOfferte(ProjectState &s)
{
    const catalogo::ScelteFlybar offerte = scelteOfferte(s.venue);
    TestMeccanico &t = s.meccanica;
    bool lasciata = false;
    // Falls back to front, and to one-point, when the model and mounting no longer offer rear or
    // two-point picks. Dropping two-point also zeroes the hoist loads, so the recomputed tag sees
    // no two-point hang. Returns whether anything changed.
    if (!t.flagFront && !offerte.rear) {
        t.flagFront = true;
        lasciata = true;
    }
    if (!t.flag1PP && !offerte.duePunti) {
        t.flag1PP = true;
        t.frontPickLoad = 0;
        t.rearPickLoad = 0;
        t.tag = tagVolato(t);
        lasciata = true;
    }
    return lasciata;
}

EsitoPinTest pinTest(ProjectState &s)
{
    EsitoPinTest e;
    // pinTest only moves the flybar hole and its verdict; forces and safety factors keep their
    // earlier values.
    if (!s.venue.flagSospeso) {
        // Whatever an earlier flown design left is no figure of this one.
        azzeraRiggingVolato(s.meccanica);
        return e;
    }
    TestMeccanico &t = s.meccanica;
    const int N = s.venue.numeroCasse;
    // The flybar angle is stored even when N lies outside 1..20 and the run stops on the next
    // line.
    t.angoloFlybar = -s.angoli.angoliCalc[1];
    if (N < 1 || N > 20)
        return e;
    std::array<double, 21> splay{};
    // angoliOut is read in reverse: cabinet 2 takes angoliOut[N] and cabinet N takes angoliOut[2].
    for (int i = 2; i <= N; ++i)
        splay[i] = s.angoli.angoliOut[N - i + 2];
    const Modello &m = rig::modello(s.venue.codiceModello);
    const Baricentro b = baricentroFlybar(m, N, std::max(0, s.venue.numSubSospesi), t.flagFront, splay);
    t.massaTotale = b.massa;
    t.foroFlybar = foroFlybar(m, b, t.angoloFlybar);
    e.eseguito = true;
    e.foro = verificaForo(s.venue.codiceModello, t.foroFlybar);
    // The hole moved: its verdict moves with it.
    t.foroFuoriRange = e.foro.fuoriRange;
    t.tag = tagVolato(t);
    return e;
}

std::optional<double> puntoSospAbbassato(const ProjectState &s)
{
    // Starts from the venue's highest suspension point.
    return puntoSospAbbassato(s, s.venue.puntoSospMax);
}

std::optional<double> puntoSospAbbassato(const ProjectState &s, double da)
{
    // Lowers the top by half a metre and keeps it only if the cabinets, the flown subs and a 50 cm
    // clearance still fit below the flybar. The sub height is divided by 10 to match the
    // centimetre terms. For example, da 10 with offset 0.5 leaves 850 cm, which takes 8 cabinets
    // of 100 cm.
    const double nuovo = da - 0.5;
    const int S = std::max(0, s.venue.numSubSospesi);
    const Modello &m = rig::modello(s.venue.codiceModello);
    const double subCm = S > 0 ? (m.sy0 + (S - 1) * m.syStep) / 10.0 : 0.0;
    // Equality passes; a few ulps of the subtraction must not refuse it.
    if ((nuovo - s.modello.offsetFlybar) * 100 - 50 - subCm >= s.venue.numeroCasse * s.modello.altezzaCassaCm - 1e-9)
        return nuovo;
    return std::nullopt;
}

// ---------------------------------------------------------------------------

IngressoRigging ingressoDelProgetto(const ProjectState &s)
{
    // Copies the venue's hang, forcing front and one-point where rear or two-point picks are not
    // offered, so a stale choice never reaches the computation. A negative sub count becomes 0.
    IngressoRigging in;
    in.codiceModello = s.venue.codiceModello;
    in.numeroCasse = s.venue.numeroCasse;
    in.numSubSospesi = std::max(0, s.venue.numSubSospesi);
    const catalogo::ScelteFlybar offerte = scelteOfferte(s.venue);
    in.flagFront = s.meccanica.flagFront || !offerte.rear;
    in.flag1PP = s.meccanica.flag1PP || !offerte.duePunti;
    return in;
}

std::optional<IngressoRigging> ingressoDaAngoli(const ProjectState &s, std::optional<double> top,
                                                const RigheSplay &righe)
{
    IngressoRigging in = ingressoDelProgetto(s);
    if (!top || !std::isfinite(*top))
        return std::nullopt;
    in.angoloTop = *top;
    // Cabinet splays sit below the flown subs, so cabinet i reads row S + i; 2 subs and 4 cabinets
    // read rows 4, 5, 6. Any missing or non-finite value, or a row past 20, gives nullopt rather
    // than a partial input.
    for (int i = 2; i <= std::min(in.numeroCasse, 20); ++i) {
        const int riga = in.numSubSospesi + i;
        if (riga > 20)
            return std::nullopt;
        const std::optional<double> &v = righe[size_t(riga)];
        if (!v || !std::isfinite(*v))
            return std::nullopt;
        in.splay[i] = *v;
    }
    return in;
}

// The seven KAR705-A components from the chain forces.
void componenti705(const Forze &f, int n, std::array<double, 8> &sf)
{
    const double e1 = 156.3, e2 = 133.55, t1 = 61.4, t2 = 100;
    // g1 and g2 are lever arms taken from the fixed KAR705-A dimensions. q1 and q2 are their
    // ratios to t1 and t2, and they weigh shear against tension in component 1.
    const double g1 = e1 - t1 / 2, g2 = e2 - t2 / 2, q1 = g1 / t1, q2 = g2 / t2;
    const double c = 3.046, s = 1.836;
    // When denA is not positive, sa becomes infinite, and fattore of an infinite stress is 0, the
    // worst factor.
    const double inf = std::numeric_limits<double>::infinity();
    const double S1 = f.S[1], T1 = f.T[1];
    const double R1 = std::hypot(S1, T1);
    auto R = [&f](int i) { return std::hypot(f.S[i], f.T[i]); };

    // 7: flybar support bracket.
    const double mm = g1 * S1;
    const double Mg = MAXIMO2(1.3 * mm / 2, 0.75 * mm);
    const double denA = 4171 * (1 - 1.5 * std::fabs(T1) / 361369);
    const double sa = denA > 0 ? std::fabs(Mg) / denA + 1.375 * std::fabs(T1) / 417.6 : inf;
    const double sb = std::fabs(mm) / 4171 + std::fabs(T1) / 417.6;
    const double Q = std::hypot((c - 1) * S1, T1);
    const double fa = fattore(1800, MAXIMO2(sa, sb)), fb = fattore(1800, sb);
    const double fc = fattore(2 * 151200, R1), fd = fattore(2 * 168171, R1);
    const double fe = fattore(235440, S1), ff = fattore(375840, c * S1);
    const double fg = fattore(2 * 204120, Q), fh = fattore(2 * 260743, Q);
    const double fi = fattore(2430, R1 / 146.4), fj = fattore(2430, std::fabs(c * S1) / 134.4),
                 fk = fattore(2430, Q / 146.4);
    // The sign of T1 picks the set of checks: tension and compression take different allowances.
    const double setT = T1 >= 0 ? std::min({fc, fe, ff, fb, fg}) : std::min({fd, fe, ff, fa, fh});
    const double k7 = MINIMO2(setT, std::min({fi, fj, fk}));

    // Components 1, 3, 4 and 6 start unloaded and only fall as loads appear. Component 2 starts
    // with the flybar term. Component 5 starts at component 7's factor, so it never reads better
    // than component 7.
    double k1 = SCARICO, k2 = fattore(50678, c * S1 / 2), k3 = SCARICO, k4 = SCARICO, k5 = k7, k6 = SCARICO;
    for (int i = 1; i <= n; ++i) {
        const double F = f.F[i], S = f.S[i], T = f.T[i], Ri = R(i);
        const double qi = i == 1 ? q1 : q2;
        k1 = std::min({k1, fattore(125877, F / 2), fattore(125877, std::hypot(T, qi * S) / 2)});
        k2 = std::min({k2, fattore(50678, F / 2), fattore(50678, std::hypot(S / 2, T / 2))});
        k3 = std::min({k3, fattore(F >= 0 ? 139320 : 156501, F / 2), fattore(1215, (F / 146.4) / 2)});
        k4 = std::min({k4, fattore(F >= 0 ? 64845 : 85500, F / 4), fattore(F >= 0 ? 62550 : 243450, F / 4),
                       fattore(1215, (F / 4) / 56)});
        // Component 5 is checked only at the links below the top cabinet.
        if (i >= 2) {
            k5 = std::min({k5, fattore(2 * std::min(145800, 169714), Ri),
                           fattore(2 * std::min(394200, 165857), T * 0.5),
                           fattore(2 * std::min(116100, 281571), s * S),
                           fattore(1800, std::fabs(g2 * S) / 2197 + std::fabs(T) / (2 * 258)),
                           fattore(2430, Ri / 144), fattore(2430, std::hypot(s * S, T / 2) / 150),
                           fattore(2430, std::hypot((s - 1) * S, T / 2) / 150)});
        }
        k6 = std::min({k6, fattore(2 * std::min(221895, 10115), std::fabs(T) * 0.5),
                       fattore(2 * std::min(77940, 111214), std::fabs(S) * 0.5),
                       fattore(1800, (std::fabs(g2 * S) / (2 * 2197) + std::fabs(T) / (4 * 286.5)) * 0.5),
                       fattore(2 * std::min(77940, 111214), Ri * 0.5),
                       fattore(2 * std::min(178200, 117836), T * 0.25),
                       fattore(2 * std::min(55845, 355018), (s - 1) * S * 0.5),
                       fattore(2430, std::hypot(s * S, T / 2) / 122),
                       fattore(2430, std::hypot((s - 1) * S, T / 2) / 122), fattore(2430, Ri * 0.5 / 56)});
    }
    // Index 0 is set to 0 and left out; verdettoComponenti takes the minimum from index 1.
    sf = {0, k1, k2, k3, k4, k5, k6, k7};
}

void verifiche13(TestMeccanico &t, const Forze &f, int N, catalogo::CodiceModello codice)
{
    const Ammessi &am = rigaDi(kAmmessi, codice);
    t.rearBracketAllowedPos = am.rearPos;
    t.rearBracketAllowedNeg = am.rearNeg;
    t.flybarAllowedShear = am.flyShear;
    t.flybarAllowedTensilePos = am.flyTensPos;
    t.flybarAllowedTensileNeg = am.flyTensNeg;
    t.linkAllowedShear = am.linkShear;
    t.linkAllowedTensile = am.linkTens;

    // The largest and smallest rear-link forces along the chain. A positive maximum and a negative
    // minimum are each judged against their own allowance.
    double mx = f.F[1], mn = f.F[1];
    for (int i = 2; i <= N; ++i) {
        if (f.F[i] > mx)
            mx = f.F[i];
        if (f.F[i] < mn)
            mn = f.F[i];
    }
    t.rearBracketLoadMax = mx;
    t.rearBracketLoadMin = mn;
    // Both directions of the rear bracket are judged; the weaker counts.
    const double sfPos = mx > 0 ? fattore(am.rearPos, mx) : SCARICO;
    const double sfNeg = mn < 0 ? fattore(am.rearNeg, mn) : SCARICO;
    t.sfRearBracket = MINIMO2(sfPos, sfNeg);

    t.flybarShearLoad = std::fabs(f.S[1]);
    t.sfFlybarShear = fattore(am.flyShear, t.flybarShearLoad);
    t.flybarTensileLoad = f.T[1];
    t.sfFlybarTensile = f.T[1] > 0 ? fattore(am.flyTensPos, f.T[1])
                        : f.T[1] < 0 ? fattore(am.flyTensNeg, f.T[1])
                                     : SCARICO;
    double ls = 0, lt = 0;
    for (int i = 2; i <= N; ++i) {
        ls = std::max(ls, std::fabs(f.S[i]));
        // The tensile load is the largest T from cabinet 2 down, seeded with T[2] so that negative
        // values count. With N = 1 both link loads stay 0, and both link factors, as well as the
        // combined one, read unloaded.
        lt = i == 2 ? f.T[i] : std::max(lt, f.T[i]);
    }
    t.linkShearLoad = ls;
    t.linkTensileLoad = lt;
    t.sfLinkShear = fattore(am.linkShear, ls);
    t.sfLinkTensile = fattore(am.linkTens, lt);
    const Combinato &cb = rigaDi(kCombinato, codice);
    // For a KAR703-A with a shear of 1000 and a tension of 2480: 67.9 × 1000 / 2095 ≈ 32.4, plus
    // 2480 / 248 = 10, gives 42.4, for a factor of 470 / 42.4 ≈ 11.1.
    const double sigma = cb.leva * ls / cb.modulo + lt / cb.area;
    // A compressed link is judged on the size of its stress.
    t.sfCombined = fattore(470, sigma);

    // The minimum of the six checks; the computed and the shown minimum start equal.
    double mn6 = t.sfRearBracket;
    for (double x : {t.sfFlybarShear, t.sfFlybarTensile, t.sfLinkShear, t.sfLinkTensile, t.sfCombined})
        if (x < mn6)
            mn6 = x;
    t.clusterMinSFCalc = mn6;
    t.clusterMinSF = mn6;
}

// The link forces down the chain, top cabinet first; false when a rear
// link stands at right angles to its lever.
static bool forzeCatena(const Modello &m, const IngressoRigging &in, int N, int S, double a, Forze &f)
{
    // Only a KAR701-A with flown subs treats the subs as links of the chain. The first S elements
    // carry 1.2 times their forces, the first S + 1 take no splay, and the others read splay i -
    // S.
    const bool subCatena = m.codice == catalogo::Kar701 && S > 0;
    std::array<double, 21> sp{}, kf{}, th{}, v{}, w{}, W{}, A{}, cc{}, hh{};
    for (int i = 1; i <= N; ++i) {
        kf[i] = subCatena && i <= S ? 1.2 : 1.0;
        if (subCatena)
            sp[i] = i <= S + 1 ? 0.0 : in.splay[i - S];
        else
            sp[i] = i == 1 ? 0.0 : in.splay[i];
    }
    const double beta = rad(m.beta);
    // th is each element's absolute angle: a plus the summed splay. W is the weight of the element
    // and everything below it, so element N - 2 of N carries 3 cabinets.
    for (int i = 1; i <= N; ++i) {
        th[i] = i == 1 ? a : th[i - 1] + rad(sp[i]);
        v[i] = th[i] - beta;
        w[i] = PI_MEZZI - beta - v[i];
        W[i] = (N + 1 - i) * G_RIG * m.mCab;
        cc[i] = m.d * std::cos(rad(m.alfa) - th[i]);
        hh[i] = m.P * std::sin(th[i]);
    }
    // A is built from the bottom up. Each A[i] mixes the levers of the elements below (hh +
    // A[i+1]) with its own cc, weighted by the nn elements from i down.
    A[N] = cc[N];
    for (int i = N - 1; i >= 1; --i) {
        const double nn = N + 1 - i;
        A[i] = ((nn - 1) * (hh[i] + A[i + 1]) + cc[i]) / nn;
    }
    for (int i = 1; i <= N; ++i) {
        // fi is the rear link's lever factor: from the flybar angle for the top element, and from
        // the link above's angle w below it.
        const double fi = i == 1
                              ? std::cos(a) * std::cos(v[1]) + std::fabs(std::sin(v[1])) * std::fabs(std::sin(a))
                              : std::sin(w[i - 1]) * std::fabs(std::cos(v[i])) + std::sin(v[i]) * std::cos(w[i - 1]);
        // A rear link at right angles to its lever carries an unbounded force:
        // no figure of this hang can be trusted.
        if (!(std::fabs(fi) > 1e-12))
            return false;
        // Rear-link force from the moment balance: weight × lever over H × fi, scaled by kf.
        f.F[i] = W[i] * A[i] / (m.H * fi) * kf[i];
        double Fh, Fv;
        // The horizontal and vertical forces are resolved into shear S and tension T along the
        // element. The two branches differ in the side of the tilt.
        if (i == 1) {
            Fh = f.F[1] * std::fabs(std::sin(a));
            Fv = W[1] - f.F[1] * std::cos(a);
            if (a >= 0) {
                f.S[1] = std::cos(a) * Fh + std::sin(a) * Fv;
                f.T[1] = std::cos(a) * Fv - std::sin(a) * Fh;
            } else {
                f.S[1] = std::cos(a) * Fh - std::sin(a) * Fv;
                f.T[1] = std::sin(a) * Fh + std::cos(a) * Fv;
            }
        } else {
            const double ww = w[i - 1];
            // Beyond pi, the horizontal part takes minus the size of the cosine, and the
            // resolution below works with ww - pi.
            Fh = ww > PI_RIG ? -std::fabs(std::cos(ww)) * f.F[i] : f.F[i] * std::cos(ww);
            Fv = W[i] - f.F[i] * std::sin(ww);
            if (ww <= PI_RIG) {
                f.S[i] = std::sin(ww) * Fh + std::cos(ww) * Fv;
                f.T[i] = std::sin(ww) * Fv - std::cos(ww) * Fh;
            } else {
                f.S[i] = std::cos(ww - PI_RIG) * Fh - std::sin(ww - PI_RIG) * Fv;
                f.T[i] = std::sin(ww - PI_RIG) * Fh + std::cos(ww - PI_RIG) * Fv;
            }
        }
        f.S[i] *= kf[i];
        f.T[i] *= kf[i];
    }
    return true;
}

// Each component's safety factor and the verdict, the link loads.
static void verdettoComponenti(TestMeccanico &t, EsitoRigging &e, const Modello &m, int N, bool flag1PP)
{
    const Forze &f = e.forze;
    if (m.codice != catalogo::Kar705) {
        verifiche13(t, f, N, m.codice);
        e.verdetto = classeSF(t.clusterMinSF);
        // The negative message is raised only for a one-point hang whose minimum is 1.5 or less.
        e.messaggioNegativo = t.clusterMinSF <= 1.5 && flag1PP;
        e.linkFront = caricoLinkAnteriore(t);
        e.linkRear = caricoLinkPosteriore(t);
    } else {
        componenti705(f, N, t.sfComponenti705);
        t.sfMinimo705 = *std::min_element(t.sfComponenti705.begin() + 1, t.sfComponenti705.end());
        e.linkFront = std::hypot(2.046 * f.S[1], f.T[1]) / G_RIG;
        e.linkRear = f.F[1] / G_RIG;
    }
}

// The centre of gravity seen from the pick reference, and the hoists' loads.
static void baricentroETiri(TestMeccanico &t, const Modello &m, const Baricentro &b, double a, bool flag1PP)
{
    // Moves the centre of gravity to the pick reference by refDx and refDy, then rotates it by the
    // flybar angle, so cogX and cogY lie in the flybar's frame.
    const double xr = b.Xg + m.refDx, yr = b.Yg + m.refDy;
    const double r = std::hypot(xr, yr), phi = std::atan2(yr, xr);
    t.cogX = r * std::cos(phi - a);
    t.cogY = r * std::sin(phi - a);
    if (flag1PP) {
        t.frontPickLoad = 0;
        t.rearPickLoad = 0;
    } else {
        // Lever rule over the pick span projected by the angle. With D = 780 and xc = 195, the
        // front hoist takes 75 % and the rear 25 %. An xc past D makes the front load negative,
        // which tagVolato turns into STOP.
        const double D = m.L * std::cos(a);
        if (std::fabs(D) > 1e-9) {
            const double xc = std::cos(a) * (std::tan(a) * yr + xr);
            t.frontPickLoad = t.massaTotale * (D - xc) / D;
            t.rearPickLoad = t.massaTotale - t.frontPickLoad;
        } else {
            // A vertical flybar has no spacing between its hoists.
            t.frontPickLoad = 0;
            t.rearPickLoad = 0;
        }
    }
}

EsitoRigging calcolaRigging(TestMeccanico &t, const IngressoRigging &in)
{
    EsitoRigging e;
    // Results of a run that stops half-way judge nothing.
    t.riggingEseguito = false;
    const int N = in.numeroCasse;
    const int S = std::max(0, in.numSubSospesi);
    // No cabinet, or more than 20 rows of cabinets plus flown subs, returns before anything but
    // riggingEseguito is touched.
    if (N <= 0) {
        e.avviso = QString::fromLatin1(kNessunaCassa);
        return e;
    }
    if (S + N > 20) {
        e.avviso = QString::fromLatin1(kTroppeRighe);
        return e;
    }
    const Modello &m = rig::modello(in.codiceModello);
    // The flybar hangs at minus the top cabinet's angle.
    const double angoloFlybar = -in.angoloTop;
    const double a = rad(angoloFlybar);

    // Mass, centre of gravity and hole.
    const Baricentro b = baricentroFlybar(m, N, S, in.flagFront, in.splay);
    const int foro = foroFlybar(m, b, angoloFlybar);

    // A failed chain keeps the old figures; only riggingEseguito false and the STOP tag mark the
    // run.
    if (!forzeCatena(m, in, N, S, a, e.forze)) {
        e.avviso = QString::fromLatin1(kGeometria);
        t.tag = QString::fromLatin1(kTagSTOP);
        return e;
    }

    // Everything computed: now the record, this run's figures alone.
    azzeraRiggingVolato(t);
    e.eseguito = true;
    t.angoloFlybar = angoloFlybar;
    t.massaTotale = b.massa;
    t.foroFlybar = foro;
    // Stores the choices actually computed, which ingressoDelProgetto may have forced to front or
    // to one-point.
    t.flagFront = in.flagFront;
    t.flag1PP = in.flag1PP;
    e.Xg = b.Xg;
    e.Yg = b.Yg;

    e.foro = verificaForo(in.codiceModello, foro);
    t.foroFuoriRange = e.foro.fuoriRange;
    verdettoComponenti(t, e, m, N, in.flag1PP);
    t.caricoLinkFront = e.linkFront;
    t.caricoLinkRear = e.linkRear;
    // Must follow the assignment of massaTotale above, because the hoist loads are shares of it.
    baricentroETiri(t, m, b, a, in.flag1PP);
    // The tag comes last, from the hoist loads just written.
    t.tag = tagVolato(t);
    t.riggingEseguito = true;
    return e;
}

bool dueTiriImpossibile(const TestMeccanico &t)
{
    // A hoist that carries nothing (or would have to push) cannot share the hang.
    return !t.flag1PP && (t.frontPickLoad <= 0 || t.rearPickLoad <= 0);
}

QString tagVolato(const TestMeccanico &t)
{
    // STOP only when a two-point hang has a hoist at or below zero; every one-point hang tags OK.
    return QString::fromLatin1(dueTiriImpossibile(t) ? kTagSTOP : kTagOK);
}

double caricoLinkAnteriore(const TestMeccanico &t)
{
    // Both loads are halved and rounded half to even before the resultant is taken. For example,
    // shear 6000 and tension 8000 give hypot(3000, 4000) = 5000, over G_RIG.
    return std::hypot(roundHalfEven(t.flybarShearLoad / 2), roundHalfEven(t.flybarTensileLoad / 2)) / G_RIG;
}

double caricoLinkPosteriore(const TestMeccanico &t)
{
    // Takes whichever rear-bracket extreme is larger in size, keeping its sign. On a tie the
    // maximum is taken.
    const double newton = std::fabs(t.rearBracketLoadMax) >= std::fabs(t.rearBracketLoadMin)
                              ? roundHalfEven(t.rearBracketLoadMax / 2)
                              : roundHalfEven(t.rearBracketLoadMin / 2);
    return newton / G_RIG;
}

std::optional<IngressoRigging> ingressoDaEditore(const ProjectState &s)
{
    const EditorSplay &ed = s.editor;
    // Manual editing with an active grid takes the grid's top angle; otherwise the calculated one.
    // The splay rows always come from the editor's combos.
    return ingressoDaAngoli(s, (ed.manuale && ed.grigliaAttiva) ? ed.griglia : ed.calcolati[1], ed.combo);
}

TestiCarichi testiCarichi(const ProjectState &s)
{
    const TestMeccanico &t = s.meccanica;
    const QString nessuno = QStringLiteral("--");
    // Every text stays "--" for a stack or before a completed run. The link and pick texts also
    // stay "--" when the hole is out of range; presaConCarico is set before that check.
    TestiCarichi c{nessuno, nessuno, nessuno, nessuno};
    if (!s.venue.flagSospeso || !t.riggingEseguito)
        return c;
    const double ant = roundHalfEven(s.unita.kgMostrati(t.frontPickLoad));
    const double post = roundHalfEven(s.unita.kgMostrati(t.rearPickLoad));
    // The loads are compared after rounding in display units, so two loads that both round to 0
    // count as none.
    c.presaConCarico = ant != 0 || post != 0;
    if (t.foroFuoriRange)
        return c;
    // Link loads use the model's own unit set from unitaCarichiLink; the pick loads use the
    // project's.
    const UnitaMisura u = unitaCarichiLink(s.venue.codiceModello, s.unita);
    c.linkFront = numText(roundHalfEven(u.kgMostrati(t.caricoLinkFront)));
    c.linkRear = numText(roundHalfEven(u.kgMostrati(t.caricoLinkRear)));
    if (c.presaConCarico) {
        c.presaFront = numText(ant);
        c.presaRear = numText(post);
    }
    return c;
}

DirezioneRear direzioneRear(const TestMeccanico &t)
{
    DirezioneRear d;
    const double mx = t.rearBracketLoadMax, mn = t.rearBracketLoadMin;
    const double sfPos = mx > 0 ? fattore(t.rearBracketAllowedPos, mx) : SCARICO;
    const double sfNeg = mn < 0 ? fattore(t.rearBracketAllowedNeg, mn) : SCARICO;
    // The lower factor decides the direction. On a tie, such as both unloaded, the larger-sized
    // load decides, and the positive one wins on equal size.
    if (sfPos == sfNeg)
        d.negativa = std::fabs(mx) < std::fabs(mn);
    else
        d.negativa = sfNeg < sfPos;
    d.carico = d.negativa ? mn : mx;
    d.ammesso = d.negativa ? t.rearBracketAllowedNeg : t.rearBracketAllowedPos;
    return d;
}

// ---------------------------------------------------------------------------

QString testoMassaStack(catalogo::CodiceModello codiceModello, int n, int numSubStack, int pesoSubStack)
{
    // Per-cabinet mass plus a base term plus the stacked subs' weight. The KAR701-A and KAR705-A
    // share the last formula, so 6 MZR502-A with no sub give 6 × 28.5 + 17.7 = 188.7.
    const catalogo::CodiceModello c = modelloCalcolato(codiceModello);
    if (c == catalogo::Kar703)
        return QString::number(n * 35 + 37 + pesoSubStack * numSubStack);
    if (c == catalogo::Mzr502)
        return numText(n * 28.5 + 17.7 + double(pesoSubStack) * numSubStack);
    return numText(n * 22.5 + 23 + double(pesoSubStack) * numSubStack);
}

IngressoStack ingressoStack(const ProjectState &s)
{
    IngressoStack in;
    in.codiceModello = s.venue.codiceModello;
    in.numeroCasse = s.venue.numeroCasse;
    in.baseTilt = s.angoli.angoliCalc[1];
    in.angoliOut = s.angoli.angoliOut;
    in.numSubStack = s.sub.numSubStack;
    // A sub type with a count of 0 reads as no sub, so verificaStabilitaStack takes its no-sub
    // branch.
    in.tipoSubStack = s.sub.numSubStack > 0 ? s.sub.tipoSubStack : catalogo::NessunSub;
    in.subCollegati = s.venue.subCollegati;
    in.flagSospeso = s.venue.flagSospeso;
    in.angoloStage = s.venue.angoloStage;
    return in;
}

EsitoStack stackCalcolo(const CostantiStack &k, const IngressoStack &in, int nSub, bool conBase)
{
    EsitoStack e;
    // N is clamped to 1..20 so rel fits. rel[N] takes the base tilt, rel[j] takes angoliOut[N - j
    // + 1], and c sums them from j = 1.
    const int N = std::clamp(in.numeroCasse, 1, 20);
    std::array<double, 21> rel{};
    rel[N] = in.baseTilt;
    for (int j = 1; j <= N - 1; ++j)
        rel[j] = in.angoliOut[N - j + 1];
    // The same walk as baricentroFlybar: pivots advance by p along each absolute angle, and
    // centres lie d from them at phi minus that angle.
    double c = 0, rx = 0, ry = 0, sx = 0, sy = 0;
    const double phi = rad(k.phi);
    for (int j = 1; j <= N; ++j) {
        c += rel[j];
        const double aj = rad(c);
        sx += rx + k.d * std::cos(phi - aj);
        sy += ry + k.d * std::sin(phi - aj);
        rx += k.p * std::sin(aj);
        ry += k.p * std::cos(aj);
    }
    const double Xc = sx / N, Yc = sy / N;
    double D = 0;
    // D is the mean of the offsets cs, cs + h, cs + 2h, and so on. Three subs give cs + h.
    if (nSub > 0) {
        for (int i = 1; i <= nSub; ++i)
            D += (i - 1) * k.h + k.cs;
        D /= nSub;
    }
    // Only the KAR703-A procedure passes conBase, so only it counts the base mass.
    const double mBase = conBase ? k.mBase : 0.0;
    const double Mcb = mBase + k.mc * N;
    const double Xcb = (mBase * k.xBase + k.mc * N * Xc) / Mcb;
    const double Ycb = (mBase * k.yBase + k.mc * N * Yc) / Mcb;
    const double xs = nSub > 0 ? k.xs : 0.0;
    const double ys = -(k.ys0 + D);
    e.M = k.ms * nSub + Mcb;
    const double XG = (k.ms * nSub * xs + Mcb * Xcb) / e.M;
    const double YG = (k.ms * nSub * ys + Mcb * Ycb) / e.M;
    e.X = XG + k.shiftX;
    // Shifted to the support origin, with Y rising by h per sub.
    e.Y = YG + k.shiftY0 + nSub * k.h;
    // Xg and Yg are shown divided by 10, at two decimals.
    e.label13_9 = QStringLiteral("Xg = ") + numText(roundHalfEven(e.X / 10, 2)) + QStringLiteral(" Yg = ")
                  + numText(roundHalfEven(e.Y / 10, 2));
    e.label13_2 = numText(e.M);
    // atan2: a centre of gravity behind the support origin keeps its side.
    const double r = std::hypot(e.X, e.Y), th = std::atan2(e.Y, e.X);
    // Passes when the centre of gravity, projected on the base turned by the given angle, falls
    // strictly between 0 and W.
    auto dentro = [&](double gradi) {
        const double u = r * std::cos(th + gradi * PI_RIG / 180);
        return u > 0 && u < k.W;
    };
    const double s = in.angoloStage;
    // The first test is balance at the stage angle; the second asks that the centre stays inside
    // when tilted 10° each way.
    e.verdetto = VerdettoStack{dentro(s), dentro(s + 10) && dentro(s - 10)};
    return e;
}

namespace {

// A KAR703-A stack on KAB408-A subwoofers, else on KAB406-A ones.
CostantiStack costantiKa(catalogo::CodiceSub sub)
{
    // The KAB408-A and KAB406-A sets differ only in their subwoofer figures.
    const bool k408 = sub == catalogo::Kab408;
    return {32.8, 290.6, 232.11, 47.13, 37, 293.5, 31.52, k408 ? 78.0 : 57.0, k408 ? 701.0 : 521.0,
            k408 ? 348.5 : 260.0, (k408 ? 443.9 : 420.0) - 129.42, 79, 29.5, 79 + 6, 726};
}
CostantiStack costantiKa701() { return {35, 290.6, 240.6, 43.62, 0, 0, 0, 35, 400, 176.8, 220, 0, -4, 0, 446}; }
// An MZR502-A stack on MZB604-A subwoofers, else on MZB607-A ones.
CostantiStack costantiMzr(catalogo::CodiceSub sub)
{
    const bool m604 = sub == catalogo::Mzb604;
    return {29.7, 346.73, 246.31, 52.78, 0, 0, 0, m604 ? 53.2 : 60.5, 750, m604 ? 357.2 : 353.2,
            (m604 ? 327.3 : 364.4) - 61, 19.85, 14 + 13, 19.85, 602};
}

} // namespace

QString didascaliaSubStack(catalogo::CodiceSub tipoSubStack, int numSubStack, bool subCollegati)
{
    const QString num = QString::number(numSubStack);
    const QString nome = QStringLiteral("stacked ") + catalogo::testoReportSub(tipoSubStack);
    // Only the MZB items distinguish linked from unlinked. No sub and the KAB409-A give no
    // caption.
    switch (tipoSubStack) {
        using enum catalogo::CodiceSub;
    case Kab406:
    case Kab408:
    case Kar709: return nome + QStringLiteral(" num: ") + num;
    case Mzb604:
    case Mzb607:
        return nome + (subCollegati ? QStringLiteral(" linked num: ") : QStringLiteral(" unlinked num: ")) + num;
    case NessunSub:
    case Kab409: return {};
    }
    return {};
}

EsitoStack verificaStabilitaStack(const IngressoStack &in)
{
    EsitoStack e;
    const catalogo::CodiceModello modello = modelloCalcolato(in.codiceModello);
    // The stack procedures hold the cabinets of the other three models only.
    if (!in.flagSospeso && modello == catalogo::Kar705) {
        e.nonTestato = true;
        e.avviso = QStringLiteral("MECHANICS TEST: no stability data for a stacked KAR705-A, not tested");
        e.tag = QString::fromLatin1(kTagNonTestato);
        return e;
    }
    auto ka = [&](catalogo::CodiceSub sub) {
        EsitoStack r = stackCalcolo(costantiKa(sub), in, in.numSubStack, true);
        r.procedura = QStringLiteral("stack_ka");
        return r;
    };
    auto ka701 = [&]() {
        EsitoStack r = stackCalcolo(costantiKa701(), in, in.numSubStack, false);
        r.procedura = QStringLiteral("stack_ka701");
        return r;
    };
    // Unlinked subwoofers weigh and stand as one, however many there are.
    auto mzr = [&](catalogo::CodiceSub sub, bool collegati) {
        const int n = collegati ? in.numSubStack : (in.numSubStack != 0 ? 1 : 0);
        EsitoStack r = stackCalcolo(costantiMzr(sub), in, n, false);
        r.procedura = QStringLiteral("stack_mzr32");
        return r;
    };
    // Each stacked sub type picks its procedure. The MZB ones also pass their link state, and
    // doppio follows it.
    switch (in.tipoSubStack) {
        using enum catalogo::CodiceSub;
    case Kab406:
    case Kab408:
        e = ka(in.tipoSubStack);
        break;
    case Kar709:
        e = ka701();
        break;
    case Mzb604:
    case Mzb607:
        e = mzr(in.tipoSubStack, in.subCollegati);
        e.doppio = in.subCollegati;
        break;
    case NessunSub:
    case Kab409:
        // A flown array with no stacked sub has nothing standing on the ground and returns the
        // default result.
        if (in.flagSospeso)
            return e;
        // No subwoofer type: the KAR703-A's test takes the KAB408-A's
        // figures, the MZR502-A's the MZB604-A's, unlinked.
        if (modello == catalogo::Kar703)
            e = ka(Kab408);
        else if (modello == catalogo::Kar701)
            e = ka701();
        else
            e = mzr(Mzb604, false);
        // bianco is set only in this no-sub branch.
        e.bianco = true;
        break;
    }
    e.didascaliaSub = didascaliaSubStack(in.tipoSubStack, in.numSubStack, in.subCollegati);
    // The caption, its colour and the tag, by what the test found.
    struct Verdetto {
        VerdettoStack esito;
        const char *avviso;
        unsigned colore;
        const char *tag;
    };
    // One row for each outcome of the two tests; the matching row sets caption, colour and tag.
    // Only both tests passing gives OK.
    static const Verdetto kVerdetti[] = {
        {{true, true}, "MECHANICS TEST: Array system perfectly balanced; +/- 10° Test: OK", 0x339900, kTagOK},
        {{true, false},
         "MECHANICS TEST: Array system balanced but NOT SAFE! (+/- 10° Test failure - centre of gravity outside "
         "base support)",
         0xFF6600, kTagSTOP},
        {{false, true}, "MECHANICS TEST: Array system unbalanced; +/- 10° Test: OK. NOT SAFE!", 0xFF6600, kTagSTOP},
        {{false, false},
         "MECHANICS TEST: Array system unbalanced; +/- 10° Test: No (centre of gravity outside base support). "
         "NOT SAFE!",
         0xF00000, kTagSTOP},
    };
    for (const Verdetto &v : kVerdetti)
        if (e.verdetto == v.esito) {
            e.avviso = QString::fromUtf8(v.avviso);
            e.coloreAvviso = v.colore;
            e.tag = QString::fromLatin1(v.tag);
        }
    return e;
}

} // namespace qlx::rig

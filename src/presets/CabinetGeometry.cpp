/*
 * Computes the per-cabinet geometry of a line array from the venue data and the array page's angle
 * rows. caricaAngoliDEF turns the accepted rows into angoliCasse; coordinate_cabs_centro chains
 * the front-face midpoints down from the suspension height; distanza_cabs meets each cabinet's
 * axis with the floor and up to two planes. All three work on the shared GeometriaCasse, and
 * distanza_cabs reads coordCasse, so coordinate_cabs_centro must run first. Arrays run 1..n with
 * slot 0 unused, and venue lengths in metres are turned into centimetres.
 */
#include "presets/CabinetGeometry.h"

#include "platform/NumberText.h"

#include <cmath>

namespace qlx::geo {

namespace {

// With slot 0 unused, the 21-element arrays hold rows 1..20.
constexpr int MAX_CASSE = 20;

double rad(double gradi) { return gradi * PI_GEO / 180.0; }

bool numeroValido(int n) { return n >= 1 && n <= MAX_CASSE; }

// Downward tilt of every cabinet, top first: the top aim negated, then each
// splay added to the tilt of the cabinet above.
std::array<double, 21> inclinazioni(const GeometriaCasse &geo, int n)
{
    // Example: top aim 5 and splays 2, 3 give tilts -5, -3, 0 for cabinets 1..3; slots past n stay
    // 0.
    std::array<double, 21> sum{};
    double s = 0.0;
    for (int i = 1; i <= n; ++i) {
        s = (i == 1) ? -geo.angoliCasse[1] : s + geo.angoliCasse[i];
        sum[i] = s;
    }
    return sum;
}

// A plane segment in cm from (x1, z1) to (x2, z2), with mb its slope.
struct Piano {
    double x1, z1, x2, z2, mb;
};

Piano piano(double distanza, double elevazione, double lunghezza, double altezza)
{
    Piano p{};
    p.x1 = distanza * 100.0;
    p.z1 = elevazione * 100.0;
    p.x2 = lunghezza * 100.0 + p.x1;
    p.z2 = p.z1 + altezza * 100.0;
    // A zero length makes mb infinite or NaN, and passoPiano then skips that plane through its
    // isfinite check.
    p.mb = (p.z2 - p.z1) / (p.x2 - p.x1);
    return p;
}

} // namespace

// Pitch in cm. Any other code gives nullopt, and coordinate_cabs_centro then writes nothing.
std::optional<double> passoCassa(catalogo::CodiceModello codiceModello)
{
    if (codiceModello == catalogo::Kar703 || codiceModello == catalogo::Kar701)
        return 29.37;
    if (codiceModello == catalogo::Mzr502)
        return 34.97;
    if (codiceModello == catalogo::Kar705)
        return 36.3;
    return std::nullopt;
}

RigheAngoli righeDaEditore(const EditorSplay &ed)
{
    RigheAngoli r;
    r.manuale = ed.manuale;
    r.grigliaAttiva = ed.grigliaAttiva;
    r.angoloGriglia = ed.griglia;
    r.combo = ed.combo;
    r.calcolati = ed.calcolati;
    return r;
}

std::optional<std::array<double, 21>> caricaAngoliDEF(const RigheAngoli &righe, const DatiVenue &venue)
{
    const int n = venue.numeroCasse;
    if (!numeroValido(n))
        return std::nullopt;
    const bool sospeso = venue.flagSospeso;
    const int sf = sospeso ? venue.numSubSospesi : 0;
    std::array<double, 21> ang{};
    for (int i = 1; i <= n; ++i) {
        std::optional<double> v;
        // Flown, cabinet 1 takes the top aim and cabinet i from 2 on reads row sf + i. Example: sf
        // = 2, i = 3 reads row 5. A row outside 1..20 ends the run.
        const int riga = (sospeso && i >= 2) ? sf + i : i;
        if (riga < 1 || riga > MAX_CASSE)
            return std::nullopt;
        if (righe.manuale) {
            if (i == 1 && sospeso) {
                // An empty or unfinished grid box counts as not typed: the
                // computed top aim stands, as the box's own Enter rule gives.
                if (righe.grigliaAttiva && righe.angoloGriglia)
                    v = righe.angoloGriglia;
                else
                    v = righe.calcolati[1];
            } else {
                v = righe.combo[riga];
            }
        } else {
            v = righe.calcolati[riga];
        }
        // One row without a finite number gives nullopt for the whole result, so no partial array
        // is returned.
        if (!v || !std::isfinite(*v))
            return std::nullopt;
        ang[i] = *v;
    }
    return ang;
}

int cassaCentrale(int n)
{
    // Example: n = 4 gives 2 + 1, cabinet 3.
    return int(roundHalfEven(double(n) / 2.0)) + 1;
}

QString testoLcp(double lcpCm, const UnitaMisura &unita)
{
    return testoLcpMetri(lcpCm / 100.0, unita);
}

QString testoLcpMetri(double metri, const UnitaMisura &unita)
{
    return numText(roundHalfEven(unita.metriMostrati(metri), 2));
}

std::optional<PosizioniCluster> coordinate_cabs_centro(GeometriaCasse &geo, const DatiVenue &venue,
                                                       const UnitaMisura &unita)
{
    const int n = venue.numeroCasse;
    const std::optional<double> passo = passoCassa(venue.codiceModello);
    if (!numeroValido(n) || !passo)
        return std::nullopt;

    // Clears slots past n too, which a longer earlier array may have filled.
    for (auto &c : geo.coordCasse)
        c = {};
    double x0 = 0.0;
    double z0 = venue.altezzaSospensione * 100.0;
    double sumAng = 0.0;
    double xMax = 0.0;
    double xMin = 0.0;
    const double p = *passo;
    for (int i = 1; i <= n; ++i) {
        sumAng = (i == 1) ? -geo.angoliCasse[1] : sumAng + geo.angoliCasse[i];
        // The midpoint lies half a pitch along the face. Example: pitch 30 and tilt 0 put it near
        // x0 at z0 - 15, and the next cabinet's top 30 lower.
        const double x = x0 - p * std::cos(rad(90.0 - sumAng)) / 2.0;
        geo.coordCasse[i][1] = x;
        // xMin is seeded from the first cabinet while xMax keeps its start of 0, so the width
        // spans at least from x = 0.
        if (i == 1)
            xMin = x;
        if (x >= xMax)
            xMax = x;
        if (x <= xMin)
            xMin = x;
        geo.coordCasse[i][2] = z0 - p * std::sin(rad(90.0 - sumAng)) / 2.0;
        x0 -= p * std::sin(rad(sumAng));
        z0 -= p * std::cos(rad(sumAng));
    }

    PosizioniCluster out;
    // After the loop z0 is past the last cabinet, at its bottom front edge in cm.
    out.lcp = z0;
    out.lcpTesto = testoLcp(z0, unita);
    const float larghezza = float(std::fabs(xMax - xMin));
    // The absolute z of the last midpoint, not of the lowest edge.
    const float altezza = float(std::fabs(geo.coordCasse[n][2]));
    out.arrayScaleX = larghezza;
    out.arrayScaleY = altezza;
    out.arrayXn = float(geo.coordCasse[n][1]);
    geo.larghezzaArray = larghezza;
    geo.altezzaUltimaCassa = altezza;
    geo.xCassaCentrale = geo.coordCasse[cassaCentrale(n)][1];
    return out;
}

std::optional<double> lcpProgetto(const ProjectState &s)
{
    if (!s.venue.flagSospeso)
        return s.mira.altezzaHcb;
    GeometriaCasse g = s.geometria;
    const std::optional<PosizioniCluster> pos = coordinate_cabs_centro(g, s.venue);
    if (!pos)
        return std::nullopt;
    // Centimetres to metres.
    return pos->lcp / 100.0;
}

QStringList distanza_cabs(GeometriaCasse &geo, const DatiVenue &venue)
{
    QStringList messaggi;
    const int n = venue.numeroCasse;
    if (!numeroValido(n))
        return messaggi;

    // Every column of every cabinet starts cleared, so a run that ends early
    // never leaves an earlier run's nearest distance to be classified.
    for (int i = 1; i <= n; ++i) {
        // 1e11 in columns 1..3 lets the minimum below pass over planes that were not hit.
        geo.distanzeCasse[i][1] = geo.distanzeCasse[i][2] = geo.distanzeCasse[i][3] = DISTANZA_INFINITA;
        geo.distanzeCasse[i][4] = 0.0;
    }

    const std::array<double, 21> sum = inclinazioni(geo, n);

    // Floor: the line z = mf * x through the array's foot, unbounded.
    const double mf = venue.floorInclinazione / venue.floorLunghezza;
    for (int i = 1; i <= n; ++i) {
        // Only an exact 90 stops the run, and it returns before later cabinets are measured.
        if (sum[i] == 90.0) {
            messaggi << MSG_90_GRADI;
            return messaggi;
        }
        const double xi = geo.coordCasse[i][1];
        const double zi = geo.coordCasse[i][2];
        const double tg = std::tan(rad(sum[i]));
        // The sentinels mean no hit; only an axis tilted down (tg > 0) records a floor distance.
        double xf = 100000.0, zf = -100000.0;
        if (mf + tg != 0.0 && std::isfinite(mf)) {
            // The axis z = zi - tg (x - xi) meets the floor z = mf x.
            xf = (zi + xi * tg) / (mf + tg);
            zf = xf * mf;
        }
        if (xf != 100000.0 && zf != -100000.0 && tg > 0.0)
            geo.distanzeCasse[i][1] = std::sqrt((xf - xi) * (xf - xi) + (zf - zi) * (zf - zi)) / 100.0;
    }

    auto passoPiano = [&](const Piano &pl, int colonna) {
        for (int i = 1; i <= n; ++i) {
            const double xi = geo.coordCasse[i][1];
            const double zi = geo.coordCasse[i][2];
            const double s = sum[i];
            const double tg = std::tan(rad(s));
            // An axis tilted upward still counts when the plane rises more steeply than it climbs.
            const bool raggiungibile = s >= 0.0 || std::fabs(s) < std::atan(pl.mb) * 180.0 / PI_GEO;
            if (!raggiungibile || !std::isfinite(pl.mb))
                continue;
            if (pl.mb + tg == 0.0) {
                messaggi << MSG_PARALLELO;
                continue;
            }
            // The axis meets the plane's line z = z1 + mb (x - x1); the hit counts only inside the
            // segment's box.
            const double xp = (zi + xi * tg + pl.x1 * pl.mb - pl.z1) / (pl.mb + tg);
            const double zp = pl.z1 + (xp * pl.mb - pl.x1 * pl.mb);
            if (pl.x1 <= xp && xp <= pl.x2 && pl.z1 <= zp && zp <= pl.z2)
                geo.distanzeCasse[i][colonna] = std::sqrt((xp - xi) * (xp - xi) + (zp - zi) * (zp - zi)) / 100.0;
        }
    };
    // Plane 1 fills column 2 and plane 2 column 3; an inactive plane leaves 1e11.
    if (venue.pl1Attivo)
        passoPiano(piano(venue.pl1Distanza, venue.pl1Elevazione, venue.pl1Lunghezza, venue.pl1Altezza), 2);
    if (venue.pl2Attivo)
        passoPiano(piano(venue.pl2Distanza, venue.pl2Elevazione, venue.pl2Lunghezza, venue.pl2Altezza), 3);

    for (int i = 1; i <= n; ++i) {
        double d = geo.distanzeCasse[i][1];
        for (int j = 2; j <= 3; ++j) {
            const double dj = geo.distanzeCasse[i][j];
            // Nearest distance wins. Example: floor 12.4, plane 1 8.1 and plane 2 1e11 give 8.1;
            // no hit at all leaves 1e11.
            if (dj <= d && dj != 0.0)
                d = dj;
        }
        geo.distanzeCasse[i][4] = d;
    }
    return messaggi;
}

} // namespace qlx::geo

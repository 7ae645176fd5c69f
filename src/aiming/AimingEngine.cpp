#include "aiming/AimingEngine.h"

#include "inputs/VenueRules.h"
#include "platform/Catalogo.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>

namespace qlx::mira {

namespace {

constexpr int MAX_ANG = 20;

double rnd(double v, int d = 0) { return roundHalfEven(v, d); }

bool pari(double v) { return std::fmod(std::fabs(rnd(v)), 2.0) == 0.0; }

int nCasse(const ProjectState &s) { return std::clamp(s.venue.numeroCasse, 0, MAX_ANG); }

void avviso(Mira &m, const QString &testo, bool ferma)
{
    m.esito.avvisi.push_back({testo, ProceduraBanner::AggiungiWarningVenue, ferma});
}

// A warning that is also why the run leaves every splay at 0.
void avvisoSenzaSplay(Mira &m, const QString &testo)
{
    avviso(m, testo, true);
    m.esito.motivoSenzaSplay = testo;
}

// A run that computes no splay has no coverage angle either: the last
// design's must not stay on the page or feed the autosplay check.
void nessunaCopertura(Mira &m)
{
    m.p.coperturaAngolare = 0.0;
    m.esito.campi.senzaCopertura = true;
}

void azzeraSplay(ProjectState &s, int n)
{
    for (int i = 2; i <= std::min(std::max(n, 2), MAX_ANG); ++i) {
        s.angoli.angoliCalc[i] = 0.0;
        s.angoli.angoliOut[i] = 0.0;
    }
}

struct Piano {
    double d, z0, xe, ze, eP;
};

Piano piano(const ProjectState &s, const PaginaMira &p, int j)
{
    const DatiVenue &v = s.venue;
    if (j == 1)
        return {v.pl1Distanza, v.pl1Elevazione, v.pl1Distanza + v.pl1Lunghezza,
                v.pl1Elevazione + v.pl1Altezza, p.pl1SedutoBox ? 1.0 : 1.75};
    return {v.pl2Distanza, v.pl2Elevazione, v.pl2Distanza + v.pl2Lunghezza,
            v.pl2Elevazione + v.pl2Altezza, p.pl2SedutoBox ? 1.0 : 1.75};
}

// The coverage end lies on an active plane: its audience ears are not the floor's.
bool fineSuPiano(const ProjectState &s, const PaginaMira &p)
{
    const double c = s.venue.coperturaFine;
    for (int j = 1; j <= 2; ++j) {
        const bool on = j == 1 ? s.venue.pl1Attivo : s.venue.pl2Attivo;
        if (!on)
            continue;
        const Piano pl = piano(s, p, j);
        if (pl.d <= c && c <= pl.xe)
            return true;
    }
    return false;
}

// The coverage end once the extra balcony angle has clipped it to the end of
// the plane it reaches past (the same plane, in the same order, as below).
double fineTagliata(const ProjectState &s, const PaginaMira &p)
{
    const DatiVenue &v = s.venue;
    const double c = v.coperturaFine;
    int candidati[2] = {v.pl1Attivo ? 1 : 2, 0};
    int nc = (v.pl1Attivo ? 1 : 0) + (v.pl2Attivo ? 1 : 0);
    if (nc == 2 && piano(s, p, 2).ze >= piano(s, p, 1).ze)
        candidati[0] = 2, candidati[1] = 1;
    else if (nc == 2)
        candidati[1] = 2;
    for (int k = 0; k < nc; ++k) {
        const Piano pl = piano(s, p, candidati[k]);
        if (pl.xe <= c)
            return pl.xe;
        if (pl.d <= c)
            return c;
    }
    return c;
}

// The end cut short to `c`, shown so in its box.
void accorciaFine(Mira &m, double c)
{
    ProjectState &s = m.s;
    if (c == s.venue.coperturaFine)
        return;
    s.venue.coperturaFine = c;
    m.esito.campi.testoCovEnd = numText(s.unita.metriMostrati(c));
    m.esito.campi.covEndAccorciata = true;
}

// A zone that ends at or before its begin leaves nothing to aim at: the rays
// would meet in one point and the SPL strip stay empty. True when the
// begin, perhaps moved by the stacked base tilt, is not before the end the
// plane clip leaves; that clip is then shown as the run would show it.
bool senzaZona(Mira &m)
{
    ProjectState &s = m.s;
    const double c = fineTagliata(s, m.p);
    if (c > s.venue.coperturaInizio)
        return false;
    accorciaFine(m, c);
    return true;
}

double extraBalcony(Mira &m, bool alto)
{
    ProjectState &s = m.s;
    const DatiVenue &v = s.venue;
    if (!v.pl1Attivo && !v.pl2Attivo) {
        m.esito.campi.extraBalcony = QStringLiteral("0");
        if (!alto) {
            m.p.x = v.coperturaFine;
            m.p.y = 0.0;
            m.esito.campi.xyScritti = true;
        }
        return 0.0;
    }
    int candidati[2] = {0, 0};
    int nc = 0;
    if (v.pl1Attivo && v.pl2Attivo) {
        const bool dueAlto = piano(s, m.p, 2).ze >= piano(s, m.p, 1).ze;
        candidati[0] = dueAlto ? 2 : 1;
        candidati[1] = dueAlto ? 1 : 2;
        nc = 2;
    } else {
        candidati[0] = v.pl1Attivo ? 1 : 2;
        nc = 1;
    }
    const double sl = pendenzaFloor(s);
    const double e = orecchioFloor(s);
    const double a = alto ? altezzaTop(s, m.p) : s.mira.altezzaHcb;
    for (int k = 0; k < nc; ++k) {
        const Piano pl = piano(s, m.p, candidati[k]);
        const double c = s.venue.coperturaFine;
        // The classic theatre shows an end beyond the balcony's front at the
        // front, and its Enter aims past it: an end the box shows at the
        // front is aimed so by every run, not only by that Enter's.
        const bool teatro = m.p.teatroClassico && candidati[k] == 1 && std::abs(c - pl.d) <= 1e-6;
        double X = 0, Y = 0;
        // An end on the plane's end is cut there however it was reached: the
        // plane's metres and the box's text read back differ in the last digit.
        if (pl.xe <= c + 1e-6 || teatro) {
            s.venue.coperturaFine = pl.xe;
            // The run cut the end to this plane already and wrote it so.
            if (!(m.esito.campi.covEndAccorciata && m.esito.campi.testoCovEnd && c == pl.xe))
                m.esito.campi.testoCovEnd = numText(s.unita.metriMostrati(pl.xe));
            m.esito.campi.covEndAccorciata = true;
            X = pl.xe;
            Y = pl.ze;
        } else if (pl.d <= c && c < pl.xe) {
            X = c;
            Y = pl.z0 + (c - pl.d) * (pl.ze - pl.z0) / (pl.xe - pl.d);
        } else {
            continue;
        }
        if (alto)
            s.mira.altezzaTopCluster = a;
        double extra = 0.0;
        if (X > 0.0)
            extra = gradi(std::atan((Y + pl.eP - a) / X) + std::atan((a - sl * X - e) / X));
        m.esito.campi.extraBalcony = numText(extra);
        m.p.x = X;
        m.p.y = Y;
        m.esito.campi.xyScritti = true;
        if (m.p.teatroClassico && v.pl1Attivo && s.venue.coperturaFine > v.pl1Distanza)
            m.esito.campi.testoCovEnd = numText(s.unita.metriMostrati(v.pl1Distanza));
        return extra;
    }
    m.esito.campi.extraBalcony = QStringLiteral("0");
    return 0.0;
}

// The ears at the coverage begin are at or above the array's lowest point:
// the array hangs too low for its first rows.
bool inizioSopraArray(const ProjectState &s)
{
    return pendenzaFloor(s) * s.venue.coperturaInizio + orecchioFloor(s) >= s.mira.altezzaHcb;
}

QString testoPendenza(const ProjectState &s)
{
    return numText(rnd(gradi(std::atan(pendenzaFloor(s)))));
}

// Entry of the active table usable as J-curve data for this count and end.
enum class StatoRigaJ { Ok, Classe0, RigaMancante, NonValida };

StatoRigaJ rigaJ(const ProjectState &s, double *t)
{
    const int n = s.venue.numeroCasse;
    const int cls = classeCopertura(s.venue.coperturaFine);
    if (cls == 0) {
        *t = 0.0;
        return StatoRigaJ::Classe0;
    }
    if (n < 1 || n > 16)
        return StatoRigaJ::RigaMancante;
    const double v = s.tabelle.configAttiva.tabellaJ[n][cls];
    *t = v;
    if (!(v >= 0.0 && v < n) || v != std::floor(v))
        return StatoRigaJ::NonValida;
    return StatoRigaJ::Ok;
}

// One step up / down of the spiral ladder 0, 3, 7, 12, 15.
double giuSpirale(double v)
{
    if (v >= 15) return 12;
    if (v >= 12) return 7;
    if (v >= 7) return 3;
    return 0;
}

int paioInizioSpirale(const ProjectState &s, int n, bool piuAlto)
{
    const auto &c = s.angoli.angoliCalc;
    int trovato = 0;
    for (int i = 3; i <= n; ++i) {
        if (c[i - 1] > c[i]) {
            trovato = i;
            if (!piuAlto)
                break;
        }
    }
    return trovato;
}

void ramoSospeso(Mira &m);
void ramoStack(Mira &m);

} // namespace

// ---------------------------------------------------------------------------
double gradi(double r) { return r * 180.0 / PI_MIRA; }
double radianti(double g) { return g * PI_MIRA / 180.0; }

double pendenzaFloor(const ProjectState &s)
{
    // A floor of no length has no slope to follow.
    if (!(s.venue.floorLunghezza > 0.0))
        return 0.0;
    return s.venue.floorAltezza / s.venue.floorLunghezza;
}

double orecchioFloor(const ProjectState &s) { return s.venue.floorSeduto ? 1.0 : 1.75; }

double altezzaTop(const ProjectState &s, const PaginaMira &p)
{
    return p.autoH ? s.venue.puntoSospMax - s.modello.offsetFlybar : s.venue.altezzaSospensione;
}

int classeCopertura(double e)
{
    if (e < 10)
        return 0;
    if (e <= 30)
        return 1;
    if (e <= 70)
        return 2;
    return 3;
}

double puntohcb(const ProjectState &s, const PaginaMira &p)
{
    if (!s.venue.flagSospeso)
        return s.venue.altezzaStack;
    return altezzaTop(s, p) - s.modello.altezzaColonnaMetri(s.venue.numeroCasse);
}

double targetAngle(Mira &m)
{
    const ProjectState &s = m.s;
    const double sl = pendenzaFloor(s), e = orecchioFloor(s);
    const double b = s.venue.coperturaInizio, c = s.venue.coperturaFine, hcb = s.mira.altezzaHcb;
    const double dB = gradi(std::atan((hcb - sl * b - e) / b));
    const double dE = gradi(std::atan((hcb - sl * c - e) / c));
    return dB - dE - s.tabelle.configAttiva.angoloDispersione;
}

double targetAngleH(Mira &m)
{
    ProjectState &s = m.s;
    const double H = altezzaTop(s, m.p);
    s.mira.altezzaTopCluster = H;
    const double sl = pendenzaFloor(s), e = orecchioFloor(s);
    const double b = s.venue.coperturaInizio, c = s.venue.coperturaFine, hcb = s.mira.altezzaHcb;
    if (inizioSopraArray(s)) {
        avvisoSenzaSplay(m, testi::troppoBasso(s.venue.numeroCasse));
        return 0.0;
    }
    const double dB = gradi(std::atan((hcb - sl * b - e) / b));
    const double dE = gradi(std::atan((H - sl * c - e) / c));
    if (dE < 0 || dB < 0)
        return 0.0;
    if (dE >= dB)
        return TARGET_IMPOSSIBILE;
    const double disp = s.tabelle.configAttiva.angoloDispersione;
    double r = dB - dE - disp;
    if (r < 0)
        r += disp;
    return r;
}

double firstAngle(Mira &m)
{
    m.esito.campi.text8 = testoPendenza(m.s);
    const double X = angoloExtraBalcony(m);
    const ProjectState &s = m.s;
    double e1 = orecchioFloor(s);
    if ((s.venue.pl1Attivo || s.venue.pl2Attivo) && fineSuPiano(s, m.p))
        e1 = 0.0;
    const double T = targetAngle(m);
    const double sl = pendenzaFloor(s), b = s.venue.coperturaInizio;
    return T + X + s.tabelle.configAttiva.angoloDispersione
        - gradi(std::atan((s.mira.altezzaHcb - sl * b - e1) / b));
}

double firstAngleH(Mira &m)
{
    m.esito.campi.text8 = testoPendenza(m.s);
    const double X = angoloExtraBalconyH(m);
    ProjectState &s = m.s;
    const double H = altezzaTop(s, m.p);
    s.mira.altezzaTopCluster = H;
    double e1 = orecchioFloor(s);
    if ((s.venue.pl1Attivo || s.venue.pl2Attivo) && fineSuPiano(s, m.p))
        e1 = 0.0;
    const double sl = pendenzaFloor(s), c = s.venue.coperturaFine;
    return X - gradi(std::atan((H - sl * c - e1) / c));
}

double angoloExtraBalcony(Mira &m) { return extraBalcony(m, false); }
double angoloExtraBalconyH(Mira &m) { return extraBalcony(m, true); }

EsitoInters venueBalconyInters(const ProjectState &s)
{
    EsitoInters r;
    const DatiVenue &v = s.venue;
    if (!v.pl1Attivo && !v.pl2Attivo)
        return r;
    const double sl = pendenzaFloor(s);
    PaginaMira nessuna;
    for (int j = 1; j <= 2; ++j) {
        if (!(j == 1 ? v.pl1Attivo : v.pl2Attivo))
            continue;
        const Piano pl = piano(s, nessuna, j);
        if (!(sl * pl.d <= pl.z0 && sl * pl.xe < pl.ze)) {
            r.incrocio = true;
            r.messaggio = QStringLiteral("Value entered not correct: intersection between balcony and floor!");
            return r;
        }
    }
    return r;
}

EsitoInters balconyInters(const ProjectState &s, PaginaMira &p)
{
    EsitoInters r;
    const DatiVenue &v = s.venue;
    if (!(v.pl1Attivo && v.pl2Attivo)) {
        p.x = v.coperturaFine;
        p.y = 0.0;
        r.xyScritti = true;
        return r;
    }
    const Piano a = piano(s, p, 1), b = piano(s, p, 2);
    if ((a.xe == b.d && a.ze == b.z0) || (b.xe == a.d && b.ze == a.z0))
        return r;
    // A plane of no length has no direction to cross with.
    if (a.xe == a.d || b.xe == b.d)
        return r;
    const double m1 = (a.ze - a.z0) / (a.xe - a.d);
    const double m2 = (b.ze - b.z0) / (b.xe - b.d);
    if (m1 == m2)
        return r;
    const double xi = (m1 * a.d - a.z0 + b.z0 - m2 * b.d) / (m1 - m2);
    const double zi = a.z0 + m1 * (xi - a.d);
    if (a.d <= xi && xi <= a.xe && a.z0 <= zi && zi <= a.ze && b.d <= xi && xi <= b.xe
        && b.z0 <= zi && zi <= b.ze) {
        r.incrocio = true;
        r.messaggio = QStringLiteral("You have insert a wrong value: balcony intersection!");
        return r;
    }
    r.balconyTest = QStringLiteral("False");
    return r;
}

// ---------------------------------------------------------------------------
double snapAngoloBase(catalogo::CodiceModello codice, double a)
{
    struct Passo { double lo, hi, step; };
    static const Passo k703[] = {{-8, -7, -8}, {-7, -5, -6}, {-5, -3, -4}, {-3, -1, -2},
                                 {-1, 1, 0},   {1, 2.5, 2},  {2.5, 3.5, 3}, {3.5, 4.5, 4},
                                 {4.5, 6, 5},  {6, 8, 7},    {8, 10, 9},   {10, 11, 11}};
    static const Passo k701[] = {{0, 1, 0}, {1, 3, 2},  {3, 5, 4},   {5, 7, 6},
                                 {7, 9, 8}, {9, 11, 10}, {11, 14, 12}, {14, 15, 15}};
    static const Passo k502[] = {{-10, -8.5, -10}, {-8.5, -6.25, -7.5}, {-6.25, -3.75, -5},
                                 {-3.75, -1.25, -2.5}, {-1.25, 1.25, 0}, {1.25, 3.75, 2.5},
                                 {3.75, 6.25, 5}, {6.25, 7.5, 7.5}};
    const Passo *t = nullptr;
    int n = 0;
    if (codice == catalogo::Kar703) { t = k703; n = int(std::size(k703)); }
    else if (codice == catalogo::Kar701) { t = k701; n = int(std::size(k701)); }
    else if (codice == catalogo::Mzr502) { t = k502; n = int(std::size(k502)); }
    for (int i = 0; i < n; ++i) {
        const bool ultimo = i == n - 1;
        if (a >= t[i].lo && (a < t[i].hi || (ultimo && a == t[i].hi)))
            return t[i].step;
    }
    return a;
}

// Where the clamped aim moves the begin: where it meets the floor, as near
// as the begin's box accepts it shown as a whole number (its range in force,
// before the end), so that the box's own text typed again is taken. An aim
// that meets the floor at or past the end leaves no zone, as before.
double inizioAccettato(const ProjectState &s, double b)
{
    const double fine = s.unita.metriMostrati(s.venue.coperturaFine);
    const double mostrato = rnd(s.unita.metriMostrati(b));
    const auto lim = leggiRange(s.ingressiVenue.range(QStringLiteral("TextCOV_begin")));
    if (!lim || s.unita.metriMostrati(b) >= fine)
        return b;
    const double f = s.unita.fattoreLunghezza();
    const double lo = limiteVisualizzato(lim->min, f);
    const double hi = std::min<double>(limiteVisualizzato(lim->max, f), std::ceil(fine) - 1);
    if (lo > hi)
        return b;
    if (mostrato < lo)
        return s.unita.metriDaMostrati(lo);
    if (mostrato > hi)
        return s.unita.metriDaMostrati(hi);
    return b;
}

double filtra_Angolo(Mira &m, double &alfa)
{
    ProjectState &s = m.s;
    double L = 0;
    bool clamp = false;
    if (alfa < s.modello.limiteAngoloMin) {
        alfa = L = s.modello.limiteAngoloMin;
        clamp = true;
    } else if (alfa > s.modello.limiteAngoloMax) {
        alfa = L = s.modello.limiteAngoloMax;
        clamp = true;
    }
    if (clamp) {
        // Where the clamped aim meets the floor. A limit whose tilt nearly
        // follows the floor's slope meets it far beyond the venue (a begin of
        // a thousand kilometres on a floor rising 0.1 mm); the begin only
        // moves to a point inside the venue.
        const double t = std::tan(-L * PI_MIRA / 180.0) + pendenzaFloor(s);
        const double b = t != 0.0 ? std::fabs((s.mira.altezzaHcb - orecchioFloor(s)) / t) : 0.0;
        // A begin that stays is shown rounded too: as near as its box takes
        // it, never rounded up onto the end.
        const bool muove = t != 0.0 && b <= std::max(s.venue.floorLunghezza, s.venue.coperturaFine);
        s.venue.coperturaInizio = inizioAccettato(s, muove ? b : s.venue.coperturaInizio);
        m.esito.campi.covBeginRosso = true;
        m.esito.campi.testoCovBegin = numText(rnd(s.unita.metriMostrati(s.venue.coperturaInizio)));
        s.mira.angoloBaseStack = L;
        return L;
    }
    const double r = snapAngoloBase(s.venue.codiceModello, alfa);
    s.mira.angoloBaseStack = r;
    return r;
}

double firstAngleStack(Mira &m)
{
    m.esito.campi.text8 = testoPendenza(m.s);
    const ProjectState &s = m.s;
    const double sl = pendenzaFloor(s);
    const double p = sl * s.venue.coperturaInizio + orecchioFloor(s);
    const double hcb = s.mira.altezzaHcb;
    double w;
    if (p > hcb)
        w = rnd(gradi(std::atan(sl))) - s.venue.angoloStage;
    else if (p == hcb)
        w = 0.0;
    else
        w = s.tabelle.configAttiva.angoloDispersione + s.venue.angoloStage
            - gradi(std::atan((hcb - p) / s.venue.coperturaInizio));
    return filtra_Angolo(m, w);
}

double targetAngleStack(Mira &m)
{
    const ProjectState &s = m.s;
    const double sl = pendenzaFloor(s), e = orecchioFloor(s), hcb = s.mira.altezzaHcb;
    if (sl * s.venue.coperturaInizio + e >= hcb)
        return 0.0;
    const double c = s.venue.coperturaFine;
    const double dE = gradi(std::atan((hcb - sl * c - e) / c));
    double r = (90.0 - dE) - (90.0 + s.mira.angoloBaseStack);
    if (r < 0)
        r += s.tabelle.configAttiva.angoloDispersione;
    if (r < 0)
        r = 0;
    return r;
}

// ---------------------------------------------------------------------------
bool tabellaVuota(const ConfigArray &c)
{
    if (c.angoloDispersione != 0.0)
        return false;
    for (int n = 1; n <= 16; ++n)
        for (int k = 1; k <= 3; ++k)
            if (c.tabellaJ[n][k] != 0.0)
                return false;
    return true;
}

bool modoJ(const ProjectState &s, const PaginaMira &p)
{
    if (!s.mira.algJAttivo || p.ignoraCheckCop)
        return false;
    double t = 0;
    const StatoRigaJ st = rigaJ(s, &t);
    return st == StatoRigaJ::Ok || st == StatoRigaJ::Classe0;
}

double angMaximo(const ProjectState &s, const PaginaMira &p, double angolo)
{
    const int n = s.venue.numeroCasse;
    double r;
    if (n <= 1) {
        r = angolo;
    } else if (modoJ(s, p)) {
        double t = 0;
        rigaJ(s, &t);
        r = rnd(angolo / (n - t));
    } else {
        const double q = angolo / (n - 1);
        r = rnd(q);
        if (r != angolo && q > r)
            r = r + 1;
    }
    const bool ev = pari(r);
    if (r >= 15) return 15;
    if (r <= 1) return 2;
    if (ev && r <= 10) return r + 2;
    if (ev && r >= 12) return 15;
    if (!ev && r < 10) return r + 3;
    if (r == 11) return 12;
    if (r == 13) return 15;
    return 0;
}

bool checkCopertura(Mira &m, double angolo)
{
    ProjectState &s = m.s;
    const double mx = angMaximo(s, m.p, angolo);
    const int n = s.venue.numeroCasse;
    const bool j = modoJ(s, m.p);
    double pairs;
    if (j) {
        double t = 0;
        rigaJ(s, &t);
        const double jj = n == 1 ? 0.0 : rnd(t - 1);
        pairs = (n - 1) - jj;
    } else {
        pairs = n - 1;
    }
    if (pairs * mx >= angolo)
        return true;
    if (mx == 0)
        return true;
    const int prec = s.venue.numeroCassePrec;
    if (!j) {
        avviso(m, testi::cassePoche(n, prec), true);
        m.esito.tagComboNumero = QString::number(prec);
    }
    s.venue.numeroCasse = prec;
    return false;
}

// ---------------------------------------------------------------------------
void alg2(Mira &m, double &angCop)
{
    ProjectState &s = m.s;
    m.p.coperturaAngolare = angCop;
    const catalogo::CodiceModello codice = s.venue.codiceModello;
    // A guard of the model's algorithm that computed no splay leaves the
    // label without an angle.
    if (codice == catalogo::Mzr502) {
        double copia = angCop;
        alg3(m, copia);
        if (!m.esito.campi.senzaCopertura)
            m.esito.campi.coverageAngle = rnd(angCop, 2);
        return;
    }
    if (codice == catalogo::Kar705) {
        alg4(m, angCop);
        if (!m.esito.campi.senzaCopertura)
            m.esito.campi.coverageAngle = rnd(angCop);
        return;
    }
    m.esito.campi.coverageAngle = rnd(angCop);

    auto &calc = s.angoli.angoliCalc;
    auto &out = s.angoli.angoliOut;
    const int n = nCasse(s);
    const double T = rnd(angCop);
    angCop = T;
    const double c = rnd(angMaximo(s, m.p, T));
    calc[2] = out[2] = c;
    double S = c;
    const double x = c == 15 ? 12 : c - 2;
    for (int i = 3; i <= n; ++i) {
        const double v = std::max(0.0, x - 2.0 * (i - 3));
        calc[i] = out[i] = v;
        S += v;
    }
    if (S >= T)
        return;
    double B = (T - S) / 2;
    int k = 3;
    bool L = false;
    if (n == 2) {
        m.esito.messaggi << QString::fromLatin1(testi::kN2);
        return;
    }
    double Bs = 0;
    while (B > 0 && S < T && k <= n) {
        L = (n - k + 1) >= B;
        if (L)
            Bs = B;
        for (int i = k; i <= n && B > 0; ++i) {
            if (calc[i] >= 15)
                continue;
            if (calc[i] == 12) {
                calc[i] = 15;
                S += 3;
                B -= 1.5;
                if (!L)
                    out[i] = 15;
            } else {
                calc[i] += 2;
                S += 2;
                B -= 1;
                if (!L)
                    out[i] += 2;
            }
        }
        ++k;
    }
    bool R = false;
    for (int i = 3; i <= n; ++i) {
        const double cur = calc[i], below = calc[i - 1];
        const double above = i == n ? cur : calc[i + 1];
        if (cur == 12)
            R = R || above + 2 < cur;
        else if (cur == 15)
            R = R || above + 3 < cur;
        else
            R = R || cur + 2 < below || above + 2 < cur;
    }
    if (R && L) {
        while (Bs > 0) {
            bool alzato = false;
            for (int i = 2; i <= n && Bs > 0; ++i) {
                if (out[i] >= 15)
                    continue;
                const bool top = i == n;
                const double above = top ? out[i] : out[i + 1];
                const double below = out[i - 1];
                if (out[i] == 12) {
                    if (top || (out[i] == above && below == 15)) {
                        out[i] = 15;
                        Bs -= 1.5;
                        alzato = true;
                    }
                } else if (top || (out[i] == above && below == out[i] + 2)) {
                    out[i] += 2;
                    Bs -= 1;
                    alzato = true;
                }
            }
            if (!alzato)
                break;
        }
    } else {
        for (int i = 2; i <= n; ++i)
            out[i] = calc[i];
    }
}

void alg3(Mira &m, double &angCop)
{
    ProjectState &s = m.s;
    auto &calc = s.angoli.angoliCalc;
    auto &out = s.angoli.angoliOut;
    const int n = nCasse(s);
    const double T = rnd(angCop);
    angCop = T;
    // One cabinet has no pair to splay (and no N - 1 to share the target over).
    if (n < 2) {
        calc[2] = out[2] = 0.0;
        avvisoSenzaSplay(m, QString::fromLatin1(testi::kUnaCassa));
        nessunaCopertura(m);
        return;
    }
    const double b0 = rnd(T / (n - 1));
    double b;
    if (b0 > 15) b = 15;
    else if (b0 >= 14) b = 15;
    else if (b0 >= 10) b = 12;
    else if (b0 >= 5) b = 7;
    else if (b0 >= 2) b = 3;
    else b = 0;
    calc[2] = out[2] = b;
    double S = b;
    double x = giuSpirale(b);
    for (int i = 3; i <= n; ++i) {
        if (i >= 4)
            x = giuSpirale(x);
        calc[i] = out[i] = x;
        S += x;
    }
    int inizio = paioInizioSpirale(s, n, true);
    if (inizio == 0)
        inizio = 2;
    if (S >= T)
        return;
    if (n == 2) {
        m.esito.messaggi << QString::fromLatin1(testi::kN2Alg3);
        return;
    }
    double B = (T - S) / 2;
    bool alzato = true;
    while (alzato && S < T && B > 0) {
        alzato = false;
        for (int i = inizio; i <= n; ++i) {
            if (!(B > 0 && calc[i] < 15))
                continue;
            const double v = calc[i];
            double nv = v;
            if (v == 12 && B >= 1.5 && S + 3 <= T) { nv = 15; S += 3; B -= 1.5; }
            else if (v == 7 && B >= 2 && S + 5 <= T + 1) { nv = 12; S += 5; B -= 2.5; }
            else if (v == 3 && B >= 2 && S + 4 <= T) { nv = 7; S += 4; B -= 2; }
            else if (v == 0 && B >= 1.5 && S + 3 <= T) { nv = 3; S += 3; B -= 1.5; }
            if (nv != v) {
                calc[i] = out[i] = nv;
                alzato = true;
            }
        }
        const int prossimo = paioInizioSpirale(s, n, false);
        if (prossimo != 0)
            inizio = prossimo;
        else if (B > 0)
            inizio = 2;
    }
    for (int i = 2; i <= n; ++i)
        out[i] = calc[i];
}

void alg4(Mira &m, double) { newAlg4(m); }

void newAlg4(Mira &m)
{
    ProjectState &s = m.s;
    const DatiVenue &v = s.venue;
    const int n = nCasse(s);
    if (n < 2)
        return;
    const double H = m.p.autoH ? v.puntoSospMax : v.altezzaSospensione;
    const double B = v.coperturaInizio, E = v.coperturaFine;
    const double R = v.floorAltezza, F = v.floorLunghezza;
    const double e = orecchioFloor(s);
    // The audience line needs a begin in front of the end; anything else has
    // no direction and no target spacing.
    if (!(B > 0.0) || !(E > B)) {
        avvisoSenzaSplay(m, QString::fromLatin1(testi::kInizioFine));
        azzeraSplay(s, n);
        nessunaCopertura(m);
        return;
    }
    const double pend = F > 0.0 ? R / F : 0.0;
    // R x distance / F in that order: the rounding to centimetres sees the
    // exact halves (0.425 stays a half), which R / F x distance can miss.
    auto quotaFloor = [R, F](double d) { return F > 0.0 ? R * d / F : 0.0; };
    double FE, FB;
    FB = rnd(quotaFloor(B), 2);
    if (!v.pl1Attivo && !v.pl2Attivo) {
        FE = rnd(quotaFloor(E), 2);
    } else {
        const double P = v.pl1Attivo && v.pl2Attivo ? std::min(v.pl1Distanza, v.pl2Distanza)
                                                    : (v.pl1Attivo ? v.pl1Distanza : v.pl2Distanza);
        FE = E >= P ? m.p.y + 0.001 : pend * E + 0.001;
    }
    const double HE = FE + e, HB = FB + e;
    const double alfa = gradi(std::atan((HE - HB) / (E - B)));
    const double q = std::pow(E / B, 1.0 / (n - 1));
    const double theta = gradi(std::atan((H - 0.37 / 2 - 0.2 - HE) / E));

    std::array<double, MAX_ANG + 1> D{}, T{}, A{}, C{};
    for (int i = 1; i <= n; ++i) {
        const double lin = E - (i - 1) * (E - B) / (n - 1);
        const double geo = E / std::pow(q, i - 1);
        D[i] = (3 * lin + 10 * geo) / 13;
    }
    const double tanA = std::tan(radianti(alfa));
    T[1] = HE;
    for (int i = 2; i <= n; ++i)
        T[i] = T[i - 1] - (D[i - 1] - D[i]) * tanA;
    double X = -0.385 * std::sin(radianti(theta));
    double Z = H - 0.385 * std::cos(radianti(theta));
    A[1] = rnd(gradi(std::atan((Z - T[1]) / (D[1] - X))), 2);
    for (int i = 2; i <= n; ++i) {
        X -= 0.37 * std::sin(radianti(A[i - 1]));
        Z -= 0.37 * std::cos(radianti(A[i - 1]));
        A[i] = rnd(gradi(std::atan((Z - T[i]) / (D[i] - X))), 2);
    }
    C[n] = A[n];
    for (int i = n - 1; i >= 1; --i)
        C[i] = C[i + 1] - A[i] > 7 ? C[i + 1] - 7 : A[i];
    bool finito = std::isfinite(theta);
    for (int i = 1; i <= n; ++i)
        finito = finito && std::isfinite(C[i]);
    if (!finito) {
        avvisoSenzaSplay(m, QString::fromLatin1(testi::kInizioFine));
        azzeraSplay(s, n);
        nessunaCopertura(m);
        return;
    }
    for (int k = 2; k <= n; ++k) {
        const int i = n - k + 2;
        s.angoli.angoliOut[k] = rnd(C[i] - C[i - 1]);
    }
    s.angoli.angoliCalc[1] = -rnd(theta, 1);
}

void curvaturaJ(Mira &m)
{
    ProjectState &s = m.s;
    const catalogo::CodiceModello codice = s.venue.codiceModello;
    if (codice == catalogo::Mzr502) {
        m.esito.messaggi << QString::fromLatin1(testi::kJMzr);
        m.esito.attivaSpirale = true;
        return;
    }
    const int n = s.venue.numeroCasse;
    if (n == 1)
        return;
    double t = 0;
    switch (rigaJ(s, &t)) {
    case StatoRigaJ::Classe0:
        return; // column 0 reads 0: nothing to straighten
    case StatoRigaJ::RigaMancante:
        avviso(m, testi::rigaJMancante(n), true);
        return;
    case StatoRigaJ::NonValida:
        avviso(m, testi::rigaJNonValida(n), true);
        return;
    case StatoRigaJ::Ok:
        break;
    }
    auto &calc = s.angoli.angoliCalc;
    auto &out = s.angoli.angoliOut;
    const int z = toInt32Saturated(t - 1);
    double lost = 0;
    for (int j = 1; j <= z; ++j) {
        const int p = n - j + 1;
        lost += out[p];
        calc[p] = out[p] = 0;
    }
    if (lost == 0)
        return;
    double G = codice == catalogo::Kar705 ? lost : lost / 2;
    double given = 0;
    int i = 2;
    bool stop = false;
    while (!stop && G > 0) {
        bool cambiato = false;
        if (codice != catalogo::Kar705) {
            if (out[i] <= 10) {
                if (given + 2 <= lost) {
                    calc[i] += 2;
                    out[i] += 2;
                    given += 2;
                    G -= 1;
                    cambiato = true;
                } else {
                    stop = true;
                }
            } else if (out[i] == 12) {
                if (given + 3 <= lost) {
                    calc[i] = out[i] = 15;
                    given += 3;
                    G -= 1.5;
                    cambiato = true;
                } else {
                    stop = true;
                }
            }
        } else if (out[i] <= 6) {
            if (given + 1 <= lost) {
                calc[i] += 1;
                out[i] += 1;
                given += 1;
                G -= 1;
                cambiato = true;
            } else {
                stop = true;
            }
        }
        if (i + 1 <= n - z) {
            ++i;
        } else {
            if (!cambiato)
                stop = true;
            i = 2;
        }
    }
    if (lost - given != 0)
        avviso(m, testi::angoloPerso(lost - given), true);
}

// ---------------------------------------------------------------------------
void resetAngoli(ProjectState &s)
{
    for (int i = 2; i <= MAX_ANG; ++i)
        s.angoli.angoliCalc[i] = 0.0;
    for (int i = 1; i <= MAX_ANG; ++i)
        s.angoli.angoliOut[i] = 0.0;
}

namespace {

// No usable table, or no coverage begin to aim at: no splay, the first angle
// cleared, and the reason on the banner instead of a value from 0 or from / 0.
void senzaSplay(Mira &m, const char *testo, bool sospeso)
{
    ProjectState &s = m.s;
    avvisoSenzaSplay(m, QString::fromLatin1(testo));
    if (sospeso) {
        s.mira.altezzaTopCluster = altezzaTop(s, m.p);
        s.mira.flagWarning1 = true;
        resetAngoli(s);
    } else {
        azzeraSplay(s, nCasse(s));
    }
    s.angoli.angoliCalc[1] = 0.0;
    nessunaCopertura(m);
    m.esito.caricaOutAng = true;
}

// The ears at the coverage end stand above the top of a flown array that
// is not too low for its begin: targetAngleH's dE < 0.
bool fineSopraTop(const ProjectState &s, const PaginaMira &p)
{
    if (inizioSopraArray(s))
        return false;
    return altezzaTop(s, p) - pendenzaFloor(s) * s.venue.coperturaFine - orecchioFloor(s) < 0;
}

bool inizioAssente(const ProjectState &s)
{
    return !(s.venue.coperturaInizio > 0.0) || !(s.venue.coperturaFine > 0.0);
}

void ramoSospeso(Mira &m)
{
    ProjectState &s = m.s;
    if (tabellaVuota(s.tabelle.configAttiva))
        return senzaSplay(m, testi::kTabellaVuota, true);
    if (inizioAssente(s))
        return senzaSplay(m, testi::kInizioZero, true);
    if (senzaZona(m))
        return senzaSplay(m, testi::kInizioFine, true);

    // The end a plane cuts short is the end the box shows and every later
    // run reads: the reach of the target is judged at it, not at the end
    // typed past the plane, or the same design would be aimed one way now
    // and the other way at its next run.
    accorciaFine(m, fineTagliata(s, m.p));
    const double T0 = targetAngleH(m);
    if (T0 == TARGET_IMPOSSIBILE && m.p.newALG) {
        m.p.newALG = false;
        m.esito.newALGSpento = true;
    }
    const bool basso = !m.p.newALG && T0 != TARGET_IMPOSSIBILE;
    const double first = basso ? firstAngle(m) : firstAngleH(m);
    const double A1 = rnd(first, 2);
    s.angoli.angoliCalc[1] = A1;
    m.esito.campi.text5 = numText(A1) + QStringLiteral("susp");
    const double E = basso ? angoloExtraBalcony(m) : angoloExtraBalconyH(m);
    const QString testoE = numText(E);
    const double Tg = !m.p.newALG ? targetAngle(m) : targetAngleH(m);
    const double A = Tg + E;
    m.esito.campi.betaTotale = numText(A);
    m.esito.campi.betaPrimo = numText(A - parseNumber(testoE).value_or(E));
    m.esito.campi.text6 = numText(A);
    m.esito.campi.text7 = numText(s.mira.altezzaHcb);
    if (!checkCopertura(m, A)) {
        avviso(m, QString::fromLatin1(testi::kLowCabs), true);
        m.esito.conteggioRifiutato = true;
        return;
    }
    // The top-height target of a far listener above the array's top reads
    // 0: the zone is not narrow, its target is out of reach as an
    // impossible one is. An array the banner calls too low for its begin
    // is aimed by neither variant: whatever the splays came to, they would
    // be shown beside that warning as a design.
    const bool fineSopra = m.p.newALG && fineSopraTop(s, m.p);
    s.mira.flagWarning1 = (T0 == TARGET_IMPOSSIBILE || inizioSopraArray(s) || fineSopra || A < 2);
    // A column left straight because the target is out of reach is no
    // design: say so rather than show it as one.
    if (T0 == TARGET_IMPOSSIBILE && s.venue.numeroCasse > 1)
        avvisoSenzaSplay(m, QString::fromLatin1(testi::kTargetIrraggiungibile));
    else if (fineSopra && s.venue.numeroCasse > 1)
        avvisoSenzaSplay(m, QString::fromLatin1(testi::kFineSopraArray));
    s.venue.numeroCassePrec = s.venue.numeroCasse;
    resetAngoli(s);
    if (s.venue.numeroCasse > 1 && !s.mira.flagWarning1) {
        double a = A;
        alg2(m, a);
    } else {
        nessunaCopertura(m);
    }
    if (s.mira.algJAttivo)
        curvaturaJ(m);
    m.esito.caricaOutAng = true;
}

void ramoStack(Mira &m)
{
    ProjectState &s = m.s;
    const int n = nCasse(s);
    if (tabellaVuota(s.tabelle.configAttiva))
        return senzaSplay(m, testi::kTabellaVuota, false);
    // The begin and the end divide only while the listener there is below
    // the array's foot; a zero elsewhere is a value like any other.
    {
        const double sl = pendenzaFloor(s), e = orecchioFloor(s), hcb = s.mira.altezzaHcb;
        const double b = s.venue.coperturaInizio, c = s.venue.coperturaFine;
        const bool sotto = sl * b + e < hcb;
        if ((sotto && b == 0.0) || c == 0.0)
            return senzaSplay(m, testi::kInizioZero, false);
    }
    if (senzaZona(m))
        return senzaSplay(m, testi::kInizioFine, false);

    s.angoli.angoliCalc[1] = firstAngleStack(m);
    // The clamped base tilt may have moved the begin past the end.
    if (senzaZona(m))
        return senzaSplay(m, testi::kInizioFine, false);
    double A;
    if (s.venue.pl1Attivo || s.venue.pl2Attivo) {
        const double E = angoloExtraBalcony(m);
        A = E + targetAngleStack(m);
    } else {
        A = targetAngleStack(m);
    }
    if (A >= 2) {
        double a = A;
        alg2(m, a);
    } else {
        azzeraSplay(s, n);
        nessunaCopertura(m);
    }
    s.venue.numeroCassePrec = s.venue.numeroCasse;
    m.esito.caricaOutAng = true;
}

} // namespace

EsitoCalcolo calcolaArray(ProjectState &s, PaginaMira &p)
{
    EsitoCalcolo esito;
    Mira m{s, p, esito};
    s.mira.altezzaHcb = puntohcb(s, p);
    // A target out of reach from the top moves this run to the bottom-height
    // variant only: the next design starts from the variant chosen, as it
    // would in a program just started, whatever the designs before it.
    const bool variante = p.newALG;
    if (s.venue.flagSospeso)
        ramoSospeso(m);
    else
        ramoStack(m);
    p.newALG = variante;
    // A run that stops before the columns (a refused count) leaves them, and
    // what they are, as the last run left them. The pages say the splays were
    // not computed where the banner says so, whatever the cabinet count. A
    // zone narrower than 2 degrees is covered by a straight column: a design
    // the banner does not warn of.
    if (esito.caricaOutAng) {
        if (esito.campi.senzaCopertura && !esito.motivoSenzaSplay.isEmpty())
            s.mira.splayNonCalcolati = esito.motivoSenzaSplay;
        else
            s.mira.splayNonCalcolati.reset();
    }
    return esito;
}

std::array<QString, 20> righeColonna(const ProjectState &s, bool daCalc)
{
    std::array<QString, 20> r;
    r.fill(QStringLiteral("--"));
    const auto &calc = s.angoli.angoliCalc;
    const auto &src = daCalc ? s.angoli.angoliCalc : s.angoli.angoliOut;
    const int n = nCasse(s);
    auto put = [&r](int row, const QString &t) {
        if (row >= 1 && row <= 20)
            r[row - 1] = t;
    };
    if (s.venue.flagSospeso) {
        const int k = std::max(0, s.venue.numSubSospesi);
        for (int row = 1; row <= k + 1; ++row)
            put(row, QStringLiteral("0"));
        put(1, numText(calc[1]));
        for (int i = 2; i <= n; ++i)
            put(k + i, numText(src[n - i + 2]));
    } else {
        const int mm = std::max(0, s.sub.numSubStack);
        for (int i = 2; i <= n; ++i)
            put(i - 1, numText(src[n - i + 2]));
        put(n, numText(calc[1]));
        for (int row = n + 1; row <= n + mm; ++row)
            put(row, QStringLiteral("0"));
    }
    return r;
}

// ---------------------------------------------------------------------------
std::optional<AvvisoBanner> checkAutosplay(const ProjectState &s, double T, const QStringList &text11)
{
    const int n = nCasse(s);
    double S = 0;
    for (int i = 2; i <= n; ++i) {
        const double v = i - 1 < text11.size() ? parseNumber(text11[i - 1]).value_or(0.0) : 0.0;
        S = rnd(v + S);
    }
    if (s.venue.codiceModello != catalogo::Kar705)
        return std::nullopt;
    const double T2 = rnd(T, 2);
    const char *hint = nullptr;
    if (T > 7.0 * n && T2 > S + 5)
        hint = testi::kCod1;
    else if (T < 7.0 * n && T2 > S + 5)
        hint = testi::kCod2;
    else if (T2 < S - 5)
        hint = testi::kCod3;
    if (!hint)
        return std::nullopt;
    return AvvisoBanner{QString::fromLatin1(hint), ProceduraBanner::AccodaSenzaFreccia, false};
}

std::optional<AvvisoBanner> checkAutosplay(const ProjectState &s, const PaginaMira &p)
{
    const auto righe = righeColonna(s, false);
    QStringList l;
    for (const QString &t : righe)
        l << t;
    return checkAutosplay(s, p.coperturaAngolare, l);
}

ConsiglioSub subcalc(const ProjectState &s, catalogo::CodiceSub sub, const QString &numero, bool indoor)
{
    ConsiglioSub c;
    const QString trattini = QStringLiteral("--");
    const int n = s.venue.numeroCasse;
    if (!s.venue.flagSospeso) {
        c.modello = sub == catalogo::NessunSub ? QString::fromLatin1(catalogo::kNessunSub) : catalogo::nomeSub(sub);
        c.numero = sub != catalogo::NessunSub ? numero : trattini;
        c.posizione = trattini;
        return c;
    }
    auto numeroTesto = [](double v) { return QString::number(toInt32Saturated(v)); };
    const QString posizione = indoor ? QStringLiteral("indoor") : QStringLiteral("outdoor");
    switch (sub) {
        using enum catalogo::CodiceSub;
    case NessunSub:
        c.modello = c.numero = c.posizione = trattini;
        break;
    case Kab406:
        c.modello = catalogo::nomeSub(sub);
        c.numero = indoor ? numeroTesto(n / 2.0) : numeroTesto(n);
        c.posizione = posizione;
        break;
    case Kab408:
        c.modello = catalogo::nomeSub(sub);
        c.numero = indoor ? numeroTesto(n / 4.0) : numeroTesto(n / 2.0);
        c.posizione = posizione;
        break;
    // No advice for the others: their boxes keep what they show.
    case Kar709:
    case Mzb604:
    case Mzb607:
    case Kab409:
        break;
    }
    return c;
}

double Log10(double x)
{
    if (x <= 0)
        return 0.0;
    return std::log(x) / std::log(10.0);
}

void SPL_condizioni(ProjectState &s)
{
    const auto &out = s.angoli.angoliOut;
    const int n = nCasse(s);
    double cum = 0;
    int i = 1, b = 0;
    while (i != n && i < MAX_ANG && cum <= 6) {
        ++i;
        cum += out[i];
        if (cum <= 6)
            ++b;
    }
    int db = 138 + b - toInt32Saturated(Log10(s.mira.altezzaHcb));
    if (s.venue.codiceModello == catalogo::Kar701)
        db -= 4;
    s.condizioni.splMaxdB = db;
    s.condizioni.splC3 = 16.0f;
    cum = 0;
    i = n;
    int c = 0;
    while (i != 0 && cum <= 6) {
        cum += out[i];
        --i;
        if (cum <= 6)
            ++c;
    }
    s.condizioni.splC2 = float(c);
}

// ---------------------------------------------------------------------------
namespace testi {
QString troppoBasso(int n)
{
    return QStringLiteral("Warning: too low height for box %1; use less box or increase susp height").arg(n);
}
QString cassePoche(int n, int nPrec)
{
    return QStringLiteral(" -> %1 is a low cabs' number, value -> %2 restored!").arg(n).arg(nPrec);
}
QString angoloPerso(double g)
{
    return QStringLiteral("Warning!  Lost coverage angle with J Shaped Line Array: ") + numText(g) + QChar(0xB0);
}
QString rigaJMancante(int n)
{
    return QStringLiteral("Warning: no J shape table row for %1 cabinets, J shape not applied").arg(n);
}
QString rigaJNonValida(int n)
{
    return QStringLiteral("Warning: J shape table entry not valid for %1 cabinets, J shape not applied").arg(n);
}
} // namespace testi

} // namespace qlx::mira

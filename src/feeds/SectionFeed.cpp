/*
 * Works out, from the project state, every value a Venue control's section drawing needs and
 * returns them in a FeedSezione, writing nothing to a control. calcolaSezione copies venue, plane,
 * unit and aiming values, picks the far-field factor and empty-plane stubs by variant, places the
 * ray end points on the sloped floor, and takes the cabinet tilts from angoliSezione, which uses
 * tiltVolati for flown arrays.
 */
#include "feeds/SectionFeed.h"

#include "platform/NumberText.h"
#include "state/Misure.h"

#include <algorithm>

namespace qlx {

// Grows with the square of the array height: if h comes out as 3, factor 1000 gives 1000 * 0.006 *
// 9 = 54.
double campoLontano(int numeroCasse, double altezzaCassaCm, double fattore)
{
    const double h = metriDaCentimetri(numeroCasse * altezzaCassaCm);
    return fattore * 0.006 * h * h;
}

// Returns 1 + max(0, sub) + splay-count entries; for example angoloTop 2, sub 1, splays {3, 4}
// gives {-2, -2, 1, 5}.
std::vector<float> tiltVolati(double angoloTop, const std::vector<double> &splayDallAlto, int sub)
{
    std::vector<float> a;
    a.reserve(splayDallAlto.size() + size_t(std::max(0, sub)) + 1);
    float t = float(-angoloTop);
    a.push_back(t);
    for (int k = 1; k <= sub; ++k)
        a.push_back(t);
    for (const double splay : splayDallAlto) {
        t = t + float(splay);
        a.push_back(t);
    }
    return a;
}

std::vector<float> angoliSezione(const ProjectState &s, VarianteSezione variante)
{
    // At most 20 cabinets, so the 21-slot array T below can be indexed 1..N.
    const int N = std::clamp(s.venue.numeroCasse, 0, 20);
    if (N == 0)
        return {};
    if (s.venue.flagSospeso) {
        std::vector<double> splay;
        if (variante == VarianteSezione::Venue) {
            // The aiming result keeps the top pair last.
            for (int j = 1; j <= N - 1; ++j)
                splay.push_back(s.angoli.angoliOut[size_t(N - j + 1)]);
            // Caps the flown subwoofers so cabinets plus subwoofers never pass 20 slots.
            const int S = std::clamp(s.venue.numSubSospesi, 0, 20 - N);
            return tiltVolati(s.angoli.angoliCalc[1], splay, S);
        }
        for (int i = 2; i <= N; ++i)
            splay.push_back(s.geometria.angoliCasse[size_t(i)]);
        return tiltVolati(s.geometria.angoliCasse[1], splay, std::clamp(s.venue.numSubSospesi, 0, 20 - N));
    }
    // Bottom cabinet first: the base tilt, then each splay of the pair below.
    std::vector<float> a(size_t(N), 0.0f);
    std::array<double, 21> T{};
    // T[N] gets the negated base tilt; each cabinet above subtracts one more splay. With N = 3:
    // T[2] = T[3] - angoliOut[2], T[1] = T[2] - angoliOut[3]; a[0] receives T[1].
    T[size_t(N)] = -s.angoli.angoliCalc[1];
    for (int i = N - 1; i >= 1; --i)
        T[size_t(i)] = T[size_t(i + 1)] - s.angoli.angoliOut[size_t(N - i + 1)];
    for (int i = 1; i <= N; ++i)
        a[size_t(i - 1)] = float(T[size_t(i)]);
    return a;
}

FeedSezione calcolaSezione(const ProjectState &s, VarianteSezione variante, const IngressiSezione &in)
{
    const DatiVenue &v = s.venue;
    const bool pagina = variante == VarianteSezione::PaginaSpl;
    FeedSezione f;
    if (variante == VarianteSezione::Venue)
        f.SPLdrawOFF = v.codiceModello == catalogo::Mzr502;
    // The venue page and the print draw every flown subwoofer of the hang.
    if (variante != VarianteSezione::PaginaSpl)
        f.nSub = float(v.numSubSospesi);
    f.ArrSusp = v.flagSospeso;
    f.inclinazione = int(roundHalfEven(v.angoloStage));
    f.fattFTm = s.unita.fattoreLunghezzaControlli();
    f.fattLBkg = s.unita.fattoreMassaControlli();
    f.ArrModel = catalogo::numeroModello(v.codiceModello);
    f.Lenght1 = float(v.floorLunghezza);
    f.Height1 = float(v.floorAltezza);
    f.Elev1 = 0.1f;
    f.CDist = float(v.coperturaInizio);
    f.CLenght = float(v.coperturaFine - v.coperturaInizio);
    f.SubStkN = s.sub.numSubStack;
    f.SubStkTYP = catalogo::numeroSub(s.sub.tipoSubStack);
    // An empty plane still needs a visible stub on the page's drawing.
    auto lunghezza = [pagina](double l) { return float(pagina && l == 0 ? 0.1 : l); };
    if (v.pl1Attivo) {
        f.Height2 = float(v.pl1Altezza);
        f.Dist2 = float(v.pl1Distanza);
        f.Elev2 = float(v.pl1Elevazione);
        f.Lenght2 = lunghezza(v.pl1Lunghezza);
        // The coverage length stops where the first active plane starts.
        f.CLenght = float(f.Dist2 - v.coperturaInizio);
    }
    if (v.pl2Attivo) {
        f.Dist3 = float(v.pl2Distanza);
        f.Elev3 = float(v.pl2Elevazione);
        f.Height3 = float(v.pl2Altezza);
        f.Lenght3 = lunghezza(v.pl2Lunghezza);
        // Plane 2 sets the length when plane 1 is off (Dist2 stays 0) or plane 2 lies nearer.
        if (f.Dist2 == 0 || f.Dist2 > f.Dist3)
            f.CLenght = float(f.Dist3 - v.coperturaInizio);
    }
    f.NCluster = v.numeroCasse;
    f.HCe = s.mira.altezzaHcb;
    if (v.flagSospeso)
        f.HCs = v.flagAutoH ? v.puntoSospMax - s.modello.offsetFlybar : v.altezzaSospensione;
    else // the stack's own cabinets, whatever the model
        f.HCs = s.modello.altezzaColonnaMetri(v.numeroCasse) + s.mira.altezzaHcb;
    f.campoLontano = campoLontano(v.numeroCasse, s.modello.altezzaCassaCm, pagina ? 1100 : 1000);
    f.SPL = pagina;

    // The rays end on the floor: its height at the coverage begin and end
    // (the rise over the length is a slope, not an angle).
    const double pendenza = v.floorLunghezza != 0 ? v.floorAltezza / v.floorLunghezza : 0.0;
    f.LRX = float(v.coperturaInizio);
    // Floor slope 2/20 = 0.1 with coverage starting at 5 gives LRY = 0.501.
    f.LRY = float(pendenza * v.coperturaInizio + 0.001);
    f.HRX = float(v.coperturaFine);
    double hry = pendenza * v.coperturaFine + 0.001;
    if (v.pl1Attivo || v.pl2Attivo) {
        double inizio;
        if (v.pl1Attivo && v.pl2Attivo)
            inizio = std::min(v.pl1Distanza, v.pl2Distanza);
        else
            inizio = v.pl1Attivo ? v.pl1Distanza : v.pl2Distanza;
        // A y box without a number keeps the floor's end point.
        if (v.coperturaFine >= inizio && in.yBox)
            hry = *in.yBox + 0.001;
    }
    f.HRY = float(hry);
    f.UM = s.unita.didascaliaLunghezza();
    f.ClusterType = v.flagSospeso ? QStringLiteral("Flown") : QStringLiteral("Stacked");
    f.angoli = angoliSezione(s, variante);
    f.MaxdB = s.condizioni.splMaxdB;
    f.c2 = s.condizioni.splC2;
    f.c3 = s.condizioni.splC3;
    return f;
}

} // namespace qlx

#pragma once
// The venue section handed to a Venue control: by the venue page (section
// over its SPL strip), by the SPL page (for the spiral model, with its level
// colouring) and by the print preview (plain section). One rule for all
// three; the variants differ only where their pictures do. Pure: the values
// are worked out here; SectionFeedWriter.h hands them to a control in the
// order the control expects.
//
// Usage: FeedSezione f = calcolaSezione(state, VarianteSezione::Stampa, in);
// then scriviSezione(graficoS, f) (or aggiornaocx3 for the whole step).
#include "state/ProjectState.h"

#include <QString>
#include <optional>
#include <vector>

namespace qlx {

enum class VarianteSezione {
    Venue,     // venue page: no colouring, far field 1000, the aiming result's tilts
    PaginaSpl, // SPL page: level colouring, far field 1100, empty planes drawn 0.1 m long
    Stampa     // print preview: no colouring, far field 1000, lengths as they stand
};

// What the section needs besides the project state.
struct IngressiSezione {
    // Height where the coverage end meets a raised plane, as the aiming
    // engine last left it on the venue page; none keeps the floor's point.
    std::optional<double> yBox;
};

struct FeedSezione {
    std::optional<bool> SPLdrawOFF; // venue page only: no SPL strip for the spiral model
    std::optional<float> nSub;      // venue page and print: the flown subwoofers drawn
    bool ArrSusp = false;
    int inclinazione = 0;
    double fattFTm = 1, fattLBkg = 1;
    int BackColor = 0xFFFFFF, ForeColor = 0, ScaleColor = 0, TextColor = 0, OutLineColor = 0;
    int ArrModel = 0;
    float Lenght1 = 0, Height1 = 0, Elev1 = 0.1f;
    float CDist = 0, CLenght = 0;
    int SubStkN = 0, SubStkTYP = 0;
    float Height2 = 0, Dist2 = 0, Elev2 = 0, Lenght2 = 0;
    float Dist3 = 0, Elev3 = 0, Height3 = 0, Lenght3 = 0;
    int NCluster = 0;
    double HCe = 0, HCs = 0;
    double campoLontano = 0;  // far-field distance, m (LongField is its single-precision copy)
    bool SPL = false;
    float LRX = 0, LRY = 0, HRX = 0, HRY = 0;
    QString UM;
    QString ClusterType;
    std::vector<float> angoli; // cumulative tilt of cabinets 1..N top-down, positive down (Idx = index)
    // Level conditions, set on the control before it draws.
    int MaxdB = 0;
    float c2 = 0, c3 = 0;
};

// Far-field distance of an array of N cabinets `altezzaCassaCm` tall.
double campoLontano(int numeroCasse, double altezzaCassaCm, double fattore);

// Cumulative tilts of a flown array, top slot first, summed in single
// precision: the top aim with its sign turned, `sub` slots of flown
// subwoofers hanging at it, then each splay from the top pair down.
std::vector<float> tiltVolati(double angoloTop, const std::vector<double> &splayDallAlto, int sub);

// Cumulative cabinet tilts: flown from the per-cabinet angles (top aim, its
// flown subwoofers, then splays), stacked from the aiming engine's base tilt
// and splays. The venue page draws the aiming result itself, as the array
// page's angles may not exist yet.
std::vector<float> angoliSezione(const ProjectState &s, VarianteSezione variante = VarianteSezione::Stampa);

// Everything of the section from the project state. The level conditions
// are read from s.condizioni: run mira::SPL_condizioni first.
FeedSezione calcolaSezione(const ProjectState &s, VarianteSezione variante, const IngressiSezione &in);

} // namespace qlx

#pragma once
// Hands a worked-out section (SectionFeed.h) or SPL feed (SplFeed.h) to a
// Venue control. The venue page draws its section with it, the print preview
// calls aggiornaocx3 on its GraficoS; the SPL page calls aggiornaocx2 on its
// Grafico for the spiral model.
#include "feeds/SectionFeed.h"
#include "feeds/SplFeed.h"

#include <functional>

namespace qlx {

class Venue;

// What another page that draws the section takes from the venue page besides
// the project state, without holding the page's class: the section inputs the
// page keeps outside the state (the aiming engine's point on a raised plane)
// and where it shows the far-field distance drawn. Empty: no venue page.
struct VenuePerSezione {
    std::function<IngressiSezione()> sezione;
    std::function<void(double metri)> campoLontano;

    IngressiSezione ingressi() const { return sezione ? sezione() : IngressiSezione{}; }
    void mostraCampoLontano(double metri) const
    {
        if (campoLontano)
            campoLontano(metri);
    }
};

// Writes every member in the control's order, the level conditions among
// them, then Draw; `nascondiPulsanti` ends with buttonOff.
void scriviSezione(Venue &g, const FeedSezione &f, bool nascondiPulsanti);

// Print preview variant: level conditions computed, no colouring, far field
// with 1000. Returns the far-field distance drawn.
double aggiornaocx3(Venue &graficoS, ProjectState &s, const IngressiSezione &in);

// SPL page variant: level colouring with the conditions of this
// configuration; the array top drawn is kept in altezzaTopCluster. Returns
// the far-field distance drawn.
double aggiornaocx2(Venue &grafico, ProjectState &s, const IngressiSezione &in);

// The prediction's inputs: the audience lines, the plot, the installation,
// the air, the bands and the per-cabinet texts and inclinations. The arrays
// handed over are kept in the project state's ValoriSPL.
void scriviSpl(Venue &g, const FeedSpl &f, ValoriSPL &spl);

} // namespace qlx

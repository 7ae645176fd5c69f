#pragma once
// Hands a worked-out section (SectionFeed.h) to a Venue control and lets it
// draw. The print preview calls aggiornaocx3 on its GraficoS; the SPL page
// calls aggiornaocx2 on its Grafico for the spiral model.
#include "pages/SectionFeed.h"

class QLineEdit;

namespace qlx {

class FormVenue;
class Venue;

// The section inputs the venue page holds outside the project state (its
// hidden y box); a missing page gives none.
IngressiSezione ingressiSezione(const FormVenue *venue);

// Writes every member in the control's order, the level conditions among
// them, then Draw; `nascondiPulsanti` ends with buttonOff.
void scriviSezione(Venue &g, const FeedSezione &f, bool nascondiPulsanti);

// Print preview variant: level conditions computed, no colouring, far field
// with 1000. The far-field distance goes into `campoLontano` (the venue
// page's developer box) when given.
void aggiornaocx3(Venue &graficoS, ProjectState &s, const IngressiSezione &in, QLineEdit *campoLontano);
// The same with the venue page's boxes (may be null).
void aggiornaocx3(Venue &graficoS, ProjectState &s, FormVenue *venue);

// SPL page variant: level colouring with the conditions of this
// configuration; the array top drawn is kept in altezzaTopCluster.
void aggiornaocx2(Venue &grafico, ProjectState &s, FormVenue *venue);

} // namespace qlx

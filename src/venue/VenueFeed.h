#pragma once
// The venue page's feed of its drawing control Grafico: the venue section
// (AggiornaOCX), the SPL prediction strip under it (valorizzaSpl) and the
// page's print button.
#include "widgets/SectionFeedWriter.h"
#include "venue/VenueSplFeed.h"

namespace qlx {

class FormVenue;

// The section inputs the page holds outside the project state (the aiming
// engine's point on a raised plane); a missing page gives none.
IngressiSezione ingressiSezione(const FormVenue *venue);

// The page as another page drawing the section sees it; a missing page, or
// one closed later, gives no inputs and shows no far-field distance.
VenuePerSezione venuePerSezione(FormVenue *venue);

// Connects the feed to the page: the recompute's display step and the print
// button. The page's constructor calls it once.
void collegaFeedVenue(FormVenue &page);

// Hands the section of the project state to Grafico (the one section rule,
// SectionFeed.h) and has it draw, then, for every model but MZR502-A, runs
// the SPL feed.
void AggiornaOCX(FormVenue &page);

// Prints the page as it is on screen on the application's printer.
void stampaPaginaVenue(FormVenue &page);

} // namespace qlx

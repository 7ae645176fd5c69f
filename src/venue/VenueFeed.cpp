#include "venue/VenueFeed.h"
#include "venue/VenueSplFeed.h"

#include "aiming/AimingEngine.h"
#include "controls/Venue.h"
#include "platform/Printer.h"
#include "venue/FormVenue.h"
#include "widgets/SectionFeedWriter.h"

#include <QPointer>
#include <QPushButton>

namespace qlx {

IngressiSezione ingressiSezione(const FormVenue *venue)
{
    IngressiSezione in;
    if (venue)
        in.yBox = venue->paginaMira.y;
    return in;
}

VenuePerSezione venuePerSezione(FormVenue *venue)
{
    const QPointer<FormVenue> p(venue);
    VenuePerSezione v;
    v.sezione = [p] { return ingressiSezione(p.data()); };
    v.campoLontano = [p](double metri) {
        if (p)
            p->mostraCampoLontano(metri);
    };
    return v;
}

void collegaFeedVenue(FormVenue &page)
{
    page.collegamenti.aggiornaOCX = [&page] { AggiornaOCX(page); };
    QObject::connect(page.Command4, &QPushButton::clicked, &page, [&page] { stampaPaginaVenue(page); });
}

void AggiornaOCX(FormVenue &page)
{
    ProjectState &s = page.stato();
    Venue &g = *page.Grafico;
    // The level conditions go with the section (the venue page never
    // colours by level, so they only travel with it).
    mira::SPL_condizioni(s);
    const FeedSezione f = calcolaSezione(s, VarianteSezione::Venue, ingressiSezione(&page));
    page.mostraCampoLontano(f.campoLontano);
    scriviSezione(g, f, false);
    // The top height the control drew, for the SPL strip and the other pages.
    s.mira.altezzaTopCluster = g.HCs();

    // The SPL strip, for every model but the spiral one.
    if (s.venue.codiceModello != catalogo::Mzr502)
        valorizzaSpl(page);
}

void stampaPaginaVenue(FormVenue &page)
{
    printPage(page);
}

} // namespace qlx

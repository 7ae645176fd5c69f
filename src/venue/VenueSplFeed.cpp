// The venue page's SPL prediction feed: the listener lines of the venue,
// the array and the air data handed to Grafico, which plots the overall
// curve in the strip under the section.
#include "venue/VenueSplFeed.h"

#include "controls/Venue.h"
#include "widgets/FeedWrites.h"
#include "venue/FormVenue.h"
#include "widgets/SectionFeedWriter.h"

namespace qlx {

using feed::set;

void valorizzaSpl(FormVenue &page)
{
    valorizzaSpl2(page, true);
}

void valorizzaSpl2(FormVenue &page, bool ini)
{
    ProjectState &s = page.stato();
    Venue &g = *page.Grafico;
    // Venue mode: the strip under the section, the overall curve only.
    set(g, "SITEdrawOFF", true);
    scriviSpl(g, calcolaFeedSpl(s, AngoliSpl::Mira), s.spl);
    if (ini)
        g.settaLayer();
    set(g, "venueMode", true);
    g.SPLNEW(ini);
    g.buttonOn();
}

} // namespace qlx

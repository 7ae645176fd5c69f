/*
 * Writes a section worked out by calcolaSezione into a Venue control, one named value at a time
 * through feed::set, then has the control draw by invoking its Draw method by name. Both entry
 * points first run mira::SPL_condizioni on the project state, then compute the section with their
 * own variant and echo the far-field distance into a line edit when one is given. aggiornaocx2
 * also reads the control's HCs back into the state after drawing.
 */
#include "pages/SectionFeedWriter.h"

#include "aiming/AimingEngine.h"
#include "controls/Venue.h"
#include "platform/NumberText.h"
#include "venue/FeedWrites.h"
#include "venue/FormVenue.h"

#include <QLineEdit>

namespace qlx {

using feed::set;

IngressiSezione ingressiSezione(const FormVenue *venue)
{
    IngressiSezione in;
    // A null page or a page without its y box leaves yBox at IngressiSezione's default.
    if (venue && venue->y)
        in.yBox = parseNumber(venue->y->text());
    return in;
}

void scriviSezione(Venue &g, const FeedSezione &f, bool nascondiPulsanti)
{
    set(g, "ArrSusp", f.ArrSusp);
    set(g, "inclinazione", f.inclinazione);
    set(g, "fattFTm", f.fattFTm);
    set(g, "fattLBkg", f.fattLBkg);
    set(g, "BackColor", f.BackColor);
    set(g, "ForeColor", f.ForeColor);
    set(g, "ScaleColor", f.ScaleColor);
    set(g, "TextColor", f.TextColor);
    set(g, "OutLineColor", f.OutLineColor);
    set(g, "ArrModel", f.ArrModel);
    set(g, "Lenght1", f.Lenght1);
    set(g, "Height1", f.Height1);
    set(g, "Elev1", f.Elev1);
    set(g, "CDist", f.CDist);
    set(g, "SubStkN", f.SubStkN);
    set(g, "SubStkTYP", f.SubStkTYP);
    set(g, "Height2", f.Height2);
    set(g, "Dist2", f.Dist2);
    set(g, "Elev2", f.Elev2);
    set(g, "Lenght2", f.Lenght2);
    set(g, "Dist3", f.Dist3);
    set(g, "Elev3", f.Elev3);
    set(g, "Height3", f.Height3);
    set(g, "Lenght3", f.Lenght3);
    set(g, "CLenght", f.CLenght);
    set(g, "NCluster", f.NCluster);
    set(g, "HCe", f.HCe);
    set(g, "HCs", f.HCs);
    set(g, "LongField", float(f.campoLontano));
    set(g, "SPL", f.SPL);
    set(g, "LRX", f.LRX);
    set(g, "LRY", f.LRY);
    set(g, "HRX", f.HRX);
    set(g, "HRY", f.HRY);
    set(g, "UM", f.UM);
    set(g, "ClusterType", f.ClusterType);
    // The angles go one pair at a time, in order from index 0: Idx first, then that element's
    // Angle.
    for (size_t i = 0; i < f.angoli.size(); ++i) {
        set(g, "Idx", int(i));
        set(g, "Angle", f.angoli[i]);
    }
    // The colouring reads these when it draws: they belong to this drawing.
    set(g, "MaxdB", f.MaxdB);
    set(g, "c2", f.c2);
    set(g, "c3", f.c3);
    // invokeMethod calls Draw by name through Qt's meta-object system, after every value above has
    // been set.
    QMetaObject::invokeMethod(&g, "Draw");
    if (nascondiPulsanti)
        QMetaObject::invokeMethod(&g, "buttonOff");
}

void aggiornaocx3(Venue &graficoS, ProjectState &s, const IngressiSezione &in, QLineEdit *campo)
{
    // SPL_condizioni runs on the state before calcolaSezione, so the section is computed after it.
    mira::SPL_condizioni(s);
    const FeedSezione f = calcolaSezione(s, VarianteSezione::Stampa, in);
    if (campo)
        campo->setText(numText(f.campoLontano));
    scriviSezione(graficoS, f, false);
}

void aggiornaocx3(Venue &graficoS, ProjectState &s, FormVenue *venue)
{
    // A null page gives default inputs and no box for the far-field distance.
    aggiornaocx3(graficoS, s, ingressiSezione(venue), venue ? venue->campoLontano : nullptr);
}

void aggiornaocx2(Venue &grafico, ProjectState &s, FormVenue *venue)
{
    mira::SPL_condizioni(s);
    const FeedSezione f = calcolaSezione(s, VarianteSezione::PaginaSpl, ingressiSezione(venue));
    if (venue && venue->campoLontano)
        venue->campoLontano->setText(numText(f.campoLontano));
    scriviSezione(grafico, f, true);
    // HCs is read after Draw, so the state keeps the value the control holds once it has drawn.
    s.mira.altezzaTopCluster = grafico.HCs();
}

} // namespace qlx

/*
 * Writes computed feeds into the Venue control by member name through feed::set, which stops the
 * program on any name the control lacks. scriviSezione pushes a section feed and asks the control
 * to draw. aggiornaocx3 and aggiornaocx2 update the conditions, compute a print or SPL-page
 * section and write it. scriviSpl copies an SPL feed's bands, box types and inclinations into the
 * project's SPL values and then into the control.
 */
#include "widgets/SectionFeedWriter.h"

#include "aiming/AimingEngine.h"
#include "controls/Venue.h"
#include "platform/NumberText.h"
#include "widgets/FeedWrites.h"

namespace qlx {

using feed::set;

void scriviSezione(Venue &g, const FeedSezione &f, bool nascondiPulsanti)
{
    // Optional fields are written only when present; otherwise the control keeps its earlier
    // value.
    if (f.SPLdrawOFF)
        set(g, "SPLdrawOFF", *f.SPLdrawOFF);
    if (f.nSub)
        set(g, "nSub", *f.nSub);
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
    // Idx is written before each Angle, pairing them in order: for three angles, Idx 0, a0, Idx 1,
    // a1, Idx 2, a2.
    for (size_t i = 0; i < f.angoli.size(); ++i) {
        set(g, "Idx", int(i));
        set(g, "Angle", f.angoli[i]);
    }
    // The colouring reads these when it draws: they belong to this drawing.
    set(g, "MaxdB", f.MaxdB);
    set(g, "c2", f.c2);
    set(g, "c3", f.c3);
    // Draw runs only after every value is set; buttonOff follows only when asked, which
    // aggiornaocx2 does.
    QMetaObject::invokeMethod(&g, "Draw");
    if (nascondiPulsanti)
        QMetaObject::invokeMethod(&g, "buttonOff");
}

double aggiornaocx3(Venue &graficoS, ProjectState &s, const IngressiSezione &in)
{
    // The conditions on s are updated before the section is computed from s.
    mira::SPL_condizioni(s);
    const FeedSezione f = calcolaSezione(s, VarianteSezione::Stampa, in);
    scriviSezione(graficoS, f, false);
    return f.campoLontano;
}

double aggiornaocx2(Venue &grafico, ProjectState &s, const IngressiSezione &in)
{
    mira::SPL_condizioni(s);
    const FeedSezione f = calcolaSezione(s, VarianteSezione::PaginaSpl, in);
    scriviSezione(grafico, f, true);
    // After drawing, the control's HCs is read back into altezzaTopCluster; only the SPL-page
    // variant does this.
    s.mira.altezzaTopCluster = grafico.HCs();
    return f.campoLontano;
}

void scriviSpl(Venue &g, const FeedSpl &f, ValoriSPL &spl)
{
    spl.frequenzeBande = f.frequenzeBande;
    spl.tipoCasse = f.tipoCasse;
    spl.inclinazioniRelative = f.inclinazioniRelative;
    set(g, "UM", f.UM);
    set(g, "fattFTm", f.fattFTm);
    set(g, "fattLBkg", f.fattLBkg);
    // The five values of each of the three listener lines are written row by row, in the order of
    // valori.
    const char *nomi[3][5] = {{"P1on", "P1inx", "P1inz", "P1endx", "P1endz"},
                              {"P2on", "P2inx", "P2inz", "P2endx", "P2endz"},
                              {"P3on", "P3inx", "P3inz", "P3endx", "P3endz"}};
    for (int i = 0; i < 3; ++i) {
        const LineaAscolto &l = f.linee[size_t(i)];
        const double valori[5] = {l.on, l.inx, l.inz, l.endx, l.endz};
        for (int j = 0; j < 5; ++j)
            set(g, nomi[i][j], valori[j]);
    }
    set(g, "covAreaEnd", f.covAreaEnd);
    set(g, "Ymax", f.Ymax);
    set(g, "Xmax", f.Xmax);
    set(g, "Flyon", f.Flyon);
    set(g, "Stackedon", f.Stackedon);
    set(g, "TopBoxSplayAngle", f.TopBoxSplayAngle);
    set(g, "TopClusterHeight", f.TopClusterHeight);
    set(g, "BottomBoxSplayAngle", f.BottomBoxSplayAngle);
    set(g, "BottomStakedHeight", f.BottomStakedHeight);
    set(g, "Delta", f.Delta);
    set(g, "HFlyBar", f.HFlyBar);
    set(g, "nPointsBox", f.nPointsBox);
    set(g, "Tc", f.Tc);
    set(g, "P", f.P);
    set(g, "Hr", f.Hr);
    // The list values go through the control's own methods, after all the scalar members.
    g.valorizzaF(QList<int>(f.frequenzeBande));
    g.valorizzaBoxType(f.tipoCasse);
    g.valorizzaRelativeBoxInclination(QList<double>(f.inclinazioniRelative));
}

} // namespace qlx

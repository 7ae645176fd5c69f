#include "venue/VenueFeed.h"
#include "venue/VenueSplFeed.h"

#include "aiming/AimingEngine.h"
#include "controls/Venue.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/Printer.h"
#include "venue/FeedWrites.h"
#include "venue/FormVenue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace qlx {

using feed::checked;
using feed::set;

void collegaFeedVenue(FormVenue &page)
{
    page.collegamenti.aggiornaOCX = [&page] { AggiornaOCX(page); };
    QObject::connect(page.Command4, &QPushButton::clicked, &page, [&page] { stampaPaginaVenue(page); });
}

void AggiornaOCX(FormVenue &page)
{
    ProjectState &s = page.stato();
    Venue &g = *page.Grafico;
    const DatiVenue &v = s.venue;
    // The drawing keeps its lengths as 32-bit floats; it is fed the values the
    // page's checks accepted, never a box's text.
    auto inMetri = [](double metri) { return float(metri); };
    const int modello = v.codiceModello.toInt();

    // 1. Members (writes only store; nothing is drawn before step 3).
    set(g, "SPLdrawOFF", modello == 3);
    set(g, "fattFTm", s.unita.fattoreLunghezza);
    set(g, "fattLBkg", s.unita.fattoreMassa);
    set(g, "ArrSusp", v.flagSospeso);
    set(g, "inclinazione", int(roundHalfEven(v.angoloStage)));
    set(g, "BackColor", 0xFFFFFF);
    set(g, "ForeColor", 0);
    set(g, "ScaleColor", 0);
    set(g, "TextColor", 0);
    set(g, "OutLineColor", 0);
    set(g, "ArrModel", modello);
    set(g, "Lenght1", inMetri(v.floorLunghezza));
    set(g, "Height1", inMetri(v.floorAltezza));
    set(g, "Elev1", 0.1f);
    set(g, "CDist", float(v.coperturaInizio));
    set(g, "SubStkN", s.sub.numSubStack);
    set(g, "SubStkTYP", s.sub.tipoSubStack);
    set(g, "nSub", float(v.numSubSospesi));
    if (v.pl1Attivo) {
        set(g, "Height2", inMetri(v.pl1Altezza));
        set(g, "Dist2", inMetri(v.pl1Distanza));
        set(g, "Elev2", inMetri(v.pl1Elevazione));
        set(g, "Lenght2", inMetri(v.pl1Lunghezza));
    } else {
        for (const char *m : {"Height2", "Dist2", "Elev2", "Lenght2"})
            set(g, m, 0.0f);
    }
    if (v.pl2Attivo) {
        set(g, "Dist3", inMetri(v.pl2Distanza));
        set(g, "Elev3", inMetri(v.pl2Elevazione));
        set(g, "Height3", inMetri(v.pl2Altezza));
        set(g, "Lenght3", inMetri(v.pl2Lunghezza));
    } else {
        for (const char *m : {"Dist3", "Elev3", "Height3", "Lenght3"})
            set(g, m, 0.0f);
    }
    // The zone drawn along the floor ends at the nearest active plane.
    double cl = v.coperturaFine - v.coperturaInizio;
    const double d2 = g.property("Dist2").toFloat(), d3 = g.property("Dist3").toFloat();
    if (v.pl1Attivo)
        cl = d2 - v.coperturaInizio;
    if (v.pl2Attivo && (d2 == 0 || d2 > d3))
        cl = d3 - v.coperturaInizio;
    set(g, "CLenght", float(cl));
    set(g, "NCluster", v.numeroCasse);
    set(g, "HCe", s.mira.altezzaHcb);
    double hcs;
    if (v.flagSospeso)
        hcs = checked(page.SuspFLG_Auto) ? v.puntoSospMax - s.modello.offsetFlybar : v.altezzaSospensione;
    else
        hcs = v.numeroCasse * 0.3 + s.mira.altezzaHcb; // 0.3 m a cabinet, whatever the model
    set(g, "HCs", hcs);
    const double lunghezza = s.modello.altezzaColonnaMetri(v.numeroCasse);
    const double campo = 1000 * (lunghezza * (lunghezza * 0.006));
    set(g, "LongField", float(campo));
    page.campoLontano->setText(numText(campo));
    set(g, "SPL", checked(page.Spl));
    const double pendenza = v.floorLunghezza != 0 ? v.floorAltezza / v.floorLunghezza : 0.0;
    set(g, "LRX", float(v.coperturaInizio));
    set(g, "LRY", float(pendenza * v.coperturaInizio + 0.001));
    set(g, "HRX", float(v.coperturaFine));
    double hry = pendenza * v.coperturaFine + 0.001;
    if (v.pl1Attivo || v.pl2Attivo) {
        double d;
        if (v.pl1Attivo && v.pl2Attivo)
            d = std::min(v.pl1Distanza, v.pl2Distanza);
        else
            d = v.pl1Attivo ? v.pl1Distanza : v.pl2Distanza;
        if (v.coperturaFine >= d) {
            const auto y = parseNumber(page.y->text());
            hry = (y ? *y : 0.0) + 0.001;
        }
    }
    set(g, "HRY", float(hry));
    set(g, "UM", s.unita.sistemaUnita == 2 ? QStringLiteral("[ft]") : QStringLiteral("[m]"));
    set(g, "ClusterType", v.flagSospeso ? QStringLiteral("Flown") : QStringLiteral("Stacked"));

    // 2. Cabinet tilts, positive aiming down.
    const int N = std::clamp(v.numeroCasse, 0, 20);
    const auto &calc = s.angoli.angoliCalc;
    const auto &out = s.angoli.angoliOut;
    auto outAt = [&out](int i) { return (i >= 0 && i <= 20) ? out[size_t(i)] : 0.0; };
    if (v.flagSospeso) {
        const int S = std::max(0, v.numSubSospesi);
        set(g, "Idx", 0);
        set(g, "Angle", float(-calc[1]));
        float t = g.property("Angle").toFloat();
        for (int k = 1; k <= S; ++k) {
            set(g, "Idx", k);
            set(g, "Angle", t);
        }
        for (int k = S + 1; k <= N + S - 1; ++k) {
            set(g, "Idx", k);
            t = t + float(outAt(N - k + S + 1));
            set(g, "Angle", t);
        }
    } else if (N >= 1) {
        std::array<double, 21> T{};
        T[size_t(N)] = -calc[1];
        for (int k = N - 1; k >= 1; --k)
            T[size_t(k)] = T[size_t(k + 1)] - outAt(N - k + 1);
        for (int k = 1; k <= N; ++k) {
            set(g, "Idx", k - 1);
            set(g, "Angle", float(T[size_t(k)]));
        }
    }

    // 3. Draw, and keep the top height the control drew.
    QMetaObject::invokeMethod(&g, "Draw");
    s.mira.altezzaTopCluster = g.property("HCs").toDouble();

    // 4. Level conditions: they reach the picture at the next Draw.
    mira::SPL_condizioni(s);
    set(g, "MaxdB", s.condizioni.splMaxdB);
    set(g, "c2", s.condizioni.splC2);
    set(g, "c3", s.condizioni.splC3);

    // 5. The SPL strip, for every model but the spiral one.
    if (modello != 3)
        valorizzaSpl(page);
}

void stampaPaginaVenue(FormVenue &page)
{
    printPage(page);
}

} // namespace qlx

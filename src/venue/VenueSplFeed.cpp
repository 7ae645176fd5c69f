// The venue page's SPL prediction feed: the listener lines of the venue,
// the array and the air data handed to Grafico, which plots the overall
// curve in the strip under the section.
#include "venue/VenueSplFeed.h"

#include "controls/Venue.h"
#include "venue/FeedWrites.h"
#include "venue/FormVenue.h"

#include <QCheckBox>
#include <QComboBox>
#include <algorithm>

namespace qlx {

using feed::checked;
using feed::set;

void valorizzaSpl(FormVenue &page)
{
    valorizzaSpl2(page, true);
}

void valorizzaSpl2(FormVenue &page, bool ini)
{
    ProjectState &s = page.stato();
    Venue &g = *page.Grafico;
    const DatiVenue &v = s.venue;
    ValoriSPL &spl = s.spl;

    spl.frequenzeBande = {0, 125, 250, 500, 1000, 2000, 4000, 8000};
    set(g, "fattFTm", s.unita.fattoreLunghezza);
    set(g, "fattLBkg", s.unita.fattoreMassa);
    set(g, "SITEdrawOFF", true);

    set(g, "P1on", 1.0);
    set(g, "P1inx", v.coperturaInizio);
    set(g, "P1inz", 0.0);
    set(g, "covAreaEnd", v.coperturaFine);
    set(g, "P1endx", v.floorLunghezza);
    set(g, "P1endz", v.floorAltezza);

    auto carry = [&](const char *on, const char *inx, const char *inz, const char *endx, const char *endz, int piano) {
        Q_UNUSED(on);
        const double d = piano == 1 ? v.pl1Distanza : v.pl2Distanza;
        const double e = piano == 1 ? v.pl1Elevazione : v.pl2Elevazione;
        const double l = piano == 1 ? v.pl1Lunghezza : v.pl2Lunghezza;
        const double h = piano == 1 ? v.pl1Altezza : v.pl2Altezza;
        set(g, inx, d);
        set(g, inz, e);
        set(g, endx, d + l);
        set(g, endz, e + h);
    };
    auto clear = [&](const char *inx, const char *inz, const char *endx, const char *endz) {
        for (const char *m : {inx, inz, endx, endz})
            set(g, m, 0.0);
    };
    const double flag1 = checked(page.FlagPlane1) ? 1.0 : 0.0;
    const double flag2 = checked(page.FlagPlane2) ? 1.0 : 0.0;
    set(g, "P2on", flag1);
    if (flag1 != 0) {
        carry("P2on", "P2inx", "P2inz", "P2endx", "P2endz", 1);
        set(g, "P3on", flag2);
        if (flag2 != 0)
            carry("P3on", "P3inx", "P3inz", "P3endx", "P3endz", 2);
        else
            clear("P3inx", "P3inz", "P3endx", "P3endz");
    } else {
        set(g, "P3on", 0.0);
        clear("P3inx", "P3inz", "P3endx", "P3endz");
        set(g, "P2on", flag2);
        if (flag2 != 0)
            carry("P2on", "P2inx", "P2inz", "P2endx", "P2endz", 2);
        else
            clear("P2inx", "P2inz", "P2endx", "P2endz");
    }

    // Plot height and width: up to the next multiple of 10 (80 m and 150 m tops).
    auto arrotonda = [](double h, int passi) {
        for (int i = 1; i <= passi; ++i)
            if (10.0 * (i - 1) < h && h < 10.0 * i)
                h = 10.0 * i;
        return h;
    };
    const double hmax = std::max({g.P1endz, g.P2endz, g.P3endz, v.puntoSospMax});
    set(g, "Ymax", arrotonda(hmax, 8));
    const double wmax = std::max({g.P1endx, g.P2endx, g.P3endx});
    set(g, "Xmax", arrotonda(wmax, 15));

    // The floor line stops where the nearest plane line starts.
    if (g.P2on != 0) {
        double cut = g.P2inx;
        if (g.P3on != 0 && g.P3inx <= g.P2inx)
            cut = g.P3inx;
        set(g, "P1endx", cut);
        set(g, "P1endz", v.floorLunghezza != 0 ? cut * v.floorAltezza / v.floorLunghezza : 0.0);
    }

    const int flyon = checked(page.ArrayFLG_SUSP) ? 1 : 0;
    const int stackedon = checked(page.ArrayFLG_STACK) ? 1 : 0;
    set(g, "Flyon", flyon);
    set(g, "Stackedon", stackedon);
    set(g, "TopBoxSplayAngle", flyon == 1 ? s.angoli.angoliCalc[1] : 0.0);
    set(g, "TopClusterHeight", flyon == 1 ? s.mira.altezzaTopCluster : 0.0);
    set(g, "BottomBoxSplayAngle", 0.0);
    set(g, "BottomStakedHeight", stackedon == 1 ? v.altezzaStack : 0.0);

    set(g, "Delta", spl.splDelta);
    set(g, "HFlyBar", spl.splHFlyBar);
    set(g, "nPointsBox", spl.splNPointsBox);
    set(g, "Tc", spl.splTc);
    set(g, "P", spl.splP);
    set(g, "Hr", spl.splHr);

    QMetaObject::invokeMethod(&g, "valorizzaF", Q_ARG(QList<int>, QList<int>(spl.frequenzeBande)));

    const int N = std::clamp(v.numeroCasse, 0, 20);
    const QString modelName = page.ComboArrayModel->currentText();
    QString codice = modelName;
    if (modelName == QLatin1String("KAR701-A"))
        codice = QStringLiteral("701");
    else if (modelName == QLatin1String("KAR703-A"))
        codice = QStringLiteral("703");
    else if (modelName == QLatin1String("MZR502-A"))
        codice = QStringLiteral("502");
    else if (modelName == QLatin1String("KAR705-A"))
        codice = QStringLiteral("705");
    spl.tipoCasse = QStringList(N + 1, QString());
    for (int i = 1; i <= N; ++i)
        spl.tipoCasse[i] = codice;
    QMetaObject::invokeMethod(&g, "valorizzaBoxType", Q_ARG(QStringList, spl.tipoCasse));

    const auto &out = s.angoli.angoliOut;
    spl.inclinazioniRelative = QVector<double>(N + 1, 0.0);
    if (v.flagSospeso) {
        for (int i = 2; i <= N; ++i)
            spl.inclinazioniRelative[i] = out[size_t(N - i + 2)];
    } else if (N >= 1) {
        for (int i = 1; i <= N - 1; ++i)
            spl.inclinazioniRelative[i] = out[size_t(N - i + 1)];
        spl.inclinazioniRelative[N] = s.angoli.angoliCalc[1];
    }
    QMetaObject::invokeMethod(&g, "valorizzaRelativeBoxInclination",
                              Q_ARG(QList<double>, QList<double>(spl.inclinazioniRelative)));

    if (ini)
        QMetaObject::invokeMethod(&g, "settaLayer");
    set(g, "venueMode", true);
    QMetaObject::invokeMethod(&g, "SPLNEW", Q_ARG(bool, ini));
    QMetaObject::invokeMethod(&g, "buttonOn");
}

} // namespace qlx

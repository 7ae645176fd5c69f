/*
 * Turns the project state into the SPL prediction's inputs. These are the floor line and up to two
 * balcony lines, the plot bounds rounded up to tens, the flown and stacked heights, the SPL page's
 * engine values, and the per-cabinet type texts and inclinations. calcolaFeedSpl fills one FeedSpl
 * in a single pass. The plot bounds are taken from the full lines before the floor is cut back at
 * the nearest balcony. The caller's angle source decides where the cabinet angles come from.
 */
#include "feeds/SplFeed.h"

#include "platform/Catalogo.h"

#include <algorithm>

namespace qlx {

double arrotondaDecina(double v, int passi)
{
    // Example: 23 with passi 8 becomes 30 at k = 3. The raised 30 then fails every later strict
    // test, so it stays. An exact 20, or 85 with passi 8, is kept as it is.
    for (int k = 1; k <= passi; ++k)
        if ((k - 1) * 10.0 < v && v < k * 10.0)
            v = k * 10.0;
    return v;
}

FeedSpl calcolaFeedSpl(const ProjectState &s, AngoliSpl angoli)
{
    const DatiVenue &v = s.venue;
    FeedSpl f;
    f.frequenzeBande = {0, 125, 250, 500, 1000, 2000, 4000, 8000};
    f.UM = s.unita.didascaliaLunghezza();
    f.fattFTm = s.unita.fattoreLunghezzaControlli();
    f.fattLBkg = s.unita.fattoreMassaControlli();

    LineaAscolto &floor = f.linee[0];
    floor = {1.0, v.coperturaInizio, 0.0, v.floorLunghezza, v.floorAltezza};
    f.covAreaEnd = v.coperturaFine;
    const LineaAscolto piano1{1.0, v.pl1Distanza, v.pl1Elevazione, v.pl1Lunghezza + v.pl1Distanza,
                              v.pl1Altezza + v.pl1Elevazione};
    const LineaAscolto piano2{1.0, v.pl2Distanza, v.pl2Elevazione, v.pl2Lunghezza + v.pl2Distanza,
                              v.pl2Altezza + v.pl2Elevazione};
    // Active balconies are packed from slot 1. With only plane 2 on, it goes to slot 1, and slot 2
    // keeps its zero line (on = 0).
    if (v.pl1Attivo) {
        f.linee[1] = piano1;
        if (v.pl2Attivo)
            f.linee[2] = piano2;
    } else if (v.pl2Attivo) {
        f.linee[1] = piano2;
    }

    // Unused lines are all zero, so they add nothing to the maximum. Example: ends of 12 and 25.5
    // with a suspension point of 14 give 25.5, rounded to 30.
    f.Ymax = arrotondaDecina(std::max({f.linee[0].endz, f.linee[1].endz, f.linee[2].endz, v.puntoSospMax}), 8);
    f.Xmax = arrotondaDecina(std::max({f.linee[0].endx, f.linee[1].endx, f.linee[2].endx}), 15);

    // The floor ends where the nearest balcony begins.
    if (f.linee[1].on != 0) {
        double x = f.linee[1].inx;
        if (f.linee[2].on != 0 && f.linee[2].inx <= x)
            x = f.linee[2].inx;
        floor.endx = x;
        // The floor's height is scaled along its slope: length 40 and height 4 cut at 20 give 2. A
        // zero length gives 0 instead of a division by zero.
        floor.endz = v.floorLunghezza != 0 ? x * v.floorAltezza / v.floorLunghezza : 0.0;
    }

    f.Flyon = v.flagSospeso ? 1 : 0;
    f.Stackedon = v.flagStack ? 1 : 0;
    // ang has slots 1 to 20, so the count is held to that many.
    const int N = std::clamp(v.numeroCasse, 0, 20);
    // Per-cabinet angles top-down: a flown array's top aim, then the splays;
    // a stacked array's splays, then its base tilt.
    std::array<double, 21> ang{};
    if (angoli == AngoliSpl::Casse) {
        ang = s.geometria.angoliCasse;
    } else if (v.flagSospeso) {
        // The splays are read in reverse: for N = 3, ang[2] = angoliOut[3] and ang[3] =
        // angoliOut[2].
        ang[1] = s.angoli.angoliCalc[1];
        for (int i = 2; i <= N; ++i)
            ang[size_t(i)] = s.angoli.angoliOut[size_t(N - i + 2)];
    } else if (N >= 1) {
        // For N = 3: ang[1] = angoliOut[3], ang[2] = angoliOut[2] and ang[3] = angoliCalc[1]. With
        // N = 0 every slot stays 0.
        for (int i = 1; i <= N - 1; ++i)
            ang[size_t(i)] = s.angoli.angoliOut[size_t(N - i + 1)];
        ang[size_t(N)] = s.angoli.angoliCalc[1];
    }
    if (f.Flyon == 1) {
        f.TopBoxSplayAngle = ang[1];
        f.TopClusterHeight = s.mira.altezzaTopCluster;
    }
    if (f.Stackedon == 1)
        f.BottomStakedHeight = v.altezzaStack;
    const ValoriSPL &spl = s.spl;
    f.Delta = spl.splDelta;
    f.HFlyBar = spl.splHFlyBar;
    f.nPointsBox = spl.splNPointsBox;
    f.Tc = spl.splTc;
    f.P = spl.splP;
    f.Hr = spl.splHr;

    // Slot 0 stays empty so that index i names cabinet i, and every cabinet gets the one model's
    // type text.
    f.tipoCasse = QStringList(N + 1, QString());
    const QString tipo = catalogo::tipoCassa(v.codiceModello);
    for (int i = 1; i <= N; ++i)
        f.tipoCasse[i] = tipo;
    f.inclinazioniRelative = QVector<double>(N + 1, 0.0);
    // A flown array's top aim travels as TopBoxSplayAngle.
    for (int i = v.flagSospeso ? 2 : 1; i <= N; ++i)
        f.inclinazioniRelative[i] = ang[size_t(i)];
    return f;
}

} // namespace qlx

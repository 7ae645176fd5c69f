#pragma once
// The SPL prediction's inputs worked out from the project state: the three
// audience lines, the plot's extent, the installation, the air, the band
// frequencies and the per-cabinet model texts and inclinations. One feed for
// the venue page's strip and the SPL page, so that both show one curve for
// one design. Pure: scriviSpl (SectionFeedWriter.h) hands the result to a
// Venue control.
#include "state/ProjectState.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

namespace qlx {

struct LineaAscolto {
    double on = 0, inx = 0, inz = 0, endx = 0, endz = 0;
    bool operator==(const LineaAscolto &) const = default;
};

struct FeedSpl {
    QString UM;
    double fattFTm = 1, fattLBkg = 1;
    std::array<LineaAscolto, 3> linee; // floor, then the planes that are on
    double covAreaEnd = 0;
    double Xmax = 0, Ymax = 0;
    int Flyon = 0, Stackedon = 0;
    double TopBoxSplayAngle = 0, TopClusterHeight = 0;
    double BottomBoxSplayAngle = 0, BottomStakedHeight = 0;
    double Delta = 0, HFlyBar = 0, nPointsBox = 0, Tc = 0, P = 0, Hr = 0;
    QVector<int> frequenzeBande;          // (0..7)
    QStringList tipoCasse;                // (0..N)
    QVector<double> inclinazioniRelative; // (0..N)
};

// A plot bound strictly between 0 and passi x 10 goes up to the next
// multiple of 10; anything else stays as it is.
double arrotondaDecina(double v, int passi);

// Where the array's angles come from: the venue page's strip predicts the
// aiming result it draws above it; the SPL page the per-cabinet angles of
// the array page. They are the same angles until the user sets them by hand.
enum class AngoliSpl { Mira, Casse };

FeedSpl calcolaFeedSpl(const ProjectState &s, AngoliSpl angoli = AngoliSpl::Casse);

} // namespace qlx

#pragma once
// Per-cabinet geometry of the designed array: the angles of the array page's
// rows, the front-face midpoints, the lowest cluster point and each cabinet's
// throw distance to the floor and the two audience planes. Pure code: the
// pages gather the inputs, call these and apply the results to their widgets.
//
// Usage (array page after an accepted splay or grid angle; processor command):
//     qlx::geo::RigheAngoli righe = ...;           // the array page's accepted rows
//     auto ang = qlx::geo::caricaAngoliDEF(righe, state.venue);
//     if (!ang) return;                             // a row is not a number: skip the run
//     state.geometria.angoliCasse = *ang;
//     auto pos = qlx::geo::coordinate_cabs_centro(state.geometria, state.venue);
//     if (pos) {
//         Text_LCP1->setText(pos->lcpTesto); TextLCP2->setText(pos->lcpTesto);
//         Cluster1->setProperty("ArrayScaleX", pos->arrayScaleX);   // likewise ArrayScaleY,
//         ...                                                        // ArrayXn, and ClusterS
//     }
//     // processor command only:
//     for (const QString &m : qlx::geo::distanza_cabs(state.geometria, state.venue))
//         messageBox(m);
#include "state/ProjectState.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace qlx::geo {

// pi as the geometry takes it (that literal, not the full double).
inline constexpr double PI_GEO = 3.14159265358979;
// Throw distance of an axis that meets nothing.
inline constexpr double DISTANZA_INFINITA = 1e11;

inline const QString MSG_90_GRADI = QStringLiteral("MsgBox  PRECESSOR.distanza_cabs 90°! (sumAng = 90°)");
inline const QString MSG_PARALLELO = QStringLiteral("** errore PRECESSOR.distanza_cabs (mb + tg_Alfa) = 0 **");

// Cabinet pitch (cm) of a model; nullopt for no model.
std::optional<double> passoCassa(catalogo::CodiceModello codiceModello);

// The array page's angle rows as it accepted them (indexes 1..20; empty
// optional = no number in that row, e.g. a combo still on its design text).
struct RigheAngoli {
    bool manuale = false;                          // ArrayFlgManual value 1
    bool grigliaAttiva = false;                    // flgMan_change value 1
    std::optional<double> angoloGriglia;           // TEXTBoxGrd_change
    RigheSplay combo{};                            // ComboBX(1..20)
    RigheSplay calcolati{};                        // TEXTANG(1..20)
};

// The rows as the array page's splay editor last accepted them.
RigheAngoli righeDaEditore(const EditorSplay &ed);

// angoliCasse from the rows. Flown: the top aim, then each splay from row
// numSubSospesi + i; stacked: rows 1..N. In manual mode the typed grid angle
// (when on) gives the top aim and falls back to TEXTANG(1) when it is empty or
// unfinished. nullopt when a row that is read holds no number, or N is
// outside 1..20: the caller skips the run.
std::optional<std::array<double, 21>> caricaAngoliDEF(const RigheAngoli &righe, const DatiVenue &venue);

// What the pages write into their widgets after the chain.
struct PosizioniCluster {
    double lcp = 0.0;        // bottom front edge of the last cabinet, cm
    QString lcpTesto;        // Text_LCP1 / TextLCP2: testoLcp of lcp
    float arrayScaleX = 0.f; // Cluster1 / ClusterS
    float arrayScaleY = 0.f;
    float arrayXn = 0.f;
};

// Chains the front faces from the top down and fills coordCasse,
// larghezzaArray, altezzaUltimaCassa and xCassaCentrale. nullopt (nothing
// written) for N outside 1..20 or an unknown model code.
// `unita` sets the unit of lcpTesto (metres by default).
std::optional<PosizioniCluster> coordinate_cabs_centro(GeometriaCasse &geo, const DatiVenue &venue,
                                                       const UnitaMisura &unita = {});

// The lowest cluster point as its boxes show it: in the unit their caption
// names ("Low Cluster Point [m]" or "[ft]"), to the centimetre's two places.
QString testoLcp(double lcpCm, const UnitaMisura &unita);
// The same for a height in metres (a stack's lowest point).
QString testoLcpMetri(double metri, const UnitaMisura &unita);

// The design's lowest cluster point in metres, the one figure every page
// that names it shows: flown, the bottom front edge of the last cabinet as
// the array page last chained the cabinets (worked on a copy); stacked, the
// stack height. The aiming's straight-hang estimate (StatoMira::altezzaHcb)
// is its own and feeds only its sums. nullopt when nothing can be chained.
std::optional<double> lcpProgetto(const ProjectState &s);

// Index of the central cabinet: RHE(N / 2) + 1.
int cassaCentrale(int n);

// Throw distances into distanzeCasse (rows 1..N, all four columns start
// cleared: 1e11 in columns 1..3, 0 = not measured in column 4). Returns the
// messages to show, in order. An axis at exactly 90 degrees ends the run;
// an axis parallel to either plane has no hit on it and the run goes on.
QStringList distanza_cabs(GeometriaCasse &geo, const DatiVenue &venue);

} // namespace qlx::geo

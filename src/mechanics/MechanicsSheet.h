#pragma once
// The Detailed Mechanics sheet as texts and colours: what riempiCampi writes
// into the page, computed from the project state alone. Pure: no widget.
#include "state/ProjectState.h"

#include <QColor>
#include <QString>
#include <array>
#include <optional>

namespace qlx::rig {

// Background of a safety-factor box.
struct ColoreSF {
    QColor sfondo;      // black for "unloaded", else the class colour
    bool scarico = false;
};
// Class colour of an unrounded safety factor (the colour follows the value
// itself, as the array page and the report do).
QColor coloreClasse(double sf);

// A safety factor as its box shows it: one decimal, rounded, except where the
// rounding would reach a class bound the factor stays below (6.97 would read
// "7", a green figure on yellow): there the decimal is cut ("6.9"), so the
// figure never reads as a better class than its colour.
QString testoFattore(double sf);

// The legend of the class colours, best class first, its bounds those of the
// one ladder (kSoglieSF): the long texts (" OK   (SF>=7)" ...) and the short
// ones ("SF >=7" ...).
struct VoceLegenda {
    QString testo;
    QColor colore;
};
std::array<VoceLegenda, 4> legendaSF();
std::array<VoceLegenda, 4> legendaSFBreve();

struct Scheda {
    std::array<QString, 31> box;             // ClusterSpecOut(0..30)
    // Safety-factor boxes 16, 19, 22, 25, 28, 29, 30.
    std::array<std::optional<ColoreSF>, 31> coloreSF;
    bool dueTiri = false;                    // hoist boxes 12, 13 and their captions shown
    bool frontePositivo = true, retroPositivo = true;
    std::array<QString, 8> specOut705;       // SpecOut705(0..7), KAR705-A only
    bool kar705 = false;
    double altezzaTopCluster = 0.0;          // unrounded value of box 6
    bool stop = false;                       // a hoist of a two-point hang carries nothing
    bool stack = false;                      // a ground stack: no flown figure, "--" and no colour
    // KAR705-A bracket panel.
    QString foroN705 = QStringLiteral("--"), rearfront705 = QStringLiteral("--");
    QString pinA = QStringLiteral("--"), pinB = QStringLiteral("--");
    int staffa = -1;        // bracket shown (-1 none)
    bool staffaFronte = true;
    bool dueStaffe = false; // both end brackets of a two-point flybar
};

// `autoH`: the venue page's "Auto H" box. `lcp`: the design's lowest cluster
// point in metres (geo::lcpProgetto), box 8; "--" when there is none. A
// stacked array keeps its type, cabinet count and lowest point; every flown
// figure reads "--" without a safety-factor colour.
Scheda schedaMeccanica(const ProjectState &s, bool autoH, std::optional<double> lcp);

} // namespace qlx::rig

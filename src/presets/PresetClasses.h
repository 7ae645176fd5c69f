#pragma once
// Processor presets of every box: the high-frequency correction class of a
// cabinet from its nearest throw distance, the cluster-size class of the
// array from its size, model, indoor use and installation, and the cell
// texts of the two preset grids (processor page and report page). Pure code:
// the grids copy these tables into their cells.
//
// Usage (the report page hosting the preset grid):
//     qlx::preset::IngressiPreset in = qlx::preset::ingressi(state, indoor);
//     grid->caricaFlex2(in, state.geometria);     // PresetGridR, see PresetGridR.h
#include "state/ProjectState.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

namespace qlx::preset {

enum class ClasseHF { Nessuna, Near, Mid, MidFar, Far, Linear, Array };

// HF correction class of a cabinet of model `modello` whose nearest throw
// is d metres (1e11 = no hit counts as far); none for no model.
ClasseHF classeHF(catalogo::CodiceModello modello, double d);

// Cluster-size step of the model's ladder ("2-3", "10+", "13-20", ...), or
// nullopt when the array's size has no step.
std::optional<QString> classeCluster(catalogo::CodiceModello modello, int n, bool indoor, bool sospeso);

// The model's ladder, lowest step first.
QStringList scalaCluster(catalogo::CodiceModello modello);

// The HF correction classes a model's processor offers, in its switch
// chart's order, and their names: the one catalogue that the grids, the
// printed report and the processor pictures read.
QVector<ClasseHF> classiHF(catalogo::CodiceModello modello);
QString nomeClasseHF(ClasseHF c);

// Where an HF label is written: the processor page's and the report page's
// grids, or the printed report's grid. Each indents the class's name its own way.
enum class GrigliaHF { Pagine, Stampa };
// A class's label in a grid; empty for none and for a class the model's
// processor does not offer.
QString etichettaHF(catalogo::CodiceModello modello, ClasseHF c, GrigliaHF griglia = GrigliaHF::Pagine);

// Label texts of the processor page's grid and of the report page's grid.
QString etichettaClusterP(const QString &passo);
QString etichettaClusterR(const QString &passo);

// Type text of a stacked subwoofer (empty for one never stacked and for none).
QString tipoSubStackTesto(catalogo::CodiceSub tipo);
// Name of a free-standing subwoofer; empty for none.
QString nomeSubLibero(catalogo::CodiceSub tipo);

// Everything the grids read besides the per-cabinet geometry.
struct IngressiPreset {
    int n = 0;               // numeroCasse
    catalogo::CodiceModello modello = catalogo::NessunModello; // codiceModello
    bool sospeso = true;     // flagSospeso
    bool indoor = false;     // the venue page's "Indoor " box
    int subSospesi = 0;      // numSubSospesi
    int subStack = 0;        // numSubStack
    catalogo::CodiceSub tipoSubStack = catalogo::NessunSub;
    friend bool operator==(const IngressiPreset &, const IngressiPreset &) = default;
};
IngressiPreset ingressi(const ProjectState &s, bool indoor);

// The relative angle of each box on the array page's row for it: a flown
// hang's top aim on its first row (its first flown subwoofer when it has
// any), 0 for every box hanging straight under that one, then each
// cabinet's splay against the one above. `k` counts the flown subwoofers
// from 1, `i` the cabinets from 1.
double angoloSubSospeso(const GeometriaCasse &geo, int k);
double angoloCassa(const GeometriaCasse &geo, int subSospesi, int i);

// Cell texts, row 0 the header; every row has the grid's column count.
// Flown subwoofers first, then the cabinets, then the stacked subwoofers.
QVector<QStringList> tabellaGridP(const IngressiPreset &in, const GeometriaCasse &geo);
QVector<QStringList> tabellaGridR(const IngressiPreset &in, const GeometriaCasse &geo);

// Column widths in twips for a grid W twips wide.
std::array<int, 5> larghezzeGridP(double w);
std::array<int, 7> larghezzeGridR(double w);

} // namespace qlx::preset

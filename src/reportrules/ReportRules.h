#pragma once
// What the one-page report shows, worked out from the project state: which
// rigging schema, the KAR705-A pins, the verdict badge, the delay line, the
// close-up's angles, the preset grid's columns and the value texts. No widgets.
#include "presets/PresetClasses.h"
#include "state/ProjectState.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace qlx::report {

// The rigging schema pictures: `base` is the flybar or base drawing chosen by
// the installation and options; a flown MZR502-A or KAR705-A lays picture 8
// (its flybar) over it, the KAR705-A also its pin overlay.
struct SceltaSchema {
    int base = 0;
    bool sopra8 = false;
    bool overlay705 = false;
    // The picture that goes onto the printed page.
    int stampato() const { return sopra8 ? 8 : base; }
};
SceltaSchema scegliSchema(catalogo::CodiceModello codiceModello, bool flagSospeso, bool flag1PP, bool flagFront,
                          int numSubStack);

// The KAR705-A overlay: pin label texts (unset ones keep what they hold,
// covered by their white patch) and which bracket detail is covered. The
// pins of a position are those the array page shows for it.
struct Overlay705 {
    std::optional<QString> pinA, pinB, pinC, pinD;
    bool hideAB = false;
    bool hideCD = false;
};
// A position out of the flybar's range has no pins: the ones shown read "--".
Overlay705 overlay705(bool duePickPoint, int posizione, bool fuoriRange = false);

enum class Badge { Nessuno, Verde, Giallo, Arancio, Rosso };
// The badge of the rigging engine's safety-factor class (its 7 / 4 / 1.5 ladder).
Badge classeSicurezza(double fattoreMinimo);
// The preview's verdict: none until the rigging has run for the current
// design; the KAR705-A is judged by its own component minimum.
Badge badgeReport(catalogo::CodiceModello codiceModello, const TestMeccanico &m);
// The badge the preview shows for the design: none for a hole the mechanics
// refuse, whatever the safety factors read.
Badge badgeStampa(const ProjectState &s);

QString testoRitardo(double ritardoMs);

// Cumulative tilt of each cabinet for the close-up, top cabinet first
// (degrees, positive downwards, summed in single precision).
std::vector<float> angoliCluster(bool flagSospeso, int numeroCasse, const GeometriaCasse &g,
                                 const AngoliPuntamento &a);

// Column widths of the preview's preset grid (twips) for a grid `larghezza` twips wide.
std::array<int, 7> larghezzeGriglia(double larghezza);

// Cell texts of the preview's preset grid, row 0 the header, seven columns:
// flown subwoofers, cabinets, stacked subwoofers.
QVector<QStringList> tabellaGrigliaStampa(const preset::IngressiPreset &in, const GeometriaCasse &geo);

// A mass or load in the unit's mass unit, rounded to whole units, as text.
QString testoMassa(double kg, const UnitaMisura &u);

// The preview's subwoofer lines, as the design holds them; "--" where it
// holds none. Free-standing: the model and its number. Flown or stacked:
// the flown KAR709-AS, or the stacked model as the stability test names it.
QString testoSubLiberi(const ProjectState &s);
QString testoSubSospesi(const ProjectState &s);

} // namespace qlx::report

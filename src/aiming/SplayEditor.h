#pragma once
// The splay editor's rules, without widgets: the allowed angle lists of each
// model, the continuity test of a pick, the Current sum and the absolute
// cabinet angles the Cluster view is fed. The array page reads its combos,
// calls these and writes the results back.
#include "state/ProjectState.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace qlx::splay {

// Allowed splays of every splay combo, as the texts the combo offers.
QStringList listaSplay(catalogo::CodiceModello codiceModello, QChar sep);
// Allowed base tilts of a stacked array's bottom row (empty for KAR705-A
// and no model).
QStringList listaBase(catalogo::CodiceModello codiceModello, QChar sep);

// A combo's value as the editor reads it: the number in its text, rounded
// half to even; a text that is no number reads 0.
int valoreIntero(const QString &testo);
// The same for a row of the state: its angle rounded, 0 when it holds none.
int valoreIntero(const std::optional<double> &angolo);

// Combo k of the continuity test: index 1..20, value and visibility.
struct Colonna {
    std::array<int, 22> valore{};
    std::array<bool, 22> visibile{};
};

struct EsitoTestVal {
    bool accetta = true;
    bool erroreControllo = false; // "warning: error testVal control" shown first
};

// The safety rule of a pick on combo k (n cabinets, s flown subwoofers).
EsitoTestVal testVal(catalogo::CodiceModello codiceModello, bool sicurezza, bool sospeso, int k, int n, int s,
                     const Colonna &c);

// The Current sum: the splays of rows s+2..s+n; for a stacked array in manual
// mode (combo 1 shown) the base tilt of row n is left out and row s+1 counted.
int sommaCorrente(int n, int s, bool stacked, bool combo1Visibile, const Colonna &c);

// The rows of the editor: which combo holds which angle of AngoliPuntamento.
// Flown: combo s+i (i = 2..n) holds angoliOut[n-i+2]. Stacked: combo i
// (i < n) holds angoliOut[n-i+1], combo n the base tilt.
int indiceAngoloOut(bool sospeso, int n, int riga, int s);

// The editor's rows as the aiming computed the design (what automatic mode
// shows and what a manual edit starts from), in st.editor: every row emptied,
// then the array's rows filled from AngoliPuntamento (a stacked array's base
// row, and in manual mode its first row, take the computed TEXTANG values);
// a grid angle other than 0 becomes the grid box's. Each row keeps the angle
// as written with `sep`. Returns the Target sum, nullopt when the array (n
// cabinets under s flown subwoofers) does not fit the 20 rows.
std::optional<int> righeCalcolate(ProjectState &st, int s, QChar sep);

// Whether row k shows in manual mode: flown, rows s+2..s+n (row s+1 is the
// grid); stacked, rows 1..n.
bool rigaDelProgetto(bool sospeso, int n, int s, int k);

// Absolute inclinations (degrees, positive down) for the Cluster control,
// element 0 first: the computed configuration of AngoliPuntamento. Cabinets
// only, the control draws the flown subwoofers itself.
std::vector<float> angoliCalcolati(const ProjectState &s);
// The configuration being edited: element 0 of a flown array is `top`
// (the control's current element 0 when the grid box is shown but empty);
// `combo` holds the numbers of ComboBX(1..20).
std::vector<float> angoliEditati(bool sospeso, int n, int s, float top, const std::array<float, 21> &combo);

// Grid box: the typed text accepted as a grid angle, or nullopt when it is no
// number or outside -45..45.
std::optional<double> angoloGriglia(const QString &testo, QChar sep);

} // namespace qlx::splay

#pragma once
// The Array Configuration page's inputs in one table, as VenueFields is for
// the venue page: each control, the state member it stands for, its range and
// refusal message, and its project-file entry (34 to 58). The page's
// handlers store accepted values through the state; the project file is
// written from the state and read back into it through this table.
//
// Usage:
//   for (const CampoArray &c : campiArray())         // in project-file order
//       voci[c.voceProgetto] = c.leggi(state);        // the entry's text
//   campoArrayVoce(38)->scrivi(state, "-3");          // an accepted text in
#include "state/ProjectState.h"
#include "state/VenueFields.h"

#include <span>

namespace qlx {

struct CampoArray {
    const char *nome;                   // objectName ("ComboBX_3" for ComboBX(3))
    TipoCampo tipo;                     // Spunta, Numero or Scelta
    const char *proprieta;              // property the project file keeps
    int voceProgetto;
    UnitaCampo unita;
    double minimo, massimo;             // accepted numbers (numbers only)
    const char *messaggio;              // what a refused value says ("" when none)
    QString (*leggi)(const ProjectState &);
    void (*scrivi)(ProjectState &, const QString &);
};

inline constexpr int kPrimaVoceArray = 34;
inline constexpr int kUltimaVoceArray = 58;
inline constexpr int kRigaGriglia = 38;   // TEXTBoxGrd_change
inline constexpr int kRigheFile = 16;     // ComboBX(1..16) are kept, entries 39..54

// Entries 34 to 58, in project-file order.
std::span<const CampoArray> campiArray();
// nullptr outside 34..58.
const CampoArray *campoArrayVoce(int voce);

// The splay editor as the page starts, before any design fills its rows:
// automatic, safety rule on, no typed grid angle, every kept row "0".
EditorSplay editorIniziale();

} // namespace qlx

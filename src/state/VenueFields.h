#pragma once
// The venue page's inputs in one table: what each control is called, which
// project-state member it feeds, its starting range and default, how its
// number converts, and where it sits in the project file. The page's capture,
// undo, validation, feeds and the project file all read this table, so a new
// input is added here once.
//
// Usage:
//   for (const CampoVenue &c : campiVenue())        // in project-file order
//       if (c.tipo == TipoCampo::Numero) ...          // c.nome is the objectName
//   const CampoVenue *c = campoVenue("TextCOV_end");  // nullptr when unknown
//   double metri = c->valore(state.venue);            // only for c.lunghezza
//   double shown = mostrato(metri, c->unita, state.unita);
#include "state/ProjectState.h"

#include <optional>
#include <span>

namespace qlx {

// How a number of the page converts between the box and the state.
enum class UnitaCampo {
    Lunghezza,  // display length (metres or feet); the state holds metres
    Altezza,    // display height; converts as a length
    Angolo,     // degrees in the box and in the state
    Conteggio,  // a whole number, no unit
};

// What kind of control the entry is, and which of its properties the project
// file keeps ("Text", "Value" or "Enabled").
enum class TipoCampo {
    Numero,     // numeric text box (key filter, range check)
    Spunta,     // check box, its Value
    Abilitato,  // check box, its Enabled state
    Scelta,     // combo box, its Text
};

// When the capture reads the entry into the state.
enum class QuandoCattura {
    Mai,             // only handlers or nobody move it into the state
    Sempre,
    Piano1,          // while plane 1 is on
    Piano2,          // while plane 2 is on
    SospesoAuto,     // automatic height (a stack too)
    SospesoManuale,  // height typed by hand (a stack too)
    Appoggiato,      // stacked
};

struct CampoVenue {
    const char *nome;                   // objectName
    TipoCampo tipo;
    const char *proprieta;              // property the project file keeps
    int voceProgetto;                   // project-file entry, -1 when not kept
    QuandoCattura cattura;
    double DatiVenue::*lunghezza;       // numeric member, or nullptr
    bool DatiVenue::*flag;              // check-box member, or nullptr
    UnitaCampo unita;
    const char *range;                  // starting range string, "" when unchecked
    const char *predefinito;            // starting text in metres ("" when none)
    bool rifiutaZero;                   // "0" typed into the empty box is refused
    // The page's own words for the box, as it shows them: the caption beside
    // it and the block it sits in (a frame's title, the row's name), "" for
    // none. The page builds its captions from these, and a message naming a
    // box names it so.
    const char *didascalia = "";
    const char *blocco = "";

    double valore(const DatiVenue &v) const { return lunghezza ? v.*lunghezza : 0.0; }
};

// Every entry, in project-file order (which is also the capture order).
std::span<const CampoVenue> campiVenue();
const CampoVenue *campoVenue(const char *nome);

// The box of a project entry as the user reads it on the page: its block and
// caption (FLOOR "Lenght", "Box number"); empty for an entry without a
// caption of its own (hidden boxes, other pages).
QString didascaliaVoce(int voceProgetto);

// Between the state's value and the number shown in the box: lengths and
// heights follow the unit, angles and counts do not.
double mostrato(double valoreStato, UnitaCampo unita, const UnitaMisura &u);
double inStato(double valoreMostrato, UnitaCampo unita, const UnitaMisura &u);

} // namespace qlx

#pragma once
// The SUB page's inputs in one table, as VenueFields is for the venue page:
// each control, the IngressiSub member it feeds, its range, unit kind and
// refusal messages. None is kept in the project file (entry -1).
//
// Usage:
//   const CampoSub *c = campoSub("Temp");
//   state.ingressiSub.*(c->testo) = testoAccettato;
#include "state/ProjectState.h"
#include "state/VenueFields.h"

#include <span>

namespace qlx {

struct CampoSub {
    const char *nome;                 // objectName
    TipoCampo tipo;                   // Numero or Scelta
    double IngressiSub::*numero;      // numeric member, or nullptr
    QString IngressiSub::*testo;      // member holding the accepted text, or nullptr
    UnitaCampo unita;
    double minimo, massimo;           // accepted: minimo < value <= massimo (distances: minimo <= value)
    const char *range;                // range string the range check reads, "" when none
    const char *messaggioMinimo;      // too small ("" refuses without a message)
    const char *messaggioMassimo;     // too large
    int voceProgetto;                 // always -1: the file does not keep them
};

std::span<const CampoSub> campiSub();
const CampoSub *campoSub(const char *nome);

} // namespace qlx

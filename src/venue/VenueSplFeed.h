#pragma once
// The SPL prediction feed of the venue page: venue mode, overall curve only,
// in the strip under the section drawing.
namespace qlx {

class FormVenue;

// Runs valorizzaSpl2 with ini = true; the section feed calls it for every
// model but MZR502-A.
void valorizzaSpl(FormVenue &page);
// Hands Grafico the listener lines, the array and the air data, then runs
// its prediction. With ini it switches every curve layer on and has the
// control reset its colours.
void valorizzaSpl2(FormVenue &page, bool ini);

} // namespace qlx

#pragma once
// The page road of the main window as plain tables: from which page each
// switch acts, and which toolbar buttons and Design items it leaves enabled.
// No widgets here: the main window reads these and applies them.
#include "platform/Catalogo.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace qlx::nav {

enum class Pagina { Venue, Array, Meccanica, Processor, Spl, Sub, Report };

inline constexpr Pagina kPagine[] = {Pagina::Venue, Pagina::Array,    Pagina::Meccanica, Pagina::Processor,
                                     Pagina::Spl,   Pagina::Sub,      Pagina::Report};

// What the source rule reads.
struct Contesto {
    QString formAttivo;     // page on screen
    catalogo::CodiceModello codiceModello = catalogo::NessunModello;
    bool sospeso = true;    // flown array
    bool subVisibile = false; // the SUB button is shown (free-standing subwoofers)
    bool venueLampeggia = false; // the venue banner blinks
};

// The formAttivo name of a page ("FormVenue", "ARRAY", ...).
QString nomeAttivo(Pagina p);
// Its toolbar button ("Command1", ...) and Design item index (90, ...).
QString pulsante(Pagina p);
int voceDesign(Pagina p);

// True when the switch to `target` acts from the page on screen.
bool agisceDa(Pagina target, const Contesto &c);

// Buttons and Design items a switch enables and disables; anything not named
// keeps its state.
struct Abilitazioni {
    QStringList pulsantiOn;
    QStringList pulsantiOff;
    QList<int> vociOn;
    QList<int> vociOff;
};
Abilitazioni abilitazioni(Pagina target, bool subVisibile);

} // namespace qlx::nav

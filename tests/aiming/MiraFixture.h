#pragma once
// Small builders of project states for the aiming tests.
#include "aiming/AimingEngine.h"
#include "platform/NumberText.h"

#include <QLocale>
#include <cmath>
#include <ostream>

// Readable QStrings in assertion messages.
inline std::ostream &operator<<(std::ostream &o, const QString &s) { return o << s.toStdString(); }
inline void PrintTo(const QString &s, std::ostream *o) { *o << '"' << s.toStdString() << '"'; }

namespace qlx::test {

// Metric, KAR703-A values, 60 m flat floor, standing audience, nothing else on.
inline ProjectState statoBase(catalogo::CodiceModello modello = catalogo::Kar703)
{
    ProjectState s;
    s.unita = UnitaMisura::metrica();
    s.venue.floorLunghezza = 60;
    s.venue.codiceModello = modello;
    s.modello = {-8, 11, 29.17, 0.75};
    s.venue.numeroCassePrec = 6;
    return s;
}

// An aiming-table set that is not empty (so the pipeline runs) and whose J
// entries all read 1 (no straight top pairs) unless a test sets them.
inline void tabellaUno(ProjectState &s, double disp = 0.0)
{
    for (int n = 1; n <= 16; ++n)
        for (int k = 1; k <= 3; ++k)
            s.tabelle.configAttiva.tabellaJ[n][k] = n == 1 ? 0 : 1;
    s.tabelle.configAttiva.angoloDispersione = disp;
}

// Splays 2..n of an angle array as a list, bottom pair first.
inline std::vector<double> splay(const std::array<double, 21> &a, int n)
{
    return std::vector<double>(a.begin() + 2, a.begin() + n + 1);
}

struct Prova {
    ProjectState s;
    mira::PaginaMira p;
    mira::EsitoCalcolo e;
    mira::Mira m{s, p, e};
    explicit Prova(ProjectState st) : s(std::move(st)) {}
};

} // namespace qlx::test

#pragma once
// The maker's product names, written once for the program and the control
// library: the four line-array models and the six subwoofers, each under the
// code the project state and the controls carry. Every page, engine and
// drawing that names a product reads it here; the per-product figures
// (heights, masses, lists per model) stay with the rules that use them.
#include <QString>
#include <QStringList>
#include <array>

namespace qlx::catalogo {

// ---- Line-array models -------------------------------------------------------

// Model codes: the state's codiceModello. As a number (numeroModello) they
// are the controls' ArrModel; NessunModello is the state before the venue
// page has chosen a model, 0 to the controls.
enum class CodiceModello : int { NessunModello = 0, Kar703 = 1, Kar701 = 2, Mzr502 = 3, Kar705 = 4 };
using enum CodiceModello;

struct Modello {
    CodiceModello codice;
    const char *nome;      // as every page shows it
    const char *tipoCassa; // the SPL prediction's box code
};

// By code.
inline constexpr std::array<Modello, 4> kModelli{{
    {Kar703, "KAR703-A", "703"},
    {Kar701, "KAR701-A", "701"},
    {Mzr502, "MZR502-A", "502"},
    {Kar705, "KAR705-A", "705"},
}};

// The venue page's model list, in its order.
inline constexpr std::array<CodiceModello, 4> kOrdineListaModelli{Kar701, Kar703, Mzr502, Kar705};

// The flybar choices a design offers besides FRONT and one pick point: only
// the KAR703-A's flybar also mounts at the REAR, and any flown array but the
// MZR502-A may hang from two pick points; a stack hangs from no flybar and
// offers neither. A design holds no choice it does not offer.
struct ScelteFlybar {
    bool rear = false;     // REAR besides FRONT
    bool duePunti = false; // two pick points besides one
};
inline constexpr ScelteFlybar scelteFlybar(CodiceModello codice, bool sospeso)
{
    return {sospeso && codice == Kar703, sospeso && codice != Mzr502};
}

// The code as the controls carry it (ArrModel): 1 to 4, 0 for no model.
inline constexpr int numeroModello(CodiceModello codice) { return static_cast<int>(codice); }

// The code of a controls' number (ArrModel); NessunModello for a number no model has.
inline constexpr CodiceModello codiceModelloDaNumero(int numero)
{
    for (const Modello &m : kModelli)
        if (numeroModello(m.codice) == numero)
            return m.codice;
    return NessunModello;
}

inline const Modello *modello(CodiceModello codice)
{
    for (const Modello &m : kModelli)
        if (m.codice == codice)
            return &m;
    return nullptr;
}

// The model's name; empty for no model.
inline QString nomeModello(CodiceModello codice)
{
    const Modello *m = modello(codice);
    return m ? QString::fromLatin1(m->nome) : QString();
}

// The code of a model's name; NessunModello for a name no model has.
inline CodiceModello codiceModello(const QString &nome)
{
    for (const Modello &m : kModelli)
        if (nome == QLatin1String(m.nome))
            return m.codice;
    return NessunModello;
}

// The SPL prediction's box code of a model; empty for no model.
inline QString tipoCassa(CodiceModello codice)
{
    const Modello *m = modello(codice);
    return m ? QString::fromLatin1(m->tipoCassa) : QString();
}

// Every model's name, by code.
inline QStringList nomiModelli()
{
    QStringList l;
    for (const Modello &m : kModelli)
        l << QString::fromLatin1(m.nome);
    return l;
}

// The names of the venue page's model list, in its order.
inline QStringList listaModelli()
{
    QStringList l;
    for (const CodiceModello c : kOrdineListaModelli)
        l << nomeModello(c);
    return l;
}

// ---- The SPL data file's model columns ----------------------------------------

// The models the SPL prediction knows, in the order of the per-model columns
// of its data file (SPL.ini): the position is the column. The prediction
// numbers them from 1 in the same order (its model index), 0 standing for a
// box of no model it knows.
inline constexpr std::array<CodiceModello, 3> kColonneSpl{Kar705, Kar703, Kar701};

// A model's column in the SPL data file; -1 for one the prediction does not know.
inline constexpr int colonnaSpl(CodiceModello codice)
{
    for (size_t c = 0; c < kColonneSpl.size(); ++c)
        if (kColonneSpl[c] == codice)
            return int(c);
    return -1;
}

// The SPL prediction's model index of a model: 1 to 3, 0 for one it does not know.
inline constexpr int indiceSpl(CodiceModello codice) { return colonnaSpl(codice) + 1; }

// The model of an SPL model index; NessunModello for 0 and any index outside 1 to 3.
inline constexpr CodiceModello modelloSpl(int indice)
{
    return indice >= 1 && indice <= int(kColonneSpl.size()) ? kColonneSpl[size_t(indice - 1)] : NessunModello;
}

// ---- Subwoofers --------------------------------------------------------------

// Subwoofer codes: the state's tipoSubStack and tipoSubFree. As a number
// (numeroSub) they are the controls' SubStkTYP; NessunSub is no subwoofer,
// 0 to the controls. The KAB409-A is only ever free-standing.
enum class CodiceSub : int { NessunSub = 0, Kab406 = 1, Kab408 = 2, Kar709 = 3, Mzb604 = 4, Mzb607 = 5, Kab409 = 6 };
using enum CodiceSub;

struct Sub {
    CodiceSub codice;
    const char *nome;        // as every page shows it
    const char *testoReport; // the report's and the mechanics' type text; empty: never stacked
};

// The lists' choice of no subwoofer (code 0).
inline constexpr const char *kNessunSub = "- no sub -";

// By code.
inline constexpr std::array<Sub, 6> kSub{{
    {Kab406, "KAB406-A", "KAB406-A"},
    {Kab408, "KAB408-A", "KAB408-A"},
    {Kar709, "KAR709-AS", "KAR709-AS"},
    {Mzb604, "MZB604-A", "MZB604"},
    {Mzb607, "MZB607-A", "MZB607"},
    {Kab409, "KAB409-A", ""},
}};

// The code as the controls carry it (SubStkTYP): 1 to 6, 0 for none.
inline constexpr int numeroSub(CodiceSub codice) { return static_cast<int>(codice); }

inline constexpr const Sub *sub(CodiceSub codice)
{
    for (const Sub &s : kSub)
        if (s.codice == codice)
            return &s;
    return nullptr;
}

// The code of a controls' number; NessunSub for a number no subwoofer has.
inline constexpr CodiceSub codiceSubDaNumero(int numero)
{
    for (const Sub &s : kSub)
        if (numeroSub(s.codice) == numero)
            return s.codice;
    return NessunSub;
}

// A subwoofer that can stand under a stacked array (KAB406-A to MZB607-A).
inline constexpr bool impilabile(CodiceSub codice)
{
    const Sub *s = sub(codice);
    return s && *s->testoReport != '\0';
}

// The subwoofer's name; empty for no subwoofer.
inline QString nomeSub(CodiceSub codice)
{
    const Sub *s = sub(codice);
    return s ? QString::fromLatin1(s->nome) : QString();
}

// The code of a subwoofer's name; NessunSub for a name no subwoofer has.
inline CodiceSub codiceSub(const QString &nome)
{
    for (const Sub &s : kSub)
        if (nome == QLatin1String(s.nome))
            return s.codice;
    return NessunSub;
}

// The report's type text of a subwoofer; empty for one that is never stacked
// and for no subwoofer.
inline QString testoReportSub(CodiceSub codice)
{
    const Sub *s = sub(codice);
    return s ? QString::fromLatin1(s->testoReport) : QString();
}

} // namespace qlx::catalogo

#pragma once
// The SUB page's numbers without widgets: the digital delay that aligns the
// floor subwoofers with the flown array, the distance field's check, the
// subwoofer arc (spacing, per-position delays, which drawing boxes to mark)
// and the arc's input checks.
#include "state/ProjectState.h"

#include <QString>
#include <array>
#include <optional>

namespace qlx {

inline const QString kRangeDistanzaSub = QStringLiteral("  0- 20");
inline const QString kNessunRitardo = QStringLiteral("- no delay time loaded -");
inline const QString kSpecificaDistanza =
    QStringLiteral("Please specify the distance and press ENTER on the keyboard");
inline const QString kZeroNonAmmesso = QStringLiteral("Insert a value different from 0!");

// ---- Delay ----------------------------------------------------------------
struct RitardoSub {
    double tempoMs = 0;     // Round(d / 343 x 1000, 1)
    double eqDistanza = 0;  // Round(-d, 1), automatic setup only
};
// Automatic: `distanza` from the flybar's front, less the central cabinet's
// x (cm). Manual: the typed offset as it is.
RitardoSub ritardoAutomatico(double distanza, double xCassaCentrale);
double ritardoManuale(double distanza);

struct EsitoDistanza {
    std::optional<double> valore; // the accepted distance
    QString messaggio;            // empty: refused without a message (or accepted)
};
// A distance text against 0..20 m; empty, out of range or no number is refused.
EsitoDistanza validaDistanzaSub(const QString &testo);

// "Loaded delay time: <value> ms".
QString testoRitardoCaricato(double ritardoMs);

// A new or just-opened project carries no subwoofer delay.
void azzeraRitardoSub(ProjectState &s);

// ---- Subwoofer arc -------------------------------------------------------
struct RisultatoArco {
    double spaziatura = 0;          // s, m
    int b = 0;                      // positions on each side beyond the centre
    bool dispari = true;            // odd count: the upper row of the drawing
    std::array<QString, 10> DIST, DelayT, DelayM;
    bool ShapeDZERO = false;
    std::array<bool, 4> ShapeDSx{}, ShapeDxs{};
    std::array<bool, 5> ShapePsx{}, ShapePdx{};
    std::array<bool, 4> Label15{}; // visibility
    // Texts of Label15(0..3) when b is 5 or more; otherwise they stay as they were.
    std::optional<std::array<QString, 4>> testiLabel15;
};
// N subwoofers, crossover f (Hz), air temperature T (°C), opening angle (degrees).
RisultatoArco calcolaArco(int N, double f, double T, double angolo);

enum class CampoArco { Temperatura, Apertura };
struct EsitoCampoArco {
    enum Tipo { Accettato, Vuoto, Rifiutato } tipo = Rifiutato;
    QString messaggio; // the broken limit's message; empty otherwise
};
EsitoCampoArco validaCampoArco(CampoArco campo, const QString &testo);

// The number a text reads as, 0 when it reads as none.
double valoreTesto(const QString &testo);

} // namespace qlx

/*
 * Computes the SUB page's values as plain functions. These cover the subwoofer delay from a
 * distance at 343 m/s, the distance field's range check, and the subwoofer arc's spacing,
 * per-position distances, delays and drawing shapes, plus the arc's input checks. Results come
 * back as numbers or ready texts, and only azzeraRitardoSub writes to the project.
 */
#include "presets/SubDelay.h"

#include "platform/NumberText.h"
#include "inputs/VenueRules.h"

namespace qlx {

namespace {
constexpr double kVelocitaSuono = 343.0; // m/s
}

RitardoSub ritardoAutomatico(double distanza, double xCassaCentrale)
{
    // x is in centimetres, hence the /100. A distance of 5 m and x = 150 cm give d = 3.5 m, a
    // delay of 10.2 ms and an equivalent distance of -3.5.
    const double d = distanza - xCassaCentrale / 100;
    return {roundHalfEven(d / kVelocitaSuono * 1000, 1), roundHalfEven(-d, 1)};
}

double ritardoManuale(double distanza)
{
    return roundHalfEven(distanza / kVelocitaSuono * 1000, 1);
}

EsitoDistanza validaDistanzaSub(const QString &testo)
{
    const EsitoRange r = controllaRange(testo, kRangeDistanzaSub);
    EsitoDistanza e;
    if (r.ok)
        e.valore = r.valore;
    else
        e.messaggio = r.messaggio;
    return e;
}

QString testoRitardoCaricato(double ritardoMs)
{
    return QStringLiteral("Loaded delay time: ") + numText(ritardoMs) + QStringLiteral(" ms");
}

void azzeraRitardoSub(ProjectState &s)
{
    s.ritardoSub = 0.0;
}

double valoreTesto(const QString &testo)
{
    return parseNumber(testo).value_or(0.0);
}

RisultatoArco calcolaArco(int N, double f, double T, double angolo)
{
    RisultatoArco r;
    r.DIST[0] = r.DelayT[0] = r.DelayM[0] = QStringLiteral("0");
    // Half a wavelength at the crossover.
    const double s = f != 0 ? ((T * 0.6 + 331.5) / 2) / f : 0.0;
    // Sound speed is taken as 331.5 + 0.6 T m/s. At 20 °C and 100 Hz, s = 343.5 / 2 / 100 = 1.7175
    // m. A zero crossover gives a spacing of 0.
    r.spaziatura = s;
    const QString passo = numText(roundHalfEven(s, 2));
    r.dispari = N % 2 != 0;
    // b counts the positions on each side of the middle: 7 and 8 subwoofers both give b = 3. An
    // odd count also marks the centre box (ShapeDZERO).
    r.b = r.dispari ? (N - 1) / 2 : N / 2 - 1;
    // The drawing has four boxes a side. From b = 5 on, the edge labels read "... b+1" or "b+1
    // ...".
    const int m = r.b >= 5 ? 4 : r.b;
    const bool oltre = r.b >= 5;
    if (oltre) {
        const QString n = QString::number(r.b + 1);
        r.testiLabel15 = std::array<QString, 4>{QStringLiteral("... ") + n, QStringLiteral("... ") + n,
                                                n + QStringLiteral(" ..."), n + QStringLiteral(" ...")};
    }
    if (r.dispari) {
        r.Label15[1] = r.Label15[2] = oltre;
        r.ShapeDZERO = true;
        for (int k = 1; k <= 4; ++k)
            r.ShapeDSx[size_t(k - 1)] = r.ShapeDxs[size_t(k - 1)] = k <= m;
    } else {
        r.Label15[0] = r.Label15[3] = oltre;
        for (int k = 0; k <= 4; ++k)
            r.ShapePsx[size_t(k)] = r.ShapePdx[size_t(k)] = k <= m;
    }
    for (int k = 1; k <= 9; ++k) {
        if (k <= r.b) {
            r.DIST[size_t(k)] = passo;
            const QString t = numText(roundHalfEven(k * s * angolo * 0.01348, 2));
            r.DelayT[size_t(k)] = t;
            // The metre figure is derived from the rounded delay text, so it matches the delay
            // shown.
            r.DelayM[size_t(k)] = numText(roundHalfEven(valoreTesto(t) / 1000 * 343, 0));
        } else {
            r.DIST[size_t(k)] = r.DelayT[size_t(k)] = r.DelayM[size_t(k)] = QStringLiteral("--");
        }
    }
    return r;
}

EsitoCampoArco validaCampoArco(CampoArco campo, const QString &testo)
{
    if (testo.isEmpty())
        return {EsitoCampoArco::Vuoto, {}};
    const auto v = parseNumber(testo);
    if (!v)
        return {EsitoCampoArco::Rifiutato, {}};
    if (campo == CampoArco::Temperatura) {
        // The bounds are checked only after the text parses. Exactly 0 is refused along with
        // negative values, while 50 and 180 are accepted.
        if (*v > 50)
            return {EsitoCampoArco::Rifiutato, QStringLiteral("Max temp is 50°C !")};
        if (*v <= 0)
            return {EsitoCampoArco::Rifiutato, QStringLiteral("Min temp is 0°C !")};
    } else {
        if (*v > 180)
            return {EsitoCampoArco::Rifiutato, QStringLiteral("Max opening angle 180°!")};
        if (*v <= 0)
            return {EsitoCampoArco::Rifiutato, QStringLiteral("Max opening angle must be >=0 !")};
    }
    return {EsitoCampoArco::Accettato, {}};
}

} // namespace qlx
